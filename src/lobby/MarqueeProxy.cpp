/*
 * Scrolls notices across three strips: one for everybody, one for the player's own notices and one
 * for urgent notices with a coloured frame. A push turns a MarqueeData into a NoticeData with its
 * start point and travel distances and queues it by priority. On each Update a free strip takes
 * its next notice and spawns a pooled text, which moves itself left and returns itself to the pool
 * at the end of its way. The strips hold only a reference to the latest text and learn from it
 * when the next may follow. The queues are static, so waiting notices belong to no single proxy.
 */
#include "lobby/MarqueeProxy.h"

#include <cctype>

#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

MarqueeProxy::Queues MarqueeProxy::_Notice;
MarqueeProxy::Queues MarqueeProxy::_SelfNotice;
MarqueeProxy::Queues MarqueeProxy::_UrgentNotice;

namespace {

// A point that is not set counts as x 0, so a strip without its markers still gives a distance.
float MarqueeLocalX(const platform::Ref<platform::Transform>& point) {
    return point ? point->localPosition().x : 0.0f;
}

platform::Vector3 MarqueeWorld(const platform::Ref<platform::Transform>& point) {
    return point ? point->position() : platform::Vector3{};
}

}  // namespace

// ---- MarqueeText ----

void MarqueeText::Initialize(const NoticeData& data) {
    _showNext = false;
    _deltaMove = 0;
    _plural = data.plural;
    transform()->setPosition(data.starPos);
    // Read back after the move: the start point is a world position, while the scrolling is
    // measured in local x.
    _curX = transform()->localPosition().x;
    // Sent before the width is measured, so that a listener which sets the text has done so and
    // preferredWidth() belongs to this message.
    _OnMessageEvent.Invoke(data.message);
    if (!_uiText) _uiText = platform::Ref<platform::Text>(sceneObject()->GetComponent<platform::Text>());
    const float width = _uiText ? _uiText->preferredWidth() : 0.0f;
    _distance = data.distance + width;
    // Adding the width makes the tail count, not the head. With the start at 500, the check point
    // at 300 and a text 250 wide that begins at the start point, 450 units of travel bring its
    // right edge to 300.
    _checkDistance = data.checkDistance + width;
}

void MarqueeText::Update() {
    platform::Vector3 at = transform()->localPosition();
    at.x -= _speed * platform::Time::deltaTime();
    transform()->setLocalPosition(at);
    // A plural text first waits for its check point and returns, so it reports ShowNext() for at
    // least a frame before it can despawn. A text that is not plural goes straight to the full
    // distance and never reports it.
    if (_plural && !_showNext) {
        if (_deltaMove >= _checkDistance) _showNext = true;
        return;
    }
    if (_deltaMove >= _distance) PrefabPool::Despawn(sceneObject(), 0);
}

// Adds up the leftward way from the real positions rather than from the speed, so a move made by
// anything else counts too. Update() therefore decides on the way covered up to the frame before.
void MarqueeText::LateUpdate() {
    const float x = transform()->localPosition().x;
    _deltaMove += _curX - x;
    _curX = x;
}

// ---- MarqueeProxy: queues ----

void MarqueeProxy::Push(Queues& queues, NoticeData data, eMarqueePriority order) {
    const auto index = static_cast<int32_t>(order);
    // Checked before the cast, as a negative index would become a huge one and reach outside the
    // array.
    if (!NoticeProxy::IsQueuePriority(index)) return;
    queues[static_cast<size_t>(index)].push_back(std::move(data));
}

std::optional<NoticeData> MarqueeProxy::Take(Queues& queues, eMarqueePriority order) {
    const auto index = static_cast<int32_t>(order);
    if (!NoticeProxy::IsQueuePriority(index)) return std::nullopt;
    auto& queue = queues[static_cast<size_t>(index)];
    if (queue.empty()) return std::nullopt;
    NoticeData front = std::move(queue.front());
    queue.pop_front();
    return front;
}

