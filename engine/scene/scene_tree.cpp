#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/timer.h"
#include "engine/scene/time_epsilon.h"

namespace engine {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
  root_->process_mode_ = ProcessMode::Pausable;
  root_->propagate_enter(this);
  root_->propagate_ready();
}

SceneTree::~SceneTree() {
  if (root_->tree_) root_->propagate_exit();
  root_.reset();
  tree_timers_.clear();
  while (!services_.empty()) services_.pop_back();
}

void SceneTree::push_input(InputEvent event) { input_queue_.push_back(std::move(event)); }

void SceneTree::set_gui_input_handler(std::function<bool(const InputEvent&)> handler) {
  gui_handler_ = std::move(handler);
}

void SceneTree::set_time_scale(double scale) { time_scale_ = std::max(0.0, scale); }

void SceneTree::set_max_physics_steps(int steps) { max_physics_steps_ = std::max(1, steps); }

void SceneTree::set_paused(bool paused) { paused_ = paused; }

void SceneTree::step(double real_delta) {
  if (!std::isfinite(real_delta) || real_delta < 0) real_delta = 0;
  const double game_delta = real_delta * time_scale_;

  std::vector<InputEvent> events;
  events.swap(input_queue_);
  for (const InputEvent& event : events) dispatch_input(event);

  run_physics(real_delta);
  process_frame.emit();
  run_process(game_delta);
  run_real_time_timers(real_delta);
  run_frees();

  real_time_ += real_delta;
  if (!paused_) game_time_ += game_delta;
  ++frame_count_;
}

template <class Visit>
void SceneTree::walk(WalkList& list, const Hook& hook, bool reverse, Visit&& visit) {
  if (list.dirty) {
    list.dirty = false;
    list.nodes.clear();
    // Subtrees in which no node has the hook are passed over whole.
    const auto below = [&hook](const Node* n) { return !hook.count || n->*hook.count > 0; };
    std::vector<Node*>& stack = walk_stack_;
    if (below(root_.get())) stack.push_back(root_.get());
    while (!stack.empty()) {
      Node* n = stack.back();
      stack.pop_back();
      if (!hook.flag || n->*hook.flag) list.nodes.push_back(n);
      for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it)
        if (below(it->get())) stack.push_back(it->get());
    }
  }
  // Every node of the list is alive unless it left the tree meanwhile: nodes are destroyed only after
  // leaving. So one set of the nodes that left is all the walk needs to check. The list itself is only
  // rebuilt at the start of a walk, never during one.
  walking_ = true;
  const std::vector<Node*>& nodes = list.nodes;
  const std::size_t count = nodes.size();
  for (std::size_t k = 0; k < count; ++k) {
    Node* n = nodes[reverse ? count - 1 - k : k];
    if (!left_during_walk_.empty() && left_during_walk_.count(n)) continue;
    if (!visit(n)) break;
  }
  walking_ = false;
  if (!left_during_walk_.empty()) left_during_walk_.clear();
}

void SceneTree::dispatch_input(const InputEvent& event) {
  if (gui_handler_ && gui_handler_(event)) return;
  bool handled = false;
  walk(input_walk_, {}, true, [&](Node* n) {
    handled = n->can_process() && n->unhandled_input(event);
    return !handled;
  });
  if (!handled && event.kind == InputEvent::Kind::Quit) quit();
}

void SceneTree::run_physics(double real_delta) {
  physics_backlog_ += real_delta * time_scale_ / kPhysicsStep;
  int steps = max_physics_steps_;
  if (physics_backlog_ + kTimeEpsilon >= max_physics_steps_ + 1) {
    physics_backlog_ = 0;
  } else {
    steps = std::min(steps, static_cast<int>(std::floor(physics_backlog_ + kTimeEpsilon)));
    physics_backlog_ = std::max(0.0, physics_backlog_ - steps);
  }
  physics_steps_last_frame_ = steps;
  for (int s = 0; s < steps; ++s) run_physics_step();
}

void SceneTree::run_physics_step() {
  // Frees are flushed after each part of the step, so a node freed by a hook, a timer or an overlap
  // is gone before anything else of the step can meet it.
  physics_step_started.emit();
  // While the tree runs, every node in it may process; only a pause needs each node's mode.
  walk(physics_walk_, {&Node::has_physics_process_, &Node::physics_hooks_}, false, [this](Node* n) {
    if (n->has_physics_process_ && (!paused_ || n->can_process())) n->physics_process(kPhysicsStep);
    return true;
  });
  run_frees();
  advance_timers(kPhysicsStep, false);
  run_frees();
  physics_step_done.emit();
  run_frees();
}

