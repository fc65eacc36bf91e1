/*
 * Builds the lobby's chat page, championship, achievements, two mail windows and free-spin box,
 * plus the buttons that open them. Windows are registered as named templates; WindowGate puts a
 * download gate for each feature on the canvas, and the first opening fetches the bundle, creates
 * the window, binds it and shows it. Binding is where models, requesters and texts meet: a
 * request's answer comes back as an event, and listeners write it on labels or rows.
 * RegisterLobbyWindowTemplates therefore has to run before a gate opens, and BuildLobbyChatPreview
 * before BuildLobbyWindows, which looks the preview up to make it tappable.
 */
#include "scenes/LobbyWindowsScene.h"

#include "boot/CountDownDisplay.h"
#include "foundation/core/AnswerValue.h"
#include "platform/text/Format.h"
#include "scenes/GroupChatScene.h"
#include "services/pictures/PhotoSticker.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SceneStarter.h"
#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "foundation/widgets/PageControl.h"
#include "lobby/CallerProxy.h"
#include "lobby/EvaluationPanel.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Prefab.h"
#include "platform/core/Time.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ChatMessageList.h"
#include "scenes/CommunityChatScene.h"
#include "scenes/EventWindowsScene.h"
#include "scenes/FeatureDownload.h"
#include "scenes/LobbyLayout.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/ProfileFriendsScene.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/ScrollRows.h"
#include "scenes/SocialScene.h"
#include "services/FirebaseAnalyticsManager.h"
#include "social/achievement/AchievementProxy.h"
#include "social/championship/ChampionshipPanels.h"
#include "social/championship/ChampionshipProxy.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/chat/ChatTables.h"
#include "social/friends/FriendBlackProxy.h"
#include "social/mail/FreeSpinBoxItem.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "social/mail/FreeSpinBoxRequest.h"
#include "social/mail/MailBoxPanels.h"
#include "social/mail/MailChest.h"
#include "social/mail/MailCollectAllRun.h"
#include "social/mail/MailDownloadCtrl.h"
#include "social/mail/MailPanels.h"
#include "social/mail/MailProxy.h"
#include "social/mail/MailRequest.h"
#include "social/profile/OtherProfileInfoRequest.h"
#include "store/PresentBoxProxy.h"

namespace scenes {

namespace {

namespace w = panel_widgets;

// An amount of a mail or a collect as the balance shows it: whole, with its digit groups, however large.
std::string LobbyWindowsWhole(double amount) {
    // The fraction is cut off before formatting, because a format without decimals would round:
    // 1999.7 shows as "1,999" and not as "2,000". The invariant culture keeps the comma as group
    // sign whatever the device's language is.
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", std::trunc(amount));
}
using platform::Ref;
using platform::SceneObject;
using platform::Text;

constexpr const char* kLobbyWindowsChatRow = "ChatRoomMessageSample";
// The event the championship window asks for when its gate opens; the Teams button asks for the
// team event below through the same proxy. A request given to OpenLobbyChampionship names its own
// event and is sent after this one.
constexpr const char* kLobbyWindowsChampionshipEvent = "champ-spring";
constexpr const char* kLobbyWindowsTeamEvent = "champ-team";
// Sets both the slots made in the team overview and the label pairs bound to them, so the two
// agree. The labels stand at y 170, 120, 70 and 20; a fifth at -30 would run into the team name at
// -60.
constexpr int kLobbyWindowsTeamSlots = 4;

// A window opened through its download gate: its opening shows the placed window and runs its start.
class LobbyWindowDownloadCtrl : public SystemDownloadCtrl {
  public:
    // Raised at the end of each opening, not just the first. The binders hang their first request
    // on it, so opening a window again asks the server again.
    Event<> _OnOpen;

  protected:
    // The window is raised to the front and made active before the event goes out, so the
    // listeners work on a window that is already shown. Without an assigned object the event is
    // raised all the same.
    void Initialize() override {
        if (_object) {
            _object->transform()->SetAsLastSibling();
            _object->SetActive(true);
        }
        _OnOpen.Invoke();
    }
};

// Plays the championship marquee's lines one after another, a line every few seconds.
class LobbyWindowsMarqueePace : public platform::Component {
  public:
    // Set by the championship window to the marquee on the same object. While it is empty the
    // timer still runs but no line is played.
    Ref<CycleMarqueeProxy> _marquee;
    float _seconds = 3;

  protected:
    // Adds up frame times and plays a line once the sum reaches `_seconds`. The excess is dropped,
    // not carried over: with frames of 0.4 s the eighth brings 3.2 s, a line plays and the count
    // starts again at 0. The first line comes after a full wait as well.
    void Update() override {
        _elapsed += platform::Time::deltaTime();
        if (_elapsed < _seconds) return;
        _elapsed = 0;
        if (_marquee) _marquee->ShowMessage();
    }

  private:
    float _elapsed = 0;
};

// A text that shows what a player wrote or the server sent: never rich text. Light, as the windows' plates
// and rows are dark (the default dark text did not read on them).
Text* WindowLabel(SceneObject& parent, const std::string& name, platform::Vector2 at,
                  platform::Vector2 size = {400, 40}) {
    // The label starts empty and has rich text switched off before a text can reach it, so a
    // nickname such as "<b>x" is shown as typed and cannot restyle the row.
    Text* label = w::Label(parent, name, "", at, size);
    label->setSupportRichText(false);
    label->setRaycastTarget(false);  // the taps go to the buttons under a text
    label->setColor(platform::Color::FromBytes(235, 235, 245));
    return label;
}

// A window text on a white button's face: dark.
Text* WindowButtonText(SceneObject& button, const std::string& name, platform::Vector2 at, platform::Vector2 size) {
    // Goes through WindowLabel to keep its plain text and its switched-off raycast; with the
    // raycast on, the text would catch the taps meant for the button it lies on.
    Text* label = WindowLabel(button, name, at, size);
    label->setColor(platform::Color::FromBytes(50, 50, 50));
    return label;
}

// Sizes the button after w::Button has placed it. `click` may be empty: the achievement row and
// the older mail row pass none and add their listener later, once the component it calls exists.
platform::Button* WindowButton(SceneObject& parent, const std::string& name, const std::string& caption,
                               platform::Vector2 at, platform::Vector2 size, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// A full-screen window with a backdrop that takes the taps meant for the lobby under it, and its close.
SceneObject* WindowPanel(SceneObject& root, const std::string& title) {
    // Child positions are offsets from the window's middle, so on this 1280 by 720 plate the
    // visible range is -640 to 640 across and -360 to 360 up. The title at x -420 with a width of
    // 360 covers -600 to -240.
    platform::EnsureRectTransform(root)->setSizeDelta({1280, 720});
    root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(28, 34, 58));
    w::Label(root, "Title", title, {-420, 310}, {360, 50})->setColor(platform::Color::white());  // on the dark plate
    return &root;
}

// Gives the owner a requester of its own on a child object, so it goes away together with the
// owner. Windows built here do not share one.
RpcRequester* WindowRequester(SceneObject& owner) {
    SceneObject* requester = owner.CreateChild("RpcRequester");
    BuildRpcRequester(*requester);
    return requester->GetComponent<RpcRequester>();
}

// Makes a vertical list that spaces its children but leaves their heights alone. A row put into it
// has to set its own size, which is why the row builders start with setSizeDelta; without that a
// row keeps whatever height its rectangle began with.
SceneObject* WindowList(SceneObject& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size,
                        float spacing = 6) {
    SceneObject* list = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*list);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* layout = list->AddComponent<platform::VerticalLayoutGroup>();
    layout->setSpacing(spacing);
    layout->setChildForceExpandHeight(false);
    layout->setChildControlHeight(false);
    return list;
}

// The report of a chat line's sender: "Report NAME?", whose report button sends the report event.
void BuildReportPanel(SceneObject& canvas) {
    // OpenLobbyReport finds this panel by its name under the canvas and the text by the name
    // "Question", so both names have to stay in step with that function.
    SceneObject* panel = w::Panel(canvas, kLobbyReportPanel, {640, 300}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 40, 60));
    auto* report = panel->AddComponent<ReportPanel>();
    WindowLabel(*panel, "Question", {0, 60}, {600, 60});
    Ref<ReportPanel> ref(report);
    Ref<SceneObject> panelRef(panel);
    // The panel is closed after the report call and also when the component is gone, so a tap on
    // the button cannot leave it standing open.
    WindowButton(*panel, "ConfirmButton", "Report", {-140, -80}, {200, 60}, [ref, panelRef] {
        if (ref) ref->AddReportEvent();
        w::Show(panelRef.get(), false);
    });
    WindowButton(*panel, "CancelButton", "Cancel", {140, -80}, {200, 60},
                 [panelRef] { w::Show(panelRef.get(), false); });
}

// Fills the question and brings the report panel up in front of its siblings. An empty uid, a
// missing canvas or a missing panel makes the call do nothing; a panel without its question text
// is still shown, with no name on it.
void OpenLobbyReport(const std::string& uid, const std::string& nickname) {
    if (uid.empty()) return;
    SceneObject* canvas = SceneObject::Find(kLobbyCanvas);
    platform::Transform* found = canvas ? canvas->transform()->Find(kLobbyReportPanel) : nullptr;
    if (!found) return;
    if (platform::Transform* question = found->Find("Question"))
        if (auto* text = question->sceneObject()->GetComponent<Text>()) text->setText("Report " + nickname + "?");
    found->SetAsLastSibling();
    found->sceneObject()->SetActive(true);
}

// A player's profile: the own one through the lobby's profile button, another's by its uid.
void OpenLobbyProfile(const std::string& uid) {
    if (uid.empty()) return;
    // The player's own uid is routed through the profile button's click, so whatever a tap on that
    // button does happens here too. If the button is missing the call ends without falling through
    // to the request for other players.
    if (PlayerProxy::IsExist() && uid == PlayerProxy::Instance()->Id()) {
        SceneObject* own = SceneObject::Find(std::string("LobbyCanvas/") + kProfileButton);
        if (auto* button = own ? own->GetComponent<platform::Button>() : nullptr) button->onClick().Invoke();
        return;
    }
    // Looked up at the time of the tap, by path, so nothing here holds on to the service. Without
    // it the tap just leaves an error in the log.
    SceneObject* found = SceneObject::Find(std::string(kProfileServices) + "/OtherProfileInfoRequest");
    if (auto* request = found ? found->GetComponent<OtherProfileInfoRequest>() : nullptr) {
        request->GetOtherUserData(uid);
    } else {
        Debug::LogError("lobby windows: no profile request for a player's profile");
    }
}

// The lobby's button of a window, in the right half of the free space.
platform::Button* LobbyWindowButton(SceneObject& canvas, const char* name, const char* caption, platform::Vector2 at,
                                    Ref<LobbyWindowDownloadCtrl> gate) {
    // Takes the gate as a Ref and checks it at the tap. The parameter is the plain window gate, so
    // the achievement button, whose gate is another type, is made by hand in BuildLobbyWindows.
    return WindowButton(canvas, name, caption, at, {110, 44}, [gate] {
        if (gate) gate->OpenSystem();
    });
}

// A card's championship request that waits for the window's first opening.
std::optional<ChampionshipRpcData>& PendingChampionshipRequest() {
    // One slot, written by OpenLobbyChampionship and emptied by the championship gate's `after`
    // step. A second request before the window has opened replaces the first. Being static it
    // outlives the lobby scene, so BuildLobbyWindows clears it at the start.
    static std::optional<ChampionshipRpcData> pending;
    return pending;
}

// The gate of a window: its beginning builds the window's template from the feature's bundle under the
// lobby canvas by the feature's name (a feature whose window the lobby already placed there takes that
// one once the bundle has come down), binds it (`bind`) and hands it to the gate, whose opening then goes
// on into it, and into the sub-page asked for; `after` follows that opening.
template <class Gate>
Gate* WindowGate(SceneObject& canvas, const std::string& feature, std::function<void(SceneObject&, Gate&)> bind = {},
                 std::function<void(SceneObject&)> after = {}) {
    // The gate object is named after its feature, for example the championship's name followed by
    // "DownloadCtrl"; OpenLobbyChampionship finds the gate by exactly that path. The window itself
    // carries the bare feature name, which is how a placed window is told from one still to be
    // made.
    auto* gate = canvas.CreateChild(feature + "DownloadCtrl")->AddComponent<Gate>();
    gate->_systemBundleName = feature;
    Ref<SceneObject> canvasRef(&canvas);
    gate->_OnBeginDownloadEvent.AddPersistentListener(
        gate, [canvasRef, bind, after, feature](Gate& asked, const std::string&) {
            // The gate can begin its download while the lobby is being torn down; with the canvas
            // gone there is nowhere to put the window.
            if (!canvasRef) return;
            // The order matters. `bind` comes first, because it attaches the listeners the gate's
            // opening will call; the object is assigned before OpenSystem, so that the opening has
            // something to show. `after` is last, so that a waiting championship request follows
            // the window's own request instead of being overtaken by it.
            auto opened = [bind, after](Gate& g, SceneObject& window) {
                if (bind) bind(window, g);
                g.AssignObject(&window);
                g.OpenSystem();
                g.CheckEvent();
                if (after) after(window);
            };
            // A direct child with the feature's name means the lobby has placed the window
            // already, as with the bingo card. It is held as a Ref while the bundle loads and
            // skipped if it has been destroyed by then.
            if (platform::Transform* placed = canvasRef->transform()->Find(feature)) {
                DownloadFeatureBundle<Gate>(asked, feature,
                                            [opened, window = Ref<SceneObject>(placed->sceneObject())](Gate& g) {
                                                if (window) opened(g, *window.get());
                                            });
                return;
            }
            InstantiateFeature<Gate>(
                asked, feature, canvasRef->transform(), feature, [opened](Gate& g, SceneObject& window) {
                    // Hidden while it is laid out and bound, so that no half-built window is seen;
                    // the gate's opening shows it afterwards.
                    window.SetActive(false);
                    LayOutLobbyWindow(window);  // over what the lobby placed before it, like the lobby's own
                    opened(g, window);
                });
        });
    return gate;
}

// ---- the chat ----

const SwearWordsParameter& LobbyWindowsSwearWords() {
    // Built on the first call and shared from then on. The lambda fills a modifiable table and
    // returns it, which lets the static itself be const.
    static const SwearWordsParameter table = [] {
        SwearWordsParameter made;
        for (const char* word : {"scam", "cheat"}) made.AddWord(word);
        return made;
    }();
    return table;
}

