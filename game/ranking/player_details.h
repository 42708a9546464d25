#pragma once
// `PlayerDetails`: another player's flag, name, commander and deck, each deck card with the items
// its creep wears, read from the document that came with that player's leaderboard row. The
// document is outside input: it is checked before anything of it is shown, and the window sends
// no request.

#include <array>
#include <memory>
#include <string_view>

#include "game/ui/window.h"

namespace engine {
class Control;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Card;
class EquipSlot;
class PlayerSectionGameMode;

class PlayerDetails : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/PlayerDetails";
  static constexpr std::size_t kSlots = 4;
  static constexpr std::size_t kTiles = 4;  // sword, shield, accessory, boots

  PlayerDetails();

  // The ranking entry of the row: its "data" is the player's document. Set before the window opens.
  std::shared_ptr<const engine::Variant> data;

  // Plays "Close Window" and frees the window, once.
  void close();

  engine::TextureRect* flag() const { return flag_; }
  engine::Control* flag_backing() const { return flag_backing_; }
  engine::Label* name_label() const { return name_; }
  PlayerSectionGameMode* commander_card() const { return commander_; }
  engine::Control* card_slot(std::size_t k) const { return slots_[k]; }
  Card* card(std::size_t k) const { return cards_[k]; }
  EquipSlot* item_tile(std::size_t k, std::size_t tile) const { return tiles_[k][tile]; }

 protected:
  void ready() override;

 private:
  void show(const engine::Variant& document);

  engine::Control* flag_backing_;
  engine::TextureRect* flag_;
  engine::Label* name_;
  PlayerSectionGameMode* commander_;
  std::array<engine::Control*, kSlots> slots_{};
  std::array<Card*, kSlots> cards_{};
  std::array<std::array<EquipSlot*, kTiles>, kSlots> tiles_{};
  bool closing_ = false;
};

}  // namespace game
