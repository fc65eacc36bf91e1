/*
 * Builds the profile and friend panels of the lobby, and the other player's profile in a machine,
 * and joins their parts by events. Request components raise what they load, listeners write it
 * into labels, and buttons call back into the requests. The services object has to exist first,
 * because the requesters are created under it; the other player's profile comes before the friend
 * page, whose rows look its request up. The own profile page and the friend page are built later,
 * when their download gate asks for content.
 */
#include "scenes/ProfileFriendsScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "fish/net/FishMachineEntry.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/MessageCountDownManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "hall/MachineEntry.h"
#include "platform/core/Object.h"
#include "platform/services/Gallery.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/FeatureDownload.h"
#include "scenes/GroupChatScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/ScrollRows.h"
#include "scenes/SocialScene.h"
#include "services/pictures/PhotoSticker.h"
#include "slot/core/GameProxy.h"
#include "social/championship/ChampionshipProxy.h"
#include "social/friends/FollowDownloadCtrl.h"
#include "social/friends/FriendBlackPanel.h"
#include "social/friends/FriendBlackProxy.h"
#include "social/friends/FriendListDataManager.h"
#include "social/friends/FriendListPanels.h"
#include "social/friends/FriendListProxy.h"
#include "social/profile/OtherProfileInfoRequest.h"
#include "social/profile/ProfileInfoUpdateRequest.h"
#include "social/profile/ProfilePanels.h"
#include "social/profile/ProfileRecordTabs.h"
#include "social/profile/ProfileViews.h"
#include "social/profile/RecordProxy.h"
#include "store/PresentStore.h"

