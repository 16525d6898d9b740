/*
 * Drives the find and replace dialogs of an editor window through their buttons, check boxes and
 * radio buttons. It checks the resulting selection, caret, text and command enablers. Each test
 * opens a window through the fixture and fills its text. It then runs EditFind or EditReplace to
 * raise a dialog, types into the dialog's line edits and clicks a button by its caption.
 * EditFindNext then repeats the search without touching the dialog. The helpers find widgets only
 * by type and text, so they depend on captions such as "&Find Next", "Replace &All" and "&Up".
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editor/window/command_ids.h"
#include "editor_fixture.h"

namespace {

namespace command = editor::command;

class SearchTest : public EditorWindowTest {
 protected:
  // The open dialog (a closed one may linger until the event loop deletes it).
  QDialog* Dialog() {
    // Only direct children of the window widget are searched, and the first visible one is
    // returned, so a dialog that was closed but not yet deleted is passed over.
    for (QDialog* dialog : Widget()->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (dialog->isVisible()) return dialog;
    }
    return nullptr;
  }
  // Assumes the command raised a visible dialog, since Dialog() is used without a null check. The
  // first line edit takes the search text and a second one, when present, the replacement, so the
  // Find dialog ignores replace.
  QDialog* OpenDialog(platform::CommandId id, const QString& find, const QString& replace = {}) {
    EXPECT_TRUE(Window().runCommand(id));
    QDialog* dialog = Dialog();
    const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
    edits[0]->setText(find);
    if (edits.size() > 1) edits[1]->setText(replace);
    return dialog;
  }
  void Click(QDialog* dialog, const QString& caption) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      // Returns at the first button whose caption matches exactly, mnemonic ampersand included;
      // when none matches, a failure naming the caption is recorded.
      if (button->text() == caption) return button->click();
    }
    ADD_FAILURE() << caption.toStdString();
  }
  void Check(QDialog* dialog, const QString& part, bool on) {
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
      // Matches by substring and sets every matching box, so "whole" reaches the whole-word option
      // without its full caption.
      if (box->text().contains(part)) box->setChecked(on);
    }
  }
  // Columns only, so it is meaningful only for the one-line texts these tests use.
  std::pair<int, int> Selection() { return {Doc().SelStart().GetColumn(), Doc().SelEnd().GetColumn()}; }
};

TEST_F(SearchTest, FindNextWalksFromMatchToMatchIncludingOverlaps) {
  Open();
  SetText("aaaa");
  QDialog* find = OpenDialog(command::EditFind, "aa");
  Click(find, "&Find Next");
  // From the caret at column 0, the match at the caret is passed over (as in the replace test
  // below), so the first "aa" found spans columns 1 to 3. F3 then finds the overlapping one at 2
  // to 4.
  EXPECT_EQ(Selection(), std::make_pair(1, 3));
  Window().runCommand(command::EditFindNext);  // F3
  EXPECT_EQ(Selection(), std::make_pair(2, 4));
  Window().runCommand(command::EditFindNext);
  // With no further match, the selection is dropped and the caret is left at column 2.
  EXPECT_FALSE(Doc().HasSelection());
  EXPECT_EQ(Doc().Caret().GetColumn(), 2);
}

TEST_F(SearchTest, EnablersFollowTheOpenDialog) {
  Open();
  EXPECT_TRUE(Window().commandEnabled(command::EditFind));
  EXPECT_FALSE(Window().commandEnabled(command::EditFindNext));
  OpenDialog(command::EditFind, "x");
  // While a search dialog is open, its own command is disabled and Find Next is enabled.
  EXPECT_FALSE(Window().commandEnabled(command::EditFind));
  EXPECT_TRUE(Window().commandEnabled(command::EditReplace));
  EXPECT_TRUE(Window().commandEnabled(command::EditFindNext));
  // Replace closes the Find dialog: one search dialog at a time.
  OpenDialog(command::EditReplace, "x");
  EXPECT_EQ(Window().SearchDialog()->kind(), platform::FindReplaceDialog::Kind::Replace);
  EXPECT_TRUE(Window().commandEnabled(command::EditFind));
  EXPECT_FALSE(Window().commandEnabled(command::EditReplace));
  int open = 0;
  // Counts visible dialogs among all descendants, not only direct children, to show the Find
  // dialog really closed.
  for (QDialog* dialog : Widget()->findChildren<QDialog*>()) open += dialog->isVisible() ? 1 : 0;
  EXPECT_EQ(open, 1);
  Click(Dialog(), "Cancel");
  // Cancel leaves the window with no search dialog, and Find Next is disabled again.
  EXPECT_EQ(Window().SearchDialog(), nullptr);
  EXPECT_FALSE(Window().commandEnabled(command::EditFindNext));
}

TEST_F(SearchTest, WholeWordSkipsPartsOfWords) {
  Open();
  SetText("concat a cat.");
  QDialog* find = OpenDialog(command::EditFind, "cat");
  Check(find, "whole", true);
  Click(find, "&Find Next");
  // The "cat" inside "concat" (columns 3 to 6) is skipped, and the one followed by a period is
  // taken.
  EXPECT_EQ(Selection(), std::make_pair(9, 12));
}

TEST_F(SearchTest, ReplaceAllReplacesEveryOccurrence) {
  struct Case {
    std::string text, find, replace, result;
  };
  // Cases: every occurrence is replaced; an empty replacement deletes, on every line; and matching
  // is case-sensitive, so "Cat" stays.
  const Case cases[] = {{"aaa", "a", "b", "bbb"}, {"xaxbx\nx", "x", "", "ab\n"}, {"Cat cat", "cat", "dog", "Cat dog"}};
  for (const Case& c : cases) {
    Open();
    SetText(c.text);
    Press(Qt::Key_End, Qt::ControlModifier);  // occurrences before the caret are replaced too
    QDialog* replace = OpenDialog(command::EditReplace, QString::fromStdString(c.find), QString::fromStdString(c.replace));
    Click(replace, "Replace &All");
    EXPECT_EQ(Text(), c.result);
    Window().runCommand(command::EditUndo);
  }
}

TEST_F(SearchTest, ReplaceThenNextReplacesTheFollowingOccurrence) {
  Open();
  SetText("one two one two one");
  QDialog* replace = OpenDialog(command::EditReplace, "one", "1");
  Click(replace, "&Replace");
  EXPECT_EQ(Text(), "one two 1 two one");  // the search skips the match at the caret
  Window().runCommand(command::EditFindNext);
  // With the Replace dialog still open, Find Next replaces the next match rather than only
  // selecting it.
  EXPECT_EQ(Text(), "one two 1 two 1");
}

TEST_F(SearchTest, UpwardReplaceTakesTheNearestEarlierOccurrence) {
  Open();
  SetText("ab ab ab");
  Press(Qt::Key_End);
  QDialog* replace = OpenDialog(command::EditReplace, "ab", "X");
  for (QRadioButton* up : replace->findChildren<QRadioButton*>()) {
    if (up->text() == "&Up") up->setChecked(true);
  }
  Click(replace, "&Replace");
  // Searching up from the end takes the last "ab", at columns 6 to 8.
  EXPECT_EQ(Text(), "ab ab X");
}

}  // namespace
