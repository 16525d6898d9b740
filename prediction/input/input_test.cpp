#include "prediction/input/input_test.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "prediction/input/number_reader.h"
#include "prediction/settings.h"
#include "prediction/input/text_reader.h"
#include "engine/files/text_writer.h"
#include "progress/work_progress.h"

namespace {

// Copies characters into the echo up to and including `stop`; false when
// the file ends first.
bool echoPast(TextReader& input, TextWriter& echo, char stop) {
  for (int c; (c = input.get()) != TextReader::end;) {
    echo.put(static_cast<char>(c));
    if (c == stop) return true;
  }
  return false;
}

// The neuron count of a count, exact for every count, trend and precision.
std::string exactProduct(std::uint32_t count, int trend, int precision) {
  __int128 product = static_cast<__int128>(count) * trend * precision;
  bool negative = product < 0;
  unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(product) : product;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return negative ? "-" + digits : digits;
}

bool neuronBoundsHold(std::uint32_t count, int trend, int precision) {
  if (count < 1 || trend < 1 || precision < 1) return false;
  std::int64_t perVector = static_cast<std::int64_t>(count) * trend;
  if (perVector >= 1000) return false;
  std::int64_t neurons = perVector * precision;
  return neurons >= 20 && neurons < 100000;
}

void echoNeurons(TextWriter& echo, const std::string& neurons) { echo << "\nNeurons: " << neurons << "\n"; }

// The character check of the values section: the states of a number and
// the classes of characters that move between them.
enum NumberState { between, afterSign, whole, afterPoint, fraction, invalid };
enum CharacterClass { blank, sign, digit, point, other };

CharacterClass classOf(int c) {
  if (c == ' ' || c == '\t' || c == '\n') return blank;
  if (c == '+' || c == '-') return sign;
  if (c >= '0' && c <= '9') return digit;
  return c == '.' ? point : other;
}

constexpr NumberState transitions[5][5] = {
    // blank     sign       digit     point       other
    {between, afterSign, whole, afterPoint, invalid},    // between numbers
    {afterSign, invalid, whole, afterPoint, invalid},    // after a sign
    {between, invalid, whole, afterPoint, invalid},      // in the digits before a point
    {invalid, invalid, fraction, invalid, invalid},      // after the point
    {between, invalid, fraction, invalid, invalid},      // in the digits after the point
};

// The character check of the values section, echoed up to and including
// the first invalid character. Works through the read buffer a run at a
// time: carriage returns are dropped and a Ctrl-Z ends the file, as the
// reader does.
int checkValues(TextReader& input, TextWriter& echo) {
  constexpr char ctrlZ = 0x1A;
  NumberState state = between;
  while (input.peek() != TextReader::end) {
    std::string_view text = input.buffered();
    std::size_t run = 0;  // start of the characters not yet echoed
    for (std::size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\r' || c == ctrlZ) {
        echo << text.substr(run, i - run);
        run = i + 1;
        if (c == ctrlZ) {
          input.take(i);
          return 0;
        }
        continue;
      }
      state = transitions[state][classOf(static_cast<unsigned char>(c))];
      if (state == invalid) {
        echo << text.substr(run, i + 1 - run);
        return 7;
      }
    }
    echo << text.substr(run);
    input.take(text.size());
  }
  return 0;
}

// Pass 1: comment section, count and character check, echoed.
int checkCharacters(TextReader& input, TextWriter& echo) {
  PredictionSettings& settings = predictionSettings;
  if (!echoPast(input, echo, '*')) return 2;
  if (!echoPast(input, echo, '*')) return 3;

  std::uint32_t count = 0;
  bool counted = readCount(input, count);
  settings.variableCount = count;
  std::string neurons = exactProduct(count, settings.trend, settings.precision);
  echo << "\n\n";
  echo.whole(count);
  echo << "\n\n";
  echoNeurons(echo, neurons);
  if (!counted || !neuronBoundsHold(count, settings.trend, settings.precision)) return 4;
  echoNeurons(echo, neurons);

  if (input.peekNonBlank() == TextReader::end) return 6;
  return checkValues(input, echo);
}

// Pass 2: the number of values, as rows.
int countRows(TextReader& input, int& rows) {
  const PredictionSettings& settings = predictionSettings;
  if (!input.skipPast('*')) return 2;
  if (!input.skipPast('*')) return 3;
  std::uint32_t count = 0;
  if (!readCount(input, count) || count < 1 || count > 1000) return 4;
  std::int64_t values = 0;
  while (skipInputNumber(input)) {
    ++values;
    progress::atBoundary();
  }
  if (values == 0) return 6;
  if (values % count != 0) return 8;
  rows = static_cast<int>(std::min<std::int64_t>(values / count, INT_MAX));
  return rows < settings.trend ? 9 : 0;
}

}  // namespace

int TestInputFile(int& rows) {
  rows = -1;
  const std::string name = predictionSettings.inputFilePath();
  TextReader input(name);
  TextWriter echo(inputEchoFileName);
  if (!input.isOpen() || !echo.isOpen()) return 1;

  if (int result = checkCharacters(input, echo); result != 0) return result;
  if (!input.open(name)) return 1;
  if (int result = countRows(input, rows); result != 0) return result;

  echo << "\nColumns: ";
  echo.whole(rows);
  echo << "\n";
  return echo.close() ? 0 : 1;
}
