#include "resources/main_menu.h"

#include "resources/command_ids.h"

namespace {

using platform::MenuItem;

MenuItem Item(std::string caption, int id) { return MenuItem(std::move(caption), id); }
MenuItem Separator() { return MenuItem::separator(); }
MenuItem Popup(std::string caption, std::vector<MenuItem> items) { return MenuItem(std::move(caption), std::move(items)); }

std::vector<MenuItem> BuildMainMenu() {
  using namespace cmd;
  return {
      Popup("&File", {Item("&New", kFileNew), Item("&Open...", kFileOpen), Item("&Close", kFileClose), Separator(),
                      Item("&Save", kFileSave), Item("Save &As...", kFileSaveAs),
                      Item("&Revert to Saved", kFileRevert), Separator(),
                      Item("Print Pre&view...", kFilePrintPreview), Item("&Print...", kFilePrint),
                      Item("P&rint Setup...", kFilePrintSetup), Separator(), Item("E&xit", kFileExit)}),
      Popup("&Edit", {Item("&Undo\tAlt+BkSp", kEditUndo), Separator(), Item("Cu&t\tShift+Del", kEditCut),
                      Item("&Copy\tCtrl+Ins", kEditCopy), Item("&Paste\tShift+Ins", kEditPaste), Separator(),
                      Item("Clear &All\tCtrl+Del", kEditClearAll), Item("Select A&ll", kEditSelectAll),
                      Item("&Delete\tDel", kEditDelete), Separator(), Item("&Find...", kEditFind),
                      Item("&Replace...", kEditReplace), Item("&Next\tF3", kEditFindNext), Separator(),
                      Item("F&ont...", kEditFont)}),
      Popup("&Data", {Item("Link", 551), Item("Input ", 552), Item("Output", 553), Item("Test", 554)}),
      Popup("Rea&l", {Item("+ Linear", 555), Item("-- Linear", 556), Item("0 Linear", 557), Separator(),
                      Item("+ Exponential", 558), Item("-- Exponential", 559), Item("0 Exponential", 560),
                      Separator(), Item("+ Linear Enumerative", 561), Item("-- Linear Enumerative", 562),
                      Item("0 Linear Enumerative", 563)}),
      Popup("Int&eger", {Item("+ Linear", 588), Item("-- Linear", 589), Item("0 Linear", 590), Separator(),
                         Item("+ Linear Enumerative", 591), Item("-- Linear Enumerative", 592),
                         Item("0 Linear Enumerative", 593)}),
      Popup("AvgMa&x", {Item("+ Real Linear", 594), Item("-- Real Linear", 595), Item("0 Real Linear", 596),
                        Separator(), Item("+ Real Exponential", 597), Item("-- Real Exponential", 598),
                        Item("0 Real Exponential", 599), Separator(), Item("+ Integer Linear", 600),
                        Item("-- Integer Linear", 601), Item("0 Integer Linear", 602), Separator(),
                        Item("+ Integer Enumerative", 603), Item("-- Integer Enumerative", 604),
                        Item("0 Integer Enumerative", 605)}),
      Popup("&3-Average", {Item("+ Real Linear", 610), Item("-- Real Linear", 611), Item("0 Real Linear", 612),
                           Separator(), Item("+ Real Exponential", 613), Item("-- Real Exponential", 614),
                           Item("0 Real Exponential", 615), Separator(), Item("+ Integer Linear", 616),
                           Item("-- Integer Linear", 617), Item("0 Integer Linear", 618)}),
      Popup("&10-Average", {Item("+ Real Linear", 620), Item("-- Real Linear", 621), Item("0 Real Linear", 622),
                            Separator(), Item("+ Real Exponential", 623), Item("-- Real Exponential", 624),
                            Item("0 Real Exponential", 625), Separator(), Item("+ Integer Linear", 626),
                            Item("-- Integer Linear", 627), Item("0 Integer Linear", 628)}),
      Popup("Batc&h", {Item("Open", 565), Item("Save", 566), Item("Run", 567)}),
      Popup("&Example", {Item("Dynamic System", 570), Item("Markov Chain", 571), Separator(),
                         Item("CASH 3 (x)", 572), Item("CASH 3 (y)", 573), Item("CASH 3 (z)", 574),
                         Item("CASH 3, Batch", 575), Item("CASH 3, Dir", 576), Item("Quentivar DJ 30, Dir", 577),
                         Item("Quentivar DJ 30, Batch", 578), Separator(), Item("Intel 1 (Intel)", 581),
                         Item("Intel 2 (Avg of Intel)", 582), Item("Intel 3 (Microsoft)", 583),
                         Item("Intel 4 (Avg of Intel, SP500, MSFT)", 584),
                         Item("Intel 5 (Avg of MSFT, SP500)", 585), Separator(), Item("a.txt", 586)}),
      Popup("&Window", {Item("&Cascade", kWindowCascade), Item("&Tile", kWindowTile),
                        Item("Arrange &Icons", kWindowArrangeIcons), Item("C&lose All", kWindowCloseAll)}),
      Popup("&Help", {Item("&Contents", kHelpContents), Item("&Using help", kHelpUsing), Separator(),
                      Item("&Note", kHelpNote), Item("&About...", kHelpAbout)}),
  };
}

}  // namespace

const std::vector<platform::MenuItem>& MainMenu() {
  static const std::vector<platform::MenuItem> menu = BuildMainMenu();
  return menu;
}
