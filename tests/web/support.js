// What the browser test and the web figures share: a zorbel-server on a free
// port with a copy of the seed serving a web folder, and Debian's Chromium
// headless through playwright-core.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const ROOT = path.resolve(__dirname, '..', '..');

// Chromium flags: WebGL2 on SwiftShader without a GPU, and nothing that
// reaches the network on its own.
const CHROMIUM_ARGS = [
  '--enable-unsafe-swiftshader',
  '--use-angle=swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
];

function chromiumPath() {
  return process.env.ZORBEL_CHROMIUM || '/usr/bin/chromium';
}

function serverPath() {
  return process.env.ZORBEL_SERVER || path.join(ROOT, 'build', 'release', 'zorbel-server');
}

function loadPlaywright() {
  try {
    return require('playwright-core');
  } catch (error) {
    throw new Error('playwright-core is not installed: run npm ci in tests/web (' + error.message + ')');
  }
}

async function launchBrowser() {
  const { chromium } = loadPlaywright();
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: CHROMIUM_ARGS });
}

// A zorbel-server on 127.0.0.1 and a free port, with its own copy of
// server/seed and a database in a temporary folder, serving webDir.
// Resolves once it prints its ready line. extraArgs go to the server.
function startServer(webDir, extraArgs = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zorbel-web-'));
  const seed = path.join(dir, 'seed');
  fs.cpSync(path.join(ROOT, 'server', 'seed'), seed, { recursive: true });
  const db = path.join(dir, 'server.db');
  const args = ['--listen', '127.0.0.1:0', '--db', db, '--seed', seed, '--web', webDir, '--quiet', ...extraArgs];
  const child = spawn(serverPath(), args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  child.stderr.on('data', (chunk) => { errors += chunk; });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('zorbel-server did not get ready: ' + errors)), 20000);
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error('zorbel-server ended (' + code + '): ' + errors));
    });
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const ready = /zorbel-server listening on ([\d.]+):(\d+)/.exec(out);
      if (!ready) return;
      clearTimeout(timer);
      child.removeAllListeners('exit');
      resolve({
        url: `http://${ready[1]}:${ready[2]}/`,
        db,
        dir,
        // Rows of one SQL query on the server's database (read beside it:
        // the database is in WAL mode).
        query(sql) {
          const text = execFileSync('sqlite3', ['-readonly', '-json', db, sql], { encoding: 'utf8' });
          return text.trim() ? JSON.parse(text) : [];
        },
        async stop() {
          if (child.exitCode === null) {
            const ended = new Promise((done) => child.on('exit', done));
            child.kill('SIGTERM');
            await ended;
          }
          fs.rmSync(dir, { recursive: true, force: true });
        },
      });
    });
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

module.exports = { ROOT, CHROMIUM_ARGS, chromiumPath, serverPath, launchBrowser, startServer, median };
