/*
 * Implements the editor window fixture. It installs recording status fields on the test
 * application and builds a tamrixWindow sized in character cells, then shows and focuses it. It
 * feeds the window key events through QTest and reads and writes the document and files in a
 * temporary folder. SetUp and TearDown bracket each test so the window is destroyed before the
 * status fields are detached. AnswerBoxes answers modal message boxes one at a time, each
 * answering callback arming the next one.
 */
#include "editor_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <fstream>
#include <sstream>

#include "platform/windows/window_widget.h"
#include "test_application.h"

void EditorWindowTest::SetUp() {
  // Registered before any window exists, so a window's first status reports land in status_.
  testApplication().setStatusFields(&status_);
  ASSERT_TRUE(folder_.isValid());
}

void EditorWindowTest::TearDown() {
  // The window goes first, while the status fields it writes to are still installed.
  window_.reset();
  testApplication().setStatusFields(nullptr);
}

editor::tamrixWindow& EditorWindowTest::Open(const std::string& fileName, int linesHigh, int charsWide) {
  window_ = std::make_unique<editor::tamrixWindow>(nullptr, fileName);
  QWidget* widget = Widget();
  widget->show();
  // With the defaults, the window becomes 60 character widths by 20 line heights.
  window_->resize({charsWide * window_->CharWidth(), linesHigh * window_->LineHeight()});
  // Activation and focus let QTest key clicks reach the window, and processEvents lets the show
  // and resize be handled before the test continues.
  QApplication::setActiveWindow(widget);
  widget->setFocus();
  QApplication::processEvents();
  return *window_;
}

QWidget* EditorWindowTest::Widget() { return platform::widgetOf(*window_); }

// Assumes the window widget is a QAbstractScrollArea.
QWidget* EditorWindowTest::Viewport() { return static_cast<QAbstractScrollArea*>(Widget())->viewport(); }

void EditorWindowTest::Type(const QString& text) { QTest::keyClicks(Widget(), text); }

void EditorWindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers, int times) {
  for (int i = 0; i < times; ++i) QTest::keyClick(Widget(), key, modifiers);
}

std::string EditorWindowTest::Text() const {
  const editor::LineStore& lines = window_->GetDocument().Lines();
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    // Separators go only between lines, so text ending in a line break ends in '\n' with an empty
    // last line.
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

void EditorWindowTest::SetText(const std::string& text) {
  Doc().InsertText(text, false);
  Doc().Caret().Set(0, 0);
  Doc().SelStart().Set(0, 0);
  Doc().SelEnd().Set(0, 0);
  Window().ScrollToCaret();
}

std::string EditorWindowTest::PathOf(const std::string& name) const {
  return folder_.filePath(QString::fromStdString(name)).toStdString();
}

std::string EditorWindowTest::WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = PathOf(name);
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before its path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string EditorWindowTest::ReadFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void EditorWindowTest::AnswerBoxes(std::vector<QMessageBox::StandardButton> answers) {
  if (answers.empty()) return;
  // The shared list is captured by value, so every callback records into the same vector that
  // Boxes() reads.
  auto boxes = boxes_;
  const QMessageBox::StandardButton answer = answers.front();
  answers.erase(answers.begin());
  whenModalOpens([this, boxes, answer, answers] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      // Another dialog is up first; wait on for the box.
      std::vector<QMessageBox::StandardButton> again{answer};
      again.insert(again.end(), answers.begin(), answers.end());
      return AnswerBoxes(again);
    }
    boxes->push_back({box->windowTitle(), box->text()});
    // The next answer is armed before the click, so a box opened while this click is handled
    // already has its answer waiting.
    AnswerBoxes(answers);
    box->button(answer)->click();
  });
}
