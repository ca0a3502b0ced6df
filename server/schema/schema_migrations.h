#pragma once
// The point service's tables and their versions, one list for SQLite and
// PostgreSQL. Each migration is a script of plain SQL (INTEGER, BIGINT, TEXT)
// with two words filled in per backend (self-numbered keys and SQLite's
// storage clause, see Render); schema_version records what was applied.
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
  // A migration's text for one backend.
  static std::string Render(const char* migration, bool postgres);
};

}  // namespace zorbel::server
