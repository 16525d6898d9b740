#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The symmetry segment: the stretch of neurons symmetryStart..symmetryEnd
// (both inclusive) of a vector that the symmetry kinds vary, holding a line
// (1-D kinds) or an image of xDimension columns by yDimension rows stored row
// by row, row 0 at the top (2-D kinds). Every neuron outside the segment is
// copied unchanged into each variant. All operations read the engine
// settings; a vector is a string of N characters '0'/'1'.
namespace engine {

// Whether the segment lies inside a vector of n neurons with start <= end and
// has the geometry of the kind: for 1-D kinds xDimension equals the segment
// length, for 2-D kinds xDimension x yDimension does (both positive). Only
// then may a kind run.
bool segmentFits1D(std::size_t n);
bool segmentFits2D(std::size_t n);

// symmetryEnd - symmetryStart + 1.
int segmentLength();

// 2-D geometry: the neuron of cell (x, y).
int neuronAt(int x, int y);

// Offset within the 1-D segment of its first '1' (0 when there is none) and
// of its last '1' (length - 1 when there is none).
int firstOne1D(std::string_view v);
int lastOne1D(std::string_view v);

// Ones in column x over all rows, and in row y over all columns.
int columnOnes(std::string_view v, int x);
int rowOnes(std::string_view v, int y);

// The bounding box of the image's ones; without ones the whole image.
int firstColumn(std::string_view v);
int lastColumn(std::string_view v);
int firstRow(std::string_view v);
int lastRow(std::string_view v);

// Makes out the input's neurons outside the segment with '0' inside it: the
// start of every variant.
void copyOutsideSegment(std::string_view in, std::string& out);

// Appends v to the pattern store as one pattern, its size being the number of
// ones it holds.
void storeVariant(std::string_view v);

}  // namespace engine
