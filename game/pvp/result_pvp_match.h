#pragma once
// `ResultPVPMatch`: the end of a PVP fight. As it opens it settles the match once: the score
// change, the dragon stones, the outcome's counter, the match record (the last ten kept) and the
// post of the player document. It then counts the shown score to its new value, and its timer
// returns to the mode hub.

#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"
#include "game/arena/pvp_result_input.h"
#include "game/numbers/number.h"
#include "game/pvp/match_result.h"
#include "game/state/records.h"
#include "game/ui/captions.h"
#include "game/ui/scene_paths.h"

namespace engine {
class AnimationPlayer;
class HttpRequest;
class Label;
class Panel;
class Timer;
}  // namespace engine

namespace game {

class ResultPVPMatch : public engine::Control, public PvpResultInput {
 public:
  static constexpr std::string_view kScenePath = scene_path::kResultPvpMatch;

  ResultPVPMatch();

  // Set by the fight before the screen joins the tree.
  Number initial_score = 0;
  Number enemy_pvp_score = 0;
  OpponentInfo player_info;
  void set_result_input(Number initial, const OpponentInfo& opponent, Number enemy_score) override;

  pvp::Outcome outcome() const { return outcome_; }
  std::int64_t shown_score() const { return shown_score_; }
  engine::Panel* panel(pvp::Outcome outcome) const;
  engine::Label* score_label(pvp::Outcome outcome) const;
  engine::Label* stones_label() const { return stones_; }
  engine::Timer* timer() const { return timer_; }

 protected:
  void ready() override;
  // The shown score moves one point a physics step toward its new value.
  void physics_process(double delta) override;

 private:
  struct OutcomePanel {
    engine::Panel* panel = nullptr;
    engine::Label* header = nullptr;
    engine::Label* score_title = nullptr;
    engine::Label* score = nullptr;
  };
  OutcomePanel add_outcome_panel(std::string name);
  void settle();
  void leave();

  Captions captions_;
  std::array<OutcomePanel, 3> panels_;  // by Outcome: win, loss, draw
  engine::Label* stones_;
  engine::AnimationPlayer* animation_;
  engine::HttpRequest* save_request_;
  engine::Timer* timer_;
  pvp::Outcome outcome_ = pvp::Outcome::draw;
  std::int64_t shown_score_ = 0;
  std::int64_t target_score_ = 0;
  bool left_ = false;
};

}  // namespace game
