#pragma once
// `PlayerSectionGameMode`: the player card: the name, the selected commander's level and picture
// (with a shadow copy behind it) and the frame `Red` tinted with the commander's rarity colour.
// The caller sets the fields and calls update(); the frame follows `rarity` every frame.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Global;

class PlayerSectionGameMode : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/PlayerSectionGameMode";

  PlayerSectionGameMode();

  std::string avatar_pic = "Sprites/Avatars/avatar (11)";
  std::string player_name = "Name";
  std::string rarity = "common";
  std::int64_t level = 1;
  bool hide_name = false;

  // Copies the name, the level and the picture into the labels and both pictures.
  void update();
  // Sets the fields from the player's name and selected commander, then update().
  void show_player(const Global& global);

  engine::Label* name_label() const { return name_; }
  engine::Label* level_label() const { return level_; }
  engine::TextureRect* picture() const { return picture_; }
  engine::ColorRect* frame() const { return frame_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  engine::ColorRect* frame_;
  engine::TextureRect* shadow_;
  engine::TextureRect* picture_;
  engine::Label* name_;
  engine::Label* level_;
};

}  // namespace game
