#pragma once

#include <memory>
#include <string>

#include "platform/windows/status_fields.h"

// The status bar at the bottom of a frame: the message field (position 0),
// text fields behind it, then the caps-lock, num-lock and overtype
// indicators, each as wide as its text and showing it only while on. The
// caps-lock and num-lock indicators follow the keyboard where its lock states
// can be read.
namespace platform {

class MdiFrame;

class StatusBar : public StatusFields {
 public:
  explicit StatusBar(MdiFrame& frame);
  ~StatusBar() override;

  // Adds a recessed, centred text field wide enough for every text of the
  // form of widestText (any digits in place of its digits); returns its
  // position.
  int addTextField(const std::string& widestText);

  void setFieldText(int position, const std::string& text) override;
  std::string fieldText(int position) const;
  void setIndicator(Indicator indicator, bool on) override;
  bool indicatorOn(Indicator indicator) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
