/*
 * Drives the game through a real X11 window and reads the picture back. Each pointer or key action
 * goes through x_action, which runs xdotool, waits for SDL to queue a matching event, then runs
 * frames that poll it into the tree, step the services and draw. In the other direction, shoot
 * saves the drawn frame as a PNG and loads it into a Shot, whose methods count or measure pixels
 * inside a box. SetUp has to build the window first, and the shell must be open before anything is
 * tapped by path.
 */
#include "tests/game/window/window_fixture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_input.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/ui/control.h"
#include "engine/ui/gui_router.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "tests/game/returning_player.h"
#include "tests/game/window/x11_window_id.h"

namespace game {

namespace {
constexpr int kWindowAttempts = 10;
constexpr double kApart = 60;  // summed channel distance past which two pixels differ
Rgb of(engine::Color c) { return {c.r * 255 + 0.5, c.g * 255 + 0.5, c.b * 255 + 0.5}; }

// Visits the box row by row with its far edges left out: {48, 300} sized {480, 60} gives x 48 to
// 527 and y 300 to 359. Nothing clips it to the picture, so the box must lie inside.
template <typename F>
void each_pixel(engine::Rect2 box, F&& f) {
  for (int y = int(box.position.y); y < int(box.end().y); ++y)
    for (int x = int(box.position.x); x < int(box.end().x); ++x) f(engine::Vector2{double(x), double(y)});
}
}  // namespace

Shot::~Shot() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Shot::height() const { return surface_ ? surface_->h : 0; }

// Needs a loaded surface and a point within it. Rows are pitch bytes apart, and the step of 4
// relies on shoot's conversion to RGBA32, which puts red, green and blue first in memory.
Rgb Shot::at(engine::Vector2 point) const {
  const auto* px = static_cast<const Uint8*>(surface_->pixels) + int(point.y) * surface_->pitch + int(point.x) * 4;
  return {double(px[0]), double(px[1]), double(px[2])};
}

int Shot::differing(engine::Rect2 box, engine::Color colour) const { return differing(box, of(colour)); }

int Shot::differing(engine::Rect2 box, Rgb colour) const {
  if (!surface_) return 0;
  int count = 0;
  each_pixel(box, [&](engine::Vector2 p) { count += at(p).distance(colour) > kApart; });
  return count;
}

// The box's top-left pixel serves as the background, so choose a box whose corner lies on plain
// ground.
int Shot::varied(engine::Rect2 box) const { return surface_ ? differing(box, at(box.position)) : 0; }

int Shot::changed_from(const Shot& other, engine::Rect2 box) const {
  if (!surface_ || !other.surface_) return 0;
  int count = 0;
  each_pixel(box, [&](engine::Vector2 p) { count += at(p).distance(other.at(p)) > kApart; });
  return count;
}

// The smallest box around the changed pixels, or nullopt if there are none. With changes at (14,
// 18) and (10, 20), it starts as a 1x1 box at (14, 18) and grows to position (10, 18), size 5x3;
// the + 1 counts the far pixel itself.
std::optional<engine::Rect2> Shot::changed_area(const Shot& other, engine::Rect2 box) const {
  if (!surface_ || !other.surface_) return std::nullopt;
  std::optional<engine::Rect2> area;
  each_pixel(box, [&](engine::Vector2 p) {
    if (at(p).distance(other.at(p)) <= kApart) return;
    if (!area) {
      area = engine::Rect2{p, {1, 1}};
      return;
    }
    const engine::Vector2 from{std::min(area->position.x, p.x), std::min(area->position.y, p.y)};
    const engine::Vector2 to{std::max(area->end().x, p.x + 1), std::max(area->end().y, p.y + 1)};
    area = engine::Rect2{from, to - from};
  });
  return area;
}

// Averages only pixels past kApart from the background, so faint blended edges stay out of the
// mean. The background itself comes back when nothing stands out.
Rgb Shot::mean_apart_from(engine::Rect2 box, Rgb background) const {
  if (!surface_) return background;
  Rgb sum;
  int count = 0;
  each_pixel(box, [&](engine::Vector2 p) {
    const Rgb c = at(p);
    if (c.distance(background) <= kApart) return;
    sum.r += c.r, sum.g += c.g, sum.b += c.b;
    ++count;
  });
  if (count == 0) return background;
  return {sum.r / count, sum.g / count, sum.b / count};
}

ScreensWindow::ScreensWindow() = default;
ScreensWindow::~ScreensWindow() = default;

void ScreensWindow::SetUp() {
  // Only an X11 window takes xdotool's pointer. On a busy machine the connection to the X server can
  // fail once; SDL would then fall back to another driver, so the X11 driver is asked for and tried again.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  std::string error;
  // Half a second passes before each retry, so ten failures add 4.5 seconds of waiting.
  for (int attempt = 0; attempt < kWindowAttempts && !window_; ++attempt) {
    if (attempt > 0) SDL_Delay(500);
    window_ = engine::SdlWindow::open({::testing::UnitTest::GetInstance()->current_test_info()->name(), kWindowHeight, false}, &error);
  }
  ASSERT_TRUE(window_) << error;
  assets_ = std::make_unique<engine::RenderAssets>(engine::test_assets_folder());
  renderer_ = std::make_unique<engine::SdlRenderer>(*window_, *assets_);
  input_ = std::make_unique<engine::SdlInput>(*window_);
  install_game(tree);
  engine::GuiRouter::install(tree);
  SDL_PumpEvents();
  // A mouse event left over from start-up could end x_action's wait before xdotool's own event
  // arrives.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
  // Runs last because overrides may already open the shell and tap in it.
  arrange();
}

// The input and the renderer were built on the window, so they go before it.
void ScreensWindow::TearDown() {
  input_.reset();
  renderer_.reset();
  window_.reset();
}

void ScreensWindow::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Input is polled before the step and drawn after it, so the picture shows the effect of
    // events that arrived this frame.
    input_->poll(tree);
    services.step();
    renderer_->draw(tree);
  }
}

