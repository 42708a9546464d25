/*
 * Builds a leaderboard row's nodes in the constructor and fills them from its RankRowData in
 * ready(), once the tree is there for the captions. Both ways of showing the place and both online
 * marks are built for each row, and ready() makes one of each pair visible. The details button
 * finds the board above the row and gives it a new PlayerDetails holding the row's document.
 */
#include "game/ranking/rank_row.h"

#include <array>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/screen_look.h"
#include "game/ranking/leaderboard.h"
#include "game/ranking/player_details.h"
#include "game/ranking/ranking_layout.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = ranking_layout;

namespace {

struct NamedColour {
  std::string_view name;
  engine::Color colour;
};
// The standard colours the medals name.
constexpr std::array<NamedColour, 3> kMedalColours = {{
    {"gold", {1, 0.843, 0, 1}},
    {"silver", {0.753, 0.753, 0.753, 1}},
    {"sandybrown", {0.957, 0.643, 0.376, 1}},
}};

// A name that isn't in the table gives opaque white, so an unlisted medal colour still leaves
// readable text.
engine::Color medal_colour(std::string_view name) {
  for (const NamedColour& entry : kMedalColours)
    if (entry.name == name) return entry.colour;
  return {1, 1, 1, 1};
}

constexpr engine::Color kRowColour{0.16, 0.17, 0.25, 1};
constexpr engine::Color kSelfColour{0.22, 0.36, 0.3, 1};
constexpr engine::Color kOnlineColour{0.35, 0.9, 0.45, 1};
constexpr engine::Color kOfflineColour{0.6, 0.6, 0.65, 1};

// The text ignores the mouse, so it doesn't catch presses meant for what lies around it.
engine::Label* add_text(engine::Node& parent, std::string name, ui::Box box, int font_size) {
  engine::Label* label = ui_build::add_label(parent, std::move(name), box);
  label->font_size = font_size;
  label->mouse_filter = engine::MouseFilter::Ignore;
  return label;
}

}  // namespace

RankRow::RankRow(ranking::RankRowData data) : engine::Control("RankRow"), data_(std::move(data)) {
  // The row is 68 high and its background 64 (kRowHeight - 4), which leaves a strip of 4 between
  // neighbouring rows.
  custom_minimum_size = {layout::kRowWidth, layout::kRowHeight};
  auto* background = ui_build::add<engine::ColorRect>(*this, layout::kRowBackground, "Background", kRowColour);
  background->mouse_filter = engine::MouseFilter::Ignore;
  // Has the same box as the background and is added after it, so when visible it covers the plain
  // colour while the texts added later stay on top.
  self_mark_ = ui_build::add<engine::ColorRect>(*this, layout::kRowBackground, "SelfPlayer", kSelfColour);
  self_mark_->mouse_filter = engine::MouseFilter::Ignore;
  medal_ = ui_build::add<engine::TextureRect>(*this, layout::kMedal, "Medal");
  medal_->mouse_filter = engine::MouseFilter::Ignore;
  // A child of the medal, so it hides along with it, and its box starts at 0, 0 because it is
  // measured from the medal's corner.
  medal_place_ = add_text(*medal_, "Place", {0, 0, layout::kMedal.width, layout::kMedal.height}, 22);
  medal_place_->horizontal_alignment = engine::HAlign::Center;
  medal_place_->vertical_alignment = engine::VAlign::Center;
  medal_place_->font_color = kTextOnBadge;
  position_ = add_text(*this, "Position", layout::kPosition, 22);
  position_->horizontal_alignment = engine::HAlign::Center;
  name_ = add_text(*this, "Name", layout::kName, 20);
  // Both marks are given the same box, which works because ready() shows exactly one of them.
  online_ = captions_.bind("RANK_ONLINE", add_text(*this, "Online", layout::kOnlineMark, 14));
  online_->font_color = kOnlineColour;
  offline_ = captions_.bind("RANK_OFFLINE", add_text(*this, "Offline", layout::kOnlineMark, 14));
  offline_->font_color = kOfflineColour;
  value_ = add_text(*this, "Value", layout::kValue, 20);
  reborn_ = add_text(*this, "Reborn", layout::kReborn, 20);
  reborn_->horizontal_alignment = engine::HAlign::Center;
  details_ = captions_.bind("RANK_DETAILS", ui_build::add_button(*this, "DetailsButton", layout::kDetailsButton));
  details_->font_size = 14;
  details_->pressed.connect(this, [this] { open_details(); });
}

void RankRow::ready() {
  captions_.apply(tree());
  // The optional decides the form of the place: with a medal the number is written on it and
  // `position_` is hidden, without one `position_` alone carries it.
  std::optional<pvp::Medal> medal = pvp::medal_for_place(data_.player_pos);
  medal_->visible = medal.has_value();
  position_->visible = !medal;
  if (medal) {
    medal_->texture = std::string(medal->picture);
    medal_place_->text = std::to_string(data_.player_pos);
    // Only rows with a medal are recoloured; the others keep the label's own colour.
    name_->font_color = value_->font_color = medal_colour(medal->colour);
  } else {
    position_->text = std::to_string(data_.player_pos);
  }
  online_->visible = data_.is_online;
  offline_->visible = !data_.is_online;
  name_->text = data_.player_name;
  value_->text = data_.player_level;
  reborn_->text = std::to_string(data_.reborned_counter);
  self_mark_->visible = data_.self_player;
}

// Does nothing when the row isn't under a board or came without a document.
void RankRow::open_details() {
  auto* board = find_parent<RankingBoard>();
  if (!board || !data_.data) return;
  auto details = std::make_unique<PlayerDetails>();
  // Set before the window is handed over, since PlayerDetails reads `data` in its ready(). The
  // board then owns the window, not the row.
  details->data = data_.data;
  board->add_new_child(std::move(details));
}

}  // namespace game
