/*
 * Maps engine command ids to engine operations and turns each operation's integer result into an
 * information or question box. Recognition modes are table-driven: each entry pairs an id with an
 * operation and its argument, is found by RecognitionOf and is reported by CmRecognize. The
 * remaining ids go through the switch in RunEngineCommand. EngineCommandIds lists every id that
 * the table or the switch handles, and AddEngineCommands binds each one to RunEngineCommand. Every
 * box sets the global MessageCode before the service call.
 */
#include "shell/commands/engine_commands.h"

#include <array>

#include "engine/files/data_file_tests.h"
#include "engine/files/output_file.h"
#include "engine/recognition/recognition_drivers.h"
#include "engine/settings.h"
#include "engine/training/training.h"
#include "shell/commands/output_file_reopening.h"
#include "shell/dialogs/symmetry_settings.h"
#include "shell/app/tamrix_app.h"

namespace {

// The code goes both into the global MessageCode and to the service call.
void Inform(ShellServices& services, int code) {
  MessageCode = code;
  services.InformationBox(code);
}

// The questions that only inform: their answer is not used.
void Ask(ShellServices& services, int code) {
  MessageCode = code;
  services.QuestionBox(code);
}

// Only a ShowBox result of 1 from the Yes/No box counts as confirmed.
bool Confirmed(UserInterface& ui, const char* caption, const char* text) {
  return ui.ShowBox(caption, text, UserInterface::Buttons::YesNo, UserInterface::Icon::Question) == 1;
}

// One recognition mode: its command id, the engine call and the integer argument passed to it.
struct Recognition {
  int id;
  int (*operation)(int);
  int argument;
};

// One operation can appear under several ids with different arguments; ids must be unique, because
// the lookup stops at the first match.
constexpr std::array<Recognition, 23> kRecognitions = {{
    {344, kv_Recognize1N1CAll, 0},      {345, kv_Recognize1N1CBest, 0},     {481, kv_Recognize2N1CAll, 0},
    {482, kv_Recognize2N1CBest, 0},     {483, kv_Recognize3N1CAll, 0},      {484, kv_Recognize3N1CBest, 0},
    {485, kv_Recognize4N1CAll, 0},      {486, kv_Recognize4N1CBest, 0},     {487, kv_RecognizeUserAll, 0},
    {488, kv_RecognizeUserBest, 0},     {346, kv_RecognizeGeneralBest, 1},  {348, kv_RecognizeGeneralAll, 1},
    {491, kv_RecognizeGeneralBest, 10}, {492, kv_RecognizeGeneralAll, 10},  {493, kv_RecognizeGeneralBest, 8},
    {494, kv_RecognizeGeneralAll, 8},   {495, kv_RecognizeGeneralBest, 6},  {496, kv_RecognizeGeneralAll, 6},
    {347, kv_LocalMinimum, 1},          {511, kv_LocalMinimum, 5},          {512, kv_LocalMinimum, 10},
    {513, kv_LocalMinimum, 20},         {523, kv_RetrieveImages, 0},
}};

// A linear search; nullptr for an id outside the table lets RunEngineCommand fall through to its
// switch.
const Recognition* RecognitionOf(int id) {
  for (const Recognition& recognition : kRecognitions) {
    if (recognition.id == id) return &recognition;
  }
  return nullptr;
}

// The box of a recognition's result; doneCode is the one of a recognition that ran through.
void ReportRecognition(ShellServices& services, int result, int doneCode) {
  // Results 2 and 3 ask questions 344 and 345, and result 1 informs 39; every other result, 0
  // included, shows doneCode (for example, 37 after Run).
  switch (result) {
    case 2: return Ask(services, 344);
    case 3: return Ask(services, 345);
    case 1: return Inform(services, 39);
    default: return Inform(services, doneCode);
  }
}

void CmRecognize(ShellServices& services, const Recognition& recognition) {
  const int result = recognition.operation(recognition.argument);
  // Only the user-defined modes treat result 4 as question 487; in every other mode, 4 reaches the
  // default and shows 38.
  const bool userDefined = recognition.id == 487 || recognition.id == 488;
  if (userDefined && result == 4) return Ask(services, 487);
  ReportRecognition(services, result, 38);
}

void CmRun(ShellServices& services) {
  // Run trains first; a training result of 1 shows 33 and skips recognition entirely.
  if (kv_train(engineSettings.symmetryType) == 1) return Inform(services, 33);
  ReportRecognition(services, kv_RunRecognition(0), 37);
}

// A training result of 1 shows 33; any other result shows 32.
void CmTrain(ShellServices& services) { Inform(services, kv_train(engineSettings.symmetryType) == 1 ? 33 : 32); }

void CmRetrain(ShellServices& services) {
  // Retraining result 1 informs 36, 2 asks 343, 3 informs 29, and anything else informs 35.
  switch (kv_retrain(engineSettings.symmetryType)) {
    case 1: return Inform(services, 36);
    case 2: return Ask(services, 343);
    case 3: return Inform(services, 29);
    default: return Inform(services, 35);
  }
}

// A file opened anew is ready; one kept open needs no word.
void ReportOutputFile(ShellServices& services, OutputFileState state) {
  switch (state) {
    case OutputFileState::openedAnew: return Ask(services, 233);
    case OutputFileState::kept: return;
    case OutputFileState::notOpened: return Inform(services, 46);
  }
}

void CmSpecifyDataFiles(ApplicationServices& services) {
  DialogCode = 330;
  // The dialog runs first, so the output-file check sees whatever names it set.
  services.RunDialog(330);
  // Confirmed or cancelled, the output file is the one of the current name.
  ReportOutputFile(services, KeepOrReopenOutputFile());
}

void CmOpenOutputFile(UserInterface& ui, ShellServices& services) {
  // Declining leaves the open output file untouched.
  if (!Confirmed(ui, "Warning", "This will overright the old output file,\nWant to open anyway?")) return;
  ReportOutputFile(services, OpenFreshOutputFile());
}

void CmCloseOutputFile(ShellServices& services) {
  kv_CloseOutputFile();
  Inform(services, 232);
}

// The retraining and recognition tests compare with the neuron count the
// training test sets, so they ask first.
void TestAfterTraining(UserInterface& ui, ShellServices& services, const char* text, int base, int (*test)()) {
  // Declining skips the test; the result is offset by base, so a retraining test returning 3 shows
  // 113.
  if (Confirmed(ui, "Test", text)) Inform(services, base + test());
}

}  // namespace

