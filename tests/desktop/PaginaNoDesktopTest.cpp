#include "ClienteX.h"
#include "TestFolders.h"
#include "ViewHelpers.h"
#include "WebBrowser.h"
#include "WebView.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Counts the menus that show, and keeps the last.
class MenusMostrados final : public QObject {
 public:
  int vezes = 0;
  QMenu* ultimo = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show) {
      if (auto* menu = qobject_cast<QMenu*>(objeto)) {
        ++vezes;
        ultimo = menu;
      }
    }
    return false;
  }
};

// A page view on the test's own desktop, shown at 100, 100 and 600 x 300,
// driven by the pointer as a user drives it.
class PaginaNoDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    folders.write(QStringLiteral("program/p.htm"),
                  "<html><head><meta charset=\"utf-8\"></head><body style=\"font-size:32px\">"
                  "<p><span id=\"palavra\">amarela</span> casa <a id=\"link\" href=\"goID://5\">outra</a></p>"
                  "</body></html>");
    view.setGeometry(100, 100, 600, 300);
    view.show();
    QSignalSpy desenhada(&view, &WebView::Rendered);
    browser.Navigate(folders.programDir() + QStringLiteral("/p.htm"));
    ASSERT_TRUE(desenhada.wait(20000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // The page counts the right-clicks it is given.
    script("window.pedidos = 0; document.addEventListener('contextmenu', function () { ++window.pedidos; });");
    qApp->installEventFilter(&menus);
  }
  void TearDown() override { qApp->removeEventFilter(&menus); }

  QVariant script(const char* js) { return RunScript(view.page(), QString::fromUtf8(js)); }
  // The middle of the element `selector` matches, on the screen.
  QPoint centro(const char* selector) {
    const std::optional<QPoint> c = ElementCentre(view.page(), QString::fromUtf8(selector));
    return c ? view.mapToGlobal(*c) : QPoint();
  }

  TestFolders folders;
  WebBrowser browser;
  WebView view{browser};
  ClienteX x;
  MenusMostrados menus;
};

// A right-click without a selection shows nothing; on a selection it shows
// one item, Copy, which puts the selection on the clipboard.
TEST_F(PaginaNoDesktop, ARightClickOffersToCopyTheSelectionAndNothingElse) {
  x.clicaDireito(centro("#link"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return script("window.pedidos").toInt() == 1; }, 20000));

  // The word selected by the page itself: two clicks that a loaded machine
  // spaces past the double-click time would select nothing.
  script("var r = document.createRange(); r.selectNodeContents(document.getElementById('palavra'));"
         "window.getSelection().removeAllRanges(); window.getSelection().addRange(r);");
  const QPoint palavra = centro("#palavra");
  ASSERT_TRUE(QTest::qWaitFor([this] { return script("window.getSelection().toString()").toString() == u"amarela"; }, 20000));
  x.clicaDireito(palavra);
  ASSERT_TRUE(QTest::qWaitFor([this] { return menus.vezes > 0; }, 20000));
  EXPECT_EQ(menus.vezes, 1) << "no menu for the right-click without a selection";
  QMenu* menu = menus.ultimo;
  ASSERT_EQ(menu->actions().size(), 1);
  QAction* copiar = menu->actions().front();
  EXPECT_EQ(copiar->text(), QStringLiteral("&Copiar"));

  QApplication::clipboard()->clear();
  x.clica(menu->mapToGlobal(menu->actionGeometry(copiar).center()));
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::clipboard()->text() == u"amarela"; }, 20000))
      << QApplication::clipboard()->text().toStdString();
  EXPECT_EQ(browser.locationURL(), folders.programDir() + QStringLiteral("/p.htm"));
}

}  // namespace
