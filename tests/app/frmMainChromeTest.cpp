/*
 * Tests the main window's chrome: skinned buttons, model buttons, maximising, list tabs, popup
 * menus, Alt shortcuts, menu commands and settings dialogs. The fixture builds frmMain with test
 * services whose clipboard, window drag, popup menus and modal runner are recorded doubles, loads
 * it, and restores the saved window state. Modal dialogs are not run: each one is recorded and
 * handed to respostaModal if that is set. Tests then emit the controls' signals or call the
 * window's handlers directly, and check picture names, visibility, the browser's model code and
 * what the doubles recorded.
 */
#include "DuplosChrome.h"
#include "FakeClipboard.h"
#include "JanelaTeste.h"
#include "MouseArgs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class frmMainChrome : public JanelaTeste {
 protected:
  // Each test gets its own notes folder.
  frmMainChrome() { usaPastaNotasPropria(); }

  std::unique_ptr<frmMain> janela() {
    Servicos servicos = servicosDeTeste(componenteQueAbre());
    servicos.clipboard = &areaTransferencia;
    servicos.arrastaJanela = arrasto;
    servicos.menusPopup = menu;
    // The dialog is never shown; with no response set it is left open, as if still being edited.
    servicos.executaModal = [this](QDialog& dialogo) {
      modais.push_back(&dialogo);
      if (respostaModal) respostaModal(dialogo);
    };
    auto w = std::make_unique<frmMain>(std::move(servicos));
    EXPECT_TRUE(w->Form_Load());
    // The maximising test expects a single click to reach Maximizada, so each window starts from
    // its restored state.
    frmMainTeste(*w).config.RestaurarJanela();  // start-up maximises a window it finds off the screen
    return w;
  }

  FakeClipboard areaTransferencia;
  // The settings dialogs run, and what the "user" does in each (nothing:
  // it stays open as if still being edited).
  std::vector<QDialog*> modais;
  std::function<void(QDialog&)> respostaModal;
  // Shared with the services, so the fixture reads the same counters the window writes.
  std::shared_ptr<ArrastoGravado> arrasto = std::make_shared<ArrastoGravado>();
  std::shared_ptr<MenuGravado> menu = std::make_shared<MenuGravado>();
};

// The window procedure clears a skin when the pointer leaves its button
// over the bare form.
TEST_F(frmMainChrome, AMoveOverTheBareFormClearsTheHoverSkin) {
  auto w = janela();
  frmMainTeste t(*w);
  move(t.chrome.imgAjuda);
  // Hovering gives the button its selected skin, which a move over the bare form removes, leaving
  // Tag empty.
  ASSERT_EQ(t.chrome.imgAjuda.PictureName(), QStringLiteral("BTNAJUDASELECIONADO"));
  move(*w);
  EXPECT_EQ(t.chrome.imgAjuda.PictureName(), QStringLiteral("BTNAJUDA"));
  EXPECT_TRUE(t.chrome.imgAjuda.Tag.isEmpty());
}

TEST_F(frmMainChrome, TheModelButtonUnderThePointerLooksSelectedUntilThePointerLeaves) {
  auto w = janela();
  frmMainTeste t(*w);
  // Model 0 is current, so button 0 shows as selected until the pointer rests on another button.
  ASSERT_EQ(t.m_browser.getCodModelo(), 0);
  move(t.chrome.btVisual[1]);
  EXPECT_EQ(t.chrome.btVisual[0].PictureName(), QStringLiteral("BTNVISUAL1"));
  EXPECT_EQ(t.chrome.btVisual[1].PictureName(), QStringLiteral("BTNVISUAL2SELECIONADO"));
  EXPECT_EQ(t.chrome.btVisual[2].PictureName(), QStringLiteral("BTNVISUAL3"));
  move(*w);
  EXPECT_EQ(t.chrome.btVisual[0].PictureName(), QStringLiteral("BTNVISUAL1SELECIONADO"));
  EXPECT_EQ(t.chrome.btVisual[1].PictureName(), QStringLiteral("BTNVISUAL2"));

  // A release on the third button makes model 2 current and moves the selected skin to it.
  emit t.chrome.btVisual[2].MouseUp(1, 0, 0, 0);
  EXPECT_EQ(t.m_browser.getCodModelo(), 2);
  EXPECT_EQ(t.chrome.btVisual[2].PictureName(), QStringLiteral("BTNVISUAL3SELECIONADO"));
  EXPECT_EQ(t.chrome.btVisual[0].PictureName(), QStringLiteral("BTNVISUAL1"));
}

