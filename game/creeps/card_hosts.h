#pragma once
// What a creep card asks of the screen it sits on: the deck builder redraws its rows after a tap,
// the creep information screen shows the creep a card was tapped for.

#include <cstdint>

namespace game {

// The deck builder, the first member of the group "deck".
class DeckRows {
 public:
  virtual ~DeckRows() = default;
  virtual void populate_deck() = 0;
  virtual void populate_available_cards() = 0;
};

// The creep information screen, the child `CreepInfo` of the shell's screen holder.
class CreepLabels {
 public:
  virtual ~CreepLabels() = default;
  virtual void on_update_labels(std::int64_t id) = 0;
};

}  // namespace game
