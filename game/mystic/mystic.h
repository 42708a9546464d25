#pragma once
// `Mystic`: the mystic run. Offer cards spend rarity coins to queue creeps, a send timer puts the
// queue on the roads one creep at a time, and each boss that falls pays coins and offers three
// power-ups before the next, one level higher, comes. The run ends when no coin is left to spend,
// nothing is queued, the field is empty and a boss still stands; its end panel says when coins are
// left that no owned creep can use, and its Close (or the back request) leaves the run for the
// mystic menu. Nothing of it is saved.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "game/mystic/mystic_rules.h"
#include "game/ui/captions.h"

namespace engine {
class Button;
class Label;
class Panel;
class Path2D;
class ProgressBar;
class Timer;
}  // namespace engine

namespace game {

class CardToBeSelected;
class MysticBoss;
class MysticPowerUp;

class Mystic : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Mystic";

  Mystic();

  // ---- What the cards, the boss and the choice buttons ask of the run ----
  const PowerUps& get_power_ups() const { return mystic_powerup; }
  const std::vector<mystic::MysticCreepOffer>& get_owned_creeps() const { return owned_creeps; }
  const mystic::RarityCoins& get_rarity_coins() const { return rarity_coins; }
  // The coins that can still be spent: of rarities the player owns a creep of.
  std::int64_t check_all_coins() const;
  // One coin of that rarity less; false, and nothing spent, when there is none.
  bool spent_coins(std::string_view rarity);
  // Queues the copies a pick of that rarity brings; the "nothing" offer (id 0) queues none.
  void add_to_creeps_send(std::int64_t id, std::string_view rarity);
  void update_rarity_coins();
  // A boss fell: pays the kill's coins and offers three power-ups.
  void show_power_up();
  // The chosen power-up rises and the next boss comes; false, and nothing done, when no choice is
  // open or the key was not offered, so a choice is taken once.
  bool increment_power_up(std::string_view power_up);

  mystic::RarityCoins rarity_coins = mystic::start_coins();
  std::deque<std::int64_t> creeps_to_be_send;
  std::vector<mystic::MysticCreepOffer> owned_creeps;
  std::int64_t current_boss_level = 1;
  double default_time = 1.0;
  PowerUps mystic_powerup = mystic::start_power_ups();

  bool choice_open() const { return !offered_.empty(); }
  bool ended() const;
  MysticBoss* boss() const;
  const std::array<CardToBeSelected*, 3>& cards() const { return cards_; }
  std::vector<MysticPowerUp*> choices() const;
  engine::Timer* send_timer() const { return send_timer_; }
  engine::Panel* power_up_panel() const { return power_up_panel_; }
  engine::Panel* end_panel() const { return end_panel_; }
  engine::Label* end_note() const { return end_note_; }
  engine::Button* end_close() const { return end_close_; }
  engine::Label* interval_label() const { return interval_label_; }
  engine::Label* coin_label(std::size_t rarity) const { return coin_labels_[rarity]; }

 protected:
  void ready() override;
  void process(double delta) override;
  void exit_tree() override;

 private:
  void build_field();
  void build_coin_panel();
  void build_power_up_panel();
  void build_end_panel();
  void send_next();
  void spwan_new_boss();
  void set_new_time_for_creep_send();
  void set_coins();
  bool end_reached() const;
  void show_end();
  void leave();

  Captions captions_;
  std::array<engine::Label*, 4> coin_labels_{};
  std::array<engine::Label*, 4> received_labels_{};
  std::array<CardToBeSelected*, 3> cards_{};
  engine::Label* wave_label_ = nullptr;
  engine::Label* interval_label_ = nullptr;
  engine::ProgressBar* send_bar_ = nullptr;
  engine::Timer* send_timer_ = nullptr;
  engine::Panel* power_up_panel_ = nullptr;
  engine::Control* choice_list_ = nullptr;
  engine::Panel* end_panel_ = nullptr;
  engine::Label* end_level_ = nullptr;
  engine::Label* end_note_ = nullptr;
  engine::Button* end_close_ = nullptr;
  std::vector<std::string> offered_;
  int boss_index_ = 0;
};

}  // namespace game
