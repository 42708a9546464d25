// The arena's scene, its opening in both modes and what the battle actors call. The frame steps,
// the zones and the ends of a fight are in arena_frame.cpp.

#include "game/arena/boss_challenge.h"

#include <memory>
#include <string>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/path2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/arena/arena_layout.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_at.h"
#include "game/battle/critical_hit.h"
#include "game/battle/deck_sender.h"
#include "game/battle/map_layout.h"
#include "game/battle/spawn.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_host.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

constexpr ui::Box kDeckBackground{0, 824, 576, 104};
constexpr ui::Box kDeck{0, 826, 576, 100};
constexpr ui::Box kBossName{12, 72, 196, 30};  // the field's top left corner, clear of the boss's bar
constexpr ui::Box kIndicator{0, 400, 576, 110};
// The names stay opaque for the first half of this time and fade out over the second.
constexpr double kIndicatorSeconds = 2.5;
constexpr engine::Color kPanelColour = engine::Color::rgb8(34, 30, 44);

// Adds a plain coloured box under the parent. It ignores the mouse, so ground and roads take no
// clicks meant for something else.
engine::ColorRect* rect(engine::Node& parent, std::string name, engine::Rect2 box, engine::Color colour) {
  auto* fill = parent.add_child_new<engine::ColorRect>(std::move(name), colour);
  ui_build::place(*fill, {box.position.x, box.position.y, box.size.x, box.size.y});
  fill->mouse_filter = engine::MouseFilter::Ignore;
  return fill;
}

// The ground of the play area and a road strip under each straight piece of each lane.
void draw_backdrop(engine::Node& parent, const arena::BackdropRow& row, const arena::ArenaMap& map) {
  // The node carries the row's name, which is how backdrop() finds it. It starts hidden, and the
  // opening of the mode shows the one it needs.
  auto* look = parent.add_child_new<engine::Control>(std::string(row.name));
  look->mouse_filter = engine::MouseFilter::Ignore;
  look->hide();
  rect(*look, "Ground", kPlayArea, row.ground);
  // Only a map with an opponent's lane has two halves. The opponent's ground covers the first one,
  // from the top of the play area down to the border line.
  if (!map.opponent_lane.points.empty()) {
    const engine::Rect2 top{kPlayArea.position, {kPlayArea.size.x, arena::kDungeonsBorder - kPlayArea.position.y}};
    rect(*look, "OpponentGround", top, arena::kOpponentGround);
  }
  const engine::Vector2 half{arena::kRoadWidth / 2, arena::kRoadWidth / 2};
  for (const arena::Lane* lane : {&map.player_lane, &map.opponent_lane}) {
    // Starting at 1 pairs each point with the one before it, and an empty lane draws nothing.
    for (std::size_t i = 1; i < lane->points.size(); ++i) {
      const engine::Vector2 a = lane->points[i - 1], b = lane->points[i];
      const engine::Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
      const engine::Vector2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
      // The box around both points grows by half a road width on every side, so neighbouring
      // strips overlap and fill the corners. From (40, 780) to (536, 780) it starts at (21, 761)
      // and measures 534 by 38. A slanted piece would fill its whole bounding box, so lanes must
      // run straight across or straight up.
      rect(*look, "Road", {low - half, high - low + half * 2}, row.road);
    }
  }
}

// A zone looks for bodies through its mask but sits on no layer itself, so it detects creeps
// without being something to hit.
engine::Area2D* add_zone(engine::Node& parent, std::string name, engine::Rect2 box) {
  auto* zone = parent.add_child_new<engine::Area2D>(std::move(name));
  zone->collision_layer = collision::kNone;
  zone->collision_mask = collision::kBody;
  // The layout gives a corner and a size, while the node stands at the centre of its shape: the
  // challenge's reveal zone at (0, 590), sized 576 by 20, is placed at (288, 600).
  zone->position = box.position + box.size / 2;
  zone->add_child(engine::CollisionShape2D::rectangle(box.size));
  return zone;
}