// The lowest index wins and within one queue the oldest notice does: a notice of priority 0 pushed
// last still goes before those of priority 1 already waiting.
std::optional<NoticeData> MarqueeProxy::First(Queues& queues) {
    for (int32_t order = 0; order < kQueueCount; ++order)
        if (auto data = Take(queues, static_cast<eMarqueePriority>(order))) return data;
    return std::nullopt;
}

size_t MarqueeProxy::Count() {
    size_t n = 0;
    for (const Queues* queues : {&_Notice, &_SelfNotice, &_UrgentNotice})
        for (const auto& queue : *queues) n += queue.size();
    return n;
}

// Empties only what waits; texts already on a strip scroll on to their end.
void MarqueeProxy::ClearQueues() {
    for (Queues* queues : {&_Notice, &_SelfNotice, &_UrgentNotice})
        for (auto& queue : *queues) queue.clear();
}

// ---- MarqueeProxy: pushes ----

float MarqueeProxy::AllDistance() const {
    // Texts move left, so start minus end is positive: 500 to -500 gives 1000. The width of the
    // text is not known yet and is added in MarqueeText::Initialize().
    return MarqueeLocalX(_allChannelPos.startPos) - MarqueeLocalX(_allChannelPos.endPos);
}
float MarqueeProxy::AllCheckDistance() const {
    return MarqueeLocalX(_allChannelPos.startPos) - MarqueeLocalX(_allChannelPos.checkPos);
}
float MarqueeProxy::SelfDistance() const {
    return MarqueeLocalX(_selfChannelPos.startPos) - MarqueeLocalX(_selfChannelPos.endPos);
}
float MarqueeProxy::SelfCheckDistance() const {
    return MarqueeLocalX(_selfChannelPos.startPos) - MarqueeLocalX(_selfChannelPos.checkPos);
}
float MarqueeProxy::UrgentDistance() const {
    return MarqueeLocalX(_urgentChannelPos.startPos) - MarqueeLocalX(_urgentChannelPos.endPos);
}

// The start point and distances are taken at the push, not at the showing, so moving the markers
// later does not change notices already queued. The stored time is the end of the notice's life,
// not the time of the event.
void MarqueeProxy::pushNormalNotice(const MarqueeData& marquee) {
    if (!NoticeProxy::IsQueuePriority(marquee.priority)) {
        Debug::LogError("[MarqueeProxy] a notice of priority " + std::to_string(marquee.priority) + " is not queued");
        return;
    }
    NoticeData data;
    data.distance = AllDistance();
    data.checkDistance = AllCheckDistance();
    data.message = marquee.message;
    data.starPos = MarqueeWorld(_allChannelPos.startPos);
    data.plural = true;
    data.timeStamp = marquee.timeStamp + _lifeCycleSec;
    Enqueue(std::move(data), static_cast<eMarqueePriority>(marquee.priority));
}

void MarqueeProxy::pushUrgentNotice(const MarqueeData& marquee) {
    if (!NoticeProxy::IsQueuePriority(marquee.priority)) {
        Debug::LogError("[MarqueeProxy] an urgent notice of priority " + std::to_string(marquee.priority) +
                        " is not queued");
        return;
    }
    NoticeData data;
    data.distance = UrgentDistance();
    data.checkDistance = 0;
    data.message = marquee.message;
    data.starPos = MarqueeWorld(_urgentChannelPos.startPos);
    // Not plural: an urgent text keeps its strip until it has left it, so no check distance is
    // needed. The type is kept because it chooses the frame and the text prefab.
    data.plural = false;
    data.type = marquee.type;
    data.timeStamp = marquee.timeStamp + _lifeCycleSec;
    UrgentEnqueue(std::move(data), static_cast<eMarqueePriority>(marquee.priority));
}

