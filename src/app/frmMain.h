#pragma once

#include "CConfig.h"
#include "DialogosJanela.h"
#include "IJanelaPrincipal.h"
#include "ImageControl.h"
#include "PictureBox.h"
#include "Servicos.h"
#include "VbTimer.h"
#include "WindowScreen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AbasLista;
class CBrowser;
class CBuscasAnteriores;
class CEscolheLetra;
class CHistReg;
class CHistorico;
class CList;
class CNotas;
class ChromeJanela;
class ExecutorBusca;
class FocoJanela;
class LayoutJanela;
class PainelBusca;
class PreviaTeclado;
class IMiniVocabraDB;
class ProcJanela;
class TipAbreviatura;
class frmMenu;

// The main window: borderless, skinned, the owner of every control and
// component. Its controls and components are made with it; Form_Load reads
// the settings and the data and binds the components to them. Other
// windows and the program drive it through ComandoMenu and the few public
// operations below.
//
// Its procedures are split by concern over these sources:
//   frmMain.cpp                  the constructor: the controls at their design
//                                places and their wiring; the window's twips,
//                                painting and window events
//   frmMainInicio.cpp            Form_Load, the first activation, shutdown
//   frmMainListas.cpp            the word lists and the letter picker
//   frmMainEventos.cpp           the history's, previous searches' and notes' events
//   frmMainBrowser.cpp           the browser host and its events
//   frmMainVerbete.cpp           showing an entry, the typed look-up, the list switch
//   frmMainTeclado.cpp           the keyboard and the timers it arms, the Tab
//                                stops (FocoJanela: the Tab order and the focus frame)
//   frmMainResultados.cpp        the search executor's binding, the search
//                                button and the results list's events
//   frmMainPalavraClicada.cpp    a clicked word and the abbreviation tip
//   frmMainLayout.cpp            the layout at the window's size (LayoutJanela:
//                                the layout and its painting)
//   frmMainChrome.cpp            what the chrome's buttons do (ChromeJanela:
//                                the title area, toolbar and window buttons)
//   frmMainMenus.cpp             the toolbar's menus and the command dispatcher
// The search panel (PainelBusca), the search executor (ExecutorBusca), the
// list tabs (AbasLista) and the abbreviation tip (TipAbreviatura) are
// objects of their own, whose controls are the window's children; what an
// entry is shown with is built by MontagemVerbete.
// Tests reach its insides through frmMainTeste.h.
class frmMain final : public QWidget, public IJanelaPrincipal {
  Q_OBJECT

 public:
  // The design size of the window, in pixels.
  static constexpr int LarguraProjeto = 846;
  static constexpr int AlturaProjeto = 638;
  // The smallest size the window takes, in pixels.
  static constexpr int LarguraMinima = 640;
  static constexpr int AlturaMinima = 490;
  // The width of the corner piece behind the window buttons: from 4 pixels
  // left of the minimise button to the right edge, so that it stays clear
  // of the note button even on the narrowest window.
  static constexpr int LarguraCanto = 66;

  // Makes the controls and the components; reads no setting and no data.
  explicit frmMain(Servicos servicos, QWidget* parent = nullptr);
  ~frmMain() override;
  Q_DISABLE_COPY_MOVE(frmMain)

  // Sets the window up; false when the program must end (another instance
  // runs, or the data cannot be read: the user has been told).
  bool Form_Load();
  // The first activation; later ones do nothing.
  void Form_Activate();
  // Shutdown, in order, when the window closes.
  void Form_QueryUnload();
  void Form_Unload();
  // Saves the settings the unload saves (the window's placement and state,
  // the search mode, the previous searches) and leaves the window as it is.
  void GravaEstado();
  // The same for the session manager, which waits on it (before a logout):
  // a failure goes to standard error, not to a message box.
  void GravaEstadoDaSessao();
  // Closes the window because the session ends (a termination signal, the
  // session's quit): the unload runs at once, even while a dialog is open,
  // and no dialog opens from then on (a message goes to standard error). A
  // note that cannot be saved is kept in a file of its own, which the next
  // start names.
  void FechaFimDeSessao();