TEST_F(frmMainChrome, MaximisingSwapsTheButtonAndHidesTheGrip) {
  auto w = janela();
  frmMainTeste t(*w);
  emit t.chrome.imgMax.MouseUp(1, 0, 0, 0);
  EXPECT_EQ(t.config.EstadoJanela, CConfig::Maximizada);
  EXPECT_EQ(t.chrome.imgMax.PictureName(), QStringLiteral("BTNRESTAURAR"));
  EXPECT_TRUE(t.chrome.ImgResize.isHidden());
  arrasta(t.chrome.imgMove);
  // While maximised, the drag records no move; once restored it records one.
  EXPECT_EQ(arrasto->movimentos, 0);  // a maximised window is not dragged

  emit t.chrome.imgMax.MouseUp(1, 0, 0, 0);
  EXPECT_EQ(t.config.EstadoJanela, CConfig::Normal);
  EXPECT_EQ(t.chrome.imgMax.PictureName(), QStringLiteral("BTNMAXIMIZAR"));
  EXPECT_FALSE(t.chrome.ImgResize.isHidden());
  arrasta(t.chrome.imgMove);
  EXPECT_EQ(arrasto->movimentos, 1);
}

TEST_F(frmMainChrome, TheHomeButtonShowsTheHomePageAndHidesTheEntryToolbar) {
  auto w = janela();
  frmMainTeste t(*w);
  // A release one twip past the button's width lies outside it and does nothing; only the release
  // inside goes home.
  emit t.chrome.btCasa.MouseUp(1, 0, larguraTwips(t.chrome.btCasa) + 1, 0);
  EXPECT_FALSE(t.chrome.imgNota.isHidden());
  emit t.chrome.btCasa.MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(t.chrome.imgNota.isHidden());
  EXPECT_TRUE(t.chrome.btVisual[0].isHidden());
  EXPECT_TRUE(t.m_browser.navegador().locationURL().endsWith(QStringLiteral("principal.htm")));
}

// The list the tabs choose is the list shown, with its own tab.
TEST_F(frmMainChrome, TheListTabsChooseTheListShown) {
  auto w = janela();
  frmMainTeste t(*w);
  std::array<ImageControl, 2>& abas = t.abasLista.imgBtSelLista;
  // The first tab's release shows the second list and swaps which tab is visible; the second tab
  // reverses it.
  emit abas[0].MouseUp(1, 0, 2000, 0);
  EXPECT_FALSE(t.picLista2->isHidden());
  EXPECT_TRUE(t.PicLista->isHidden());
  EXPECT_TRUE(abas[0].isHidden());
  EXPECT_FALSE(abas[1].isHidden());
  emit abas[1].MouseUp(1, 0, 0, 0);
  EXPECT_FALSE(t.PicLista->isHidden());
  EXPECT_TRUE(t.picLista2->isHidden());
  EXPECT_FALSE(abas[0].isHidden());
  EXPECT_TRUE(abas[1].isHidden());
}

TEST_F(frmMainChrome, TheFileButtonPopsUpTheFileMenuThatCopiesOnlyAnEntry) {
  auto w = janela();
  frmMainTeste t(*w);
  emit t.chrome.imgArquivo.MouseUp(1, 0, 0, 0);
  // Each popup is recorded as a pair whose first member is the menu.
  ASSERT_EQ(menu->abertos.size(), 1u);
  EXPECT_EQ(menu->abertos[0].first, t.menus.mnu_Arquivo.get());
  // No entry on screen: both copy items are greyed.
  EXPECT_FALSE(t.menus.mnu_copiaVerbete->isEnabled());
  EXPECT_FALSE(t.menus.mnu_copiaConjugacao->isEnabled());
  // A plain entry enables copying the entry but not the conjugation.
  t.m_browser.MostraVerbete(QStringLiteral("<p>casa</p>"));
  emit t.chrome.imgArquivo.MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(t.menus.mnu_copiaVerbete->isEnabled());
  EXPECT_FALSE(t.menus.mnu_copiaConjugacao->isEnabled());
  EXPECT_EQ(menu->abertos.size(), 2u);
}

