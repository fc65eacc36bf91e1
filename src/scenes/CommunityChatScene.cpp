/*
 * Builds the community chats on the lobby canvas at run time: service objects, the pages, pickers
 * and tabs that show their data, and the event bindings between them. A tap calls a proxy, and the
 * proxy's events fill labels, rows and dots, so the two sides meet in the listeners bound here.
 * Shared state is the canvas held by CommunityCanvas and the services, found by path under
 * kCommunityServices. BuildLobbyCommunityChats has to run before a chat can open, and its steps
 * keep their order, since later ones look up by name what earlier ones made.
 */
#include "scenes/CommunityChatScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish/net/FishMachineEntry.h"
#include "foundation/core/CountDownTimerManager.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicScrollElementManager.h"
#include "foundation/widgets/ScrollRectContentTool.h"
#include "hall/MachineEntry.h"
#include "lobby/MeLightProxy.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ChatMessageList.h"
#include "scenes/FeatureDownload.h"
#include "scenes/LobbyServices.h"
#include "scenes/LobbyWindowsScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/ProfileFriendsScene.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SocialScene.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "services/realtime/ChatTopicDataBaseProxy.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatList.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/chat/ChatTables.h"
#include "social/chat/CommunityManager.h"
#include "social/chat/EmojiMessage.h"
#include "social/chat/GMChat.h"
#include "social/chat/Interaction.h"
#include "social/chat/PhraseProxy.h"
#include "social/chat/PrivateChatProxy.h"
#include "social/profile/OtherProfileInfoRequest.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::Ref;
using platform::SceneObject;
using platform::Text;

constexpr const char* kCommunityChatRow = "ChatRoomMessageSample";  // the chat room's row template
// The pages that take turns in the panel. ShowCommunityPage and the friend tab hide pages by
// walking this list, so a new page must be added here or it stays visible under the others. The
// emoji and phrase pickers are left out because they lie over a page and are hidden separately.
constexpr const char* kCommunityPages[] = {kChatRoomPage, kFriendPage,      kGMPage,
                                           kChatListPage, kInteractionPage, kPrivateChat};

// A text that shows what a player wrote or the server sent: never rich text, and no tap target.
Text* CommunityLabel(SceneObject& parent, const std::string& name, platform::Vector2 at,
                     platform::Vector2 size = {400, 40}) {
    // The label starts without a text of its own; the listeners that the callers bind to it put
    // the text in later.
    Text* label = w::Label(parent, name, "", at, size);
    label->setSupportRichText(false);
    label->setRaycastTarget(false);
    return label;
}

// A CommunityLabel drawn on the panel's dark pages and rows: light ink, so that it reads there.
Text* CommunityLightLabel(SceneObject& parent, const std::string& name, platform::Vector2 at,
                          platform::Vector2 size = {400, 40}) {
    Text* label = CommunityLabel(parent, name, at, size);
    label->setColor(platform::Color::FromBytes(236, 236, 244));
    return label;
}

// w::Button takes a position but no size, so the size is set on the rectangle afterwards. `click`
// may be an empty function, as for the GM slots, which add their listener once the component it
// calls exists.
platform::Button* CommunityButtonAt(SceneObject& parent, const std::string& name, const std::string& caption,
                                    platform::Vector2 at, platform::Vector2 size, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// A column that neither stretches nor sizes its children in height, so each row keeps the height
// its template sets. With rows 48 high and 4 between them, nine rows take 9 * 48 + 8 * 4 = 464,
// which fits the 480 that both callers give.
SceneObject* CommunityList(SceneObject& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size) {
    SceneObject* list = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*list);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* layout = list->AddComponent<platform::VerticalLayoutGroup>();
    layout->setSpacing(4);
    layout->setChildForceExpandHeight(false);
    layout->setChildControlHeight(false);
    return list;
}

// A red dot in the upper right corner of `owner`, hidden until its event shows it.
SceneObject* CommunityRedDot(SceneObject& owner, platform::Vector2 at) {
    SceneObject* dot = owner.CreateChild(kRedDot);
    platform::RectTransform* rect = platform::EnsureRectTransform(*dot);
    rect->setSizeDelta({18, 18});
    rect->setAnchoredPosition(at);
    auto* image = dot->AddComponent<platform::Image>();
    image->setColor(platform::Color::FromBytes(220, 30, 30));
    // The dot lies over a button's corner; without this it would catch the tap meant for the
    // button.
    image->setRaycastTarget(false);
    dot->SetActive(false);
    return dot;
}

// Gives SetActive the shape of a listener, so that an event carrying a bool can be bound straight
// to an object by this function's address.
void CommunityShow(SceneObject& o, bool shown) {
    o.SetActive(shown);
}

// Looks among the children of `parent` by name and returns null when there is none. Hidden
// children must be found too: ShowCommunityPage gets the page it is about to show from here, while
// that page is still inactive.
SceneObject* CommunityChild(SceneObject& parent, const char* name) {
    platform::Transform* child = parent.transform()->Find(name);
    return child ? child->sceneObject() : nullptr;
}

// Searches by path on each call and returns null when the object or its component is missing. A
// builder that uses it at build time must therefore run after the one that made the service; the
// listeners that call it when they fire have no such limit.
template <class T>
T* CommunityService(const char* name) {
    SceneObject* object = SceneObject::Find(std::string(kCommunityServices) + "/" + name);
    return object ? object->GetComponent<T>() : nullptr;
}

// A service object under "CommunityServices" with its own requester beside it.
template <class T>
T* CommunityProxy(SceneObject& services, const char* name, platform::Ref<RpcRequester>& requester) {
    // The requester goes back through the reference instead of being stored here, because the
    // proxies name their field differently (_RpcRequester, but _rpcRequester in PintopProxy). The
    // caller has to store it before it passes the same variable to the next call, which overwrites
    // it.
    SceneObject* object = services.CreateChild(name);
    SceneObject* requesterObject = object->CreateChild("RpcRequester");
    BuildRpcRequester(*requesterObject);
    requester = platform::Ref<RpcRequester>(requesterObject->GetComponent<RpcRequester>());
    return object->AddComponent<T>();
}

// The send cool-down of one chat sender: its start sets the sender's flag, its end clears it.
template <class P>
void CommunityCoolDown(SceneObject& owner, P* proxy, Event<>& start) {
    // The timer sits on a child of the sender's own object, so each sender cools down by itself: a
    // line sent to a GM does not hold back one in a private chat.
    auto* timer = owner.CreateChild(kChatSendTimer)->AddComponent<CountDownTimerManager>();
    Ref<P> ref(proxy);
    start.AddPersistentListener(timer, [ref](CountDownTimerManager& t) {
        // The flag goes up before the timer starts, so that even an end raised at once would come
        // after it and clear it. The time is set anew at each start, which gives a full cool-down
        // again.
        if (ref) ref->IsCountingDown(true);
        t.setCountDownTime(kChatSendCoolDownSeconds);
        t.TimerStart();
    });
    timer->_OnTimeEnd.AddPersistentListener(proxy, [](P& p) { p.IsCountingDown(false); });
}

// A conversation's rows: every message the conversation keeps on a recycling chat list on a view of
// `size` at `at`, each row reading its message from the conversation by index (`fill`); a taken message
// is added at the bottom, which the view follows.
template <class P>
SceneObject* CommunityConversationRows(SceneObject& parent, platform::Vector2 at, platform::Vector2 size, P* proxy,
                                       void (ChatRoomMessage::*fill)(size_t)) {
    // The name matters: OpenCommunityPrivateChat and the panel's close button find the private
    // chat's view by "Rows" to empty it.
    SceneObject* rows = parent.CreateChild("Rows");
    platform::RectTransform* rect = platform::EnsureRectTransform(*rows);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    const ChatMessageList list = BuildChatMessageList(*rows, "Content", [fill](ChatRoomMessage& row, int32_t index) {
        // The list counts in int32_t and the chat in size_t. Without the test an index of -1 would
        // turn into the largest size_t and ask for a message far past the end.
        if (index >= 0) (row.*fill)(static_cast<size_t>(index));
    });
    proxy->_ScrollRectContentTool = list.tool;
    // The size is read when the event fires, so the proxy must have put the message into its list
    // before raising it. With five messages kept, ChatMessageListAdd takes index 4 as the new one;
    // raised too early, the event would measure the message before it.
    proxy->_OnChatRoomEvent.AddPersistentListener(
        proxy, [list](P& p, const ChatRoomData&) { ChatMessageListAdd(list, p.ChatRoomDataList().size(), true); });
    return rows;
}