void BuildChatRow(SceneObject& root) {
    // Two components share the work: ChatRoomMessage chooses an entry by the message's state, and
    // ChatMessageDetail raises the events that fill the texts and pictures. A row is used for one
    // message after another, so what a message does not set has to be cleared or hidden by its
    // events.
    platform::EnsureRectTransform(root)->setSizeDelta({1160, 48});
    auto* row = root.AddComponent<ChatRoomMessage>();
    auto* detail = root.AddComponent<ChatMessageDetail>();
    // right of the sender's avatar; a tap on the sender's name opens the sender's profile, so the name is
    // the caption on that button's plate
    Ref<ChatRoomMessage> rowRef(row);
    platform::Button* profile = WindowButton(root, "ProfileButton", "", {-420, 0}, {220, 44}, [rowRef] {
        if (rowRef) rowRef->OpenProfile();
    });
    Text* nickname = WindowButtonText(*profile->sceneObject(), "Nickname", {0, 0}, {210, 44});
    // The row only reports the uid; OpenLobbyProfile decides between the own profile and another
    // player's.
    row->_OnProfileEvent.AddPersistentListener(row,
                                               [](ChatRoomMessage&, const std::string& uid) { OpenLobbyProfile(uid); });
    // between the private chat button and the block and report buttons
    Text* message = WindowLabel(root, "Message", {-15, 0}, {420, 44});
    // the sender's private chat; emojis show by their pictures' names (the art has none)
    WindowButton(root, "PrivateChatButton", "PM", {-265, 0}, {70, 40}, [rowRef] {
        if (rowRef) OpenCommunityPrivateChat(rowRef->chatRoomData().uid);
    });
    // Row and detail must look emojis up in the same table, so the detail takes the row's copy and
    // not one of its own.
    row->_parameter = CommunityEmojiTable();
    detail->_parameter = row->_parameter;
    // An emoji goes on the message label as its sprite's name in brackets: a sprite named "smile"
    // shows "[smile]". A missing sprite clears the label, so the text of the message shown before
    // does not stay.
    detail->_OnEmoji.AddPersistentListener(message, [](Text& t, const std::shared_ptr<platform::Sprite>& s) {
        t.setText(s ? "[" + s->name() + "]" : "");
    });
    Text* time = WindowLabel(root, "Time", {510, 0}, {120, 44});
    // Created after the row's texts and therefore drawn over them. It starts hidden, and the
    // detail's two black-block events show and hide it, also when a change of the block list makes
    // the room check its rows again.
    SceneObject* cover = root.CreateChild("Cover");
    platform::EnsureRectTransform(*cover)->setSizeDelta({1160, 48});
    cover->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(10, 10, 10));
    w::Label(*cover, "Label", "Blocked player", {0, 0}, {400, 40})->setColor(platform::Color::white());
    cover->SetActive(false);
    detail->_OnNicknameEvent.AddPersistentListener(nickname, &Text::setText);
    detail->_OnMessageEvent.AddPersistentListener(message, &Text::setText);
    detail->_OnTimeEvent.AddPersistentListener(time, &Text::setText);
    // This event has two listeners: the label here writes the address as text, and the photo
    // sticker further down downloads the picture from it.
    detail->_OnSlotPic.AddPersistentListener(message,
                                             [](Text& t, const std::string& url) { t.setText("[photo] " + url); });
    // the sender's avatar and a photo line's picture, downloaded from their addresses
    PhotoSticker* avatar = AddPhotoSticker(root, "Avatar", -560, 0, 40, 40);
    BindPhotoSticker(detail->_OnPhoto, avatar);
    PhotoSticker* photo = AddPhotoSticker(root, "Photo", 400, 0, 80, 40);
    BindPhotoSticker(detail->_OnSlotPic, photo);
    // another player's line can be blocked (after a confirmation) or reported
    Ref<ChatMessageDetail> detailRef(detail);
    platform::Button* block = WindowButton(root, "BlockButton", "Block", {235, 0}, {70, 40}, [detailRef] {
        if (detailRef) detailRef->OpenFriendBlackPanel();
    });
    platform::Button* report = WindowButton(root, "ReportButton", "Report", {310, 0}, {70, 40}, [detailRef] {
        if (detailRef) detailRef->OpenReportPanel();
    });
    // Both buttons follow the line's uid: an empty uid or the player's own hides them. With own id
    // "7", a line of "9" shows them and a line of "7" does not. While there is no PlayerProxy, a
    // line with a uid counts as another player's.
    for (platform::Button* other : {block, report})
        detail->_OnUidEvent.AddPersistentListener(other->sceneObject(), [](SceneObject& o, const std::string& uid) {
            o.SetActive(!uid.empty() && !(PlayerProxy::IsExist() && PlayerProxy::Instance()->Id() == uid));
        });
    detail->_OnOpenFriendBlackPanelEvent.AddPersistentListener(
        detail, [](ChatMessageDetail&, const std::string& uid, const std::string& nickname) {
            OpenLobbyBlockConfirm(uid, nickname);
        });
    detail->_OnOpenReportPanelEvent.AddPersistentListener(
        detail, [](ChatMessageDetail&, const std::string& uid, const std::string& nickname) {
            OpenLobbyReport(uid, nickname);
        });
    detail->_OnOpenBlackBlockEvent.AddPersistentListener(cover, &w::ShowObject);
    detail->_OnCloseBlackBlockEvent.AddPersistentListener(cover, &w::HideObject);
    // Makes one entry per state from 0 to eOther_Gift, so it counts on the enum running without
    // gaps and ending there; a state added behind eOther_Gift would find no entry. Emoji states go
    // to the emoji handler, picture states to the picture handler and the rest to the text
    // handler.
    for (int s = 0; s <= static_cast<int>(eChatRoomMessage::eOther_Gift); ++s) {
        ChatRoomMessageEvent entry;
        entry.State = static_cast<eChatRoomMessage>(s);
        using M = eChatRoomMessage;
        // The picture test is a range over the enum's order, from eSelf_Pic to eOther_Pic_S. A
        // state inserted between those two would be treated as a shared picture.
        if (entry.State == M::eSelf_Emoji || entry.State == M::eOther_Emoji)
            entry._OnEvent->AddPersistentListener(detail, &ChatMessageDetail::InitializeEmoji);
        else if (entry.State >= M::eSelf_Pic && entry.State <= M::eOther_Pic_S)
            entry._OnEvent->AddPersistentListener(detail, &ChatMessageDetail::InitializeSharePic);
        else
            entry._OnEvent->AddPersistentListener(detail, &ChatMessageDetail::InitializeMessage);
        row->_OnChatRoomMessageEvents.push_back(entry);
    }
}

void BuildChannelButton(SceneObject& root) {
    // One button of the language chooser. The item writes its caption and reports its state; a tap
    // goes to ClickChange, and the chat page listens to the item's `_OnClick` to pass the chosen
    // code on to ChannelsProxy.
    platform::EnsureRectTransform(root)->setSizeDelta({160, 60});
    auto* image = root.AddComponent<platform::Image>();
    auto* button = root.AddComponent<platform::Button>();
    button->setTargetGraphic(image);
    auto* item = root.AddComponent<ChannelsItem>();
    Text* label = w::Label(root, "Label", "", {0, 0}, {150, 50});
    label->setColor(platform::Color::FromBytes(236, 236, 244));  // light on the button's green or grey
    item->_OnLanguageEvent.AddPersistentListener(label, &Text::setText);
    // One entry per state, each painting the button's own image: green for the channel the player
    // is in, grey for the others. The colour is captured by value because it lives only as long as
    // the loop step.
    for (eChannels status : {eChannels::eSelf, eChannels::eOther}) {
        ChannelsEvent entry;
        entry.Status = status;
        const platform::Color color = status == eChannels::eSelf ? platform::Color::FromBytes(60, 150, 90)
                                                                 : platform::Color::FromBytes(90, 90, 110);
        entry.OnEvent->AddPersistentListener(image, [color](platform::Image& i) { i.setColor(color); });
        item->_OnStateEvents.push_back(entry);
    }
    Ref<ChannelsItem> ref(item);
    button->onClick().AddListener([ref] {
        if (ref) ref->ClickChange();
    });
}

// The name and the text of a chat line arrive as separate events. The message is only stored, and
// the nickname event then writes both, so the message has to come first: "hi" followed by
// "Player7" gives "Player7: hi". In the other order the line would pair the name with the previous
// text. The stored text belongs to this one line, as it is made per call.
void BuildPreviewLine(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({280, 24});
    auto* item = root.AddComponent<ChatRoomLiteMessageItem>();
    Text* line = WindowLabel(root, "Line", {0, 0}, {280, 24});
    auto text = std::make_shared<std::string>();
    item->_OnMessageEvent.AddPersistentListener(line, [text](Text&, const std::string& m) { *text = m; });
    item->_OnNickNameEvent.AddPersistentListener(
        line, [text](Text& t, const std::string& n) { t.setText(n + ": " + *text); });
}

// Brings the community panel forward, swaps its friend page for the chat page and then initialises
// the room, so that the room starts on a page that is already active. It runs on each opening, and
// the room is initialised anew each time.
void OpenChatPage(SceneObject& community, SceneObject& page) {
    community.transform()->SetAsLastSibling();
    community.SetActive(true);
    if (platform::Transform* friends = community.transform()->Find(kFriendPage))
        friends->sceneObject()->SetActive(false);
    page.SetActive(true);
    SceneObject* roomObject = SceneObject::Find(std::string(kSocialServices) + "/" + kChatRoomProxy);
    if (auto* room = roomObject ? roomObject->GetComponent<ChatRoomProxy>() : nullptr) room->Initialize();
}

// Builds the chat page inside the community panel and wires it to the chat room service. Both have
// to stand already; if one is missing, an error is logged and no part of the page is made. The
// room raises the events, the frame, header, banner and picture switch listen, and `open` at the
// end is what the lobby's entrances call.
void BuildChatPage(SceneObject& canvas) {
    platform::Transform* found = canvas.transform()->Find(kCommunityPanel);
    SceneObject* roomObject = SceneObject::Find(std::string(kSocialServices) + "/" + kChatRoomProxy);
    ChatRoomProxy* room = roomObject ? roomObject->GetComponent<ChatRoomProxy>() : nullptr;
    if (!found || !room) {
        Debug::LogError(std::string("lobby windows: no ") + (found ? "chat room" : "community panel") +
                        " for the chat page");
        return;
    }
    SceneObject& community = *found->sceneObject();
    SceneObject* page = w::Panel(community, kChatRoomPage, {1240, 600}, false);
    platform::EnsureRectTransform(*page)->setAnchoredPosition({0, -40});

    SceneObject* frameObject = page->CreateChild("Frame");
    platform::RectTransform* frameRect = platform::EnsureRectTransform(*frameObject);
    // under the header's line
    frameRect->setSizeDelta({1200, 420});
    frameRect->setAnchoredPosition({0, 30});
    auto* scroll = frameObject->AddComponent<platform::ScrollRect>();
    auto* frame = frameObject->AddComponent<ChatRoomFrame>();
    // The frame and the message list work on the same scroll view, so the frame can keep the view
    // at the bottom when a new message comes.
    frame->_scrollControl = scroll;
    // Every message the room keeps is a row of the list, read from the room's list by its index: a new
    // message is measured as it comes, and each opening measures the room's list again (the list a scene
    // change kept comes back on the rows).
    const ChatMessageList list = BuildChatMessageList(*frameObject, "Rows", [](ChatRoomMessage& row, int32_t index) {
        if (index >= 0) row.GetMessageData(static_cast<size_t>(index));
    });
    // The room gets the list's content and its scroll tool, so its own handling of the rows acts
    // on the same objects as the list functions called below.
    room->_MessagePrefabLayout = list.tool->scrollRect()->content();
    room->_ScrollRectContentTool = list.tool;
    Ref<ChatRoomProxy> listRef(room);
    room->_OnChatRoomEvent.AddPersistentListener(frame, [list, listRef](ChatRoomFrame& f, const ChatRoomData& data) {
        f.recvChatRoomMessage(data);  // which takes the view to the bottom when it follows the message
        if (listRef) ChatMessageListAdd(list, listRef->ChatRoomDataList().size(), false);
    });
    // Shows the list again from the room's present message count. It is kept as a variable because
    // it must be registered later, behind UpdateChannel.
    auto redraw = [list, listRef](ChatRoomFrame&) {
        if (listRef) ChatMessageListShow(list, listRef->ChatRoomDataList().size());
    };
    // the header: the player's name; the title banner; the switch between big and small pictures
    SceneObject* headerObject = page->CreateChild("Header");
    platform::EnsureRectTransform(*headerObject)->setAnchoredPosition({-150, 270});
    auto* header = headerObject->AddComponent<ChatRoomMain>();
    header->_StateEvents.push_back(ChatRoomStatusEvent{});
    Text* own = WindowLabel(*headerObject, "Nickname", {0, 0}, {300, 40});
    header->_OnNicknameEvent.AddPersistentListener(own, &Text::setText);
    header->_OnUpdatelastTimeStampEvent.AddPersistentListener(frame, &ChatRoomFrame::UpdatePlayerLastTimeStamp);
    // The start event's listeners are called in the order they are added: the header, the picture
    // setting, the channel and last the redraw of the rows. Moving one of these registrations
    // changes that order.
    room->_OnStartChatRoomEvent.AddPersistentListener(header, [](ChatRoomMain& h) { h.Initialize(); });
    SceneObject* titleObject = page->CreateChild("TitleBanner");
    platform::EnsureRectTransform(*titleObject)->setAnchoredPosition({180, 270});
    auto* banner = titleObject->AddComponent<ChatRoomTitle>();
    for (eTitle status : {eTitle::eDefault, eTitle::eNewTitle}) {
        TitleStatusEvent entry;
        entry.Status = status;
        banner->_OnStateEvents.push_back(entry);
    }
    Text* bannerText = WindowLabel(*titleObject, "Title", {0, 0}, {300, 40});
    banner->_OnTitle.AddPersistentListener(bannerText, &Text::setText);
    room->_OnTitle.AddPersistentListener(banner, &ChatRoomTitle::Initialize);
    auto* pictures = page->AddComponent<ChatRoomPicSetting>();
    for (eChatRoomPicSetting size : {eChatRoomPicSetting::eBig, eChatRoomPicSetting::eSmall}) {
        ChatRoomPicSettingEvent entry;
        entry.State = size;
        pictures->_OnChatRoomPicSettingEvents.push_back(entry);
    }
    Ref<ChatRoomPicSetting> picturesRef(pictures);
    platform::Button* small =
        WindowButton(*page, "PicSettingButton", "Small pictures", {540, -230}, {150, 60}, [picturesRef] {
            // The button switches to the other size: true is passed when the big setting is the
            // current one. Before a setting has been chosen there is no current event, and false
            // is passed.
            if (picturesRef)
                picturesRef->picSettingState(picturesRef->CurrentEvent() &&
                                             picturesRef->CurrentEvent()->State == eChatRoomPicSetting::eBig);
        });
    Text* smallCaption = small->sceneObject()->GetComponentInChildren<Text>();
    for (auto& entry : pictures->_OnChatRoomPicSettingEvents) {
        // The caption names what the next tap brings and not the present state: while pictures are
        // big it reads "Small pictures".
        const std::string caption = entry.State == eChatRoomPicSetting::eBig ? "Small pictures" : "Big pictures";
        if (smallCaption)
            entry._OnEvent->AddPersistentListener(smallCaption, [caption](Text& t) { t.setText(caption); });
    }
    room->_OnStartChatRoomEvent.AddPersistentListener(pictures, &ChatRoomPicSetting::Initialize);
    Text* channel = WindowLabel(*page, "Channel", {-470, 270}, {260, 40});
    room->_OnChannelEvent.AddPersistentListener(channel, &Text::setText);
    // a channel's rows go with it (handed back to the list's pool)
    room->_OnChannelEvent.AddPersistentListener(
        frame, [list](ChatRoomFrame&, const std::string&) { ChatMessageListClear(list); });
    // Updating the channel raises `_OnChannelEvent`, whose listener above clears the rows. The
    // redraw has to be registered behind this line; in front of it, the rows just drawn would be
    // cleared again and the page would open empty.
    room->_OnStartChatRoomEvent.AddPersistentListener(room, &ChatRoomProxy::UpdateChannel);
    room->_OnStartChatRoomEvent.AddPersistentListener(frame, redraw);  // after the channel's clearing of the rows

    // The input writes each change into this shared string, and the send button reads it from
    // there.
    auto typed = std::make_shared<std::string>();
    platform::InputField* input = w::Input(*page, "Input", {-260, -230}, [typed](const std::string& v) { *typed = v; });
    platform::EnsureRectTransform(*input->sceneObject())->setSizeDelta({600, 64});
    input->textComponent()->setSupportRichText(false);
    platform::InputField* inputRef = input;
    Ref<ChatRoomProxy> roomRef(room);
    WindowButton(*page, "SendButton", "Send", {170, -230}, {160, 60}, [typed, roomRef, inputRef] {
        // The filter works on a copy. What is empty afterwards is not sent, and the input field is
        // emptied whether or not something was sent.
        std::string text = *typed;
        LobbyWindowsSwearWords().Filter(text);
        if (roomRef && !text.empty()) roomRef->SendChatroomMessage(text);
        inputRef->setText("");
    });

    SceneObject* chooser = w::Panel(*page, "Channels", {700, 200}, false);
    chooser->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 40, 70));
    SceneObject* buttons = chooser->CreateChild("Buttons");
    platform::RectTransform* buttonsRect = platform::EnsureRectTransform(*buttons);
    buttonsRect->setSizeDelta({660, 80});
    buttons->AddComponent<platform::HorizontalLayoutGroup>()->setSpacing(20);
    auto* channels = chooser->AddComponent<ChannelsProxy>();
    channels->_rect = buttonsRect;
    // The chooser is shown and hidden by the same event that wires its buttons below. OpenChannels
    // raises it when the player taps the channel button.
    channels->_OnLayoutEvent.AddPersistentListener(chooser, [](SceneObject& o, bool shown) { o.SetActive(shown); });
    Ref<ChannelsProxy> channelsRef(channels);
    // Each new button passes its choice to the chooser.
    channels->_OnLayoutEvent.AddPersistentListener(buttons, [channelsRef](SceneObject& b, bool shown) {
        // The buttons are looked up at this moment, so they have to stand under `buttons` before
        // the event is raised. Closing the chooser wires nothing. Inactive buttons are included in
        // the search.
        if (!shown) return;
        for (auto* item : b.GetComponentsInChildren<ChannelsItem>(true))
            item->_OnClick.AddPersistentListener(item, [channelsRef](ChannelsItem&, const std::string& code) {
                if (channelsRef) channelsRef->ClickChange(code);
            });
    });
    WindowButton(*page, "ChannelButton", "Channel", {360, -230}, {180, 60}, [channelsRef] {
        if (channelsRef) channelsRef->OpenChannels();
    });

    Ref<SceneObject> communityRef(&community), pageRef(page);
    // The single way into the chat page, shared by the tab, the community button, the preview and
    // the "/chatroom" path. It holds Refs and does nothing once the panel or the page is gone.
    auto open = [communityRef, pageRef] {
        if (communityRef && pageRef) OpenChatPage(*communityRef.get(), *pageRef.get());
    };
    WindowButton(community, "ChatTab", "Chat", {-280, 310}, {200, 60}, open);
    // The friend tab shows its own page by a listener it already has; this one adds the other half
    // and hides the chat page, as OpenChatPage hides the friend page.
    if (platform::Transform* friendTab = community.transform()->Find("FriendTab"))
        if (auto* b = friendTab->sceneObject()->GetComponent<platform::Button>())
            b->onClick().AddListener([pageRef] {
                if (pageRef) pageRef->SetActive(false);
            });
    // The community button, the preview and the "/chatroom" path open the panel on the chat page.
    if (platform::Transform* button = canvas.transform()->Find(kCommunityButton))
        if (auto* b = button->sceneObject()->GetComponent<platform::Button>()) {
            // The button's earlier click actions are removed, so it opens the chat page and
            // nothing else. A listener meant to stay on this button has to be added after
            // BuildChatPage.
            b->onClick().RemoveAllListeners();
            b->onClick().AddListener(open);
        }
    // The preview is found by name, so it must have been built before this point; otherwise it
    // would show lines but not react to a tap. Its own click listeners are kept.
    if (platform::Transform* preview = canvas.transform()->Find(kChatRoomLite))
        if (auto* b = preview->sceneObject()->GetComponent<platform::Button>()) b->onClick().AddListener(open);
    // Once the scene's services stand: a change of the block list re-checks the rows' covers, and the
    // "/chatroom" path opens the page.
    Ref<ChatRoomProxy> roomRef2(room);
    SceneObject* starter = canvas.CreateChild("ChatRoomPageStarter");
    // Both services are optional: without the block list the covers are not checked again on a
    // change, and without CallerProxy the "/chatroom" path has no listener. The wiring waits for
    // the scene's start because neither has to exist while the page is being built.
    starter->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(page, [open, roomRef2](SceneObject& p) {
        if (FriendBlackProxy::IsExist() && roomRef2)
            FriendBlackProxy::Instance()->_OnBlackListChanged.AddPersistentListener(
                roomRef2.get(), &ChatRoomProxy::CheckBlackBlockGroup);
        if (CallerProxy::IsExist())
            CallerProxy::Instance()->_OnOpenChatRoom.AddPersistentListener(&p, [open](SceneObject&) { open(); });
    });
}

