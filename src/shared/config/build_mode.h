#pragma once
// The build-mode flag: development builds use the development variants of
// the configuration name and of the point-service client. Read from the
// build settings asset of this run.
namespace zorbel {

struct BuildMode {
  bool IsDevelopment = false;
  static BuildMode Instance();
};

}  // namespace zorbel
