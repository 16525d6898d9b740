/*
 * Keeps a process-wide two-way map between widgets and command targets, and uses it to walk a
 * command from the focused widget outward to the first target that handles it. Binding replaces
 * any earlier binding of either side. Destroying either side drops the pair, through a
 * destroyed-signal connection or the target's destructor. Lookups run at call time, so a rebinding
 * changes routing at once, and every chain ends at the application object.
 */
#include "platform/app/commands.h"

#include <QApplication>
#include <QHash>
#include <QObject>
#include <QWidget>

#include "platform/app/application.h"
#include "platform/app/command_binding.h"

namespace platform {
namespace {

// Both directions of the widget bindings; an entry goes when either side is destroyed.
struct Bindings {
  QHash<const QWidget*, CommandTarget*> targetOf;
  QHash<const CommandTarget*, QWidget*> widgetOf;
  QHash<const QWidget*, QMetaObject::Connection> watch;

  void remove(const QWidget* widget) {
    if (auto it = targetOf.find(widget); it != targetOf.end()) {
      widgetOf.remove(it.value());
      targetOf.erase(it);
    }
    if (auto it = watch.find(widget); it != watch.end()) {
      QObject::disconnect(it.value());
      watch.erase(it);
    }
  }
};

// Never destroyed: targets may outlive the static destructors' turn.
Bindings& bindings() {
  static auto* instance = new Bindings;
  return *instance;
}

}  // namespace

void bindCommandTarget(QWidget* widget, CommandTarget* target) {
  Bindings& all = bindings();
  // Removing first keeps each widget bound to one target; the next line likewise drops the
  // target's earlier widget, so each side appears at most once in both maps.
  all.remove(widget);
  if (target == nullptr) return;
  if (QWidget* old = all.widgetOf.value(target)) all.remove(old);
  all.targetOf.insert(widget, target);
  all.widgetOf.insert(target, widget);
  // The lambda uses the widget pointer only as a key: when the widget dies, its entry and this
  // connection are removed.
  all.watch.insert(widget, QObject::connect(widget, &QObject::destroyed,
                                            [widget] { bindings().remove(widget); }));
}

CommandTarget* commandTargetAt(const QWidget* widget) {
  const Bindings& all = bindings();
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (CommandTarget* target = all.targetOf.value(widget)) return target;
  }
  return nullptr;
}

CommandTarget::CommandTarget() = default;

CommandTarget::~CommandTarget() {
  if (QWidget* widget = bindings().widgetOf.value(this)) bindings().remove(widget);
}

void CommandTarget::addCommand(CommandId id, Handler handler, Enabler enabler) {
  entries_[id] = Entry{std::move(handler), std::move(enabler)};
}

void CommandTarget::removeCommand(CommandId id) { entries_.erase(id); }

bool CommandTarget::handlesCommand(CommandId id) const { return entries_.count(id) != 0; }

void CommandTarget::setCommandParent(CommandTarget* parent) { parent_ = parent; }

CommandTarget* CommandTarget::commandParent() const {
  if (parent_ != nullptr) return parent_;
  if (const QWidget* widget = bindings().widgetOf.value(this)) {
    // Starting at the parent widget keeps a target from finding itself again through its own
    // widget.
    if (CommandTarget* enclosing = commandTargetAt(widget->parentWidget())) return enclosing;
  }
  Application* application = Application::instance();
  // The application answers null for itself, which ends every walk.
  return application == this ? nullptr : application;
}

CommandTarget* CommandTarget::findCommandHandler(CommandId id) {
  // Bounded walk: a mistaken cycle of explicit parents must not hang the program.
  int steps = 0;
  for (CommandTarget* target = this; target != nullptr && steps < 1000; target = target->commandParent(), ++steps) {
    if (target->handlesCommand(id)) return target;
  }
  return nullptr;
}

bool CommandTarget::commandEnabled(CommandId id) {
  CommandTarget* target = findCommandHandler(id);
  if (target == nullptr) return false;
  // at cannot throw here, since findCommandHandler only returns a target whose handlesCommand
  // found the id.
  const Entry& entry = target->entries_.at(id);
  return !entry.enabler || entry.enabler();
}

bool CommandTarget::runCommand(CommandId id) {
  if (!commandEnabled(id)) return false;
  // Copy: the handler may remove itself or destroy its target.
  Handler handler = findCommandHandler(id)->entries_.at(id).handler;
  // An entry added with an empty handler still counts as run when enabled.
  if (handler) handler();
  return true;
}

CommandTarget* focusedCommandTarget() {
  if (CommandTarget* target = commandTargetAt(QApplication::focusWidget())) return target;
  if (CommandTarget* target = commandTargetAt(QApplication::activeWindow())) return target;
  return Application::instance();
}

bool commandEnabled(CommandId id) {
  CommandTarget* start = focusedCommandTarget();
  return start != nullptr && start->commandEnabled(id);
}

bool runCommand(CommandId id) {
  CommandTarget* start = focusedCommandTarget();
  return start != nullptr && start->runCommand(id);
}

}  // namespace platform
