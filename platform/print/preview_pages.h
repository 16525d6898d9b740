#pragma once

#include <string>

// Which pages the print preview shows: one page, or two side by side, and the page text of its bar.
namespace platform {

class PreviewPages {
 public:
  int fromPage() const { return fromPage_; }
  int toPage() const { return toPage_; }
  int maxPage() const { return maxPage_; }
  bool twoUp() const { return twoUp_; }
  // The page the first and the second view show; 0 is an empty page.
  int firstShown() const { return fromPage_; }
  int secondShown() const { return twoUp_ && toPage_ != fromPage_ ? toPage_ : 0; }

  // The document's pages now (at least 1).
  void setMaxPage(int pages) { maxPage_ = pages < 1 ? 1 : pages; }

  void previous();
  void next();
  void oneUp();
  // Two pages; at the last page the view steps back one page, so that the last two show.
  void showTwoUp();

  bool canPrevious() const { return fromPage_ != 1; }
  bool canNext() const { return toPage_ < maxPage_; }
  // "Page n", or "Page n - m" while two different pages show.
  std::string text() const;

 private:
  int fromPage_ = 1;
  int toPage_ = 1;
  int maxPage_ = 1;
  bool twoUp_ = false;
};

}  // namespace platform
