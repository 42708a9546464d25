#include "game/pvp/fight_hand_over.h"

#include "game/shell/screen_factory.h"

namespace game::pvp {

namespace {
constexpr std::string_view kFightPath = "Scenes/Levels/Player_Dungeon";
}

std::unique_ptr<engine::Node> make_fight(const engine::SceneTree& tree, const Opponent&) {
  return instance_screen(tree, kFightPath);
}

}  // namespace game::pvp
