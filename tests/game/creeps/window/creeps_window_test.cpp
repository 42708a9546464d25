// The creeps screens as a player meets them in a real window: the deck builder, the collection, the
// creeps screen and the commanders screen, reached through the bottom menu with the window's own
// mouse events, read back from screenshots and left again.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_input.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/services/test_services.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/scroll_container.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/creeps/avatars.h"
#include "game/creeps/card.h"
#include "game/creeps/cards_collection.h"
#include "game/creeps/creep_info.h"
#include "game/creeps/deck_builder.h"
#include "game/modes/game_modes.h"
#include "game/shell/game_scene.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr int kWindowHeight = 1024;

struct Rgb {
  double r = 0, g = 0, b = 0;
  double distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

struct Shot {
  SDL_Surface* surface = nullptr;
  ~Shot() {
    if (surface) SDL_FreeSurface(surface);
  }
  const Uint8* pixel(int x, int y) const { return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4; }
  // The mean colour of the pixels in the box that stand out of `background`.
  Rgb mean_apart_from(engine::Rect2 box, Rgb background) const {
    Rgb sum;
    int count = 0;
    for (int y = int(box.position.y); y < int(box.end().y); ++y)
      for (int x = int(box.position.x); x < int(box.end().x); ++x) {
        const Uint8* p = pixel(x, y);
        Rgb c{double(p[0]), double(p[1]), double(p[2])};
        if (c.distance(background) < 60) continue;
        sum.r += c.r, sum.g += c.g, sum.b += c.b;
        ++count;
      }
    if (count == 0) return background;
    return {sum.r / count, sum.g / count, sum.b / count};
  }
};

class CreepsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = engine::SdlWindow::open({"creeps screens", kWindowHeight, false}, &error);
    ASSERT_TRUE(window_) << error;
    assets_ = std::make_unique<engine::RenderAssets>(engine::test_assets_folder());
    renderer_ = std::make_unique<engine::SdlRenderer>(*window_, *assets_);
    input_ = std::make_unique<engine::SdlInput>(*window_);
    install_game(tree);
    engine::GuiRouter::install(tree);
    state = &global(tree);
    PlayData record;
    record.id = "player-1";
    record.terms = true;
    save(tree).save_play_data(record);
    state->player_name = "Viewer";
    shell = &open_game_scene(tree);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    frames(2);
  }

  void TearDown() override {
    input_.reset();
    renderer_.reset();
    window_.reset();
  }

  // Frames as the game runs them: the window's events, a step, drawing.
  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      input_->poll(tree);
      services.step();
      renderer_->draw(tree);
    }
  }

  engine::Vector2 to_window(engine::Vector2 logical) const {
    engine::Letterbox box = window_->window_letterbox();
    return box.area.position + logical * box.scale;
  }
  void push_button(Uint32 type, engine::Vector2 logical) {
    engine::Vector2 at = to_window(logical);
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window_->window_id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(at.x);
    e.button.y = int(at.y);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void push_motion(engine::Vector2 logical) {
    engine::Vector2 at = to_window(logical);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_->window_id();
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = int(at.x);
    e.motion.y = int(at.y);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  static engine::Vector2 centre(const engine::Control* control) {
    engine::Rect2 r = control->global_rect();
    return r.position + r.size / 2;
  }
  void tap(const engine::Control* control) {
    ASSERT_NE(control, nullptr);
    push_button(SDL_MOUSEBUTTONDOWN, centre(control));
    frames();
    push_button(SDL_MOUSEBUTTONUP, centre(control));
    frames();
  }
  void drag(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
    push_button(SDL_MOUSEBUTTONDOWN, from);
    frames();
    for (int i = 1; i <= steps; ++i) {
      push_motion(from + (to - from) * (double(i) / steps));
      frames();
    }
    push_button(SDL_MOUSEBUTTONUP, to);
    frames(30);
  }
  void tap_menu(const std::string& button) {
    tap(shell->get_node<engine::Control>("PlayerUi/Control/Bottom/" + button));
    frames(5);
  }

  void shoot(const std::string& name, Shot& shot) {
    frames(10);
    const char* keep = std::getenv("CREEPLINE_SHOTS_DIR");
    std::filesystem::path file = std::filesystem::path(keep ? keep : services.data_folder().string()) / (name + ".png");
    ASSERT_TRUE(renderer_->screenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    shot.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot.surface);
  }

  // The four balances of the top bar draw as four different icons.
  void expect_distinct_balances(const Shot& shot) {
    const Rgb bar = pixel_colour(shot, {300, 58});
    std::array<Rgb, 4> icons;
    const std::array<double, 4> xs = {8, 144, 280, 416};
    for (std::size_t i = 0; i < xs.size(); ++i) icons[i] = shot.mean_apart_from({{xs[i], 12}, {32, 32}}, bar);
    expect_all_apart(icons, "balance icons");
  }
  static Rgb pixel_colour(const Shot& shot, engine::Vector2 at) {
    const Uint8* p = shot.pixel(int(at.x), int(at.y));
    return {double(p[0]), double(p[1]), double(p[2])};
  }
  template <std::size_t N>
  static void expect_all_apart(const std::array<Rgb, N>& colours, const char* what) {
    for (std::size_t a = 0; a < N; ++a)
      for (std::size_t b = a + 1; b < N; ++b)
        EXPECT_GT(colours[a].distance(colours[b]), 40) << what << " " << a << " and " << b;
  }
  // The frame colour of a card: what stands out along its left edge.
  static Rgb frame_colour(const Shot& shot, const Card* card) {
    EXPECT_NE(card, nullptr);
    if (!card) return {};
    engine::Rect2 r = card->global_rect();
    const Rgb inside = pixel_colour(shot, {r.position.x + 1, r.position.y + r.size.y / 2});
    return shot.mean_apart_from({{r.position.x, r.position.y + 30}, {16, r.size.y - 60}}, inside);
  }
  static Card* card_in(const engine::Node& list, std::int64_t id) {
    for (engine::Node* row : list.children())
      for (engine::Node* node : row->children())
        if (auto* card = dynamic_cast<Card*>(node); card && card->id == id && !node->is_queued_for_deletion()) return card;
    return nullptr;
  }

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  Global* state = nullptr;
  Game* shell = nullptr;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::RenderAssets> assets_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::unique_ptr<engine::SdlInput> input_;
};

TEST_F(CreepsWindow, DeckBuilderTakesATapAndIgnoresAScrollThenTheCollectionShowsAll) {
  for (CreepRecord& creep : state->Units) creep.own = true;
  tap_menu("DeckButton");
  auto* deck = dynamic_cast<DeckBuilder*>(shell->scenes()->get_node_or_null("Controls"));
  ASSERT_NE(deck, nullptr);

  tap(card_in(*deck->available_list(), 2));
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1, 2}));

  engine::Rect2 list = deck->available_scroll()->global_rect();
  engine::Vector2 from = list.position + engine::Vector2{list.size.x * 0.4, list.size.y * 0.8};
  drag(from, from - engine::Vector2{0, 320});
  EXPECT_GT(deck->available_scroll()->scroll().y, 100);
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1, 2}));
  deck->available_scroll()->set_scroll({0, 0});

  Shot shot;
  shoot("creeps_deck_builder", shot);
  expect_distinct_balances(shot);
  // A common, an uncommon, a rare and a legendary creep off the deck: 3, 9, 5 and 4.
  std::array<Rgb, 4> frames_seen;
  const std::array<std::int64_t, 4> ids = {3, 9, 5, 4};
  frames_seen[0] = frame_colour(shot, card_in(*deck->available_list(), ids[0]));
  deck->press_filter("uncommon");
  frames(3);
  Shot uncommon;
  shoot("creeps_deck_uncommon", uncommon);
  frames_seen[1] = frame_colour(uncommon, card_in(*deck->available_list(), ids[1]));
  deck->press_filter("rare");
  frames(3);
  Shot rare;
  shoot("creeps_deck_rare", rare);
  frames_seen[2] = frame_colour(rare, card_in(*deck->available_list(), ids[2]));
  deck->press_filter("legendary");
  frames(3);
  Shot legendary;
  shoot("creeps_deck_legendary", legendary);
  frames_seen[3] = frame_colour(legendary, card_in(*deck->available_list(), ids[3]));
  expect_all_apart(frames_seen, "rarity frames");

  tap(deck->collection_button());
  frames(5);
  auto* collection = dynamic_cast<CardsCollection*>(deck->get_node_or_null("CardsCollection"));
  ASSERT_NE(collection, nullptr);
  Shot viewer;
  shoot("creeps_collection", viewer);
  EXPECT_EQ(collection->total()->text, "45/45");
  tap(collection->close_button());
  frames(3);
  EXPECT_EQ(deck->get_node_or_null("CardsCollection"), nullptr);
  EXPECT_EQ(state->game_state, "deck");
}

