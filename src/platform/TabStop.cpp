#include "TabStop.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

namespace {

void noFocus(QWidget& widget) {
  widget.setFocusPolicy(Qt::NoFocus);
  for (QWidget* child : widget.findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
}

// Keeps the widgets that come inside a widget without the focus (a page
// view makes its drawing widget when it first shows a page, and gives it a
// policy of its own then).
class KeepsNoFocus final : public QObject {
 public:
  explicit KeepsNoFocus(QWidget& widget) : QObject(&widget) {}

  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded || type == QEvent::ChildPolished) {
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
        child->installEventFilter(this);
        noFocus(*child);
      }
    }
    return false;
  }
};

}  // namespace

void removeFromTabOrder(QWidget& widget) {
  auto* keeper = new KeepsNoFocus(widget);  // owned by the widget
  widget.installEventFilter(keeper);
  for (QWidget* child : widget.findChildren<QWidget*>()) child->installEventFilter(keeper);
  noFocus(widget);
}
