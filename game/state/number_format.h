#pragma once
// Short texts of figures ("1.23K", "4.75B") and display keys made from names.

#include <string>
#include <string_view>

#include "game/numbers/number.h"

namespace game {

// The short text of a figure or of the text of one. The whole part's digits pick the suffix
// (4-6 digits K, 7-9 M, 10-12 B, 13-15 T, 16-18 Q, 19-21 X); the leading digits, ".", the next two
// digits and the suffix follow, cut and never rounded (1234 gives "1.23K", 9999999 "9.99M").
// Fewer or more digits give the text unchanged, as does a text that is no plain number but is
// shorter than four characters or longer than 21.
std::string format_number(Number value);
std::string format_number(std::string_view text);

// The text without blanks, lower-cased: "Dark Old Lady" gives "darkoldlady".
std::string trim_and_lower(std::string_view text);

}  // namespace game
