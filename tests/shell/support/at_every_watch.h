#pragma once

#include <QObject>
#include <functional>

class QDialog;
class QEvent;

// While it lives, calls back with the progress window of the running command
// as soon as the window has shown, and then at every watch of the command
// while it stays up (each time the command lets the pending events through),
// however short or fast the work: a test acts at a known watch of the work,
// not at a moment.
class AtEveryWatch : public QObject {
 public:
  explicit AtEveryWatch(std::function<void(QDialog*)> atWatch);
  ~AtEveryWatch() override;
  AtEveryWatch(const AtEveryWatch&) = delete;
  AtEveryWatch& operator=(const AtEveryWatch&) = delete;

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override;
  // Posted, so that it comes with the next pass of the event loop: the one
  // of the watch that showed the window, then one per watch.
  void PostNext();
  void Next();

  std::function<void(QDialog*)> atWatch_;
  bool posted_ = false;
};
