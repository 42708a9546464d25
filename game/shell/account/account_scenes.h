#pragma once
// The account and options windows by scene path, for the shell and the welcome screen.

namespace engine {
class SceneRegistry;
}

namespace game {

namespace scene_path {
inline constexpr const char* kLogin = "Scenes/Identity/login/Login";
inline constexpr const char* kRegister = "Scenes/Identity/register/Register";
inline constexpr const char* kFlagsList = "Scenes/FlagsList";
inline constexpr const char* kSoftReset = "Scenes/SoftReset";
inline constexpr const char* kWelcomePlayerFirstTime = "Scenes/WelcomePlayerFirstTime";
}  // namespace scene_path

// "Scenes/ChangeName", "Scenes/Options", the login and registration windows, the flag list, the
// soft-reset offer and the first-visit greeting.
void register_account_scenes(engine::SceneRegistry& registry);

}  // namespace game
