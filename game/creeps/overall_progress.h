#pragma once
// `OverallProgress`: how much of the collection the player has, as seven figures in whole per cent
// (swords, shields, boots, accessories, creep cards, colours, bosses) and their mean. The mode hub
// opens it over itself; it reads the player state and changes nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/creeps/collection_progress.h"
#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

// One figure's row: its title, a bar from 0 to 100 and the figure.
class OverallProgressItem : public engine::Control {
 public:
  static constexpr double kFillSeconds = 0.5;

  OverallProgressItem();

  std::string title;  // names the caption "OVERALL_" + title in upper case
  std::int64_t perc = 0;

  // Shows `perc` and fills the bar up to it.
  void update_properties();

  engine::Label* title_label() const { return title_; }
  engine::ProgressBar* progress() const { return progress_; }
  engine::Label* perc_label() const { return perc_label_; }

 protected:
  void ready() override;

 private:
  engine::Label* title_ = nullptr;
  engine::ProgressBar* progress_ = nullptr;
  engine::Label* perc_label_ = nullptr;
};

class OverallProgress : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/OverallProgress";
  static constexpr double kFillSeconds = 0.75;

  OverallProgress();

  // The owned colours in whole per cent of all colour records.
  std::int64_t get_progress_colors() const;
  void close();

  const CollectionProgress& figures() const { return figures_; }
  OverallProgressItem* item(std::string_view name) const;
  engine::Label* perc() const { return perc_; }
  engine::ProgressBar* bar() const { return bar_; }
  engine::Button* close_button() const { return close_; }

 protected:
  void ready() override;

 private:
  CollectionProgress figures_;
  engine::Label* perc_ = nullptr;
  engine::ProgressBar* bar_ = nullptr;
  engine::Control* rows_ = nullptr;
  engine::Button* close_ = nullptr;
  bool closing_ = false;
};

}  // namespace game
