/*
 * Builds the lobby's gift panel, referral page, connect reminder, message prompts and link reward
 * as scene objects in code, and puts the same connect reminder on a slot machine's scene. The
 * working parts (proxies, requesters, workers) go under one services object, the visible ones
 * under the canvas, and the builders join them by component events: a button calls a component,
 * the component raises an event, and the event's listener sends a request or fills a label. The
 * gift pages share one GiftsParts record, which BuildGifts creates and the page builders fill in,
 * so the proxy, the request with its events and the panel must be in place before a page is built.
 * Much of the wiring runs long after the building is over, so handlers reach other objects through
 * Ref handles and test them first.
 */
#include "scenes/GiftsLinksScene.h"

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "boot/AccountBind.h"
#include "boot/CountDownDisplay.h"
#include "content/GameSceneManager.h"
#include "fish/net/FishMachineEntry.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/PanelOrderManager.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MachineEntry.h"
#include "lobby/Announcement.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/FeatureDownload.h"
#include "scenes/GroupChatScene.h"
#include "scenes/LobbyServices.h"
#include "scenes/MachineHallScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "services/links/FanPageDynamicLink.h"
#include "services/links/MessagePrompts.h"
#include "services/links/NativeShare.h"
#include "services/links/RecommendSystem.h"
#include "services/push/FirebaseCloudMessageProxy.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "services/social_network/ConnectFacebookHint.h"
#include "slot/core/GlixPlusModuleProxy.h"
#include "slot/core/SlotsMachine.h"
#include "social/gifts/GiftProxy.h"
#include "social/gifts/GiftRequest.h"
#include "social/gifts/GiftScreens.h"
#include "social/profile/OtherProfileInfoRequest.h"
#include "social/rewards/ChestShowProxy.h"

namespace scenes {

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Text;
namespace w = panel_widgets;

// The gift fee percentage of each VIP level (0 to 6), the stand-in's table too.
const std::vector<int32_t> kGiftsLinksFees = {3, 3, 3, 2, 2, 1, 1};

// Steps that send on a requester which carries one request at a time: each runs once the requester is
// free (an answer's own handling still holds it), in order.
class GiftsLinksChain : public platform::Component {
  public:
    // The requester whose free moment the steps wait for. While it is unset nothing holds the
    // steps back, and they run one per update.
    Ref<RpcRequester> _requester;
    // Only queues the step. Even when the requester is free the step runs from Update, not inside
    // the caller, so code after the call to Then runs before the step does.
    void Then(std::function<void()> step) { _steps.push_back(std::move(step)); }

  protected:
    // Takes one step per update at most. A step that sends makes the requester busy, and the test
    // at the top then holds the next step until that request is over; running the whole queue in
    // one go would skip this test.
    void Update() override {
        if (_steps.empty() || (_requester && _requester->IsCarryingRequest())) return;
        // The step is moved out and its slot removed before it runs, so a step may itself call
        // Then: the new step joins a queue that no longer holds the running one, and the local
        // object keeps the captured handles alive until the step returns.
        std::function<void()> step = std::move(_steps.front());
        _steps.pop_front();
        step();
    }

  private:
    std::deque<std::function<void()>> _steps;
};

// Runs its callback once, at the scene's start.
class GiftsLinksStarter : public platform::Component {
  public:
    // Read when Start runs, so it has to be assigned right after the component is added. An empty
    // function is skipped.
    std::function<void()> _onStart;

