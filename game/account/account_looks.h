#pragma once
// Colours shared by the account windows.

#include "engine/core/math.h"

namespace game::account_looks {

inline const engine::Color kSuccess = engine::Color::rgb8(120, 230, 120);
inline const engine::Color kError = engine::Color::rgb8(255, 110, 110);
inline const engine::Color kCaption = engine::Color::rgb8(255, 255, 255);
inline const engine::Color kCaptionBusy = engine::Color::rgb8(140, 140, 140);

}  // namespace game::account_looks
