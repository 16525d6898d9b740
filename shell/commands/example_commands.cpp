/*
 * Implements the example commands. Each generator is called and its result checked by Written:
 * zero means the file was written and is opened in an editor window through its message code, and
 * any other value shows the question of its failure code. A set-up is stored by InitializeExample,
 * followed by the dialog and the information box of the set's codes. BindShifter binds the shifter
 * commands for one to four groups from per-group id bases. RegisterExampleCommands binds every id,
 * including a group of handlers that do nothing.
 */
#include "shell/commands/example_commands.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/settings.h"
#include "examples/airplane_sets.h"
#include "examples/character_sets.h"
#include "examples/distribution_text.h"
#include "examples/dynamic_system.h"
#include "examples/markov_chain.h"
#include "examples/segment_counter.h"
#include "examples/shifter.h"
#include "examples/stroke_sets.h"
#include "examples/xor_sets.h"
#include "platform/app/commands.h"
#include "services/shell_services.h"
#include "shell/commands/output_file_reopening.h"

namespace {

// Codes of the boxes that refuse settings the generators do not support.
constexpr int kCounterTooLarge = 537;
constexpr int kShifterTooLarge = 391;

// QuestionBox takes no code, so MessageCode must be set before it.
void Question(int code) {
  MessageCode = code;
  QuestionBox();  // the answer is not used
}

void Information(int code) {
  MessageCode = code;
  InformationBox();
}

void Dialog(int code) {
  DialogCode = code;
  RunDialog();
}

// True when the file was written; else its question is shown.
bool Written(int result, int failCode) {
  // Generators return 0 on success; any other value shows the failure question, for example 382
  // for a retraining file.
  if (result == 0) return true;
  Question(failCode);
  return false;
}

void OpenFile(int code) {
  // Code 405 goes through CmOpenDistributionFile, which may write the default text first; every
  // other code opens directly.
  if (code == 405) {
    CmOpenDistributionFile();
  } else {
    CmOpenDataFile(code);
  }
}

// The order is fixed: the set-up is stored, then its dialog runs, then the information box is
// shown.
void Initialize(ExampleSet set, int dialogCode, int informationCode) {
  InitializeExample(set);
  Dialog(dialogCode);
  Information(informationCode);
}

void CmCounterInit() { Initialize(ExampleSet::SegmentCounter, 536, 536); }
void CmShifterInit(int groups) { Initialize(ShifterSet(groups), 390, 390); }
void CmCharacterInit() { Initialize(ExampleSet::Characters5x7, 399, 399); }

void CmCounterGenerate(ExampleGenerator generate, int openCode, int failCode) {
  // An unsupported counter size shows 537 and writes nothing.
  if (!CounterSizeSupported()) return Information(kCounterTooLarge);
  CmGenerateAndOpen(generate, openCode, failCode);
}

void CmShifterGenerate(int groups, ShifterFile kind) {
  if (!ShifterSizeSupported(groups)) return Information(kShifterTooLarge);
  // Training maps to 401/381, Retraining to 402/382, and both recognition kinds to 403/383.
  const int openCode = kind == ShifterFile::Training ? 401 : kind == ShifterFile::Retraining ? 402 : 403;
  const int failCode = kind == ShifterFile::Training ? 381 : kind == ShifterFile::Retraining ? 382 : 383;
  if (Written(GenerateShifterData(groups, kind), failCode)) CmOpenDataFile(openCode);
}

void CmShifterDistribution(int groups) {
  // A failed distribution write asks 447; a success opens the distribution file.
  if (Written(GenerateShifterData(groups, ShifterFile::Distribution), 447)) CmOpenDistributionFile();
}

void CmShifterParameters(int groups) {
  // The parameters dialog 386 runs first, then initialisation with dialog and information 390.
  Dialog(386);
  CmShifterInit(groups);
}

void CmCounterParameters() {
  Dialog(535);
  CmCounterInit();
}

void CmCharacterRecognition() { CmGenerateAndOpen(GenerateCharacter5x7Rec, 403, 383); }

// Recognition file first, then training and retraining, then the set-up.
void CmCharacterSet5x7() {
  CmCharacterRecognition();
  CmCharacterTraining(GenerateCharacter5x7Trn, GenerateCharacter5x7Rtn);
  CmCharacterInit();
}

// The commands of k groups: generating from base + 1, parameters,
// initialisation and (two groups or more) the user distribution.
void BindShifter(platform::CommandTarget& target, int base, int groups, int parametersId, int initId) {
  const ShifterFile kinds[] = {ShifterFile::Training, ShifterFile::Retraining, ShifterFile::RecognitionOneClass,
                               ShifterFile::RecognitionEnumerative};
  // The four kinds take ids base + 1 to base + 4, in the order of the kinds array.
  for (int i = 0; i < 4; ++i) {
    target.addCommand(base + 1 + i, [groups, kind = kinds[i]] { CmShifterGenerate(groups, kind); });
  }
  target.addCommand(parametersId, [groups] { CmShifterParameters(groups); });
  target.addCommand(initId, [groups] { CmShifterInit(groups); });
  if (groups > 1) target.addCommand(base + 7, [groups] { CmShifterDistribution(groups); });
}

}  // namespace

