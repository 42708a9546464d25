#pragma once
// A grid filled row by row with `columns` cells per row; each column is as wide as its widest
// child's minimum width and each row as tall as its tallest child's minimum height.

#include "engine/ui/container.h"

namespace engine {

class GridContainer : public Container {
 public:
  GridContainer() : GridContainer("GridContainer") {}
  explicit GridContainer(std::string name) : Container(std::move(name)) {}

  int columns = 1;  // values below 1 count as 1
  double h_separation = 4;
  double v_separation = 4;

 protected:
  void sort_children() override;
  Vector2 content_minimum_size() const override;

 private:
  struct Tracks {
    std::vector<double> widths;
    std::vector<double> heights;
  };
  Tracks measure(const std::vector<Control*>& cells) const;
  std::size_t column_count() const;
};

}  // namespace engine
