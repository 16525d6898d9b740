#include "platform/print/print_preview.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QKeySequence>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/paint/device_context_qt.h"
#include "platform/app/icons.h"
#include "platform/windows/mdi_frame_qt.h"
#include "platform/print/preview_pages.h"
#include "platform/print/preview_sheet.h"
#include "platform/print/printer_qt.h"

namespace platform {
namespace {

// The bar's font: 10 points, neither bold nor italic.
constexpr int kBarFontPoints = 10;
// Margins around the pages and the gap between two pages, in pixels.
constexpr int kPageMargin = 15;
constexpr int kPageGap = 30;

// One sheet of the printout, scaled into the view: the page's lines inside its margins.
class PreviewPage : public QWidget {
 public:
  PreviewPage(QWidget* parent, Printout& printout, Size pageSize, const Sheet& sheet, PreviewPages& pages,
              bool second)
      : QWidget(parent), printout_(printout), pageSize_(pageSize), sheet_(sheet), pages_(pages), second_(second) {
    setObjectName(second ? QStringLiteral("preview-page-2") : QStringLiteral("preview-page-1"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRectF area(rect());
    painter.fillRect(area, Qt::white);
    // The document's length may have changed since the last painting.
    pages_.setMaxPage(printout_.beginPrinting(pageSize_));
    const int page = second_ ? pages_.secondShown() : pages_.firstShown();
    paintPrintoutPage(painter, printableShown(sheet_, area.size()), pageSize_, printout_, page, pages_.maxPage(),
                      DeviceKind::Preview);
    // The sheet's edge, over whatever the page painted.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }

 private:
  Printout& printout_;
  Size pageSize_;
  Sheet sheet_;
  PreviewPages& pages_;
  bool second_;
};

// The area behind the pages: each page as large as the room for one allows, the second to the right of the
// first. Where the two do not fit side by side, the area scrolls across to the second, its scroll bar taking
// its height from the room.
class PageArea : public QScrollArea {
 public:
  PageArea(QWidget* parent, QSizeF paper) : QScrollArea(parent), paper_(paper) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sheets = new QWidget;
    sheets->setObjectName(QStringLiteral("preview-pages"));
    for (QWidget* shaded : {static_cast<QWidget*>(sheets), viewport()}) {
      shaded->setAutoFillBackground(true);
      QPalette shade = shaded->palette();
      shade.setColor(QPalette::Window, toQColor(systemColor(SystemColor::AppWorkspace)));
      shaded->setPalette(shade);
    }
    setWidget(sheets);
  }

  std::vector<PreviewPage*> pages;

  void layOut() {
    // Decided from the room without scroll bars, so that showing one does not change the decision.
    const QSize room = maximumViewportSize();
    const auto across = [this](const QRect& place) {
      const int count = static_cast<int>(pages.size());
      return 2 * kPageMargin + count * place.width() + (count - 1) * kPageGap;
    };
    QRect place = sheetPlace(room, paper_, kPageMargin);
    int height = room.height();
    if (across(place) > room.width()) {
      height -= horizontalScrollBar()->sizeHint().height();
      place = sheetPlace(QSize(room.width(), height), paper_, kPageMargin);
    }
    widget()->resize(std::max(room.width(), across(place)), height);
    for (PreviewPage* page : pages) {
      page->setGeometry(place);
      place.translate(place.width() + kPageGap, 0);
      page->update();
    }
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    layOut();
  }

 private:
  QSizeF paper_;
};

// A window of the main window: it lies over the main window's client area, moves and stacks with it, and
// ends on Escape as on Done.
class PreviewWindow : public QWidget {
 public:
  PreviewWindow(QMainWindow& main, Printer& printer, Printout& printout, std::function<void()> print)
      : QWidget(&main, Qt::Window | Qt::FramelessWindowHint),
        main_(main),
        printout_(printout),
        pageSize_(printer.pageSizeInScreenPixels()),
        sheet_(sheetOf(printer.impl().printer.pageLayout())),
        print_(std::move(print)) {
    setObjectName(QStringLiteral("print-preview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowModality(Qt::ApplicationModal);
    // The main window is disabled behind it; the preview, a window of its own, is not.
    setEnabled(true);
    upright_ = sheet_.paper.height() >= sheet_.paper.width();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QToolBar(this);
    QFont font = bar_->font();
    font.setPointSize(kBarFontPoints);
    font.setBold(false);
    font.setItalic(false);
    bar_->setFont(font);
    layout->addWidget(bar_);
    area_ = new PageArea(this, sheet_.paper);
    layout->addWidget(area_, 1);

    addButton(preview::kPrevious, "preview_previous", "Previous", [this] { pages_.previous(); });
    addButton(preview::kNext, "preview_next", "Next", [this] { pages_.next(); });
    addGap(6);
    QToolButton* one = addButton(preview::kOnePage, "preview_one_page", "One Page", [this] { setTwoUp(false); });
    QToolButton* two = addButton(preview::kTwoPages, "preview_two_pages", "Two Pages", [this] { setTwoUp(true); });
    auto* exclusive = new QButtonGroup(this);
    for (QToolButton* button : {one, two}) {
      button->setCheckable(true);
      exclusive->addButton(button);
    }
    one->setChecked(true);
    addGap(12);
    pageText_ = new QLabel(this);
    pageText_->setObjectName(QStringLiteral("control-%1").arg(preview::kPageText));
    pageText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pageText_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pageText_->setMinimumWidth(QFontMetrics(font).averageCharWidth() * 10);
    bar_->addWidget(pageText_);
    addGap(20);
    addButton(preview::kPrint, "preview_print", "Print", [this] { print_(); });
    addGap(20);
    addButton(preview::kDone, "preview_done", "Done", [this] { loop_.quit(); });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(escape, &QShortcut::activated, this, [this] { loop_.quit(); });

    pages_.setMaxPage(printout_.beginPrinting(pageSize_));
    area_->pages.push_back(new PreviewPage(area_->widget(), printout_, pageSize_, sheet_, pages_, false));
    placeOverMainWindow();
    main_.installEventFilter(this);
    refresh();
  }

  ~PreviewWindow() override { main_.removeEventFilter(this); }

  void exec() {
    show();
    raise();
    activateWindow();
    loop_.exec();
  }

 protected:
  // Closed by the desktop instead of Done: the preview ends all the same.
  void closeEvent(QCloseEvent* event) override {
    loop_.quit();
    QWidget::closeEvent(event);
  }

  // The preview follows the main window wherever it goes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &main_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
      placeOverMainWindow();
    }
    return QWidget::eventFilter(watched, event);
  }

 private:
  // Over the main window's whole client area: its bars and its documents.
  void placeOverMainWindow() {
    const QMenuBar* menu = main_.menuBar();
    const int top = menu != nullptr && menu->isVisible() ? menu->height() : 0;
    setGeometry(QRect(main_.mapToGlobal(QPoint(0, top)), QSize(main_.width(), main_.height() - top)));
  }

  QToolButton* addButton(int id, const char* picture, const QString& text, std::function<void()> act) {
    auto* button = new QToolButton(bar_);
    button->setObjectName(QStringLiteral("button-%1").arg(id));
    button->setText(text);
    button->setToolTip(text);
    const QIcon icon = ProgramIcon(picture);
    button->setIcon(icon);
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    QObject::connect(button, &QToolButton::clicked, this, [this, act = std::move(act)] {
      act();
      refresh();
    });
    bar_->addWidget(button);
    buttons_.emplace_back(id, button);
    return button;
  }

  void addGap(int width) {
    auto* gap = new QWidget(bar_);
    gap->setFixedWidth(width);
    bar_->addWidget(gap);
  }

  void setTwoUp(bool two) {
    if (two && !upright_) return;
    if (two) {
      pages_.showTwoUp();
      if (area_->pages.size() == 1) {
        area_->pages.push_back(new PreviewPage(area_->widget(), printout_, pageSize_, sheet_, pages_, true));
        area_->pages.back()->show();
      }
    } else {
      pages_.oneUp();
      while (area_->pages.size() > 1) {
        delete area_->pages.back();
        area_->pages.pop_back();
      }
    }
    area_->layOut();
  }

  // The page text, the pages and the buttons' states as the pages now are.
  void refresh() {
    pageText_->setText(QString::fromStdString(pages_.text()));
    for (PreviewPage* page : area_->pages) page->update();
    for (auto& [id, button] : buttons_) {
      bool enabled = true;
      if (id == preview::kPrevious) enabled = pages_.canPrevious();
      if (id == preview::kNext) enabled = pages_.canNext();
      if (id == preview::kTwoPages) enabled = upright_;
      button->setEnabled(enabled);
    }
  }

  QMainWindow& main_;
  Printout& printout_;
  Size pageSize_;
  Sheet sheet_;
  std::function<void()> print_;
  bool upright_ = true;
  PreviewPages pages_;
  QToolBar* bar_ = nullptr;
  PageArea* area_ = nullptr;
  QLabel* pageText_ = nullptr;
  std::vector<std::pair<int, QToolButton*>> buttons_;
  QEventLoop loop_;
};

}  // namespace

void runPrintPreview(MdiFrame& frame, Printer& printer, Printout& printout, const std::function<void()>& print) {
  QMainWindow* main = mainWindowOf(frame);
  main->setEnabled(false);
  {
    PreviewWindow window(*main, printer, printout, print);
    window.exec();
  }
  main->setEnabled(true);
  main->activateWindow();
}

}  // namespace platform
