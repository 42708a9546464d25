#pragma once
// The flag list of the options window: one SetFlag button per country code. When every button
// has reported in, the options window's loading indicator goes.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "game/ui/window.h"

namespace engine {
class GridContainer;
}

namespace game {

class SetFlag : public engine::TextureButton {
 public:
  static constexpr double kCurrentOpacity = 0.3;

  explicit SetFlag(std::optional<std::string> code);

  // The country code the button stands for; nothing makes the button free itself on start.
  std::optional<std::string> code;

 protected:
  void ready() override;
};

class FlagsList : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/FlagsList";
  FlagsList();

  // Counts one flag as ready; the last one hides the options window's loading indicator.
  void update();
  void close() { queue_free(); }
  int ready_flags() const { return ready_flags_; }

 private:
  engine::GridContainer* grid_;
  int ready_flags_ = 0;
};

}  // namespace game
