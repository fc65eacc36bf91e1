/*
 * Builds the testers' user interface in code, only when GLIX_TESTER_TOOLS is defined: objects are
 * created, components added, and their events joined by lambdas. The small helpers at the top make
 * the buttons, panels, labels and toggles that the Build functions put together. Control mostly
 * runs from a button to a devtools component, which then raises events that fill labels, rows or
 * show a panel. Handlers keep Ref handles, not raw pointers, and test a handle before calling a
 * component through it, since a click or download can come after the object is gone. Components
 * are created and given their fields before the buttons that use them.
 */
#include "scenes/TesterToolsScene.h"

#ifdef GLIX_TESTER_TOOLS

#include "devtools/AutoScript.h"
#include "devtools/BackDoors.h"
#include "devtools/DebugLogProxy.h"
#include "devtools/DebugToolLanguage.h"
#include "devtools/DebugToolShell.h"
#include "devtools/GameTool.h"
#include "devtools/HackerTools.h"
#include "devtools/LocalEngineTools.h"
#include "devtools/SlotTool.h"
#include "devtools/TesterInput.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/ButtonLabel.h"
#include "scenes/FeatureDownload.h"
#include "scenes/LobbyLayout.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/present/hud/ButtonSwitcher.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::Ref;
using platform::SceneObject;

// A small button of the tester tools.
platform::Button* TesterToolsButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                    platform::Vector2 at, std::function<void()> click,
                                    platform::Vector2 size = {160, 56}) {
    // The widget is built first and resized afterwards, so the size given here replaces whatever
    // size the plain button came with. Callers that pass no size get 160 by 56, which the grid of
    // TesterPanelPlace counts on.
    platform::Button* b = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*b->sceneObject())->setSizeDelta(size);
    return b;
}

// A dark panel that covers what lies under it (opaque: the tool's buttons under its console or its tester
// page, and the lobby's under the tool, showed through and ran into its own).
SceneObject* TesterToolsPanel(SceneObject& parent, const char* name, platform::Vector2 size) {
    // The panel starts hidden, so whoever builds one must also wire something that shows it: a
    // button, a component's event or the download gate.
    SceneObject* panel = w::Panel(parent, name, size, false);
    panel->AddComponent<platform::Image>()->setColor({0.05f, 0.05f, 0.1f, 1.0f});
    return panel;
}

// A text of the tester tools, light on their dark panels (the plain widgets' dark texts were barely seen
// there).
platform::Text* TesterToolsLabel(SceneObject& parent, const std::string& name, const std::string& text,
                                 platform::Vector2 at, platform::Vector2 size) {
    platform::Text* label = w::Label(parent, name, text, at, size);
    label->setColor(platform::Color::FromBytes(220, 224, 236));
    return label;
}

// Builds a labelled switch from bare components, as a child of `parent`. The Image added to the
// same object serves as the toggle's target graphic. Its width of 240 is more than the 200 between
// two columns of the tester grid, so a caller that places toggles in that grid has to narrow them.
platform::Toggle* TesterToolsToggle(SceneObject& parent, const std::string& name, const std::string& caption,
                                    platform::Vector2 at, std::function<void(bool)> changed) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta({240, 56});
    rect->setAnchoredPosition(at);
    auto* toggle = o->AddComponent<platform::Toggle>();
    toggle->setTargetGraphic(o->AddComponent<platform::Image>());
    BuildButtonLabel(*o, caption);
    toggle->onValueChanged().AddListener(std::move(changed));
    return toggle;
}

// A tool list's row (a slot tool's or a game tool's item): its button presses the row, its label shows
// the memo.
template <class Item>
void BuildToolRow(SceneObject& row) {
    // Works for any Item that has an OnMemoEvent carrying a string and a Setting() operation; both
    // SlotToolItem and GameToolItem are built this way. The label starts empty and gets its text
    // only when the item raises OnMemoEvent.
    platform::EnsureRectTransform(row)->setSizeDelta({300, 48});
    auto* item = row.AddComponent<Item>();
    auto* button = row.AddComponent<platform::Button>();
    button->setTargetGraphic(row.AddComponent<platform::Image>());
    platform::Text* label = BuildButtonLabel(row, "");
    item->OnMemoEvent.AddPersistentListener(label, [](platform::Text& t, const std::string& s) { t.setText(s); });
    Ref<Item> i(item);
    button->onClick().AddListener([i] {
        if (i) i->Setting();
    });
}

