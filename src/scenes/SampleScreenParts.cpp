/*
 * Builds the widgets that surround the reels on a finished canvas and ties them to the machine,
 * the spin player, the win counter and the bet chooser. The builders share no state but the
 * canvas; once built, the parts react to clicks and events through listeners. Many handlers hold a
 * Ref and test it before use, so one whose target is gone does nothing. The hall panel, the guide
 * finger and the tap area look up objects that must already exist, and each is left out when its
 * own are missing. The single entry point at the end runs the builders in order.
 */
#include "scenes/SampleScreenParts.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/assets/GameIconSpriteParameter.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "net/http/WebAddressPathParameter.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PanelWidgets.h"
#include "scenes/SceneData.h"
#include "scenes/SlotBetControls.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/GameControlPanel.h"
#include "slot/present/hud/BetFrame_ChangeUI.h"
#include "slot/present/hud/BetLevelControl.h"
#include "slot/present/hud/GameSmallIcon.h"
#include "slot/present/hud/InfoMenuButton.h"
#include "slot/present/hud/ObjectMove.h"
#include "slot/present/hud/TopPanelStatus.h"
#include "slot/present/hud/VIPLevelImageControl.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"

namespace scenes {

namespace {

using platform::Ref;
using platform::SceneObject;
namespace w = panel_widgets;

// the player level that opens each room, in room order
const std::vector<int32_t> kSampleScreenPartsRoomLevels = {0, 5, 10, 20, 30, 50};
// Negative is down. Opening plays this shift and closing plays its negation, so the two cancel
// (-70 + 70 = 0) and each opening starts from the same place.
constexpr float kSampleScreenPartsMenuShift = -70;  // the menu slides down from under its button

SceneObject* SampleScreenPartsRect(SceneObject& parent, const std::string& name, platform::Vector2 size,
                                   platform::Vector2 at) {
    SceneObject* o = parent.CreateChild(name);
    platform::EnsureRectTransform(*o)->setSizeDelta(size);
    platform::EnsureRectTransform(*o)->setAnchoredPosition(at);
    return o;
}

// The widget helper is given no size, so the size is set afterwards on the button's own object.
platform::Button* SampleScreenPartsButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                          platform::Vector2 size, platform::Vector2 at) {
    platform::Button* button = w::Button(parent, name, caption, at);
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// The top panel: the screen's state, the game's small icon and the player's VIP level.
void BuildSampleTopPanel(SceneObject& canvas, const std::string& gameId, SlotsMachine* machine) {
    // in the column right of the reels, below the heart time
    SceneObject* top = SampleScreenPartsRect(canvas, kSampleTopPanel, {240, 100}, {510, 150});
    // Starts empty; the state events wired below write its text.
    platform::Text* state = w::Label(*top, "State", "", {0, 25}, {220, 40});
    state->setColor(platform::Color::FromBytes(235, 235, 245));  // light on the dark screen
    auto* status = top->AddComponent<TopPanelStatus>();
    status->_state = eTopPanelState::eMainGame;
    // One event entry per state, each with its own listener on the same label. The caption is
    // copied into the listener, which outlives this loop.
    for (auto [s, caption] :
         {std::pair{eTopPanelState::eMainGame, "Main game"}, std::pair{eTopPanelState::eFreeGame, "Free game"}}) {
        TopPanelStatusEvent pair;
        pair.State = s;
        pair.OnEvent.AddPersistentListener(state, [c = std::string(caption)](platform::Text& t) { t.setText(c); });
        status->_OnStateEvents.push_back(std::move(pair));
    }
    // Comes after the state and the event list are filled in, so the call finds both in place.
    status->Initialize();

    SceneObject* iconObject = SampleScreenPartsRect(*top, "GameIcon", {40, 40}, {-80, -25});
    auto* iconImage = iconObject->AddComponent<platform::Image>();
    auto* icon = iconObject->AddComponent<GameSmallIcon>();
    // Without the data asset the parameter stays unset, and the icon is still wired and
    // initialized below.
    if (std::optional<platform::Json> data = SceneDataAsset("GameSmallIconParameter"))
        icon->_gameIconSpriteParameter =
            std::make_shared<GameIconSpriteParameter>(GameIconSpriteParameter::FromJson(*data));
    // Attached before Initialize, so a sprite reported during that call already reaches the image.
    icon->_OnIconEvent.AddPersistentListener(
        iconImage, [](platform::Image& i, std::shared_ptr<platform::Sprite> s) { i.setSprite(std::move(s)); });
    icon->Initialize(gameId);

    SceneObject* vipObject = SampleScreenPartsRect(*top, "VIP", {120, 40}, {30, -25});
    auto* vip = vipObject->AddComponent<VIPLevelImageControl>();
    vip->TargetImage = vipObject->AddComponent<platform::Image>();
    vip->Key = VipLevelKey::Icon;
    vip->TargetName = w::Label(*vipObject, "Name", "", {0, 0}, {120, 40});
    // Used twice: called directly for the level the player has now, and registered as the listener
    // for later changes. The label is written last, so level 3 ends as "VIP 3" whatever the two
    // calls before it wrote.
    auto showVip = [](VIPLevelImageControl& v, int32_t level) {
        v.VIPLevel(level);
        v.VIPLevelName(level);
        if (v.TargetName) v.TargetName->setText("VIP " + std::to_string(level));
    };
    // the player's record is there once the scene has started
    if (!machine) return;
    // With no player record at that moment nothing is shown or subscribed, and the name keeps its
    // empty text.
    machine->_Awake.AddPersistentListener(vip, [showVip](VIPLevelImageControl& v) {
        if (!PlayerProxy::IsExist()) return;
        showVip(v, PlayerProxy::Instance()->Vip());
        PlayerProxy::Instance()->_OnVip.AddPersistentListener(&v, showVip);
    });
}

// The information menu: its button flips a menu of the help links, which slides out below it.
void BuildSampleInfoMenu(SceneObject& canvas) {
    platform::Button* open = SampleScreenPartsButton(canvas, kSampleInfoButton, "Info", {110, 50}, {565, 325});
    SceneObject* menu = SampleScreenPartsRect(canvas, kSampleInfoMenu, {150, 110}, {565, 325});
    // The component sits on the button's object, not on the menu's, so hiding the menu doesn't
    // deactivate the component that plays the slide.
    auto* info = open->sceneObject()->AddComponent<InfoMenuButton>();
    info->WebAddressPathParameter = SceneParameter<WebAddressPathParameter>("WebAddressPathParameter");
    info->InfoMenuObject = menu;
    info->ShiftDuration = 0.2f;
    Ref<InfoMenuButton> self = info;
    Ref<SceneObject> menuRef = menu;
    // the menu shows while it slides out; closing hides it at once and slides it back for the next opening
    info->_OpenInfoMenu.AddPersistentListener(info, [menuRef](InfoMenuButton& i) {
        if (menuRef) menuRef->SetActive(true);
        i.PlayShift(kSampleScreenPartsMenuShift);
    });
    info->_CloseInfoMenu.AddPersistentListener(info, [menuRef](InfoMenuButton& i) {
        if (menuRef) menuRef->SetActive(false);
        i.PlayShift(-kSampleScreenPartsMenuShift);
    });
    info->OpenFAQEvent.AddPersistentListener(
        info, [](InfoMenuButton&, const std::string& address) { platform::Application::OpenURL(address); });
    // The same click opens and closes; which of the two events above follows is decided in
    // SwitchActive.
    open->onClick().AddListener([self] {
        if (self) self->SwitchActive();
    });
    SampleScreenPartsButton(*menu, "FAQ", "FAQ", {150, 50}, {0, 0})->onClick().AddListener([self] {
        if (self) self->OpenFAQ();
    });
    SampleScreenPartsButton(*menu, "Messenger", "Message", {150, 50}, {0, -55})->onClick().AddListener([self] {
        if (self) self->OpenFaceBookMessager();
    });
    // Hidden once its buttons are in place, so the menu first appears through the open event.
    menu->SetActive(false);
}

// The guide finger slides from above the spin button down beside it, stopping clear of the bet under its
// path; the control panel closes it.
SceneObject* BuildSampleGuideFinger(SceneObject& canvas, platform::SceneObject& spin) {
    // Everything here is an offset from the spin button's anchored position, applied under the
    // canvas, so that position has to be measured in the same space. For a button at (400, -300)
    // the finger starts at (530, -210) and ends at (530, -255), a slide of 45 units.
    const platform::Vector2 at = platform::EnsureRectTransform(spin)->anchoredPosition();
    // The two markers carry no image and are never seen; they only give ObjectMove its end points.
    SceneObject* start = SampleScreenPartsRect(canvas, "GuideFingerStart", {1, 1}, {at.x + 130, at.y + 90});
    SceneObject* end = SampleScreenPartsRect(canvas, "GuideFingerEnd", {1, 1}, {at.x + 130, at.y + 45});
    SceneObject* finger = SampleScreenPartsRect(canvas, kSampleGuideFinger, {40, 40}, {at.x + 130, at.y + 90});
    finger->AddComponent<platform::Image>()->setColor(platform::Color{1.0f, 0.9f, 0.6f, 1.0f});
    auto* move = finger->AddComponent<ObjectMove>();
    move->_startPosObj = start;
    move->_endPosObj = end;
    move->_spendTime = 0.8f;
    return finger;
}

// The reels' tap area: during a spin a tap hurries its reels to their stops (for
// that spin); after it, a tap ends the count of the win.
void BuildSampleBackground(SlotTitleScene& title, GameControlPanel& panel) {
    // Placed by sibling index and not by build order: when the machine is a direct child of the
    // canvas, the area goes in right after it. Otherwise it stays where it was created, last among
    // the canvas's children.
    SceneObject* area = SampleScreenPartsRect(*title.canvas, kSampleBackground, {900, 420}, {0, 20});
    // just over the reels (which take no taps of their own), under every button
    if (title.machine && title.machine->transform()->parent() == title.canvas->transform())
        area->transform()->SetSiblingIndex(title.machine->transform()->GetSiblingIndex() + 1);
    auto* image = area->AddComponent<platform::Image>();
    // Alpha 0 keeps the area invisible, while the image still serves as the button's target
    // graphic.
    image->setColor(platform::Color{0, 0, 0, 0});
    auto* tap = area->AddComponent<platform::Button>();
    tap->setTargetGraphic(image);
    Ref<GameControlPanel> panelRef = &panel;
    // The finger closes on a tap in either state. The spinning check then picks one of the two
    // panel calls, so a single tap never asks for both a reel stop and a count skip.
    tap->onClick().AddListener([panelRef] {
        if (!panelRef) return;
        panelRef->CloseGuideFinger();
        if (SceneCheck::CheckIsSlotSpinningState(true))
            panelRef->ClickBackGroundStopState();
        else
            panelRef->ClickBackGroundSkipState();
    });
    // The stop state sets the player's skip and the chain end's response clears it again, so a
    // hurry isn't carried into the next spin.
    if (title.spin) {
        panel._BackgroundStopState.AddPersistentListener(title.spin, [](SpinPlayer& s) { s.Skip(true); });
        // the hurry is for the spin it was asked in
        if (title.chainEnd)
            title.chainEnd->OnResponse.AddPersistentListener(
                title.spin,
                [](SpinPlayer& s, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { s.Skip(false); });
    }
    // The counter is found by path, so renaming either object leaves the skip state without this
    // listener; no error is raised.
    if (platform::Transform* win = title.canvas->transform()->Find("ControlPanel/Win"))
        if (auto* counter = win->sceneObject()->GetComponent<DoubleCounter>())
            panel._BackgroundSkipState.AddPersistentListener(counter, [](DoubleCounter& c) {
                // Passed on only while a count runs; a tap at another time leaves the counter as
                // it is.
                if (c.IsCounting()) c.Skip(true);
            });
}

// The hall panel: one button per room of the machine, each opened in order by the player's level, with a
// mark on the room the player sits in. Its button names the current hall.
void BuildSampleHallPanel(SceneObject& canvas) {
    // The bet chooser must already sit on "ControlPanel"; without it neither the hall button nor
    // the panel is made.
    platform::Transform* controlPanel = canvas.transform()->Find("ControlPanel");
    auto* halls = controlPanel ? controlPanel->sceneObject()->GetComponent<SlotModule::BetLevelManager>() : nullptr;
    if (!halls) return;
    platform::Button* open = SampleScreenPartsButton(canvas, kSampleHallButton, "", {130, 56}, {-565, 75});
    // The label that came with the button, made with an empty caption and filled by OnText below.
    platform::Text* name = open->sceneObject()->GetComponentInChildren<platform::Text>();
    SceneObject* panel = SampleScreenPartsRect(canvas, kSampleHallPanel, {180, 380}, {0, 30});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 20, 40));
    auto* frame = panel->AddComponent<BetFrame_ChangeUI>();
    // Indexed by room from 0, so index 2, shown as "Room 3", opens at level 10. A further room
    // needs a further level here.
    frame->_BetsInfo = kSampleScreenPartsRoomLevels;
    Ref<SlotModule::BetLevelManager> hallsRef = halls;
    Ref<BetFrame_ChangeUI> frameRef = frame;
    for (int32_t room = 0; room < PlayerProxy::RoomCount; ++room) {
        // Rows run downwards 60 apart: room 0 at 150, room 5 at 150 - 300 = -150. With buttons 50
        // high the last row ends at -175, inside the panel's lower edge at -190.
        const float y = 150.0f - 60.0f * static_cast<float>(room);
        platform::Button* button = SampleScreenPartsButton(*panel, "Room" + std::to_string(room + 1),
                                                           "Room " + std::to_string(room + 1), {140, 50}, {10, y});
        // The captured index counts from 0, one less than the number in the caption. The mark
        // moves first, then the chooser is told of the new room.
        button->onClick().AddListener([hallsRef, frameRef, room] {
            if (frameRef) frameRef->FucusBet(room);
            if (hallsRef) hallsRef->ChangeBetType(room);
        });
        // The button, transform and mark lists run in parallel: entry i of each belongs to room i,
        // so they must grow and shrink together.
        frame->BetButton.push_back(button);
        frame->BetRectTransform.push_back(button->sceneObject()->transform());
        SceneObject* focus = SampleScreenPartsRect(*panel, "Focus" + std::to_string(room + 1), {12, 50}, {-75, y});
        focus->AddComponent<platform::Image>()->setColor(platform::Color{1.0f, 0.85f, 0.3f, 1.0f});
        frame->_BetFocus.push_back(focus);
    }
    halls->OnText.AddPersistentListener(name, [](platform::Text& t, const std::string& hall) { t.setText(hall); });
    // the panel offers the rooms the machine's bet table has, the ones the player's level opens clickable
    Ref<SceneObject> panelRef = panel;
    // Runs for opening and closing alike. Closing skips the refresh and only hides the panel;
    // opening without a pay table shows the rows as they stand.
    halls->OnOpen.AddPersistentListener(panel, [frameRef](SceneObject& p, bool shown) {
        if (shown && frameRef && PayTable::IsExist()) {
            // the rooms past the table's go, with their marks
            const size_t rooms = PayTable::Instance()->SlotModule_Bets().size();
            // Surplus rows are hidden before the lists are cut, because afterwards the lists no
            // longer reach them. With a table of 4 bets, indices 4 and 5 are hidden and each list
            // ends at 4 entries; a second opening with the same table changes nothing.
            for (size_t room = rooms; room < frameRef->BetButton.size(); ++room) {
                if (frameRef->BetButton[room]) frameRef->BetButton[room]->sceneObject()->SetActive(false);
                if (room < frameRef->_BetFocus.size() && frameRef->_BetFocus[room])
                    frameRef->_BetFocus[room]->SetActive(false);
            }
            if (frameRef->BetButton.size() > rooms) frameRef->BetButton.resize(rooms);
            if (frameRef->BetRectTransform.size() > rooms) frameRef->BetRectTransform.resize(rooms);
            if (frameRef->_BetFocus.size() > rooms) frameRef->_BetFocus.resize(rooms);
            // Locks and mark are refreshed after the cut, so they work on the remaining rooms
            // only. Without a player record the mark goes to room 0.
            frameRef->CheckBetLock();
            frameRef->FucusBet(PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Room : 0);
        }
        // over every other part while it shows
        if (shown) p.transform()->SetAsLastSibling();
        // Last, so the panel appears with its rows, locks and mark already up to date.
        p.SetActive(shown);
    });
    // The panel's own active flag decides the direction. Closing raises OnOpen instead of hiding
    // the panel directly, so every other listener of that event hears of it too.
    open->onClick().AddListener([hallsRef, panelRef] {
        if (!hallsRef || !panelRef) return;
        if (panelRef->activeSelf())
            hallsRef->OnOpen.Invoke(false);
        else
            hallsRef->OpenBetPanel();
    });
    // Starts hidden, so the first click on the hall button takes the opening branch.
    panel->SetActive(false);
}

}  // namespace