  protected:
    void Start() override {
        if (_onStart) _onStart();
    }
};

// Gives a feature a requester on a child object of its own, for example "GiftRequester" for the
// owner "Gift". A feature's requests then wait only for each other and not for those of another
// feature. The result belongs to the scene object, not to the caller.
RpcRequester* GiftsLinksRequester(SceneObject& services, const char* owner) {
    SceneObject* object = services.CreateChild(std::string(owner) + "Requester");
    BuildRpcRequester(*object);
    return object->GetComponent<RpcRequester>();
}

// The widget helper takes no size, so the rect is resized after the button is made. `click` may be
// left empty by a caller whose handler needs the finished button; it then adds its own listener to
// onClick().
platform::Button* GiftsButton(SceneObject& parent, const std::string& name, const std::string& caption,
                              platform::Vector2 at, platform::Vector2 size, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// A label for what players wrote or the server sent: never rich text.
Text* GiftsLabel(SceneObject& parent, const std::string& name, platform::Vector2 at,
                 platform::Vector2 size = {300, 40}) {
    Text* label = w::Label(parent, name, "", at, size);
    label->setSupportRichText(false);
    label->setColor(platform::Color::FromBytes(235, 235, 245));  // light on the panels' dark plate
    return label;
}

// Makes an input box whose text area is 20 units narrower and 8 lower than the box, which leaves a
// margin around the text: a box of 340 by 60 holds a text of 320 by 52. Markup that a player types
// is shown as typed, since rich text is off.
platform::InputField* GiftsInput(SceneObject& parent, const std::string& name, platform::Vector2 at,
                                 platform::Vector2 size) {
    platform::InputField* input = w::Input(parent, name, at);
    platform::EnsureRectTransform(*input->sceneObject())->setSizeDelta(size);
    input->textComponent()->setSupportRichText(false);
    platform::EnsureRectTransform(*input->textComponent()->sceneObject())->setSizeDelta({size.x - 20, size.y - 8});
    return input;
}

// A full-screen panel with a backdrop that takes the taps meant for the lobby under it.
SceneObject* GiftsPanel(SceneObject& canvas, const char* name) {
    SceneObject* panel = w::Panel(canvas, name, {1280, 720}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(35, 30, 50));
    return panel;
}

// Brings a panel to the front and shows it. The last sibling is drawn over the canvas's other
// children, so a panel opened later covers those opened before it.
void GiftsRaise(SceneObject& panel) {
    panel.transform()->SetAsLastSibling();
    panel.SetActive(true);
}

// Looks up a direct child by name and gives null when there is none, so a caller has to test the
// result before using it.
SceneObject* GiftsChild(SceneObject& parent, const char* name) {
    platform::Transform* child = parent.transform()->Find(name);
    return child ? child->sceneObject() : nullptr;
}

// Formats an amount as a whole number, or gives "-" when it is out of range. The limit lies just
// below the largest signed 64-bit integer (about 9.22e18). A value that is not a number fails the
// comparison as well and shows as "-".
std::string GiftsAmount(double value) {
    return std::fabs(value) < 9.0e18 ? w::WholeAmount(value) : std::string("-");
}

// ---- the gift panel ----

struct GiftsParts {
    // Handlers hold this record through a shared_ptr and read its members when they run, not when
    // they are wired. A row's handler can therefore name the code panel although the panel is
    // built after the row builder is set.
    Ref<GiftProxy> proxy;
    Ref<GiftRequest> request;
    Ref<SceneObject> panel;
    Ref<SceneObject> sendPage;
    Ref<SceneObject> messages;
    Ref<SceneObject> log;
    Ref<SceneObject> transfer;
    // A child of the messages page, so it can be seen only while that page is open.
    Ref<SceneObject> codePanel;
};

// Shows one of the three pages and hides the other two; a null `page` hides them all. The code
// panel is closed on each call, so coming back to the messages page does not bring up a code box
// that was opened for an earlier row.
void GiftsShowPage(const GiftsParts& parts, SceneObject* page) {
    for (SceneObject* p : {parts.sendPage.get(), parts.messages.get(), parts.log.get()})
        if (p) p->SetActive(p == page);
    if (parts.codePanel) parts.codePanel->SetActive(false);
}

// Makes row `index` of the earlier receivers, or null from kGiftShownRows on, which caps the list.
// The rows are 48 high and 56 apart, so row 2 sits at y = -112 with a gap of 8 between neighbours.
SceneObject* BuildUsedPlayerRow(SceneObject& root, int32_t index, std::shared_ptr<GiftsParts> parts) {
    if (index >= kGiftShownRows) return nullptr;
    platform::Button* button =
        GiftsButton(root, "Row" + std::to_string(index), "", {0, -56.0f * static_cast<float>(index)}, {380, 48}, {});
    SceneObject* row = button->sceneObject();
    // The button's own caption is switched off, because the nickname and date labels added below
    // take its place on the plate.
    if (SceneObject* caption = GiftsChild(*row, "Label")) caption->SetActive(false);
    auto* item = row->AddComponent<GiftPlayerItem>();
    Text* name = GiftsLabel(*row, "Nickname", {-80, 0}, {200, 40});
    Text* date = GiftsLabel(*row, "Date", {100, 0}, {160, 40});
    item->_OnName.AddPersistentListener(name, [](Text& t, const std::string& v) { t.setText(v); });
    item->_OnDate.AddPersistentListener(date, [](Text& t, const std::string& v) { t.setText(v); });
    Ref<GiftPlayerItem> itemRef(item);
    // Wired only now, since the item to be called is a component of the button's own object and
    // could not exist before the button. The click ends in the _OnClickName listener below.
    button->onClick().AddListener([itemRef] {
        if (itemRef) itemRef->SelectItem();
    });
    // the chosen player's nickname goes into the receiver box
    item->_OnClickName.AddPersistentListener(item, [parts](GiftPlayerItem&, const std::string& nickname) {
        if (!parts->sendPage) return;
        SceneObject* input = GiftsChild(*parts->sendPage, "NicknameInput");
        // Only fills the box. The search itself waits for the player to press the Search button.
        if (auto* field = input ? input->GetComponent<platform::InputField>() : nullptr) field->setText(nickname);
    });
    return row;
}

// Serves both lists: the waiting gifts, whose rows carry buttons, and the log, whose rows only
// report. From index kGiftShownRows on it gives null and makes nothing. Row 3 sits at y = -180, as
// the rows are 60 apart and 52 high.
SceneObject* BuildGiftMessageRow(SceneObject& root, int32_t index, std::shared_ptr<GiftsParts> parts, bool log) {
    if (index >= kGiftShownRows) return nullptr;
    SceneObject* row = root.CreateChild("Row" + std::to_string(index));
    platform::RectTransform* rect = platform::EnsureRectTransform(*row);
    rect->setSizeDelta({1160, 52});
    rect->setAnchoredPosition({0, -60.0f * static_cast<float>(index)});
    auto* item = row->AddComponent<GiftMessageItem>();
    // the other player's name opens his profile: the name's text is the button's own
    Ref<GiftMessageItem> nameRef(item);
    platform::Button* nameButton = GiftsButton(*row, "NameButton", "", {-380, 0}, {180, 46}, [nameRef] {
        if (nameRef) nameRef->OpenOtherPlayerProfile();
    });
    item->_OnOpenProfileEvent.AddPersistentListener(item, [](GiftMessageItem&, const std::string& uid) {
        // A scene without the profile request component ignores the tap.
        if (OtherProfileInfoRequest::IsExist()) OtherProfileInfoRequest::Instance()->GetOtherUserData(uid);
    });
    Text* kind = GiftsLabel(*row, "Kind", {-520, 0}, {100, 40});
    // The label is a child of the button, so the name moves, shows and hides with the plate that
    // takes the tap.
    Text* name = GiftsLabel(*nameButton->sceneObject(), "Nickname", {0, 0}, {176, 40});
    name->setColor(platform::Color::FromBytes(40, 40, 50));  // dark on the name button's light plate
    Text* gold = GiftsLabel(*row, "Gold", {-220, 0}, {140, 40});
    Text* when = GiftsLabel(*row, "Time", {-70, 0}, {160, 40});
    // (a space clear of a serial that fills the time's width)
    Text* state = GiftsLabel(*row, "State", {95, 0}, {140, 40});
    item->_OnName.AddPersistentListener(name, [](Text& t, const std::string& v) { t.setText(v); });
    item->_OnGold.AddPersistentListener(gold, [](Text& t, double v) { t.setText(GiftsAmount(v)); });
    item->_OnTimeString.AddPersistentListener(when, [](Text& t, const std::string& v) { t.setText(v); });
    // The serial is written into the same label as the time. In the waiting list the event that
    // comes last decides what is seen; in the log the serial is ignored, so the time stays.
    item->_OnSerial.AddPersistentListener(when, [log](Text& t, const std::string& v) {
        if (!log) t.setText(v);
    });
    item->_OnIsSenderIcon.AddPersistentListener(kind, [](Text& t) { t.setText("To"); });
    item->_OnIsReceiverIcon.AddPersistentListener(kind, [](Text& t) { t.setText("From"); });
    item->_OnIsWait.AddPersistentListener(state, [](Text& t) { t.setText("Waiting"); });
    item->_OnSendSuccess.AddPersistentListener(state, [](Text& t) { t.setText("Done"); });
    item->_OnSendFail.AddPersistentListener(state, [](Text& t) { t.setText("Failed"); });
    // the first events of a fill: a reused row starts from no kind and no state
    auto clear = [kind, state](GiftMessageItem&) {
        // Both labels are held as plain pointers: they are children of the row that carries the
        // item, so they live as long as the item that raises the event.
        kind->setText("");
        state->setText("");
    };
    // Added to the even and the odd event alike, so the clearing does not depend on which of the
    // two backgrounds a row gets.
    item->_OnBGEven.AddPersistentListener(item, clear);
    item->_OnBGOdd.AddPersistentListener(item, clear);
    // A log row ends here. The three buttons and the handlers below act on a gift that is still
    // under way, so they are made for the waiting list only.
    if (log) return row;

    Ref<GiftMessageItem> itemRef(item);
    platform::Button* accept = GiftsButton(*row, "AcceptButton", "Accept", {250, 0}, {120, 46}, [itemRef] {
        if (itemRef) itemRef->AcceptRequest();
    });
    platform::Button* code = GiftsButton(*row, "CodeButton", "Code", {380, 0}, {120, 46}, [itemRef] {
        if (itemRef) itemRef->CodePanelOpen();
    });
    platform::Button* cancel = GiftsButton(*row, "CancelButton", "Cancel", {510, 0}, {120, 46}, [itemRef] {
        if (itemRef) itemRef->CancelRequest();
    });
    Ref<SceneObject> acceptRef(accept->sceneObject()), codeRef(code->sceneObject()), cancelRef(cancel->sceneObject());
    // Hides all three buttons at the start of a fill. Without this a reused row would keep the
    // buttons of the gift it showed before, for instance Accept on a gift that the player is
    // sending himself.
    auto reset = [acceptRef, codeRef, cancelRef](GiftMessageItem&) {
        for (const Ref<SceneObject>& b : {acceptRef, codeRef, cancelRef})
            if (b) b->SetActive(false);
    };
    // ... and from no button
    item->_OnBGEven.AddPersistentListener(item, reset);
    item->_OnBGOdd.AddPersistentListener(item, reset);
    // The two events choose a row's buttons by the player's part in the gift: a sender gets Code
    // and Cancel, a receiver gets Accept and Cancel. The sender's state also reads "Accepted"
    // here, since what is left to do is to give the code.
    item->_OnIsSenderBtn.AddPersistentListener(item, [codeRef, cancelRef, state](GiftMessageItem&) {
        if (codeRef) codeRef->SetActive(true);
        if (cancelRef) cancelRef->SetActive(true);
        state->setText("Accepted");
    });
    item->_OnIsReceiverBtn.AddPersistentListener(item, [acceptRef, cancelRef](GiftMessageItem&) {
        if (acceptRef) acceptRef->SetActive(true);
        if (cancelRef) cancelRef->SetActive(true);
    });
    // The row itself is left as it is. When the request ends, the listeners that BuildGifts adds
    // to "gift/accept" and "gift/cancel" reload the whole list, and the rows are filled again from
    // the server's answer.
    item->_OnAcceptRequest.AddPersistentListener(item, [parts](GiftMessageItem&, const std::string& id) {
        if (parts->request) parts->request->AcceptGift(id);
    });
    item->_OnCancelRequest.AddPersistentListener(item, [parts](GiftMessageItem&, const std::string& id) {
        if (parts->request) parts->request->CancelGift(id);
    });
    item->_OnCodeRequest.AddPersistentListener(item, [parts](GiftMessageItem&, const std::string& id) {
        if (parts->request) parts->request->GiftCodeRequest(id);
    });
    // The gift's id goes to the list's panel before the code panel is shown, because Confirm and
    // New code there act through that panel and carry no id of their own. A second row that opens
    // the code panel simply replaces the id.
    item->_OnTransfer.AddPersistentListener(item, [parts](GiftMessageItem&, const std::string& id) {
        if (!parts->codePanel) return;
        if (auto* panel = parts->messages ? parts->messages->GetComponent<GiftMessagePanel>() : nullptr)
            panel->CurTransID(id);
        parts->codePanel->SetActive(true);
    });
    // The name and the player id travel the same way as the gift's id: the row hands them to the
    // message panel, which keeps them for the code step. They are dropped when the messages page
    // or its panel is gone.
    item->_OnTmpName.AddPersistentListener(item, [parts](GiftMessageItem&, const std::string& v) {
        if (auto* panel = parts->messages ? parts->messages->GetComponent<GiftMessagePanel>() : nullptr)
            panel->TargetTmpName(v);
    });
    item->_OnTmpUID.AddPersistentListener(item, [parts](GiftMessageItem&, const std::string& v) {
        if (auto* panel = parts->messages ? parts->messages->GetComponent<GiftMessagePanel>() : nullptr)
            panel->TargetTmpIndex(v);
    });
    return row;
}

// Builds the list of conditions for sending gifts. The proxy's qualification event fills it
// through Initialize, each condition then sets its own line by a bool event, and _OnShowAlert
// decides whether the panel comes up.
void BuildGiftAlert(SceneObject& canvas, GiftProxy& proxy) {
    SceneObject* panel = GiftsPanel(canvas, kGiftAlertPanel);
    auto* alert = panel->AddComponent<GiftAlert>();
    w::Label(*panel, "Title", "You cannot send gifts yet", {0, 220}, {600, 60});
    // Pairs each label with the alert's event, named by a pointer to member, so one loop can wire
    // all the conditions. The loop's handlers copy the entry they need, because this array ends
    // with the function.
    struct Line {
        const char* name;
        BoolEvent GiftAlert::*event;
        const char* met;
        const char* unmet;
    } lines[] = {{"Vip", &GiftAlert::_OnVip, "VIP level: met", "VIP level: too low"},
                 {"Level", &GiftAlert::_OnLevel, "Level: met", "Level: too low"},
                 {"Frozen", &GiftAlert::_OnFrozen, "Account: in order", "Account: frozen"},
                 {"Tel", &GiftAlert::_OnTel, "Phone: bound", "Phone: not bound"},
                 {"Tel24", &GiftAlert::_OnTel24hr, "Phone bound for 24 hours", "Phone: bound less than 24 hours"}};
    float y = 140;
    for (const Line& line : lines) {
        Text* label = GiftsLabel(*panel, line.name, {0, y}, {600, 44});
        // For this one event true means that the condition is not met, so its sense is turned
        // round. With true, the VIP line compares true with false and shows "VIP level: met",
        // while the 24-hour line compares true with true and shows "Phone: bound less than 24
        // hours".
        const bool blocksWhenTrue = line.event == &GiftAlert::_OnTel24hr;
        (alert->*line.event).AddPersistentListener(label, [line, blocksWhenTrue](Text& t, bool v) {
            t.setText((v != blocksWhenTrue) ? line.met : line.unmet);
        });
        // Puts the five lines at y = 140, 84, 28, -28 and -84; a further line in the array takes
        // the next place below.
        y -= 56;
    }
    // Only true has an effect: the panel is raised, and false does not close a panel that is open.
    // The player closes it with its button.
    alert->_OnShowAlert.AddPersistentListener(panel, [](SceneObject& p, bool shown) {
        if (shown) GiftsRaise(p);
    });
    Ref<SceneObject> panelRef(panel);
    GiftsButton(*panel, "CloseButton", "Close", {560, 310}, {140, 60}, [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });
    proxy._OnGiftQualificationsEvent.AddPersistentListener(alert, &GiftAlert::Initialize);
}

// Builds the page that chooses a receiver and sends. Search passes the nickname to the request,
// the end of "gift/player" fills and shows the transfer panel, and Send goes through the gift
// check to GetSendGift. The panel and the request, with its events already made, must be in
// `parts` beforehand.
void BuildGiftSendPage(std::shared_ptr<GiftsParts> parts) {
    SceneObject* page = parts->panel->CreateChild("SendPage");
    platform::EnsureRectTransform(*page)->setSizeDelta({1200, 600});
    parts->sendPage = page;
    GiftRequest* request = parts->request.get();

    // the receiver box
    auto* box = page->AddComponent<GiftPanel>();
    box->_inputField = GiftsInput(*page, "NicknameInput", {-380, 220}, {340, 60});
    Ref<GiftPanel> boxRef(box);
    GiftsButton(*page, "SearchButton", "Search", {-120, 220}, {150, 60}, [boxRef] {
        if (boxRef) boxRef->SendRequest();
    });
    box->_OnSelectPlayerName.AddPersistentListener(request, &GiftRequest::GetGiftBothDataRequest);
    // The same gold data also goes to the transfer panel further down, so the receiver box and the
    // amount check work from one answer.
    request->_OnGoldData.AddPersistentListener(box,
                                               [](GiftPanel& b, const GiftProxy::GiftGoldData& d) { b.GoldDatac(d); });

    // the players gifts went to
    GiftsLabel(*page, "UsedPlayersTitle", {-380, 150}, {300, 40})->setText("Sent to before");
    SceneObject* usedObject = page->CreateChild("UsedPlayers");
    platform::EnsureRectTransform(*usedObject)->setAnchoredPosition({-380, 100});
    SceneObject* usedRows = usedObject->CreateChild("Rows");
    platform::EnsureRectTransform(*usedRows);
    auto* used = usedObject->AddComponent<GiftSendPlayerListPanel>();
    used->_root = usedRows;
    // The builder keeps the shared record alive for as long as the list may ask for rows. The
    // record itself holds only Ref handles to scene objects.
    used->_rowBuilder = [parts](SceneObject& root, int32_t index) { return BuildUsedPlayerRow(root, index, parts); };
    Text* none = GiftsLabel(*usedObject, "None", {0, 0}, {300, 40});
    used->_OnDataIsEmpty.AddPersistentListener(none, [](Text& t) { t.setText("Nobody yet"); });
    used->_OnDataNotEmpty.AddPersistentListener(none, [](Text& t) { t.setText(""); });
    // Row gives null for a key it does not know, hence the test around each use. Both listeners
    // hang on the end of the request, so the rows and the "Nobody yet" text are set from the same
    // answer.
    if (GiftRequest::RequestEvent* row = request->Row("gift/dl")) {
        row->_OnEnd.AddPersistentListener(used, &GiftSendPlayerListPanel::CreateItem);
        row->_OnEnd.AddPersistentListener(used, &GiftSendPlayerListPanel::CheckIsDataEmpty);
    }

    // the transfer panel: both sides, the day quota, the fee, the amount
    SceneObject* transfer = page->CreateChild("Transfer");
    platform::EnsureRectTransform(*transfer)->setAnchoredPosition({250, 40});
    // Stays hidden until a receiver is known: the end of "gift/player" shows it, and opening the
    // send page hides it again.
    transfer->SetActive(false);
    parts->transfer = transfer;
    auto* players = transfer->AddComponent<GiftPlayerPanel>();
    // the texts right of the avatars, which stand clear of the receiver box's search button
    Text* me = GiftsLabel(*transfer, "MyName", {30, 180}, {500, 40});
    Text* target = GiftsLabel(*transfer, "TargetName", {30, 130}, {500, 40});
    Text* targetId = GiftsLabel(*transfer, "TargetID", {30, 80}, {500, 40});
    Text* quota = GiftsLabel(*transfer, "Quota", {30, 30}, {500, 40});
    Text* fee = GiftsLabel(*transfer, "Fee", {30, -20}, {500, 40});
    players->_OnMyName.AddPersistentListener(me, [](Text& t, const std::string& v) { t.setText("From: " + v); });
    players->_OnTargetName.AddPersistentListener(target, [](Text& t, const std::string& v) { t.setText("To: " + v); });
    players->_OnTargetID.AddPersistentListener(targetId, [](Text& t, const std::string& v) { t.setText("ID: " + v); });
    players->_OnQuota.AddPersistentListener(
        quota, [](Text& t, int64_t v) { t.setText(platform::Format("Today: {0:N0}", v)); });
    players->_OnFee.AddPersistentListener(fee, [](Text& t, int64_t v) { t.setText("Fee: " + std::to_string(v)); });
    // both sides' avatars, shown from their addresses as on the other panels
    BindPhotoSticker(players->_OnMyAvatar, AddPhotoSticker(*transfer, "MyAvatar", -265, 180, 40, 40));
    BindPhotoSticker(players->_OnTargetAvatar, AddPhotoSticker(*transfer, "TargetAvatar", -265, 130, 40, 40));
    Ref<GiftPlayerPanel> playersRef(players);
    players->_inputField = GiftsInput(*transfer, "AmountInput", {-80, -90}, {320, 60});
    // The fee is worked out anew on each change of the amount's text, so the fee line follows the
    // typing and not only the Send button.
    players->_inputField->onValueChanged().AddListener([playersRef](const std::string& text) {
        if (playersRef) playersRef->SetFee(text);
    });
    GiftsButton(*transfer, "SendButton", "Send", {190, -90}, {160, 60}, [playersRef] {
        if (playersRef) playersRef->DoGiftCheck();
    });
    // The check's value is not needed here. Once the check raises its event the gift is sent at
    // once, with no question to the player in between.
    players->_OnGiftCheck.AddPersistentListener(players, [](GiftPlayerPanel& p, int64_t) { p.SendRequest(); });
    players->_OnGiftSend.AddPersistentListener(request, &GiftRequest::GetSendGift);
    request->_OnMyPlayerData.AddPersistentListener(players, &GiftPlayerPanel::MyPlayerData);
    request->_OnTargetPlayerData.AddPersistentListener(players, &GiftPlayerPanel::TargetPlayerData);
    request->_OnGoldData.AddPersistentListener(players, &GiftPlayerPanel::GoldData);
    if (GiftRequest::RequestEvent* row = request->Row("gift/player")) {
        // Added before the listener that shows the panel, so that the texts of the new receiver
        // are in place when the panel appears.
        row->_OnEnd.AddPersistentListener(players, &GiftPlayerPanel::SetUIData);
        row->_OnEnd.AddPersistentListener(transfer, [](SceneObject& o) { o.SetActive(true); });
    }
}

// Builds the list of waiting gifts and, below it, the code panel that the sender uses. One
// GiftMessagePanel serves both: it fills the rows and also keeps the gift id and the code box for
// the confirmation.
void BuildGiftMessagesPage(std::shared_ptr<GiftsParts> parts) {
    SceneObject* page = parts->panel->CreateChild("Messages");
    platform::EnsureRectTransform(*page)->setSizeDelta({1200, 600});
    page->SetActive(false);
    parts->messages = page;
    GiftRequest* request = parts->request.get();
    auto* list = page->AddComponent<GiftMessagePanel>();
    SceneObject* rows = page->CreateChild("Rows");
    platform::EnsureRectTransform(*rows)->setAnchoredPosition({0, 220});
    list->_root = rows;
    list->_rowBuilder = [parts](SceneObject& root, int32_t index) {
        return BuildGiftMessageRow(root, index, parts, false);
    };
    Text* none = GiftsLabel(*page, "None", {0, 220}, {400, 40});
    list->_OnDataIsEmpty.AddPersistentListener(none, [](Text& t) { t.setText("No gifts waiting"); });
    list->_OnDataNotEmpty.AddPersistentListener(none, [](Text& t) { t.setText(""); });
    if (GiftRequest::RequestEvent* row = request->Row("gift/log_message")) {
        // The rows are made from the answer before the check for an empty list, which then sets or
        // clears the "No gifts waiting" text.
        row->_OnEnd.AddPersistentListener(list, &GiftMessagePanel::CreateItem);
        row->_OnEnd.AddPersistentListener(list, &GiftMessagePanel::CheckIsDataEmpty);
    }

    // the code panel: the sender's confirmation code for the gift whose row opened it
    SceneObject* code = page->CreateChild("CodePanel");
    platform::EnsureRectTransform(*code)->setAnchoredPosition({0, -230});
    // Opened by a row's _OnTransfer handler, after the id of that row's gift has been stored in
    // the list's panel.
    code->SetActive(false);
    parts->codePanel = code;
    // The box is given to the list's panel, which thus holds both halves of a confirmation: the
    // gift's id from the row and the code typed here.
    list->_inputField = GiftsInput(*code, "CodeInput", {-300, 0}, {300, 60});
    Ref<GiftMessagePanel> listRef(list);
    GiftsButton(*code, "ConfirmButton", "Confirm", {-60, 0}, {160, 60}, [listRef] {
        if (listRef) listRef->CodeConfirm();
    });
    GiftsButton(*code, "ResendButton", "New code", {120, 0}, {180, 60}, [listRef] {
        if (listRef) listRef->CodeRequireAgain();
    });
    Ref<SceneObject> codeRef(code);
    GiftsButton(*code, "CloseButton", "Close", {290, 0}, {130, 60}, [codeRef] {
        if (codeRef) codeRef->SetActive(false);
    });
    Text* wait = GiftsLabel(*code, "Wait", {0, 50}, {600, 36});
    // The proxy drives the wait text. While the countdown runs, each tick replaces the whole line
    // with the time left; _OnCanResend then writes its own text over it.
    parts->proxy->_OnSetWaitSec.AddPersistentListener(
        wait, [](Text& t, int32_t s) { t.setText("A new code in " + CountDownClock(s)); });
    parts->proxy->_OnCanResend.AddPersistentListener(wait, [](Text& t) { t.setText("A code is on its way"); });
    Text* sent = GiftsLabel(*code, "Sent", {0, 90}, {600, 36});
    if (GiftRequest::RequestEvent* row = request->Row("gift/code/request")) {
        // Cleared when a new code is asked for, so the message about the last code cannot be taken
        // for the answer to this request. A request made too soon is reported on the countdown's
        // line instead.
        row->_OnStart.AddPersistentListener(sent, [](Text& t) { t.setText(""); });
        row->_OnEnd.AddPersistentListener(sent, [](Text& t) { t.setText("A code was sent to your phone"); });
        row->_OnTimesOver.AddPersistentListener(wait, [](Text& t) { t.setText("A code was sent a moment ago"); });
    }
    // When "gift/code/confirm" ends, BuildGifts reopens the messages page, and GiftsShowPage
    // closes this code panel on the way. The panel therefore needs no closing step of its own
    // after a confirmation.
    list->_OnCodeConfirm.AddPersistentListener(request, &GiftRequest::GiftCodeConfirm);
    list->_OnCodeRequestAgain.AddPersistentListener(request, &GiftRequest::GiftCodeRequest);
}

// Builds the history of gifts from the same panel and row builder as the waiting list, but with
// `log` set, so its rows have no action buttons and keep the time in view.
void BuildGiftLogPage(std::shared_ptr<GiftsParts> parts) {
    SceneObject* page = parts->panel->CreateChild("Log");
    platform::EnsureRectTransform(*page)->setSizeDelta({1200, 600});
    page->SetActive(false);
    parts->log = page;
    auto* list = page->AddComponent<GiftMessagePanel>();
    SceneObject* rows = page->CreateChild("Rows");
    platform::EnsureRectTransform(*rows)->setAnchoredPosition({0, 220});
    list->_root = rows;
    list->_rowBuilder = [parts](SceneObject& root, int32_t index) {
        return BuildGiftMessageRow(root, index, parts, true);
    };
    // the log's "none" text follows the gift list through its own panel
    auto* empty = page->AddComponent<GiftGiftPanel>();
    Text* none = GiftsLabel(*page, "None", {0, 220}, {400, 40});
    empty->_OnDataIsEmpty.AddPersistentListener(none, [](Text& t) { t.setText("No gifts yet"); });
    empty->_OnDataNotEmpty.AddPersistentListener(none, [](Text& t) { t.setText(""); });
    if (GiftRequest::RequestEvent* row = parts->request->Row("gift/log")) {
        // Two components listen to the same answer: the list makes the rows, and the second panel
        // on this page sets the text for an empty log.
        row->_OnEnd.AddPersistentListener(list, &GiftMessagePanel::CreateItem);
        row->_OnEnd.AddPersistentListener(empty, &GiftGiftPanel::CheckIsDataEmpty);
    }
}

// Builds the whole gift feature and joins its parts. The order counts: the request gets its
// requester and events first, because the page builders look rows up by key and would find nothing
// to listen to, and the panel must stand before the pages that are created under it.
void BuildGifts(SceneObject& canvas, SceneObject& services) {
    auto parts = std::make_shared<GiftsParts>();
    SceneObject* object = services.CreateChild("Gifts");
    auto* proxy = object->AddComponent<GiftProxy>();
    auto* request = object->AddComponent<GiftRequest>();
    request->_RpcRequester = GiftsLinksRequester(services, "Gift");
    request->MakeRequestEvents();
    parts->proxy = proxy;
    parts->request = request;

    BuildGiftAlert(canvas, *proxy);
    SceneObject* panel = GiftsPanel(canvas, kGiftPanel);
    parts->panel = panel;
    BuildGiftSendPage(parts);
    BuildGiftMessagesPage(parts);
    BuildGiftLogPage(parts);
    // The position in this list counts: the first slot is an empty handle, the messages page is at
    // index 1 and the log at index 2.
    proxy->_GameObjPage = {Ref<SceneObject>(), parts->messages, parts->log};

    // the gift requests wait their turn on the one requester (GiftRequest queues them)
    auto later = [parts](std::function<void(GiftRequest&)> step) {
        // The step itself is called at once and only the requests it makes may wait. It is skipped
        // when the request component is gone.
        if (parts->request) step(*parts->request);
    };
    // Opens the send page afresh: the transfer panel is hidden, so the receiver chosen last time
    // is not offered again by mistake, and the list of earlier receivers is asked for again.
    auto openSend = [parts, later] {
        GiftsShowPage(*parts, parts->sendPage.get());
        if (parts->transfer) parts->transfer->SetActive(false);
        later([](GiftRequest& r) { r.GiftPlayerList(); });
    };
    // The one way to the waiting list, used by its tab and after each gift action. Since it goes
    // through GiftsShowPage, it also switches from whichever page is open and closes the code
    // panel.
    auto openMessages = [parts, later] {
        GiftsShowPage(*parts, parts->messages.get());
        // the server first lets the gifts under way for too long expire, then lists the rest
        later([](GiftRequest& r) {
            r.GiftCheckExpire();
            r.GetGiftMessage();
        });
    };
    auto openLog = [parts, later] {
        GiftsShowPage(*parts, parts->log.get());
        later([](GiftRequest& r) { r.GetGiftLog(); });
    };
    GiftsButton(*panel, "SendTab", "Send", {-500, 310}, {200, 60}, openSend);
    GiftsButton(*panel, "MessageTab", "Waiting", {-280, 310}, {200, 60}, openMessages);
    GiftsButton(*panel, "LogTab", "Log", {-60, 310}, {200, 60}, openLog);
    Ref<SceneObject> panelRef(panel);
    // Hiding the panel is not enough: the proxy is told as well, as the counterpart of the
    // ButtonClickOpen call that follows each opening.
    GiftsButton(*panel, "CloseButton", "Close", {560, 310}, {140, 60}, [panelRef, proxy = Ref<GiftProxy>(proxy)] {
        if (panelRef) panelRef->SetActive(false);
        if (proxy) proxy->ButtonClickClose();
    });

    // The gift button: the qualification check, then the sender's quota and the panel on its send page.
    Ref<GiftRequest> requestRef(request);
    // The tap only starts the entry check and does not open the panel. The panel comes up from
    // _OnShowLayout, or the alert from the qualification event, depending on what the check finds.
    platform::Button* giftButton = GiftsButton(canvas, kGiftButton, "Gifts", {-100, 291}, {84, 42}, [requestRef] {
        if (requestRef) requestRef->GiftEntry();
    });
    w::UnderLobbyOverlays(*giftButton->sceneObject());
    // The panel is raised before its send page is set up, so the player sees it at once while the
    // list of receivers is still being fetched.
    proxy->_OnShowLayout.AddPersistentListener(panel, [openSend](SceneObject& p) {
        GiftsRaise(p);
        openSend();
    });
    proxy->_OnShowLayout.AddPersistentListener(proxy, &GiftProxy::ButtonClickOpen);
    // a started gift shows in the pending list; each answer of an action reloads it
    if (GiftRequest::RequestEvent* row = request->Row("gift/initiate"))
        row->_OnEnd.AddPersistentListener(panel, [openMessages](SceneObject&) { openMessages(); });
    // Accepting, cancelling and confirming each change what is waiting, so the list is taken from
    // the server again rather than patched row by row.
    for (const char* key : {"gift/accept", "gift/cancel", "gift/code/confirm"})
        if (GiftRequest::RequestEvent* row = request->Row(key))
            row->_OnEnd.AddPersistentListener(panel, [openMessages](SceneObject&) { openMessages(); });

    // Pushed gift actions reload the open page.
    if (auto* actions = SceneObject::Find(std::string(kLobbyServices) + "/ActionAllDataBaseProxy"))
        if (auto* dispatcher = actions->GetComponent<ActionAllDataBaseProxy>()) {
            // A pushed event does not send a request itself. It asks the proxy which page is open,
            // and the proxy's page events below then fetch that page's list. The dispatcher is
            // looked up once, so without it in the lobby's services no push arrives here.
            dispatcher->_OnGiftProgressStatusChangeEvent.AddPersistentListener(proxy, &GiftProxy::CheckPageOpen);
            dispatcher->_OnGiftNoticeEvent.AddPersistentListener(proxy, &GiftProxy::CheckPageOpen);
        }
    // Asks for the list alone, without GiftsShowPage. A push that comes while the player is typing
    // a code therefore leaves the code panel open.
    proxy->_OnMessagePageUpdate.AddPersistentListener(
        proxy, [later](GiftProxy&) { later([](GiftRequest& r) { r.GetGiftMessage(); }); });
    proxy->_OnLogPageUpdate.AddPersistentListener(
        proxy, [later](GiftProxy&) { later([](GiftRequest& r) { r.GetGiftLog(); }); });
}

// ---- the referral page ----

RecommendSystemProgressSingleBlock* BuildReferStage(SceneObject& bar, int32_t index,
                                                    Ref<RecommendSystemProgressProxy> progress) {
    // A stage is found again by its name, "Stage0", "Stage1" and so on, so the names must be
    // unique under the bar.
    const std::string name = "Stage" + std::to_string(index);
    // A stage built by an earlier fill is given back as it is. Building it again would lay a
    // second one over the first and wire its events twice.
    if (platform::Transform* kept = bar.transform()->Find(name))
        return kept->sceneObject()->GetComponent<RecommendSystemProgressSingleBlock>();
    // Eight stages at most. With 160 units from one to the next and a width of 150, they run from
    // x = -450 for index 0 to x = 670 for index 7; beyond that the builder gives null.
    if (index >= 8) return nullptr;
    SceneObject* stage = bar.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*stage);
    rect->setSizeDelta({150, 200});
    rect->setAnchoredPosition({-450.0f + 160.0f * static_cast<float>(index), 0});
    auto* block = stage->AddComponent<RecommendSystemProgressSingleBlock>();
    auto* element = stage->AddComponent<RecommendSystemProgressElement>();
    // the stage's look by its status; a collect plays its effect before it shows collected
    static const auto stageLook = platform::AnimatorController::FromJsonText(R"({"name": "ReferStage",
      "parameters": [{"name": "BonusType", "type": "Int", "default": -1}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true, "transitions": [
          {"to": "NotYet", "conditions": [{"parameter": "BonusType", "mode": "Equals", "threshold": 0}]},
          {"to": "Reached", "conditions": [{"parameter": "BonusType", "mode": "Equals", "threshold": 1}]},
          {"to": "Collected", "conditions": [{"parameter": "BonusType", "mode": "Equals", "threshold": 2}]}]},
        {"name": "NotYet", "length": 1, "loop": true, "transitions": [
          {"to": "Reached", "conditions": [{"parameter": "BonusType", "mode": "Equals", "threshold": 1}]},
          {"to": "Collect", "conditions": [{"parameter": "BonusType", "mode": "Equals", "threshold": 2}]}]},
        {"name": "Reached", "length": 1, "loop": true, "transitions": [
          {"to": "Collect", "conditions": [{"parameter": "BonusType", "mode": "Equals", "threshold": 2}]}]},
        {"name": "Collect", "length": 0.8, "transitions": [{"to": "Collected", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Collected", "length": 1, "loop": true, "transitions": [
          {"to": "NotYet", "conditions": [{"parameter": "BonusType", "mode": "Equals", "threshold": 0}]},
          {"to": "Reached", "conditions": [{"parameter": "BonusType", "mode": "Equals", "threshold": 1}]}]}]}]})");
    // BonusType starts at -1, which no transition accepts, so a stage idles until its status
    // arrives. A stage first seen with status 2 goes from Idle straight to Collected, while one
    // that changes from 1 to 2 passes through Collect for 0.8 seconds. The parsed controller is
    // static and shared by all stages.
    stage->AddComponent<platform::Animator>()->setRuntimeAnimatorController(stageLook);
    auto* look = stage->AddComponent<AnimatorCtrl>();
    element->OnAnimatorCtrlInfoEvent.AddPersistentListener(look, &AnimatorCtrl::SetInteger);
    Text* point = GiftsLabel(*stage, "Point", {0, 70}, {140, 36});
    Text* fill = GiftsLabel(*stage, "Fill", {0, 30}, {140, 36});
    Text* reward = GiftsLabel(*stage, "Reward", {0, -10}, {140, 36});
    Text* state = GiftsLabel(*stage, "State", {0, -50}, {140, 36});
    block->_OnShowStageIndexEvent.AddPersistentListener(point,
                                                        [](Text& t, const std::string& v) { t.setText("Stage " + v); });
    // A missing reward, or one without gold, leaves the line blank instead of showing "0 gold".
    block->_OnShowRewardEvent.AddPersistentListener(reward, [](Text& t, const CollectRewardDataRef& r) {
        t.setText(r && r->Gold > 0 ? GiftsAmount(r->Gold) + " gold" : "");
    });
    Ref<RecommendSystemProgressSingleBlock> blockRef(block);
    // Shows the block's own fill, not a value from the event's data, so the block has to set
    // `fill` before it raises this event. The share is rounded to whole percent: 0.456 becomes
    // 45.6 and shows as "46%".
    block->_OnRecommendSystemRewardStageSingleDataEvent.AddPersistentListener(
        fill, [blockRef](Text& t, const RecommendSystemRewardStageSingleData&) {
            if (blockRef)
                t.setText(std::to_string(AnswerValueHeld<int>(std::round(static_cast<double>(blockRef->fill) * 100))) +
                          "%");
        });
    block->_OnRecommendSystemRewardStageSingleDataEvent.AddPersistentListener(
        element, &RecommendSystemProgressElement::Initialize);
    Ref<RecommendSystemProgressElement> elementRef(element);
    platform::Button* collect = GiftsButton(*stage, "CollectButton", "Collect", {0, -92}, {130, 44}, [elementRef] {
        if (elementRef) elementRef->CollectReward();
    });
    Ref<SceneObject> collectRef(collect->sceneObject());
    const char* captions[] = {"Not yet", "Reached", "Collected"};
    // Makes one entry per status, and the loop's number is the status itself: 0 not yet, 1
    // reached, 2 collected. These are the same numbers that the animator's thresholds test, so the
    // captions, the enum and the controller have to change together.
    for (int32_t s = 0; s < 3; ++s) {
        RecommendSystemProgressElement::CollectStatusEvent entry;
        entry.State = static_cast<RecommendSystemProgressElement::eCollectStatus>(s);
        const char* caption = captions[s];
        // The caption is captured as a pointer to a string literal, which outlives the local
        // array. The collect button shows for status 1 only, so a stage can be collected neither
        // before it is reached nor again afterwards.
        entry.OnLayout.AddPersistentListener(state, [caption, collectRef, s](Text& t) {
            t.setText(caption);
            if (collectRef) collectRef->SetActive(s == 1);
        });
        element->_OnStateEvents.push_back(std::move(entry));
    }
    // The stage does not send anything itself. It hands its element to the progress proxy, which
    // sends the collect request on the referral page's one requester.
    element->_OnCollectRewardEvent.AddPersistentListener(
        element, [progress](RecommendSystemProgressElement& e, RecommendSystemProgressElement*) {
            if (progress) progress->AskCollectAPI(&e);
        });
    return block;
}

