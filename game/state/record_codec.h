#pragma once
// The document form of the state records. `to_variant` writes a record's keys in their saved
// order; `read_*` builds a record from a document value, starting from the record's defaults and
// taking each field only when it has the right kind, so a hostile or older document can leave
// fields at their defaults but never break the record.

#include <optional>
#include <vector>

#include "engine/core/variant.h"
#include "game/state/records.h"

namespace game::codec {

using engine::Variant;

Variant to_variant(const RebornState& value);
Variant to_variant(const FastForwardState& value);
Variant to_variant(const PotionRecord& value);
Variant to_variant(const PlayerOptions& value);
Variant to_variant(const DateTimeRecord& value);
Variant to_variant(const FreeDeals& value);
Variant to_variant(const Totems& value);
Variant to_variant(const MatchRecord& value);
Variant to_variant(const PvpDungeon& value);
Variant to_variant(const DragonRaidState& value);
Variant to_variant(const CommanderCoins& value);
Variant to_variant(const TrackCounters& value);
Variant to_variant(const ServerDate& value);
Variant to_variant(const ServerTime& value);
Variant to_variant(const std::vector<CollectedEquip>& value);

// Each gives nothing when the value is not a map (or a list, for the lists); the dates and times
// also when they name no real date or time of day.
std::optional<RebornState> read_reborn(const Variant& value);
std::optional<FastForwardState> read_fast_forward(const Variant& value);
// The slot keeps its own potion name; the other fields come from the document.
std::optional<PotionRecord> read_potion(const Variant& value, const PotionRecord& slot);
std::optional<PlayerOptions> read_options(const Variant& value);
std::optional<DateTimeRecord> read_date_time(const Variant& value);
std::optional<FreeDeals> read_free_deals(const Variant& value);
std::optional<Totems> read_totems(const Variant& value);
std::optional<PvpDungeon> read_pvp_dungeon(const Variant& value);
std::optional<DragonRaidState> read_dragon_raid(const Variant& value);
std::optional<CommanderCoins> read_commander_coins(const Variant& value);
std::optional<TrackCounters> read_track(const Variant& value);
std::optional<ServerDate> read_server_date(const Variant& value);
std::optional<ServerTime> read_server_time(const Variant& value);
std::optional<std::vector<CollectedEquip>> read_collected_equips(const Variant& value);

}  // namespace game::codec
