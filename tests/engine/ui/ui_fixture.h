#pragma once
// A fresh tree with a GUI router and helpers to place controls and send pointer events.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui_router.h"

namespace engine::test {

class UiTest : public ::testing::Test {
 protected:
  UiTest() : router(GuiRouter::install(tree)) {}

  // Adds a control of type T under `parent` (the root when null) at `rect`, relative to the parent.
  template <class T, class... A>
  T* place(Rect2 rect, Node* parent = nullptr, A&&... args) {
    Node* where = parent ? parent : tree.root();
    T* control = where->add_child(std::make_unique<T>(std::forward<A>(args)...));
    control->set_rect(rect);
    return control;
  }

  void send(InputEvent::Kind kind, Vector2 position, int pointer = 0) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    event.pointer = pointer;
    tree.push_input(event);
    tree.step(1.0 / 60);
  }
  void down(Vector2 p) { send(InputEvent::Kind::PointerDown, p); }
  void move(Vector2 p) { send(InputEvent::Kind::PointerMove, p); }
  void up(Vector2 p) { send(InputEvent::Kind::PointerUp, p); }
  void wheel(Vector2 p, double steps) {
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.position = p;
    event.wheel = steps;
    tree.push_input(event);
    tree.step(1.0 / 60);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) tree.step(1.0 / 60);
  }

  SceneTree tree;
  GuiRouter& router;
};

}  // namespace engine::test
