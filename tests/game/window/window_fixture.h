#pragma once
// One fixture for every window test: the game's tree in a real SDL window under Xvfb, run frame by
// frame as the game runs it (the window's events, a step, drawing), played with real X pointer events
// (xdotool), and its screenshots read back as pixels.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/services/test_services.h"
#include "game/shell/game_scene.h"

namespace engine {
class Control;
class RenderAssets;
class SdlInput;
class SdlRenderer;
class SdlWindow;
}  // namespace engine

namespace game {

constexpr int kWindowHeight = 1024;  // one window pixel per logical unit

struct Rgb {
  double r = 0, g = 0, b = 0;
  double distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// A screenshot's pixels. Two pixels "differ" when their three channels are more than 60 apart together.
class Shot {
 public:
  Shot() = default;
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  ~Shot();

  bool taken() const { return surface_ != nullptr; }
  int height() const;
  Rgb at(engine::Vector2 point) const;
  // Pixels in the box that differ from `colour`.
  int differing(engine::Rect2 box, engine::Color colour) const;
  int differing(engine::Rect2 box, Rgb colour) const;
  // Pixels in the box that differ from the box's first pixel (text, tiles, pictures on a flat ground).
  int varied(engine::Rect2 box) const;
  // Pixels in the box that differ between this shot and `other`.
  int changed_from(const Shot& other, engine::Rect2 box) const;
  // The smallest rectangle around those pixels (what something shown in one shot and hidden in the
  // other covers); none when no pixel differs.
  std::optional<engine::Rect2> changed_area(const Shot& other, engine::Rect2 box) const;
  // The mean colour of the pixels in the box that differ from `background` (itself when none do).
  Rgb mean_apart_from(engine::Rect2 box, Rgb background) const;

 private:
  friend class ScreensWindow;
  SDL_Surface* surface_ = nullptr;
};

class ScreensWindow : public ::testing::Test {
 protected:
  ScreensWindow();
  ~ScreensWindow() override;
  // Opens the window and installs the game, then calls `arrange`.
  void SetUp() override;
  void TearDown() override;
  // What every test of a fixture starts from, once the window is open (a player, replies, the shell).
  virtual void arrange() {}

  // Frames as the game runs them: the window's events, a step, drawing.
  void frames(int count = 1);
  // Draws `count` frames and reads the screenshot back (kept under CREEPLINE_SHOTS_DIR if set).
  void shoot(const std::string& name, Shot& shot, int count = 30);
  // Shoots after `count` frames and gives Shot::varied of the box.
  int varied_in_shot(const std::string& name, engine::Rect2 box, int count = 20);

  // The game scene of a returning player with a name, so no first-visit window covers it; also `shell`.
  Game& open_shell_of_a_known_player();

  // Real pointer actions through the X server; each is followed by frames enough for the window to
  // read it. Points are logical ones.
  void move_to(engine::Vector2 at);
  void press_down();
  void release();
  void tap_at(engine::Vector2 at);
  void tap(const engine::Control* control);
  void tap(const std::string& path_under_shell);
  // The system back request as a player gives it: Escape pressed and let go, over the window.
  void press_escape();
  // Presses on `from`, holds still `hold_frames`, moves to `to` in `steps` and lets go there.
  void drag(engine::Vector2 from, engine::Vector2 to, int steps = 5, int hold_frames = 0);
  static engine::Vector2 centre(const engine::Control* control);

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  Game* shell = nullptr;

 private:
  // Runs xdotool and waits until the window has events of the types from `first` to `last`.
  void x_action(const std::string& xdotool_actions, Uint32 first, Uint32 last);
  void pointer(const std::string& xdotool_actions);

  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::RenderAssets> assets_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::unique_ptr<engine::SdlInput> input_;
};

}  // namespace game
