#pragma once
// A headless player: one game tree played through the real scenes and the handlers of their real
// buttons, with a plain policy. In the campaign it keeps auto-send on, opens the boxes it holds and,
// as each stage starts, spends its souls on the deck's cheapest level-up and puts the strongest
// items it owns on its deck; it tries the boss challenge, PVP, the mystic run and the dragon raid
// from the mode hub. Time runs as at time scale 14: fourteen fixed physics steps a frame.
//
//   engine::TestServices services;
//   player::HeadlessPlayer::make_new_account(services, "p-1", "Alpha");
//   player::HeadlessPlayer alpha(services);
//   alpha.open_shell();
//   player::CampaignLog log = alpha.play_campaign(3600);

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/test_services.h"
#include "game/pvp/match_result.h"

namespace engine {
class Control;
}

namespace game {
class Game;
class GameModes;
class Global;
}  // namespace game

namespace player {

inline constexpr int kStepsPerFrame = 14;

// What the watcher saw of the campaign stages that ended while it ran.
struct CampaignLog {
  int stages_won = 0;
  int retries = 0;
  int retries_while_walking = 0;  // a retry with creeps still walking on the map
  int most_walking_at_a_retry = 0;
  int stages_left = 0;  // let go for the creeps screen before they ended
  std::int64_t start_level = 0, end_level = 0;
  // The game time (seconds since the player's start) at which each new level was first reached.
  std::vector<std::pair<double, std::int64_t>> levels_reached;
  // The retries of each level, 1 to 20.
  std::vector<int> retries_by_level = std::vector<int>(21, 0);
};

struct BossOutcome {
  bool started = false, won = false, lost = false;
  std::int64_t boss_health_left = 0;
};

struct PvpMatch {
  std::string opponent;  // the name the search found
  game::pvp::Outcome outcome = game::pvp::Outcome::draw;
};

struct ModeRun {
  bool started = false, ended = false;
  double seconds = 0;     // game time from its start to its end
  std::int64_t score = 0;  // the raid's score, the mystic run's boss level
};

std::ostream& operator<<(std::ostream& out, const CampaignLog& log);
std::ostream& operator<<(std::ostream& out, const BossOutcome& fight);

class HeadlessPlayer {
 public:
  // A fresh tree with the game installed and a player who has accepted the terms and has a name,
  // and nothing else: the starting deck, level 1, an empty wallet. (A tree against the local back
  // end has the game installed by its GameRun; store the player there with store_returning_player.)
  static void make_new_account(engine::TestServices& services, const std::string& id, const std::string& name);

  explicit HeadlessPlayer(engine::TestServices& services);
  ~HeadlessPlayer();
  HeadlessPlayer(const HeadlessPlayer&) = delete;
  HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

  // Opens the shell, as the app does after the welcome screen.
  void open_shell();

  game::Global& state() const;
  game::Game& shell() const { return *shell_; }
  double game_seconds() const { return seconds_; }
  // One frame of fourteen physics steps.
  void frame();
  // Frames until `done` or `seconds` of game time; whether it was done.
  template <class Done>
  bool run_until(Done done, double seconds) {
    const double end = seconds_ + seconds;
    while (!done()) {
      if (seconds_ >= end) return false;
      frame();
    }
    return true;
  }

  // A player further on, for a fight between strengths: these creeps owned, on the deck, at `level`.
  void set_deck(const std::vector<std::int64_t>& ids, std::int64_t level);

  // The mode hub, opened from the bottom menu's main button.
  game::GameModes* open_hub();

  // The campaign from the hub for `seconds` of game time, or until `stop_level` is reached.
  CampaignLog play_campaign(double seconds, std::int64_t stop_level = INT64_MAX);

  // The deck screen: owned creeps tapped onto the deck's free places, the strongest first. Gives
  // the creeps added.
  int fill_deck();
  // The creeps screen: the deck's cheapest level-up bought while the souls last, then for each deck
  // creep and item kind the strongest owned item. Gives the levels bought.
  int upgrade_deck();

  // Whether the campaign also puts the creeps its boxes bring on the deck's free places, as most
  // players would; off, it keeps the deck it has.
  bool builds_deck = false;

  // The boss the hub's boss challenge entry offers now (the next one not beaten), when its gate is
  // open and the boss may be fought today.
  std::optional<std::string> offered_boss() const;

  // From the hub's boss challenge list: the boss of `key`, fought with auto-send until it falls or
  // the deck is spent.
  BossOutcome fight_boss(std::string_view key);

  // From the hub's PVP menu: one search through the back end and its fight; nothing when no
  // opponent was found or no result came.
  std::optional<PvpMatch> play_pvp();

  // From the hub: a mystic run, picking whichever offered card it can pay and the first power-up.
  ModeRun play_mystic();
  // From the hub: a dragon raid with auto-send until its reward window.
  ModeRun play_raid();

  // What went wrong on the way (a button missing or covered, a screen that did not open).
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  class StageWatch;
  bool press(std::string_view what, engine::Control* control);
  // The shell's screen of type `Screen`, opened by the bottom menu's `button` when it is not there.
  template <class Screen>
  Screen* open_from_bottom(std::string_view button, std::string_view what);
  // Sets the scroll of the list that holds `control` so that it is in view.
  void scroll_into_view(engine::Control& control);
  bool press_bottom(std::string_view button);
  // Why a press missed its control, for the problems.
  std::string missed(engine::Control* control);
  void open_held_boxes();
  void close_prize_screens();
  void equip_strongest(std::int64_t creep_id);

  engine::TestServices& services_;
  game::Game* shell_ = nullptr;
  StageWatch* watch_ = nullptr;
  double seconds_ = 0;
  std::vector<std::string> problems_;
};

}  // namespace player
