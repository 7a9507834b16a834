#pragma once

#include <QPoint>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>
#include <optional>

// Runs `script` in the page in the program's own script world (page script
// is off) and waits for its result; an invalid QVariant after `timeoutMs`.
inline QVariant RunScript(QWebEnginePage* page, const QString& script, int timeoutMs = 20000) {
  struct Result {
    bool done = false;
    QVariant value;
  };
  // Shared with the callback, which may come after a wait that gave up.
  const auto result = std::make_shared<Result>();
  page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [result](const QVariant& value) {
    result->value = value;
    result->done = true;
  });
  return QTest::qWaitFor([&result] { return result->done; }, timeoutMs) ? result->value : QVariant();
}

// The middle of the first element that the CSS `selector` matches, in the
// view's own coordinates; nothing when no element matches.
inline std::optional<QPoint> ElementCentre(QWebEnginePage* page, const QString& selector) {
  const QVariantList r = RunScript(page, QStringLiteral("var r = document.querySelector('%1').getBoundingClientRect();"
                                                        "[r.left + r.width / 2, r.top + r.height / 2]")
                                             .arg(selector))
                             .toList();
  if (r.size() != 2) return std::nullopt;
  return QPoint(r[0].toInt(), r[1].toInt());
}
