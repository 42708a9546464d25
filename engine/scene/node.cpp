/*
 * Keeps the ownership tree and runs the hooks as subtrees join and leave a SceneTree. Attaching
 * links the child and adds its hook counts upward, then enters the whole subtree before readying
 * it. Removing runs the exit hooks while the child is still linked, then unlinks it and takes the
 * counts back. Hooks may change the tree at any of these points, so the propagate walks go over
 * weak handles and check a child's parent and tree again before descending into it.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/node_ref.h"
#include "engine/scene/scene_tree.h"

namespace engine {

Node::Node() : Node("Node") {}

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<detail::NodeLife>()) {
  life_->node = this;
}

Node::~Node() {
  // Weak handles to this node read null from here on, even while its children are still being
  // destroyed.
  life_->node = nullptr;
  // Children go first, last one first, while this node is still whole.
  while (!children_.empty()) children_.pop_back();
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

Node* Node::get_child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

int Node::index_in_parent() const {
  if (!parent_) return -1;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::attach_child(std::unique_ptr<Node> child) {
  if (!child) return;
  Node* raw = child.get();
  raw->parent_ = this;
  // A parent counting 1 that takes a subtree counting 3 becomes 4, as does each ancestor by 3.
  // This precedes the enter hooks because tree walks skip subtrees whose count is 0.
  count_hooks_up(std::ptrdiff_t(raw->process_hooks_), std::ptrdiff_t(raw->physics_hooks_));
  children_.push_back(std::move(child));
  if (tree_) {
    tree_->structure_changed();
    // An enter hook may free the child, so the handle is tested before raw is touched.
    NodeRef<Node> ref(raw);
    raw->propagate_enter(tree_);
    if (ref && raw->tree_) raw->propagate_ready();  // an enter hook may have taken it out again
  }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  if (child && child->exiting_) return nullptr;  // already on its way out of the tree
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  if (tree_) child->propagate_exit();
  // The exit hooks may have reordered the children; look again.
  it = std::find_if(children_.begin(), children_.end(),
                    [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  // Takes off the counts as they stand now; lose_hook has already lowered child and ancestors
  // alike since the attach.
  count_hooks_up(-std::ptrdiff_t(out->process_hooks_), -std::ptrdiff_t(out->physics_hooks_));
  if (tree_) tree_->structure_changed();
  return out;
}

void Node::count_hooks_up(std::ptrdiff_t process, std::ptrdiff_t physics) {
  for (Node* n = this; n; n = n->parent_) {
    n->process_hooks_ = std::size_t(std::ptrdiff_t(n->process_hooks_) + process);
    n->physics_hooks_ = std::size_t(std::ptrdiff_t(n->physics_hooks_) + physics);
  }
}

// The flag guards against counting a node down twice. An override that calls the base hook also
// ends up here and is not called by the tree again.
void Node::lose_hook(bool Node::*flag, std::size_t Node::*count) {
  if (!(this->*flag)) return;
  this->*flag = false;
  for (Node* n = this; n; n = n->parent_) --(n->*count);
  if (tree_) tree_->structure_changed();
}

void Node::move_child(Node* child, int index) {
  int from = child ? child->index_in_parent() : -1;
  if (from < 0 || child->parent_ != this) return;
  int last = static_cast<int>(children_.size()) - 1;
  // The index is the final position, counted after the child is taken out: in A B C D, moving A to
  // 2 gives B C A D. Negative or too large means last.
  int to = std::clamp(index < 0 ? last : index, 0, last);
  auto moving = std::move(children_[from]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + to, std::move(moving));
  if (tree_) tree_->structure_changed();
}

void Node::queue_free() {
  if (queued_for_deletion_) return;
  queued_for_deletion_ = true;
  // Outside a tree only the flag is set; the tree queues the node when it enters.
  if (tree_) tree_->queue_delete(this);
}

bool Node::is_leaving_tree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (n->queued_for_deletion_) return true;
  return false;
}

// An empty path gives this node, empty parts and "." are skipped, and ".." above the top gives
// nullptr.
Node* Node::get_node_or_null(std::string_view path) const {
  const Node* at = this;
  if (!path.empty() && path.front() == '/') {
    if (!tree_) return nullptr;
    at = tree_->root();
    path.remove_prefix(1);
    // "/root/A" names the root itself first.
    std::size_t slash = path.find('/');
    if (path.substr(0, slash) != at->name()) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  while (at && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      continue;
    }
    const Node* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
  }
  return const_cast<Node*>(at);
}

// Direct children are matched first, then each child's subtree in turn, so a deep match under the
// first child beats a shallower one under the second.
Node* Node::find_child(std::string_view name, bool recursive) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  if (recursive)
    for (const auto& c : children_)
      if (Node* found = c->find_child(name, true)) return found;
  return nullptr;
}

void Node::add_to_group(std::string_view group) {
  if (is_in_group(group)) return;
  groups_.emplace_back(group);
  // A node on its way out records the group name but stays off the tree's member list.
  if (tree_ && !is_leaving_tree()) tree_->group_add(this, group);
}

void Node::remove_from_group(std::string_view group) {
  auto it = std::find(groups_.begin(), groups_.end(), group);
  if (it == groups_.end()) return;
  // The tree goes first because group may view the very string that erase destroys.
  if (tree_) tree_->group_remove(this, group);
  groups_.erase(it);
}

bool Node::is_in_group(std::string_view group) const {
  return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

bool Node::can_process() const {
  if (!tree_ || !tree_->paused()) return tree_ != nullptr;
  for (const Node* n = this; n; n = n->parent_) {
    if (n->process_mode_ == ProcessMode::Always) return true;
    if (n->process_mode_ == ProcessMode::Pausable) return false;
  }
  // Only Inherit was found up to the top, which counts as Pausable.
  return false;
}

namespace {
// Hooks may add or remove siblings while a subtree is walked; the walk goes over the children as
// they were, skipping any that have gone or moved elsewhere since.
std::vector<NodeRef<Node>> child_snapshot(const std::vector<std::unique_ptr<Node>>& children) {
  std::vector<NodeRef<Node>> out;
  out.reserve(children.size());
  for (const auto& c : children) out.emplace_back(c.get());
  return out;
}
}  // namespace

void Node::propagate_enter(SceneTree* tree) {
  tree_ = tree;
  tree->node_entered(this);
  engine_entered_tree();
  enter_tree();
  for (const auto& ref : child_snapshot(children_)) {
    Node* child = ref.get();
    // A child that enter_tree added has already entered through attach_child; the tree_ test on it
    // prevents a second enter.
    if (child && child->parent_ == this && tree_ && !child->tree_) child->propagate_enter(tree_);
  }
}

void Node::propagate_ready() {
  if (!tree_) return;
  NodeRef<Node> self(this);
  if (!ready_done_) {
    // Set before the call, so a ready hook that takes the node out and puts it back does not run
    // again.
    ready_done_ = true;
    ready();
    if (!self || !tree_) return;
  }
  for (const auto& ref : child_snapshot(children_)) {
    Node* child = ref.get();
    if (child && child->parent_ == this && child->tree_) child->propagate_ready();
    if (!self || !tree_) return;
  }
}

void Node::propagate_exit() {
  // While this is set, remove_child refuses the node, so an exit hook cannot detach it midway.
  exiting_ = true;
  auto children = child_snapshot(children_);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Node* child = it->get();
    if (child && child->parent_ == this && child->tree_) child->propagate_exit();
  }
  exit_tree();
  engine_exiting_tree();
  tree_->node_exiting(this);
  // Cleared last, since the exit hooks and node_exiting still need the tree.
  tree_ = nullptr;
  exiting_ = false;
}

}  // namespace engine
