/*
 * Runs one campaign stage from its opening fade to the screen that follows it. The constructor
 * builds the widgets; `ready` needs the tree, and fills them from the global state before loading
 * the map. Sends, raised bodies and arrivals come in through the host methods, while every physics
 * step updates the display and time scale and then tests for a win before a retry. `level_life`
 * links the two halves: arrivals or the boss's health lower it, and `check_win` acts when it
 * reaches zero. Each ending goes through `end_stage`, which sets `ended_`, and the entry points
 * check that flag because the level stays in the tree until its deferred freeing.
 */
#include "game/battle/campaign_level.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/2d/node2d.h"
#include "engine/2d/path2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/battle/campaign_rules.h"
#include "game/battle/deck_sender.h"
#include "game/battle/fast_forward.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/level_strip.h"
#include "game/battle/level_transition.h"
#include "game/battle/potion_bar.h"
#include "game/battle/reborn_button.h"
#include "game/battle/spawn.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/battle/unit_sender.h"
#include "game/rewards/chest.h"
#include "game/rewards/victory_prize.h"
#include "game/rewards/won_prize.h"
#include "game/state/constants.h"
#include "game/state/document_post.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/owned_request.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

constexpr std::int64_t kBossStage = 5;
constexpr double kRebirthScale = 14, kFastForwardScale = 2;
constexpr double kStartLevelSeconds = 1.0;
constexpr double kHalf = 0.5;
constexpr double kFlash = 0.3;

// The two arrays run in parallel: index i is the same rarity in both, and in the chest member
// arrays. The lower-case names are the keys given to `get_chest`.
constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "legendary"};
constexpr std::array<const char*, 4> kHolders = {"Common", "Uncommon", "Rare", "Legendary"};

// The screen: the map fills the play area; the deck bar sits between it and the shell's menu.
constexpr ui::Box kLevelStrip{0, 64, 576, CurrentLevelSection::kHeight};
constexpr ui::Box kLevelDesc{150, 100, 276, 22};
constexpr ui::Box kDeckBackground{0, 824, 576, 104};
constexpr ui::Box kDeck{0, 826, 576, 100};
constexpr ui::Box kFastForward{484, 104, 84, 56};
constexpr ui::Box kOnOff{484, 162, 84, 20};
constexpr ui::Box kReborn{484, 190, 84, 40};
// The gap is measured from top to top, so boxes 64 high stand 6 apart.
constexpr double kChestSize = 64, kChestTop = 104, kChestGap = 70;
constexpr engine::Color kOn = engine::Color::rgb8(173, 255, 47);  // green-yellow
constexpr engine::Color kOff = engine::Color::rgb8(230, 40, 40);

}  // namespace

Main::Main() : engine::Control("Main") {
  add_to_group("main");
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  // The strip, the deck and the buttons stand over the map and whatever walks on it.
  canvas_layer = draw_layer::kUi;
  level_map_ = add_child_new<engine::Node2D>("LevelMap");
  level_map_->canvas_layer = draw_layer::kWorld;
  level_strip_ = ui_build::add<CurrentLevelSection>(*this, kLevelStrip);
  level_desc_ = ui_build::add_centred_label(*this, "LevelDesc", kLevelDesc);
  ui_build::add<engine::ColorRect>(*this, kDeckBackground, "DeckBackground", engine::Color::rgb8(34, 30, 44));
  deck_ = ui_build::add<DeckSender>(*this, kDeck);
  build_chests();

  fast_forward_ = ui_build::add<engine::TextureButton>(*this, kFastForward, "FastForward");
  fast_forward_->texture_normal = "Sprites/UI/Misc/fast_forward.png";
  fast_forward_->pressed.connect(this, [this] { toggle_fast_forward(); });
  fast_forward_animation_ = fast_forward_->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  // "default": a flash of the display as the toggle switches.
  fast_forward_animation_->add_animation("default", {kFlash, false, {}, [this](double at) {
                                           const double glow = 1 + 0.5 * (1 - at / kFlash);
                                           fast_forward_->modulate = {glow, glow, glow, fast_forward_->modulate.a};
                                         }});
  fast_forward_quantity_ = ui_build::add_centred_label(*this, "FastForwardQuantity", {kFastForward.x, kFastForward.y + 34, 84, 22});
  on_off_ = ui_build::add_centred_label(*this, "OnOff", kOnOff, {.font_size = 14});
  reborn_ = ui_build::add<RebornButton>(*this, kReborn);
  reborn_->accepted.connect(this, [this] { rebirth(); });
  add_child_new<PotionBar>();

  black_transition_ = add_child_new<engine::ColorRect>("BlackTransition", engine::Color{0, 0, 0, 1});
  ui_build::fill(*black_transition_);
  black_transition_->mouse_filter = engine::MouseFilter::Ignore;
  level2_ = ui_build::add_centred_label(*black_transition_, "Level2", {0, 470, 576, 60}, {.font_size = 48});
  player_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  // The black cover fades from opaque to clear over one second of the clip.
  player_->add_animation("start_level", {kStartLevelSeconds, false, {}, [this](double at) {
                           black_transition_->modulate.a = 1 - at / kStartLevelSeconds;
                         }});
  player_->animation_finished.connect(this, [this](const std::string& name) {
    // Once the cover is gone, "start_level" must not be played again, as its step writes through
    // `black_transition_`. `level2_` is the cover's child and leaves with it, so it is used only
    // in `ready`.
    if (name == "start_level" && black_transition_) {
      remove_child(black_transition_);
      black_transition_ = nullptr;
    }
  });
  request_ = ui::add_request(*this, "HTTPRequest", [](const engine::HttpResponse&) {});
  save_timer_ = add_child_new<engine::Timer>("SaveTimer", kSaveSeconds, false);
  // Game time can run 14 times faster during a rebirth run, which would bring the 90-second save
  // round about every 6.4 seconds.
  save_timer_->set_real_time(true);
  save_timer_->set_autostart(true);
  save_timer_->timeout.connect(this, [this] { on_save_timeout(); });
}

