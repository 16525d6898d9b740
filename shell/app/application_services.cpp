#include "shell/app/application_services.h"

#include <optional>
#include <string_view>

#include "engine/settings.h"
#include "engine/store/operation_stop.h"
#include "prediction/settings.h"
#include "resources/dialog_templates.h"
#include "shell/dialogs/dialog_settings.h"
#include "shell/dialogs/input_directory.h"
#include "shell/app/message_table.h"
#include "shell/app/question_texts.h"

namespace {

// The file that OpenInEditor opens for a code.
std::optional<std::string> FileOfCode(int code) {
  switch (code) {
    case 321: return "example.txt";
    case 324: return "manual.txt";
    case 401: return engineSettings.trainingFileName;
    case 402: return engineSettings.retrainingFileName;
    case 403: return engineSettings.recognitionFileName;
    case 404: return engineSettings.outputFileName;
    case 405: return engineSettings.distributionFileName;
    case 552: return predictionSettings.inputFilePath();
    case 553: return predictionSettings.resultsFilePath();
    case 554: return "error.tmp";
    case 566: return predictionSettings.batchFileName;
    default: return std::nullopt;
  }
}

// The network as it is when the stop of an operation is shown: later work
// (the next file of a Directory Input run) may have trained it again.
std::string_view NetworkText(engine::NetworkSinceStop network) {
  switch (network) {
    case engine::NetworkSinceStop::cleared: return "the network was cleared.";
    case engine::NetworkSinceStop::asItWas: return "the network is unchanged.";
    case engine::NetworkSinceStop::trainedAgain: break;
  }
  return "the network has been trained again since.";
}

// What the user is told of an engine operation that was stopped.
std::optional<std::string> StopText(engine::StopReason reason, engine::NetworkSinceStop network) {
  switch (reason) {
    case engine::StopReason::outOfMemory: return "Out of memory: " + std::string(NetworkText(network));
    case engine::StopReason::brokenInvariant:
      return "Internal error of the engine: " + std::string(NetworkText(network));
    case engine::StopReason::outputNotWritten:
      return "The output file " + engineSettings.outputFileName +
             " could not be written (is the disk full?): the recognition was stopped.";
    case engine::StopReason::none: break;
  }
  return std::nullopt;
}

// While the stop of an engine operation waits to be shown, the boxes of the
// failure results it turned into stay unshown: they would blame a file.
bool EngineStopPending() { return kv_PendingStopReason() != engine::StopReason::none; }

}  // namespace

ApplicationServices::ApplicationServices(UserInterface& ui, ServiceOperations operations)
    : ui_(ui), operations_(std::move(operations)), records_(RecordsFromSettings()) {}

int ApplicationServices::InformationBox(int code) {
  const auto text = InformationText(code);
  if (!text || EngineStopPending()) return 0;
  return ui_.ShowBox(std::string(kInformationCaption), std::string(*text), UserInterface::Buttons::Ok,
                     UserInterface::Icon::Information);
}

int ApplicationServices::QuestionBox(int code) {
  std::string caption;
  std::string text;
  if (const auto fixed = FixedQuestionFor(code)) {
    caption = fixed->caption;
    text = fixed->text;
  } else if (const auto composedCaption = ComposedQuestionCaption(code)) {
    caption = *composedCaption;
    switch (code) {
      case 330: text = DataFilesQuestion(records_.DataFiles); break;
      case 360: text = BreakerQuestion(records_.BreakerParams); break;
      case 386: text = ShifterQuestion(records_.ShifterParams); break;
      case 535: text = CounterQuestion(records_.CounterParams); break;
      case 551: text = PredictQuestion(); break;
    }
  } else {
    return 0;
  }
  if (EngineStopPending()) return 0;
  return ui_.ShowBox(caption, text, UserInterface::Buttons::YesNo, UserInterface::Icon::Question) == 1 ? 1 : 0;
}

