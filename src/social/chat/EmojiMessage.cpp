/*
 * Carries an emoji from the server's list to a button and from a tap to a chat message. The proxy
 * turns the list answer into one EmojiMain and hands it out by event; EmojiContent makes a button
 * for each entry it can show, and a tapped button raises one event for the often-used list and one
 * for sending. Initialize has to store the conversation before SendEmojiMessage can fill in its
 * text.
 */
#include "social/chat/EmojiMessage.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatSend.h"

using platform::Json;

namespace {

// Half an entry counts as empty too, since a button needs both the group and the key. LoadOften
// copies the record's slots unfiltered, so blanks do reach the list.
bool EmojiOftenEmpty(const EmojiOften& often) { return often.id.empty() || often.textureId.empty(); }

// The fallback matters for amount: InitializeEmoji skips an emoji with 0, so an unreadable amount
// hides it.
int32_t EmojiWhole(const Json& entry, const char* key) {
    // none when missing, unreadable or below 0
    const std::optional<int32_t> value = AnswerValue::Read<int32_t>(entry, key);
    return value && *value > 0 ? *value : 0;
}

}  // namespace

// ---- the proxy ----

void EmojiMessageProxy::LoadOften() {
    // Cleared before the player check, so without a player the list ends empty instead of keeping
    // old entries.
    _emojiOften.clear();
    if (!PlayerProxy::IsExist()) return;
    for (const EmojiOften& often : PlayerProxy::Instance()->ChatOftenEmoji().emojiInfo) _emojiOften.push_back(often);
}

void EmojiMessageProxy::Initialize(const CahtRoomSendMessage& record) {
    _ChatRoomSendMessage = record;
    rpcGetEmojiList();
}

