/*
 * Builds the main window's menu bar as a tree of platform::MenuItem values: leaves carry a command
 * id, popups carry only their children, and separators split groups. Captions put '&' before the
 * mnemonic letter and a tab before the accelerator text; CommandText in command_work.cpp strips
 * both when it shows a menu path. The standard File, Edit, Window and Help commands use the cmd
 * constants, and the program's own commands use bare numbers. MainMenu builds the tree once and
 * returns the same vector on every later call.
 */
#include "resources/main_menu.h"

#include <string>

#include "resources/command_ids.h"

namespace {

using platform::MenuItem;

// Thin wrappers that keep the long literal tree below readable; Item makes a leaf that carries its
// command id.
MenuItem Item(std::string caption, int id) { return MenuItem(std::move(caption), id); }
MenuItem Separator() { return MenuItem::separator(); }
// MenuPathOf only matches items without children, so a popup never gives a command its path even
// when its id equals one.
MenuItem Popup(std::string caption, std::vector<MenuItem> items) { return MenuItem(std::move(caption), std::move(items)); }

// The commands of one shifter of 1 to 4 groups; ids from base + 1.
MenuItem ShifterMenu(int groups, int base, int parametersId, int initId) {
  // The four data items take base + 1 to base + 4; for the two-group shifter at base 440 they are
  // 441 to 444.
  std::vector<MenuItem> items = {Item("Training Data", base + 1), Item("Retraining Data", base + 2),
                                 Item("Recognition Data (1 Neuron 1 Class)", base + 3),
                                 Item("Recognition Data (Enumerative)", base + 4)};
  // Only a shifter of several groups gets the output-patterns item, at base + 7: 447, 457 and 467
  // for two, three and four groups. The one-group shifter at 380 has none.
  if (groups > 1) items.push_back(Item("User-Defined Output Patterns", base + 7));
  // The separator splits the data items from the Parameters and Initialize pair in every shifter
  // popup.
  items.push_back(Separator());
  // Parameters and Initialize take their ids from the caller because they follow no single offset
  // from base: 386 and 390 for one group, but base + 5 and base + 6 (445 and 446) for two groups.
  items.push_back(Item("Parameters...", parametersId));
  items.push_back(Item("Initialize", initId));
  // The caption is singular only for one group; ShifterMenu(3, ...) yields "Shifter, 3 Groups".
  return Popup(groups == 1 ? "Shifter, 1 Group" : "Shifter, " + std::to_string(groups) + " Groups", std::move(items));
}

// The example sets, a popup per group of their commands, the data files and
// the notes on the examples.
MenuItem SetsMenu() {
  // Item order is display order, not id order: the Characters popup lists 423, 425, 424. The same
  // numbers serve as codes elsewhere. FileOfCode in application_services.cpp maps 321 (About the
  // Examples) to example.txt, and maps 401 to 405 (the Open items) to the engine's file names.
  return Popup(
      "&Sets",
      {Popup("Segment Counter", {Item("Training Data", 531), Item("Retraining Data", 532),
                                 Item("Recognition Data", 533), Separator(), Item("Parameters...", 535),
                                 Item("Initialize", 536)}),
       ShifterMenu(1, 380, 386, 390), ShifterMenu(2, 440, 445, 446), ShifterMenu(3, 450, 455, 456),
       ShifterMenu(4, 460, 465, 466),
       Popup("XOR", {Item("2 Bits XOR", 411), Item("3 Bits XOR", 412)}),
       Popup("Characters", {Item("5 by 7", 421), Item("8 by 8", 422), Item("19 by 19, 1023 Classes", 423),
                            Item("19 by 19, 4095 Classes", 425), Item("32 by 32, 127 Classes", 424), Separator(),
                            Item("5 by 7 Training and Retraining Data", 392), Item("5 by 7 Recognition Data", 394),
                            Item("Initialize for 5 by 7", 399)}),
       Popup("Images", {Item("50 by 50 Binary Images", 426), Item("100 by 100 Binary Images", 427)}),
       Popup("Airplanes", {Item("2D Scaling Symmetry", 428), Item("2D Rotation Symmetry", 430),
                           Item("2D Rotation and Scaling Symmetries", 429)}),
       Popup("Image Retrieval", {Item("32 by 32 Image Retrieval", 431)}),
       Popup("Dynamic System Set", {Item("Predict the Next Step", 435)}),
       Popup("Markov Chain Set", {Item("Predict the Next Step", 436)}), Separator(),
       Popup("Open", {Item("Training Data File", 401), Item("Retraining Data File", 402),
                      Item("Recognition Data File", 403), Item("Output Data File", 404),
                      Item("User-Distribution File", 405)}),
       Separator(), Item("About the Examples", 321)});
}

// Popup order is the menu bar's order. The Window popup must stay at index 13, counting File as 0,
// because main_menu.h declares that as kWindowMenuIndex for the popup listing the open documents.
// Adding or removing a popup before it shifts that index.
std::vector<MenuItem> BuildMainMenu() {
  using namespace cmd;
  // Id 554 appears twice, as Data > Test and as Initialization > Test Data File. CommandText
  // searches depth-first in this order, so it reports "Data > Test".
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
      Popup("&Initialization",
            {Item("Data Files...", 330), Item("Line Breaker...", 360), Item("Symmetry...", 363), Separator(),
             Item("Test Data File", 554),
             Popup("&Test", {Item("Training Data File", 351), Item("Retraining Data File", 352),
                             Item("Recognition Data File", 353), Item("User Distribution File", 354)}),
             Separator(), Item("Open Output File", 233), Item("Close Output File", 232)}),
      Popup("&Run", {Item("Run", 341), Item("Train", 342), Item("Retrain", 343), Separator(),
                     Popup("&Recognition",
                           {Item("1 Neuron, All", 344), Item("1 Neuron, Best", 345), Item("2 Neurons, All", 481),
                            Item("2 Neurons, Best", 482), Item("3 Neurons, All", 483), Item("3 Neurons, Best", 484),
                            Item("4 Neurons, All", 485), Item("4 Neurons, Best", 486), Separator(),
                            Item("User Defined, All", 487), Item("User Defined, Best", 488), Separator(),
                            Item("General, All", 348), Item("General, Best", 346), Item("N/10, All", 492),
                            Item("N/10, Best", 491), Item("N/8, All", 494), Item("N/8, Best", 493),
                            Item("N/6, All", 496), Item("N/6, Best", 495), Separator(),
                            Item("Local Minimum, 1 Run", 347), Item("Local Minimum, 5 Runs", 511),
                            Item("Local Minimum, 10 Runs", 512), Item("Local Minimum, 20 Runs", 513)}),
                     Separator(), Item("Images to look like", 521), Item("Images also to look like", 522),
                     Item("Retrieve the images", 523)}),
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
      SetsMenu(),
      Popup("&Window", {Item("&Cascade", kWindowCascade), Item("&Tile", kWindowTile),
                        Item("Arrange &Icons", kWindowArrangeIcons), Item("C&lose All", kWindowCloseAll)}),
      Popup("&Help", {Item("&Contents", kHelpContents), Item("&Using help", kHelpUsing), Separator(),
                      Item("&Note", kHelpNote), Item("&About...", kHelpAbout)}),
  };
}

}  // namespace

// Built on first use. C++ initializes this function-local static exactly once, even when several
// threads call at the same time, and the returned reference stays valid until the program ends.
const std::vector<platform::MenuItem>& MainMenu() {
  static const std::vector<platform::MenuItem> menu = BuildMainMenu();
  return menu;
}