// A conversation's rows emptied (the conversation dropped its messages).
void CommunityClearRows(SceneObject* rows) {
    // The list's handle is put together again from the two components on the view, so callers need
    // to keep no more than the object. This drops rows and heights and leaves the messages alone;
    // those go by the proxy's DestroyChatRoomDataList, and closing a conversation needs both.
    if (!rows) return;
    ChatMessageListClear(
        {rows->GetComponent<ScrollRectContentTool>(), rows->GetComponent<DynamicScrollElementManager>()});
}

// A child of the lobby canvas by name, hidden or shown (a path finds shown objects only).
Ref<SceneObject>& CommunityCanvas() {
    // Empty until BuildLobbyCommunityChats sets it. Until then CommunityCanvasChild returns null,
    // and the openings that go through it do nothing.
    static Ref<SceneObject> canvas;  // the lobby canvas the chats were built on
    return canvas;
}

SceneObject* CommunityCanvasChild(const char* name) {
    SceneObject* canvas = CommunityCanvas().get();
    return canvas ? CommunityChild(*canvas, name) : nullptr;
}

SceneObject* CommunityPanelObject() {
    return CommunityCanvasChild(kCommunityPanel);
}

// Shows one page of the community panel (null: none of these), hides the others and the pickers.
void ShowCommunityPage(const char* shown, eCommunityStatus status) {
    // Without a panel the current page is not set either, so the manager does not take a page for
    // shown that nobody sees.
    SceneObject* panel = CommunityPanelObject();
    if (!panel) return;
    // The names are compared as strings, since two equal char pointers would be a matter of luck.
    // A null `shown` makes the test false for each page and hides them all.
    for (const char* page : kCommunityPages)
        if (SceneObject* o = CommunityChild(*panel, page)) o->SetActive(shown && std::string(page) == shown);
    for (const char* picker : {kEmojiPanel, kPhrasePanel})
        if (SceneObject* o = CommunityChild(*panel, picker)) o->SetActive(false);
    // The manager hears of the page after the objects have switched. Callers pass eNone for the
    // private chat and the interaction page.
    if (CommunityManager::IsExist()) CommunityManager::Instance()->SetCurPage(static_cast<int32_t>(status));
}

// The send row of a chat window: the input, the send button, the emoji and phrase pickers' buttons.
void CommunitySendRow(SceneObject& window, float y, std::function<void(const std::string&)> send,
                      std::function<void()> emoji, std::function<void()> phrase) {
    // Offsets are from the window's centre, and the four parts lie side by side without touching:
    // the input covers -560 to 40, Send 90 to 250, Emoji 265 to 395, Phrase 405 to 535. A wider
    // part needs its neighbours moved.
    platform::InputField* input = w::Input(window, "Input", {-260, y});
    platform::EnsureRectTransform(*input->sceneObject())->setSizeDelta({600, 64});
    // Tags that a player types are shown as the characters they are, as in the labels that later
    // show the line.
    input->textComponent()->setSupportRichText(false);
    CommunityButtonAt(window, "SendButton", "Send", {170, y}, {160, 60}, [input, send] {
        std::string text = input->text();
        // An empty input sends nothing, so the callers' send functions are never handed an empty
        // text.
        if (!text.empty()) send(text);
        input->setText("");
    });
    CommunityButtonAt(window, "EmojiButton", "Emoji", {330, y}, {130, 60}, std::move(emoji));
    CommunityButtonAt(window, "PhraseButton", "Phrase", {470, y}, {130, 60}, std::move(phrase));
}

// ---- the templates ----

void BuildChatListRow(SceneObject& root) {
    // Builds one row on an empty root when the chat list asks for its template. The components are
    // wired to each other here; the conversation's data comes later through the row's events.
    platform::EnsureRectTransform(root)->setSizeDelta({1160, 48});
    auto* background = root.AddComponent<platform::Image>();
    auto* row = root.AddComponent<ChatListElement>();
    // One entry for each of the two looks, which differ in the background colour. The colour is
    // worked out outside the listener and captured by value, since the listener runs long after
    // the loop has ended.
    for (auto status : {ChatListElement::eChatShowType::even, ChatListElement::eChatShowType::odd}) {
        ChatListElement::ChatShowTypeEvent entry;
        entry.Status = status;
        const auto color = status == ChatListElement::eChatShowType::even ? platform::Color::FromBytes(44, 50, 80)
                                                                          : platform::Color::FromBytes(36, 40, 66);
        entry.OnLayout->AddPersistentListener(background, [color](platform::Image& i) { i.setColor(color); });
        row->_OnStateEvents.push_back(entry);
    }
    // The columns fill the row from left to right, measured from its centre: nickname -570 to
    // -350, message -330 to 170, time 180 to 280, then the buttons 290 to 390, 400 to 500 and 505
    // to 575. The row itself ends at 580, so nothing can be widened without moving the rest.
    row->_OnNickName.AddPersistentListener(CommunityLightLabel(root, "NickName", {-460, 0}, {220, 44}), &Text::setText);
    row->_OnMessage.AddPersistentListener(CommunityLightLabel(root, "Message", {-80, 0}, {500, 44}), &Text::setText);
    row->_OnTime.AddPersistentListener(CommunityLightLabel(root, "Time", {230, 0}, {100, 44}), &Text::setText);
    SceneObject* dot = CommunityRedDot(root, {-570, 14});
    row->_OnRedPoint.AddPersistentListener(dot, &CommunityShow);
    // The three clicks hold a Ref and test it before use, so a tap with no row behind it does
    // nothing.
    Ref<ChatListElement> ref(row);
    CommunityButtonAt(root, "OpenButton", "Talk", {340, 0}, {100, 44}, [ref] {
        if (ref) ref->OpenPrivateRoom();
    });
    CommunityButtonAt(root, "ProfileButton", "Profile", {450, 0}, {100, 44}, [ref] {
        if (ref) ref->OpenOtherPlayerInfo();
    });
    CommunityButtonAt(root, "DeleteButton", "Delete", {540, 0}, {70, 44}, [ref] {
        if (ref) ref->DeleteChat();
    });
}

// Same build as the chat list's row, but with one button whose caption, visibility and action
// follow the row's status.
void BuildInteractionRow(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({1160, 48});
    auto* row = root.AddComponent<InteractionElement>();
    row->_OnNickName.AddPersistentListener(CommunityLightLabel(root, "NickName", {-460, 0}, {220, 44}), &Text::setText);
    row->_OnMessage.AddPersistentListener(CommunityLightLabel(root, "Message", {-60, 0}, {560, 44}), &Text::setText);
    Text* ago = CommunityLightLabel(root, "Time", {320, 0}, {160, 44});
    // The event carries an age in seconds, not a point in time. Whole division rounds down: 59
    // gives "0 min ago", 3599 gives "59 min ago", 3600 and 7199 both give "1 h ago". There is no
    // step for days, so 90000 reads "25 h ago".
    row->_OnTime.AddPersistentListener(ago, [](Text& t, int64_t seconds) {
        t.setText(seconds < 3600 ? std::to_string(seconds / 60) + " min ago"
                                 : std::to_string(seconds / 3600) + " h ago");
    });
    Ref<InteractionElement> ref(row);
    // The caption is left for the status listeners below. The click reads the status at the moment
    // of the tap, so one button serves both joining a game and looking at a player.
    platform::Button* action = CommunityButtonAt(root, "ActionButton", "", {500, 0}, {140, 44}, [ref] {
        if (!ref) return;
        if (ref->Status() == InteractionElement::eInteractionElementType::join)
            ref->OnJoinGame();
        else
            ref->OnOpenPlayerInfo();
    });
    Text* caption = action->sceneObject()->GetComponentInChildren<Text>(true);
    using T = InteractionElement::eInteractionElementType;
    // Each status needs its entry, as `none` has to hide the button and the two others have to
    // bring it back. For `none` the caption is set as well, which does no harm on a hidden button.
    for (T type : {T::none, T::join, T::check}) {
        InteractionElement::InteractionElementTypeEvent entry;
        entry.Status = type;
        entry.OnLayout->AddPersistentListener(action->sceneObject(), [type, caption](SceneObject& b) {
            b.SetActive(type != T::none);
            if (caption) caption->setText(type == T::join ? "Join" : "Look");
        });
        row->_OnStateEvents.push_back(entry);
    }
}

