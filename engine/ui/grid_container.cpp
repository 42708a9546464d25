/*
 * Lays out a grid from track sizes: measure() finds the column widths and row heights, and both
 * sort_children and content_minimum_size use it, so the minimum the grid reports matches where its
 * cells go. Hidden children take no cell, and the tracks do not stretch when the grid is larger
 * than its minimum.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

double span(const std::vector<double>& tracks, double separation) {
  // Keeps the unsigned size() - 1 below from wrapping round at zero.
  if (tracks.empty()) return 0;
  return std::accumulate(tracks.begin(), tracks.end(), 0.0) + separation * static_cast<double>(tracks.size() - 1);
}

}  // namespace

std::size_t GridContainer::column_count() const { return static_cast<std::size_t>(std::max(1, columns)); }

GridContainer::Tracks GridContainer::measure(const std::vector<Control*>& cells) const {
  std::size_t cols = column_count();
  Tracks tracks;
  // Two cells in three columns make two widths, so an empty column adds no separation.
  tracks.widths.assign(std::min(cols, cells.size()), 0);
  // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
  tracks.heights.assign((cells.size() + cols - 1) / cols, 0);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Vector2 min = cells[i]->minimum_size();
    tracks.widths[i % cols] = std::max(tracks.widths[i % cols], min.x);
    tracks.heights[i / cols] = std::max(tracks.heights[i / cols], min.y);
  }
  return tracks;
}

void GridContainer::sort_children() {
  std::vector<Control*> cells = visible_control_children();
  Tracks tracks = measure(cells);
  std::size_t cols = column_count();
  double y = 0;
  for (std::size_t row = 0; row < tracks.heights.size(); ++row) {
    double x = 0;
    // The second test ends a last row that is not full.
    for (std::size_t col = 0; col < tracks.widths.size() && row * cols + col < cells.size(); ++col) {
      fit_child_in_rect(*cells[row * cols + col], {{x, y}, {tracks.widths[col], tracks.heights[row]}});
      x += tracks.widths[col] + h_separation;
    }
    y += tracks.heights[row] + v_separation;
  }
}

Vector2 GridContainer::content_minimum_size() const {
  Tracks tracks = measure(visible_control_children());
  return {span(tracks.widths, h_separation), span(tracks.heights, v_separation)};
}

}  // namespace engine
