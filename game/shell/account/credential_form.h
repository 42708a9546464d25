#pragma once
// What the sign-in and sign-up windows share: a window over a dimmed backdrop whose panel holds a
// "Title", the e-mail field "Username" and the secret "Password" field, and an action button whose
// "ButtonDesc" caption greys while its request runs.

#include <string>

#include "game/shell/shell_layout.h"

namespace engine {
class Button;
class Control;
class Label;
class LineEdit;
class Panel;
}  // namespace engine

namespace game {

struct CredentialFields {
  engine::Panel* panel;
  engine::LineEdit* username;
  engine::LineEdit* password;
};

// Makes `window` cover the screen over the dimmed backdrop and adds the panel at `panel_box`.
CredentialFields add_credential_fields(engine::Control& window, shell_layout::Box panel_box);

struct ActionButton {
  engine::Button* button;
  engine::Label* caption;

  // Disabled, with a grey caption, while a request runs.
  void set_busy(bool busy) const;
};

// The centred action button of a form panel, `top` below the panel's top edge.
ActionButton add_action_button(engine::Control& panel, std::string name, double top);

}  // namespace game
