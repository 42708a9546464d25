#pragma once
// `EquipSlot`: the tile that draws one item (or a blood gem) wherever items are listed: the
// equipment window, the collection, the forge picker and another player's creep card. It shows the
// picture, level, rarity, reforge count, stat figure and worn mark; its use button equips the item
// or picks it for the forge; it is a drag source carrying the item's id.

#include <cstdint>
#include <string>

#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class Button;
class ColorRect;
class Label;
class Panel;
class Particles2D;
class TextureButton;
class TextureRect;
}  // namespace engine

namespace game {

class EquipSlot : public engine::Control {
 public:
  static constexpr double kWidth = 88;
  static constexpr double kHeight = 104;
  static constexpr int kMaxSparkles = 10;
  // A press held this long picks the tile up even where the list would scroll.
  static constexpr double kHoldToDrag = 0.25;

  EquipSlot();

  // Set by the creating screen before the tile joins the tree.
  std::int64_t id = 1;
  std::int64_t level = 1;  // 0 hides the level
  std::string texture;
  bool equipped = false;
  std::string rarity = "common";
  bool hide_level = false;  // the locked look of an empty small slot
  std::int64_t reforged = 0;
  std::int64_t base_stats = 0;
  bool rune_creation = false;  // the tile sits in the forge picker
  bool collection = true;      // false: a collection tile of an item never obtained
  bool draggable = true;       // collection tiles and card slots are not drag sources

  // The window's "update_info": the tile of that id is the one in the window's slot.
  void update_data(std::int64_t item_id, std::int64_t item_level);
  // Fills a small slot of another player's creep card.
  void set_texture_and_level_and_rarity(std::string picture, std::int64_t item_level, std::string item_rarity,
                                        std::int64_t item_reforged, std::int64_t base);

  bool is_owner_marked() const;
  int sparkle_count() const;

 protected:
  // Sets the tile up once: caption, picture, stat figure, sparkles, the dark look.
  void ready() override;
  // Re-applies the look: badge, worn mark, level text, frames.
  void process(double delta) override;
  engine::Variant get_drag_data(engine::Vector2 local) override;
  bool can_drop_data(engine::Vector2 local, const engine::Variant& data) override;
  void drag_end(bool dropped) override;

 private:
  bool is_blood_gem() const;
  void on_use();
  void on_unequip();
  void show_rarity_background();

  engine::ColorRect* backgrounds_[4];
  engine::TextureRect* locked_frames_[4];
  engine::Panel* red_background_;
  engine::Panel* owner_background_;
  engine::TextureRect* picture_;
  engine::Label* level_label_;
  engine::Label* base_stats_;
  engine::Control* equiped_;
  engine::Label* equiped_label_;
  engine::TextureRect* lock_;
  engine::Control* reforged_badge_;
  engine::Label* reforged_label_;
  engine::Particles2D* particles_;
  engine::Control* effect_slot_;
  engine::AnimationPlayer* animation_;
  engine::TextureButton* use_;
  engine::Button* unequip_;
};

// `OnlyEquip`: the picture under the finger while a tile is dragged (half size for a blood gem).
class OnlyEquip : public engine::Control {
 public:
  OnlyEquip(std::string texture, std::int64_t id);

  std::string texture;
  std::int64_t id = 0;
};

}  // namespace game
