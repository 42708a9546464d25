/*
 * Builds and runs the two kinds of row on the quests screen. A daily row copies its quest from the
 * store every frame, so a press on its button changes the store and the display follows. A
 * progressive row reads the store only in `reload()`, which runs when the row becomes ready and
 * again after its free box reports being opened. Daily claims go through `claim_daily_quest`, and
 * the row then asks the screen whether the last quest is done. Both kinds share the layout boxes
 * and icon helpers below.
 */
#include "game/rewards/quest_row.h"

#include <tuple>

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/effects.h"
#include "game/rewards/chest.h"
#include "game/state/quests.h"
#include "game/rewards/quests_window.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

const engine::Color kClaimOpen{0.8, 0.6, 0.4, 1};
const engine::Color kClaimLit{1, 0.988235, 0.654902, 1};
const engine::Color kClaimShadow{0.435294, 0.509804, 0.101961, 1};
const engine::Color kRewardColour{0.262745, 0.533333, 0.843137, 1};
const engine::Color kClaimedBar = engine::Color::rgb8(110, 110, 110);
const engine::Color kOpenBar = engine::Color::rgb8(80, 200, 90);
constexpr engine::Vector2 kShadowShift{2, 2};

namespace layout {
constexpr double kIconLeft = 8, kIconMiddle = 44;
constexpr double kIconSide = 56;           // a picture drawn at its own size
constexpr double kSmallArtSide = 20;       // the creep and boss sprites, three (or two) times larger
constexpr ui::Box kDescription{80, 4, 300, 30};
constexpr ui::Box kTotal{80, 32, 300, 22};
constexpr ui::Box kBar{80, 56, 300, 22};
constexpr ui::Box kDailyBar{80, 44, 300, 24};
constexpr ui::Box kGem{392, 8, 24, 24};
constexpr ui::Box kAmount{420, 6, 60, 28};
constexpr ui::Box kClaim{392, 40, 128, 40};
constexpr ui::Box kBox{420, 4, 80, 80};
}  // namespace layout

engine::TextureRect* add_icon(engine::Control& row) {
  auto* icon = ui_build::add<engine::TextureRect>(row, {0, 0, 0, 0}, "Icon");
  icon->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  icon->mouse_filter = engine::MouseFilter::Ignore;
  return icon;
}

// Centres the icon on one fixed point, whatever its size. The plain side of 56 gives left 8 and
// top 16; enlarged art at 3 x 20 = 60 gives 6 and 14; mid-size art at 40 gives 16 and 24.
// `mid_size` counts only together with `increase_size`.
void size_icon(engine::TextureRect& icon, bool increase_size, bool mid_size = false) {
  const double side = !increase_size ? layout::kIconSide : layout::kSmallArtSide * (mid_size ? 2 : 3);
  ui_build::place(icon, {layout::kIconLeft + (layout::kIconSide - side) / 2, layout::kIconMiddle - side / 2, side, side});
}

// A label with its shadow behind it.
std::pair<engine::Label*, engine::Label*> add_shadowed(engine::Node& parent, std::string name, ui::Box box) {
  // The shadow is added first so that the label draws over it. This line also has to read `name`
  // before the next one moves it away.
  engine::Label* shadow = ui_build::add_label(parent, name + "Shadow", {box.x + kShadowShift.x, box.y + kShadowShift.y, box.width, box.height});
  engine::Label* label = ui_build::add_label(parent, std::move(name), box);
  for (engine::Label* l : {shadow, label}) {
    l->horizontal_alignment = engine::HAlign::Center;
    l->vertical_alignment = engine::VAlign::Center;
  }
  return {label, shadow};
}

}  // namespace