void MarqueeProxy::pushSelfNotice(const MarqueeData& marquee) {
    if (!NoticeProxy::IsQueuePriority(marquee.priority)) return;
    NoticeData data;
    data.distance = SelfDistance();
    data.checkDistance = SelfCheckDistance();
    data.message = marquee.message;
    data.starPos = MarqueeWorld(_selfChannelPos.startPos);
    data.plural = true;
    data.timeStamp = marquee.timeStamp + _lifeCycleSec;
    SelfEnqueue(std::move(data), static_cast<eMarqueePriority>(marquee.priority));
}

void MarqueeProxy::TestMessageCode() {
    MarqueeData marquee;
    marquee.message = "Marquee self-channel test";
    marquee.priority = 0;
    marquee.type = "yello";
    marquee.timeStamp = UTC::GetUtcTimeStamp(1);
    pushSelfNotice(marquee);
}

// ---- MarqueeProxy: the channels ----

MarqueeText* MarqueeProxy::Running(const platform::Ref<MarqueeText>& text) {
    // a text handed back to its pool has gone as surely as a destroyed one
    return text && text->sceneObject()->activeInHierarchy() ? text.get() : nullptr;
}

// The proxy's own pool goes before the shared one. Null means that nothing is shown: no parent, no
// pool, or an object without a MarqueeText, which is handed back at once so that it does not stay
// on the strip.
MarqueeText* MarqueeProxy::Spawn(const std::string& name, platform::Transform* parent, const NoticeData& data) {
    if (!parent) return nullptr;
    platform::SceneObject* object = nullptr;
    if (_ownPool)
        object = _ownPool->GetGameObject(name, parent, parent);
    else if (GameObjectPool::IsExist())
        object = GameObjectPool::Instance()->GetGameObject(name, parent, parent);
    MarqueeText* text = object ? object->GetComponent<MarqueeText>() : nullptr;
    if (!text) {
        if (object) PrefabPool::Despawn(object, 0);
        return nullptr;
    }
    text->Initialize(data);
    return text;
}

void MarqueeProxy::Update() {
    MainChannelStep();
    UrgentChannelStep();
    // SelfChannelStep() uses the rect unchecked, so this test is its precondition.
    if (_selfChannelPos.rect) SelfChannelStep();
}

// Fills the strip when it has no text and otherwise only watches for the check point. With no
// notice waiting it shows the default text, built with the same distances as a pushed one, so the
// strip keeps running.
void MarqueeProxy::MainChannelStep() {
    if (!Running(_marqueeTextObject)) {
        _marqueeTextObject = platform::Ref<MarqueeText>();
        std::optional<NoticeData> data = First(_Notice);
        // The default text waits for the text table: asking for it would start a load of its own.
        if (!data && !Mgl::I18n::isInit()) return;
        if (!data) {
            data.emplace();
            data->distance = AllDistance();
            data->checkDistance = AllCheckDistance();
            data->starPos = MarqueeWorld(_allChannelPos.startPos);
            data->plural = true;
            data->message = MultilanguageManager::GetMultiLanguageData(_defaultKey);
        }
        platform::Transform* parent = _allChannelPos.rect ? _allChannelPos.rect->transform() : nullptr;
        _marqueeTextObject = platform::Ref<MarqueeText>(Spawn("MarqueeText", parent, *data));
        return;
    }
    // The channel is free once the running text has passed its check point; the text scrolls on out.
    if (_marqueeTextObject->ShowNext()) _marqueeTextObject = platform::Ref<MarqueeText>();
}

platform::SceneObject* MarqueeProxy::UrgentFrame(const std::string& type) const {
    if (type == "yellow") return _urgentChannelPos.aniYellow.get();
    if (type == "green") return _urgentChannelPos.aniGreen.get();
    if (type == "red") return _urgentChannelPos.aniRed.get();
    return nullptr;
}