// The special rows' page: the two switches and a row of five dropdowns each for the bonus rows and the
// scatter columns (0 "random", then the values).
template <class Item>
Item* BuildTesterSpecialRows(SceneObject& page) {
    // Shared by the game tool and the slot tool, so Item must have SpecialToggle, ScatterToggle,
    // Speciallayout and Scatterlayout. The page gets no confirm or close button here; the caller
    // adds those, because the two items are confirmed through different operations.
    auto* item = page.AddComponent<Item>();
    item->SpecialToggle =
        Ref<platform::Toggle>(TesterToolsToggle(page, "SpecialToggle", "Bonus rows", {-160, 120}, {}));
    item->ScatterToggle = Ref<platform::Toggle>(TesterToolsToggle(page, "ScatterToggle", "Scatter", {160, 120}, {}));
    for (const char* name : {"Speciallayout", "Scatterlayout"}) {
        SceneObject* row = page.CreateChild(name);
        // The second letter tells the two rows apart: 'p' in "Speciallayout" gives y = 40, 'c' in
        // "Scatterlayout" gives y = -40. The same test below picks the field that receives the
        // row, so renaming either row can break both choices.
        platform::EnsureRectTransform(*row)->setAnchoredPosition({0, name[1] == 'p' ? 40.0f : -40.0f});
        for (int i = 0; i < 5; ++i) {
            SceneObject* cell = row->CreateChild(std::string(name) + std::to_string(i));
            platform::RectTransform* rect = platform::EnsureRectTransform(*cell);
            rect->setSizeDelta({100, 56});
            // Five cells of width 100 at a step of 120 are centred on the row: i = 0 gives -240, i
            // = 2 gives 0 and i = 4 gives 240, with 20 between neighbours.
            rect->setAnchoredPosition({-240.0f + 120.0f * static_cast<float>(i), 0});
            auto* d = cell->AddComponent<platform::Dropdown>();
            // The option's index equals the value it shows, with "random" at 0. Putting another
            // option in front would shift every index by one.
            d->AddOptions(std::vector<std::string>{"random", "1", "2", "3", "4"});
        }
        (name[1] == 'p' ? item->Speciallayout : item->Scatterlayout) = Ref<SceneObject>(row);
    }
    return item;
}

// The "Console" window of the debug tool: the rows, a search box, search, clear, collapse and close.
void BuildTesterConsole(SceneObject& tool, SceneObject& console) {
    auto* view = console.AddComponent<ConsoleView>();
    view->_window = Ref<platform::RectTransform>(platform::EnsureRectTransform(console));
    platform::Text* rows = TesterToolsLabel(console, "Rows", "", {0, 60}, {1100, 400});
    // Best fit is turned off so that the text keeps font size 16 however many log lines it holds,
    // instead of shrinking to fit the box.
    rows->setResizeTextForBestFit(false);
    rows->setFontSize(16);
    view->_rows = Ref<platform::Text>(rows);
    view->InputSearchString = Ref<platform::InputField>(w::Input(console, "Search", {-300, -220}));
    Ref<ConsoleView> v(view);
    TesterToolsButton(console, "SearchButton", "Search", {0, -220}, [v] {
        if (v) v->SetTmpLog();
    });
    TesterToolsButton(console, "ClearButton", "Clear", {180, -220}, [v] {
        if (v) v->Clear();
    });
    TesterToolsToggle(console, "CollapseToggle", "Collapse", {400, -220}, [v](bool on) {
        if (v) v->Collapse(on);
    });
    Ref<SceneObject> c(&console);
    // The window is hidden by the view's close event, not by the button itself. The Close button
    // only calls CloseConsole, so any other code that makes the view raise OnCloseEvent hides the
    // window too.
    view->OnCloseEvent.AddListener([c] { w::Show(c.get(), false); });
    TesterToolsButton(console, "CloseButton", "Close", {480, 280}, [v] {
        if (v) v->CloseConsole();
    });
    (void)tool;
}

