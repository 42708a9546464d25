#pragma once
// Where the pieces of the creeps screen sit in the portrait viewport, between the top bar and the
// bottom menu, and where the preview creep stands.

#include <string_view>

#include "engine/core/math.h"
#include "game/data/creep_record.h"
#include "game/ui/layout.h"

namespace game::creep_info_layout {

using ui::Box;

inline constexpr Box kName{150, 70, 276, 36};
inline constexpr Box kElementTag{112, 74, 30, 30};
inline constexpr Box kReborn{10, 74, 96, 28};
inline constexpr Box kChange{428, 72, 88, 34};
inline constexpr Box kHelp{524, 72, 44, 34};

// The preview panel: the creep, its rank badge, skill button, respawn time and sends per stage.
inline constexpr Box kPreviewPanel{8, 112, 220, 290};
inline constexpr double kPreviewScale = 0.55;
inline constexpr double kChangeUnitSeconds = 0.25;  // the shown creep fading in  // the holder's scale, so the creep's own scale fits
inline constexpr engine::Vector2 kBurstAt{110, 110};
inline constexpr Box kRankBadge{8, 8, 40, 40};
inline constexpr Box kSkillIcon{168, 8, 44, 44};
inline constexpr Box kUpperInfo{0, 246, 220, 44};
inline constexpr Box kRespawn{10, 0, 90, 44};
inline constexpr engine::Vector2 kWaveSprite{136, 22};
inline constexpr double kWaveScale = 0.5;
inline constexpr Box kWaveDesc{158, 0, 60, 44};

// The figures panel: a row per figure, the totals' column, the totems, the elemental defence.
inline constexpr Box kStatsPanel{236, 112, 332, 290};
// A row, measured from its top: the caption, the base, the parts from levels and from the item one
// above the other, and the total at the right end; each keeps room for the longest figure
// ("+888.88M").
inline constexpr double kStatTop = 8, kStatRowHeight = 34;
inline constexpr Box kStatCaption{8, 0, 78, 30};
inline constexpr Box kStatBase{86, 0, 78, 30};
inline constexpr Box kStatFromLevel{168, 0, 84, 15};
inline constexpr Box kStatFromItem{168, 15, 84, 15};
inline constexpr int kStatFontSize = 15, kStatPartFontSize = 12;
inline constexpr Box kValuesSum{254, 8, 70, 136};
inline constexpr Box kTotems{8, 150, 90, 26};
inline constexpr Box kToggleValueSum{262, 148, 62, 30};
inline constexpr Box kElemental{8, 188, 316, 32};
// A column per element: its tag, then its figure with room for the longest ("888.88M").
inline constexpr double kElementalStep = 79;
inline constexpr Box kElementalTag{0, 6, 20, 20};
inline constexpr Box kElementalFigure{22, 0, kElementalStep - 22, 32};
inline constexpr int kElementalFontSize = 12;
inline constexpr Box kProgressRow{8, 236, 316, 30};

// The four item slots.
inline constexpr double kSlotsX = 8, kSlotsY = 412, kSlotStep = 142, kSlotWidth = 134, kSlotHeight = 92;
inline constexpr double kSlotIconCentreY = 44;
inline constexpr Box kSlotIcon{40, 16, 54, 54};
inline constexpr Box kSlotLevel{6, 2, 80, 18};
inline constexpr Box kSlotReforged{96, 2, 32, 18};
inline constexpr Box kSlotCaption{0, 70, 134, 20};

// Level-up and rank-up.
inline constexpr Box kUpgradePanel{8, 512, 560, 100};
inline constexpr Box kLevelUpCaption{12, 4, 160, 24};
inline constexpr Box kLevelUpButton{20, 542, 170, 60};
inline constexpr Box kLevelStep{200, 552, 70, 40};
inline constexpr Box kRankUpCaption{300, 4, 120, 24};
inline constexpr Box kRankUpButton{308, 542, 120, 60};
inline constexpr Box kRankUpNeededCaption{428, 30, 132, 24};
inline constexpr Box kRankUpNeeded{428, 56, 132, 34};

// The owned creeps, four cards a row, scrolling above the bottom menu.
inline constexpr Box kCardList{12, 620, 552, 304};

// Where the preview creep stands in its holder and how large it is drawn.
struct PreviewPlace {
  engine::Vector2 position;
  double scale;
};

inline PreviewPlace preview_place(const CreepRecord& creep) {
  const double scale = creep.name == "Minotaur" ? 2.5 : (creep.name == "Skel King" || creep.name == "Pixie") ? 3 : 4;
  const bool tall = creep.size == "big" || creep.size == "huge";
  return {{200, tall ? 216.0 : 236.0}, scale};
}

}  // namespace game::creep_info_layout
