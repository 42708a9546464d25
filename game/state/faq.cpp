/*
 * Builds a window of help items and fills in their texts once they are in the scene tree. The FAQ
 * constructor moves each entry's translation keys into a new FAQItem, and the item's ready looks
 * them up and sets its labels. Closing plays a sound and hides the window, so the items stay
 * built.
 */
#include "game/state/faq.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

FAQItem::FAQItem() : engine::Control("FAQItem") {
  mouse_filter = engine::MouseFilter::Ignore;
  custom_minimum_size = {420, 110};
  title_label_ = ui_build::add_label(*this, "Title", {0, 0, 420, 28});
  title_label_->font_size = 20;
  description_label_ = ui_build::add_label(*this, "Description", {0, 32, 420, 76});
  description_label_->autowrap = true;
}

void FAQItem::ready() {
  const ScreenText texts(tree());
  title_label_->text = texts.tr(title);
  description_label_->text = texts.tr(description);
}

FAQ::FAQ(std::vector<Entry> items) : ui::Window("FAQ", z_layer::kWindow, ui::kWindowPanel, ui::Backdrop::None) {
  engine::Panel* panel = this->panel();
  auto* list = ui_build::add<engine::VBoxContainer>(*panel, {30, 30, 420, 500}, "Items");
  for (Entry& entry : items) {
    // The keys may be set after the item is added: the window is still being constructed and is in
    // no tree, so the item's ready has not run.
    auto* item = list->add_child_new<FAQItem>();
    item->title = std::move(entry.title);
    item->description = std::move(entry.description);
  }
  close_ = ui_build::add_button(*panel, "Close", {170, 550, 140, 52}, "X");
  close_->pressed.connect(this, [this] {
    utils(*tree()).play_effect("Close Window");
    hide();
  });
  set_back_button(*close_);
}

void FAQ::ready() {
  Window::ready();
  utils(*tree()).play_effect("WindowOpen");
}

}  // namespace game
