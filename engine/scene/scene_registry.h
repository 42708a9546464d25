#pragma once
// Scenes by path ("Scenes/Shop"): each path names a factory that builds a fresh instance.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class SceneRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Node>()>;

  // Registering a path again replaces its factory.
  void add(std::string path, Factory factory);
  // A scene class that names its own path in `kScenePath`, built by its default constructor.
  template <class Scene>
  void add() {
    add(std::string(Scene::kScenePath), [] { return std::make_unique<Scene>(); });
  }
  bool has(std::string_view path) const { return factories_.find(path) != factories_.end(); }
  // Every registered path, in order.
  std::vector<std::string> paths() const;
  // A new instance, or nullptr for an unknown path.
  std::unique_ptr<Node> instance(std::string_view path) const;
  // Typed form: nullptr also when the scene's root is not a T.
  template <class T>
  std::unique_ptr<T> instance_as(std::string_view path) const {
    std::unique_ptr<Node> node = instance(path);
    if (!dynamic_cast<T*>(node.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(node.release()));
  }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
