#pragma once
// `LevelMapHandler`: the root of a campaign map scene ("Scenes/Levels/level_1_1" ... "level_1_5"),
// built from its layout file (assets/maps/level_1_N.json) as it joins the tree; a file that cannot
// be read leaves an empty map without a path (and a log line). At start-up it ends the previous map's potions, shows the look variant
// of the level, keeps each gold chest by chance and places the stage's towers (and boss on stage 5).
// Its end area takes the creeps that walk off the map and hands their hit to the campaign level.

#include <string>
#include <string_view>

#include "engine/2d/node2d.h"
#include "game/battle/map_layout.h"
#include "game/numbers/number.h"

namespace engine {
class Area2D;
class Label;
class AnimationPlayer;
class Path2D;
}  // namespace engine

namespace game {

class Global;
class MapHost;

class LevelMapHandler : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePathPrefix = "Scenes/Levels/level_1_";
  static constexpr int kStages = 5;

  // `stage` is 1 to 5; stage 5 holds the boss.
  explicit LevelMapHandler(int stage);
  static std::string scene_path(int stage);

  // False when the map's file could not be read: the map is empty and has no path.
  bool loaded() const { return path_ != nullptr; }

  engine::Path2D* path() const { return path_; }
  engine::Area2D* end_area() const { return end_; }
  engine::Label* counter() const { return counter_; }
  // The variant node shown for this level, nullptr when none is.
  engine::Node2D* shown_variant() const;

  // The variant node's name for a level: its second decimal digit ("1" below level 10), "" for a 0.
  static std::string variant_of(std::int64_t level);

  // 1 when a creep's hit on the boss is critical (rune 7015's draw), else 0.
  int critical_damage_rune() const;

 protected:
  void ready() override;

 private:
  void build(const MapLayout& layout);
  void draw_path(const std::vector<engine::Vector2>& points);
  void keep_gold_chests(Global& g);
  void place_towers();
  void on_end_entered(engine::Area2D* area);
  MapHost* host() const;

  int stage_;
  engine::Path2D* path_ = nullptr;
  engine::Node2D* towers_ = nullptr;
  engine::Node2D* gold_chests_ = nullptr;
  engine::Area2D* end_ = nullptr;
  engine::Label* counter_ = nullptr;
  engine::AnimationPlayer* counter_player_ = nullptr;
};

}  // namespace game
