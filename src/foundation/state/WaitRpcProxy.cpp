/*
 * Passes request answers on to the scene's barrier and turns the barrier's finish into the end of
 * the wait; without a barrier the forwarding calls do nothing.
 */
#include "foundation/state/WaitRpcProxy.h"

void WaitRpcProxy::Awake() {
    MonoSingleton::Awake();
    if (!_BarrierData) _BarrierData = GetComponent<::Barrier>();
    SceneStart = false;
    _isWaitEnd = false;
    _OnStart.Invoke();
    if (_BarrierData) _BarrierData->StartDownloadBundleTrigger();
}

void WaitRpcProxy::ChkWaitRpcInfo(const std::string& path) {
    if (!SceneStart && _BarrierData) _BarrierData->SetTrigger(path);
}

void WaitRpcProxy::RegisterNewTrigger(const std::string& name) {
    if (_BarrierData) _BarrierData->RegisterNewTrigger(name);
}

void WaitRpcProxy::WaitEnd() {
    // The flag is set afterwards, so listeners still read IsWaitEnd() as false.
    _OnWaitEnd.Invoke();
    _isWaitEnd = true;
}

void WaitRpcProxy::DoOnWaitEndToSpecialSceneInvoke() {
    _OnWaitEndToSpecialSceneInvoke.Invoke();
}
