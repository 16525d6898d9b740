#include <algorithm>
#include <string_view>

#include "editor/window/edit_client.h"

namespace editor {

// Draws the lines that meet the area, the selection in highlight colours; each line is followed by one
// blank in the normal colours, and line ends inside the selection are not highlighted. Of a long line only
// the characters that can show in the area are drawn.
void TEditClient::PaintText(platform::DeviceContext& dc, const platform::Rect& area) {
  hideCaret();
  SelectFont(dc);
  const LineStore& lines = document_.Lines();
  const bool backwards = document_.SelStart() > document_.SelEnd();
  const EditPos& s = backwards ? document_.SelEnd() : document_.SelStart();
  const EditPos& e = backwards ? document_.SelStart() : document_.SelEnd();
  const bool selection = s != e;
  if (selection) selectionShown_ = true;
  else if (area.top <= 0 && area.bottom >= clientRect().bottom) selectionShown_ = false;
  const platform::Point scroll = scrollPosition();
  const int first = std::max(0, area.top / lineHeight_ + scroll.y);
  const int last = std::min(lines.LastLine(), (area.bottom - area.top) / lineHeight_ + first + 1);
  const int x0 = -scroll.x * charWidth_;
  int y = (first - scroll.y) * lineHeight_;
  bool inSel = selection && first > s.GetLine() && first <= e.GetLine();
  SetColors(dc, inSel);
  // Glyphs may reach a little beyond their advance.
  const int margin = lineHeight_;
  for (int i = first; i <= last; ++i, y += lineHeight_) {
    const int length = lines.Length(i);
    const LineWidths::Span span = lineWidths_.SpanBetween(lines, i, area.left - x0 - margin, area.right - x0 + margin);
    const int shownFrom = span.firstColumn;
    const int shownTo = span.endColumn;
    platform::Point pen{x0 + span.firstX, y};
    const auto draw = [&](int from, int to) {
      from = std::max(from, shownFrom);
      to = std::min(to, shownTo);
      if (to > from) pen.x += dc.tabbedTextOut(pen, lines.Part(i, from, to - from), tabStops_, x0);
    };
    const int sColumn = s.GetColumn();
    const int eColumn = e.GetColumn();
    if (selection && i == s.GetLine()) {
      draw(0, sColumn);
      inSel = true;
      SetColors(dc, true);
      if (e.GetLine() == i) {
        draw(sColumn, eColumn);
        inSel = false;
        SetColors(dc, false);
        draw(eColumn, length);
      } else {
        draw(sColumn, length);
      }
    } else if (selection && i == e.GetLine()) {
      draw(0, eColumn);
      inSel = false;
      SetColors(dc, false);
      draw(eColumn, length);
    } else {
      draw(0, length);
    }
    if (shownTo < length) continue;  // the line's end lies right of the area
    if (inSel) SetColors(dc, false);
    dc.tabbedTextOut(pen, " ", tabStops_, x0);
    if (inSel) SetColors(dc, true);
  }
  showCaret();
}

}  // namespace editor
