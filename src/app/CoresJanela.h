#pragma once

#include <QColor>

// The main window's own colours, shared by the pieces that paint it.
namespace coresJanela {

inline const QColor painel(223, 230, 242);     // the search panel and the list tabs
inline const QColor moldura(140, 162, 199);    // frames and the title band
inline const QColor separador(221, 221, 216);  // thin lines between areas
inline const QColor texto(0x1C, 0x40, 0x75);   // links and tab captions

}  // namespace coresJanela