// Builds the referral panel as an empty shell with a close button; its page is made only when the
// feature's bundle has been loaded. The proxy and its requester exist from the start, so the page
// can be joined to them later.
void BuildRefer(SceneObject& canvas, SceneObject& services) {
    SceneObject* panel = GiftsPanel(canvas, kReferLinkPanel);
    SceneObject* object = services.CreateChild("Refer");
    auto* progress = object->AddComponent<RecommendSystemProgressProxy>();
    progress->_RpcRequester = GiftsLinksRequester(services, "Refer");
    auto* chain = object->AddComponent<GiftsLinksChain>();
    // The chain watches the same requester that the progress proxy sends on, so a queued step runs
    // only when the proxy's last request is over.
    chain->_requester = progress->_RpcRequester;
    object->AddComponent<RecommendSystemPlayerLinkData>();
    Ref<RecommendSystemProgressProxy> progressRef(progress);
    Ref<GiftsLinksChain> chainRef(chain);

    auto* gate = canvas.CreateChild("ReferLinkDownloadCtrl")->AddComponent<ReferLinkDownloadCtrl>();
    gate->_systemBundleName = "ReferLink";
    Ref<SceneObject> panelRef(panel);
    // The first opening comes here because the content is missing. The bundle is fetched, the page
    // is built in the callback, and the gate is opened a second time to enter it.
    gate->_OnBeginDownloadEvent.AddPersistentListener(gate, [panelRef, progressRef, chainRef](
                                                                ReferLinkDownloadCtrl& asked, const std::string&) {
        DownloadFeatureBundle<
            ReferLinkDownloadCtrl>(asked, "ReferLink", [panelRef, progressRef, chainRef](ReferLinkDownloadCtrl& g) {
            // The download may end after the panel or the proxy is gone; then there is nothing to
            // build the page on.
            if (!panelRef || !progressRef) return;
            SceneObject* page = panelRef->CreateChild("Page");
            platform::EnsureRectTransform(*page)->setSizeDelta({1200, 600});
            auto* layOut = page->AddComponent<RecommendSystemLayOutCtrl>();
            auto* links = page->AddComponent<RecommendSystemLinkManager>();
            auto* share = page->AddComponent<NativeShareCtrl>();
            auto* parameter = page->AddComponent<RecommendSystemProgressPrefabParameter>();
            parameter->_oringinalImportDataArray = {{"stage", "StagePrefab"}};
            // Opening the page sets off two things through the layout: fetching the player's link
            // and asking for the progress, each handled by its own component.
            layOut->_OnGetLinkAndShowEvent.AddPersistentListener(links, &RecommendSystemLinkManager::LinkInitAndSet);
            layOut->_OnAskProgressAPIEvent.AddPersistentListener(progressRef.get(),
                                                                 &RecommendSystemProgressProxy::ProgressInit);
            Text* link = GiftsLabel(*page, "Link", {-150, 220}, {700, 44});
            // An empty link means that it has not come yet, so a waiting text stands in its place
            // until the event is raised again with the link.
            links->_OnPassDataToLayoutEvent.AddPersistentListener(
                link, [](Text& t, const std::string& v) { t.setText(v.empty() ? "Your link is on its way" : v); });
            links->_OnSaveShareLinkTextEvent.AddPersistentListener(share, &NativeShareCtrl::SaveShareTextPackData);
            Ref<NativeShareCtrl> shareRef(share);
            Ref<RecommendSystemLinkManager> linksRef(links);
            GiftsButton(*page, "ShareButton", "Share", {320, 220}, {160, 56}, [shareRef] {
                if (shareRef) shareRef->ShareOwnLink();
            });
            GiftsButton(*page, "CopyButton", "Copy", {500, 220}, {160, 56}, [linksRef] {
                if (linksRef) linksRef->CopyOwnLink();
            });
            Text* value = GiftsLabel(*page, "Invited", {0, 150}, {600, 40});
            SceneObject* stages = page->CreateChild("Stages");
            platform::EnsureRectTransform(*stages)->setSizeDelta({1100, 220});
            auto* bar = stages->AddComponent<RecommendSystemProgressManager>();
            bar->_blockBuilder = [progressRef](SceneObject& root, int32_t index) {
                return BuildReferStage(root, index, progressRef);
            };
            progressRef->_OnPassProgressData.AddPersistentListener(bar,
                                                                   &RecommendSystemProgressManager::UpdateProgressData);
            progressRef->_OnPassProgressData.AddPersistentListener(
                value, [](Text& t, const RecommendSystemProgressData& d) {
                    t.setText("Friends invited: " + std::to_string(d.currentValue) + " (round " +
                              std::to_string(d.round) + ")");
                });
            Text* roundEnd = GiftsLabel(*page, "RoundEnd", {0, -200}, {600, 40});
            progressRef->_OnShowRoundEndEvent.AddPersistentListener(roundEnd,
                                                                    [](Text& t) { t.setText("A new round begins"); });
            // after a collect: the next round's stages when it opened one, else the stages as the server now has them
            progressRef->_OnCollectAnimationEvent.AddPersistentListener(
                progressRef.get(), [chainRef](RecommendSystemProgressProxy& p) {
                    if (!chainRef) return;
                    Ref<RecommendSystemProgressProxy> self(&p);
                    chainRef->Then([self] {
                        if (!self) return;
                        // Read before the confirming call, which may change it; the choice at the
                        // end of this step needs the value as it was when the collect was
                        // answered.
                        const bool nextRound = self->RoundStatus;
                        self->ConfirmProgressRoundStatus();
                        self->RoundEndPopOn();
                        // Asked for only when no new round was opened. With a new round, the
                        // confirming step above already moves the stages on.
                        if (!nextRound) self->AskProgressInfoAPI();
                    });
                });
            // The page is assigned before the second opening, so that the gate finds its content
            // and does not start another download.
            g.AssignObject(page);
            g.OpenSystem();  // the content is there: this opening goes on into it
        });
    });
    Ref<ReferLinkDownloadCtrl> gateRef(gate);
    GiftsButton(*panel, "CloseButton", "Close", {560, 310}, {140, 60}, [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });
    // The panel is raised before the gate is opened. During a download the player thus already
    // sees the panel and can leave it by its close button.
    platform::Button* referButton =
        GiftsButton(canvas, kReferButton, "Invite", {-190, 291}, {84, 42}, [panelRef, gateRef] {
            if (!panelRef) return;
            GiftsRaise(*panelRef.get());
            if (gateRef) gateRef->OpenSystem();
        });
    w::UnderLobbyOverlays(*referButton->sceneObject());
}

