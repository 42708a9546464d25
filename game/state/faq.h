#pragma once
// The help window and its items. The window is built with its screen and shown by the screen's
// help button; its Close button only hides it, so it can be shown again.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/control.h"
#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// One question and answer: translation keys shown in `Title` and `Description`.
class FAQItem : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/FAQItem";
  FAQItem();
  std::string title;
  std::string description;

  engine::Label* title_label() const { return title_label_; }
  engine::Label* description_label() const { return description_label_; }

 protected:
  void ready() override;

 private:
  engine::Label* title_label_;
  engine::Label* description_label_;
};

class FAQ : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/FAQ";
  struct Entry {
    std::string title, description;
  };

  explicit FAQ(std::vector<Entry> items = {});
  engine::Button* close_button() const { return close_; }

 protected:
  // Plays "WindowOpen" once, when the screen that holds it is built.
  void ready() override;

 private:
  engine::Button* close_;
};

}  // namespace game
