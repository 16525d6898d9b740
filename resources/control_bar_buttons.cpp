/*
 * Builds the main control bar's gadgets once, in left-to-right order; entries with id 0 and empty
 * names are the separators between button groups. Buttons of standard actions carry a theme icon
 * name as well as the program's drawing, while the prediction buttons carry only a drawing.
 */
#include "resources/control_bar_buttons.h"

#include "resources/command_ids.h"

const std::vector<ControlBarGadget>& MainControlBar() {
  using namespace cmd;
  static const std::vector<ControlBarGadget> gadgets = {
      {kFileNew, "new", "document-new"},
      {kFileOpen, "open", "document-open"},
      {kFileSave, "save", "document-save"},
      {0, {}, {}},
      {kDataLink, "link", {}},
      {kDataInput, "input", {}},
      {kDataOutput, "output", {}},
      {0, {}, {}},
      {kRealPlusLinear, "plus_linear", {}},
      {kRealZeroLinear, "zero_linear", {}},
      {kRealMinusLinear, "minus_linear", {}},
      {0, {}, {}},
      {kRealPlusExponential, "plus_exponential", {}},
      {kRealZeroExponential, "zero_exponential", {}},
      {kRealMinusExponential, "minus_exponential", {}},
      {0, {}, {}},
      {kEditCut, "cut", "edit-cut"},
      {kEditCopy, "copy", "edit-copy"},
      {kEditPaste, "paste", "edit-paste"},
      {0, {}, {}},
      {kEditUndo, "undo", "edit-undo"},
      {kFilePrint, "print", "document-print"},
      {kFilePrintPreview, "print_preview", "document-print-preview"},
      {kHelpContents, "help_contents", "help-contents"},
  };
  return gadgets;
}
