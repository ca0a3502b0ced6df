#pragma once
// Reading the package's settings assets: JSON objects authored under
// assets/pointscreens/<mode>/. A missing or unreadable asset logs one line
// and reads as an empty object, so every field keeps its default.
#include <string>

#include <nlohmann/json.hpp>

namespace zorbel::screens {

nlohmann::json LoadSettingsAsset(const std::string& path);

template <class T>
T AssetValue(const nlohmann::json& asset, const char* key, T fallback) {
  auto it = asset.find(key);
  if (it == asset.end()) return fallback;
  try {
    return it->template get<T>();
  } catch (const nlohmann::json::exception&) {
    return fallback;
  }
}

}  // namespace zorbel::screens
