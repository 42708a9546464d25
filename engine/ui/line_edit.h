#pragma once
// A one-line text field. A press focuses it; while focused it takes typed text and editing keys from
// the GuiRouter. Lengths and the caret count characters (UTF-8 code points), not bytes.

#include <string>

#include "engine/ui/control.h"

namespace engine {

class LineEdit : public Control {
 public:
  LineEdit();
  explicit LineEdit(std::string name);

  const std::string& text() const { return text_; }
  // Replaces the text (cut to max_length) and puts the caret at its end; emits nothing.
  void set_text(std::string text);
  std::string placeholder;
  bool secret = false;               // shown as one `secret_character` per character
  std::string secret_character = "*";
  int max_length = 0;                // 0 for no limit
  bool editable = true;
  Color font_color;
  int font_size = 16;

  int caret_position() const { return caret_; }
  void set_caret_position(int position);  // clamped to the text
  int length() const;                     // in characters
  // What the renderer shows: the masked text when secret, the placeholder when empty.
  std::string displayed_text() const;
  bool showing_placeholder() const { return text_.empty(); }

  Signal<std::string> text_changed;    // after every edit by the user
  Signal<std::string> text_submitted;  // Enter

 protected:
  bool gui_input(const InputEvent& event) override;
  Vector2 content_minimum_size() const override;

 private:
  void insert(std::string_view typed);
  void erase_before_caret();
  void erase_after_caret();
  bool handle_key(int key);

  std::string text_;
  int caret_ = 0;
};

}  // namespace engine
