#pragma once
// The point service's tables and their versions. Each migration is a script of
// plain SQL (INTEGER, BIGINT, TEXT, no SQLite-only types) so that the same
// schema can be created on PostgreSQL (without SQLite's storage clause WITHOUT
// ROWID); schema_version records what was applied.
#include <string>

namespace zorbel::server {

class Database;

class SchemaMigrations {
 public:
  // Brings the database to the newest version. Returns false with a message when
  // a script fails or the file was made by a newer server.
  static bool Apply(Database& db, std::string* error);
  // Stops at `target`: a database as an older server left it (tests of the
  // upgrade).
  static bool ApplyUpTo(Database& db, int target, std::string* error);
  static int LatestVersion();
  // The version recorded in the file, 0 for a new one.
  static int CurrentVersion(Database& db);
};

}  // namespace zorbel::server
