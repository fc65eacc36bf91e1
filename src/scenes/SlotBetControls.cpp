#include "scenes/SlotBetControls.h"

#include <string>

#include "classic_slot/core/LongClick.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/SlotTitleScene.h"
#include "services/pictures/PhotoSticker.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/BetLevelAPI.h"
#include "slot/present/hud/BetLevelControl.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "slot/present/hud/CheckStateMahcine.h"
#include "slot/present/hud/MainGameControl.h"
#include "slot/present/hud/PayTableUIControl.h"
#include "slot/present/hud/VisibilityEvent.h"

namespace scenes {

namespace {

using platform::SceneObject;
namespace w = panel_widgets;

constexpr int kSlotBetControlsPages = 3;

platform::Button* SlotBetControlsButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                        platform::Vector2 size, platform::Vector2 at) {
    platform::Button* button = w::Button(parent, name, caption, at);
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

std::string SlotBetControlsAmount(double bet) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", bet);
}

// The guard of a button while a spin runs: it takes the button's listeners over when it starts.
void SlotBetControlsGuard(platform::Button& button) {
    auto* guard = button.sceneObject()->AddComponent<CheckStateMahcine>();
    guard->FunctionType = FunctionType::IsSlotSpinningState;
    guard->_checkButton = &button;
    guard->_MultiLanguageHintAlert = "SlotSpinningHint";
}

void BuildSlotBetItem(SceneObject& sample) {
    platform::EnsureRectTransform(sample)->setSizeDelta({160, 44});
    auto* item = sample.AddComponent<SubBetSample>();
    auto* choose = sample.AddComponent<platform::Button>();
    choose->setTargetGraphic(sample.AddComponent<platform::Image>());
    platform::Text* amount = BuildButtonLabel(sample, "");
    item->_OnBet.AddPersistentListener(amount,
                                       [](platform::Text& t, double bet) { t.setText(SlotBetControlsAmount(bet)); });
    item->_OnBet.AddPersistentListener(item, [](SubBetSample& i, double) {
        SceneObject& o = *i.sceneObject();
        platform::EnsureRectTransform(o)->setAnchoredPosition({0, 180.0f - 48.0f * static_cast<float>(i._SubLevel)});
        o.setName("Bet" + std::to_string(i._SubLevel));
    });
    // the dart board's marker beside the bets that take part in its game
    SceneObject* dart = sample.CreateChild("Dart");
    platform::EnsureRectTransform(*dart)->setSizeDelta({16, 16});
    platform::EnsureRectTransform(*dart)->setAnchoredPosition({66, 0});
    dart->AddComponent<platform::Image>()->setColor(platform::Color{0.9f, 0.2f, 0.2f, 1.0f});
    dart->SetActive(false);
    item->BetShowDart_.AddPersistentListener(dart, [](SceneObject& d, bool shown) { d.SetActive(shown); });
    platform::Ref<SubBetSample> chosen = item;
    choose->onClick().AddListener([chosen] {
        if (chosen) chosen->Click();
    });
}

BetLevelAPI* BuildSlotBetPanel(SceneObject& canvas, platform::Button& opener) {
    SceneObject* holder = canvas.CreateChild("BetPanelHolder");
    auto* api = holder->AddComponent<BetLevelAPI>();
    SceneObject* panel = canvas.CreateChild(kSlotBetPanel);
    platform::EnsureRectTransform(*panel)->setSizeDelta({180, 420});
    platform::EnsureRectTransform(*panel)->setAnchoredPosition({175, -60});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 20, 40));
    SceneObject* layout = panel->CreateChild("Layout");
    platform::EnsureRectTransform(*layout)->setSizeDelta({160, 400});
    // the item template: its amount and its choice, laid out by its index from the top
    SceneObject* sample = platform::BuildTemplate("SubBetSample", BuildSlotBetItem, holder->transform());
    sample->SetActive(false);
    api->BetSample = sample;
    api->Layout = layout->transform();
    api->BetPanel = panel;
    // the room's name above its bets
    auto* frame = panel->AddComponent<MainGameControl>();
    SceneObject* room = panel->CreateChild("Room");
    platform::EnsureRectTransform(*room)->setSizeDelta({160, 30});
    platform::EnsureRectTransform(*room)->setAnchoredPosition({0, 230});
    frame->FrameText = room->AddComponent<platform::Text>();
    frame->FrameText->setAlignment(platform::TextAnchor::MiddleCenter);
    for (int32_t n = 1; n <= PlayerProxy::RoomCount; ++n) frame->MainBet.push_back("Room " + std::to_string(n));
    api->_OnBet.AddPersistentListener(frame, [](MainGameControl& f, double) {
        if (!PlayerProxy::IsExist()) return;
        f.BetLevel(PlayerProxy::Instance()->GetPlayerMachineInfo().Room);
        f.ChildBetLevel(PlayerProxy::Instance()->ChildBetLevel());
    });
    // the frame's chooser is open while the panel shows
    auto* shown = panel->AddComponent<VisibilityEvent>();
    shown->_OnEnableEvent.AddPersistentListener(frame, &MainGameControl::OpenBetChooseUI);
    shown->_OnDisableEvent.AddPersistentListener(frame, &MainGameControl::CloseBetChooseUI);
    panel->SetActive(false);
    opener.onClick().AddListener([a = platform::Ref<BetLevelAPI>(api)] {
        if (!a) return;
        a->CreateBetItem();
        a->SwitchSubLevelActivie();
    });
    return api;
}

