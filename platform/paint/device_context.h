#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/paint/font.h"
#include "platform/paint/geometry.h"

// A device context: the one drawing surface of the program's painting code. The same object draws on a
// window, a printer page or a preview page, so one paint routine serves all three. Text is 8-bit (Latin-1);
// widths are sums of whole-pixel character advances, so a measured prefix always ends where the drawn
// text does.
namespace platform {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

enum class SystemColor { WindowText, Window, HighlightText, Highlight, AppWorkspace };
Color systemColor(SystemColor which);

// Tab stops in pixels: one stop repeats at every multiple of its distance; several are taken in order.
using TabStops = std::vector<int>;

// Whether text laid out shift pixels further right has every tab land exactly shift pixels further right too
// (true for no shift, and for a whole number of distances of one repeating stop).
bool tabsFollowShift(const TabStops& stops, int shift);

enum class DeviceKind { Screen, Printer, Preview, Measure };

class DeviceContext {
 public:
  struct Impl;
  explicit DeviceContext(std::unique_ptr<Impl> impl);
  ~DeviceContext();
  DeviceContext(DeviceContext&&) noexcept;
  DeviceContext& operator=(DeviceContext&&) noexcept;

  // A context that measures with a font and draws nothing.
  static DeviceContext measuring(const Font& font);

  DeviceKind kind() const;

  // Selects a font and returns the one it replaces.
  Font selectFont(const Font& font);
  const Font& font() const;
  TextMetrics textMetrics() const;

  void setTextColor(Color color);
  void setBackgroundColor(Color color);

  int textWidth(std::string_view text) const;
  // The width of text laid out with tab stops measured from the text's start.
  int tabbedTextWidth(std::string_view text, const TabStops& stops) const;
  // Where text laid out with tab stops ends when it starts at x (stops measured from 0, the line's left edge).
  int tabbedTextAdvance(int x, std::string_view text, const TabStops& stops) const;
  // widths[c] = where the first c characters end when the text starts at startX, for c from 0 to the text's
  // length (from 0: the tabbedTextWidth of each prefix).
  void tabbedPrefixWidths(std::string_view text, const TabStops& stops, std::vector<int>& widths,
                          int startX = 0) const;

  // Draws text with its top-left at the point on the background colour; returns its width.
  int textOut(Point at, std::string_view text);
  // The same with tabs; tab positions count from tabOrigin (the left edge of the whole line).
  int tabbedTextOut(Point at, std::string_view text, const TabStops& stops, int tabOrigin);
  void fillRect(const Rect& rect, Color color);

  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
