/*
 * Builds the backdrops and the header in their constructors at the design size, then corrects them
 * against the real viewport once they are in the tree. Both backgrounds share the same bottom
 * piece and the same move; they differ in when they repeat it.
 */
#include "game/ui/backdrops.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

// Ignores the mouse like its parents, so the decoration does not take taps.
engine::Control* add_bottom(engine::Control& background) {
  auto* bottom = background.add_child_new<engine::Control>("Bottom");
  bottom->mouse_filter = engine::MouseFilter::Ignore;
  ui_build::place(*bottom, {0, 0, ui::kViewportWidth, 300});
  return bottom;
}

// Moves a control's top edge to `y`, keeping its height.
void move_top_to(engine::Control& control, double y) {
  // The height is read before the top changes; moving only the top would stretch the control.
  double height = control.offsets.bottom - control.offsets.top;
  control.offsets.top = y;
  control.offsets.bottom = y + height;
}

}  // namespace

Black::Black() : engine::ColorRect("Black") {
  ui_build::place(*this, {0, 0, ui::kViewportWidth, ui::kViewportHeight});
}

// Setting full keeps ready() from replacing the parent-filling bottom edge with one measured from
// the viewport.
void Black::cover_parent() {
  full = true;
  ui_build::fill(*this);
}

void Black::ready() {
  // With the top at 0 and a viewport 1000 high, the bottom edge lands at 940.
  if (!full) offsets.bottom = offsets.top + tree()->viewport_size().y - kHeightBelowViewport;
  // very_dark wins over alpha, and both are read only here, so set them before the node joins the
  // tree.
  color = engine::Color{0, 0, 0, very_dark ? kVeryDarkAlpha : alpha};
}

DefaultBackGround::DefaultBackGround() : engine::Control("DefaultBackGround") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  bottom_ = add_bottom(*this);
}

// A viewport 1000 high puts the top at 700, and the kept height of 300 ends it at 1000.
void DefaultBackGround::physics_process(double) { move_top_to(*bottom_, tree()->viewport_size().y - kBottomRise); }

backgroundResponsive::backgroundResponsive() : engine::Control("backgroundResponsive") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  bottom_ = add_bottom(*this);
}

void backgroundResponsive::ready() { place_bottom(); }

void backgroundResponsive::process(double) {
  if (use_process) place_bottom();
}

// With the default value of 540, a viewport 1000 high puts the top at 460.
void backgroundResponsive::place_bottom() { move_top_to(*bottom_, tree()->viewport_size().y - value); }

Header::Header() : engine::Control("Header") {
  mouse_filter = engine::MouseFilter::Ignore;
  ui_build::place(*this, {0, 70, ui::kViewportWidth, 48});
  title_label_ = ui_build::add_label(*this, "Title", {0, 0, ui::kViewportWidth, 48});
  title_label_->font_size = 26;
  title_label_->horizontal_alignment = engine::HAlign::Center;
  title_label_->vertical_alignment = engine::VAlign::Center;
}

// The title is translated once, so it must be set before the header joins the tree.
void Header::ready() { title_label_->text = ScreenText(tree()).tr(title); }

}  // namespace game
