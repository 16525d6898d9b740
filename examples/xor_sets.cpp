#include "examples/xor_sets.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "engine/files/whole_file.h"
#include "progress/work_progress.h"

namespace {

// Writes the pieces one after the other into the named file, each line a
// boundary of the work: the vectors stand one a line.
int WriteText(const std::string& name, std::initializer_list<std::string_view> pieces) {
  WholeFile file(name);
  if (!file.isOpen()) return 1;
  for (const std::string_view piece : pieces) {
    for (std::size_t at = 0; at < piece.size();) {
      const std::size_t end = std::min(piece.find('\n', at), piece.size() - 1) + 1;
      file << piece.substr(at, end - at);
      progress::atBoundary();
      at = end;
    }
  }
  return file.close() ? 0 : 1;
}

constexpr std::string_view kConversion =
    "Quentivar does not support pattern 0000... 00 and 1111..11. \n "
    "Therefore the following conversion is necessary:\n\n "
    "0 ---> 01\n1  ----> 10\n \n *\n \n ";

// The output, then the second, then the first input open.
constexpr std::string_view kXor2Block =
    "0101xx\n1001xx\n1010xx\n0110xx\n\n"
    "01xx01\n10xx10\n10xx01\n01xx10\n"
    "xx0101\nxx0110\nxx1001\nxx1010\n";

// Two vectors each with the output, the third, the second and the first
// input open; the seventh keeps the pair 11 of the table it was made from.
constexpr std::string_view kXor3Block =
    "010101xx\n010110xx\n0110xx10\n0110xx01\n10xx0110\n10xx1001\nxx110101\nxx101010";

}  // namespace

int GenerateXor2Trn() {
  return WriteText(engineSettings.trainingFileName,
                   {" *\nXor patterns: \n0,0:0\n1,0:1\n1,1:0\n0,1:1\n", kConversion, "6\n",
                    "010101\n100110\n101001\n011010"});
}

int GenerateXor2Rtn() {
  return WriteText(engineSettings.retrainingFileName, {" * No retraining file is necessary for XOR2  * \n\n 6 \n 000000"});
}

int GenerateXor2Rec() {
  return WriteText(engineSettings.recognitionFileName,
                   {"*\n\n XOR2 Recognition file. \n\n ", "Note: After you train and recognition, part of the data \n ",
                    " is still in data buffer. If you do not see the output file, \n ",
                    "click run/recognition again to squeeze data out.\n \n",
                    " XOR2:\n 0,0:0 \n 1,0:1 \n 1,1:0 \n 0,1:1 \n *\n\n\n ", kXor2Block, "\n\n\n", kXor2Block});
}

int GenerateXor3Trn() {
  // The seventh row keeps the pair 11 of its second input as the table has it.
  return WriteText(engineSettings.trainingFileName,
                   {"*\n3 bits XOR\n Input\tOutput\n000\t0\n001\t1\n010\t1\n011\t0\n",
                    "100\t1\n101\t0\n110\t0\n111\t1\n\n", kConversion, "8\n",
                    "01010101\n01011010\n01100110\n01101001\n10010110\n10011001\n10110101\n10101010"});
}

int GenerateXor3Rtn() {
  return WriteText(engineSettings.retrainingFileName,
                   {" * No retraining file is necessary for XOR3  * \n\n 8 \n 00000000"});
}

int GenerateXor3Rec() {
  return WriteText(engineSettings.recognitionFileName,
                   {"*\n\n XOR3 Recognition file. \n\n ",
                    "Note: After you Run/Train and Run/Recognition, part of the data \n ",
                    " is still in data buffer. If you do not see the output file, \n ",
                    "click run/Recognition again to squeeze data out.\n \n", "*\n\n", kXor3Block, "\n\n", kXor3Block,
                    "\n\n\n", kXor3Block, "\n\n", kXor3Block});
}
