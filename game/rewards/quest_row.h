#pragma once
// The rows of the quests screen. `QuestRow` follows one daily quest every frame once the screen has
// set it up, and claims it once. `QuestRowProgressive` shows a progressive quest's step and, with
// the goal reached, a free lucky box; it reads the quest store only when it reloads.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/rewards/quest_rows.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
class TextureButton;
class TextureRect;
}  // namespace engine

namespace game {

class Chest;
class Effects;

class QuestRow : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/QuestRow";
  static constexpr double kWidth = 528, kHeight = 88;

  QuestRow();

  std::string quest;
  std::int64_t quantity = 0;  // gems
  std::string description;
  bool increase_size = false;
  bool init = false;
  std::int64_t current = 0, goal = 0;
  bool is_completed = false, is_claimed = false;

  // Set by the screen: the row of the table it shows, its translated description, then `init`.
  void set_up(const DailyQuestRow& row, std::string translated_description);

  engine::Button* claim_button() const { return claim_; }
  engine::ProgressBar* bar() const { return bar_; }
  engine::Label* completed_mark() const { return completed_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void on_claim();

  const DailyQuestRow* row_ = nullptr;
  engine::TextureRect* icon_;
  engine::Label* description_;
  engine::ProgressBar* bar_;
  engine::Button* claim_;
  engine::Label* claim_label_;
  engine::Label* claim_shadow_;
  engine::TextureRect* gem_;
  engine::Label* amount_;
  engine::Label* amount_shadow_;
  engine::Label* completed_;
  engine::Label* completed_shadow_;
};

class QuestRowProgressive : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/QuestRowProgressive";

  QuestRowProgressive();

  // The row's settings, given before it enters the tree.
  ProgressiveQuestRow settings{};

  // The free box was opened: the goal rises one step and the row shows the next.
  void on_update_quest();
  void reload();

  engine::ProgressBar* bar() const { return bar_; }
  engine::Label* total() const { return total_; }
  // The free box while the goal is reached, else nothing.
  Chest* free_box() const;

 protected:
  void ready() override;

 private:
  Effects* glow_;
  engine::TextureRect* icon_;
  engine::Label* description_;
  engine::Label* total_;
  engine::ProgressBar* bar_;
  engine::TextureButton* box_button_;
};

}  // namespace game
