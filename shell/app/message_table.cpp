/*
 * Maps message codes to fixed texts through three tables: information boxes, question boxes with
 * both caption and text, and questions whose caption is fixed but whose text is composed from a
 * dialog record. Each lookup is a linear scan that returns the first entry with the code, or
 * nothing when the code is absent. Entry order matters only if a code appears twice. The returned
 * views refer to string literals, or to a constant report text, that last for the whole program.
 * One information entry is taken from the prediction report's advice with its first two characters
 * dropped.
 */
#include "shell/app/message_table.h"

#include <algorithm>
#include <iterator>

#include "prediction/reports/report_text.h"
#include "prediction/runs/prediction_steps.h"

namespace {

// One information box: the code that selects it and the text it shows.
struct InformationEntry {
  int code;
  std::string_view text;
};

// In groups by the commands that show them; the file-test families are a
// base plus the result of a file test.
constexpr InformationEntry kInformationTexts[] = {
    {29, " Neuron Number Error in Retraining File"},
    {32, "Training end! "},
    {33, "Please Test Training File \n Click: Initialization/Test/Training Data File "},
    {35, "Retraining end! "},
    {36, " Please Test Retraining File \n Click: Initialization/Test/Retraining Data File "},
    {37, "Run end! "},
    {38, "Recognition end! "},
    {39, " Please Test Recognition File \n Click: Initialization/Test/Recognition Data File "},
    {46, "Unable to Open Output File "},
    {232, "Output file closed.\n To run again, open a new output file!"},
    {100, "Training File is OK "},
    {101, "Unable to Open Training File "},
    {102, "Training File: Missing Comment Section *...* "},
    {103, "Training File: Comment Section is not Closed "},
    {104, "Training File: Number of Neurons is out of Range "},
    {106, "Training File: No data "},
    {107, "Training File: Invalid Character (other than 0 and 1) "},
    {108, "Training File: Last vector is not complete "},
    {110, "Retraining File is OK "},
    {111, "Unable to Open Retraining File "},
    {112, "Retraining File: Missing Comment Section *...* "},
    {113, "Retraining File: Comment Section is not Closed "},
    {114, "Retraining File: Number of Neurons is out of Range "},
    {115, "Retraining File: Not Consistent with Training File "},
    {116, "Retraining File: No data "},
    {117, "Retraining File: Invalid Character (other than 0 and 1) "},
    {118, "Retraining File: Last vector is not complete "},
    {120, "Recognition File is OK "},
    {121, "Unable to Open Recognition File "},
    {122, "Recognition File: Missing Comment Section *...* "},
    {123, "Recognition File: Comment Section is not Closed "},
    {124, "Recognition File: Number of Neurons is out of Range "},
    {125, "Recognition File: Please test Training file first "},
    {126, "Recognition File: No data "},
    {127, "Recognition File: Invalid Character (other than 0 and 1) "},
    {128, "Recognition File: Two Sections of x's in One Vector "},
    {129, "Recognition File: Last vector is not complete "},
    {130, "User Distribution File is OK "},
    {131, "Unable to Open User Distribution File "},
    {132, " User Distribution File: Missing Comment Section *...* "},
    {133, " User Distribution File: Comment Section is not Closed "},
    {134, " User Distribution File: Number of Neurons is out of Range "},
    {135, " User Distribution File: Number of patterns is out of Range ( <65,000) "},
    {136, " User Distribution File: No data "},
    {137, " User Distribution File: Invalid Character (other than 0 and 1) "},
    {138, " User Distribution File: not enough data "},
    {150, "Input File is OK "},
    {151, "Unable to Open Input File "},
    {152, "Input File: Missing Comment Section *...* "},
    {153, "Input File: Comment Section is not Closed "},
    {154, "Input File: Number of neurons is out of Range "},
    {156, "Input File: No data "},
    {157, "Input File: Invalid Character (other than integers and real numbers) "},
    {158, "Input File: Last row is not complete "},
    {159, "Input File: not enough data! \nFor example, a 10-day prediction requires at least 10 day's data. "},
    {161, "Unable to Open Batch File "},
    {162, "Batch File: Missing Comment Section *...* "},
    {163, "Batch File: Comment Section is not Closed "},
    {164, "Batch: cannot open output file "},
    {165, "Batch: precision < 2 or precision > 10000. "},
    {166, "Batch: trend < 2 or trend > 1000 "},
    {167, "Batch: run code error "},
    {168, "Batch: number of files < 1 or\n number of files > 2000 "},
    {169, "Batch: cannot open input file "},
    {170, "Batch file: not enough files "},
    {555, "Please Test Your Input File \n Click: Initialization/Test Data File "},
    {556, "You have passed the limits on the number of neurons "},
    {557, "Prediction end! "},
    {558, "No more than 65,000 patterns in user-defined distribution file "},
    // A run of several files or passes of which none made a prediction: the
    // advice its report gives, without the blank lines before it.
    {noPredictionMessage, reportAdvice.substr(2)},
    {565, "Cannot find batch file: batch.txt! "},
    {566, "Cannot open batch file! "},
    {390, "Shifter: ZEK is initialized"},
    {399, "Character recognition: ZEKWIN is initialized"},
    {425, " 20 MB Training Data is generated. Depend on your RAM, you may not be able to open the file. Try Wordpad"},
    {428, "Image recognition: ZEKWIN is initialized"},
    {536, "Segment Counter: ZEK is initialized"},
    {391, "Shifter: a vector of more than 100,000 neurons is not supported. No file is written. "},
    {537, "Segment Counter: N must be at least 5 and a vector at most 100,000 neurons. No file is written. "},
};

// Reuses FixedQuestion for both question tables. In the composed table only the caption is ever
// read.
struct QuestionEntry {
  int code;
  FixedQuestion question;
};

// Questions whose caption and text are both fixed, shown with Yes and No.
constexpr QuestionEntry kFixedQuestions[] = {
    {233, {"Information", "New output file is ready!"}},
    {343, {" Retraining", "Retraining takes place after training "}},
    {344, {" Recognition", " The Neural Network is not trained "}},
    {345, {" Recognition", " The Output File is not opened "}},
    {361, {"Line breaker", "No Line Breaker! \n "}},
    {381, {"Information", "unable to open training file "}},
    {382, {"Information", "unable to open retraining file "}},
    {383, {"Information", "unable to open recognition file "}},
    {435, {"Information", "unable to user-defined distribution file "}},
    {447, {"Information", "unable to open user distribution file "}},
    {487, {" Recognition", " Please Test User Distribution File \n Click: Initialization/Test/User Distribution File "}},
};

// The text parts are left empty because the text is composed at run time. Codes 330, 360, 386 and
// 535 match the composers declared in question_texts.h.
constexpr QuestionEntry kComposedCaptions[] = {
    {330, {"Data File Names", {}}}, {360, {"Line breaker", {}}},
    {386, {"Shifter", {}}},         {535, {"Segment Counter", {}}},
    {551, {"Predict Data File/Data Range", {}}},
};

// The array size n is deduced from the table, so one template serves all three tables without a
// separate count.
template <typename Entry, std::size_t n>
const Entry* FindCode(const Entry (&table)[n], int code) {
  // A linear search: with codes 101 and 111 both present, FindCode(kInformationTexts, 111) stops
  // at the first entry whose code equals 111.
  const Entry* found =
      std::find_if(std::begin(table), std::end(table), [code](const Entry& entry) { return entry.code == code; });
  // find_if returns the end iterator when no entry matches; that case is turned into nullptr so
  // callers can test it directly.
  return found == std::end(table) ? nullptr : found;
}

}  // namespace

// Used with kInformationCaption and an OK button; an unknown code gives nullopt, not an empty
// text.
std::optional<std::string_view> InformationText(int code) {
  if (const auto* entry = FindCode(kInformationTexts, code)) return entry->text;
  return std::nullopt;
}

// Returns a copy of the caption and text pair; both views still point into the table's literals.
std::optional<FixedQuestion> FixedQuestionFor(int code) {
  if (const auto* entry = FindCode(kFixedQuestions, code)) return entry->question;
  return std::nullopt;
}

// Gives only the caption; the caller has to compose the text from the dialog record.
std::optional<std::string_view> ComposedQuestionCaption(int code) {
  if (const auto* entry = FindCode(kComposedCaptions, code)) return entry->question.caption;
  return std::nullopt;
}