// ---- the championship ----

// A row of `width` (the list's 760, the top three's 560): its cells keep their places across it.
void BuildRankRow(SceneObject& root, float width = 760) {
    // `width` scales the cells' places and widths by k while heights stay the same. For the top
    // three, k is 560 / 760, about 0.74, so the rank cell moves from x -330 to about -243 and the
    // name button shrinks from 300 to about 221.
    platform::EnsureRectTransform(root)->setSizeDelta({width, 40});
    auto* row = root.AddComponent<ChampionshipPlayerElement>();
    const float k = width / 760;
    Text* rank = WindowLabel(root, "Rank", {-330 * k, 0}, {80 * k, 36});
    // a tap on the row's name opens the player's profile (the own row the own profile): the name is its
    // button's text (the blank button drawn over it hid it)
    Ref<ChampionshipPlayerElement> rowRef(row);
    SceneObject* player = WindowButton(root, "PlayerButton", "", {-130 * k, 0}, {300 * k, 36}, [rowRef] {
                              // The row decides whose line it is: its own raises
                              // `_OnSelfPlayerEvent`, handled below, and another player's raises
                              // `_OnOtherPlayerEvent`, which the window's `_OnRowMade` connects to
                              // the proxy.
                              if (rowRef) rowRef->OnClickOpenOtherPlayer();
                          })->sceneObject();
    Text* nickname = WindowButtonText(*player, "Nickname", {0, 0}, {290 * k, 36});
    Text* score = WindowLabel(root, "Score", {130 * k, 0}, {200 * k, 36});
    Text* own = WindowLabel(root, "Own", {320 * k, 0}, {100 * k, 36});
    row->_OnRankEvent.AddPersistentListener(rank, [](Text& t, int32_t v) { t.setText(std::to_string(v)); });
    row->_OnNickNameEvent.AddPersistentListener(nickname, &Text::setText);
    row->_OnScoreEvent.AddPersistentListener(score, [](Text& t, double v) { t.setText(w::WholeAmount(v)); });
    // This label is written by two events, the "You" mark here and the current count below.
    // Whichever is raised last is the one that stays.
    row->_IsMyselfEvent.AddPersistentListener(own, [](Text& t, bool mine) { t.setText(mine ? "You" : ""); });
    row->_OnSelfPlayerEvent.AddPersistentListener(row, [](ChampionshipPlayerElement&) {
        if (PlayerProxy::IsExist()) OpenLobbyProfile(PlayerProxy::Instance()->Id());
    });
    row->_OnCurrentCountEvent.AddPersistentListener(own, &Text::setText);
}

void BuildGameEntrance(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({560, 40});
    auto* entrance = root.AddComponent<ChampionshipGameElement>();
    Text* game = WindowLabel(root, "Game", {-200, 0}, {160, 36});
    auto id = std::make_shared<std::string>();
    entrance->_OnGameIconEvent.AddPersistentListener(game, [](Text&, const std::shared_ptr<platform::Sprite>&) {});
    // Room cells are added in ascending order, so a cell's position in `_OnRoomObjects` is its
    // room number. They stand 56 apart from x -80 to 200 and are 50 wide, which ends at 225,
    // inside the row's right edge at 280.
    for (int room = 0; room < 6; ++room) {
        SceneObject* o = root.CreateChild("Room" + std::to_string(room));
        platform::RectTransform* rect = platform::EnsureRectTransform(*o);
        rect->setSizeDelta({50, 36});
        rect->setAnchoredPosition({-80.0f + 56.0f * room, 0});
        w::Label(*o, "Label", std::to_string(room), {0, 0}, {40, 30})->setColor(platform::Color::white());
        entrance->_OnRoomObjects.emplace_back(o);
    }
}

void BuildChampionshipWindow(SceneObject& root) {
    // The template is just the plate and its title. Everything else is added by
    // BindChampionshipWindow, because it needs the gate that opened the window.
    WindowPanel(root, "Championship");
}

void BindChampionshipWindow(SceneObject& window, LobbyWindowDownloadCtrl& gate) {
    // The proxy asks the server and the layout spreads the answer. The gate's opening calls proxy
    // Initialize, the main data goes to layout Initialize, and from there the slogan, the prize,
    // the marquee, the ranks, the own row and the information page are fed by events. Rows report
    // taps back to the proxy.
    auto* proxy = window.AddComponent<ChampionshipProxy>();
    proxy->_rpcRequester = WindowRequester(window);
    auto* layout = window.AddComponent<ChampionshipLayout>();
    // One entry for each time state. The loop further down gives all of them the same label, so
    // the remaining time is shown whichever state the event is in.
    for (auto status :
         {ChampionshipLayout::eChampionshipTimeType::open, ChampionshipLayout::eChampionshipTimeType::close,
          ChampionshipLayout::eChampionshipTimeType::comingSoon}) {
        ChampionshipLayout::ChampionshipTimeTypeEvent entry;
        entry.Status = status;
        layout->_OnStateEvents.push_back(entry);
    }
    Text* slogan = WindowLabel(window, "Slogan", {0, 300}, {400, 44});
    Text* bonus = WindowLabel(window, "TopBonus", {0, 255}, {400, 40});
    Text* time = WindowLabel(window, "Status", {380, 255}, {300, 40});
    layout->_OnSloganEvent.AddPersistentListener(slogan, &Text::setText);
    layout->_OnTopBonusEvent.AddPersistentListener(bonus, [](Text& t, double v) {
        // A prize for which Whole gives no value is shown as 0, so the line stays readable.
        t.setText(platform::Format("Top prize {0:N0}", AnswerValue::Whole(v).value_or(0)));
    });
    for (auto& entry : layout->_OnStateEvents)
        entry._OnTimeEvent->AddPersistentListener(time,
                                                  [](Text& t, int32_t s) { t.setText(CountDownClock(s) + " left"); });

    SceneObject* marqueeObject = window.CreateChild("Marquee");
    platform::RectTransform* marqueeRect = platform::EnsureRectTransform(*marqueeObject);
    marqueeRect->setSizeDelta({900, 40});
    marqueeRect->setAnchoredPosition({0, 210});
    auto* marquee = marqueeObject->AddComponent<CycleMarqueeProxy>();
    auto* item = marqueeObject->AddComponent<CycleMarqueeItem>();
    Text* line = WindowLabel(*marqueeObject, "Line", {0, 0}, {900, 40});
    // The marquee gives out its next message, the item on the same object takes it and passes the
    // text to the line. LobbyWindowsMarqueePace sets the tempo, and new main data starts the
    // marquee over with its own lines.
    marquee->_OnMessageEvent.AddPersistentListener(item, &CycleMarqueeItem::Initialize);
    item->_OnMessageEvent.AddPersistentListener(line, &Text::setText);
    marqueeObject->AddComponent<LobbyWindowsMarqueePace>()->_marquee = marquee;
    layout->_OnCycleMarqueeEvent.AddPersistentListener(marquee, &CycleMarqueeProxy::Initialize);

    // Every rank of the list on a recycling list, each row filled by its index.
    SceneObject* ranksObject = window.CreateChild("Ranks");
    platform::RectTransform* ranksRect = platform::EnsureRectTransform(*ranksObject);
    // above the top three's rows, which stand right of it below (its foot ran behind them)
    ranksRect->setSizeDelta({760, 300});
    ranksRect->setAnchoredPosition({-200, 20});
    auto* ranks = ranksObject->AddComponent<ChampionshipRankLayout>();
    ranks->Rect = ranksRect;
    Ref<ChampionshipProxy> proxyRef(proxy);
    // Connects a made row to the proxy, so that a tap on another player's name opens the profile.
    // It has to be set before the list and the top three are built, since both call it for their
    // rows.
    ranks->_OnRowMade = [proxyRef](ChampionshipPlayerElement& row) {
        row._OnOtherPlayerEvent.AddPersistentListener(&row,
                                                      [proxyRef](ChampionshipPlayerElement&, const std::string& uid) {
                                                          if (proxyRef) proxyRef->OpenOtherPlayerInfo(uid);
                                                      });
    };
    Ref<ChampionshipRankLayout> ranksRef(ranks);
    ranks->_DynamicScrollContent =
        ScrollRowsList(*ranksObject, "ChampionshipRank", {0, 0}, {760, 300}, {760, 40}, [ranksRef](SceneObject& root) {
            // Runs once per row object. BuildRankRow adds the component first; after that the row
            // gets its layout, its tap listener and the index event that fills it. As the list
            // recycles rows, the filling goes through the index and not through the data held at
            // creation.
            BuildRankRow(root);
            auto* row = root.GetComponent<ChampionshipPlayerElement>();
            row->_ChampionshipRankLayout = ranksRef;
            if (ranksRef && ranksRef->_OnRowMade) ranksRef->_OnRowMade(*row);
            root.GetComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(
                row, &ChampionshipPlayerElement::GetMessageData);
        });
    layout->_OnOtherRankEvent.AddPersistentListener(
        ranks, [](ChampionshipRankLayout& r, const std::vector<ChampionshipPlayerData>& all) {
            // The rows of the last answer are taken away before the new ones are set up, so a
            // second opening does not show both.
            r.Despawn();
            r.InitializeAll(all);
        });
    // the top three, on fixed rows
    SceneObject* topObject = WindowList(window, "Top3", {320, -190}, {560, 130}, 4);
    auto* top = topObject->AddComponent<ChampionshipTopRankLayout>();
    Ref<ChampionshipPlayerElement>* slots[] = {&top->_rank1ObjectName, &top->_rank2ObjectName, &top->_rank3ObjectName};
    // Three fixed rows instead of a list, filled by InitializeTop from the same rank data. Three
    // rows of 40 with two gaps of 4 take 128 of the 130 the frame is high. Each stays hidden until
    // there is a player for it.
    for (int r = 0; r < 3; ++r) {
        SceneObject* rowObject = topObject->CreateChild("Rank" + std::to_string(r + 1));
        BuildRankRow(*rowObject, 560);
        *slots[r] = Ref<ChampionshipPlayerElement>(rowObject->GetComponent<ChampionshipPlayerElement>());
        ranks->_OnRowMade(*slots[r]->get());
        rowObject->SetActive(false);
    }
    layout->_OnOtherRankEvent.AddPersistentListener(top, &ChampionshipTopRankLayout::InitializeTop);
    // a row's player event opens that player's profile
    proxy->_OnOpenOtherPlayerInfoEvent.AddPersistentListener(
        proxy, [](ChampionshipProxy&, const std::string& uid) { OpenLobbyProfile(uid); });
    SceneObject* ownObject = window.CreateChild("OwnRow");
    BuildRankRow(*ownObject);
    // under the top three's last row
    platform::EnsureRectTransform(*ownObject)->setAnchoredPosition({-200, -290});
    layout->_OnSelfRankEvent.AddPersistentListener(
        ownObject->GetComponent<ChampionshipPlayerElement>(),
        [](ChampionshipPlayerElement& e, const std::optional<ChampionshipPlayerData>& d) {
            // An absent own rank is passed as a null pointer. A present one points into the
            // event's argument, so it is valid only for the duration of the call.
            e.Initialize(d ? &*d : nullptr);
        });

    // the information page: its texts and the games and rooms that count
    SceneObject* info = w::Panel(window, "InfoPage", {600, 420}, false);
    platform::EnsureRectTransform(*info)->setAnchoredPosition({320, -30});
    info->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 50, 80));
    // in front of the window's rows and buttons on a backdrop of its own (it covered some of them in part)
    LayOutLobbyWindow(*info);
    auto* detail = info->AddComponent<ChampionshipDetailLayout>();
    Text* infoTitle = WindowLabel(*info, "InfoTitle", {0, 180}, {560, 40});
    Text* infoText = WindowLabel(*info, "Info", {0, 130}, {560, 40});
    Text* dates = WindowLabel(*info, "Dates", {0, 85}, {560, 40});
    detail->_OnTitleEvent.AddPersistentListener(infoTitle, &Text::setText);
    detail->_OnInfoEvent.AddPersistentListener(infoText, &Text::setText);
    detail->_OnTimeDateEvent.AddPersistentListener(dates, &Text::setText);
    // The page is shown and hidden by the detail's own event; the Info and Back buttons call Show
    // and Close and do not touch the object themselves.
    detail->_OnLayoutEvent.AddPersistentListener(info, [](SceneObject& o, bool shown) { o.SetActive(shown); });
    SceneObject* games = WindowList(*info, "Games", {0, -40}, {560, 160});
    detail->GameEntranceLayout = platform::EnsureRectTransform(*games);
    // The information page gets its data together with the main data, before it is opened, so the
    // Info button does not ask the server.
    layout->_OnChampionshipDetalDataEvent.AddPersistentListener(detail, &ChampionshipDetailLayout::Initialize);
    Ref<ChampionshipDetailLayout> detailRef(detail);
    WindowButton(window, "InfoButton", "Info", {560, 180}, {120, 50}, [detailRef] {
        if (detailRef) detailRef->Show();
    });
    WindowButton(*info, "CloseInfo", "Back", {220, -180}, {120, 44}, [detailRef] {
        if (detailRef) detailRef->Close();
    });

    // the team pages: the overview of the teams, and one team's ranking paged between teams
    SceneObject* teams = w::Panel(window, "TeamPage", {600, 420}, false);
    platform::EnsureRectTransform(*teams)->setAnchoredPosition({320, -30});
    teams->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(50, 40, 80));
    LayOutLobbyWindow(*teams);  // as the information page
    auto* overview = teams->AddComponent<ChampionshipTeamGroupLayout>();
    // The slots must exist before the loop binds labels to them by index.
    overview->MakeSlots(kLobbyWindowsTeamSlots);
    for (int k = 0; k < kLobbyWindowsTeamSlots; ++k) {
        Text* name = WindowLabel(*teams, "Team" + std::to_string(k), {-100, 170.0f - 50 * k}, {300, 40});
        Text* total = WindowLabel(*teams, "TeamScore" + std::to_string(k), {150, 170.0f - 50 * k}, {200, 40});
        overview->_TeamNameEvents[static_cast<size_t>(k)]->AddPersistentListener(name, &Text::setText);
        overview->_TeamTotalScoreEvents[static_cast<size_t>(k)]->AddPersistentListener(
            total, [](Text& t, const std::string& v) { t.setText(w::GroupedIfWhole(v)); });
    }
    Text* teamName = WindowLabel(*teams, "TeamName", {0, -60}, {500, 40});
    Text* teamRanks = WindowLabel(*teams, "TeamRanks", {0, -110}, {560, 40});
    auto* group = teams->AddComponent<ChampionshipGroupRankLayout>();
    group->_GroupNameEvent.AddPersistentListener(teamName,
                                                 [](Text& t, const std::string& name) { t.setText("Team " + name); });
    // A team's players go on one line, joined by commas: three players give "a, b, c", and an
    // empty list clears the line.
    group->_OnOtherRankEvent.AddPersistentListener(teamRanks,
                                                   [](Text& t, const std::vector<ChampionshipPlayerData>& list) {
                                                       std::string all;
                                                       for (const auto& p : list)
                                                           all += (all.empty() ? "" : ", ") + p.nickname;
                                                       t.setText(all);
                                                   });
    // a team championship opens on the main page, which hands its teams to the overview
    proxy->_OnTeamChampionshipMainDataEvent.AddPersistentListener(layout, &ChampionshipLayout::Initialize);
    layout->_ChampionshipTeamEvent.AddPersistentListener(overview, &ChampionshipTeamGroupLayout::Initialize);
    // Team data brings up the team page by itself. The Teams button just sends the request, so the
    // page appears when the answer comes.
    proxy->_OnTeamChampionshipMainDataEvent.AddPersistentListener(
        teams, [](SceneObject& o, const ChampionshipMainData&) { o.SetActive(true); });
    proxy->_OnTeamRankLayoutEvent.AddPersistentListener(group, &ChampionshipGroupRankLayout::Initialize);
    // Both the overview and the single team's page ask for a team through its name. The proxy
    // answers with `_OnTeamRankLayoutEvent`, which fills the group page; "Team 1" thus asks for
    // slot 0, and "Next" asks for the one after the team shown.
    for (StringEvent* search : {&overview->_SearchTeamRankPanelEvent, &group->_SearchTeamRankPanelEvent})
        search->AddPersistentListener(proxy, [](ChampionshipProxy& p, const std::string& team) { p.Initialize(team); });
    Ref<ChampionshipTeamGroupLayout> overviewRef(overview);
    Ref<ChampionshipGroupRankLayout> groupRef(group);
    WindowButton(*teams, "FirstTeam", "Team 1", {-200, -170}, {140, 44}, [overviewRef] {
        if (overviewRef) overviewRef->SearchTeamRankPanel(0);
    });
    WindowButton(*teams, "NextTeam", "Next", {0, -170}, {120, 44}, [groupRef] {
        if (groupRef) groupRef->NextPage();
    });
    WindowButton(*teams, "CloseTeams", "Back", {200, -170}, {120, 44}, [teams] { teams->SetActive(false); });
    WindowButton(window, "TeamButton", "Teams", {560, 120}, {120, 50}, [proxyRef] {
        // Sent through the same proxy as the normal event. The answer comes back on the team
        // event, not on the self event, which is how the two kinds of championship stay apart.
        ChampionshipRpcData data;
        data.eventId = kLobbyWindowsTeamEvent;
        if (proxyRef) proxyRef->Initialize(data);
    });

    proxy->_OnSelfChampionshipMainDataEvent.AddPersistentListener(layout, &ChampionshipLayout::Initialize);
    Ref<ChampionshipLayout> layoutRef(layout);
    Ref<SceneObject> windowRef(&window);
    // The layout is closed before its window is hidden, so it can end what it runs while its
    // objects are still active.
    WindowButton(window, "CloseButton", "Close", {560, 310}, {140, 60}, [layoutRef, windowRef] {
        if (layoutRef) layoutRef->Close();
        if (windowRef) windowRef->SetActive(false);
    });
    // Asks for the event again on each opening, so the ranks are those of now. A request waiting
    // from OpenLobbyChampionship is sent after this one.
    gate._OnOpen.AddPersistentListener(proxy, [](ChampionshipProxy& p) {
        ChampionshipRpcData data;
        data.eventId = kLobbyWindowsChampionshipEvent;
        p.Initialize(data);
    });
}

