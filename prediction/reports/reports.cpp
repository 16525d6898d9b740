/*
 * Turns the engine's scored candidate listing into a prediction report. Each public entry fills a
 * Request and calls runReport. runReport picks the destination (the results file, the shared list
 * output, or nothing for a pass), opens the listing, skips its heading and hands it to a
 * ReportWriter. ReportWriter decodes each variable's level into a value and sums weight times
 * value while tracking the heaviest candidate. It then prints the weighted average, the
 * highest-probability row and each variable's error, and for a pass it stores the predicted row in
 * the settings' history.
 */
#include "prediction/reports/reports.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/whole_file.h"
#include "engine/settings.h"
#include "prediction/reports/candidate_listing.h"
#include "prediction/encoders/engine_files.h"
#include "prediction/reports/list_output.h"
#include "prediction/encoders/quantisation.h"
#include "prediction/reports/report_text.h"
#include "prediction/reports/results_file.h"
#include "prediction/settings.h"
#include "progress/work_progress.h"

namespace {

// The file form writes to the results file, the list form to listOutput, and the pass form writes
// nothing and only stores history.
enum class Form { file, list, pass };

// Kinds 1 and 2 list the candidates; kinds 2 and 4 round to whole numbers, but only in linear
// reports. A negative pass means a single prediction.
struct Request {
  int encoding;
  int kind;
  int pass;
  Form form;
  bool growth;  // exponential encoding
};

// One report over the candidates of a listing; `out` is null in the silent form.
class ReportWriter {
 public:
  // Ranges are reserved for the variable count before currentSteps gives one cell width per
  // variable from them.
  ReportWriter(const Request& request, TextWriter* out)
      : request_(request), settings_(predictionSettings), out_(out), variables_(settings_.variableCount),
        levels_(settings_.precision), listsCandidates_(request.kind == 1 || request.kind == 2),
        wholeNumbers_(!request.growth && (request.kind == 2 || request.kind == 4)) {
    settings_.reserveRanges(variables_);
    steps_ = currentSteps(variables_, levels_);
  }

  void write(CandidateListing& listing) {
    if (listsCandidates_) text(reportColumnsLine);
    // The settings record whether the listing held any candidate.
    settings_.lastReportPredicted = listing.nextCandidate();
    if (!settings_.lastReportPredicted) {
      text(reportAdvice);
      // With no candidate, the pass's history row is zeroed over its variables_ + 1 entries,
      // including the weight slot. The N-Average step reads that zero weight as no predicted row.
      if (std::vector<float>* row = passRow()) std::fill(row->begin(), row->begin() + variables_ + 1, 0.0f);
      if (listsCandidates_) text(reportDashLine);
      return;
    }
    std::vector<float> values(variables_), sums(variables_, 0.0f), bestRow(variables_, 0.0f), errors(variables_);
    std::vector<float> plainSums(variables_, 0.0f);
    std::int64_t total = 0, candidates = 0;
    int best = 0;
    do {
      progress::atBoundary();
      for (std::size_t c = 0; c < variables_; ++c) {
        int level = listing.readLevel(levels_, request_.encoding);
        // errors is filled only in the growth branch; linear errors come from steps_ in summarise.
        values[c] = request_.growth ? grownValue(c, level, errors[c]) : linearValue(c, level);
        if (listsCandidates_) text("  ");
      }
      double weight = listing.readWeight();
      if (listsCandidates_) {
        text("     ");
        real(weight);
        text("\n");
      }
      // The sums use the whole-number weight from truncateSaturated, not the real weight printed
      // above.
      int truncated = truncateSaturated(weight);
      for (std::size_t c = 0; c < variables_; ++c) {
        sums[c] += static_cast<float>(truncated) * values[c];
        plainSums[c] += values[c];
      }
      total += truncated;
      ++candidates;
      // The test is strictly greater, so among equal top weights the first candidate listed keeps
      // its row. If no weight is above 0, bestRow stays all zeros and best stays 0.
      if (truncated > best) {
        best = truncated;
        bestRow = values;
      }
    } while (listing.nextCandidate());
    if (listsCandidates_) text(reportDashLine);
    // Weights that sum to 0 (a hand-edited listing) weigh nothing: every
    // candidate then counts alike, so the averages stay defined.
    if (total == 0) {
      sums = plainSums;
      total = candidates;
    }
    // Example: weights 3 and 1 on values 10 and 20 give a sum of 50 and a total of 4, so the
    // average is 12.5.
    summarise(sums, total, bestRow, best, errors);
  }

