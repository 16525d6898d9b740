/*
 * Holds two ready-made batch files as text constants and writes either one, whole, to the batch
 * file through one shared writer. Each constant keeps the batch layout: a remark between two '*'
 * lines, then the report name, precision, trend, run code, file count and the input names, one per
 * line.
 */
#include "prediction/batch/batch_examples.h"

#include <string_view>

#include "prediction/settings.h"
#include "engine/files/text_writer.h"

namespace {

// Precision 10, trend 4, run code 10 and seven names. Code 10 is below 100, so it runs a single
// prediction with mode 10. The blanks after each value are skipped when the next word is read.
constexpr std::string_view cash3Batch =
    "*\n"
    "Cash 3, Batch Run\n"
    "\t 1. You must be in the home directory.\n"
    "\t 2. Click \"Batch\\Run\" to run.\n\n"
    "\t If you are not in the home directory, close and restart the Vantorique.\n"
    "\n\t Output = example2b.txt, Trend = 4, Precision = 10,"
    "\n\t Command = 10 = \"Integer\\+ Linear\",   7 files.\n"
    "\n\t Let cash 3 be xyz, the 7 files are x, y, z, xy, xz, yz, xyz\n"
    "*\n\n"
    "example2b.txt \n"
    "10 \n"
    "4  \n"
    "10 \n"
    "7  \n"
    "cash3\\D_ch3Z.txt \n"
    "cash3\\D_ch3X.txt \n"
    "cash3\\D_ch3XY.txt\n"
    "cash3\\D_ch3XYZ.txt \n"
    "cash3\\D_ch3XZ.txt \n"
    "cash3\\D_ch3Y.txt \n"
    "cash3\\D_ch3YZ.txt \n";

// Run code 604 splits into 604 / 100 = 6 steps and 604 % 100 = mode 4, so it runs as an average.
// The empty line after the count of 30 is skipped before the first name is read.
constexpr std::string_view dj30Batch =
    "*\n"
    "Quentivar Dow 5, Batch Run\n"
    "\t 1. You must be in the home directory.\n"
    "\t 2. Click \"Batch\\Run\" to run.\n\n"
    "\t If you are not in the home directory, close and restart the Vantorique.\n"
    "\n\t Output = example2b.txt, Trend = 5, Precision = 10,"
    "\n\t Command = 604 = \"6 Average\\+ Real Exponential\",   30 Dow Jones stock files.\n"
    "*\n\n"
    "example2b.txt \n"
    "10 \n"
    "5  \n"
    "604 \n"
    "30  \n\n"
    "dj30\\aa.txt   \n"
    "dj30\\axp.txt  \n"
    "dj30\\ba.txt   \n"
    "dj30\\c.txt    \n"
    "dj30\\cat.txt  \n"
    "dj30\\dd.txt   \n"
    "dj30\\dis.txt  \n"
    "dj30\\ek.txt    \n"
    "dj30\\ge.txt   \n"
    "dj30\\gm.txt   \n"
    "dj30\\hd.txt   \n"
    "dj30\\hon.txt  \n"
    "dj30\\hwp.txt   \n"
    "dj30\\ibm.txt   \n"
    "dj30\\intc.txt  \n"
    "dj30\\ip.txt    \n"
    "dj30\\jnj.txt   \n"
    "dj30\\jpm.txt   \n"
    "dj30\\ko.txt    \n"
    "dj30\\mcd.txt   \n"
    "dj30\\mmm.txt   \n"
    "dj30\\mo.txt    \n"
    "dj30\\mrk.txt   \n"
    "dj30\\msft.txt  \n"
    "dj30\\pg.txt    \n"
    "dj30\\sbc.txt   \n"
    "dj30\\t.txt     \n"
    "dj30\\utx.txt   \n"
    "dj30\\wmt.txt   \n"
    "dj30\\xon.txt   \n";

// Returns false when the batch file cannot be opened; otherwise it returns what closing the file
// reports.
bool WriteBatch(std::string_view contents) {
  TextWriter out;
  if (!out.open(predictionSettings.batchFileName)) return false;
  out << contents;
  return out.close();
}

}  // namespace

bool WriteCash3BatchFile() { return WriteBatch(cash3Batch); }
bool WriteDj30BatchFile() { return WriteBatch(dj30Batch); }