// A dungeon's decoration: one hidden node per level 2 to 5, its pieces around the boss's slot.
engine::Node2D* add_decor(engine::Node& parent, std::string name, engine::Vector2 boss) {
  auto* decor = parent.add_child_new<engine::Node2D>(std::move(name));
  for (const arena::DungeonDecor& level : arena::kDungeonDecor) {
    // The level number is the node's name, and show_dungeon_decor looks it up by that.
    auto* look = decor->add_child_new<engine::Node2D>(std::to_string(level.level));
    look->hide();
    for (const arena::DecorPiece& piece : level.pieces) {
      auto* sprite = look->add_child_new<engine::Sprite2D>("Decor", "Sprites/Maps/Decor/" + std::string(piece.kind) + ".png");
      sprite->position = boss + piece.offset;
      sprite->size = {40, 40};
    }
  }
  return decor;
}

}  // namespace

// Builds only what both modes share. Whatever depends on the game state or the language waits for
// ready(), which reads both through the tree.
BossChallenge::BossChallenge(std::string name) : engine::Control(std::move(name)) {
  add_to_group(kGroup);
  ui_build::fill(*this);
  // The names, the deck and the covers stand over the field and whatever walks on it.
  canvas_layer = draw_layer::kUi;
  // The field is laid out as the fight opens, when the game state names the mode.
  add_child_new<engine::Node2D>("Field")->canvas_layer = draw_layer::kWorld;
  ui_build::add<engine::ColorRect>(*this, kDeckBackground, "DeckBackground", kPanelColour);
  deck_ = ui_build::add<DeckSender>(*this, kDeck);
  // Added after the deck, so the overlays stand above it.
  build_overlays();
  // The frame steps start these timers. The spawn length given here is only the initial one, as
  // spawn_opponent passes a new length with each start.
  spawn_timer_ = add_child_new<engine::Timer>("SpawnTimer", arena::kOpponentSpawnSeconds, true);
  exit_timer_ = add_child_new<engine::Timer>("ExitTimer", arena::kExitSeconds, true);
  transition_timer_ = add_child_new<engine::Timer>("TransitionTimer", arena::kTransitionSeconds, true);
  // This is the way out of a lost boss challenge. Without a screen host the music still stops, but
  // no menu opens.
  exit_timer_->timeout.connect(this, [this] {
    utils(*tree()).stop_all_music();
    if (auto* shell = ui::screen_host(*tree())) shell->main_menu();
  });
  transition_timer_->timeout.connect(this, [this] { show_result(); });
}

void BossChallenge::build_overlays() {
  players_indicator_ = ui_build::add<engine::ColorRect>(*this, kIndicator, "PlayersIndicator", kPanelColour);
  players_indicator_->mouse_filter = engine::MouseFilter::Ignore;
  players_indicator_->hide();
  player_name_ = ui_build::add_centred_label(*players_indicator_, "PlayerName", {0, 10, 576, 30}, {.font_size = 24, .middle = true});
  ui_build::add_centred_label(*players_indicator_, "Versus", {0, 42, 576, 26}, {.font_size = 20, .middle = true})->text = "VS";
  opponent_name_ = ui_build::add_centred_label(*players_indicator_, "OpponentName", {0, 70, 576, 30}, {.font_size = 24, .middle = true});
  indicator_player_ = players_indicator_->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  // Twice the remaining share, capped at 1, gives the alpha: it is 1 until 1.25 seconds, 0.5 at
  // 1.875 and 0 at 2.5, where the panel is also hidden.
  indicator_player_->add_animation("Start", {kIndicatorSeconds, false, {}, [this](double at) {
                                     players_indicator_->visible = at < kIndicatorSeconds;
                                     players_indicator_->modulate.a = std::min(1.0, 2 * (1 - at / kIndicatorSeconds));
                                   }});

  // Starts fully transparent and covers the whole window, so it must let the mouse through even
  // while no flash plays.
  skill_flash_ = add_child_new<engine::ColorRect>("SkillFlash", engine::Color{0, 0, 0, 0});
  ui_build::fill(*skill_flash_);
  skill_flash_->mouse_filter = engine::MouseFilter::Ignore;
  flash_player_ = skill_flash_->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  for (const arena::FlashRow& row : arena::kFlashes) {
    // Each animation keeps its own copy of the row. The tint's alpha falls in a straight line to
    // 0: "Death" starts at 0.65 and is at 0.325 after 0.3 of its 0.6 seconds. The cap keeps a late
    // step from turning the alpha negative.
    flash_player_->add_animation(std::string(row.name), {row.seconds, false, {}, [this, row](double at) {
                                   engine::Color tint = row.tint;
                                   tint.a *= 1 - std::min(1.0, at / row.seconds);
                                   skill_flash_->color = tint;
                                 }});
  }

  // An empty holder until a PVP fight is decided, when pvp_frame puts the transition effect in it.
  transition_ = add_child_new<engine::Control>("Transition");
  ui_build::fill(*transition_);
  transition_->mouse_filter = engine::MouseFilter::Ignore;

  // Hidden until lose() shows it. Title and Hint get their words in ready(), which finds them by
  // these node names.
  lost_ = add_child_new<engine::ColorRect>("Lost", engine::Color{0, 0, 0, 0.75});
  ui_build::fill(*lost_);
  lost_->hide();
  ui_build::add_centred_label(*lost_, "Title", {0, 380, 576, 60}, {.font_size = 48, .middle = true})->font_color = engine::Color::rgb8(230, 70, 60);
  ui_build::add_centred_label(*lost_, "Hint", {40, 450, 496, 60}, {.font_size = 20, .middle = true});
}