// An emoji's button, the cell of its picker's grid.
constexpr platform::Vector2 kCommunityEmojiCell{100, 40};

// One button of a picker's grid, with the picture's name as its caption and a star for the limit
// event. What a tap does beyond SendEmoji is decided by the listeners that BuildEmojiPanel adds in
// _OnItemMade.
void BuildEmojiItem(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta(kCommunityEmojiCell);
    auto* image = root.AddComponent<platform::Image>();
    auto* button = root.AddComponent<platform::Button>();
    button->setTargetGraphic(image);
    auto* item = root.AddComponent<EmojiSpriteElement>();
    // the picture shows as the words of its name (the art has none: "Stamp_sky_8" as "sky 8",
    // "Emoji_free_wink" as "wink"); an unknown emoji shows nothing
    Text* picture = CommunityLabel(root, "Picture", {-4, 0}, {kCommunityEmojiCell.x - 14, kCommunityEmojiCell.y - 4});
    item->_OnEmojiSpriteEvent.AddPersistentListener(picture, [](Text& t, const std::shared_ptr<platform::Sprite>& s) {
        std::string words = s ? s->name() : "";
        // Cuts up to and including the first underscore alone, so the group stays in the name for
        // the next step: "Emoji_free_wink" becomes "free_wink" here, and "Stamp_sky_8" becomes
        // "sky_8".
        if (const size_t kind = words.find('_'); kind != std::string::npos) words.erase(0, kind + 1);
        // Has to come before the underscores turn into blanks, or "free_" would no longer match.
        // It is taken off at the start of the name and nowhere else, so "sky_8" keeps its group.
        if (words.rfind("free_", 0) == 0) words.erase(0, 5);
        std::replace(words.begin(), words.end(), '_', ' ');
        t.setText(words);
    });
    // The star's centre is at 100 / 2 - 6 = 44 and it is 12 wide, so it ends at 50, exactly at the
    // cell's right edge. It is worked out from the cell so that it stays there when the cell's
    // size changes.
    SceneObject* limit = w::Label(root, "Limit", "*", {kCommunityEmojiCell.x / 2 - 6, 8}, {12, 20})->sceneObject();
    item->_OnLimitEvent.AddPersistentListener(limit, &CommunityShow);
    Ref<EmojiSpriteElement> ref(item);
    button->onClick().AddListener([ref] {
        if (ref) ref->SendEmoji();
    });
}

// ---- the pickers ----

void BuildEmojiPanel(SceneObject& community, SceneObject& services) {
    Ref<RpcRequester> requester;
    // The service is made first because the panel's listeners below need it as their target, and
    // because the chat windows built later find it by this name in BindPickers.
    auto* proxy = CommunityProxy<EmojiMessageProxy>(services, "EmojiMessageProxy", requester);
    proxy->_RpcRequester = requester;
    CommunityCoolDown(*proxy->sceneObject(), proxy, proxy->_OnStartTimer);

    SceneObject* panel = w::Panel(community, kEmojiPanel, {900, 420}, false);
    // under the private chat's Profile and Close buttons
    platform::EnsureRectTransform(*panel)->setAnchoredPosition({0, -40});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(50, 40, 80));
    // over the whole conversation, so that none of its rows and buttons shows half covered around it
    w::Backdrop(*panel);
    auto* content = panel->AddComponent<EmojiContent>();
    // The table that turns the emojis' keys into sprites. It has to be set before the first
    // Initialize, which comes with _OnCreateEvent.
    content->_parameter = CommunityEmojiTable();
    // light on the panel's dark plate
    for (platform::Text* title : {w::Label(*panel, "OftenTitle", "Often used", {-330, 170}, {200, 36}),
                                  w::Label(*panel, "FreeTitle", "Free", {-330, 60}, {200, 36}),
                                  w::Label(*panel, "OwnedTitle", "Owned", {-330, -50}, {200, 36})})
        title->setColor(platform::Color::FromBytes(236, 236, 244));
    // each group's emojis in rows of eight at their own size (squeezed into one row, their names ran
    // over each other); the owned ones have two rows
    auto area = [panel](const char* name, float y, int rows) {
        // The height follows from the rows: (40 + 4) * 1 = 44 for the one-row groups and 88 for
        // the owned ones. In width eight cells and seven gaps take 8 * 100 + 7 * 4 = 828 of the
        // 860, so a ninth column would not fit.
        SceneObject* o = panel->CreateChild(name);
        platform::RectTransform* rect = platform::EnsureRectTransform(*o);
        rect->setSizeDelta({860, (kCommunityEmojiCell.y + 4) * static_cast<float>(rows)});
        rect->setAnchoredPosition({0, y});
        auto* grid = o->AddComponent<platform::GridLayoutGroup>();
        grid->setCellSize(kCommunityEmojiCell);
        grid->setSpacing({4, 4});
        grid->setConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(8);
        return rect;
    };
    content->_oftenRect = Ref<platform::RectTransform>(area("Often", 120, 1));
    content->_freeEmojiRect = Ref<platform::RectTransform>(area("Free", 10, 1));
    content->_rect = Ref<platform::RectTransform>(area("Owned", -118, 2));
    Text* tip = CommunityLightLabel(*panel, "Tip", {0, -185}, {600, 30});
    content->_OnMessageTipEvent.AddPersistentListener(
        tip, [](Text& t, bool none) { t.setText(none ? "No emojis owned" : ""); });
    Ref<EmojiMessageProxy> ref(proxy);
    // Called for each emoji button the content makes, since such buttons come and go with every
    // filling and cannot be bound once at build time. Without the proxy the button still gets its
    // name, but a tap reaches nobody.
    content->_OnItemMade = [ref](EmojiSpriteElement& item) {
        item.sceneObject()->setName("Emoji_" + item.emojiInfo().Index + "_" + item.emojiInfo().Key);
        if (!ref) return;
        item._OnOftenEvent.AddPersistentListener(ref.get(), &EmojiMessageProxy::AddOftenEmoji);
        item._OnSendEmojiEvent.AddPersistentListener(ref.get(), &EmojiMessageProxy::SendEmojiMessage);
    };
    proxy->_OnShowUIEvent.AddPersistentListener(panel, [](SceneObject& p, bool shown) {
        // Siblings are drawn in order, so the last one lies on top. The panel moves there at each
        // showing, because the windows built after it would otherwise cover it.
        if (shown) p.transform()->SetAsLastSibling();
        p.SetActive(shown);
    });
    proxy->_OnCreateEvent.AddPersistentListener(content, [](EmojiContent& c, const EmojiMain& main) {
        // The old buttons go first; otherwise a second opening would put the same emojis beside
        // those of the first.
        c.Despawn();
        c.Initialize(main);
    });
    // Closing hides the picker and leaves the conversation under it as it is. The plain pointer is
    // enough here, as the button is a child of the panel it hides.
    CommunityButtonAt(*panel, "CloseButton", "Close", {380, 170}, {110, 50}, [panel] { panel->SetActive(false); });
}

