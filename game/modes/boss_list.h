#pragma once
// The hub's boss list: which bosses it shows, in what order, and what each row is told. Normal
// bosses come in chain order, less those already beaten the daily number of times; once the whole
// normal chain is beaten the shadow bosses not yet beaten follow.

#include <cstddef>
#include <string>
#include <vector>

namespace game {

class Global;
class ScreenText;

struct BossListEntry {
  std::size_t index = 0;  // in the chain
  bool is_shadow = false;
};

// Nothing below the boss challenge's level.
std::vector<BossListEntry> boss_list_entries(const Global& global);

// What the hub sets on a boss row before the row enters the list.
struct BossRowFields {
  std::string name_boss;         // display name
  std::string boss_name_index;   // the boss key, on normal rows only
  std::string boss_title;        // the translation of the key
  std::string sprite;            // the boss key: its animation and its stats
  std::string health_value, attack_value;  // short number form
  std::string skill;             // the translation of the skill key
  std::string level;
  bool enable = false;
  bool completed = false;
  std::string size = "big";
  bool is_shadow = false;
};

BossRowFields boss_row_fields(const Global& global, const ScreenText& text, BossListEntry entry);

}  // namespace game
