// Showing an entry in a loaded template, with the search highlighted: the
// work CBrowser::MostraVerbete does on the page document, without a view.

#include "CBrowser.h"
#include "ProgramPaths.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// An entry of about 5 KB in the markup the dictionary data uses.
QString entrada() {
  // The entry starts with a heading (word, superscript number, word class), then grows by numbered
  // senses, then ends with a phrase and an etymology, so the page holds many spans and links to
  // highlight.
  QString html = QStringLiteral(
      "<span id=\"D_TIT\">casa</span><span id=\"D_SUP_TIT\">1</span><BR>"
      "<span id=\"D_N_CG\">s.f.</span> ");
  // Appends one sense per pass, numbered by i through %1, until the text reaches 4,600 QChars; the
  // last sense can carry it past that before the closing lines are added.
  for (int i = 1; html.size() < 4600; ++i) {
    html += QStringLiteral(
                "<span id=\"D_NUM\">%1.</span> <span id=\"D_RUB\">Arquitetura</span> "
                "<span id=\"D_DEF\">Edifício de um ou mais andares destinado a moradia; a casa onde se "
                "vive, o <a href=\"goto://lar\">lar</a> da família. Casa de campo, casa térrea, "
                "<a href=\"goto://moradia\">moradia</a> simples.</span><BR>")
                .arg(i);
  }
  html += QStringLiteral(
      "<span id=\"D_T_LOC\">Casa da moeda</span> <span id=\"D_LOC\">lugar onde se cunha dinheiro.</span><BR>"
      "<span id=\"D_ETM\">Do latim casa, cabana.</span>");
  return html;
}

void MostraVerbeteComMarcacao(benchmark::State& state) {
  // Points the program folder at the source tree's program folder before the browser is made, so
  // that it reads its template from there.
  qputenv(paths::kProgramDirVariable, QByteArrayLiteral(MINIVOCABRA_SOURCE_DIR "/program"));
  CBrowser browser{CBrowser::Dependencias{}};
  browser.Inicializa();
  browser.AlteraModelo(0);
  // One pass of the event loop lets queued work from the template change run; if the browser is
  // still not in the Modelo state, the benchmark is skipped instead of timing a page without its
  // template.
  QCoreApplication::processEvents();
  if (browser.getEstado() != CBrowser::Estado::Modelo) {
    state.SkipWithError("the template did not load");
    return;
  }
  // The search words and marking are set once, before the loop, so every MostraVerbete call
  // highlights the same three words.
  browser.PalavraBusca(QStringLiteral("casa moradia lar"), QString(), QString());
  browser.MarcaPalavra(true);
  browser.DefineCorPalavraEncontrada(65535, 0);
  // Built outside the loop so that only MostraVerbete is timed.
  const QString html = entrada();
  for (auto _ : state) {
    browser.MostraVerbete(html);
    // Reading the document's text length makes each call's result observable.
    benchmark::DoNotOptimize(browser.navegador().document().text().size());
  }
  // The counter reports the entry's size in UTF-8 bytes, not in QChars.
  state.counters["bytes"] = double(html.toUtf8().size());
}
BENCHMARK(MostraVerbeteComMarcacao)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