// Works like the emoji picker, but with a fixed set of slots made once here. Each slot both edits
// its phrase and sends it, so it has two ways to the proxy: Save and Send.
void BuildPhrasePanel(SceneObject& community, SceneObject& services) {
    Ref<RpcRequester> requester;
    auto* proxy = CommunityProxy<PhraseProxy>(services, "PhraseProxy", requester);
    proxy->_RpcRequester = requester;
    CommunityCoolDown(*proxy->sceneObject(), proxy, proxy->_OnStartTimer);

    SceneObject* panel = w::Panel(community, kPhrasePanel, {900, 420}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 60, 80));
    w::Backdrop(*panel);
    // The number of slots is taken from the phrase list of a fresh ChatPhrase, so it follows the
    // player's record and is not written down again here. The events are sized before the loop,
    // which runs over them and binds each by its index.
    proxy->_OnInitPhraseEvent.resize(PlayerProxy::ChatPhrase{}.phraseInfo.size());
    Ref<PhraseProxy> ref(proxy);
    for (size_t i = 0; i < proxy->_OnInitPhraseEvent.size(); ++i) {
        SceneObject* slot = panel->CreateChild("Slot" + std::to_string(i));
        platform::RectTransform* rect = platform::EnsureRectTransform(*slot);
        rect->setSizeDelta({860, 60});
        // Slots are 60 high and 66 apart, which puts slot 0 at 130, slot 1 at 64 and slot 4 at
        // -134. The fifth slot's lower edge is at -164 inside a panel that ends at -210; a sixth
        // would reach -230, so more phrases need a taller panel or closer slots.
        rect->setAnchoredPosition({0, 130.0f - 66.0f * static_cast<float>(i)});
        auto* element = slot->AddComponent<PhraseElement>();
        Text* text = CommunityLightLabel(*slot, "Text", {-300, 0}, {240, 50});
        element->_OnPhraseEvent.AddPersistentListener(text, &Text::setText);
        platform::InputField* input = w::Input(*slot, "Input", {20, 0});
        platform::EnsureRectTransform(*input->sceneObject())->setSizeDelta({360, 54});
        input->textComponent()->setSupportRichText(false);
        Ref<PhraseElement> elementRef(element);
        // The text is handed on as typed, with no test here for an empty one. From the element it
        // goes by _OnSavePhraseEvent to the proxy, and from the proxy's event of the same name to
        // the player's record.
        CommunityButtonAt(*slot, "SaveButton", "Save", {270, 0}, {110, 50}, [elementRef, input] {
            if (elementRef) elementRef->SavePhrase(input->text());
            input->setText("");
        });
        platform::Button* sendButton =
            CommunityButtonAt(*slot, "SendButton", "Send", {380, 0}, {100, 50}, [elementRef] {
                if (elementRef) elementRef->SendPhrase();
            });
        // Send can be tapped while the slot holds a phrase and is greyed out otherwise. The flag
        // comes with the slot's filling, so it is set anew whenever the proxy fills the slot.
        element->_OnInitElementUIEvent.AddPersistentListener(
            sendButton, [](platform::Button& b, bool held) { b.setInteractable(held); });
        element->_OnSavePhraseEvent.AddPersistentListener(proxy, &PhraseProxy::SavePhrase);
        element->_OnSendPhrase.AddPersistentListener(proxy, &PhraseProxy::SendPhraseMessage);
        // Event i fills slot i. This pairing is what ties a phrase's place in the record to its
        // place in the panel.
        proxy->_OnInitPhraseEvent[i].AddPersistentListener(element, &PhraseElement::Initialize);
    }
    // an edited phrase is stored in the player's record, saved with it
    proxy->_OnSavePhraseEvent.AddPersistentListener(proxy, [](PhraseProxy&, const PhraseInfo& info) {
        // The record takes the phrase first and is saved second; the other way round the save
        // would store the old phrase. Without a PlayerProxy the edit is not kept.
        if (!PlayerProxy::IsExist()) return;
        PlayerProxy::Instance()->PhraseInfo(info);
        PlayerProxy::Instance()->SaveDataImmediate();
    });
    proxy->_OnShowUIEvent.AddPersistentListener(panel, [](SceneObject& p, bool shown) {
        if (shown) p.transform()->SetAsLastSibling();
        p.SetActive(shown);
    });
    CommunityButtonAt(*panel, "CloseButton", "Close", {380, 180}, {110, 50}, [panel] { panel->SetActive(false); });
}

// Every chat window's two picker events go to the pickers.
void BindPickers(CahtRoomSendMessageEvent& emoji, CahtRoomSendMessageEvent& phrase) {
    // The targets are looked up at once, so both pickers must be built before a window that calls
    // this. If one is missing its event stays unbound, and that window's button simply opens
    // nothing.
    if (auto* e = CommunityService<EmojiMessageProxy>("EmojiMessageProxy"))
        emoji.AddPersistentListener(e, &EmojiMessageProxy::Initialize);
    if (auto* p = CommunityService<PhraseProxy>("PhraseProxy"))
        phrase.AddPersistentListener(p, &PhraseProxy::Initialize);
}

// ---- the private chat ----

void BuildPrivateChat(SceneObject& community, SceneObject& services, ReadToProxy* readTo) {
    // The conversation's path: OpenCommunityPrivateChat calls Initialize on the proxy, the proxy
    // asks the listener for the topic by _OnlistenTopic, the listener's messages go to
    // recvTopicMessage, and each _OnChatRoomEvent of the proxy adds a row.
    Ref<RpcRequester> requester;
    auto* proxy = CommunityProxy<PrivateChatProxy>(services, "PrivateChatProxy", requester);
    proxy->_RpcRequester = requester;
    CommunityCoolDown(*proxy->sceneObject(), proxy, proxy->_OnStartTimer);
    // The private chat has a topic listener of its own, apart from the GM page's. Closing one
    // conversation therefore leaves the other's topic open.
    auto* listener = services.CreateChild("PrivateTopicListener")->AddComponent<ChatTopicDataBaseProxy>();
    listener->_crashKey = "PrivateChatDataBaseProxy";
    proxy->_OnlistenTopic.AddPersistentListener(listener, &ChatTopicDataBaseProxy::ListenTopic);
    proxy->_OnCloseEvent.AddPersistentListener(listener, &ChatTopicDataBaseProxy::CloseTopic);
    listener->_OnChatRoomEvent.AddPersistentListener(proxy, &PrivateChatProxy::recvTopicMessage);
    // Without the read-mark service the chat works as before, but no read marks are sent.
    if (readTo) proxy->_OnReadToEvent.AddPersistentListener(readTo, &ReadToProxy::SendPrivateReadTo);

    SceneObject* window = w::Panel(community, kPrivateChat, {1240, 600}, false);
    platform::EnsureRectTransform(*window)->setAnchoredPosition({0, -40});
    window->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 44, 64));
    Text* partner = CommunityLightLabel(*window, "Partner", {-400, 250}, {360, 44});
    SceneObject* rows =
        CommunityConversationRows(*window, {0, 20}, {1180, 400}, proxy, &ChatRoomMessage::GetPrivateMessageData);
    proxy->_OnStartPrivateChatEvent.AddPersistentListener(partner, [](Text& t, const PrivateChatData& data) {
        t.setText(data.nickName);
        // The topic is noted in the manager because the Talks tab hands it to UpdateChatList. It
        // is reset wherever the conversation ends: by the Back button and by the panel's close
        // button.
        if (CommunityManager::IsExist()) CommunityManager::Instance()->CurPreivateTopic(data.topicId);
    });
    Ref<PrivateChatProxy> ref(proxy);
    CommunitySendRow(
        *window, -230,
        [ref](const std::string& text) {
            if (ref) ref->SendChatroomMessage(text);
        },
        [ref] {
            if (ref) ref->InitEmojiMessage();
        },
        [ref] {
            if (ref) ref->InitPhraseMessage();
        });
    BindPickers(proxy->_OnInitEmojiEvent, proxy->_OnInitPhraseEvent);
    CommunityButtonAt(*window, "ProfileButton", "Profile", {300, 250}, {140, 50}, [ref] {
        if (ref) ref->OpenOtherPlayerInfo();
    });
    proxy->_OnOpenPlayerInfo.AddPersistentListener(proxy, [](PrivateChatProxy&, const std::string& uid) {
        if (OtherProfileInfoRequest::IsExist()) OtherProfileInfoRequest::Instance()->GetOtherUserData(uid);
    });
    // The order counts. Close comes while the proxy still has its conversation, then the messages
    // go, then the rows that read them by index. The manager's topic is reset before the tab's
    // click below, as that click passes the topic on to UpdateChatList.
    CommunityButtonAt(*window, "CloseButton", "Back", {460, 250}, {140, 50}, [ref, rows] {
        if (ref) {
            ref->Close();
            ref->DestroyChatRoomDataList();
        }
        CommunityClearRows(rows);
        if (CommunityManager::IsExist()) {
            CommunityManager::Instance()->IsPrivateTalk(false);
            CommunityManager::Instance()->CurPreivateTopic("");
        }
        // back to the conversation list
        if (SceneObject* panel = CommunityPanelObject())
            if (SceneObject* tab = CommunityChild(*panel, kChatListTab))
                if (auto* b = tab->GetComponent<platform::Button>()) b->onClick().Invoke();
    });
}

// ---- the chat list ----