// ---- the social-connect reminder ----

platform::Routine BuyKelvoHintAfterClose(platform::Ref<ConnectFacebookHint> hint) {
    // the queue takes a closed panel off on its next update
    co_await platform::WaitUntil{[hint] {
        // Waits while the queue's current panel is still this reminder. The wait also ends when
        // the reminder or the queue is gone, so the coroutine cannot hang on after its scene.
        return !hint || !PanelOrderManager::IsExist() || PanelOrderManager::Instance()->_PanelProxy.get() != hint.get();
    }};
    // Tested again after the wait, because several frames may have passed: the reminder may be
    // gone, or it may have been queued or opened by another call, and then it must not be queued
    // twice.
    if (hint && hint->PanelStatus() == PanelStatus::Close) hint->ShowBuyKelvoHint();
}

// The reminder's strip at `at` under `canvas`: its four views, its connect (the social log-in on a
// worker under `services`), silence and close buttons, opened when the scene's panel queue gives it its turn.
ConnectFacebookHint* BuildConnectHintPanel(SceneObject& canvas, SceneObject& services, platform::Vector2 at) {
    // The hint sits on this outer object, which stays active. Only the frame below it is shown and
    // hidden, so closing the strip does not switch off the component that has to open it again.
    SceneObject* object = canvas.CreateChild(kConnectFacebookHint);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta({420, 28});
    rect->setAnchoredPosition(at);
    auto* hint = object->AddComponent<ConnectFacebookHint>();
    SceneObject* frame = object->CreateChild("Frame");
    platform::EnsureRectTransform(*frame)->setSizeDelta({420, 28});
    frame->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 50, 90));
    frame->SetActive(false);
    // The order is a contract: entry i fills fields[i] below, and the same number comes back as
    // openIndex. The silence button relies on it too, with 1 for the boot-to-lobby view and 3 for
    // the large-balance view.
    const char* views[][2] = {{"BuyKelvoHint", "Connect to keep your Kelvo"},
                              {"BootToLobbyHint", "Connect to save your progress"},
                              {"NotEnoughChipHint", "Connect for free chips"},
                              {"TooMuchHint", "Connect to protect your chips"}};
    Ref<platform::SceneObject>* fields[] = {&hint->BuyKelvoHint, &hint->BootToLobbyHint, &hint->NotEnoughChipHint,
                                            &hint->TooMuchHint};
    for (int i = 0; i < 4; ++i) {
        // The four texts lie on the same spot, so at most one may be active at a time. They start
        // hidden, and the hint shows the one that belongs to its index.
        Text* label = w::Label(*frame, views[i][0], views[i][1], {-85, 0}, {240, 26});
        label->setResizeTextForBestFit(true);
        label->setResizeTextMinSize(12);
        label->setResizeTextMaxSize(16);
        label->setColor(platform::Color::FromBytes(235, 235, 245));
        label->sceneObject()->SetActive(false);
        *fields[i] = label->sceneObject();
    }
    // the social log-in: the same binding road as the settings menu's connect button
    SceneObject* worker = services.CreateChild("ConnectFacebookHintBind");
    // The worker has its own requester on the same object, so a log-in does not share the
    // one-request limit of the gift or referral requester.
    BuildRpcRequester(*worker);
    auto* bind = worker->AddComponent<AccountBind>();
    Ref<AccountBind> bindRef(bind);
    hint->FacebookLogin.AddPersistentListener(hint, [bindRef](ConnectFacebookHint&) {
        // Nothing is bound without a player state, or when the account is already connected. The
        // button still closes the strip in both cases.
        if (bindRef && PlayerProxy::IsExist() && !PlayerProxy::Instance()->getIsFacebookConnected())
            bindRef->BindFaceBook();
    });
    Ref<ConnectFacebookHint> hintRef(hint);
    auto shown = std::make_shared<int32_t>(-1);  // the view on show, for the silence button
    // The strip closes as soon as the log-in has been started and does not wait for its result.
    GiftsButton(*frame, "ConnectButton", "Connect", {66, 0}, {56, 24}, [hintRef] {
        if (!hintRef) return;
        hintRef->ClickFacebookLogin();
        hintRef->CloseAllFacebookHint();
    });
    // Made without a click handler, because the handler has to change the button's own caption,
    // which exists only once the button does.
    platform::Button* silence = GiftsButton(*frame, "SilenceButton", "Mute", {124, 0}, {56, 24}, {});
    Text* silenceCaption = silence->sceneObject()->GetComponentInChildren<Text>();
    silence->onClick().AddListener([hintRef, shown, silenceCaption] {
        if (!hintRef) return;
        bool on = false;
        // A press flips the stored setting and reads it back for the caption: with view 1 and the
        // setting off, it is switched on and the caption turns to "Muted", and a second press
        // turns it back. Views 0 and 2 have no such setting, so a press there leaves "Mute".
        if (*shown == 1) {
            hintRef->PlayerPressDontHintBootToLobby(!hintRef->PlayerPressDontHintBootToLobby());
            on = hintRef->PlayerPressDontHintBootToLobby();
        } else if (*shown == 3) {
            hintRef->PlayerPressDontHintTooMuch(!hintRef->PlayerPressDontHintTooMuch());
            on = hintRef->PlayerPressDontHintTooMuch();
        }
        if (silenceCaption) silenceCaption->setText(on ? "Muted" : "Mute");
    });
    GiftsButton(*frame, "CloseButton", "Close", {182, 0}, {56, 24}, [hintRef] {
        if (hintRef) hintRef->CloseAllFacebookHint();
    });
    Ref<SceneObject> frameRef(frame);
    hint->_OnOpenPanel.AddPersistentListener(hint, [frameRef, shown, silenceCaption](ConnectFacebookHint& h) {
        *shown = h.openIndex;
        if (silenceCaption) silenceCaption->setText("Mute");
        // The frame is shown only for the indexes 0 to 3, which have a text. Any other index
        // leaves the strip hidden rather than showing it empty.
        if (frameRef && h.openIndex >= 0 && h.openIndex <= 3) {
            // The frame's parent is the reminder's outer object. It is put back under the overlays
            // on each opening, as other objects may have been added to the canvas since the last
            // one.
            w::UnderLobbyOverlays(*frameRef->transform()->parent()->sceneObject());
            frameRef->SetActive(true);
        }
        h.OpenFaceBookHintIndex();
    });
    hint->_OnClosePanel.AddPersistentListener(frame, [](SceneObject& f) { f.SetActive(false); });
    // a buy-Kelvo request made while the reminder was queued or shown for another view takes its turn once
    // the panel queue has moved past this closing (queued again before, the reminder would hold the queue)
    hint->_OnClosePanel.AddPersistentListener(hint, [](ConnectFacebookHint& h) {
        if (h.isBuyKelvoHint()) h.StartCoroutine(BuyKelvoHintAfterClose(platform::Ref<ConnectFacebookHint>(&h)));
    });
    return hint;
}

