#pragma once
// `EquipmentsWindow`: edits one equipment slot of one creep. It lists the owned items of the slot's
// kind, shows the item in the creep's slot with its figures, and equips (tap or drag), takes off,
// levels up (press and hold), reforges and recycles items; its collection button opens the
// collection of the kind. Every change goes at once into the player state.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/signal.h"
#include "engine/core/math.h"
#include "game/creeps/creep_windows.h"
#include "game/equipment/equip_slot_hosts.h"
#include "game/ui/scene_paths.h"
#include "game/ui/window.h"

namespace engine {
class BaseButton;
class Button;
class ColorRect;
class Label;
class Panel;
class ScrollContainer;
class TextureRect;
class Timer;
class VBoxContainer;
}  // namespace engine

namespace game {

class EquipSlot;
struct EquipmentRecord;
class Global;

class EquipmentsWindow : public ui::Window, public EquipWindowHost, public CreepWindow {
 public:
  static constexpr std::string_view kScenePath = scene_path::kEquipmentsWindow;
  static constexpr double kLevelUpFirstWait = 0.25;  // seconds between level-ups of a held button at first
  static constexpr double kFlashSeconds = 0.3;

  EquipmentsWindow();

  // Set by the opener before the window joins the tree.
  std::int64_t card_index = 1;
  std::string window_type = "sword";

  // "update_info": the item in this creep's slot, with its level.
  engine::Signal<std::int64_t, std::int64_t> update_info;

  // CreepWindow: the creep screen names the creep and the slot kind before adding the window.
  void open_for_creep(std::int64_t creep_id, std::string_view kind) override;

  // Puts the owned item in the slot; with update_global the creep's slot is written too.
  void equip(std::int64_t item_id, bool update_global);
  // Opens the recycle question for the owned item.
  void pre_destroy_equip(std::int64_t item_id);
  // The answers of the confirmation window; each checks again that it still applies.
  void destroy_equip(std::int64_t item_id);
  void reforge_equip();
  void unequip(std::int64_t item_id, std::optional<std::int64_t> creep_id);
  // Plays "Close Window", has the creep screen below redraw the creep, and frees the window, once.
  void close();

  // EquipWindowHost.
  std::int64_t window_creep() const override { return card_index; }
  void equip_from_tile(std::int64_t item_id) override { equip(item_id, true); }
  void ask_unequip(std::int64_t item_id, std::optional<std::int64_t> holder) override;

  // For tests and the benchmark.
  std::optional<std::int64_t> slot_item() const { return slot_item_; }
  std::optional<std::string> rarity_filter() const { return filter_; }
  std::int64_t finished_waits() const { return finished_waits_; }
  engine::ScrollContainer* list() const { return scroll_; }

 protected:
  void ready() override;
  // The panel follows the slot at the fixed rate; a held level-up button levels up here.
  void physics_process(double delta) override;

 private:
  Global& state() const;
  EquipmentRecord* slot_record() const;
  void build_slot(engine::Panel& panel);
  void build_stats(engine::Panel& panel);
  void build_recycle_area(engine::Panel& panel);
  void build_actions(engine::Panel& panel);
  void build_inventory(engine::Panel& panel);
  void build_list();
  void refresh_tile_marks();
  void take_off(bool play_sound);
  void refresh_panel();
  void show_empty_panel();
  void level_up_once();
  void set_filter(const std::string& rarity);
  void open_collection();
  void play(std::string_view effect) const;
  void ask_reforge(const EquipmentRecord& item);
  void open_coin_drop(const std::string& rarity);
  void paint_figures(engine::Color color);

  std::optional<std::int64_t> slot_item_;
  std::optional<std::string> filter_;
  bool holding_ = false;
  std::int64_t finished_waits_ = 0;

  engine::Label* title_;
  engine::Label* name_;
  engine::Label* level_;
  engine::Control* reforged_badge_;
  engine::Label* reforged_label_;
  engine::Label* stat_caption_;
  engine::Label* main_stat_;
  engine::Label* main_stat_plus_;
  engine::Label* element_values_[4];
  engine::Label* element_plus_[4];
  engine::ColorRect* stats_cover_;
  engine::Control* equiped_slot_;
  engine::TextureRect* slot_frame_;
  engine::TextureRect* slot_picture_;
  engine::TextureRect* slot_glow_;
  engine::ColorRect* slot_highlight_;
  engine::Control* recycle_area_;
  engine::Button* remove_;
  engine::Button* level_up_;
  engine::Label* level_up_price_;
  engine::Button* reforge_;
  engine::Label* reforge_price_;
  engine::Button* recycle_;
  engine::Control* filters_;
  engine::ScrollContainer* scroll_;
  engine::VBoxContainer* rows_;
  engine::Timer* level_up_timer_;
  engine::Timer* color_timer_;
};

}  // namespace game
