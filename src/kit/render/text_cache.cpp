/*
 * Keeps entries in a list ordered by use, with a map from each key to its list node. Find moves a
 * node to the front, and eviction takes from the back. bytes_ must change with every entry added
 * or removed.
 */
#include "kit/render/text_cache.h"

#include <utility>

namespace kit {

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
  std::size_t h = std::hash<std::string>{}(key.text);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(static_cast<std::size_t>(key.pixel_size));
  mix(static_cast<std::size_t>(key.weight));
  mix(static_cast<std::size_t>(key.wrap_width));
  return h;
}

TextCache::TextCache(std::size_t max_entries, std::size_t max_bytes, Evict on_evict)
    : max_entries_(max_entries == 0 ? 1 : max_entries), max_bytes_(max_bytes), on_evict_(std::move(on_evict)) {}

TextCache::~TextCache() { Clear(); }

const TextCache::Entry* TextCache::Find(const Key& key) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  // Splicing relinks the node without invalidating the iterator held in the map.
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->second;
}

void TextCache::Insert(Key key, Entry entry) {
  if (auto it = map_.find(key); it != map_.end()) {
    bytes_ -= it->second->second.Bytes();
    // When the replacement reuses the same texture, the callback is skipped, since the new entry
    // still needs it.
    if (on_evict_ && it->second->second.texture != entry.texture) on_evict_(it->second->second);
    order_.erase(it->second);
    map_.erase(it);
  }
  bytes_ += entry.Bytes();
  // The list copies the key before the map takes it by move.
  order_.emplace_front(key, entry);
  map_.emplace(std::move(key), order_.begin());
  while (order_.size() > 1 && (order_.size() > max_entries_ || bytes_ > max_bytes_)) EvictOldest();
}

void TextCache::EvictOldest() {
  Item& oldest = order_.back();
  bytes_ -= oldest.second.Bytes();
  if (on_evict_) on_evict_(oldest.second);
  // oldest refers into the list node, so pop_back has to come last.
  map_.erase(oldest.first);
  order_.pop_back();
}

void TextCache::Clear() {
  while (!order_.empty()) EvictOldest();
}

}  // namespace kit