void BuildChatListPage(SceneObject& community, SceneObject& services) {
    // The page's data comes from ChatListProxy in one piece, and the rows are made anew for each
    // answer. A row's own events lead away from the page: to the private chat, to the profile, or
    // back to the proxy for a deletion.
    Ref<RpcRequester> requester;
    auto* proxy = CommunityProxy<ChatListProxy>(services, "ChatListProxy", requester);
    proxy->_RpcRequester = requester;
    SceneObject* page = w::Panel(community, kChatListPage, {1240, 600}, false);
    platform::EnsureRectTransform(*page)->setAnchoredPosition({0, -40});
    Text* pinned = CommunityLightLabel(*page, "Pinned", {0, 260}, {900, 40});
    SceneObject* rows = CommunityList(*page, "Rows", {0, -20}, {1180, 480});
    auto* content = rows->AddComponent<ChatListContent>();
    Text* none = CommunityLightLabel(*page, "Empty", {0, 200}, {600, 40});
    Ref<ChatListProxy> ref(proxy);
    content->_OnRowMade = [ref](ChatListElement& row, int32_t position) {
        row.sceneObject()->setName("Row" + std::to_string(position));
        // Positions count from 0, so a limit of n shows the rows 0 to n - 1. The rows past it are
        // made and bound like the others but stay hidden, as this plain list does not scroll.
        if (position >= kCommunityShownRows) row.sceneObject()->SetActive(false);
        row._OnPrivateChatEvent.AddPersistentListener(
            &row, [](ChatListElement&, const std::string& uid) { OpenCommunityPrivateChat(uid); });
        row._OnOpenPlayerInfo.AddPersistentListener(&row, [](ChatListElement&, const std::string& uid) {
            if (OtherProfileInfoRequest::IsExist()) OtherProfileInfoRequest::Instance()->GetOtherUserData(uid);
        });
        // The deletion is the one row event that needs the proxy; the two above go through
        // services looked up when they fire.
        if (ref) row._OnChatDelete.AddPersistentListener(ref.get(), &ChatListProxy::rpcChatDelete);
    };
    proxy->_OnChatListMainEvent.AddPersistentListener(content, [none](ChatListContent& c, const ChatListMain& main) {
        // The rows of the last answer have to go before the new ones are made, or each refresh
        // would add the conversations again under the old ones.
        c.Despawn();
        c.Initialize(main);
        none->setText(main.ChatList.empty() ? "No conversations yet" : "");
    });
    // the page's pinned notice
    if (auto* pintop = CommunityService<PintopProxy>("PintopProxy"))
        pintop->_OnChatEvent.AddPersistentListener(pinned, &Text::setText);
}

// ---- the GM page ----

void BuildGMPage(SceneObject& community, SceneObject& services, ReadToProxy* readTo) {
    // How a GM's conversation opens: the layout hands each slot its data, OpenGMChat on a slot
    // passes that to GMChatProxy::ListenTopic, and the proxy's _OnListenTopic reaches both the
    // topic listener and the partner label, which also empties the rows.
    Ref<RpcRequester> requester;
    auto* proxy = CommunityProxy<GMChatProxy>(services, "GMChatProxy", requester);
    proxy->_RpcRequester = requester;
    CommunityCoolDown(*proxy->sceneObject(), proxy, proxy->_OnStartTimer);
    auto* listener = services.CreateChild("GMTopicListener")->AddComponent<ChatTopicDataBaseProxy>();
    listener->_crashKey = "GMChatDataBaseProxy";
    proxy->_OnListenTopic.AddPersistentListener(listener, &ChatTopicDataBaseProxy::ListenTopic);
    // Two events of the proxy end a topic, and both lead to the same CloseTopic of this page's
    // listener.
    proxy->_OnDestroyTopic.AddPersistentListener(listener, &ChatTopicDataBaseProxy::CloseTopic);
    proxy->_OnCloseEvent.AddPersistentListener(listener, &ChatTopicDataBaseProxy::CloseTopic);
    listener->_OnChatRoomEvent.AddPersistentListener(proxy, &GMChatProxy::recvTopicMessage);
    if (readTo) proxy->_OnReadToEvent.AddPersistentListener(readTo, &ReadToProxy::SendPrivateReadTo);

    SceneObject* page = w::Panel(community, kGMPage, {1240, 600}, false);
    platform::EnsureRectTransform(*page)->setAnchoredPosition({0, -40});
    auto* layout = page->AddComponent<GMChatLayoutStatus>();
    SceneObject* slots = page->CreateChild("Slots");
    platform::EnsureRectTransform(*slots)->setAnchoredPosition({-440, 60});
    Ref<GMChatProxy> ref(proxy);
    // Sized before the loop, since each slot binds itself to the event with its own index. Both
    // counts come from kGMSlots and have to stay equal.
    layout->_OnGMChatDataEvent.resize(kGMSlots);
    std::vector<GMChatStatus*> slotList;
    for (int i = 0; i < kGMSlots; ++i) {
        // Slots are 96 high and 110 apart: slot 0 at 150, slot 1 at 40, slot 2 at -70, with 14
        // between them. The click is left empty because it needs the GMChatStatus added just
        // below.
        platform::Button* button =
            CommunityButtonAt(*slots, "Slot" + std::to_string(i), "", {0, 150.0f - 110.0f * i}, {300, 96}, {});
        SceneObject* slotObject = button->sceneObject();
        auto* slot = slotObject->AddComponent<GMChatStatus>();
        slotList.push_back(slot);
        Ref<GMChatStatus> slotRef(slot);
        button->onClick().AddListener([slotRef] {
            if (slotRef) slotRef->OpenGMChat();
        });
        slot->_OnName.AddPersistentListener(CommunityLightLabel(*slotObject, "Name", {0, 20}, {280, 40}),
                                            &Text::setText);
        Text* state = CommunityLightLabel(*slotObject, "Status", {0, -24}, {280, 36});
        auto* image = slotObject->GetComponent<platform::Image>();
        for (auto status : {GMChatStatus::eGMStatus::eOnline, GMChatStatus::eGMStatus::eOffline}) {
            GMChatStatus::GMStatusEvent entry;
            entry.Status = status;
            const bool online = status == GMChatStatus::eGMStatus::eOnline;
            // One listener sets both the words and the button's colour, so the two cannot
            // disagree. The image is tested because it is fetched from the button, not made here.
            entry.OnLayout->AddPersistentListener(state, [online, image](Text& t) {
                t.setText(online ? "Online" : "Offline");
                if (image)
                    image->setColor(online ? platform::Color::FromBytes(60, 130, 80)
                                           : platform::Color::FromBytes(80, 80, 90));
            });
            slot->_OnGMStateEvents.push_back(entry);
        }
        slot->_OnRedDot.AddPersistentListener(CommunityRedDot(*slotObject, {140, 40}), &CommunityShow);
        slot->_OnGMChatDataEvent.AddPersistentListener(proxy, &GMChatProxy::ListenTopic);
        layout->_OnGMChatDataEvent[static_cast<size_t>(i)].AddPersistentListener(slot, &GMChatStatus::Initialize);
    }
    // The list fills the slots; a refresh during a conversation only re-reads them.
    proxy->_OnGMChatDataMainEvent.AddPersistentListener(layout, &GMChatLayoutStatus::Initialized);
    proxy->_OnGMUpdateStatusEvent.AddPersistentListener(layout, &GMChatLayoutStatus::SetGMStatus);
    // the preselected GM's conversation opens
    layout->_OnInitGMListEvent.AddPersistentListener(layout, [slotList](GMChatLayoutStatus&, int32_t index) {
        if (index >= 0 && static_cast<size_t>(index) < slotList.size())
            slotList[static_cast<size_t>(index)]->OpenGMChat();
    });

    SceneObject* talk = page->CreateChild("Conversation");
    platform::EnsureRectTransform(*talk)->setAnchoredPosition({0, 0});
    Text* partner = CommunityLightLabel(*talk, "Partner", {160, 250}, {500, 44});
    // the chat room's rows (1160 wide) drawn at three quarters, so that they fit right of the GM slots
    SceneObject* rows =
        CommunityConversationRows(*talk, {160, 20}, {1160, 530}, proxy, &ChatRoomMessage::GetGMMessageData);
    // At three quarters the view is 1160 * 0.75 = 870 wide around 160, so it covers -275 to 595.
    // The slots end at -440 + 150 = -290, which leaves 15 between them; a larger scale would run
    // into the slots.
    platform::RectTransform::Of(rows)->setLocalScale({0.75f, 0.75f, 1.0f});
    // Beside the topic listener, this is the second answer to a newly opened topic: the last GM's
    // rows go and the new name is shown. The proxy must have set currentGM before it raises the
    // event. The topic noted in the manager is what BindPushes gives to UpdateGMInfo when a GM
    // comes online.
    proxy->_OnListenTopic.AddPersistentListener(partner, [ref, rows](Text& t, const std::string& topic) {
        CommunityClearRows(rows);
        if (ref && ref->currentGM()) t.setText(ref->currentGM()->nickName);
        if (CommunityManager::IsExist()) CommunityManager::Instance()->CurGMTopic(topic);
    });
    CommunitySendRow(
        *talk, -230,
        [ref](const std::string& text) {
            if (ref) ref->SendChatroomMessage(text);
        },
        [ref] {
            if (ref) ref->InitEmojiMessage();
        },
        [ref] {
            if (ref) ref->InitPhraseMessage();
        });
    BindPickers(proxy->_OnInitEmojiEvent, proxy->_OnInitPhraseEvent);
}

