/*
 * Parses key texts as portable Qt key sequences, accepts a text only when it names exactly one
 * known key, and turns each table entry into a shortcut, owned by the window, that calls send with
 * the entry's command id.
 */
#include "platform/app/accelerators.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace platform {
namespace {

QKeySequence sequenceOf(const std::string& key) {
  return QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
}

}  // namespace

bool isValidAcceleratorKey(const std::string& key) {
  const QKeySequence sequence = sequenceOf(key);
  // A chord such as two comma-separated keys, or an empty sequence, fails the count test.
  return sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown;
}

void attachAccelerators(QWidget& window, const std::vector<Accelerator>& table,
                        const std::function<void(CommandId)>& send) {
  for (const Accelerator& accelerator : table) {
    auto* shortcut = new QShortcut(sequenceOf(accelerator.key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    const CommandId id = accelerator.command;
    QObject::connect(shortcut, &QShortcut::activated, &window, [send, id] { send(id); });
  }
}

}  // namespace platform
