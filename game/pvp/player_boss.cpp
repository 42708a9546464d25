/*
 * Builds the boss panel and keeps it in step with the global player state. position_ is the index
 * of the boss on view; next and back move it and then call show, which writes the texts and also
 * stores that boss as the selected one. Purchases change the global dungeon and dragon stones
 * directly. process runs each frame to refresh the price, Back and Start, while Next changes only
 * when the player pages.
 */
#include "game/pvp/player_boss.h"

#include <algorithm>
#include <memory>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/pvp/dungeon_rules.h"
#include "game/pvp/player_challenge.h"
#include "game/pvp/pvp_layout.h"
#include "game/pvp/pvp_look.h"
#include "game/pvp/searching.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = pvp_layout;

namespace {

constexpr pvp::BossScales kPanelScales{3, 3.5, 5};
constexpr std::size_t kLastBoss = kBossCount - 1;

// An unusable button stays in view but faded, so the layout does not shift; hiding the paging
// buttons altogether is left to ready.
void show_paging(engine::Button& button, bool usable) {
  button.disabled = !usable;
  button.modulate.a = usable ? 1.0 : pvp::kHalfShown;
}

}  // namespace

PlayerBoss::PlayerBoss() : engine::Control("PlayerBoss") {
  // The panel covers the screen, so that the search, the fight and the result opened over it do;
  // its controls sit in the frame.
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  engine::Panel* frame = ui_build::add_panel(*this, "Frame", layout::kBossPanel);
  frame->mouse_filter = engine::MouseFilter::Ignore;
  name_ = ui_build::add_label(*frame, "Name", layout::kBossName);
  name_->horizontal_alignment = engine::HAlign::Center;
  name_->font_size = 26;
  level_ = ui_build::add_label(*frame, "Level", layout::kBossLevel);
  level_->horizontal_alignment = engine::HAlign::Center;
  figure_ = pvp::add_boss_figure(*frame, "Boss", layout::kBossFigureArea);
  back_ = ui_build::add_button(*frame, "Back", layout::kBossBack, "<");
  back_->pressed.connect(this, [this] { back(); });
  next_ = ui_build::add_button(*frame, "Next", layout::kBossNext, ">");
  next_->pressed.connect(this, [this] { next(); });
  health_ = ui_build::add_label(*frame, "Health", layout::kBossHealth);
  attack_ = ui_build::add_label(*frame, "Attack", layout::kBossAttack);
  skill_ = ui_build::add_label(*frame, "Skill", layout::kBossSkill);
  ui_build::add<engine::TextureRect>(*frame, layout::kBossCostIcon, "CostIcon", std::string(pvp::kDragonStonePicture))
      ->mouse_filter = engine::MouseFilter::Ignore;
  cost_ = ui_build::add_label(*frame, "Cost", layout::kBossCost);
  cost_->font_size = 22;
  level_up_ = captions_.bind("CREEP_LV_UP", ui_build::add_button(*frame, "LevelUp", layout::kBossLevelUp));
  level_up_->pressed.connect(this, [this] { level_up(); });
  start_ = captions_.bind("START_MATCH", ui_build::add_button(*frame, "Start", layout::kBossStart));
  start_->pressed.connect(this, [this] { start(); });
  animation_ = pvp::add_fade(*figure_, {"change_boss"});
  engine::Animation grow;
  grow.length = layout::kFadeSeconds;
  // Only the green channel moves, from 0.5 at the start through 0.75 halfway to 1 at the end, so
  // the figure returns to its normal colours. The figure pointer is captured by value.
  grow.on_update = [figure = figure_](double at) { figure->modulate.g = std::min(1.0, 0.5 + at / layout::kFadeSeconds / 2); };
  animation_->add_animation("level_up", std::move(grow));
}

// Takes up the stored guardian, or the first boss when the stored key is unknown. Paging is hidden
// until some boss is beaten, because next could not leave the first boss before that. The closing
// process(0) sets the price and button states without waiting for the first frame.
void PlayerBoss::ready() {
  Global& g = global(*tree());
  captions_.apply(tree());
  position_ = boss_index(g.player_dungeon.selected_boss).value_or(0);
  const bool any_beaten = std::any_of(g.bosses.begin(), g.bosses.end(), [](const BossProgress& boss) { return boss.completed; });
  next_->visible = any_beaten;
  back_->visible = any_beaten;
  show("change_boss");
  process(0);
}

