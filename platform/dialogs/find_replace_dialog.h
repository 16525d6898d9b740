#pragma once

#include <functional>
#include <memory>
#include <string>

// The modeless Find and Replace dialogs. They share one record of texts and options with their owner; each
// button press updates the record and notifies the owner with the flags of the action.
namespace platform {

class Window;

namespace find_flag {
inline constexpr unsigned Down = 0x1;
inline constexpr unsigned WholeWord = 0x2;
inline constexpr unsigned MatchCase = 0x4;
inline constexpr unsigned FindNext = 0x8;
inline constexpr unsigned Replace = 0x10;
inline constexpr unsigned ReplaceAll = 0x20;
inline constexpr unsigned DialogTerm = 0x40;  // the dialog is closing
}  // namespace find_flag

struct FindReplaceData {
  static constexpr int maxTextLength = 80;
  unsigned flags = find_flag::Down | find_flag::MatchCase;
  std::string findText;
  std::string replaceText;
};

class FindReplaceDialog {
 public:
  enum class Kind { Find, Replace };
  using Notify = std::function<void(unsigned flags)>;

  // Opens the dialog over the owner on the shared record (which must outlive the dialog).
  FindReplaceDialog(Window& owner, Kind kind, FindReplaceData& data, Notify notify);
  // Closes the dialog without notifying.
  ~FindReplaceDialog();
  FindReplaceDialog(const FindReplaceDialog&) = delete;
  FindReplaceDialog& operator=(const FindReplaceDialog&) = delete;

  Kind kind() const { return kind_; }
  // The last search action (find next, replace or replace all) with the options as the dialog shows them.
  unsigned currentFlags() const;
  // Shows, enables and focuses the dialog.
  void activate();
  // Closes the dialog as Cancel does (the owner is notified with DialogTerm).
  void close();

  struct Impl;

 private:
  Kind kind_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
