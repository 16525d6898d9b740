#pragma once

#include <string>

#include "editor/window/edit_client.h"
#include "platform/paint/font.h"

namespace editor {

// The document window: the editor window of every document, with its own display font, the Font, Select
// All and Revert to Saved commands, reports of the caret position, the text size and the typeover mode
// for the status bar, a context menu, and the painting of printed pages.
class tamrixWindow : public TEditClient {
 public:
  tamrixWindow(platform::Window* parent, const std::string& fileName);

  // The font the window shows, measures and prints with.
  const platform::Font& GetDisplayFont() const { return ViewFont(); }

  // Draws page `page` (from 1) of `linesPerPage` lines each (at least 1), as the printout and the print
  // preview ask; a page outside the text draws nothing. Of a long line only the part that can show on a
  // page `pageWidth` wide is drawn. A step of the pace follows every line.
  void PaintPage(platform::DeviceContext& dc, int page, int linesPerPage, int pageWidth, WorkPace& pace);
  // The height of a printed line: the display font's height and external leading, or 10 without metrics.
  int PrintLineHeight() const;
  // The number of lines to print (the answer to the printout's size query).
  int PrintLineCount() const { return GetDocument().Lines().Count(); }

  void CmEditFont();
  void CmEditSelectAll();
  void CmFileRevert();

  // The last reports: the caret as "line:column" from 1, the saved size in bytes, the typeover mode.
  const std::string& CaretText() const { return caretText_; }
  const std::string& SizeText() const { return sizeText_; }
  bool OvertypeShown() const { return overtypeShown_; }

 protected:
  void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
  void TextChanged(bool fromFocus) override;
  void CaretMoved(bool fromFocus) override;
  bool EvKeyDown(const platform::KeyEvent& event) override;
  void EvSetFocus() override;
  void EvRButtonDown(const platform::MouseEvent& event) override;

 private:
  void ShowOvertype();

  std::string caretText_;
  std::string sizeText_;
  bool overtypeShown_ = false;
};

// The caret as the status bar shows it: line and column counted from 1, "line:column".
std::string CaretReport(long long line, long long column);
// The widest reports of a document window, for status fields that hold every report whole: the caret at
// the last column of the last line a document can have, and the size of the most lines of the most
// characters it can hold.
std::string WidestCaretReport();
std::string WidestSizeReport();

// The display font of a new document window: "Arial", 14 pixels high, normal weight.
platform::FontSpec DefaultDisplayFont();

}  // namespace editor
