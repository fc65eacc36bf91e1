#include "platform/audio/AudioState.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform::detail {

AudioState::AudioState() {
    // Made on first use by the current engine, which outlives it; the hook dies with the engine.
    if (Engine* engine = Engine::Current()) {
        engine->AddFrameHook([this] { Step(Time::unscaledDeltaTime()); });
    }
}

AudioState* AudioState::Find() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Extension<AudioState>() : nullptr;
}

void AudioState::Record(AudioAction action, std::string source, std::string clip, float value) {
    if (log.size() >= AudioLog::kCapacity) log.pop_front();
    log.push_back({Time::frameCount(), action, std::move(source), std::move(clip), value});
}

void AudioState::Activate(AudioSource* s) {
    if (s->activeSlot_ >= 0) return;
    s->activeSlot_ = static_cast<int32_t>(active.size());
    active.push_back(s);
}

void AudioState::Deactivate(AudioSource* s) {
    if (s->activeSlot_ < 0) return;
    size_t i = static_cast<size_t>(s->activeSlot_);
    active[i] = active.back();
    active[i]->activeSlot_ = static_cast<int32_t>(i);
    active.pop_back();
    s->activeSlot_ = -1;
}

void AudioState::Step(double seconds) {
    if (seconds <= 0) return;
    // Advancing calls nothing outside the source, so the list only changes by the removals made here;
    // walking it backwards, a removal moves an entry already walked into the place of the removed one.
    for (size_t i = active.size(); i-- > 0;) {
        AudioSource* s = active[i];
        if (listenerPause && !s->ignoreListenerPause_) continue;
        if (!s->Advance(seconds, *this)) Deactivate(s);
    }
}

}  // namespace platform::detail
