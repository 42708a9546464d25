/*
 * Looks for an opponent, shows both sides for a moment and then opens the fight. ready sends the
 * first request; each reply goes through search_, which answers with ask again, found or failed.
 * Found stores opponent_, fills the versus view and starts versus_timer_, whose timeout calls
 * hand_over; failed shows an error and lets give_up_timer_ return to the hub. The opponent has to
 * be stored before show_versus, which dereferences it unchecked.
 */
#include "game/pvp/searching.h"

#include <memory>

#include "engine/core/json.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/services/http_request.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/card.h"
#include "game/pvp/fight_hand_over.h"
#include "game/pvp/pvp_layout.h"
#include "game/pvp/pvp_look.h"
#include "game/pvp/pvp_player_info.h"
#include "game/state/backend_call.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/owned_request.h"
#include "game/ui/screen_host.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = pvp_layout;

namespace {

// In the order huge, big, other: a huge boss is drawn at 2.8 / 3.5 = 0.8 of its area, and the rest
// fill theirs.
constexpr pvp::BossScales kVersusScales{2.8, 3.5, 3.5};

engine::Label* add_side_label(engine::Control& parent, std::string name, const ui::Box& box) {
  engine::Label* label = ui_build::add_label(parent, std::move(name), box);
  label->font_size = 26;
  return label;
}

PVPPlayerInfo* add_strip(engine::Control& parent, std::string name, const ui::Box& box) {
  return ui_build::add<PVPPlayerInfo>(parent, box, std::move(name));
}

// Puts a card of that creep on the strip as the record shows it, in the given colours. The card
// reads the creep's name and look from the game's state, so it is shown once it is in the tree.
void add_card_of(PVPPlayerInfo& strip, const CreepRecord& record, CardColors colors) {
  auto card = std::make_unique<Card>();
  card->id = record.id;
  card->colors = std::move(colors);
  strip.add_card(std::move(card))->set_display(record);
}

}  // namespace

searching::searching() : engine::Control("searching") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  ui_build::add<engine::ColorRect>(*this, layout::kBetweenBars, "Background", engine::Color::rgb8(18, 16, 28));
  status_ = ui_build::add_label(*this, "Status", layout::kSearchStatus);
  status_->horizontal_alignment = engine::HAlign::Center;
  status_->font_size = 28;

  versus_ = add_child_new<engine::Control>("Versus");
  ui_build::fill(*versus_);
  versus_->mouse_filter = engine::MouseFilter::Ignore;
  // The versus view is built up front but stays hidden until show_versus has data for it.
  versus_->visible = false;
  enemy_name_ = add_side_label(*versus_, "EnemyName", layout::kEnemyName);
  enemy_score_ = add_side_label(*versus_, "EnemyScore", layout::kEnemyScore);
  enemy_strip_ = add_strip(*versus_, "EnemyCards", layout::kEnemyStrip);
  enemy_boss_ = pvp::add_boss_figure(*versus_, "EnemyBoss", layout::kEnemyBoss);
  auto* mark = ui_build::add_label(*versus_, "VS", layout::kVersusMark, "VS");
  mark->horizontal_alignment = engine::HAlign::Center;
  mark->font_size = 40;
  player_boss_ = pvp::add_boss_figure(*versus_, "PlayerBoss", layout::kPlayerBoss);
  player_strip_ = add_strip(*versus_, "PlayerCards", layout::kPlayerStrip);
  player_name_ = add_side_label(*versus_, "PlayerName", layout::kPlayerName);
  player_score_ = add_side_label(*versus_, "PlayerScore", layout::kPlayerScore);
  for (engine::Label* score : {enemy_score_, player_score_}) score->horizontal_alignment = engine::HAlign::Right;
  for (PVPPlayerInfo* strip : {enemy_strip_, player_strip_}) strip->visible = false;
  for (engine::TextureRect* boss : {enemy_boss_, player_boss_}) boss->visible = false;
  animation_ = pvp::add_fade(*versus_, {"default"});

  request_ = ui::add_request(*this, "HTTPRequest", [this](const engine::HttpResponse& r) { on_reply(r); });
  // Neither timer is started here: show_versus starts this one and give_up the other.
  versus_timer_ = add_child_new<engine::Timer>("VersusTimer", layout::kVersusSeconds, true);
  versus_timer_->timeout.connect(this, [this] { hand_over(); });
  give_up_timer_ = add_child_new<engine::Timer>("GiveUpTimer", layout::kGiveUpSeconds, true);
  give_up_timer_->timeout.connect(this, [this] {
    if (auto* shell = ui::screen_host(*tree())) shell->main_menu();
  });
}

