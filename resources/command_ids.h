#pragma once

// Command ids of the main window's menu, accelerators and control bar.
namespace cmd {

// File
inline constexpr int kFileNew = 24331;
inline constexpr int kFileOpen = 24332;
inline constexpr int kFileSave = 24333;
inline constexpr int kFileSaveAs = 24334;
inline constexpr int kFileClose = 24339;
inline constexpr int kFileRevert = 20002;
inline constexpr int kFilePrint = 24337;
inline constexpr int kFilePrintSetup = 24338;
inline constexpr int kFilePrintPreview = 24340;
inline constexpr int kFileExit = 24310;

// Edit
inline constexpr int kEditUndo = 24321;
inline constexpr int kEditCut = 24322;
inline constexpr int kEditCopy = 24323;
inline constexpr int kEditPaste = 24324;
inline constexpr int kEditDelete = 24325;
inline constexpr int kEditClearAll = 24326;
inline constexpr int kEditFind = 24351;
inline constexpr int kEditReplace = 24352;
inline constexpr int kEditFindNext = 24353;
inline constexpr int kEditFont = 20000;
inline constexpr int kEditSelectAll = 20001;

// Data
inline constexpr int kDataLink = 551;
inline constexpr int kDataInput = 552;
inline constexpr int kDataOutput = 553;
inline constexpr int kDataTest = 554;

// Real, the buttons of the control bar
inline constexpr int kRealPlusLinear = 555;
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