// The tester page: the balances to add (the gold with a stepper), the values to set, and their requests.
void BuildTesterHackerPage(SceneObject& page) {
    // The requester has to be built before the proxy is set up, because the proxy's _RpcRequester
    // is looked up on this same page two lines further down.
    BuildRpcRequester(page);
    auto* proxy = page.AddComponent<HackerToolProxy>();
    proxy->_RpcRequester = Ref<RpcRequester>(page.GetComponent<RpcRequester>());
    Ref<HackerToolProxy> p(proxy);
    SceneObject* gold = page.CreateChild("IncGold");
    platform::EnsureRectTransform(*gold)->setAnchoredPosition({-300, 180});
    auto* stepper = gold->AddComponent<HackerToolElement>();
    // One press of "+" or "-" is meant to move the gold by this step, so the tester does not type
    // an amount.
    stepper->_addValueOnce = 1000;
    platform::Text* value = TesterToolsLabel(*gold, "Value", "0", {0, 0}, {200, 56});
    stepper->_OnValueEvent.AddPersistentListener(value, [](platform::Text& t, const std::string& s) { t.setText(s); });
    // The stepper and the proxy are joined in both directions: the stepper's _OnUpdateEvent hands
    // its number to IncGold, and further down the proxy's _OnGoldEvent hands a number back to the
    // stepper's Initialize. A change to either side must not make the two events set each other
    // off without end.
    stepper->_OnUpdateEvent.AddListener([p](int32_t v) {
        if (p) p->IncGold(v);
    });
    Ref<HackerToolElement> s(stepper);
    TesterToolsButton(*gold, "Plus", "+", {160, 0},
                      [s] {
                          if (s) s->ClickPlus();
                      },
                      {80, 56});
    TesterToolsButton(*gold, "Less", "-", {-160, 0},
                      [s] {
                          if (s) s->ClickLess();
                      },
                      {80, 56});
    // The typed text goes to the proxy as it stands. Nothing is checked or turned into a number
    // here, so empty or non-numeric text is for IncLevelStr to deal with, and likewise for
    // SetCreditStr.
    w::Input(page, "IncLevel", {-300, 100}, [p](const std::string& t) {
        if (p) p->IncLevelStr(t);
    });
    w::Input(page, "SetCredit", {200, 100}, [p](const std::string& t) {
        if (p) p->SetCreditStr(t);
    });
    TesterToolsButton(page, "IncAssetButton", "Add assets", {-300, 0}, [p] {
        if (p) p->rpcIncAssetUpdate();
    });
    TesterToolsButton(page, "SetAssetButton", "Set assets", {-100, 0}, [p] {
        if (p) p->rpcSetAssetUpdate();
    });
    TesterToolsButton(page, "LittleMaryButton", "Mini game", {100, 0}, [p] {
        if (p) p->LittleMaryOpen();
    });
    TesterToolsButton(page, "HeartBeatButton", "Heartbeat", {300, 0}, [p] {
        if (p) p->ForceToCallHeartBeatDo();
    });
    TesterToolsButton(page, "RedDotButton", "Mail red dot", {-300, -100}, [p] {
        if (p) p->rpcSetRedDot("box");
    });
    TesterToolsButton(page, "ResetChequeButton", "Reset cheques", {-100, -100}, [p] {
        if (p) p->rpcResetCheque();
    });
    // the page shows itself on Initialize and hides on Close
    Ref<SceneObject> self(&page);
    // This listener is the link that makes the page visible at all: the "Tester page" button calls
    // only Initialize and the page's Close button only Close, and neither touches the panel's
    // visibility itself.
    proxy->_OnShowEvent.AddListener([self](bool shown) { w::Show(self.get(), shown); });
    Ref<HackerToolElement> el(stepper);
    proxy->_OnGoldEvent.AddListener([el](int32_t v) {
        if (el) el->Initialize(v);
    });
    TesterToolsButton(page, "CloseButton", "Close", {480, 280}, [p] {
        if (p) p->Close();
    });
}

