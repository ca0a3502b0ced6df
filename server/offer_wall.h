#pragma once
// The offer wall (banner categories, banners, their actions and points) and the
// app's partner sites and messages. Platform 0 on a banner means every
// platform; a filter of 0 means any category or platform.
#include <cstdint>
#include <string>

#include "server/api_answer.h"

namespace zorbel::server {

class Database;

class OfferWall {
 public:
  // Page size when a list asks for 0 items, and the most one page may hold.
  static constexpr std::int32_t kDefaultLimit = 20;
  static constexpr std::int32_t kMaxLimit = 100;

  explicit OfferWall(Database& db) : db_(db) {}

  Json Categories(std::int64_t app_id, std::int64_t now) const;
  ApiAnswer Banners(std::int64_t app_id, std::int64_t now, std::int32_t start, std::int32_t limit,
                    std::int32_t category_id, std::int32_t platform) const;
  // Banners whose name, description or ASP name contains keyword (any case).
  ApiAnswer Search(std::int64_t app_id, std::int64_t now, const std::string& keyword, std::int32_t limit) const;
  ApiAnswer Banner(std::int64_t app_id, std::int32_t banner_id) const;
  // Records a click and answers the address to open, tagged with the click id.
  ApiAnswer Action(std::int64_t app_id, std::int64_t user_id, std::int32_t banner_id, std::int64_t now);
  Json PointHistory(std::int64_t user_id) const;

  Json Sites(std::int64_t app_id) const;
  ApiAnswer Site(std::int64_t app_id, std::int32_t site_info_id) const;
  Json Messages(std::int64_t app_id) const;

 private:
  Database& db_;
};

}  // namespace zorbel::server