void BuildSlotPayTablePages(SceneObject& canvas) {
    SceneObject* root = canvas.CreateChild(kSlotPayTable);
    // over the whole screen: while the pages show, the machine's buttons under them take no taps
    platform::EnsureRectTransform(*root)->setSizeDelta({1280, 720});
    root->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(10, 10, 30));
    SceneObject* view = root->CreateChild("View");
    platform::RectTransform* viewRect = platform::EnsureRectTransform(*view);
    viewRect->setSizeDelta({840, 480});
    // dark under the pages while their pictures load
    view->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(18, 22, 48));
    view->AddComponent<platform::RectMask2D>();
    auto* pager = view->AddComponent<PayTableUIControl>();
    pager->ScreenCanvas = viewRect;
    pager->PageChangeDuration = 0.25f;
    for (int k = 0; k < kSlotBetControlsPages; ++k) {
        SceneObject* page = view->CreateChild("Page" + std::to_string(k));
        platform::RectTransform* rect = platform::EnsureRectTransform(*page);
        rect->setSizeDelta({840, 480});
        auto* sticker = page->AddComponent<PhotoSticker>();
        sticker->_image = page->AddComponent<platform::Image>();
        pager->PageGird.push_back(rect);
        pager->GameInfoImage.push_back(sticker);
    }
    platform::Ref<PayTableUIControl> control = pager;
    // the page marks: the marks up to the page shown are lit
    SceneObject* marks = root->CreateChild("PageMarks");
    platform::EnsureRectTransform(*marks)->setAnchoredPosition({0, 262});
    auto* points = marks->AddComponent<PointController>();
    for (int k = 0; k < kSlotBetControlsPages; ++k) {
        SceneObject* mark = marks->CreateChild("Mark" + std::to_string(k));
        platform::EnsureRectTransform(*mark)->setSizeDelta({24, 24});
        platform::EnsureRectTransform(*mark)->setAnchoredPosition({(k - 1) * 40.0f, 0});
        mark->AddComponent<platform::Image>();
        points->_pointList.push_back(mark);
    }
    pager->OnWatchPage.AddPersistentListener(points, [control](PointController& p) {
        if (control) p.Open(control->Page() + 1);
    });
    pager->LeftArrowButton = SlotBetControlsButton(*root, "LeftArrow", "<", {70, 70}, {-460, 0});
    pager->LeftArrowButton->onClick().AddListener([control] {
        if (control) control->AddPage(-1);
    });
    pager->RightArrowButton = SlotBetControlsButton(*root, "RightArrow", ">", {70, 70}, {460, 0});
    pager->RightArrowButton->onClick().AddListener([control] {
        if (control) control->AddPage(1);
    });
    platform::Ref<SceneObject> self = root;
    SlotBetControlsButton(*root, "CloseButton", "Close", {160, 56}, {0, -265})->onClick().AddListener([control, self] {
        if (control) control->CloseGameInfoPanel();
        if (self) self->SetActive(false);
    });
    // it opens on the addresses of the machine the player sits at, or else on the title's own pictures
    pager->isStart = false;
    auto pictures = std::make_shared<SpriteParameter>();
    const std::string title = canvas.scene() ? canvas.scene()->name() : std::string("Slot");
    KeyKindPair pages{"Title", {}};
    for (int k = 0; k < kSlotBetControlsPages; ++k)
        pages._valuePair.push_back({"Page" + std::to_string(k + 1),
                                    platform::Sprite::Create(title + "_PayTable" + std::to_string(k + 1), 840, 480),
                                    {}});
    pictures->Table({pages});
    pager->SetSpriteParameter(pictures);
    root->SetActive(false);
    // in the top left corner, clear of the group's seat row at the left foot (whose seats are buttons: each
    // opens its player's profile) and of its emoji picker
    SlotBetControlsButton(canvas, kSlotPayTableButton, "Pays", {140, 60}, {-550, 290})
        ->onClick()
        .AddListener([control, self] {
            if (!self || !control) return;
            self->SetActive(true);
            // over the machine's buttons built after it
            self->transform()->SetAsLastSibling();
            const std::vector<std::string> urls = PlayerProxy::IsExist()
                                                      ? PlayerProxy::Instance()->GetPlayerMachineInfo().paytableUrl
                                                      : std::vector<std::string>{};
            if (!urls.empty()) {
                control->SetPayTableInfo(urls);
            } else {
                // a machine whose entry names no pages shows the title's own pictures on every page slot
                control->ModifyScreenSize();
                control->ShowImage();
            }
            control->OpenGameInfoPanel();
        });
}

