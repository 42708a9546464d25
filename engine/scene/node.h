#pragma once
// The base scene object: a name, an owning list of children, groups and a few hooks.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SceneTree;
struct InputEvent;

// How a node behaves while the tree is paused. Inherit takes the parent's mode (the root counts as Pausable).
enum class ProcessMode { Inherit, Pausable, Always };

class Node;

namespace detail {
// Outlives its node so that weak handles can tell that the node is gone.
struct NodeLife {
  Node* node = nullptr;
};
}  // namespace detail

class Node {
 public:
  Node();
  explicit Node(std::string name);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  Node* parent() const { return parent_; }
  // A copy, so the caller may add or remove children while walking it.
  std::vector<Node*> children() const;
  std::size_t child_count() const { return children_.size(); }
  Node* get_child(std::size_t index) const;
  int index_in_parent() const;

  // Takes ownership; inside the tree the new subtree's enter_tree and ready hooks run before this returns.
  template <class T>
  T* add_child(std::unique_ptr<T> child) {
    T* raw = child.get();
    attach_child(std::unique_ptr<Node>(std::move(child)));
    return raw;
  }
  template <class T, class... A>
  T* add_child_new(A&&... args) {
    return add_child(std::make_unique<T>(std::forward<A>(args)...));
  }
  // Detaches a child (its exit_tree hooks run) and hands it back; nullptr if it is not a child or is
  // leaving the tree already (from inside its own exit hooks).
  std::unique_ptr<Node> remove_child(Node* child);
  void move_child(Node* child, int index);

  // Frees the node (and its children) at the end of the current physics step, or of the frame when
  // queued outside one. Until then it stays in the tree but has left its groups and its overlaps.
  void queue_free();
  bool is_queued_for_deletion() const { return queued_for_deletion_; }
  // Queued for freeing, itself or through a node above it.
  bool is_leaving_tree() const;

  // Path of child names separated by '/'; ".." is the parent, a leading '/' starts at the tree's root.
  Node* get_node_or_null(std::string_view path) const;
  template <class T = Node>
  T* get_node(std::string_view path) const {
    return dynamic_cast<T*>(get_node_or_null(path));
  }
  Node* find_child(std::string_view name, bool recursive = true) const;
  template <class T>
  T* find_parent() const {
    for (Node* p = parent_; p; p = p->parent_)
      if (auto* t = dynamic_cast<T*>(p)) return t;
    return nullptr;
  }
  // The nearest ancestor that is an A or a B, whichever comes first: one of the two set, or neither.
  template <class A, class B>
  std::pair<A*, B*> find_parent_of() const {
    for (Node* p = parent_; p; p = p->parent_) {
      if (auto* a = dynamic_cast<A*>(p)) return {a, nullptr};
      if (auto* b = dynamic_cast<B*>(p)) return {nullptr, b};
    }
    return {};
  }

  void add_to_group(std::string_view group);
  void remove_from_group(std::string_view group);
  bool is_in_group(std::string_view group) const;
  const std::vector<std::string>& groups() const { return groups_; }

  bool is_inside_tree() const { return tree_ != nullptr; }
  SceneTree* tree() const { return tree_; }

  ProcessMode process_mode() const { return process_mode_; }
  void set_process_mode(ProcessMode mode) { process_mode_ = mode; }
  // False while the tree is paused and this node's (inherited) mode is Pausable.
  bool can_process() const;

  // Shared with weak handles; see node_ref.h.
  const std::shared_ptr<detail::NodeLife>& life() const { return life_; }

 protected:
  // Called when the node joins a tree; a parent's call comes before its children's.
  virtual void enter_tree() {}
  // Called once, the first time the node is in a tree, after its whole subtree entered; parent before children.
  virtual void ready() {}
  // Called just before the node leaves the tree; children's calls come before their parent's.
  virtual void exit_tree() {}
  // Called every frame with the frame time scaled by the tree's time scale.
  virtual void process(double /*delta*/) { lose_hook(&Node::has_process_, &Node::process_hooks_); }
  // Called on every fixed physics step (1/60 s of game time).
  virtual void physics_process(double /*delta*/) {
    lose_hook(&Node::has_physics_process_, &Node::physics_hooks_);
  }
  // Called with input no control took, in reverse tree order; return true to stop it there.
  virtual bool unhandled_input(const InputEvent& /*event*/) { return false; }

  // For engine node types that keep registrations with the tree; game code uses enter_tree/exit_tree.
  virtual void engine_entered_tree() {}
  virtual void engine_exiting_tree() {}

 private:
  friend class SceneTree;

  void attach_child(std::unique_ptr<Node> child);
  // Adds a subtree's hook counts to this node and every node above it (negative to take them off).
  void count_hooks_up(std::ptrdiff_t process, std::ptrdiff_t physics);
  // The base hook ran: this kind has none, so the node and its ancestors count one hook fewer.
  void lose_hook(bool Node::*flag, std::size_t Node::*count);
  void propagate_enter(SceneTree* tree);
  void propagate_ready();
  void propagate_exit();

  std::string name_;
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::string> groups_;
  ProcessMode process_mode_ = ProcessMode::Inherit;
  bool ready_done_ = false;
  bool queued_for_deletion_ = false;
  bool exiting_ = false;
  // Cleared the first time the base hooks run: a kind that does not override a hook is not called
  // again for it, so the tree's walks cost nothing for the many nodes that only hold or draw.
  bool has_process_ = true;
  bool has_physics_process_ = true;
  // How many nodes of this subtree (itself included) still have each hook, so the walks can pass
  // over whole subtrees that only hold or draw.
  std::size_t process_hooks_ = 1;
  std::size_t physics_hooks_ = 1;
  std::shared_ptr<detail::NodeLife> life_;
};

}  // namespace engine
