#pragma once
// Screens and windows by scene path. A path that no subsystem has registered yet gives a plain
// placeholder screen showing the scene's name, so every menu entry opens something.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/scene_paths.h"

namespace engine {
class SceneTree;
}

namespace game {

// The last part of a scene path: "Scenes/Shop" gives "Shop".
std::string scene_name(std::string_view path);

// A full-screen stand-in that shows the name of the screen it stands for.
class PlaceholderScreen : public engine::Control {
 public:
  explicit PlaceholderScreen(std::string scene_name);
};

// The registered scene of that path, else a PlaceholderScreen named after it.
std::unique_ptr<engine::Node> instance_screen(const engine::SceneTree& tree, std::string_view path);

}  // namespace game

