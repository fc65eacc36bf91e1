/*
 * Builds the group chat window, the photo share panel, the seats' canned message players and the
 * photo sticker helpers as scene objects wired together by events. Chat lines travel from the
 * realtime database's topic to the chat proxy, which keeps them and raises events that add rows,
 * show or hide the window and light the button's mark. Sends go the other way, from the typed
 * field or the canned picker to the proxy. Listeners are bound while the scene is being built, and
 * the fish table starts the database only once the scene starts. Button callbacks hold checked
 * references, so a tap does nothing once its target is gone.
 */
#include "scenes/GroupChatScene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/SceneStarter.h"
#include "fish/seat/Player2DView.h"
#include "fish/seat/PlayersGroupControl.h"
#include "foundation/core/CountDownTimerManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ChatMessageList.h"
#include "scenes/LobbyLayout.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SlotTitleScene.h"
#include "services/analytics/AnalyticsElement.h"
#include "services/analytics/FBLogEventElement.h"
#include "services/pictures/PhotoShareProxy.h"
#include "services/pictures/PhotoSticker.h"
#include "services/realtime/FirebaseDatabaseProxy.h"
#include "services/realtime/GameGroupDataBaseProxy.h"
#include "services/realtime/GroupChatDatabaseProxy.h"
#include "social/chat/CannedMsg.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatTables.h"
#include "social/chat/GroupChatProxy.h"
#include "social/friends/FriendBlackProxy.h"

