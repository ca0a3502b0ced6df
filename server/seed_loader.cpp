/*
 * Reads a JSON file and inserts its content as database rows, all in one transaction. SeedIfEmpty
 * checks for existing apps, parses the file and passes it to SeedAll, which walks each app and
 * calls one insert function per kind of row. Rows that others refer to go in first. Failures
 * travel up as exceptions, and SeedIfEmpty turns the expected kinds into a message and false
 * without committing.
 */
#include "server/seed_loader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/database.h"
#include "server/hashing.h"
#include "server/service_clock.h"

namespace zorbel::server {

namespace {

using nlohmann::json;

// Thrown for content that is valid JSON but unusable, and for an unreadable file; SeedIfEmpty
// catches it and puts the path in front of the message.
struct SeedError {
  std::string message;
};

// The default covers only an absent key. A value of the wrong type, null included, makes the
// library throw a json exception, which ends the seeding.
std::string Str(const json& j, const char* key, const char* def = "") { return j.value(key, std::string(def)); }

// An id that is left out becomes 0, so a second row of the same table without one collides on the
// primary key.
std::int64_t Int(const json& j, const char* key, std::int64_t def = 0) { return j.value(key, def); }

// Binds a "yyyy/MM/dd[ HH:mm:ss]" seed time, or NULL when absent or empty.
void BindTime(Statement& q, int index, const json& j, const char* key) {
  std::string text = Str(j, key);
  if (text.empty()) {
    q.BindNull(index);
    return;
  }
  auto t = ServiceClock::Parse(text);
  // Naming the key and the text lets whoever edits the seed file find the entry.
  if (!t) throw SeedError{std::string("bad time in ") + key + ": " + text};
  q.Bind(index, *t);
}

// Only the salt and the salted hash of app_secret are stored, so the secret cannot be read back
// from the table. The salt is random, and the same seed file therefore gives different hashes in
// different databases.
void SeedApp(Database& db, const json& app) {
  std::string salt = Hashing::RandomHex(16);
  Statement q(db,
              "INSERT INTO apps (app_id, name, app_key, secret_salt, secret_hash, app_token, "
              "point_expired_days) VALUES (?, ?, ?, ?, ?, ?, ?)");
  q.Bind(1, Int(app, "app_id")).Bind(2, Str(app, "name")).Bind(3, Str(app, "app_key"));
  q.Bind(4, salt).Bind(5, Hashing::SaltedHash(salt, Str(app, "app_secret")));
  q.Bind(6, Str(app, "app_token")).Bind(7, Int(app, "point_expired_days", 90)).Run();
}

void SeedMission(Database& db, std::int64_t app_id, const json& m) {
  std::string cycle = Str(m, "cycle_type", "daily");
  // The column is plain TEXT and takes any word, so the allowed values are enforced here, before
  // anything is inserted for this mission.
  if (cycle != "daily" && cycle != "weekly" && cycle != "monthly" && cycle != "total") {
    throw SeedError{"unknown cycle_type " + cycle};
  }
  Statement q(db,
              "INSERT INTO missions (mission_id, app_id, mission_key, mission_name, point, "
              "cycle_type, cycle_max_completes, image_path, remarks, approval_period, "
              "approval_method, from_time, to_time, enabled) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  q.Bind(1, Int(m, "mission_id")).Bind(2, app_id).Bind(3, Str(m, "key"));
  q.Bind(4, Str(m, "mission_name")).Bind(5, Int(m, "point")).Bind(6, cycle);
  q.Bind(7, Int(m, "cycle_max_completes", 1)).Bind(8, Str(m, "image_path"));
  q.Bind(9, Str(m, "remarks")).Bind(10, Str(m, "approval_period"));
  q.Bind(11, Str(m, "approval_method"));
  BindTime(q, 12, m, "from_date");
  BindTime(q, 13, m, "to_date");
  // A mission is enabled unless the seed says false; the table holds the flag as 1 or 0.
  q.Bind(14, std::int64_t{m.value("enabled", true) ? 1 : 0}).Run();
}

// Leaves exchange_id out, so it is NULL and the code belongs to no exchange yet. The code column
// is UNIQUE across all offers, so a repeated code is refused by the table.
void SeedCode(Database& db, std::int64_t offer_id, const std::string& code) {
  Statement q(db, "INSERT INTO gift_codes (exchange_info_id, code) VALUES (?, ?)");
  q.Bind(1, offer_id).Bind(2, code).Run();
}

void SeedOffer(Database& db, std::int64_t app_id, const json& o) {
  std::int64_t id = Int(o, "exchange_info_id");
  Statement q(db,
              "INSERT INTO exchange_offers (exchange_info_id, app_id, name, gift_face_value, "
              "point_cost, comment, enabled) VALUES (?, ?, ?, ?, ?, ?, ?)");
  q.Bind(1, id).Bind(2, app_id).Bind(3, Str(o, "name")).Bind(4, Int(o, "gift_face_value"));
  q.Bind(5, Int(o, "point_cost", 100)).Bind(6, Str(o, "comment"));
  // The offer's row is written before its codes because gift_codes refers to it.
  q.Bind(7, std::int64_t{o.value("enabled", true) ? 1 : 0}).Run();
  for (const auto& code : o.value("codes", json::array())) SeedCode(db, id, code.get<std::string>());
  // Generated codes differ in every database, like real stock would.
  std::int64_t generate = Int(o, "generate_codes");
  std::string prefix = Str(o, "code_prefix");
  // Zero, the default, or a negative count generates nothing. Listed and generated codes can be
  // combined in one offer.
  for (std::int64_t i = 0; i < generate; ++i) {
    std::string hex = Hashing::RandomHex(6);
    for (auto& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Groups the digits by four: "A1B2C3D4E5F6" with the prefix "X-" becomes "X-A1B2-C3D4-E5F6".
    // The last substr throws if the text is shorter than 8 characters.
    SeedCode(db, id, prefix + hex.substr(0, 4) + "-" + hex.substr(4, 4) + "-" + hex.substr(8));
  }
}

// The caller passes the message's position in the file, which counts only when the entry has no
// sequence of its own.
void SeedMessage(Database& db, std::int64_t app_id, const json& m, std::int64_t sequence) {
  Statement q(db,
              "INSERT INTO messages (message_id, app_id, info_type, subject, content, sequence) "
              "VALUES (?, ?, ?, ?, ?, ?)");
  q.Bind(1, Int(m, "message_id")).Bind(2, app_id).Bind(3, Str(m, "info_type", "info"));
  q.Bind(4, Str(m, "subject")).Bind(5, Str(m, "content")).Bind(6, Int(m, "sequence", sequence)).Run();
}

void SeedCategory(Database& db, std::int64_t app_id, const json& c) {
  Statement q(db,
              "INSERT INTO banner_categories (category_id, app_id, name, sequence, description) "
              "VALUES (?, ?, ?, ?, ?)");
  q.Bind(1, Int(c, "category_id")).Bind(2, app_id).Bind(3, Str(c, "name"));
  q.Bind(4, Int(c, "sequence")).Bind(5, Str(c, "description")).Run();
}

void SeedSite(Database& db, std::int64_t app_id, const json& s) {
  Statement q(db,
              "INSERT INTO sites (site_info_id, app_id, site_name, site_url, description, "
              "contact_url) VALUES (?, ?, ?, ?, ?, ?)");
  q.Bind(1, Int(s, "site_info_id")).Bind(2, app_id).Bind(3, Str(s, "site_name"));
  q.Bind(4, Str(s, "site_url")).Bind(5, Str(s, "description")).Bind(6, Str(s, "contact_url")).Run();
}

// Refers to a site and a category by the ids given in the seed, so both rows have to be present
// already.
void SeedBanner(Database& db, std::int64_t app_id, const json& b) {
  Statement q(db,
              "INSERT INTO banners (banner_id, app_id, site_info_id, category_id, asp_name, "
              "sequence, name, point, commission, step_cnt, step_info, platform, image_path, "
              "remarks, description, approval_period, from_time, to_time, goto_url) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  q.Bind(1, Int(b, "banner_id")).Bind(2, app_id).Bind(3, Int(b, "site_info_id"));
  q.Bind(4, Int(b, "category_id")).Bind(5, Str(b, "asp_name")).Bind(6, Int(b, "sequence"));
  q.Bind(7, Str(b, "name")).Bind(8, Int(b, "point")).Bind(9, Int(b, "commission"));
  q.Bind(10, Int(b, "step_cnt", 1)).Bind(11, Str(b, "step_info")).Bind(12, Int(b, "platform"));
  q.Bind(13, Str(b, "image_path")).Bind(14, Str(b, "remarks")).Bind(15, Str(b, "description"));
  q.Bind(16, Str(b, "approval_period"));
  BindTime(q, 17, b, "from_date");
  BindTime(q, 18, b, "to_date");
  q.Bind(19, Str(b, "goto_url")).Run();
}

void SeedAll(Database& db, const json& seed) {
  // A missing "apps" key is an error here, while the lists inside an app may be left out and count
  // as empty.
  for (const auto& app : seed.at("apps")) {
    SeedApp(db, app);
    std::int64_t id = Int(app, "app_id");
    for (const auto& m : app.value("missions", json::array())) SeedMission(db, id, m);
    for (const auto& o : app.value("exchange_offers", json::array())) SeedOffer(db, id, o);
    // Restarts for each app and is raised before use, so the third message of an app defaults to
    // 3.
    std::int64_t sequence = 0;
    for (const auto& m : app.value("messages", json::array())) SeedMessage(db, id, m, ++sequence);
    // Categories and sites go before banners, whose rows refer to both.
    for (const auto& c : app.value("banner_categories", json::array())) SeedCategory(db, id, c);
    for (const auto& s : app.value("sites", json::array())) SeedSite(db, id, s);
    for (const auto& b : app.value("banners", json::array())) SeedBanner(db, id, b);
  }
}

bool HasApps(Database& db) {
  Statement q(db, "SELECT COUNT(*) FROM apps");
  return q.Step() && q.Int(0) > 0;
}

}  // namespace

bool SeedLoader::SeedIfEmpty(Database& db, const std::string& seed_dir, std::string* error) {
  std::string path = seed_dir + "/pointservice.json";
  try {
    Transaction tx(db);
    // Checked inside the transaction and before the file is opened, so a filled database starts
    // even when the seed file is gone. Nothing has been written, so there is nothing to commit.
    if (HasApps(db)) return true;
    std::ifstream file(path);
    if (!file) throw SeedError{"cannot read " + path};
    std::stringstream text;
    text << file.rdbuf();
    // Parsing finishes before the first insert, so a syntax error costs no database work.
    SeedAll(db, json::parse(text.str()));
    // Reached only when every row went in; an exception skips it, so a half-read seed is not
    // committed and the next start can try again.
    tx.Commit();
    return true;
  } catch (const SeedError& e) {
    if (error) *error = "seed " + path + ": " + e.message;
  } catch (const json::exception& e) {
    if (error) *error = "seed " + path + ": " + e.what();
  } catch (const DatabaseError& e) {
    if (error) *error = "seed " + path + ": " + e.message;
  }
  return false;
}

}  // namespace zorbel::server
