/*
 * Drives the Sets menu of a running app as a user does and checks the documents and files its
 * commands leave behind. ChooseSet opens a submenu and triggers an item in it, and each test then
 * checks the open document titles and the files on disk.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/output_file.h"
#include "running_app.h"

namespace {

// Chooses popup > submenu > item of the Sets menu as the mouse does.
void ChooseSet(RunningApp& running, const QString& submenu, const QString& item) {
  QMenu* sets = running.popup("Sets");
  ASSERT_NE(sets, nullptr);
  for (QAction* group : sets->actions()) {
    if (group->menu() == nullptr || group->text() != submenu) continue;
    // Emitting aboutToShow before reading the items lets the submenu refresh them as an opened
    // menu would. A matching item found disabled fails the test and returns at once.
    emit group->menu()->aboutToShow();
    for (QAction* action : group->menu()->actions()) {
      if (action->text() == item) {
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
      }
    }
  }
  running.settle();
}

TEST(SetsMenu, TwoBitsXorOpensTheThreeFilesItWrote) {
  RunningApp running;
  BoxSeen seen;
  // The message box that follows the XOR command is read and answered No. Only the first and third
  // document titles are checked.
  WhenModalAppears([&seen](QWidget* box) { seen = ReadAndAnswer(box, QMessageBox::No); },
                   [&running] { ChooseSet(running, "XOR", "2 Bits XOR"); });
  EXPECT_EQ(seen.text, "New output file is ready!");
  const std::vector<std::string> titles = running.documentTitles();
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_NE(titles[0].find("example1.rec"), std::string::npos) << titles[0];
  EXPECT_NE(titles[2].find("example1.trn"), std::string::npos) << titles[2];
  EXPECT_TRUE(std::filesystem::exists("example1.rtn"));
  kv_CloseOutputFile();
}

TEST(SetsMenu, OpeningAFileFromTheSetsMenuMakesADocument) {
  RunningApp running;
  ChooseSet(running, "Open", "User-Distribution File");
  ASSERT_EQ(running.documentTitles().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists("example1.usd"));
}

}  // namespace