QuestRow::QuestRow() : engine::Control("QuestRow") {
  ui_build::place(*this, {0, 0, kWidth, kHeight});
  mouse_filter = engine::MouseFilter::Ignore;
  icon_ = add_icon(*this);
  description_ = ui_build::add_label(*this, "Description", layout::kDescription);
  bar_ = ui_build::add<engine::ProgressBar>(*this, layout::kDailyBar, "ProgressBar");
  gem_ = ui_build::add<engine::TextureRect>(*this, layout::kGem, "GemIcon", "Sprites/UI/Misc/shop_btn_icon_gem.png");
  gem_->mouse_filter = engine::MouseFilter::Ignore;
  std::tie(amount_, amount_shadow_) = add_shadowed(*this, "Amount", layout::kAmount);
  claim_ = ui_build::add_button(*this, "Claim", layout::kClaim);
  // Stays disabled until `process()` finds the quest completed in the store.
  claim_->disabled = true;
  std::tie(claim_label_, claim_shadow_) = add_shadowed(*claim_, "Label", {0, 0, layout::kClaim.width, layout::kClaim.height});
  claim_->pressed.connect(this, [this] { on_claim(); });
  // Takes the same box as the claim button; `process()` shows one or the other, depending on
  // whether the quest is claimed.
  std::tie(completed_, completed_shadow_) = add_shadowed(*this, "Completed", layout::kClaim);
  completed_->font_color = kClaimLit;
  completed_shadow_->font_color = kClaimShadow;
  completed_->visible = completed_shadow_->visible = false;
}

// Keeps a pointer to `row`, so the row must outlive this control; the entries of
// `daily_quest_rows()` do, being static. `init` is set last and lets `process()` start.
void QuestRow::set_up(const DailyQuestRow& row, std::string translated_description) {
  row_ = &row;
  quest = std::string(row.quest);
  quantity = row.reward;
  increase_size = row.increase_size;
  description = std::move(translated_description);
  icon_->texture = std::string(row.icon);
  init = true;
}

void QuestRow::ready() {
  const ScreenText text(tree());
  claim_label_->text = claim_shadow_->text = text.tr("QUEST_CLAIM");
  completed_->text = completed_shadow_->text = text.tr("COMPLETED");
}

void QuestRow::process(double) {
  if (!init) return;
  Quests& store = quests(*tree());
  // Done before the lookup below, so a rune quest completed here already shows as completed in
  // this frame.
  if (quest == "create_or_level_up_rune") complete_rune_quest_when_runes_are_done(store);
  const DailyQuest* shown = store.daily.quests.find(quest);
  // With no such quest in the store the row keeps whatever it showed before.
  if (!shown) return;
  current = shown->current;
  goal = shown->goal;
  is_claimed = shown->claimed;
  is_completed = shown->completed;
  size_icon(*icon_, increase_size);
  claim_->disabled = !is_completed || is_claimed;
  claim_label_->font_color = is_completed ? kClaimLit : kClaimOpen;
  claim_shadow_->font_color = kClaimShadow;
  claim_shadow_->visible = is_completed;
  amount_->text = amount_shadow_->text = std::to_string(quantity);
  amount_->font_color = kRewardColour;
  description_->text = description;
  completed_->visible = completed_shadow_->visible = is_claimed;
  claim_->visible = !is_claimed;
  bar_->fill_color = is_claimed ? kClaimedBar : kOpenBar;
  bar_->value = daily_progress(*shown);
}

void QuestRow::on_claim() {
  // `row_` is null until `set_up()` has run, and a disabled button means nothing is left to claim
  // here.
  if (!row_ || claim_->disabled) return;
  engine::SceneTree& scene_tree = *tree();
  // The store is checked again here, so the payment depends on the quest itself and not on what
  // the button last showed.
  if (!claim_daily_quest(global(scene_tree), quests(scene_tree), *row_)) return;
  // The button goes at once, so a second press in the same frame finds nothing to claim.
  claim_->disabled = true;
  is_claimed = true;
  utils(scene_tree).play_effect("ItemBuy");
  // If this was the last unclaimed daily quest, the screen offers the fast-forward bonus straight
  // away.
  if (auto* screen = scene_tree.first_in_group<QuestsWindow>("Quests"); screen && screen->check_all_quests())
    screen->add_fast_forward();
}

