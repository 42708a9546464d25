#pragma once
// The base of a window over the screen: the shared dimming backdrop "Black" over the whole
// screen, then the window's "Panel", in the UI layer on the window's z layer. A window builds its controls on
// `panel()`, binds their captions in its constructor, and calls Window::ready() first in its own.

#include <string>

#include "engine/ui/control.h"
#include "game/ui/captions.h"
#include "game/ui/layout.h"

namespace engine {
class BaseButton;
class Panel;
}

namespace game {
class Black;
}

namespace game::ui {

// How much of the screen behind a window shows through.
enum class Backdrop {
  Dim,     // the backdrop most windows use
  Deeper,  // the account forms and the options window with what it opens
  None,    // a window that leaves the screen behind it as it is
};

class Window : public engine::Control {
 public:
  Window(std::string name, int z_layer, Box panel_box, Backdrop backdrop = Backdrop::Dim);

  engine::Panel* panel() const { return panel_; }

 protected:
  // Shows the bound captions and starts answering the back request.
  void ready() override;
  // The button the system back request presses while the window is on top: its close, cancel or no.
  void set_back_button(engine::BaseButton& button) { back_button_ = &button; }

  Captions captions;

 private:
  engine::Panel* panel_;
  engine::BaseButton* back_button_ = nullptr;
};

}  // namespace game::ui
