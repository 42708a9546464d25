/*
 * Assembles the dungeon screen from four tower panels, the boss panel, the level decorations and a
 * flash, and ties them to the global dungeon state. The panels change levels in that state without
 * notifying this screen; check_level finds the change when its timer fires, recomputes the dungeon
 * level and shows the new one. The balance is read again on each physics step. A second timer
 * writes the play data to disk.
 */
#include "game/pvp/player_challenge.h"

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/pvp/dungeon_rules.h"
#include "game/pvp/player_boss.h"
#include "game/pvp/player_tower.h"
#include "game/pvp/pvp_layout.h"
#include "game/pvp/pvp_look.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = pvp_layout;

PlayerChallenge::PlayerChallenge() : engine::Control("PlayerChallenge") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(34, 30, 40));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  auto* title = captions_.bind("YOUR_DUNGEON", ui_build::add_label(*this, "Title", layout::kDungeonTitle));
  title->font_size = 28;
  level_ = ui_build::add_label(*this, "DungeonLevel", layout::kDungeonLevel);
  level_->font_size = 22;
  stone_icon_ = ui_build::add<engine::TextureRect>(*this, layout::kStoneIcon, "DragonStone", std::string(pvp::kDragonStonePicture));
  balance_ = ui_build::add_label(*this, "DragonStoneBalance", layout::kStoneBalance);
  balance_->font_size = 24;
  auto* decorations = add_child_new<engine::Control>("Decorations");
  decorations->mouse_filter = engine::MouseFilter::Ignore;
  for (std::size_t i = 0; i < decorations_.size(); ++i) {
    ui::Box box = layout::kDecoration;
    box.x += box.width * static_cast<double>(i);
    // Decorations begin at level 2, so index 0 holds picture 2 and index 3 holds picture 5;
    // decoration() relies on the same offset.
    const std::string level = std::to_string(i + 2);
    decorations_[i] = ui_build::add<engine::TextureRect>(*decorations, box, level, "Sprites/UI/PVP/decoration_" + level + ".png");
    decorations_[i]->visible = false;
  }
  for (std::size_t i = 0; i < towers_.size(); ++i) {
    ui::Box box = layout::kTowerPanel;
    // The panels fill two columns row by row: index 2 gives column 0 and row 1, index 3 gives
    // column 1 and row 1.
    box.x = layout::kTowerLeft + layout::kTowerColumnStep * static_cast<double>(i % 2);
    box.y = layout::kTowerTop + layout::kTowerRowStep * static_cast<double>(i / 2);
    // The names "1" to "4" are more than labels: each PlayerTower finds its slot in the dungeon by
    // its node name, so changing them would cut the panel off from its data.
    towers_[i] = ui_build::add<PlayerTower>(*this, box, std::to_string(i + 1));
  }
  boss_ = add_child_new<PlayerBoss>();
  flash_ = ui_build::add<engine::ColorRect>(*this, layout::kFlash, "Flash", engine::Color{1, 1, 1, 1});
  flash_->mouse_filter = engine::MouseFilter::Ignore;
  flash_->visible = false;
  animation_ = flash_->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation flash;
  flash.length = layout::kFadeSeconds;
  // The alpha falls in a straight line from 1 to 0, with 0.5 at half time. At the end the
  // rectangle is hidden, so check_level must make it visible again before each play.
  flash.on_update = [this](double at) {
    flash_->modulate.a = std::max(0.0, 1.0 - at / layout::kFadeSeconds);
    if (at >= layout::kFadeSeconds) flash_->visible = false;
  };
  animation_->add_animation("levelUp", std::move(flash));
  level_timer_ = add_child_new<engine::Timer>("LevelTimer", layout::kDungeonLevelSeconds, false, true);
  level_timer_->timeout.connect(this, [this] { check_level(); });
  save_timer_ = add_child_new<engine::Timer>("SaveTimer", layout::kDungeonSaveSeconds, false, true);
  save_timer_->timeout.connect(this, [this] { save_locally(); });
}

engine::TextureRect* PlayerChallenge::decoration(std::int64_t level) const {
  // Levels 2 to 5 map to indices 0 to 3. Level 1 and levels above 5 have no decoration and give
  // null, which the callers test before use.
  return level >= 2 && level <= 5 ? decorations_[static_cast<std::size_t>(level - 2)] : nullptr;
}

// Shows the stored level and the decoration of that level alone, without a flash.
// physics_process(0) fills in the balance before the first physics step.
void PlayerChallenge::ready() {
  captions_.apply(tree());
  utils(*tree()).play_effect("WindowOpen");
  const std::int64_t level = global(*tree()).player_dungeon.level;
  if (engine::TextureRect* shown = decoration(level)) shown->visible = true;
  show_level(level);
  physics_process(0);
}

void PlayerChallenge::show_level(std::int64_t level) { level_->text = "Lv. " + std::to_string(level); }

void PlayerChallenge::check_level() {
  PvpDungeon& dungeon = global(*tree()).player_dungeon;
  // The level is derived anew from the sum of the levels bought rather than counted up, so several
  // purchases between two timer steps lead to one update and one flash, even if they pass more
  // than one threshold.
  const std::int64_t level = pvp::dungeon_level(pvp::level_sum(dungeon));
  if (level == dungeon.level) return;
  // Storing the level first makes the comparison above end the next timer step early, so the flash
  // does not repeat.
  dungeon.level = level;
  show_level(level);
  flash_->visible = true;
  animation_->stop();
  animation_->play("levelUp");
  // Decorations of the levels reached before stay in view.
  if (engine::TextureRect* shown = decoration(level)) shown->visible = true;
}

// PlayerBoss::start calls this just before it opens the search. The balance text is still updated
// while hidden.
void PlayerChallenge::hide_dragon_stone() {
  stone_icon_->visible = false;
  balance_->visible = false;
}

void PlayerChallenge::physics_process(double) {
  balance_->text = Utils::format_number(Number(global(*tree()).get_dragon_stone()));
}

void PlayerChallenge::save_locally() {
  // The play-data file alone, without the backup step of a full save.
  Save& files = save(*tree());
  std::optional<PlayData> play = files.load_play_data();
  // Without loaded play data there is nothing to update, so no file is written.
  if (!play) return;
  // Only the data member is replaced; the rest of the loaded record is written back as it was
  // read.
  play->data = global(*tree()).prepare_data_to_update();
  files.save_play_data_lending(*play);
}

}  // namespace game
