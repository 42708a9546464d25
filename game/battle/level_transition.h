#pragma once
// `LevelTransition`: the screen between two campaign stages (or before a retry), a direct child of
// the shell's `Scenes`. It shows the stage about to be played, a tip and the level's boss, walks a
// creep from the previous stage's mark to this one's, and when its timer runs out asks the shell
// for the next campaign level.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class Label;
class Node2D;
class Timer;
}  // namespace engine

namespace game {

class LevelTransition : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/LevelTransition";
  static constexpr std::array<double, 5> kMarks = {132, 210, 288, 360, 429};  // stages 1 to 5
  static constexpr double kWalkPerStep = 2;
  static constexpr double kSeconds = 2.5;
  // The boss preview's own animation, which it keeps below level 10.
  static constexpr std::string_view kSceneBoss = "wizard";

  LevelTransition();

  bool is_retrying = false;  // set before it joins the tree

  engine::Label* moving_to_level() const { return moving_to_level_; }
  engine::Label* level() const { return level_; }
  engine::Node2D* walker() const { return walker_; }
  engine::AnimatedSprite2D* death() const { return death_; }
  engine::Timer* timer() const { return timer_; }
  engine::AnimatedSprite2D* boss() const { return boss_; }

  // Where the walker starts for stage `stage`: the mark of the stage before (stage 1 at the first).
  static double walker_start(std::int64_t stage);

 protected:
  void ready() override;
  void physics_process(double delta) override;

 private:
  void finish();
  void add_level_sections(std::int64_t level);

  engine::Label* moving_to_level_;
  engine::Label* do_you_know_title_;
  engine::Label* do_you_know_desc_;
  engine::Label* level_;
  engine::Label* victory_;
  engine::Label* defeat_;
  engine::AnimatedSprite2D* boss_;
  engine::Node2D* walker_;
  engine::AnimatedSprite2D* death_;
  engine::AnimationPlayer* player_;
  engine::Timer* timer_;
  double mark_ = kMarks[0];
  bool finished_ = false;
};

}  // namespace game