 private:
  // A linear candidate: the centre of its cell, kept unrounded for printing.
  float linearValue(std::size_t c, int level) {
    long double step = steps_[c];
    // With step 0, every level maps to the minimum. Example: min 10, step 2 and level 3 give value
    // 14 and shown 15, the centre of [14, 16].
    long double value = step > 0 ? (level - 1) * step + settings_.variableMin[c] : settings_.variableMin[c];
    long double shown = value + step / 2;
    if (wholeNumbers_) {
      int number = roundedWhole(shown);
      if (listsCandidates_) whole(number);
      return static_cast<float>(number);
    }
    if (listsCandidates_) real(static_cast<double>(shown));
    return static_cast<float>(shown);
  }

  // An exponential candidate: the base value grown by the centre of the
  // rate's cell; `error` receives half the cell's width at that base.
  float grownValue(std::size_t c, int level, float& error) {
    float step = steps_[c];
    float minimum = settings_.variableMin[c];
    // Example: min rate -0.1, step 0.05 and level 3 give rate 0.0. With base 200, low is 200, high
    // is 210, shown is 205 and error is 5.
    float rate = step > 0 ? static_cast<float>(level - 1) * step + minimum : minimum;
    // Bases sit after the minima in variableMin, at index variables_ + c.
    float base = settings_.variableMin[variables_ + c];
    float low = (1 + rate) * base, high = (1 + rate + step) * base;
    float shown = (low + high) / 2;
    error = (high - low) / 2;
    if (listsCandidates_) real(shown);
    return shown;
  }

  void summarise(const std::vector<float>& sums, std::int64_t total, const std::vector<float>& bestRow, int best,
                 const std::vector<float>& errors) {
    std::vector<float>* row = passRow();
    text(reportAverageLine);
    for (std::size_t c = 0; c < variables_; ++c) {
      // total is nonzero here, because a zero weight sum was replaced by the candidate count,
      // which is at least 1.
      float average = sums[c] / static_cast<float>(total);
      if (request_.growth) {
        moveBase(c, average);
      } else if (wholeNumbers_) {
        int number = roundedWhole(average);
        if (row) (*row)[c] = static_cast<float>(number);
        whole(number);
      } else if (row) {
        (*row)[c] = average;
      }
      // Whole-number reports print only the rounded number; all others, growth included, print the
      // unrounded average.
      if (!wholeNumbers_) real(average);
      text("  ");
    }
    text("\n");
    // The best weight goes in the last slot, index variables_, which the N-Average step tests to
    // tell a predicted row.
    if (row) (*row)[variables_] = static_cast<float>(best);

    text(reportBestLine);
    for (std::size_t c = 0; c < variables_; ++c) {
      if (wholeNumbers_) whole(roundedWhole(bestRow[c]));
      else real(bestRow[c]);
      text("  ");
    }
    whole(best);
    text("\n");

    text(reportErrorLine);
    for (std::size_t c = 0; c < variables_; ++c) {
      // The linear error is half a cell width. The growth error is the one computed for the last
      // candidate read, at that candidate's level.
      real(request_.growth ? errors[c] : steps_[c] / 2);
      text("  ");
    }
    text("\n");
  }

