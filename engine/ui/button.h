#pragma once
// Pressable controls. A press fires `pressed` when the pointer is released inside the button; while
// held, the button reads as pressed down. Disabled buttons still take the pointer but never fire.

#include <string>

#include "engine/ui/control.h"

namespace engine {

class BaseButton : public Control {
 public:
  explicit BaseButton(std::string name);

  bool disabled = false;
  // A toggle button flips `button_pressed` on each press and reports it through `toggled`.
  bool toggle_mode = false;
  bool button_pressed = false;
  void set_pressed(bool pressed);  // sets the toggle state; emits `toggled` when it changes
  // A whole press without the pointer (a key standing for the button): down, up and pressed, as a
  // tap would give them; nothing while disabled.
  void activate();

  bool is_hovered() const { return hovered_; }
  bool is_pressed_down() const { return held_; }
  // The look the button should be drawn in.
  enum class DrawState { Normal, Pressed, Hover, Disabled };
  DrawState draw_state() const;

  Signal<> pressed;
  Signal<> button_down;
  Signal<> button_up;
  Signal<bool> toggled;

 protected:
  bool gui_input(const InputEvent& event) override;
  void pointer_cancelled() override;
  void hover_changed(bool hovered) override { hovered_ = hovered; }

 private:
  void release();

  bool hovered_ = false;
  bool held_ = false;
};

// A button drawn with the theme's frame and a centred caption.
class Button : public BaseButton {
 public:
  Button();
  explicit Button(std::string name, std::string text = {});

  std::string text;
  Color font_color;
  int font_size = 16;

 protected:
  Vector2 content_minimum_size() const override;
};

// A button drawn with pictures (paths); an empty picture falls back to `texture_normal`.
class TextureButton : public BaseButton {
 public:
  TextureButton();
  explicit TextureButton(std::string name);

  std::string texture_normal;
  std::string texture_pressed;
  std::string texture_hover;
  std::string texture_disabled;
  bool flip_h = false;
  bool flip_v = false;

  // The picture for the current draw state.
  const std::string& current_texture() const;
};

}  // namespace engine
