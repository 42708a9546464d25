#pragma once
// Captions bound where a screen builds its labels and buttons: each names its translation key
// once, next to the control, and `apply` shows them all (again after a change of language).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/ui/screen_text.h"

namespace game {

class Captions {
 public:
  // Shows the translation of `key` in the control's `text` (or another text member) on each apply;
  // gives the control.
  template <class Control>
  Control* bind(std::string_view key, Control* control, std::string Control::*member = &Control::text) {
    engine::NodeRef<Control> ref(control);
    entries_.push_back({std::string(key), [ref, member](std::string text) {
                          if (Control* alive = ref.get()) alive->*member = std::move(text);
                        }});
    return control;
  }

  void apply(const engine::SceneTree* tree) {
    const ScreenText texts(tree);
    for (const Entry& entry : entries_) entry.show(texts.tr(entry.key));
    applied_locale_ = texts.locale();
  }
  // Applies again once the locale has changed since the last apply: for what stays on screen while
  // the player switches the language.
  void follow_locale(const engine::SceneTree* tree) {
    if (ScreenText(tree).locale() != applied_locale_) apply(tree);
  }

 private:
  struct Entry {
    std::string key;
    std::function<void(std::string)> show;
  };
  std::vector<Entry> entries_;
  std::string applied_locale_;
};

}  // namespace game
