/*
 * Builds a small closable window showing its scene name and the kind handed to open_for_creep. The
 * close button and the back request registered in ready() both lead to close(), which has the
 * parent redraw the stored creep before the window goes.
 */
#include "game/creeps/creep_window_stand_in.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/creeps/back_request.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {
constexpr ui::Box kPanel{88, 360, 400, 240};
constexpr ui::Box kTitle{0, 40, 400, 60};
constexpr ui::Box kDetail{0, 100, 400, 30};
constexpr ui::Box kClose{130, 160, 140, 52};
}  // namespace

CreepWindowStandIn::CreepWindowStandIn(std::string scene_name)
    : ui::Window(scene_name, z_layer::kWindow, kPanel) {
  // The base initialiser has already read scene_name by now, so the string can be moved into the
  // title.
  auto* title = ui_build::add_label(*panel(), "Title", kTitle, std::move(scene_name));
  title->font_size = 26;
  title->horizontal_alignment = engine::HAlign::Center;
  detail_ = ui_build::add_label(*panel(), "Detail", kDetail);
  detail_->horizontal_alignment = engine::HAlign::Center;
  close_ = ui_build::add_button(*panel(), "Close", kClose, "X");
  close_->pressed.connect(this, [this] { close(); });
}

void CreepWindowStandIn::open_for_creep(std::int64_t creep_id, std::string_view window_type) {
  creep_id_ = creep_id;
  detail_->text = std::string(window_type);
}

void CreepWindowStandIn::ready() {
  Window::ready();
  close_on_back(*this, [this] { close(); });
}

void CreepWindowStandIn::close() {
  if (closing_) return;
  // A parent that is no CreepInfoHost is passed over and the window still closes.
  if (auto* screen = dynamic_cast<CreepInfoHost*>(parent())) screen->update_all_labels(creep_id_);
  close_once(*this, closing_);
}

}  // namespace game