// The copy items follow the page on screen: an entry with its conjugation
// offers both; a help page or a message page offers neither, though the
// entry shown before them is still kept.
TEST_F(frmMainChrome, TheCopyItemsAreGreyedWithNoEntryOnScreen) {
  auto w = janela();
  frmMainTeste t(*w);
  const auto verbete = [&t] {
    t.m_browser.MostraVerbete(QStringLiteral("<p>cantar</p>"));
    // The alternatives table supplies a conjugation, so both copy items become enabled.
    t.m_browser.ListaAlternativas(QString(), QStringLiteral("<table><tr><td>canto</td></tr></table>"));
    QCoreApplication::processEvents();  // the template loads
  };
  const struct {
    const char* tela;
    std::function<void()> mostra;
    bool copia;
  } casos[] = {
      {"an entry", verbete, true},
      {"a help page", [&t] { t.menus.mnu_ajudaCredito->trigger(); }, false},
      {"the entry again", verbete, true},
      {"the page of an empty search", [&t] { t.painelBusca.btBuscar.click(); }, false},
  };
  for (const auto& c : casos) {
    c.mostra();
    // The file menu is reopened after each page, and its items are checked against that page.
    QCoreApplication::processEvents();
    emit t.chrome.imgArquivo.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(t.menus.mnu_copiaVerbete->isEnabled(), c.copia) << c.tela;
    EXPECT_EQ(t.menus.mnu_copiaConjugacao->isEnabled(), c.copia) << c.tela;
  }
}

TEST_F(frmMainChrome, AltAAndAltUOpenTheFileAndHelpMenus) {
  auto w = janela();
  frmMainTeste t(*w);
  int tecla = 'A';
  int shift = vb::vbAltMask;
  t.Form_KeyUp(tecla, shift);
  // Alt+A clears both the key and the shift state; Alt+U clears only the key.
  EXPECT_EQ(tecla, 0);
  EXPECT_EQ(shift, 0);
  tecla = 'U';
  shift = vb::vbAltMask;
  t.Form_KeyUp(tecla, shift);
  EXPECT_EQ(tecla, 0);
  EXPECT_EQ(shift, vb::vbAltMask);
  ASSERT_EQ(menu->abertos.size(), 2u);
  EXPECT_EQ(menu->abertos[0].first, t.menus.mnu_Arquivo.get());
  EXPECT_EQ(menu->abertos[1].first, t.menus.mnu_ajuda.get());
}

TEST_F(frmMainChrome, TheMenusHoldTheirItemsAndOnlyTheTwoUnusedOnesStartGreyed) {
  auto w = janela();
  frmMainTeste t(*w);
  const frmMenu& m = t.menus;
  QStringList arquivo;
  // Separators are listed as "-", so the order of groups is checked too.
  for (const QAction* a : m.mnu_Arquivo->actions()) arquivo << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(arquivo, (QStringList{"Inserir &Nota", "Copiar V&erbete", "Copiar C&onjugações", "-", "&Página inicial",
                                  "&Voltar", "&Avançar", "-", "Ver&betes", "&Configurações", "-", "Sair"}));
  QStringList ajuda;
  for (const QAction* a : m.mnu_ajuda->actions()) ajuda << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(ajuda, (QStringList{"&Como usar - Manual do dicionário", "&Verbete - Entenda sua estrutura",
                                "&Biografia de Antônio de Morais Silva", "&Professor - O Vocabra na Escola", "-",
                                "Site do Novo Dicionário &Vocabra", "&Sobre o dicionário eletrônico"}));
  EXPECT_FALSE(m.mnu_nota->isEnabled());
  EXPECT_FALSE(m.mnu_ajudaDicas->isEnabled());
  EXPECT_TRUE(m.mnu_ajudaCredito->isEnabled());
  EXPECT_EQ(m.mnu_verbetes->actions().size(), 3);
  EXPECT_EQ(m.mnu_configuracoes->actions().size(), 3);
}

TEST_F(frmMainChrome, AHelpItemChosenFromTheMenuShowsItsPage) {
  auto w = janela();
  frmMainTeste t(*w);
  // escolha runs when the recorded popup opens, as if the user picked that item.
  menu->escolha = [&](QMenu&) { t.menus.mnu_ajudaVerbete->trigger(); };
  emit t.chrome.imgAjuda.MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(t.m_browser.navegador().locationURL().endsWith(QStringLiteral("verbete.htm")));
  EXPECT_EQ(t.chrome.imgAjuda.PictureName(), QStringLiteral("BTNAJUDA"));
}

