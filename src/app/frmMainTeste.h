#pragma once

#include "AbasLista.h"
#include "CBrowser.h"
#include "CBuscasAnteriores.h"
#include "CEscolheLetra.h"
#include "CHistorico.h"
#include "CList.h"
#include "CNotas.h"
#include "ChromeJanela.h"
#include "PainelBusca.h"
#include "TipAbreviatura.h"
#include "frmMain.h"
#include "frmMenu.h"

#include <array>

// The insides of a main window that tests and benchmarks reach: its
// components, its controls, and the operations they drive directly. Only
// tests and benchmarks include it; the program and the other windows go
// through frmMain's public members. A view: the window must outlive it.
class frmMainTeste final {
 public:
  explicit frmMainTeste(frmMain& janela) : janela(janela) {}

  frmMain& janela;

  // The components.
  CConfig& config = janela.config;
  CList& lista = *janela.lista;
  CList& lista2 = *janela.lista2;
  CEscolheLetra& m_EscolheLetra = *janela.m_EscolheLetra;
  CHistorico& m_Historico = *janela.m_Historico;
  CBuscasAnteriores& m_Buscas = *janela.m_Buscas;
  CNotas& m_Notas = *janela.m_Notas;
  CBrowser& m_browser = *janela.m_browser;
  frmMenu& menus = *janela.menus;

  // The title area, the toolbar and the window buttons; the abbreviation tip.
  ChromeJanela& chrome = *janela.m_chrome;
  TipAbreviatura& tipAbreviatura = *janela.m_tipAbreviatura;
  // The background pieces.
  const std::array<ImageControl*, 3> imgFundo = {&janela.imgFundo[0], &janela.imgFundo[1], &janela.imgFundo[2]};

  // The search panel and executor, the list tabs and the lists.
  PainelBusca& painelBusca = *janela.m_painelBusca;
  AbasLista& abasLista = *janela.m_abasLista;
  PictureBox* const PicLista = &janela.PicLista;
  PictureBox* const picLista2 = &janela.picLista2;
  PictureBox* const imgLetras = &janela.imgLetras;
  PictureBox* const picBuscasAnteriores = &janela.picBuscasAnteriores;

  // The browser area, the note box and the maker's name.
  QWidget* const picRecortaBrowser = &janela.picRecortaBrowser;
  PictureBox* const picAguarde = &janela.picAguarde;
  QPlainTextEdit* const txtNota = &janela.txtNota;
  QLabel* const txtAnotacoes = &janela.txtAnotacoes;
  QLabel* const lblDonoNota = &janela.lblDonoNota;
  QLabel* const lblNomeEmpresa = &janela.lblNomeEmpresa;

  // The timers.
  VbTimer* const tmrListaCarga = &janela.tmrListaCarga;
  VbTimer* const tmrBusca = &janela.tmrBusca;
  VbTimer* const tmrLista = &janela.tmrLista;
  VbTimer* const tmrComandoBrowser = &janela.tmrComandoBrowser;

  // The operations, as frmMain describes them.
  IMiniVocabraDB& Pesquisa() { return janela.Pesquisa(); }
  bool temPesquisa() const { return janela.temPesquisa(); }
  bool subclassificada() const { return janela.subclassificada(); }
  void TrataMouseMove() { janela.TrataMouseMove(); }
  void Form_KeyDown(int& KeyCode, int Shift) { janela.Form_KeyDown(KeyCode, Shift); }
  void Form_KeyUp(int& KeyCode, int& Shift) { janela.Form_KeyUp(KeyCode, Shift); }
  void MostraVerbeteID(std::int32_t ID, QString& palavra, bool gravaHistorico, bool sincronizaLista) {
    janela.MostraVerbeteID(ID, palavra, gravaHistorico, sincronizaLista);
  }
  void BuscaPalavraDigitada(const QString& texto) { janela.BuscaPalavraDigitada(texto); }
  void TrataPalavraClicada(QString& palavra) { janela.TrataPalavraClicada(palavra); }
  void selecionaLista(std::int16_t num) { janela.selecionaLista(num); }
};
