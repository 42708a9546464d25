#pragma once
// The opponent search's rule: the score window it asks for and what each completed request means.
// The window starts 70 wide on each side of the score and widens by 100 after every reply that
// names no one to fight; the tenth such reply ends the search, so no eleventh request is sent.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/services/http_transport.h"
#include "game/pvp/opponent_document.h"

namespace game::pvp {

inline constexpr std::int64_t kFirstHalfWidth = 70;
inline constexpr std::int64_t kHalfWidthStep = 100;
inline constexpr std::int64_t kMaxEvaluatedReplies = 10;

struct SearchStep {
  enum class Kind { ask_again, found, failed };
  Kind kind = Kind::failed;
  std::optional<Opponent> opponent;  // when found
};

class OpponentSearch {
 public:
  // The half-width of the window the next request asks for.
  std::int64_t half_width() const { return half_width_; }
  std::int64_t evaluated() const { return evaluated_; }

  // One completed request. A code other than 200 fails the search at once. A reply with 200 is
  // evaluated: an opponent ends the search; a reply naming no one, a malformed reply or document,
  // or one naming the player itself (`own_id`) widens the window, unless it was the last allowed.
  SearchStep read(const engine::HttpResponse& response, std::string_view own_id);

 private:
  std::int64_t half_width_ = kFirstHalfWidth;
  std::int64_t evaluated_ = 0;
  bool over_ = false;
};

}  // namespace game::pvp
