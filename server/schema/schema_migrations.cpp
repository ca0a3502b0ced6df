#include "server/schema/schema_migrations.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "server/database.h"

namespace zorbel::server {

namespace {

// The migrations are written once for both backends. Two words differ and are
// filled in by Render:
//   {AUTO_ID}  a key the database numbers itself (SQLite's INTEGER PRIMARY KEY,
//              a PostgreSQL identity column);
//   {KEYED}    a table stored in the order of its primary key (SQLite's
//              WITHOUT ROWID; PostgreSQL has no such choice and keeps an index).
// Everything else is SQL both understand: plain INTEGER/BIGINT/TEXT columns.

// Version 1: the whole point service. Times are seconds since the Unix epoch.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE apps (
  app_id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  app_key TEXT NOT NULL UNIQUE,
  secret_salt TEXT NOT NULL,
  secret_hash TEXT NOT NULL,
  app_token TEXT NOT NULL,
  point_expired_days INTEGER NOT NULL
);
CREATE TABLE users (
  user_id {AUTO_ID},
  app_id INTEGER NOT NULL REFERENCES apps(app_id),
  token_hash TEXT NOT NULL,
  player_id TEXT NOT NULL,
  nickname TEXT NOT NULL,
  memo TEXT NOT NULL,
  created_at BIGINT NOT NULL,
  UNIQUE (app_id, token_hash)
);
CREATE TABLE missions (
  mission_id INTEGER PRIMARY KEY,
  app_id INTEGER NOT NULL REFERENCES apps(app_id),
  mission_key TEXT NOT NULL,
  mission_name TEXT NOT NULL,
  point INTEGER NOT NULL,
  cycle_type TEXT NOT NULL,
  cycle_max_completes INTEGER NOT NULL,
  image_path TEXT NOT NULL,
  remarks TEXT NOT NULL,
  approval_period TEXT NOT NULL,
  approval_method TEXT NOT NULL,
  from_time BIGINT,
  to_time BIGINT,
  enabled INTEGER NOT NULL
);
CREATE TABLE occurrences (
  occurrence_id {AUTO_ID},
  user_id INTEGER NOT NULL REFERENCES users(user_id),
  mission_id INTEGER NOT NULL REFERENCES missions(mission_id),
  option_data TEXT NOT NULL,
  status TEXT NOT NULL,
  point INTEGER NOT NULL,
  comment TEXT NOT NULL,
  action_at BIGINT NOT NULL,
  updated_at BIGINT NOT NULL,
  completed_at BIGINT,
  UNIQUE (user_id, mission_id, option_data)
);
CREATE INDEX occurrences_by_user ON occurrences (user_id, status, mission_id);
CREATE TABLE point_credits (
  credit_id {AUTO_ID},
  user_id INTEGER NOT NULL REFERENCES users(user_id),
  occurrence_id INTEGER UNIQUE REFERENCES occurrences(occurrence_id),
  amount INTEGER NOT NULL,
  remaining INTEGER NOT NULL,
  earned_at BIGINT NOT NULL,
  expires_at BIGINT NOT NULL
);
CREATE INDEX point_credits_by_user ON point_credits (user_id, expires_at);
CREATE TABLE exchange_offers (
  exchange_info_id INTEGER PRIMARY KEY,
  app_id INTEGER NOT NULL REFERENCES apps(app_id),
  name TEXT NOT NULL,
  gift_face_value INTEGER NOT NULL,
  point_cost INTEGER NOT NULL,
  comment TEXT NOT NULL,
  enabled INTEGER NOT NULL
);
CREATE TABLE exchanges (
  exchange_id {AUTO_ID},
  user_id INTEGER NOT NULL REFERENCES users(user_id),
  exchange_info_id INTEGER NOT NULL REFERENCES exchange_offers(exchange_info_id),
  point INTEGER NOT NULL,
  status TEXT NOT NULL,
  comment TEXT NOT NULL,
  exchanged_at BIGINT NOT NULL
);
CREATE TABLE gift_codes (
  code_id {AUTO_ID},
  exchange_info_id INTEGER NOT NULL REFERENCES exchange_offers(exchange_info_id),
  code TEXT NOT NULL UNIQUE,
  exchange_id INTEGER UNIQUE REFERENCES exchanges(exchange_id)
);
CREATE INDEX gift_codes_in_stock ON gift_codes (exchange_info_id, exchange_id);
CREATE TABLE messages (
  message_id INTEGER PRIMARY KEY,
  app_id INTEGER NOT NULL REFERENCES apps(app_id),
  info_type TEXT NOT NULL,
  subject TEXT NOT NULL,
  content TEXT NOT NULL,
  sequence INTEGER NOT NULL
);
CREATE TABLE banner_categories (
  category_id INTEGER PRIMARY KEY,
  app_id INTEGER NOT NULL REFERENCES apps(app_id),
  name TEXT NOT NULL,
  sequence INTEGER NOT NULL,
  description TEXT NOT NULL
);
CREATE TABLE sites (
  site_info_id INTEGER PRIMARY KEY,
  app_id INTEGER NOT NULL REFERENCES apps(app_id),
  site_name TEXT NOT NULL,
  site_url TEXT NOT NULL,
  description TEXT NOT NULL,
  contact_url TEXT NOT NULL
);
CREATE TABLE banners (
  banner_id INTEGER PRIMARY KEY,
  app_id INTEGER NOT NULL REFERENCES apps(app_id),
  site_info_id INTEGER NOT NULL REFERENCES sites(site_info_id),
  category_id INTEGER NOT NULL REFERENCES banner_categories(category_id),
  asp_name TEXT NOT NULL,
  sequence INTEGER NOT NULL,
  name TEXT NOT NULL,
  point INTEGER NOT NULL,
  commission INTEGER NOT NULL,
  step_cnt INTEGER NOT NULL,
  step_info TEXT NOT NULL,
  platform INTEGER NOT NULL,
  image_path TEXT NOT NULL,
  remarks TEXT NOT NULL,
  description TEXT NOT NULL,
  approval_period TEXT NOT NULL,
  from_time BIGINT,
  to_time BIGINT,
  goto_url TEXT NOT NULL
);
CREATE TABLE banner_actions (
  action_id {AUTO_ID},
  user_id INTEGER NOT NULL REFERENCES users(user_id),
  banner_id INTEGER NOT NULL REFERENCES banners(banner_id),
  click_id TEXT NOT NULL UNIQUE,
  point INTEGER NOT NULL,
  status TEXT NOT NULL,
  comment TEXT NOT NULL,
  action_at BIGINT NOT NULL,
  updated_at BIGINT NOT NULL
);
)sql";