namespace {

void MarqueeFrameOpen(platform::SceneObject& frame) {
    // An "Exit" set for the last notice and not yet used up would close the frame again right
    // after it opens.
    if (auto* animator = frame.GetComponent<platform::Animator>()) animator->ResetTrigger("Exit");
    frame.SetActive(true);
    // over the strip's own texts, the latest of which may have been spawned after it
    frame.transform()->SetAsLastSibling();
}

// The frame's "Exit" closes it; a frame without an animation closes at once.
void MarqueeFrameExit(platform::SceneObject& frame) {
    if (auto* animator = frame.GetComponent<platform::Animator>())
        animator->SetTrigger("Exit");
    else
        frame.SetActive(false);
}

}  // namespace

// Shows one urgent notice at a time inside the frame of its type. _curRect marks the strip as
// taken: it is cleared only after the text has gone, further down, so the next notice starts no
// earlier than the following Update.
void MarqueeProxy::UrgentChannelStep() {
    if (!Running(_urgentMarqueeTextObject)) _urgentMarqueeTextObject = platform::Ref<MarqueeText>();
    if (!_urgentMarqueeTextObject && !_curRect) {
        if (std::optional<NoticeData> data = First(_UrgentNotice)) {
            // A type other than the three known ones has no frame; its notice has left the queue
            // by now and is not shown.
            platform::SceneObject* frame = UrgentFrame(data->type);
            if (frame) {
                _curType = data->type;
                _curRect = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(frame));
                MarqueeFrameOpen(*frame);
                _urgentMarqueeTextObject = platform::Ref<MarqueeText>(
                    Spawn("MarqueeText_Attention" + std::string(1, static_cast<char>(std::toupper(_curType[0]))) +
                              _curType.substr(1),
                          frame->transform(), *data));
            }
        }
    }
    // Looked up again because _curType may just have changed. If the text could not be spawned,
    // the frame opened above is closed in this same step.
    platform::SceneObject* frame = UrgentFrame(_curType);
    if (_curRect && Running(_urgentMarqueeTextObject)) {
        if (frame) MarqueeFrameOpen(*frame);
    } else if (frame && frame->activeSelf()) {
        MarqueeFrameExit(*frame);
        _curRect = platform::Ref<platform::RectTransform>();
        // With the type empty no frame is found on later Updates, so "Exit" is triggered once and
        // not on each frame while the closing animation plays.
        _curType.clear();
    } else if (_curRect && !Running(_urgentMarqueeTextObject)) {
        _curRect = platform::Ref<platform::RectTransform>();
        _curType.clear();
    }
}

void MarqueeProxy::SelfChannelStep() {
    if (!Running(_selfMarqueeTextObject)) {
        _selfMarqueeTextObject = platform::Ref<MarqueeText>();
        if (std::optional<NoticeData> data = First(_SelfNotice)) {
            // A notice past its life is taken off and dropped. With a life of 60 seconds, an event
            // at 1000 is still shown at 1060 but not at 1061.
            if (data->timeStamp >= UTC::GetUtcTimeStamp(0))
                _selfMarqueeTextObject =
                    platform::Ref<MarqueeText>(Spawn("MarqueeText", _selfChannelPos.rect->transform(), *data));
        }
    } else if (_selfMarqueeTextObject->ShowNext()) {
        _selfMarqueeTextObject = platform::Ref<MarqueeText>();
    }
    platform::SceneObject* frame = _selfChannelPos.ani.get();
    if (!frame) return;
    // The children are asked, not the reference: a text that passed its check point is no longer
    // referenced but still scrolls out, and the frame has to stay until the last one has gone.
    bool holds = false;
    for (int i = 0; i < _selfChannelPos.rect->transform()->childCount(); ++i)
        if (_selfChannelPos.rect->transform()->GetChild(i)->sceneObject()->activeSelf()) holds = true;
    if (holds)
        MarqueeFrameOpen(*frame);
    else if (frame->activeSelf())
        MarqueeFrameExit(*frame);
}