// Builds one hidden holder per rarity, with tops at 104, 174, 244 and 314. `update_chests` shows a
// holder once the player has a box of that kind, and an empty rarity leaves its place free.
void Main::build_chests() {
  auto* holders = add_child_new<engine::Control>("Chests");
  holders->mouse_filter = engine::MouseFilter::Ignore;
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    auto* holder = ui_build::add<engine::Control>(*holders, {8, kChestTop + kChestGap * double(i), kChestSize, kChestSize},
                                                  kHolders[i]);
    holder->mouse_filter = engine::MouseFilter::Ignore;
    holder->hide();
    chests_[i] = ui_build::add<Chest>(*holder, {0, 0, kChestSize, kChestSize});
    auto* indicator = ui_build::add<engine::Control>(*holder, {kChestSize - 24, kChestSize - 20, 24, 20}, "QuantityIndicator");
    indicator->mouse_filter = engine::MouseFilter::Ignore;
    chest_counts_[i] = ui_build::add_centred_label(*indicator, "Quantity", {0, 0, 24, 20}, {.font_size = 14});
    chest_holders_[i] = holder;
  }
}

// ---- Stage start ---------------------------------------------------------------------------------

void Main::ready() {
  engine::SceneTree& scene_tree = *tree();
  Global& g = global(scene_tree);
  g.total_died_creeps = 0;
  total_wave = 0;
  // Sums the waves slot by slot, so waves of 10, 20 and 30 give 60. A deck id without a record in
  // `Units` adds nothing.
  for (std::int64_t id : g.deck)
    if (const CreepRecord* record = g.Units.find(id)) total_wave += record->wave_total;
  witch_is_equipped = std::find(g.deck.begin(), g.deck.end(), witch_id) != g.deck.end();
  reborn_->animation()->play("default");
  save_locally();
  deck_->add_deck_senders(g, witch_is_equipped);
  for (std::size_t i = 0; i < chests_.size(); ++i) {
    // The type is set before `_update_textures`, so that the textures are refreshed for the right
    // rarity.
    chests_[i]->type = std::string(kRarities[i]);
    chests_[i]->_update_textures();
  }
  const ScreenText text(&scene_tree);
  const std::string level = std::to_string(g.currentLevel);
  level_desc_->text = text.tr("LEVEL_DESC") + level + " - " + std::to_string(g.current_sub_level);
  level2_->text = level;
  show_toggle(g);
  player_->play("start_level");
  // Keeps the stage inside the maps that exist: a sub-level of 0 loads stage 1, and one past the
  // last loads the last.
  const int stage = int(std::clamp<std::int64_t>(g.current_sub_level, 1, LevelMapHandler::kStages));
  // If the scene cannot be made, `map_` stays null and the send methods drop their requests.
  if (auto made = scene_tree.scenes().instance_as<LevelMapHandler>(LevelMapHandler::scene_path(stage)))
    map_ = level_map_->add_child(std::move(made));
}

void Main::save_locally() {
  Save& store = save(*tree());
  std::optional<PlayData> record = store.load_play_data();
  if (!record) return;  // no file to write into yet: the shell's next save makes it
  // Only `data` is replaced; the rest of the loaded record is written back as it was read.
  record->data = global(*tree()).prepare_data_to_update();
  store.save_play_data(*record);
}

