/*
 * Sorts pushed notices into queues by priority and shows them one banner at a time.
 * pushNormalNotice stamps a notice with its expiry and queues it; Update, once a frame, lets go of
 * a finished banner, takes the next live notice and has ShowNotice clone and start its template.
 * The queues are static and outlive an instance, while the reference to the banner on show belongs
 * to the instance.
 */
#include "lobby/NoticeProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

std::array<std::deque<NoticeMainData>, NoticeProxy::kQueueCount> NoticeProxy::_Notice;

void NoticeProxy::pushNormalNotice(const MarqueeData& marquee) {
    if (!IsQueuePriority(marquee.priority)) {
        Debug::Log("[NoticeProxy] a " + marquee.action + " notice of priority " + std::to_string(marquee.priority) +
                   " is not queued");
        return;
    }
    NoticeMainData data;
    data.action = marquee.action;
    data.noticeObjectData = marquee.noticeObjectData;
    // From here on timeStamp is the expiry, not the time of the push. With the default life of 60,
    // a push stamped 1000 gets 1060: Update still shows it at 1060 and discards it at 1061.
    data.noticeObjectData.timeStamp = marquee.timeStamp + _lifeCycleSec;
    Enqueue(std::move(data), static_cast<eMarqueePriority>(marquee.priority));
}

void NoticeProxy::Enqueue(NoticeMainData data, eMarqueePriority order) {
    const auto index = static_cast<int32_t>(order);
    if (!IsQueuePriority(index)) return;
    _Notice[static_cast<size_t>(index)].push_back(std::move(data));
}

std::optional<NoticeMainData> NoticeProxy::Dequeue(eMarqueePriority order) {
    const auto index = static_cast<int32_t>(order);
    if (!IsQueuePriority(index)) return std::nullopt;
    auto& queue = _Notice[static_cast<size_t>(index)];
    if (queue.empty()) return std::nullopt;
    // Moved out before pop_front, which destroys the element.
    NoticeMainData front = std::move(queue.front());
    queue.pop_front();
    return front;
}

size_t NoticeProxy::Count() {
    size_t n = 0;
    for (const auto& queue : _Notice) n += queue.size();
    return n;
}

void NoticeProxy::ClearQueues() {
    for (auto& queue : _Notice) queue.clear();
}

void NoticeProxy::Update() {
    // Clearing the reference lets this same frame go on to the next notice.
    if (_noticeObject && _noticeObject->IsOver()) _noticeObject = platform::Ref<NoticeObject>();
    if (_noticeObject) return;
    const int64_t now = UTC::GetUtcTimeStamp(0);
    const bool areaShown = _rect && _rect->sceneObject()->activeInHierarchy();
    // Each search starts again at queue 0, so a notice of higher priority that arrives late still
    // goes ahead of those waiting in later queues.
    for (int32_t order = 0; order < kQueueCount; ++order) {
        std::optional<NoticeMainData> notice;
        // Dequeue removes what it returns, so expired notices are thrown away on the way to the
        // first live one.
        while (auto next = Dequeue(static_cast<eMarqueePriority>(order))) {
            if (next->noticeObjectData.timeStamp >= now) {
                notice = std::move(next);
                break;
            }
        }
        if (!notice) continue;
        // Without the notice area on screen the notice cannot be shown, and is dropped.
        if (!areaShown) continue;
        // The result is not used: a notice without a template is spent as well, and the next one
        // waits for the next frame.
        ShowNotice(*notice);
        return;
    }
}

bool NoticeProxy::ShowNotice(const NoticeMainData& notice) {
    if (!GameObjectPool::IsExist()) return false;
    platform::SceneObject* banner =
        GameObjectPool::Instance()->GetGameObject(notice.action, _rect->transform(), _rect->transform());
    NoticeObject* object = banner ? banner->GetComponent<NoticeObject>() : nullptr;
    if (!object) {
        Debug::LogError("[NoticeProxy] no banner template for " + notice.action);
        return false;
    }
    // Set before Initialize, which may end the show at once when the banner has no animation. The
    // next Update then finds IsOver and moves on.
    _noticeObject = platform::Ref<NoticeObject>(object);
    object->Initialize(notice.noticeObjectData);
    _OnShowNotice.Invoke(notice);
    return true;
}
