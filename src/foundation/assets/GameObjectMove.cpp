/*
 * Runs the move as a coroutine that Play starts and Move carries out step by step. Target and
 * speed are read again at each step, so changing either during a move takes effect at the next
 * one.
 */
#include "foundation/assets/GameObjectMove.h"

#include "foundation/core/Debug.h"

namespace {

constexpr float kGameObjectMoveArrival = 0.1f;  // world units

}  // namespace

void GameObjectMove::SetTargetPos(platform::SceneObject* target) {
    // Copies the position once, so a target that moves later is not followed; null keeps the
    // former target.
    if (target) _targetPos = target->transform()->position();
}

void GameObjectMove::SetTargetPos(platform::Transform* target) {
    if (target) _targetPos = target->position();
}

void GameObjectMove::SetCurrentPos(platform::SceneObject* position) {
    if (position) SetCurrentPos(position->transform()->position());
}

void GameObjectMove::SetCurrentPos(platform::Transform* position) {
    if (position) SetCurrentPos(position->position());
}

void GameObjectMove::SetCurrentPos(platform::Vector3 position) {
    if (_object) _object->setPosition(position);
}

void GameObjectMove::Play() {
    if (move_) StopCoroutine(move_);
    move_ = {};
    move_ = StartCoroutine(Move());
}

platform::Routine GameObjectMove::Move() {
    _OnPlay.Invoke();
    while (true) {
        if (!_object) {
            Debug::LogErrorFormat("GameObjectMove on {0}: nothing to move", name());
            move_ = {};
            co_return;
        }
        platform::Vector3 next = platform::Vector3::MoveTowards(_object->position(), _targetPos, _speed);
        _object->setPosition(next);
        if (platform::Vector3::Distance(next, _targetPos) <= kGameObjectMoveArrival) {
            _object->setPosition(_targetPos);
            // Cleared before _OnStop, so a listener that calls Play from there does not stop the
            // routine it is running in.
            move_ = {};
            _OnStop.Invoke();
            co_return;
        }
        co_await platform::EndOfFrame{};
    }
}
