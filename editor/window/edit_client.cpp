#include "editor/window/edit_client.h"

#include <algorithm>
#include <utility>

#include "editor/window/work_boundaries.h"

namespace editor {
namespace {

// Texts at least this long take microseconds to measure.
constexpr std::size_t kLongText = 256;

// The layout with a break of the pace after every text it measures: a step after a short one, a piece
// after a long one (a stretch of a long line), which takes far longer.
LineWidths::Layout AtPace(LineWidths::Layout layout, WorkPace& pace) {
  layout.advance = [advance = std::move(layout.advance), &pace](int x, std::string_view text) {
    const int end = advance(x, text);
    if (text.size() < kLongText) pace.Step();
    else pace.Piece();
    return end;
  };
  return layout;
}

}  // namespace

TEditClient::TEditClient(platform::Window* parent, const std::string& fileName, const platform::Font& font)
    : platform::Window(parent), font_(font) {
  caretWidth_ = 2 * platform::Window::borderWidth();
  MeasureFont();
  SetTabStops();
  setCursorShape(platform::CursorShape::IBeam);
  // The file is read and its lines measured before the document takes the text on, at the boundaries of
  // the command that opens it: a long file can be stopped anywhere on the way, and no window is left.
  document_.SetView(this);
  if (fileName.empty()) {
    lineWidths_.Reset(document_.Lines(), LineMeasure());
  } else {
    Load(fileName);
  }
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

void TEditClient::MeasureFont() {
  const platform::TextMetrics metrics = font_.metrics();
  lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
  charWidth_ = std::max(1, metrics.averageCharWidth);
  setScrollUnits(charWidth_, lineHeight_);
}

// Tab stops keep their pixel width.
void TEditClient::SetViewFont(const platform::Font& font) {
  font_ = font;
  MeasureFont();
  lineWidths_.Reset(document_.Lines(), LineMeasure());
  UpdateScrollRange();
  invalidate();
}

LineWidths::Layout TEditClient::LineMeasure() const {
  auto dc = std::make_shared<platform::DeviceContext>(platform::DeviceContext::measuring(font_));
  return {[dc, this](int x, std::string_view text) { return dc->tabbedTextAdvance(x, text, tabStops_); },
          [this](int shift) { return platform::tabsFollowShift(tabStops_, shift); }};
}

platform::Point TEditClient::PosToPoint(const EditPos& pos) const {
  const platform::Point scroll = scrollPosition();
  const int column = std::min(pos.GetColumn(), document_.Lines().Length(pos.GetLine()));
  const int x = column <= 0 ? 0 : lineWidths_.ColumnX(document_.Lines(), pos.GetLine(), column, LineMeasure());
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
  // The columns left of a known x of a long line cannot be the one; the rest is measured piece by piece
  // up to the column found.
  const int x = point.x + scroll.x * charWidth_;
  const LineWidths::Mark mark = lineWidths_.MarkLeftOf(line, x - charWidth_ / 2 - 1);
  const platform::DeviceContext dc = platform::DeviceContext::measuring(font_);
  constexpr int kPiece = 256;
  std::vector<int> widths;
  const int length = lines.Length(line);
  int column = length;
  int startX = mark.x;
  for (int start = mark.column;; start += kPiece) {
    const int from = std::min(start, length);
    const std::string_view piece = lines.Part(line, from, std::min(kPiece, length - from));
    dc.tabbedPrefixWidths(piece, tabStops_, widths, startX);
    const auto found = std::find_if(widths.begin(), widths.end(), [&](int w) { return w + charWidth_ / 2 >= x; });
    if (found != widths.end()) {
      column = start + static_cast<int>(found - widths.begin());
      break;
    }
    if (static_cast<int>(piece.size()) < kPiece) break;
    startX = widths.back();
  }
  pos.Set(line, column);
  return pos;
}

platform::Point TEditClient::CaretOrigin(platform::Point p) const {
  if (document_.Overwrite()) return p;
  const int left = p.x - caretWidth_ / 2;
  return {p.x >= 0 ? std::max(0, left) : left, p.y};
}

void TEditClient::PlaceCaret() { setCaretPosition(CaretOrigin(PosToPoint(document_.Caret()))); }

void TEditClient::ScrollToCaret() {
  hideCaret();
  platform::Point p = PosToPoint(document_.Caret());
  platform::Rect view = clientRect();
  view.bottom = std::max(0, view.bottom - 2 * lineHeight_);
  view.right = std::max(0, view.right - 2 * charWidth_);
  if (!view.contains(p)) {
    const int dx = p.x > view.right ? p.x - view.right : p.x < view.left ? p.x - view.left : 0;
    const int dy = p.y > view.bottom ? p.y - view.bottom : p.y < view.top ? p.y - view.top : 0;
    // Whole units, rounded so that a caret just left of the view comes into it.
    const auto units = [](int offset, int unit) { return offset >= 0 ? offset / unit : -((unit - 1 - offset) / unit); };
    const platform::Point scroll = scrollPosition();
    scrollTo(scroll.x + units(dx, charWidth_), scroll.y + units(dy, lineHeight_));
    p = PosToPoint(document_.Caret());
  }
  setCaretPosition(CaretOrigin(p));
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
  const int bottom =
      change.lastLine == DocumentChange::kToEnd ? client.bottom : (change.lastLine - top + 1) * lineHeight_;
  invalidate({client.left, (first - top) * lineHeight_, client.right, bottom});
}

void TEditClient::PrepareText(const LineStore& text, WorkPace& pace) {
  LineWidths widths;
  widths.Reset(text, AtPace(LineMeasure(), pace));
  preparedWidths_ = std::move(widths);
}

void TEditClient::DocumentChanged(const DocumentChange& change) {
  if (change.replaced) {
    // Taken on with nothing that can fail, as the document's operation ends; ShowNewText shows it.
    lineWidths_ = std::move(preparedWidths_);
    return;
  }
  if (change.text) {
    // Only the lines the operation replaced are measured again; the widths of the rest move with them.
    lineWidths_.Update(document_.Lines(), change.firstLine, change.lineCount - change.unchangedAfter - 1,
                       LineMeasure(), {change.firstColumn, change.unchangedTail});
    UpdateScrollRange();
    RepaintChangedLines(change);
    TextChanged(false);
  }
  // The caret draws itself; only a selection that appears or goes needs the lines repainted.
  if (change.caret && (selectionShown_ || document_.HasSelection())) invalidate();
}

void TEditClient::ShowNewText() {
  UpdateScrollRange();
  ScrollToCaret();
  invalidate();
  TextChanged(false);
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
