/*
 * Keeps the titles and entry ids of recent searches, oldest first in `m_itens`, and draws them
 * newest-first as rows in a picture box. A click or a key picks a row and emits `SelecionaItem`.
 * `Inicializa` must be called with the box before anything is drawn; until then `DesenhaLista`
 * does nothing. The code takes `Item(1)` as the oldest and `Item(Quantidade())` as the newest, so
 * row r shows `Item(Quantidade() - r)`. `m_linhaFoco` is the row with keyboard focus, -1 when
 * there is none. The newest `ItensGravados` items are saved to the settings and added back in
 * order on restore.
 */
#include "CBuscasAnteriores.h"

#include "Ansi.h"
#include "CConfig.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "TabelaConfiguracoes.h"
#include "VirtualKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Font sizes are in points; the margins are in pixels, as `Inicializa` sets the box's scale to
// pixels.
constexpr double kFonteNormal = 7.5;
constexpr double kFontePequena = 5;
constexpr double kMargemX = 3;
constexpr double kMargemY = 2;
constexpr std::int32_t kCorFoco = 0x75401C;  // the box round the row with the focus (0xBBGGRR)

// The homograph mark of a title: a non-breaking space, or else code 159.
qsizetype posicaoMarca(const QString& titulo) {
  // When both marks are present, the non-breaking space wins.
  const qsizetype nbsp = titulo.indexOf(ansi::chr(160));
  return nbsp >= 0 ? nbsp : titulo.indexOf(ansi::chr(159));
}