void searching::ready() {
  const Utils& sounds = utils(*tree());
  sounds.stop_all_music();
  sounds.play_music("Loading");
  status_->text = ScreenText(tree()).tr("PVP_SEARCHING");
  // Every search counts toward the daily quest, whether or not it finds anyone.
  quests(*tree()).update_quest_current_amount(Constants::PLAY_PVP, 1);
  ask();
}

void searching::ask() {
  Global& g = global(*tree());
  // The body is printed afresh for each attempt, and the query takes the current score with the
  // half width search_ holds at that moment, so a repeat can ask with another width.
  std::string body = engine::print_json(g.prepare_data_to_update());
  if (backend::send(*request_, g.get_pvp_player(g.pvpScore, search_.half_width()), engine::HttpMethod::Post,
                    std::move(body)) != engine::HttpRequestError::Ok) {
    // A request that could not be sent brings no reply, so the failure is handled here instead of
    // in on_reply.
    give_up();
  }
}

void searching::on_reply(const engine::HttpResponse& response) {
  // The id from the saved play data goes to the search along with the reply; it is empty when no
  // play data loads.
  const std::optional<PlayData> play = save(*tree()).load_play_data();
  pvp::SearchStep step = search_.read(response, play ? play->id : std::string());
  switch (step.kind) {
    // The next request goes out from the reply to the last one, so the attempts follow one
    // another; search_ decides when they end.
    case pvp::SearchStep::Kind::ask_again: ask(); break;
    case pvp::SearchStep::Kind::found:
      opponent_ = std::move(step.opponent);
      show_versus();
      break;
    case pvp::SearchStep::Kind::failed: give_up(); break;
  }
}

void searching::give_up() {
  status_->text = ScreenText(tree()).tr("PVP_ERROR_FINDING_PLAYER");
  give_up_timer_->start();
}

void searching::show_versus() {
  const Global& g = global(*tree());
  const pvp::Opponent& enemy = *opponent_;
  status_->visible = false;
  enemy_name_->text = enemy.info.name;
  player_name_->text = g.player_name;
  versus_->visible = true;
  for (std::int64_t id : enemy.deck) {
    const CreepRecord* record = enemy.units.find(id);
    // A deck id without a unit record gets no card, so the strip can hold fewer cards than the
    // deck has ids.
    if (!record) continue;
    // Colours can be missing in two ways, for the whole opponent or for this one creep, and both
    // leave CardColors::none().
    CardColors colors = CardColors::none();
    if (enemy.colors) {
      auto entry = enemy.colors->find(id);
      if (entry != enemy.colors->end()) colors = CardColors::of(entry->second);
    }
    add_card_of(*enemy_strip_, *record, std::move(colors));
  }
  pvp::show_boss(*enemy_boss_, layout::kEnemyBoss, enemy.info.boss, kVersusScales);
  // The own side skips missing records in the same way but uses the player's own card colours.
  for (std::int64_t id : g.deck) {
    if (const CreepRecord* record = g.Units.find(id)) add_card_of(*player_strip_, *record, CardColors::own());
  }
  enemy_score_->text = enemy.info.score.text();
  player_score_->text = std::to_string(g.pvpScore);
  pvp::show_boss(*player_boss_, layout::kPlayerBoss, g.player_dungeon.selected_boss, kVersusScales);
  animation_->play("default");
  for (PVPPlayerInfo* strip : {enemy_strip_, player_strip_}) strip->visible = true;
  // Started last, so that the versus seconds run from the filled view.
  versus_timer_->start();
}

void searching::hand_over() {
  // A timeout after the hand-over, without an opponent or without a parent does nothing.
  if (handed_over_ || !opponent_ || !parent()) return;
  handed_over_ = true;
  // Set before the fight is made and joins the tree, so that the state is already in place for it.
  global(*tree()).game_state = std::string(Constants::PLAYER_DUNGEON);
  // The fight becomes a sibling of this screen, so freeing the search leaves it standing; if
  // make_fight returns nothing, the search closes all the same.
  if (std::unique_ptr<engine::Node> fight = pvp::make_fight(*tree(), *opponent_)) parent()->add_child(std::move(fight));
  queue_free();
}

}  // namespace game
