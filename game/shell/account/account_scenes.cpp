/*
 * Gives the registry a factory for each of seven windows, so that callers open one by its path
 * without knowing its class, and a window is built when its factory runs, not at registration.
 */
#include "game/shell/account/account_scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/shell/account/change_name.h"
#include "game/shell/account/login.h"
#include "game/shell/account/register.h"
#include "game/shell/options/flags_list.h"
#include "game/shell/options/options.h"
#include "game/shell/options/soft_reset.h"
#include "game/shell/screen_factory.h"

namespace game {

void register_account_scenes(engine::SceneRegistry& registry) {
  // A std::string_view does not turn into a std::string by itself, so a path of that type needs
  // the explicit conversion.
  registry.add(std::string(scene_path::kChangeName), [] { return std::make_unique<ChangeName>(); });
  registry.add(std::string(scene_path::kOptions), [] { return std::make_unique<Options>(); });
  registry.add(scene_path::kLogin, [] { return std::make_unique<Login>(); });
  registry.add(scene_path::kRegister, [] { return std::make_unique<Register>(); });
  registry.add(scene_path::kFlagsList, [] { return std::make_unique<FlagsList>(); });
  registry.add(scene_path::kSoftReset, [] { return std::make_unique<SoftReset>(); });
  registry.add(scene_path::kWelcomePlayerFirstTime, [] { return std::make_unique<WelcomePlayerFirstTime>(); });
}

}  // namespace game
