/*
 * Settles a finished PVP match and shows its outcome until a timer leaves for the hub. The fight
 * hands over its input through set_result_input before the screen joins the tree, because ready
 * calls settle at once. Settle reads the victor from the global state, changes the score,
 * counters, records and stones there, and then posts the player document. Afterwards
 * physics_process just moves the shown number, and leave clears the victor and closes the screen.
 */
#include "game/pvp/result_pvp_match.h"

#include "engine/core/log.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/services/clock.h"
#include "engine/services/http_request.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/pvp/pvp_layout.h"
#include "game/pvp/pvp_look.h"
#include "game/state/daily_reset.h"
#include "game/state/document_post.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/owned_request.h"
#include "game/ui/screen_host.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = pvp_layout;

namespace {

using pvp::Outcome;

// The enum value serves as the index into panels_, so the three outcomes must keep the values 0 to
// 2.
std::size_t slot(Outcome outcome) { return static_cast<std::size_t>(outcome); }

// "blue": the opponent's boss fell; "red": the player's own. A result without a decided fight
// changes the score as a draw does: not at all.
Outcome outcome_of(const std::optional<std::string>& victory) {
  // An empty optional equals neither string and so ends as a draw.
  if (victory == "blue") return Outcome::win;
  if (victory == "red") return Outcome::loss;
  return Outcome::draw;
}

}  // namespace

ResultPVPMatch::ResultPVPMatch() : engine::Control("ResultPVPMatch") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  ui_build::add<engine::ColorRect>(*this, layout::kBetweenBars, "Background", engine::Color{0, 0, 0, 0.7});
  panels_[slot(Outcome::win)] = add_outcome_panel("Win");
  panels_[slot(Outcome::loss)] = add_outcome_panel("Lose");
  panels_[slot(Outcome::draw)] = add_outcome_panel("Draw");
  // The win texts and the draw's score title are bound as captions; the loss texts and the draw's
  // header are written in settle.
  captions_.bind("YOU_WIN", panels_[slot(Outcome::win)].header);
  captions_.bind("DEFAULT_SCORE", panels_[slot(Outcome::win)].score_title);
  captions_.bind("DEFAULT_SCORE", panels_[slot(Outcome::draw)].score_title);
  // The stones paid, over whichever outcome's panel is left shown.
  auto* reward = ui_build::add<engine::Control>(*this, layout::kResultPanel, "Reward");
  reward->mouse_filter = engine::MouseFilter::Ignore;
  ui_build::add<engine::TextureRect>(*reward, layout::kResultStoneIcon, "DragonStone", std::string(pvp::kDragonStonePicture));
  stones_ = ui_build::add_label(*reward, "Stones", layout::kResultStones);
  stones_->font_size = 30;
  animation_ = pvp::add_fade(*this, {"Won", "Lose"});
  save_request_ = ui::add_request(*this, "SaveRequest", [](const engine::HttpResponse&) { engine::log_info("Game saved!"); });
  timer_ = add_child_new<engine::Timer>("Timer", layout::kResultSeconds, true, true);
  timer_->timeout.connect(this, [this] { leave(); });
}

ResultPVPMatch::OutcomePanel ResultPVPMatch::add_outcome_panel(std::string name) {
  OutcomePanel out;
  out.panel = ui_build::add_panel(*this, std::move(name), layout::kResultPanel);
  out.header = ui_build::add_label(*out.panel, "Header", layout::kResultHeader);
  out.header->font_size = 36;
  out.score_title = ui_build::add_label(*out.panel, "ScoreTitle", layout::kResultScoreTitle);
  out.score = ui_build::add_label(*out.panel, "Score", layout::kResultScore);
  out.score->font_size = 48;
  for (engine::Label* label : {out.header, out.score_title, out.score}) label->horizontal_alignment = engine::HAlign::Center;
  return out;
}

