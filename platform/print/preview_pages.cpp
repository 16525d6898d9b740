/*
 * Moves the shown range through the document: previous and next shift both ends together, so a
 * two-page range keeps its span.
 */
#include "platform/print/preview_pages.h"

namespace platform {

void PreviewPages::previous() {
  if (fromPage_ <= 1) return;
  --fromPage_;
  --toPage_;
}

void PreviewPages::next() {
  if (toPage_ >= maxPage_) return;
  ++fromPage_;
  ++toPage_;
}

void PreviewPages::oneUp() {
  if (!twoUp_) return;
  twoUp_ = false;
  toPage_ = fromPage_;
}

void PreviewPages::showTwoUp() {
  if (twoUp_) return;
  twoUp_ = true;
  if (fromPage_ < maxPage_) {
    toPage_ = fromPage_ + 1;
  } else if (fromPage_ >= 2) {
    // At the last page the range steps back: at page 5 of 5 it becomes 4 to 5. A one-page document
    // stays at 1 to 1.
    toPage_ = fromPage_--;
  }
}

std::string PreviewPages::text() const {
  if (twoUp_ && fromPage_ != toPage_) {
    return "Page " + std::to_string(fromPage_) + " - " + std::to_string(toPage_);
  }
  return "Page " + std::to_string(fromPage_);
}

}  // namespace platform
