/*
 * Moves notices from a queue to the screen, one step per Update. A notice goes from the deque into
 * a single waiting slot, stays there while CheckKeepShow holds it back, and leaves the slot before
 * its banner is fetched and filled. The active flag of the last banner decides when the next
 * notice may come. The deque and the slot are static, while IsInit and _Obj belong to one proxy
 * object.
 */
#include "foundation/dialogs/NotificationProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/dialogs/NotificationCtrl.h"
#include "foundation/dialogs/WindowPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"

void NotificationProxy::Enqueue(const std::vector<NotificationInfo>& Infos) {
    for (const NotificationInfo& info : Infos) _NotificationDatas.push_back(info);
}

void NotificationProxy::Enqueue(const NotificationInfo& Info) {
    _NotificationDatas.push_back(Info);
}

std::optional<NotificationInfo> NotificationProxy::Dequeue() {
    if (_NotificationDatas.empty()) return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    NotificationInfo oldest = std::move(_NotificationDatas.front());
    _NotificationDatas.pop_front();
    return oldest;
}

platform::Transform* NotificationProxy::Rect() const {
    return _Rect ? _Rect.get() : transform();
}

bool NotificationProxy::_enabled() const {
    // _Obj can still refer to a banner that has finished, so the active flag has to be asked as
    // well.
    return !_Obj || !_Obj->activeSelf();
}

std::string NotificationProxy::TemplateName(const NotificationInfo& info) {
    switch (info.class1) {
        case 1:
            return "Attemtion";
        case 2:
            return "SpecialOffer";
        case 3:
            return "HonorGet";
        case 4:
            // Only the exact text "0" picks the chip variant; an empty ticket gives LevelUP.
            return info.ticket == "0" ? "LevelUPChip" : "LevelUP";
        case 5:
            return info.jpType == "JP4" ? "JackPotx4" : "JackPotx5";
        case 6:
            return "LuckTime";
        case 8:
            return "Gifts";
        case 9:
            return "GreatWinNotice";
        case 10:
            return "Quest_Notice_Completed";
        case 11:
            return "Quest_Notice_Unlock";
        case 13:
            return "GameUnlock";
        case 14:
            return "LuckyTimeUnlock";
        default:
            return {};
    }
}

bool NotificationProxy::CheckKeepShow() const {
    // Answering true for an empty slot also lets Update dereference notificationInfo after this
    // check.
    if (!notificationInfo) return true;
    const NotificationInfo& info = *notificationInfo;
    bool quest = info.class1 == 10 || info.class1 == 11;
    if (!quest) {
        // General notices and other players' notices show at once.
        const PlayerProxy* player = PlayerProxy::Instance();
        if (info.uid.empty() || !player || info.uid != player->Id()) return false;
    }
    GameProxy* game = GameProxy::Instance();
    // Without a GameProxy there is no spin to wait for, so even the player's own notices show.
    if (!game) return false;
    // The spin's result is in play: the slot module's when its engine runs here, else the classic one's.
    if (RandEngineProxy::IsExist()) {
        const auto& response = game->SlotModule_Response();
        return response && !response->WindowSymbolAndAttachementRanks.empty();
    }
    // Both states have to be 0 before the notice is released: State 0 with SecondState 2 still
    // holds it.
    return static_cast<int32_t>(game->Response().State()) != 0 || static_cast<int32_t>(game->Response().SecondState()) != 0;
}

void NotificationProxy::Update() {
    if (!IsInit || !_enabled()) return;
    // Refilled only when empty, so a held notice keeps its place ahead of the queue.
    if (!notificationInfo) notificationInfo = Dequeue();
    if (CheckKeepShow()) return;

    NotificationInfo info = std::move(*notificationInfo);
    // A moved-from optional still counts as filled, so without the reset the emptied notice would
    // come up again. Doing it here also means that both early returns below drop the notice.
    notificationInfo.reset();
    std::string name = TemplateName(info);
    if (name.empty()) {
        // A kind without a template has no presentation; kept waiting, it would block every later notice.
        Debug::LogErrorFormat("NotificationProxy: no template for the notice kind {0}", info.class1);
        return;
    }
    WindowPool* pool = WindowPool::Instance();
    platform::SceneObject* shown = pool ? pool->GetGameObject(name, Rect(), Rect()) : nullptr;
    if (!shown) {
        // The pool logged the missing template (or the scene has no pool): the notice is dropped likewise.
        if (!pool) Debug::LogErrorFormat("NotificationProxy: no WindowPool for the notice {0}", name);
        return;
    }
    _Obj = shown;
    if (auto* ctrl = shown->GetComponent<NotificationCtrl>()) ctrl->Initialize(info);
    // Raised after Initialize, so listeners find the banner already filled.
    _ShowNotification.Invoke(info.class1);
}
