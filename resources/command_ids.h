/*
 * Names the command ids that the main window's menu, accelerators and control bar send. Commands
 * the document window also handles are aliases of the editor's constants, so both sides use the
 * same number. The remaining commands take fixed numbers of their own.
 */
#pragma once

#include "editor/window/command_ids.h"

// Command ids of the main window's menu, accelerators and control bar; the
// document window's commands keep the numbers the editor defines.
namespace cmd {

// File
inline constexpr int kFileNew = 24331;
inline constexpr int kFileOpen = 24332;
// Save, Save As, Close and Revert alias the editor's ids, while New, Open, Exit and the print
// commands keep numbers of their own.
inline constexpr int kFileSave = editor::command::FileSave;
inline constexpr int kFileSaveAs = editor::command::FileSaveAs;
inline constexpr int kFileClose = editor::command::FileClose;
inline constexpr int kFileRevert = editor::command::FileRevert;
inline constexpr int kFilePrint = 24337;
inline constexpr int kFilePrintSetup = 24338;
inline constexpr int kFilePrintPreview = 24340;
inline constexpr int kFileExit = 24310;

// Edit
inline constexpr int kEditUndo = editor::command::EditUndo;
inline constexpr int kEditCut = editor::command::EditCut;
inline constexpr int kEditCopy = editor::command::EditCopy;
inline constexpr int kEditPaste = editor::command::EditPaste;
inline constexpr int kEditDelete = editor::command::EditDelete;
// Clear All sends the editor's EditClear command.
inline constexpr int kEditClearAll = editor::command::EditClear;
inline constexpr int kEditFind = editor::command::EditFind;
inline constexpr int kEditReplace = editor::command::EditReplace;
inline constexpr int kEditFindNext = editor::command::EditFindNext;
inline constexpr int kEditFont = editor::command::EditFont;
inline constexpr int kEditSelectAll = editor::command::EditSelectAll;

// Data
inline constexpr int kDataLink = 551;
inline constexpr int kDataInput = 552;
inline constexpr int kDataOutput = 553;
inline constexpr int kDataTest = 554;

// Real, the buttons of the control bar
inline constexpr int kRealPlusLinear = 555;
// The six control-bar modes take consecutive ids from 555 to 560: plus, minus and zero for linear,
// then the same three for exponential.
inline constexpr int kRealMinusLinear = 556;
inline constexpr int kRealZeroLinear = 557;
inline constexpr int kRealPlusExponential = 558;
inline constexpr int kRealMinusExponential = 559;
inline constexpr int kRealZeroExponential = 560;

// Window
inline constexpr int kWindowCascade = 24361;
inline constexpr int kWindowTile = 24362;
inline constexpr int kWindowArrangeIcons = 24364;
inline constexpr int kWindowCloseAll = 24365;

// Help
inline constexpr int kHelpContents = 2001;
inline constexpr int kHelpUsing = 2002;
inline constexpr int kHelpNote = 324;
inline constexpr int kHelpAbout = 325;

}  // namespace cmd
