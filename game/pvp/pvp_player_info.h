#pragma once
// `PVPPlayerInfo`: one side's row of creep cards on the versus view.

#include <memory>

#include "engine/ui/control.h"

namespace engine {
class HBoxContainer;
}

namespace game {

class Card;

class PVPPlayerInfo : public engine::Control {
 public:
  explicit PVPPlayerInfo(std::string name);

  // Appends the card to the row; the row shows it as it stands, unpressable.
  Card* add_card(std::unique_ptr<Card> card);
  std::size_t card_count() const;

 private:
  engine::HBoxContainer* row_;
};

}  // namespace game
