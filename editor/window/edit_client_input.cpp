/*
 * Turns keystrokes and mouse actions into caret moves, selection changes and edits on the
 * document. EvKeyDown moves the caret or edits, scrolls the caret into view and, for caret keys,
 * rebuilds the selection: Shift moves the end the caret stood at, no Shift collapses the selection
 * onto the caret, and the ends are swapped if needed so SelStart does not follow SelEnd. Mouse
 * selection runs from EvLButtonDown through EvMouseMove to EvLButtonUp while mouseSelecting_ is
 * set, repainting only the band of lines the pointer crossed. EvChar inserts printable characters,
 * tab, and Enter as a newline.
 */
#include <algorithm>

#include "editor/model/delimiters.h"
#include "editor/window/edit_client.h"

namespace editor {
namespace {

bool MovesCaret(int key) {
  using namespace platform::key;
  return key == Right || key == Left || key == Down || key == Up || key == PageDown || key == PageUp || key == Home ||
         key == End;
}

}  // namespace

bool TEditClient::EvKeyDown(const platform::KeyEvent& event) {
  using namespace platform;
  // Alt combinations are the frame's (menus and accelerators).
  if (event.modifiers.alt && !event.modifiers.ctrl) return false;
  const bool shift = event.modifiers.shift;
  const bool ctrl = event.modifiers.ctrl;
  // A repeat count of zero or less still acts once.
  const int repeat = std::max(1, event.repeat);
  const int page = LinesInView();
  EditPos& caret = document_.Caret();
  // True when the caret is not at SelEnd, so it is taken to stand at the selection's start; Shift
  // then moves that end.
  const bool caretAtStart = caret != document_.SelEnd();
  const std::string delimiters = GetDelimiters();
  switch (event.key) {
    case key::Right:
      caret.FixColumn();
      if (ctrl) caret.NextWord(delimiters);
      else caret += repeat;
      break;
    case key::Left:
      caret.FixColumn();
      if (ctrl) caret.PrevWord(delimiters);
      else caret -= repeat;
      break;
    case key::Down: caret.MoveLines(repeat); break;
    case key::Up: caret.MoveLines(-repeat); break;
    case key::PageDown: caret.MoveLines(repeat * page); break;
    case key::PageUp: caret.MoveLines(-repeat * page); break;
    case key::Home:
      caret.FixColumn();
      caret.ToLineStart(ctrl);
      break;
    case key::End:
      caret.FixColumn();
      caret.ToLineEnd(ctrl);
      break;
    case key::Backspace:
      // Backspace at the very start of the text does nothing, yet still counts as handled.
      if (caret.AtTextStart()) return true;
      caret.FixColumn();
      // Backspace steps the caret back one character, then shares Delete's path.
      caret -= 1;
      [[fallthrough]];
    case key::Delete:
      caret.FixColumn();
      document_.DeleteSelection(true);
      break;
    case key::Insert:
      document_.SetOverwrite(!document_.Overwrite());
      // The caret takes the shape of the new mode.
      TEditClient::EvKillFocus();
      TEditClient::EvSetFocus();
      break;
    default: return false;
  }
  ScrollToCaret();
  if (MovesCaret(event.key)) {
    EditPos& selStart = document_.SelStart();
    EditPos& selEnd = document_.SelEnd();
    if (shift) {
      (caretAtStart ? selStart : selEnd) = caret;
    } else {
      selEnd = caret;
      selStart = selEnd;
    }
    if (selStart > selEnd) {
      const EditPos start = selEnd;
      selEnd = selStart;
      selStart = start;
    }
    invalidate(false);
  }
  updateNow();
  return true;
}

void TEditClient::EvChar(int code, int repeat) {
  // Codes up to 27 are dropped, except tab and carriage return; a carriage return is stored as a
  // newline.
  if (code <= 27 && code != '\t' && code != '\r') return;
  const char c = code == '\r' ? '\n' : static_cast<char>(code);
  document_.Caret().FixColumn();
  for (int i = 0; i < std::max(1, repeat); ++i) document_.InsertChar(c, true);
  ScrollToCaret();
  updateNow();
}

void TEditClient::onMouseDown(const platform::MouseEvent& event) {
  if (event.button == platform::MouseButton::Left) EvLButtonDown(event);
  else if (event.button == platform::MouseButton::Right) EvRButtonDown(event);
}

void TEditClient::EvRButtonDown(const platform::MouseEvent&) {}

void TEditClient::EvLButtonDown(const platform::MouseEvent& event) {
  if (document_.HasSelection()) invalidate();
  mouseSelecting_ = true;
  document_.SelStart() = PointToPos(event.point);
  document_.SelEnd() = document_.SelStart();
  mousePoint_ = event.point;
}

void TEditClient::EvMouseMove(const platform::MouseEvent& event) {
  if (!mouseSelecting_) return;
  const platform::Rect client = clientRect();
  EditPos& selEnd = document_.SelEnd();
  if (event.point.y < client.top) {
    // Above the client area the selection end goes to the text's start, and below it to where
    // ToLineEnd(true) takes it, as Ctrl+End does for the caret.
    selEnd.Set(0, 0);
  } else if (event.point.y >= client.bottom) {
    selEnd.ToLineEnd(true);
  } else {
    selEnd = PointToPos(event.point);
  }
  // The lines between the last point and this one change.
  platform::Rect band = platform::Rect::spanning(event.point, mousePoint_);
  // Rounds the band out to whole lines, clamping negatives to 0: with lineHeight_ 16, y from 20 to
  // 37 becomes 16 to 48.
  band.top = std::max(0, band.top) / lineHeight_ * lineHeight_;
  band.bottom = (std::max(0, band.bottom) / lineHeight_ + 1) * lineHeight_;
  band.left = client.left;
  band.right = client.right;
  mousePoint_ = event.point;
  invalidate(band, false);
  updateNow();
}

void TEditClient::EvLButtonUp(const platform::MouseEvent& event) {
  if (!mouseSelecting_) return;
  mouseSelecting_ = false;
  invalidate(false);
  EditPos& caret = document_.Caret();
  // On release the caret and the selection end both take the release point, and the ends are then
  // put in order.
  caret = PointToPos(event.point);
  document_.SelEnd() = caret;
  PlaceCaret();
  CaretMoved(false);
  if (document_.SelStart() > document_.SelEnd()) {
    const EditPos start = document_.SelEnd();
    document_.SelEnd() = document_.SelStart();
    document_.SelStart() = start;
  }
}

void TEditClient::EvLButtonDblClk(const platform::MouseEvent&) {
  EditPos& caret = document_.Caret();
  caret.FixColumn();
  EditPos& selStart = document_.SelStart();
  EditPos& selEnd = document_.SelEnd();
  selStart = caret;
  const std::string delimiters = GetDelimiters();
  // The caret's word becomes the selection when PrevWord finds its start; otherwise the selection
  // collapses onto the caret.
  if (selStart.PrevWord(delimiters)) {
    selEnd = selStart;
    selEnd.ToWordEnd(delimiters);
    caret = selEnd;
    ScrollToCaret();
    invalidate(false);
  } else {
    selStart = caret;
    selEnd = caret;
  }
  mouseSelecting_ = false;
}

}  // namespace editor
