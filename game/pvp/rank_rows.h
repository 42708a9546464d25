#pragma once
// The rules of a leaderboard row: medals of the first places, the online mark and the value text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/variant.h"

namespace game::pvp {

struct Medal {
  std::string_view picture;
  std::string_view colour;  // a standard colour name
};

// The medal of places 1 to 3; none from place 4 on.
std::optional<Medal> medal_for_place(std::int64_t place);

inline constexpr std::int64_t kOnlineMilliseconds = 3'600'000;

// Online while the entry was stored less than an hour before `now_ms` (the server's time).
bool is_online(std::int64_t now_ms, std::int64_t updated_at_ms);

enum class Board { endless, pvp, dragon_raid };

// The value a row shows for a ranking entry ("120 - 3", "1.51K"); empty parts read as 0.
std::string board_value_text(Board board, const engine::Variant& entry);

}  // namespace game::pvp
