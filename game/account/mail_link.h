#pragma once
// "mailto:" links to the support address. Every component is percent-encoded, so a translated
// subject, a player id or a stray "&" can neither break the link nor add fields to it.

#include <string>
#include <string_view>

namespace engine {
class SceneTree;
}

namespace game {

std::string mailto_link(std::string_view address, std::string_view subject, std::string_view body);

// To the support address of the settings, about the player's id.
std::string support_mail_link(const engine::SceneTree& tree, std::string_view subject, std::string_view player_id);

}  // namespace game
