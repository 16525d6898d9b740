/*
 * Gives the document window its behaviour on top of the edit client. The constructor registers the
 * Font, Select All and Revert commands and fills the caret and size reports. The base class's
 * change callbacks keep those reports, and the overtype state, current in the status bar. Screen
 * painting and printed pages select the display font into the device context and restore the
 * previous font afterwards. A right click opens a fixed context menu.
 */
#include "editor/window/tamrix_window.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "editor/window/command_ids.h"
#include "editor/window/work_boundaries.h"
#include "platform/app/application.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/app/menu.h"
#include "platform/windows/status_fields.h"

namespace editor {
namespace {

// The status bar belongs to the application; without an application instance the reports are still
// kept in the window's strings but shown nowhere.
platform::StatusFields* StatusBar() {
  platform::Application* application = platform::Application::instance();
  return application != nullptr ? application->statusFields() : nullptr;
}

const std::vector<platform::MenuItem>& ContextMenu() {
  // Built once on the first call and shared by every window; separators split the file, edit and
  // search commands.
  static const std::vector<platform::MenuItem> items = {
      {"Save", command::FileSave},       {"Save As...", command::FileSaveAs}, platform::MenuItem::separator(),
      {"Undo", command::EditUndo},       {"Cut", command::EditCut},           {"Copy", command::EditCopy},
      {"Paste", command::EditPaste},     {"Delete", command::EditDelete},     {"Clear All", command::EditClear},
      platform::MenuItem::separator(),   {"Find...", command::EditFind},      {"Replace...", command::EditReplace},
      {"Next", command::EditFindNext},
  };
  return items;
}

// Lines and columns are counted in ints: a document has at most that many lines of at most that many
// characters each.
constexpr std::uint64_t kMostLines = std::numeric_limits<int>::max();
constexpr std::uint64_t kMostCharacters = std::numeric_limits<int>::max();

}  // namespace

std::string CaretReport(long long line, long long column) {
  return std::to_string(line) + ":" + std::to_string(column);
}

// The column is one past the most characters, where the caret stands after the last one:
// "2147483647:2147483648".
std::string WidestCaretReport() { return CaretReport(kMostLines, kMostCharacters + 1); }

// Each line is saved with its CR LF.
std::string WidestSizeReport() { return std::to_string(kMostLines * (kMostCharacters + 2)); }

platform::FontSpec DefaultDisplayFont() { return platform::FontSpec{"Arial", 14, 400}; }

tamrixWindow::tamrixWindow(platform::Window* parent, const std::string& fileName)
    : TEditClient(parent, fileName, platform::Font(DefaultDisplayFont())) {
  addCommand(command::EditFont, [this] { CmEditFont(); });
  addCommand(command::EditSelectAll, [this] { CmEditSelectAll(); });
  addCommand(command::FileRevert, [this] { CmFileRevert(); },
             [this] { return !GetDocument().FileName().empty() && GetDocument().Modified(); });
  // Run once here so the reports and the status bar hold the new window's values before any edit
  // or caret move.
  TextChanged(false);
  CaretMoved(false);
}

void tamrixWindow::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
  const platform::Font previous = dc.selectFont(GetDisplayFont());
  PaintText(dc, area);
  dc.selectFont(previous);
}

int tamrixWindow::PrintLineHeight() const {
  const platform::TextMetrics metrics = GetDisplayFont().metrics();
  // A zero or negative sum falls back to 10 pixels.
  return metrics.height + metrics.externalLeading > 0 ? metrics.height + metrics.externalLeading : 10;
}

