#pragma once

#include <string>

// The text fields and mode indicators of a status bar, as the windows that report to it see them.
// Positions count from 0 in the bar's order: 0 the message field, 1 the caret field, 2 the size field.
namespace platform {

enum class Indicator { CapsLock, NumLock, Overtype };

class StatusFields {
 public:
  virtual ~StatusFields() = default;
  virtual void setFieldText(int position, const std::string& text) = 0;
  virtual void setIndicator(Indicator indicator, bool on) = 0;
};

}  // namespace platform
