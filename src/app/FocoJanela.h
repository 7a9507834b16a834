#pragma once

#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;
class QWidget;

// The main window's keyboard focus: its own Tab order, and the focus frame
// it draws round the focused control when that control draws none of its
// own. The frame follows each change of focus (the places it leaves and
// takes are repainted); the window's paintEvent draws it (desenhaAnelFoco).
class FocoJanela final : public QObject {
 public:
  struct Dependencias {
    // The window: whose focus is framed, and where the frame is drawn.
    QWidget& janela;
    // The window's stops in Tab order, without the page. Alternatives may
    // all be listed: only a control shown, enabled and taking the focus by
    // Tab stops.
    std::function<std::vector<QWidget*>()> paradas;
    // The page view, null until it is made: the last stop, taken as a whole
    // (its own links do not stop), framed round `areaPagina`.
    std::function<QWidget*()> pagina;
    QWidget& areaPagina;
    // The controls the window frames itself besides the page.
    std::vector<const QWidget*> emoldurados;
    // The previous searches: one stop whose rows are stops of their own.
    // MoveFoco moves to the next (or previous) row, false when there is none
    // that way; EntraFoco chooses the row that takes the focus (the first or
    // the last).
    QWidget& buscasAnteriores;
    std::function<bool(bool frente)> MoveFoco;
    std::function<void(bool primeira)> EntraFoco;
  };

  // Follows the application's focus from now on. Everything in
  // `dependencias` must outlive this object.
  explicit FocoJanela(Dependencias dependencias);
  Q_DISABLE_COPY_MOVE(FocoJanela)

  // Tab (true) and Shift+Tab: the focus goes to the next (or previous) stop
  // that is shown and takes the focus, round to the start; from outside the
  // order, to the first (or the last). The controls show their focus from
  // then on.
  void tabula(bool frente);
  // The stops, then the page once it is made.
  std::vector<QWidget*> ordemTabulacao() const;
  // Where the focus frame goes, in the window's coordinates, round the
  // focused control (or the page area) a pixel clear of it; empty when the
  // focus is elsewhere or in another window.
  QRect anelFoco() const;
  void desenhaAnelFoco(QPainter& pintor) const;

 private:
  bool paraNoTab(const QWidget& controle) const;
  void atualizaAnelFoco();

  const Dependencias m_dep;
  QRect m_anelFoco;  // where the focus frame was drawn at the last change of focus
};
