#include "foundation/effects/NumberedAnimationEffects.h"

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
    return _Animator ? _Animator->GetFloat("Boost") : 0.0f;
}

template <int N>
void NumberedAnimationEffect<N>::setBoost(float value) {
    if (_Animator) _Animator->SetFloat("Boost", value);
}

template <int N>
void NumberedAnimationEffect<N>::Play() {
    if (!_Animator) _Animator = this->template GetComponent<platform::Animator>();
    if (_Animator) _Animator->setEnabled(true);
}

template <int N>
void NumberedAnimationEffect<N>::Stop() {
    if (_Animator) _Animator->setEnabled(false);
}

template <int N>
void NumberedAnimationEffect<N>::OnSpawn() {
    if (_Animator) _Animator->setEnabled(false);
}

template <int N>
void NumberedAnimationEffect<N>::Awake() {
    _Animator = this->template GetComponent<platform::Animator>();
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
