/*
 * Edits one line of UTF-8 text at a caret counted in code points, which are turned into byte
 * offsets only where the string is cut or extended. Events enter through gui_input, which sends
 * typed text to insert and key presses to handle_key. Both work on text_ and caret_, and an edit
 * updates the two before it emits text_changed, so a listener sees them in step.
 */
#include "engine/ui/line_edit.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/utf8.h"

namespace engine {

LineEdit::LineEdit() : LineEdit("LineEdit") {}

LineEdit::LineEdit(std::string name) : Control(std::move(name)) { focus_mode = FocusMode::Click; }

void LineEdit::set_text(std::string text) {
  text_ = utf8::sanitized(text);
  // offset_of gives the byte size when the text is already short enough, so resize never pads it.
  if (max_length > 0) text_.resize(utf8::offset_of(text_, static_cast<std::size_t>(max_length)));
  caret_ = length();
}

int LineEdit::length() const { return static_cast<int>(utf8::length(text_)); }

void LineEdit::set_caret_position(int position) { caret_ = std::clamp(position, 0, length()); }

std::string LineEdit::displayed_text() const {
  if (text_.empty()) return placeholder;
  if (!secret) return text_;
  std::string masked;
  for (int i = length(); i > 0; --i) masked += secret_character;
  return masked;
}

bool LineEdit::gui_input(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerUp:
      return true;
    case InputEvent::Kind::Text:
      if (editable) insert(event.text);
      return true;
    case InputEvent::Kind::Key:
      // Any key release is taken, while a press of a key that handle_key does not know is left to
      // others.
      return event.pressed ? handle_key(event.key) : true;
    default:
      return false;
  }
}

bool LineEdit::handle_key(int key) {
  switch (key) {
    case keys::Backspace:
      // A field that is not editable still takes the key; it only leaves the text alone.
      if (editable) erase_before_caret();
      return true;
    case keys::Delete:
      if (editable) erase_after_caret();
      return true;
    case keys::Left: set_caret_position(caret_ - 1); return true;
    case keys::Right: set_caret_position(caret_ + 1); return true;
    case keys::Home: caret_ = 0; return true;
    case keys::End: caret_ = length(); return true;
    case keys::Enter:
    case keys::KeypadEnter:
      text_submitted.emit(text_);
      return true;
    default:
      return false;
  }
}

void LineEdit::insert(std::string_view typed) {
  std::string clean = utf8::sanitized(typed);
  if (max_length > 0) {
    // max_length may have been lowered below the present length, and a negative room would turn
    // into a huge size_t. With max_length 10 and 8 characters present, typing "abcd" adds "ab".
    std::size_t room = static_cast<std::size_t>(std::max(0, max_length - length()));
    clean.resize(utf8::offset_of(clean, room));
  }
  // Nothing left to add means no text_changed either.
  if (clean.empty()) return;
  text_.insert(utf8::offset_of(text_, static_cast<std::size_t>(caret_)), clean);
  caret_ += static_cast<int>(utf8::length(clean));
  text_changed.emit(text_);
}

void LineEdit::erase_before_caret() {
  if (caret_ == 0) return;
  // For "aé" with the caret at 2 the bytes 1 to 3 go, both bytes of the accented letter.
  std::size_t from = utf8::offset_of(text_, static_cast<std::size_t>(caret_ - 1));
  std::size_t to = utf8::offset_of(text_, static_cast<std::size_t>(caret_));
  text_.erase(from, to - from);
  --caret_;
  text_changed.emit(text_);
}

void LineEdit::erase_after_caret() {
  if (caret_ >= length()) return;
  std::size_t from = utf8::offset_of(text_, static_cast<std::size_t>(caret_));
  std::size_t to = utf8::offset_of(text_, static_cast<std::size_t>(caret_ + 1));
  text_.erase(from, to - from);
  text_changed.emit(text_);
}

// The height of one line whatever the text, so typing never changes the layout: 19.2 at font size
// 16.
Vector2 LineEdit::content_minimum_size() const { return {0, estimate_text_size("M", font_size).y}; }

}  // namespace engine
