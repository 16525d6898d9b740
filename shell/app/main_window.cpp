/*
 * Builds the main MDI window and wires it to the application object. The frame is made first,
 * because the document client wraps the frame's own client area and the raw MDIClient pointer
 * points into client_. Menu, accelerators, hints, the help filters and the close checks are then
 * attached to the frame. Commands are registered in two places: arranging and leaving go to the
 * frame, and the program's commands go to the application. The status bar's two text fields are
 * sized here and emptied again when the last document closes.
 */
#include "editor/window/tamrix_window.h"
#include "platform/windows/control_bar.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/status_bar.h"
#include "resources/accelerator_table.h"
#include "resources/command_ids.h"
#include "resources/control_bar_buttons.h"
#include "resources/main_menu.h"
#include "resources/program_icons.h"
#include "resources/string_table.h"
#include "shell/dialogs/about_box.h"
#include "shell/commands/engine_commands.h"
#include "shell/commands/example_commands.h"
#include "shell/commands/predictor_commands.h"
#include "shell/commands/print_commands.h"
#include "shell/app/tamrix_app.h"

namespace {

// The width of a bar between button groups.
constexpr int kSeparatorWidth = 6;

// Each accelerator keeps its own copy of the key text, so nothing depends on the storage of the
// resource table.
std::vector<platform::Accelerator> AcceleratorsOf(const std::vector<AcceleratorEntry>& table) {
  std::vector<platform::Accelerator> accelerators;
  for (const AcceleratorEntry& entry : table) accelerators.push_back({std::string(entry.key), entry.commandId});
  return accelerators;
}

}  // namespace

void tamrixApp::InitMainWindow() {
  frame_ = std::make_unique<platform::MdiFrame>(kName);
  // FileData is passed by reference, so the flags and filter the client sets in its constructor
  // are the ones File/Open uses later.
  client_ = std::make_unique<tamrixMDIClient>(frame_->client(), FileData, makeDocument_);
  MDIClient = client_.get();

  platform::MdiFrame& frame = *frame_;
  frame.setIcon(icon::kProgram);
  frame.setMenuBar(MainMenu(), kWindowMenuIndex);
  frame.setAccelerators(AcceleratorsOf(MainAccelerators()));
  // A command with no string-table entry gets an empty hint rather than none.
  frame.setHintSource([](platform::CommandId id) { return std::string(LoadString(id).value_or("")); });
  // Every command passes this filter first, so in context-help mode, or while F1 is held, a
  // command shows its help topic instead of running.
  frame.setCommandFilter([this](platform::CommandId id) { return ProcessCommand(id); });
  // The guard runs before the documents are asked to close; CanClose runs only after they agree.
  frame.setCloseGuard([this] { return MayClose(); });
  frame.setCloseQuery([this] { return CanClose(); });
  // ProcessCommand asks this filter whether F1 is down, so it has to exist before any command can
  // run.
  messageFilter_ = std::make_unique<platform::MessageFilter>(
      [this](const platform::AppMessage& message) { return ProcessAppMsg(message); });

  // What the framework answers: leaving and arranging the documents.
  platform::MdiClient& documents = frame.client();
  // The lambdas hold a reference to the frame's client, which stays valid only as long as frame_
  // exists.
  frame.addCommand(cmd::kFileExit, [this] { frame_->close(); });
  frame.addCommand(cmd::kWindowCascade, [&documents] { documents.cascade(); });
  frame.addCommand(cmd::kWindowTile, [&documents] { documents.tile(); });
  frame.addCommand(cmd::kWindowArrangeIcons, [&documents] { documents.arrangeIcons(); });
  frame.addCommand(cmd::kWindowCloseAll, [&documents] { documents.closeAll(); });

  addCommand(cmd::kHelpContents, [this] { CmHelpContents(); });
  addCommand(cmd::kHelpUsing, [this] { CmHelpUsing(); });
  addCommand(cmd::kHelpNote, [] {
    // The shared MessageCode is set before the call, in the same way the batch commands set it
    // before opening the editor.
    MessageCode = cmd::kHelpNote;
    ::OpenInEditor();
  });
  AddPredictorCommands(*this);
  // Example commands get the dialog records owned by the services object, so they share the values
  // entered in the dialogs.
  RegisterExampleCommands(*this, Records());
  addCommand(cmd::kHelpAbout, [this] { CmHelpAbout(*this); });
  AddEngineCommands(*this);
  AddPrintCommands(*this);

  BuildControlBar(frame);

  StatusBar = &frame.statusBar();
  // The field numbers given here are the ones the close handler below clears.
  StatusBar->addTextField(editor::WidestCaretReport());  // 1: caret line and column
  StatusBar->addTextField(editor::WidestSizeReport());   // 2: text size
  setStatusFields(StatusBar);
  // With no document there is no caret, size or typing mode to show.
  documents.setLastChildClosedHandler([this] {
    StatusBar->setFieldText(1, {});
    StatusBar->setFieldText(2, {});
    StatusBar->setIndicator(platform::Indicator::Overtype, false);
  });
}

// Walks the gadget table in order, so the order of buttons and gaps on the bar is the table's
// order. Each separator is a fixed gap of kSeparatorWidth.
void tamrixApp::BuildControlBar(platform::MdiFrame& frame) {
  platform::ControlBar& bar = frame.controlBar();
  for (const ControlBarGadget& gadget : MainControlBar()) {
    if (gadget.IsSeparator()) {
      bar.addSeparator(kSeparatorWidth);
    } else {
      bar.addButton(gadget.commandId, std::string(gadget.icon), std::string(gadget.themeIcon));
    }
  }
}
