// Internal to the animation facilities: the per-engine lists of what the frame loop advances (animators,
// legacy animations, timeline players, particle systems) and the engine routine that advances them once
// per frame by that frame's time. Being a routine that waits for the next frame, it runs where an engine
// runs its animation: after the components' Update, before their LateUpdate. A component is listed while
// it is enabled and its object active; one that throws is reported and the others go on.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Animator;
class Animation;
class PlayableDirector;
class ParticleSystem;

namespace detail {

// An unordered list that tolerates adding and removing while it is walked: removal leaves a hole, closed
// before the next outermost walk; items added during a walk wait for the next one. Each item keeps its own
// position in `slot` (-1 when not listed).
template <class T>
class TickList {
  public:
    void Add(T* item, int32_t& slot) {
        if (slot >= 0) return;
        slot = static_cast<int32_t>(items_.size());
        items_.push_back({item, &slot});
    }
    void Remove(int32_t& slot) {
        if (slot < 0 || static_cast<size_t>(slot) >= items_.size()) return;
        items_[static_cast<size_t>(slot)] = {nullptr, nullptr};
        slot = -1;
        ++holes_;
    }
    template <class F>
    void ForEach(F&& f) {
        if (depth_ == 0 && holes_) Compact();
        ++depth_;
        size_t n = items_.size();
        for (size_t i = 0; i < n; ++i) {
            if (T* item = items_[i].item) f(item);
        }
        --depth_;
    }
    size_t size() const { return items_.size() - holes_; }

  private:
    struct Entry {
        T* item;
        int32_t* slot;
    };
    void Compact() {
        size_t w = 0;
        for (size_t r = 0; r < items_.size(); ++r) {
            if (!items_[r].item) continue;
            items_[w] = items_[r];
            *items_[w].slot = static_cast<int32_t>(w);
            ++w;
        }
        items_.resize(w);
        holes_ = 0;
    }
    std::vector<Entry> items_;
    size_t holes_ = 0;
    int depth_ = 0;
};

class AnimationSystem {
  public:
    AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The current engine's (made on first use).
    static AnimationSystem& Get();
    // The same, or null when no engine runs.
    static AnimationSystem* Find();

    TickList<Animator> animators;
    TickList<Animation> animations;
    TickList<PlayableDirector> directors;
    TickList<ParticleSystem> particles;

    // One advance of everything listed (called once per frame).
    void Tick();
};

}  // namespace detail
}  // namespace platform