  // Runs a command given by name (exact, case-sensitive): "avancar",
  // "voltar", "inicio", "imprimir", "nota", "verbete1" to "verbete3",
  // "sair", "atualizarCSS", "atualizarmarca", "atualizarlista",
  // "atualizagerais", "DirNotas". Any other string, or any before Form_Load
  // has set the window up, does nothing. The way other windows drive this
  // one.
  void ComandoMenu(const QString& Comando);

  // The page view of the browser area; null until it is made, on a turn of
  // the event loop after Form_Load.
  QWidget* visaoPagina() const;

  // IJanelaPrincipal
  QRect retanguloTwips() const override;
  void moveTwips(const QRect& retangulo) override;
  bool minimizada() const override;
  void minimiza() override;
  void mostraRedimensionador(bool visivel) override;
  double twipsPorPixelX() const override;
  double twipsPorPixelY() const override;
  const scr::IScreen& tela() const override { return m_servicos.tela; }

 signals:
  // The window has unloaded: the program ends.
  void Encerrado();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class frmMainTeste;

  // --- Start-up and shutdown (frmMainInicio.cpp).
  // The dictionary component, made on first use.
  IMiniVocabraDB& Pesquisa();
  // Lets the next use make a new component (after a run-time error).
  void LiberaPesquisa() { m_pesquisa.reset(); }
  bool temPesquisa() const { return m_pesquisa != nullptr; }
  void DefineDirNotas();
  QString dirNotas();
  // The "sum the filters" box, the window's placement and state and the
  // maximise button's picture, as the last run left them.
  void restauraSituacao();
  void subclassifica();
  bool subclassificada() const { return m_procJanela != nullptr; }
  // The window procedure's two messages: the pointer moved over the bare
  // form, the left button was released over it.
  void TrataMouseMove();
  void TrataLButtonUp();
  // Whether a close may go on: true unless the open note cannot be saved
  // and the user chooses to keep the window.
  bool podeFecharComNota();
  // Form_QueryUnload and Form_Unload, unless the window has unloaded.
  void descarrega();

  // --- The design (frmMain.cpp).
  void criaControles();
  std::unique_ptr<PainelBusca> criaPainelBusca();
  void espacoDosFiltros(bool filtros);
  void criaFundos();

  // --- The components' events (frmMainEventos.cpp).
  void ligaNavegacao();
  void m_Buscas_SelecionaItem(const QString& titulo, std::int32_t IDVerbete);
  void m_Historico_NavegaVerbete(std::int32_t ID, const CHistReg& objHistReg);
  void m_Historico_NavegaPagina(const QString& arquivo, const CHistReg& objHistReg);
  void m_Historico_NavegaLista(const QString& Conteudo, const CHistReg& objHistReg);
  void m_Notas_Posiciona();

  // --- The browser host and its events (frmMainBrowser.cpp).
  std::unique_ptr<CBrowser> criaBrowser();
  void ligaBrowser();
  void iniciaBrowser();
  void aplicaCoresMarca();
  void aplicaModelo();
  void m_Browser_Carregado();
  void m_browser_ExecComando(std::int16_t idComando);
  void m_browser_Historico(const QString& Conteudo);
  void m_browser_HistPagina(const QString& URL);
  // Hands an address outside the program to the web browser, and tells the
  // user when no browser takes it.
  void abreForaDoPrograma(const QUrl& endereco);
  void tmrComandoBrowser_Timer();

  // --- Showing an entry (frmMainVerbete.cpp; what it is shown with is
  // built by MontagemVerbete).
  // An entry as the component gives it for its key: the raw headword (""
  // when no entry has the id) and the HTML.
  struct VerbeteObtido {
    QString titulo;
    QString html;
  };
  // Fetches entry `ID` with its key from the key table.
  VerbeteObtido obtemVerbete(std::int32_t ID);
  // Shows entry `ID` and brings the window into line with it; `palavra`
  // receives the entry's cleaned word. A newer request started while this
  // one yields makes it stop at its next checkpoint. An id that names no
  // entry changes nothing and records nothing. A run-time error of the
  // component ends it and replaces the component. The wait picture goes in
  // every case but the stop for a newer request, which takes it over.
  // `obtido`, when given, is entry `ID` as the caller already fetched it.
  void MostraVerbeteID(std::int32_t ID, QString& palavra, bool gravaHistorico, bool sincronizaLista,
                       const std::optional<VerbeteObtido>& obtido = std::nullopt);
  // The steps of MostraVerbeteID after the entry is fetched; false when no
  // entry has the id or a newer request took over at a checkpoint.
  bool mostraVerbete(std::int32_t ID, const VerbeteObtido& verbete, QString& palavra, bool gravaHistorico,
                     bool sincronizaLista);
  void sincronizaListas(std::int32_t ID, const QString& palavra, bool sincronizaLista);
  // Yields to the event loop; true while request `ID` is still the latest.
  bool continuaPedido(std::int32_t ID);
  // The incremental look-up of typed text: the text, else its prefixes down
  // to two characters.
  void BuscaPalavraDigitada(const QString& texto);
  // 1 shows the word list and the letter picker with highlighting off; any
  // other value the results list with highlighting on; the list tabs'
  // choice.
  void selecionaLista(std::int16_t num);
  // Shows (False) or hides (True) the entry toolbar.
  void AtualizaBotoesVerbete(bool semVerbete);

