#include "editor/window/edit_client.h"

#include <algorithm>


namespace editor {
TEditClient::TEditClient(platform::Window* parent, const std::string& fileName, const platform::Font& font)
    : platform::Window(parent), font_(font) {
  document_.SetView(this);
  caretWidth_ = 2 * platform::Window::borderWidth();
  const platform::TextMetrics metrics = font_.metrics();
  lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
  charWidth_ = std::max(1, metrics.averageCharWidth);
  SetTabStops();
  setCursorShape(platform::CursorShape::IBeam);
  setScrollUnits(charWidth_, lineHeight_);
  if (!fileName.empty()) {
    ReachScope reach(*this, ChangeReach::WholeText);
    ReportLoad(document_.NewFile(fileName), fileName);
  }
  lineWidths_.Reset(document_.Lines(), [this](const std::string& line) { return MeasureLine(line); });
  AddCommands();
  setCaption(document_.FileName().empty() ? "Untitled" : document_.FileName());
  UpdateScrollRange();
}

TEditClient::~TEditClient() { document_.SetView(nullptr); }

void TEditClient::SetTabStops() { tabStops_.assign(1, 4 * charWidth_); }

void TEditClient::SelectFont(platform::DeviceContext& dc) const { dc.selectFont(font_); }

void TEditClient::SetColors(platform::DeviceContext& dc, bool selected) const {
  dc.setTextColor(platform::systemColor(selected ? platform::SystemColor::HighlightText
                                                 : platform::SystemColor::WindowText));
  dc.setBackgroundColor(platform::systemColor(selected ? platform::SystemColor::Highlight
                                                       : platform::SystemColor::Window));
}

void TEditClient::SetViewFont(const platform::Font& font) {
  font_ = font;
  const platform::TextMetrics metrics = font_.metrics();
  lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
  charWidth_ = std::max(1, metrics.averageCharWidth);
  setScrollUnits(charWidth_, lineHeight_);
  lineWidths_.Reset(document_.Lines(), [this](const std::string& line) { return MeasureLine(line); });
  UpdateScrollRange();
  invalidate();
}

int TEditClient::MeasureLine(const std::string& line) const {
  return platform::DeviceContext::measuring(font_).tabbedTextWidth(line, tabStops_);
}

platform::Point TEditClient::PosToPoint(const EditPos& pos) const {
  platform::DeviceContext dc = platform::DeviceContext::measuring(font_);
  SelectFont(dc);
  const platform::Point scroll = scrollPosition();
  const int column = pos.GetColumn();
  const std::string& line = document_.Lines()[pos.GetLine()];
  const int x = column == 0 ? 0 : dc.tabbedTextWidth(std::string_view(line).substr(0, static_cast<std::size_t>(column)), tabStops_);
  return {x - scroll.x * charWidth_, (pos.GetLine() - scroll.y) * lineHeight_};
}

EditPos TEditClient::PointToPos(platform::Point point) const {
  const LineStore& lines = document_.Lines();
  const platform::Point scroll = scrollPosition();
  EditPos pos(lines);
  const int line = std::max(0, point.y / lineHeight_ + scroll.y);
  if (line > lines.LastLine()) {
    pos.ToLineEnd(true);
    return pos;
  }
  platform::DeviceContext dc = platform::DeviceContext::measuring(font_);
  SelectFont(dc);
  std::vector<int> widths;
  dc.tabbedPrefixWidths(lines[line], tabStops_, widths);
  const int x = point.x + scroll.x * charWidth_;
  int column = lines.Length(line);
  for (int c = 0; c <= lines.Length(line); ++c) {
    if (widths[static_cast<std::size_t>(c)] + charWidth_ / 2 >= x) {
      column = c;
      break;
    }
  }
  pos.Set(line, column);
  return pos;
}

void TEditClient::PlaceCaret() { setCaretPosition(PosToPoint(document_.Caret())); }

void TEditClient::ScrollToCaret() {
  hideCaret();
  platform::Point p = PosToPoint(document_.Caret());
  platform::Rect view = clientRect();
  view.bottom = std::max(0, view.bottom - 2 * lineHeight_);
  view.right = std::max(0, view.right - 2 * charWidth_);
  if (!view.contains(p)) {
    const int dx = p.x > view.right ? p.x - view.right : p.x < view.left ? p.x - view.left : 0;
    const int dy = p.y > view.bottom ? p.y - view.bottom : p.y < view.top ? p.y - view.top : 0;
    const platform::Point scroll = scrollPosition();
    scrollTo(scroll.x + dx / charWidth_, scroll.y + dy / lineHeight_);
    p = PosToPoint(document_.Caret());
  }
  setCaretPosition(p);
  showCaret();
  CaretMoved(false);
}

void TEditClient::UpdateScrollRange() {
  // Room for the widest line and the caret behind it.
  const int columns = (lineWidths_.Widest() + charWidth_ - 1) / charWidth_ + 4;
  setScrollRange(columns, document_.Lines().Count());
}

int TEditClient::LinesInView() const { return clientRect().height() / lineHeight_; }

void TEditClient::RepaintChangedLines(const DocumentChange& change) {
  const int top = scrollPosition().y;
  const int first = std::max(change.firstLine, top);
  const platform::Rect client = clientRect();
  const int bottom = change.lastLine == DocumentChange::kToEnd ? client.bottom : (change.lastLine - top + 1) * lineHeight_;
  invalidate({client.left, (first - top) * lineHeight_, client.right, bottom});
}

void TEditClient::DocumentChanged(const DocumentChange& change) {
  if (change.text) {
    const LineStore& lines = document_.Lines();
    const auto measure = [this](const std::string& line) { return MeasureLine(line); };
    if (reach_ == ChangeReach::WholeText) {
      lineWidths_.Reset(lines, measure);
    } else {
      const int delta = lines.Count() - lineWidths_.Count();
      int last = change.lastLine == DocumentChange::kToEnd ? change.firstLine + std::max(0, delta) : change.lastLine;
      if (change.lastLine == DocumentChange::kToEnd) {
        last = std::max(last, reach_ == ChangeReach::UndoChain ? change.firstLine + undoReach_ : change.caretLine);
      }
      lineWidths_.Update(lines, change.firstLine, last, measure);
    }
    UpdateScrollRange();
    RepaintChangedLines(change);
    TextChanged(false);
  }
  // The caret draws itself; only a selection that appears or goes needs the lines repainted.
  if (change.caret && (selectionShown_ || document_.HasSelection())) invalidate();
}

void TEditClient::onScroll() {
  hideCaret();
  PlaceCaret();
  showCaret();
}

void TEditClient::EvSetFocus() {
  const bool overwrite = document_.Overwrite();
  createCaret(overwrite ? 3 * caretWidth_ : caretWidth_, overwrite ? lineHeight_ / 2 : lineHeight_);
  PlaceCaret();
  showCaret();
  CaretMoved(true);
  TextChanged(true);
}

void TEditClient::EvKillFocus() { destroyCaret(); }

void TEditClient::TextChanged(bool) {}

void TEditClient::CaretMoved(bool) {}

}  // namespace editor
