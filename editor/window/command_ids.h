/*
 * Fixes the command ids that the editor and document windows answer, each of the platform's
 * command id type. The file, edit and search commands form one block and the font, select-all and
 * revert commands another; no two ids here are equal.
 */
#pragma once

#include "platform/app/commands.h"

// Command ids answered by the editor window and the document window.
namespace editor::command {

inline constexpr platform::CommandId FileSave = 24333;
inline constexpr platform::CommandId FileSaveAs = 24334;
inline constexpr platform::CommandId FileClose = 24339;
inline constexpr platform::CommandId EditUndo = 24321;
inline constexpr platform::CommandId EditCut = 24322;
inline constexpr platform::CommandId EditCopy = 24323;
inline constexpr platform::CommandId EditPaste = 24324;
inline constexpr platform::CommandId EditDelete = 24325;
inline constexpr platform::CommandId EditClear = 24326;
inline constexpr platform::CommandId EditFind = 24351;
inline constexpr platform::CommandId EditReplace = 24352;
inline constexpr platform::CommandId EditFindNext = 24353;
// From here the ids follow one another, one apart.
inline constexpr platform::CommandId EditFont = 20000;
inline constexpr platform::CommandId EditSelectAll = 20001;
inline constexpr platform::CommandId FileRevert = 20002;

}  // namespace editor::command