// Fills an already created panel. The console and the tester page are built first because the
// buttons below need handles to them, and they are raised above those buttons at the very end. The
// game tool, the special rows, the log and text probes and the engine switch do not depend on each
// other.
void BuildTesterDebugToolPanel(SceneObject& panel) {
    SceneObject* console = TesterToolsPanel(panel, "Console", {1200, 640});
    BuildTesterConsole(panel, *console);
    SceneObject* hacker = TesterToolsPanel(panel, "HackerPage", {1200, 640});
    BuildTesterHackerPage(*hacker);
    auto* checks = panel.AddComponent<DebugIntermediaryAssemble>();
    (void)checks;
    // The window is shown whether or not the log capture exists. When it does, it is told first,
    // through ShowDebugConsole, and the window opens after that.
    Ref<SceneObject> consoleRef(console);
    TesterToolsButton(panel, "ConsoleButton", "Console", {-440, 200}, [consoleRef] {
        if (DebugLogProxy::IsExist()) DebugLogProxy::Instance()->ShowDebugConsole();
        w::Show(consoleRef.get(), true);
    });
    // The proxy was added to this object by BuildTesterHackerPage, so this lookup must stay after
    // that call; before it, the handle would be empty and the button would do nothing.
    Ref<HackerToolProxy> page(hacker->GetComponent<HackerToolProxy>());
    TesterToolsButton(panel, "HackerButton", "Tester page", {-250, 200}, [page] {
        if (page) page->Initialize();
    });
    SceneObject* tool = panel.CreateChild("ToolBtn");
    platform::EnsureRectTransform(*tool);
    tool->SetActive(false);
    // the game tool of a slot scene: its lists are read in slot scenes only
    SceneObject* pages = panel.CreateChild("Page");
    platform::EnsureRectTransform(*pages);
    SceneObject* slotPage = pages->CreateChild("SlotToolPage");
    platform::EnsureRectTransform(*slotPage)->setAnchoredPosition({-300, -60});
    auto* games = slotPage->AddComponent<GameToolProxy>();
    SceneObject* gamePool = slotPage->CreateChild("Pool");
    platform::EnsureRectTransform(*gamePool);
    // The template row lives under the pool and is switched off, so it does not appear as an extra
    // entry beside the real rows.
    platform::BuildTemplate("GameToolItem", BuildToolRow<GameToolItem>, gamePool->transform())->SetActive(false);
    SceneObject* gameRows = slotPage->CreateChild("Rows");
    platform::RectTransform* gameRowsRect = platform::EnsureRectTransform(*gameRows);
    gameRowsRect->setSizeDelta({300, 300});
    gameRowsRect->setAnchoredPosition({0, -60});
    gameRows->AddComponent<platform::VerticalLayoutGroup>()->setSpacing(6);
    auto* gamePage = gameRows->AddComponent<GameToolPage>();
    gamePage->rect = Ref<platform::RectTransform>(gameRowsRect);
    gamePage->pool = Ref<SceneObject>(gamePool);
    // The list's path is: "Mini-game list" calls ReadDailyBonusToolList on the proxy, the proxy
    // raises OnToolDatasEvent, and the page's ShowGameToolItem turns the data into rows. The
    // page's rect and pool are set before this link is made, so they are ready when the first data
    // comes.
    games->OnToolDatasEvent.AddPersistentListener(gamePage, &GameToolPage::ShowGameToolItem);
    // the mini-game list of the sample machine (the slot lists are read in slot scenes only)
    Ref<GameToolProxy> g(games);
    TesterToolsButton(*slotPage, "ReadButton", "Mini-game list", {0, 120},
                      [g] {
                          if (g) g->ReadDailyBonusToolList("9001");
                      },
                      {240, 56});
    // the game tool's special rows, on a page of their own
    SceneObject* gameSpecial = TesterToolsPanel(panel, "GameSpecial", {680, 400});
    auto* gameItem = BuildTesterSpecialRows<GameToolSpecialItem>(*gameSpecial);
    Ref<GameToolSpecialItem> gi(gameItem);
    Ref<SceneObject> gs(gameSpecial);
    // The choices are handed over before the page is hidden, so Btnclick still runs with the
    // toggles and dropdowns on an active page.
    TesterToolsButton(*gameSpecial, "ConfirmButton", "Confirm", {-120, -140}, [gi, gs] {
        if (gi) gi->Btnclick();
        w::Show(gs.get(), false);
    });
    // Both flags on the proxy are set before the page opens, so they already hold while the tester
    // makes choices. Nothing in this handler or in Confirm sets them back to false.
    TesterToolsButton(*slotPage, "SpecialButton", "Special rows", {0, 190},
                      [gs, g] {
                          if (g) g->IsSpServer = g->IsBonusRow = true;
                          w::Show(gs.get(), true);
                      },
                      {240, 56});
    // a line to the log, and a text of the translation table
    auto* typer = panel.AddComponent<DebugTyper>();
    typer->Type = DebugTyper::MessageType::Error;
    typer->Message = "[Log] DebugTyper probe";
    Ref<DebugTyper> t(typer);
    TesterToolsButton(panel, "TypeButton", "Log a line", {0, 100},
                      [t] {
                          if (t) t->Print();
                      },
                      {240, 56});
    SceneObject* textTest = panel.CreateChild("TextTest");
    auto* i18n = textTest->AddComponent<TestI18N>();
    i18n->_text = Ref<platform::Text>(TesterToolsLabel(panel, "TextTestLabel", "", {300, 100}, {300, 56}));
    Ref<TestI18N> tt(i18n);
    TesterToolsButton(panel, "TextTestButton", "Text test", {300, 30},
                      [tt] {
                          if (tt) tt->testShow();
                      },
                      {240, 56});
    // a switch button: each tap turns the sample machine's local engine on or off, its label says which
    auto engineLabel = [] { return std::string("Local engine: ") + (DebugToolLocalEngine::On() ? "on" : "off"); };
    // The button is made with an empty click because the real handler needs the button's own
    // label, which exists only after this call. The starting caption is read from the engine's
    // current state at that moment.
    platform::Button* engine = TesterToolsButton(panel, "LocalEngineToggle", engineLabel(), {0, 200}, {}, {240, 56});
    Ref<platform::Text> engineText(engine->sceneObject()->GetComponentInChildren<platform::Text>());
    // The label is worked out again from On() after the switch, not from the value just asked for,
    // so it shows the state that was really taken. For example, with the engine off, a tap calls
    // On(true) and the text becomes "Local engine: on". A change made elsewhere does not reach the
    // label until the next tap.
    engine->onClick().AddListener([engineText, engineLabel] {
        DebugToolLocalEngine::On(!DebugToolLocalEngine::On());
        if (engineText) engineText->setText(engineLabel());
    });
    // the small test components of the tool: the notification sender's start, a counter of database sends
    panel.CreateChild("NotificationSenderTest")->AddComponent<NotificationSenderTest>();
    panel.CreateChild("TesterUser")->AddComponent<TesterUser>();
    // the production marker: hides itself when the panel is made
    panel.CreateChild("DebugToolCtrl")->AddComponent<DebugToolCtrl>();
    SceneObject* language = panel.CreateChild("LanguageSource");
    auto* source = language->AddComponent<DebugToolLanguage>();
    platform::Text* status = TesterToolsLabel(panel, "LanguageStatus", "", {250, 200}, {200, 56});
    source->OnStatusEvent.AddPersistentListener(status, [](platform::Text& t, const std::string& s) { t.setText(s); });
    Ref<SceneObject> self(&panel);
    // Closing only hides the panel. Its components, their events and the chosen values stay, and
    // the panel shows again as it was left.
    TesterToolsButton(panel, "CloseButton", "Close", {480, 280}, [self] { w::Show(self.get(), false); });
    // above every other panel of the lobby: the console lies over the tool's own buttons
    console->transform()->SetAsLastSibling();
    // This must come after all other children are created, since a child added later would be
    // drawn over it. Being raised last, the tester page also lies above the console when both are
    // open.
    hacker->transform()->SetAsLastSibling();
}