// ---- the interaction page ----

void BuildInteractionPage(SceneObject& community, SceneObject& services, SceneObject& canvas) {
    // The proxy is on the page and not under the services, so CommunityService does not find it;
    // BindPushes takes it from the page's object instead.
    SceneObject* page = w::Panel(community, kInteractionPage, {1240, 600}, false);
    platform::EnsureRectTransform(*page)->setAnchoredPosition({0, -40});
    // the gate finds the proxy on its page; the proxy's requester stays on the services, which are always active
    auto* proxy = page->AddComponent<InteractionProxy>();
    SceneObject* requester = services.CreateChild("InteractionRequester");
    BuildRpcRequester(*requester);
    proxy->_RpcRequester = Ref<RpcRequester>(requester->GetComponent<RpcRequester>());
    Text* pinned = CommunityLightLabel(*page, "Pinned", {0, 260}, {900, 40});
    if (auto* pintop = CommunityService<PintopProxy>("PintopProxy"))
        pintop->_OnInteractionEvent.AddPersistentListener(pinned, &Text::setText);
    SceneObject* rows = CommunityList(*page, "Rows", {0, -20}, {1180, 480});
    auto* content = rows->AddComponent<InteractionContent>();
    // Rows past the limit are hidden as in the chat list. The two join events are kept apart
    // because they lead to different entries; the text is passed on unchanged, and nothing happens
    // when the entry does not exist.
    content->_OnRowMade = [](InteractionElement& row, int32_t position) {
        row.sceneObject()->setName("Row" + std::to_string(position));
        if (position >= kCommunityShownRows) row.sceneObject()->SetActive(false);
        row._OnOpenPlayerInfo.AddPersistentListener(&row, [](InteractionElement&, const std::string& uid) {
            if (OtherProfileInfoRequest::IsExist()) OtherProfileInfoRequest::Instance()->GetOtherUserData(uid);
        });
        // joining goes through the machine and fish entries, which check the text's parts
        row._OnJoinGameEvent.AddPersistentListener(&row, [](InteractionElement&, const std::string& text) {
            if (MachineEntry::IsExist()) MachineEntry::Instance()->SpecifyEntry(text);
        });
        row._OnJoinFishGameEvent.AddPersistentListener(&row, [](InteractionElement&, const std::string& text) {
            if (FishMachineEntry::IsExist()) FishMachineEntry::Instance()->SpecifyEntry(text);
        });
    };
    proxy->_OnInteractionMainEvent.AddPersistentListener(content, [](InteractionContent& c, const InteractionMain& m) {
        // Emptied before each filling, since a refresh comes whenever an interaction is pushed
        // while the page is visible.
        c.Despawn();
        c.Initialize(m);
    });
    // The gate is a child of the canvas, not of the community panel, and BuildTabs finds it there
    // by this name. So this page must be built before the tabs.
    auto* gate = canvas.CreateChild("InteractionDownloadCtrl")->AddComponent<InteractionDownloadCtrl>();
    gate->_systemBundleName = "Interaction";
    Ref<SceneObject> pageRef(page);
    AssignOnDownload<InteractionDownloadCtrl>(*gate, "Interaction", pageRef);
}

// ---- the tabs and the red dots ----

MeLightProxy* CommunityLight() {
    // Looked up on each call instead of being kept, so the tabs' clicks find the service as it is
    // at that moment. It can be null, and each caller tests for that.
    SceneObject* o = SceneObject::Find(std::string(kLobbyServices) + "/MeLightProxy");
    return o ? o->GetComponent<MeLightProxy>() : nullptr;
}

// Runs after BuildTabs, as it hangs the dots on tabs found by name. News travels in two
// directions: the light service's flags go to the manager, whose events switch the dots, while the
// manager and the proxies report news back to the light service.
void BindRedDots(SceneObject& canvas, SceneObject& community, CommunityManager& manager) {
    // A missing owner gives no dot, and a missing dot is not bound, so a canvas without one of the
    // buttons loses that dot and nothing else.
    auto dotOf = [&](SceneObject* owner, platform::Vector2 at) {
        return owner ? CommunityRedDot(*owner, at) : nullptr;
    };
    SceneObject* chatDot = dotOf(CommunityChild(community, "ChatTab"), {90, 22});
    SceneObject* gmDot = dotOf(CommunityChild(community, kGMTab), {90, 22});
    SceneObject* listDot = dotOf(CommunityChild(community, kChatListTab), {90, 22});
    SceneObject* interactionDot = dotOf(CommunityChild(community, kInteractionTab), {90, 22});
    SceneObject* socialDot = dotOf(CommunityChild(canvas, kCommunityButton), {50, 18});
    if (chatDot) manager._OnChatRoomRedDotEvent.AddPersistentListener(chatDot, &CommunityShow);
    if (gmDot) manager._OnGMRedDotEvent.AddPersistentListener(gmDot, &CommunityShow);
    if (listDot) manager._OnChatListRedDotEvent.AddPersistentListener(listDot, &CommunityShow);
    if (socialDot) manager._OnSocialRedDotEvent.AddPersistentListener(socialDot, &CommunityShow);
    MeLightProxy* light = CommunityLight();
    // The manager's dot events are bound by now, but nothing below is: no flags reach the manager,
    // and the new-message sound is not made either.
    if (!light) {
        Debug::LogError("community chats: no red-dot service for the community's dots");
        return;
    }
    // The badges' flags drive the pages' dots; a page's own news lights its flag.
    light->_OnChatListEvent.AddPersistentListener(
        &manager, [](CommunityManager& m, bool on) { m.CheckRedDot(eCommunityStatus::eChatList, on); });
    light->_OnGmListEvent.AddPersistentListener(
        &manager, [](CommunityManager& m, bool on) { m.CheckRedDot(eCommunityStatus::eGM, on); });
    light->_OnChatRoomEvent.AddPersistentListener(
        &manager, [](CommunityManager& m, bool on) { m.CheckRedDot(eCommunityStatus::eChatRoom, on); });
    // The Activity tab's dot takes its flag straight from the light service. The same event has a
    // second listener below, which tells the manager, so one flag lights both this dot and the
    // community button's.
    if (interactionDot) light->_OnInteractiveEvent.AddPersistentListener(interactionDot, &CommunityShow);
    // The interactions (follows, plays with the player) are the friends' news: their unread state is the
    // friend page's, which has no dot of its own and lights the community button's.
    light->_OnInteractiveEvent.AddPersistentListener(
        &manager, [](CommunityManager& m, bool on) { m.CheckRedDot(eCommunityStatus::eFriendList, on); });
    manager._OnLightEvent.AddPersistentListener(light, &MeLightProxy::showLight);
    // a private line that comes while neither its list nor a talk is open sounds
    auto* sound = manager.sceneObject()->CreateChild("NewMessageSound")->AddComponent<platform::AudioSource>();
    sound->setClip(platform::AudioClip::Create("NewMessage", 0.8f));
    // The sound is made while the lobby is being built and must not play then; it waits for
    // _OnAudioEvent.
    sound->setPlayOnAwake(false);
    manager._OnAudioEvent.AddPersistentListener(sound, &platform::AudioSource::Play);
    if (auto* readTo = CommunityService<ReadToProxy>("ReadToProxy"))
        readTo->_OnLightEvent.AddPersistentListener(light, [](MeLightProxy& l, const platform::Json& flags) {
            // A null answer carries no flags and leaves the lights as they are.
            if (!flags.is_null()) l.CheckPlayerLight(flags);
        });
    if (auto* list = CommunityService<ChatListProxy>("ChatListProxy"))
        list->_OnRedDotEvent.AddPersistentListener(light, &MeLightProxy::changeChatListState);
    if (auto* gm = CommunityService<GMChatProxy>("GMChatProxy"))
        gm->_OnRedDotEvent.AddPersistentListener(light, [](MeLightProxy& l, bool on) {
            // The flag is written first and the badges raised after it, so that the listeners are
            // told the new state.
            l.UpdateLight(CommunityManager::kGMListKey, on);
            l.RaiseBadges();
        });
}

