/*
 * Calls back with the progress window on each event-loop pass while it stays up: an
 * application-wide filter catches the window's Show, then Next re-queues itself each pass, and
 * posted_ keeps at most one call queued.
 */
#include "at_every_watch.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <utility>

#include "running_app.h"

AtEveryWatch::AtEveryWatch(std::function<void(QDialog*)> atWatch) : atWatch_(std::move(atWatch)) {
  QApplication::instance()->installEventFilter(this);
}

AtEveryWatch::~AtEveryWatch() { QApplication::instance()->removeEventFilter(this); }

bool AtEveryWatch::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::Show && receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow() &&
      receiver == ProgressWindow()) {
    PostNext();
  }
  return false;
}

void AtEveryWatch::PostNext() {
  if (posted_) return;
  posted_ = true;
  // Events posted while the posted ones are delivered wait for the next pass.
  QMetaObject::invokeMethod(this, [this] { Next(); }, Qt::QueuedConnection);
}

void AtEveryWatch::Next() {
  posted_ = false;
  QDialog* progress = ProgressWindow();
  // The chain stops once no progress window is found, so a later Show starts it again.
  if (progress == nullptr) return;
  PostNext();
  if (atWatch_) atWatch_(progress);
}