// Place `index` of a tester panel's grid: three columns, rows from the top down.
platform::Vector2 TesterPanelPlace(int32_t index) {
    // Index 0 gives (-200, 120), index 2 gives (200, 120) and index 4 gives (0, 50), as 4 % 3 is 1
    // and 4 / 3 is 1. Steps of 200 and 70 leave gaps of 40 and 14 between buttons of 160 by 56. On
    // a BuildTesterPanel panel, indexes 0 to 8 stay clear of its Close button at (0, -130); index
    // 10 would land at (0, -90) and overlap it.
    return {-200.0f + 200.0f * static_cast<float>(index % 3), 120.0f - 70.0f * static_cast<float>(index / 3)};
}

}  // namespace

// Calling this again while the proxy exists does nothing, so a scene that is entered several times
// does not add a second capture. The object is kept across scene loads, otherwise the log and its
// capture would end with the scene that made them.
void BuildDebugLogCapture() {
    if (DebugLogProxy::IsExist()) return;
    SceneObject* o = SceneObject::Create("DebugLogProxy");
    o->AddComponent<DebugLogProxy>();
    // a long run keeps the newest thousand lines
    DebugLogProxy::restrictLogCount = true;
    platform::Object::DontDestroyOnLoad(o);
}

// Builds the gate and the button at once but the tool itself only on demand. The path is:
// _OnHacker shows the button, a tap calls OpenSystem, the gate raises _OnBeginDownloadEvent, the
// bundle "DebugTool" is fetched, and the callback builds the panel and hands it back to the gate.
void BuildLobbyDebugTool(SceneObject& canvas) {
    SceneObject* gateObject = canvas.CreateChild("DebugToolDownloadCtrl");
    auto* gate = gateObject->AddComponent<DebugToolDownloadCtrl>();
    // The same name is passed to DownloadFeatureBundle below; the two have to be changed together,
    // or the gate would ask for one bundle and the download fetch another.
    gate->_systemBundleName = "DebugTool";
    Ref<SceneObject> at(&canvas);
    // The canvas is held by a Ref because the download ends at some later time. If the lobby has
    // been left by then, the callback returns before it creates anything under a dead canvas.
    gate->_OnBeginDownloadEvent.AddPersistentListener(gate, [at](DebugToolDownloadCtrl& asked, const std::string&) {
        DownloadFeatureBundle<DebugToolDownloadCtrl>(asked, "DebugTool", [at](DebugToolDownloadCtrl& g) {
            if (!at) return;
            SceneObject* panel = TesterToolsPanel(*at.get(), "DebugTool", {1240, 680});
            // above the lobby's canvases of their own, below the dialogs
            auto* layer = panel->AddComponent<platform::Canvas>();
            // The panel gets its own place in the drawing order, ten below the loading canvas.
            // Without the override it would be sorted along with the canvas that contains it.
            layer->setOverrideSorting(true);
            layer->setSortingOrder(kLoadingCanvasSortingOrder - 10);
            BuildTesterDebugToolPanel(*panel);
            // on a backdrop over the whole screen: the lobby's buttons round its edges no longer show beside it
            LayOutLobbyWindow(*panel);
            // The gate receives the panel only once it is fully built and laid out, and before
            // Initialize, so Initialize has an object to work on.
            g.AssignObject(panel);
            g.Initialize();
        });
    });
    // between the game button and the fish table, in the row of the lobby's big buttons; shown for
    // testers only
    Ref<DebugToolDownloadCtrl> g(gate);
    platform::Button* open = TesterToolsButton(canvas, "DebugToolButton", "Debug", {-180, 127},
                                               [g] {
                                                   if (g) g->OpenSystem();
                                               },
                                               {110, 44});
    SceneObject* button = open->sceneObject();
    // The button starts hidden and is revealed by an event: the tester check's _OnHacker or the
    // relay's ToolVisableTrueEvent. Without one of them a player never sees it.
    button->SetActive(false);
    // the older console: the back-quote key shows and hides its window
    SceneObject* older = canvas.CreateChild("DebugConsole");
    platform::EnsureRectTransform(*older);
    // The component sits on the outer object and not on the window it shows and hides. With the
    // window inactive, the component's own object stays active and can still take the key that
    // opens it again.
    auto* backQuote = older->AddComponent<DebugConsole>();
    SceneObject* window = TesterToolsPanel(*older, "Window", {1200, 520});
    platform::Text* olderRows = TesterToolsLabel(*window, "Rows", "", {0, 0}, {1160, 480});
    olderRows->setResizeTextForBestFit(false);
    olderRows->setFontSize(16);
    backQuote->window = Ref<SceneObject>(window);
    backQuote->_rows = Ref<platform::Text>(olderRows);
    // the tool's show and hide reach the lobby's button through the shell's relay
    auto* relay = gateObject->AddComponent<DebugToolMonoSingleton>();
    Ref<SceneObject> relayed(open->sceneObject());
    // The bool that comes with these two events is ignored; which event fired decides alone
    // whether the button shows or hides.
    relay->ToolVisableTrueEvent.AddListener([relayed](bool) { w::Show(relayed.get(), true); });
    relay->ToolVisableFalseEvent.AddListener([relayed](bool) { w::Show(relayed.get(), false); });
    auto* check = gateObject->AddComponent<HackerCheckEvent>();
    Ref<SceneObject> b(button);
    check->_OnHacker.AddListener([b] { w::Show(b.get(), true); });
}

