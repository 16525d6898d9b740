#include "platform/windows/mdi_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <memory>
#include <new>

#include "platform/app/command_binding.h"
#include "platform/app/icons.h"
#include "platform/windows/control_bar.h"
#include "platform/windows/mdi_frame_qt.h"
#include "platform/app/menu_qt.h"
#include "platform/windows/status_bar.h"
#include "platform/paint/text_qt.h"
#include "platform/windows/window.h"
#include "platform/windows/window_impl.h"
#include "platform/windows/window_widget.h"

namespace platform {
namespace {

// How often the control bar's buttons follow their commands' enablers.
constexpr int kCommandStateIntervalMs = 200;

class FrameWidget : public QMainWindow {
 public:
  explicit FrameWidget(MdiFrame& owner) : owner_(owner) { setAcceptDrops(true); }

  std::function<void(const std::vector<FileDrop>&)> dropHandler;
  std::function<bool()> closeGuard;
  std::function<bool()> closeQuery;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (dropHandler && event->mimeData()->hasUrls()) event->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    if (dropHandler && event->mimeData()->hasUrls()) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    if (!dropHandler) return;
    const std::vector<FileDrop> files = filesOfDrop(*event, *this, *mdiAreaOf(owner_));
    event->acceptProposedAction();
    if (!files.empty()) dropHandler(files);
  }
  void closeEvent(QCloseEvent* event) override {
    // The guard may keep everything open before any document is asked. The
    // documents are asked next: one that stays open keeps the frame and every
    // other window open, before the close query acts on any.
    if (closeGuard && !closeGuard()) return event->ignore();
    if (!owner_.client().askToCloseAll() || (closeQuery && !closeQuery())) return event->ignore();
    event->setAccepted(owner_.client().closeAllAsked());
    // The main window is gone: so is the program, whatever other windows
    // (a help viewer) are still open.
    if (event->isAccepted()) QCoreApplication::quit();
  }

 private:
  MdiFrame& owner_;
};

// The icon of a document's frame: a page with lines of text, one line high.
QIcon documentIcon(const QWidget& widget) {
  const int side = widget.fontMetrics().height();
  QPixmap picture(side, side);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(side / 6, 0, side * 2 / 3 - 1, side - 1);
  for (int y = side / 4; y < side - 2; y += std::max(2, side / 6)) painter.drawLine(side / 3, y, side * 2 / 3, y);
  return QIcon(picture);
}

// After Escape closes a menu of the bar, the bar keeps the keyboard (the toolkit's keyboard mode of a menu
// bar) though no title shows it, and the next letters typed would open menus: the bar lets go, and typing
// reaches the document again. A menu closed by a choice or a click elsewhere has let go already, and one
// left for its neighbour by an arrow key has the neighbour open.
void returnKeyboardAfterMenu(QMenuBar& bar, QMenu& menu) {
  QObject::connect(&menu, &QMenu::aboutToHide, &bar, [&bar] {
    QTimer::singleShot(0, &bar, [&bar] {
      if (QApplication::activePopupWidget() != nullptr || !bar.hasFocus()) return;
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(&bar, &escape);
    });
  });
}

// The child frames, guarded, since a question's answer may close a frame on its own.
std::vector<QPointer<QMdiSubWindow>> framesInCreationOrder(const QMdiArea& area) {
  std::vector<QPointer<QMdiSubWindow>> frames;
  for (QMdiSubWindow* frame : area.subWindowList(QMdiArea::CreationOrder)) frames.emplace_back(frame);
  return frames;
}

}  // namespace

// ---------------------------------------------------------------- children

// The child frame widget; it owns its MdiChild and tells the client when it goes.
class ChildFrame : public QMdiSubWindow {
 public:
  explicit ChildFrame(MdiClient::Impl& client);
  ~ChildFrame() override;

  // Cleared first in destruction, before the document widget goes; shared
  // with the watch on that widget, which must not touch a dying frame.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  MdiClient::Impl& client;
  std::unique_ptr<MdiChild> child;

 protected:
  // A close that goes through tells the client when it leaves no other child.
  void closeEvent(QCloseEvent* event) override;
};

struct MdiChild::Impl {
  ChildFrame* frame = nullptr;
};

struct MdiClient::Impl {
  QMdiArea* area = nullptr;
  QHash<QMdiSubWindow*, MdiChild*> childOf;
  std::function<void()> lastChildClosed;
};

ChildFrame::ChildFrame(MdiClient::Impl& clientImpl)
    : client(clientImpl), child(std::make_unique<MdiChild>(std::make_unique<MdiChild::Impl>(MdiChild::Impl{this}))) {
  setAttribute(Qt::WA_DeleteOnClose);
}