// Slots count from 1, as in ArenaMap. The result is null until build_field has made the towers
// node.
engine::Node2D* BossChallenge::slot(int n) const {
  return towers_ ? towers_->get_node<engine::Node2D>("slot_" + std::to_string(n)) : nullptr;
}

engine::Control* BossChallenge::backdrop(std::string_view name) const {
  return backdrops_ ? backdrops_->get_node<engine::Control>(name) : nullptr;
}

// The challenge has a single tower, so the first of the group is its boss. A PVP fight has
// several, so hit_boss picks its target there by colour instead.
Tower* BossChallenge::boss() const { return tree() ? tree()->first_in_group<Tower>("towers") : nullptr; }

// Lays out the field for the chosen map, after ready() has set pvp_. The children go in from the
// ground up: backdrops, decorations, dead bodies, lanes, then towers, so later ones stand over
// earlier ones.
void BossChallenge::build_field(const arena::ArenaMap& map) {
  auto* field = get_node<engine::Node2D>("Field");
  backdrops_ = field->add_child_new<engine::Node2D>("Backdrops");
  if (pvp_) {
    draw_backdrop(*backdrops_, arena::kDuelBackdrop, map);
  } else {
    for (const arena::BackdropRow& row : arena::kBackdrops) draw_backdrop(*backdrops_, row, map);
  }
  // Entries 0 and 5 are slots 1 and 6, the two bosses' places. On the challenge's map the second
  // lies off the field, and its decoration stays hidden.
  opponent_decor_ = add_decor(*field, "OpponentDecoration", map.slots[0]);
  player_decor_ = add_decor(*field, "PlayerDecoration", map.slots[5]);
  field->add_child_new<engine::Node2D>("DeadBodiesNode")->add_to_group("dead_bodies_node");
  player_lane_ = field->add_child_new<engine::Path2D>("PlayerLane", map.player_lane.points);
  // The challenge has no such lane, which is why code that sends creeps down it tests the pointer
  // first.
  if (!map.opponent_lane.points.empty())
    opponent_lane_ = field->add_child_new<engine::Path2D>("OpponentLane", map.opponent_lane.points);
  towers_ = field->add_child_new<engine::Node2D>("Towers");
  for (std::size_t i = 0; i < map.slots.size(); ++i)
    towers_->add_child_new<engine::Node2D>("slot_" + std::to_string(i + 1))->position = map.slots[i];
  opponent_zone_ = add_zone(*field, "OpponentBossZone", map.opponent_boss_zone);
  player_zone_ = add_zone(*field, "PlayerBossZone", map.player_boss_zone);
  reveal_zone_ = add_zone(*field, "RevealZone", map.reveal_zone);
  // The colour passed is that of the creeps the zone takes, not of its owner: the player's creeps
  // are blue and end at the opponent's boss, the opponent's are red and end at the player's.
  opponent_zone_->area_entered.connect(this, [this](engine::Area2D* area) { on_zone(area, Constants::BLUE); });
  player_zone_->area_entered.connect(this, [this](engine::Area2D* area) { on_zone(area, Constants::RED); });
  // Applies to creeps of both colours, and unlike the boss zones it does not take them off the
  // lane.
  reveal_zone_->area_entered.connect(this, [](engine::Area2D* area) {
    if (Unit* creep = creep_at(area)) creep->set_collision();
  });
}

// ---- Opening -------------------------------------------------------------------------------------