// `title.canvas` is used without a test and must be set. `title.spinButton` may be null, in which
// case the tool is still built and only the link between the keyboard and the spin button is left
// out.
void BuildSlotTesterTools(const SlotTitleScene& title, const std::string& toolId) {
    SceneObject& canvas = *title.canvas;
    SceneObject* tool = TesterToolsPanel(canvas, "SlotTool", {700, 560});
    // the tool opens over the machine's controls: a backdrop keeps them from showing half covered
    w::Backdrop(*tool);
    auto* proxy = tool->AddComponent<SlotToolProxy>();
    // The id has to be in place before the opening button runs Initialize; here it is set as soon
    // as the proxy exists.
    proxy->toolId = toolId;
    SceneObject* pool = tool->CreateChild("Pool");
    pool->AddComponent<SlotToolPool>()->SourceGameObject = Ref<SceneObject>(pool);
    // the pool stays active (its service starts), its template hidden
    platform::EnsureRectTransform(*pool);
    platform::BuildTemplate("ToolItem", BuildToolRow<SlotToolItem>, pool->transform())->SetActive(false);
    SceneObject* rows = tool->CreateChild("Rows");
    platform::RectTransform* rowsRect = platform::EnsureRectTransform(*rows);
    rowsRect->setSizeDelta({320, 420});
    rows->AddComponent<platform::VerticalLayoutGroup>()->setSpacing(6);
    auto* page = rows->AddComponent<SlotToolPage>();
    page->rect = Ref<platform::RectTransform>(rowsRect);
    // The proxy and the page know each other only through this event: the proxy raises it with the
    // list, and ShowGameToolItem makes the rows under `rowsRect`.
    proxy->OnToolDatasEvent.AddPersistentListener(page, &SlotToolPage::ShowGameToolItem);
    Ref<SceneObject> toolRef(tool);
    // The tool is opened and closed through the proxy's ShowLayout, and this listener applies the
    // result to the panel. The Close button below therefore calls ShowLayout(false) instead of
    // hiding the object, which keeps the proxy informed.
    proxy->OnLayoutEvent.AddListener([toolRef](bool shown) { w::Show(toolRef.get(), shown); });
    Ref<SlotToolProxy> p(proxy);
    // beside the rows: a window without a win, the tester's cells, and the replay of recorded spins
    auto* noScore = tool->CreateChild("NoScore")->AddComponent<NoScoreBtn>();
    Ref<NoScoreBtn> n(noScore);
    TesterToolsButton(*tool, "NoScoreButton", "No win", {250, 180}, [n] {
        if (n) n->NoScore();
    });
    SceneObject* cells = tool->CreateChild("BackDoorCells");
    platform::EnsureRectTransform(*cells)->setAnchoredPosition({250, 60});
    auto* backDoor = cells->AddComponent<BackDoorProxy>();
    SceneObject* picks = cells->CreateChild("Cells");
    platform::EnsureRectTransform(*picks);
    picks->SetActive(false);
    for (int i = 0; i < 15; ++i) {
        SceneObject* cell = picks->CreateChild("Cell" + std::to_string(i));
        platform::EnsureRectTransform(*cell);
        cell->AddComponent<platform::Dropdown>();
    }
    // The ranks are plain integers cast to SlotModule_SymbolRank. The cast checks nothing, so a
    // number that matches no rank would still compile; a change to the enum must be repeated here
    // by hand.
    for (const auto& [key, rank] :
         std::vector<std::pair<const char*, int32_t>>{{"Wild", 16382}, {"Seven", 2048}, {"Bar", 4096}, {"Bell", 8192}})
        backDoor->BackDoorInfos.push_back({key, static_cast<SlotModule::SlotModule_SymbolRank>(rank), ""});
    Ref<BackDoorProxy> bd(backDoor);
    TesterToolsButton(*tool, "BackDoorDone", "Cells", {250, 0}, [bd] {
        if (bd) bd->Done();
    });
    tool->CreateChild("DoneBtn")->AddComponent<DoneBtn>();
    auto* test = tool->CreateChild("TestBtn")->AddComponent<TestBtn>();
    (void)test;
    tool->CreateChild("GameHackerToolProxy")->AddComponent<GameHackerToolProxy>();
    // the special rows, over the list while open
    SceneObject* special = TesterToolsPanel(*tool, "Special", {680, 400});
    auto* specialItem = BuildTesterSpecialRows<SlotToolSpecialItem>(*special);
    auto* specialPage = tool->AddComponent<SlotToolSpecialPage>();
    Ref<SceneObject> sp(special);
    // The MG and FG events drive the same page, so whichever one ShowGameLayout raises, the same
    // special rows open or close.
    specialPage->MGLayout.AddListener([sp](bool shown) { w::Show(sp.get(), shown); });
    specialPage->FGLayout.AddListener([sp](bool shown) { w::Show(sp.get(), shown); });
    Ref<SlotToolSpecialItem> si(specialItem);
    // Confirm applies the choices with Setting and Close leaves through CloseTool. Both then hide
    // the page directly, without going through specialPage's layout events.
    TesterToolsButton(*special, "ConfirmButton", "Confirm", {-120, -140}, [si, sp] {
        if (si) si->Setting();
        w::Show(sp.get(), false);
    });
    TesterToolsButton(*special, "CloseButton", "Close", {160, -140}, [si, sp] {
        if (si) si->CloseTool();
        w::Show(sp.get(), false);
    });
    Ref<SlotToolSpecialPage> spp(specialPage);
    // The bonus-row flag is set on the proxy before the layout opens, so anything that reacts to
    // the layout event already sees it as true.
    TesterToolsButton(*tool, "SpecialButton", "Special rows", {250, 120}, [spp, p] {
        if (p) p->IsBonusRow = true;
        if (spp) spp->ShowGameLayout(true);
    });
    TesterToolsButton(*tool, "CloseButton", "Close", {250, 240}, [p] {
        if (p) p->ShowLayout(false);
    });
    // the opening button: the list is read once, then the panel shows
    TesterToolsButton(canvas, "SlotToolButton", "Tool", {-560, -330},
                      [p] {
                          if (!p) return;
                          p->ShowLayout(true);
                          p->Initialize();
                      },
                      {100, 48});
    // the keyboard: Down Arrow spins, Up Arrow switches the auto spin
    SceneObject* keys = SceneObject::Create("KeyBoardController");
    auto* autoScript = keys->AddComponent<AutoScript>();
    auto* keyboard = keys->AddComponent<KeyBoardController>();
    // The switcher is looked for only if there is a spin button, and the button may lack one. In
    // both cases the two components stay without a buttonSwitcher and the Auto event gets no
    // listener.
    if (title.spinButton)
        if (auto* switcher = title.spinButton->GetComponent<ButtonSwitcher>()) {
            autoScript->buttonSwitcher = Ref<ButtonSwitcher>(switcher);
            keyboard->buttonSwitcher = Ref<ButtonSwitcher>(switcher);
            Ref<ButtonSwitcher> s(switcher);
            // An automatic spin goes through the same Click of the switcher as the spin button's
            // own, so it follows whatever mode the switcher is in.
            autoScript->Auto.AddListener([s] {
                if (s) s->Click();
            });
        }
    // This stands outside the condition on purpose of order: the keyboard gets its auto script
    // even when no switcher was found.
    keyboard->autoScript = Ref<AutoScript>(autoScript);
}