// ---- the achievements ----

void BuildAchievementRow(SceneObject& root) {
    // An achievement's row. The texts come from the element's events; its state decides the
    // caption and whether Collect is there. The buttons call back into the element, whose own
    // events reach the proxy and the information page through `_OnRowMade`.
    platform::EnsureRectTransform(root)->setSizeDelta({1000, 60});
    auto* row = root.AddComponent<AchievementElement>();
    Text* body = WindowLabel(root, "Body", {-260, 0}, {460, 50});
    Text* progress = WindowLabel(root, "Progress", {90, 0}, {200, 50});
    Text* state = WindowLabel(root, "State", {250, 0}, {140, 50});
    platform::Button* collect = WindowButton(root, "CollectButton", "Collect", {410, 0}, {150, 50}, {});
    SceneObject* collectObject = collect->sceneObject();
    row->_OnTitleEvent.AddPersistentListener(body, &Text::setText);
    // The maximum is only remembered, and the current value writes the line, so the maximum has to
    // arrive first: 50 and then 12 gives "12/50". The other way round the row would show the
    // maximum left from its last use.
    auto max = std::make_shared<double>(0);
    row->_OnMaxConditionEvent.AddPersistentListener(progress, [max](Text&, double v) { *max = v; });
    row->_OnCurConditionEvent.AddPersistentListener(progress, [max](Text& t, double v) {
        t.setText(std::to_string(AnswerValue::Whole(v).value_or(0)) + "/" +
                  std::to_string(AnswerValue::Whole(*max).value_or(0)));
    });
    row->_OnProgressEvent.AddPersistentListener(progress->sceneObject(),
                                                [](SceneObject& o, bool shown) { o.SetActive(shown); });
    // Indexed by the status value, so the order has to be that of the enum: not finished,
    // finished, ready to collect. Reordering the enum would put wrong words on the rows without an
    // error.
    const char* names[] = {"In progress", "Done", "Ready"};
    for (auto s : {AchievementElement::eCollectStatus::eNotFinish, AchievementElement::eCollectStatus::eFinish,
                   AchievementElement::eCollectStatus::eCollect}) {
        AchievementElement::CollectStatusEvent entry;
        entry.State = s;
        const std::string name = names[static_cast<int>(s)];
        const bool ready = s == AchievementElement::eCollectStatus::eCollect;
        entry.OnLayout->AddPersistentListener(state, [name](Text& t) { t.setText(name); });
        // The button is there in the ready state alone, and both other states hide it, so a row
        // that has just been collected loses it when its state changes.
        entry.OnLayout->AddPersistentListener(collectObject, [ready](SceneObject& o) { o.SetActive(ready); });
        row->_OnStateEvents.push_back(entry);
    }
    Ref<AchievementElement> ref(row);
    collect->onClick().AddListener([ref] {
        if (ref) ref->CollectReward();
    });
    platform::Button* info = WindowButton(root, "InfoButton", "?", {-520, 0}, {50, 50}, [ref] {
        if (ref) ref->OpenInfo();
    });
    row->_OnInfoEvent.AddPersistentListener(info->sceneObject(),
                                            [](SceneObject& o, bool shown) { o.SetActive(shown); });
    // Hidden until `_OnInfoEvent` says that this achievement has something to explain.
    info->sceneObject()->SetActive(false);
}

void BuildAchievementWindow(SceneObject& root) {
    WindowPanel(root, "Achievements");
}

// The analytics of the achievement list: the tracked achievement shown ready to collect, and collected.
void BindAchievementAnalytics(AchievementProxy& proxy) {
    proxy._OnAnalyticsShowEvent.AddPersistentListener(&proxy, [](AchievementProxy&) {
        FirebaseAnalyticsManager::SendLogEvent(kAchievementShownEvent,
                                               {{"achievement_id", AchievementProxy::kAnalyticsId}});
    });
    proxy._OnAnalyticsCollectEvent.AddPersistentListener(&proxy, [](AchievementProxy&) {
        FirebaseAnalyticsManager::SendLogEvent(kAchievementCollectedEvent,
                                               {{"achievement_id", AchievementProxy::kAnalyticsId}});
    });
}

void BindAchievementWindow(SceneObject& window, AchievementNewDownloadCtrl& gate) {
    // the list's model stands in the lobby from its start (its badge asks before the window is there)
    AchievementProxy* proxy = AchievementProxy::IsExist() ? AchievementProxy::Instance() : nullptr;
    // Normally the badge has made the proxy already and the window uses that one, so list and
    // badge agree. A proxy made here gets its requester and its analytics binding here. The shared
    // one was bound by BuildAchievementBadge; binding it a second time would send each analytics
    // event twice.
    if (!proxy) {
        proxy = window.AddComponent<AchievementProxy>();
        proxy->_RpcRequester = WindowRequester(window);
        BindAchievementAnalytics(*proxy);
    }
    // The gate works with the proxy and not with the window: the window is shown and hidden by the
    // proxy's own show and close events, bound further down.
    gate._systamProxy = proxy;
    SceneObject* infoPage = w::Panel(window, "InfoPage", {600, 300}, false);
    infoPage->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 50, 80));
    auto* info = infoPage->AddComponent<AchievementInfoDetail>();
    Text* infoBody = WindowLabel(*infoPage, "Body", {0, 40}, {560, 60});
    info->_OnInfoBodyEvent.AddPersistentListener(infoBody, &Text::setText);
    info->_OnShowEvent.AddPersistentListener(infoPage, [](SceneObject& o) {
        o.transform()->SetAsLastSibling();
        o.SetActive(true);
    });
    info->_OnCloseEvent.AddPersistentListener(infoPage, &w::HideObject);
    Ref<AchievementInfoDetail> infoRef(info);
    WindowButton(*infoPage, "CloseInfo", "Back", {0, -100}, {140, 50}, [infoRef] {
        if (infoRef) infoRef->Close();
    });
    SceneObject* rowsObject = WindowList(window, "Rows", {0, 0}, {1000, 520});
    auto* content = rowsObject->AddComponent<AchievementContent>();
    content->_rect = platform::EnsureRectTransform(*rowsObject);
    Ref<AchievementProxy> proxyRef(proxy);
    // Called for the rows the content makes. A collect hands the row itself to the proxy, while
    // the "?" button opens the shared information page with that row's data. Both targets are
    // checked, as a row may outlive them.
    content->_OnRowMade = [proxyRef, infoRef](AchievementElement& row) {
        row._OnCollectEvent.AddPersistentListener(&row,
                                                  [proxyRef](AchievementElement&, const Ref<AchievementElement>& e) {
                                                      if (proxyRef && e) proxyRef->CollectReward(*e.get());
                                                  });
        row._OnInfoDataEvent.AddPersistentListener(&row, [infoRef](AchievementElement&, const AchievementInfoData& d) {
            if (infoRef) infoRef->Open(d);
        });
    };
    // Old rows are removed before the answer's rows are made; otherwise each new answer, for
    // example after a collect, would add a second set.
    proxy->_OnAchievementMainStructureEvent.AddPersistentListener(
        content, [](AchievementContent& c, const AchievementMainStructure& m) {
            c.Despawn();
            c.Initialize(m);
        });
    proxy->_OnShowEvent.AddPersistentListener(&window, &w::ShowObject);
    proxy->_OnCloseEvent.AddPersistentListener(&window, &w::HideObject);

    // Closing goes through the proxy, which raises the close event, and that hides the window.
    // Hiding the window directly would leave the proxy believing it is open.
    WindowButton(window, "CloseButton", "Close", {560, 310}, {140, 60}, [proxyRef] {
        if (proxyRef) proxyRef->Close();
    });
}

// The achievements' model at the lobby's start, and the badge on its button: shown while an
// achievement waits to be collected (asked once the player is signed in), gone when none is left.
void BuildAchievementBadge(SceneObject& canvas, SceneObject& button) {
    // The proxy lives on an object of its own under the canvas, since the badge needs it before
    // the window exists. BindAchievementWindow later finds it through the singleton.
    SceneObject* service = canvas.CreateChild("AchievementService");
    auto* proxy = service->AddComponent<AchievementProxy>();
    proxy->_RpcRequester = WindowRequester(*service);
    BindAchievementAnalytics(*proxy);
    SceneObject* badge = button.CreateChild("Badge");
    platform::RectTransform* rect = platform::EnsureRectTransform(*badge);
    // in the button's upper right corner, clear of its caption and its neighbours
    rect->setSizeDelta({16, 16});
    // The button is 110 by 44, so its edges lie at 55 and 22. A mark of 16 at (42, 12) covers 34
    // to 50 across and 4 to 20 up, which keeps it inside the corner.
    rect->setAnchoredPosition({42, 12});
    badge->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(180, 20, 20));
    badge->SetActive(false);
    proxy->_OnBannerStatusEvent.AddPersistentListener(badge, [](SceneObject& b, bool shown) { b.SetActive(shown); });
    proxy->_OnCloseTipEvent.AddPersistentListener(badge, &w::HideObject);
    // Waits for the scene's start, when the player is known. With no player or an empty id nothing
    // is asked, and the badge stays hidden.
    service->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(proxy, [](AchievementProxy& p) {
        if (PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) p.CheckBannerStatus();
    });
}

