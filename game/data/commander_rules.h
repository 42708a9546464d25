#pragma once
// The rules of a commander's experience, manual level-up, bonus and selection. The commander row,
// the game shell's experience timer and the idle reward call these; saving, sounds and the quest
// report around a level-up stay with the row.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/data/commander_record.h"
#include "game/numbers/number.h"

namespace game {

// One tick of the shell's commander timer: max(5, campaign level / 14), the division cut.
Number commander_experience_per_tick(Number current_level);

// Experience for time away: the per-tick amount for each whole minute of ms_away; none when the
// clock went backwards.
Number commander_idle_experience(Number current_level, Number ms_away);

// Fills `experience` up to `next_level`; whatever is beyond goes, cut to a whole number, to
// `hold_exp`. Never gains a level.
void add_commander_experience(CommanderRecord& commander, Number amount);

bool can_level_up_commander(const CommanderRecord& commander);

// The manual level-up: one level more, the threshold grows by 7 % (cut), and the bar restarts
// from held experience (full again at once when enough is held).
void level_up_commander(CommanderRecord& commander);

// The highest level among all commanders, at least 1.
std::int64_t highest_commander_level(const CommanderTable& commanders);

// Bonus percent of a stat with the given weight: level × weight × coef. Battle uses its whole
// part; the row shows the product itself.
double commander_bonus_percent(const CommanderRecord& commander, std::int64_t weight);
std::int64_t commander_whole_bonus_percent(const CommanderRecord& commander, std::int64_t weight);
// The row's bonus figure: "+ " and the product with at most six decimals, then "%" ("+ 0.5%").
std::string commander_bonus_caption(const CommanderRecord& commander, std::int64_t weight);

// The row's experience bar in per cent of the threshold (0 for a threshold that is not positive).
double commander_experience_bar(const CommanderRecord& commander);

// Marks the commander of that id as the equipped one and every other as not; false, with
// nothing changed, when the table has no such commander. The caller sets `avatar` of Global.
bool select_commander(CommanderTable& commanders, std::int64_t id);

// The colour of a commander picture's border by rarity.
engine::Color commander_border_color(std::string_view rarity);

}  // namespace game
