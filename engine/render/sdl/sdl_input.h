#pragma once
// The window's events as the engine's input: mouse and touch become pointer events in logical
// coordinates, Escape (and a device's back key) the back request, typed text and editing keys go to
// text fields, and closing the window is a Quit event.

#include <cstdint>
#include <map>
#include <optional>

#include <SDL2/SDL.h>

#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/scene/input_event.h"

namespace engine {

class SdlWindow;

class SdlInput : public InputSource {
 public:
  explicit SdlInput(const SdlWindow& window) : window_(window) {}

  void poll(SceneTree& tree) override;
  bool closed() const override { return closed_; }

  // The engine event for one SDL event, if it makes one. Window coordinates are mapped through `box`.
  std::optional<InputEvent> translate(const SDL_Event& event, const Letterbox& box, Vector2 window_size);

 private:
  int finger_index(SDL_FingerID finger, bool release);

  const SdlWindow& window_;
  bool closed_ = false;
  Vector2 last_pointer_;
  std::map<SDL_FingerID, int> fingers_;  // touch fingers by the pointer index they were given
};

}  // namespace engine
