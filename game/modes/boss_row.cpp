/*
 * Builds one boss row in two stages: the constructor lays out the labels, figures and reward boxes
 * without knowing the boss, and ready fills them from the fields the hub set in between. Both the
 * normal sprite and the shadow form are created, and ready hides the one that does not apply. The
 * later blocks of ready override the earlier ones, so a locked or completed boss has its first
 * values replaced. The start button passes the boss's key and shadow flag to the hub, found
 * through its group.
 */
#include "game/modes/boss_row.h"

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/battle_animations.h"
#include "game/battle/bosses_berserker_form.h"
#include "game/data/creep_record.h"
#include "game/modes/boss_layout.h"
#include "game/modes/game_modes.h"
#include "game/modes/mode_rules.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = boss_layout;

namespace {

constexpr engine::Color kHidden = engine::Color::rgb8(255, 80, 40);  // the "???" of a locked boss
constexpr engine::Color kCaption = engine::Color::rgb8(170, 176, 200);
constexpr engine::Color kNotice = engine::Color::rgb8(120, 220, 140);
constexpr engine::Color kLocked{0, 0, 0, 1};
constexpr std::string_view kUnknown = "???";
constexpr std::string_view kHuge = "huge";

engine::Label* add_text(engine::Node& row, std::string name, ui::Box box, int size) {
  engine::Label* label = ui_build::add_label(row, std::move(name), box);
  label->font_size = size;
  // Ignored by the mouse, so the text does not take a press or drag meant for what lies beneath
  // it.
  label->mouse_filter = engine::MouseFilter::Ignore;
  return label;
}

// The holder's scale multiplies with the figure's own: a normal boss ends at 0.25 * 4 = 1 and a
// huge one at 0.25 * 2.5 = 0.625, a shadow form at 0.9 * 1 = 0.9 or 0.9 * 0.5 = 0.45. ready can so
// change the figure's scale for its size and leave the holder alone.
engine::Node2D* add_holder(engine::Node& row, std::string name, double unit) {
  auto* holder = row.add_child_new<engine::Node2D>(std::move(name));
  holder->position = {layout::kRowFigureX, layout::kRowFigureY};
  holder->scale = {unit, unit};
  return holder;
}

}  // namespace

BossRow::BossRow() : engine::Control("BossRow") {
  custom_minimum_size = {layout::kRowWidth, layout::kRowHeight};
  mouse_filter = engine::MouseFilter::Pass;
  ui_build::add_panel(*this, "Background", layout::kRowBackground)->mouse_filter = engine::MouseFilter::Pass;
  boss_ = add_holder(*this, "BossFigure", layout::kRowFigureUnit)->add_child_new<engine::AnimatedSprite2D>("Boss", tower_frames());
  boss_->scale = {layout::kRowBossScale, layout::kRowBossScale};
  shadow_ = add_holder(*this, "ShadowFigure", layout::kRowShadowUnit)->add_child_new<BossesBerserkerForm>();
  shadow_->scale = {layout::kRowShadowScale, layout::kRowShadowScale};
  name_ = add_text(*this, "Name", layout::kRowName, 24);
  level_label_ = add_text(*this, "Level", layout::kRowLevel, 18);
  daily_count_ = add_text(*this, "DailyCount", layout::kRowDailyCount, 22);
  daily_count_->horizontal_alignment = engine::HAlign::Right;
  daily_count_->visible = false;
  health_caption_ = add_text(*this, "HealthCaption", layout::kRowHealthCaption, 16);
  attack_caption_ = add_text(*this, "AttackCaption", layout::kRowAttackCaption, 16);
  skill_caption_ = add_text(*this, "SkillCaption", layout::kRowSkillCaption, 16);
  for (engine::Label* caption : {health_caption_, attack_caption_, skill_caption_}) caption->font_color = kCaption;
  health_ = add_text(*this, "Health", layout::kRowHealth, 16);
  attack_ = add_text(*this, "Attack", layout::kRowAttack, 16);
  skill_label_ = add_text(*this, "Skill", layout::kRowSkill, 16);
  skill_label_->autowrap = true;
  reward_caption_ = add_text(*this, "RewardCaption", layout::kRowRewardCaption, 16);
  reward_caption_->font_color = kCaption;
  // chest_textures must hold a "legendary" entry, since its picture is read straight from the find
  // result.
  const std::string box_picture(Global::chest_textures.find("legendary")->texture);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i] = ui_build::add<engine::TextureRect>(*this, layout::kRowRewardBoxes[i], "RewardBox" + std::to_string(i + 1), box_picture);
    boxes_[i]->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
    boxes_[i]->mouse_filter = engine::MouseFilter::Ignore;
    // The first box alone shows at first; ready adds the other two for a shadow boss.
    boxes_[i]->visible = i == 0;
  }
  reward_figure_ = add_text(*this, "RewardFigure", layout::kRowRewardFigure, 14);
  random_card_ = add_text(*this, "RandomCard", layout::kRowRandomCard, 15);
  random_card_->autowrap = true;
  random_card_->font_color = kNotice;
  random_card_->visible = false;
  start_ = ui_build::add_button(*this, "StartButton", layout::kRowStart);
  start_->pressed.connect(this, [this] { on_start(); });
}

