/*
 * Builds one stage's map from its layout file and passes on the hits of creeps that reach its end.
 * `ready` loads the layout, has `build` create the nodes, then shows the look for the current
 * level, thins out the chests and places the towers. That order matters, because the later steps
 * look up nodes that `build` made and named. During play the work is in `on_end_entered`, which
 * reports to the `MapHost` two levels up in the tree.
 */
#include "game/battle/level_map_handler.h"

#include "game/battle/critical_hit.h"
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/path2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/core/log.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/settings.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/battle/battle_animations.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_at.h"
#include "game/battle/gates.h"
#include "game/battle/gold_chest.h"
#include "game/battle/tower.h"
#include "game/data/rune_effects.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/transitions.h"

namespace game {
namespace {

constexpr double kRoadWidth = 34;
constexpr double kRoadEdge = 4;  // the dark rim on each side, which keeps the road readable on sand
constexpr engine::Color kRoad = engine::Color::rgb8(200, 178, 130);
constexpr engine::Color kRoadRim = engine::Color::rgb8(58, 42, 28);
constexpr engine::Color kGround = engine::Color::rgb8(70, 96, 60);
constexpr int kCounterTop = 5;

// The six slots in order, what stands on each, and whether it freezes.
struct SlotRow {
  std::string_view type;
  bool freezes;
};
// The index ties three things together: this row, `layout.slots[i]` and the node `slot_` with the
// number i + 1. Reordering the rows moves the towers on every stage.
constexpr SlotRow kSlots[MapLayout::kSlots] = {
    {Constants::STATUE, false}, {Constants::WATER, true}, {Constants::FIRE, false},
    {Constants::LIGHT, false},  {Constants::DARK, false}, {Constants::STATUE, false}};

// The part of `rect` inside `area` (empty when they do not meet).
engine::Rect2 clipped(engine::Rect2 rect, engine::Rect2 area) {
  const engine::Vector2 low{std::max(rect.position.x, area.position.x), std::max(rect.position.y, area.position.y)};
  const engine::Vector2 high{std::min(rect.end().x, area.end().x), std::min(rect.end().y, area.end().y)};
  // When the two do not meet, `high` lies below `low`, and the 0 keeps the size from going
  // negative. A piece from x -17 to 17 in an area that starts at 0 becomes 0 to 17.
  return {low, {std::max(0.0, high.x - low.x), std::max(0.0, high.y - low.y)}};
}

void add_rect(engine::Node2D& parent, engine::Rect2 rect, engine::Color colour) {
  auto* corner = parent.add_child_new<engine::Node2D>("Piece");
  corner->position = rect.position;
  auto* fill = corner->add_child_new<engine::ColorRect>("Fill", colour);
  fill->set_rect({{0, 0}, rect.size});
  // The fills cover the play area, so they must not catch the mouse.
  fill->mouse_filter = engine::MouseFilter::Ignore;
}

}  // namespace

// Only the number is kept here; the children wait for `ready`, because finding the assets folder
// needs the tree's services.
LevelMapHandler::LevelMapHandler(int stage) : engine::Node2D("level_1_" + std::to_string(stage)), stage_(stage) {}

std::string LevelMapHandler::scene_path(int stage) { return std::string(kScenePathPrefix) + std::to_string(stage); }

void LevelMapHandler::build(const MapLayout& layout) {
  // The ground under every look, so a level without a variant (a second digit of 0) has one too.
  add_rect(*add_child_new<engine::Node2D>("Ground"), kPlayArea, kGround);
  // The looks are named from "1" up and all start hidden. `variant_of` returns one of these names,
  // so the two have to stay in step.
  for (std::size_t i = 0; i < MapLayout::kVariants; ++i) {
    auto* look = add_child_new<engine::Node2D>(std::to_string(i + 1));
    look->hide();
    const VariantLayout& variant = layout.variants[i];
    add_rect(*look, kPlayArea, variant.ground);
    for (const DecorLayout& piece : variant.decor) {
      auto* decor = look->add_child_new<engine::Sprite2D>("Decor", "Sprites/Maps/Decor/" + piece.kind + ".png");
      decor->position = piece.position;
      decor->size = {40, 40};
    }
  }
  draw_path(layout.path);
  auto* corpses = add_child_new<engine::Node2D>("DeadBodiesNode");
  corpses->add_to_group("dead_bodies_node");

  gold_chests_ = add_child_new<engine::Node2D>("GoldChests");
  for (engine::Vector2 point : layout.gold_chests) gold_chests_->add_child_new<GoldChest>()->position = point;
  for (const GateLayout& gate_layout : layout.gates) {
    auto gate = std::make_unique<Gates>();
    gate->position = gate_layout.position;
    gate->level = gate_layout.level;
    gate->health = gate_layout.health;
    gate->flip_h = gate_layout.flip_h;
    add_child(std::move(gate));
  }
  path_ = add_child_new<engine::Path2D>("Path", layout.path);

  towers_ = add_child_new<engine::Node2D>("Towers");
  for (std::size_t i = 0; i < MapLayout::kSlots; ++i)
    towers_->add_child_new<engine::Node2D>("slot_" + std::to_string(i + 1))->position = layout.slots[i];
  towers_->add_child_new<engine::Node2D>("BOSS")->position = layout.boss;

  end_ = add_child_new<engine::Area2D>("End");
  end_->collision_layer = collision::kNone;
  end_->collision_mask = collision::kBody;
  // The layout gives the corner of the end area, while the shape is centred on its node. A corner
  // at (100, 200) with size 40 by 60 puts the node at (120, 230).
  end_->position = layout.end.position + layout.end.size / 2;
  end_->add_child(engine::CollisionShape2D::rectangle(layout.end.size));
  end_->area_entered.connect(this, [this](engine::Area2D* area) { on_end_entered(area); });

  auto* counter_holder = add_child_new<engine::Node2D>("CreepsToNextLevel");
  counter_holder->position = layout.counter;
  counter_ = counter_holder->add_child_new<engine::Label>("Current", "0");
  counter_->font_size = 22;
  counter_player_ = counter_holder->add_child(battle_player("AnimationPlayer", BattlePlayer::Counter));
}

// The road under the path: a strip per straight piece, a row of squares along a slanted one, over
// a dark rim a little wider; the road ends at the play area, so it never runs over the shell's top
// bar or the deck bar.
void LevelMapHandler::draw_path(const std::vector<engine::Vector2>& points) {
  auto* road = add_child_new<engine::Node2D>("Road");
  // The whole rim, 42 pixels wide, is laid before any of the 34 pixel road. Doing both piece by
  // piece would let the rim of one piece cut across the road of the one before.
  for (const auto& [width, colour] : {std::pair{kRoadWidth + 2 * kRoadEdge, kRoadRim}, std::pair{kRoadWidth, kRoad}}) {
    const engine::Vector2 half{width / 2, width / 2};
    for (std::size_t i = 1; i < points.size(); ++i) {
      const engine::Vector2 a = points[i - 1], b = points[i];
      if (a.x == b.x || a.y == b.y) {
        const engine::Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        const engine::Vector2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
        // The strip reaches half a width past both points, which fills the corner where two pieces
        // meet. From (0, 100) to (200, 100) the road runs from x -17 to 217 and y 83 to 117 before
        // clipping.
        add_rect(*road, clipped({low - half, high - low + half * 2}, kPlayArea), colour);
        continue;
      }
      // Two equal points take the straight branch above, so the length is never 0 in the division
      // below. Squares 34 pixels wide every 11.3 pixels overlap enough to look like a band.
      const double length = (b - a).length();
      for (double along = 0; along <= length; along += kRoadWidth / 3)
        add_rect(*road, clipped({a + (b - a) * (along / length) - half, half * 2}, kPlayArea), colour);
    }
  }
}

// The look follows the second digit from the left, not the last one: level 7 gives "1", 37 gives
// "7", 125 gives "2", and 40 or 305 gives an empty string, which means bare ground.
std::string LevelMapHandler::variant_of(std::int64_t level) {
  if (level < 10) return "1";
  const std::string digits = std::to_string(level);
  return digits[1] == '0' ? std::string() : std::string(1, digits[1]);
}

// Null when the level has no look of its own, and also when the map failed to load.
engine::Node2D* LevelMapHandler::shown_variant() const {
  for (std::size_t i = 0; i < MapLayout::kVariants; ++i) {
    auto* look = get_node<engine::Node2D>(std::to_string(i + 1));
    if (look && look->visible) return look;
  }
  return nullptr;
}

MapHost* LevelMapHandler::host() const {
  // Null when the map is not placed under a host; creeps reaching the end are then still removed,
  // but hit nothing.
  return dynamic_cast<MapHost*>(parent() ? parent()->parent() : nullptr);
}

// ---- Start-up ------------------------------------------------------------------------------------

void LevelMapHandler::ready() {
  const engine::Settings* settings = tree()->service<engine::Settings>();
  const std::string assets = settings ? settings->get_string(engine::setting::kAssetsDir, "assets") : "assets";
  engine::ParseResult<MapLayout> layout = load_map_layout(map_file(assets, scene_path(stage_)));
  if (!layout) {
    engine::log_error("map not loaded: " + layout.error);
    // Nothing has been built at this point, and all that follows needs the nodes from `build`.
    return;
  }
  build(*layout.value);
  Global& g = global(*tree());
  // Consumables used on the previous map do not carry over to this one.
  g.active_consumables = {};
  add_child_new<FullBlackToTransition>();
  if (const std::string variant = variant_of(g.currentLevel); !variant.empty())
    get_node<engine::Node2D>(variant)->show();
  keep_gold_chests(g);
  place_towers();
}

void LevelMapHandler::keep_gold_chests(Global& g) {
  // The chance to stay is 20 percent plus the player's gold drop rate, so a rate of 15 makes it
  // 35. The chests share the list, but each has its own pick.
  const std::vector<int> draw = Global::create_drop_rate(20 + g.player_resources.gold_drop_rate);
  for (engine::Node* chest : gold_chests_->children()) {
    const int* pick = g.get_random(draw);
    if (!pick || *pick == 0) gold_chests_->remove_child(chest);
  }
}

void LevelMapHandler::place_towers() {
  for (std::size_t i = 0; i < MapLayout::kSlots; ++i) {
    auto tower = std::make_unique<Tower>();
    tower->type = std::string(kSlots[i].type);
    tower->tower_position = towers_->get_node<engine::Node2D>("slot_" + std::to_string(i + 1))->position;
    // On stage 1 the fourth and fifth slots, light and dark, get a raised z index.
    tower->z_index_ = (stage_ == 1 && (i == 3 || i == 4)) ? 10 : 0;
    if (kSlots[i].freezes) {
      tower->freeze = true;
      tower->freeze_time = 5;
      tower->freeze_factor = 5;
    }
    towers_->add_child(std::move(tower));
  }
  // The boss tower stands on the last stage only, although `build` adds a `BOSS` marker on every
  // stage.
  if (stage_ != kStages) return;
  auto boss = std::make_unique<Tower>();
  boss->type = std::string(Constants::BOSS);
  boss->tower_position = towers_->get_node<engine::Node2D>("BOSS")->position;
  towers_->add_child(std::move(boss));
}

// ---- End area ------------------------------------------------------------------------------------

int LevelMapHandler::critical_damage_rune() const { return draw_critical_hit(global(*tree())); }

void LevelMapHandler::on_end_entered(engine::Area2D* area) {
  Unit* creep = creep_at(area);
  // `leave_stage` also acts as the claim on the creep: when it returns false, the creep is left
  // alone, so it cannot hit twice.
  if (!creep || !creep->leave_stage()) return;
  const bool is_critical = critical_damage_rune() == 1;
  // A critical hit doubles the attack, so 15 becomes 30.
  const Number hit = is_critical ? creep->attack * 2 : creep->attack;
  if (MapHost* main = host()) {
    main->attack_boss(hit, is_critical, creep->poison_attack);
    main->creep_reach_end();
  }
  creep->queue_free();
  // The label's text is itself the count. It goes from "0" to "5" and then stays there without
  // playing the clip, while the host is still told of each further creep.
  const std::int64_t shown = std::atoll(counter_->text.c_str());
  if (shown < kCounterTop) {
    counter_->text = std::to_string(shown + 1);
    counter_player_->play("add_creep");
  }
}

}  // namespace game
