#pragma once
// `DeckSender`: the deck bar of every fight the player sends creeps in (the campaign level and the
// two arenas), the node `Deck` of its host. Its `Columns` hold one `UnitSender` per deck creep in
// deck order; its `Auto` button switches auto-send, which keeps trying random buttons until one sends.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"

namespace engine {
class HBoxContainer;
class Label;
class TextureButton;
}  // namespace engine

namespace game {

class Global;
class UnitSender;

class DeckSender : public engine::Control {
 public:
  static constexpr std::string_view kAutoOn = "Sprites/UI/Misc/common_btn_color_purple.png";
  static constexpr std::string_view kAutoOff = "Sprites/UI/Misc/common_btn_color_brown.png";

  DeckSender();

  std::int64_t total_unit = 0;

  // What every host does as its fight starts: clears the send lock and adds one sender per creep of
  // the deck. With `frog_faces` (the campaign with the Witch on the deck) every button but the
  // Witch's shows the frog's card.
  void add_deck_senders(Global& g, bool frog_faces);

  // The creeps left over every sender, also kept in `total_unit`.
  std::int64_t get_units_remaining();
  // Restarts every sender's countdown, the one that has just sent included.
  void set_others_unities_in_countdown();

  std::vector<UnitSender*> senders() const;
  engine::TextureButton* auto_button() const { return auto_; }

 protected:
  void ready() override;
  // Per physics step, as the senders count down.
  void physics_process(double delta) override;

 private:
  void auto_pressed();

  engine::HBoxContainer* columns_;
  engine::TextureButton* auto_;
  engine::Label* auto_caption_;
};

// The card picture of a creep on its send button.
std::string card_image(std::string_view creep_name);

}  // namespace game
