#include "platform/windows/status_bar.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/app/lock_keys.h"
#include "platform/windows/mdi_frame_qt.h"
#include "platform/paint/text_qt.h"

namespace platform {
namespace {

// The indicator texts in the order of the bar.
constexpr std::array<const char*, 3> kIndicatorTexts = {"CAPS", "NUM", "OVR"};

// The text with the font's widest digit in place of each digit: the widest of the texts of its form.
QString withWidestDigits(const QFontMetrics& metrics, QString text) {
  QChar widest = QLatin1Char('0');
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) widest = QLatin1Char(digit);
  }
  for (QChar& c : text) {
    if (c.isDigit()) c = widest;
  }
  return text;
}

// A recessed, centred field that holds whole every text of the form of `widest` (any digits in place of
// its digits), with a blank's room to keep the text off the frame.
QLabel* recessedLabel(QWidget* parent, const QString& widest) {
  auto* label = new QLabel(parent);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  const QFontMetrics metrics(label->font());
  const QMargins margins = label->contentsMargins();
  label->setFixedWidth(metrics.horizontalAdvance(withWidestDigits(metrics, widest)) +
                       metrics.horizontalAdvance(QLatin1Char(' ')) + 2 * (label->frameWidth() + label->margin()) +
                       margins.left() + margins.right());
  return label;
}

}  // namespace

struct StatusBar::Impl : QObject {
  QStatusBar* bar = nullptr;
  std::vector<QLabel*> fields;  // position 0 is the message field
  std::array<QLabel*, 3> indicators{};
  std::array<bool, 3> on{};

  // The fields behind the message field, left to right, as the bar shows them.
  std::vector<QLabel*> fixedFields() const {
    std::vector<QLabel*> fixed(fields.begin() + 1, fields.end());
    fixed.insert(fixed.end(), indicators.begin(), indicators.end());
    return fixed;
  }
  // In a bar too narrow for all of them, the fields that do not fit drop out from the right; the message
  // field takes what is left.
  void fitFields() {
    // The room right of where the message field starts, less the size grip and a margin as wide as the
    // bar's spacing; each field takes its width and one spacing.
    const int spacing = std::max(6, bar->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, bar));
    int room = bar->contentsRect().width() - 3 - spacing;
    if (bar->isSizeGripEnabled()) room -= bar->style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, bar);
    for (QLabel* field : fixedFields()) {
      room -= field->width() + spacing;
      field->setVisible(room >= 0);
    }
  }
  void showIndicator(Indicator indicator, bool shown) {
    const auto index = static_cast<std::size_t>(indicator);
    on[index] = shown;
    indicators[index]->setText(shown ? QString::fromLatin1(kIndicatorTexts[index]) : QString());
  }
  // The caps-lock and num-lock indicators show the keyboard's lock states; off where they cannot be read.
  void followLockKeys() {
    const std::optional<LockKeyStates> states = readLockKeyStates();
    showIndicator(Indicator::CapsLock, states && states->capsLock);
    showIndicator(Indicator::NumLock, states && states->numLock);
  }
  // Watches the whole application. The lock states are read again on every key event and whenever the
  // frame becomes active (they may have changed while another program had the keyboard). A key event
  // reaches its window first and then every widget it travels through: it is read once, at the window.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Resize:
        if (watched == bar) fitFields();
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (watched->isWindowType()) followLockKeys();
        break;
      case QEvent::WindowActivate:
        if (watched == bar->window()) followLockKeys();
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }
};

StatusBar::StatusBar(MdiFrame& frame) : impl_(std::make_unique<Impl>()) {
  QMainWindow* window = mainWindowOf(frame);
  impl_->bar = window->statusBar();
  impl_->bar->setSizeGripEnabled(true);
  auto* message = new QLabel(impl_->bar);
  message->setObjectName(QStringLiteral("status-message"));
  // A long hint is cut off rather than widen the bar.
  message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  impl_->bar->addWidget(message, 1);
  impl_->fields.push_back(message);
  for (std::size_t i = 0; i < kIndicatorTexts.size(); ++i) {
    QLabel* indicator = recessedLabel(impl_->bar, QString::fromLatin1(kIndicatorTexts[i]));
    indicator->setObjectName(QStringLiteral("status-indicator-%1").arg(QString::fromLatin1(kIndicatorTexts[i])));
    impl_->bar->addPermanentWidget(indicator);
    impl_->indicators[i] = indicator;
  }
  // The application's filter sees the bar's and the window's events too.
  qApp->installEventFilter(impl_.get());
  impl_->followLockKeys();
}

StatusBar::~StatusBar() {
  if (qApp != nullptr) qApp->removeEventFilter(impl_.get());
}

int StatusBar::addTextField(const std::string& widestText) {
  QLabel* field = recessedLabel(impl_->bar, latin1ToQString(widestText));
  // Text fields stand behind the message field and before the indicators
  // (the bar counts the message field among its items).
  field->setObjectName(QStringLiteral("status-field-%1").arg(impl_->fields.size()));
  impl_->bar->insertPermanentWidget(static_cast<int>(impl_->fields.size()), field);
  impl_->fields.push_back(field);
  impl_->fitFields();
  return static_cast<int>(impl_->fields.size()) - 1;
}

void StatusBar::setFieldText(int position, const std::string& text) {
  if (position < 0 || position >= static_cast<int>(impl_->fields.size())) return;
  impl_->fields[position]->setText(latin1ToQString(text));
}

std::string StatusBar::fieldText(int position) const {
  if (position < 0 || position >= static_cast<int>(impl_->fields.size())) return {};
  return qStringToLatin1(impl_->fields[position]->text());
}

void StatusBar::setIndicator(Indicator indicator, bool on) { impl_->showIndicator(indicator, on); }

bool StatusBar::indicatorOn(Indicator indicator) const { return impl_->on[static_cast<std::size_t>(indicator)]; }

}  // namespace platform