ChildFrame::~ChildFrame() {
  *alive = false;
  client.childOf.remove(this);
}

void ChildFrame::closeEvent(QCloseEvent* event) {
  QMdiSubWindow::closeEvent(event);
  if (!event->isAccepted() || !client.lastChildClosed) return;
  // Frames closed before this one are hidden, waiting to be deleted.
  for (QMdiSubWindow* other : client.childOf.keys()) {
    if (other != this && !other->isHidden()) return;
  }
  client.lastChildClosed();
}

MdiChild::MdiChild(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MdiChild::~MdiChild() = default;

std::string MdiChild::title() const { return qStringToLatin1(impl_->frame->windowTitle()); }

Window* MdiChild::client() const { return windowOf(impl_->frame->widget()); }

bool MdiChild::isMaximized() const { return impl_->frame->isMaximized(); }

void MdiChild::setMaximized(bool maximized) {
  if (maximized) {
    impl_->frame->showMaximized();
  } else {
    impl_->frame->showNormal();
  }
}

bool MdiChild::close() { return impl_->frame->close(); }

// ------------------------------------------------------------------ client

MdiClient::MdiClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MdiClient::~MdiClient() = default;

MdiChild& MdiClient::addChild(const std::string& title, Window* document, bool maximized) {
  auto* frame = new ChildFrame(*impl_);
  MdiChild* result = frame->child.get();
  QWidget* widget = widgetOf(*document);
  frame->setWidget(widget);
  frame->setWindowTitle(latin1ToQString(title));
  frame->setWindowIcon(documentIcon(*frame));
  // The system menu's Ctrl+F4 of every child would compete with the others' (none would act): it acts in
  // the open menu only, and the frame's own Ctrl+F4 closes the active child.
  if (QMenu* menu = frame->systemMenu()) {
    for (QAction* action : menu->actions()) action->setShortcutContext(Qt::WidgetShortcut);
  }
  bindCommandTarget(frame, result);
  impl_->childOf.insert(frame, result);
  // A document window destroyed on its own closes its child frame.
  QObject::connect(widget, &QObject::destroyed, frame, [frame, alive = frame->alive] {
    if (*alive) QTimer::singleShot(0, frame, [frame] { frame->close(); });
  });
  impl_->area->addSubWindow(frame);
  if (maximized) {
    frame->showMaximized();
  } else {
    frame->show();
  }
  impl_->area->setActiveSubWindow(frame);
  widget->setFocus();
  return *result;
}

MdiChild* MdiClient::activeChild() const { return impl_->childOf.value(impl_->area->currentSubWindow()); }

std::vector<MdiChild*> MdiClient::children() const {
  std::vector<MdiChild*> result;
  for (QMdiSubWindow* frame : impl_->area->subWindowList(QMdiArea::CreationOrder)) {
    if (MdiChild* child = impl_->childOf.value(frame)) result.push_back(child);
  }
  return result;
}

void MdiClient::cascade() { impl_->area->cascadeSubWindows(); }
void MdiClient::tile() { impl_->area->tileSubWindows(); }

void MdiClient::arrangeIcons() {
  // Minimised children line up along the bottom of the client.
  QMdiArea* area = impl_->area;
  int x = 0;
  for (QMdiSubWindow* frame : area->subWindowList(QMdiArea::CreationOrder)) {
    if (!frame->isMinimized()) continue;
    frame->move(x, area->viewport()->height() - frame->height());
    x += frame->width();
  }
}

bool MdiClient::closeAll() {
  // Every document is asked before any closes, so that the first that wants
  // to stay (the user cancelled its question) keeps them all open.
  return askToCloseAll() && closeAllAsked();
}

bool MdiClient::askToCloseAll() {
  for (const QPointer<QMdiSubWindow>& frame : framesInCreationOrder(*impl_->area)) {
    Window* document = frame ? windowOf(frame->widget()) : nullptr;
    if (document != nullptr && !document->canClose()) return false;
  }
  return true;
}

bool MdiClient::closeAllAsked() {
  for (const QPointer<QMdiSubWindow>& frame : framesInCreationOrder(*impl_->area)) {
    if (!frame) continue;
    const QPointer<QWidget> widget = frame->widget();
    if (Window* document = windowOf(widget)) document->impl().closeApproved = true;
    frame->close();
    // The approval is for this close only.
    if (Window* document = windowOf(widget)) document->impl().closeApproved = false;
  }
  return impl_->area->subWindowList().isEmpty();
}

void MdiClient::setLastChildClosedHandler(std::function<void()> handler) {
  impl_->lastChildClosed = std::move(handler);
}

void MdiClient::setBackground(int red, int green, int blue) { impl_->area->setBackground(QColor(red, green, blue)); }

// ------------------------------------------------------------------- frame

struct MdiFrame::Impl {
  QPointer<FrameWidget> window;
  QMdiArea* area = nullptr;
  std::unique_ptr<MdiClient> client;
  std::unique_ptr<ControlBar> controlBar;
  std::unique_ptr<StatusBar> statusBar;
  std::function<std::string(CommandId)> hintOf;
  std::function<bool(CommandId)> commandFilter;
  std::function<void(const std::string&, bool)> commandFailure;
  std::function<bool(CommandId, const std::function<bool()>&)> commandRunner;
  std::function<void()> afterCommand;
  // Answers every command of the menu bar, so that menu items pass the filter too.
  CommandTarget menuGate;
};

MdiFrame::MdiFrame(const std::string& title) : impl_(std::make_unique<Impl>()) {
  auto* window = new FrameWidget(*this);
  impl_->window = window;
  window->setWindowTitle(latin1ToQString(title));
  impl_->area = new QMdiArea(window);
  window->setCentralWidget(impl_->area);
  // Opens at three quarters of the screen, as a desktop's default placement would.
  if (const QScreen* screen = window->screen()) window->resize(screen->availableGeometry().size() * 3 / 4);
  auto clientImpl = std::make_unique<MdiClient::Impl>();
  clientImpl->area = impl_->area;
  impl_->client = std::make_unique<MdiClient>(std::move(clientImpl));
  bindCommandTarget(window, this);
  bindCommandTarget(impl_->area, impl_->client.get());
  // Ctrl+F4 closes the active document, after its close query, as a desktop's MDI child does.
  auto* closeDocument = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), window);
  QObject::connect(closeDocument, &QShortcut::activated, impl_->area, &QMdiArea::closeActiveSubWindow);

  auto* timer = new QTimer(window);
  QObject::connect(timer, &QTimer::timeout, window, [this] { updateCommandStates(); });
  timer->start(kCommandStateIntervalMs);
  QObject::connect(impl_->area, &QMdiArea::subWindowActivated, window, [this] { updateCommandStates(); });
}

