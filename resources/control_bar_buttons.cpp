#include "resources/control_bar_buttons.h"

#include "resources/command_ids.h"

const std::vector<ControlBarGadget>& MainControlBar() {
  using namespace cmd;
  static const std::vector<ControlBarGadget> gadgets = {
      {kFileNew, "New"},          {kFileOpen, "Open"},          {kFileSave, "Save"},
      {0, {}},
      {kDataLink, "Link"},        {kDataInput, "In"},           {kDataOutput, "Out"},
      {0, {}},
      {kRealPlusLinear, "+L"},    {kRealZeroLinear, "0L"},      {kRealMinusLinear, "--L"},
      {0, {}},
      {kRealPlusExponential, "+E"}, {kRealZeroExponential, "0E"}, {kRealMinusExponential, "--E"},
      {0, {}},
      {kEditCut, "Cut"},          {kEditCopy, "Copy"},          {kEditPaste, "Paste"},
      {0, {}},
      {kEditUndo, "Undo"},        {kFilePrint, "Print"},        {kFilePrintPreview, "View"},
      {kHelpContents, "?"},
  };
  return gadgets;
}
