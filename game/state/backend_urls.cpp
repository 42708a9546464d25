// The back-end calls that `Global` builds. The calls that name a player carry the id of the
// play-data file as "userId", unless the caller names another id.

#include "game/state/backend_call.h"
#include "game/state/global.h"

namespace game {

using backend::describe;

backend::Call Global::get_url(bool is_login) const {
  std::string id = player_id();
  if (is_login) return describe(tree(), "getUserInfo", {{"userId", id}, {"isLogin", "true"}});
  return get_create_new_user(id);
}

backend::Call Global::get_create_new_user(std::string_view id) const { return describe(tree(), "getUserInfo", {{"userId", id}}); }

backend::Call Global::get_url_update_user() const { return get_url_update_user_custom(player_id()); }

backend::Call Global::get_url_update_user_custom(std::string_view id) const {
  return describe(tree(), "updateUserInfo", {{"userId", id}});
}

backend::Call Global::get_url_delete_document_by_id(std::string_view id) const {
  return describe(tree(), "deleteDocumentById", {{"userId", id}});
}

backend::Call Global::get_url_check_user_name(std::string_view name) const {
  return describe(tree(), "checkIfUserNameItsInUse", {{"userName", name}});
}

backend::Call Global::get_server_version_url() const { return describe(tree(), "getCurrentVersion"); }
backend::Call Global::get_server_status_url() const { return describe(tree(), "getServerStatus"); }
backend::Call Global::get_unix_url() const { return describe(tree(), "getUnixTime"); }
// The player's id lets the back end send the messages meant for this player besides those for all.
backend::Call Global::get_messages() const { return describe(tree(), "getMessages", {{"userId", player_id()}}); }
backend::Call Global::get_gift_url() const { return describe(tree(), "getGift"); }

backend::Call Global::get_promo_code(std::string_view code) const {
  return describe(tree(), "getPromoCode", {{"promoCode", code}});
}

backend::Call Global::get_ranking_url() const { return describe(tree(), "getRank"); }
backend::Call Global::get_pvp_ranking_url() const { return describe(tree(), "getPVPRank"); }
backend::Call Global::get_dragon_raid_ranking_url() const { return describe(tree(), "getDragonRank"); }

backend::Call Global::get_pvp_player(Number score, Number range) const {
  std::string score_text = score.text(), range_text = range.text();
  return describe(tree(), "getUserByPvpScore", {{"pvpScore", score_text}, {"range", range_text}, {"userId", player_id()}});
}

}  // namespace game
