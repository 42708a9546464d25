/*
 * Keeps the state of one search: each read either ends it for good through over_ or widens the
 * window for the next request.
 */
#include "game/pvp/opponent_search.h"

#include "engine/core/json.h"
#include "game/ui/http_reply.h"

namespace game::pvp {

SearchStep OpponentSearch::read(const engine::HttpResponse& response, std::string_view own_id) {
  if (over_ || !ok_reply(response)) {
    over_ = true;
    return {};
  }
  ++evaluated_;
  std::optional<engine::Variant> body = json_body(response);
  std::optional<Opponent> opponent = body ? read_opponent_reply(*body) : std::nullopt;
  if (opponent && opponent->info.id != own_id) {
    over_ = true;
    return {SearchStep::Kind::found, std::move(opponent)};
  }
  // Nine widenings come before this limit, so the tenth request asks for 70 + 9 * 100 = 970 on
  // each side.
  if (evaluated_ >= kMaxEvaluatedReplies) {
    over_ = true;
    return {};
  }
  half_width_ += kHalfWidthStep;
  return {SearchStep::Kind::ask_again, std::nullopt};
}

}  // namespace game::pvp
