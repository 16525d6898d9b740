#pragma once

#include <cstdint>

#include "prediction/input/text_reader.h"

// Whole numbers as the files hold counts: white space first, an optional
// sign, then decimal, "0x" hexadecimal or leading-"0" octal digits. A
// negative count and one beyond 32 bits read as the largest count, above
// every bound (engine::unsignedCount). False (value 0) when no digit follows.
bool readCount(TextReader& reader, std::uint32_t& value);

// A whole number read the same way, signed; magnitudes beyond 64 bits read
// as the largest value of their sign. False (value unchanged) when no digit
// follows.
bool readWhole(TextReader& reader, std::int64_t& value);

// A value of the prediction input file: white space, an optional sign,
// optional white space, then digits with an optional point and digits, or a
// point and digits; no exponent. Values beyond single precision become the
// largest value of that sign. False when no number stands there.
bool readInputNumber(TextReader& reader, float& value);

// Takes an input-file value as readInputNumber does, without converting it.
bool skipInputNumber(TextReader& reader);

// A real number as a stream reads it: white space, an optional sign, digits
// with an optional point and an optional exponent. False when no number
// stands there.
bool readReal(TextReader& reader, double& value);
