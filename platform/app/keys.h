#pragma once

// Keys and modifier states as the program's windows see them. Key codes are plain ints; letters and
// digits are their upper-case character codes.
namespace platform {

namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;  // F1 + n - 1 is Fn, up to F12
inline constexpr int F12 = 123;
inline constexpr int Unknown = 0;
}  // namespace key

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

struct KeyEvent {
  int key = key::Unknown;
  int repeat = 1;
  Modifiers modifiers;
};

enum class MouseButton { None, Left, Right, Middle };

}  // namespace platform
