/*
 * Registers the handlers of the "shop" mode: one for opening the window, one for confirming.
 * Opening fills in the text and picture from `dialog.props` and calls `offer_gems_instead()` when
 * the player holds too few gems. Confirming hands the same props to `grant_shop_purchase()`, and
 * the window closes only if that grants the goods; otherwise it stays open.
 */
#include "game/rewards/confirmation_shop_mode.h"

#include <array>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/rewards/rarity_glow.h"
#include "game/rewards/shop_packs.h"
#include "game/rewards/shop_purchase.h"
#include "game/state/event_save.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"

namespace game {
namespace {

// Expects eight hex digits with alpha first: "80FF0000" gives alpha 128/255, about 0.5, and full
// red. An empty string makes `substr` throw, so the caller tests for it first.
engine::Color argb(std::string_view hex) {
  auto byte = [&](std::size_t at) { return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0; };
  return engine::Color{byte(2), byte(4), byte(6), byte(0)};
}

EventSave* shop_tracker(const engine::SceneTree& tree) {
  engine::Node* game = tree.first_node_in_group("game");
  return game ? game->get_node<EventSave>("EventSave") : nullptr;
}

// `item_texture` changes meaning with the item: it is the glow's rarity for fast forward, both the
// `card_textures` key and the rarity for a card, and the picture itself for goods without a branch
// of their own.
void show_picture(ConfirmationWindow& dialog) {
  const ConfirmationProps& props = dialog.props;
  engine::TextureRect& picture = dialog.picture();
  if (props.item == "fast forward") {
    picture.texture = kFastForwardPicture;
    add_rarity_glow(dialog.view(), props.item_texture, picture);
  } else if (props.item == "card") {
    const TextureEntry* frame = Global::card_textures.find(props.item_texture);
    picture.texture = frame ? frame->texture : std::string_view();
    add_rarity_glow(dialog.view(), props.item_texture, picture);
  } else if (props.item == "totem") {
    if (const TotemLook* look = totem_look(props.totem_type.value_or(""))) {
      picture.texture = look->picture;
      if (!look->tint.empty()) add_tinted_glow(dialog.view(), argb(look->tint), picture);
    }
  } else {
    picture.texture = props.item_texture;
  }
}

void open_shop(ConfirmationWindow& dialog) {
  const ConfirmationProps& props = dialog.props;
  ScreenText text(dialog.tree());
  dialog.description().text =
      text.tr_format("CONFIRMATION_PURCHASE", {Utils::format_number(props.item_quantity), text.tr(props.item),
                                               Utils::format_number(props.gem_amount), text.tr("DEFAULT_GEMS")});
  show_picture(dialog);
  // The test is strict, so a player holding exactly the price can still buy.
  if (global(*dialog.tree()).get_gems() < props.gem_amount) dialog.offer_gems_instead();
}

void confirm_shop(ConfirmationWindow& dialog) {
  engine::SceneTree& tree = *dialog.tree();
  EventSave* tracker = shop_tracker(tree);
  // A missing tracker is logged but doesn't stop the purchase; the null pointer is passed on.
  if (!tracker) engine::log_error("shop purchase not tracked: no game scene");
  PurchaseOutcome outcome = grant_shop_purchase(tree, dialog.props, tracker);
  if (!outcome.granted) return;
  if (auto* shop = dynamic_cast<ConfirmationShopOwner*>(dialog.owner()); shop && outcome.card_id) {
    shop->add_card(*outcome.card_id);
  }
  dialog.close();
}

}  // namespace

void add_shop_confirmation_mode(ConfirmationModes& modes) { modes.add({"shop", open_shop, confirm_shop}); }

}  // namespace game
