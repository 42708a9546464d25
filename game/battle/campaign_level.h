#pragma once
// `Main`: one stage of the campaign (the endless dungeon), the only child of the shell's `Scenes`
// while it runs. It builds the deck bar and the stage's map, counts arrivals (or mirrors the boss's
// health on stage 5), and ends the stage once: won (the prize screen after a boss, else the level
// transition) or retried. It offers the rebirth, drives fast forward and the time scale, shows the
// lucky boxes held, saves locally as the stage starts and posts the document on its save timer.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/services/http_transport.h"
#include "engine/ui/control.h"
#include "game/battle/abilities/raise_host.h"
#include "game/battle/battle_hosts.h"
#include "game/ui/scene_paths.h"

namespace engine {
class AnimationPlayer;
class ColorRect;
class HttpRequest;
class Label;
class Node2D;
class TextureButton;
class Timer;
}  // namespace engine

namespace game {

class Chest;
class CurrentLevelSection;
class DeckSender;
class Global;
class LevelMapHandler;
class RebornButton;
class Unit;
struct CreepRecord;

class Main : public engine::Control, public MapHost, public SendHost, public RaiseHost {
 public:
  static constexpr std::string_view kScenePath = scene_path::kCampaign;
  static constexpr std::int64_t kWitch = 33;
  static constexpr double kSaveSeconds = 90;  // real time, as the shell's own save

  Main();

  std::int64_t level_life = 5;
  std::int64_t total_wave = 0;
  std::int64_t total_wave_sent = 0, total_wave_remaining = 0;
  std::int64_t witch_id = kWitch;
  bool witch_is_equipped = false;

  // ---- What the map, the send buttons and the necromancer call -----------------------------
  void send_new_unit(std::int64_t unit_id) override;
  void attack_boss(Number damage, bool is_critical, bool is_poison) override;
  void creep_reach_end() override;
  // A necromancer's raised body, as the path's last child, hidden until its raiser reaches it.
  void add_new_unit(const CreepRecord& record, Unit* necro) override;

  bool ended() const { return ended_; }
  LevelMapHandler* map() const { return map_; }
  DeckSender* deck() const { return deck_; }
  RebornButton* reborn() const { return reborn_; }
  engine::TextureButton* fast_forward() const { return fast_forward_; }
  engine::Label* fast_forward_quantity() const { return fast_forward_quantity_; }
  engine::Label* level_desc() const { return level_desc_; }
  engine::Control* chest_holder(std::size_t rarity) const { return chest_holders_[rarity]; }
  engine::Timer* save_timer() const { return save_timer_; }

 protected:
  // The stage start.
  void ready() override;
  // The frame step, run every physics step so a stage ends at the same step at every time scale.
  void physics_process(double delta) override;

 private:
  void build_chests();
  void save_locally();
  void update_time_scale(Global& g);
  void update_fast_forward(Global& g);
  void toggle_fast_forward();
  // The toggle's look: opaque and "ON", or half shown and "OFF".
  void show_toggle(const Global& g);
  void update_chests(Global& g);
  // Stage 5: `level_life` is the boss's health (5 until a boss is found).
  void follow_boss();
  void check_win(Global& g);
  void check_retry(Global& g);
  void rebirth();
  // Ends the stage: the next screen joins `Scenes`, this level leaves, bullets go.
  void end_stage(std::unique_ptr<engine::Node> next);
  void on_save_timeout();
  std::int64_t live_creeps() const;

  engine::Node2D* level_map_;
  DeckSender* deck_;
  std::array<engine::Control*, 4> chest_holders_{};
  std::array<Chest*, 4> chests_{};
  std::array<engine::Label*, 4> chest_counts_{};
  engine::TextureButton* fast_forward_;
  engine::Label* fast_forward_quantity_;
  engine::Label* on_off_;
  engine::AnimationPlayer* fast_forward_animation_;
  RebornButton* reborn_;
  engine::Label* level_desc_;
  engine::ColorRect* black_transition_;
  engine::Label* level2_;
  engine::AnimationPlayer* player_;
  CurrentLevelSection* level_strip_;
  engine::HttpRequest* request_;
  engine::Timer* save_timer_;
  LevelMapHandler* map_ = nullptr;
  bool ended_ = false;
};

}  // namespace game
