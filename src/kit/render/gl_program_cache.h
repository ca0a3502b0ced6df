#pragma once
// Linked GL programs kept between runs in a folder of their own (the
// driver's program binaries): a program found there for the same sources
// and the same driver is loaded instead of compiled and linked again. A
// file that is unreadable, stale or refused by the driver is replaced by a
// fresh link; an empty folder keeps nothing. Needs the GL context current.
#include <GLES3/gl3.h>

#include <filesystem>
#include <string>

namespace kit {

class GlProgramCache {
 public:
  explicit GlProgramCache(std::filesystem::path folder);

  // A linked program of the two sources, or 0 with the compiler's and
  // linker's words added to `log`. `name` names its file in the folder.
  GLuint Link(const std::string& name, const char* vertex, const char* fragment, std::string& log);

 private:
  std::filesystem::path folder_;
  bool binaries_ = false;  // the driver offers program binaries
};

}  // namespace kit