namespace scenes {

namespace w = panel_widgets;
using platform::Ref;
using platform::SceneObject;

namespace {

// How long the chat proxy stays marked as counting down after it raises its timer event; the
// canned picker has a separate cool-down whose length comes with its own event.
constexpr int32_t kGroupChatCoolDownSeconds = 3;
// the texts on the chat's and the share's dark plates
constexpr platform::Color kGroupChatLight = platform::Color::FromBytes(235, 235, 245);
// Each key names both a picture in the canned table and a show template in the pool, so a key
// added here extends the two together and they cannot drift apart.
constexpr const char* kGroupChatCannedKeys[] = {"1", "2", "3", "4", "5", "6"};

// The shared button helper takes no size, so the size is set on its rect afterwards.
platform::Button* GroupChatButtonAt(SceneObject& parent, const std::string& name, const std::string& caption,
                                    platform::Vector2 at, platform::Vector2 size, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// The canned emojis: the basic set and one of each game, pictures named after them.
std::shared_ptr<const EmojiSpriteParameter> GroupChatCannedTable() {
    // Made on the first call and shared from then on, so the picker and its item template read the
    // same table.
    static const std::shared_ptr<const EmojiSpriteParameter> table = [] {
        auto made = std::make_shared<EmojiSpriteParameter>();
        for (const char* group : {"basic"}) {
            EmojiSpriteMain main;
            main.index = group;
            // For the key "3" the picture is named "Canned_basic_3". The item's label derives its
            // words from this name, so a change of the pattern changes the caption too.
            for (const char* key : kGroupChatCannedKeys)
                main.emojiSprite.push_back(
                    {key, platform::Sprite::Create(std::string("Canned_") + group + "_" + key, 64, 64), ""});
            made->_emojiMain.push_back(std::move(main));
        }
        return made;
    }();
    return table;
}

// Only components on the scene's root objects are looked at, so a pool deeper in the hierarchy is
// not found. The first match wins; the result is null when the canvas is in no scene or no root
// carries a pool.
GameObjectPool* GroupChatPool(SceneObject& canvas) {
    if (platform::Scene* scene = canvas.scene())
        for (SceneObject* root : scene->GetRootGameObjects())
            if (auto* pool = root->GetComponent<GameObjectPool>()) return pool;
    return nullptr;
}

// One entry of the canned picker. The picture is also the button's target graphic, the caption
// follows the item's sprite event, and a tap makes the item send itself.
void BuildCannedItemTemplate(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({80, 60});
    auto* image = root.AddComponent<platform::Image>();
    auto* button = root.AddComponent<platform::Button>();
    button->setTargetGraphic(image);
    auto* item = root.AddComponent<CannedMsgItem>();
    item->_parameter = GroupChatCannedTable();
    platform::Text* label = w::Label(root, "Label", "", {0, 0}, {76, 56});
    // The caption covers nearly the whole picture, so it takes no taps and leaves them to the
    // image behind it.
    label->setRaycastTarget(false);
    // the picture's name in words ("Canned_basic_1" as "basic 1"; the art has none)
    item->_OnSpriteEvent.AddPersistentListener(label,
                                               [](platform::Text& t, const std::shared_ptr<platform::Sprite>& s) {
                                                   // "Canned_basic_1" loses everything up to its first
                                                   // underscore and becomes "basic_1", then the
                                                   // remaining underscore turns into a space. A name
                                                   // without an underscore is kept whole, and a null
                                                   // sprite clears the caption.
                                                   std::string words = s ? s->name() : "";
                                                   if (const size_t kind = words.find('_'); kind != std::string::npos)
                                                       words.erase(0, kind + 1);
                                                   std::replace(words.begin(), words.end(), '_', ' ');
                                                   t.setText(words);
                                               });
    Ref<CannedMsgItem> ref(item);
    button->onClick().AddListener([ref] {
        if (ref) ref->SendEmojiMessage();
    });
}

// A canned emoji's show at a seat: a picture named after it.
void BuildCannedShowTemplate(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({80, 80});
    root.AddComponent<platform::Image>()->setRaycastTarget(false);
    // The words are the root's name at the moment of building, unlike the picker's item, whose
    // caption waits for a sprite event.
    w::Label(root, "Label", root.name(), {0, 0}, {80, 40})->setRaycastTarget(false);
}

// One builder serves both the left and the right text template; the words arrive later through the
// item's message event.
void BuildCannedTextTemplate(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({200, 60});
    root.AddComponent<platform::Image>()->setRaycastTarget(false);
    auto* item = root.AddComponent<CannedMsgTextItem>();
    platform::Text* text = w::Label(root, "Text", "", {0, 0}, {190, 56});
    text->setRaycastTarget(false);
    item->_OnMsgEvent.AddPersistentListener(text, &platform::Text::setText);
}

void AddCannedTemplates(SceneObject& canvas) {
    GameObjectPool* pool = GroupChatPool(canvas);
    // Without a pool nothing is added, but the caller still goes on to build the chat itself.
    if (!pool) return;
    platform::Transform* at = pool->transform();
    // The item template stands as the mark for the whole set below, so a template added to this
    // function belongs after this check.
    if (at->Find(CannedMsgContent::kItemTemplate)) return;  // built once per scene
    AddPoolTemplate(at, CannedMsgContent::kItemTemplate, BuildCannedItemTemplate);
    for (const char* key : kGroupChatCannedKeys)
        AddPoolTemplate(at, std::string("canned") + CannedMsgContent::kBasicGroup + key, BuildCannedShowTemplate);
    // The suffixes tell the two sides of a seat apart; both templates start out identical.
    AddPoolTemplate(at, "cannedText_L", BuildCannedTextTemplate);
    AddPoolTemplate(at, "cannedText_R", BuildCannedTextTemplate);
    // Photo stickers take their mask from a pool as well, so it is placed beside the canned
    // templates.
    AddPhotoStickerMaskTemplate(at);
}

// The scene's own database object (one per scene: a second would be a duplicate of the singleton and take
// the listeners bound to it along when it goes); made when the scene has none yet.
FirebaseDatabaseProxy* GroupChatDatabase(SceneObject& canvas) {
    // A root must have both the expected name and the component to count as the scene's database.
    if (platform::Scene* scene = canvas.scene())
        for (SceneObject* root : scene->GetRootGameObjects())
            if (root->name() == "FirebaseDatabaseProxy")
                if (auto* found = root->GetComponent<FirebaseDatabaseProxy>()) return found;
    // The new object bears the name the search above looks for, so a later call for the same scene
    // can find it instead of making another.
    return SceneObject::Create("FirebaseDatabaseProxy")->AddComponent<FirebaseDatabaseProxy>();
}

// Ties a proxy's countdown flag to a timer on a child of `owner`: the start event raises the flag
// and runs the timer, and the timer's end lowers it. P needs an IsCountingDown that takes a bool.
template <class P>
void GroupChatCoolDown(SceneObject& owner, P* proxy, Event<>& start, int32_t seconds) {
    auto* timer = owner.CreateChild("CoolDown")->AddComponent<CountDownTimerManager>();
    Ref<P> ref(proxy);
    // The listener is bound to the timer, so the proxy is a second object that may already be
    // gone; hence the checked reference. The time has to be set before the timer starts.
    start.AddPersistentListener(timer, [ref, seconds](CountDownTimerManager& t) {
        if (ref) ref->IsCountingDown(true);
        t.setCountDownTime(seconds);
        t.TimerStart();
    });
    timer->_OnTimeEnd.AddPersistentListener(proxy, [](P& p) { p.IsCountingDown(false); });
}

// The chat topic, the chat's model and its window on `canvas`, its button at `buttonAt`.
GroupChatProxy* BuildGroupChat(SceneObject& canvas, platform::Vector2 buttonAt) {
    AddCannedTemplates(canvas);
    SceneObject* proxyObject = SceneObject::Create("GroupChatProxy");
    // Has to come before the GetComponent below, which picks up the requester added here.
    BuildRpcRequester(*proxyObject);
    auto* chat = proxyObject->AddComponent<GroupChatProxy>();
    chat->_RpcRequester = proxyObject->GetComponent<RpcRequester>();
    GroupChatCoolDown(*proxyObject, chat, chat->_OnStartTimer, kGroupChatCoolDownSeconds);
    // the block list, whose players' lines the chat drops, loaded as the scene starts
    if (!FriendBlackProxy::IsExist()) {
        // As a child of the chat's object, the block list goes when that object is destroyed.
        SceneObject* blackObject = proxyObject->CreateChild("FriendBlackProxy");
        BuildRpcRequester(*blackObject);
        auto* black = blackObject->AddComponent<FriendBlackProxy>();
        black->_RpcRequester = blackObject->GetComponent<RpcRequester>();
        // only for a signed-in player: without an account there is no list, and a request without a
        // session would send the scene to the error scene
        blackObject->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(black, [](FriendBlackProxy& b) {
            if (PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) b.Initialize();
        });
    }

    // The topic is the chat's source of lines: what it receives is passed straight to the chat's
    // recvChatRoomMessage.
    auto* topic = SceneObject::Create("GroupChatDatabaseProxy")->AddComponent<GroupChatDatabaseProxy>();
    topic->_OnChatRoomEvent.AddPersistentListener(chat, &GroupChatProxy::recvChatRoomMessage);
    FirebaseDatabaseProxy* database = GroupChatDatabase(canvas);
    // The topic waits for the database's init event. This function only binds it and does not
    // start the database.
    database->_OnDatabaseInitEvent.AddPersistentListener(topic, &GroupChatDatabaseProxy::Initialize);

    // the window
    SceneObject* panel = w::Panel(canvas, kGroupChatPanel, {1200, 600}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(24, 30, 52));
    // light on the window's dark plate
    w::Label(*panel, "Title", "Group chat", {-440, 260}, {300, 50})->setColor(kGroupChatLight);
    auto* opened = panel->AddComponent<AnalyticsElement>();
    opened->_ControlType = AnalyticsElement::ControlType::TypeStart;
    opened->_LogName = "group_chat_open";
    // The count's name is given as a string, so the compiler will not notice if the chat's member
    // is renamed.
    opened->_EventParameters.push_back(EventParameter{"message_count", Ref<platform::Component>(chat), "MessageCount"});
    // how long the window stayed open, as an app event when it closes
    auto* stay = panel->AddComponent<StaySceneTimeProxy>();
    auto* stayValue = panel->AddComponent<FBLogEventParameterCtrl>();
    stayValue->_parameterName = "stay_seconds";
    auto* stayEvent = panel->AddComponent<FBLogEventElement>();
    stayEvent->_LogName = "group_chat_stay";
    stayEvent->_analyticsParameterCtrl.emplace_back(stayValue);
    // The value is stored before the event is sent, so the event carries it. The cast drops the
    // fraction: 12.9 seconds are reported as 12. If the parameter is gone, the event is still
    // sent.
    stay->_OnStaySceneTimeEvent.AddPersistentListener(stayEvent, [](FBLogEventElement& e, float seconds) {
        if (!e._analyticsParameterCtrl.empty() && e._analyticsParameterCtrl[0])
            e._analyticsParameterCtrl[0]->SetValue(static_cast<int64_t>(seconds));
        e.SendLogEvent();
    });
    // the window's first line and its fifth, each reported once as they arrive
    auto* firstLine = panel->AddComponent<AnalyticsElement>();
    firstLine->_LogName = "group_chat_first_line";
    auto* firstCheck = panel->AddComponent<AnalyticsChecker>();
    firstCheck->_value = "1";
    firstCheck->_OnAnalyticsEvent.AddPersistentListener(
        firstLine, [](AnalyticsElement& e, const std::string&) { e.SendLogEvent(); });
    auto* fifthLine = panel->AddComponent<FBLogEventElement>();
    fifthLine->_LogName = "group_chat_fifth_line";
    auto* fifthCheck = panel->AddComponent<FBLogEventChecker>();
    fifthCheck->_value = "5";
    fifthCheck->_OnAnalyticsEvent.AddPersistentListener(
        fifthLine, [](FBLogEventElement& e, const std::string&) { e.SendLogEvent(); });
    Ref<AnalyticsChecker> firstRef(firstCheck);
    Ref<FBLogEventChecker> fifthRef(fifthCheck);
    // Both checkers receive the number of lines the chat holds at that moment, to be held against
    // their values "1" and "5".
    chat->_OnCreateElement.AddPersistentListener(chat, [firstRef, fifthRef](GroupChatProxy& c) {
        const auto lines = static_cast<int64_t>(c.ChatRoomDataList().size());
        if (firstRef) firstRef->checkerValueEqual(lines);
        if (fifthRef) fifthRef->checkerValueEqual(lines);
    });
    // The two events bracket one stay: opening sets the start time and closing works out the time
    // since. An opening or closing that bypasses the chat's events would not be measured.
    chat->_OnStartChatRoomEvent.AddPersistentListener(stay, &StaySceneTimeProxy::UpdateSceneStartTime);
    chat->_OnCloseChatRoomEvent.AddPersistentListener(stay, &StaySceneTimeProxy::CalculateStaySceneTime);
    // over the scene's overlays (the guide finger among them) while it is open
    chat->_OnStartChatRoomEvent.AddPersistentListener(panel, [](SceneObject& p) {
        p.transform()->SetAsLastSibling();
        p.SetActive(true);
    });
    chat->_OnCloseChatRoomEvent.AddPersistentListener(panel, &w::HideObject);
    // on a backdrop that hides the machine (around the window its buttons showed, under the window's taps)
    LayOutLobbyWindow(*panel);

    // every line the group's chat keeps, a row each, read from the chat by its index
    SceneObject* rows = panel->CreateChild("Rows");
    platform::RectTransform* rowsRect = platform::EnsureRectTransform(*rows);
    rowsRect->setSizeDelta({1160, 380});
    rowsRect->setAnchoredPosition({0, 40});
    // A negative index must be stopped before the cast, since -1 as a size_t becomes the largest
    // value the type can hold.
    const ChatMessageList list = BuildChatMessageList(*rows, "Content", [](ChatRoomMessage& row, int32_t index) {
        if (index >= 0) row.GetGroupChatMessageData(static_cast<size_t>(index));
    });
    chat->_ScrollRectContentTool = list.tool;
    // The line carried by the event is ignored. The list is told the new total and its rows read
    // the chat by index, so the chat has to store a line before raising this event.
    chat->_OnChatRoomEvent.AddPersistentListener(chat, [list](GroupChatProxy& c, const ChatRoomData&) {
        ChatMessageListAdd(list, c.ChatRoomDataList().size(), true);
    });
    // an opening shows the lines kept meanwhile, the newest at the bottom
    chat->_OnStartChatRoomEvent.AddPersistentListener(
        chat, [list](GroupChatProxy& c) { ChatMessageListShow(list, c.ChatRoomDataList().size()); });

    // Shared by the field's callback and the send button, which both outlive this function; a
    // plain local string would be gone by the first keystroke.
    auto typed = std::make_shared<std::string>();
    platform::InputField* input =
        w::Input(*panel, "Input", {-260, -240}, [typed](const std::string& v) { *typed = v; });
    platform::EnsureRectTransform(*input->sceneObject())->setSizeDelta({560, 64});
    // Markup typed by a player shows as the characters typed instead of styling the text.
    input->textComponent()->setSupportRichText(false);
    Ref<GroupChatProxy> chatRef(chat);
    Ref<platform::InputField> inputRef(input);
    // An empty text is not sent, while the field is cleared on each tap.
    GroupChatButtonAt(*panel, "SendButton", "Send", {140, -240}, {160, 60}, [typed, chatRef, inputRef] {
        if (chatRef && !typed->empty()) chatRef->SendGroupChatRoomMessage(*typed);
        if (inputRef) inputRef->setText("");
    });
    // Closing goes through the chat instead of hiding the panel directly, so that the close
    // event's other listener, the stay time, gets its turn too.
    GroupChatButtonAt(*panel, "CloseButton", "Close", {500, 260}, {140, 56}, [chatRef] {
        if (chatRef) chatRef->CloseChatRoom();
    });

    // the canned picker and its own cool-down
    SceneObject* picker = panel->CreateChild("CannedMsgContent");
    platform::RectTransform* pickerRect = platform::EnsureRectTransform(*picker);
    pickerRect->setSizeDelta({560, 70});
    pickerRect->setAnchoredPosition({-260, -160});
    auto* pickerLayout = picker->AddComponent<platform::HorizontalLayoutGroup>();
    pickerLayout->setSpacing(10);
    picker->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 40, 70));
    picker->SetActive(false);
    auto* content = picker->AddComponent<CannedMsgContent>();
    // The same table as in the item template, so the groups and keys the picker lays out have
    // their pictures there.
    content->_parameter = GroupChatCannedTable();
    auto* gate = picker->AddComponent<CannedMsgCDTimeCtrl>();
    auto* gateTimer = picker->CreateChild("CannedCoolDown")->AddComponent<CountDownTimerManager>();
    // Unlike the chat's own cool-down, the length is supplied by the event, and the time is again
    // set before the start.
    gate->_OnTimerStartEvent.AddPersistentListener(gateTimer, [](CountDownTimerManager& t, int32_t seconds) {
        t.setCountDownTime(seconds);
        t.TimerStart();
    });
    gateTimer->_OnTimeEnd.AddPersistentListener(gate, [](CannedMsgCDTimeCtrl& g) { g.IsCountingDown(false); });
    Ref<CannedMsgCDTimeCtrl> gateRef(gate);
    // The chat composes one message at a time: it is first prepared as an emoji, then given its
    // text, and only then handed to the request. An index of "basic" with key "3" gives the text
    // "basic_3".
    gate->_OnSendCanndeMsgEvent.AddPersistentListener(chat, [](GroupChatProxy& c, const EmojiKeyInfo& info) {
        c.InitEmojiMessage();
        c.message(info.Index + "_" + info.Key);
        c.rpcSendMessage(c.ChatRoomSendMessage());
    });
    // Canned texts take the same path as typed ones, through the chat's own send method.
    gate->_OnSendMsgEvent.AddPersistentListener(chat, &GroupChatProxy::SendGroupChatRoomMessage);
    Ref<CannedMsgContent> contentRef(content);
    Ref<SceneObject> pickerRef(picker);
    // Works as a toggle. When the picker is open its items are despawned before it is hidden;
    // otherwise it is shown and filled first, because the items' send events can only be bound to
    // the gate once the items exist.
    GroupChatButtonAt(*panel, "CannedButton", "Canned", {320, -240}, {160, 60}, [contentRef, pickerRef, gateRef] {
        if (!contentRef || !pickerRef) return;
        if (pickerRef->activeSelf()) {
            contentRef->Despawn();
            pickerRef->SetActive(false);
            return;
        }
        pickerRef->SetActive(true);
        contentRef->Initialize();
        for (CannedMsgItem* item : pickerRef->GetComponentsInChildren<CannedMsgItem>())
            item->_OnSendCanndeMsgEvent.AddPersistentListener(gateRef.get(), &CannedMsgCDTimeCtrl::SendEmojiMessage);
    });