// "sair" is the close button's release: the whole shutdown, once.
TEST_F(frmMainChrome, QuitClosesLikeTheCloseButtonAndOnlyTheExactCommandDoes) {
  auto w = janela();
  frmMainTeste t(*w);
  w->show();
  QSignalSpy encerrado(w.get(), &frmMain::Encerrado);
  // Case variants, an empty string and a trailing space do not quit; only the exact "sair" does.
  for (const char* outro : {"Sair", "SAIR", "", "sair "}) w->ComandoMenu(QString::fromLatin1(outro));
  EXPECT_EQ(encerrado.count(), 0);
  menu->escolha = [&](QMenu&) { t.menus.mnu_sair->trigger(); };
  emit t.chrome.imgArquivo.MouseUp(1, 0, 0, 0);
  EXPECT_EQ(encerrado.count(), 1);
  // Afterwards the window holds no search component and is hidden.
  EXPECT_FALSE(t.temPesquisa());
  EXPECT_FALSE(w->isVisible());
}

TEST_F(frmMainChrome, CommandsSwitchTheModelAndTheListFontAndStepThroughTheHistory) {
  auto w = janela();
  frmMainTeste t(*w);
  // "verbete2" gives model 1, "atualizarCSS" returns to model 0, and "atualizagerais" applies the
  // saved "FormaApresentacao" of 2.
  w->ComandoMenu(QStringLiteral("verbete2"));
  EXPECT_EQ(t.m_browser.getCodModelo(), 1);
  w->ComandoMenu(QStringLiteral("atualizarCSS"));
  EXPECT_EQ(t.m_browser.getCodModelo(), 0);
  setHive(reg::HKEY_CURRENT_USER, "FormaApresentacao", "2");
  w->ComandoMenu(QStringLiteral("atualizagerais"));
  EXPECT_EQ(t.m_browser.getCodModelo(), 2);
  EXPECT_EQ(t.chrome.btVisual[2].PictureName(), QStringLiteral("BTNVISUAL3SELECIONADO"));

  const double fonte = t.lista.TamanhoFonte();
  // After "atualizarlista", both lists take the same, larger size.
  t.config.FonteLista = 1;  // as the list-font dialog leaves it
  w->ComandoMenu(QStringLiteral("atualizarlista"));
  EXPECT_GT(t.lista.TamanhoFonte(), fonte);
  EXPECT_EQ(t.lista2.TamanhoFonte(), t.lista.TamanhoFonte());

  // With two pages added, "voltar" moves the position from 2 to 1 and "avancar" moves it back to
  // 2.
  t.m_Historico.AdicionaArquivo(QStringLiteral("a"), QStringLiteral("a.htm"));
  t.m_Historico.AdicionaArquivo(QStringLiteral("b"), QStringLiteral("b.htm"));
  w->ComandoMenu(QStringLiteral("voltar"));
  EXPECT_EQ(t.m_Historico.Posicao(), 1);
  w->ComandoMenu(QStringLiteral("avancar"));
  EXPECT_EQ(t.m_Historico.Posicao(), 2);
}

TEST_F(frmMainChrome, TheNotesFolderCommandSavesTheOpenNoteAndSwitchesToTheSavedFolder) {
  auto w = janela();
  frmMainTeste t(*w);
  // The notes folder is read at activation.
  w->Form_Activate();  // reads the notes folder
  t.m_Notas.VerificaVerbete(3);
  t.m_Notas.setVisible(true);
  t.txtNota->setPlainText(QStringLiteral("velha"));
  const QString nova = world.root() + QStringLiteral("/outras");
  QDir().mkpath(nova);
  setHive(reg::HKEY_CURRENT_USER, "DirNotas", nova.toUtf8());
  // The note for entry 3 is saved in the old folder before the switch; the note for entry 4 then
  // goes to the new one.
  w->ComandoMenu(QStringLiteral("DirNotas"));
  EXPECT_TRUE(QFile::exists(world.notesDir() + QStringLiteral("/id000003.txt")));

  t.m_Notas.VerificaVerbete(4);
  t.m_Notas.setVisible(true);
  t.txtNota->setPlainText(QStringLiteral("nova"));
  t.m_Notas.VerificaVerbete(-1);
  EXPECT_TRUE(QFile::exists(nova + QStringLiteral("/id000004.txt")));
}

