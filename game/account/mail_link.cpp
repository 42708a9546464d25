#include "game/account/mail_link.h"

#include "engine/scene/scene_tree.h"
#include "engine/services/settings.h"
#include "engine/services/url.h"
#include "game/ui/screen_text.h"

namespace game {

std::string mailto_link(std::string_view address, std::string_view subject, std::string_view body) {
  // The "@" between the local part and the domain stays as it is; each side is encoded.
  std::size_t at = address.rfind('@');
  std::string to = at == std::string_view::npos
                       ? engine::percent_encode(address)
                       : engine::percent_encode(address.substr(0, at)) + "@" + engine::percent_encode(address.substr(at + 1));
  return "mailto:" + to + "?subject=" + engine::percent_encode(subject) + "&body=" + engine::percent_encode(body);
}

std::string support_mail_link(const engine::SceneTree& tree, std::string_view subject, std::string_view player_id) {
  const engine::Settings* settings = tree.service<engine::Settings>();
  std::string address = settings ? settings->get_string(engine::setting::kSupportMail) : std::string();
  return mailto_link(address, subject, ScreenText(&tree).tr("EMAIL_USER_ID") + std::string(player_id));
}

}  // namespace game
