#pragma once
// The idle reward window: pays for the time away (campaign levels, commander experience, souls,
// gold and blood), offers the resources three more times for gems, counts login days and runs
// the daily-reset check on the server clock.

#include <cstdint>
#include <string_view>

#include "engine/services/http_transport.h"
#include "game/numbers/number.h"
#include "game/ui/window.h"

namespace engine {
class AnimationPlayer;
class Button;
class HttpRequest;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Resources;
struct RuneRecord;

// The campaign level after the time away: one try per full 700 000 ms, the first one skipped;
// each try gains a level while `power` is above (L + 40) × L + 280.
std::int64_t idle_level_after(std::int64_t level, Number power, Number ms_away);

// The common boxes after gaining `levels_gained`: one per five levels, the stock capped at 5.
std::int64_t idle_common_boxes_after(std::int64_t held, std::int64_t levels_gained);

struct IdleAmounts {
  Number soul = 0, gold = 0, blood = 0;
};
// Per level reached: 10 souls and 7 gold per full 250 s away, 1 blood per full 1000 s.
IdleAmounts idle_amounts(Number ms_away, std::int64_t level);

class IdleReward : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/IdleReward";
  static constexpr std::int64_t kMinimumTimePlayed = 60;
  static constexpr std::int64_t kCostToTriple = 150;

  IdleReward();

  Number soul = 0, gold = 0, blood = 0;
  Number experience = 0;
  std::int64_t cost_to_triple = kCostToTriple;

  // An amount raised by the idle-reward rune when it is forged.
  Number idle_reward(Number amount) const;

  engine::Control* double_reward() const { return double_reward_; }
  engine::Control* dungeon_level() const { return dungeon_level_; }
  engine::Button* confirm() const { return confirm_; }
  Resources* resources() const { return resources_; }

 protected:
  void ready() override;

 private:
  void build_sections(engine::Control& panel);
  void count_login_day();
  void on_server_clock(const engine::HttpResponse& response);
  void pay_time_away(Number server_time_ms);
  void show_experience();
  void on_double();
  void on_confirm();
  void close();

  engine::Label *collect_res_, *amount_, *from_, *to_, *xp_, *level_;
  engine::Control* sprite_;
  Resources* resources_;
  engine::Control* double_reward_;
  engine::Button* double_button_;
  engine::Control* dungeon_level_;
  engine::AnimationPlayer* walk_;
  engine::Control* avatar_;
  engine::TextureRect *commander_pic_, *pic_shadow_;
  engine::Button* confirm_;
  engine::HttpRequest* get_unix_time_;
  engine::HttpRequest* post_;
};

}  // namespace game
