#pragma once

// Inside the window layer only: ties command targets to Qt widgets, so that the chain of a target follows
// the widget hierarchy and the focused widget tells where a command starts.
class QWidget;

namespace platform {

class CommandTarget;

// Binds (or with a null target unbinds) a widget; the binding ends when either side is destroyed.
void bindCommandTarget(QWidget* widget, CommandTarget* target);
// The target of the widget or of its nearest ancestor that has one.
CommandTarget* commandTargetAt(const QWidget* widget);

}  // namespace platform