TEST_F(frmMainChrome, TheCopyItemPutsTheEntryShownOnTheClipboard) {
  auto w = janela();
  frmMainTeste t(*w);
  // The stylesheet lets the template load, so the browser reaches the Modelo state that copying
  // reads.
  world.write(QStringLiteral("program/css/estilo1.css"), "#D_TIT{}");
  t.m_browser.MostraVerbete(QStringLiteral("<span id=\"D_TIT\">casa</span>"));
  QCoreApplication::processEvents();  // the template loads
  ASSERT_EQ(t.m_browser.getEstado(), CBrowser::Estado::Modelo);
  menu->escolha = [&](QMenu&) { t.menus.mnu_copiaVerbete->trigger(); };
  emit t.chrome.imgArquivo.MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(QString::fromUtf8(areaTransferencia.dados(QStringLiteral("text"))).contains(QStringLiteral("casa")));
}

TEST_F(frmMainChrome, ThePrintCommandPrintsThePageShown) {
  auto w = janela();
  frmMainTeste t(*w);
  // Printing is checked only by the browser's PrintRequested signal.
  QSignalSpy impressao(&t.m_browser.navegador(), &WebBrowser::PrintRequested);
  w->ComandoMenu(QStringLiteral("imprimir"));
  EXPECT_EQ(impressao.count(), 1);
}

TEST_F(frmMainChrome, TheAppearanceItemTellsWhenTheStyleSheetsCannotBeWritten) {
  auto w = janela();
  frmMainTeste t(*w);
  // With the stylesheets unwritable, the appearance item shows one message naming the css folder
  // and opens no dialog.
  world.blockStyleSheets();
  t.menus.mnu_configuraverbete->trigger();
  ASSERT_EQ(dialogs.calls().size(), 1u);
  EXPECT_TRUE(dialogs.calls()[0].prompt.contains(world.dataHome() + QStringLiteral("/minivocabra/css/")));
  EXPECT_TRUE(modais.empty());
}

TEST_F(frmMainChrome, AfterTheAppearanceDialogTheEntryIsShownInTheCompleteModel) {
  auto w = janela();
  frmMainTeste t(*w);
  // Model 2 is current before the dialog; after it the model is 0.
  w->ComandoMenu(QStringLiteral("verbete3"));
  t.menus.mnu_configuraverbete->trigger();
  ASSERT_EQ(modais.size(), 1u);
  EXPECT_EQ(t.m_browser.getCodModelo(), 0);
}

TEST_F(frmMainChrome, CancellingTheGeneralOptionsSendsNothingAndTheDialogIsKept) {
  auto w = janela();
  frmMainTeste t(*w);
  setHive(reg::HKEY_CURRENT_USER, "FormaApresentacao", "2");
  // A rejected dialog applies nothing; the second run, left open, applies model 2, and both runs
  // use the same dialog object.
  respostaModal = [](QDialog& d) { d.reject(); };
  t.menus.mnu_configuragerais->trigger();
  EXPECT_EQ(t.m_browser.getCodModelo(), 0);
  respostaModal = nullptr;
  t.menus.mnu_configuragerais->trigger();
  EXPECT_EQ(t.m_browser.getCodModelo(), 2);
  ASSERT_EQ(modais.size(), 2u);
  EXPECT_EQ(modais[0], modais[1]);
}

TEST_F(frmMainChrome, ClosingTheListFontDialogAnyWayAppliesTheSavedSize) {
  auto w = janela();
  frmMainTeste t(*w);
  const double normal = t.lista.TamanhoFonte();
  // The saved "Fonte lista" is applied even though the dialog was rejected.
  setHive(reg::HKEY_CURRENT_USER, "Fonte lista", "1");
  respostaModal = [](QDialog& d) { d.reject(); };
  t.menus.mnu_configuralista->trigger();
  ASSERT_EQ(modais.size(), 1u);
  EXPECT_GT(t.lista.TamanhoFonte(), normal);
}

TEST_F(frmMainChrome, CommandsBeforeTheWindowIsLoadedDoNothing) {
  // No dictionary and no Form_Load: the commands, Alt+A and a mouse move must all do nothing and
  // open no menu.
  Servicos servicos = servicosDeTeste(nullptr);
  servicos.menusPopup = menu;
  frmMain w(std::move(servicos));
  frmMainTeste t(w);
  for (const char* comando : {"avancar", "inicio", "nota", "verbete1", "sair", "atualizarCSS", "DirNotas"})
    w.ComandoMenu(QString::fromLatin1(comando));
  int tecla = 'A';  // Alt+A runs the file button's release
  int shift = vb::vbAltMask;
  t.Form_KeyUp(tecla, shift);
  t.TrataMouseMove();
  EXPECT_TRUE(menu->abertos.empty());
}

}  // namespace
