#pragma once
// The seven entries of the bottom menu, in their order on screen.

#include <array>
#include <string_view>

namespace game {

struct MenuEntry {
  std::string_view button;               // in PlayerUi's Control/Bottom
  std::string_view confirmation_button;  // in Control/BottomConfirmation
  std::string_view caption;              // in Control/Descriptions
  std::string_view caption_key;
  std::string_view last_screen;          // "" leaves `last_screen` as it is
  std::string_view state;                // the game state the screen runs in
  std::string_view scene;                // the scene path of the screen
  std::string_view confirmation_screen;  // what the leave-mode confirmation names it
  std::string_view icon;                 // the symbol drawn on the button
  bool on_press_down = false;            // acts when pressed down instead of on release
};

inline constexpr std::size_t kMainEntry = 0;

const std::array<MenuEntry, 7>& menu_entries();
// The entry the leave-mode confirmation names `screen`; nullptr for none.
const MenuEntry* entry_for_confirmation(std::string_view screen);

}  // namespace game
