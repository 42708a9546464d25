/*
 * Runs a small scene through an SDL window: events are pushed into SDL's queue, SdlInput carries
 * them into the tree, the tree steps and SdlRenderer draws. The fixture builds the same controls
 * and sprites for each test, so positions can be checked by the constants below. Pictures are read
 * in two ways, from a screenshot at logical size or from the window as the X server shows it,
 * where scale and bars count too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/2d/sprite2d.h"
#include "tests/engine/render/window/window_grab.h"
#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_input.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/render/theme.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"

namespace engine {
namespace {

constexpr int kWindowHeight = 512;  // half the logical height: window points are logical ones halved
const Rect2 kButton{{100, 100}, {200, 80}};
const Rect2 kLabel{{100, 300}, {300, 40}};
const Rect2 kField{{100, 600}, {300, 50}};
const Vector2 kFileSprite{400, 800};     // a 32x32 picture that exists
const Vector2 kMissingSprite{150, 800};  // a creep picture that does not
const Vector2 kSwappedSprite{250, 800};  // the same creep, its first palette slot swapped
const Color kSwapFrom = Color::rgb8(11, 22, 33);
const Color kSwapTo = Color::rgb8(250, 10, 200);

// Owns a loaded surface and frees it. The readers below need four bytes per pixel in the order r,
// g, b, a, which screenshot() ensures by converting, and a surface that is not null.
struct Pixels {
  SDL_Surface* surface = nullptr;
  ~Pixels() {
    if (surface) SDL_FreeSurface(surface);
  }
  Rgba8 at(Vector2 p) const {
    const auto* px = static_cast<const Uint8*>(surface->pixels) + int(p.y) * surface->pitch + int(p.x) * 4;
    return {px[0], px[1], px[2], px[3]};
  }
  // The far edges are left out: kLabel covers x 100 to 399 and y 300 to 339, 12000 pixels.
  int count_in(const Rect2& r, const std::function<bool(Rgba8)>& test) const {
    int n = 0;
    for (int y = int(r.position.y); y < int(r.end().y); ++y)
      for (int x = int(r.position.x); x < int(r.end().x); ++x) n += test(at({double(x), double(y)}));
    return n;
  }
};

// Compares each colour channel by itself and ignores alpha.
bool near(Rgba8 a, Rgba8 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_dir_ = std::filesystem::temp_directory_path() /
                  ("creepline-window-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(assets_dir_ / "art");
    // Only this file comes from the source assets, no creep art, so creeps/goblin.png is missing
    // in each test.
    std::filesystem::copy_file(std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets" / "placeholders.json",
                               assets_dir_ / "placeholders.json");
    std::string error;
    window_ = SdlWindow::open({"window test", kWindowHeight, false}, &error);
    // A failed assertion ends SetUp and the test body is skipped, but TearDown still runs; its
    // resets accept null pointers.
    ASSERT_TRUE(window_) << error;
    write_solid_png(assets_dir_ / "art" / "red.png", 32, 32, {230, 20, 20, 255});
    assets_ = std::make_unique<RenderAssets>(assets_dir_);
    renderer_ = std::make_unique<SdlRenderer>(*window_, *assets_);
    input_ = std::make_unique<SdlInput>(*window_);
    GuiRouter::install(tree_);
    build_scene();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
  }

  void TearDown() override {
    // Input and renderer were built on the window, so they go before it.
    input_.reset();
    renderer_.reset();
    window_.reset();
    std::filesystem::remove_all(assets_dir_);
  }

  static void write_solid_png(const std::filesystem::path& file, int w, int h, Rgba8 c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
  }

  void build_scene() {
    button_ = tree_.root()->add_child_new<Button>("Play", "Play");
    button_->set_rect(kButton);
    button_->pressed.connect([this] { ++presses_; });
    auto* label = tree_.root()->add_child_new<Label>("Title", "Creepline");
    label->set_rect(kLabel);
    label->font_size = 32;
    field_ = tree_.root()->add_child_new<LineEdit>("Name");
    field_->set_rect(kField);
    auto* file = tree_.root()->add_child_new<Sprite2D>("File", "art/red.png");
    file->position = kFileSprite;
    auto* missing = tree_.root()->add_child_new<Sprite2D>("Missing", "creeps/goblin.png");
    missing->position = kMissingSprite;
    auto* swapped = tree_.root()->add_child_new<Sprite2D>("Swapped", "creeps/goblin.png");
    swapped->position = kSwappedSprite;
    // The Missing sprite names the same file without these two parameters and serves as the
    // comparison for the swap.
    swapped->set_shader_param("from_1", kSwapFrom);
    swapped->set_shader_param("to_1", kSwapTo);
  }

  // Runs frames: the window's queued events, a tree step, drawing.
  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // Input comes first so that a pushed event takes effect in the same frame, and drawing last
      // so that the picture shows it.
      input_->poll(tree_);
      tree_.step(1.0 / 60);
      renderer_->draw(tree_);
    }
  }

  Pixels screenshot() {
    std::filesystem::path file = assets_dir_ / "shot.png";
    EXPECT_TRUE(renderer_->screenshot(file.string()));
    Pixels pixels;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_TRUE(loaded) << IMG_GetError();
    if (loaded) {
      // PNG loading may give another pixel layout, so the copy is converted to the one Pixels
      // reads. The result lives in memory, so a later shot may overwrite the file.
      pixels.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
    return pixels;
  }

  // A mouse event at a logical point, as the window would report it.
  void push_mouse(Uint32 type, Vector2 logical) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window_->window_id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    // Halving holds for the window's opening size only: logical {200, 140} becomes window point
    // {100, 70}. After a resize with bars the event has to be built by hand.
    e.button.x = int(logical.x / 2);
    e.button.y = int(logical.y / 2);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  void push_key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window_->window_id();
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  void click(Vector2 logical) {
    push_mouse(SDL_MOUSEBUTTONDOWN, logical);
    push_mouse(SDL_MOUSEBUTTONUP, logical);
    frames();
  }

  std::filesystem::path assets_dir_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<RenderAssets> assets_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlInput> input_;
  SceneTree tree_;
  Button* button_ = nullptr;
  LineEdit* field_ = nullptr;
  int presses_ = 0;
};

TEST_F(WindowTest, ScreenshotShowsControlsTextAndPictures) {
  frames(2);
  Pixels shot = screenshot();
  ASSERT_TRUE(shot.surface);
  ASSERT_EQ(shot.surface->w, 576);
  ASSERT_EQ(shot.surface->h, 1024);
  const Theme theme;
  const Rgba8 clear = to_rgba8(theme.clear);

  // The button's face away from its caption and frame.
  EXPECT_TRUE(near(shot.at(kButton.position + Vector2{12, 12}), to_rgba8(theme.button_normal)));
  // The label's white glyphs inside its rectangle, and only background beside it.
  auto white = [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  EXPECT_GT(shot.count_in(kLabel, white), 50);
  EXPECT_EQ(shot.count_in({{420, 300}, {100, 40}}, white), 0);
  EXPECT_TRUE(near(shot.at({450, 320}), clear));
  // The existing picture drawn as it is; the missing one as a placeholder, not nothing.
  EXPECT_TRUE(near(shot.at(kFileSprite), {230, 20, 20, 255}));
  EXPECT_FALSE(near(shot.at(kMissingSprite), clear));
  // The swapped creep shows the swap's target colour, which the plain one does not.
  Rect2 around_swapped{kSwappedSprite - Vector2{32, 32}, {64, 64}};
  // Both areas are 64 wide, x 118 to 181 here and 218 to 281 for the swapped creep, so neither
  // catches the other's pixels.
  Rect2 around_missing{kMissingSprite - Vector2{32, 32}, {64, 64}};
  auto swapped = [](Rgba8 p) { return near(p, to_rgba8(kSwapTo)); };
  EXPECT_GT(shot.count_in(around_swapped, swapped), 20);
  EXPECT_EQ(shot.count_in(around_missing, swapped), 0);
}

TEST_F(WindowTest, APlaceholderCarriesItsFileNameOnlyWhenTheSettingAsksForIt) {
  frames(2);
  Pixels plain = screenshot();
  assets_->placeholder_names = true;
  renderer_ = std::make_unique<SdlRenderer>(*window_, *assets_);
  frames(2);
  Pixels named = screenshot();
  ASSERT_TRUE(plain.surface && named.surface);
  // The name is written along the stand-in's bottom edge.
  const Rect2 bottom{kMissingSprite + Vector2{-32, 18}, {64, 14}};
  // The strip is 64 by 14, 896 pixels. A pixel counts only when some channel differs by more than
  // 30, and over 30 such pixels are needed, so slight drawing differences do not pass for text.
  int changed = 0;
  for (int y = int(bottom.position.y); y < int(bottom.end().y); ++y)
    for (int x = int(bottom.position.x); x < int(bottom.end().x); ++x)
      changed += !near(plain.at({double(x), double(y)}), named.at({double(x), double(y)}), 30);
  EXPECT_GT(changed, 30);
}

TEST_F(WindowTest, PictureTooLargeForTheAtlasDrawsFromItsOwnTexture) {
  // The picture must be wider than the atlas takes; if the limit grew to 560 the test would no
  // longer cover the separate texture, so it stops compiling.
  static_assert(TextureAtlas::kMaxEntry < 560);
  write_solid_png(assets_dir_ / "art" / "wide.png", 560, 24, {20, 200, 40, 255});
  auto* wide = tree_.root()->add_child_new<Sprite2D>("Wide", "art/wide.png");
  wide->position = {288, 960};
  frames(2);
  Pixels shot = screenshot();
  ASSERT_TRUE(shot.surface);
  // Centred at x 288, the picture spans 8 to 568; the samples lie near both ends and in the
  // middle, so a cut or shrunken picture shows.
  for (double x : {20.0, 288.0, 550.0}) EXPECT_TRUE(near(shot.at({x, 960}), {20, 200, 40, 255})) << x;
}

TEST_F(WindowTest, WindowShowsTheViewportScaledToFitWithBars) {
  // At 512 high the scale is 0.5 and the viewport 288 wide, which leaves (400 - 288) / 2 = 56 on
  // each side.
  SDL_SetWindowSize(window_->window(), 400, 512);  // wider than the viewport: bars of 56 px each side
  for (int i = 0; i < 300; ++i) {  // the server may take a moment on a busy machine
    SDL_PumpEvents();
    int w = 0;
    SDL_GetWindowSize(window_->window(), &w, nullptr);
    // Waits about three seconds at most; if the size never arrives, the checks below fail instead
    // of the loop hanging.
    if (w == 400) break;
    SDL_Delay(10);
  }
  frames(3);
  auto shown = WindowGrab::take(window_->window());
  ASSERT_TRUE(shown);
  const Theme theme;
  EXPECT_TRUE(near(shown->at(10, 256), {0, 0, 0, 255}));                       // left bar
  EXPECT_TRUE(near(shown->at(395, 256), {0, 0, 0, 255}));                      // right bar
  EXPECT_TRUE(near(shown->at(56 + 10, 20), to_rgba8(theme.clear)));            // the viewport's corner
  // Logical {112, 112} is halved to {56, 56} and moved right by the bar, the same spot on the
  // button that the screenshot test samples.
  EXPECT_TRUE(near(shown->at(56 + 50 + 6, 50 + 6), to_rgba8(theme.button_normal)));  // the button, halved
  // A press at the button's place in the window reaches it through the bars and the scale.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = window_->window_id();
  e.button.button = SDL_BUTTON_LEFT;
  // Maps back as (156 - 56) * 2 = 200 and 70 * 2 = 140, the button's centre. push_mouse() only
  // halves and adds no bar, so it does not fit here.
  e.button.x = 56 + 100;
  e.button.y = 70;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  frames();
  EXPECT_EQ(presses_, 1);
}

TEST_F(WindowTest, PointerPressAndReleaseOnAButtonReachItsPressedSignal) {
  frames();
  click(kButton.position + kButton.size / 2);
  EXPECT_EQ(presses_, 1);
  click({20, 20});  // outside the button
  EXPECT_EQ(presses_, 1);
}

TEST_F(WindowTest, ATouchOnAButtonReachesItsPressedSignal) {
  frames();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window(), &w, &h);
  Vector2 at = kButton.position + kButton.size / 2;
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 77;
    // On a 288 by 512 window the centre {200, 140} gives 100 / 288, about 0.347, and 70 / 512,
    // about 0.137.
    e.tfinger.x = float(at.x / 2 / w);  // fingers report fractions of the window
    e.tfinger.y = float(at.y / 2 / h);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  frames();
  EXPECT_EQ(presses_, 1);
}

TEST_F(WindowTest, PressedButtonLooksPressedWhileHeld) {
  frames();
  // No release is queued, so the button is still held when the frame is drawn and the shot taken.
  push_mouse(SDL_MOUSEBUTTONDOWN, kButton.position + kButton.size / 2);
  frames();
  EXPECT_TRUE(button_->is_pressed_down());
  Pixels shot = screenshot();
  ASSERT_TRUE(shot.surface);
  EXPECT_TRUE(near(shot.at(kButton.position + Vector2{12, 12}), to_rgba8(Theme{}.button_pressed)));
}

TEST_F(WindowTest, TypedTextReachesAFocusedFieldAndEscapeIsTheBackRequest) {
  int backs = 0;
  GuiRouter::of(tree_).back_requested.connect([&] { ++backs; });
  frames();
  // The click comes first to give the field focus; without it the typed text would have no field
  // to go to.
  click(kField.position + kField.size / 2);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = window_->window_id();
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "abc");
  ASSERT_EQ(SDL_PushEvent(&text), 1);
  // The queue keeps its order: abc is typed, backspace leaves ab, then escape raises the back
  // request without changing the text.
  push_key(SDLK_BACKSPACE);
  push_key(SDLK_ESCAPE);
  frames();
  EXPECT_EQ(field_->text(), "ab");
  EXPECT_EQ(backs, 1);
}

TEST_F(WindowTest, ClosingTheWindowIsAQuit) {
  bool quit_seen = false;
  struct QuitWatcher : Node {
    bool* seen;
    explicit QuitWatcher(bool* s) : Node("QuitWatcher"), seen(s) {}
    // Returning false leaves the event unhandled, so the watcher observes the quit without taking
    // it.
    bool unhandled_input(const InputEvent& e) override {
      if (e.kind == InputEvent::Kind::Quit) *seen = true;
      return false;
    }
  };
  tree_.root()->add_child_new<QuitWatcher>(&quit_seen);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  frames();
  EXPECT_TRUE(input_->closed());
  EXPECT_TRUE(quit_seen);
}

}  // namespace
}  // namespace engine
