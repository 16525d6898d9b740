/*
 * Builds the frame's status bar on the main window's toolkit bar: a stretching message field at
 * position 0, text fields added behind it, and three permanent indicator labels at the right.
 * Fields are addressed by their position in the fields list, which addTextField returns; a
 * position out of range is ignored on set and reads as empty. Indicators keep their own on state,
 * since an off indicator shows no text.
 */
#include "platform/status_bar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <array>
#include <vector>

#include "platform/mdi_frame_qt.h"
#include "platform/text_qt.h"

namespace platform {
namespace {

// The indicator texts in the order of the bar.
constexpr std::array<const char*, 3> kIndicatorTexts = {"CAPS", "NUM", "OVR"};

// The width comes from the font's average character: with 7 pixels a character, 5 characters and a
// frame width of 2, the label is 35 + 4 + 4 = 43 pixels wide.
QLabel* recessedLabel(QWidget* parent, int widthInCharacters) {
  auto* label = new QLabel(parent);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setFixedWidth(QFontMetrics(label->font()).averageCharWidth() * widthInCharacters +
                       2 * label->frameWidth() + 4);
  return label;
}

}  // namespace

struct StatusBar::Impl {
  QStatusBar* bar = nullptr;
  std::vector<QLabel*> fields;  // position 0 is the message field
  std::array<QLabel*, 3> indicators{};
  // Each indicator's state, indexed like kIndicatorTexts; indicatorOn reads it here, since an off
  // label's empty text cannot tell it.
  std::array<bool, 3> on{};
};

StatusBar::StatusBar(MdiFrame& frame) : impl_(std::make_unique<Impl>()) {
  QMainWindow* window = mainWindowOf(frame);
  impl_->bar = window->statusBar();
  impl_->bar->setSizeGripEnabled(true);
  auto* message = new QLabel(impl_->bar);
  message->setObjectName(QStringLiteral("status-message"));
  // Stretch factor 1: the message field takes whatever width the other fields leave.
  impl_->bar->addWidget(message, 1);
  impl_->fields.push_back(message);
  for (std::size_t i = 0; i < kIndicatorTexts.size(); ++i) {
    QLabel* indicator = recessedLabel(impl_->bar, 5);
    impl_->bar->addPermanentWidget(indicator);
    impl_->indicators[i] = indicator;
  }
}

StatusBar::~StatusBar() = default;

int StatusBar::addTextField(int widthInCharacters) {
  QLabel* field = recessedLabel(impl_->bar, widthInCharacters);
  // Text fields stand behind the message field and before the indicators
  // (the bar counts the message field among its items).
  impl_->bar->insertPermanentWidget(static_cast<int>(impl_->fields.size()), field);
  impl_->fields.push_back(field);
  // The position returned is the field's index in fields, so the first text field added is 1.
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

void StatusBar::setIndicator(Indicator indicator, bool on) {
  const auto index = static_cast<std::size_t>(indicator);
  impl_->on[index] = on;
  // Off clears the text but keeps the label with its recessed frame and fixed width.
  impl_->indicators[index]->setText(on ? QString::fromLatin1(kIndicatorTexts[index]) : QString());
}

bool StatusBar::indicatorOn(Indicator indicator) const { return impl_->on[static_cast<std::size_t>(indicator)]; }

}  // namespace platform
