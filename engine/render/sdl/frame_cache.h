#pragma once
// Pictures kept by key from one frame to the next. Under `keep` entries nothing goes; above it, the
// entries no frame has asked for in `unused_frames` frames are released at the end of a frame.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/sdl/texture_atlas.h"

namespace engine {

// `Picture` is a PlacedPicture or a type derived from it.
template <class Picture>
class FrameCache {
 public:
  FrameCache(std::size_t keep, std::uint64_t unused_frames) : keep_(keep), unused_frames_(unused_frames) {}
  ~FrameCache() { clear(); }
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  // The picture under `key`, made by `make()` on the first ask; marked as used this frame.
  template <class Make>
  Picture& get(const std::string& key, Make&& make) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Entry{make(), 0}).first;
    it->second.last_used = frame_;
    return it->second.picture;
  }

  void end_frame() {
    ++frame_;
    if (entries_.size() <= keep_) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.last_used < unused_frames_) {
        ++it;
        continue;
      }
      release(it->second.picture);
      it = entries_.erase(it);
    }
  }

  // Releases every picture (before the atlas is cleared).
  void clear() {
    for (auto& [key, entry] : entries_) release(entry.picture);
    entries_.clear();
  }

 private:
  struct Entry {
    Picture picture;
    std::uint64_t last_used = 0;
  };
  std::size_t keep_;
  std::uint64_t unused_frames_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
