/*
 * Binds the Data menu's commands and the Example menu's series to the application. Link runs
 * dialog 551, In and Out open the linked files in the editor through message codes 552 and 553,
 * and Test checks the input file and reports the result. Each example series stores its file name
 * as the linked input in both the dialog record and the prediction settings, then opens it. Two
 * batch commands write an example batch file and open it, or show a box when the write fails.
 */
#include <string>

#include "prediction/batch/batch_examples.h"
#include "prediction/input/input_test.h"
#include "prediction/settings.h"
#include "resources/command_ids.h"
#include "services/shell_services.h"
#include "shell/commands/predictor_commands.h"
#include "shell/app/tamrix_app.h"

namespace {

struct ExampleLink {
  int id;
  const char* fileName;
};

// The example series of the Example menu; they lie in the current directory.
constexpr ExampleLink exampleLinks[] = {
    {570, "D_math1a.txt"}, {571, "D_math2a.txt"}, {572, "D_ch3X.txt"},   {573, "D_ch3Y.txt"},
    {574, "D_ch3Z.txt"},   {576, "D_ch3XZ.txt"},  {577, "D_ch3YZ.txt"},  {581, "D_intc1a.txt"},
    {582, "D_intc2a.txt"}, {583, "D_intc3a.txt"}, {584, "D_intc4a.txt"}, {585, "D_intc5a.txt"},
    {586, "a.txt"},
};

void Open(int code) {
  MessageCode = code;
  OpenInEditor();
}

void TestInput() {
  int rows = 0;
  const int result = TestInputFile(rows);
  // The box code is offset from the test result; for example, result 7 shows box 157, and then the
  // echo file 554 is opened.
  MessageCode = 150 + result;
  InformationBox();
  if (result == 7) Open(554);  // the echo up to the invalid character
}

void WriteExampleBatch(bool (*write)()) {
  // Code 566 is set before the write, so it serves both the failure box and the editor that opens
  // on success.
  MessageCode = 566;
  if (!write()) {
    InformationBox();
    return;
  }
  OpenInEditor();
}

}  // namespace

void AddDataCommands(tamrixApp& app) {
  app.addCommand(cmd::kDataLink, [] {
    DialogCode = 551;
    RunDialog();
  });
  app.addCommand(cmd::kDataInput, [] { Open(552); });
  app.addCommand(cmd::kDataOutput, [] { Open(553); });
  app.addCommand(cmd::kDataTest, TestInput);

  for (const ExampleLink& example : exampleLinks) {
    // The name is copied into the closure, and app is captured by reference, so the application
    // must outlive its command table.
    app.addCommand(example.id, [&app, name = std::string(example.fileName)] {
      // The dialog record and the prediction settings both receive the name, so the Link dialog
      // and the next run see the same input file.
      std::string& linked = app.Records().PredictParams.InputFile;
      linked = name;
      predictionSettings.inputFileName = linked;
      Open(552);
    });
  }
  app.addCommand(575, [] { WriteExampleBatch(WriteCash3BatchFile); });
  app.addCommand(578, [] { WriteExampleBatch(WriteDj30BatchFile); });
}
