#pragma once
// The hand-over from the versus view to the fight: the fight scene with the opponent's checked
// dungeon, deck, creeps, items, runes, colours and score set on it.

#include <memory>

#include "engine/scene/node.h"
#include "game/pvp/opponent_document.h"

namespace engine {
class SceneTree;
}

namespace game::pvp {

std::unique_ptr<engine::Node> make_fight(const engine::SceneTree& tree, const Opponent& opponent);

}  // namespace game::pvp
