#pragma once
// A closable stand-in for a window the creep information screen opens (the equipment window, the
// colour picker) while that window is not built: its name, a way back, and the same call back to
// the screen as it closes.

#include <cstdint>
#include <string>

#include "game/creeps/creep_windows.h"
#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class CreepWindowStandIn : public ui::Window, public CreepWindow {
 public:
  explicit CreepWindowStandIn(std::string scene_name);

  void open_for_creep(std::int64_t creep_id, std::string_view window_type) override;
  // Plays "Close Window", redraws the screen below for the creep and frees the window, once.
  void close();

  engine::Button* close_button() const { return close_; }

 protected:
  void ready() override;

 private:
  engine::Button* close_ = nullptr;
  engine::Label* detail_ = nullptr;  // the slot kind, for the equipment window
  std::int64_t creep_id_ = 0;
  bool closing_ = false;
};

}  // namespace game