MdiFrame::~MdiFrame() {
  // Children closed with the frame are no news to anyone.
  impl_->client->setLastChildClosedHandler({});
  impl_->controlBar.reset();
  impl_->statusBar.reset();
  if (impl_->window) {
    // Children go first, while the client they report to still exists.
    for (QMdiSubWindow* frame : impl_->area->subWindowList()) delete frame;
    delete impl_->window.data();
  }
}

std::string MdiFrame::title() const {
  return impl_->window ? qStringToLatin1(impl_->window->windowTitle()) : std::string();
}

void MdiFrame::setIcon(const std::string& name) { impl_->window->setWindowIcon(ProgramIcon(name)); }

MdiClient& MdiFrame::client() { return *impl_->client; }

QMainWindow* mainWindowOf(MdiFrame& frame) { return frame.impl().window; }
QMdiArea* mdiAreaOf(MdiFrame& frame) { return frame.impl().area; }

void MdiFrame::setMenuBar(const std::vector<MenuItem>& popups, int windowListIndex) {
  QMenuBar* bar = impl_->window->menuBar();
  bar->clear();
  const CommandStart start = [this] { return &impl_->menuGate; };
  std::function<void(const std::vector<MenuItem>&)> gateCommands = [&](const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
      gateCommands(item.items);
      if (item.command == 0) continue;
      const CommandId id = item.command;
      impl_->menuGate.addCommand(id, [this, id] { sendCommand(id); }, [this, id] { return commandEnabled(id); });
    }
  };
  gateCommands(popups);
  for (std::size_t i = 0; i < popups.size(); ++i) {
    QMenu* menu = bar->addMenu(latin1ToQString(popups[i].caption));
    fillMenu(*menu, popups[i].items, start);
    returnKeyboardAfterMenu(*bar, *menu);
    if (static_cast<int>(i) == windowListIndex) {
      // Behind the commands: one item per open document, the active one checked.
      QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
        for (QAction* action : menu->actions()) {
          if (action->property("documentItem").toBool()) delete action;
        }
        const QList<QMdiSubWindow*> frames = impl_->area->subWindowList(QMdiArea::CreationOrder);
        if (frames.isEmpty()) return;
        menu->addSeparator()->setProperty("documentItem", true);
        for (int n = 0; n < frames.size(); ++n) {
          QMdiSubWindow* frame = frames[n];
          QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(frame->windowTitle()));
          action->setProperty("documentItem", true);
          action->setCheckable(true);
          action->setChecked(frame == impl_->area->currentSubWindow());
          QObject::connect(action, &QAction::triggered, impl_->area,
                           [area = impl_->area, target = QPointer<QMdiSubWindow>(frame)] {
                             if (target) area->setActiveSubWindow(target);
                           });
        }
      });
    }
  }
  // Menu-selection tracking: the highlighted item's hint in the message field.
  for (QMenu* menu : bar->findChildren<QMenu*>()) {
    QObject::connect(menu, &QMenu::hovered, menu, [this](QAction* action) { showHint(action->data().toInt()); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { clearHint(); });
  }
}

