/*
 * Turns pointer events into button signals and picks what a button shows. A press sets held_ and
 * emits button_down; the release emits button_up and, if it lands inside an enabled button, flips
 * a toggle button and emits pressed. activate sends the same signals without a pointer, and
 * draw_state feeds the texture choice.
 */
#include "engine/ui/button.h"

#include "engine/ui/label.h"

namespace engine {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {}

void BaseButton::set_pressed(bool pressed_state) {
  // Setting the same state again emits nothing, so a toggled listener that writes the state back
  // does not loop.
  if (button_pressed == pressed_state) return;
  button_pressed = pressed_state;
  toggled.emit(button_pressed);
}

BaseButton::DrawState BaseButton::draw_state() const {
  if (disabled) return DrawState::Disabled;
  if (held_ || (toggle_mode && button_pressed)) return DrawState::Pressed;
  if (hovered_) return DrawState::Hover;
  return DrawState::Normal;
}

bool BaseButton::gui_input(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      if (disabled) return true;
      held_ = true;
      button_down.emit();
      return true;
    case InputEvent::Kind::PointerUp: {
      if (!held_) return true;
      // Read before release emits button_up, so a listener that disables the button then does not
      // cancel this click.
      bool inside = has_point(event.position) && !disabled;
      release();
      if (inside) {
        if (toggle_mode) set_pressed(!button_pressed);
        pressed.emit();
      }
      return true;
    }
    default:
      return false;
  }
}

void BaseButton::activate() {
  if (disabled) return;
  button_down.emit();
  button_up.emit();
  if (toggle_mode) set_pressed(!button_pressed);
  pressed.emit();
}

void BaseButton::pointer_cancelled() {
  // The press ends with button_up but without toggling or pressed.
  if (held_) release();
}

void BaseButton::release() {
  held_ = false;
  button_up.emit();
}

Button::Button() : Button("Button") {}
Button::Button(std::string name, std::string text) : BaseButton(std::move(name)), text(std::move(text)) {}

Vector2 Button::content_minimum_size() const { return estimate_text_size(text, font_size); }

TextureButton::TextureButton() : TextureButton("TextureButton") {}
TextureButton::TextureButton(std::string name) : BaseButton(std::move(name)) {}

const std::string& TextureButton::current_texture() const {
  const std::string* chosen = &texture_normal;
  switch (draw_state()) {
    case DrawState::Disabled: chosen = &texture_disabled; break;
    case DrawState::Pressed: chosen = &texture_pressed; break;
    case DrawState::Hover: chosen = &texture_hover; break;
    case DrawState::Normal: break;
  }
  // A state without its own texture shows the normal one.
  return chosen->empty() ? texture_normal : *chosen;
}

}  // namespace engine
