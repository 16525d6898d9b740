#include "platform/dialogs/file_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <optional>

#include "file_dialog_choice.h"
#include "generous_wait.h"
#include "test_application.h"

namespace {

// The names the dialog lists under its first (preselected) filter, and the filters it shows.
struct DialogView {
  QStringList names;
  QStringList filters;
};

class FileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"README", "notes.txt", "set.trn"}) std::ofstream(folder.filePath(name).toStdString()) << name;
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
  }
  void TearDown() override { QDir::setCurrent(previous); }

  // Reads what the open dialog shows, then chooses `pick` in it.
  DialogView viewWhileChoosing(const QString& pick) {
    DialogView view;
    whenModalOpens([&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* list = dialog->findChild<QAbstractItemView*>("listView");
      if (list == nullptr) dialog->reject();
      ASSERT_NE(list, nullptr);
      // It opens where the last file dialog of the process was, so it is brought to the test's folder.
      dialog->setDirectory(folder.path());
      EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) >= 3; }, kGenerousWaitMs));
      for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        view.names << list->model()->index(row, 0, list->rootIndex()).data().toString();
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      ASSERT_NE(types, nullptr);
      for (int i = 0; i < types->count(); ++i) view.filters << types->itemText(i);
      TypeIntoFileDialogAndAccept(dialog, pick);
      if (dialog->isVisible()) dialog->reject();  // not taken: the test fails on the result
    });
    return view;
  }

  QTemporaryDir folder;
  QString previous;
};

TEST_F(FileDialogs, AllFilesKeepsItsTextAndListsNamesWithoutADot) {
  const std::string filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|train file(*.trn)|*.trn|";
  struct Case {
    const char* dialog;
    std::function<std::optional<std::string>()> run;
    QString pick;  // a name without a dot
  };
  const Case cases[] = {
      {"Open", [&] { return platform::chooseFileToOpen(nullptr, filter); }, "README"},
      {"Save As", [&] { return platform::chooseFileToSave(nullptr, filter); }, "LICENSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    const DialogView view = viewWhileChoosing(c.pick);
    std::optional<std::string> chosen = c.run();
    QStringList names = view.names;
    names.sort();
    EXPECT_EQ(names, (QStringList{"README", "notes.txt", "set.trn"}));
    EXPECT_EQ(view.filters, (QStringList{"All Files (*.*)", "Text Files (*.txt)", "train file(*.trn)"}));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(QString::fromStdString(*chosen)).fileName(), c.pick);
  }
}

}  // namespace