void EmojiMessageProxy::rpcGetEmojiList() {
    if (!_RpcRequester) return;
    // The answer arrives later, so the callback tests self before using it. A failed request
    // changes nothing and raises no event.
    platform::Ref<EmojiMessageProxy> self(this);
    _RpcRequester->Request(
        kListPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            if (self) self->ReadListAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

void EmojiMessageProxy::ReadListAnswer(const Json& answer) {
    EmojiMain main;
    main.listEmojiOften = _emojiOften;
    // The list is looked up only in an object. An answer without categories still goes on to both
    // events below, with an empty listCategory and the often-used emojis.
    auto categories = answer.is_object() ? answer.find("categoryList") : answer.end();
    if (answer.is_object() && categories != answer.end() && categories->is_array()) {
        for (const Json& entry : *categories) {
            if (!entry.is_object()) continue;
            EmojiData category;
            const std::string kind = ChatSend::OnlyText(entry, "type");
            category.title = ChatSend::OnlyText(entry, "title");
            category.id = SafeJsonRead::Text(entry, "id");
            auto textures = entry.find("textureList");
            if (textures != entry.end() && textures->is_array()) {
                for (const Json& t : *textures) {
                    if (!t.is_object()) continue;
                    EmojiTextureInfo info;
                    info.id = SafeJsonRead::Text(t, "id");
                    info.categoryId = SafeJsonRead::Text(t, "categoryId");
                    info.stars = EmojiWhole(t, "stars");
                    info.amount = EmojiWhole(t, "amount");
                    // The kind belongs to the category but is copied to the texture, because
                    // InitializeEmoji passes on the texture's own type.
                    info.type = kind;
                    category.listTextureInfo.push_back(std::move(info));
                }
            }
            main.listCategory.push_back(std::move(category));
        }
    }
    // The result is built aside and moved in whole, so both listeners below find emojiMain()
    // complete.
    _emojiMain = std::move(main);
    _OnShowUIEvent.Invoke(true);
    _OnCreateEvent.Invoke(_emojiMain);
}

void EmojiMessageProxy::SendEmojiMessage(const SocialChat::EmojiKeyInfo& info) {
    // Index "basic" and Key "1" give "basic_1". The rest of the record stays as Initialize stored
    // it.
    _ChatRoomSendMessage.message = info.Index + "_" + info.Key;
    rpcSendMessage(_ChatRoomSendMessage);
}

bool EmojiMessageProxy::rpcSendMessage(const CahtRoomSendMessage& record) {
    platform::Ref<EmojiMessageProxy> self(this);
    // Hiding the picker and starting the timer are left to the callback, so calling this method
    // does not by itself close the picker.
    return ChatSend::Send(_RpcRequester.get(), record, _isCountingDown, [self] {
        if (!self) return;
        self->_OnShowUIEvent.Invoke(false);
        self->_OnStartTimer.Invoke();
    });
}

void EmojiMessageProxy::AddOftenEmoji(const EmojiOften& often) {
    // An emoji used again moves to the front instead of appearing twice: A, B, C with B used
    // becomes B, A, C. The loop must stop after the erase, which invalidates the iterator.
    for (auto it = _emojiOften.begin(); it != _emojiOften.end(); ++it)
        if (!EmojiOftenEmpty(*it) && it->id == often.id && it->textureId == often.textureId) {
            _emojiOften.erase(it);
            break;
        }
    _emojiOften.insert(_emojiOften.begin(), often);
    while (_emojiOften.size() > kOftenCount) _emojiOften.pop_back();
    // Keeps the picker's data in step with the list, so emojiMain() shows the new order without
    // another fetch.
    _emojiMain.listEmojiOften = _emojiOften;
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy::ChatEmoji record;
    // Bounded by both sizes; record slots beyond the list keep their default values.
    for (size_t i = 0; i < record.emojiInfo.size() && i < _emojiOften.size(); ++i) record.emojiInfo[i] = _emojiOften[i];
    PlayerProxy::Instance()->SetOftenEmoji(std::move(record));
}

// ---- the picker ----

void EmojiContent::CreateEmojiItem(const std::string& index, const std::string& key, const std::string& type,
                                   platform::RectTransform* area) {
    if (!area) return;
    platform::SceneObject* made = SpawnSocialTemplate(kItemTemplate, area);
    auto* item = made ? made->GetComponent<EmojiSpriteElement>() : nullptr;
    if (!item) return;
    // The table has to be set before Initialize, which looks the sprite up in it. _OnItemMade
    // follows, when emojiInfo() is already filled.
    item->_parameter = _parameter;
    item->Initialize(SocialChat::EmojiKeyInfo{index, key, type});
    if (_OnItemMade) _OnItemMade(*item);
}

void EmojiContent::InitOftenEmoji() {
    for (const EmojiOften& often : _emojiMain.listEmojiOften)
        if (!EmojiOftenEmpty(often)) CreateEmojiItem(often.id, often.textureId, often.type, _oftenRect.get());
}

void EmojiContent::InitFreeEmoji() {
    const EmojiSpriteMain* group = _parameter ? _parameter->GetEmojiGroup("free") : nullptr;
    if (!group) return;
    // The free group comes from the emoji table, not the server's answer, and its empty type keeps
    // the limit mark off.
    for (const EmojiSpriteData& entry : group->emojiSprite) CreateEmojiItem(group->index, entry.key, "", _freeEmojiRect.get());
}

void EmojiContent::InitializeEmoji() {
    _OnMessageTipEvent.Invoke(_emojiMain.listCategory.empty());
    for (const EmojiData& category : _emojiMain.listCategory)
        for (const EmojiTextureInfo& emoji : category.listTextureInfo)
            if (emoji.amount != 0) CreateEmojiItem(category.id, emoji.id, emoji.type, _rect.get());
}

// Adds buttons without removing earlier ones, so Despawn has to run before the same areas are
// filled again.
void EmojiContent::Initialize(const EmojiMain& main) {
    _emojiMain = main;
    InitOftenEmoji();
    InitFreeEmoji();
    InitializeEmoji();
}

void EmojiContent::Despawn() {
    for (platform::RectTransform* area : {_oftenRect.get(), _freeEmojiRect.get(), _rect.get()}) {
        if (!area) continue;
        for (auto* item : area->sceneObject()->GetComponentsInChildren<EmojiSpriteElement>(true)) item->Despawn();
    }
}

// ---- a button ----

void EmojiSpriteElement::Initialize(const SocialChat::EmojiKeyInfo& info) {
    // Without a table the event is still raised, with a null sprite, so its listeners must accept
    // null.
    _OnEmojiSpriteEvent.Invoke(_parameter ? _parameter->GetEmoji(info.Index, info.Key) : nullptr);
    _OnLimitEvent.Invoke(info.type == "exclusive");
    _emojiInfo = info;
}

void EmojiSpriteElement::Despawn() { SocialDespawn(*sceneObject()); }

void EmojiSpriteElement::SendEmoji() {
    // The often-used entry keeps the type so that the limit mark returns with it in that area; the
    // message is built from Index and Key alone, so the send event leaves it empty.
    _OnOftenEvent.Invoke(EmojiOften{_emojiInfo.Index, _emojiInfo.Key, _emojiInfo.type});
    _OnSendEmojiEvent.Invoke(SocialChat::EmojiKeyInfo{_emojiInfo.Index, _emojiInfo.Key, ""});
}