// A boss without an entry in the dungeon costs 0, and level_up refuses to buy for it.
std::int64_t PlayerBoss::cost() const {
  const PvpBossLevel* boss = global(*tree()).player_dungeon.find_boss(boss_key(position_));
  return boss ? pvp::boss_level_up_cost(boss->level) : 0;
}

// Displaying a boss is also what selects it: the key is written to the dungeon before anything is
// drawn, so calling this merely to refresh the texts stores the selection too. A boss without a
// dungeon entry is shown at level 1. The health and attack figures are both scaled by that level
// through the same function.
void PlayerBoss::show(std::string_view animation) {
  Global& g = global(*tree());
  const std::string_view key = boss_key(position_);
  g.player_dungeon.selected_boss = std::string(key);
  const BossStats& stats = g.bosses_stats[position_];
  const PvpBossLevel* boss = g.player_dungeon.find_boss(key);
  const Number level = boss ? boss->level : 1;
  const ScreenText text(tree());
  pvp::show_boss(*figure_, layout::kBossFigureArea, key, kPanelScales);
  name_->text = text.tr(key);
  health_->text = text.tr("DEFAULT_HEALTH") + ": " +
                  Utils::format_number(Global::calculate_boss_player_damage(stats.health, level));
  attack_->text = text.tr("DEFAULT_ATTACK") + ": " +
                  Utils::format_number(Global::calculate_boss_player_damage(stats.attack, level));
  skill_->text = text.tr("DEFAULT_SKILL") + ": " + text.tr(stats.skill);
  level_->text = "LV. " + level.text();
  // Stopping first lets the same animation start over when the player pages or buys again before
  // it has finished.
  animation_->stop();
  animation_->play(animation);
}

void PlayerBoss::next() {
  // Only a boss beaten in the boss challenge opens the way to the one after it.
  const std::size_t wanted = position_ + (global(*tree()).bosses[position_].completed ? 1 : 0);
  // On an unbeaten boss wanted equals position_, so the same boss is shown again and Next stays
  // usable. If the last index were 4, pressing Next there with that boss beaten would give 5,
  // which is cut back to 4 and fades Next.
  const bool past_the_last = wanted > kLastBoss;
  position_ = past_the_last ? kLastBoss : wanted;
  show_paging(*next_, !past_the_last);
  show("change_boss");
}

void PlayerBoss::back() {
  // position_ is unsigned, so decrementing it at 0 would wrap round to a huge index.
  if (position_ == 0) return;
  --position_;
  // process never touches Next, so a Next faded at the last boss has to be restored here.
  show_paging(*next_, true);
  show("change_boss");
}

void PlayerBoss::level_up() {
  Global& g = global(*tree());
  PvpBossLevel* boss = g.player_dungeon.find_boss(boss_key(position_));
  if (!boss || bought_this_frame_) return;
  if (pvp::buy_level(boss->level, g.player_resources.dragon_stone, pvp::boss_level_up_cost(boss->level))) {
    // Set only after a successful purchase and cleared by process, so a refused attempt does not
    // use up the frame's one purchase.
    bought_this_frame_ = true;
    utils(*tree()).play_effect("Level Up");
  }
  // The level, health and attack texts are written only by show, so a purchase needs this call to
  // become visible.
  show("level_up");
}

void PlayerBoss::start() {
  // The disabled flag is tested here as well because start is public and can be called without the
  // button; this keeps the daily match limit in force. An existing search_ prevents a second
  // search from opening on top of the first.
  if (search_ || start_->disabled) return;
  // Under any other parent the cast gives null and the search opens without hiding anything.
  if (auto* dungeon = dynamic_cast<PlayerChallenge*>(parent())) dungeon->hide_dragon_stone();
  search_ = add_child(std::make_unique<searching>());
}

void PlayerBoss::process(double) {
  bought_this_frame_ = false;
  const Global& g = global(*tree());
  show_paging(*back_, position_ > 0);
  start_->disabled = g.player_dungeon.times_played >= pvp::kMatchesPerDay;
  pvp::show_price(*cost_, *level_up_, cost(), g.get_dragon_stone());
}

}  // namespace game