void ApplicationServices::ReportStoppedEngine() {
  const engine::NetworkSinceStop network = kv_NetworkSinceStop();
  if (const auto text = StopText(kv_TakeStopReason(), network)) {
    ui_.ShowBox(std::string(kInformationCaption), *text, UserInterface::Buttons::Ok, UserInterface::Icon::Information);
  }
}

void ApplicationServices::OpenInEditor(int code) {
  if (const auto fileName = FileOfCode(code)) ui_.OpenDocument(*fileName);
}

bool ApplicationServices::RunParameterDialog(int templateId, const platform::DialogTransfer& transfer) {
  const platform::DialogTemplate* dialog = FindDialogTemplate(templateId);
  return dialog && ui_.ExecuteDialog(*dialog, transfer);
}

void ApplicationServices::RunDialog(int code) {
  // The dialog of the code on its record; on OK the texts become settings and
  // the question of the new values informs (its answer is not used).
  const auto runAndApply = [this](int templateId, auto& record, auto apply) {
    if (RunParameterDialog(templateId, TransferOf(record))) QuestionBox(apply(record));
  };
  switch (code) {
    case 330: runAndApply(dlg::kDataFiles, records_.DataFiles, ApplyDataFiles); break;
    case 361: runAndApply(dlg::kBreaker, records_.BreakerParams, ApplyBreaker); break;
    case 386: runAndApply(dlg::kShifter, records_.ShifterParams, ApplyShifter); break;
    case 535: runAndApply(dlg::kCounter, records_.CounterParams, ApplyCounter); break;
    case 551:
      // The dialog shows the file linked last, also when File/Open or an
      // example command linked it.
      records_.PredictParams.InputFile = predictionSettings.inputFileName;
      runAndApply(dlg::kPredict, records_.PredictParams, ApplyPredict);
      break;
    case 411: ResetForExamples(); break;
    default:
      if (IsSymmetryResetCode(code)) ApplySymmetryReset(code, records_);
      break;
  }
}

void ApplicationServices::ResetForExamples() {
  ResetDataFileNames(records_);
  if (operations_.openOutputFile) {
    switch (operations_.openOutputFile()) {
      case OutputFileState::openedAnew: QuestionBox(233); break;
      case OutputFileState::kept: break;
      case OutputFileState::notOpened: InformationBox(46); break;
    }
  }
  ResetBreakerAndSymmetry(records_);
}

std::string ApplicationServices::PredictQuestion() {
  TPredictDialogXfer& predict = records_.PredictParams;
  const bool directoryInput = predict.DirectoryInput == 1;
  std::string text;
  if (directoryInput) {
    if (const auto directory = CurrentDirectoryText()) {
      predict.InputFile = *directory;
    } else {
      text = "  Not a directory!!!";
    }
  }
  text += predict.InputFile + " \n" + predict.OutputFile + " \n Precision = " + predict.Precision +
          " \n Tread =  " + predict.Trend;
  if (predict.FileInput == 1) {
    text += "  \n File Input";
  } else if (directoryInput) {
    text += "  \n Directory Input";
  }
  if (directoryInput) {
    const int count = ScanInputDirectory();
    text += "  \n" + std::to_string(count) + " files (*.txt only) ";
    if (count > 0) text += predictionSettings.inputFileList.front() + " ...";
  }
  return text + "  \n";
}

int ApplicationServices::ScanInputDirectory() {
  // Each file is the input file while it is tested; the linked one is again
  // afterwards, also when the scan was stopped on its way.
  const struct LinkedInput {
    const std::string& name;
    ~LinkedInput() { predictionSettings.inputFileName = name; }
  } linked{records_.PredictParams.InputFile};
  predictionSettings.inputFileList = ListInputFiles([this](const std::string& name) {
    predictionSettings.inputFileName = name;
    return operations_.testInputFile ? operations_.testInputFile() : 1;
  });
  predictionSettings.inputFileCount = static_cast<int>(predictionSettings.inputFileList.size());
  return predictionSettings.inputFileCount;
}