// ---- the older mail box ----

void BuildMailRow(SceneObject& root) {
    // MailUIControl reads the mail and raises the entries for its type, and MailButtonSwitcher
    // holds the button's look. When a row starts, the type entry sends the click state to the
    // switcher, and the switcher writes the caption.
    platform::EnsureRectTransform(root)->setSizeDelta({1000, 60});
    auto* row = root.AddComponent<MailUIControl>();
    auto* look = root.AddComponent<MailButtonSwitcher>();
    // left to right inside the row: the avatar, the name, the content, the amount, the button, the picture
    Text* name = WindowLabel(root, "Name", {-340, 0}, {220, 50});
    Text* content = WindowLabel(root, "Content", {-65, 0}, {330, 50});
    Text* amount = WindowLabel(root, "Amount", {185, 0}, {140, 50});
    platform::Button* button = WindowButton(root, "Button", "Open", {340, 0}, {150, 50}, {});
    SceneObject* buttonObject = button->sceneObject();
    Text* caption = buttonObject->GetComponentInChildren<Text>();
    // the sender's avatar and the mail's picture, downloaded from their addresses
    PhotoSticker* avatar = AddPhotoSticker(root, "Avatar", -475, 0, 40, 40);
    PhotoSticker* picture = AddPhotoSticker(root, "Picture", 460, 0, 70, 50);
    // The message types 0 to 2 are all bound to the same cells, so a mail fills its row the same
    // way whichever of them it has.
    for (int t = 0; t <= 2; ++t) {
        auto entry = std::make_shared<StateMailTypeEvent>();
        entry->State = static_cast<eMailMsgType>(t);
        entry->_OnName.AddPersistentListener(name, &Text::setText);
        BindPhotoSticker(entry->_OnPhotoSticker, avatar);
        BindPhotoSticker(entry->_OnPic, picture);
        entry->_OnContent.AddPersistentListener(content, &Text::setText);
        // Zero and negative amounts clear the cell: 500 shows "500 chips", 0 shows nothing.
        entry->_OnChip.AddPersistentListener(
            amount, [](Text& x, double v) { x.setText(v > 0 ? w::WholeAmount(v) + " chips" : ""); });
        entry->_OnButtonShow.AddPersistentListener(buttonObject,
                                                   [](SceneObject& o, bool shown) { o.SetActive(shown); });
        entry->_OnButtonSet.AddPersistentListener(look, [](MailButtonSwitcher& l, eMailClickState s) { l.State(s); });
        row->_StateMailTypeEvents.push_back(entry);
    }
    for (int g = 0; g <= 3; ++g) {
        auto entry = std::make_shared<StateMailGiftTypeEvent>();
        entry->State = static_cast<eMailGiftType>(g);
        row->_StateMailGiftTypeEvents.push_back(entry);
    }
    // Indexed by the click state: 0 reads "Go", while 1 and 2 both read "Collect".
    const char* captions[] = {"Go", "Collect", "Collect"};
    for (int c = 0; c <= 2; ++c) {
        auto entry = std::make_shared<StateMailEvent>();
        entry->State = static_cast<eMailClickState>(c);
        const std::string text = captions[c];
        if (caption) entry->OnEnter.AddPersistentListener(caption, [text](Text& x) { x.setText(text); });
        look->_StateEvents.push_back(entry);
    }
    // The start event runs these in the order they are added: the mail type first, then the gift
    // type, then the click state. The window adds its own listener behind them when the row is
    // made, so it sees a filled row.
    row->_OnStart.AddPersistentListener(row, &MailUIControl::SetMsgMailType);
    row->_OnStart.AddPersistentListener(row, &MailUIControl::SetMsgGiftType);
    row->_OnStart.AddPersistentListener(row, &MailUIControl::SetClickType);
    Ref<MailUIControl> ref(row);
    button->onClick().AddListener([ref] {
        if (ref) ref->RunEvent();
    });
}

void BuildBannerRow(SceneObject& root) {
    // A banner in the older mail box. Its picture is shown by its address as text. The switcher
    // takes its state from the banner when the row starts, and the button clicks the switcher, not
    // the row.
    platform::EnsureRectTransform(root)->setSizeDelta({1000, 60});
    auto* row = root.AddComponent<BannerUIControl>();
    auto* look = root.AddComponent<BannerButtonSwitcher>();
    Text* picture = WindowLabel(root, "Picture", {-200, 0}, {560, 50});
    row->_OnPicByUrl.AddPersistentListener(picture, &Text::setText);
    // The click states 0 to 3 all lead to the row's RunEvent. The entries are needed nevertheless,
    // as a tap is passed on through the entry of the present state.
    for (int c = 0; c <= 3; ++c) {
        auto entry = std::make_shared<StateBannerEvent>();
        entry->State = static_cast<eMailBannerClickState>(c);
        entry->OnClick.AddPersistentListener(row, &BannerUIControl::RunEvent);
        look->_StateEvents.push_back(entry);
    }
    row->_OnStart.AddPersistentListener(look,
                                        [](BannerButtonSwitcher& l, const MailBanner& b) { l.State(b.ClickState()); });
    Ref<BannerButtonSwitcher> ref(look);
    WindowButton(root, "Button", "Open", {420, 0}, {150, 50}, [ref] {
        if (ref) ref->Click();
    });
}

void BuildMailMainWindow(SceneObject& root) {
    WindowPanel(root, "Mail box");
    // The nesting and the names are part of the contract: BindMailMainWindow finds the list by the
    // path "OutsideBoard/BoxListPanel/Mask/BGPanel". Renaming or moving a level would leave the
    // panel without a place for its rows.
    SceneObject* board = root.CreateChild("OutsideBoard");
    platform::EnsureRectTransform(*board)->setSizeDelta({1100, 560});
    SceneObject* box = board->CreateChild("BoxListPanel");
    platform::EnsureRectTransform(*box)->setSizeDelta({1100, 560});
    SceneObject* mask = box->CreateChild("Mask");
    platform::EnsureRectTransform(*mask)->setSizeDelta({1100, 560});
    WindowList(*mask, "BGPanel", {0, 0}, {1000, 540});
}

void BindMailMainWindow(SceneObject& window, LobbyWindowDownloadCtrl& gate) {
    // The proxy asks for the box and the panel draws the answer. Opening shows the panel and sends
    // the request; the response opens the interface, clears the old rows and makes the new ones; a
    // collect's response goes back to the panel.
    auto* proxy = window.AddComponent<MailBoxProxy>();
    proxy->_RpcRequester = WindowRequester(window);
    auto* panel = window.AddComponent<MailMainUIControl>();
    panel->_PanelListTrans = window.transform()->Find("OutsideBoard/BoxListPanel/Mask/BGPanel");
    // the list settles at once as each made row is filled
    panel->_OnMailRowMade = [](MailUIControl& row) {
        // Added after the row's own start listeners, so the layout is measured when the texts are
        // in. The search includes inactive parents, since a row can be filled before the window is
        // visible.
        row._OnStart.AddPersistentListener(&row, [](MailUIControl& r, const MailMsg&) {
            if (auto* list = r.sceneObject()->GetComponentInParent<MailMainUIControl>(true)) list->ResetLayout();
        });
    };
    Text* empty = WindowLabel(window, "Empty", {0, 0}, {500, 50});
    // The flag means the opposite of what the event's name suggests: true brings up "No mail".
    panel->_OnHaveLetter.AddPersistentListener(empty, [](Text& t, bool none) { t.setText(none ? "No mail" : ""); });
    proxy->_OnResponse.AddPersistentListener(panel, &MailMainUIControl::OpenMailUI);
    proxy->_OnResponse.AddPersistentListener(panel, [](MailMainUIControl& p, const MailBoxListResponse& box) {
        // Clearing comes first, so that opening the box a second time does not list the mails
        // twice.
        p.ClearMailData();
        p.CreateMail(box);
    });
    proxy->_OnCollectResponse.AddPersistentListener(panel, &MailMainUIControl::DoCollectResponse);
    // The new chip total uses the same label as "No mail", so the text written last is the one
    // seen.
    proxy->_OnChip.AddPersistentListener(
        empty, [](Text& t, platform::Transform*, double total) { t.setText("Chips " + LobbyWindowsWhole(total)); });
    panel->_OnOpenPanel.AddPersistentListener(&window, &w::ShowObject);
    panel->_CloseMailPanel.AddPersistentListener(&window, &w::HideObject);
    Ref<MailMainUIControl> panelRef(panel);
    WindowButton(window, "CloseButton", "Close", {560, 310}, {140, 60}, [panelRef] {
        if (panelRef) panelRef->CloseMailUI();
    });
    // The panel opens first and the request goes out after it, so the player sees the window while
    // the answer is still on its way.
    gate._OnOpen.AddPersistentListener(panel, &MailMainUIControl::OpenPanel);
    gate._OnOpen.AddPersistentListener(proxy, &MailBoxProxy::Request);
}

// ---- the mail box ----

// The amounts a mail or a collect names, gathered into one line as their events come.
class LobbyWindowsAmounts {
  public:
    // Keeps the parts and rewrites the whole line at each change. With the prefix "You got ",
    // adding Gold 1500 and Gems 2 reads "You got Gold 1,500, Gems 2". The label is a Ref, so an
    // event that comes after the label is gone changes nothing on screen.
    explicit LobbyWindowsAmounts(Text* target, std::string prefix = "") : _target(target), _prefix(std::move(prefix)) {}
    void Reset() {
        _parts.clear();
        Show();
    }
    // Whole counts come in as double too; they are exact up to 2 to the power of 53, and above
    // that the last digits may be rounded.
    void Add(const std::string& name, double amount) {
        _parts.push_back(name + " " + LobbyWindowsWhole(amount));
        Show();
    }

  private:
    void Show() {
        std::string all;
        for (const auto& part : _parts) all += (all.empty() ? "" : ", ") + part;
        // With no parts the prefix is left out as well, so a reset line is empty and does not read
        // "You got " with nothing behind it.
        if (_target) _target->setText(all.empty() ? all : _prefix + all);
    }
    Ref<Text> _target;
    std::string _prefix;
    std::vector<std::string> _parts;
};

// Binds the amount events of a row or the detail view to one line of text.
void BindMailAmounts(MailViewBase& view, Text* line) {
    // Shared by all the listeners of this view. The reset event has to come before a mail's
    // amounts: the line only grows between resets, and without one the amounts of the last mail
    // would stay in front.
    auto amounts = std::make_shared<LobbyWindowsAmounts>(line);
    view._OnColletReset.AddPersistentListener(line, [amounts](Text&) { amounts->Reset(); });
    view._OnSetCoin.AddPersistentListener(line, [amounts](Text&, double v) { amounts->Add("Gold", v); });
    view._OnSetTicket.AddPersistentListener(line, [amounts](Text&, int64_t v) { amounts->Add("Diamonds", v); });
    view._OnSetEPoint.AddPersistentListener(line, [amounts](Text&, double v) { amounts->Add("Points", v); });
    view._OnSetGemEvent.AddPersistentListener(line, [amounts](Text&, double v) { amounts->Add("Gems", v); });
    view._OnSetTexture.AddPersistentListener(line, [amounts](Text&, int64_t v) { amounts->Add("Stamps", v); });
    view._OnSetPresent.AddPersistentListener(line, [amounts](Text&, int64_t v) { amounts->Add("Presents", v); });
    view._OnSetProp.AddPersistentListener(line, [amounts](Text&, int64_t v) { amounts->Add("Props", v); });
    view._OnSetLuxury.AddPersistentListener(line, [amounts](Text&, int64_t v) { amounts->Add("Luxury", v); });
    // The number that comes with a treasure box is not shown; the line counts one box per event.
    view._OnSetTreasureBox.AddPersistentListener(line, [amounts](Text&, int32_t) { amounts->Add("Treasure", 1); });
}

std::string MailAge(int64_t seconds) {
    // Whole units, rounded down: 59 s is "just now", 3599 s is "59 min ago", 86399 s is "23 h ago"
    // and 90000 s is "1 d ago". A negative age, as from a clock that runs ahead, falls under "just
    // now" too.
    if (seconds < 60) return "just now";
    if (seconds < 3600) return std::to_string(seconds / 60) + " min ago";
    if (seconds < 86400) return std::to_string(seconds / 3600) + " h ago";
    return std::to_string(seconds / 86400) + " d ago";
}

// The actions a row or the detail view reports, to the box's requests and model.
void BindMailActions(MailViewBase& view, MailRequest* request) {
    // Shared by the rows and the detail view, so a collect or delete does the same from either.
    // `request` may be null; the taps then send nothing.
    Ref<MailRequest> requestRef(request);
    view._OnCollectClick.AddPersistentListener(&view, [requestRef](MailViewBase&, const std::string& id) {
        if (requestRef) requestRef->MailCollectRequest(id);
    });
    view._OnDeleteClick.AddPersistentListener(&view, [requestRef](MailViewBase&, const std::string& id) {
        if (requestRef) requestRef->MailDeleteRequest(id);
    });
    // After the request the mail is marked as read on the client and the list is reloaded at once,
    // without waiting for the server's answer, so the unread mark goes away with the tap.
    view._OnViewClick.AddPersistentListener(&view, [requestRef](MailViewBase&, const std::string& id) {
        if (requestRef) requestRef->MailViewRequest(id);
        if (!MailProxy::IsExist()) return;
        MailProxy::Instance()->SetIsReadInClient(id);
        MailProxy::Instance()->ReloadItmes(false);
    });
}

// The buttons of a row or of the detail view, each hidden until its mail names it.
SceneObject* MailButton(SceneObject& parent, const std::string& name, const std::string& caption, platform::Vector2 at,
                        std::function<void()> click) {
    // Several of these buttons are placed on the same spot, so showing more than one of them would
    // stack them. They start hidden, and the view shows the one its mail calls for.
    SceneObject* o = WindowButton(parent, name, caption, at, {110, 40}, std::move(click))->sceneObject();
    o->SetActive(false);
    return o;
}

// The bingo card's mails go to the bingo card, through its gate, and the mail window closes; every other
// mail's go is its own (its path or its address).
constexpr const char* kLobbyWindowsBingoMail = "bingoQuest";

// True means the tap has been dealt with, and the callers then leave out the mail's own go action.
// Without a gate, without a mail at the index or with another event type it returns false and the
// normal way is taken.
bool LobbyWindowsGoBingo(int32_t index, const Ref<MailProxyDownloadCtrl>& bingo, SceneObject& view) {
    const MailData* mail = MailProxy::IsExist() ? MailProxy::Instance()->MailAt(index) : nullptr;
    if (!bingo || !mail || mail->eventType != kLobbyWindowsBingoMail) return false;
    // Climbs from the row or the detail view to the ancestor that sits directly under the lobby
    // canvas; that is the mail window, whatever depth the tap came from. It is hidden before the
    // bingo card opens, so it does not cover the card.
    platform::Transform* window = view.transform();
    while (window->parent() && window->parent()->sceneObject()->name() != "LobbyCanvas") window = window->parent();
    window->sceneObject()->SetActive(false);
    bingo->OpenSystem();
    return true;
}

