#pragma once
// `QuestsWindow`: the quests screen. Two lists switched by a pair of arrows: the seven daily quests
// and the progressive quests with their free boxes. Once every daily quest is claimed it offers the
// daily fast-forward bonus (`FastForward`), which gives its charges once a day.

#include <array>
#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/scene_paths.h"
#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class QuestRow;
class QuestRowProgressive;

class FastForward : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/FastForward";
  FastForward();

  engine::Button* use_button() const { return use_; }
  engine::Button* close_button() const { return close_; }

 private:
  void on_use();

  engine::Button* use_;
  engine::Button* close_;
};

class QuestsWindow : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kQuests;

  QuestsWindow();

  // Every daily quest is claimed.
  bool check_all_quests() const;
  // Offers the bonus unless it was taken today.
  void add_fast_forward();
  // Shows the other list.
  void switch_lists();
  // Its Close: "Close Window", and the mode hub replaces the screen.
  void close();

  QuestRow* daily_row(std::size_t index) const { return daily_rows_[index]; }
  QuestRowProgressive* progressive_row(std::size_t index) const { return progressive_rows_[index]; }
  engine::Control* daily_list() const { return daily_list_; }
  engine::Control* progressive_list() const { return progressive_list_; }
  engine::Button* left_arrow() const { return left_; }
  engine::Button* right_arrow() const { return right_; }
  FastForward* fast_forward() const { return fast_forward_; }

 protected:
  void ready() override;

 private:
  engine::Label* title_;
  engine::Label* daily_header_;
  engine::Label* reset_caption_;
  engine::Label* progressive_title_;
  engine::Control* daily_list_;
  engine::Control* progressive_list_;
  std::array<QuestRow*, 7> daily_rows_{};
  std::array<QuestRowProgressive*, 7> progressive_rows_{};
  engine::Button* left_;
  engine::Button* right_;
  engine::Control* loading_;
  engine::Label* loading_label_;
  FastForward* fast_forward_;
};

}  // namespace game
