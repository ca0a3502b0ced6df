#pragma once
// Bounded least-recently-used cache of rendered text textures, keyed by the
// text and how it was rendered. Entries beyond either bound are evicted
// oldest-use first and handed to the eviction callback (which frees the GL
// texture), so a text that changes every frame (a score) does not grow memory.
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "kit/render/renderer.h"

namespace kit {

class TextCache {
 public:
  struct Key {
    std::string text;
    int pixel_size = 0;  // window pixels
    FontWeight weight = FontWeight::Regular;
    int wrap_width = 0;  // window pixels, 0 = no wrapping
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    TextureId texture = kNoTexture;
    int width = 0;  // pixels
    int height = 0;
    std::size_t Bytes() const { return static_cast<std::size_t>(width) * height * 4; }
  };
  using Evict = std::function<void(const Entry&)>;

  // max_entries and max_bytes are both upper bounds; 0 is treated as 1 entry.
  TextCache(std::size_t max_entries, std::size_t max_bytes, Evict on_evict);
  ~TextCache();  // evicts everything
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The entry for key, marked most recently used; nullptr when absent.
  // The pointer is valid until the next Insert or Clear.
  const Entry* Find(const Key& key);
  // Whether key has an entry, leaving the order of use as it is.
  bool Contains(const Key& key) const { return map_.count(key) > 0; }
  // Adds or replaces key's entry, then evicts down to the bounds. The newest
  // entry is always kept, even if it alone exceeds max_bytes.
  void Insert(Key key, Entry entry);
  void Clear();

  std::size_t Size() const { return map_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  using Item = std::pair<Key, Entry>;
  void EvictOldest();

  std::size_t max_entries_;
  std::size_t max_bytes_;
  Evict on_evict_;
  std::list<Item> order_;  // front = most recently used
  std::unordered_map<Key, std::list<Item>::iterator, KeyHash> map_;
  std::size_t bytes_ = 0;
};

}  // namespace kit
