/*
 * Drains SDL's event queue once per poll() and pushes what translate() makes of each event into
 * the scene tree, in order of arrival. Events with no engine counterpart are dropped. Between
 * calls it keeps the last mouse position, the indices of the fingers that are down, and whether a
 * quit was seen, which is never reset.
 */
#include "engine/render/sdl/sdl_input.h"

#include <algorithm>

#include "engine/render/sdl/sdl_window.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {
InputEvent of_kind(InputEvent::Kind kind) {
  InputEvent e;
  e.kind = kind;
  return e;
}

InputEvent pointer(InputEvent::Kind kind, Vector2 at, int index, bool pressed) {
  InputEvent e = of_kind(kind);
  e.position = at;
  e.pointer = index;
  e.pressed = pressed;
  return e;
}
}  // namespace

void SdlInput::poll(SceneTree& tree) {
  Letterbox box = window_.window_letterbox();
  int w = 0, h = 0;
  // Finger positions arrive as fractions of the window, so translate() needs its size: 0.5 across
  // a window 1280 wide is 640.
  SDL_GetWindowSize(window_.window(), &w, &h);
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (auto translated = translate(event, box, {double(w), double(h)})) tree.push_input(std::move(*translated));
}

// Indices are reused. With two fingers down holding 0 and 1, lifting the first frees 0 for the
// next finger, while the other keeps 1.
int SdlInput::finger_index(SDL_FingerID finger, bool release) {
  auto it = fingers_.find(finger);
  int index = 0;
  if (it != fingers_.end()) {
    index = it->second;
  } else {
    // The lowest index no other finger holds.
    auto held = [&](int i) {
      return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == i; });
    };
    while (held(index)) ++index;
    it = fingers_.emplace(finger, index).first;
  }
  // Erased only after the index was read, so the release event carries the same index as the
  // press.
  if (release) fingers_.erase(it);
  return index;
}

std::optional<InputEvent> SdlInput::translate(const SDL_Event& event, const Letterbox& box, Vector2 window_size) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      return of_kind(Kind::Quit);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // the finger events carry it
      last_pointer_ = window_to_logical(box, {double(event.button.x), double(event.button.y)});
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // SDL numbers buttons from 1, so left, middle and right become pointers 0, 1 and 2.
      return pointer(down ? Kind::PointerDown : Kind::PointerUp, last_pointer_, event.button.button - 1, down);
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      last_pointer_ = window_to_logical(box, {double(event.motion.x), double(event.motion.y)});
      // Moves are always reported as pointer 0, and pressed tells whether the left button is held.
      return pointer(Kind::PointerMove, last_pointer_, 0, (event.motion.state & SDL_BUTTON_LMASK) != 0);
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // The wheel acts at the last mouse position seen; finger events do not move that position.
      InputEvent e = pointer(Kind::Wheel, last_pointer_, 0, false);
      double steps = event.wheel.preciseY;
      // SDL reports opposite signs under a flipped direction, so negating gives both settings the
      // same meaning.
      e.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
      return e;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      Vector2 at = window_to_logical(box, {event.tfinger.x * window_size.x, event.tfinger.y * window_size.y});
      int index = finger_index(event.tfinger.fingerId, event.type == SDL_FINGERUP);
      Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                  : event.type == SDL_FINGERUP ? Kind::PointerUp
                                               : Kind::PointerMove;
      return pointer(kind, at, index, event.type != SDL_FINGERUP);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // Releases and auto-repeats are swallowed, so holding the key down asks to go back once.
        if (event.type == SDL_KEYUP || event.key.repeat) return std::nullopt;
        return of_kind(Kind::Back);
      }
      InputEvent e = of_kind(Kind::Key);
      e.key = static_cast<int>(key);
      e.pressed = event.type == SDL_KEYDOWN;
      return e;
    }
    case SDL_TEXTINPUT:
    {
      InputEvent e = of_kind(Kind::Text);
      e.text = event.text.text;
      return e;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace engine
