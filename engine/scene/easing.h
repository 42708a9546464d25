#pragma once
// Easing curves for tweens: a transition shape and the end(s) it eases.

namespace engine {

enum class Trans { Linear, Quad, Quart, Quint, Back };
enum class Ease { In, Out, InOut };

// Maps progress t in 0..1 to the eased fraction (Back overshoots below 0 or above 1 on the way).
double ease(double t, Trans trans, Ease ease);

}  // namespace engine
