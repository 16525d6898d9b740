/*
 * Tests the main frame of the MDI editor by driving a whole running program through RunningApp.
 * They cover its title, menu bar and the enabled state of its menu items, its icon, the control
 * bar, the status bar's fields and indicators, keyboard routing, closing documents, and how
 * exceptions that leave a command are reported. Each test builds its own RunningApp and acts
 * through menus (choose), commands (sendCommand) or synthetic key, mouse and widget events. It
 * calls settle before reading state that depends on queued work. Modal boxes are handled with
 * WhenModalAppears, which takes a handler for the box and then the action that raises it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "editor/window/tamrix_window.h"
#include "generous_wait.h"
#include "platform/windows/control_bar.h"
#include "platform/windows/mdi_frame.h"
#include "platform/windows/status_bar.h"
#include "prediction/settings.h"
#include "resources/command_ids.h"
#include "resources/string_table.h"
#include "running_app.h"

namespace {

TEST(MainWindow, IsTitledWithTheProgramsNameAndCarriesTheMenuBarOfPopups) {
  RunningApp running;
  EXPECT_EQ(running.frame().title(), "Quentivar Vantorique");
  EXPECT_EQ(running.window()->windowTitle(), "Quentivar Vantorique");
  QStringList captions;
  // Captions are compared with their ampersand mnemonics removed and joined by bars, so one string
  // shows the order of the popups and any extra or missing one.
  for (QAction* action : running.window()->menuBar()->actions()) captions << action->text().remove('&');
  EXPECT_EQ(captions.join('|').toStdString(),
            "File|Edit|Data|Initialization|Run|Real|Integer|AvgMax|3-Average|10-Average|Batch|Example|Sets|Window|Help");
}

// The program's icon on the main window (title bar, task switcher) is the picture of the about box; the
// document windows keep an icon of their own.
TEST(MainWindow, CarriesTheProgramsIconWhichTheAboutBoxShowsAndNotTheDocuments) {
  RunningApp running;
  const QIcon icon = running.window()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  // aboutPicture stays null unless the about box has a label with a pixmap, and the ASSERT after
  // the box then stops the test before it compares against an empty image.
  QImage aboutPicture;
  WhenModalAppears(
      [&aboutPicture](QWidget* about) {
        for (const QLabel* label : about->findChildren<QLabel*>()) {
          // If several labels carry pixmaps, the last one found is kept.
          if (!label->pixmap().isNull()) aboutPicture = label->pixmap().toImage();
        }
        about->close();
      },
      [&running] { running.frame().sendCommand(cmd::kHelpAbout); });
  ASSERT_FALSE(aboutPicture.isNull());
  // The icon is rendered at the picture's own size so the two images can be compared pixel for
  // pixel.
  EXPECT_EQ(icon.pixmap(aboutPicture.size()).toImage(), aboutPicture);

  running.choose("File", "New");
  // findChildren searches the whole window, so exactly one QMdiSubWindow must exist after one
  // File/New.
  const QList<QMdiSubWindow*> documents = running.window()->findChildren<QMdiSubWindow*>();
  ASSERT_EQ(documents.size(), 1);
  const QIcon documentIcon = documents.front()->windowIcon();
  ASSERT_FALSE(documentIcon.isNull());
  EXPECT_NE(documentIcon.pixmap(aboutPicture.size()).toImage(), aboutPicture);
}

TEST(MainWindow, WithoutADocumentOnlyTheClientFrameAndApplicationCommandsAreEnabled) {
  RunningApp running;
  // popupItems gives each item's text, with " (disabled)" appended when the item is disabled and
  // "-" for a separator, as the expected lists show.
  EXPECT_EQ(running.popupItems("File"),
            (std::vector<std::string>{"New", "Open...", "Close (disabled)", "-", "Save (disabled)",
                                      "Save As... (disabled)", "Revert to Saved (disabled)", "-",
                                      "Print Preview... (disabled)", "Print... (disabled)",
                                      "Print Setup... (disabled)", "-", "Exit"}));
  // Edit is not listed item by item; each entry need only be a separator or disabled.
  for (const std::string& item : running.popupItems("Edit")) {
    EXPECT_TRUE(item == "-" || item.ends_with("(disabled)")) << item;
  }
  // With no document, Window holds only its four commands and no document list.
  EXPECT_EQ(running.popupItems("Window"),
            (std::vector<std::string>{"Cascade", "Tile", "Arrange Icons", "Close All"}));
  EXPECT_EQ(running.popupItems("Help"),
            (std::vector<std::string>{"Contents", "Using help", "-", "Note", "About..."}));
}

TEST(MainWindow, WithADocumentItsCommandsAreEnabledByTheDocumentsEnablers) {
  RunningApp running;
  running.choose("File", "New");
  const std::vector<std::string> file = running.popupItems("File");
  // The indices follow the File layout shown in the previous test: 2 is Close, 4 Save, 5 Save As
  // and 6 Revert, with a separator at 3.
  EXPECT_EQ(file[2], "Close");
  EXPECT_EQ(file[4], "Save (disabled)") << "an untitled unmodified document";
  EXPECT_EQ(file[5], "Save As...");
  EXPECT_EQ(file[6], "Revert to Saved (disabled)");
  const std::vector<std::string> edit = running.popupItems("Edit");
  // Edit entries carry their accelerator text after a tab.
  EXPECT_EQ(edit[0], "Undo\tAlt+BkSp (disabled)");
  EXPECT_EQ(edit[2], "Cut\tShift+Del (disabled)");
  EXPECT_EQ(edit[6], "Clear All\tCtrl+Del");
  EXPECT_EQ(edit[7], "Select All");
  EXPECT_EQ(edit[14], "Font...");
  const std::vector<std::string> window = running.popupItems("Window");
  // Four commands, a separator and the entry for the one document make six, and the document entry
  // is numbered from 1.
  ASSERT_EQ(window.size(), 6u) << "the document list follows the commands";
  EXPECT_EQ(window[5], "1 Untitled");
}

TEST(MainWindow, FileNewFollowsAMaximisedActiveDocument) {
  RunningApp running;
  running.choose("File", "New");
  // Maximizing the first document before the second New checks that the new child takes over the
  // maximized state.
  running.frame().client().activeChild()->setMaximized(true);
  running.choose("File", "New");
  platform::MdiChild* newest = running.frame().client().activeChild();
  EXPECT_EQ(newest->title(), "Untitled");
  EXPECT_TRUE(newest->isMaximized());
}

TEST(MainWindow, TheStatusBarFollowsTheCaretAndTheSizeWhileTyping) {
  RunningApp running;
  running.choose("File", "New");
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClicks(focus, "abc");
  QTest::keyClick(focus, Qt::Key_Return);
  QTest::keyClicks(focus, "de");
  running.settle();
  platform::StatusBar& bar = *running.app().StatusBar;
  EXPECT_EQ(bar.fieldText(1), "2:3");
  // Each line end counts as CR LF, a final one included as the message says: 3 + 2 + 2 + 2 = 9.
  EXPECT_EQ(bar.fieldText(2), "9") << "abc CR LF de CR LF";
  EXPECT_FALSE(bar.indicatorOn(platform::Indicator::Overtype));
  QTest::keyClick(focus, Qt::Key_Insert);
  // Insert toggles the overtype indicator, and it is read at once without settle.
  EXPECT_TRUE(bar.indicatorOn(platform::Indicator::Overtype));
}

TEST(MainWindow, TheControlBarHoldsNineteenButtonsThatFollowTheirCommandsAndShowTheirHints) {
  RunningApp running;
  platform::ControlBar& bar = running.frame().controlBar();
  ASSERT_EQ(bar.buttonCount(), 19);
  const std::vector<int> ids = {24331, 24332, 24333, 551,   552,   553,   555,   557,   556,  558,
                                560,   559,   24322, 24323, 24324, 24321, 24337, 24340, 2001};
  // Each button's command must match the list in order, and the string table must hold a text for
  // that command.
  for (int i = 0; i < bar.buttonCount(); ++i) {
    EXPECT_EQ(bar.buttonCommand(i), ids[i]);
    EXPECT_TRUE(LoadString(ids[i]).has_value()) << ids[i];
  }
  // States are read after an explicit updateCommandStates so that they reflect the present state,
  // which has no document and so has Save off.
  running.frame().updateCommandStates();
  EXPECT_TRUE(bar.buttonEnabled(0));   // New
  EXPECT_FALSE(bar.buttonEnabled(2));  // Save
  EXPECT_TRUE(bar.buttonEnabled(18));  // Help Contents

  // Clicking button 0 opens one document, as File/New does.
  bar.click(0);
  running.settle();
  EXPECT_EQ(running.documentTitles().size(), 1u);

  // Buttons are found by the object name "button-" followed by their command id.
  QWidget* openButton = running.window()->findChild<QWidget*>("button-24332");
  ASSERT_NE(openButton, nullptr);
  // Enter and Leave events are sent directly in place of a real mouse: on Enter the message field
  // shows the button's hint, and on Leave it is cleared.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(openButton, &enter);
  EXPECT_EQ(running.app().StatusBar->fieldText(0), "Opens an existing document");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(openButton, &leave);
  EXPECT_EQ(running.app().StatusBar->fieldText(0), "");
}

TEST(MainWindow, EveryControlBarButtonCarriesAPictureAndItsHintAsTooltip) {
  RunningApp running;
  platform::ControlBar& bar = running.frame().controlBar();
  struct Button {
    int id;
    const char* hint;
  };
  // The table's order is the order of the buttons on the bar, and hints are compared with tooltips
  // verbatim, trailing spaces included.
  const Button buttons[] = {
      {24331, "Creates a new document"},
      {24332, "Opens an existing document"},
      {24333, "Saves this document"},
      {551, "Specify the input, trend and precision"},
      {552, "Open the input data file"},
      {553, "Open the results of the last prediction"},
      {555, "Predict b of [a, b] and data is quantized by (b-a)/N "},
      {557, "Predict the canter of [a, b] and data is quantized by (b-a)/N "},
      {556, "Predict a of [a, b] and data is quantized by (b-a)/N "},
      {558, "Predict b of [a, b] and the growth rates are quantized by (b-a)/N "},
      {560, "Predict the center of [a, b] and the growth rates are quantized by (b-a)/N "},
      {559, "Predict a of [a, b] and the growth rates are quantized by (b-a)/N "},
      {24322, "Cuts the selection and puts it on the Clipboard"},
      {24323, "Copies the selection and puts it on the Clipboard"},
      {24324, "Inserts the clipboard contents at the insertion point"},
      {24321, "Reverses the last operation"},
      {24337, "Print this document"},
      {24340, "Display full pages as read-only"},
      {2001, "Help table of contents"},
  };
  ASSERT_EQ(bar.buttonCount(), static_cast<int>(std::size(buttons)));
  for (int i = 0; i < bar.buttonCount(); ++i) {
    EXPECT_EQ(bar.buttonCommand(i), buttons[i].id);
    EXPECT_TRUE(bar.buttonHasPicture(i)) << buttons[i].id;
    EXPECT_EQ(bar.buttonToolTip(i), buttons[i].hint) << buttons[i].id;
  }
}

// The status bar's fields behind the message field, left to right, with the ones shown.
TEST(MainWindow, InANarrowWindowTheStatusFieldsDropOutFromTheRightInsteadOfOverlapping) {
  RunningApp running;
  running.choose("File", "New");
  QStatusBar* bar = running.window()->statusBar();
  const QStringList names = {"status-field-1", "status-field-2", "status-indicator-CAPS", "status-indicator-NUM",
                             "status-indicator-OVR"};
  // A long message in field 0 makes the message field compete for room with the fields behind it.
  running.app().StatusBar->setFieldText(0, "Predict the center of [a, b] and the growth rates are quantized");
  // The width of field 1 at the default window size gives the widths of 5, 3 and 1 fields tried
  // below.
  const int fieldWidth = bar->findChild<QLabel*>("status-field-1")->width();
  int shownBefore = 5;
  // Widths run from wide to narrow, so the number of fields shown must never rise from one width
  // to the next.
  for (int width : {2000, 600, 5 * fieldWidth, 3 * fieldWidth, fieldWidth, 40}) {
    running.window()->resize(width, 400);
    running.settle();
    int shown = 0;
    int right = 0;
    // droppedBefore turns true at the first hidden field, and a visible field after it would mean
    // a field vanished from the middle rather than from the right.
    bool droppedBefore = false;
    for (const QString& name : names) {
      auto* field = bar->findChild<QLabel*>(name);
      ASSERT_NE(field, nullptr) << name.toStdString();
      if (!field->isVisible()) {
        droppedBefore = true;
        continue;
      }
      EXPECT_FALSE(droppedBefore) << "fields drop out from the right; width " << width;
      // right is one past the previous visible field's right edge, so a field ending at x=99 sets
      // right to 100 and the next must start at 100 or later.
      EXPECT_GE(field->geometry().left(), right) << name.toStdString() << " overlaps; width " << width;
      right = field->geometry().right() + 1;
      ++shown;
    }
    // The last visible field must also end inside the bar.
    EXPECT_LE(right, bar->width()) << "width " << width;
    if (width >= 600) {
      EXPECT_EQ(shown, 5) << "width " << width;
    }
    EXPECT_LE(shown, shownBefore) << "width " << width;
    shownBefore = shown;
  }
  // After the loop, shownBefore holds the count at the narrowest width, 40.
  EXPECT_LT(shownBefore, 5) << "the narrowest window shows fewer fields";
}

// The texts of the form (any digits in place of its digits): each digit throughout.
std::vector<std::string> EveryDigitIn(const std::string& form) {
  // Each form yields ten texts, one per digit, with non-digits kept; for example "12:345" gives
  // "00:000", "11:111" and so on up to "99:999".
  std::vector<std::string> texts;
  for (char digit = '0'; digit <= '9'; ++digit) {
    std::string text = form;
    for (char& c : text) {
      if (c >= '0' && c <= '9') c = digit;
    }
    texts.push_back(text);
  }
  return texts;
}

// Every text a field of the status bar can get shows whole: the caret and the size at the most a document
// can have, with any digits, the size of a file of nine digits, and the text of each indicator.
TEST(MainWindow, EveryStatusFieldHoldsTheWidestTextItCanShow) {
  RunningApp running;
  // A window 3000 pixels wide leaves room for every field, so a clipped text can only come from
  // the field's own width.
  running.window()->resize(3000, 400);
  running.settle();
  QStatusBar* bar = running.window()->statusBar();
  platform::StatusBar& status = *running.app().StatusBar;
  const auto expectWhole = [bar](const QString& name, const std::string& text) {
    auto* field = bar->findChild<QLabel*>(name);
    ASSERT_NE(field, nullptr) << name.toStdString();
    EXPECT_TRUE(field->isVisible()) << name.toStdString();
    EXPECT_EQ(field->text().toStdString(), text);
    // The room is the contents width less the margin on both sides, and the text's advance in the
    // label's own font must fit in it.
    const int room = field->contentsRect().width() - 2 * field->margin();
    EXPECT_GE(room, field->fontMetrics().horizontalAdvance(field->text())) << name.toStdString() << ": " << text;
  };
  struct Field {
    int position;
    std::vector<std::string> texts;
  };
  // Digits can differ in width by font, so the caret and size fields are each tried with every
  // digit filling the widest forms the editor reports.
  std::vector<Field> fields = {{1, EveryDigitIn(editor::WidestCaretReport())},
                               {2, EveryDigitIn(editor::WidestSizeReport())}};
  // One nine-digit size is added to the size field's texts besides the repeated-digit ones.
  fields[1].texts.push_back("661380317");
  for (const Field& field : fields) {
    for (const std::string& text : field.texts) {
      status.setFieldText(field.position, text);
      // Field names are "status-field-" plus the position, the same names the narrow-window test
      // looks up.
      expectWhole(QStringLiteral("status-field-%1").arg(field.position), text);
    }
  }
  const std::pair<platform::Indicator, const char*> indicators[] = {
      {platform::Indicator::CapsLock, "CAPS"}, {platform::Indicator::NumLock, "NUM"}, {platform::Indicator::Overtype, "OVR"}};
  for (const auto& [indicator, text] : indicators) {
    // Each indicator is switched on so that its label shows its text, and it stays on while the
    // next one is checked.
    status.setIndicator(indicator, true);
    expectWhole(QStringLiteral("status-indicator-%1").arg(QLatin1String(text)), text);
  }
}

TEST(MainWindow, TheHighlightedMenuItemShowsItsHintInTheMessageField) {
  RunningApp running;
  QMenu* window = running.popup("Window");
  // The menu's signals are emitted directly instead of opening it: hovering action 1 puts Tile's
  // hint into field 0, and aboutToHide clears it.
  emit window->aboutToShow();
  emit window->hovered(window->actions()[1]);
  EXPECT_EQ(running.app().StatusBar->fieldText(0), "Tiles open windows");
  emit window->aboutToHide();
  EXPECT_EQ(running.app().StatusBar->fieldText(0), "");
}

TEST(MainWindow, AcceleratorsReachTheFrameBeforeTheEditor) {
  RunningApp running;
  running.choose("File", "New");
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClicks(focus, "hello");
  // Ctrl+Del is typed into the editor widget yet Clear All runs, so the frame handles its
  // accelerator before the editor gets the key.
  QTest::keyClick(focus, Qt::Key_Delete, Qt::ControlModifier);  // Clear All
  running.settle();
  // After Clear All only the empty line's CR LF remains, a size of 2.
  EXPECT_EQ(running.app().StatusBar->fieldText(2), "2") << "one empty line";
  QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);  // Undo
  running.settle();
  // Undo brings back "hello" and its line end, 5 + 2 = 7.
  EXPECT_EQ(running.app().StatusBar->fieldText(2), "7");
}

TEST(MainWindow, WindowCommandsArrangeAndCloseAllDocuments) {
  RunningApp running;
  running.choose("File", "New");
  running.choose("File", "New");
  // Tile and Cascade run with two documents open before Close All, and only Close All's outcome is
  // checked.
  running.choose("Window", "Tile");
  running.choose("Window", "Cascade");
  running.choose("Window", "Close All");
  running.settle();
  EXPECT_TRUE(running.documentTitles().empty());
}

// With no document left there is no caret, size or typing mode to show,
// however the last one went.
TEST(MainWindow, WithoutADocumentTheCaretAndSizeFieldsAreEmpty) {
  // Each way of closing runs in a fresh RunningApp, named by SCOPED_TRACE so that a failure shows
  // which way it was.
  const std::vector<std::pair<const char*, std::function<void(RunningApp&)>>> closes = {
      {"Window/Close All", [](RunningApp& r) { r.choose("Window", "Close All"); }},
      {"File/Close, twice", [](RunningApp& r) {
         r.choose("File", "Close");
         // Settling between the two Closes lets the first close finish, so that the second acts on
         // the remaining document.
         r.settle();
         r.choose("File", "Close");
       }},
  };
  for (const auto& [how, close] : closes) {
    SCOPED_TRACE(how);
    RunningApp running;
    running.choose("File", "New");
    running.choose("File", "New");
    // Insert turns overtype on in the active document, so the indicator must later be cleared by
    // the closing and not left over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    platform::StatusBar& bar = *running.app().StatusBar;
    // "1:1" confirms that the fields follow the new empty document and gives them something to
    // clear.
    ASSERT_EQ(bar.fieldText(1), "1:1");
    close(running);
    running.settle();
    ASSERT_TRUE(running.documentTitles().empty());
    EXPECT_EQ(bar.fieldText(1), "");
    EXPECT_EQ(bar.fieldText(2), "");
    EXPECT_FALSE(bar.indicatorOn(platform::Indicator::Overtype));
  }
}

// Alt+F opens File; Escape closes it and gives the keyboard back to the
// document, so that a letter typed next is text, not a menu's mnemonic.
TEST(MainWindow, AfterEscapeClosesAMenuTypingReachesTheDocumentAgain) {
  RunningApp running;
  running.choose("File", "New");
  QWidget* document = QApplication::focusWidget();
  ASSERT_NE(document, nullptr);
  // Alt+F goes to the document widget, and a non-null activePopupWidget shows that the File menu
  // opened.
  QTest::keyClick(document, Qt::Key_F, Qt::AltModifier);
  running.settle();
  QWidget* file = QApplication::activePopupWidget();
  ASSERT_NE(file, nullptr) << "Alt+F opens File";
  QTest::keyClick(file, Qt::Key_Escape);
  running.settle();
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), "x");
  running.settle();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened by its mnemonic";
  EXPECT_EQ(QApplication::focusWidget(), document);
  EXPECT_EQ(running.app().StatusBar->fieldText(1), "1:2") << "the x went into the document";
}

// Data/Link chosen in its menu, where the item lies over the Link button:
// the closing menu hands the mouse to the button and the dialog takes it at
// once, and the toolkit leaves the button marked as under the mouse after the
// mouse has gone. The bar sees that the mouse is elsewhere and the button
// drops its hover look, without waiting for the mouse to pass over it again.
TEST(MainWindow, AButtonMarkedUnderTheMouseThatIsElsewhereDropsItsHoverLook) {
  RunningApp running;
  // The Link button is found by its command id in the object name.
  auto* link = running.window()->findChild<QWidget*>(QStringLiteral("button-%1").arg(cmd::kDataLink));
  ASSERT_NE(link, nullptr);
  // The cursor is put at the window's centre, where the first check expects the Link button not to
  // be.
  QCursor::setPos(running.window()->mapToGlobal(running.window()->rect().center()));
  running.settle();
  link->setAttribute(Qt::WA_UnderMouse);  // the state the toolkit left
  // updateCommandStates compares the forced mark with where the cursor really is and clears it.
  running.frame().updateCommandStates();
  EXPECT_FALSE(link->underMouse());

  // With the cursor really on the button, the same forced mark must survive the update.
  QCursor::setPos(link->mapToGlobal(link->rect().center()));
  link->setAttribute(Qt::WA_UnderMouse);
  running.frame().updateCommandStates();
  EXPECT_TRUE(link->underMouse()) << "the mouse really is on it";
}

// Ctrl+F4 closes the active document after its close question, as an MDI
// child of the desktop does.
TEST(MainWindow, CtrlF4ClosesTheActiveDocumentAfterItsQuestion) {
  RunningApp running;
  // The main window is active, and again after a box, as on a desktop.
  const auto activate = [&running] {
    running.window()->activateWindow();
    // Waits up to kGenerousWaitMs and returns whether the window became active.
    return QTest::qWaitForWindowActive(running.window(), kGenerousWaitMs);
  };
  ASSERT_TRUE(activate());
  // Three untitled documents are made, and the last one is active and takes the typed text.
  for (int i = 0; i < 3; ++i) running.choose("File", "New");
  running.settle();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), "changed");
  // before records the children in order so that the survivors can later be compared by identity.
  const std::vector<platform::MdiChild*> before = running.frame().client().children();
  const auto pressCtrlF4 = [&running, &activate] {
    // The main window is reactivated before each press because a box that has just closed may have
    // left it inactive.
    activate();
    QTest::keyClick(running.window(), Qt::Key_F4, Qt::ControlModifier);
  };
  BoxSeen seen;
  // Answering Cancel shows the question but keeps all three documents.
  WhenModalAppears([&seen](QWidget* box) { seen = ReadAndAnswer(box, QMessageBox::Cancel); }, pressCtrlF4);
  running.settle();
  EXPECT_EQ(seen.text, "This file has changed. Do you want to save the changes?");
  EXPECT_EQ(running.documentTitles().size(), 3u) << "cancelled";
  // Answering No closes the changed document without saving, leaving the first two in their order.
  WhenModalAppears([](QWidget* box) { ReadAndAnswer(box, QMessageBox::No); }, pressCtrlF4);
  running.settle();
  EXPECT_EQ(running.frame().client().children(), (std::vector<platform::MdiChild*>{before[0], before[1]}));
  // The two remaining documents are unchanged, so their presses are sent with no box handler.
  pressCtrlF4();
  pressCtrlF4();
  running.settle();
  EXPECT_TRUE(running.documentTitles().empty());
}

TEST(MainWindow, ClosingTheProgramAsksNoQuestionOfItsOwn) {
  RunningApp running;
  // CanClose holds with no documents, and Exit then hides the frame without showing any box.
  EXPECT_TRUE(running.app().CanClose());
  running.choose("File", "Exit");
  EXPECT_FALSE(running.frame().isVisible());
}

TEST(MainWindow, ScreenshotWithTwoDocuments) {
  // The picture is written to the working directory and must come out larger than 1000 bytes.
  const std::string picture = std::filesystem::current_path() / "main_window.png";
  RunningApp running;
  running.window()->resize(900, 600);
  RunningApp::writeFile("series.txt", "* A series *\n1\n10\n20\n30\n");
  const std::string name = "series.txt";
  // One document is opened from the written file and another is new, and Tile then arranges both.
  running.app().MDIClient->OpenDocument(&name);
  running.choose("File", "New");
  running.choose("Window", "Tile");
  QTest::keyClicks(QApplication::focusWidget(), "typed text");
  running.settle();
  // Command states are refreshed so that the bar's enabled look in the picture matches the open
  // documents.
  running.frame().updateCommandStates();
  ASSERT_TRUE(running.frame().saveImage(picture));
  EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

}  // namespace

namespace {

// A failed allocation stops only the command: the program, its documents
// and its commands go on. Any other exception ends the run with -1.
TEST(MainWindow, AnExceptionThatLeavesACommandIsShownCaptionedException) {
  // kLaterCommand is an id registered only by this test, and kStillRunning only has to differ from
  // the -1 of a failed run.
  constexpr int kLaterCommand = 9002;
  constexpr int kStillRunning = 7;
  struct Case {
    const char* what;
    std::function<void()> command;
    const char* text;
    int result;
  };
  // Each case gives the exception the command throws, the text expected in the box and the
  // expected result of run.
  const Case cases[] = {
      {"a failed allocation", [] { throw std::bad_alloc(); }, "Out of memory", kStillRunning},
      {"another exception", [] { throw std::runtime_error("no such thing"); }, "no such thing", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunningApp running;
    running.choose("File", "New");
    QTest::keyClicks(QApplication::focusWidget(), "unsaved");
    // kHelpAbout is bound to the case's throwing function, so that sendCommand(kHelpAbout) throws
    // inside a command.
    running.app().addCommand(cmd::kHelpAbout, c.command);
    bool answered = false;
    running.app().addCommand(kLaterCommand, [&answered] { answered = true; });
    BoxSeen seen;
    int result = 0;
    // The box raised for the exception is answered Ok, and its caption and text are recorded.
    WhenModalAppears([&seen](QWidget* modal) { seen = ReadAndAnswer(modal, QMessageBox::Ok); },
                     [&] {
                       // The commands are queued with zero-delay timers so that they run inside
                       // run's event loop and not before it starts.
                       QTimer::singleShot(0, [&running] {
                         running.frame().sendCommand(cmd::kHelpAbout);
                         // Reached only while the run goes on.
                         QTimer::singleShot(0, [&running] {
                           running.frame().sendCommand(kLaterCommand);
                           // A result of 7 shows the program survived the bad_alloc; when the
                           // other exception ends the run, the inner timer was never queued and
                           // run returns -1.
                           running.app().quit(kStillRunning);
                         });
                       });
                       result = running.app().run();
                     });
    EXPECT_EQ(seen.caption, "Exception");
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(result, c.result);
    // Only when the run went on are the later command and the still-open document checked.
    if (c.result == kStillRunning) {
      EXPECT_TRUE(answered) << "the next command runs";
      EXPECT_EQ(running.documentTitles().size(), 1u);
    }
  }
}

}  // namespace
