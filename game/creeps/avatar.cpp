/*
 * Shows a commander's record from Global and lets the player select or level it. The constructor
 * builds all parts once, ready() fills in what the screen set beforehand, and process() then
 * copies the record into the parts every frame. select() and level_up() therefore change only the
 * data, and the next frame brings the buttons, highlight and figures in line. `id` ties the row to
 * its record, and Global's `avatar` says which commander is selected.
 */
#include "game/creeps/avatar.h"

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/screen_look.h"
#include "game/data/commander_rules.h"
#include "game/state/quests.h"
#include "game/state/global.h"
#include "game/state/number_format.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"

namespace game {

namespace {

// Captions, node names and weight() share one index: 0 attack, 1 defense, 2 health. A change of
// order has to be made in all three.
constexpr const char* kBonusCaptions[3] = {"DEFAULT_ATTACK", "DEFAULT_DEFENSE", "DEFAULT_HEALTH"};
constexpr const char* kBonusNames[3] = {"Attack", "Defense", "Health"};
constexpr double kLockedAlpha = 0.25;
constexpr double kFlashSeconds = 0.4;
constexpr engine::Color kHighlight{1, 0.9, 0.3, 0.16};

std::int64_t weight(const CommanderRecord& commander, int stat) {
  return stat == 0 ? commander.stats.attack : stat == 1 ? commander.stats.defense : commander.stats.health;
}

}  // namespace

Avatar::Avatar() : engine::Control("Avatar") {
  set_size(kSize);
  custom_minimum_size = kSize;
  mouse_filter = engine::MouseFilter::Pass;
  // Added first, so it lies behind the row's other parts and tints only the background.
  highlight_ = ui_build::add<engine::ColorRect>(*this, {0, 0, kSize.x, kSize.y}, "Highlight", kHighlight);
  highlight_->mouse_filter = engine::MouseFilter::Ignore;
  border_ = ui_build::add<engine::ColorRect>(*this, {8, 8, 108, 108}, "PicBorder");
  border_->mouse_filter = engine::MouseFilter::Ignore;
  picture_ = ui_build::add<engine::TextureRect>(*this, {12, 12, 100, 100}, "Pic");
  picture_->mouse_filter = engine::MouseFilter::Ignore;
  lock_ = ui_build::add<engine::Control>(*this, {12, 12, 100, 100}, "Lock");
  lock_->mouse_filter = engine::MouseFilter::Ignore;
  ui_build::add<engine::ColorRect>(*lock_, {0, 0, 100, 100}, "LockBackground", engine::Color::rgb8(10, 10, 16, 170))
      ->mouse_filter = engine::MouseFilter::Ignore;
  ui_build::add<engine::TextureRect>(*lock_, {26, 26, 48, 48}, "LockPicture", "Sprites/UI/Misc/lock.png")->mouse_filter =
      engine::MouseFilter::Ignore;
  level_label_ = add_caption(*this, "Level", {12, 88, 100, 24}, 18, engine::HAlign::Center);

  // Binding only notes the translation key for the label; the text comes with apply() in ready(),
  // when there is a tree.
  captions_.bind("COMMANDER_BONUS", add_caption(*this, "BonusTitle", {126, 6, 240, 24}, 15));
  for (int stat = 0; stat < 3; ++stat) {
    // The lines start at 32, 54 and 76; the last ends at 98, just above the experience bar at 102.
    const double y = 32 + 22.0 * stat;
    captions_.bind(kBonusCaptions[stat], add_caption(*this, std::string(kBonusNames[stat]) + "Desc", {126, y, 110, 22}, 14));
    bonus_[stat] = add_caption(*this, kBonusNames[stat], {236, y, 130, 22}, 14);
  }
  bar_ = ui_build::add<engine::ProgressBar>(*this, {126, 102, 250, 12}, "ExperienceBar");

  select_ = captions_.bind("COMMANDER_SELECT_WORD", ui_build::add_button(*this, "Select", {392, 14, 148, 46}));
  select_->pressed.connect(this, [this] { select(); });
  // Has the same box as Select. process() shows Level Up for the selected commander and Select for
  // other unlocked ones, so they never appear together.
  level_up_ = captions_.bind("CREEP_LV_UP", ui_build::add_button(*this, "LevelUp", {392, 14, 148, 46}));
  level_up_->pressed.connect(this, [this] { level_up(); });
  level_up_indicator_ = ui_build::add<engine::ColorRect>(*level_up_, {136, 0, 12, 12}, "LevelUpIndicator",
                                                         engine::Color::rgb8(230, 60, 60));
  level_up_indicator_->mouse_filter = engine::MouseFilter::Ignore;
  level_up_indicator_->visible = false;
  experience_button_ = ui_build::add_button(*this, "ExperienceButton", {392, 70, 148, 40}, "XP");
  experience_button_->pressed.connect(this, [this] { experience_panel_->visible = true; });

  auto* panel = ui_build::add_panel(*this, "ExperiencePanel", {120, 4, 264, 116});
  experience_panel_ = panel;
  // Raised above the row's other parts, because it opens over the bonus figures. It ends at x =
  // 384, short of the buttons at 392, and process() leaves its visibility alone, so it stays open
  // until closed.
  experience_panel_->z_index = 1;
  experience_panel_->visible = false;
  experience_ = add_caption(*panel, "Experience", {10, 8, 244, 30}, 16);
  held_ = add_caption(*panel, "Held", {10, 40, 244, 26}, 14);
  auto* close = ui_build::add_button(*panel, "Close", {92, 72, 80, 36}, "X");
  close->pressed.connect(this, [this] { experience_panel_->visible = false; });

  area_ = ui_build::add<engine::Control>(*this, {0, 0, kSize.x, kSize.y}, "AvatarArea");
  // Covers the whole row and is added after the buttons, so it must ignore the mouse or it would
  // take their presses.
  area_->mouse_filter = engine::MouseFilter::Ignore;

  animation_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation flash;
  flash.length = kFlashSeconds;
  flash.on_update = [this](double at) {
    // The glow falls evenly from 1.6 at the start through 1.3 at 0.2 seconds to 1 at the end,
    // which leaves the picture at its normal brightness.
    double glow = 1 + 0.6 * (1 - at / kFlashSeconds);
    // Keeps the current alpha, which belongs to process() and marks a locked commander.
    picture_->modulate = {glow, glow, glow, picture_->modulate.a};
  };
  animation_->add_animation("lvlup", std::move(flash));
}

// Null outside a tree with a Global, or when no commander has this id. Looked up on each call, so
// no pointer is held between frames.
CommanderRecord* Avatar::record() const {
  Global* state = find_global(tree());
  return state ? state->Avatars.find(id) : nullptr;
}

void Avatar::ready() {
  captions_.apply(tree());
  // A first value from the field the screen set; process() replaces it with the record's level
  // once a record is found.
  level_label_->text = std::to_string(level);
  picture_->texture = pic;
  border_->color = commander_border_color(pic_border);
}

void Avatar::set_avaliable() {
  // Sets only the flag; process() removes the lock and shows the buttons on its next run.
  if (CommanderRecord* commander = record()) commander->avaliable = true;
}

void Avatar::update_level() {
  if (const CommanderRecord* commander = record()) level_label_->text = std::to_string(decrypt(commander->level));
}

void Avatar::select() {
  Global* state = find_global(tree());
  CommanderRecord* commander = record();
  // Checked here as well as through the hidden button, so a direct call cannot select a locked
  // commander.
  if (!state || !commander || !commander->avaliable) return;
  utils(*tree()).play_effect("Rune Click");
  // Both steps are needed: process() compares this id to find the selected row, and
  // select_commander() updates the commanders' own records.
  state->avatar = id;
  select_commander(state->Avatars, id);
}

void Avatar::level_up() {
  Global* state = find_global(tree());
  CommanderRecord* commander = record();
  // Besides being ready to level up, the commander must be the selected one. All checks come
  // before the flash and the sound, so a refused call has no effect.
  if (!state || !commander || state->avatar != id || !can_level_up_commander(*commander)) return;
  level_up_indicator_->visible = false;
  // Stopped first, so that a press during a running flash starts it from the beginning.
  animation_->stop();
  animation_->play("lvlup");
  utils(*tree()).play_effect("Level Up");
  level_up_commander(*commander);
  // Comes after the level-up, since it reports the highest level among the commanders and not this
  // one's. With commanders at 12 and 5, bringing the second to 6 still reports 12.
  if (Quests* quests = find_quests(tree()))
    quests->update_quest_current_amount_commander("reach_commander_level", highest_commander_level(state->Avatars), false);
  utils(*tree()).save();
}

void Avatar::process(double) {
  const Global* state = find_global(tree());
  const CommanderRecord* commander = record();
  // Without a record the row keeps its last look.
  if (!state || !commander) return;
  const bool unlocked = commander->avaliable;
  // A locked commander never counts as selected, even if `avatar` holds its id, so it shows
  // neither Select nor Level Up.
  const bool selected = unlocked && state->avatar == id;
  lock_->visible = !unlocked;
  // Only alpha is written, so the colour part of a running level-up flash is not disturbed.
  picture_->modulate.a = unlocked ? 1 : kLockedAlpha;
  level_label_->visible = unlocked;
  // The record does not hold the level as a plain number; it must go through decrypt() before it
  // is shown.
  level_label_->text = std::to_string(decrypt(commander->level));
  experience_button_->visible = unlocked;
  select_->visible = unlocked && !selected;
  level_up_->visible = selected;
  level_up_->disabled = !can_level_up_commander(*commander);
  highlight_->visible = selected;
  // The figures of a locked commander are hidden behind question marks, though its experience
  // values are still filled in below.
  for (int stat = 0; stat < 3; ++stat)
    bonus_[stat]->text = unlocked ? commander_bonus_caption(*commander, weight(*commander, stat)) : "???";
  bar_->value = commander_experience_bar(*commander);
  experience_->text = format_number(commander->experience) + " / " + format_number(commander->next_level);
  // Shown only while some experience is held back; at zero the "+0" text is set but not visible.
  held_->visible = commander->hold_exp != 0;
  held_->text = "+" + format_number(commander->hold_exp);
}

}  // namespace game
