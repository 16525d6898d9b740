// Batch files: the test with its echo, the reader, Save and Run, the examples.
#include <string>

#include "prediction/batch/batch_examples.h"
#include "prediction/batch/batch_files.h"
#include "prediction/settings.h"
#include "driver_scratch.h"
#include "listing.h"

namespace {

// The shell's record of the Data/Link dialog, as the reader rewrites it.
struct LinkRecord {
  // The texts the shell holds before a run; after ReadBatchFile or RunBatchFile the cases compare
  // them to see what the reader rewrote.
  std::string inputFile = "example2a.txt", outputFile = "example2b.txt", precision = "10", trend = "5";
  std::int32_t fileInput = 1, directoryInput = 0;
  // The link writes back into this record's fields; the later checks of record.outputFile,
  // record.precision and record.fileInput rely on that.
  PredictionLink link() { return {inputFile, outputFile, precision, trend, fileInput, directoryInput}; }
};

// Each case starts with a valid input in.txt, an out.txt holding "kept" so any overwrite shows,
// and a folder named folder to put where a file is expected.
class BatchFiles : public DriverScratch {
 protected:
  void SetUp() override {
    DriverScratch::SetUp();
    predictionSettings.trend = 5;
    write("in.txt", alternating);
    write("out.txt", "kept");
    std::filesystem::create_directory("folder");
  }
  // Batch/Run on a record of the start-up texts, returned as the run left it.
  LinkRecord runBatch(LinkRecord record = {}) {
    // The run writes through the link into this copy, which is returned so the case can check it.
    PredictionLink link = record.link();
    RunBatchFile(link);
    return record;
  }
};

struct TestCase {
  const char* batch;  // "\n" stands for CR LF
  int result;
  const char* echo;
};

// The echo shows everything read up to the failing field.
const TestCase testCases[] = {
    {"no star", 2, "no star"},
    {"* open", 3, "* open"},
    {"* r *\n", 4, "* r *\n\n"},
    {"* r *\nout.txt", 4, "* r *\nout.txt\n"},
    {"* r *\nfolder\n", 4, "* r *\nfolder\n"},
    {"* r *\nout.txt\n1\n", 5, "* r *\nout.txt\n\n1\n"},
    {"* r *\nout.txt\nten\n", 5, "* r *\nout.txt\n\n-1\n"},
    {"* r *\nout.txt\n010 1001\n", 6, "* r *\nout.txt\n\n8\n1001\n"},
    {"* r *\nout.txt\n10 4 1507\n", 7, "* r *\nout.txt\n\n10\n4\n1507\n"},
    {"* r *\nout.txt\n10 4 28\n", 7, "* r *\nout.txt\n\n10\n4\n28\n"},
    {"* r *\nout.txt\n10 4 10000\n", 7, "* r *\nout.txt\n\n10\n4\n10000\n"},
    {"* r *\nout.txt\n10 4 107 0\n", 8, "* r *\nout.txt\n\n10\n4\n107\n0\n"},
    {"* r *\nout.txt\n10 4 0x3F3 2001\n", 8, "* r *\nout.txt\n\n10\n4\n1011\n2001\n"},
    {"* r *\nout.txt\n10 4 1 1 missing.txt\n", 9, "* r *\nout.txt\n\n10\n4\n1\n1\nmissing.txt\n"},
    {"* r *\nout.txt\n10 4 1 1 in.txt", 9, "* r *\nout.txt\n\n10\n4\n1\n1\nin.txt\n"},
    {"* r *\nout.txt\n10 4 1 1 in.txt\n", 0, "* r *\nout.txt\n\n10\n4\n1\n1\nin.txt\n"},
    {"* r *\nout.txt\n10 4 1 3\n", 10, "* r *\nout.txt\n\n10\n4\n1\n3\n"},
    {"* r *\nout.txt\n10 4 1 3\n\na.txt\n \t\nb.txt\n", 10,
     "* r *\nout.txt\n\n10\n4\n1\n3\na.txt\nfiles:1\n \t\nb.txt\nfiles:2\nfiles:2\n"},
    {"* r *\nout.txt\n10 4 1503 2\na.txt\n\n  b.txt", 0,
     "* r *\nout.txt\n\n10\n4\n1503\n2\na.txt\nfiles:1\n\n  b.txt2files\nfiles:2\n"},
};

// The results follow the order of the fields: 2 without a starting star, 3 with an open header, 4
// when the output name is missing, unterminated or a folder, then 5 precision, 6 trend, 7 run
// code, 8 count, 9 an input that does not open or lacks its line end, 10 when fewer names than the
// count follow, and 0 when all is read. Numbers take C prefixes: 010 echoes as 8, 0x3F3 as 1011,
// and "ten" as -1.
TEST_F(BatchFiles, TheTestGivesEachResultWithItsEchoAndKeepsTheReportFile) {
  // Each case rewrites batch.txt with CR LF line ends before testing it.
  for (const TestCase& c : testCases) {
    write("batch.txt", crlf(c.batch));
    EXPECT_EQ(TestBatchFile(), c.result) << c.batch;
    // TestBatchFile writes to error.tmp the echo of what it read, with numbers as they were
    // parsed.
    EXPECT_EQ(read("error.tmp"), crlf(c.echo)) << c.batch;
    // Testing never writes the report file, whatever the result.
    EXPECT_EQ(read("out.txt"), "kept") << c.batch;
  }
  std::filesystem::remove("batch.txt");
  // With no batch file at all the result is 1.
  EXPECT_EQ(TestBatchFile(), 1);
}

TEST_F(BatchFiles, TheTestCreatesAMissingReportFileAndAcceptsLongNames) {
  // A 120-character output name; a test that passes creates it as an empty file.
  const std::string name(120, 'r');
  write("batch.txt", "* r *\r\n" + name + "\r\n10 4 1 1 in.txt\r\n");
  EXPECT_EQ(TestBatchFile(), 0);
  EXPECT_EQ(read(name), "");
}

TEST_F(BatchFiles, TheReaderKeepsTheNamesThatOpenAndSetsDirectoryInput) {
  // Fields may share a line after the output name; with a list, a name that does not open is left
  // out rather than failing the test, and a backslash separator still finds folder/in.txt.
  write("batch.txt", "* r *\r\nout.txt 010 3 1003 3\r\nin.txt\r\nmissing.txt\r\nfolder\\in.txt\r\n");
  write("folder/in.txt", alternating);
  ASSERT_EQ(TestBatchFile(), 0);
  LinkRecord record;
  PredictionLink link = record.link();
  // Returns the run code and fills the settings and the record; only the two names that open are
  // kept, so the count drops from 3 to 2.
  EXPECT_EQ(ReadBatchFile(link), 1003);
  EXPECT_EQ(predictionSettings.resultsFileName, "out.txt");
  EXPECT_EQ(predictionSettings.precision, 8);
  EXPECT_EQ(predictionSettings.trend, 3);
  EXPECT_EQ(predictionSettings.inputFileList, (std::vector<std::string>{"in.txt", "folder\\in.txt"}));
  EXPECT_EQ(predictionSettings.inputFileCount, 2);
  EXPECT_EQ(record.outputFile, "out.txt");
  EXPECT_EQ(record.precision, "8");
  EXPECT_EQ(record.trend, "3");
  EXPECT_EQ(record.inputFile, "example2a.txt");
  // A list of files switches the record from file input to directory input, while inputFile keeps
  // its old text.
  EXPECT_EQ(record.fileInput, 0);
  EXPECT_EQ(record.directoryInput, 1);
  EXPECT_EQ(read("error.tmp"), crlf("* r *\nout.txt\n\n8\n3\n1003\n3\nin.txt\nin.txt\nmissing.txt\nfolder\\in.txt\n"
                                    "folder\\in.txt\n2   files\n"));
}

TEST_F(BatchFiles, AFailedRunShowsTheTestsMessageAndChangesNothing) {
  write("batch.txt", "* r *\r\nout.txt 1 4 1 1 in.txt\r\n");
  // Precision 1 fails the test, so the run stops at its message and leaves the settings and the
  // record as they were.
  const LinkRecord record = runBatch();
  EXPECT_EQ(services.calls, (Calls{"info 165"}));
  EXPECT_EQ(predictionSettings.resultsFileName, "example2b.txt");
  EXPECT_EQ(record.outputFile, "example2b.txt");
}

TEST_F(BatchFiles, ARunWithTwoInputsPredictsBothIntoTheListOutput) {
  write("other.txt", alternating);
  write("batch.txt", "* r *\r\nout.txt 10 2 1 2\r\nin.txt\r\nother.txt\r\n");
  runBatch();
  // Both inputs hold the same series, so each gets the same report under a heading with its name,
  // and the run records a single service call.
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  const std::string report = columns + "11.495       32\n" + dashes + summary("11.495", "11.495", "32");
  const std::string heading = "\n********************************************\nInput file: ";
  EXPECT_EQ(read("out.txt"), crlf(heading + "in.txt\n\n" + report + heading + "other.txt\n\n" + report));
}

// A 10-Average code on an input that is not a series: the box of its first
// pass, then the (empty) table it leaves.
TEST_F(BatchFiles, AnAverageRunOnAnInputThatIsNoSeriesSaysWhyAndShowsTheEmptyTable) {
  // An input with a header but no numbers after it: the run records one more call before the usual
  // one and leaves out.txt empty.
  write("words.txt", "* words *\r\n1\r\nno numbers\r\n");
  write("batch.txt", "* r *\r\nout.txt 10 2 1001 1\r\nwords.txt\r\n");
  runBatch();
  EXPECT_EQ(services.calls, (Calls{"info 555", "open 553"}));
  EXPECT_EQ(read("out.txt"), "");
}

TEST_F(BatchFiles, OnePassOfAnAvgMaxExponentialModeTabulatesGrownValues) {
  // Run code 119 on one input; afterwards the settings keep it as the last run code.
  write("batch.txt", "* r *\r\nout.txt 10 2 119 1\r\nin.txt\r\n");
  runBatch();
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  EXPECT_EQ(predictionSettings.lastRunCode, 119);
  EXPECT_EQ(read("out.txt"), crlf("11.495  16  \n"));
}

TEST_F(BatchFiles, SaveThenRunRepeatsTheLastPrediction) {
  // One input file with run code 1; the save writes these settings into batch.txt for Run to read
  // back.
  predictionSettings.inputFileName = "in.txt";
  predictionSettings.trend = 2;
  predictionSettings.lastRunCode = 1;
  const BatchSave save = SaveBatchFile(InputChoice::file);
  EXPECT_TRUE(save.written);
  EXPECT_TRUE(save.namesWithBlanks.empty());
  const std::string saved = read("batch.txt");
  // The saved file opens with a star line and then the description.
  EXPECT_EQ(saved.substr(0, 9), "*\r\nFormat");
  EXPECT_NE(saved.find("*\r\n\r\n\texample2b.txt\r\n\t10\r\n\t2\r\n\t1\r\n\t1\r\n\tin.txt\r\n\r\n\r\n\r\n\r\n Batch Run Code"),
            std::string::npos);
  EXPECT_TRUE(saved.ends_with("\t\t 0 Integer Linear\t\t1012\r\n"));

  // Clears every setting, so the run below can only take its values from the saved file.
  predictionSettings = PredictionSettings{};
  LinkRecord neither;
  // A record with neither input kind chosen; the run sets fileInput and inputFile from the file's
  // one name.
  neither.fileInput = 0;
  const LinkRecord record = runBatch(neither);
  EXPECT_EQ(services.calls, (Calls{"open 553"}));
  EXPECT_EQ(record.fileInput, 1);
  EXPECT_EQ(record.inputFile, "in.txt");
  // The report goes to example2b.txt, the output name the save took from the settings.
  EXPECT_EQ(read("example2b.txt"), crlf(columns + "11.495       32\n" + dashes + summary("11.495", "11.495", "32")));
}

TEST_F(BatchFiles, TheFirstDirectorySaveWritesFullPathsAndLaterOnesTheNames) {
  // One of the two names has a blank, which the save reports back.
  predictionSettings.inputFileList = {"in.txt", "my data.txt"};
  predictionSettings.inputFileCount = 2;
  const std::string directory = std::filesystem::current_path().string() + "/";
  // The first directory save puts the current directory before each name; the second writes the
  // bare names.
  BatchSave save = SaveBatchFile(InputChoice::directory);
  EXPECT_NE(read("batch.txt").find("\t2\r\n\t\t" + directory + "in.txt\r\n\t\t" + directory + "my data.txt\r\n"),
            std::string::npos);
  // namesWithBlanks holds the full path of each name that has a blank.
  EXPECT_EQ(save.namesWithBlanks, (std::vector<std::string>{directory + "my data.txt"}));
  save = SaveBatchFile(InputChoice::directory);
  EXPECT_NE(read("batch.txt").find("\t2\r\n\tin.txt\r\n\tmy data.txt\r\n"), std::string::npos);
  // The run-code description counts as lines, so a saved list always has enough.
  EXPECT_EQ(TestBatchFile(), 0);

  // Neither choice writes no count: the test then fails on the description.
  SaveBatchFile(InputChoice::none);
  // The count written is 1, and the name lines after it are empty.
  EXPECT_NE(read("batch.txt").find("\t1\r\n\r\n\r\n\r\n\r\n Batch"), std::string::npos);
  EXPECT_EQ(TestBatchFile(), 8);
}

TEST_F(BatchFiles, AnEmptyDirectoryListClearsTheFullPathsToo) {
  // A directory save with an empty list still succeeds, writes a count of 0 and turns
  // batchFullPaths off.
  EXPECT_TRUE(SaveBatchFile(InputChoice::directory).written);
  EXPECT_FALSE(predictionSettings.batchFullPaths);
  EXPECT_NE(read("batch.txt").find("\t1\r\n\t0\r\n\r\n"), std::string::npos);
}

TEST_F(BatchFiles, TheCash3ExampleIsWrittenByteForByteAndReadsAsASevenFileRun) {
  // Writes the Cash 3 example into batch.txt.
  ASSERT_TRUE(WriteCash3BatchFile());
  const char* const pieces[] = {
      "*\n", "Cash 3, Batch Run\n", "\t 1. You must be in the home directory.\n", "\t 2. Click ", "\"",
      "Batch\\Run", "\"", " to run.\n\n",
      "\t If you are not in the home directory, close and restart the Vantorique.\n",
      "\n\t Output = example2b.txt, Trend = 4, Precision = 10,", "\n\t Command = 10 = ", "\"", "Integer\\+ Linear",
      "\"", ",   7 files.\n", "\n\t Let cash 3 be xyz, the 7 files are x, y, z, xy, xz, yz, xyz\n", "*\n\n",
      "example2b.txt \n", "10 \n", "4  \n", "10 \n", "7  \n", "cash3\\D_ch3Z.txt \n", "cash3\\D_ch3X.txt \n",
      "cash3\\D_ch3XY.txt\n", "cash3\\D_ch3XYZ.txt \n", "cash3\\D_ch3XZ.txt \n", "cash3\\D_ch3Y.txt \n",
      "cash3\\D_ch3YZ.txt \n"};
  std::string expected;
  // The pieces are joined and then turned into CR LF, as the file is written.
  for (const char* piece : pieces) expected += piece;
  EXPECT_EQ(read("batch.txt"), crlf(expected));

  // Only one of the seven named files exists, yet the test passes, since a list drops the names
  // that do not open.
  std::filesystem::create_directory("cash3");
  write("cash3/D_ch3X.txt", alternating);
  ASSERT_EQ(TestBatchFile(), 0);
  LinkRecord record;
  PredictionLink link = record.link();
  // The example's run code is 10, and the list keeps only the file that opens.
  EXPECT_EQ(ReadBatchFile(link), 10);
  EXPECT_EQ(predictionSettings.trend, 4);
  EXPECT_EQ(predictionSettings.inputFileList, (std::vector<std::string>{"cash3\\D_ch3X.txt"}));
}

TEST_F(BatchFiles, TheDowJonesExampleNamesThirtyFilesForSixExponentialPasses) {
  ASSERT_TRUE(WriteDj30BatchFile());
  const std::string written = read("batch.txt");
  // starts_with and ends_with pin the first and last lines without spelling out all thirty names.
  EXPECT_TRUE(written.starts_with(crlf("*\nQuentivar Dow 5, Batch Run\n")));
  EXPECT_NE(written.find(crlf("*\n\nexample2b.txt \n10 \n5  \n604 \n30  \n\ndj30\\aa.txt   \ndj30\\axp.txt  \n")),
            std::string::npos);
  EXPECT_TRUE(written.ends_with(crlf("dj30\\wmt.txt   \ndj30\\xon.txt   \n")));
  ASSERT_EQ(TestBatchFile(), 0);
  // The echo counts all thirty names.
  EXPECT_NE(read("error.tmp").find("files:30\r\n"), std::string::npos);
}

TEST_F(BatchFiles, AnExampleThatCannotWriteTheBatchFileKeepsTheOldOne) {
  // The batch file name points at a folder, so both the example and a save fail to write, and the
  // old file stays.
  predictionSettings.batchFileName = "folder";
  EXPECT_FALSE(WriteCash3BatchFile());
  EXPECT_FALSE(SaveBatchFile(InputChoice::file).written);
}

}  // namespace