void BossChallenge::ready() {
  // The order matters: the mode is read first because the map depends on it, and the field is
  // built before either opening, since both look up slots and backdrops in it.
  Global& g = global(*tree());
  const Utils& sound = utils(*tree());
  pvp_ = g.game_state == Constants::PLAYER_DUNGEON;
  if (pvp_) {
    g.last_screen = "PVP_BUTTON";
    // Counted as the fight opens, so one that is left early counts as played too.
    g.player_dungeon.times_played += 1;
  }
  // Must come before the openings, as each of them starts its own music.
  sound.stop_all_music();
  const ScreenText text(tree());
  lost_->get_node<engine::Label>("Title")->text = text.tr("DEFEAT");
  lost_->get_node<engine::Label>("Hint")->text = text.tr("ARENA_LOST_HINT");
  build_field(pvp_ ? arena::duel_map() : arena::boss_map());
  if (pvp_) open_pvp(g);
  else open_boss_challenge(g);
}

void BossChallenge::open_boss_challenge(Global& g) {
  g.last_screen = "BOSS_BUTTON";
  utils(*tree()).play_music("Boss");
  // Without a selected boss the fight opens on the first backdrop with an empty name.
  const std::int64_t index = g.selected_boss ? g.selected_boss->index : 0;
  if (engine::Control* look = backdrop(arena::backdrop_for(index))) look->show();
  engine::Label* name = ui_build::add_label(*this, "BossName", kBossName);
  name->font_size = 22;
  name->text = g.selected_boss ? g.selected_boss->name : std::string();
  move_child(name, 1);  // over the field, beneath the deck and the overlays
  deck_->add_deck_senders(g, false);
  // All fields are set before add_child, since joining the tree may already run the tower's own
  // setup.
  auto boss = std::make_unique<Tower>();
  boss->game_mode = std::string(Constants::BOSS_CHALLANGE);
  boss->type = std::string(Constants::BOSS);
  boss->is_shadow = g.is_shadow;
  boss->tower_position = slot(1)->position;
  towers_->add_child(std::move(boss));
}

// Opens the fight between two dungeons: the opponent's comes from the parameters handed to this
// scene, the player's from the game state.
void BossChallenge::open_pvp(Global& g) {
  utils(*tree()).play_music("PVP");
  if (engine::Control* look = backdrop(arena::kDuelBackdrop.name)) look->show();
  player_name_->text = g.player_name;
  opponent_name_->text = player_info.name;
  players_indicator_->show();
  indicator_player_->play("Start");
  // Without parameters the opponent gets a default dungeon instead of stopping the opening.
  const PvpDungeon opponent = player_dungeon_params.value_or(PvpDungeon{});
  show_dungeon_decor(*opponent_decor_, opponent.level);
  show_dungeon_decor(*player_decor_, g.player_dungeon.level);

  data_units_ = Utils::uncompress_units(units_enemy);
  enemy_items_ = Utils::uncompress_available_equips(available_equips_enemy);
  // Needs both tables unpacked above: the units say what each creep wears, the items what the
  // opponent really owns. pvp_frame later builds the send list from the same units.
  equipments_enemy_ = arena::opponent_equipment(deck_enemy, data_units_, enemy_items_);

  deck_->add_deck_senders(g, false);
  // The senders are made and then hidden, so the player has no buttons to press in this mode, and
  // idle_auto goes on with it.
  deck_->hide();
  g.idle_auto = true;
  // The offset 0 fills slots 1 to 5 and 5 fills slots 6 to 10. Each side's towers get the colour
  // that their boss's zone takes, so the opponent's are blue and the player's red.
  set_towers_boss(opponent, 0, Constants::BLUE);
  set_towers_boss(g.player_dungeon, 5, Constants::RED);
  // A result left from an earlier fight would make fighting() false and send pvp_frame straight to
  // the transition.
  g.player_dungeon.victory.reset();
}

void BossChallenge::show_dungeon_decor(engine::Node2D& decor, std::int64_t level) {
  if (level <= 1) return;
  // A level with no decoration of its own, such as 6, shows nothing.
  if (engine::Node2D* look = decor.get_node<engine::Node2D>(std::to_string(level))) look->show();
}