// The states of the bet "+"'s held-press steps.
constexpr const char* kSlotBetPlusArmed = "Armed";
constexpr const char* kSlotBetPlusRepeat = "Repeat";

// A press held on the bet's "+" raises the bet again every quarter of a second: the press only arms the
// repeat (a tap still raises it once, by its click), each repeat raises it a step, and the click that
// ends the press disarms it.
void SlotBetControlsHeldPlus(platform::Button& plus, SlotModule::BetLevelControl* control) {
    SceneObject& object = *plus.sceneObject();
    auto* steps = object.AddComponent<ButtonSwitcher>();
    steps->setEnabled(false);  // clicked by the held press only (not by a tester build's space key)
    platform::Ref<ButtonSwitcher> stepsRef = steps;
    platform::Ref<SlotModule::BetLevelControl> bets = control;
    steps->_StateEvents.push_back({kSlotBetPlusArmed, {}, {}});
    steps->_StateEvents.back().OnClick.AddListener([stepsRef] {
        if (stepsRef) stepsRef->State(kSlotBetPlusRepeat);
    });
    steps->_StateEvents.push_back({kSlotBetPlusRepeat, {}, {}});
    // like the button's own click, a repeat raises nothing while a spin runs
    steps->_StateEvents.back().OnClick.AddListener([bets, stepsRef] {
        const auto* guard = stepsRef ? stepsRef->sceneObject()->GetComponent<CheckStateMahcine>() : nullptr;
        if (bets && !(guard && guard->Blocked())) bets->BetLevelUp();
    });
    steps->State(kSlotBetPlusArmed);
    object.AddComponent<LongClickFreeGame>()->_buttonSwitcher = steps;
    plus.onClick().AddListener([stepsRef] {
        if (stepsRef) stepsRef->State(kSlotBetPlusArmed);
    });
}

}  // namespace

