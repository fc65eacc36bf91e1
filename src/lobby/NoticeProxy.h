// NoticeProxy: the banners of the servers' pushes to all players (big wins, jackpots, medals,
// competitions, unlocked rooms, events). Each push becomes a queued notice of its action, in one of nine
// first-in-first-out queues by priority (0 shown first); a push whose priority lies outside 0 to 8 is
// not queued. One banner is on show at a time: each frame without one, the next notice that has not
// expired (60 seconds after its push) is shown as a clone of the pooled template named by its action,
// under the notice area. The queues are class-wide: notices queued in one scene and not yet shown are
// shown in the next.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "foundation/core/MonoSingleton.h"
#include "lobby/MarqueeData.h"
#include "lobby/NoticeObject.h"
#include "platform/core/Object.h"

namespace platform {
class RectTransform;
}

enum class eMarqueePriority : int32_t {
    Order_1 = 0,
    Order_2 = 1,
    Order_3 = 2,
    Order_4 = 3,
    Order_5 = 4,
    Order_6 = 5,
    Order_7 = 6,
    Order_8 = 7,
    Order_9 = 8,
    Order_MAX = 9
};

// One queued banner: the push's action (also the template's name) and what it shows.
struct NoticeMainData {
    std::string action;
    NoticeObjectData noticeObjectData;
};
class NoticeMainDataEvent : public Event<NoticeMainData> {};

class NoticeProxy : public MonoSingleton<NoticeProxy> {
  public:
    static constexpr int32_t kQueueCount = static_cast<int32_t>(eMarqueePriority::Order_MAX);

    // ---- scene data ----
    platform::Ref<platform::RectTransform> _rect;  // the notice area, parent of the banners
    int64_t _lifeCycleSec = 60;
    NoticeMainDataEvent _OnShowNotice;  // a banner has started

    // ---- pushes ----
    void pushNotice(const MarqueeData& marquee) { pushNormalNotice(marquee); }
    void pushNormalNotice(const MarqueeData& marquee);
    static void Enqueue(NoticeMainData data, eMarqueePriority order);
    static std::optional<NoticeMainData> Dequeue(eMarqueePriority order);
    // Whether a priority names one of the queues.
    static bool IsQueuePriority(int32_t priority) { return priority >= 0 && priority < kQueueCount; }

    // ---- state ----
    NoticeObject* noticeObject() const { return _noticeObject.get(); }
    static size_t Count();
    static void ClearQueues();

  protected:
    void Update() override;

  private:
    bool ShowNotice(const NoticeMainData& notice);
    platform::Ref<NoticeObject> _noticeObject;  // the banner on show
    static std::array<std::deque<NoticeMainData>, kQueueCount> _Notice;
};