    // the button, with its mark of a line that came while the window was closed
    platform::Button* open = GroupChatButtonAt(canvas, kGroupChatButton, "Chat", buttonAt, {120, 56}, [chatRef] {
        if (chatRef) chatRef->Initialize();
    });
    SceneObject* mark = open->sceneObject()->CreateChild("NewMessage");
    platform::EnsureRectTransform(*mark)->setSizeDelta({16, 16});
    // With centred anchors the mark fills the button's top right corner: 52 + 8 reaches the right
    // edge at 60, and 20 + 8 the top edge at 28.
    platform::EnsureRectTransform(*mark)->setAnchoredPosition({52, 20});
    mark->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(220, 40, 40));
    // The mark lies over the button, so it must not catch the taps meant for it.
    mark->GetComponent<platform::Image>()->setRaycastTarget(false);
    mark->SetActive(false);
    // The mark is lit by the chat's new message event and put out by the next opening.
    chat->_OnNewMessageEvent.AddPersistentListener(mark, &w::ShowObject);
    chat->_OnStartChatRoomEvent.AddPersistentListener(mark, &w::HideObject);
    return chat;
}

// The screenshot: its button, its panel with the picture's uploads and its share.
void BuildShare(SceneObject& canvas, platform::Vector2 buttonAt) {
    SceneObject* proxyObject = SceneObject::Create("PhotoShareProxy");
    // Adds the requester that the share proxy is given two lines further on, so it has to run
    // first.
    BuildRpcRequester(*proxyObject);
    auto* share = proxyObject->AddComponent<PhotoShareProxy>();
    share->_RpcRequester = proxyObject->GetComponent<RpcRequester>();

    SceneObject* panel = w::Panel(canvas, kSharePanel, {700, 480}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 60));
    // the panel opens over the machine: a backdrop keeps its buttons from showing half covered
    w::Backdrop(*panel);
    w::Label(*panel, "Title", "Screenshot", {0, 200}, {400, 50})->setColor(kGroupChatLight);
    SceneObject* picture = panel->CreateChild("Picture");
    platform::EnsureRectTransform(*picture)->setSizeDelta({512, 256});
    platform::EnsureRectTransform(*picture)->setAnchoredPosition({0, 40});
    auto* pictureImage = picture->AddComponent<platform::Image>();
    pictureImage->setRaycastTarget(false);
    // One photo event does two things: it puts the picture in the frame and brings up the panel,
    // so the panel appears with a picture rather than at the tap.
    share->_OnPhotoEvent.AddPersistentListener(pictureImage, &platform::Image::setSprite);
    share->_OnPhotoEvent.AddPersistentListener(panel, [](SceneObject& p, const std::shared_ptr<platform::Sprite>&) {
        p.transform()->SetAsLastSibling();
        p.SetActive(true);
    });
    platform::Text* result = w::Label(*panel, "Result", "", {0, -130}, {640, 40});
    result->setRaycastTarget(false);
    result->setColor(kGroupChatLight);
    // The address is optional: an empty one shows plain "Uploaded" without a trailing colon.
    share->_OnSendPhotoMessageEvent.AddPersistentListener(result, [](platform::Text& t, const std::string& url) {
        t.setText(url.empty() ? "Uploaded" : "Uploaded: " + url);
    });
    Ref<PhotoShareProxy> shareRef(share);
    platform::Button* upload = GroupChatButtonAt(*panel, "UploadButton", "Upload", {-200, -190}, {160, 56}, [shareRef] {
        if (shareRef) shareRef->UploadMePicture();
    });
    // The proxy decides through this event whether the upload can be pressed; the button is greyed
    // out, not hidden.
    share->_OnUpLoadEvent.AddPersistentListener(upload,
                                                [](platform::Button& b, bool shown) { b.setInteractable(shown); });
    GroupChatButtonAt(*panel, "SaveButton", "Share", {0, -190}, {160, 56}, [shareRef] {
        if (shareRef) shareRef->SavePicture();
    });
    Ref<SceneObject> panelRef(panel);
    // Closing only hides the panel; unlike the chat's close button it tells the proxy nothing.
    GroupChatButtonAt(*panel, "CloseButton", "Close", {200, -190}, {160, 56}, [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });
    // The tap does not open the panel; that is left to the photo event. The upload's state is
    // asked for only after the screenshot has been requested.
    GroupChatButtonAt(canvas, kShareButton, "Photo", buttonAt, {120, 56}, [shareRef] {
        if (!shareRef) return;
        shareRef->Screenshot();
        shareRef->ShowShareBtn(true);
    });
}

}  // namespace