// One side of a row: the normal mail ("Mail01") or the special one ("Mail02_Special").
MailItemPanel* BuildMailItem(SceneObject& row, const char* name, bool special, Ref<MailProxyDownloadCtrl> bingo) {
    // Builds one side with its texts, its mark and its buttons. Both sides share nearly
    // everything; `special` decides which of the item's fields the title, the content and the
    // banner are put into, and with that which of the two kinds of mail this side can show.
    SceneObject* side = row.CreateChild(name);
    platform::EnsureRectTransform(*side)->setSizeDelta({740, 56});
    auto* item = side->AddComponent<MailItemPanel>();
    Ref<MailItemPanel> ref(item);
    // a tap on the row's texts opens its detail view: they are the texts of the button that spans them, left
    // of the row's collect and delete buttons
    constexpr float kOpenX = -95.0f;
    // The button covers x -380 to 190, and the collect button starts at 195, so the two do not
    // overlap. Texts inside are placed relative to the button: a title meant for -195 in the row
    // is set to -195 - (-95) = -100.
    SceneObject* open = WindowButton(*side, "OpenButton", "", {kOpenX, 0}, {570, 52}, [ref] {
                            if (ref) ref->ButtonClickOpenDetailPanel();
                        })->sceneObject();
    // (the unread mark at the row's left edge, clear of the title's first letter)
    Text* title = WindowButtonText(*open, "Title", {-195 - kOpenX, 12}, {310, 28});
    SceneObject* contentObject = open->CreateChild("Content");
    platform::EnsureRectTransform(*contentObject)->setAnchoredPosition({-195 - kOpenX, -14});
    Text* content = WindowButtonText(*contentObject, "Text", {0, 0}, {310, 26});
    Text* amounts = WindowButtonText(*open, "Amounts", {70 - kOpenX, 12}, {220, 28});
    Text* time = WindowButtonText(*open, "Time", {70 - kOpenX, -14}, {220, 26});
    Text* unread = WindowButtonText(*open, "Unread", {-368 - kOpenX, 0}, {20, 40});
    // A special mail has a banner on the same place as its content, and the item switches between
    // the two objects. A normal mail has no banner, and its title comes through the content event
    // instead of being written to `_TitleText`.
    if (special) {
        item->_TitleText = title;
        SceneObject* banner = open->CreateChild("Banner");
        platform::EnsureRectTransform(*banner)->setAnchoredPosition({-195 - kOpenX, -14});
        Text* bannerText = WindowButtonText(*banner, "Text", {0, 0}, {310, 26});
        item->_TitleBanner = banner;
        item->_ContentText = contentObject;
        item->_OnSetBannerPic.AddPersistentListener(
            bannerText, [](Text& t, const std::string& url) { t.setText("[banner] " + url); });
    } else {
        item->_OnContent.AddPersistentListener(title, &Text::setText);
        item->_DetailContentText = contentObject;
    }
    item->_OnContentDetail.AddPersistentListener(content, &Text::setText);
    item->_OnReadHide.AddPersistentListener(unread, [](Text& t, bool unreadMail) { t.setText(unreadMail ? "*" : ""); });
    item->_OnSetItemTime.AddPersistentListener(time, [](Text& t, int64_t s) { t.setText(MailAge(s)); });
    BindMailAmounts(*item, amounts);
    item->_CollectButton = MailButton(*side, "CollectButton", "Collect", {250, 0}, [ref] {
        if (ref) ref->CollectRequest();
    });
    // Opening a box is a collect like any other for the request; only the caption differs. The
    // answer decides what the chest shows.
    item->_OpenBoxButton = MailButton(*side, "OpenBoxButton", "Open box", {250, 0}, [ref] {
        if (ref) ref->CollectRequest();
    });
    // The bingo check runs first. If it has taken the tap, the mail's own go must not run as well,
    // or two windows would open.
    item->_GoButton = MailButton(*side, "GoButton", "Go", {250, 0}, [ref, bingo] {
        if (ref && !LobbyWindowsGoBingo(ref->_MailIndex, bingo, *ref->sceneObject())) ref->RowGoClick();
    });
    item->_ViewButton = MailButton(*side, "ViewButton", "View", {250, 0}, [ref] {
        if (ref) ref->ViewRequest();
    });
    item->_DeleteButton = MailButton(*side, "DeleteButton", "Delete", {365, 0}, [ref] {
        if (ref) ref->DeleteRequest();
    });
    // Hidden until the list asks both sides for the mail; the side that fits its kind shows
    // itself.
    side->SetActive(false);
    return item;
}

void BuildMailReward(SceneObject& root) {
    // One item line of the reward chest, made from the chest's pool. The kind is set by the item's
    // type entry, the name and the count by their events; a count of 3 reads "x3".
    platform::EnsureRectTransform(root)->setSizeDelta({400, 36});
    auto* item = root.AddComponent<MailRewardItem>();
    Text* kind = WindowLabel(root, "Kind", {-150, 0}, {100, 32});
    Text* name = WindowLabel(root, "Name", {15, 0}, {190, 32});  // a space clear of the kind
    Text* count = WindowLabel(root, "Count", {160, 0}, {80, 32});
    // In the order of the reward type enum, since the index becomes the type. The entries are
    // moved into the list after their listener is on, so nothing may be added through `entry`
    // afterwards.
    const char* kinds[] = {"Stamp", "Present", "Prop", "Luxury"};
    for (int k = 0; k < 4; ++k) {
        MailRewardItem::MailRewardTypeEvent entry;
        entry.State = static_cast<MailRewardItem::eMailRewardType>(k);
        entry.OnLayoutEvent.AddPersistentListener(kind, [text = std::string(kinds[k])](Text& t) { t.setText(text); });
        item->_OnStateEvents.push_back(std::move(entry));
    }
    item->_OnName.AddPersistentListener(name, &Text::setText);
    item->_OnPrizeCount.AddPersistentListener(count, [](Text& t, int64_t v) { t.setText("x" + std::to_string(v)); });
    // Makes the indexes 0 and 1 valid for the item; no listener is attached to them here.
    item->_OnPrizeLevel.resize(2);
}

void BuildMailWindow(SceneObject& root) {
    // BindMailWindow and its helpers look "Rows" and "Empty" up by name and use them without a
    // check, so both have to exist under these names.
    WindowPanel(root, "Mail");
    WindowList(root, "Rows", {-230, -20}, {760, 560}, 6);
    WindowLabel(root, "Empty", {-230, 0}, {500, 50});
}

// The detail view of one mail, beside the rows.
MailOpenPanel* BuildMailDetail(SceneObject& window, MailRequest* request, Ref<MailProxyDownloadCtrl> bingo) {
    // right of the rows' delete buttons, which it leaves seen
    SceneObject* detailObject = w::Panel(window, "Detail", {440, 560}, false);
    platform::EnsureRectTransform(*detailObject)->setAnchoredPosition({410, -20});
    detailObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 50, 80));
    // The view of a single mail, filled by GetDate with the mail's index. It uses the same amount
    // line and the same actions as the rows, so both react alike to a collect.
    auto* detail = detailObject->AddComponent<MailOpenPanel>();
    Ref<MailOpenPanel> ref(detail);
    // The sender is written by the panel itself, directly on this label; the other texts come
    // through events.
    detail->_TitleText = WindowLabel(*detailObject, "Sender", {0, 240}, {400, 36});
    Text* content = WindowLabel(*detailObject, "Content", {0, 195}, {400, 36});
    Text* time = WindowLabel(*detailObject, "Time", {0, 155}, {400, 30});
    Text* body = WindowLabel(*detailObject, "Body", {0, 80}, {400, 100});
    SceneObject* banner = detailObject->CreateChild("Banner");
    platform::EnsureRectTransform(*banner)->setAnchoredPosition({0, 0});
    Text* bannerText = WindowLabel(*banner, "Text", {0, 0}, {400, 36});
    detail->_BannerImage = banner;
    Text* amounts = WindowLabel(*detailObject, "Amounts", {0, -50}, {400, 36});
    Text* endDate = WindowLabel(*detailObject, "EndDate", {0, -95}, {400, 30});
    detail->_OnContent.AddPersistentListener(content, &Text::setText);
    detail->_OnDetailContent.AddPersistentListener(body, &Text::setText);
    // a new body lays the view out again at once
    detail->_OnDetailContent.AddPersistentListener(detail,
                                                   [](MailOpenPanel& d, const std::string&) { d.DoResetLayout(); });
    // A changed body calls DoResetLayout, which raises this event, and the event does the actual
    // measuring. Without this binding the call above would have no effect on the view.
    detail->_OnResetLayout.AddPersistentListener(detail, &MailOpenPanel::ResetThisLayout);
    detail->_OnSetDiffTime.AddPersistentListener(time, [](Text& t, int64_t s) { t.setText(MailAge(s)); });
    detail->_OnSetBanner.AddPersistentListener(bannerText,
                                               [](Text& t, const std::string& url) { t.setText("[banner] " + url); });
    detail->_OnEndDateEvent.AddPersistentListener(endDate,
                                                  [](Text& t, const std::string& d) { t.setText("Until " + d); });
    BindMailAmounts(*detail, amounts);
    // The five action buttons share the place at x -90 with Back beside them at 90. The single
    // Back stands in the middle, for a mail that has no action to offer.
    detail->_DetailCollectButton = MailButton(*detailObject, "DetailCollectButton", "Collect", {-90, -170}, [ref] {
        if (ref) ref->CollectRequest();
    });
    detail->_DetailOpenBoxButton = MailButton(*detailObject, "DetailOpenBoxButton", "Open box", {-90, -170}, [ref] {
        if (ref) ref->CollectRequest();
    });
    detail->_DetailGoButton = MailButton(*detailObject, "DetailGoButton", "Go", {-90, -170}, [ref, bingo] {
        if (ref && !LobbyWindowsGoBingo(ref->_MailIndex, bingo, *ref->sceneObject())) ref->GoClick();
    });
    detail->_DetailViewButton = MailButton(*detailObject, "DetailViewButton", "View", {-90, -170}, [ref] {
        if (ref) ref->ViewRequest();
    });
    detail->_DetailDeleteButton = MailButton(*detailObject, "DetailDeleteButton", "Delete", {-90, -170}, [ref] {
        if (ref) ref->DeleteRequest();
    });
    detail->_BackButton = MailButton(*detailObject, "BackButton", "Back", {90, -170}, [ref] {
        if (ref) ref->ClosePanel();
    });
    detail->_SingleBackButton = MailButton(*detailObject, "SingleBackButton", "Back", {0, -170}, [ref] {
        if (ref) ref->ClosePanel();
    });
    detail->_OnCloseDetailDetailPanel.AddPersistentListener(detailObject, &w::HideObject);
    BindMailActions(*detail, request);
    return detail;
}

// A run of the collect-all loop: while it runs, the collects' amounts add up for its summary instead of
// each showing the chest (an answer's missing amount comes as -1 and adds nothing).
using LobbyWindowsCollectAllRun = MailCollectAllRun;

// The reward chest a collect shows: its amounts, the mail's title and one item view per item.
void BuildMailChest(SceneObject& window, MailRequest* request, std::shared_ptr<LobbyWindowsCollectAllRun> run) {
    // The chest listens to the rewards of normal and treasure mails. A reward resets it, then its
    // amounts are added to one line and its items are drawn from the pool into `items`. `run` is
    // shared with the collect-all code and tells the chest when to keep quiet.
    SceneObject* chestObject = w::Panel(window, "Chest", {560, 400}, false);
    chestObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(70, 50, 30));
    w::Backdrop(*chestObject);  // it opens over the rows and the detail view
    auto* chest = chestObject->AddComponent<MailChest>();
    Text* title = WindowLabel(*chestObject, "Title", {0, 160}, {500, 40});
    Text* amounts = WindowLabel(*chestObject, "Amounts", {0, 115}, {500, 40});
    SceneObject* items = WindowList(*chestObject, "Items", {0, -20}, {420, 200}, 4);
    SceneObject* poolObject = chestObject->CreateChild("RewardTemplates");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    // The template is filed under the name the chest itself asks the pool for, so the two cannot
    // drift apart.
    AddPoolTemplate(poolObject->transform(), chest->_sampleItemName, BuildMailReward);
    chest->_prefabObjectPool = pool;
    chest->_root = items;
    auto line = std::make_shared<LobbyWindowsAmounts>(amounts, "You got ");
    // Two things are cleared at each reset: the amounts line and the item views. Leaving out
    // either would mix the last mail's reward into the new one.
    chest->_OnReset.AddPersistentListener(amounts, [line](Text&) { line->Reset(); });
    chest->_OnReset.AddPersistentListener(chest, &MailChest::ResetElement);
    chest->_OnGold.AddPersistentListener(amounts, [line](Text&, double v) { line->Add("Gold", v); });
    chest->_OnChip.AddPersistentListener(amounts, [line](Text&, double v) { line->Add("Chips", v); });
    chest->_OnDiamod.AddPersistentListener(amounts, [line](Text&, int64_t v) { line->Add("Diamonds", v); });
    chest->_OnEPoint.AddPersistentListener(amounts, [line](Text&, double v) { line->Add("Points", v); });
    chest->_OnGemEvent.AddPersistentListener(amounts, [line](Text&, double v) { line->Add("Gems", v); });
    chest->_OnTitle.AddPersistentListener(title, &Text::setText);
    WindowButton(*chestObject, "ChestClose", "OK", {0, -160}, {140, 50},
                 [chestObject] { chestObject->SetActive(false); });
    if (!request) return;
    auto show = [run](MailChest& c, const MailRewardTotalData& reward) {
        // During a collect-all run rewards are only added up, so the chest does not pop up for
        // each mail. Otherwise it is raised and made active before SetPresent fills it.
        if (run->running) return;
        c.sceneObject()->transform()->SetAsLastSibling();
        c.sceneObject()->SetActive(true);
        c.SetPresent(reward);
    };
    request->_OnReceiveNormalReward.AddPersistentListener(chest, show);
    request->_OnReceiveTreasureReward.AddPersistentListener(chest, show);
}

// The collect-all button and the summary of its run: the loop collects the mails one by one (the rows'
// buttons locked meanwhile), then the summary shows what the run brought; a press anywhere on it, or its
// button, closes it.
void BuildMailCollectAll(SceneObject& window, MailProxy& mail, MailRequest* request, MailPanel* shell,
                         std::shared_ptr<LobbyWindowsCollectAllRun> run) {
    // Three parts work together: the button starts the proxy's loop, the request's collect events
    // feed the totals in `run`, and the shell's control event marks the start and the end of the
    // loop. The chest reads the same `run` to stay closed meanwhile.
    Ref<MailProxy> mailRef(&mail);
    platform::Button* collectAll =
        WindowButton(window, "CollectAllButton", "Collect all", {380, 310}, {160, 60}, [mailRef] {
            if (mailRef) mailRef->CollectAllContinue();
        });
    SceneObject* summaryObject = w::Panel(window, "CollectAll", {560, 300}, false);
    summaryObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 60, 40));
    w::Backdrop(*summaryObject);
    auto* summary = summaryObject->AddComponent<MailCollectAllPanel>();
    summaryObject->AddComponent<MailCollectSkip>()->_OnClick.AddPersistentListener(summaryObject, &w::HideObject);
    Text* amounts = WindowLabel(*summaryObject, "Amounts", {0, 90}, {520, 40});
    auto line = std::make_shared<LobbyWindowsAmounts>(amounts, "Collected ");
    // Raised before the single amounts, so "Nothing to collect" is a default that the first
    // positive amount overwrites. Chips 500 and gold 0 end as "Collected Chips 500"; with all
    // three at 0 the default stays.
    summary->_OnReceiveAll.AddPersistentListener(amounts, [line](Text& t) {
        line->Reset();
        t.setText("Nothing to collect");
    });
    // Makes a listener for one currency that ignores zero and negative amounts, so a currency that
    // brought nothing is not listed.
    auto add = [line](const char* name) {
        return [line, name](Text&, double v) {
            if (v > 0) line->Add(name, v);
        };
    };
    summary->_OnReceiveChip.AddPersistentListener(amounts, add("Chips"));
    summary->_OnReceiveGold.AddPersistentListener(amounts, add("Gold"));
    summary->_OnReceiveDiamond.AddPersistentListener(amounts, [line](Text&, int64_t v) {
        if (v > 0) line->Add("Diamonds", static_cast<double>(v));
    });
    WindowButton(*summaryObject, "CollectAllClose", "OK", {0, -100}, {140, 50},
                 [summaryObject] { summaryObject->SetActive(false); });
    if (request) {
        // These amounts count only while a run is on; a single collect outside a run passes by
        // here and is shown by the chest.
        request->_OnCollectChip.AddPersistentListener(summary, [run](MailCollectAllPanel&, double v) {
            if (run->running) run->AddChip(v);
        });
        request->_OnCollectGold.AddPersistentListener(summary, [run](MailCollectAllPanel&, double v) {
            if (run->running) run->AddGold(v);
        });
        request->_OnCollectDiamond.AddPersistentListener(summary, [run](MailCollectAllPanel&, int64_t v) {
            if (run->running) run->AddDiamond(v);
        });
    }
    // Without the shell the button still starts the loop, but nothing locks the buttons, starts
    // the totals or shows the summary.
    if (!shell) return;
    shell->_OnMailControl.AddPersistentListener(
        collectAll, [](platform::Button& b, bool collecting) { b.setInteractable(!collecting); });
    // the loop tells the shell at each of its steps; its first starts the run, its end shows the summary
    shell->_OnMailControl.AddPersistentListener(summary, [run](MailCollectAllPanel& p, bool collecting) {
        if (collecting) {
            // The loop reports `true` at each of its steps. The first sets fresh totals and marks
            // the run; the later ones find it running and must leave the totals alone.
            if (!run->running) *run = LobbyWindowsCollectAllRun{true};
            return;
        }
        // An end without a started run is ignored, so no empty summary comes up, not even when the
        // end is reported twice.
        if (!run->running) return;
        // The run is over before the summary shows, so the next single collect opens the chest
        // again. The totals stay readable in `run` until the next start replaces them.
        run->running = false;
        p.sceneObject()->transform()->SetAsLastSibling();
        p.sceneObject()->SetActive(true);
        p.SetReceiveData(platform::Json{{"chip", run->chip}, {"gold", run->gold}, {"diamond", run->diamond}});
    });
}

