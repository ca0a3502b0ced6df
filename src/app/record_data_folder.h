#pragma once
// The data folder as a record keeps it at the start of a run: every file
// that the game's state comes from (the key-value store, the save file, the
// mission sheet cache, the notifications), not the renderer's program cache,
// the last frame's picture, the journals the game only appends to (*.jsonl),
// records, files set aside or half-written ones.
#include <filesystem>
#include <string>
#include <vector>

namespace zorbel {

struct DataFolderFile {
  std::string path;  // relative to the folder, '/'-separated
  std::string bytes;
};

// The folder's files, in path order. False and the reason when one cannot be read.
bool SnapshotDataFolder(const std::filesystem::path& dir, std::vector<DataFolderFile>& files, std::string* error);
// Writes `files` into the empty folder `dir` (made private), through kit::DataFile.
bool RestoreDataFolder(const std::filesystem::path& dir, const std::vector<DataFolderFile>& files, std::string* error);
// A relative path that stays inside the folder ("a/b.json": yes; "../x", "/x", "a/../../x": no).
bool IsSafeRelativePath(const std::string& path);

}  // namespace zorbel