// Places the reminder in the lobby and decides when it first asks for its turn: after the
// announcement if the lobby has one, else at the scene's start.
void BuildConnectHint(SceneObject& canvas, SceneObject& services) {
    // A strip along the lobby's bottom edge, under the game list's last row, so that the reminder covers
    // no button while it waits for the player.
    ConnectFacebookHint* hint = BuildConnectHintPanel(canvas, services, {-410, -346});
    SceneObject* object = hint->sceneObject();
    Ref<ConnectFacebookHint> hintRef(hint);

    // On arrival from the boot scene, once the announcement has taken its turn in the queue: the
    // boot-to-lobby reminder, else the large-balance one.
    auto arrive = [hintRef] {
        if (!hintRef) return;
        // The boot reminder is marked only for a player who has just come from the "Boot" scene.
        // On the way back from a game the flag is left alone, and the call below still runs for
        // the other reminder.
        if (GameSceneManager::LastUnloadedSceneName() == "Boot") hintRef->isBootToLobbyHint(true);
        hintRef->ShowLobbyFacebookHint();
    };
    // Inactive objects are searched as well, so an announcement that is hidden at this moment is
    // still found and waited for.
    AnnouncementControl* announcement = platform::Object::FindObjectOfType<AnnouncementControl>(true);
    if (announcement) {
        // Shared by the copies of the handler, so the arrival counts once per lobby visit however
        // often the announcement reports the end of its check.
        auto once = std::make_shared<bool>(false);
        announcement->_OnCheckEnd.AddPersistentListener(announcement, [arrive, once](AnnouncementControl&) {
            if (*once) return;
            *once = true;
            arrive();
        });
    } else {
        object->AddComponent<GiftsLinksStarter>()->_onStart = arrive;
    }
}

