/*
 * Answers an app's banners, categories, partner sites and messages as JSON and records users'
 * clicks on banners. Banners, Search and Banner build their SQL from one shared column list and
 * turn rows into JSON through BannerRecord, so the two must agree on column positions. Action is
 * the one method that writes; PointHistory later reads its rows back. Queries are limited by app
 * id, except PointHistory, which goes by user.
 */
#include "server/offer_wall.h"

#include "server/database.h"
#include "server/hashing.h"
#include "server/service_clock.h"

namespace zorbel::server {

namespace {

constexpr const char* kBannerColumns =
    "SELECT b.banner_id, b.site_info_id, b.asp_name, b.sequence, b.name, b.category_id, "
    "c.name, b.point, b.commission, b.step_cnt, b.step_info, b.platform, b.image_path, "
    "b.remarks, b.description, b.approval_period, b.from_time, b.to_time "
    "FROM banners b JOIN banner_categories c ON c.category_id = b.category_id ";

// Holds two placeholders, both for the current time, which shift the number of whatever is bound
// after them. A NULL bound is open, and both ends are inclusive.
constexpr const char* kLiveBanner =
    "(b.from_time IS NULL OR b.from_time <= ?) AND (b.to_time IS NULL OR ? <= b.to_time) ";

// A NULL date stays nullopt, so an open-ended banner is not taken to end at time 0.
std::optional<std::int64_t> OptionalTime(const Statement& q, int column) {
  if (q.IsNull(column)) return std::nullopt;
  return q.Int(column);
}

// The banner record; the search answer leaves out the two ids.
Json BannerRecord(const Statement& q, bool with_ids) {
  Json record = Json::object();
  if (with_ids) {
    record["banner_id"] = q.Int(0);
    record["site_info_id"] = q.Int(1);
  }
  record["asp_name"] = q.Text(2);
  record["sequence"] = q.Int(3);
  record["name"] = q.Text(4);
  record["banner_category_id"] = q.Int(5);
  record["banner_category_name"] = q.Text(6);
  record["point"] = q.Int(7);
  record["commission"] = q.Int(8);
  record["step_cnt"] = q.Int(9);
  record["step_info"] = q.Text(10);
  record["platform"] = q.Int(11);
  record["image_path"] = q.Text(12);
  record["remarks"] = q.Text(13);
  record["description"] = q.Text(14);
  record["approval_period"] = q.Text(15);
  record["from_date"] = ServiceClock::Format(OptionalTime(q, 16));
  record["to_date"] = ServiceClock::Format(OptionalTime(q, 17));
  return record;
}

// LIKE pattern that matches the keyword literally.
std::string ContainsPattern(const std::string& keyword) {
  std::string pattern = "%";
  for (char c : keyword) {
    // The query names the backslash as its escape character, so a backslash in the keyword needs
    // escaping as well: 50%_a becomes %50\%\_a%. An empty keyword gives %%, which matches any
    // text.
    if (c == '%' || c == '_' || c == '\\') pattern.push_back('\\');
    pattern.push_back(c);
  }
  pattern.push_back('%');
  return pattern;
}

// Turns a requested limit into a page size: 0 gives 20, 50 stays 50, 500 is cut to 100. A negative
// limit returns false and leaves out unset, so callers must stop there.
bool PageLimit(std::int32_t limit, std::int32_t& out) {
  if (limit < 0) return false;
  out = limit == 0 ? OfferWall::kDefaultLimit : std::min(limit, OfferWall::kMaxLimit);
  return true;
}

}  // namespace

// Counting in a subquery keeps a category without live banners in the list, with a banner_cnt of
// 0.
Json OfferWall::Categories(std::int64_t app_id, std::int64_t now) const {
  Statement q(db_,
              "SELECT c.category_id, c.name, c.sequence, c.description, "
              "(SELECT COUNT(*) FROM banners b WHERE b.category_id = c.category_id AND " +
                  std::string(kLiveBanner) +
                  ") FROM banner_categories c WHERE c.app_id = ? ORDER BY c.sequence, c.category_id");
  // The subquery stands before the WHERE clause, so its two times are placeholders 1 and 2 and the
  // app id is 3.
  q.Bind(1, now).Bind(2, now).Bind(3, app_id);
  Json list = Json::array();
  while (q.Step()) {
    list.push_back({{"category_id", q.Int(0)},
                    {"name", q.Text(1)},
                    {"sequence", q.Int(2)},
                    {"banner_cnt", q.Int(4)},
                    {"description", q.Text(3)}});
  }
  return list;
}

// The start value counts rows, not pages: start 40 with limit 20 skips 40 banners and answers the
// next 20. A start past the end gives an empty list, not an error.
ApiAnswer OfferWall::Banners(std::int64_t app_id, std::int64_t now, std::int32_t start, std::int32_t limit,
                             std::int32_t category_id, std::int32_t platform) const {
  std::int32_t page = 0;
  if (start < 0 || !PageLimit(limit, page)) {
    return ApiAnswer::Fail(ApiError::kRequestError, "start and limit must not be negative");
  }
  // A platform filter of 2 also admits banners with platform 0, through IN (0, 2). The banner_id
  // in the order settles equal sequences; without it a banner could show up on two pages or on
  // none.
  Statement q(db_, std::string(kBannerColumns) + "WHERE b.app_id = ? AND " + kLiveBanner +
                       "AND (? = 0 OR b.category_id = ?) AND (? = 0 OR b.platform IN (0, ?)) "
                       "ORDER BY b.sequence, b.banner_id LIMIT ? OFFSET ?");
  q.Bind(1, app_id).Bind(2, now).Bind(3, now);
  q.Bind(4, std::int64_t{category_id}).Bind(5, std::int64_t{category_id});
  q.Bind(6, std::int64_t{platform}).Bind(7, std::int64_t{platform});
  q.Bind(8, std::int64_t{page}).Bind(9, std::int64_t{start});
  Json list = Json::array();
  while (q.Step()) list.push_back(BannerRecord(q, true));
  return ApiAnswer::Ok(std::move(list));
}

// Takes no start value, so matches beyond the page size are cut off.
ApiAnswer OfferWall::Search(std::int64_t app_id, std::int64_t now, const std::string& keyword,
                            std::int32_t limit) const {
  std::int32_t page = 0;
  if (!PageLimit(limit, page)) {
    return ApiAnswer::Fail(ApiError::kRequestError, "limit must not be negative");
  }
  // Both sides are lowered so that case does not matter, and ESCAPE must name the character that
  // ContainsPattern puts in. The one pattern is bound three times, once for each column searched.
  Statement q(db_, std::string(kBannerColumns) + "WHERE b.app_id = ? AND " + kLiveBanner +
                       "AND (LOWER(b.name) LIKE LOWER(?) ESCAPE '\\' OR LOWER(b.description) LIKE LOWER(?) ESCAPE '\\' "
                       "OR LOWER(b.asp_name) LIKE LOWER(?) ESCAPE '\\') "
                       "ORDER BY b.sequence, b.banner_id LIMIT ?");
  std::string pattern = ContainsPattern(keyword);
  q.Bind(1, app_id).Bind(2, now).Bind(3, now);
  q.Bind(4, pattern).Bind(5, pattern).Bind(6, pattern).Bind(7, std::int64_t{page});
  Json list = Json::array();
  while (q.Step()) list.push_back(BannerRecord(q, false));
  return ApiAnswer::Ok(std::move(list));
}

// Does not test the dates, so a banner that has ended or not yet begun is still answered by its
// id.
ApiAnswer OfferWall::Banner(std::int64_t app_id, std::int32_t banner_id) const {
  Statement q(db_, std::string(kBannerColumns) + "WHERE b.app_id = ? AND b.banner_id = ?");
  q.Bind(1, app_id).Bind(2, std::int64_t{banner_id});
  if (!q.Step()) return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown banner");
  return ApiAnswer::Ok(BannerRecord(q, true));
}

// Each call adds a row with its own click id, so repeated clicks on one banner stay separate,
// unlike mission attempts under one key.
ApiAnswer OfferWall::Action(std::int64_t app_id, std::int64_t user_id, std::int32_t banner_id, std::int64_t now) {
  Statement q(db_, "SELECT goto_url, point FROM banners WHERE app_id = ? AND banner_id = ?");
  q.Bind(1, app_id).Bind(2, std::int64_t{banner_id});
  if (!q.Step()) return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown banner");
  std::string url = q.Text(0);
  std::string click_id = Hashing::RandomUuid();
  // The partner confirms a click later; until then it is an open occurrence.
  Statement insert(db_,
                   "INSERT INTO banner_actions (user_id, banner_id, click_id, point, status, "
                   "comment, action_at, updated_at) VALUES (?, ?, ?, ?, 'occurrence', '', ?, ?)");
  // The banner's current point is copied into the click, so PointHistory keeps showing that value
  // if the banner's point changes later.
  insert.Bind(1, user_id).Bind(2, std::int64_t{banner_id}).Bind(3, click_id);
  insert.Bind(4, q.Int(1)).Bind(5, now).Bind(6, now).Run();
  // Joins the click id with & when the address already has a query, as in ?x=1&click_id=..., and
  // with ? otherwise. An empty address stays empty, though the click has been recorded. A UUID is
  // hex digits and hyphens, so it needs no URL escaping.
  std::string goto_url =
      url.empty() ? url : url + (url.find('?') == std::string::npos ? "?" : "&") + "click_id=" + click_id;
  return ApiAnswer::Ok({{"user_id", user_id}, {"banner_id", banner_id}, {"goto_url", goto_url}});
}

// Lists clicks in every status, newest first, with the id deciding between equal times. The click
// id goes out as optional_data; the name is the banner's present one, while the point is the
// click's own.
Json OfferWall::PointHistory(std::int64_t user_id) const {
  Statement q(db_,
              "SELECT a.banner_id, b.name, a.point, a.click_id, a.status, a.comment, a.action_at, "
              "a.updated_at FROM banner_actions a JOIN banners b ON b.banner_id = a.banner_id "
              "WHERE a.user_id = ? ORDER BY a.action_at DESC, a.action_id DESC");
  q.Bind(1, user_id);
  Json list = Json::array();
  while (q.Step()) {
    list.push_back({{"user_id", user_id},
                    {"banner_id", q.Int(0)},
                    {"banner_name", q.Text(1)},
                    {"point", q.Int(2)},
                    {"optional_data", q.Text(3)},
                    {"optional_sur", ""},
                    {"status", q.Text(4)},
                    {"comment", q.Text(5)},
                    {"action_date", ServiceClock::Format(q.Int(6))},
                    {"updated_date", ServiceClock::Format(q.Int(7))}});
  }
  return list;
}

namespace {

// Reads the columns in the order of kSiteColumns, so change both together. Sites and Site share
// it, which gives a list entry and a single answer the same shape.
Json SiteRecord(const Statement& q) {
  // The site name travels under "site_neme": that is the key clients read.
  return {{"site_info_id", q.Int(0)},
          {"site_neme", q.Text(1)},
          {"site_url", q.Text(2)},
          {"description", q.Text(3)},
          {"contact_url", q.Text(4)}};
}

constexpr const char* kSiteColumns = "SELECT site_info_id, site_name, site_url, description, contact_url FROM sites ";

}  // namespace

Json OfferWall::Sites(std::int64_t app_id) const {
  Statement q(db_, std::string(kSiteColumns) + "WHERE app_id = ? ORDER BY site_info_id");
  q.Bind(1, app_id);
  Json list = Json::array();
  while (q.Step()) list.push_back(SiteRecord(q));
  return list;
}

// Matching the app id as well makes another app's site look unknown instead of revealing it.
ApiAnswer OfferWall::Site(std::int64_t app_id, std::int32_t site_info_id) const {
  Statement q(db_, std::string(kSiteColumns) + "WHERE app_id = ? AND site_info_id = ?");
  q.Bind(1, app_id).Bind(2, std::int64_t{site_info_id});
  if (!q.Step()) return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown site");
  return ApiAnswer::Ok(SiteRecord(q));
}

// Messages carry no dates, so all of the app's messages are answered, in their set sequence and by
// id where that is equal.
Json OfferWall::Messages(std::int64_t app_id) const {
  Statement q(db_,
              "SELECT message_id, info_type, subject, content FROM messages WHERE app_id = ? "
              "ORDER BY sequence, message_id");
  q.Bind(1, app_id);
  Json list = Json::array();
  while (q.Step()) {
    list.push_back(
        {{"message_id", q.Int(0)}, {"info_type", q.Text(1)}, {"subject", q.Text(2)}, {"content", q.Text(3)}});
  }
  return list;
}

}  // namespace zorbel::server