void tamrixWindow::PaintPage(platform::DeviceContext& dc, int page, int linesPerPage, int pageWidth,
                             WorkPace& pace) {
  if (page < 1) return;
  linesPerPage = std::max(1, linesPerPage);
  const platform::Font previous = dc.selectFont(GetDisplayFont());
  const int lineHeight = PrintLineHeight();
  const LineStore& lines = GetDocument().Lines();
  const long long first = static_cast<long long>(page - 1) * linesPerPage;
  const long long end = std::min<long long>(static_cast<long long>(page) * linesPerPage, lines.Count());
  SetColors(dc, false);
  // Glyphs may reach a little beyond their advance.
  const int margin = lineHeight;
  for (long long i = first; i < end; ++i) {
    const int line = static_cast<int>(i);
    // Only the columns that can reach the page, widened by one line height on each side, are
    // drawn; the text then starts at the span's firstX, not at 0.
    const LineWidths::Span shown = Widths().SpanBetween(lines, line, -margin, std::max(0, pageWidth) + margin);
    dc.tabbedTextOut({shown.firstX, static_cast<int>(i - first) * lineHeight},
                     lines.Part(line, shown.firstColumn, shown.endColumn - shown.firstColumn), TabStops(), 0);
    pace.Step();
  }
  dc.selectFont(previous);
}

void tamrixWindow::TextChanged(bool) {
  sizeText_ = std::to_string(GetDocument().SavedSize());
  // Status field 2 holds the size, field 1 the caret position.
  if (platform::StatusFields* bar = StatusBar()) bar->setFieldText(2, sizeText_);
}

void tamrixWindow::CaretMoved(bool) {
  const EditPos& caret = GetDocument().Caret();
  // The caret counts from 0; adding 1LL widens first, so a caret on the last int line or column
  // does not overflow.
  caretText_ = CaretReport(caret.GetLine() + 1LL, caret.GetColumn() + 1LL);
  if (platform::StatusFields* bar = StatusBar()) bar->setFieldText(1, caretText_);
}

void tamrixWindow::ShowOvertype() {
  overtypeShown_ = GetDocument().Overwrite();
  if (platform::StatusFields* bar = StatusBar()) bar->setIndicator(platform::Indicator::Overtype, overtypeShown_);
}

bool tamrixWindow::EvKeyDown(const platform::KeyEvent& event) {
  const bool handled = TEditClient::EvKeyDown(event);
  // The base handler toggles the overwrite mode on Insert, so the indicator is read after it has
  // run.
  if (event.key == platform::key::Insert) ShowOvertype();
  return handled;
}

void tamrixWindow::EvSetFocus() {
  TEditClient::EvSetFocus();
  // The status bar belongs to the application, so a window that gains focus shows its own mode
  // there.
  ShowOvertype();
}

void tamrixWindow::EvRButtonDown(const platform::MouseEvent& event) {
  platform::trackPopupMenu(*this, ContextMenu(), event.point);
}

void tamrixWindow::CmEditFont() {
  // The dialog opens at 14 points whatever the current size.
  platform::FontSpec start = GetDisplayFont().spec();
  start.pixelHeight = platform::pointsToScreenPixels(14);
  const std::optional<platform::FontSpec> chosen = platform::chooseFont(this, start);
  if (!chosen) return;
  SetViewFont(platform::Font(*chosen));
  // The caret takes the new line height.
  EvKillFocus();
  EvSetFocus();
  ScrollToCaret();
}

void tamrixWindow::CmEditSelectAll() {
  GetDocument().SelectAll();
  ScrollToCaret();
  // The whole window is repainted to show the new selection.
  invalidate();
}

// The file is read and measured at the boundaries of the command before it takes the text's place, so that a
// stop or memory that runs out on the way leaves the document as it was.
void tamrixWindow::CmFileRevert() {
  LoadResult result = LoadResult::Loaded;
  bool outOfMemory = false;
  {
    platform::WaitCursor wait;
    try {
      result = GetDocument().Revert(WorkBoundaries());
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
  }
  // Only running out of memory is caught here; it is reported, and the window keeps its text
  // without ShowNewText.
  if (outOfMemory) return ReportOutOfMemory("File not loaded.", GetDocument().FileName(), platform::MessageIcon::None);
  // A file that could not be opened left the text as it was.
  if (result != LoadResult::NotOpened) ShowNewText();
  ReportLoad(result, GetDocument().FileName());
}

}  // namespace editor
