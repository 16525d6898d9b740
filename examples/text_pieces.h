#pragma once

#include <string_view>

#include "engine/files/text_writer.h"

// Text pieces written one after the other.
template <typename Pieces>
void WritePieces(TextWriter& file, const Pieces& pieces) {
  for (std::string_view piece : pieces) file << piece;
}