// ---- Sends and arrivals --------------------------------------------------------------------------

void Main::send_new_unit(std::int64_t unit_id) {
  if (ended_ || !map_ || !map_->path()) return;
  // The `game::` prefix is needed, since the member of the same name hides the free function here.
  game::send_new_unit(*map_->path(), global(*tree()), unit_id);
}

void Main::add_new_unit(const CreepRecord& record, Unit* necro) {
  if (ended_ || !map_ || !map_->path()) return;
  map_->path()->add_child(raised_body(record, necro));
}

void Main::attack_boss(Number damage, bool is_critical, bool is_poison) {
  if (ended_ || global(*tree()).current_sub_level != kBossStage) return;
  tree()->call_group_as<Tower>("boss", [&](Tower* boss) {
    // Health falls before `take_damage` runs, so that call finds the boss's new health.
    boss->health -= damage;
    boss->take_damage(damage, is_critical, is_poison);
  });
  // Mirrors the hit at once, so `level_life` is current even before the next physics step.
  follow_boss();
}

void Main::follow_boss() {
  if (global(*tree()).current_sub_level != kBossStage) return;
  // With no boss in the group the callback does not run, and `level_life` keeps its starting 5
  // instead of reading as a win.
  tree()->call_group_as<Tower>("boss", [&](Tower* boss) { level_life = boss_level_life(boss->health); });
}

void Main::creep_reach_end() {
  if (ended_ || global(*tree()).current_sub_level == kBossStage) return;
  // The fifth arrival brings the starting 5 to 0. The win itself is left to the next physics step,
  // and several arrivals in one step may take the value below zero, which `check_win` accepts.
  level_life -= 1;
}

// ---- The frame step ------------------------------------------------------------------------------

void Main::physics_process(double) {
  // A stage the shell has let go (the menu left it) neither wins nor retries: its creeps leaving
  // with it must not bring the campaign back over the screen the player chose.
  if (ended_ || is_queued_for_deletion()) return;
  Global& g = global(*tree());
  reborn_->visible = g.currentLevel >= g.reborn.level && g.game_state == Constants::IDLE && !g.reborn.is_active;
  // Comes before `update_fast_forward`, which reads `reborn.is_active` and may raise the scale set
  // here.
  update_time_scale(g);
  update_fast_forward(g);
  update_chests(g);
  // A boss that poison ticks brought down falls now, not at the next arrival: the last creep may
  // already be gone.
  follow_boss();
  check_win(g);
  // A won stage must not be retried in the same step, which could otherwise happen when the last
  // creep of the waves is the one that wins.
  if (!ended_) check_retry(g);
}

void Main::update_time_scale(Global& g) {
  // Reaching the goal ends the run: with a goal of 50, the step that sees level 50 sets the scale
  // to 1 and clears `is_active`, so the block below is skipped.
  if (g.reborn.goal <= g.currentLevel) {
    tree()->set_time_scale(1);
    g.reborn.is_active = false;
  }
  if (g.reborn.is_active) {
    tree()->set_time_scale(kRebirthScale);
    g.idle_auto = true;
  }
}

void Main::update_fast_forward(Global& g) {
  // Cleared on every step and set again only while running, so it drops as soon as any condition
  // fails.
  g.fast_forward.active = false;
  const bool shown = g.fast_forward.quantity > 0 && !g.reborn.is_active && g.game_state == Constants::IDLE;
  fast_forward_->visible = fast_forward_quantity_->visible = on_off_->visible = shown;
  if (!shown) return;
  // The toggle alone is not enough: without `idle_auto` the button is shown at half strength even
  // when switched on.
  const bool running = g.idle_auto && g.fast_forward_toggle;
  if (running) {
    tree()->set_time_scale(kFastForwardScale);
    g.fast_forward.active = true;  // the creeps' trail shows while it runs
  }
  fast_forward_->modulate.a = fast_forward_quantity_->modulate.a = running ? 1 : kHalf;
  fast_forward_quantity_->text = Utils::format_number(g.fast_forward.quantity);
}

void Main::toggle_fast_forward() {
  if (ended_) return;
  Global& g = global(*tree());
  // The flip comes first because `show_toggle` and `charge_for_toggle_on` both read the new state
  // from `g`.
  g.fast_forward_toggle = !g.fast_forward_toggle;
  show_toggle(g);
  fast_forward_animation_->play("default");
  charge_for_toggle_on(g);
}