// ---- the cloud messages' prompts and the link reward ----

void BuildMessagePrompts(SceneObject& canvas) {
    // Builds two small prompts, one for an invitation and one for a present. A cloud message fills
    // a prompt through Initialize, and the prompt's own events then set its text and raise its
    // panel.
    SceneObject* invitePanel = w::Panel(canvas, kInviteMessagePrompt, {600, 260}, false);
    invitePanel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 60, 60));
    auto* invite = invitePanel->AddComponent<InviteMessagePrompt>();
    Text* inviteText = GiftsLabel(*invitePanel, "Message", {0, 60}, {560, 60});
    invite->_OnMessageEvent.AddPersistentListener(inviteText, [](Text& t, const std::string& v) { t.setText(v); });
    invite->_OnShowEvent.AddPersistentListener(invitePanel, [](SceneObject& p) { GiftsRaise(p); });
    invite->_OnCloseEvent.AddPersistentListener(invitePanel, [](SceneObject& p) { p.SetActive(false); });
    Ref<InviteMessagePrompt> inviteRef(invite);
    GiftsButton(*invitePanel, "JoinButton", "Join", {-120, -60}, {180, 60}, [inviteRef] {
        if (!inviteRef) return;
        // Closed before the join starts, so the prompt is off the screen whichever of the two
        // entries takes the join.
        inviteRef->Close();
        inviteRef->OnJoinGame();
    });
    GiftsButton(*invitePanel, "CloseButton", "Close", {120, -60}, {180, 60}, [inviteRef] {
        if (inviteRef) inviteRef->Close();
    });
    // the entries check the joined text's parts
    invite->_OnJoinGameEvent.AddPersistentListener(invite, [](InviteMessagePrompt&, const std::string& text) {
        if (MachineEntry::IsExist()) MachineEntry::Instance()->SpecifyEntry(text);
    });
    // Slot machines and fish tables have separate entries, and the prompt raises a separate event
    // for each. Where the scene has no such entry, the join does nothing.
    invite->_OnJoinFishGameEvent.AddPersistentListener(invite, [](InviteMessagePrompt&, const std::string& text) {
        if (FishMachineEntry::IsExist()) FishMachineEntry::Instance()->SpecifyEntry(text);
    });

    SceneObject* presentPanel = w::Panel(canvas, kPresentMessagePrompt, {600, 220}, false);
    presentPanel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 40, 60));
    auto* present = presentPanel->AddComponent<PresentMessagePrompt>();
    Text* presentText = GiftsLabel(*presentPanel, "Message", {0, 40}, {560, 60});
    present->_OnMessageEvent.AddPersistentListener(presentText, [](Text& t, const std::string& v) { t.setText(v); });
    present->_OnShowEvent.AddPersistentListener(presentPanel, [](SceneObject& p) { GiftsRaise(p); });
    Ref<SceneObject> presentRef(presentPanel);
    GiftsButton(*presentPanel, "CloseButton", "Close", {0, -60}, {180, 60}, [presentRef] {
        if (presentRef) presentRef->SetActive(false);
    });

    // Looked up once, while the lobby is being built, so the cloud message proxy has to be among
    // the lobby's services by then. Without it the prompts exist but no message opens them.
    if (auto* cloud = SceneObject::Find(std::string(kLobbyServices) + "/FirebaseCloudMessageProxy"))
        if (auto* proxy = cloud->GetComponent<FirebaseCloudMessageProxy>()) {
            proxy->_OnCloudMessageInviteEvent.AddPersistentListener(
                invite, [](InviteMessagePrompt& p, const CloudMessageInvite& m) { p.Initialize(m); });
            proxy->_OnCloudMessageSendPresentEvent.AddPersistentListener(
                present, [](PresentMessagePrompt& p, const CloudMessageSendPresent& m) { p.Initialize(m); });
        }
}

