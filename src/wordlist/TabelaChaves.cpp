#include "TabelaChaves.h"

#include "ConstantesChaves.h"

#include <array>

namespace modMain {
namespace {

using Tabela = std::array<std::int16_t, dicionario::kNumeroChaves>;

// The table's one home, filled slot by slot the first time it is read and
// never written again, so no reader can find it empty.
const Tabela& tabela() {
  static const Tabela instancia = [] {
    Tabela t{};
    for (int i = 0; i < dicionario::kNumeroChaves; ++i) t[static_cast<std::size_t>(i)] = dicionario::kConstantesChaves[i];
    return t;
  }();
  return instancia;
}

}  // namespace

std::int32_t ChaveVerbete(std::int32_t id) {
  if (id < 0) return 0;
  return static_cast<std::int32_t>(tabela()[static_cast<std::size_t>(id % dicionario::kNumeroChaves)]);
}

}  // namespace modMain