  // --- Keys and the timers they arm (frmMainTeclado.cpp). The window sees
  // every key before the focused control does.
  void ligaTeclado();
  void instalaTeclado();
  // The Tab stops and the controls framed when focused.
  std::unique_ptr<FocoJanela> criaFoco();
  void Form_KeyDown(int& KeyCode, int Shift);
  void Form_KeyUp(int& KeyCode, int& Shift);
  void txtEntrada_KeyDown(int& KeyCode, int Shift);
  void tmrBusca_Timer();
  void tmrLista_Timer();
  void lista_SelecionaItem(const QString& TituloVerbete, std::int32_t IDVerbete);

  // --- The word lists and the letter picker (frmMainListas.cpp).
  void ligaListas();
  void ligaEscolheLetra();
  void iniciaListas();
  void aplicaFonteLista();
  void lista_IniciaCargaListaLetra(std::int32_t posInicial);
  void tmrListaCarga_Timer();
  void m_EscolheLetra_SelecionaLetra(const QString& letra);

  // --- The search executor and the results list's events
  // (frmMainResultados.cpp): the window's handlers pass them on.
  std::unique_ptr<ExecutorBusca> criaExecutorBusca();
  void ligaResultados();
  void btBuscar_Click();
  void lista2_RetornoBusca(const QString& palavra, const QString& strLista, std::int32_t tamLista,
                           std::int16_t tipoPesquisa);
  void lista2_NaoEncontrado(const QString& palavra, std::int16_t tipoPesquisa);
  void lista2_SelecionaItem(const QString& TituloVerbete, std::int32_t IDVerbete);

  // --- The clicked word of an entry: an abbreviation's tip, or a flexible
  // search without filters (frmMainPalavraClicada.cpp).
  void TrataPalavraClicada(QString& palavra);
  bool mostraAbreviatura(const QString& palavra);

  // --- The layout of the window (frmMainLayout.cpp).
  std::unique_ptr<LayoutJanela> criaLayout();
  // Lays the window out at its size, within its 640 x 490 minimum, once
  // Form_Load has set it up, unless it is minimised.
  void Form_Resize();

  // --- What the chrome's buttons do (frmMainChrome.cpp). The chrome raises
  // a button's event on a release inside it; the command dispatcher and the
  // keyboard run these handlers directly.
  std::unique_ptr<ChromeJanela> criaChrome();
  void ligaChrome();
  void btAnterior_MouseUp();
  void btProximo_MouseUp();
  void btCasa_MouseUp();
  // `indice` 0 to 2: display models 0 to 2; any other does nothing.
  void btVisual_MouseUp(int indice);
  void imgPrinter_MouseUp();
  void imgNota_MouseUp();
  void imgMin_MouseUp();
  // Maximises the window, or restores a maximised one, with the maximise
  // button's picture for the new state: the maximise button's release and
  // a double-click on the title area.
  void alternaMaximizar();
  void imgClose_MouseUp();

  // --- The toolbar's menus (frmMainMenus.cpp).
  std::unique_ptr<frmMenu> criaMenus();
  // Pop up the file and help menus below their buttons and return when the
  // menu has closed (a chosen item has run its command).
  void imgArquivo_MouseUp();
  void imgAjuda_MouseUp();