TEST_F(CreepsWindow, CreepsScreenLevelsUpWhileTheButtonIsHeld) {
  state->player_resources.soul = encrypt(5 + 20 + 40 + 80 + 120);
  tap_menu("BlackSmithButton");
  auto* info = dynamic_cast<CreepInfo*>(shell->scenes()->get_node_or_null("CreepInfo"));
  ASSERT_NE(info, nullptr);
  Shot shot;
  shoot("creeps_info", shot);
  expect_distinct_balances(shot);

  const CreepRecord& goblin = *state->Units.find(1);
  const engine::Vector2 at = centre(info->level_up_button());
  push_button(SDL_MOUSEBUTTONDOWN, at);
  frames();
  EXPECT_EQ(decrypt(goblin.level), 2);  // the press itself
  const int period = int(CreepInfo::kLevelUpRepeatSeconds * 60);
  frames(period + 2);
  EXPECT_EQ(decrypt(goblin.level), 3);
  frames(period * 3 + 6);
  EXPECT_EQ(decrypt(goblin.level), 6);  // every soul spent
  push_button(SDL_MOUSEBUTTONUP, at);
  frames(period * 2);
  EXPECT_EQ(decrypt(goblin.level), 6);
  EXPECT_EQ(state->get_soul(), 0);
}

TEST_F(CreepsWindow, CommandersScreenOpensFromTheHubAndCloses) {
  *state->avatar_coins.find("rare") = 3;
  tap_menu("BlackSmithButton");
  tap_menu("MainButton");
  auto* hub = dynamic_cast<GameModes*>(shell->scenes()->get_node_or_null("GameModes"));
  ASSERT_NE(hub, nullptr);
  tap(hub->commanders_button());
  ASSERT_TRUE(hub->commanders()->visible);
  tap(hub->commanders()->open_button());
  ASSERT_TRUE(hub->commanders()->coin_panel()->visible);
  tap(hub->commanders()->coin_button("rare"));
  EXPECT_EQ(hub->commanders()->chance_label()->text, "1.5%");
  Shot shot;
  shoot("creeps_commanders", shot);
  expect_distinct_balances(shot);
  tap(hub->commanders()->coin_panel()->get_node<engine::Control>("Close"));
  tap(hub->commanders()->get_node<engine::Control>("Close"));
  EXPECT_FALSE(hub->commanders()->visible);
  EXPECT_EQ(state->game_state, "game_mode_selection");
}

}  // namespace
}  // namespace game
