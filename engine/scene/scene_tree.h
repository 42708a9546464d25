#pragma once
// The scene tree: owns the root node, runs the frame step, keeps groups, timers and the service registry.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/input_event.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/scene_tree_timer.h"
#include "engine/scene/signal.h"

namespace engine {

class Timer;

// The logical portrait viewport every screen is laid out in.
inline constexpr Vector2 kViewportSize{576, 1024};

class SceneTree {
 public:
  static constexpr double kPhysicsStep = 1.0 / 60.0;
  static constexpr int kDefaultMaxPhysicsSteps = 32;

  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node* root() const { return root_.get(); }

  // One frame: queued input, fixed physics steps, process_frame, process, real-time timers, then
  // deferred frees. Each physics step runs the physics hooks, then the game-time timers, then
  // physics_step_done (the overlap check), flushing frees after each. A negative or non-finite frame
  // time counts as 0.
  void step(double real_delta);
  void push_input(InputEvent event);
  // Sees every input event first; returning true keeps it from the nodes.
  void set_gui_input_handler(std::function<bool(const InputEvent&)> handler);

  double time_scale() const { return time_scale_; }
  void set_time_scale(double scale);  // negative counts as 0
  // Physics steps a frame may run at most; the backlog beyond that is dropped so a stall cannot snowball.
  void set_max_physics_steps(int steps);
  int physics_steps_last_frame() const { return physics_steps_last_frame_; }

  bool paused() const { return paused_; }
  void set_paused(bool paused);

  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // Members in the order they joined the group. A node queued for freeing (or below one) leaves its
  // groups at once.
  std::vector<Node*> nodes_in_group(std::string_view group) const;
  Node* first_node_in_group(std::string_view group) const;
  template <class T>
  T* first_in_group(std::string_view group) const {
    return dynamic_cast<T*>(first_node_in_group(group));
  }
  // Calls fn on each member; members freed or removed by an earlier call are skipped.
  void call_group(std::string_view group, const std::function<void(Node*)>& fn);
  template <class T, class F>
  void call_group_as(std::string_view group, F&& fn) {
    call_group(group, [&fn](Node* n) {
      if (auto* t = dynamic_cast<T*>(n)) fn(t);
    });
  }

  // Valid until it has fired. Game-time timers count physics steps, so they follow the time scale and
  // fire at the step they end in; real-time ones count frame time.
  SceneTreeTimer& create_timer(double seconds, TimerOptions options = {});

  Vector2 viewport_size() const { return kViewportSize; }
  std::uint64_t frame_count() const { return frame_count_; }
  double game_time() const { return game_time_; }
  double real_time() const { return real_time_; }

  // One object per type; replacing a type destroys the old one. Destroyed in reverse order of provision.
  template <class T>
  T* provide(std::unique_ptr<T> service) {
    T* raw = service.get();
    std::shared_ptr<void> held(std::move(service));
    for (auto& entry : services_)
      if (entry.first == std::type_index(typeid(T))) {
        entry.second = std::move(held);
        return raw;
      }
    services_.emplace_back(std::type_index(typeid(T)), std::move(held));
    return raw;
  }
  template <class T>
  T* service() const {
    for (const auto& entry : services_)
      if (entry.first == std::type_index(typeid(T))) return static_cast<T*>(entry.second.get());
    return nullptr;
  }

  // The scenes this tree's game can instance by path; each tree has its own.
  SceneRegistry& scenes() { return scenes_; }
  const SceneRegistry& scenes() const { return scenes_; }

  Signal<Node*> node_added;
  Signal<Node*> node_removed;
  Signal<> physics_step_started;
  Signal<> physics_step_done;
  // Once per frame, after input and physics and before the nodes' process hooks.
  Signal<> process_frame;

 private:
  friend class Node;
  friend class Timer;

  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using GroupMap = std::unordered_map<std::string, std::vector<Node*>, StringHash, std::equal_to<>>;

  void node_entered(Node* node);
  void node_exiting(Node* node);
  void group_add(Node* node, std::string_view group);
  void group_remove(Node* node, std::string_view group);
  void queue_delete(Node* node);
  // The nodes a walk visits, in tree order, rebuilt at the start of a walk after structure changes.
  struct WalkList {
    std::vector<Node*> nodes;
    bool dirty = true;
  };
  // A walk for one hook lists only the nodes that still have it; an empty one lists every node.
  struct Hook {
    bool Node::*flag = nullptr;
    std::size_t Node::*count = nullptr;
  };
  void structure_changed() { input_walk_.dirty = process_walk_.dirty = physics_walk_.dirty = true; }

  // Calls visit(node) on the nodes of `list` in tree order (or reverse), until it returns false.
  // Nodes that leave the tree during the walk are skipped from then on; nodes added during it wait
  // for the next walk.
  template <class Visit>
  void walk(WalkList& list, const Hook& hook, bool reverse, Visit&& visit);
  void dispatch_input(const InputEvent& event);
  void run_physics(double real_delta);
  void run_physics_step();
  void run_process(double delta);
  void run_real_time_timers(double real_delta);
  // Advances the timers of one clock (game time in physics steps, real time per frame).
  void advance_timers(double delta, bool real_time);
  void run_frees();
  // Takes a node queued for freeing, and everything below it, out of their groups.
  void withdraw_from_groups(Node* node);

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  SceneRegistry scenes_;
  std::unique_ptr<Node> root_;
  GroupMap groups_;
  WalkList input_walk_, process_walk_, physics_walk_;
  std::vector<Node*> walk_stack_;
  bool walking_ = false;
  std::unordered_set<Node*> left_during_walk_;
  std::vector<InputEvent> input_queue_;
  std::function<bool(const InputEvent&)> gui_handler_;
  // The started timers of this tree by the order they joined it; a stopped one is dropped when a
  // pass meets it. Timers that left go on counting as this tree's until the next pass.
  std::map<std::uint64_t, Timer*> running_timers_;
  std::uint64_t next_timer_order_ = 0;
  std::vector<NodeRef<Timer>> left_timers_;
  std::list<std::unique_ptr<SceneTreeTimer>> tree_timers_;
  std::vector<NodeRef<Node>> free_queue_;
  double time_scale_ = 1;
  double physics_backlog_ = 0;  // in steps
  int max_physics_steps_ = kDefaultMaxPhysicsSteps;
  int physics_steps_last_frame_ = 0;
  bool paused_ = false;
  bool quit_requested_ = false;
  std::uint64_t frame_count_ = 0;
  double game_time_ = 0;
  double real_time_ = 0;
};

}  // namespace engine
