/*
 * Builds toolkit menus from menu data and shows context menus for a window. Each command item runs
 * through a command target that the start callback fetches fresh, and each menu level refreshes
 * its items' enabled states every time it opens.
 */
#include "platform/app/menu.h"

#include <QAction>

#include "platform/app/menu_qt.h"
#include "platform/windows/window.h"
#include "platform/windows/window_widget.h"

namespace platform {

void fillMenu(QMenu& menu, const std::vector<MenuItem>& items, const CommandStart& start) {
  for (const MenuItem& item : items) {
    if (item.isSeparator()) {
      menu.addSeparator();
    } else if (!item.items.empty()) {
      // Sub-menus are filled by recursion, so each level connects its own aboutToShow handler.
      fillMenu(*menu.addMenu(QString::fromStdString(item.caption)), item.items, start);
    } else {
      QAction* action = menu.addAction(QString::fromStdString(item.caption));
      // The command id is kept in the action's data so the aboutToShow handler can ask
      // commandEnabled for it later.
      action->setData(item.command);
      const CommandId id = item.command;
      QObject::connect(action, &QAction::triggered, &menu, [start, id] {
        // The target is fetched when the item is triggered; when start gives null, the click does
        // nothing.
        if (CommandTarget* target = start()) target->runCommand(id);
      });
    }
  }
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, start] {
    CommandTarget* target = start();
    for (QAction* action : menu.actions()) {
      if (action->isSeparator() || action->menu() != nullptr) continue;
      action->setEnabled(target != nullptr && target->commandEnabled(action->data().toInt()));
    }
  });
}

void trackPopupMenu(Window& owner, const std::vector<MenuItem>& items, Point clientPoint) {
  // The menu lives on the stack: exec blocks until it closes, and then the menu and its
  // connections go with it.
  QMenu menu(widgetOf(owner));
  Window* window = &owner;
  fillMenu(menu, items, [window] { return static_cast<CommandTarget*>(window); });
  const Point screen = owner.clientToScreen(clientPoint);
  menu.exec(QPoint(screen.x, screen.y));
}

}  // namespace platform
