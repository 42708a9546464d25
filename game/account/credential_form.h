#pragma once
// What the sign-in and sign-up windows share: a window over the deeper backdrop whose panel holds
// a "Title", the e-mail field "Username" and the secret "Password" field, and an action button
// whose "ButtonDesc" caption greys while its request runs.

#include <string>
#include <string_view>

#include "game/ui/window.h"

namespace engine {
class Button;
class Control;
class Label;
class LineEdit;
}  // namespace engine

namespace game {

class CredentialForm : public ui::Window {
 protected:
  CredentialForm(std::string name, ui::Box panel_box, std::string_view title_key);

  engine::LineEdit* username() const { return username_; }
  engine::LineEdit* password() const { return password_; }

 private:
  engine::LineEdit* username_;
  engine::LineEdit* password_;
};

struct ActionButton {
  engine::Button* button;
  engine::Label* caption;

  // Disabled, with a grey caption, while a request runs.
  void set_busy(bool busy) const;
};

// The centred action button of a form panel, `top` below the panel's top edge.
ActionButton add_action_button(engine::Control& panel, std::string name, double top);

}  // namespace game
