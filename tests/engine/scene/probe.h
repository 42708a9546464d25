#pragma once
// A node that writes each hook call into a shared log and can run a test's code from inside a hook.
// The log must outlive the tree: tearing the tree down runs the exit hooks.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/input_event.h"
#include "engine/scene/node.h"

namespace engine::testing {

using HookLog = std::vector<std::string>;

class Probe : public Node {
 public:
  Probe(std::string name, HookLog* log) : Node(std::move(name)), log_(log) {}

  std::function<void()> on_ready;
  std::function<void()> on_exit;
  std::function<void(double)> on_process;
  std::function<void(double)> on_physics;
  std::function<bool(const InputEvent&)> on_input;
  int process_calls = 0;
  int physics_calls = 0;
  double process_time = 0;

 protected:
  void enter_tree() override { write("enter"); }
  void ready() override {
    write("ready");
    if (on_ready) on_ready();
  }
  void exit_tree() override {
    write("exit");
    if (on_exit) on_exit();
  }
  void process(double delta) override {
    ++process_calls;
    process_time += delta;
    if (on_process) on_process(delta);
  }
  void physics_process(double delta) override {
    ++physics_calls;
    if (on_physics) on_physics(delta);
  }
  bool unhandled_input(const InputEvent& event) override {
    write("input");
    return on_input ? on_input(event) : false;
  }

 private:
  void write(const char* hook) {
    if (log_) log_->push_back(name() + ":" + hook);
  }
  HookLog* log_;
};

}  // namespace engine::testing
