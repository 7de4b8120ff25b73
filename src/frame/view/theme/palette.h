#pragma once

#include "engine/core/math.h"

/// The colours of the whole app. Everything is outlined in plum ink and set on cream panels.
namespace Rux2App::theme::palette {

inline constexpr engine::Color ink = engine::Color::hex(0x5b3a52);
inline constexpr engine::Color cream = engine::Color::hex(0xfff9ec);
inline constexpr engine::Color pink = engine::Color::hex(0xff8fb1);
inline constexpr engine::Color sun = engine::Color::hex(0xffd45e);
inline constexpr engine::Color mint = engine::Color::hex(0x7fdcb4);
inline constexpr engine::Color sky = engine::Color::hex(0x7cc8f5);
inline constexpr engine::Color lilac = engine::Color::hex(0xb9a2f2);
inline constexpr engine::Color peach = engine::Color::hex(0xffb184);
/// The pale face of a quiet button, such as "No".
inline constexpr engine::Color mist = engine::Color::hex(0xe9e3f2);
inline constexpr engine::Color white = engine::Color::white();

/// Lighter or darker by mixing with white or with the ink.
engine::Color lighter(engine::Color color, float amount);
engine::Color darker(engine::Color color, float amount);

}  // namespace Rux2App::theme::palette
