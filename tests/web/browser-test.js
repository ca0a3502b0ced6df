#!/usr/bin/env node
// The game's web build played in headless Chromium against a zorbel-server
// that serves it (--web): the page reaches Main with a full board, a drag
// merges, the first-merge mission is claimed and credited once at the
// server, and a reload keeps the board, the score and the balance.
//
//   node tests/web/browser-test.js [--web DIR] [--shots DIR]
//
// Exit codes: 0 passed, 1 failed, 77 skipped (no web build in DIR; the
// default DIR is build/web). Screenshots go to build/web-test/.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { ROOT, launchBrowser, startServer, chromiumPath } = require('./support');

const SKIPPED = 77;
const FIRST_MERGE_MISSION = 171;  // "first_merge_ball", sheet row 1, daily once
const FIRST_MERGE_ROW = 1;

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 && process.argv[at + 1] ? path.resolve(process.argv[at + 1]) : fallback;
}
const WEB_DIR = option('--web', path.join(ROOT, 'build', 'web'));
const SHOTS = option('--shots', path.join(ROOT, 'build', 'web-test'));

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

class Failure extends Error {}
function check(condition, what) {
  if (!condition) throw new Failure(what);
}

// The page's automation channel, one JSON line in, one answer out (the page
// may answer with a promise, a JSON text or an object).
const ANSWER_LIMIT_MS = 30000;

class Game {
  // log: the page's console, where the game writes its own lines.
  constructor(page, log) {
    this.page = page;
    this.log = log;
  }
  async send(command) {
    let timer;
    const started = Date.now();
    // Ends the wait for an answer when the game says it stopped, or too late.
    const late = new Promise((resolve, reject) => {
      timer = setInterval(() => {
        const stopped = this.log.find((line) => /zorbel: cannot start/.test(line));
        if (stopped) reject(new Failure('the game stopped: ' + stopped));
        if (Date.now() - started > ANSWER_LIMIT_MS) {
          reject(new Failure(`the page did not answer ${JSON.stringify(command)} within ${ANSWER_LIMIT_MS / 1000} s`));
        }
      }, 100);
    });
    const asked = this.page.evaluate(async (line) => {
      const reply = await window.zorbel.automation(line);
      return typeof reply === 'string' ? reply : JSON.stringify(reply);
    }, JSON.stringify(command));
    asked.catch(() => {});  // an answer after the wait ended is nobody's
    try {
      return JSON.parse(await Promise.race([asked, late]));
    } finally {
      clearInterval(timer);
    }
  }
  state() {
    return this.send({ cmd: 'state' });
  }
  // Frames run by themselves in the browser; a step also advances a page
  // that waits for them.
  async step(frames) {
    await this.send({ cmd: 'step', frames });
    await sleep(Math.min(200, 17 * frames));
  }
  async waitFor(done, what, limitMs = 60000) {
    const deadline = Date.now() + limitMs;
    let state;
    while (Date.now() < deadline) {
      state = await this.state();
      if (done(state)) return state;
      await this.step(5);
    }
    throw new Failure(`${what} within ${limitMs / 1000} s; last state: ${JSON.stringify(state).slice(0, 2000)}`);
  }
  async node(name) {
    const nodes = (await this.send({ cmd: 'nodes' })).nodes || [];
    return nodes.find((n) => n.name === name) || null;
  }
  async nodeNames() {
    return ((await this.send({ cmd: 'nodes' })).nodes || []).map((n) => n.name).join(', ');
  }
  async click(name) {
    return (await this.send({ cmd: 'click', node: name })).ok === true;
  }
  // Waits for the node, lets its popup finish growing, then taps it.
  async clickWhenShown(name) {
    const deadline = Date.now() + 30000;
    while (!(await this.node(name))) {
      if (Date.now() > deadline) throw new Failure(`no ${name} among: ${await this.nodeNames()}`);
      await this.step(5);
    }
    await this.step(40);
    check(await this.click(name), `the tap on ${name} was refused`);
  }
  async pointer(action, ball) {
    await this.send({ cmd: 'pointer', action, x: ball.screen_x, y: ball.screen_y });
    await this.step(1);
  }
}