void MdiFrame::setAccelerators(const std::vector<Accelerator>& table) {
  attachAccelerators(*impl_->window, table, [this](CommandId id) { sendCommand(id); });
}

ControlBar& MdiFrame::controlBar() {
  if (!impl_->controlBar) impl_->controlBar = std::make_unique<ControlBar>(*this);
  return *impl_->controlBar;
}

StatusBar& MdiFrame::statusBar() {
  if (!impl_->statusBar) impl_->statusBar = std::make_unique<StatusBar>(*this);
  return *impl_->statusBar;
}

void MdiFrame::setHintSource(std::function<std::string(CommandId)> hintOf) { impl_->hintOf = std::move(hintOf); }

std::string MdiFrame::hint(CommandId id) const {
  return id != 0 && impl_->hintOf ? impl_->hintOf(id) : std::string();
}

void MdiFrame::showHint(CommandId id) {
  if (impl_->statusBar) impl_->statusBar->setFieldText(0, hint(id));
}

void MdiFrame::clearHint() {
  if (impl_->statusBar) impl_->statusBar->setFieldText(0, {});
}

void MdiFrame::setCommandFilter(std::function<bool(CommandId)> filter) { impl_->commandFilter = std::move(filter); }

void MdiFrame::setDropHandler(std::function<void(const std::vector<FileDrop>&)> handler) {
  impl_->window->dropHandler = std::move(handler);
}

void MdiFrame::setCloseGuard(std::function<bool()> mayClose) { impl_->window->closeGuard = std::move(mayClose); }
void MdiFrame::setCloseQuery(std::function<bool()> canClose) { impl_->window->closeQuery = std::move(canClose); }

CommandTarget* MdiFrame::commandStart() {
  if (QMdiSubWindow* frame = impl_->area->currentSubWindow()) {
    if (Window* document = windowOf(frame->widget())) return document;
  }
  return impl_->client.get();
}

void MdiFrame::setCommandFailureHandler(std::function<void(const std::string&, bool)> handler) {
  impl_->commandFailure = std::move(handler);
}

void MdiFrame::setCommandRunner(std::function<bool(CommandId, const std::function<bool()>&)> runner) {
  impl_->commandRunner = std::move(runner);
}

void MdiFrame::setCommandEpilogue(std::function<void()> afterCommand) { impl_->afterCommand = std::move(afterCommand); }

bool MdiFrame::sendCommand(CommandId id) {
  if (impl_->commandFilter && impl_->commandFilter(id)) return true;
  const std::function<bool()> run = [this, id] { return commandStart()->runCommand(id); };
  const auto runCommand = [&] { return impl_->commandRunner ? impl_->commandRunner(id, run) : run(); };
  bool ran = true;
  if (!impl_->commandFailure) {
    ran = runCommand();
  } else {
    // The toolkit's event loop must not be unwound by an exception.
    try {
      ran = runCommand();
    } catch (const std::bad_alloc&) {
      impl_->commandFailure("Out of memory", true);
    } catch (const std::exception& exception) {
      impl_->commandFailure(exception.what(), false);
    }
  }
  if (ran && impl_->afterCommand) impl_->afterCommand();
  return ran;
}

bool MdiFrame::commandEnabled(CommandId id) { return commandStart()->commandEnabled(id); }

void MdiFrame::updateCommandStates() {
  if (impl_->controlBar) impl_->controlBar->updateStates();
}

void MdiFrame::show() {
  impl_->window->show();
  updateCommandStates();
}

bool MdiFrame::close() { return impl_->window && impl_->window->close(); }

bool MdiFrame::isVisible() const { return impl_->window && impl_->window->isVisible(); }

bool MdiFrame::saveImage(const std::string& pngPath) {
  return impl_->window && impl_->window->grab().save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace platform
