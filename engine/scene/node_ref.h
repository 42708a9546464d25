#pragma once
// A weak handle to a node: reads as null once the node has been freed.

#include <memory>

#include "engine/scene/node.h"

namespace engine {

template <class T>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(T* node) : node_(node), life_(node ? node->life() : nullptr) {}  // implicit: a node pointer reads as its handle

  T* get() const { return life_ && life_->node ? node_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = NodeRef(); }

 private:
  T* node_ = nullptr;
  std::shared_ptr<detail::NodeLife> life_;
};

}  // namespace engine
