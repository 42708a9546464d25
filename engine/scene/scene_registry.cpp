/*
 * Looks scene paths up in an ordered map of factories; the caller owns the node a factory builds.
 */
#include "engine/scene/scene_registry.h"

namespace engine {

void SceneRegistry::add(std::string path, Factory factory) { factories_[std::move(path)] = std::move(factory); }

std::vector<std::string> SceneRegistry::paths() const {
  std::vector<std::string> out;
  for (const auto& [path, factory] : factories_) out.push_back(path);
  return out;
}

std::unique_ptr<Node> SceneRegistry::instance(std::string_view path) const {
  auto it = factories_.find(path);
  // Calling an empty std::function would throw, so it counts as unknown.
  return it == factories_.end() || !it->second ? nullptr : it->second();
}

}  // namespace engine
