#include "lobby/NoticeProxy.h"

#include <algorithm>

#include "foundation/core/UTC.h"

void NoticeProxy::pushNotice(const MarqueeData& marquee) {
    int32_t queue = std::clamp<int32_t>(marquee.priority, 0, kQueueCount - 1);
    if (marquee.priority < 0) queue = kQueueCount - 1;
    _queues[static_cast<size_t>(queue)].push_back({marquee, marquee.timeStamp + kNoticeLifeSeconds});
}

std::optional<MarqueeData> NoticeProxy::NextNotice() {
    const int64_t now = UTC::GetUtcTimeStamp(0);
    for (auto& queue : _queues) {
        while (!queue.empty()) {
            Queued next = std::move(queue.front());
            queue.pop_front();
            if (now <= next.expiry) return std::move(next.data);
        }
    }
    return std::nullopt;
}

void NoticeProxy::ShowNext() {
    if (auto next = NextNotice()) _OnShowNotice.Invoke(*next);
}

void NoticeProxy::Update() {
    ShowNext();
}

size_t NoticeProxy::Count() const {
    size_t n = 0;
    for (const auto& queue : _queues) n += queue.size();
    return n;
}
