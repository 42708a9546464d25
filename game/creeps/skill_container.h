#pragma once
// `SkillContainer`: the skill popup of the creep information screen, with the skill's title,
// description and icon. The opener sets the members before adding it.

#include <string>

#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class SkillContainer : public ui::Window {
 public:
  SkillContainer();

  std::string title;        // translation key
  std::string description;  // translation key
  std::string skill_icon;   // picture path

  engine::Label* title_label() const { return title_; }
  engine::Label* description_label() const { return description_; }
  engine::TextureRect* icon() const { return icon_; }
  engine::Button* close_button() const { return close_; }

 protected:
  void ready() override;

 private:
  void close();

  engine::Label* title_ = nullptr;
  engine::Label* description_ = nullptr;
  engine::TextureRect* icon_ = nullptr;
  engine::Button* close_ = nullptr;
  bool closing_ = false;
};

}  // namespace game