QuestRowProgressive::QuestRowProgressive() : engine::Control("QuestRowProgressive") {
  ui_build::place(*this, {0, 0, QuestRow::kWidth, QuestRow::kHeight});
  mouse_filter = engine::MouseFilter::Ignore;
  icon_ = add_icon(*this);
  description_ = ui_build::add_label(*this, "Description", layout::kDescription);
  total_ = ui_build::add_label(*this, "Total", layout::kTotal);
  total_->font_size = 14;
  bar_ = ui_build::add<engine::ProgressBar>(*this, layout::kBar, "ProgressBar");
  // Added before the box button so the glow lies behind it. Its position is the centre of the box:
  // 420 + 40 = 460 across and 4 + 40 = 44 down.
  glow_ = add_child_new<Effects>();
  glow_->position = {layout::kBox.x + layout::kBox.width / 2, layout::kBox.y + layout::kBox.height / 2};
  box_button_ = ui_build::add<engine::TextureButton>(*this, layout::kBox, "BoxButton");
  // This is only the picture of the box. Presses are left to the `Chest` that `reload()` puts over
  // it once the goal is reached.
  box_button_->mouse_filter = engine::MouseFilter::Ignore;
}

void QuestRowProgressive::ready() { reload(); }

// A box queued for deletion is still a child for a while, so it is skipped; otherwise the opened
// box could be returned instead of its successor.
Chest* QuestRowProgressive::free_box() const {
  for (engine::Node* child : children())
    if (auto* box = dynamic_cast<Chest*>(child); box && !box->is_queued_for_deletion()) return box;
  return nullptr;
}

void QuestRowProgressive::on_update_quest() {
  // The goal has to rise before the reload, which compares the count with the stored goal to
  // decide whether another box is due.
  quests(*tree()).new_quest_goal(settings.quest);
  reload();
}

void QuestRowProgressive::reload() {
  glow_->rarity = std::string(settings.box_prize);
  // The remainder keeps the index inside the icon table: 9 would pick entry 1 of 8.
  icon_->texture = std::string(progressive_row_icons()[static_cast<std::size_t>(settings.icon) % progressive_row_icons().size()]);
  size_icon(*icon_, settings.increase_size, settings.mid_size);
  const ProgressiveQuest* quest = quests(*tree()).progressive.find(settings.quest);
  // An unknown quest leaves the texts, the bar and any present box as they were; only the glow's
  // rarity and the icon have changed by then.
  if (!quest) return;
  const ScreenText text(tree());
  total_->text = text.tr("QUEST_CURRENT") + std::to_string(quest->current);
  description_->text = text.tr_format(settings.description_key, {std::to_string(quest->goal)});
  box_button_->texture_normal = std::string(box_picture(settings.box_prize));
  const double progress = progressive_progress(*quest, progressive_step(settings.quest));
  // `progressive_progress` returns exactly 100 at the goal, so this one test drives the picture's
  // opacity, the glow and the free box together.
  const bool reached = progress >= 100;
  box_button_->modulate.a = reached ? 1 : 0.5;
  glow_->visible = reached;
  // The box just opened goes; when the count still reaches the new goal the next one stands in its
  // place (the prize screen that the opening shows pauses it until the player is back).
  if (Chest* shown = free_box()) shown->queue_free();
  if (reached) {
    auto box = std::make_unique<Chest>();
    // Type, quest flag and place are set before the box joins the row, while it is still owned
    // here.
    box->type = std::string(settings.box_prize);
    box->quest = true;
    ui_build::place(*box, layout::kBox);
    Chest* added = add_child(std::move(box));
    // The signal comes from the box that `reload()` then removes, which is why removal is queued:
    // the box must survive until its own signal has finished.
    added->update_quest.connect(this, [this] { on_update_quest(); });
  }
  bar_->value = progress;
}

}  // namespace game