// A saved id: the whole text a number within 32 bits, rounded.
std::optional<std::int32_t> idGravado(const QString& texto) {
  // Text that is not one whole number within 32 bits gives nothing, and `RestauraHistorico` then
  // skips that slot.
  return num::strictWhole(texto, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace

CBuscasAnteriores::CBuscasAnteriores(QObject* parent) : QObject(parent) {}

void CBuscasAnteriores::Inicializa(PictureBox& picFundo) {
  m_picFundo = &picFundo;
  picFundo.setScale(VbControl::Scale::Pixels);
  DrawingSurface& superficie = picFundo.surface();
  superficie.setFontName(QStringLiteral("Verdana"));
  superficie.setFontSize(kFonteNormal);
  superficie.ForeColor = 0;
  // Kept at least 1 so that row counts and the click row never divide by zero.
  m_alturaLinha = std::max(superficie.TextHeight(QStringLiteral("W")), 1.0);
  // For example, a height of 100 with 12-pixel rows gives 8 rows.
  m_linhasVisiveis = static_cast<std::int16_t>(std::floor(superficie.height() / m_alturaLinha));
  picFundo.setFocusPolicy(Qt::NoFocus);  // until it holds an item
  connect(&picFundo, &PictureBox::MouseDown, this, &CBuscasAnteriores::m_picFundo_MouseDown);
  connect(&picFundo, &PictureBox::Click, this, &CBuscasAnteriores::m_picFundo_Click);
  connect(&picFundo, &VbControl::GotFocus, this, &CBuscasAnteriores::m_picFundo_GotFocus);
  connect(&picFundo, &VbControl::LostFocus, this, &CBuscasAnteriores::m_picFundo_LostFocus);
  connect(&picFundo, &VbControl::KeyDown, this, &CBuscasAnteriores::m_picFundo_KeyDown);
}

void CBuscasAnteriores::Adiciona(const QString& titulo, std::int32_t ID) {
  if (titulo.isEmpty()) return;
  CHistReg item;
  item.Dados(titulo, ID);
  // Duplicates are found by id alone. A match among the four newest changes nothing, not even its
  // title: with 10 items, the last one is 1 from the end and stays put, while one 7 from the end
  // moves.
  const auto igual = std::find_if(m_itens.begin(), m_itens.end(),
                                  [ID](const CHistReg& existente) { return existente.getIDVerbete() == ID; });
  if (igual == m_itens.end()) {
    m_itens.push_back(item);
  } else if (m_itens.end() - igual > ItensGravados) {
    // Older than the four newest: it moves to the top.
    m_itens.erase(igual);
    m_itens.push_back(item);
  }
  // Only the oldest item is dropped, which is enough because each call adds at most one.
  if (Quantidade() > LimiteItens) m_itens.erase(m_itens.begin());
  if (!m_picFundo.isNull()) m_picFundo->setFocusPolicy(Qt::TabFocus);
  DesenhaLista();
}

void CBuscasAnteriores::DesenhaLista() {
  if (m_picFundo.isNull()) return;
  DrawingSurface& superficie = m_picFundo->surface();
  superficie.Cls();
  superficie.CurrentY = kMargemY;
  // One row more than fits, the last one cut by the lower edge.
  for (int k = Quantidade(); k >= Quantidade() - m_linhasVisiveis && k >= 1; --k) {
    superficie.CurrentX = kMargemX;
    imprimeTitulo(Item(k).getTitulo());
  }
  if (m_picFundo->hasFocus() && m_linhaFoco >= 0) {
    const double topo = kMargemY + m_linhaFoco * m_alturaLinha;
    superficie.Line(1, topo, superficie.width() - 2, topo + m_alturaLinha, kCorFoco, DrawingSurface::LineKind::Box);
  }
  m_picFundo->Refresh();
}

// The partly cut last row cannot take the focus.
int CBuscasAnteriores::linhasFocaveis() const { return std::min<int>(Quantidade(), m_linhasVisiveis); }

// Entering backwards takes the last full row; with no items this gives -1, meaning no row.
void CBuscasAnteriores::EntraFoco(bool primeira) { m_linhaFoco = primeira ? 0 : linhasFocaveis() - 1; }

bool CBuscasAnteriores::MoveFoco(bool frente) {
  const int linha = m_linhaFoco + (frente ? 1 : -1);
  // At either end, or when no row has the focus, the focus stays where it is and false is
  // returned.
  if (m_linhaFoco < 0 || linha < 0 || linha >= linhasFocaveis()) return false;
  m_linhaFoco = linha;
  DesenhaLista();
  return true;
}

void CBuscasAnteriores::m_picFundo_GotFocus() {
  // A row set beforehand by `EntraFoco` is kept if it is valid; otherwise the top row takes the
  // focus.
  if (m_linhaFoco < 0 || m_linhaFoco >= linhasFocaveis()) m_linhaFoco = 0;
  DesenhaLista();
}

void CBuscasAnteriores::m_picFundo_LostFocus() {
  m_linhaFoco = -1;
  DesenhaLista();
}

void CBuscasAnteriores::m_picFundo_KeyDown(int KeyCode, int Shift) {
  // With no focused row (-1), `selecionaLinha` ignores the key.
  if (vk::ehTeclaBotao(KeyCode, Shift)) selecionaLinha(m_linhaFoco);
}

void CBuscasAnteriores::imprimeTitulo(const QString& titulo) {
  DrawingSurface& superficie = m_picFundo->surface();
  const qsizetype marca = posicaoMarca(titulo);
  if (marca < 0) {
    superficie.Print(titulo);
    return;
  }
  // The homograph number, smaller, after a blank.
  superficie.Print(titulo.left(marca), true);
  superficie.setFontSize(kFontePequena);
  superficie.Print(u' ' + titulo.mid(marca + 1), true);
  superficie.setFontSize(kFonteNormal);
  superficie.Print(QStringLiteral(" "));
}

void CBuscasAnteriores::m_picFundo_MouseDown(int, int, double, double y) {
  // The row may be negative or past the items; `selecionaLinha` rejects both.
  m_linhaPressionada = static_cast<std::int16_t>(std::floor((y - kMargemY) / m_alturaLinha));
}

void CBuscasAnteriores::m_picFundo_Click() { selecionaLinha(m_linhaPressionada); }

// Row 0 is the newest item.
void CBuscasAnteriores::selecionaLinha(int linha) {
  // With 3 items, row 0 picks `Item(3)`, while row 3 gives 0 and is ignored.
  if (linha < 0 || Quantidade() - linha <= 0) return;
  const CHistReg item = Item(Quantidade() - linha);
  emit SelecionaItem(item.getTitulo(), item.getIDVerbete());
}

void CBuscasAnteriores::GravaHistorico(CConfig& conf) const {
  namespace T = TabelaConfiguracoes;
  for (int n = 1; n <= ItensGravados; ++n) {
    // With 6 items, n = 1 gives index 3 and n = 4 gives 6; with 2 items, slots 1 and 2 are skipped
    // and slots 3 and 4 get items 1 and 2.
    const int indice = Quantidade() - ItensGravados + n;  // n = 4: the newest
    if (indice < 1) continue;
    conf.GravaReg(T::HistTit(n), Item(indice).getTitulo());
    conf.GravaReg(T::HistID(n), QString::number(Item(indice).getIDVerbete()));
  }
}

void CBuscasAnteriores::RestauraHistorico(CConfig& conf) {
  namespace T = TabelaConfiguracoes;
  for (int n = 1; n <= ItensGravados; ++n) {
    const QString titulo = conf.LeReg(T::HistTit(n), QString::fromUtf16(T::HistTitPadrao));
    // Slots are added from 1 to 4, oldest first, so the last one ends up as the newest row.
    // `Adiciona` skips a slot with an empty title.
    const std::optional<std::int32_t> id = idGravado(conf.LeReg(T::HistID(n), QString::fromUtf16(T::HistIDPadrao)));
    if (id) Adiciona(titulo, *id);
  }
}
