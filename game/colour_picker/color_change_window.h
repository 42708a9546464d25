#pragma once
// `ColorChangeWindow`: the colour picker the creep screen opens for the creep it shows. One row per
// colour of the creep: Try previews a colour on the creep screen, Buy makes the selected colour
// the player's for gems. Closing keeps only an owned selection and has the creep screen and the
// cards show the result.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/creeps/creep_windows.h"
#include "game/data/chroma_types.h"
#include "game/ui/scene_paths.h"
#include "game/ui/window.h"

namespace engine {
class Button;
class ScrollContainer;
}  // namespace engine

namespace game {

class ColorItem;

class ColorChangeWindow : public ui::Window, public CreepWindow {
 public:
  static constexpr std::string_view kScenePath = scene_path::kColorChangeWindow;

  ColorChangeWindow();

  std::int64_t id = 1;  // the creep whose colours are listed; set before the window joins the tree

  void open_for_creep(std::int64_t creep_id, std::string_view) override { id = creep_id; }

  // Selects this colour alone (owned or not) and previews it on the creep screen.
  void try_colour(std::int64_t colour_id);
  // Buys the selected colour when the gems cover it; a second press finds it owned.
  void buy(std::int64_t colour_id);
  // Once: the selection falls back to an owned colour, the cards and the creep screen redraw.
  void close();

  const std::vector<ColorItem*>& rows() const { return rows_; }
  engine::Button* close_button() const { return close_; }
  engine::ScrollContainer* list() const { return scroll_; }

 protected:
  // Builds one row per colour of the creep.
  void ready() override;

 private:
  CreepChromaStates* states() const;
  CreepInfoHost* creep_screen() const;

  std::vector<ColorItem*> rows_;
  std::optional<std::int64_t> shown_at_open_;
  bool closing_ = false;
  engine::Button* close_;
  engine::ScrollContainer* scroll_;
};

}  // namespace game
