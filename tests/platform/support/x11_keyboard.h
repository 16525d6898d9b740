#pragma once

// The keyboard of the X server the toolkit is connected to, pressed through the server as a user presses it
// (the XTEST extension), for tests of what the keyboard itself holds.
namespace x11_keyboard {

enum class LockKey { CapsLock, NumLock };

// Whether the toolkit runs on X11 with a server that takes such key presses.
bool available();
// Presses and releases the key, and waits until the server has handled both.
void tap(LockKey key);
// Gives the keyboard to no window, so that no window of the program gets its events.
void focusNowhere();
// Gives the keyboard to the native window, as a window manager does when the user clicks it.
void focusWindow(unsigned long window);
// Waits until the program has handled every event the server sent it so far: a message of the test's own,
// sent to the program's native window through the server, comes back behind them. False when it did not
// come back within half a minute.
bool handledEverythingSentSoFar(unsigned long window);

}  // namespace x11_keyboard