// Joins the steps of a link's reward: the proxy claims the link, passes the bonus data to the
// layout, and the layout hands the reward on as JSON to the chest display. If the scene has no
// chest display, nothing is shown.
void BuildLinkReward(SceneObject& canvas, SceneObject& services) {
    SceneObject* object = services.CreateChild("FanPageDynamicLinkProxy");
    auto* proxy = object->AddComponent<FanPageDynamicLinkProxy>();
    proxy->_RpcRequester = GiftsLinksRequester(services, "FanPage");
    auto* layOut = canvas.CreateChild("FanPageDynamicLinkLayOut")->AddComponent<FanPageDynamicLinkLayOutCtrl>();
    proxy->_OnPassBonusDataEvent.AddPersistentListener(layOut, &FanPageDynamicLinkLayOutCtrl::Init);
    // the reward goes to the scene's reward display
    layOut->_OnCollectRewardDataEvent.AddPersistentListener(
        layOut, [](FanPageDynamicLinkLayOutCtrl&, const platform::Json& reward) {
            if (ChestShowProxy::IsExist()) ChestShowProxy::Instance()->OpenNormalAndChest(reward);
        });
    // links received before the lobby (at boot) are claimed once it is there
    Ref<FanPageDynamicLinkProxy> proxyRef(proxy);
    // Left to the scene's start rather than done here, so that the listeners above and the rest of
    // the scene are in place before an answer can arrive.
    object->AddComponent<GiftsLinksStarter>()->_onStart = [proxyRef] {
        if (proxyRef) proxyRef->CheckPendingEventAndSend();
    };
}

}  // namespace

