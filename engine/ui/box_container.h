#pragma once
// Rows and columns: visible children one after another at their minimum length along the axis,
// `separation` pixels apart, each stretched across the container's other axis.

#include "engine/ui/container.h"

namespace engine {

class BoxContainer : public Container {
 public:
  BoxContainer(std::string name, bool vertical);

  double separation = 4;
  bool vertical() const { return vertical_; }

 protected:
  void sort_children() override;
  Vector2 content_minimum_size() const override;

 private:
  bool vertical_;
};

class HBoxContainer : public BoxContainer {
 public:
  HBoxContainer() : HBoxContainer("HBoxContainer") {}
  explicit HBoxContainer(std::string name) : BoxContainer(std::move(name), false) {}
};

class VBoxContainer : public BoxContainer {
 public:
  VBoxContainer() : VBoxContainer("VBoxContainer") {}
  explicit VBoxContainer(std::string name) : BoxContainer(std::move(name), true) {}
};

}  // namespace engine
