#pragma once
// Fills a new database from the seed folder's pointservice.json: apps with their
// missions, exchange offers and gift codes, messages, banner categories, sites
// and banners. A database that already has apps is left as it is, so players'
// data survives restarts.
#include <string>

namespace zorbel::server {

class Database;

class SeedLoader {
 public:
  // Returns false with a message when the file is missing or does not fit.
  static bool SeedIfEmpty(Database& db, const std::string& seed_dir, std::string* error);
};

}  // namespace zorbel::server
