#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "editor/window/tamrix_window.h"
#include "platform/windows/status_fields.h"

// Status fields that remember what the document windows wrote.
class RecordingStatusFields : public platform::StatusFields {
 public:
  void setFieldText(int position, const std::string& text) override { fields[position] = text; }
  void setIndicator(platform::Indicator indicator, bool on) override {
    if (indicator == platform::Indicator::Overtype) overtype = on;
  }
  std::string fields[3];
  bool overtype = false;
};

// A message box as the test saw it.
struct SeenBox {
  QString caption;
  QString text;
};

// A document window on the screen with the focus, sized in whole lines and average characters.
class EditorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  editor::tamrixWindow& Open(const std::string& fileName = "", int linesHigh = 20, int charsWide = 60);
  editor::tamrixWindow& Window() { return *window_; }
  editor::Document& Doc() { return window_->GetDocument(); }
  QWidget* Widget();
  QWidget* Viewport();
  // Types keys and characters into the window.
  void Type(const QString& text);
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1);
  std::string Text() const;  // the lines joined with '\n'
  void SetText(const std::string& text);
  // Writes a file in the test's folder and returns its path.
  std::string WriteFile(const std::string& name, const std::string& bytes);
  std::string ReadFile(const std::string& path) const;
  std::string PathOf(const std::string& name) const;
  // Answers the next message boxes in order with the buttons, recording each box.
  void AnswerBoxes(std::vector<QMessageBox::StandardButton> answers);
  const std::vector<SeenBox>& Boxes() const { return *boxes_; }

  RecordingStatusFields status_;
  std::unique_ptr<editor::tamrixWindow> window_;
  QTemporaryDir folder_;
  std::shared_ptr<std::vector<SeenBox>> boxes_ = std::make_shared<std::vector<SeenBox>>();
};