// Unlike the slot tool, this panel is shown and hidden directly by its buttons. Typing alone has
// no effect here: the text is taken up when "Replay" calls SetData, and closing the panel does not
// clear it.
void BuildSlotReplayInput(SceneObject& canvas) {
    SceneObject* tool = TesterToolsPanel(canvas, "ReproduceTool", {700, 200});
    auto* replay = tool->AddComponent<ReproduceToolProxy>();
    replay->_inputField = Ref<platform::InputField>(w::Input(*tool, "Input", {-120, 0}));
    Ref<ReproduceToolProxy> r(replay);
    TesterToolsButton(*tool, "SetButton", "Replay", {170, 0},
                      [r] {
                          if (r) r->SetData();
                      },
                      {120, 56});
    TesterToolsButton(*tool, "ClearButton", "Clear", {300, 0},
                      [r] {
                          if (r) r->Clear();
                      },
                      {120, 56});
    Ref<SceneObject> t(tool);
    TesterToolsButton(*tool, "CloseButton", "Close", {300, 70}, [t] { w::Show(t.get(), false); }, {120, 56});
    // The place (-560, -330) is also that of "SlotToolButton" and "BackDoorButton". A canvas that
    // got two of these would have one button lying over the other.
    TesterToolsButton(canvas, "ReproduceToolButton", "Replay", {-560, -330}, [t] { w::Show(t.get(), true); },
                      {100, 48});
}

