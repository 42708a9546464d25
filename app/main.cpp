// The Creepline executable: settings, services, the window (or headless), the first scene and the
// frame loop.

#include <filesystem>
#include <iostream>

#include "app/ad_overlay.h"
#include "app/app_options.h"
#include "app/first_scene.h"
#include "app/frontend.h"
#include "app/main_loop.h"
#include "engine/core/log.h"
#include "engine/render/render_assets.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/install.h"
#include "engine/services/settings.h"
#include "engine/services/storage.h"
#include "engine/services/stop_signals.h"
#include "engine/ui/gui_router.h"
#include "game/shell/game_scene.h"

int main(int argc, char** argv) {
  // From the first moment a stop signal ends the frame loop instead of the process, so nothing is lost.
  engine::catch_stop_signals();
  std::string error;
  auto options = app::parse_app_options(engine::command_line_arguments(argc, argv), &error);
  // The build's assets folder holds the default settings; the assets_dir setting may point elsewhere.
  std::filesystem::path defaults = std::filesystem::path(CREEPLINE_ASSETS_DIR) / "settings.json";
  engine::SettingsLoad settings = engine::load_settings(options ? options->settings_args : std::vector<std::string>{}, defaults);
  const std::string usage = app::kUsage + engine::describe_settings(settings.defaults);
  if (options && options->help) {
    std::cout << usage;
    return 0;
  }
  // A mistyped flag or a stray word would otherwise start the game as if it had not been given.
  if (options) error = app::refused_arguments(settings);
  if (!error.empty()) {
    std::cerr << error << usage;
    return 2;
  }
  for (const std::string& problem : settings.errors) engine::log_error(problem);

  engine::SceneTree tree;
  engine::install_default_services(tree, settings.settings);
  engine::GuiRouter::install(tree);
  engine::Storage& storage = *tree.service<engine::Storage>();
  if (!storage.claim_for_this_process()) {
    std::cerr << "creepline: another Creepline is running on " << storage.folder().string()
              << " (or the folder cannot be written); close it first, or give another --data_dir\n";
    return 1;
  }

  engine::RenderAssets assets(settings.settings.get_string(engine::setting::kAssetsDir));
  assets.placeholder_names = settings.settings.get_bool(engine::setting::kPlaceholderNames);
  bool headless = settings.settings.get_bool(engine::setting::kHeadless);
  auto frontend = app::open_frontend(headless, *options, assets, tree);
  if (!frontend) return 1;

  app::create_first_scene(tree);
  tree.root()->add_child_new<app::AdOverlay>();
  app::run_main_loop(tree, *frontend->renderer, *frontend->input, options->frames, frontend->timing);
  game::save_before_quit(tree);
  if (!options->screenshot.empty() && !frontend->renderer->screenshot(options->screenshot)) return 1;
  return 0;
}
