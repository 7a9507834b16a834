/*
 * Tests for the letter list's chunked load. ListaLetra picks the letter's range, top row,
 * selection and first load position, then signals IniciaCargaListaLetra. Each CarregaListaLetra
 * then stores one page of word|id pairs and returns false once the load is complete, stalls or
 * fails. The fixture's words put a at 0–499, b at 500–1499, c at 1500–1539, d at 1540–1559 and e
 * from 1560, so positions below are absolute ids. A load runs from its first position to the
 * letter's end, then wraps to the letter's start and ends on reaching where it began.
 */
#include "ListaFixture.h"

#include <QSignalSpy>

namespace {

using Carga = ListaFixture;

// Keeps only page requests, in order, so a test can compare the load sequence.
QStringList Paginas(const QStringList& chamadas) {
  QStringList paginas;
  for (const QString& c : chamadas) {
    if (c.startsWith(QStringLiteral("ObtemPagina"))) paginas << c;
  }
  return paginas;
}

// An entry 100 rows into a letter of 1000 entries (base 500).
TEST_F(Carga, AnEntryDeepInALetterLoadsFromHalfAPageAboveItThenWrapsOnce) {
  QSignalSpy inicio(&lista, &CList::IniciaCargaListaLetra);
  lista.ListaLetra(QStringLiteral("b"), 600);
  EXPECT_EQ(db->chamadas.mid(0, 3), QStringList({QStringLiteral("DefineTamanhoPagina(300)"),
                                                 QStringLiteral("ObtemPosicaoPalavra(b)"),
                                                 QStringLiteral("PesquisaMascara(b*,1)")}));
  ASSERT_EQ(inicio.count(), 1);
  // Entry 600 is slot 100 of b; the load and the top row start 12 rows above it, at 588 and slot
  // 88.
  EXPECT_EQ(inicio[0][0].toInt(), 588);
  EXPECT_EQ(lista.scroll().Valor(), 88);
  EXPECT_EQ(lista.IndiceSelecionado(), 100);
  EXPECT_EQ(lista.ObtemPoslista(), 0);  // the selected slot is not loaded yet
  EXPECT_FALSE(lista.Carregando());

  EXPECT_TRUE(lista.CarregaListaLetra());
  EXPECT_EQ(lista.ObtemPalavraPos(588), QStringLiteral("b00088"));  // slot 88
  EXPECT_EQ(lista.ObtemPalavraPos(587), QString());
  EXPECT_TRUE(lista.CarregaListaLetra());
  EXPECT_TRUE(lista.CarregaListaLetra());
  EXPECT_TRUE(lista.CarregaListaLetra());  // the letter's end: restarts from its first entry
  EXPECT_FALSE(lista.CarregaListaLetra());  // reached base + 88: complete
  // Pages of 300 from 588 go to 888, 1188 and 1488; the fourth stops at the letter's end, 1500.
  // The wrap asks from 0, which the fake clamps to 500, and that page covers up to 588.
  EXPECT_EQ(Paginas(db->chamadas),
            QStringList({QStringLiteral("ObtemPagina(1,588)"), QStringLiteral("ObtemPagina(1,888)"),
                         QStringLiteral("ObtemPagina(1,1188)"), QStringLiteral("ObtemPagina(1,1488)"),
                         QStringLiteral("ObtemPagina(1,0)")}));
  EXPECT_EQ(lista.ObtemPalavraPos(500), QStringLiteral("b00000"));
  EXPECT_EQ(lista.ObtemPoslista(), 600);
}

TEST_F(Carga, AtTheLettersStartTheLoadEndsAtTheFirstEnd) {
  lista.ListaLetra(QStringLiteral("c"), -1);
  EXPECT_EQ(lista.scroll().Valor(), 0);
  EXPECT_EQ(lista.IndiceSelecionado(), 0);
  EXPECT_FALSE(lista.CarregaListaLetra());
  EXPECT_EQ(Paginas(db->chamadas), QStringList({QStringLiteral("ObtemPagina(1,0)")}));
  // c starts at 1500, so 1539 is its 40th and last entry, and one page of 300 covers all of it.
  EXPECT_EQ(lista.ObtemPalavraPos(1539), QStringLiteral("c00039"));
}

struct Posicao {
  const char* letra;
  std::int32_t pos;
  // The expected scroll value, selected index, and start reported by the signal.
  std::int32_t topo, selecionado, inicio;
};

void PrintTo(const Posicao& p, std::ostream* os) { *os << p.letra << " at " << p.pos; }

class CargaPosicao : public Carga, public ::testing::WithParamInterface<Posicao> {};

TEST_P(CargaPosicao, TheTopRowSelectionAndFirstLoadPositionFollowTheEntry) {
  const Posicao p = GetParam();
  QSignalSpy inicio(&lista, &CList::IniciaCargaListaLetra);
  lista.ListaLetra(QString::fromLatin1(p.letra), p.pos);
  EXPECT_EQ(lista.scroll().Valor(), p.topo);
  EXPECT_EQ(lista.IndiceSelecionado(), p.selecionado);
  ASSERT_EQ(inicio.count(), 1);
  EXPECT_EQ(inicio[0][0].toInt(), p.inicio);
}

// In each case the start is the entry minus 12 when that stays inside the letter, else 0. The top
// row is the selection minus 12, held at 0 near the start and short of the end near the letter's
// end.
INSTANTIATE_TEST_SUITE_P(Casos, CargaPosicao,
                         ::testing::Values(Posicao{"b", -1, 0, 0, 0},
                                           Posicao{"b", 505, 0, 5, 0},        // 5 rows in
                                           Posicao{"b", 512, 0, 12, 500},     // exactly half a page in
                                           Posicao{"b", 600, 88, 100, 588},
                                           Posicao{"b", 1495, 974, 995, 1483}));  // among the last dozen

struct Letra {
  const char* nome;
  std::map<char, int> alfabeto;
  const char* letra;
  std::int32_t pos;
  int pagina;
};

void PrintTo(const Letra& l, std::ostream* os) { *os << l.nome; }

class CargaCompleta : public Carga, public ::testing::WithParamInterface<Letra> {};

// Whatever the position and the page size, every slot ends up holding its
// own entry, and the load ends.
TEST_P(CargaCompleta, EverySlotOfTheLetterEndsUpLoaded) {
  const Letra l = GetParam();
  // Its own component and list, so the alphabet and page size can vary per case.
  auto proprio = std::make_shared<FakeMiniVocabraDB>(FakeMiniVocabraDB::Alfabeto(l.alfabeto));
  proprio->paginaFixa = l.pagina;
  CList outra;
  PictureBox superficie;
  // A surface tall enough for 25 rows.
  superficie.resize(253, AlturaParaLinhas(25));
  outra.Inicializa(superficie, proprio, nullptr);
  outra.ListaLetra(QString::fromLatin1(l.letra), l.pos);
  int ticks = 1;
  while (outra.CarregaListaLetra()) ASSERT_LT(++ticks, 1000);
  // The letter's first id, from the same range the load used.
  const std::int32_t base = proprio->ObtemPosicaoPalavra(QString::fromLatin1(l.letra));
  for (std::int32_t slot = 0; slot <= outra.UltimoIndice(); ++slot) {
    ASSERT_EQ(outra.ObtemPalavraPos(base + slot), proprio->palavras()[static_cast<std::size_t>(base + slot)])
        << "slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CargaCompleta,
    ::testing::Values(
        // The first letter listed at entry 20: its first chunk starts at 8.
        Letra{"PrimeiraLetraNaEntrada20", {{'a', 40}, {'b', 10}}, "a", 20, 300},
        // Short pages: the second pass must go on past base + 88 - 12.5.
        Letra{"PaginasCurtas", {{'a', 500}, {'b', 1000}}, "b", 600, 80},
        // A letter shorter than a page: the end comes again after the wrap.
        Letra{"LetraCurta", {{'a', 500}, {'b', 20}}, "b", 515, 300},
        Letra{"Inicio", {{'a', 500}, {'b', 1000}}, "b", -1, 300},
        Letra{"UltimaDuzia", {{'a', 500}, {'b', 1000}}, "b", 1495, 300},
        Letra{"UmaLinhaPorPagina", {{'a', 3}, {'b', 30}}, "b", 25, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Carga, ALetterWithNoEntriesLeavesTheRowsAsTheyWere) {
  // Loads c fully first, so there are rows to keep.
  ListaECarrega(QStringLiteral("c"), -1);
  pesquisando.show();
  QSignalSpy inicio(&lista, &CList::IniciaCargaListaLetra);
  // x has no words: nothing is signalled and the rows of c stay.
  lista.ListaLetra(QStringLiteral("x"), -1);
  EXPECT_EQ(inicio.count(), 0);
  EXPECT_FALSE(lista.Carregando());
  EXPECT_TRUE(pesquisando.isHidden());
  EXPECT_EQ(lista.UltimoIndice(), 39);
  EXPECT_EQ(lista.ObtemLetraAtual(), QStringLiteral("c"));
  EXPECT_EQ(lista.ObtemPalavraPos(1500), QStringLiteral("c00000"));
}

TEST_F(Carga, ChunksStoreTheirCompletePairsAndKeepTheHomographMark) {
  const QString manga = QStringLiteral("manga") + QChar(0xA0) + QStringLiteral("1");
  QStringList respostas = {QString(), QStringLiteral("casa|1500|") + manga + QStringLiteral("|1501|"),
                           QStringLiteral("cego|1502|cedo|1503"), QStringLiteral("cera|1504|cesta")};
  // Each call takes the next scripted chunk and moves on by one, returning -1 for the last chunk.
  db->paginador = [&respostas](std::int16_t, std::int32_t inicio, QString& pagina) {
    pagina = respostas.takeFirst();
    return respostas.isEmpty() ? -1 : inicio + 1;
  };
  lista.ListaLetra(QStringLiteral("c"), -1);
  EXPECT_TRUE(lista.CarregaListaLetra());  // an empty chunk stores nothing
  EXPECT_EQ(lista.ObtemPalavraPos(1500), QString());
  // Three more calls use the other three chunks.
  for (int i = 0; i < 3; ++i) lista.CarregaListaLetra();
  EXPECT_EQ(lista.ObtemPalavraPos(1500), QStringLiteral("casa"));
  EXPECT_EQ(lista.ObtemPalavraPos(1501), manga);
  // "cedo" has no final "|": it is kept and the next chunk follows on.
  EXPECT_EQ(lista.ObtemPalavraPos(1503), QStringLiteral("cedo"));
  EXPECT_EQ(lista.ObtemPalavraPos(1504), QStringLiteral("cera"));
  EXPECT_EQ(lista.ObtemPalavraPos(1505), QString());  // a word with no id is dropped
}

TEST_F(Carga, AComponentThatStopsAdvancingOrFailsEndsTheLoad) {
  lista.ListaLetra(QStringLiteral("b"), 600);
  // Returning the same start means no progress, which must end the load.
  db->paginador = [](std::int16_t, std::int32_t inicio, QString& pagina) {
    pagina.clear();
    return inicio;
  };
  EXPECT_FALSE(lista.CarregaListaLetra());
  lista.ListaLetra(QStringLiteral("b"), 600);
  db->paginador = [](std::int16_t, std::int32_t, QString&) -> std::int32_t { throw std::runtime_error("erro"); };
  EXPECT_FALSE(lista.CarregaListaLetra());
}

TEST_F(Carga, ABuildThatFailsKeepsTheRowsAndClearsTheLoadingFlag) {
  ListaECarrega(QStringLiteral("e"), -1);
  // PesquisaMascara now throws, so building b fails and the rows of e must stay.
  db->falhaEm = QStringLiteral("PesquisaMascara");
  QSignalSpy inicio(&lista, &CList::IniciaCargaListaLetra);
  EXPECT_NO_THROW(lista.ListaLetra(QStringLiteral("b"), 600));
  EXPECT_FALSE(lista.Carregando());
  EXPECT_EQ(inicio.count(), 0);
  EXPECT_EQ(lista.UltimoIndice(), 9);
  EXPECT_EQ(lista.ObtemPalavraPos(1560), QStringLiteral("e00000"));
}

TEST_F(Carga, ANewBuildRestartsTheChunkState) {
  lista.ListaLetra(QStringLiteral("b"), 600);
  EXPECT_TRUE(lista.CarregaListaLetra());
  // Rebuilding mid-load must restart the chunk state: d's single page is requested from 0.
  ListaECarrega(QStringLiteral("d"), -1);
  EXPECT_EQ(lista.UltimoIndice(), 19);
  EXPECT_EQ(lista.ObtemPalavraPos(1559), QStringLiteral("d00019"));
  EXPECT_EQ(Paginas(db->chamadas).last(), QStringLiteral("ObtemPagina(1,0)"));
}

TEST_F(Carga, FinalizaClearsTheLoadingFlagAndAnUnboundListIsInert) {
  lista.Finaliza();
  EXPECT_FALSE(lista.Carregando());
  // Built without Inicializa, this list must ignore every call.
  CList solta;
  solta.ListaLetra(QStringLiteral("a"), -1);
  EXPECT_FALSE(solta.CarregaListaLetra());
  EXPECT_EQ(solta.ObtemPoslista(), -1);
  EXPECT_EQ(solta.ObtemPalavraPos(3), QString());
  solta.TrataTecla(40);
  solta.Repaint();
}

}  // namespace
