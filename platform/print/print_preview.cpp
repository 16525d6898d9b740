#include "platform/print/print_preview.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "platform/paint/device_context_qt.h"
#include "platform/app/icons.h"
#include "platform/windows/mdi_frame_qt.h"
#include "platform/print/preview_pages.h"
#include "platform/print/printer_qt.h"

namespace platform {
namespace {

// The bar's font: 10 points, neither bold nor italic.
constexpr int kBarFontPoints = 10;
// Margins around the pages and the gap between two pages, in pixels.
constexpr int kPageMargin = 15;
constexpr int kPageGap = 30;

// One page of the printout, scaled into the view.
class PreviewPage : public QWidget {
 public:
  PreviewPage(QWidget* parent, Printout& printout, Size pageSize, PreviewPages& pages, bool second)
      : QWidget(parent), printout_(printout), pageSize_(pageSize), pages_(pages), second_(second) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRectF area(rect());
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    // The document's length may have changed since the last painting.
    pages_.setMaxPage(printout_.beginPrinting(pageSize_));
    const int page = second_ ? pages_.secondShown() : pages_.firstShown();
    paintPrintoutPage(painter, area, pageSize_, printout_, page, pages_.maxPage(), DeviceKind::Preview);
  }

 private:
  Printout& printout_;
  Size pageSize_;
  PreviewPages& pages_;
  bool second_;
};

// The area behind the pages: lays them out as the page's shape allows.
class PageArea : public QWidget {
 public:
  PageArea(QWidget* parent, Size devicePage) : QWidget(parent), devicePage_(devicePage) {
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, toQColor(systemColor(SystemColor::AppWorkspace)));
    setPalette(shade);
  }

  std::vector<PreviewPage*> pages;

  void layOut() {
    const long long pw = std::max(1, devicePage_.width);
    const long long ph = std::max(1, devicePage_.height);
    const long long cw = width();
    const long long ch = height();
    const long long ratio = 100 * std::min(pw, ph) / std::max(pw, ph);
    long long w = 0;
    long long h = 0;
    if (ch < ratio * cw / 100) {  // wider than the page: the height decides
      h = ch - 2 * kPageMargin;
      w = h * (pw * 95 / ph) / 100;
    } else {
      w = cw - 2 * kPageMargin;
      h = w * (ph * 95 / pw) / 100;
    }
    QRect place(kPageMargin, kPageMargin, static_cast<int>(std::max(1LL, w)), static_cast<int>(std::max(1LL, h)));
    for (PreviewPage* page : pages) {
      page->setGeometry(place);
      place.translate(place.width() + kPageGap, 0);
      page->update();
    }
  }

 protected:
  void resizeEvent(QResizeEvent*) override { layOut(); }

 private:
  Size devicePage_;
};

class PreviewWindow : public QWidget {
 public:
  PreviewWindow(QMainWindow& main, Printer& printer, Printout& printout, std::function<void()> print)
      : printout_(printout), pageSize_(printer.pageSizeInScreenPixels()), print_(std::move(print)) {
    setObjectName(QStringLiteral("print-preview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    const Size device = printer.pageSizeInDevicePixels();
    upright_ = device.height >= device.width;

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
    area_ = new PageArea(this, device);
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

    pages_.setMaxPage(printout_.beginPrinting(pageSize_));
    area_->pages.push_back(new PreviewPage(area_, printout_, pageSize_, pages_, false));
    // Over the main window's whole client area: its bars and its documents.
    const int top = main.menuBar() != nullptr && main.menuBar()->isVisible() ? main.menuBar()->height() : 0;
    setGeometry(QRect(main.mapToGlobal(QPoint(0, top)), QSize(main.width(), main.height() - top)));
    refresh();
  }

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

 private:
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
        area_->pages.push_back(new PreviewPage(area_, printout_, pageSize_, pages_, true));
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

  Printout& printout_;
  Size pageSize_;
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