function settled(state) {
  const p = state.puzzle || {};
  return (
    Array.isArray(p.balls) && p.balls.length === 40 && !p.merging && p.refills_running === 0 && p.input_phase !== 2
  );
}
const atMain = (s) => JSON.stringify(s.scenes) === JSON.stringify(['Main']);

// Two resting balls of one level within reach (strictly under 1.0 apart).
function findPair(state) {
  const balls = state.puzzle.balls;
  for (let i = 0; i < balls.length; ++i) {
    for (let j = i + 1; j < balls.length; ++j) {
      const a = balls[i];
      const b = balls[j];
      if (a.level !== b.level || a.frozen || b.frozen) continue;
      if ((a.x - b.x) ** 2 + (a.y - b.y) ** 2 <= 0.97 * 0.97) return [a, b];
    }
  }
  return null;
}

function levels(state) {
  return state.puzzle.balls.map((b) => b.level).sort((a, b) => a - b).join(',');
}

// The house advert is asked for once a run after the first launch; a player
// closes it.
async function closeHouseAd(game) {
  const houseAd = (s) => (s.ads && s.ads.house_ad) || 'none';
  const state = await game.waitFor((s) => houseAd(s) !== 'loading', 'the house advert settled');
  if (houseAd(state) !== 'shown') return;
  await game.clickWhenShown('HouseAdCloseButton');
  await game.waitFor((s) => houseAd(s) !== 'shown', 'the house advert closed');
}

// Opens url (or, without one, the page already loading) and waits for its
// automation channel, then for Main.
async function openGame(page, url, log) {
  if (url) await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.zorbel && typeof window.zorbel.automation === 'function', null, {
    timeout: 120000,
  });
  const game = new Game(page, log);
  await game.waitFor(atMain, 'the page reached Main', 120000);
  return game;
}

