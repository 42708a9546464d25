#pragma once
// The engine services the shell reads, found on the node's tree.

#include <string>
#include <string_view>

#include "engine/scene/scene_tree.h"
#include "engine/services/clock.h"
#include "engine/services/os.h"
#include "engine/services/settings.h"

namespace game {

// The tree's clock; the system clock for a tree that provides none.
inline const engine::Clock& clock_of(const engine::SceneTree& tree) {
  static const engine::SystemClock system_clock;
  const engine::Clock* clock = tree.service<engine::Clock>();
  return clock ? *clock : system_clock;
}

// The back end's base address from the settings.
inline std::string backend_base(const engine::SceneTree& tree) {
  const engine::Settings* settings = tree.service<engine::Settings>();
  return settings ? settings->get_string(engine::setting::kBackendUrl) : std::string();
}

// Opens the address that the setting `key` holds (a store page, the terms, the community).
inline void open_setting_link(const engine::SceneTree& tree, std::string_view key) {
  const engine::Settings* settings = tree.service<engine::Settings>();
  if (auto* os = tree.service<engine::Os>(); os && settings) os->open_link(settings->get_string(key));
}

}  // namespace game
