#pragma once
// `PlayerBoss`: the own dungeon's boss panel. Next and Back page through the bosses the player
// may choose (the first, and each whose predecessor is beaten in the boss challenge), and the one
// shown becomes the dungeon's guardian at once; the level-up raises the shown boss for dragon
// stones, once a frame; Start opens the opponent search over the panel.

#include <cstddef>

#include "engine/scene/node_ref.h"
#include "engine/ui/control.h"
#include "game/ui/captions.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class PlayerBoss : public engine::Control {
 public:
  PlayerBoss();

  void next();
  void back();
  void level_up();
  void start();

  std::size_t position() const { return position_; }
  engine::Button* next_button() const { return next_; }
  engine::Button* back_button() const { return back_; }
  engine::Button* level_up_button() const { return level_up_; }
  engine::Button* start_button() const { return start_; }
  engine::Label* name_label() const { return name_; }
  engine::Label* level_label() const { return level_; }
  engine::Label* health_label() const { return health_; }
  engine::Label* attack_label() const { return attack_; }
  engine::Label* skill_label() const { return skill_; }
  engine::Label* cost_label() const { return cost_; }
  engine::TextureRect* figure() const { return figure_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  // Shows the boss at the current position, which becomes the guardian, with that animation.
  void show(std::string_view animation);
  std::int64_t cost() const;

  Captions captions_;
  engine::Label* name_;
  engine::Label* level_;
  engine::Label* health_;
  engine::Label* attack_;
  engine::Label* skill_;
  engine::Label* cost_;
  engine::TextureRect* figure_;
  engine::Button* next_;
  engine::Button* back_;
  engine::Button* level_up_;
  engine::Button* start_;
  engine::AnimationPlayer* animation_;
  engine::NodeRef<engine::Node> search_;
  std::size_t position_ = 0;
  bool bought_this_frame_ = false;
};

}  // namespace game
