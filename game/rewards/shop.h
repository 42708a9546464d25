#pragma once
// `Shop`: sells gold, lucky boxes, fast-forward charges, creep cards and totem days for gems, each
// through a confirmation window opened over it, and offers the four free deals that a rewarded
// video pays. It holds nothing of its own: each frame it reads the in-flight flag, the deals' hours,
// the totems and the box stock, so what a confirmation or a video paid shows in the next frame.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/confirmation_window.h"
#include "game/ui/scene_paths.h"

namespace engine {
class Button;
class Label;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

struct ShopPack;

class Shop : public engine::Control, public ConfirmationShopOwner {
 public:
  static constexpr std::string_view kScenePath = scene_path::kShop;
  static constexpr double kSavePeriod = 30;
  static constexpr std::array<std::string_view, 4> kSlots = {"small", "medium", "big", "huge"};

  Shop();

  // One pack slot of a view: its buy button and labels.
  struct Slot {
    engine::Button* button = nullptr;
    engine::Label* price = nullptr;
    engine::Label* amount = nullptr;
    engine::Label* days = nullptr;             // totem packs but the huge one
    engine::Control* free_icon = nullptr;      // free deals: the video picture and its caption
  };

  // Shows that tab's view ("Gold", "Chest", "Daily", "Fast", "Cards", "Totem").
  void select_tab(std::string_view view);
  std::string_view selected_tab() const;
  const Slot& slot(std::string_view view, std::string_view slot_name) const;
  engine::Control* processing_overlay() const { return processing_; }
  engine::Label* no_video_message() const { return no_video_; }
  engine::Label* badge_count() const { return badge_count_; }
  engine::Control* badge() const { return badge_; }

  // The close action: "Close Window", and the open confirmation window closes and is freed. A tap
  // on the dimmed screen around that window calls it.
  void close();

  void add_card(std::int64_t card_id) override;
  // Gems are short: the free deals, where gems can be had.
  void show_gems_offer() override;

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  struct View {
    engine::Button* tab = nullptr;
    engine::Control* view = nullptr;
    engine::Label* title = nullptr;
    engine::Label* note = nullptr;
    std::array<Slot, 4> slots{};
  };
  void build_view(View& view, std::size_t index);
  void buy(const ShopPack& pack);
  void add_close_area(ConfirmationWindow& dialog);
  void watch_free_deal(std::string_view slot_name);
  void setup_static_strings();
  void toggle_all_shop_buttons();
  void update_totem_days();
  void update_badge();
  void update_daily_free_button();
  void check_max_chests();

  std::array<View, 6> views_{};
  engine::Control* processing_;
  engine::Label* processing_label_;
  engine::Label* no_video_;
  engine::Timer* no_video_timer_;
  engine::Control* badge_;
  engine::Label* badge_count_;
  std::int64_t level_ = 1;
};

}  // namespace game