namespace scenes {

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Text;
namespace w = panel_widgets;

// A requester of its own for a component, kept on the services' object, which stays active: a requester
// under a hidden panel would never hear its answer.
RpcRequester* ProfileRequester(const char* owner) {
    // The services object must already be there: both public builders create it before they build
    // anything that asks for a requester. A call makes a new child, such as "FriendListRequester"
    // for the owner "FriendList", so two components do not share one requester.
    SceneObject* services = SceneObject::Find(kProfileServices);
    SceneObject* requester = services->CreateChild(std::string(owner) + "Requester");
    BuildRpcRequester(*requester);
    return requester->GetComponent<RpcRequester>();
}

// A service of the lobby's social services, by its object's name.
template <class T>
T* SocialService(const char* name) {
    // Null when the object or its component is missing, which callers test for. They look a
    // service up once, while building, so one that is absent at that moment stays unwired
    // afterwards.
    SceneObject* object = SceneObject::Find(std::string(kSocialServices) + "/" + name);
    return object ? object->GetComponent<T>() : nullptr;
}

// A label that shows what a player wrote or the server sent: never rich text.
Text* ProfileLabel(SceneObject& parent, const std::string& name, platform::Vector2 at,
                   platform::Vector2 size = {400, 44}) {
    Text* label = w::Label(parent, name, "", at, size);
    label->setSupportRichText(false);
    // light, on the profile panels' dark plates
    label->setColor(platform::Color::FromBytes(228, 230, 240));
    return label;
}

// w::Button takes no size, so the wanted one is set on the button's rectangle once the button
// exists.
platform::Button* ProfileButtonAt(SceneObject& parent, const std::string& name, const std::string& caption,
                                  platform::Vector2 at, platform::Vector2 size, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// A tab of the own profile's record pages: a dark plate, under the light captions a tab shows open
// (white) and closed (a see-through pink).
platform::Button* ProfileTabAt(SceneObject& parent, const std::string& name, const std::string& caption,
                               platform::Vector2 at, std::function<void()> click) {
    platform::Button* tab = ProfileButtonAt(parent, name, caption, at, {200, 60}, std::move(click));
    if (auto* plate = tab->sceneObject()->GetComponent<platform::Image>())
        plate->setColor(platform::Color::FromBytes(40, 25, 60));
    // All tabs start in the open colour. The account, games and lucky-time pages are later given
    // their caption as ButtonText; the purchases and diamonds captions are handed to no page and
    // keep this colour.
    if (auto* label = tab->sceneObject()->GetComponentInChildren<Text>(true)) label->setColor(kProfileTabOpenColor);
    return tab;
}

// A full-screen panel with a backdrop that takes the taps meant for the lobby under it.
SceneObject* ProfilePanel(SceneObject& canvas, const char* name) {
    SceneObject* panel = w::Panel(canvas, name, {1280, 720}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 55));
    return panel;
}

// Later siblings are drawn over earlier ones, so moving the panel to the end puts it on top of
// whatever was opened before it. It is moved first and shown second, so it does not appear under
// another panel.
void ProfileRaise(SceneObject& panel) {
    panel.transform()->SetAsLastSibling();
    panel.SetActive(true);
}

// A gift to another player opens the present store for that player (the lobby's present-store window).
void ProfileOpenPresentStore(const PresentStorePlayerData& player) {
    auto* gate = platform::Object::FindObjectOfType<PresentStoreDownloadCtrl>(true);
    if (!gate) {
        Debug::LogError("a gift to " + player.uid + ": no present store in the scene");
        return;
    }
    // over the community panel and the profile it was opened from
    gate->transform()->SetAsLastSibling();
    // The player is handed over before the store opens, so the opening already has the one the
    // gift is meant for.
    gate->PresentStorePlayerData(player);
    gate->OpenSystem();
}

// The label is the listener's target and comes back as `t`; the prefix is copied, as the listener
// outlives this call. With the prefix "ID " the value "1234" reads "ID 1234". Several events may
// write to one label, and then the last one raised is what stays.
void ShowText(StringEvent& event, Text* label, const std::string& prefix = "") {
    event.AddPersistentListener(label, [prefix](Text& t, const std::string& v) { t.setText(prefix + v); });
}

// The number is written without grouping: the prefix "Lv " and 12 give "Lv 12".
void ShowNumber(IntEvent& event, Text* label, const std::string& prefix) {
    event.AddPersistentListener(label, [prefix](Text& t, int32_t v) { t.setText(prefix + std::to_string(v)); });
}

// The bound 9.0e18 lies just under the largest signed 64-bit integer, about 9.22e18, so
// WholeAmount is only asked for values such an integer can hold. Not-a-number fails the comparison
// too and takes the second form, as infinity does.
void ShowAmount(DoubleEvent& event, Text* label, const std::string& prefix) {
    event.AddPersistentListener(label, [prefix](Text& t, double v) {
        // whole amounts grouped; one beyond 64 bits (or no number) in its shortest form
        t.setText(prefix + (std::fabs(v) < 9.0e18
                                ? w::WholeAmount(v)
                                : platform::ToString(v, {}, platform::CultureInfo::InvariantCulture())));
    });
}

// A row of `fields` labels side by side, named after the fields.
SceneObject* ProfileRow(SceneObject& parent, int32_t index, const std::vector<const char*>& fields) {
    SceneObject* row = parent.CreateChild("Row" + std::to_string(index));
    platform::RectTransform* rect = platform::EnsureRectTransform(*row);
    rect->setSizeDelta({1160, 48});
    // Row 0 stands at 170, row 1 at 114, row 2 at 58: a step of 56 for a height of 48 leaves 8
    // between rows.
    rect->setAnchoredPosition({0, 170.0f - 56.0f * static_cast<float>(index)});
    // Equal columns, counted from the row's left edge at -580. Four fields give a width of 290 and
    // centres at -435, -145, 145 and 435, each label being 10 narrower than its column. `fields`
    // must not be empty, because its size is the divisor.
    const float width = 1160.0f / static_cast<float>(fields.size());
    float x = -580.0f + width / 2;
    for (const char* field : fields) {
        ProfileLabel(*row, field, {x, 0}, {width - 10, 44});
        x += width;
    }
    return row;
}

SceneObject* ChildOf(SceneObject& parent, const char* name) {
    platform::Transform* child = parent.transform()->Find(name);
    return child ? child->sceneObject() : nullptr;
}

// Fetches the label that ProfileRow made for `field`, so the name has to be spelled exactly as it
// was in that row's field list. Null when the child or its text is not there.
Text* RowText(SceneObject& row, const char* field) {
    SceneObject* child = ChildOf(row, field);
    return child ? child->GetComponent<Text>() : nullptr;
}

// ---- the record views of both profiles ----

void BuildRecordViews(SceneObject& parent, float y, TitleItemDatasEvent& titles, MedalItemDatasEvent& medals,
                      std::array<PlateImageInfoEvent, 4>& plates) {
    // Both profiles share these views, and each passes the events of its own source. `y` is the
    // height of the titles; the medals stand 60 below and the plates 120 below, so -40 gives -40,
    // -100 and -160.
    SceneObject* titleObject = parent.CreateChild("Titles");
    platform::EnsureRectTransform(*titleObject)->setAnchoredPosition({300, y});
    auto* titleRow = titleObject->AddComponent<TitleContent>();
    titleRow->_rowBuilder = [](SceneObject& root, int32_t i) {
        SceneObject* item = root.CreateChild("Title" + std::to_string(i));
        // Five columns at -180, -90, 0, 90 and 180. Index 5 starts again at -180, and the height
        // within `root` stays 0.
        platform::EnsureRectTransform(*item)->setAnchoredPosition({-180.0f + 90.0f * static_cast<float>(i % 5), 0});
        auto* title = item->AddComponent<TitleItem>();
        Text* label = ProfileLabel(*item, "Game", {0, 0}, {86, 40});
        title->_OnGameIconEvent.AddPersistentListener(label, [](Text& t, const std::string& g) { t.setText(g); });
        // A special title has a sprite, but this row has only a label, so a plain word stands for
        // it. It shares the label with the game's name, and whichever event comes last is shown.
        title->_OnSpecTitleIconEvent.AddPersistentListener(
            label, [](Text& t, const std::shared_ptr<platform::Sprite>&) { t.setText("title"); });
        return item;
    };
    titles.AddPersistentListener(titleRow, [](TitleContent& c, const std::vector<TitleItemData>& list) {
        // The event brings a complete list and may come again for another load, so the earlier
        // rows are given up before the new ones are made. The row builder is set above, before a
        // list can arrive.
        c.Despawn();
        c.Initialize(list);
    });

    SceneObject* medalObject = parent.CreateChild("Medals");
    platform::EnsureRectTransform(*medalObject)->setAnchoredPosition({300, y - 60});
    auto* wall = medalObject->AddComponent<MedalContent>();
    Text* none = ProfileLabel(*medalObject, "NoMedal", {0, 0}, {400, 40});
    // The label is blanked, not hidden, when there are medals, so it can be filled again by a
    // later empty list.
    wall->_OnNoDataEvent.AddPersistentListener(none, [](Text& t, bool empty) { t.setText(empty ? "No medals" : ""); });
    wall->_rowBuilder = [](SceneObject& root, int32_t i) {
        SceneObject* item = root.CreateChild("Medal" + std::to_string(i));
        platform::EnsureRectTransform(*item)->setAnchoredPosition({-180.0f + 90.0f * static_cast<float>(i % 5), 0});
        auto* medal = item->AddComponent<MedalItem>();
        Text* label = ProfileLabel(*item, "Game", {0, 0}, {86, 40});
        medal->_OnGameIdEvent.AddPersistentListener(label, [](Text& t, const std::string& g) { t.setText(g); });
        return item;
    };
    medals.AddPersistentListener(wall, [](MedalContent& c, const std::vector<MedalItemData>& list) {
        c.Despawn();
        c.Initialize(list);
    });

    SceneObject* plateRow = parent.CreateChild("Plates");
    platform::EnsureRectTransform(*plateRow)->setAnchoredPosition({300, y - 120});
    // Slot i listens to plates[i] alone, so the order of the array is the order on the screen:
    // -150, -50, 50 and 150 for the four plates.
    for (size_t i = 0; i < plates.size(); ++i) {
        SceneObject* slot = plateRow->CreateChild("Plate" + std::to_string(i));
        platform::EnsureRectTransform(*slot)->setAnchoredPosition({-150.0f + 100.0f * static_cast<float>(i), 0});
        auto* state = slot->AddComponent<PlateImageState>();
        Text* label = ProfileLabel(*slot, "State", {0, 0}, {96, 40});
        state->_OnLockEvent.AddPersistentListener(label,
                                                  [](Text& t, bool locked) { t.setText(locked ? "locked" : "open"); });
        // Three events write this one label, so the last one raised decides. A false here, or an
        // empty address below, changes nothing, which keeps the lock text from being wiped by an
        // event that has nothing to show.
        state->_OnImageTicEvent.AddPersistentListener(label, [](Text& t, bool empty) {
            if (empty) t.setText("empty");
        });
        state->_OnSetImageEvent.AddPersistentListener(label, [](Text& t, const std::string& url) {
            if (!url.empty()) t.setText("picture");
        });
        plates[i].AddPersistentListener(state, &PlateImageState::Initialize);
    }
}

// ---- another player's profile ----

// The confirmation before a block, over every lobby panel: "Block NAME?", its block sent by the profile's
// request for the player it was opened for.
void BuildBlockConfirm(SceneObject& canvas, OtherProfileInfoRequest& request) {
    // The panel only keeps the player and asks. Confirming raises _SendBlackIdEvent, which leads
    // to BlacklistAdd on the profile's request; the open and close events do the showing and
    // hiding. `request` is a listener target here, so it has to be built before this panel.
    SceneObject* panel = w::Panel(canvas, kFriendBlackPanel, {640, 300}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(50, 30, 40));
    auto* confirm = panel->AddComponent<FriendBlackPanel>();
    Text* question = ProfileLabel(*panel, "Question", {0, 60}, {600, 60});
    confirm->_OpenPanelEvent.AddPersistentListener(
        question, [](Text& t, const std::string& nickname) { t.setText("Block " + nickname + "?"); });
    confirm->_OpenPanelEvent.AddPersistentListener(panel, [](SceneObject& p, const std::string&) { ProfileRaise(p); });
    confirm->_ClosePanelEvent.AddPersistentListener(panel, &w::HideObject);
    confirm->_SendBlackIdEvent.AddPersistentListener(
        &request, [](OtherProfileInfoRequest& r, const std::string& uid) { r.BlacklistAdd(uid); });
    Ref<FriendBlackPanel> ref(confirm);
    ProfileButtonAt(*panel, "ConfirmButton", "Block", {-140, -80}, {200, 60}, [ref] {
        if (!ref) return;
        // The id is sent before the panel closes, so the sending does not depend on what closing
        // does to the stored player.
        ref->SendBlackId();
        ref->ClosePanel();
    });
    ProfileButtonAt(*panel, "CancelButton", "Cancel", {140, -80}, {200, 60}, [ref] {
        if (!ref) return;
        // Cancelling drops the stored id, so a player who was not confirmed is not left behind for
        // a later send.
        ref->blackId.clear();
        ref->ClosePanel();
    });
}

// The request sits under the services object, not on the panel, so it stays reachable while the
// panel is hidden. GetOtherUserData is the way in for the friend rows and the championship; the
// request's events then fill the labels, and _OpenPanel raises the panel. The services object must
// exist before this runs.
void BuildOtherProfile(SceneObject& canvas) {
    SceneObject* services = SceneObject::Find(kProfileServices);
    SceneObject* requestObject = services->CreateChild("OtherProfileInfoRequest");
    auto* request = requestObject->AddComponent<OtherProfileInfoRequest>();
    request->_RpcRequester = ProfileRequester("OtherProfileInfo");

    SceneObject* panel = ProfilePanel(canvas, kOtherProfilePanel);
    auto* block = panel->AddComponent<OtherProfileAccountPanel>();
    block->_Parameter = {{"offline", "placeOffline"}, {"lobby", "placeLobby"}};
    ShowText(request->_OnOtherNickName, ProfileLabel(*panel, "NickName", {-300, 250}));
    // the other's avatar, a packaged id or a picture downloaded from its address
    BindPhotoSticker(request->_OnOtherAvatar, AddPhotoSticker(*panel, "AvatarPicture", -580, 250, 80, 80));
    // the other's id, which the copy button puts on the clipboard
    Text* uid = ProfileLabel(*panel, "Uid", {-350, 200}, {300, 44});
    ShowText(request->_OnOtherUID, uid);
    // The button holds the label as well as the request, because CopyText is given the label and
    // not the id itself.
    ProfileButtonAt(*panel, "CopyIdButton", "Copy ID", {-110, 200}, {120, 40},
                    [r = Ref<OtherProfileInfoRequest>(request), label = Ref<Text>(uid)] {
                        if (r) r->CopyText(label.get());
                    });
    ShowText(request->_OnOtherIntro, ProfileLabel(*panel, "Intro", {-300, 150}));
    ShowNumber(request->_OnOtherLevel, ProfileLabel(*panel, "Level", {-300, 100}), "Lv ");
    ShowNumber(request->_OnOtherVip, ProfileLabel(*panel, "Vip", {-300, 50}), "VIP ");
    ShowAmount(request->_OnFollowEvent, ProfileLabel(*panel, "Followers", {-300, 0}), "Followers ");
    Text* friendMark = ProfileLabel(*panel, "FriendMark", {-300, -50});
    Text* blockedMark = ProfileLabel(*panel, "BlockedMark", {-300, -100});
    block->_StatusText = ProfileLabel(*panel, "StatusText", {-300, -150});
    Text* place = ProfileLabel(*panel, "Place", {-300, -200});
    Text* lastLogin = ProfileLabel(*panel, "LastLogin", {-300, -250});
    request->_OnOtherLastLogin.AddPersistentListener(
        block, [](OtherProfileAccountPanel& b, int64_t at) { b.SetLastLoginTime(at); });
    // Whole minutes, rounded down: 150 seconds read "Seen 2 min ago", and anything under 60 reads
    // 0.
    block->_OnLastLoginTimeSet.AddPersistentListener(
        lastLogin, [](Text& t, int32_t seconds) { t.setText("Seen " + std::to_string(seconds / 60) + " min ago"); });

    // The whereabouts badge: offline, somewhere outside a game, or at a game with its room and machine.
    SceneObject* statusObject = panel->CreateChild("ProfileStatus");
    auto* status = statusObject->AddComponent<ProfileStatus>();
    // Each entry carries its state in its State field, while the listeners below reach it by
    // index, so the two must be kept in step. The entry for eInGame gets no listener here: the
    // place label is then written by the game-name event.
    status->_OnStateEvents.resize(3);
    status->_OnStateEvents[0].State = eProfileStatusState::eOffline;
    status->_OnStateEvents[1].State = eProfileStatusState::eLobby;
    status->_OnStateEvents[2].State = eProfileStatusState::eInGame;
    status->_OnStateEvents[0].OnLayout.AddPersistentListener(place, [](Text& t) { t.setText("Offline"); });
    // The lobby arrives as the key "placeLobby" and is put into words here. Any other place is
    // shown as it came.
    status->_OnStateEvents[1].OnPostionEvent.AddPersistentListener(
        place, [](Text& t, const std::string& where) { t.setText(where == "placeLobby" ? "In the lobby" : where); });
    status->_OnGameNameEvent.AddPersistentListener(
        place, [](Text& t, const std::string& game) { t.setText("Playing " + game); });
    request->_OnPlayerState.AddPersistentListener(status, &ProfileStatus::Initialize);
    request->_OnPlayerState.AddPersistentListener(
        block, [](OtherProfileAccountPanel& b, const ProfileStatusData& s) { b.GetStatus(s.state); });

    BuildRecordViews(*panel, -40, request->_OnTitleItemDatasEvent, request->_OnMedalItemDatasEvent,
                     request->_OnPlateImageInfoEvent);

    // The buttons: follow or unfollow and block or unblock by the shown state.
    Ref<OtherProfileInfoRequest> ref(request);
    // The flags are shared by the buttons' handlers, which read them, and the listeners further
    // down, which write them. A click does not flip a flag itself: flag, caption and mark change
    // when the request reports the state, so a failed action leaves the buttons as they were. Both
    // start false, which matches the first captions "Follow" and "Block".
    auto isFriend = std::make_shared<bool>(false);
    auto isBlocked = std::make_shared<bool>(false);
    platform::Button* follow =
        ProfileButtonAt(*panel, "FollowButton", "Follow", {250, 250}, {220, 60}, [ref, isFriend] {
            if (!ref) return;
            if (*isFriend)
                ref->FriendRemove();
            else
                ref->FriendAdd();
        });
    // a block is confirmed first; an unblock goes at once
    platform::Button* blockButton =
        ProfileButtonAt(*panel, "BlockButton", "Block", {500, 250}, {220, 60}, [ref, isBlocked] {
            if (!ref) return;
            if (*isBlocked)
                ref->BlacklistRemove();
            else
                OpenLobbyBlockConfirm(ref->_OtherPlayerUId, ref->_OtherPlayerName);
        });
    platform::Button* ask = ProfileButtonAt(*panel, "PresentAskButton", "Ask a present", {250, 170}, {220, 60}, [ref] {
        if (ref) ref->ClickPresentAsk();
    });
    platform::Button* join = ProfileButtonAt(*panel, "JoinButton", "Play together", {500, 170}, {220, 60}, [ref] {
        if (ref) ref->OnJoinGame();
    });
    ProfileButtonAt(*panel, "GiftButton", "Present", {400, -310}, {140, 60}, [ref] {
        if (ref) ref->ClickGift();
    });
    // The request is its own listener target because the store is not known here;
    // ProfileOpenPresentStore looks for it at each gift.
    request->_OnOtherGiftEvent.AddPersistentListener(
        request,
        [](OtherProfileInfoRequest&, const PresentStorePlayerData& player) { ProfileOpenPresentStore(player); });
    ProfileButtonAt(*panel, "CloseButton", "Close", {560, -310}, {140, 60}, [ref] {
        if (ref) ref->ClosePanel();
    });
    Text* followCaption = follow->sceneObject()->GetComponentInChildren<Text>(true);
    Text* blockCaption = blockButton->sceneObject()->GetComponentInChildren<Text>(true);
    // The flag, the button's caption and the mark beside the name are set together, so that what
    // the button says is what its next click does.
    request->_OnOtherIsFriend.AddPersistentListener(followCaption, [isFriend, friendMark](Text& t, bool on) {
        *isFriend = on;
        t.setText(on ? "Unfollow" : "Follow");
        friendMark->setText(on ? "Following" : "");
    });
    request->_OnOtherIsBlocked.AddPersistentListener(blockCaption, [isBlocked, blockedMark](Text& t, bool on) {
        *isBlocked = on;
        t.setText(on ? "Unblock" : "Block");
        blockedMark->setText(on ? "Blocked" : "");
    });
    request->_OnPresentButtonStatusEvent.AddPersistentListener(
        ask, [](platform::Button& b, bool on) { b.setInteractable(on); });
    request->_OnTogetherButtonStatusEvent.AddPersistentListener(
        join, [](platform::Button& b, bool on) { b.setInteractable(on); });

    request->_OpenPanel.AddPersistentListener(panel, [](SceneObject& p) { ProfileRaise(p); });
    request->_ClosePanel.AddPersistentListener(panel, &w::HideObject);

    BuildBlockConfirm(canvas, *request);

    // The block list follows the profile's actions; the friend lists reload after each.
    if (auto* blocks = SocialService<FriendBlackProxy>(kFriendBlackProxy)) {
        request->_OnAddBlackList.AddPersistentListener(blocks, &FriendBlackProxy::AddBlackList);
        request->_OnRemoveBlackList.AddPersistentListener(blocks, &FriendBlackProxy::RemoveBlackList);
    }
    if (auto* friends = SocialService<FriendListDataManager>(kFriendListDataManager))
        request->_OnUpLoadFriendList.AddPersistentListener(friends, &FriendListDataManager::rpcGetFriendList);
    // Joining goes through the machine and fish entries, which check the text's parts.
    request->_OnJoinGameEvent.AddPersistentListener(request, [](OtherProfileInfoRequest&, const std::string& text) {
        // The entry is looked up at the moment of joining, not captured, as a scene may have none;
        // the join then does nothing.
        if (MachineEntry::IsExist()) MachineEntry::Instance()->SpecifyEntry(text);
    });
    request->_OnJoinFishGameEvent.AddPersistentListener(request, [](OtherProfileInfoRequest&, const std::string& text) {
        if (FishMachineEntry::IsExist()) FishMachineEntry::Instance()->SpecifyEntry(text);
    });
    // The championship's player events open that player's profile.
    if (SceneObject* champion = SceneObject::Find(std::string(kLobbyCanvas) + "/" + kChampionshipProxy))
        if (auto* proxy = champion->GetComponent<ChampionshipProxy>())
            proxy->_OnOpenOtherPlayerInfoEvent.AddPersistentListener(request,
                                                                     &OtherProfileInfoRequest::GetOtherUserData);
}

// ---- the own profile page ----

// A record page: a page object with its rows under "Rows", rebuilt for each count the page reports.
SceneObject* RecordPage(SceneObject& panel, const char* name) {
    // The page starts hidden, and the tab handlers decide which one shows. The child name "Rows"
    // is what RebuildRows and the lucky-time page search for, so it must not be changed in one
    // place only.
    SceneObject* page = panel.CreateChild(name);
    platform::EnsureRectTransform(*page)->setSizeDelta({1200, 560});
    platform::EnsureRectTransform(*page->CreateChild("Rows"));
    page->SetActive(false);
    return page;
}

// A label of a record row and the row's event that fills it.
template <class Row>
struct RowField {
    // A pointer to a member names an event of the row type without needing a row. One short table
    // can therefore describe the columns once and be applied to each row as it is made.
    const char* name;
    StringEvent Row::*event;
};

// The page's rows for `count` records (at most kProfileShownRows), each showing the record at its index.
template <class Row>
void RebuildRows(SceneObject& page, int32_t count, std::initializer_list<RowField<Row>> fields) {
    // The page must come from RecordPage, as its "Rows" child is used without a test. The old rows
    // go first, because a page reports its count again at each load and the new rows take the same
    // places.
    SceneObject* rows = ChildOf(page, "Rows");
    profile_rows::Remove(*rows);
    std::vector<const char*> names;
    for (const RowField<Row>& field : fields) names.push_back(field.name);
    // A count of zero or less leaves the page empty. Above kProfileShownRows the remaining records
    // get no row.
    for (int32_t i = 0; i < count && i < kProfileShownRows; ++i) {
        SceneObject* row = ProfileRow(*rows, i, names);
        auto* item = row->AddComponent<Row>();
        for (const RowField<Row>& field : fields) ShowText((*item).*(field.event), RowText(*row, field.name));
        // This comes last on purpose: GetDate(i) makes the row show record i through its events,
        // and a value raised before the labels were bound would reach none of them.
        item->GetDate(i);
    }
}

// Builds the own profile once, for the download gate. The order matters: pages and their
// components first, then the tab buttons, whose handlers copy Refs to them, and last the fields of
// the components that point back at the buttons. The request on the panel changes the name,
// picture and VIP mark, while ProfileAccount shows them.
SceneObject* BuildOwnProfilePanel(SceneObject& canvas, SceneObject& services) {
    SceneObject* panel = ProfilePanel(canvas, kPlayerProfilePanel);
    auto* tabs = panel->AddComponent<PlayerProfilePanel>();
    auto* update = panel->AddComponent<ProfileInfoUpdateRequest>();
    update->_RpcRequester = ProfileRequester("ProfileInfoUpdate");
    SceneObject* wait = w::Panel(*panel, "Loading", {200, 60}, false);
    update->_LoadingWaitPanel = wait;

    // the account tab and its info block
    SceneObject* accountPage = panel->CreateChild("Account");
    platform::EnsureRectTransform(*accountPage)->setSizeDelta({1200, 560});
    auto* account = accountPage->AddComponent<ProfileAccount>();
    SceneObject* info = accountPage->CreateChild("Info");
    platform::EnsureRectTransform(*info)->setSizeDelta({1200, 560});
    auto* infoBlock = info->AddComponent<PlayerProfileInfoPanel>();
    Text* name = ProfileLabel(*info, "Name", {-360, 220});
    ShowText(account->_PlayerName, name);
    // The label has two writers, the loaded account and a change just made, so a new name shows
    // without waiting for another load. The intro and the avatar are wired in the same way.
    ShowText(update->_OnUpdateNickName, name);
    Text* uid = ProfileLabel(*info, "Uid", {-360, 170});
    ShowText(account->_PlayerUID, uid, "ID ");
    ShowNumber(account->_PlayerLv, ProfileLabel(*info, "Level", {-360, 120}), "Lv ");
    Text* vip = ProfileLabel(*info, "Vip", {-360, 70});
    ShowNumber(account->_PlayerVip, vip, "VIP ");
    ShowAmount(account->_PlayerKelvo, ProfileLabel(*info, "Gold", {-360, 20}), "Gold ");
    ShowAmount(account->_PlayerTicket, ProfileLabel(*info, "Diamonds", {-360, -30}), "Diamonds ");
    ShowAmount(account->_OnFollowEvent, ProfileLabel(*info, "Followers", {-360, -80}), "Followers ");
    Text* intro = ProfileLabel(*info, "Intro", {-360, -130});
    ShowText(account->_PlayerIntro, intro);
    ShowText(update->_OnUpdateInfro, intro);
    // right of the avatar's picture
    Text* avatar = ProfileLabel(*info, "Avatar", {-320, -180});
    account->_PlayerHeaderPic.AddPersistentListener(avatar, [](Text& t, const std::string& pic) {
        // rfind with position 0 can only match at the start, so this is a "begins with" test. A
        // long data text or an address is not printed but reads "Avatar: picture"; a packaged id
        // such as "12" reads "Avatar 12".
        t.setText(pic.rfind("data:", 0) == 0 || pic.rfind("http", 0) == 0 ? "Avatar: picture" : "Avatar " + pic);
    });
    update->_OnUpdateAvatar.AddPersistentListener(avatar,
                                                  [](Text& t, const std::string&) { t.setText("Avatar: picture"); });
    PhotoSticker* avatarPicture = AddPhotoSticker(*info, "AvatarPicture", -560, -180, 60, 60);
    BindPhotoSticker(account->_PlayerHeaderPic, avatarPicture);
    BindPhotoSticker(update->_OnUpdateAvatar, avatarPicture);
    infoBlock->_PhoneConfrimkStateText = ProfileLabel(*info, "Phone", {-360, -230});
    infoBlock->_AccountIdentifyText = uid;
    account->_OnShowed.AddPersistentListener(infoBlock, &PlayerProfileInfoPanel::CheckPhoneConfirmBtn);

    platform::InputField* nickname = w::Input(*info, "NicknameInput", {120, 220});
    nickname->textComponent()->setSupportRichText(false);
    // After a failed change the event brings the name the input should show, which replaces the
    // text the player typed. The input's own object is the target, as the handler writes to that
    // input.
    update->_OnUpdateNickNameFail.AddPersistentListener(
        nickname->sceneObject(), [nickname](SceneObject&, const std::string& n) { nickname->setText(n); });
    Ref<ProfileInfoUpdateRequest> updateRef(update);
    ProfileButtonAt(*info, "NicknameButton", "Change name", {470, 220}, {220, 60}, [updateRef, nickname] {
        if (updateRef) updateRef->UpdateNickName(nickname->text());
    });
    ProfileButtonAt(*info, "AvatarButton", "Change avatar", {470, 140}, {220, 60}, [updateRef] {
        // The picker answers later, when the panel may be gone, so the Ref is tested again inside
        // the callback. An empty path or a picture that does not load ends it without a request.
        platform::services::Gallery::Current().PickImage(
            "Select a picture", "image/*", [updateRef](const std::string& path) {
                if (!updateRef || path.empty()) return;
                if (auto picture = platform::services::Gallery::LoadImageAtPath(path)) updateRef->UpdateAvatar(picture);
            });
    });
    ProfileButtonAt(*info, "HideVipButton", "Hide top VIP", {470, 60}, {220, 60}, [updateRef] {
        if (updateRef) updateRef->HiddenVIP6();
    });
    // The flag in the event is not used; the account is asked to show the VIP level anew.
    update->_OnUpdateHiddenVIP6.AddPersistentListener(account, [](ProfileAccount& a, bool) { a.ShowPlayerVip(); });
    BuildRecordViews(*info, -60, account->_OnTitleItemDatasEvent, account->_OnMedalItemDatasEvent,
                     account->_OnPlateImageInfoEvent);
    update->_OnProfileEvent.AddPersistentListener(account, &ProfileAccount::ShowPlayerProperty);

    // the record tabs
    SceneObject* gamePage = RecordPage(*panel, "GameRecord");
    auto* games = gamePage->AddComponent<ProfileGameRecord>();
    // every record on a recycled list ("GameRecord/List/Content/Row<i>"), each row filled by its index;
    // the account tab sizes it to the records at each load. The tab holds the rows it shows and hands them
    // back to the pool when it closes.
    Ref<ProfileGameRecord> gamesHolder(games);
    // The builder runs for each row object the list makes, not for each record. It binds the
    // labels once; afterwards the list moves the row by raising _gettingIndex with another index.
    DynamicScrollContent* gameRows =
        ScrollRowsList(*gamePage, "GameRecordRow", {0, -26}, {1160, 448}, {1160, 52}, [gamesHolder](SceneObject& row) {
            using G = GameRecordBoardItem;
            auto* item = row.AddComponent<G>();
            const std::pair<const char*, StringEvent G::*> fields[] = {{"Name", &G::_OnGameNameText},
                                                                       {"Room", &G::_OnRoomInfoText},
                                                                       {"Bet", &G::_OnBetText},
                                                                       {"Win", &G::_OnWinText},
                                                                       {"Time", &G::_OnTimeText}};
            // Five columns of 232 fill the width of 1160. The centres run -464, -232, 0, 232 and
            // 464, and labels of 222 leave 10 between neighbours. Adding a field means changing
            // these widths too.
            float x = -580.0f + 116.0f;
            for (const auto& [name, event] : fields) {
                ShowText((*item).*event, ProfileLabel(row, name, {x, 0}, {222, 44}));
                x += 232.0f;
            }
            // The record is filled in by the first listener, and the second notes the row as being
            // in use.
            row.GetComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(item, &G::GetDate);
            row.GetComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(
                &row, [gamesHolder](SceneObject& shown, int32_t) {
                    if (!gamesHolder) return;
                    auto& held = gamesHolder->_gameRecordObjects;
                    // A recycled row gets a new index many times while the page is open. It is
                    // noted once only, since a second entry would hand the same row back twice
                    // when the page closes.
                    if (std::none_of(held.begin(), held.end(),
                                     [&shown](const Ref<SceneObject>& r) { return r.get() == &shown; }))
                        held.emplace_back(&shown);
                });
        });
    games->CloseGameRecord.AddPersistentListener(games, &ProfileGameRecord::DestroyGameRecord);
    // The count in the event is passed over: the account component sets the list's size itself, so
    // the list is handed to it.
    games->_OnSetRecordCount.AddPersistentListener(
        account, [list = Ref<DynamicScrollContent>(gameRows)](ProfileAccount& a, int32_t) {
            if (list) a.SetItemCount(*list);
        });

    SceneObject* luckyPage = RecordPage(*panel, "LuckyTimeRecord");
    auto* lucky = luckyPage->AddComponent<ProfileLuckyTimeRecord>();
    lucky->_RpcRequester = ProfileRequester("LuckyTimeRecord");
    lucky->MainLayoutRootRect = ChildOf(*luckyPage, "Rows");
    lucky->_rowBuilder = [](SceneObject& root) {
        // The number of rows already present is the index of the new one, so each goes below the
        // last. With three rows there, index 3 puts it at 170 - 168 = 2.
        SceneObject* row = ProfileRow(root, profile_rows::Count(root), {"Name", "Time"});
        auto* text = row->AddComponent<ProfileLuckyTimeRecordText>();
        SceneObject* lit = row->CreateChild("Lit");
        // Hidden from the start and handed to the row's component; nothing in this builder
        // switches it on.
        lit->SetActive(false);
        text->TextBackColor = lit;
        ShowText(text->SetGameNameText, RowText(*row, "Name"));
        ShowText(text->SetTimeText, RowText(*row, "Time"));
        return text;
    };

    SceneObject* depositPage = RecordPage(*panel, "DepositRecord");
    auto* deposits = depositPage->AddComponent<DepositRecordRequest>();
    deposits->_RpcRequester = ProfileRequester("DepositRecord");
    // The event carries only a number. Each new row then takes its own record by index, so the
    // request must hold the records by the time it raises the count.
    deposits->_OnCount.AddPersistentListener(depositPage, [](SceneObject& page, int32_t count) {
        using D = DepositRecordBoardItem;
        RebuildRows<D>(page, count,
                       {{"Platform", &D::_OnPlatformTex},
                        {"Trade", &D::_OnTradeSerialText},
                        {"Price", &D::_OnMoneyText},
                        {"Gold", &D::_OnTradeCountText},
                        {"Time", &D::_OnTimeText}});
    });

    SceneObject* diamondPage = RecordPage(*panel, "DiamondRecord");
    auto* diamonds = diamondPage->AddComponent<DiamondRecordRequest>();
    diamonds->_RpcRequester = ProfileRequester("DiamondRecord");
    diamonds->_OnCount.AddPersistentListener(diamondPage, [](SceneObject& page, int32_t count) {
        using M = DiamondRecordBoardItem;
        RebuildRows<M>(page, count,
                       {{"Detail", &M::_OnDetailText},
                        {"Get", &M::_OnGetText},
                        {"Spend", &M::_OnSpendText},
                        {"Total", &M::_OnTotalText},
                        {"Time", &M::_OnTimeText}});
    });

    // The tab buttons: each shows its page alone and starts its load.
    std::vector<Ref<SceneObject>> pages{accountPage, gamePage, luckyPage, depositPage, diamondPage};
    // Shows one page and hides the rest in a single pass. The list of pages is copied into the
    // function, and the function into each tab's handler, so they do not lean on the locals of
    // this builder. A null `shown` hides all pages that still exist.
    auto only = [pages](SceneObject* shown) {
        for (const auto& page : pages)
            if (page) page->SetActive(page.get() == shown);
    };
    Ref<ProfileAccount> accountRef(account);
    Ref<ProfileGameRecord> gamesRef(games);
    Ref<ProfileLuckyTimeRecord> luckyRef(lucky);
    Ref<DepositRecordRequest> depositRef(deposits);
    Ref<DiamondRecordRequest> diamondRef(diamonds);
    Ref<PlayerProfilePanel> tabsRef(tabs);
    // Only these three components are closed by a call. The purchases and diamonds pages are just
    // hidden by `only`.
    auto closeAll = [accountRef, gamesRef, luckyRef] {
        if (accountRef) accountRef->CloseProfileAccount();
        if (gamesRef) gamesRef->CloseProfileGameRecord();
        if (luckyRef) luckyRef->CloseProfileLuckyTimeRecord();
    };
    Ref<SceneObject> accountObject(accountPage), gameObject(gamePage), luckyObject(luckyPage),
        depositObject(depositPage), diamondObject(diamondPage);
    // The tabs share one order of steps: close what was open, show the page, start its load, then
    // mark the tab. The page is active before its load starts, and closing first keeps the close
    // call from undoing the opening of the same page. The capture copies the Refs, so each is
    // tested before use.
    platform::Button* accountTab = ProfileTabAt(*panel, "AccountBtn", "Account", {-500, 310}, [=] {
        closeAll();
        only(accountObject.get());
        if (accountRef) accountRef->OpenProfileAccount();
        if (updateRef) updateRef->SycnProfile();
        if (tabsRef) tabsRef->ChangeButtonLayoutOrder(0);
    });
    platform::Button* gameTab = ProfileTabAt(*panel, "GameRecordBtn", "Games", {-290, 310}, [=] {
        closeAll();
        only(gameObject.get());
        if (gamesRef) gamesRef->OpenProfileGameRecord();
        if (tabsRef) tabsRef->ChangeButtonLayoutOrder(1);
    });
    platform::Button* luckyTab = ProfileTabAt(*panel, "LuckyTimeRecordBtn", "Lucky time", {-80, 310}, [=] {
        closeAll();
        only(luckyObject.get());
        if (luckyRef) luckyRef->OpenProfileLuckyTimeRecord();
        if (tabsRef) tabsRef->ChangeButtonLayoutOrder(2);
    });
    // This tab and the next do not call ChangeButtonLayoutOrder; the indexes 0 to 2 belong to the
    // three buttons that the panel is given below.
    ProfileTabAt(*panel, "DepositRecordBtn", "Purchases", {130, 310}, [=] {
        closeAll();
        only(depositObject.get());
        if (depositRef) depositRef->VipInfoUpdate();
    });
    ProfileTabAt(*panel, "DiamondRecordBtn", "Diamonds", {340, 310}, [=] {
        closeAll();
        only(diamondObject.get());
        if (diamondRef) diamondRef->GemInfoUpdate(0);
    });
    tabs->AccountBtn = accountTab->sceneObject();
    tabs->GameRecordBtn = gameTab->sceneObject();
    tabs->LuckyTimeRecordBtn = luckyTab->sceneObject();
    // The pages get the captions of their own tabs, which lets them recolour the text as they open
    // and close. This has to wait until the buttons exist.
    account->ButtonText = accountTab->sceneObject()->GetComponentInChildren<Text>(true);
    games->ButtonText = gameTab->sceneObject()->GetComponentInChildren<Text>(true);
    lucky->ButtonText = luckyTab->sceneObject()->GetComponentInChildren<Text>(true);
    ProfileButtonAt(*panel, "CloseButton", "Close", {560, 310}, {140, 60}, [tabsRef] {
        if (tabsRef) tabsRef->ClosePanel();
    });
#ifdef GLIX_TESTER_TOOLS
    // the tester's check of the game-unlock notice, in the panel's bottom corner
    ProfileButtonAt(*panel, "TestGameUnlockButton", "Test unlock", {540, -320}, {180, 50}, [tabsRef] {
        if (tabsRef) tabsRef->TestGameUnlock();
    });
#endif
    // Every opening shows the account tab first.
    account->OpenAccount.AddPersistentListener(panel, [only, accountObject](SceneObject& p) {
        // The panel keeps the page that was last shown while it is hidden, so without this an
        // opening could come back on, say, the diamonds page.
        only(accountObject.get());
        ProfileRaise(p);
    });
    // The opening also loads the profile again and resets the name input, so a half-typed name
    // from the last visit does not stay.
    account->OpenAccount.AddPersistentListener(update, &ProfileInfoUpdateRequest::SycnProfile);
    account->OpenAccount.AddPersistentListener(update, &ProfileInfoUpdateRequest::ResetNickName);
    // Closing only hides the panel. Its pages and wiring stay as they are for the next opening.
    tabs->CloseProfile.AddPersistentListener(panel, &w::HideObject);
    (void)services;
    return panel;
}

// ---- the friend page ----

// The present-ask cool-down's name and length: a friend is asked for a present at most once a minute.
constexpr const char* kFriendPresentAskCD = "FriendPresentAsk";
constexpr int32_t kFriendPresentAskSeconds = 60;

// Makes one friend's row, whose element raises events and leaves the work to others: the list
// service, the other player's profile, the store or the game entries. `proxy` may be null; asking
// and inviting then have no listener.
FriendListElement* BuildFriendRow(SceneObject& rows, int32_t index, FriendListProxy* proxy) {
    SceneObject* row = ProfileRow(rows, index, {"Nickname", "Level", "Place", "Blocked"});
    // the texts leave the row's right part to its buttons
    const std::pair<const char*, std::pair<float, float>> columns[] = {
        {"Nickname", {-470, 220}}, {"Level", {-300, 100}}, {"Place", {-130, 220}}, {"Blocked", {40, 100}}};
    // ProfileRow spread four equal columns over the whole row; here they are moved to the left.
    // The labels now cover -580 to -360, -350 to -250, -240 to -20 and -10 to 90. The buttons take
    // the rest, from "Ask" at 100 to 200 up to "Profile" at 430 to 570, so widening a label means
    // moving the buttons.
    for (const auto& [name, place] : columns)
        if (SceneObject* label = ChildOf(*row, name)) {
            platform::RectTransform* rect = platform::EnsureRectTransform(*label);
            rect->setAnchoredPosition({place.first, 0});
            rect->setSizeDelta({place.second, 44});
        }
    auto* element = row->AddComponent<FriendListElement>();
    // As in the profile's badge, the Status field names the state and the listeners use the index.
    // Entry 1, in a game, has no listener of its own here, as OnStatus writes "Playing " and the
    // game into the same label.
    element->_OnStateEvents.resize(3);
    element->_OnStateEvents[0].Status = eFriendShowType::onlien;
    element->_OnStateEvents[1].Status = eFriendShowType::onlienInGame;
    element->_OnStateEvents[2].Status = eFriendShowType::offline;
    Text* place = RowText(*row, "Place");
    ShowText(element->_OnNickName, RowText(*row, "Nickname"));
    BindPhotoSticker(element->_OnAvatar, AddPhotoSticker(*row, "Avatar", -600, 0, 40, 40));
    ShowText(element->_OnLevel, RowText(*row, "Level"), "Lv ");
    element->_OnStateEvents[0].OnPostionEvent.AddPersistentListener(
        place, [](Text& t, const std::string& where) { t.setText(where == "placeLobby" ? "In the lobby" : where); });
    element->_OnStateEvents[2].OnLayout.AddPersistentListener(place, [](Text& t) { t.setText("Offline"); });
    ShowText(element->OnStatus, place, "Playing ");
    element->_OnBlockedEvent.AddPersistentListener(RowText(*row, "Blocked"),
                                                   [](Text& t, bool blocked) { t.setText(blocked ? "Blocked" : ""); });
    Ref<FriendListElement> ref(element);
    platform::Button* infoButton = ProfileButtonAt(*row, "InfoButton", "Profile", {500, 0}, {140, 44}, [ref] {
        if (ref) ref->OpenPlayerInfo();
    });
    (void)infoButton;
    ProfileButtonAt(*row, "GiftButton", "Gift", {355, 0}, {130, 44}, [ref] {
        if (ref) ref->ClickGift();
    });
    element->_OnOtherGiftEvent.AddPersistentListener(
        element, [](FriendListElement&, const PresentStorePlayerData& player) { ProfileOpenPresentStore(player); });
    // asking the friend for a present and inviting him to play together go through the page's list service
    ProfileButtonAt(*row, "PresentButton", "Ask", {150, 0}, {100, 44}, [ref] {
        if (ref) ref->ClickAskPresent();
    });
    ProfileButtonAt(*row, "InviteButton", "Invite", {245, 0}, {80, 44}, [ref] {
        if (ref) ref->Invite();
    });
    if (proxy) {
        element->_OnAskPresentEvent.AddPersistentListener(proxy, &FriendListProxy::rpcPresentAsk);
        element->_OnInviteEvent.AddPersistentListener(proxy, &FriendListProxy::rpcInvitePlayer);
    }
    // Tested while the row is built, so the other player's profile has to exist by then; otherwise
    // the "Profile" button would have nothing to open.
    if (OtherProfileInfoRequest::IsExist())
        element->_OnOpenPlayerInfoEvent.AddPersistentListener(OtherProfileInfoRequest::Instance(),
                                                              &OtherProfileInfoRequest::GetOtherUserData);
    element->_OnJoinGameEvent.AddPersistentListener(element, [](FriendListElement&, const std::string& text) {
        if (MachineEntry::IsExist()) MachineEntry::Instance()->SpecifyEntry(text);
    });
    element->_OnJoinFishGameEvent.AddPersistentListener(element, [](FriendListElement&, const std::string& text) {
        if (FishMachineEntry::IsExist()) FishMachineEntry::Instance()->SpecifyEntry(text);
    });
    return element;
}

// Builds the page hidden; the list service shows or hides it through _OnUIShowEvent. Data goes
// round in a loop: UploadList asks for the list, _OnFriendListMainEvent rebuilds the rows, and a
// finished friend action calls UploadList again.
SceneObject* BuildFriendPage(SceneObject& community) {
    SceneObject* page = community.CreateChild(kFriendPage);
    platform::EnsureRectTransform(*page)->setSizeDelta({1200, 600});
    page->SetActive(false);
    auto* proxy = page->AddComponent<FriendListProxy>();
    proxy->_RpcRequester = ProfileRequester("FriendList");
    SceneObject* rowsObject = page->CreateChild("Rows");
    platform::EnsureRectTransform(*rowsObject);
    auto* list = rowsObject->AddComponent<FriendListContent>();
    list->_rowBuilder = [proxyAt = Ref<FriendListProxy>(proxy)](SceneObject& root, int32_t index) {
        // From kProfileShownRows on, the builder gives null instead of a row. If the proxy is
        // gone, its null goes on to BuildFriendRow, which leaves the two proxy events unwired.
        return index < kProfileShownRows ? BuildFriendRow(root, index, proxyAt.get()) : nullptr;
    };
    // the present ask's cool-down: started by an ask that went through, read before each ask (an ask in
    // the cool-down is not sent and says how long to wait)
    auto* askCD = page->AddComponent<MessageCountDownManager>();
    // The cool-down has one fixed name without a player's id, so it holds for all friends
    // together: after an ask to one friend, an ask to another has to wait as well.
    proxy->_OnPresentAskEvent.AddPersistentListener(
        askCD, [](MessageCountDownManager& cd) { cd.SetCountDownTime(kFriendPresentAskCD, kFriendPresentAskSeconds); });
    proxy->_OnCheckPresentAskEvent.AddPersistentListener(
        askCD, [](MessageCountDownManager& cd) { cd.CheckCDTime(kFriendPresentAskCD); });
    // The cool-down's answer goes back to the proxy. The flag that blocks the ask is set first,
    // then the message with the seconds; the stop event below clears the flag.
    askCD->_OnCDTimeSet.AddPersistentListener(proxy, [](FriendListProxy& p, int32_t seconds) {
        p.PresentAskCD(true);
        p.PresentAskCDMsg(seconds);
    });
    askCD->_OnCDTimeStop.AddPersistentListener(proxy, [](FriendListProxy& p) { p.PresentAskCD(false); });
    Text* none = ProfileLabel(*page, "NoFollow", {0, 200});
    proxy->_OnUINoFollowEvent.AddPersistentListener(
        none, [](Text& t, bool empty) { t.setText(empty ? "You follow nobody yet" : ""); });
    // Shared by the button, which flips it, and the list's listener, which reads it when a list
    // arrives. It lives as long as one of the two handlers does.
    auto onlineOnly = std::make_shared<bool>(false);
    proxy->_OnFriendListMainEvent.AddPersistentListener(list,
                                                        [onlineOnly](FriendListContent& c, const FriendListMain& m) {
                                                            // Every arriving list is complete, so the old rows
                                                            // are given up before either way of filling the
                                                            // page.
                                                            c.Despawn();
                                                            if (*onlineOnly)
                                                                c.InitializeOnline(m);
                                                            else
                                                                c.Initialize(m);
                                                        });
    Ref<FriendListProxy> proxyRef(proxy);
    platform::Button* online =
        ProfileButtonAt(*page, "OnlineButton", "Online only", {-450, 250}, {220, 60}, [proxyRef, onlineOnly] {
            *onlineOnly = !*onlineOnly;
            // Flipping the flag alone changes nothing on the screen. The list is asked for again,
            // and its arrival applies the new choice.
            if (proxyRef) proxyRef->UploadList();
        });
    (void)online;
    proxy->_OnUIShowEvent.AddPersistentListener(page, [](SceneObject& p, bool shown) { p.SetActive(shown); });
    // A finished action reloads this page's list and, below, the list of FriendListDataManager. A
    // follow or unfollow made in the other player's profile reaches this page through that
    // request's own event.
    proxy->_OnFriendActionBackEvent.AddPersistentListener(proxy, &FriendListProxy::UploadList);
    if (OtherProfileInfoRequest::IsExist())
        OtherProfileInfoRequest::Instance()->_OnUpLoadFriendList.AddPersistentListener(proxy,
                                                                                       &FriendListProxy::UploadList);
    if (auto* friends = SocialService<FriendListDataManager>(kFriendListDataManager))
        proxy->_OnFriendActionBackEvent.AddPersistentListener(friends, &FriendListDataManager::rpcGetFriendList);

    // The add form: an id or a nickname, followed by the chosen kind.
    SceneObject* formObject = page->CreateChild("AddForm");
    platform::EnsureRectTransform(*formObject)->setAnchoredPosition({0, -260});
    auto* form = formObject->AddComponent<FriendListAddorRemove>();
    Ref<FriendListAddorRemove> formRef(form);
    // The input hands its text to the form, which keeps it. The "Follow" button later passes only
    // the action, so the value must have reached the form before that click.
    platform::InputField* input = w::Input(*formObject, "Input", {-300, 0}, [formRef](const std::string& value) {
        if (formRef) formRef->SetValue(value);
    });
    input->textComponent()->setSupportRichText(false);
    Text* kind = ProfileLabel(*formObject, "Kind", {-300, 50}, {300, 36});
    // The label is written beside each choice and not read back from the form. Any new way of
    // choosing the kind has to set this text too, or the label and the form would disagree.
    kind->setText("by ID");
    ProfileButtonAt(*formObject, "IdButton", "By ID", {0, 0}, {160, 60}, [formRef, kind] {
        if (formRef) formRef->SetAddFriendType_ID(true);
        kind->setText("by ID");
    });
    ProfileButtonAt(*formObject, "NickNameButton", "By name", {180, 0}, {160, 60}, [formRef, kind] {
        if (formRef) formRef->SetAddFriendType_NickName(true);
        kind->setText("by nickname");
    });
    ProfileButtonAt(*formObject, "AddButton", "Follow", {380, 0}, {180, 60}, [formRef] {
        if (formRef) formRef->SendFriendAction("add");
    });
    // This closes the path of an added friend: the form raises its data, the proxy sends it, and
    // the answer makes the lists reload.
    form->_OnFriendAddorRemoveDataEvent.AddPersistentListener(proxy, &FriendListProxy::rpcFriendAction);
    return page;
}

void BuildCommunity(SceneObject& canvas) {
    // A community panel that the lobby already has is used again, and the tab and the close button
    // are added to it; only without one is a new panel made.
    SceneObject* panel = SceneObject::Find(std::string(kLobbyCanvas) + "/" + kCommunityPanel);
    if (!panel) panel = ProfilePanel(canvas, kCommunityPanel);
    auto* gate = canvas.CreateChild("FollowDownloadCtrl")->AddComponent<FollowDownloadCtrl>();
    gate->_systemBundleName = "Follow";
    Ref<SceneObject> panelRef(panel);
    // The gate asks for its content through this event. The friend page is built when the bundle
    // has arrived, which may be later, so the panel is held by a Ref and tested again.
    // AssignObject comes before OpenSystem, because the second opening needs the content to go on
    // instead of asking for it again.
    gate->_OnBeginDownloadEvent.AddPersistentListener(gate, [panelRef](FollowDownloadCtrl& asked, const std::string&) {
        DownloadFeatureBundle<FollowDownloadCtrl>(asked, "Follow", [panelRef](FollowDownloadCtrl& g) {
            if (!panelRef) return;
            g.AssignObject(BuildFriendPage(*panelRef.get()));
            g.OpenSystem();  // the content is there: this opening goes on into it
        });
    });
    Ref<FollowDownloadCtrl> gateRef(gate);
    ProfileButtonAt(*panel, "FriendTab", "Friends", {-500, 310}, {200, 60}, [gateRef] {
        if (gateRef) gateRef->OpenSystem();
    });
    ProfileButtonAt(*panel, "CloseButton", "Close", {560, 310}, {140, 60}, [gateRef, panelRef] {
        // The gate is closed while its page is still under a visible panel; the panel itself is
        // hidden after that.
        if (gateRef) gateRef->Close();
        if (panelRef) panelRef->SetActive(false);
    });
    platform::Button* open =
        ProfileButtonAt(canvas, kCommunityButton, "Friends", {-180, 175}, {110, 44}, [gateRef, panelRef] {
            if (!panelRef) return;
            // The panel is raised before the gate opens, so it is already on top while the content
            // is still on its way.
            ProfileRaise(*panelRef.get());
            if (gateRef) gateRef->OpenSystem();
        });
    // First among its siblings, the button is drawn under the panels of the canvas and does not
    // show through an open one.
    open->transform()->SetAsFirstSibling();
}

}  // namespace

