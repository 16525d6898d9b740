#pragma once

// The program's icons by the names of their pictures (resources/icons/<name>.svg).
namespace icon {
// Icon 1001, the program's own: the main window's and the about box's. (Icon 1002, a document's, is the
// window layer's drawing of a page.)
inline constexpr const char* kProgram = "program";
}  // namespace icon
