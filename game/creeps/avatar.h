#pragma once
// `Avatar`: one commander's row on the commanders screen: picture with its rarity border, level,
// the three bonus figures, the experience bar and panel, and select or level-up by its state. The
// row reads its commander's record every frame, so a commander unlocked while the screen is open
// looks as one unlocked from the start.

#include <cstdint>
#include <string>

#include "engine/ui/control.h"
#include "game/ui/captions.h"

namespace engine {
class AnimationPlayer;
class Button;
class ColorRect;
class Label;
class ProgressBar;
class TextureRect;
}  // namespace engine

namespace game {

struct CommanderRecord;

class Avatar : public engine::Control {
 public:
  static constexpr engine::Vector2 kSize{552, 124};

  Avatar();

  // Set by the screen before it adds the row.
  std::string pic;
  std::int64_t id = 0;
  std::string pic_border;  // rarity
  std::int64_t level = 1;

  // Marks the commander unlocked and shows the unlocked look.
  void set_avaliable();
  // Shows the commander's current level.
  void update_level();
  void select();
  // The manual level-up; only with a full bar. Saves the play-data file once the level is applied.
  void level_up();

  engine::Button* select_button() const { return select_; }
  engine::Button* level_up_button() const { return level_up_; }
  engine::Button* experience_button() const { return experience_button_; }
  engine::Control* experience_panel() const { return experience_panel_; }
  engine::Label* level_label() const { return level_label_; }
  engine::Label* bonus_label(int stat) const { return bonus_[stat]; }
  engine::Label* experience_label() const { return experience_; }
  engine::Label* held_label() const { return held_; }
  engine::ProgressBar* bar() const { return bar_; }
  engine::Control* lock() const { return lock_; }
  engine::ColorRect* highlight() const { return highlight_; }
  engine::Control* area() const { return area_; }

 protected:
  void ready() override;
  // The look by the record's state, the bar and the figures.
  void process(double delta) override;

 private:
  CommanderRecord* record() const;

  Captions captions_;
  engine::ColorRect* border_ = nullptr;
  engine::TextureRect* picture_ = nullptr;
  engine::Control* lock_ = nullptr;
  engine::Label* level_label_ = nullptr;
  engine::Label* bonus_[3] = {};
  engine::ProgressBar* bar_ = nullptr;
  engine::Button* select_ = nullptr;
  engine::Button* level_up_ = nullptr;
  engine::Control* level_up_indicator_ = nullptr;
  engine::Button* experience_button_ = nullptr;
  engine::Control* experience_panel_ = nullptr;
  engine::Label* experience_ = nullptr;
  engine::Label* held_ = nullptr;
  engine::ColorRect* highlight_ = nullptr;
  engine::Control* area_ = nullptr;
  engine::AnimationPlayer* animation_ = nullptr;
};

}  // namespace game
