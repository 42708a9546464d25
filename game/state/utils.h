#pragma once
// `Utils`: the shared helpers: sounds by node name, short number texts, the AsciiNumber codec,
// the next boss, the compressed forms of the player document, and the local save with backup.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/data/commander_record.h"
#include "game/data/creep_record.h"
#include "game/data/equipment_record.h"
#include "game/data/runes_data.h"
#include "game/numbers/ascii_number.h"
#include "game/state/bosses.h"
#include "game/state/number_format.h"
#include "game/state/records.h"

namespace game {

class Global;
struct TimeToReset;

class Utils : public engine::Node {
 public:
  Utils();

  // Display colour by rarity.
  static const RaritySlots<engine::Color> Colors;
  // Element tag picture by element.
  static const KeyedSlots<std::string_view, 4> elements;
  // The loading tips of the level transition, one at a time.
  static const std::array<std::string_view, 12> do_you_know_descriptions;

  // Orders pairs by their first element, largest first.
  struct SortByDesc {
    template <class A, class B>
    static bool sort(const A& a, const B& b) {
      return a.first > b.first;
    }
  };

  // ---- Sounds (groups "sound_effects" and "musics"; bus 1 music, bus 2 effects) --------------
  void play_effect(std::string_view effect) const;
  void play_music(std::string_view music) const;
  void stop_all_music() const;
  void toggle_ON_volume_sfx(int bus) const;
  void toggle_OFF_volume_sfx(int bus) const;

  // ---- Texts --------------------------------------------------------------------------------
  static std::string format_number(Number value) { return game::format_number(value); }
  static std::string format_number(std::string_view text) { return game::format_number(text); }
  static std::string trim_and_lower(std::string_view text) { return game::trim_and_lower(text); }

  // ---- AsciiNumber ---------------------------------------------------------------------------
  static AsciiNumber encrypt(Number n) { return game::encrypt(n); }
  static std::int64_t decrypt(const AsciiNumber& x) { return game::decrypt(x); }
  static Number decrypt(Number x) { return x; }
  static AsciiNumber sum_encrypted(const AsciiNumber& base, Number n) { return game::sum_encrypted(base, n); }
  static AsciiNumber subtract_encrypted(const AsciiNumber& base, Number n) { return game::subtract_encrypted(base, n); }

  // ---- Bosses --------------------------------------------------------------------------------
  NextBossInfo get_next_boss() const;
  void reset_daily_bosses() const;

  // ---- Compressed forms of the player document -------------------------------------------------
  static engine::Variant compress_units(const CreepTable& units);
  static engine::Variant compress_available_equips(const std::vector<EquipmentRecord>& equipments);
  // Caps every rune level above 100 at 100 in the table itself first.
  static engine::Variant compress_runes(RuneTable& runes);
  static engine::Variant compress_bosses(const BossChain& bosses);
  static engine::Variant compress_commander(const CommanderTable& commanders);
  // Colour records hold only "selected" and "own" already; kept for the save steps that name it.
  void compress_colors() const {}
  // Another player's creeps: a fresh creep table with the listed progress written in.
  static CreepTable uncompress_units(const engine::Variant& units);
  // Owned items rebuilt on fresh catalogue rows; entries of no known kind or id are skipped.
  static std::vector<EquipmentRecord> uncompress_available_equips(const engine::Variant& equipments);
  // Writes the saved progress into the commanders of that id and returns the table.
  static CommanderTable& uncompress_commander(CommanderTable& avatars, const engine::Variant& commanders);

  // ---- Daily reset (kept by the shell with the reset itself) ----------------------------------
  TimeToReset time_to_next_reset() const;
  void reset_totems() const;

  // ---- Local save ----------------------------------------------------------------------------
  // The backup first, then the play-data file; false (and a log line) when a write failed.
  bool save();
  // Creates the backup file, or refreshes it when the level is not below the backup's.
  bool bakcup();
  // Puts the backup in place of the play-data file and quits a second later.
  bool restore_backup();

 private:
  Global* global() const;
  // Lends the document to the backup file and hands it back.
  bool bakcup(engine::Variant& document);
};

}  // namespace game
