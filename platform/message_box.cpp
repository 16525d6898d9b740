#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/text_qt.h"
#include "platform/window.h"
#include "platform/window_widget.h"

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