// Sets the look straight away, for the stage start and for each press. While the button is shown,
// `update_fast_forward` then rewrites its alpha every step, but the "ON" or "OFF" text and its
// colour change only here.
void Main::show_toggle(const Global& g) {
  fast_forward_->modulate.a = g.fast_forward_toggle ? 1 : kHalf;
  on_off_->text = ScreenText(tree()).tr(g.fast_forward_toggle ? "ON" : "OFF");
  on_off_->font_color = g.fast_forward_toggle ? kOn : kOff;
}

void Main::update_chests(Global& g) {
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    const std::int64_t held = g.get_chest(kRarities[i]);
    chest_holders_[i]->visible = held > 0;
    chest_counts_[i]->text = std::to_string(held);
  }
}

void Main::check_win(Global& g) {
  if (level_life > 0) return;
  // The level advances before the next screen is chosen, so the transition or prize is built from
  // the updated state.
  g.update_level();
  std::unique_ptr<engine::Node> next;
  if (g.get_chest_flag) {
    // Read once: a prize screen left by the menu cannot make a later stage pay again.
    g.get_chest_flag = false;
    // Drawn before the props are built, so whatever the draw changes in `g` is there for
    // `campaign_victory_props` to read.
    draw_commander_coins(g);
    auto prize = std::make_unique<WonPrize>();
    prize->props = campaign_victory_props(g);
    next = std::move(prize);
    Quests& quest_store = quests(*tree());
    quest_store.update_quest_current_amount("kill_bosses", 1, true);
    quest_store.update_quest_current_amount("kill_bosses", 1, false);
  } else {
    next = std::make_unique<LevelTransition>();
  }
  end_stage(std::move(next));
  // Saved last, once the new level and the quest counts are in place. `tree()` still works here
  // because `end_stage` only queues the level for freeing.
  utils(*tree()).save();
}

void Main::check_retry(Global& g) {
  StageCounts counts;
  counts.level_life = level_life;
  counts.total_wave = total_wave;
  // The totals are rebuilt from the senders each step, so they start at zero. Two senders with 7
  // and 3 sent and 0 and 5 remaining give 10 sent and 5 remaining.
  total_wave_sent = 0;
  tree()->call_group_as<UnitSender>("unitsender", [&](UnitSender* sender) {
    total_wave_sent += sender->get_sent();
    counts.remaining += sender->get_remaining();
  });
  total_wave_remaining = counts.remaining;
  // A send under way and creeps still walking are passed along with the remaining count, so
  // `stage_retried` can judge more than empty senders.
  counts.send_in_flight = g.idle_auto_sending;
  counts.live_creeps = live_creeps();
  if (!stage_retried(counts)) return;
  // Noted before the transition joins the tree, so the value is there if the transition reads it
  // on entering.
  g.last_sub_level = g.current_sub_level;
  auto transition = std::make_unique<LevelTransition>();
  transition->is_retrying = true;
  end_stage(std::move(transition));
}

std::int64_t Main::live_creeps() const {
  std::int64_t live = 0;
  // Units that have left the stage can still be in the group, so they are passed over, as are
  // group members that are not a `Unit`.
  for (engine::Node* node : tree()->nodes_in_group("Creeps"))
    if (auto* creep = dynamic_cast<Unit*>(node); creep && !creep->has_left_stage()) ++live;
  return live;
}

void Main::rebirth() {
  if (ended_) return;
  Global& g = global(*tree());
  // Set here because `physics_process` returns early once the stage has ended, so
  // `update_time_scale` will not run again on this level.
  tree()->set_time_scale(kRebirthScale);
  g.idle_auto = true;
  g.last_sub_level = g.current_sub_level;
  // The level goes back first, so the transition shows the level the rebirth leads to; the run
  // starts after it, so the transition spends its charge as any other does.
  take_rebirth(g);
  auto transition = std::make_unique<LevelTransition>();
  transition->is_retrying = true;
  end_stage(std::move(transition));
  g.reborn.is_active = true;
}

// Callers check `ended_` first, as nothing here stops a second call from adding another screen.
// The flag is set before `next` joins the parent, so calls made back into this level while that
// happens are already refused. Without a parent, `next` is simply destroyed.
void Main::end_stage(std::unique_ptr<engine::Node> next) {
  ended_ = true;
  if (parent()) parent()->add_child(std::move(next));
  queue_free();
  // Bullets belong to the shell and not to this level, so they would outlive it and fly on over
  // the next screen.
  global(*tree()).clear_bullets();
}

void Main::on_save_timeout() {
  // The timer can still fire between the stage's end and its freeing; no document is posted then.
  if (!ended_) post_player_document(*request_, global(*tree()));
}

}  // namespace game