// The first three parts need only the canvas, though the hall panel also looks for the bet chooser
// on it. The finger and the tap area are built only when both the control panel and the spin
// button exist; lacking either, the function ends with the first three in place.
void BuildSampleScreenParts(SlotTitleScene& title, const std::string& gameId) {
    if (!title.canvas) return;
    SceneObject& canvas = *title.canvas;
    BuildSampleTopPanel(canvas, gameId, title.machine);
    BuildSampleInfoMenu(canvas);
    BuildSampleHallPanel(canvas);
    auto* panel = canvas.GetComponent<GameControlPanel>();
    if (!panel || !title.spinButton) return;
    SceneObject* finger = BuildSampleGuideFinger(canvas, *title.spinButton);
    // The finger is hidden, not destroyed. The spin button and the background tap both reach this
    // through CloseGuideFinger, and closing it again is harmless since it only sets the same flag.
    panel->_CloseGuideFingerEvent.AddPersistentListener(finger, [](SceneObject& f) { f.SetActive(false); });
    if (auto* spin = title.spinButton->GetComponent<platform::Button>())
        spin->onClick().AddListener([p = Ref<GameControlPanel>(panel)] {
            if (p) p->CloseGuideFinger();
        });
    BuildSampleBackground(title, *panel);
}

}  // namespace scenes
