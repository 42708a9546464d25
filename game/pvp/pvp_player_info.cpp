#include "game/pvp/pvp_player_info.h"

#include "engine/ui/box_container.h"
#include "game/creeps/card.h"
#include "game/pvp/pvp_layout.h"
#include "game/ui/ui_build.h"

namespace game {

PVPPlayerInfo::PVPPlayerInfo(std::string name) : engine::Control(std::move(name)) {
  mouse_filter = engine::MouseFilter::Ignore;
  row_ = add_child_new<engine::HBoxContainer>("Cards");
  row_->separation = pvp_layout::kCardGap;
  row_->mouse_filter = engine::MouseFilter::Ignore;
  ui_build::fill(*row_);
}

Card* PVPPlayerInfo::add_card(std::unique_ptr<Card> card) {
  card->prize = true;  // drawn opaque, whether or not the creep is on the viewer's own deck
  card->mouse_filter = engine::MouseFilter::Ignore;
  return row_->add_child(std::move(card));
}

std::size_t PVPPlayerInfo::card_count() const { return row_->child_count(); }

}  // namespace game
