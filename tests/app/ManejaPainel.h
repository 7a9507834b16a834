#pragma once

#include "PainelBusca.h"

#include <initializer_list>

// What a test does to the search panel as a user would.
namespace manejaPainel {

// Opens the advanced panel with the filter on or off.
inline void abreAvancada(PainelBusca& painel, bool filtroLigado) {
  painel.cmbFiltro.setCurrentIndex(filtroLigado ? 1 : 0);
  emit painel.imgAvancada.Click();
}

// Ticks classes of the filter list, by their rows.
inline void marcaFiltros(PainelBusca& painel, std::initializer_list<int> itens) {
  for (int i : itens) painel.lstFiltros.item(i)->setCheckState(Qt::Checked);
}

// Clicks option boxes (0 starts with, 1 ends with, 2 in the entries' text).
inline void marcaOpcoes(PainelBusca& painel, std::initializer_list<int> caixas) {
  for (int i : caixas) painel.chkAvancada[static_cast<std::size_t>(i)].click();
}

}  // namespace manejaPainel