void BossRow::ready() {
  const Global& g = global(*tree());
  const ScreenText text(tree());
  // The day's count shows on normal bosses beaten at least once; a key with no stored count reads
  // as 0.
  if (!fields.is_shadow && fields.completed) {
    const AsciiNumber* wins = g.daily_bosses.find(fields.boss_name_index);
    daily_count_->text = std::to_string(wins ? Utils::decrypt(*wins) : 0) + "/" + std::to_string(kDailyPlays);
    daily_count_->visible = true;
  }
  health_caption_->text = text.tr("DEFAULT_HEALTH");
  attack_caption_->text = text.tr("DEFAULT_ATTACK");
  skill_caption_->text = text.tr("DEFAULT_SKILL");
  boss_->play(fields.sprite);
  shadow_->sprite = fields.sprite;
  shadow_->load_sprites();
  std::string title = fields.boss_title;
  if (fields.is_shadow) {
    boss_->visible = false;
    boxes_[1]->visible = boxes_[2]->visible = true;
    reward_figure_->visible = false;
    title = text.tr("BERSERK") + " " + text.tr(title);
  } else {
    shadow_->visible = false;
  }
  name_->text = text.tr(title);
  health_->text = fields.health_value;
  attack_->text = fields.attack_value;
  skill_label_->text = text.tr(fields.skill);
  reward_caption_->text = text.tr("REWARD");
  // The reward is looked up among the normal bosses' stats, which is enough because the label is
  // hidden for a shadow boss. A key with no stats shows 0.
  const BossStats* stats = g.bosses_stats.find(fields.sprite);
  reward_figure_->text = text.tr_format("BOSS_REWARD", {std::to_string(stats ? stats->reward : 0), "%"});
  level_label_->text = text.tr("Lv") + ": " + fields.level;
  start_->text = text.tr("BOSS_FIGHT");
  // Runs after the real values are written, so that a locked boss's name and figures are replaced
  // here. Black multiplies the picture's colours to 0 and keeps its alpha, which leaves a
  // silhouette.
  if (!fields.enable) {
    boss_->modulate = kLocked;
    shadow_->modulate = kLocked;
    level_label_->visible = false;
    name_->text = std::string(kUnknown);
    name_->font_color = kHidden;
    for (engine::Label* value : {health_, attack_, skill_label_}) value->text = std::string(kUnknown);
  }
  // A boss already beaten shows the random card notice in place of the reward figure and the first
  // box.
  if (fields.completed) {
    random_card_->text = text.tr("CARD_RANDOM");
    reward_figure_->visible = false;
    boxes_[0]->visible = false;
    random_card_->visible = true;
  }
  // Sizes other than "huge" keep the constructor's scales.
  if (fields.size == kHuge) {
    boss_->scale = {layout::kRowHugeBossScale, layout::kRowHugeBossScale};
    shadow_->scale = {layout::kRowHugeShadowScale, layout::kRowHugeShadowScale};
  }
}

// Does nothing when no hub is in the tree. The result of start_boss is not needed, as a refused
// start leaves the row as it is.
void BossRow::on_start() {
  // A boss key is made from its display name by the creep keys' rule.
  if (auto* hub = tree()->first_in_group<GameModes>(GameModes::kGroup)) hub->start_boss(creep_key(fields.name_boss), fields.is_shadow);
}

}  // namespace game