// Places one dungeon's boss and towers, with `player` as the slot offset of its side. The boss
// takes slot 1 + player, so 1 or 6.
void BossChallenge::set_towers_boss(const PvpDungeon& parameter, int player, std::string_view team) {
  const Global& g = global(*tree());
  auto boss = std::make_unique<Tower>();
  boss->player_dungeon_params = parameter;
  boss->game_mode = std::string(Constants::PLAYER_DUNGEON);
  boss->type = std::string(Constants::BOSS);
  // When no entry bears the selected name, boss_params keeps its default. If several do, the last
  // one stands.
  for (const PvpBossLevel& entry : parameter.bosses)
    if (entry.name == parameter.selected_boss) boss->boss_params = entry;
  // A boss without an entry in boss_fire keeps the tower's default attack sprite.
  if (const std::string_view* fire = g.boss_fire.find(parameter.selected_boss)) boss->attack_sprite = std::string(*fire);
  boss->team = std::string(team);
  boss->tower_position = slot(1 + player)->position;
  towers_->add_child(std::move(boss));
  // The slots "1" to "4" in stored order, on arena slots 2 to 5 past the offset.
  for (std::size_t i = 0; i < parameter.towers.size(); ++i) {
    const PvpTowerSlot& tower = parameter.towers.values[i];
    const auto n = std::int64_t(i + 1);
    // The extra 1 skips the boss's slot: the third tower of the player's side has n = 3 and stands
    // on slot 3 + 1 + 5 = 9.
    add_tower(n, tower.element, int(n) + 1 + player, team, tower.level);
  }
}

void BossChallenge::add_tower(std::int64_t index, std::string_view type, int slot_number, std::string_view team,
                              std::int64_t level) {
  engine::Node2D* place = slot(slot_number);
  // A tower past the last slot is left out, so a dungeon with too many towers still opens.
  if (!place) return;
  auto tower = std::make_unique<Tower>();
  tower->player_dungeon_params = player_dungeon_params.value_or(PvpDungeon{});
  tower->game_mode = std::string(Constants::PLAYER_DUNGEON);
  tower->type = std::string(type);
  tower->level = level;
  tower->team = std::string(team);
  tower->index = index;
  tower->tower_position = place->position;
  towers_->add_child(std::move(tower));
}

// ---- What the battle actors call -----------------------------------------------------------------

void BossChallenge::send_new_unit(std::int64_t unit_id) {
  // A send that arrives before the field is built or after the fight is decided is dropped.
  if (!player_lane_ || !fighting()) return;
  // The qualifier picks the free function. The bare name would find this method instead.
  game::send_new_unit(*player_lane_, global(*tree()), unit_id);
}

// Covers two moments: the scene has ended, or a PVP result is set and the transition is still
// running, when ended_ is not yet true.
bool BossChallenge::fighting() const { return !ended_ && !global(*tree()).player_dungeon.victory; }

// Makes a creep the opponent's. Both callers do this before the creep joins the lane, so it never
// walks there in the player's colour.
void BossChallenge::dress_as_opponent(Unit& creep, std::int64_t id) const {
  creep.team = std::string(Constants::RED);
  creep.enemy_runes = enemy_runes;
  creep.available_equips_enemy = available_equips_enemy;
  // Looked up by the creep actually spawned, so creep 10 sent by the Witch rule has no slots
  // unless the deck holds it as well.
  creep.equipments_enemy = arena::slots_of(equipments_enemy_, id);
  creep.enemy_colors = enemy_colors;
}

// Raised bodies join the player's lane under the same conditions as bought sends, and the body is
// not even made once the fight is over.
void BossChallenge::add_new_unit(const CreepRecord& record, Unit* necro) {
  if (player_lane_ && fighting()) player_lane_->add_child(raised_body(record, necro));
}

void BossChallenge::add_new_enemy_unit(const CreepRecord& record, Unit* necro) {
  // The challenge has only the player's lane, so the body goes there undressed.
  if (!pvp_) {
    add_new_unit(record, necro);
    return;
  }
  if (!opponent_lane_ || !fighting()) return;
  // The opponent's raised body fights for the opponent, with its runes and items, so it can reach
  // the player's boss and be freed like any other of its creeps.
  std::unique_ptr<Unit> body = raised_body(record, necro);
  dress_as_opponent(*body, record.id);
  opponent_lane_->add_child(std::move(body));
}

// The name has to be one of the kFlashes rows, as build_overlays registers no other animation.
void BossChallenge::player_flash(std::string_view flash) { flash_player_->play(flash); }

// hit_boss reads 1 as a critical hit and doubles the creep's attack; another value leaves the
// attack as it is.
int BossChallenge::critical_damage_rune() const { return draw_critical_hit(global(*tree())); }

}  // namespace game