// Rows are kept by name and used again: index 2 is "Mail2", made on first need and found
// afterwards. As the list asks in ascending order, new rows also end up as children in index
// order, which the hiding of surplus rows depends on.
SceneObject* MailRowAt(SceneObject& rows, int32_t index) {
    const std::string name = "Mail" + std::to_string(index);
    if (platform::Transform* t = rows.transform()->Find(name)) return t->sceneObject();
    SceneObject* row = rows.CreateChild(name);
    platform::EnsureRectTransform(*row)->setSizeDelta({740, 56});
    row->AddComponent<MailItem>();
    return row;
}

// The names of the free-spin entry types, by type.
constexpr const char* kLobbyWindowsFreeSpinTypes[] = {"All games, max bet", "One game, max bet", "All games, min bet",
                                                      "One game, min bet"};

// "remaining/total" of a free-spin entry on a text, from its two count events.
void BindFreeSpinCounts(Text* count, IntEvent& remaining, IntEvent& total) {
    // Both numbers start at 0, and each event rewrites the line with what is known by then.
    // Remaining 3 shows "3/0", and a total of 10 after it gives "3/10"; the order of the two
    // events makes no difference to the result.
    auto counts = std::make_shared<std::pair<int32_t, int32_t>>();
    auto show = [counts](Text& t) { t.setText(std::to_string(counts->first) + "/" + std::to_string(counts->second)); };
    remaining.AddPersistentListener(count, [counts, show](Text& t, int32_t v) {
        counts->first = v;
        show(t);
    });
    total.AddPersistentListener(count, [counts, show](Text& t, int32_t v) {
        counts->second = v;
        show(t);
    });
}

// The mail window's free-spin strip: the player's free-spin box entries, one view each, as the box's
// list arrives.
constexpr int kLobbyWindowsMailFreeSpins = 3;

void BuildMailFreeSpins(SceneObject& window) {
    SceneObject* strip = window.CreateChild("FreeSpin");
    platform::RectTransform* stripRect = platform::EnsureRectTransform(*strip);
    stripRect->setSizeDelta({760, 40});
    stripRect->setAnchoredPosition({-230, -325});
    std::vector<Ref<MailFreeSpin>> views;
    // The views stand at x -255, 0 and 255 with a width of 250, which leaves a gap of 5 and ends
    // exactly at the strip's edges of -380 and 380. More than three would not fit.
    for (int i = 0; i < kLobbyWindowsMailFreeSpins; ++i) {
        SceneObject* entry = strip->CreateChild("Entry" + std::to_string(i));
        platform::RectTransform* rect = platform::EnsureRectTransform(*entry);
        rect->setSizeDelta({250, 40});
        rect->setAnchoredPosition({-255.0f + 255.0f * i, 0});
        auto* view = entry->AddComponent<MailFreeSpin>();
        Text* kind = WindowLabel(*entry, "Type", {0, 10}, {250, 20});
        Text* where = WindowLabel(*entry, "Room", {-60, -10}, {130, 20});
        Text* count = WindowLabel(*entry, "Count", {70, -10}, {110, 20});
        view->_OnFreeSpinTypeReset.AddPersistentListener(kind, [](Text& t) { t.setText(""); });
        // The loop follows the view's number of type events and picks names by that index, so the
        // name table has to have at least as many entries.
        for (size_t k = 0; k < view->_OnFreeSpinType.size(); ++k)
            view->_OnFreeSpinType[k].AddPersistentListener(
                kind, [name = std::string(kLobbyWindowsFreeSpinTypes[k])](Text& t) { t.setText(name); });
        // the room by its name, as the free-spin box names it ("Novice room")
        view->_OnRoomTypeName.AddPersistentListener(
            where, [](Text& t, int32_t room) { t.setText(FreeSpinBoxItem::RoomName(room)); });
        BindFreeSpinCounts(count, view->_OnCurTime, view->_OnMaxTime);
        entry->SetActive(false);
        views.emplace_back(view);
    }
    if (!FreeSpinBoxProxy::IsExist()) return;
    auto* request = FreeSpinBoxProxy::Instance()->sceneObject()->GetComponent<FreeSpinBoxRequest>();
    if (!request) return;
    // Runs each time the free-spin list has arrived. Views beyond the list are hidden and entries
    // beyond the third are not shown: two entries fill views 0 and 1 and hide view 2.
    request->_OnInitEnd.AddPersistentListener(strip, [views](SceneObject&) {
        if (!FreeSpinBoxProxy::IsExist()) return;
        const auto& entries = FreeSpinBoxProxy::Instance()->FreeSpinPlayInfoDic();
        for (size_t i = 0; i < views.size(); ++i) {
            if (!views[i]) continue;
            views[i]->sceneObject()->SetActive(i < entries.size());
            if (i < entries.size()) views[i]->SetFreeSpinData(entries[i]);
        }
    });
}

// The mail window's tabs: its opening ("mail") shows the window on the mail tab, whose choice draws the
// rows and asks for the list and the free-spin box; the presents tab opens the player's present box
// ("presentBox"), over the window.
void BindMailTabs(SceneObject& window, MailDownloadCtrl& gate, SceneObject& rows,
                  std::function<void(SceneObject&)> openMail) {
    auto* tabs = window.AddComponent<PageControl>();
    // Both lists need their two places before a tab's events are bound by index below.
    tabs->BunntoClickEvent.resize(2);
    tabs->_OnBeforeClickClosePage.resize(2);
    Ref<PageControl> tabsRef(tabs);
    const std::pair<const char*, const char*> captions[] = {{"MailTab", "Mail"}, {"PresentTab", "Presents"}};
    for (int i = 0; i < 2; ++i)
        tabs->_button.emplace_back(WindowButton(window, captions[i].first, captions[i].second,
                                                {-120.0f + 160.0f * i, 310}, {150, 56}, [tabsRef, i] {
                                                    if (tabsRef) tabsRef->ButtonClickAndRunEvent(i);
                                                }));
    // Comes before the tab's own event, so the window is in front and active by the time the rows
    // are drawn.
    tabs->_OnPreOpenButtonEvent.AddPersistentListener(&window, [](SceneObject& w) {
        w.transform()->SetAsLastSibling();
        w.SetActive(true);
    });
    // The mail tab draws what is already known and asks for news in the same step; the free-spin
    // list is asked for separately and fills the strip when it comes.
    tabs->BunntoClickEvent[0].AddPersistentListener(&rows, [openMail](SceneObject& r) {
        openMail(r);
        if (!FreeSpinBoxProxy::IsExist()) return;
        if (auto* request = FreeSpinBoxProxy::Instance()->sceneObject()->GetComponent<FreeSpinBoxRequest>())
            request->InitFreeSpinBoxListRequest();
    });
    Ref<MailDownloadCtrl> gateRef(&gate);
    tabs->BunntoClickEvent[1].AddPersistentListener(tabs, [gateRef](PageControl& t) {
        if (gateRef) gateRef->OpenSystemByEventString("presentBox");
        t.PageButtonInit(0);  // the rows stay the window's page: the presents tab opens the box again
    });
    BuildMailFreeSpins(window);
    // the player's present box is the lobby's (its window stands beside the property panel); it shows over
    // the mail window
    platform::Transform* canvas = window.transform()->parent();
    platform::Transform* presents = canvas ? canvas->Find("PresentBox") : nullptr;
    auto* box = presents ? presents->sceneObject()->GetComponent<PresentBoxProxy>() : nullptr;
    // The mail tab is fully wired by now, so a lobby without a present box loses just the presents
    // part; the gap is written to the log.
    if (!box) {
        Debug::LogError("lobby windows: no present box for the mail window");
        return;
    }
    gate._presentBoxProxy = Ref<PresentBoxProxy>(box);
    // Each answer of the present box lifts it above the mail window. Without this, the box would
    // open behind the window that called it.
    box->_OnPresentBoxMainDataEvent.AddPersistentListener(
        presents->sceneObject(), [](SceneObject& o, const PresentBoxMainData&) { o.transform()->SetAsLastSibling(); });
}

void BindMailWindow(SceneObject& window, MailDownloadCtrl& gate, Ref<MailProxyDownloadCtrl> bingo) {
    SceneObject* rows = window.transform()->Find("Rows")->sceneObject();
    Text* empty = window.transform()->Find("Empty")->sceneObject()->GetComponent<Text>();
    Ref<SceneObject> windowRef(&window);
    WindowButton(window, "CloseButton", "Close", {560, 310}, {140, 60}, [windowRef] {
        if (windowRef) windowRef->SetActive(false);
    });
    // Without the mail model the window can be opened and closed but stays empty. The close button
    // is made before this check for that reason.
    MailProxy* mail = MailProxy::IsExist() ? MailProxy::Instance() : nullptr;
    if (!mail) return;
    // The request and the shell sit on the model's object, and either may be missing. The builders
    // below take the null and leave out the part that needs it.
    MailRequest* request = mail->sceneObject()->GetComponent<MailRequest>();
    MailPanel* shell = mail->sceneObject()->GetComponent<MailPanel>();
    MailOpenPanel* detail = BuildMailDetail(window, request, bingo);
    // One run shared by the chest and the collect-all button. Both must hold the same object, as
    // the flag set by one is what silences the other.
    auto run = std::make_shared<LobbyWindowsCollectAllRun>();
    BuildMailChest(window, request, run);
    BuildMailCollectAll(window, *mail, request, shell, run);
    if (shell) {
        shell->_OnShowMail.AddPersistentListener(empty, [](Text& t) { t.setText(""); });
        // the shown list's board is laid out at once
        shell->_BoardPanel = Ref<SceneObject>(rows);
        shell->_OnShowMail.AddPersistentListener(shell, &MailPanel::ResetViewport);
        shell->_OnShowEmptyMail.AddPersistentListener(empty, [](Text& t) { t.setText("No mail"); });
        // While the loop collects, the rows' buttons are locked, inactive ones included, so that
        // the player cannot collect or delete a mail the loop is about to take. The end of the
        // loop unlocks them.
        shell->_OnMailControl.AddPersistentListener(rows, [](SceneObject& r, bool collecting) {
            for (auto* b : r.GetComponentsInChildren<platform::Button>(true)) b->setInteractable(!collecting);
        });
    }
    Ref<MailOpenPanel> detailRef(detail);
    Ref<MailPanel> shellRef(shell);
    // Each mail of the list on its row; both sides of the row are asked, so that the one of its kind shows.
    auto draw = [detailRef, shellRef, bingo, request = Ref<MailRequest>(request)](SceneObject& r) {
        if (!MailProxy::IsExist()) return;
        const int32_t count = static_cast<int32_t>(MailProxy::Instance()->MailDataList().size());
        for (int32_t i = 0; i < count; ++i) {
            SceneObject* row = MailRowAt(r, i);
            // The two sides are built the first time a row is used and kept from then on. Binding
            // the actions inside this branch matters: done at each draw, a single tap would send
            // its request several times.
            if (!row->transform()->Find("Mail01")) {
                for (MailItemPanel* side : {BuildMailItem(*row, "Mail01", false, bingo),
                                            BuildMailItem(*row, "Mail02_Special", true, bingo)}) {
                    BindMailActions(*side, request.get());
                    side->_OnOpenDetailPanelClick.AddPersistentListener(
                        side, [detailRef](MailItemPanel&, int32_t index) {
                            if (!detailRef || !MailProxy::IsExist()) return;
                            // A tap on a row fills the detail view with the mail at that index,
                            // and the mail then counts as read.
                            detailRef->GetDate(index);
                            // the first opening marks the mail read, on the server too
                            MailProxy::Instance()->DoSendServerRead(index);
                            MailProxy::Instance()->SetIsReadInClient(index);
                        });
                }
            }
            row->SetActive(true);
            // Each side gets the index and checks the kind of the mail itself: the normal side
            // through GetDate, the special one through GetSpDate.
            row->transform()->Find("Mail01")->sceneObject()->GetComponent<MailItemPanel>()->GetDate(i);
            row->transform()->Find("Mail02_Special")->sceneObject()->GetComponent<MailItemPanel>()->GetSpDate(i);
        }
        // Surplus rows are hidden, not destroyed, and serve again when the list grows. If five
        // mails become three, the children 3 and 4 are hidden.
        for (int i = 0; i < r.childCount(); ++i)
            if (i >= count) r.child(i)->SetActive(false);
        // the detail view follows its mail (its buttons after a collect), and closes when it is gone
        if (detailRef && detailRef->sceneObject()->activeSelf()) {
            if (MailProxy::Instance()->MailAt(detailRef->_MailIndex)) {
                detailRef->GetDate(detailRef->_MailIndex);
            } else {
                detailRef->ClosePanel();
            }
        }
        // Called last, once the rows are up to date; the shell then reports a shown list or an
        // empty one, and the "No mail" text follows.
        if (shellRef) shellRef->ShowMailPanel();
    };
    // Both kinds of reload are drawn in the same way. The row objects stay where they are, so a
    // redraw does not build the list from scratch.
    mail->_OnReloadItmesBoard.AddPersistentListener(rows, draw);
    mail->_OnReloadItmesBoardWithOldPos.AddPersistentListener(rows, draw);
    // The known mails are drawn at once and the request goes out after that; its answer leads to a
    // reload, which draws the list again with what is new.
    BindMailTabs(window, gate, *rows, [draw, request = Ref<MailRequest>(request)](SceneObject& r) {
        draw(r);
        if (request) request->GetMailListRequest();
    });
}

// ---- the free-spin box ----

constexpr int kLobbyWindowsFreeSpinRows = 8;

void BuildFreeSpinWindow(SceneObject& root) {
    WindowPanel(root, "Free spins");
    // under the page tabs (at y 200) and over the VIP note (at -280)
    WindowList(root, "Rows", {0, -55}, {1000, 400}, 6);
}

