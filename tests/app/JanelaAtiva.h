#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A plain window at the main window's design size, shown and active: what
// the window's own parts are made on in their tests, when the focus counts.
class JanelaAtiva : public ::testing::Test {
 protected:
  void SetUp() override {
    janela.resize(846, 638);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  }

  QWidget janela;
};