void BindPushes(CommunityManager& manager) {
    SceneObject* o = SceneObject::Find(std::string(kLobbyServices) + "/ActionAllDataBaseProxy");
    auto* actions = o ? o->GetComponent<ActionAllDataBaseProxy>() : nullptr;
    // Without the dispatcher the function ends here, so the manager's update events below stay
    // unbound as well.
    if (!actions) {
        Debug::LogError("community chats: no push dispatcher for the chat pushes");
        return;
    }
    actions->_OnNewPrivateMessageEvent.AddPersistentListener(&manager, &CommunityManager::recvPrivateMessage);
    actions->_OnNewGMMessageEvent.AddPersistentListener(&manager, &CommunityManager::recvGMMessage);
    actions->_OnGMOnlineEvent.AddPersistentListener(&manager, &CommunityManager::recvGMOnline);
    // an interaction lights its tab's flag, and refreshes the page when it is shown
    actions->_OnInteractiveEvent.AddPersistentListener(&manager, [](CommunityManager&) {
        if (MeLightProxy* light = CommunityLight()) light->showLight("interactive");
        SceneObject* panel = CommunityPanelObject();
        SceneObject* page = panel ? CommunityChild(*panel, kInteractionPage) : nullptr;
        // activeInHierarchy also asks for the parents: the page's own flag can still be set while
        // the whole panel is closed, and then no refresh is needed. The tab asks for the data
        // again when it is opened.
        if (page && page->activeInHierarchy())
            if (auto* proxy = page->GetComponent<InteractionProxy>()) proxy->Initialize();
    });
    if (auto* list = CommunityService<ChatListProxy>("ChatListProxy"))
        manager._OnChatListUpdateEvent.AddPersistentListener(list, &ChatListProxy::UpdateChatList);
    if (auto* gm = CommunityService<GMChatProxy>("GMChatProxy")) {
        manager._OnGMUpdateEvent.AddPersistentListener(gm, &GMChatProxy::UpdateGMInfo);
        manager._OnGMOnlineEvent.AddPersistentListener(gm, [](GMChatProxy& g) {
            // The topic of the GM now talked to goes along, or an empty string when there is no
            // manager. It is read at the time of the event, as the player may have changed GMs
            // since the build.
            g.UpdateGMInfo(CommunityManager::IsExist() ? CommunityManager::Instance()->CurGMTopic() : std::string());
        });
    }
}

// Makes the GM, Talks and Activity tabs and adds listeners to the buttons that are already on the
// panel and the canvas. The proxies are looked up at the start, so the pages that make them have
// to be built before.
void BuildTabs(SceneObject& canvas, SceneObject& community) {
    auto* gm = CommunityService<GMChatProxy>("GMChatProxy");
    auto* list = CommunityService<ChatListProxy>("ChatListProxy");
    auto* pintop = CommunityService<PintopProxy>("PintopProxy");
    Ref<GMChatProxy> gmRef(gm);
    Ref<ChatListProxy> listRef(list);
    Ref<PintopProxy> pintopRef(pintop);
    // The three new tabs are 200 wide and 220 apart, from -160 to 40, 60 to 260 and 280 to 480.
    // Each click shows its page first and then asks its proxy for fresh data, so a page may show
    // the last answer until the new one comes.
    CommunityButtonAt(community, kGMTab, "GM", {-60, 310}, {200, 60}, [gmRef] {
        ShowCommunityPage(kGMPage, eCommunityStatus::eGM);
        if (gmRef) gmRef->Initialize();
    });
    CommunityButtonAt(community, kChatListTab, "Talks", {160, 310}, {200, 60}, [listRef, pintopRef] {
        ShowCommunityPage(kChatListPage, eCommunityStatus::eChatList);
        if (listRef)
            listRef->UpdateChatList(CommunityManager::IsExist() ? CommunityManager::Instance()->CurPreivateTopic()
                                                                : std::string());
        if (pintopRef) pintopRef->Initialize();
    });
    // Relies on BuildInteractionPage having made the gate on this canvas: the result of Find is
    // used without a test.
    auto* gate =
        canvas.transform()->Find("InteractionDownloadCtrl")->sceneObject()->GetComponent<InteractionDownloadCtrl>();
    Ref<InteractionDownloadCtrl> gateRef(gate);
    // The page goes through its gate by OpenSystem after it is chosen. The light is closed with
    // the key "interactive", the same one that BindPushes shows it with; the two must be changed
    // together.
    CommunityButtonAt(community, kInteractionTab, "Activity", {380, 310}, {200, 60}, [gateRef, pintopRef] {
        ShowCommunityPage(kInteractionPage, eCommunityStatus::eNone);
        if (gateRef) gateRef->OpenSystem();
        if (pintopRef) pintopRef->Initialize();
        if (MeLightProxy* light = CommunityLight()) light->closeLight("interactive");
    });
    // The chat room's and friends' openings show their page only; the chat room's clears its dot.
    auto onChatRoom = [] {
        ShowCommunityPage(kChatRoomPage, eCommunityStatus::eChatRoom);
        if (MeLightProxy* light = CommunityLight()) light->closeLight(CommunityManager::kChatRoomKey);
    };
    for (SceneObject* owner : {&community, &canvas}) {
        // Each owner has its own button name; comparing the pointers tells which of the two is at
        // hand. A button that is missing is passed over.
        const char* name = owner == &community ? "ChatTab" : kCommunityButton;
        if (SceneObject* b = CommunityChild(*owner, name))
            if (auto* button = b->GetComponent<platform::Button>()) button->onClick().AddListener(onChatRoom);
    }
    if (SceneObject* preview = CommunityChild(canvas, kChatRoomLite))
        if (auto* button = preview->GetComponent<platform::Button>()) button->onClick().AddListener(onChatRoom);
    if (SceneObject* b = CommunityChild(community, "FriendTab"))
        if (auto* button = b->GetComponent<platform::Button>())
            button->onClick().AddListener([] {
                // the friend page itself is shown by its gate
                SceneObject* panel = CommunityPanelObject();
                // ShowCommunityPage is not used here, as it would show the friend page at once.
                // The loop hides the other pages and leaves that one untouched for its gate.
                for (const char* page : kCommunityPages)
                    if (std::string(page) != kFriendPage && panel)
                        if (SceneObject* o = CommunityChild(*panel, page)) o->SetActive(false);
                if (CommunityManager::IsExist())
                    CommunityManager::Instance()->SetCurPage(static_cast<int32_t>(eCommunityStatus::eFriendList));
            });
    if (SceneObject* b = CommunityChild(community, "CloseButton"))
        if (auto* button = b->GetComponent<platform::Button>())
            button->onClick().AddListener([] {
                // an open private chat ends with the panel: its topic is dropped and read
                SceneObject* panel = CommunityPanelObject();
                SceneObject* window = panel ? CommunityChild(*panel, kPrivateChat) : nullptr;
                auto* proxy = CommunityService<PrivateChatProxy>("PrivateChatProxy");
                // activeSelf and not activeInHierarchy: another listener of this button may
                // already have hidden the panel, and the conversation would then look closed
                // although its topic is still open.
                if (window && window->activeSelf() && proxy) {
                    proxy->Close();
                    proxy->DestroyChatRoomDataList();
                    CommunityClearRows(CommunityChild(*window, "Rows"));
                    // The window's own flag is cleared as well, so that the next opening of the
                    // panel does not bring back a conversation that has ended.
                    window->SetActive(false);
                }
                if (CommunityManager::IsExist()) {
                    // Done whether or not a private chat was open, so the manager holds no talk,
                    // topic or page once the panel is closed.
                    CommunityManager::Instance()->IsPrivateTalk(false);
                    CommunityManager::Instance()->CurPreivateTopic("");
                    CommunityManager::Instance()->ResetPage();
                }
            });
}