void BuildFreeSpinItem(SceneObject& row, FreeSpinBoxProxy* box) {
    platform::EnsureRectTransform(row)->setSizeDelta({1000, 48});
    // The item takes an entry by index and raises the events for type, counts and use. The use
    // button calls the item, and the item hands the index to the box.
    auto* item = row.AddComponent<FreeSpinBoxItem>();
    Text* kind = WindowLabel(row, "Type", {-330, 0}, {300, 44});
    Text* game = WindowLabel(row, "Game", {-60, 0}, {200, 44});
    Text* count = WindowLabel(row, "Count", {110, 0}, {120, 44});
    for (size_t t = 0; t < item->_OnFreeSpinType.size(); ++t)
        item->_OnFreeSpinType[t].AddPersistentListener(
            kind, [name = std::string(kLobbyWindowsFreeSpinTypes[t])](Text& x) { x.setText(name); });
    BindFreeSpinCounts(count, item->_OnRemainCount, item->_OnMAxCount);
    Ref<FreeSpinBoxItem> ref(item);
    // The game's name has no event of its own, so it is written when the type is reset. The entry
    // is read by the item's index, which therefore has to be set before the reset is raised. A
    // missing entry clears the text, kAllGames reads "Every game" and a game type "12" reads "Game
    // 12".
    item->_OnFreeSpinTypeReset.AddPersistentListener(game, [ref](Text& t) {
        auto entry = ref && FreeSpinBoxProxy::IsExist() ? FreeSpinBoxProxy::Instance()->GetShowTypeInfo(ref->_itemIndex)
                                                        : std::nullopt;
        t.setText(!entry                                           ? ""
                  : entry->gameType == FreeSpinBoxProxy::kAllGames ? "Every game"
                                                                   : "Game " + entry->gameType);
    });
    SceneObject* use = WindowButton(row, "UseButton", "Use", {290, 0}, {120, 44}, [ref] {
                           if (ref) ref->ClickUse();
                       })->sceneObject();
    item->_OnUse.AddPersistentListener(use, &w::ShowObject);
    item->_OnNoUse.AddPersistentListener(use, &w::HideObject);
    WindowButton(row, "InfoButton", "?", {420, 0}, {60, 44}, [ref] {
        if (ref) ref->ClickInfo();
    });
    // Without a box the row can be drawn, but its use button has no receiver.
    if (box) item->_OnUseFreeSpinEvent.AddPersistentListener(box, &FreeSpinBoxProxy::ClickUseFreeSpinByIndex);
}

void BindFreeSpinWindow(SceneObject& window, LobbyWindowDownloadCtrl& gate) {
    SceneObject* rows = window.transform()->Find("Rows")->sceneObject();
    // The panel shows and hides the window and makes the page's checks, the proxy holds the
    // entries, and `items` are the rows. A page is shown by a tab, by the proxy's page event or by
    // the arrival of the server's list, and all three go through `showPage`.
    auto* panel = window.AddComponent<FreeSpinBoxPanel>();
    panel->_OnOpenPanel.AddPersistentListener(&window, &w::ShowObject);
    panel->_OnClosePanel.AddPersistentListener(&window, &w::HideObject);
    Ref<FreeSpinBoxPanel> panelRef(panel);
    WindowButton(window, "CloseButton", "Close", {560, 310}, {140, 60}, [panelRef] {
        if (panelRef) panelRef->ClosePanel();
    });
    // the window's notes: entries are played inside a machine; an empty page; the VIP page's level
    Text* where = WindowLabel(window, "UseNote", {0, 250}, {700, 40});
    // The note depends on where the player is: inside a machine it is cleared, in the lobby it
    // says where the spins can be used. CheckCanUse raises one of the two events for each page.
    panel->_OnCanNotUse.AddPersistentListener(where,
                                              [](Text& t) { t.setText("Free spins are played inside a machine"); });
    panel->_OnCanUse.AddPersistentListener(where, [](Text& t) { t.setText(""); });
    Text* empty = WindowLabel(window, "Empty", {0, 0}, {600, 40});
    panel->_OnListEmpty.AddPersistentListener(empty, [](Text& t) { t.setText("No free spins on this page"); });
    panel->_OnListNotEmpty.AddPersistentListener(empty, [](Text& t) { t.setText(""); });
    Text* vip = WindowLabel(window, "VipNote", {0, -280}, {600, 40});
    panel->_OnVipLevelOk.AddPersistentListener(vip, [](Text& t) { t.setText(""); });
    panel->_OnVipLevelNotOk.AddPersistentListener(vip, [](Text& t) {
        t.setText("This room's free spins need VIP " + std::to_string(FreeSpinBoxProxy::kVipPageLevel));
    });
    // The notes and the close button are in place by now; the rows and the page tabs need the box
    // and are left out without it.
    if (!FreeSpinBoxProxy::IsExist()) return;
    FreeSpinBoxProxy* box = FreeSpinBoxProxy::Instance();
    std::vector<Ref<FreeSpinBoxItem>> items;
    // The rows are made once and refilled page by page. A page can thus show at most eight
    // entries.
    for (int i = 0; i < kLobbyWindowsFreeSpinRows; ++i) {
        SceneObject* row = rows->CreateChild("Item" + std::to_string(i));
        BuildFreeSpinItem(*row, box);
        row->SetActive(false);
        items.emplace_back(row->GetComponent<FreeSpinBoxItem>());
    }
    // A page: the entries of one room on the rows, then the window's checks.
    auto showPage = [items](FreeSpinBoxPanel& p, int32_t room) {
        if (!FreeSpinBoxProxy::IsExist()) return;
        FreeSpinBoxProxy* proxy = FreeSpinBoxProxy::Instance();
        // The page is set first, then its entries are selected, then they are counted; the list
        // read in the next step is the result of these calls. Reading it earlier would give the
        // rows of the page before.
        proxy->CurrentPage(room);
        proxy->SetShowRoomTypePlayListInfo(room);
        proxy->SetDynamicCount();
        const size_t shown = proxy->FreeSpinPlayShowInfoDic().size();
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            items[i]->sceneObject()->SetActive(i < shown);
            // Hidden rows get their index as well, so that they do not hold on to an entry of the
            // last page.
            items[i]->SetData(static_cast<int32_t>(i));
        }
        // The checks come after the page has been set, since they judge the entries and the room
        // now chosen. Their events write the three notes of the window.
        p.CheckCanUse();
        p.CheckListIsEmpty();
        p.CheckVipLevel();
    };
    // the page tabs: every room, and the entries good in any room
    const std::pair<int32_t, const char*> pages[] = {
        {FreeSpinBoxProxy::kAnyRoom, "Any room"}, {0, "Room 1"}, {1, "Room 2"}, {2, "Room 3"}, {3, "Room 4"}};
    // Five tabs of 150 at steps of 170: x runs -400, -230, -60, 110 and 280, with 20 between
    // neighbours.
    float x = -400;
    for (const auto& [room, caption] : pages) {
        // `room = room` copies the structured binding into the lambda under its own name; a
        // binding itself cannot be captured in this way before C++20.
        WindowButton(window, "Page" + std::to_string(room), caption, {x, 200}, {150, 48},
                     [panelRef, showPage, room = room] {
                         if (panelRef) showPage(*panelRef.get(), room);
                     });
        x += 170;
    }
    box->_OnPageOpenWithIndex.AddPersistentListener(panel, showPage);
    // When the server's list arrives, the page the player is on is drawn again; a tab chosen in
    // the meantime is kept.
    if (auto* request = box->sceneObject()->GetComponent<FreeSpinBoxRequest>())
        request->_OnInitEnd.AddPersistentListener(panel, [showPage](FreeSpinBoxPanel& p) {
            if (FreeSpinBoxProxy::IsExist()) showPage(p, FreeSpinBoxProxy::Instance()->CurrentPage());
        });
    Ref<FreeSpinBoxProxy> boxRef(box);
    // The panel opens, the page of the player's room is shown from what is known, and the request
    // follows. Its answer comes back through `_OnInitEnd` and fills the same page again.
    gate._OnOpen.AddPersistentListener(panel, [boxRef](FreeSpinBoxPanel& p) {
        p.OpenPanel();
        if (!boxRef) return;
        // the player's room first, then the server's list onto it
        boxRef->OpenBoxCurPage();
        if (auto* request = boxRef->sceneObject()->GetComponent<FreeSpinBoxRequest>())
            request->InitFreeSpinBoxListRequest();
    });
}

}  // namespace

// Files the windows' and rows' builders under the names by which gates, pools and proxies ask for
// them. It has to run before the first of those requests; where a class carries its template name
// as a constant, that constant is used so that both sides agree.
void RegisterLobbyWindowTemplates() {
    using platform::PrefabRegistry;
    PrefabRegistry::Register(kLobbyWindowsChatRow, BuildChatRow);
    PrefabRegistry::Register(ChannelsProxy::kButtonTemplate, BuildChannelButton);
    PrefabRegistry::Register(ChatRoomLiteProxy::kLineTemplate, BuildPreviewLine);
    // Four names lead to one builder. The lambda is needed because BuildRankRow takes a second
    // parameter, and its default is lost when the function itself is passed as a callback.
    for (const char* rank : {"ChampionshipRank1", "ChampionshipRank2", "ChampionshipRank3", "ChampionshipRank4"})
        PrefabRegistry::Register(rank, [](SceneObject& root) { BuildRankRow(root); });
    PrefabRegistry::Register("ChampionshipGameEntrance", BuildGameEntrance);
    PrefabRegistry::Register(kChampionshipLayout, BuildChampionshipWindow);
    PrefabRegistry::Register(AchievementContent::kRowTemplate, BuildAchievementRow);
    PrefabRegistry::Register(kAchievementPanel, BuildAchievementWindow);
    PrefabRegistry::Register(MailUIControl::kTemplate, BuildMailRow);
    PrefabRegistry::Register(BannerUIControl::kTemplate, BuildBannerRow);
    PrefabRegistry::Register(kMailMainUI, BuildMailMainWindow);
    PrefabRegistry::Register(kMailPanelWindow, BuildMailWindow);
    PrefabRegistry::Register(kFreeSpinBoxPanel, BuildFreeSpinWindow);
}

void BuildLobbyChatPreview(SceneObject& canvas) {
    // The preview: the last text lines of other players at the lobby's bottom-left; a tap opens the chat.
    SceneObject* preview = canvas.CreateChild(kChatRoomLite);
    platform::RectTransform* rect = platform::EnsureRectTransform(*preview);
    rect->setSizeDelta({290, 56});
    rect->setAnchoredPosition({-490.0f, 231.0f});  // in the upper left corner, above the sample machine's button
    auto* image = preview->AddComponent<platform::Image>();
    image->setColor(platform::Color::FromBytes(20, 20, 40));
    // The button is made without an action. BuildChatPage finds the preview by name later and adds
    // the opening of the chat page.
    preview->AddComponent<platform::Button>()->setTargetGraphic(image);
    SceneObject* lines = WindowList(*preview, "Lines", {0, 0}, {280, 52}, 2);
    auto* lite = preview->AddComponent<ChatRoomLiteProxy>();
    lite->_rect = platform::EnsureRectTransform(*lines);
    SceneObject* roomObject = SceneObject::Find(std::string(kSocialServices) + "/" + kChatRoomProxy);
    // The room has to stand when the preview is built. Without it the preview is shown but gets no
    // lines.
    if (auto* room = roomObject ? roomObject->GetComponent<ChatRoomProxy>() : nullptr)
        room->_OnChatRoomEvent.AddPersistentListener(lite, &ChatRoomLiteProxy::ShowChatLite);
}

// Opens the championship for a given event, for example from a card. The gate is found by the name
// WindowGate gave it; without a gate the call does nothing. A window that is already loaded is
// opened and asked at once, while the first opening stores the request until the window is bound.
void OpenLobbyChampionship(const ChampionshipRpcData& request) {
    SceneObject* gateObject = SceneObject::Find(std::string("LobbyCanvas/") + kChampionshipLayout + "DownloadCtrl");
    auto* gate = gateObject ? gateObject->GetComponent<LobbyWindowDownloadCtrl>() : nullptr;
    if (!gate) return;
    // the gate shows the window and asks for its own event; the request is the event's before it leaves.
    // The first opening waits for the window's bundle: the request goes once the window has opened.
    if (gate->_downloadStatus != SystemDownloadCtrl::eDownloadStatus::Success) {
        PendingChampionshipRequest() = request;
        gate->OpenSystem();
        return;
    }
    // The opening makes the window ask for its standard event first. The request given here goes
    // out after it, so the card's event is the last one asked for.
    gate->OpenSystem();
    platform::Transform* window = gateObject->transform()->parent()->Find(kChampionshipLayout);
    if (auto* proxy = window ? window->sceneObject()->GetComponent<ChampionshipProxy>() : nullptr)
        proxy->Initialize(request);
}

// Builds the chat page and the report panel directly and puts gates for the other windows on the
// canvas, so those windows cost nothing until they are first opened. The community panel, the chat
// room service, the preview and the mail button have to be there before, as they are looked up by
// name.
void BuildLobbyWindows(SceneObject& canvas) {
    BuildChatPage(canvas);
    BuildReportPanel(canvas);
    // The slot is static, so a request stored in an earlier lobby could still be waiting; without
    // the reset it would be sent at the first opening in this one.
    PendingChampionshipRequest().reset();
    auto* championship =
        WindowGate<LobbyWindowDownloadCtrl>(canvas, kChampionshipLayout, BindChampionshipWindow, [](SceneObject& window) {
            // Runs after an opening that followed a download. Usually nothing is waiting and the
            // window keeps its standard event. A waiting request is sent once and then cleared, so
            // it is not repeated.
            std::optional<ChampionshipRpcData>& pending = PendingChampionshipRequest();
            if (!pending) return;
            if (auto* proxy = window.GetComponent<ChampionshipProxy>()) proxy->Initialize(*pending);
            pending.reset();
        });
    auto* achievement = WindowGate<AchievementNewDownloadCtrl>(canvas, kAchievementPanel, BindAchievementWindow);
    auto* mailBox = WindowGate<LobbyWindowDownloadCtrl>(canvas, kMailMainUI, BindMailMainWindow);
    // the bingo card's gate: its window stands in the lobby already (the lobby's event windows)
    Ref<MailProxyDownloadCtrl> bingo(WindowGate<MailProxyDownloadCtrl>(canvas, kBingoQuestMainPanel));
    // The bingo gate is handed in through the capture, because a bind function receives just the
    // window and its own gate. It must therefore be made before this one.
    auto* mail = WindowGate<MailDownloadCtrl>(
        canvas, kMailPanelWindow,
        [bingo](SceneObject& window, MailDownloadCtrl& gate) { BindMailWindow(window, gate, bingo); });
    auto* freeSpins = WindowGate<LobbyWindowDownloadCtrl>(canvas, kFreeSpinBoxPanel, BindFreeSpinWindow);

    // a row in the free strip between the game list and the lobby's row of round buttons, to the right
    LobbyWindowButton(canvas, kChampionshipButton, "Champion", {195, -20}, Ref<LobbyWindowDownloadCtrl>(championship));
    platform::Button* achievementButton = WindowButton(canvas, kAchievementButton, "Achieve", {315, -20}, {110, 44},
                                                       [gate = Ref<AchievementNewDownloadCtrl>(achievement)] {
                                                           if (gate) gate->OpenSystem();
                                                       });
    // Done with the achievement gate's button in hand, as the badge hangs on it. This also creates
    // the achievement proxy the window will use later.
    BuildAchievementBadge(canvas, *achievementButton->sceneObject());
    LobbyWindowButton(canvas, kMailBoxButton, "Old mail", {435, -20}, Ref<LobbyWindowDownloadCtrl>(mailBox));
    LobbyWindowButton(canvas, kFreeSpinButton, "Free spin", {555, -20}, Ref<LobbyWindowDownloadCtrl>(freeSpins));
    // The mail button opens the mail box window too.
    if (platform::Transform* button = canvas.transform()->Find("MailButton"))
        if (auto* b = button->sceneObject()->GetComponent<platform::Button>())
            b->onClick().AddListener([gate = Ref<MailDownloadCtrl>(mail)] {
                if (gate) gate->OpenSystemByEventString("mail");
            });
}

}  // namespace scenes
