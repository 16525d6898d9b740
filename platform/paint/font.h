#pragma once

#include <memory>
#include <string>

// A display font: a shared, immutable handle. Sizes are in pixels (logical units), so a font measures and
// draws the same on a window and on a page scaled to screen resolution.
namespace platform {

struct FontSpec {
  std::string face = "Arial";
  int pixelHeight = 14;  // character height
  int weight = 400;      // 100 to 900; 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct TextMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int externalLeading = 0;
  int averageCharWidth = 0;
};

class Font {
 public:
  Font();  // the default font of the windows
  explicit Font(const FontSpec& spec);

  const FontSpec& spec() const;
  TextMetrics metrics() const;
  // The advance of one 8-bit character (the text is Latin-1).
  int charWidth(unsigned char c) const;

  struct Impl;
  const Impl& impl() const { return *impl_; }

 private:
  std::shared_ptr<const Impl> impl_;
};

// Points to pixels at the screen's vertical resolution.
int pointsToScreenPixels(double points);
double screenPixelsToPoints(int pixels);

}  // namespace platform
