/*
 * Holds the bottom menu as one constant table and looks entries up by the name used in the
 * leave-mode confirmation.
 */
#include "game/shell/menu_entries.h"

#include "game/state/constants.h"
#include "game/ui/screen_factory.h"
#include "game/ui/screen_text.h"

namespace game {

const std::array<MenuEntry, 7>& menu_entries() {
  using C = Constants;
  namespace p = scene_path;
  // Values follow the field order of MenuEntry, and the Main entry has to stay first because
  // kMainEntry is 0. Only the deck entry sets on_press_down; the others keep the default of false.
  // The table is built once and shared by all callers.
  static const std::array<MenuEntry, 7> entries = {{
      {"MainButton", "ConfMainButton", "Main", translation_key("BOTTOM_MENU_MAIN"), "", C::IDLE, p::kGameModes,
       C::MAIN_MENU, "Sprites/UI/Menu/main.png"},
      {"DeckButton", "ConfDeckButton", "Deck", translation_key("BOTTOM_MENU_DECK"), "DECK_BUTTON", C::DECK, p::kDeck,
       C::DECK, "Sprites/UI/Menu/deck.png", true},
      {"ShopButton", "ConfShopButton", "Shop", translation_key("BOTTOM_MENU_SHOP"), "SHOP_BUTTON", C::SHOP, p::kShop,
       C::SHOP, "Sprites/UI/Menu/shop.png"},
      {"BlackSmithButton", "ConfBlackSmithButton", "Units", translation_key("BOTTOM_MENU_CREEPS"), "CREEPS_BUTTON",
       C::BLACKSMITH, p::kCreepInfo, C::CREEP_INFO, "Sprites/UI/Menu/creeps.png"},
      {"RunesButton", "ConfRunesButton", "Runes", translation_key("BOTTOM_MENU_RUNES"), "RUNES_BUTTON", C::RUNES,
       p::kRunes, C::RUNES, "Sprites/UI/Menu/runes.png"},
      {"ChestButton", "ConfChestButton", "Boxes", translation_key("BOTTOM_MENU_BOX"), "LUCKY_BOXES_BUTTON", C::CHEST,
       p::kChests, C::LUCKY_BOXES, "Sprites/UI/Menu/boxes.png"},
      {"OptionsButton", "ConfOptionsButton", "Quests", translation_key("BOTTOM_MENU_QUESTS"), "OPTIONS_BUTTON",
       C::QUEST, p::kQuests, C::QUEST, "Sprites/UI/Menu/quests.png"},
  }};
  return entries;
}

// The scan returns the first match. The pointer leads into the static table, so it stays valid
// after the call and must not be deleted.
const MenuEntry* entry_for_confirmation(std::string_view screen) {
  for (const MenuEntry& entry : menu_entries())
    if (entry.confirmation_screen == screen) return &entry;
  return nullptr;
}

}  // namespace game