  Servicos m_servicos;
  // What the window and its components show the user goes through here.
  DialogosJanela m_dialogos{m_servicos.dialogos, m_servicos.escondeSplash};
  // Where the window and the pointer are on the screen.
  QtWindowScreen m_telaJanela{*this, m_servicos.tela};

  // The controls, in the order they stack, each owned by the window or by
  // the control it sits in (declared after it). First the title area, the
  // toolbar and the window buttons.
  std::unique_ptr<ChromeJanela> m_chrome;
  // The search panel and its controls; then the list tabs and the
  // background pieces.
  std::unique_ptr<PainelBusca> m_painelBusca;
  std::unique_ptr<AbasLista> m_abasLista;
  std::array<ImageControl, 3> imgFundo{{ImageControl(this), ImageControl(this), ImageControl(this)}};
  // The abbreviation tip beside the pointer and its timer.
  std::unique_ptr<TipAbreviatura> m_tipAbreviatura;
  // The two word lists and the tip of the dragged thumb, the letter picker,
  // the previous searches, the browser area with its busy pictures, the
  // note box and the maker's name.
  PictureBox PicLista{this};
  PictureBox picLista2{this};
  QLabel txtTip{this};
  PictureBox imgLetras{this};
  PictureBox imgLetraBackBuffer{this};
  PictureBox picBuscasAnteriores{this};
  QWidget picRecortaBrowser{this};
  PictureBox picAguarde{&picRecortaBrowser};
  PictureBox picPesquisando{&picRecortaBrowser};
  QPlainTextEdit txtNota{this};
  QLabel txtAnotacoes{this};
  // Beside txtAnotacoes: whose note the box keeps when it could not be saved
  // and another entry is on screen.
  QLabel lblDonoNota{this};
  QWidget picNomeEmpresa{this};
  QLabel lblNomeEmpresa{&picNomeEmpresa};
  // Loads the letter list one page per tick (1 ms, off at design).
  VbTimer tmrListaCarga{this, 1};
  // The typing debounce (350 ms), the list pick (200 ms) and the link
  // command raised inside a navigation (1 ms).
  VbTimer tmrBusca{this, 350};
  VbTimer tmrLista{this, 200};
  VbTimer tmrComandoBrowser{this, 1};

  // The components, made with the window; Form_Load binds them to the
  // settings and the data. Each outlives the controls it was given.
  CConfig config{m_servicos.registro, m_dialogos};
  // The alphabetical word list (on PicLista) and the results list (on
  // picLista2).
  std::unique_ptr<CList> lista;
  std::unique_ptr<CList> lista2;
  // The letter picker on imgLetras.
  std::unique_ptr<CEscolheLetra> m_EscolheLetra;
  std::unique_ptr<CHistorico> m_Historico;
  std::unique_ptr<CBuscasAnteriores> m_Buscas;
  std::unique_ptr<CNotas> m_Notas;
  // The user's web browser, for addresses outside the program.
  std::shared_ptr<IWebOpener> m_abreWeb = servicoOuReal<QtWebOpener>(m_servicos.abreWeb);
  std::unique_ptr<CBrowser> m_browser;
  // Runs the searches of the panel on lista2 and shows their pages.
  std::unique_ptr<ExecutorBusca> m_executorBusca;
  // The hidden holder of the two popup menus.
  std::unique_ptr<frmMenu> menus;
  // The notes folder in use, as the setting "DirNotas" gave it.
  QString m_pastaNotas;
  // Shared with the word lists, which keep the instance they were given.
  std::shared_ptr<IMiniVocabraDB> m_pesquisa;
  std::unique_ptr<ProcJanela> m_procJanela;
  // The Tab order and the focus frame.
  std::unique_ptr<FocoJanela> m_foco;
  std::unique_ptr<PreviaTeclado> m_teclado;  // installed by Form_Load
  // The layout at the window's size and the painting over its background.
  std::unique_ptr<LayoutJanela> m_layout;

  // Form_Load has set the window up: the commands and the layout act only
  // from then on.
  bool m_carregada = false;
  bool m_PrimeiraAtivacao = false;
  bool m_descarregada = false;
  bool m_fimDeSessao = false;
  std::int32_t m_idPedido = -1;
  bool m_TeclaLista = false;
  bool m_SemVerbete = false;
};
