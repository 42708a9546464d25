// The arena's frame steps in both modes, its zones and the ends of a fight: the boss challenge's
// reward step and loss overlay, the PVP fight's opponent sends, draw and hand-over to its result.

#include <memory>

#include "engine/2d/path2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/arena/boss_challenge.h"
#include "game/arena/pvp_result_input.h"
#include "game/battle/creep_at.h"
#include "game/battle/deck_sender.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/battle/unit_sender.h"
#include "game/creeps/card_prize_random.h"
#include "game/rewards/won_prize.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_factory.h"
#include "game/ui/transitions.h"

namespace game {

void BossChallenge::physics_process(double) {
  if (ended_) return;
  Global& g = global(*tree());
  if (pvp_) pvp_frame(g);
  else boss_frame(g);
}

// ---- The boss challenge ----------------------------------------------------------------------------

void BossChallenge::boss_frame(Global& g) {
  const Tower* fought = boss();
  const bool creeps_on_field = !tree()->nodes_in_group("Creeps").empty();
  switch (arena::boss_fight_end(fought ? std::optional(fought->health) : std::nullopt, creeps_on_field,
                                deck_->get_units_remaining())) {
    case arena::FightEnd::Won:
      boss_dead(g);
      break;
    case arena::FightEnd::Lost:
      lose(g);
      break;
    case arena::FightEnd::None:
      break;
  }
}

void BossChallenge::boss_dead(Global& g) {
  ended_ = true;
  const arena::BossWinOutcome outcome = arena::settle_boss_win(g, g.random(1, 101));
  if (engine::Node* hub = parent()) {
    if (outcome.kind == arena::BossWin::FirstKill) {
      auto prize = std::make_unique<WonPrize>();
      prize->props = outcome.prize;
      hub->add_child(std::move(prize));
    } else if (outcome.kind == arena::BossWin::RepeatWin) {
      auto card = std::make_unique<CardPrizeRandom>();
      card->card_id = outcome.card;
      hub->add_child(std::move(card));
    }
  }
  // The prize has paid as it opened, so this save holds it with the unlock and the card.
  utils(*tree()).save();
  g.is_shadow = false;
  utils(*tree()).stop_all_music();
  g.clear_bullets();
  queue_free();
}

void BossChallenge::lose(Global& g) {
  g.clear_bullets();
  if (!exit_timer_->is_stopped()) return;
  lost_->show();
  lost_->add_child(std::make_unique<TrasitionEffect>());
  exit_timer_->start();
}

// ---- The PVP fight -----------------------------------------------------------------------------------

void BossChallenge::pvp_frame(Global& g) {
  if (!g.player_dungeon.victory) {
    if (!sends_built_) {
      sends_ = arena::opponent_send_list(deck_enemy, data_units_);
      sends_built_ = true;
    }
    if (spawn_timer_->is_stopped() && !sends_.empty()) spawn_opponent(g);
    // The player's own sends left do not count: the field and the opponent's deck decide.
    if (sends_.empty() && check_if_blue_wins() && check_if_red_wins()) g.player_dungeon.victory = "draw";
  }
  if (g.player_dungeon.victory && !transition_started_) {
    transition_started_ = true;
    transition_->add_child(std::make_unique<TrasitionEffect>());
    transition_timer_->start();
  }
}

void BossChallenge::spawn_opponent(Global& g) {
  const arena::SendEntry* picked = g.get_random(sends_);
  // The opponent sends at the pace the player's own send buttons keep, so neither side outnumbers
  // the other by the clock alone: the picked card's countdown, whichever creep it spawns.
  const CreepRecord* card = data_units_.find(picked->id);
  spawn_timer_->start(card ? UnitSender::countdown_seconds(card->respawn_time, deck_enemy) : arena::kOpponentSpawnSeconds);
  const std::int64_t id = arena::take_send(sends_, std::size_t(picked - sends_.data()), data_units_);
  const CreepRecord* record = data_units_.find(id);
  if (!record || !opponent_lane_) return;
  auto creep = std::make_unique<Unit>();
  creep->unit_params = *record;
  creep->id = id;
  dress_as_opponent(*creep, id);
  Unit* sent = opponent_lane_->add_child(std::move(creep));
  opponent_lane_->move_child(sent, 0);
}

bool BossChallenge::check_if_blue_wins() const { return tree()->nodes_in_group(Constants::BLUE).empty(); }
bool BossChallenge::check_if_red_wins() const { return tree()->nodes_in_group(Constants::RED).empty(); }

void BossChallenge::show_result() {
  if (ended_) return;
  ended_ = true;
  std::unique_ptr<engine::Node> screen = instance_screen(*tree(), scene_path::kResultPvpMatch);
  if (auto* input = dynamic_cast<PvpResultInput*>(screen.get()))
    input->set_result_input(global(*tree()).pvpScore, player_info, enemy_pvp_score);
  if (parent()) parent()->add_child(std::move(screen));
  queue_free();
}

// ---- Zones ---------------------------------------------------------------------------------------

void BossChallenge::on_zone(engine::Area2D* area, std::string_view zone_team) {
  Unit* creep = creep_at(area);
  if (!creep || ended_ || global(*tree()).player_dungeon.victory) return;
  // A zone takes only the creeps that attack its boss, so a lane that passes the other zone on its
  // way does not end there.
  if (creep->team != zone_team) return;
  if (!creep->leave_stage()) return;
  hit_boss(*creep);
}

void BossChallenge::hit_boss(Unit& creep) {
  const bool critical = critical_damage_rune() == 1;
  const Number damage = critical ? creep.attack * 2 : creep.attack;
  const bool poison = creep.poison_attack;
  if (!pvp_) {
    if (Tower* fought = boss()) {
      fought->take_damage(damage, critical, poison);
      fought->update_health(damage);
    }
  } else {
    tree()->call_group_as<Tower>("towers", [&](Tower* tower) {
      if (tower->get_color_boss() != creep.team) return;
      tower->take_damage(damage, critical, poison);
      tower->update_health(damage);
    });
  }
  creep.queue_free();
}

}  // namespace game