void CmOpenDataFile(int code) {
  MessageCode = code;
  OpenInEditor();
}

void CmOpenDistributionFile() {
  // Only a missing file gets the default text: an existing one that cannot
  // be read is left as it is.
  std::error_code error;
  // The error_code overload does not throw; any failure other than a missing file gives a type
  // other than not_found, so no default text is written.
  const auto status = std::filesystem::status(engineSettings.distributionFileName, error);
  if (status.type() == std::filesystem::file_type::not_found) WriteDistributionFile(2);
  CmOpenDataFile(405);
}

void CmGenerateAndOpen(ExampleGenerator generate, int openCode, int failCode) {
  // Nothing is opened when the generator fails.
  if (Written(generate(), failCode)) OpenFile(openCode);
}

void CmExampleSet(const SetGenerators& generators, ExampleSet setUp, bool openTraining, int dialogCode,
                  int informationCode) {
  // The retraining and recognition files are each opened as soon as they are written, so their
  // windows appear before the training file is generated.
  CmGenerateAndOpen(generators.retraining, 402, 382);
  CmGenerateAndOpen(generators.recognition, 403, 383);
  // A failed training file shows 381 and gets neither a window nor information 425.
  if (Written(generators.training(), 381)) {
    if (openTraining) {
      CmOpenDataFile(401);
    } else {
      Information(425);
    }
  }
  // The set-up is stored whether or not any file was written.
  Initialize(setUp, dialogCode, informationCode);
}

void CmCharacterTraining(ExampleGenerator training, ExampleGenerator retraining) {
  // The training result is only reported; the retraining result alone decides whether the windows
  // open, retraining first and training last.
  Written(training(), 381);
  if (!Written(retraining(), 382)) return;
  CmOpenDataFile(402);
  CmOpenDataFile(401);
}

void CmWriteThenOpenSet(const WriteThenOpenSet& set) {
  // Dialog 411 runs before any file is written.
  if (set.resetFirst) Dialog(411);
  // A failure shows its question, but writing goes on and every window below still opens.
  Written(set.training(), 381);
  Written(set.second(), set.secondIsDistribution ? 435 : 382);
  Written(set.recognition(), 383);
  // Only a distribution set runs dialog 435, after all three files are written.
  if (set.secondIsDistribution) Dialog(435);
  CmOpenDataFile(403);
  // A distribution second file opens through the 405 path; a retraining file opens as 402.
  OpenFile(set.secondIsDistribution ? 405 : 402);
  CmOpenDataFile(401);
}

void CmImageSet(DialogRecords& records, int side) {
  // For example, side 50 gives img50x50.rec, .dat, .rtn and .trn.
  const std::string set = "img" + std::to_string(side) + "x" + std::to_string(side);
  TMainDialogXfer& files = records.DataFiles;
  files.RecognitionFile = set + ".rec";
  files.OutputFile = set + ".dat";
  files.RetrainingFile = set + ".rtn";
  files.TrainingFile = set + ".trn";
  // The names go into engineSettings before the output-file check, which compares the open file's
  // path with outputFileName.
  engineSettings.trainingFileName = files.TrainingFile;
  engineSettings.retrainingFileName = files.RetrainingFile;
  engineSettings.recognitionFileName = files.RecognitionFile;
  engineSettings.outputFileName = files.OutputFile;
  // An output file open under another name is closed here, and the set's .dat is opened instead.
  switch (KeepOrReopenOutputFile()) {
    case OutputFileState::openedAnew: Question(233); break;
    case OutputFileState::kept: break;
    case OutputFileState::notOpened: Information(46); break;
  }
  // The supplied files of the set; they are not generated.
  CmOpenDataFile(403);
  CmOpenDataFile(402);
  CmOpenDataFile(401);
  // Any side other than 50 is stored as Images100.
  Initialize(side == 50 ? ExampleSet::Images50 : ExampleSet::Images100, 399, 428);
}

