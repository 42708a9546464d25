#pragma once
// `CreepInfo`, the creeps screen: the owned creeps as cards, and the selected creep with its figures,
// element, skill, rank, colours and four item slots. Souls level the creep up in steps of the level
// selector (a held button repeats at the pace of its timer), copies rank it up, a slot opens the
// equipment window of its kind and Change opens the colour picker, each over this screen.
//
// Its root is the child `CreepInfo` of the shell's screen holder and a member of "creepinfo".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/creeps/card_hosts.h"
#include "game/creeps/creep_windows.h"
#include "game/numbers/number.h"
#include "game/ui/captions.h"
#include "game/ui/scene_paths.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class BaseButton;
class Button;
class Label;
class Node2D;
class ScrollContainer;
class TextureButton;
class TextureRect;
class Timer;
class VBoxContainer;
}  // namespace engine

namespace game {

struct CreepRecord;
class Effects;
class Global;

class CreepInfo : public engine::Control, public CreepInfoHost, public CreepLabels {
 public:
  static constexpr std::string_view kScenePath = scene_path::kCreepInfo;
  static constexpr double kLevelUpRepeatSeconds = 0.2;  // game time between the levels of a held button
  static constexpr double kAutoSaveSeconds = 20;

  CreepInfo();

  // CreepInfoHost. An id the creep table does not know changes nothing.
  void update_all_labels(std::int64_t id) override;
  void change_color(std::int64_t color_id) override;
  // CreepLabels: a card of the list was tapped.
  void on_update_labels(std::int64_t id) override { update_all_labels(id); }

  // Every pair of the preview sprite to neutral, then the creep's shown colour, if any.
  void current_color(std::int64_t id);
  // One level-up of `level_per_pressed` levels when the souls cover it all; false otherwise.
  bool level_up();
  bool rank_up();
  // The slot buttons: "sword", "shield", "boots" or "accessory".
  void open_equipment_window(std::string_view kind);
  void open_color_window();
  void open_skill();

  std::int64_t current_card_index = 0;
  const CreepRecord* unit() const { return unit_; }
  Number needed_soul() const { return needed_soul_; }

  // Controls the tests and the benchmark press or read.
  engine::Button* level_up_button() const { return level_up_button_; }
  engine::Button* rank_up_button() const { return rank_up_button_; }
  engine::Button* slot_button(std::string_view kind) const;
  engine::Button* change_button() const { return change_; }
  engine::Control* skill_icon() const { return skill_icon_; }
  engine::TextureButton* skill_button() const { return skill_button_; }
  engine::ScrollContainer* card_scroll() const { return card_scroll_; }
  engine::VBoxContainer* card_list() const { return card_list_; }
  engine::AnimatedSprite2D* preview() const { return sprite_; }

 protected:
  void ready() override;
  // Slot buttons, the preview's place, the level-up price and a held level-up button.
  void physics_process(double delta) override;

 private:
  struct StatLabels {
    engine::Label* base;
    engine::Label* from_level;
    engine::Label* from_item;
    engine::Label* total;
  };
  struct Slot {
    std::string kind;
    engine::Button* button;
    engine::TextureRect* icon;
    engine::Label* level;
    engine::Control* reforged;
    engine::Label* reforged_count;
    Effects* glow;
  };

  Global& state() const;
  void build_header();
  void build_preview();
  void build_stats();
  void build_slots();
  void build_upgrades();
  void build_card_list();
  void show_totems_and_reborn();
  void show_figures(const CreepRecord& creep);
  void show_slots(const CreepRecord& creep);
  void show_rank(const CreepRecord& creep);
  void refresh_cards() const;
  void add_burst(bool rank);
  void press_level_up();
  void held_level_up();
  void open_creep_window(std::string_view path, std::string_view kind);
  void autosave();
  void play(std::string_view effect) const;

  Captions captions_;
  const CreepRecord* unit_ = nullptr;
  std::string card_name_ = "goblin";
  Number needed_soul_ = 0;
  std::int64_t rank_up_card_needed_ = 0;
  bool button_level_up_pressed_ = false;
  bool level_up_timer_ = false;  // the repeat lock of a held button

  engine::Label* name_ = nullptr;
  engine::TextureRect* element_tag_ = nullptr;
  engine::Control* reborn_ = nullptr;
  engine::Label* reborn_count_ = nullptr;
  engine::Button* change_ = nullptr;
  engine::Control* faq_ = nullptr;
  engine::Node2D* preview_holder_ = nullptr;
  engine::AnimatedSprite2D* sprite_ = nullptr;
  engine::AnimationPlayer* change_unit_ = nullptr;  // the shown creep fades in
  engine::Node2D* place_holder_ = nullptr;
  engine::Control* skill_icon_ = nullptr;
  engine::TextureButton* skill_button_ = nullptr;
  engine::TextureRect* rank_sprite_ = nullptr;
  engine::Label* rank_value_ = nullptr;
  engine::Label* respawn_ = nullptr;
  engine::Label* wave_desc_ = nullptr;
  engine::AnimatedSprite2D* wave_ = nullptr;
  std::array<StatLabels, 4> stats_{};  // attack, defense, health, speed
  engine::Control* values_sum_ = nullptr;
  engine::Control* totems_ = nullptr;
  std::array<engine::TextureRect*, 3> totem_icons_{};  // red, cyan, green
  std::array<engine::Label*, 4> elemental_{};          // fire, water, dark, light
  engine::Label* level_value_ = nullptr;
  engine::Label* soul_value_ = nullptr;
  engine::Label* cards_needed_value_ = nullptr;
  std::vector<Slot> slots_;
  engine::Button* level_up_button_ = nullptr;
  engine::Label* soul_needed_ = nullptr;
  engine::Button* rank_up_button_ = nullptr;
  engine::Label* rank_up_needed_ = nullptr;
  engine::ScrollContainer* card_scroll_ = nullptr;
  engine::VBoxContainer* card_list_ = nullptr;
  engine::Timer* level_up_repeat_ = nullptr;
};

}  // namespace game