void ScreensWindow::shoot(const std::string& name, Shot& shot, int count) {
  frames(count);
  const char* keep = std::getenv("CREEPLINE_SHOTS_DIR");
  const std::filesystem::path file = std::filesystem::path(keep ? keep : services.data_folder().string()) / (name + ".png");
  ASSERT_TRUE(renderer_->screenshot(file.string())) << name;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // A Shot may be filled twice; its earlier surface is released here.
  if (shot.surface_) SDL_FreeSurface(shot.surface_);
  shot.surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(shot.surface_);
  ASSERT_EQ(shot.height(), kWindowHeight);
}

int ScreensWindow::varied_in_shot(const std::string& name, engine::Rect2 box, int count) {
  Shot shot;
  shoot(name, shot, count);
  return shot.varied(box);
}

Game& ScreensWindow::open_shell_of_a_known_player() {
  store_returning_player(tree, "player-1", "Viewer");
  shell = &open_game_scene(tree);
  frames();
  return *shell;
}

void ScreensWindow::x_action(const std::string& actions, Uint32 first, Uint32 last) {
  static const bool has_xdotool = std::system("command -v xdotool >/dev/null 2>&1") == 0;
  ASSERT_TRUE(has_xdotool) << "xdotool is not installed (tools/deps installs it)";
  SDL_PumpEvents();
  ASSERT_EQ(std::system(("xdotool " + actions).c_str()), 0) << actions;
  for (int i = 0; i < 1000; ++i) {  // the server may take a few seconds on a busy machine
    SDL_PumpEvents();
    // SDL_HasEvents only peeks, leaving the event queued for the poll in frames below. The wait
    // ends after about five seconds (1000 times 5 ms) without failing the test itself.
    if (SDL_HasEvents(first, last)) break;
    SDL_Delay(5);
  }
  frames(2);
}

void ScreensWindow::pointer(const std::string& actions) { x_action(actions, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP); }

void ScreensWindow::press_escape() {
  move_to({2, 2});  // the keyboard follows the pointer onto the window
  x_action("key Escape", SDL_KEYDOWN, SDL_KEYUP);
}

// The point in the window's letterbox, in pixels of the window as the X server places it (so a place
// the window has not reported yet does not matter).
void ScreensWindow::move_to(engine::Vector2 at) {
  const engine::Letterbox box = window_->window_letterbox();
  // With scale 0.5 and the area starting at (10, 0), the point (288, 480) becomes window pixel
  // (154, 240).
  const engine::Vector2 in_window = box.area.position + at * box.scale;
  const int x = int(in_window.x), y = int(in_window.y);
  SDL_PumpEvents();
  int now_x = -1, now_y = -1;
  SDL_GetMouseState(&now_x, &now_y);
  // Moving to the same pixel raises no motion event, and x_action would sit out its full wait.
  // Focus is checked too, since SDL's mouse position is relative to the focused window.
  if (SDL_GetMouseFocus() == window_->window() && now_x == x && now_y == y) return;  // no motion to wait for
  const unsigned long id = x11_window_id(window_->window());
  ASSERT_NE(id, 0u) << "not an X11 window";
  pointer("mousemove --window " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y));
}

void ScreensWindow::press_down() { pointer("mousedown 1"); }
void ScreensWindow::release() { pointer("mouseup 1"); }

// Press and release are separate actions with two frames after each, so the tree sees the button
// held before it is let go.
void ScreensWindow::tap_at(engine::Vector2 at) {
  move_to(at);
  press_down();
  release();
}

void ScreensWindow::tap(const engine::Control* control) {
  ASSERT_NE(control, nullptr);
  tap_at(centre(control));
}

void ScreensWindow::tap(const std::string& path) {
  ASSERT_NE(shell, nullptr) << "open the shell first";
  auto* control = shell->get_node<engine::Control>(path);
  ASSERT_NE(control, nullptr) << path;
  tap(control);
}

void ScreensWindow::drag(engine::Vector2 from, engine::Vector2 to, int steps, int hold_frames) {
  move_to(from);
  press_down();
  frames(hold_frames);
  // Four steps from y 100 to y 300 stop at 150, 200, 250 and 300; the last fraction is exactly 1,
  // so the release happens at `to`.
  for (int i = 1; i <= steps; ++i) move_to(from + (to - from) * (double(i) / steps));
  release();
}

engine::Vector2 ScreensWindow::centre(const engine::Control* control) {
  const engine::Rect2 r = control->global_rect();
  return r.position + r.size / 2;
}

}  // namespace game
