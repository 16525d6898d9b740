#include "x11_keyboard.h"

#include "generous_wait.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <xcb/xcb.h>

// After the toolkit: Xlib's headers define macros (Bool, KeyPress, None) that clash with its names.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace x11_keyboard {
namespace {

Display* display() {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->display() : nullptr;
}

// Sees a client message of the given type come in among the program's events, and keeps it from the
// toolkit.
class MessageSeen : public QAbstractNativeEventFilter {
 public:
  explicit MessageSeen(xcb_atom_t type) : type_(type) { QCoreApplication::instance()->installNativeEventFilter(this); }
  ~MessageSeen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  MessageSeen(const MessageSeen&) = delete;
  MessageSeen& operator=(const MessageSeen&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE ||
        static_cast<const xcb_client_message_event_t*>(message)->type != type_) {
      return false;
    }
    seen = true;
    return true;
  }

  bool seen = false;

 private:
  xcb_atom_t type_;
};

}  // namespace

bool available() {
  Display* server = display();
  int event = 0, error = 0, major = 0, minor = 0;
  return server != nullptr && XTestQueryExtension(server, &event, &error, &major, &minor);
}

void tap(LockKey key) {
  Display* server = display();
  const KeyCode code = XKeysymToKeycode(server, key == LockKey::CapsLock ? XK_Caps_Lock : XK_Num_Lock);
  XTestFakeKeyEvent(server, code, True, CurrentTime);
  XTestFakeKeyEvent(server, code, False, CurrentTime);
  XSync(server, False);
}

void focusNowhere() { focusWindow(None); }

void focusWindow(unsigned long window) {
  Display* server = display();
  XSetInputFocus(server, window, RevertToNone, CurrentTime);
  XSync(server, False);
}

bool handledEverythingSentSoFar(unsigned long window) {
  Display* server = display();
  const Atom type = XInternAtom(server, "QV_TEST_ROUND_TRIP", False);
  const MessageSeen message(static_cast<xcb_atom_t>(type));
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  // Without an event mask it goes to the client that made the window: the program.
  XSendEvent(server, window, False, NoEventMask, &event);
  XSync(server, False);
  const bool cameBack = QTest::qWaitFor([&] { return message.seen; }, kGenerousWaitMs);
  // The events read before it reach the windows in the same pass of the event loop or the next.
  QCoreApplication::processEvents();
  return cameBack;
}

}  // namespace x11_keyboard
