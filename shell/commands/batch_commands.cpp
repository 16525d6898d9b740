/*
 * Registers the three batch commands under codes 565, 566 and 567: opening the batch file in the
 * editor, saving one from the prediction dialog's record, and running it. The shared MessageCode
 * is set before InformationBox or OpenInEditor is called, so it selects what they show.
 */
#include <string>

#include "prediction/batch/batch_files.h"
#include "prediction/settings.h"
#include "prediction/input/text_reader.h"
#include "services/shell_services.h"
#include "shell/app/message_table.h"
#include "shell/commands/predictor_commands.h"
#include "shell/app/tamrix_app.h"

namespace {

void OpenBatchFile() {
  // When the batch file opens, code 566 goes to the editor; otherwise 565 shows "Cannot find batch
  // file: batch.txt!".
  MessageCode = TextReader(predictionSettings.batchFileName).isOpen() ? 566 : 565;
  if (MessageCode == 565) InformationBox();
  else OpenInEditor();
}

// Names with white space that Batch/Save wrote, which Batch/Run would split.
std::string BlankNamesWarning(const std::vector<std::string>& names) {
  // Called only with a non-empty list. For three names it quotes the first and adds "2 more names
  // hold white space.".
  std::string text = "Batch file: the name \"" + names.front() +
                     "\" holds white space; Batch/Run reads it as more than one word. ";
  if (names.size() > 1) text += "\n" + std::to_string(names.size() - 1) + " more names hold white space. ";
  return text;
}

void SaveBatch(tamrixApp& app) {
  // Set first so that a failed write shows "Cannot open batch file!".
  MessageCode = 566;
  const BatchSave save = SaveBatchFile(InputChoiceOf(LinkOf(app.Records().PredictParams)));
  if (!save.written) {
    InformationBox();
    return;
  }
  if (!save.namesWithBlanks.empty()) {
    app.ShowBox(std::string(kInformationCaption), BlankNamesWarning(save.namesWithBlanks),
                UserInterface::Buttons::Ok, UserInterface::Icon::Information);
  }
  OpenInEditor();
}

}  // namespace

void AddBatchCommands(tamrixApp& app) {
  app.addCommand(565, OpenBatchFile);
  app.addCommand(566, [&app] { SaveBatch(app); });
  app.addCommand(567, [&app] {
    // The link is built from the current record each time the command runs.
    PredictionLink link = LinkOf(app.Records().PredictParams);
    RunBatchFile(link);
  });
}