// Version 2: occurrences_by_user went. Its key held `status`, so every approval
// and rejection moved the row's entry across the index (two more pages in the
// commit per user). Every query on occurrences names the user and mostly the
// mission, which the unique (user_id, mission_id, option_data) index answers.
constexpr const char* kVersion2 = R"sql(
DROP INDEX IF EXISTS occurrences_by_user;
)sql";

// Version 3: a credit is one row of one B-tree. The credits were a table
// with two indexes beside it (the attempt's, to credit it once, and the
// user's, for the balance), so a completion wrote three pages for its credit.
// Now the table is kept in the order of (user, attempt): the key credits an
// attempt once, and a user's credits lie together, which is all the balance,
// spending and expiry read ({KEYED}: on PostgreSQL the primary key's index
// does the same work).
constexpr const char* kVersion3 = R"sql(
CREATE TABLE point_credits_by_attempt (
  user_id INTEGER NOT NULL REFERENCES users(user_id),
  occurrence_id INTEGER NOT NULL REFERENCES occurrences(occurrence_id),
  amount INTEGER NOT NULL,
  remaining INTEGER NOT NULL,
  earned_at BIGINT NOT NULL,
  expires_at BIGINT NOT NULL,
  PRIMARY KEY (user_id, occurrence_id)
){KEYED};
INSERT INTO point_credits_by_attempt (user_id, occurrence_id, amount, remaining, earned_at, expires_at)
  SELECT user_id, occurrence_id, amount, remaining, earned_at, expires_at FROM point_credits;
DROP TABLE point_credits;
ALTER TABLE point_credits_by_attempt RENAME TO point_credits;
)sql";

constexpr std::array<const char*, 3> kMigrations = {kVersion1, kVersion2, kVersion3};

void ReplaceAll(std::string& text, std::string_view word, std::string_view by) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size())) {
    text.replace(at, word.size(), by);
  }
}

}  // namespace

std::string SchemaMigrations::Render(const char* migration, bool postgres) {
  std::string text = migration;
  ReplaceAll(text, "{AUTO_ID}",
             postgres ? "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY");
  ReplaceAll(text, "{KEYED}", postgres ? "" : " WITHOUT ROWID");
  return text;
}

int SchemaMigrations::LatestVersion() { return static_cast<int>(kMigrations.size()); }

int SchemaMigrations::CurrentVersion(Database& db) {
  db.ExecScript("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  Statement query(db, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
  return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

bool SchemaMigrations::Apply(Database& db, std::string* error) { return ApplyUpTo(db, LatestVersion(), error); }

bool SchemaMigrations::ApplyUpTo(Database& db, int target, std::string* error) {
  try {
    Transaction tx(db);
    int current = CurrentVersion(db);
    if (current > LatestVersion()) {
      if (error) {
        *error = "database schema version " + std::to_string(current) + " is newer than this server (" +
                 std::to_string(LatestVersion()) + ")";
      }
      return false;
    }
    for (int version = current + 1; version <= std::min(target, LatestVersion()); ++version) {
      db.ExecScript(Render(kMigrations[static_cast<size_t>(version - 1)], db.IsPostgres()).c_str());
      Statement record(db, "INSERT INTO schema_version (version) VALUES (?)");
      record.Bind(1, static_cast<std::int64_t>(version)).Run();
    }
    tx.Commit();
    return true;
  } catch (const DatabaseError& e) {
    if (error) *error = "schema migration failed: " + e.message;
    return false;
  }
}

}  // namespace zorbel::server