void RegisterExampleCommands(platform::CommandTarget& target, DialogRecords& records) {
  // Codes 401 to 404 open directly; 405 goes through the distribution path.
  for (int code : {401, 402, 403, 404}) target.addCommand(code, [code] { CmOpenDataFile(code); });
  target.addCommand(405, [] { CmOpenDistributionFile(); });

  target.addCommand(531, [] { CmCounterGenerate(GenerateCounterTrn, 401, 381); });
  target.addCommand(532, [] { CmCounterGenerate(GenerateCounterRtn, 402, 382); });
  target.addCommand(533, [] { CmCounterGenerate(GenerateCounterRec, 403, 383); });
  target.addCommand(535, [] { CmCounterParameters(); });
  target.addCommand(536, [] { CmCounterInit(); });

  // One group, base 380: generation ids 381 to 384, parameters 386, initialisation 390, and no
  // distribution command.
  BindShifter(target, 380, 1, 386, 390);
  for (int groups = 2; groups <= 4; ++groups) {
    // Groups 2, 3 and 4 get bases 440, 450 and 460; for 440 the ids are 441 to 444, parameters
    // 445, initialisation 446 and distribution 447.
    const int base = 420 + 10 * groups;
    BindShifter(target, base, groups, base + 5, base + 6);
  }

  target.addCommand(411, [] {
    // The fields are training, second, recognition, secondIsDistribution and resetFirst: XOR sets
    // reset first and write a retraining file second.
    CmWriteThenOpenSet({GenerateXor2Trn, GenerateXor2Rtn, GenerateXor2Rec, false, true});
  });
  target.addCommand(412, [] {
    CmWriteThenOpenSet({GenerateXor3Trn, GenerateXor3Rtn, GenerateXor3Rec, false, true});
  });

  target.addCommand(421, [] { CmCharacterSet5x7(); });
  target.addCommand(392, [] { CmCharacterTraining(GenerateCharacter5x7Trn, GenerateCharacter5x7Rtn); });
  target.addCommand(394, [] { CmCharacterRecognition(); });
  target.addCommand(399, [] { CmCharacterInit(); });
  target.addCommand(422, [] {
    // The generators follow SetGenerators' order: retraining, recognition, training.
    CmExampleSet({GenerateCharacter8x8Rtn, GenerateCharacter8x8Rec, GenerateCharacter8x8Trn},
                 ExampleSet::Characters8x8, true, 399, 399);
  });
  target.addCommand(423, [] {
    CmExampleSet({GenerateStroke1023Rtn, GenerateStroke1023Rec, GenerateStroke1023Trn}, ExampleSet::Strokes1023,
                 true, 399, 399);
  });
  // openTraining is false here, so information 425 replaces the training window.
  target.addCommand(425, [] {
    CmExampleSet({GenerateStroke4095Rtn, GenerateStroke4095Rec, GenerateStroke4095Trn}, ExampleSet::Strokes4095,
                 false, 399, 399);
  });
  target.addCommand(424, [] {
    CmExampleSet({GenerateStroke127Rtn, GenerateStroke127Rec, GenerateStroke127Trn}, ExampleSet::Strokes127, true,
                 399, 399);
  });
  target.addCommand(426, [&records] { CmImageSet(records, 50); });
  target.addCommand(427, [&records] { CmImageSet(records, 100); });
  target.addCommand(428, [] {
    CmExampleSet({GenerateAirplaneRtn, GenerateAirplaneScalingRec, GenerateAirplaneTrn},
                 ExampleSet::AirplanesScaling, true, 428, 428);
  });
  target.addCommand(430, [] {
    // The rotation set runs dialog 430 but shows information 428.
    CmExampleSet({GenerateAirplaneRtn, GenerateAirplaneRotationRec, GenerateAirplaneTrn},
                 ExampleSet::AirplanesRotation, true, 430, 428);
  });
  target.addCommand(429, [] {
    CmExampleSet({GenerateAirplaneRtn, GenerateAirplaneRotScalingRec, GenerateAirplaneRotScalingTrn},
                 ExampleSet::AirplanesRotationScaling, true, 429, 428);
  });
  target.addCommand(431, [] {
    CmExampleSet({GenerateRetrievalRtn, GenerateRetrievalRec, GenerateRetrievalTrn}, ExampleSet::ImageRetrieval,
                 true, 399, 399);
  });
  target.addCommand(435, [] {
    // The dynamic system writes a distribution second and skips dialog 411; the Markov chain below
    // does both.
    CmWriteThenOpenSet({GenerateDynamicSystemTrn, GenerateDynamicSystemUsd, GenerateDynamicSystemRec, true, false});
  });
  target.addCommand(436, [] {
    CmWriteThenOpenSet({GenerateMarkovChainTrn, GenerateMarkovChainUsd, GenerateMarkovChainRec, true, true});
  });
  target.addCommand(321, [] { CmOpenDataFile(321); });  // About the examples: "example.txt"

  // Bound and empty: these commands do nothing.
  for (int code : {500, 501, 502, 541, 542, 543, 545, 546, 396, 323, 387, 388, 389}) target.addCommand(code, [] {});
}
