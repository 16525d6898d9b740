#include "platform/windows/control_bar.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "platform/app/icons.h"
#include "platform/windows/mdi_frame_qt.h"
#include "platform/paint/text_qt.h"

namespace platform {
namespace {

// The gadget window's font: 10 points, neither bold nor italic.
constexpr int kBarFontPoints = 10;

// Shows the button's hint while the mouse is on it.
class HintWatcher : public QObject {
 public:
  HintWatcher(MdiFrame& frame, CommandId id, QObject* parent) : QObject(parent), frame_(frame), id_(id) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Enter) frame_.showHint(id_);
    if (event->type() == QEvent::Leave) frame_.clearHint();
    return QObject::eventFilter(watched, event);
  }

 private:
  MdiFrame& frame_;
  CommandId id_;
};

// The toolkit can leave a button marked as under the mouse that has gone: when a window that a command
// opened took the mouse at once (a menu item over the button, chosen, opened a dialog), the button never
// hears that the mouse left, and keeps its hover look until the mouse passes over it again.
void releaseHoverIfLeft(QToolButton& button) {
  if (!button.underMouse() || button.rect().contains(button.mapFromGlobal(QCursor::pos()))) return;
  button.setAttribute(Qt::WA_UnderMouse, false);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&button, &leave);
  button.update();
}

}  // namespace

struct ControlBar::Impl {
  MdiFrame& frame;
  QToolBar* bar = nullptr;
  std::vector<std::pair<CommandId, QToolButton*>> buttons;
};

ControlBar::ControlBar(MdiFrame& frame) : impl_(std::make_unique<Impl>(Impl{frame, nullptr, {}})) {
  QMainWindow* window = mainWindowOf(frame);
  impl_->bar = new QToolBar(window);
  impl_->bar->setObjectName(QStringLiteral("control-bar"));
  impl_->bar->setMovable(false);
  impl_->bar->setFloatable(false);
  QFont font = impl_->bar->font();
  font.setPointSize(kBarFontPoints);
  font.setBold(false);
  font.setItalic(false);
  impl_->bar->setFont(font);
  window->addToolBar(Qt::TopToolBarArea, impl_->bar);
}

ControlBar::~ControlBar() = default;

void ControlBar::addButton(CommandId id, const std::string& icon, const std::string& themeIcon) {
  auto* button = new QToolButton(impl_->bar);
  button->setObjectName(QStringLiteral("button-%1").arg(id));
  button->setIcon(ProgramIcon(icon, themeIcon));
  button->setToolTip(latin1ToQString(impl_->frame.hint(id)));
  button->setAutoRaise(true);
  button->setEnabled(false);
  button->installEventFilter(new HintWatcher(impl_->frame, id, button));
  MdiFrame* frame = &impl_->frame;
  QObject::connect(button, &QToolButton::clicked, button, [frame, id] { frame->sendCommand(id); });
  impl_->bar->addWidget(button);
  impl_->buttons.emplace_back(id, button);
}

void ControlBar::addSeparator(int widthInPixels) {
  auto* gap = new QWidget(impl_->bar);
  gap->setFixedWidth(widthInPixels);
  impl_->bar->addWidget(gap);
}

void ControlBar::updateStates() {
  for (auto& [id, button] : impl_->buttons) {
    button->setEnabled(impl_->frame.commandEnabled(id));
    releaseHoverIfLeft(*button);
  }
}

int ControlBar::buttonCount() const { return static_cast<int>(impl_->buttons.size()); }

CommandId ControlBar::buttonCommand(int index) const { return impl_->buttons.at(index).first; }

bool ControlBar::buttonEnabled(int index) const { return impl_->buttons.at(index).second->isEnabled(); }

bool ControlBar::buttonHasPicture(int index) const {
  const QToolButton* button = impl_->buttons.at(index).second;
  const QImage picture = button->icon().pixmap(impl_->bar->iconSize()).toImage();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(picture.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}

std::string ControlBar::buttonToolTip(int index) const {
  return qStringToLatin1(impl_->buttons.at(index).second->toolTip());
}

void ControlBar::click(int index) { impl_->buttons.at(index).second->click(); }

}  // namespace platform
