#pragma once

#include <memory>
#include <string>

#include "editor/model/document.h"
#include "editor/window/line_widths.h"
#include "platform/paint/device_context.h"
#include "platform/dialogs/find_replace_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/paint/font.h"
#include "platform/windows/window.h"

namespace editor {

// The plain-text editor window: shows a document's lines in one font with tab stops, a caret and a
// highlighted selection, scrolls by whole characters and lines, maps between text positions and client
// points, takes keyboard and mouse input and answers the editing and document-file commands.
// Positions, extents and painting are all measured with the one font the window paints with.
class TEditClient : public platform::Window, public DocumentView {
 public:
  // Loads the file when a name is given (a failed load leaves an empty untitled document).
  TEditClient(platform::Window* parent, const std::string& fileName, const platform::Font& font = platform::Font());
  ~TEditClient() override;

  Document& GetDocument() { return document_; }
  const Document& GetDocument() const { return document_; }

  // --- view ---
  platform::Point PosToPoint(const EditPos& pos) const;
  EditPos PointToPos(platform::Point point) const;
  void ScrollToCaret();
  void UpdateScrollRange();
  void PaintText(platform::DeviceContext& dc, const platform::Rect& area);
  int LineHeight() const { return lineHeight_; }
  int CharWidth() const { return charWidth_; }
  const platform::TabStops& TabStops() const { return tabStops_; }
  const platform::Font& ViewFont() const { return font_; }

  // --- commands (also reachable by their ids) ---
  bool CmFileSave();    // true when the text was written
  bool CmFileSaveAs();  // true when the text was written
  void CmFileClose();
  void CmEditUndo();
  void CmEditCut();
  void CmEditCopy();
  void CmEditPaste();
  void CmEditDelete();
  void CmEditClear();
  void CmEditFind();
  void CmEditReplace();
  void CmEditFindNext();
  // Starts the document anew from a file, or empty and untitled without a name.
  void NewFile(const std::string& fileName);
  // The open Find or Replace dialog, or none.
  platform::FindReplaceDialog* SearchDialog() const { return searchDialog_.get(); }

  // The close query: a changed document asks whether to save; it closes only when the answer is No or the
  // save succeeded (a save that was stopped did not).
  bool canClose() override;

  void DocumentChanged(const DocumentChange& change) override;
  // Measures the lines of a text that is to replace the document's.
  void PrepareText(const LineStore& text, WorkPace& pace) override;

 protected:
  // Hooks after the text changed or the caret moved (fromFocus when the window gained the focus).
  virtual void TextChanged(bool fromFocus);
  virtual void CaretMoved(bool fromFocus);
  void SelectFont(platform::DeviceContext& dc) const;
  void SetColors(platform::DeviceContext& dc, bool selected) const;
  void SetTabStops();
  // The widths of the lines as shown.
  const LineWidths& Widths() const { return lineWidths_; }
  // Paints and measures with the font from now on.
  void SetViewFont(const platform::Font& font);
  // Shows the whole text that a load or Revert put in the document's place: scroll range, caret, status.
  void ShowNewText();
  // Shows a load's message, if it has one.
  void ReportLoad(LoadResult result, const std::string& fileName);
  // Says, as the editor says its other I/O failures, that memory ran out on the way of a file operation,
  // which left the document and its file as they were: "Out of memory." and the outcome.
  void ReportOutOfMemory(const std::string& outcome, const std::string& fileName, platform::MessageIcon icon);

  // The editor's own handlers; derived windows add to them.
  virtual bool EvKeyDown(const platform::KeyEvent& event);
  virtual void EvSetFocus();
  void EvKillFocus();
  virtual void EvRButtonDown(const platform::MouseEvent& event);
  void EvChar(int code, int repeat);
  void EvLButtonDown(const platform::MouseEvent& event);
  void EvMouseMove(const platform::MouseEvent& event);
  void EvLButtonUp(const platform::MouseEvent& event);
  void EvLButtonDblClk(const platform::MouseEvent& event);

  // --- window events ---
  bool onKeyDown(const platform::KeyEvent& event) override { return EvKeyDown(event); }
  void onChar(int code, int repeat) override { EvChar(code, repeat); }
  void onMouseDown(const platform::MouseEvent& event) override;
  void onMouseMove(const platform::MouseEvent& event) override { EvMouseMove(event); }
  void onMouseUp(const platform::MouseEvent& event) override { EvLButtonUp(event); }
  void onDoubleClick(const platform::MouseEvent& event) override { EvLButtonDblClk(event); }
  void onFocusIn() override { EvSetFocus(); }
  void onFocusOut() override { EvKillFocus(); }
  void onScroll() override;

 private:
  void AddCommands();
  // Starts the document from the file (or empty without a name) and shows the load's message; the read
  // breaks at the boundaries of the running command.
  void Load(const std::string& fileName);
  // Places the selection on the clipboard; false when it is too large (after saying so) or not placed.
  bool CopyToClipboard();
  void DoSearch();
  void OpenSearchDialog(platform::FindReplaceDialog::Kind kind);
  bool WriteText(const std::string& fileName);
  // Where the caret's rectangle starts for a caret at p: the insert caret stands centred on the boundary of
  // two characters, over the blank edges of both, so that it hides the ink of neither.
  platform::Point CaretOrigin(platform::Point p) const;
  void PlaceCaret();
  // Line height and average character width of the font; the scroll units follow them.
  void MeasureFont();
  // Lays out lines with the painting font and the tab stops.
  LineWidths::Layout LineMeasure() const;
  void RepaintChangedLines(const DocumentChange& change);
  int LinesInView() const;

  Document document_;
  platform::Font font_;
  int lineHeight_ = 1;
  int charWidth_ = 1;
  int caretWidth_ = 2;
  platform::TabStops tabStops_;
  bool mouseSelecting_ = false;
  platform::Point mousePoint_;
  platform::FindReplaceData searchData_;
  std::unique_ptr<platform::FindReplaceDialog> searchDialog_;
  LineWidths lineWidths_;
  LineWidths preparedWidths_;  // of the text about to replace the document's
  bool selectionShown_ = false;  // a selection may be on the screen
};

}  // namespace editor
