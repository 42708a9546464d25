#pragma once
// Where the creep information screen would be, under the windows it opens: it notes every redraw
// and colour preview those windows ask of it.

#include <cstdint>
#include <vector>

#include "engine/ui/control.h"
#include "game/creeps/creep_windows.h"

namespace game {

class CreepScreenProbe : public engine::Control, public CreepInfoHost {
 public:
  CreepScreenProbe() : engine::Control("CreepInfo") { anchors = engine::anchors::kFullRect; }
  void update_all_labels(std::int64_t id) override { redrawn.push_back(id); }
  void change_color(std::int64_t color_id) override { previews.push_back(color_id); }
  std::vector<std::int64_t> redrawn;
  std::vector<std::int64_t> previews;
};

}  // namespace game