  // The predicted value becomes the next base; a pass keeps the old base
  // and the predicted growth rate against it.
  void moveBase(std::size_t c, float average) {
    // This changes the shared settings, so a later report on them grows from the predicted value.
    float& base = settings_.variableMin[variables_ + c];
    float old = base;
    base = average;
    if (std::vector<float>* row = passRow()) {
      // The stored old base is what the step's table multiplies by (1 + rate). Example: old base
      // 200 and average 210 store the rate 0.05.
      settings_.historyBases.row(static_cast<std::size_t>(request_.pass), variables_)[c] = old;
      (*row)[c] = (average - old) / old;
    }
  }

  // The history row of this pass, or null for a single prediction.
  std::vector<float>* passRow() {
    // Pass k maps to history row trend-1+k; e.g. trend 3 and pass 0 give row 2. A negative pass,
    // or trend 0 at pass 0, yields null.
    long long index = static_cast<long long>(settings_.trend) - 1 + request_.pass;
    if (request_.pass < 0 || index < 0) return nullptr;
    return &settings_.historyRows.row(static_cast<std::size_t>(index), variables_ + 1);
  }

  static int roundedWhole(long double value) { return truncateSaturated(value + 0.5L); }

  // Every output helper does nothing when out_ is null, which is how the pass form stays silent.
  void text(std::string_view line) {
    if (out_) *out_ << line;
  }
  void real(double value) {
    if (out_) out_->real(value);
  }
  void whole(std::int64_t value) {
    if (out_) out_->whole(value);
  }

  const Request request_;
  PredictionSettings& settings_;
  TextWriter* out_;
  const std::size_t variables_;
  const int levels_;
  const bool listsCandidates_;
  const bool wholeNumbers_;
  std::vector<float> steps_;
};

// Returns 0; 1 when the listing or the list output is unavailable; 2 when a growth listing has no
// heading; 3 for a results-file failure.
int runReport(const Request& request) {
  const PredictionSettings& settings = predictionSettings;
  // A report that is not written to its end (the run was stopped, memory ran
  // out) leaves no results file.
  WholeFile results;
  TextWriter* out = nullptr;
  if (request.form == Form::list) {
    // The heading is written before the listing is checked, so a list report names its input file
    // even when it then fails.
    listOutput << reportListHeading << settings.inputFileName << "\n\n";
    out = &listOutput;
  }
  // Growth list and pass forms stop here on a bad listOutput; the linear list form checks only
  // after writing.
  if (request.form != Form::file && request.growth && !listOutput.good()) return 1;
  if (request.form == Form::file) {
    // The results file is created or truncated before the listing is opened.
    OpenResultsFile(results);
    out = &results;
  }
  CandidateListing listing(engineSettings.outputFileName);
  if (request.form == Form::file && !results.isOpen()) return 3;
  // Without a listing to read the results file stays, emptied.
  const auto unread = [&results](int result) {
    results.close();
    return result;
  };
  if (!listing.isOpen()) return unread(1);
  // Without a heading the linear report finds no candidate and gives its advice.
  if (!listing.skipHeading() && request.growth) return unread(2);

  // The pass form gets a null writer, so it only fills history.
  ReportWriter(request, request.form == Form::pass ? nullptr : out).write(listing);
  // Success is decided by close(), so a write error that shows only on close still gives 3.
  if (request.form == Form::file) return results.close() ? 0 : 3;
  if (request.form == Form::list && !listOutput.good()) return 1;
  return 0;
}

}  // namespace

int ReportLinear(int encoding, int kind, int pass) { return runReport({encoding, kind, pass, Form::file, false}); }
int ReportLinearList(int encoding, int kind, int pass) { return runReport({encoding, kind, pass, Form::list, false}); }
int ReportLinearPass(int encoding, int kind, int pass) { return runReport({encoding, kind, pass, Form::pass, false}); }

int ReportExponential(int encoding, int kind, int pass) { return runReport({encoding, kind, pass, Form::file, true}); }
int ReportExponentialList(int encoding, int kind, int pass) {
  return runReport({encoding, kind, pass, Form::list, true});
}
int ReportExponentialPass(int encoding, int kind, int pass) {
  return runReport({encoding, kind, pass, Form::pass, true});
}
