#pragma once
// `MatchHistory`: the window of the last matches, oldest first, one `PVPMatchRowDetails` per
// record; the rows appear one after another. `PVPMatchRowDetails`: one match, its opponent's name
// and boss, the date, the player's score after it and one mark of win, loss or draw.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "game/numbers/number.h"
#include "game/ui/captions.h"
#include "game/ui/window.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class TextureRect;
class Timer;
class VBoxContainer;
}  // namespace engine

namespace game {

struct MatchRecord;

class PVPMatchRowDetails : public engine::Control {
 public:
  PVPMatchRowDetails();

  // Set before the row joins the tree.
  std::string name_;
  std::string timestamp;
  Number score = 0;
  std::string boss;
  bool victory = false;
  bool draw = false;

  // The mark kept: "Win", "Lose" or "Draw".
  std::string_view mark() const;

 protected:
  void ready() override;

 private:
  Captions captions_;
  engine::Label* name_label_;
  engine::Label* date_label_;
  engine::Label* score_label_;
  engine::TextureRect* boss_figure_;
  engine::AnimationPlayer* animation_;
};

class MatchHistory : public ui::Window {
 public:
  MatchHistory();

  // The own dungeon's live list, set by the PVP menu before the window opens.
  const std::vector<MatchRecord>* matches = nullptr;

  engine::VBoxContainer* list() const { return list_; }
  engine::Button* close_button() const { return close_; }

 protected:
  void ready() override;

 private:
  void add_next_row();

  std::vector<MatchRecord> shown_;
  std::size_t next_ = 0;
  engine::VBoxContainer* list_;
  engine::Button* close_;
  engine::Timer* row_timer_;
};

}  // namespace game
