#pragma once
// `Bullet`: a tower's shot. It flies straight at its launch velocity, hits the first living creep it
// meets and frees itself; in the campaign only the creep its tower aimed at is harmed. Bullets are
// children of the game shell (group "bullets") until they hit, leave the screen or are cleared.

#include <string>
#include <string_view>

#include "engine/2d/area2d.h"
#include "engine/scene/node_ref.h"
#include "game/battle/tower_shot.h"
#include "game/numbers/number.h"
#include "game/ui/scene_paths.h"

namespace engine {
class Sprite2D;
}

namespace game {

class Unit;

class Bullet : public engine::Area2D, public LaunchedBullet {
 public:
  static constexpr std::string_view kScenePath = scene_path::kBullet;

  Bullet();

  Number damage = 30;
  double speed = 800;
  std::string tower_type = "normal";
  engine::NodeRef<engine::Node> target;
  TowerEffects effects;
  std::string attack;
  engine::Vector2 velocity;

  void launch(const BulletLaunch& values) override;
  // Whether the shot was aimed at a creep when it left; an aimed shot stays aimed when that creep is gone.
  bool aimed() const { return aimed_; }
  engine::Sprite2D* picture() const { return picture_; }
  // The player's rune 7005, when forged, lowers the shot's damage by its value per cent.
  void tower_damage_rune();

 protected:
  void ready() override;
  void physics_process(double delta) override;

 private:
  void choose_picture();
  void on_area_entered(engine::Area2D* area);

  engine::Sprite2D* picture_;
  bool aimed_ = false;
  bool spent_ = false;
};

}  // namespace game
