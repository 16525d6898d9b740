/*
 * Reads and writes the system clipboard's text through Qt, converting between Latin-1 std::string
 * and QString.
 */
#include "platform/paint/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/paint/text_qt.h"

namespace platform {
namespace {

QClipboard* systemClipboard() {
  // QGuiApplication::clipboard needs an application object; without one, every function here
  // reports no clipboard.
  return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

bool clipboardHasText() {
  const QClipboard* clipboard = systemClipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  return data != nullptr && data->hasText();
}

bool setClipboardText(const std::string& text) {
  QClipboard* clipboard = systemClipboard();
  if (clipboard == nullptr) return false;
  clipboard->setText(latin1ToQString(text));
  return true;
}

std::optional<std::string> clipboardText() {
  if (!clipboardHasText()) return std::nullopt;
  // No null check is needed here, because clipboardHasText is true only when a clipboard exists.
  return qStringToLatin1(systemClipboard()->text());
}

}  // namespace platform
