#pragma once

// Inside the window layer only: a device context over a QPainter, for windows, printer pages and preview
// pages alike.
#include <QPainter>

#include "platform/paint/device_context.h"

namespace platform {

struct DeviceContext::Impl {
  explicit Impl(const Font& startFont) : font(startFont) {}

  QPainter* painter = nullptr;  // none: measures only
  DeviceKind kind = DeviceKind::Measure;
  Font font;
  Color textColor{0, 0, 0};
  Color backgroundColor{255, 255, 255};
};

// The painter must outlive the context.
DeviceContext makeDeviceContext(QPainter& painter, DeviceKind kind, const Font& font = Font());

QColor toQColor(Color color);

}  // namespace platform
