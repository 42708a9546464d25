// How 2D nodes look: sprites and animated sprites as pictures placed by their transform, particles
// as small fading dots, a sprite's trail as fainter copies of it where it was, beneath it.

#include <cmath>
#include <string>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/particles2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/2d/sprite_trail2d.h"
#include "engine/render/draw_sink.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

ColorSwap swap_of(const ColorSwapParams& params) {
  ColorSwap swap;
  for (int i = 0; i < ColorSwapParams::kPairs; ++i) {
    const ColorSwapPair& pair = params.pairs()[static_cast<std::size_t>(i)];
    swap.add(i + 1, pair.from, pair.to);
  }
  return swap;
}

struct SpriteLook {
  std::string path;
  Vector2 size;  // local, before the transform
  bool centered;
  Vector2 offset;
  bool flip_h;
  bool flip_v;
  const ColorSwapParams& swap;
};

void add_sprite(const SpriteLook& look, const DrawContext& context, DrawSink& sink) {
  const Transform2D& t = context.transform;
  Vector2 scale = t.scale();
  Vector2 local_centre = look.offset + (look.centered ? Vector2{} : look.size / 2);
  Vector2 centre = t.xform(local_centre);
  Vector2 size{std::abs(look.size.x * scale.x), std::abs(look.size.y * scale.y)};
  if (size.x <= 0 || size.y <= 0) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Picture;
  item.rect = {centre - size / 2, size};
  item.rotation = t.rotation();
  item.path = look.path;
  // A mirrored transform shows as a flip: a negative y scale (see Transform2D::scale) mirrors vertically.
  item.flip_h = look.flip_h;
  item.flip_v = look.flip_v != (scale.y < 0);
  item.swap = swap_of(look.swap);
  sink.add(context, std::move(item));
}

// Art for an animation that names no files: a placeholder whose path is made of the names of the
// sprite and the nodes above it (so a creep's sprite reads as a creep) and of the animation and frame.
std::string placeholder_frame_path(const AnimatedSprite2D& sprite) {
  std::string path;
  int levels = 0;
  for (const Node* n = sprite.parent(); n && n->parent() && levels < 3; n = n->parent(), ++levels)
    path = n->name() + "/" + path;
  return path + sprite.name() + "/" + sprite.animation() + "_" + std::to_string(sprite.frame());
}

constexpr double kParticleReach = 36;  // pixels a particle travels over its life
constexpr double kParticleSize = 6;
constexpr double kGoldenAngle = 2.39996322972865332;

// Particles fly out from the node and fade over their lifetime, each on its own heading; a one-shot
// emitter sends them all at once.
void add_particles(const Particles2D& particles, const DrawContext& context, DrawSink& sink) {
  if (!particles.emitting || particles.amount <= 0 || particles.lifetime <= 0) return;
  double time = particles.one_shot || !particles.tree() ? particles.elapsed() : particles.tree()->game_time();
  double size = kParticleSize * std::abs(context.transform.scale().x);
  for (int i = 0; i < particles.amount; ++i) {
    double age = time / particles.lifetime + (particles.one_shot ? 0.0 : double(i) / particles.amount);
    age -= std::floor(age);
    Vector2 local = Vector2{kParticleReach * age, 0}.rotated(kGoldenAngle * i);
    DrawItem item;
    item.kind = particles.texture.empty() ? DrawItem::Kind::Fill : DrawItem::Kind::Picture;
    item.path = particles.texture;
    item.rect = {context.transform.xform(local) - Vector2{size, size} / 2, {size, size}};
    item.color = particles.texture.empty() ? sink.theme.particle : Color{};
    item.color.a *= 1 - age;
    sink.add(context, std::move(item));
  }
}

// The look of a sprite or an animated sprite; false for other nodes.
bool add_any_sprite(const Node& node, const DrawContext& context, DrawSink& sink) {
  if (const auto* sprite = dynamic_cast<const Sprite2D*>(&node)) {
    if (sprite->texture.empty()) return true;
    Vector2 size = sprite->size.x > 0 && sprite->size.y > 0 ? sprite->size : sink.metrics.picture_size(sprite->texture);
    add_sprite({sprite->texture, size, sprite->centered, sprite->offset, sprite->flip_h, sprite->flip_v,
                sprite->color_swap},
               context, sink);
    return true;
  }
  if (const auto* animated = dynamic_cast<const AnimatedSprite2D*>(&node)) {
    std::string path = animated->frame_texture();
    if (path.empty()) path = placeholder_frame_path(*animated);
    add_sprite({path, sink.metrics.picture_size(path), animated->centered, animated->offset, animated->flip_h,
                animated->flip_v, animated->color_swap},
               context, sink);
    return true;
  }
  return false;
}

constexpr double kTrailOpacity = 0.5;  // of the newest copy; older ones fade toward nothing

// Copies of the sprite above the trail, moved to where it was.
void add_trail(const SpriteTrail2D& trail, const DrawContext& context, DrawSink& sink) {
  const Node* sprite = trail.parent();
  if (!sprite || !trail.active || !trail.visible) return;
  const double count = static_cast<double>(trail.ghosts().size());
  for (std::size_t i = 0; i < trail.ghosts().size(); ++i) {
    DrawContext ghost = context;
    ghost.transform.origin = trail.ghosts()[i];
    ghost.modulate.a *= kTrailOpacity * (1 - static_cast<double>(i) / (count + 1));
    if (!add_any_sprite(*sprite, ghost, sink)) return;
  }
}

}  // namespace

void draw_node2d(const Node& node, const DrawContext& context, DrawSink& sink) {
  // A sprite's trail goes beneath it, so that the sprite itself stays readable however fast it moves.
  for (std::size_t i = 0; i < node.child_count(); ++i)
    if (const auto* trail = dynamic_cast<const SpriteTrail2D*>(node.get_child(i))) add_trail(*trail, context, sink);
  if (add_any_sprite(node, context, sink)) return;
  if (const auto* particles = dynamic_cast<const Particles2D*>(&node)) add_particles(*particles, context, sink);
}

}  // namespace engine
