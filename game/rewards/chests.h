#pragma once
// `Chests`: the lucky boxes screen: four rows, common to legendary, each with five places filled
// from the stock of its rarity.

#include <array>
#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/scene_paths.h"

namespace engine {
class Label;
}

namespace game {

class Chests : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kChests;
  static constexpr int kPlaces = 5;

  Chests();

  // Frees every box of the group "lucky_boxes" and lays the rows out again from the stock.
  void populate_boxes();

  engine::Control* row(std::size_t index) const { return rows_[index]; }

 protected:
  void ready() override;

 private:
  std::array<engine::Control*, 4> rows_{};
  std::array<engine::Label*, 4> titles_{};
};

}  // namespace game