const std::vector<int>& EngineCommandIds() {
  // Built once, on the first call: the fixed ids, then the table's ids in table order, then 521
  // and 522.
  static const std::vector<int> ids = [] {
    std::vector<int> all = {330, 351, 352, 353, 354, 360, 363, 232, 233, 341, 342, 343};
    for (const Recognition& recognition : kRecognitions) all.push_back(recognition.id);
    all.insert(all.end(), {521, 522});
    return all;
  }();
  return ids;
}

bool RunEngineCommand(int id, UserInterface& ui, ApplicationServices& services) {
  // The table is searched before the switch, so a recognition id never reaches the switch.
  if (const Recognition* recognition = RecognitionOf(id)) {
    CmRecognize(services, *recognition);
    return true;
  }
  switch (id) {
    case 330: CmSpecifyDataFiles(services); break;
    // The box code is 100 plus the test result; for example, result 2 shows 102.
    case 351: Inform(services, 100 + kv_TestTrainingFile()); break;
    case 352:
      TestAfterTraining(ui, services, "Test training file before retraining file,\nYou have tested the training file?",
                        110, kv_TestRetrainingFile);
      break;
    case 353:
      TestAfterTraining(ui, services,
                        "Test training file before recognition file,\nYou have tested the training file?", 120,
                        kv_TestRecognitionFile);
      break;
    case 354: Inform(services, 130 + kv_TestDistributionFile()); break;
    case 360:
      DialogCode = 361;
      services.RunDialog(361);
      break;
    case 363: CmSymmetry(ui, services); break;
    case 232: CmCloseOutputFile(services); break;
    case 233: CmOpenOutputFile(ui, services); break;
    case 341: CmRun(services); break;
    // 342 and 521 share training, and 343 and 522 share retraining.
    case 342:
    case 521: CmTrain(services); break;  // the images to look like are the training file
    case 343:
    case 522: CmRetrain(services); break;
    default: return false;
  }
  return true;
}

void AddEngineCommands(tamrixApp& app) {
  for (const int id : EngineCommandIds()) {
    // The application serves as the UserInterface; the bool result is ignored, since every listed
    // id is handled by the table or the switch.
    app.addCommand(id, [&app, id] { RunEngineCommand(id, app, app.Services()); });
  }
}
