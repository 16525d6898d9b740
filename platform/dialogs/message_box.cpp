#include "platform/dialogs/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/paint/text_qt.h"
#include "platform/windows/window.h"
#include "platform/windows/window_widget.h"

namespace platform {
namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

// A window manager elides a caption wider than its box ("Infor...tion"): the
// box is made wide enough for the caption beside the title bar's icon and
// buttons, about two text lines high each.
void fitCaption(QMessageBox& box, const QString& caption) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const QFontMetrics metrics(box.font());
  const int width = metrics.horizontalAdvance(caption) + 8 * metrics.height();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

MessageAnswer showMessage(Window* owner, const std::string& text, const std::string& caption, MessageButtons buttons,
                          MessageIcon icon) {
  // An owner that is not on the screen yet (a window still being built) cannot hold a box.
  QWidget* parent = owner != nullptr ? widgetOf(*owner) : nullptr;
  if (parent != nullptr && !parent->isVisible()) parent = nullptr;
  QMessageBox box(toQtIcon(icon), latin1ToQString(caption),
                  latin1ToQString(text), toQtButtons(buttons), parent);
  // Texts carry file names and file contents: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  fitCaption(box, box.windowTitle());
  // Without an owner the box blocks the whole application.
  box.setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: break;
  }
  // Closing the box by Escape or its close button: Cancel where offered, else the box's only safe answer.
  return buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel
         : buttons == MessageButtons::YesNo    ? MessageAnswer::No
                                                : MessageAnswer::Ok;
}

}  // namespace platform
