/*
 * Shows a settled amount and supplies the board's effect objects. DartBoardReportProxy stores a
 * target score, announces it to its listeners and, after a delay, tells them to count it over; a
 * skip cancels that delay. DartBoardObjectPool takes its children as templates and hands out
 * active copies by name.
 */
#include "hall/DartBoardReportProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

// ---- settlement display ----

int32_t DartBoardReportProxy::RoomId() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
}

void DartBoardReportProxy::StartShow() {
    _OnInitDuration.Invoke(_duration);
    _OnShow.Invoke();
    _OnInitSetScore.Invoke(_targetScore);
}

void DartBoardReportProxy::StartAccountingScore() {
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(Count());
}

platform::Routine DartBoardReportProxy::Count() {
    co_await platform::WaitForSeconds{_delayTimeToStart};
    // Both events carry the same amount, read after the delay, so a target changed during the wait
    // is the one counted.
    _OnAddTargetValue.Invoke(_targetScore);
    _OnSubTargetValue.Invoke(_targetScore);
    _routine = {};
}

void DartBoardReportProxy::SkipPlaying() {
    // A skip works only during the delay, since Count clears the handle once its events are out.
    // The add and subtract events are then never raised for that run.
    if (!_routine.isRunning()) return;
    StopCoroutine(_routine);
    _routine = {};
    _OnStop.Invoke();
    ResetTarget();
}

void DartBoardReportProxy::ResetTarget() {
    _targetScore = 0;
    _OnReset.Invoke(0);
}

void DartBoardReportProxy::RefreshBoard() {
    if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->RefreshDartBoard();
}

// ---- effect pool ----

void DartBoardObjectPool::Start() {
    for (int i = 0; i < sceneObject()->childCount(); ++i) {
        platform::SceneObject* templ = sceneObject()->child(i);
        templ->SetActive(false);
        // Names are the keys, so of two children with the same name the later one is used.
        _templates[templ->name()] = templ;
    }
    _isInit = !_templates.empty();
    if (_isInit) return;
    // a board without its effects cannot be shown: the game starts again from the boot scene
    Debug::LogError("[DartBoardObjectPool] the pool holds no templates");
    if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
}

platform::SceneObject* DartBoardObjectPool::Take(const std::string& name, const platform::Vector3& position,
                                                 const platform::Quaternion& rotation, platform::Transform* parent) {
    auto it = _templates.find(name);
    // An unknown name or a destroyed template gives null, which callers must expect.
    if (it == _templates.end() || !it->second) return nullptr;
    platform::SceneObject* copy = platform::Object::Instantiate(it->second.get(), parent);
    if (!copy) return nullptr;
    copy->transform()->setPosition(position);
    copy->transform()->setRotation(rotation);
    // Activated last, so the copy first appears at its final place.
    copy->SetActive(true);
    return copy;
}

platform::SceneObject* DartBoardObjectPool::Take(const std::string& name, const platform::Transform* node,
                                                 platform::Transform* parent) {
    if (!node) return nullptr;
    return Take(name, node->position(), node->rotation(), parent);
}

void DartBoardObjectPool::Return(platform::SceneObject* copy, float delay) {
    // Copies are destroyed, not reused; each Take makes a new one.
    if (copy) platform::Object::Destroy(copy, delay);
}