void BuildSlotBetControls(SceneObject& canvas) {
    platform::Transform* panelTransform = canvas.transform()->Find("ControlPanel");
    if (!panelTransform) return;
    SceneObject& panel = *panelTransform->sceneObject();
    auto* control = panel.AddComponent<SlotModule::BetLevelControl>();
    control->MinusButton = SlotBetControlsButton(panel, "BetMinus", "-", {90, 50}, {475, 25});
    control->PlusButton = SlotBetControlsButton(panel, "BetPlus", "+", {90, 50}, {575, 25});
    control->MaxBetButton = SlotBetControlsButton(panel, "MaxBet", "Max bet", {190, 50}, {525, -30});
    platform::Ref<SlotModule::BetLevelControl> self = control;
    control->MinusButton->onClick().AddListener([self] {
        if (self) self->BetLevelDown();
    });
    control->PlusButton->onClick().AddListener([self] {
        if (self) self->BetLevelUp();
    });
    SlotBetControlsHeldPlus(*control->PlusButton, control);
    control->MaxBetButton->onClick().AddListener([self] {
        if (self) self->BetMax();
    });
    // the bet text shows the bet; a tap on it opens the bet panel
    SceneObject* betObject = panel.CreateChild("Bet");
    platform::EnsureRectTransform(*betObject)->setSizeDelta({140, 50});
    platform::EnsureRectTransform(*betObject)->setAnchoredPosition({175, 0});
    platform::Text* betText = betObject->AddComponent<platform::Text>();
    betText->setAlignment(platform::TextAnchor::MiddleCenter);
    // light and large beside the spin button, on the dark screen
    betText->setFontSize(30);
    betText->setColor(platform::Color::FromBytes(235, 235, 245));
    auto* bet = betObject->AddComponent<platform::Button>();
    bet->setTargetGraphic(betText);
    control->_OnBet.AddPersistentListener(betText,
                                          [](platform::Text& t, double v) { t.setText(SlotBetControlsAmount(v)); });
    // a chosen sub-bet is the player's for the room, and remembered for the next visit
    control->_OnSubBetLevel.AddPersistentListener(control, [](SlotModule::BetLevelControl&, int32_t index) {
        if (!PlayerProxy::IsExist()) return;
        PlayerProxy::Instance()->ChildBetLevel(index);
        PlayerProxy::Instance()->MemoryChildBetLevel(index);
    });
    auto* halls = panel.AddComponent<SlotModule::BetLevelManager>();
    halls->SetType();
    halls->betLevelControl = control;
    BetLevelAPI* api = BuildSlotBetPanel(canvas, *bet);
    // a bet chosen on the panel shows on the bet text, and the buttons follow it
    api->_OnBet.AddPersistentListener(betText,
                                      [](platform::Text& t, double v) { t.setText(SlotBetControlsAmount(v)); });
    api->_OnBet.AddPersistentListener(control, [](SlotModule::BetLevelControl& c, double) {
        if (PlayerProxy::IsExist()) c.SubBetLevel(PlayerProxy::Instance()->ChildBetLevel());
    });
    // the bet table is the machine's, there once the scene has started
    if (platform::Transform* machine = canvas.transform()->Find("SlotsMachine"))
        if (auto* m = machine->sceneObject()->GetComponent<SlotsMachine>())
            m->_Awake.AddPersistentListener(control, &SlotModule::BetLevelControl::Initialize);
    for (platform::Button* guarded :
         {control->MinusButton.get(), control->PlusButton.get(), control->MaxBetButton.get(), bet})
        SlotBetControlsGuard(*guarded);
}

void BuildSlotSampleControls(SceneObject& canvas) {
    // the money bag on the right edge; the bet panel is told whether it runs
    if (auto* api = canvas.GetComponentInChildren<BetLevelAPI>(true)) BuildMachineMoneyBag(canvas, *api, {565, 40});
    // the exit stays still while a spin runs (a title's own bonus may offer its way out)
    if (platform::Transform* exit = canvas.transform()->Find(kSlotTitleExitButton))
        if (auto* exitButton = exit->sceneObject()->GetComponent<platform::Button>()) SlotBetControlsGuard(*exitButton);
    BuildSlotPayTablePages(canvas);
}

}  // namespace scenes
