#pragma once

#include <functional>

// The print preview: the sheets of a printout with their margins, one or two at a time (two that do not fit
// side by side scroll across), over the whole client area of the main window, with a bar of Previous, Next,
// One Page, Two Pages, the page text, Print and Done. It is a window of the main window, moving and stacking
// with it. The main window is disabled while it shows; it runs its own modal loop until Done or Escape.
namespace platform {

class MdiFrame;
class Printer;
class Printout;

// Command ids of the preview's buttons; Print sends the main window's File/Print id.
namespace preview {
inline constexpr int kPrevious = 24500;
inline constexpr int kNext = 24501;
inline constexpr int kOnePage = 24502;
inline constexpr int kTwoPages = 24503;
inline constexpr int kPageText = 24504;
inline constexpr int kDone = 24505;
inline constexpr int kPrint = 24337;
}  // namespace preview

// Returns when the user presses Done or Escape; print runs for the Print button and the preview stays open.
void runPrintPreview(MdiFrame& frame, Printer& printer, Printout& printout, const std::function<void()>& print);

}  // namespace platform
