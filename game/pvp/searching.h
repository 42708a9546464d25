#pragma once
// `searching`: the opponent search over the PVP menu or the own dungeon's boss panel. It asks the
// back end for a player in a widening score window, shows both sides on the versus view when one
// is found, and then hands the opponent's checked data to the fight, which opens beside it. A
// failed search shows its error and returns to the mode hub.

#include <optional>
#include <string_view>

#include "engine/services/http_transport.h"
#include "engine/ui/control.h"
#include "game/pvp/opponent_search.h"

namespace engine {
class AnimationPlayer;
class HttpRequest;
class Label;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class PVPPlayerInfo;

class searching : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/searching_pvp";

  searching();

  const pvp::OpponentSearch& search() const { return search_; }
  const std::optional<pvp::Opponent>& opponent() const { return opponent_; }
  engine::Label* status_label() const { return status_; }
  engine::Control* versus() const { return versus_; }
  PVPPlayerInfo* enemy_strip() const { return enemy_strip_; }
  PVPPlayerInfo* player_strip() const { return player_strip_; }
  engine::Label* enemy_name() const { return enemy_name_; }
  engine::Label* player_name() const { return player_name_; }
  engine::Label* enemy_score() const { return enemy_score_; }
  engine::Label* player_score() const { return player_score_; }
  engine::TextureRect* enemy_boss() const { return enemy_boss_; }
  engine::TextureRect* player_boss() const { return player_boss_; }
  engine::Timer* versus_timer() const { return versus_timer_; }
  engine::Timer* give_up_timer() const { return give_up_timer_; }

 protected:
  void ready() override;

 private:
  void ask();
  void on_reply(const engine::HttpResponse& response);
  void show_versus();
  void give_up();
  void hand_over();

  pvp::OpponentSearch search_;
  std::optional<pvp::Opponent> opponent_;
  engine::HttpRequest* request_;
  engine::Label* status_;
  engine::Control* versus_;
  engine::Label* enemy_name_;
  engine::Label* enemy_score_;
  PVPPlayerInfo* enemy_strip_;
  engine::TextureRect* enemy_boss_;
  engine::Label* player_name_;
  engine::Label* player_score_;
  PVPPlayerInfo* player_strip_;
  engine::TextureRect* player_boss_;
  engine::AnimationPlayer* animation_;
  engine::Timer* versus_timer_;
  engine::Timer* give_up_timer_;
  bool handed_over_ = false;
};

}  // namespace game
