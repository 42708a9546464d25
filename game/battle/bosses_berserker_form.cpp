#include "game/battle/bosses_berserker_form.h"

#include "engine/2d/animated_sprite2d.h"
#include "game/battle/battle_animations.h"

namespace game {

BossesBerserkerForm::BossesBerserkerForm() : engine::Node2D("Shadow") {
  const char* names[] = {"Black", "Pink", "Red"};
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    layers_[i] = add_child_new<engine::AnimatedSprite2D>(names[i], tower_frames());
    layers_[i]->modulate = {0.3 + 0.2 * double(i), 0.1, 0.4, 0.8};
  }
}

// A parent that chose the animation before the form joined the tree (ready runs parents first)
// keeps it; otherwise the form opens on its own "default".
void BossesBerserkerForm::ready() { play_all(sprite.empty() ? std::string_view("default") : std::string_view(sprite)); }
void BossesBerserkerForm::load_sprites() { play_all(sprite); }
void BossesBerserkerForm::play_fire(std::string_view animation) { play_all(animation); }

void BossesBerserkerForm::play_all(std::string_view animation) {
  for (engine::AnimatedSprite2D* layer : layers_) layer->play(animation);
}

}  // namespace game