// Makes a sticker with its image but without a picture address; BindPhotoSticker connects it to
// the event that delivers one. The position and size apply to the rect under `parent`.
PhotoSticker* AddPhotoSticker(SceneObject& parent, const std::string& name, float x, float y, float width,
                              float height) {
    SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta({width, height});
    rect->setAnchoredPosition({x, y});
    auto* image = object->AddComponent<platform::Image>();
    image->setRaycastTarget(false);
    auto* sticker = object->AddComponent<PhotoSticker>();
    sticker->_image = image;
    return sticker;
}

// Used for the scene's main pool and for the standalone mask pool, so both offer the mask under
// the same template name and size.
void AddPhotoStickerMaskTemplate(platform::Transform* at) {
    AddPoolTemplate(at, PhotoSticker::kMaskTemplate, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({64, 64});
        root.AddComponent<platform::Image>()->setRaycastTarget(false);
    });
}

// Gives a scene a pool holding just the sticker mask, without the canned templates.
void BuildPhotoStickerMaskPool() {
    SceneObject* holder = SceneObject::Create("PhotoStickerMasks");
    AddPhotoStickerMaskTemplate(holder->transform());
    // The holder lists itself as its sub-pool because the mask template was added under its own
    // transform.
    holder->AddComponent<GameObjectSubPool>()->setSubPools({Ref<SceneObject>(holder)});
}

