/*
 * Shows a change of the wallet as up to four short amounts that drift up and vanish, and for
 * spending adds a red text that moves on its own. The base constructor builds the labels and one
 * animation clip; each subclass starts that clip, by a call in `ready` or by autoplay, and its end
 * frees the node. The amounts must be set before `ready` runs, because the labels are filled from
 * them only once.
 */
#include "game/state/resource_popups.h"

#include "engine/scene/animation_player.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "game/state/number_format.h"

namespace game {
namespace {

constexpr std::array<const char*, 4> kPlaces = {"Soul", "Gold", "Blood", "Gem"};
constexpr double kLabelSpacing = 36;
constexpr double kRisePixels = 60;  // how far a pop-up drifts up over its animation

constexpr engine::Vector2 kPopupPlace{220, 140};  // below the resource bar

}  // namespace

// ---- Floating text -----------------------------------------------------------------------------

FloatingText::FloatingText() : engine::Node2D("FloatingText") {
  label_ = add_child_new<engine::Label>("Label");
}

void FloatingText::set_text(const std::string& text) { label_->text = text; }
const std::string& FloatingText::text() const { return label_->text; }

void FloatingText::ready() {
  // `position_` and `color` are read only here, so a change to either after this point no longer
  // shows.
  position = position_;
  label_->font_color = color;
  auto* tween = add_child_new<engine::Tween>();
  auto set_opacity = [this](double alpha) { modulate.a = alpha; };
  auto set_scale = [this](double factor) { scale = {factor, factor}; };
  tween->set_parallel(true);
  // The tweens run in parallel, so the delays alone order them: the text grows from 0 to 0.3 s,
  // shrinks from 0.6 s and fades from 0.7 to 1.0 s. The shrink is 1 s long but the node goes at
  // 1.0 s, when the scale has come down to about 0.76.
  tween->tween_property(this, set_opacity, modulate.a, 0.0, 0.3, engine::Ease::InOut, engine::Trans::Linear)
      .set_delay(0.7);
  tween->tween_property(this, set_scale, 0.0, 1.0, 0.3, engine::Ease::Out, engine::Trans::Quart);
  tween->tween_property(this, set_scale, 1.0, 0.4, 1.0, engine::Ease::InOut, engine::Trans::Linear).set_delay(0.6);
}

void FloatingText::process(double delta) {
  // With the default values the pull is 1 * 100 = 100 pixels per second squared, so the upward
  // speed of 100 is used up after one second, about 50 pixels higher and 50 to the right.
  velocity = velocity + gravity * (mass * delta);
  position = position + velocity * delta;
  age_ += delta;
  if (age_ >= kLifetime) queue_free();
}

// ---- Pop-ups -----------------------------------------------------------------------------------

ResourcePopup::ResourcePopup(std::string name, std::string animation, double length) : engine::Node2D(std::move(name)) {
  // A pop-up rises and goes even while a screen holds the game paused, so it never stands over that screen.
  set_process_mode(engine::ProcessMode::Always);
  position = kPopupPlace;
  for (std::size_t place = 0; place < kPlaces.size(); ++place) {
    labels_[place] = add_child_new<engine::Label>(kPlaces[place]);
    labels_[place]->set_position({0, kLabelSpacing * static_cast<double>(place)});
  }
  animation_ = add_child_new<engine::AnimationPlayer>();
  engine::Animation clip;
  clip.length = length;
  // `start_` is read at each update, not when the clip is built, so the drift begins wherever
  // `fill_labels` found the node. Halfway through, at 0.6 of 1.2 s, it stands 30 pixels above that
  // place.
  clip.on_update = [this, length](double time) { position = {start_.x, start_.y - kRisePixels * time / length}; };
  animation_->add_animation(std::move(animation), std::move(clip));
  animation_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
}

void ResourcePopup::fill_labels() {
  start_ = position;
  std::array<Number, 4> values = amounts();
  for (std::size_t place = 0; place < labels_.size(); ++place) {
    labels_[place]->text = format_number(values[place]);
    labels_[place]->visible = values[place] != 0;
  }
}

GainResource::GainResource() : ResourcePopup("GainResource", "Gain", kAnimationLength) {}

void GainResource::ready() {
  // This must come before `play`, since the clip places the node relative to the start noted here.
  fill_labels();
  animation_->play("Gain");
}

SpentResource::SpentResource() : ResourcePopup("SpentResource", "Spent", kAnimationLength) {
  animation_->set_autoplay("Spent");
}

void SpentResource::ready() {
  auto floating = std::make_unique<FloatingText>();
  floating->color = {1, 0, 0, 1};
  fill_labels();
  std::array<Number, 4> values = amounts();
  bool any = false;
  for (std::size_t place = 0; place < values.size(); ++place) {
    if (values[place] == 0) continue;
    // Each amount that is not 0 overwrites the one before. With 5 souls and 20 gold spent, the
    // text ends as the gold amount at the gold label's place, {0, 36}.
    floating->position_ = label(place)->position();
    floating->set_text(format_number(values[place]));
    any = true;
  }
  // Added only once its text, place and colour are set, because its own `ready` takes them over.
  // When nothing was spent it is dropped with the pointer.
  if (any) add_child(std::move(floating));
}

}  // namespace game
