/*
 * Walks the tree's "card" group and redraws the cards whose colours come from the player's own
 * state.
 */
#include "game/colour_picker/card_colours.h"

#include "engine/scene/scene_tree.h"
#include "game/creeps/card.h"

namespace game {

void show_own_colours_on_cards(const engine::SceneTree& tree, std::optional<std::int64_t> creep_id) {
  for (engine::Node* node : tree.nodes_in_group("card")) {
    auto* card = dynamic_cast<Card*>(node);
    if (!card || card->colors.source != CardColors::Source::Own || (creep_id && card->id != *creep_id)) continue;
    // Back to neutral first, so that a creep with no shown colour ends in its base look and not in
    // its previous colour.
    card->reset_colors();
    card->set_color();
  }
}

}  // namespace game
