#pragma once
// The soft-reset offer: every creep back to level 1 for the souls spent so far. Quest progress
// then pauses until as many souls are spent again.

#include "engine/ui/control.h"

namespace game {

class SoftReset : public engine::Control {
 public:
  SoftReset();

  void accept();
  void decline();

 protected:
  void ready() override;
};

}  // namespace game
