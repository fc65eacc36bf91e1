#include "fish/draw/RewardScoreShowController.h"

#include "fish/draw/KeepScorePlayer.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

void RewardScoreShowController::CreateScoreBoard(const ShotResultResponse& response) {
    int32_t seat = response.clientSeatNumber;
    if (seat < 0 || static_cast<size_t>(seat) >= _playerScoreShow.size() ||
        !_playerScoreShow[static_cast<size_t>(seat)])
        return;
    if (!_prefabNameParameter || !GameObjectPool::IsExist()) return;
    platform::Transform* anchor = _playerScoreShow[static_cast<size_t>(seat)].get();
    int32_t type = ShotResultResponse::DecimalOf(response.checkRewardType);
    std::string name = type >= 4 && type <= 8
                           ? _prefabNameParameter->GetSpecialName2(response.actSpecId, response.checkRewardType)
                           : _prefabNameParameter->GetSpecialName2(response.checkRewardId, response.checkRewardType);
    // a response that names no board (a weapon a seat brings in, whose reward fields keep their "0"s) shows
    // none; the pool is not asked for a template without a name
    if (name.empty()) return;
    platform::SceneObject* board = GameObjectPool::Instance()->GetGameObject(name, anchor, anchor);
    if (!board) return;  // the pool has logged the name it lacks
    // Turned half round about z, keeping its own turn about x and y.
    platform::Vector3 e = board->transform()->localEulerAngles();
    board->transform()->setLocalRotation(platform::Quaternion::Euler(e.x, e.y, e.z - 180.0f));
    if (auto* player = board->GetComponent<KeepScorePlayer>()) player->SetResponse(response);
    if (auto* effect = board->GetComponent<Effect>()) effect->Play();
    PlayController* c = _groupControl ? _groupControl->ControllerOf(seat) : nullptr;
    if (!c) return;
    if (response.checkRewardType == "1")
        c->PlayerScorePlayEvent();
    else if (response.checkRewardType == "2")
        c->PlayerScoreOtherPlayEvent();
}
