/*
 * Maps a request path to a file under root_ and returns its contents. Split is the single gate:
 * Owns reports its verdict, and Get runs it again before building a file name, so Get does not
 * depend on Owns being called first.
 */
#include "server/data_host.h"

namespace zorbel::server {

namespace {

bool IsFolderChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsNameChar(char c) { return IsFolderChar(c) || c == '_' || c == '-' || c == '.'; }

// Splits "/folder/name" into its two parts when both are of the allowed shape.
bool Split(std::string_view path, std::string_view& folder, std::string_view& name) {
  if (path.size() < 3 || path[0] != '/') return false;
  // The search skips the leading slash: "/app1/config_x.json" gives "app1" and "config_x.json". A
  // further slash would land in name, where IsNameChar refuses it.
  size_t slash = path.find('/', 1);
  if (slash == std::string_view::npos) return false;
  folder = path.substr(1, slash - 1);
  name = path.substr(slash + 1);
  if (folder.empty() || name.empty()) return false;
  for (char c : folder) {
    if (!IsFolderChar(c)) return false;
  }
  for (char c : name) {
    if (!IsNameChar(c)) return false;
  }
  if (name.find("..") != std::string_view::npos) return false;
  // rfind with position 0 matches only at the start.
  bool sheet = name.rfind("config_", 0) == 0 || name.rfind("mission_", 0) == 0;
  return sheet && name.size() > 5 && name.substr(name.size() - 5) == ".json";
}

}  // namespace

bool DataHost::Owns(std::string_view path) {
  std::string_view folder, name;
  return Split(path, folder, name);
}

StaticReply DataHost::Get(std::string_view path) const {
  std::string_view folder, name;
  if (!Split(path, folder, name)) return StaticReply::NotFound("no such sheet");
  StaticReply reply;
  std::string file = root_ + "/" + std::string(folder) + "/" + std::string(name);
  // An unreadable file gets the same answer as a refused path.
  if (!ReadWholeFile(file, reply.body)) return StaticReply::NotFound("no such sheet");
  return reply;
}

}  // namespace zorbel::server
