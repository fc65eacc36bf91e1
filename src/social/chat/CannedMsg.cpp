/*
 * Sends and shows canned messages. On the sending side, the picker fills an area with pooled
 * buttons, and a gate lets one message through and then refuses others until its countdown flag is
 * cleared. On the receiving side, the player turns a message into a template name, takes that
 * template from the pool and starts its animation. The pool, the player state and the language
 * data may each be absent, and the code then falls back or shows nothing.
 */
#include "social/chat/CannedMsg.h"

#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "social/chat/ChatTables.h"

namespace {

// Without the language proxy the key itself serves as the text. Only the first "{0}" is replaced,
// so "wait {0}" with 5 becomes "wait 5"; a text without the mark is returned unchanged.
std::string CannedMsgCoolDownText(int32_t seconds) {
    std::string text = SystemProxy::IsExist() ? SystemProxy::Instance()->GetMultiLanguageData(CannedMsgCDTimeCtrl::kCoolDownKey)
                                              : std::string(CannedMsgCDTimeCtrl::kCoolDownKey);
    const std::string mark = "{0}";
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(seconds));
    return text;
}

// Fills the caller's reference on first use and reuses it afterwards, so a rect assigned
// beforehand is kept.
platform::RectTransform* CannedMsgAreaOf(platform::Component& owner, platform::Ref<platform::RectTransform>& rect) {
    if (!rect) rect = platform::EnsureRectTransform(*owner.sceneObject());
    return rect.get();
}

}  // namespace

// ---- the send gate ----

bool CannedMsgCDTimeCtrl::PassGate() {
    // Nothing in this class reopens the gate by itself: it stays shut until someone calls
    // IsCountingDown(false).
    if (_isCountingDown) {
        if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(CannedMsgCoolDownText(_countDownTime));
        return false;
    }
    // The flag is set before the caller raises its send event, so a listener that sends again from
    // inside that event finds the gate shut.
    TimerStart();
    return true;
}

// Emojis and texts share one gate, so sending either blocks both.
void CannedMsgCDTimeCtrl::SendEmojiMessage(const EmojiKeyInfo& info) {
    if (PassGate()) _OnSendCanndeMsgEvent.Invoke(info);
}

void CannedMsgCDTimeCtrl::SendCannedTextMsg(const std::string& msg) {
    if (PassGate()) _OnSendMsgEvent.Invoke(msg);
}

void CannedMsgCDTimeCtrl::TimerStart() {
    _isCountingDown = true;
    _OnTimerStartEvent.Invoke(_countDownTime);
}

// ---- the picker ----

void CannedMsgItem::Initialize(const EmojiKeyInfo& info) {
    _keyInfo = info;
    // Without a sprite table the event carries a null sprite, which listeners must accept.
    _OnSpriteEvent.Invoke(_parameter ? _parameter->GetEmoji(info.Index, info.Key) : nullptr);
}

void CannedMsgItem::Despawn() {
    if (GameObjectPool::IsExist())
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    else
        sceneObject()->SetActive(false);
}

platform::RectTransform* CannedMsgContent::Area() { return CannedMsgAreaOf(*this, _rect); }

// Adds to whatever the area already holds; a second call without Despawn puts a second set of
// buttons beside the first.
void CannedMsgContent::Initialize() {
    CreateCanned(kBasicGroup);
    if (_createGameCanned && PlayerProxy::IsExist()) {
        const std::string game = PlayerProxy::Instance()->GetPlayerMachineInfo().GameId;
        if (!game.empty()) CreateCanned(game);
    }
}

void CannedMsgContent::CreateCanned(const std::string& id) {
    const EmojiSpriteMain* group = _parameter ? _parameter->GetEmojiGroup(id) : nullptr;
    if (!group || !GameObjectPool::IsExist()) return;
    platform::RectTransform* area = Area();
    for (const EmojiSpriteData& entry : group->emojiSprite) {
        EmojiKeyInfo info;
        info.Index = group->index;
        info.Key = entry.key;
        platform::SceneObject* made = GameObjectPool::Instance()->GetGameObject(kItemTemplate, area, area);
        // Every entry uses the same template, so a failed spawn ends the loop instead of trying
        // the rest.
        if (!made) return;
        made->setName("Canned_" + info.Index + "_" + info.Key);
        if (auto* item = made->GetComponent<CannedMsgItem>()) {
            // Has to come before Initialize, which looks up the sprite in this table. A table the
            // item already has is kept.
            if (!item->_parameter) item->_parameter = _parameter;
            item->Initialize(info);
        }
    }
}

void CannedMsgContent::Despawn() {
    for (CannedMsgItem* item : sceneObject()->GetComponentsInChildren<CannedMsgItem>()) item->Despawn();
}

// ---- the seat's player ----

platform::RectTransform* CannedMsgPlayer::Area() { return CannedMsgAreaOf(*this, _rect); }

platform::SceneObject* CannedMsgPlayer::Spawn(const std::string& name) {
    // Recorded before the pool is asked, so lastTemplate also names a template that could not be
    // shown.
    _lastTemplate = name;
    if (!GameObjectPool::IsExist()) return nullptr;
    platform::RectTransform* area = Area();
    // an unknown template is reported by the pool and shows nothing
    return GameObjectPool::Instance()->GetGameObject(name, area, area);
}

void CannedMsgPlayer::PlayCannedMsg(const CannedMsgData& data) {
    if (data.type == 1) {
        CannedTextMessage(data.message);
    } else if (data.type == 0) {
        // Splits at the first underscore: "basic_so_sad" gives group "basic" and key "so_sad". A
        // group name therefore cannot contain an underscore. Types other than 0 and 1 are ignored.
        const size_t cut = data.message.find('_');
        if (cut == std::string::npos) return;  // no group and key: nothing to show
        EmojiKeyInfo info;
        info.Index = data.message.substr(0, cut);
        info.Key = data.message.substr(cut + 1);
        CannedMessage(info);
    }
}

void CannedMsgPlayer::CannedMessage(const EmojiKeyInfo& info) { CannedMessage("canned" + info.Index + info.Key); }

void CannedMsgPlayer::CannedMessage(const std::string& name) {
    platform::SceneObject* made = Spawn(name);
    if (auto* effect = made ? made->GetComponent<AnimationEffect>() : nullptr) effect->Play();
}

void CannedMsgPlayer::CannedTextMessage(const std::string& msg) {
    // The side is read at spawn time, so changing it later affects only the next bubble.
    platform::SceneObject* made = Spawn(_eMessagePos == eMessagePos::eRight ? "cannedText_R" : "cannedText_L");
    if (!made) return;
    if (auto* item = made->GetComponentInChildren<CannedMsgTextItem>()) item->Initialize(msg);
    if (auto* effect = made->GetComponent<AnimationEffect>()) effect->Play();
}