// A null sticker is accepted and nothing is bound, so a caller need not check first. Later
// addresses replace nothing here: each one raised is simply passed on to the sticker.
void BindPhotoSticker(StringEvent& addresses, PhotoSticker* sticker) {
    if (sticker)
        addresses.AddPersistentListener(sticker,
                                        [](PhotoSticker& p, const std::string& url) { p.PhotoStickerUrl(url); });
}

// Does nothing without a canvas. The two buttons are stacked: their centres are 62 apart and each
// is 56 high, which leaves a gap of 6 between chat and photo.
void BuildTitleGroupChat(const SlotTitleScene& title) {
    if (!title.canvas) return;
    BuildGroupChat(*title.canvas, {565, -130});
    BuildShare(*title.canvas, {565, -192});
}

// Adds the area where a seat's canned messages play, fed by the seat view's event.
void BuildSeatCannedPlayer(SceneObject& seat, Player2DView& view, bool right) {
    SceneObject* area = seat.CreateChild("CannedMsgPlayer");
    platform::EnsureRectTransform(*area)->setSizeDelta({80, 80});
    // The area is offset toward the table's other side: 140 to the left for a right seat, 140 to
    // the right for the others.
    platform::EnsureRectTransform(*area)->setAnchoredPosition({right ? -140.0f : 140.0f, 0});
    auto* player = area->AddComponent<CannedMsgPlayer>();
    if (right) player->SetRightType();
    view._OnCannedMsgDataEvent.AddPersistentListener(player, &CannedMsgPlayer::PlayCannedMsg);
}

