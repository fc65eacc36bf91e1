// MarqueeProxy and MarqueeText: the strip of scrolling notices. Notices wait in nine queues by priority
// (0 first, a priority outside 0 to 8 is not queued) and scroll one after another from the channel's
// start point to its end point; the next starts once the previous one's end has passed the check point.
// With nothing queued the text of "02000" scrolls, so the strip is never empty. The urgent channel's
// notices scroll inside a red, green or yellow frame that opens around them and closes after them, one
// at a time; the personal channel ("self") keeps its own queues and drops notices past their time.
// The queues are class-wide: notices queued in one scene and not shown yet are shown in the next.
//
//   marquee->pushNotice(push);         // the main channel
//   marquee->pushUrgentNotice(push);   // the urgent channel, in the frame of push.type
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "lobby/MarqueeData.h"
#include "lobby/NoticeProxy.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class PrefabObjectPool;
namespace platform {
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace platform

// One queued marquee notice.
struct NoticeData {
    platform::Vector3 starPos{};  // world position where the text starts
    float distance = 0;           // start to end point (the text's width is added when it starts)
    float checkDistance = 0;      // start to check point (the text's width is added when it starts)
    std::string message;
    bool plural = true;  // the next notice may start before this one has gone
    std::string type;    // urgent frame colour
    int64_t timeStamp = 0;
    NoticeObjectData noticeObjectData;
};

struct MarqueeAllChannel {
    platform::Ref<platform::Transform> startPos, endPos, checkPos;
    platform::Ref<platform::RectTransform> rect;  // the strip, parent of the texts
};
struct MarqueeSelfChannel {
    platform::Ref<platform::Transform> startPos, endPos, checkPos;
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::SceneObject> ani;  // the channel's frame
};
struct MarqueeUrgentChannel {
    platform::Ref<platform::Transform> startPos, endPos;
    platform::Ref<platform::SceneObject> aniRed, aniGreen, aniYellow;  // each frame's rectangle holds its text
};

class MarqueeText : public platform::Component {
  public:
    // ---- scene data ----
    float _speed = 20;  // units of the parent per second
    StringEvent _OnMessageEvent;

    // ---- state ----
    bool ShowNext() const { return _showNext; }
    bool Plural() const { return _plural; }
    void Plural(bool value) { _plural = value; }
    float DeltaMove() const { return _deltaMove; }
    float Distance() const { return _distance; }
    float CheckDistance() const { return _checkDistance; }

    void Initialize(const NoticeData& data);

  protected:
    void Update() override;
    void LateUpdate() override;

  private:
    float _deltaMove = 0;
    float _distance = 0;
    float _checkDistance = 0;
    float _curX = 0;
    bool _showNext = false;
    bool _plural = true;
    platform::Ref<platform::Text> _uiText;
};

class MarqueeProxy : public MonoSingleton<MarqueeProxy> {
  public:
    static constexpr int32_t kQueueCount = NoticeProxy::kQueueCount;
    using Queues = std::array<std::deque<NoticeData>, kQueueCount>;

    // ---- scene data ----
    MarqueeAllChannel _allChannelPos;
    MarqueeSelfChannel _selfChannelPos;
    MarqueeUrgentChannel _urgentChannelPos;
    int64_t _lifeCycleSec = 180;
    std::string _defaultKey = "02000";         // the text that scrolls when nothing is queued
    platform::Ref<PrefabObjectPool> _ownPool;  // the text templates' pool; the scene-wide pool when empty

    // ---- pushes ----
    void pushNotice(const MarqueeData& marquee) { pushNormalNotice(marquee); }
    void pushNormalNotice(const MarqueeData& marquee);
    void pushUrgentNotice(const MarqueeData& marquee);
    void pushSelfNotice(const MarqueeData& marquee);
    static void Enqueue(NoticeData data, eMarqueePriority order) { Push(_Notice, std::move(data), order); }
    static void SelfEnqueue(NoticeData data, eMarqueePriority order) { Push(_SelfNotice, std::move(data), order); }
    static void UrgentEnqueue(NoticeData data, eMarqueePriority order) { Push(_UrgentNotice, std::move(data), order); }
    static std::optional<NoticeData> Dequeue(eMarqueePriority order) { return Take(_Notice, order); }
    static std::optional<NoticeData> SelfDequeue(eMarqueePriority order) { return Take(_SelfNotice, order); }
    static std::optional<NoticeData> UrgentDequeue(eMarqueePriority order) { return Take(_UrgentNotice, order); }
    static size_t Count();
    static void ClearQueues();
    void Initialize() {}
    void TestMessageCode();

    // ---- state ----
    MarqueeText* MarqueeTextObject() const { return Running(_marqueeTextObject); }
    MarqueeText* SelfMarqueeTextObject() const { return Running(_selfMarqueeTextObject); }
    MarqueeText* UrgentMarqueeTextObject() const { return Running(_urgentMarqueeTextObject); }
    const std::string& CurType() const { return _curType; }
    float AllDistance() const;
    float AllCheckDistance() const;
    float SelfDistance() const;
    float SelfCheckDistance() const;
    float UrgentDistance() const;

    // ---- the channels' steps (each frame: main, then urgent, then self when it has a strip) ----
    void MainChannelStep();
    void UrgentChannelStep();
    void SelfChannelStep();

  protected:
    void Update() override;

  private:
    static void Push(Queues& queues, NoticeData data, eMarqueePriority order);
    static std::optional<NoticeData> Take(Queues& queues, eMarqueePriority order);
    static std::optional<NoticeData> First(Queues& queues);
    static MarqueeText* Running(const platform::Ref<MarqueeText>& text);
    MarqueeText* Spawn(const std::string& name, platform::Transform* parent, const NoticeData& data);
    platform::SceneObject* UrgentFrame(const std::string& type) const;

    platform::Ref<MarqueeText> _marqueeTextObject, _selfMarqueeTextObject, _urgentMarqueeTextObject;
    std::string _curType;
    platform::Ref<platform::RectTransform> _curRect;  // the urgent frame in use

    static Queues _Notice, _SelfNotice, _UrgentNotice;
};
