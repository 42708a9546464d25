#pragma once
// What draws the scene tree once per frame: a window, or nothing at all in headless runs.

#include <string>

namespace engine {

class SceneTree;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the tree as it stands now as one frame.
  virtual void draw(SceneTree& tree) = 0;
  // Writes the last drawn frame to a PNG file; false (with the reason logged) when it cannot.
  virtual bool screenshot(const std::string& path) = 0;
};

// Where input comes from between frames: the window's events, or nowhere.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Moves the events that arrived since the last call into the tree's input queue.
  virtual void poll(SceneTree& tree) = 0;
  // The user closed the window: the game should end after this frame.
  virtual bool closed() const = 0;
};

}  // namespace engine