// The entry point for the lobby. The services object is created first because four of the five
// builders hang their working parts on it. The message prompts and the gift pushes look for the
// lobby's own services, which must therefore be built before this call.
void BuildLobbyGiftsLinks(SceneObject& canvas) {
    SceneObject* services = SceneObject::Create(kGiftsLinksServices);
    // the player state's gift fee table is scene data
    services->AddComponent<GiftsLinksStarter>()->_onStart = [] {
        // Fills the table only when it is empty, so fees that the player state already holds are
        // kept. The position is the VIP level: level 2 pays 3 percent and level 5 pays 1. Waiting
        // for the scene's start also lets a player state be found that was created after this
        // call.
        if (PlayerProxy::IsExist() && PlayerProxy::Instance()->VipGiftFee().empty())
            PlayerProxy::Instance()->VipGiftFee(kGiftsLinksFees);
    };
    BuildGifts(canvas, *services);
    BuildRefer(canvas, *services);
    BuildConnectHint(canvas, *services);
    BuildMessagePrompts(canvas);
    BuildLinkReward(canvas, *services);
}

// Gives a slot machine's scene the reminder alone, without the gift and referral parts. The
// reminder opens by taking its turn in a panel queue, so a queue is created when the scene has
// none; a second one would let panels open side by side.
void BuildMachineConnectHint(SceneObject& canvas, SlotsMachine& machine, GlixPlusModuleProxy& hub) {
    // the machine's panel queue, unless the scene has one
    if (!HallRootComponent<PanelOrderManager>(canvas, "PanelOrderManager"))
        SceneObject::Create("PanelOrderManager")->AddComponent<PanelOrderManager>();
    SceneObject* services = SceneObject::Create(kGiftsLinksServices);
    // along the machine's bottom edge, between its left column and the spin buttons, under the win
    ConnectFacebookHint* hint = BuildConnectHintPanel(canvas, *services, {-80, -346});
    // a spin refused for lack of credit is passed on to the platform, which reminds the player to connect
    machine._OnOutOfCoins.AddPersistentListener(&hub, [](GlixPlusModuleProxy& h, double) { h.OnOutOfCoins(); });
    // The last link of the chain: the machine reports that the coins are out, the hub raises its
    // own event, and the reminder asks for its turn with the view for too few chips. The amount
    // that the machine reports is dropped on the way.
    hub._OnOutOfCoins.AddPersistentListener(hint, &ConnectFacebookHint::ShowNotEnoughChipHint);
}

// Asks for the buy-Kelvo reminder from anywhere in the program. It looks the strip up under the
// lobby's canvas by path, so outside the lobby the call does nothing.
void AskBuyKelvoHint() {
    SceneObject* hintObject = SceneObject::Find(std::string(kLobbyCanvas) + "/" + kConnectFacebookHint);
    auto* hint = hintObject ? hintObject->GetComponent<ConnectFacebookHint>() : nullptr;
    if (!hint) return;
    // Set before the status is tested. If the reminder is busy, this flag is what its closing
    // handler finds, and that handler then starts the wait that shows this view.
    hint->isBuyKelvoHint(true);
    // a reminder queued or shown already keeps its view (a second queueing would open it twice, the
    // second time with no view): the request waits for it to close
    if (hint->PanelStatus() == PanelStatus::Close) hint->ShowBuyKelvoHint();
}

}  // namespace scenes
