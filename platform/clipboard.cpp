/*
 * Reads and writes the system clipboard as plain text through the toolkit, with each byte standing
 * for the Latin-1 character of the same code.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {
namespace {

// Gives null while no application object exists, so every function here fails softly instead of
// touching the toolkit.
QClipboard* systemClipboard() {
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
  // Every byte becomes one character, so no byte sequence is rejected.
  clipboard->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  return true;
}

std::optional<std::string> clipboardText() {
  if (!clipboardHasText()) return std::nullopt;
  const QString text = systemClipboard()->text();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // Characters above 255 have no single byte and become '?'. For example, "€5" becomes "?5".
  for (QChar c : text) bytes.push_back(c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?');
  return bytes;
}

}  // namespace platform