SceneObject* BuildTitleTestPanel(SceneObject& canvas, const std::vector<std::string>& names, int32_t showIndex,
                                 const std::function<std::function<void(int32_t)>(SceneObject&)>& add) {
    // `add` runs once, after the panel exists and before any button does, and each button keeps
    // its own copy of the function it returns. That function must not be empty, because the clicks
    // call it without a test.
    SceneObject* panel = TesterToolsPanel(canvas, "BackDoor", {600, 360});
    const std::function<void(int32_t)> click = add(*panel);
    for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i)
        TesterPanelButton(*panel, names[static_cast<size_t>(i)], i, [click, i] { click(i); });
    // The opening button goes through the title's own operation too, so showing the panel is that
    // operation's job. `showIndex` need not match a button: BuildMariBackDoor has buttons 0 to 6
    // and opens with 7.
    TesterToolsButton(canvas, "BackDoorButton", "Back door", {-560, -330}, [click, showIndex] { click(showIndex); },
                      {100, 48});
    return panel;
}

DllSlotMachineBackend* TitleTestInput(SceneObject& panel) {
    // A backend found in the scene is shared, not owned by the panel. Only when there is none does
    // the panel get a component of its own, so callers must not assume that the result sits on
    // `panel`.
    if (auto* found = tester_input::FindBackend()) return found;
    return panel.AddComponent<DllSlotMachineBackend>();
}

// The plain counterpart of BuildTitleTestPanel: opening and closing only change the panel's
// visibility and involve no title class. The caller adds its own components and buttons to the
// panel returned.
SceneObject* BuildTesterPanel(SceneObject& canvas) {
    SceneObject* panel = TesterToolsPanel(canvas, "BackDoor", {600, 360});
    Ref<SceneObject> p(panel);
    TesterToolsButton(*panel, "Close", "Close", {0, -130}, [p] { w::Show(p.get(), false); });
    TesterToolsButton(canvas, "BackDoorButton", "Back door", {-560, -330}, [p] { w::Show(p.get(), true); }, {100, 48});
    return panel;
}

platform::Button* TesterPanelButton(SceneObject& panel, const std::string& name, int32_t index,
                                    std::function<void()> click) {
    return TesterToolsButton(panel, name, name, TesterPanelPlace(index), std::move(click));
}

// With `results` at 0 the panel is still built and has only its Close button. The grid has nine
// places clear of that button, so larger counts need another layout.
EgyptBgBackDoor* BuildBonusResultBackDoor(SceneObject& canvas, int32_t results) {
    SceneObject* panel = BuildTesterPanel(canvas);
    auto* door = panel->AddComponent<EgyptBgBackDoor>();
    Ref<EgyptBgBackDoor> d(door);
    for (int32_t i = 0; i < results; ++i) {
        platform::Toggle* toggle = TesterToolsToggle(*panel, "Result" + std::to_string(i),
                                                     "Result " + std::to_string(i), TesterPanelPlace(i), [d](bool on) {
                                                         if (d) d->SelectTestResult(on);
                                                     });
        // as wide as the grid's buttons
        platform::EnsureRectTransform(*toggle->sceneObject())->setSizeDelta({160, 56});
        // The listener passes on only the on/off state and not `i`, so the order of this list is
        // the one link made here between a toggle and its result number: entry 0 is "Result 0".
        // Toggles must be appended in that order.
        door->_toggles.emplace_back(toggle);
    }
    return door;
}

void BuildMariBackDoor(SceneObject& canvas, const std::function<MariBackdoor*(SceneObject&)>& add) {
    // Button order carries meaning: "Close" sends 0, "WildRand" 1 and "ColumnTwoWild" 6, while the
    // opening button sends 7, one past the last. Inserting a name shifts the numbers that btnClick
    // receives.
    BuildTitleTestPanel(canvas,
                        {"Close", "WildRand", "ScatterRand", "RowSame", "AllSame", "ColumnWild", "ColumnTwoWild"}, 7,
                        [&add](SceneObject& panel) -> std::function<void(int32_t)> {
                            // Capturing `add` by reference is enough, because BuildTitleTestPanel
                            // calls this lambda before it returns. The function handed back lives
                            // on in the buttons, so it holds its own Ref to the door instead.
                            MariBackdoor* door = add(panel);
                            door->obj = Ref<SceneObject>(&panel);
                            door->InputText = Ref<platform::Text>(w::Input(panel, "Code", {0, -120})->textComponent());
                            return [d = Ref<MariBackdoor>(door)](int32_t i) {
                                if (d) d->btnClick(i);
                            };
                        });
}

}  // namespace scenes

#endif  // GLIX_TESTER_TOOLS
