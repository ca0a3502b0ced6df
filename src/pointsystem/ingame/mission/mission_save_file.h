#pragma once
// The mission counters' save file: integers by name under the root "Player",
// gzip-compressed and AES-encrypted through the save-file kit.
//
// Every write commits the whole file before it returns, so a counter change
// that has returned survives a kill at any later moment. Reads answer from
// memory; a name never written yet is written with its default and returned.
// A file that cannot be read is set aside by the kit (and reported); the
// counters then start again from their defaults.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kit/savefile/save_file.h"

namespace zorbel {

class MissionSaveFile {
 public:
  static constexpr const char* kRootName = "Player";
  static constexpr const char* kFirstDataKey = "FIRST_DATA_KEY";

  // Opens (or starts) `<dir>/Player.sav` with `password`, a setting of the
  // build. Writes "FIRST_DATA_KEY" = 0 so that the file exists from the start.
  MissionSaveFile(std::filesystem::path dir, std::string password, kit::SaveFileSettings settings = {});

  void SaveInt(const std::string& key, int value);
  // Several values in one commit: all of them or none reach the disk.
  void SaveInts(const std::vector<std::pair<std::string, int>>& values);
  int LoadInt(const std::string& key, int def);

  // False after a commit failed (logged); the values stay in memory.
  bool LastCommitOk() const { return _lastCommitOk; }

 private:
  void Read();
  void Commit();

  kit::SaveFile _file;
  std::map<std::string, int> _values;
  bool _lastCommitOk = true;
};

}  // namespace zorbel