void ResultPVPMatch::set_result_input(Number initial, const OpponentInfo& opponent, Number enemy_score) {
  initial_score = initial;
  player_info = opponent;
  enemy_pvp_score = enemy_score;
}

engine::Panel* ResultPVPMatch::panel(Outcome outcome) const { return panels_[slot(outcome)].panel; }
engine::Label* ResultPVPMatch::score_label(Outcome outcome) const { return panels_[slot(outcome)].score; }

void ResultPVPMatch::ready() {
  captions_.apply(tree());
  settle();
}

void ResultPVPMatch::settle() {
  Global& g = global(*tree());
  utils(*tree()).stop_all_music();
  // Taken before the stored score changes below, so that the count starts from the old number.
  shown_score_ = g.pvpScore;
  outcome_ = outcome_of(g.player_dungeon.victory);
  const pvp::Settlement settlement = pvp::settle(outcome_, initial_score.whole(), enemy_pvp_score.whole());
  const ScreenText text(tree());
  panels_[slot(Outcome::loss)].header->text = upper_case(text.tr("YOU_LOSE"));
  panels_[slot(Outcome::loss)].score_title->text = text.tr("DEFAULT_SCORE");
  panels_[slot(Outcome::draw)].header->text = text.tr("DRAW");
  // The three panels share one box, so just the outcome's own may be visible.
  for (Outcome other : {Outcome::win, Outcome::loss, Outcome::draw}) panels_[slot(other)].panel->visible = other == outcome_;
  const bool won = outcome_ == Outcome::win;
  // A draw takes the clip and the sound of a loss, as only a win is told apart here; both clips
  // are the same fade.
  animation_->play(won ? "Won" : "Lose");
  utils(*tree()).play_effect(won ? "You Win" : "You Lose");
  g.pvpScore = (Number(g.pvpScore) + Number(settlement.score_change)).whole();
  target_score_ = (initial_score + Number(settlement.score_change)).whole();
  pvp::count(g.player_dungeon.stats, outcome_);

  // Without a clock the timestamp keeps its default, and the match id is made from that.
  const engine::Clock* clock = tree()->service<engine::Clock>();
  MatchRecord record;
  if (clock) record.timestamp = date_time_record(clock->local_datetime());
  record.id = pvp::match_id(record.timestamp);
  record.victory = won;
  record.draw = outcome_ == Outcome::draw;
  // Despite their names, these three fields take the opponent's boss, name and id, while
  // player_score below takes the viewer's own score after the change.
  record.player_boss = player_info.boss;
  record.player_name = player_info.name;
  record.player_id = player_info.id;
  record.player_score = g.pvpScore;
  pvp::record_match(g.player_dungeon, std::move(record));

  g.receive_dragon_stone(settlement.dragon_stones);
  stones_->text = "x " + std::to_string(settlement.dragon_stones);
  // The document is built from the global state, so the changes to it above have to come first.
  post_player_document(*save_request_, g);
  // Writes the score label without waiting for a physics step; after a win or a loss this call can
  // already move the count by one point.
  physics_process(0);
}

void ResultPVPMatch::physics_process(double) {
  // A draw has no count to run: its label shows the stored score directly.
  if (outcome_ == Outcome::draw) {
    panels_[slot(Outcome::draw)].score->text = std::to_string(global(*tree()).pvpScore);
    return;
  }
  // Moves one point a call: from 100 to 103 takes three calls, and at the target the number stays
  // put.
  if (shown_score_ != target_score_) shown_score_ += shown_score_ < target_score_ ? 1 : -1;
  panels_[slot(outcome_)].score->text = std::to_string(shown_score_);
}

void ResultPVPMatch::leave() {
  if (left_) return;
  left_ = true;
  // Cleared so that a later result does not read this fight's victor.
  global(*tree()).player_dungeon.victory.reset();
  queue_free();
  if (auto* shell = ui::screen_host(*tree())) shell->main_menu();
  utils(*tree()).stop_all_music();
}

}  // namespace game
