#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <string>

// The window's smallest size and that of a maximised window on a
// 1280 x 1024 screen: the sizes the layout tests run at.
inline auto tamanhosMenorEGrande() { return ::testing::Values(QSize(640, 490), QSize(1280, 1024)); }

// A size's name in the list of tests: "640x490".
inline std::string nomeTamanho(const ::testing::TestParamInfo<QSize>& info) {
  return std::to_string(info.param.width()) + 'x' + std::to_string(info.param.height());
}

// Whether any pixel of `area` is ink of the kind `tinta` tells.
inline bool temTinta(const QImage& imagem, const QRect& area, bool (*tinta)(QColor)) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (tinta(imagem.pixelColor(x, y))) return true;
  return false;
}
