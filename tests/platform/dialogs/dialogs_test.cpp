/*
 * Exercises the clipboard, message boxes, the find and replace dialog, the open and save dialogs
 * and popup menus under the shared test application. Calls that block until a box closes are
 * driven through whenModalOpens, set up first, whose action runs once the box or popup is active,
 * reads what it shows and presses a button so the call returns. The find and replace dialog does
 * not block, so its child widgets are worked on directly and its notifications collected in a
 * vector.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "generous_wait.h"
#include "platform/paint/clipboard.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/dialogs/find_replace_dialog.h"
#include "platform/app/menu.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows/window.h"
#include "platform/windows/window_widget.h"
#include "test_application.h"

namespace {

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { testApplication(); }
};

TEST_F(DialogsTest, ClipboardKeepsTextAndLineBreaks) {
  // The text must come back byte for byte, CR LF pairs included, not turned into bare line feeds.
  ASSERT_TRUE(platform::setClipboardText("bc\r\nde\r\nf\xe9"));
  EXPECT_TRUE(platform::clipboardHasText());
  EXPECT_EQ(platform::clipboardText().value_or(""), "bc\r\nde\r\nf\xe9");
}

TEST_F(DialogsTest, MessageBoxReturnsTheButtonPressed) {
  struct Case {
    platform::MessageButtons buttons;
    QMessageBox::StandardButton press;
    platform::MessageAnswer answer;
  };
  // Each case pairs a set of buttons with the button pressed and the answer showMessage must
  // return for it.
  const Case cases[] = {
      {platform::MessageButtons::Ok, QMessageBox::Ok, platform::MessageAnswer::Ok},
      {platform::MessageButtons::YesNo, QMessageBox::No, platform::MessageAnswer::No},
      {platform::MessageButtons::YesNoCancel, QMessageBox::Yes, platform::MessageAnswer::Yes},
      {platform::MessageButtons::YesNoCancel, QMessageBox::Cancel, platform::MessageAnswer::Cancel},
  };
  for (const Case& c : cases) {
    QString caption, text;
    // Registered before showMessage, which does not return until a button closes the box.
    whenModalOpens([&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle();
      text = box->text();
      box->button(c.press)->click();
    });
    EXPECT_EQ(platform::showMessage(nullptr, "Question?", "Caption", c.buttons, platform::MessageIcon::Stop), c.answer);
    EXPECT_EQ(caption, "Caption");
    EXPECT_EQ(text, "Question?");
  }
}

TEST_F(DialogsTest, MessageBoxShowsItsTextAsPlainText) {
  // Starting at AutoText makes the test fail if the action never ran.
  Qt::TextFormat format = Qt::AutoText;
  whenModalOpens([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    box->button(QMessageBox::Ok)->click();
  });
  // The markup must be shown as it stands, not rendered bold.
  platform::showMessage(nullptr, "<b>report.txt</b>", "Caption", platform::MessageButtons::Ok,
                        platform::MessageIcon::Information);
  EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(DialogsTest, AMessageBoxIsWideEnoughForItsWholeCaption) {
  const std::string caption = "Information about a caption much longer than the text and the button of its box";
  int width = 0;
  int captionWidth = 0;
  whenModalOpens([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    width = box->width();
    // The caption shares the title bar with the window's icon and its three buttons.
    const QFontMetrics metrics(box->font());
    // Six line heights stand for the icon and the three buttons; with a height of 16 the box must
    // be wider than the caption's advance plus 96 pixels.
    captionWidth = metrics.horizontalAdvance(QString::fromStdString(caption)) + 6 * metrics.height();
    box->button(QMessageBox::Ok)->click();
  });
  platform::showMessage(nullptr, "Done!", caption, platform::MessageButtons::Ok, platform::MessageIcon::Information);
  EXPECT_GT(width, captionWidth);
}

TEST_F(DialogsTest, FindDialogReportsEachActionWithItsOptions) {
  platform::Window owner;
  platform::FindReplaceData data;
  std::vector<unsigned> notes;
  // The callback records the flags of every notification the dialog sends, in order.
  platform::FindReplaceDialog dialog(owner, platform::FindReplaceDialog::Kind::Replace, data,
                                     [&](unsigned flags) { notes.push_back(flags); });
  auto* window = platform::widgetOf(owner)->findChild<QDialog*>();
  ASSERT_NE(window, nullptr);
  // The first edit is the find text and the second the replace text, as the checks on data show.
  const QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
  ASSERT_EQ(edits.size(), 2);
  edits[0]->setText("cat");
  edits[1]->setText("dog");
  // Boxes are found by their text: whole word is ticked and match case cleared.
  for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
    if (box->text().contains("whole")) box->setChecked(true);
    if (box->text().contains("case")) box->setChecked(false);
  }
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == "&Replace") button->click();
  }
  ASSERT_EQ(notes.size(), 1u);
  // Down is expected without being set; WholeWord comes from the box and Replace from the button,
  // and no match case flag is present.
  EXPECT_EQ(notes[0], platform::find_flag::Down | platform::find_flag::WholeWord | platform::find_flag::Replace);
  EXPECT_EQ(data.findText, "cat");
  EXPECT_EQ(data.replaceText, "dog");
  EXPECT_EQ(dialog.currentFlags(), notes[0]);
  // Closing sends one more notification, carrying DialogTerm.
  dialog.close();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NE(notes[1] & platform::find_flag::DialogTerm, 0u);
}

// Whether the column lies inside the list and, behind the name, is as wide as its contents.
bool columnShowsWhole(const QTreeView& list, int column) {
  // The section's right edge must lie inside the viewport, and every column after the name must be
  // at least as wide as its widest cell; the name column may be narrower.
  const QHeaderView* header = list.header();
  return header->sectionViewportPosition(column) + header->sectionSize(column) <= list.viewport()->width() &&
         (column == 0 || header->sectionSize(column) >= static_cast<const QAbstractItemView&>(list).sizeHintForColumn(column));
}

// The dialog reads other folders than the one it shows (where it opens, the last visited one, its places);
// the columns must fit the folder shown, here one the user went to, whose size text is among the widest.
TEST_F(DialogsTest, OpenAndSaveAsDialogsShowTheFileListsColumnsWhole) {
  QTemporaryDir shown;
  QFile file(shown.filePath("a text file with a rather long name of its own.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(1023 * 1024 + 1000, 'x'));  // "1023.98 KiB"
  file.close();
  QTemporaryDir elsewhere;
  const QString before = QDir::currentPath();
  // The dialog opens in this other folder, so the fitting is seen after a move to the shown one;
  // the current folder is put back at the end.
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  for (bool open : {true, false}) {
    int sections = 0;
    whenModalOpens([&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* list = dialog->findChild<QTreeView*>("treeView");
      ASSERT_NE(list, nullptr);
      dialog->setDirectory(shown.path());
      // The folder is read in the background, and the columns are fitted once it is.
      const QHeaderView* header = list->header();
      // Polls until the folder has rows and every visible column shows whole, or until
      // kGenerousWaitMs runs out; the columns are then checked one by one so a failure names the
      // column and its widths.
      const bool fitted = QTest::qWaitFor([&] {
        if (list->model()->rowCount(list->rootIndex()) == 0) return false;
        for (int i = 0; i < header->count(); ++i) {
          if (!header->isSectionHidden(i) && !columnShowsWhole(*list, i)) return false;
        }
        return true;
      }, kGenerousWaitMs);
      EXPECT_TRUE(fitted);
      EXPECT_EQ(list->model()->rowCount(list->rootIndex()), 1);
      for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i)) continue;
        ++sections;
        EXPECT_TRUE(columnShowsWhole(*list, i))
            << header->model()->headerData(i, Qt::Horizontal).toString().toStdString() << ": "
            << header->sectionSize(i) << " of " << static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(i);
      }
      dialog->reject();
    });
    // Pairs of description and pattern separated by '|', with a closing '|'.
    const std::string filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|";
    if (open) platform::chooseFileToOpen(nullptr, filter);
    else platform::chooseFileToSave(nullptr, filter);
    EXPECT_GE(sections, 4) << "name, size, type and date";
  }
  QDir::setCurrent(before);
}

TEST_F(DialogsTest, ContextMenuAsksTheChainAndRunsTheChosenCommand) {
  platform::Window window;
  window.resize({200, 100});
  window.show();
  int ran = 0;
  window.addCommand(1, [&] { ran = 1; });
  // Command 2 has a handler, but its enabler returns false.
  window.addCommand(2, [&] { ran = 2; }, [] { return false; });
  std::vector<bool> enabled;
  whenModalOpens([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) enabled.push_back(action->isEnabled());
    menu->actions()[0]->trigger();
    menu->close();
  });
  // Command 3 has no handler, so its item is disabled like Two; triggering the first action runs
  // command 1.
  platform::trackPopupMenu(window, {{"One", 1}, platform::MenuItem::separator(), {"Two", 2}, {"Three", 3}}, {5, 5});
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false}));  // the separator counts as enabled
  EXPECT_EQ(ran, 1);
}

}  // namespace
