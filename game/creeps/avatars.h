#pragma once
// `Avatars`, the commanders screen: a row per commander, the experience the selected one earns a
// minute, the coin counts, and the coin panel, where the coins of one rarity buy a roll to unlock a
// commander of that rarity (or raise an unlocked one five levels). It lives as long as the mode hub
// that holds it, hidden until the hub shows it; closing hides it again.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/creeps/commander_coins.h"
#include "game/numbers/number.h"
#include "game/ui/captions.h"

namespace engine {
class AnimationPlayer;
class Button;
class ColorRect;
class Label;
class ScrollContainer;
class TextureRect;
class Timer;
class VBoxContainer;
}  // namespace engine

namespace game {

class Effects;

class Avatars : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Avatars";
  static constexpr std::int64_t kLastNodeId = 30;  // the last row of the list
  static constexpr double kHideCommanderSeconds = 1.5;

  Avatars();

  // Plays "Close Window" and hides the screen; the system back request does the same while the
  // screen is shown on top.
  void close();
  // Refreshes the rows of that commander; `avail` (newly unlocked) changes nothing.
  void update_avatar_in_list(std::int64_t id, bool avail);
  // A rarity column of the coin panel: selects it when it has coins.
  void select_coin(std::string_view rarity);
  // The roll: once per frame, only with coins of the selected rarity.
  void try_roll();
  void open_coin_panel();

  const std::string& coin_selected() const { return coin_selected_; }
  Number success_chance() const { return success_chance_; }

  engine::Button* open_button() const { return open_; }
  engine::Button* try_button() const { return try_; }
  engine::Button* coin_button(std::string_view rarity) const;
  engine::Control* coin_panel() const { return coin_panel_; }
  engine::Control* success_panel() const { return success_; }
  engine::Control* fail_panel() const { return fail_; }
  engine::Label* bonus_level_note() const { return bonus_level_; }
  engine::Label* chance_label() const { return chance_; }
  engine::Label* experience_rate() const { return experience_rate_; }
  engine::Label* strip_count(std::string_view rarity) const;
  engine::Label* arrow() const { return arrow_; }
  engine::ScrollContainer* list_scroll() const { return scroll_; }
  engine::VBoxContainer* list() const { return list_; }
  Effects* chance_glow() const { return chance_glow_; }

 protected:
  void ready() override;
  // The coin counts; the open and roll buttons disabled without coins; the scroll hint follows the
  // last row.
  void process(double delta) override;

 private:
  struct CoinColumn {
    engine::Button* button;
    engine::Label* count;
    engine::Label* selected;
    engine::Label* strip;  // the count in the screen's coin strip
  };

  void build_strip();
  void build_coin_panel();
  void build_rows();
  void show_coin_counts();
  void show_chance();
  void mark_selected(std::string_view rarity);
  void show_roll(const CoinRoll& roll);
  void float_spent(std::size_t column, std::int64_t spent);
  std::int64_t coins(std::string_view rarity) const;
  bool any_coins() const;
  void play(std::string_view effect) const;

  Captions captions_;
  std::string coin_selected_ = "common";
  Number success_chance_ = 0;
  bool rolled_this_frame_ = false;
  bool last_row_in_view_ = false;

  engine::Label* experience_rate_ = nullptr;
  engine::Button* open_ = nullptr;
  engine::ScrollContainer* scroll_ = nullptr;
  engine::VBoxContainer* list_ = nullptr;
  engine::Label* arrow_ = nullptr;
  engine::AnimationPlayer* arrow_animation_ = nullptr;
  engine::Control* coin_panel_ = nullptr;
  std::array<CoinColumn, 4> columns_{};
  Effects* chance_glow_ = nullptr;
  engine::Label* chance_ = nullptr;
  engine::Button* try_ = nullptr;
  engine::Control* success_ = nullptr;
  engine::ColorRect* success_background_ = nullptr;
  engine::TextureRect* success_picture_ = nullptr;
  engine::Label* bonus_level_ = nullptr;
  engine::AnimationPlayer* success_animation_ = nullptr;
  engine::Control* fail_ = nullptr;
  engine::AnimationPlayer* fail_animation_ = nullptr;
  engine::Timer* hide_commander_ = nullptr;
};

}  // namespace game
