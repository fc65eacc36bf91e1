/*
 * Maps languages to chat channels, lists the channels a player can switch to and shows a short
 * preview of other players' messages. Rows are made from registered templates under a given rect,
 * filled with data and then activated. The chooser clears its old buttons before it opens and
 * again when it closes. The preview keeps no list of its own: the children of its rect are the
 * state, and their sibling order is the order of arrival.
 */
#include "social/chat/ChatChannels.h"

#include "content/I18n.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"

// Gives the new object the plain template name; callers that need distinct names rename it
// afterwards. An unknown template is logged and returns null, so the result must be checked.
platform::SceneObject* SpawnSocialTemplate(const std::string& name, platform::Transform* parent) {
    auto prefab = platform::PrefabRegistry::Find(name);
    if (!prefab) {
        Debug::LogError("GameObject " + name + " not found");
        return nullptr;
    }
    platform::SceneObject* made = platform::Object::Instantiate(*prefab, parent);
    if (made) made->setName(name);
    return made;
}

// The row is renamed and hidden before it is destroyed, so a search by its old name or for active
// rows passes it over while the object still exists.
void SocialDespawn(platform::SceneObject& row) {
    row.setName(row.name() + " (despawned)");
    row.SetActive(false);
    platform::Object::Destroy(&row);
}

namespace {

// Looks at direct children only, in sibling order, inactive ones included. The result is a
// separate list, so callers can remove rows while walking it.
template <class T>
std::vector<T*> ChatChannelsChildren(platform::RectTransform* rect) {
    std::vector<T*> out;
    if (!rect) return out;
    for (int i = 0; i < rect->childCount(); ++i)
        if (T* item = rect->GetChild(i)->sceneObject()->GetComponent<T>()) out.push_back(item);
    return out;
}

}  // namespace

// ---- the chart ----

std::string ChatRoomChannelsChartParameter::GetChannelKey(const std::string& langCode) const {
    // The comparison is case-sensitive, and a code that matches no row keeps the default channel.
    std::string channel = _defaultChannle;
    for (const auto& row : _chatRoomChannelsChartParameter)
        for (const auto& code : row.languageCode)
            if (code == langCode) channel = row.channel;  // the last matching row wins
    return channel;
}

const ChatRoomChannelsChartParameter& ChatRoomChannelsChartParameter::Lobby() {
    // Built once, on the first call, and shared afterwards. With these rows "ES" gives "en" and
    // "cn" gives "tw", while an unlisted "fr" falls back to the default "en".
    static const ChatRoomChannelsChartParameter chart = [] {
        ChatRoomChannelsChartParameter made;
        made._defaultChannle = "en";
        made._chatRoomChannelsChartParameter = {{"en", {"en", "EN", "es", "ES"}}, {"tw", {"tw", "TW", "cn", "CN"}}};
        return made;
    }();
    return chart;
}

// ---- the chooser ----

void ChannelsItem::Channels(eChannels status) {
    _status = status;
    // Cleared first, so a state without an entry leaves null, which Initialize checks. Otherwise
    // it points into _OnStateEvents, and that list must not be changed while the pointer is in
    // use. The first matching entry wins.
    _OnCurrentStatus = nullptr;
    for (const auto& entry : _OnStateEvents)
        if (entry.Status == status) {
            _OnCurrentStatus = &entry;
            break;
        }
}

void ChannelsItem::Initialize(const std::string& channel) {
    _channel = channel;
    _OnLanguageEvent.Invoke(Mgl::I18n::Instance().__(channel));
    // Without a player proxy no channel counts as the player's own.
    const bool own = PlayerProxy::IsExist() && PlayerProxy::Instance()->CurrentChannels() == channel;
    Channels(own ? eChannels::eSelf : eChannels::eOther);
    if (_OnCurrentStatus) _OnCurrentStatus->OnEvent->Invoke();
}

void ChannelsItem::Despawn() {
    platform::Object::Destroy(sceneObject());
}

void ChannelsProxy::Despawn() {
    for (auto* item : ChatChannelsChildren<ChannelsItem>(_rect.get())) {
        // Hidden first, so an old button no longer shows beside the new ones that OpenChannels
        // adds right after.
        item->sceneObject()->SetActive(false);
        item->Despawn();
    }
}

void ChannelsProxy::OpenChannels() {
    // Clearing first keeps a repeated open from listing channels twice.
    Despawn();
    if (PlayerProxy::IsExist() && _rect) {
        for (const auto& channel : PlayerProxy::Instance()->LobbyAllChannels()) {
            platform::SceneObject* button = SpawnSocialTemplate(kButtonTemplate, _rect.get());
            auto* item = button ? button->GetComponent<ChannelsItem>() : nullptr;
            if (!item) continue;
            button->setName(std::string(kButtonTemplate) + "_" + channel.langCode);
            item->Initialize(channel.langCode);
            button->SetActive(true);
        }
    }
    // Raised even when there is no player or rect, so the layout then opens without buttons.
    _OnLayoutEvent.Invoke(true);
}

void ChannelsProxy::Close() {
    Despawn();
    _OnLayoutEvent.Invoke(false);
}

void ChannelsProxy::ClickChange(const std::string& lan) {
    if (ChatRoomDataBaseProxy::IsExist()) ChatRoomDataBaseProxy::Instance()->ChangeChannel(lan);
    // The chooser closes even if there was no chat proxy to take the change.
    Close();
}

// ---- the preview ----

void ChatRoomLiteMessageItem::Initialize(const ChatRoomData& chatRoomData) {
    if (auto* animator = sceneObject()->GetComponent<platform::Animator>()) animator->setEnabled(true);
    _OnMessageEvent.Invoke(chatRoomData.message);
    _OnNickNameEvent.Invoke(chatRoomData.nickname);
}

void ChatRoomLiteMessageItem::Despawn() {
    sceneObject()->SetActive(false);
    platform::Object::Destroy(sceneObject());
}

// Skips hidden lines, so one that was just despawned no longer counts towards the limit. The
// oldest line comes first, because new ones are placed last.
std::vector<ChatRoomLiteMessageItem*> ChatRoomLiteProxy::Lines() const {
    std::vector<ChatRoomLiteMessageItem*> out;
    for (auto* line : ChatChannelsChildren<ChatRoomLiteMessageItem>(_rect.get()))
        if (line->sceneObject()->activeSelf()) out.push_back(line);
    return out;
}

void ChatRoomLiteProxy::ShowChatLite(const ChatRoomData& chatRoomData) {
    // Without the settings proxy the preview counts as switched on.
    if (SharedInformationProxy::IsExist() && !SharedInformationProxy::Instance()->IsShowChatPreview()) return;
    if (!_rect) return;
    auto lines = Lines();
    // The empty check guards front() when _maxMessage is 0 or less. With a limit of 3 and three
    // lines showing, the oldest goes and the new one makes three again.
    if (static_cast<int32_t>(lines.size()) >= _maxMessage && !lines.empty()) lines.front()->Despawn();
    const bool own = PlayerProxy::IsExist() && chatRoomData.uid == PlayerProxy::Instance()->Id();
    // Only messages of type "0" from other players get a line.
    if (chatRoomData.type != "0" || own) return;
    platform::SceneObject* line = SpawnSocialTemplate(kLineTemplate, _rect.get());
    if (!line) return;
    // Keeps the newest line at the end, which Lines relies on for finding the oldest at the front.
    line->transform()->SetAsLastSibling();
    if (auto* item = line->GetComponent<ChatRoomLiteMessageItem>()) item->Initialize(chatRoomData);
    line->SetActive(true);
}
