/*
 * Loads a file into memory through a string stream; out stays untouched when the file cannot be
 * opened.
 */
#include "server/static_reply.h"

#include <fstream>
#include <sstream>

namespace zorbel::server {

bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::stringstream text;
  text << file.rdbuf();
  out = text.str();
  return true;
}

}  // namespace zorbel::server
