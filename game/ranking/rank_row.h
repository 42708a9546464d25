#pragma once
// `RankRow`: one player on a leaderboard: the medal with the place on it, or the place alone, the
// name, the board's value, the rebirth count, the online or offline mark and the own-row mark; its
// details button opens that player's details over the board.

#include <string_view>

#include "engine/ui/control.h"
#include "game/ranking/board_rows.h"
#include "game/ui/captions.h"

namespace engine {
class Button;
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class RankRow : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/RankRow";

  explicit RankRow(ranking::RankRowData data = {});

  const ranking::RankRowData& row() const { return data_; }
  engine::TextureRect* medal() const { return medal_; }
  // The place written on the medal.
  engine::Label* medal_place() const { return medal_place_; }
  engine::Label* position_label() const { return position_; }
  engine::Label* name_label() const { return name_; }
  engine::Label* value_label() const { return value_; }
  engine::Label* reborn_label() const { return reborn_; }
  engine::Label* online_mark() const { return online_; }
  engine::Label* offline_mark() const { return offline_; }
  engine::ColorRect* self_mark() const { return self_mark_; }
  engine::Button* details_button() const { return details_; }

 protected:
  void ready() override;

 private:
  void open_details();

  ranking::RankRowData data_;
  Captions captions_;
  engine::ColorRect* self_mark_;
  engine::TextureRect* medal_;
  engine::Label* medal_place_;
  engine::Label* position_;
  engine::Label* name_;
  engine::Label* value_;
  engine::Label* reborn_;
  engine::Label* online_;
  engine::Label* offline_;
  engine::Button* details_;
};

}  // namespace game
