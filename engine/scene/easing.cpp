#include "engine/scene/easing.h"

namespace engine {

namespace {

// Each transition is defined by its ease-in curve; out and in-out are built from it.
double ease_in(double t, Trans trans) {
  switch (trans) {
    case Trans::Linear:
      return t;
    case Trans::Quad:
      return t * t;
    case Trans::Quart:
      return t * t * t * t;
    case Trans::Quint:
      return t * t * t * t * t;
    case Trans::Back: {
      constexpr double kOvershoot = 1.70158;
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    }
  }
  return t;
}

}  // namespace

double ease(double t, Trans trans, Ease ease) {
  // The ends are exact whatever rounding the curve has.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::In:
      return ease_in(t, trans);
    case Ease::Out:
      return 1 - ease_in(1 - t, trans);
    case Ease::InOut:
      return t < 0.5 ? ease_in(2 * t, trans) / 2 : 1 - ease_in(2 - 2 * t, trans) / 2;
  }
  return t;
}

}  // namespace engine
