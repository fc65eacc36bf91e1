#include "foundation/effects/NumberedAnimationEffects.h"

#include "foundation/effects/EffectAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

template <int N>
NumberedAnimationEffect<N>::NumberedAnimationEffect() {
    RegisterMessage(kNumberedEffectMessages[N].begin, [this] { BeginNumbered(); });
    RegisterMessage(kNumberedEffectMessages[N].end, [this] { EndNumbered(); });
    RegisterMessage("OnSpawn", [this] { OnSpawn(); });
    RegisterMessage("OnDespawn", [this] { OnDespawn(); });
}

template <int N>
float NumberedAnimationEffect<N>::Boost() const {
    return EffectBoost(_Animator.get());
}

template <int N>
void NumberedAnimationEffect<N>::setBoost(float value) {
    SetEffectBoost(_Animator.get(), value);
}

template <int N>
void NumberedAnimationEffect<N>::Play() {
    SetEffectAnimatorRunning(CachedEffectAnimator(*this, _Animator), true);
}

template <int N>
void NumberedAnimationEffect<N>::Stop() {
    SetEffectAnimatorRunning(_Animator.get(), false);
}

template <int N>
void NumberedAnimationEffect<N>::OnSpawn() {
    SetEffectAnimatorRunning(_Animator.get(), false);
}

template <int N>
void NumberedAnimationEffect<N>::Awake() {
    _Animator = GetComponent<platform::Animator>();
}

template <int N>
void NumberedAnimationEffect<N>::OnDespawn() {
    this->_OnPlay.RemoveAllListeners();
    this->_OnStop.RemoveAllListeners();
    this->_Status = EffectStatus::None;
}

template class NumberedAnimationEffect<2>;
template class NumberedAnimationEffect<3>;
template class NumberedAnimationEffect<4>;
template class NumberedAnimationEffect<5>;
template class NumberedAnimationEffect<6>;
template class NumberedAnimationEffect<7>;
template class NumberedAnimationEffect<8>;
template class NumberedAnimationEffect<9>;
template class NumberedAnimationEffect<10>;
template class NumberedAnimationEffect<11>;
template class NumberedAnimationEffect<12>;
template class NumberedAnimationEffect<13>;
template class NumberedAnimationEffect<14>;
template class NumberedAnimationEffect<15>;
template class NumberedAnimationEffect<16>;
