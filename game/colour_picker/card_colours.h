#pragma once
// The player's own creep cards show the colour that the player's colour state gives their creep.

#include <cstdint>
#include <optional>

namespace engine {
class SceneTree;
}

namespace game {

// Every own card of `creep_id` (every own card when none) goes back to neutral pairs and then
// shows its creep's shown colour, if any. Cards of other players keep their own colours.
void show_own_colours_on_cards(const engine::SceneTree& tree, std::optional<std::int64_t> creep_id = std::nullopt);

}  // namespace game
