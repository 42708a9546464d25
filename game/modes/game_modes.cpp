#include "game/modes/game_modes.h"

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/battle/level_transition.h"
#include "game/creeps/avatars.h"
#include "game/creeps/overall_progress.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

constexpr ui::Box kTitle{0, 300, 576, 50};
constexpr ui::Box kDungeon{138, 420, 300, 90};
constexpr ui::Box kCommanders{48, 560, 220, 56};
constexpr ui::Box kOverall{308, 560, 220, 56};

}  // namespace

GameModes::GameModes() : engine::Control("GameModes") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(28, 30, 44));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  title_ = ui_build::add_label(*this, "Title", kTitle);
  title_->font_size = 32;
  title_->horizontal_alignment = engine::HAlign::Center;
  dungeon_ = ui_build::add_button(*this, "DungeonButton", kDungeon);
  dungeon_->font_size = 26;
  dungeon_->pressed.connect(this, [this] { open_dungeon(); });
  auto* section = add_child_new<engine::Control>("PlayerSection");
  ui_build::fill(*section);
  section->mouse_filter = engine::MouseFilter::Ignore;
  commanders_button_ = ui_build::add_button(*section, "Open", kCommanders);
  commanders_button_->pressed.connect(this, [this] { open_commanders(); });
  overall_button_ = ui_build::add_button(*this, "OverallButton", kOverall);
  overall_button_->pressed.connect(this, [this] { open_overall_progress(); });
  avatars_ = section->add_child(std::make_unique<Avatars>());
  avatars_->visible = false;
}

void GameModes::ready() {
  Global& g = global(*tree());
  const ScreenText text(tree());
  title_->text = text.tr("GAME_MODES");
  dungeon_->text = text.tr("ENDLESS_DUNGEON");
  commanders_button_->text = text.tr("COMMANDER_TITLE");
  overall_button_->text = text.tr("OVERALL_TITTLE");
  g.game_state = std::string(Constants::GAME_MODE_SELECTION);
  g.player_dungeon.victory.reset();
}

void GameModes::process(double) { tree()->set_time_scale(1); }

void GameModes::open_commanders() {
  utils(*tree()).play_effect("WindowOpen");
  avatars_->visible = true;
}

void GameModes::open_overall_progress() { add_child(std::make_unique<OverallProgress>()); }

void GameModes::open_dungeon() {
  if (leaving_ || !parent()) return;
  leaving_ = true;
  Global& g = global(*tree());
  g.last_screen = "DUNGEON_BUTTON";
  utils(*tree()).play_music("Dungeon");
  g.game_state = std::string(Constants::IDLE);
  parent()->add_child(std::make_unique<LevelTransition>());
  queue_free();
}

}  // namespace game