// The fish table gets the chat but no photo share. Canned messages from the game group's topic go
// to the seats' control, apart from the chat's own lines.
void BuildFishGroupChat(SceneObject& canvas, PlayersGroupControl& seats) {
    BuildGroupChat(canvas, {-200, 245});
    auto* group = SceneObject::Create("GameGroupDataBaseProxy")->AddComponent<GameGroupDataBaseProxy>();
    group->_OnCannedMsgDataEvent.AddPersistentListener(&seats, &PlayersGroupControl::PlayCannedMsg);
    // The chat built above has already found or made the database, so this lookup is meant to
    // return that same one and both topics hang on a single init event.
    FirebaseDatabaseProxy* database = GroupChatDatabase(canvas);
    database->_OnDatabaseInitEvent.AddPersistentListener(group, &GameGroupDataBaseProxy::Initialize);
    // the table's topics are subscribed once the scene starts: the seat's entry has named the table
    auto* starter = canvas.CreateChild("GroupChatStarter")->AddComponent<SceneStarter>();
    // The listener is bound to the group, so it is tied to that object, but what it starts is the
    // database. Its init event then initializes the chat topic and the game group, both bound by
    // now. Without a database nothing happens.
    starter->_OnStart.AddPersistentListener(group, [](GameGroupDataBaseProxy&) {
        if (FirebaseDatabaseProxy::IsExist()) FirebaseDatabaseProxy::Instance()->Initialize();
    });
}

}  // namespace scenes
