/*
 * Tests PreviewPages, the page state of a print preview: next and previous step one page,
 * showTwoUp shows a pair, oneUp goes back to a single page. Steps replays a string of step letters
 * on a fresh view and records the page text after each step.
 */
#include "platform/print/preview_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Steps: 'n' next, 'p' previous, '1' one page, '2' two pages; the page text after each.
std::vector<std::string> Steps(int pages, const std::string& steps) {
  platform::PreviewPages view;
  // The page count is set before stepping, since next and previous are limited by it.
  view.setMaxPage(pages);
  std::vector<std::string> texts;
  for (char step : steps) {
    if (step == 'n') view.next();
    if (step == 'p') view.previous();
    if (step == '1') view.oneUp();
    if (step == '2') view.showTwoUp();
    texts.push_back(view.text());
  }
  return texts;
}

TEST(PreviewPages, StepWithinTheDocumentOneOrTwoPagesAtATime) {
  struct Case {
    int pages;
    std::string steps;
    std::vector<std::string> texts;
  };
  // Next on the last page stays there; two up on the last page shows it with the one before; with
  // one page, two up still reads "Page 1".
  const std::vector<Case> cases = {
      {5, "nnnnn", {"Page 2", "Page 3", "Page 4", "Page 5", "Page 5"}},
      {5, "ppn", {"Page 1", "Page 1", "Page 2"}},
      {5, "2nnnp", {"Page 1 - 2", "Page 2 - 3", "Page 3 - 4", "Page 4 - 5", "Page 3 - 4"}},
      {5, "nnnn2", {"Page 2", "Page 3", "Page 4", "Page 5", "Page 4 - 5"}},  // the last page steps back
      {5, "2212", {"Page 1 - 2", "Page 1 - 2", "Page 1", "Page 1 - 2"}},
      {1, "2npn1", {"Page 1", "Page 1", "Page 1", "Page 1", "Page 1"}},
      {2, "n2", {"Page 2", "Page 1 - 2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Steps(c.pages, c.steps), c.texts) << c.pages << " pages, " << c.steps;
}

TEST(PreviewPages, ASinglePageBesideTheEmptyPageAndTheEnablers) {
  platform::PreviewPages one;
  one.setMaxPage(1);
  one.showTwoUp();
  EXPECT_EQ(one.firstShown(), 1);
  // A second page of 0 means the pair is shown beside an empty page.
  EXPECT_EQ(one.secondShown(), 0) << "an empty page";
  EXPECT_FALSE(one.canPrevious());
  EXPECT_FALSE(one.canNext());

  platform::PreviewPages five;
  five.setMaxPage(5);
  EXPECT_TRUE(five.canNext());
  five.showTwoUp();
  EXPECT_EQ(five.secondShown(), 2);
  five.oneUp();
  EXPECT_EQ(five.secondShown(), 0);
  // A count of 0 is raised to 1.
  five.setMaxPage(0);
  EXPECT_EQ(five.maxPage(), 1);
}

}  // namespace
