// The back-end addresses that `Global` builds. The calls that name a player carry the id of the
// play-data file as "userId", unless the caller names another id.

#include "engine/scene/scene_tree.h"
#include "engine/services/settings.h"
#include "game/state/backend.h"
#include "game/state/global.h"

namespace game {

std::string Global::base_address() const {
  const auto* settings = tree() ? tree()->service<engine::Settings>() : nullptr;
  return settings ? settings->get_string(engine::setting::kBackendUrl) : std::string();
}

std::string Global::get_url() const { return get_create_new_user(player_id()); }

std::string Global::get_create_new_user(std::string_view id) const {
  return backend::address(base_address(), "getUserInfo", {{"userId", id}});
}

std::string Global::get_url_update_user() const { return get_url_update_user_custom(player_id()); }

std::string Global::get_url_update_user_custom(std::string_view id) const {
  return backend::address(base_address(), "updateUserInfo", {{"userId", id}});
}

std::string Global::get_url_delete_document_by_id(std::string_view id) const {
  return backend::address(base_address(), "deleteDocumentById", {{"userId", id}});
}

std::string Global::get_url_check_user_name(std::string_view name) const {
  return backend::address(base_address(), "checkIfUserNameItsInUse", {{"userName", name}});
}

std::string Global::get_server_version_url() const { return backend::address(base_address(), "getCurrentVersion"); }
std::string Global::get_server_status_url() const { return backend::address(base_address(), "getServerStatus"); }
std::string Global::get_unix_url() const { return backend::address(base_address(), "getUnixTime"); }
// The player's id lets the back end send the messages meant for this player besides those for all.
std::string Global::get_messages() const {
  return backend::address(base_address(), "getMessages", {{"userId", player_id()}});
}
std::string Global::get_gift_url() const { return backend::address(base_address(), "getGift"); }

std::string Global::get_promo_code(std::string_view code) const {
  return backend::address(base_address(), "getPromoCode", {{"promoCode", code}});
}

std::string Global::get_ranking_url() const { return backend::address(base_address(), "getRank"); }
std::string Global::get_pvp_ranking_url() const { return backend::address(base_address(), "getPVPRank"); }
std::string Global::get_dragon_raid_ranking_url() const { return backend::address(base_address(), "getDragonRank"); }

std::string Global::get_pvp_player(Number score, Number range) const {
  std::string score_text = score.text(), range_text = range.text();
  return backend::address(base_address(), "getUserByPvpScore",
                          {{"pvpScore", score_text}, {"range", range_text}, {"userId", player_id()}});
}

}  // namespace game
