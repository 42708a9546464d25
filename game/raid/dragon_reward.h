#pragma once
// `DragonReward`: the raid's reward window. It shows the four amounts, pays them once as it
// opens, and hands back to the mode hub when its timer runs out.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/ui/window.h"

namespace engine {
class Label;
class Timer;
}  // namespace engine

namespace game {

class DragonReward : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/DragonReward";

  DragonReward();

  // Set before the window joins the tree.
  void set_values(std::int64_t soul, std::int64_t gold, std::int64_t dragon_stone, std::int64_t gem);

  engine::Label* amount(std::size_t row) const { return amounts_[row]; }
  engine::Timer* timer() const { return timer_; }

 protected:
  void ready() override;

 private:
  std::int64_t soul_ = 0, gold_ = 0, dragon_stone_ = 0, gem_ = 0;
  std::array<engine::Label*, 4> amounts_{};
  engine::Timer* timer_;
};

}  // namespace game