async function play(browser, server) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  // The page's console: the game's own log lines (as warnings), errors.
  const log = [];
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') log.push(message.text());
  });
  try {
    let game = await openGame(page, server.url, log);
    let state = await game.waitFor(settled, 'a full board at rest');
    check(state.puzzle.balls.length === 40, `40 balls, got ${state.puzzle.balls.length}`);
    console.log('browser test: Main reached, 40 balls');

    // A drag over two balls of one level merges them into the first.
    await closeHouseAd(game);
    state = await game.waitFor(settled, 'a full board at rest');
    const pair = findPair(state);
    check(pair, 'two balls of one level within reach');
    const scoreBefore = state.puzzle.score;
    await game.pointer('down', pair[0]);
    await game.pointer('move', pair[1]);
    await game.pointer('up', pair[1]);
    state = await game.waitFor((s) => settled(s) && s.puzzle.score > scoreBefore, 'the merge scored');
    const merged = state.puzzle.balls.find((b) => b.uuid === pair[0].uuid);
    check(merged && merged.level === pair[0].level + 1, `the first ball rose to ${pair[0].level + 1}`);
    check((state.mission_counters || {}).first_merge_ball >= 1, 'the first merge counted for its mission');
    console.log(`browser test: merged two balls of level ${pair[0].level}, score ${state.puzzle.score}`);

    // The mission claimed through the mission list is credited once.
    const balanceBefore = state.point_balance;
    await openPointMenu(game, 'MissionOpenButton');
    await game.clickWhenShown(`MissionGetButton_${FIRST_MERGE_ROW}`);
    const [{ point }] = server.query(`SELECT point FROM missions WHERE mission_id = ${FIRST_MERGE_MISSION}`);
    state = await game.waitFor((s) => s.point_balance === balanceBefore + point, `the balance rose by ${point}`);
    await game.step(60);
    const approvals = server.query(
      `SELECT COUNT(*) AS n FROM occurrences WHERE mission_id = ${FIRST_MERGE_MISSION} AND status = 'approval'`);
    check(approvals[0].n === 1, `one approval at the server, got ${approvals[0].n}`);
    const credits = server.query('SELECT COALESCE(SUM(remaining), 0) AS n FROM point_credits');
    check(credits[0].n === state.point_balance, `the server holds ${credits[0].n} points, the game shows ${state.point_balance}`);
    console.log(`browser test: mission ${FIRST_MERGE_MISSION} claimed, balance ${state.point_balance}`);
    fs.mkdirSync(SHOTS, { recursive: true });
    await page.screenshot({ path: path.join(SHOTS, 'claimed.png') });
    for (const close of ['PointGetCloseButton', 'MissionPopupCloseButton']) {
      if (!(await game.node(close))) continue;
      await game.click(close);
      await game.step(40);
    }
    state = await game.waitFor(settled, 'a full board at rest');
    const kept = { levels: levels(state), score: state.puzzle.score, balance: state.point_balance };

    // A reload starts the page again from what it stored.
    await page.reload({ waitUntil: 'load' });
    game = await openGame(page, null, log);
    state = await game.waitFor(settled, 'a full board at rest after the reload');
    const again = { levels: levels(state), score: state.puzzle.score, balance: state.point_balance };
    check(JSON.stringify(again) === JSON.stringify(kept),
      `the reload kept the board: before ${JSON.stringify(kept)}, after ${JSON.stringify(again)}`);
    await game.step(60);
    const stillOne = server.query(
      `SELECT COUNT(*) AS n FROM occurrences WHERE mission_id = ${FIRST_MERGE_MISSION} AND status = 'approval'`);
    check(stillOne[0].n === 1, `still one approval after the reload, got ${stillOne[0].n}`);
    await closeHouseAd(game);
    await page.screenshot({ path: path.join(SHOTS, 'reloaded.png') });
    console.log(`browser test: the reload kept the board (score ${again.score}) and the balance (${again.balance})`);
    console.log(`browser test: screenshots in ${SHOTS}`);
  } catch (error) {
    fs.mkdirSync(SHOTS, { recursive: true });
    await page.screenshot({ path: path.join(SHOTS, 'failed.png') }).catch(() => {});
    if (log.length) error.message += '\nthe page said:\n  ' + log.slice(-20).join('\n  ');
    throw error;
  } finally {
    await context.close();
  }
}

// The side button slides out on the first tap and opens the menu on the second.
async function openPointMenu(game, entry) {
  await closeHouseAd(game);
  for (let tap = 0; tap < 2 && !(await game.node(entry)); ++tap) {
    await game.clickWhenShown('PointMenuButton');
    await game.step(30);
  }
  await game.clickWhenShown(entry);
}

async function main() {
  const page = ['zorbel.html', 'zorbel.js', 'zorbel.wasm'].map((f) => path.join(WEB_DIR, f));
  const missing = page.filter((f) => !fs.existsSync(f));
  if (missing.length) {
    console.log(`browser test: skipped: no web build in ${WEB_DIR} (missing ${missing.map((f) => path.basename(f)).join(', ')}; run scripts/build-web)`);
    return SKIPPED;
  }
  if (!fs.existsSync(chromiumPath())) {
    console.error(`browser test: no browser at ${chromiumPath()} (install chromium, or set ZORBEL_CHROMIUM)`);
    return 1;
  }
  const server = await startServer(WEB_DIR);
  const browser = await launchBrowser();
  try {
    await play(browser, server);
    console.log('browser test: passed');
    return 0;
  } catch (error) {
    console.error('browser test: FAILED: ' + (error instanceof Failure ? error.message : error.stack));
    return 1;
  } finally {
    await browser.close();
    await server.stop();
  }
}

main().then((code) => process.exit(code), (error) => {
  console.error('browser test: ' + error.stack);
  process.exit(1);
});
