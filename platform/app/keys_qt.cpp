/*
 * Translates between the toolkit's key codes and the program's own key codes in both directions,
 * and reduces the toolkit's modifier flags to the three the program tracks. Letters, digits and
 * function keys map by range arithmetic. Every other key goes through one shared table, searched
 * in order.
 */
#include "platform/app/keys_qt.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// The table is many-to-one on the toolkit side: Backtab and Tab both give key::Tab, and Enter and
// Return both give key::Return. Searching it backwards in toQtKey therefore finds the first pair
// listed, Tab and Return.
constexpr std::array<std::pair<int, int>, 18> namedKeys{{
    {Qt::Key_Backspace, key::Backspace}, {Qt::Key_Tab, key::Tab},       {Qt::Key_Backtab, key::Tab},
    {Qt::Key_Return, key::Return},       {Qt::Key_Enter, key::Return},  {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, key::Space},         {Qt::Key_PageUp, key::PageUp}, {Qt::Key_PageDown, key::PageDown},
    {Qt::Key_End, key::End},             {Qt::Key_Home, key::Home},     {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},               {Qt::Key_Right, key::Right},   {Qt::Key_Down, key::Down},
    {Qt::Key_Insert, key::Insert},       {Qt::Key_Delete, key::Delete}, {Qt::Key_unknown, key::Unknown},
}};

}  // namespace

int fromQtKey(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // For example, Qt::Key_F5 is Key_F1 + 4, so it gives key::F1 + 4 = 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F1 + (qtKey - Qt::Key_F1);
  for (const auto& [qt, own] : namedKeys) {
    if (qt == qtKey) return own;
  }
  return key::Unknown;
}

int toQtKey(int code) {
  // The toolkit's codes for A–Z and 0–9 are their upper-case character codes, the same values
  // keys.h uses, so these pass through unchanged.
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
  if (code >= key::F1 && code <= key::F12) return Qt::Key_F1 + (code - key::F1);
  if (code == key::Unknown) return Qt::Key_unknown;
  for (const auto& [qt, own] : namedKeys) {
    if (own == code) return qt;
  }
  return Qt::Key_unknown;
}

Modifiers fromQtModifiers(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier)};
}

}  // namespace platform
