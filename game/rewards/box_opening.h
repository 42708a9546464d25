#pragma once
// Opening one lucky box, without its screens: the save from before the opening, the quest count,
// the draw, the stock, the save after it.

#include <functional>
#include <string_view>
#include <vector>

#include "game/rewards/prize_draw.h"

namespace engine {
class SceneTree;
}

namespace game {

// A box can be opened when it is a quest's free box or one of its rarity is held.
bool can_open_box(const engine::SceneTree& tree, std::string_view box_rarity, bool quest_box);

// Opens a box: writes the play-data file as it was, counts "open_chest", draws and credits the
// prizes, takes the box from the stock unless it is a quest's free box, runs `before_save` (the
// quest row raises its goal there), saves with the backup and floors every stock at 0. Gives the
// prizes in display order; nothing (and no change) when the box cannot be opened.
std::vector<PrizeEntry> open_lucky_box(engine::SceneTree& tree, std::string_view box_rarity, bool quest_box,
                                       const std::function<void()>& before_save = {});

}  // namespace game
