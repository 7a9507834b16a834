#include "PreviaTeclado.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A control that takes the focus, records the keys that reach it and leaves
// them to its parent, as a control that has no use for a key does.
class Controle final : public QWidget {
 public:
  explicit Controle(QWidget* pai) : QWidget(pai) { setFocusPolicy(Qt::StrongFocus); }
  std::vector<QString> recebidas;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    recebidas.push_back(QStringLiteral("press %1").arg(e->key()));
    e->ignore();
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    recebidas.push_back(QStringLiteral("release %1").arg(e->key()));
    e->ignore();
  }
};

// The preview on a plain active window holding a search field, a note box
// and a control that ignores keys. Each handler call is recorded as
// "down|campo|up <code> <shift>" or "tab 1|0".
class PreviaTecladoTest : public ::testing::Test {
 protected:
  PreviaTecladoTest() {
    nota.move(0, 40);
    controle.setGeometry(0, 160, 40, 20);
    janela.resize(200, 200);
    janela.show();
    janela.activateWindow();
  }
  void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&janela)); }

  static QString chamada(const char* nome, int KeyCode, int Shift) {
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(nome)).arg(KeyCode).arg(Shift);
  }
  void foca(QWidget& alvo) {
    alvo.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &alvo);
    chamadas.clear();
  }

  QWidget janela;
  QLineEdit campo{&janela};
  QPlainTextEdit nota{&janela};
  Controle controle{&janela};
  std::vector<QString> chamadas;
  int engoleDown = 0;  // the code the window's key-down handler swallows
  int engoleUp = 0;    // the code its key-up handler swallows
  PreviaTeclado previa{{janela, campo,
                        [this](bool frente) { chamadas.push_back(QStringLiteral("tab %1").arg(frente)); },
                        [this](int& KeyCode, int Shift) {
                          chamadas.push_back(chamada("down", KeyCode, Shift));
                          if (KeyCode == engoleDown) KeyCode = 0;
                        },
                        [this](int& KeyCode, int Shift) { chamadas.push_back(chamada("campo", KeyCode, Shift)); },
                        [this](int& KeyCode, int& Shift) {
                          chamadas.push_back(chamada("up", KeyCode, Shift));
                          if (KeyCode == engoleUp) KeyCode = 0;
                        }}};
};

// The search field's own handler follows the window's, unless that one
// swallowed the key; no other control has one.
TEST_F(PreviaTecladoTest, TheSearchFieldsKeysGoToItsHandlerAfterTheWindows) {
  foca(campo);
  engoleDown = 'B';
  QTest::keyClicks(&campo, QStringLiteral("ab"));
  EXPECT_EQ(chamadas,
            (std::vector<QString>{QStringLiteral("down 65 0"), QStringLiteral("campo 65 0"), QStringLiteral("up 65 0"),
                                  QStringLiteral("down 66 0"), QStringLiteral("up 66 0")}));
  EXPECT_EQ(campo.text(), QStringLiteral("a"));

  foca(nota);
  QTest::keyClicks(&nota, QStringLiteral("a"));
  EXPECT_EQ(chamadas, (std::vector<QString>{QStringLiteral("down 65 0"), QStringLiteral("up 65 0")}));
  EXPECT_EQ(nota.toPlainText(), QStringLiteral("a"));
}

// Which presses and releases reach the focused control: those the handlers
// leave, but for Alt with a typing key, which types nothing.
TEST_F(PreviaTecladoTest, AKeyTheHandlersSetTo0GoesNoFurther) {
  struct Caso {
    const char* nome;
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
    int engoleDown, engoleUp;
    bool chegaPress, chegaRelease;
  };
  const Caso casos[] = {{"left alone", Qt::Key_K, Qt::NoModifier, 0, 0, true, true},
                        {"press swallowed", Qt::Key_K, Qt::NoModifier, 'K', 0, false, true},
                        {"release swallowed", Qt::Key_K, Qt::NoModifier, 0, 'K', true, false},
                        {"Alt with a letter", Qt::Key_K, Qt::AltModifier, 0, 0, false, true},
                        {"Alt with F5", Qt::Key_F5, Qt::AltModifier, 0, 0, true, true},
                        {"Ctrl with a letter", Qt::Key_K, Qt::ControlModifier, 0, 0, true, true}};
  for (const Caso& c : casos) {
    foca(controle);
    controle.recebidas.clear();
    engoleDown = c.engoleDown;
    engoleUp = c.engoleUp;
    QTest::keyClick(&controle, c.tecla, c.mods);
    const auto chegou = [&](const char* tipo) {
      const QString esperado = QStringLiteral("%1 %2").arg(QLatin1String(tipo)).arg(c.tecla);
      return std::find(controle.recebidas.begin(), controle.recebidas.end(), esperado) != controle.recebidas.end();
    };
    EXPECT_EQ(chegou("press"), c.chegaPress) << c.nome;
    EXPECT_EQ(chegou("release"), c.chegaRelease) << c.nome;
  }
}

// A key the control ignores goes on to the window, and a key sent to a
// control without the focus or to another window is not the user's typing:
// neither is previewed. Nor is the release of a key's repeat. With nothing
// focused, the window's own keys are.
TEST_F(PreviaTecladoTest, OnlyTheDeliveryToTheFocusedControlIsPreviewed) {
  foca(controle);
  QTest::keyClick(&controle, Qt::Key_K);
  EXPECT_EQ(chamadas, (std::vector<QString>{QStringLiteral("down 75 0"), QStringLiteral("up 75 0")}));

  chamadas.clear();
  QTest::keyClick(&campo, Qt::Key_K);
  QWidget outra;
  QLineEdit campoDeOutra(&outra);
  QTest::keyClick(&campoDeOutra, Qt::Key_K);
  QKeyEvent repeticao(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"), true);
  QApplication::sendEvent(&controle, &repeticao);
  EXPECT_TRUE(chamadas.empty());

  controle.clearFocus();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  QTest::keyClick(&janela, Qt::Key_K);
  EXPECT_EQ(chamadas, (std::vector<QString>{QStringLiteral("down 75 0"), QStringLiteral("up 75 0")}));
}

// Tab and Shift+Tab are the window's, even in a box that would take a Tab
// as text; with Ctrl the key is an ordinary one.
TEST_F(PreviaTecladoTest, TabIsNeverLeftToAControl) {
  struct Caso {
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
    std::vector<QString> chamadas;  // those about Tab
  };
  const Caso casos[] = {
      {Qt::Key_Tab, Qt::NoModifier, {QStringLiteral("tab 1")}},
      {Qt::Key_Backtab, Qt::ShiftModifier, {QStringLiteral("tab 0")}},
      {Qt::Key_Tab, Qt::ShiftModifier, {QStringLiteral("tab 0")}},
      {Qt::Key_Tab, Qt::ControlModifier, {QStringLiteral("down 9 2"), QStringLiteral("up 9 2")}},
  };
  for (const Caso& c : casos) {
    foca(nota);
    QTest::keyClick(&nota, c.tecla, c.mods);
    std::erase_if(chamadas, [](const QString& s) { return !s.startsWith(u't') && !s.contains(u" 9 "); });
    EXPECT_EQ(chamadas, c.chamadas) << c.tecla << " " << c.mods;
    if (c.chamadas.front().startsWith(u't')) {
      EXPECT_EQ(nota.toPlainText(), QString());
      EXPECT_EQ(QApplication::focusWidget(), &nota);  // only the window's handler moves the focus
    }
  }
}

}  // namespace