// The other player's profile gains its private chat button.
void BuildProfilePrivateChat() {
    // Both the profile's panel and its request service must exist by now; if either is missing the
    // profile stays as it is, without the button.
    SceneObject* panel = CommunityCanvasChild(kOtherProfilePanel);
    SceneObject* found = SceneObject::Find(std::string(kProfileServices) + "/OtherProfileInfoRequest");
    auto* request = found ? found->GetComponent<OtherProfileInfoRequest>() : nullptr;
    if (!request || !panel) {
        Debug::LogError("community chats: no other player's profile for its private chat button");
        return;
    }
    Ref<OtherProfileInfoRequest> ref(request);
    platform::Button* button =
        CommunityButtonAt(*panel, "PrivateChatButton", "Private chat", {250, 90}, {220, 60}, [ref] {
            if (ref) ref->PrivateChat();
        });
    // The request decides by this event whether the button is there for the profile at hand.
    request->_OnShowPrivateChatEvent.AddPersistentListener(button->sceneObject(), &CommunityShow);
    request->_OnPrivateChatEvent.AddPersistentListener(request, [](OtherProfileInfoRequest& r, const std::string& uid) {
        // The profile closes before the chat opens, so that it does not stay over the
        // conversation. The uid comes with the event, so it does not depend on what the closed
        // panel still holds.
        r.ClosePanel();
        OpenCommunityPrivateChat(uid);
    });
}

}  // namespace

// Built at the first call and shared from then on; the pointer is to const, so a user cannot
// change it for the others. A key must match what the server names, since the emoji content looks
// up its sprites in this table.
std::shared_ptr<const EmojiSpriteParameter> CommunityEmojiTable() {
    static const std::shared_ptr<const EmojiSpriteParameter> table = [] {
        auto made = std::make_shared<EmojiSpriteParameter>();
        const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
            {"free", {"smile", "wink", "laugh", "cry", "angry", "love", "cool", "sleep"}},
        };
        for (const auto& [group, keys] : groups) {
            EmojiSpriteMain entry{group, {}};
            // The sprite's name is put together as "Emoji_free_smile", with the group in the
            // middle. BuildEmojiItem takes this name apart again for its caption, so the pattern
            // must be changed in both places.
            for (const auto& key : keys)
                entry.emojiSprite.push_back({key, platform::Sprite::Create("Emoji_" + group + "_" + key, 64, 64), ""});
            made->_emojiMain.push_back(std::move(entry));
        }
        // the stamp album's categories, which the server lists as the emojis a player owns
        for (const auto& [group, count] : std::vector<std::pair<std::string, int>>{{"sea", 9}, {"sky", 8}}) {
            EmojiSpriteMain entry{group, {}};
            // The stamps count from 1 up to and including the count: "sea" gives sea_1 to sea_9
            // and "sky" gives sky_1 to sky_8. Unlike the free emojis the key itself holds the
            // group, so the sprite of key "sky_8" is "Stamp_sky_8".
            for (int i = 1; i <= count; ++i) {
                const std::string key = group + "_" + std::to_string(i);
                entry.emojiSprite.push_back({key, platform::Sprite::Create("Stamp_" + key, 64, 64), ""});
            }
            made->_emojiMain.push_back(std::move(entry));
        }
        return made;
    }();
    return table;
}

// The one way into a private chat, used by the chat list's rows and by the profile's button. An
// empty uid and the player's own are turned away; without a PlayerProxy the own id cannot be known
// and that test is skipped.
void OpenCommunityPrivateChat(const std::string& uid) {
    if (uid.empty() || (PlayerProxy::IsExist() && uid == PlayerProxy::Instance()->Id())) return;
    SceneObject* panel = CommunityPanelObject();
    auto* proxy = CommunityService<PrivateChatProxy>("PrivateChatProxy");
    if (!panel || !proxy) return;
    // the conversation open before ends: its topic is dropped and its rows go
    if (!proxy->privateChatData().topicId.empty()) proxy->Close();
    proxy->DestroyChatRoomDataList();
    SceneObject* window = CommunityChild(*panel, kPrivateChat);
    if (window) CommunityClearRows(CommunityChild(*window, "Rows"));
    // The panel is raised and shown here because the call may come from outside it, such as from a
    // player's profile, while the community panel is closed.
    panel->transform()->SetAsLastSibling();
    panel->SetActive(true);
    ShowCommunityPage(kPrivateChat, eCommunityStatus::eNone);
    if (CommunityManager::IsExist()) CommunityManager::Instance()->IsPrivateTalk(true);
    // Comes last: by now the old topic is closed, the rows are empty and the manager knows of the
    // talk, so whatever the new conversation brings finds the window ready.
    proxy->Initialize(uid);
}

// Each builder fills an empty object under the name its content asks for. Must be called before
// the first list is filled, since rows and emojis are made from these templates.
void RegisterCommunityChatTemplates() {
    platform::PrefabRegistry::Register(ChatListContent::kRowTemplate, BuildChatListRow);
    platform::PrefabRegistry::Register(InteractionContent::kRowTemplate, BuildInteractionRow);
    platform::PrefabRegistry::Register(EmojiContent::kItemTemplate, BuildEmojiItem);
}

void BuildLobbyCommunityChats(SceneObject& canvas) {
    // Set before anything else, because CommunityPanelObject on the next line already searches
    // this canvas.
    CommunityCanvas() = Ref<SceneObject>(&canvas);
    SceneObject* community = CommunityPanelObject();
    if (!community) {
        Debug::LogError("community chats: no community panel");
        return;
    }
    // This name is the root of the paths that CommunityService searches, so the services have to
    // be children of this object. It stands apart from the canvas, and hiding the panel does not
    // switch them off.
    SceneObject* services = SceneObject::Create(kCommunityServices);
    auto* manager = services->CreateChild("CommunityManager")->AddComponent<CommunityManager>();
    Ref<RpcRequester> requester;
    // These two come before the pages: the read marks are handed to the private chat and the GM
    // page, and the chat list and interaction pages look up PintopProxy while they are built.
    auto* readTo = CommunityProxy<ReadToProxy>(*services, "ReadToProxy", requester);
    readTo->_RpcRequester = requester;
    auto* pintop = CommunityProxy<PintopProxy>(*services, "PintopProxy", requester);
    // `requester` now holds the one made for PintopProxy; the ReadToProxy's was stored above
    // before this call replaced it.
    pintop->_rpcRequester = requester;

    // The pickers come first because the chat windows bind to them, the pages before the tabs that
    // open them, and the tabs before the dots that hang on them. BindPushes follows, as it needs
    // the list and GM proxies.
    BuildEmojiPanel(*community, *services);
    BuildPhrasePanel(*community, *services);
    BuildPrivateChat(*community, *services, readTo);
    BuildChatListPage(*community, *services);
    BuildGMPage(*community, *services, readTo);
    BuildInteractionPage(*community, *services, canvas);
    BuildTabs(canvas, *community);
    BindRedDots(canvas, *community, *manager);
    BindPushes(*manager);
    BuildProfilePrivateChat();

    // The lobby chat room page gets its pickers too.
    if (SceneObject* page = CommunityChild(*community, kChatRoomPage)) {
        SceneObject* roomObject = SceneObject::Find(std::string(kSocialServices) + "/" + kChatRoomProxy);
        // The room's proxy belongs to the social services and is not made here. Without it the
        // page gets no picker buttons, as they would have nothing to call.
        if (auto* room = roomObject ? roomObject->GetComponent<ChatRoomProxy>() : nullptr) {
            Ref<ChatRoomProxy> ref(room);
            CommunityButtonAt(*page, "EmojiButton", "Emoji", {-500, -180}, {110, 36}, [ref] {
                if (ref) ref->InitEmojiMessage();
            });
            CommunityButtonAt(*page, "PhraseButton", "Phrase", {-380, -180}, {110, 36}, [ref] {
                if (ref) ref->InitPhraseMessage();
            });
            // The room uses the same two pickers as the private chat and the GM page, so there is
            // one emoji panel and one phrase panel for the three chats.
            BindPickers(room->_OnInitEmojiEvent, room->_OnInitPhraseEvent);
        }
    }
}

}  // namespace scenes