void SceneTree::run_process(double delta) {
  walk(process_walk_, {&Node::has_process_, &Node::process_hooks_}, false, [this, delta](Node* n) {
    if (n->has_process_ && (!paused_ || n->can_process())) n->process(delta);
    return true;
  });
}

void SceneTree::run_real_time_timers(double real_delta) { advance_timers(real_delta, true); }

void SceneTree::advance_timers(double delta, bool real_time) {
  // Timers that join during the pass wait for the next one; a handler may start, stop or free any
  // timer, so each one's place is looked up again after it ran.
  const std::uint64_t joined_before = next_timer_order_;
  for (auto it = running_timers_.begin(); it != running_timers_.end() && it->first < joined_before;) {
    const std::uint64_t order = it->first;
    Timer* t = it->second;
    if (t->is_stopped()) {
      it = running_timers_.erase(it);
      continue;
    }
    if (t->real_time() == real_time && t->can_process()) t->advance(delta);
    it = running_timers_.upper_bound(order);
  }
  // A timer out of the tree at a pass has left it for good: coming back, it joins at the end.
  for (const NodeRef<Timer>& ref : left_timers_)
    if (Timer* t = ref.get(); t && t->tree_ != this && t->registered_with_ == this) t->registered_with_ = nullptr;
  left_timers_.clear();

  std::size_t pending = tree_timers_.size();
  for (auto it = tree_timers_.begin(); pending > 0; ++it, --pending) {
    SceneTreeTimer& timer = **it;
    if (timer.real_time_ != real_time || (paused_ && !timer.during_pause_)) continue;
    timer.time_left_ -= delta;
    if (timer.time_left_ > kTimeEpsilon) continue;
    timer.time_left_ = 0;
    timer.fired_ = true;
    timer.timeout.emit();
  }
  tree_timers_.remove_if([](const std::unique_ptr<SceneTreeTimer>& t) { return t->fired_; });
}

void SceneTree::run_frees() {
  // Exit hooks may queue further frees; those go in the same frame.
  while (!free_queue_.empty()) {
    std::vector<NodeRef<Node>> batch;
    batch.swap(free_queue_);
    for (const auto& ref : batch) {
      Node* n = ref.get();
      if (!n || n == root_.get()) continue;
      if (Node* parent = n->parent_) parent->remove_child(n);
    }
  }
}

SceneTreeTimer& SceneTree::create_timer(double seconds, TimerOptions options) {
  tree_timers_.push_back(std::make_unique<SceneTreeTimer>(seconds, options));
  return *tree_timers_.back();
}

std::vector<Node*> SceneTree::nodes_in_group(std::string_view group) const {
  auto it = groups_.find(group);
  return it == groups_.end() ? std::vector<Node*>{} : it->second;
}

Node* SceneTree::first_node_in_group(std::string_view group) const {
  auto it = groups_.find(group);
  return it == groups_.end() || it->second.empty() ? nullptr : it->second.front();
}

void SceneTree::call_group(std::string_view group, const std::function<void(Node*)>& fn) {
  auto it = groups_.find(group);
  if (it == groups_.end()) return;
  std::vector<NodeRef<Node>> members(it->second.begin(), it->second.end());
  for (const auto& ref : members) {
    Node* n = ref.get();
    if (n && n->tree_ == this && n->is_in_group(group) && !n->is_leaving_tree()) fn(n);
  }
}

void SceneTree::node_entered(Node* node) {
  structure_changed();
  if (!node->is_leaving_tree())
    for (const std::string& g : node->groups_) group_add(node, g);
  node_added.emit(node);
  if (node->queued_for_deletion_) queue_delete(node);
}

void SceneTree::node_exiting(Node* node) {
  structure_changed();
  if (walking_) left_during_walk_.insert(node);
  for (const std::string& g : node->groups_) group_remove(node, g);
  node_removed.emit(node);
}

void SceneTree::group_add(Node* node, std::string_view group) {
  auto it = groups_.find(group);
  if (it == groups_.end()) it = groups_.emplace(std::string(group), std::vector<Node*>{}).first;
  it->second.push_back(node);
}

void SceneTree::group_remove(Node* node, std::string_view group) {
  auto it = groups_.find(group);
  if (it == groups_.end()) return;
  auto& members = it->second;
  auto at = std::find(members.begin(), members.end(), node);
  if (at != members.end()) members.erase(at);
}

void SceneTree::queue_delete(Node* node) {
  free_queue_.emplace_back(node);
  withdraw_from_groups(node);
}

void SceneTree::withdraw_from_groups(Node* node) {
  for (const std::string& g : node->groups_) group_remove(node, g);
  for (const auto& child : node->children_)
    if (child->tree_ == this) withdraw_from_groups(child.get());
}

}  // namespace engine
