#pragma once
// The soft-reset offer: every creep back to level 1 for the souls spent so far. Quest progress
// then pauses until as many souls are spent again.

#include <string_view>

#include "game/ui/window.h"

namespace engine {
class Label;
}

namespace game {

class SoftReset : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/SoftReset";
  SoftReset();

  void accept();
  void decline();

 protected:
  void ready() override;

 private:
  engine::Label* description_;
};

}  // namespace game
