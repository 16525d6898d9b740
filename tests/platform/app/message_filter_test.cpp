#include "platform/app/message_filter.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "test_application.h"

namespace {

// A key held while a modal box opens is let go over the box, whose window
// alone hears it: the filter does not go on taking the key for held (F1
// held would turn every later command into a request for its help topic).
TEST(MessageFilter, AKeyHeldWhenAModalBoxOpensCountsAsLetGo) {
  testApplication();
  platform::MessageFilter filter([](const platform::AppMessage&) { return false; });
  QWidget window;
  window.show();
  QTest::keyPress(&window, Qt::Key_F1);
  ASSERT_TRUE(filter.isKeyDown(platform::key::F1));
  QDialog box(&window);
  QTimer::singleShot(0, &box, &QDialog::accept);
  box.exec();
  EXPECT_FALSE(filter.isKeyDown(platform::key::F1));
}

}  // namespace
