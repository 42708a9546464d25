/*
 * Builds the details window's nodes in the constructor, with the flag and the card slots hidden,
 * and fills them from ready(). There the row's entry gives up its "data" document, and show() has
 * pvp::read_opponent_document turn it into a player record, from which the flag, name, commander
 * and deck are copied into the nodes. What the document doesn't supply stays hidden or as built.
 * Since ready() is the one caller of show(), a `data` set after the window opens isn't displayed.
 */
#include "game/ranking/player_details.h"

#include <optional>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/back_request.h"
#include "game/creeps/card.h"
#include "game/equipment/equip_slot.h"
#include "game/modes/player_card.h"
#include "game/pvp/opponent_document.h"
#include "game/ranking/ranking_layout.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace layout = ranking_layout;

namespace {

constexpr engine::Color kFlagBacking{0.08, 0.08, 0.1, 1};

// The tile of each kind on a card: the creep's slot it shows and the kind the item must be.
struct TileKind {
  // A pointer to a CreepRecord member, so one loop can compare all four slots. An empty optional
  // is unequal to any item id, so a bare slot matches nothing.
  std::optional<std::int64_t> CreepRecord::*slot;
  std::string_view type;
};
// The order must match layout::kItemTiles, because one index picks from both: index 2 is the
// accessory and the box at x 328.
constexpr std::array<TileKind, PlayerDetails::kTiles> kTileKinds = {{
    {&CreepRecord::sword, "sword"},
    {&CreepRecord::shield, "shield"},
    {&CreepRecord::accessory, "accessory"},
    {&CreepRecord::boots, "boots"},
}};

// Used by ready() when the entry has no "data". As show() takes a reference, this must outlive the
// call.
const engine::Variant kNoDocument;

}  // namespace

PlayerDetails::PlayerDetails() : ui::Window("PlayerDetails", z_layer::kOverPanel, layout::kDetailsPanel) {
  engine::Panel* panel = this->panel();
  flag_backing_ = ui_build::add<engine::ColorRect>(*panel, layout::kFlagBacking, "FlagBacking", kFlagBacking);
  flag_ = ui_build::add<engine::TextureRect>(*panel, layout::kFlag, "Flag");
  flag_->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  flag_backing_->visible = flag_->visible = false;
  name_ = ui_build::add_label(*panel, "Name", layout::kPlayerName);
  name_->font_size = 26;
  ui_build::add_button(*panel, "Close", layout::kDetailsClose, "X")->pressed.connect(this, [this] { close(); });
  commander_ = ui_build::add<PlayerSectionGameMode>(*panel, layout::kCommanderCard);

  for (std::size_t k = 0; k < kSlots; ++k) {
    // Node names count from one: k = 0 makes "CardSlot1".
    slots_[k] = ui_build::add<engine::Control>(*panel, layout::kCardSlots[k], "CardSlot" + std::to_string(k + 1));
    slots_[k]->visible = false;
    cards_[k] = ui_build::add<Card>(*slots_[k], layout::kSlotCard);
    // A card here only shows another player's creep; a tap must not pick it for anything.
    cards_[k]->mouse_filter = engine::MouseFilter::Ignore;
    cards_[k]->visible = false;
    for (std::size_t tile = 0; tile < kTiles; ++tile) {
      EquipSlot* item = ui_build::add<EquipSlot>(*cards_[k]->equips(), layout::kItemTiles[tile]);
      item->draggable = false;
      item->mouse_filter = engine::MouseFilter::Ignore;
      tiles_[k][tile] = item;
    }
  }
}

void PlayerDetails::ready() {
  Window::ready();
  const engine::Variant* document = data ? doc::field(*data, "data") : nullptr;
  show(document ? *document : kNoDocument);
}

void PlayerDetails::show(const engine::Variant& document) {
  const pvp::Opponent player = pvp::read_opponent_document(document, {});
  flag_backing_->visible = flag_->visible = player.flag_picture.has_value();
  if (player.flag_picture) flag_->texture = *player.flag_picture;
  name_->text = player.info.name;

  // Without a whole-number "avatar" the commander card isn't touched. An id not found in Avatars
  // still gives the name and level, but leaves picture and rarity alone.
  if (std::optional<std::int64_t> avatar = doc::whole(doc::field(document, "avatar"))) {
    commander_->player_name = player.info.name;
    commander_->level = player.commander_level;
    if (const CommanderRecord* known = global(*tree()).Avatars.find(*avatar)) {
      commander_->avatar_pic = known->texture;
      commander_->rarity = known->type;
    }
    commander_->update();
  }

  // Stops at the shorter of deck and slots: a deck of two leaves slots 2 and 3 hidden, a deck of
  // six shows its first four.
  for (std::size_t k = 0; k < player.deck.size() && k < kSlots; ++k) {
    const CreepRecord* creep = player.units.find(player.deck[k]);
    // A deck id without a unit leaves its own slot hidden; the cards after it don't move up.
    if (!creep) continue;
    Card& card = *cards_[k];
    card.colors = CardColors::none();
    if (player.colors) {
      auto states = player.colors->find(creep->id);
      if (states != player.colors->end()) card.colors = CardColors::of(states->second);
    }
    card.set_display(*creep);
    card.visible = slots_[k]->visible = true;
    for (EquipSlot* tile : tiles_[k]) tile->hide_level = true;
    for (const EquipmentRecord& item : player.equips) {
      if (!item.equipped) continue;
      for (std::size_t tile = 0; tile < kTiles; ++tile) {
        const TileKind& kind = kTileKinds[tile];
        // Id and kind must both match. With sword slot 7, item 7 of type "sword" goes to tile 0,
        // while an item 7 of type "boots" is passed over there.
        if (creep->*kind.slot != item.id || item.type != kind.type) continue;
        tiles_[k][tile]->set_texture_and_level_and_rarity(item.texture, Utils::decrypt(item.level), item.rarity,
                                                          Utils::decrypt(item.reforged), item.statuses.base);
      }
    }
  }
}

void PlayerDetails::close() { close_once(*this, closing_); }

}  // namespace game