// Used by the profile's block button and open to other screens. The panel is hidden between uses,
// so the search has to take in inactive objects. Without such a panel in the scene the call does
// nothing.
void OpenLobbyBlockConfirm(const std::string& uid, const std::string& nickname) {
    // the confirmation beside the other player's profile, in the lobby or in a machine
    if (auto* confirm = platform::Object::FindObjectOfType<FriendBlackPanel>(true)) confirm->OpenPanel(uid, nickname);
}

void BuildMachineProfiles(SceneObject& canvas) {
    // An existing services object means the profiles are already built, so a second call changes
    // nothing. Creating the object before BuildOtherProfile is needed, because the request and its
    // requester go under it.
    if (SceneObject::Find(kProfileServices)) return;
    SceneObject::Create(kProfileServices);
    BuildOtherProfile(canvas);
}

// Sets up all of the lobby's profile features. It creates the services object without looking for
// an earlier one, so it is meant to run once for a scene. BuildOtherProfile runs before
// BuildCommunity, since the friend page and its rows connect to the request made there.
void BuildLobbyProfiles(SceneObject& canvas) {
    SceneObject* services = SceneObject::Create(kProfileServices);
    auto* records = services->CreateChild("RecordProxy")->AddComponent<RecordProxy>();
    // These are keys, one for each source of diamonds, and not the words a player reads.
    records->MultiHTKey = "diamondFromHeartTime";
    records->MultiLVUpKey = "diamondFromLevelUp";
    records->MultiAchievementKey = "diamondFromAchievement";
    records->MultiLuckyWheelKey = "diamondFromLuckyWheel";
    records->MultiLuckyMailKey = "diamondFromMail";
    records->MultiPeKey = "diamondFromEvent";
    records->MultiContestKey = "diamondFromContest";
    BuildOtherProfile(canvas);
    BuildCommunity(canvas);

    // The player's head opens the own profile page; the page is made on its first opening.
    auto* gate = canvas.CreateChild("MyInformationDownloadCtrl")->AddComponent<MyInformationDownloadCtrl>();
    gate->_systemBundleName = "MyInformation";
    Ref<SceneObject> canvasRef(&canvas);
    Ref<SceneObject> servicesRef(services);
    gate->_OnBeginDownloadEvent.AddPersistentListener(
        gate, [canvasRef, servicesRef](MyInformationDownloadCtrl& asked, const std::string&) {
            DownloadFeatureBundle<MyInformationDownloadCtrl>(
                asked, "MyInformation", [canvasRef, servicesRef](MyInformationDownloadCtrl& g) {
                    // Canvas and services are held by Refs, as the download may end after the
                    // scene has gone; nothing is built then.
                    if (!canvasRef || !servicesRef) return;
                    g.AssignObject(BuildOwnProfilePanel(*canvasRef.get(), *servicesRef.get()));
                    g.OpenSystem();  // the content is there: this opening goes on into it
                });
        });
    Ref<MyInformationDownloadCtrl> gateRef(gate);
    platform::Button* head = ProfileButtonAt(canvas, kProfileButton, "Profile", {0, 240}, {160, 56}, [gateRef] {
        if (gateRef) gateRef->OpenSystem();
    });
    // Put first so that the panels of the canvas are drawn over this button, like the friends
    // button.
    head->transform()->SetAsFirstSibling();
}

}  // namespace scenes
