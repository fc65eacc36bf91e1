// NoticeProxy: the lobby's marquee notices, queued by priority (nine queues, 0 served first). A notice is
// shown within 60 seconds of its time stamp or not at all. A priority outside the nine queues goes to
// the last one, so that no notice is lost. Each frame the next notice is shown and leaves its queue, so
// that the queues drain while the lobby is open.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "foundation/core/MonoSingleton.h"
#include "lobby/MarqueeData.h"

class NoticeProxy : public MonoSingleton<NoticeProxy> {
  public:
    static constexpr int32_t kQueueCount = 9;
    static constexpr int64_t kNoticeLifeSeconds = 60;

    MarqueeDataEvent _OnShowNotice;  // the notice to show now; the scene spawns the template named by its action

    void pushNotice(const MarqueeData& marquee);
    // The next notice that has not expired, taken out of its queue; expired ones are dropped on the way.
    std::optional<MarqueeData> NextNotice();
    // Takes the next notice and raises _OnShowNotice with it.
    void ShowNext();
    size_t Count() const;

  protected:
    void Update() override;

  private:
    struct Queued {
        MarqueeData data;
        int64_t expiry;
    };
    std::array<std::deque<Queued>, kQueueCount> _queues;
};
