#pragma once

#include "ResultadosLista.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class CBrowser;
class CList;
class CNotas;
class PainelBusca;
class QWidget;
class VbTimer;

// The search executor: the search panel's state becomes one search on the
// results list (mask, flexible, through the entries' text, or the filters
// alone), or a page that says why the query cannot run. When the results
// list reports the end of its search, or that it found nothing, the
// executor shows the page and the caption above the list that describe it.
// It keeps the search the results list holds, for the history's list
// pages.
//
// The results come back as the results list's events, which its owner
// passes on to RetornoBusca and NaoEncontrado.
class ExecutorBusca final {
 public:
  // Each must outlive the executor.
  struct Dependencias {
    PainelBusca& painel;      // what is searched; the captions above the results list
    CList& lista;             // the word list: its selection goes inactive when a page replaces the entry
    CList& lista2;            // the results list, where the searches run
    CBrowser& browser;        // the pages, and the words they and the results list highlight
    CNotas& notas;            // told that no entry is on screen when a refusal page shows
    const QWidget& PicLista;  // the word list's box: typing alone searches only while it is shown
    QWidget& picAguarde;      // the wait picture, which a search shows and a page takes away
    VbTimer& tmrBusca;        // the typing timer: a search stops it
    // What stays the window's: showing the word list (1) or the results
    // list (2), hiding the entry toolbar (true), and the words of a
    // full-text query with the forms the dictionary knows for each.
    std::function<void(std::int16_t num)> selecionaLista;
    std::function<void(bool semVerbete)> AtualizaBotoesVerbete;
    std::function<QString(const QString& frase)> ExpandeFormasFrase;
  };

  explicit ExecutorBusca(Dependencias dependencias);
  Q_DISABLE_COPY_MOVE(ExecutorBusca)

  // The search button, and Enter in the search field when no entry
  // matches: stops the typing timer, hides the entry toolbar and runs the
  // search the panel describes, or shows the page of an empty query (117)
  // or of a one-letter query through the entries' text (501). A failing
  // component ends it with the screen as it stands, the wait picture gone;
  // nothing is thrown.
  void ExecutaBusca();
  // Whether typing alone may look a word up: the panel is closed, or open
  // with the word list shown, no option ticked and no filter on.
  bool VerificaBusca() const;
  // A clicked word that the dictionary finds: a flexible search without
  // filters and without highlighting; the filters are not described while
  // it runs. A failing component's exception goes to the caller.
  void BuscaPalavraClicada(const QString& palavra);

  // The words, prefix and suffix that the page and the results list mark.
  void defineDestaque(const QString& palavras, const QString& iniciada, const QString& terminada);
  // The search the results list holds (the last one started on it); kind
  // Nenhuma before any.
  const BuscaLista& buscaLista() const { return m_buscaLista; }
  // What the results list shows, for the history's list pages.
  ResultadosLista resultadosAtuais() const;
  // Brings the results list and its captions back to those of a list page
  // of the history; the list's search runs again only when it differs. A
  // page recorded before any search changes nothing.
  void restauraResultados(const ResultadosLista& resultados);

  // The results list's events: its search found entries (`tamLista` is the
  // last index, `tipoPesquisa` 1 flexible, 2 mask, 3 reverse), or none.
  // Each shows the results list (found) and the page and caption that
  // describe the search; a text no page describes (a mask with several
  // "*") leaves page and caption as they were and takes the wait picture
  // away.
  void RetornoBusca(const QString& palavra, const QString& strLista, std::int32_t tamLista,
                    std::int16_t tipoPesquisa);
  void NaoEncontrado(const QString& palavra, std::int16_t tipoPesquisa);

  // "1 verbete", "2 verbetes"; 0 and 1 take the singular.
  static QString FormataNumVerbetes(std::int32_t n);

 private:
  void buscaPainel();
  void descreveLblFiltros();
  void limpaLblFiltros();
  void buscaAvancada(const QString& filtros);
  void buscaNoTexto(const QString& filtros);
  void recusaLetraUnica();
  void pesquisaResultados(BuscaLista::Tipo tipo, const QString& texto, const QString& filtros);
  void executaBuscaLista();
  QString DescreveFiltros() const;
  void SubstituiMarcadores(int id, const QStringList& pares);

  Dependencias m_dep;
  BuscaLista m_buscaLista;
  bool m_buscaPalavraClicada = false;
};
