#include "classic_slot/bonus/BonusGameNewProxy.h"

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/bonus/BonusSlotMachineBackend.h"
#include "foundation/core/JsonConvert.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "slot/core/GameProxy.h"

// ---- life cycle ----

void BonusGameNewProxy::Awake() {
    MonoSingleton::Awake();
    if (!_Backend) _Backend = GetComponent<BonusSlotMachineBackend>();
    Load();
}

void BonusGameNewProxy::Start() {
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()) _GameId = SlotsMachine::Instance()->GameId();
    if (!_Backend) _Backend = GetComponent<BonusSlotMachineBackend>();
}

void BonusGameNewProxy::OnDestroy() {
    Save();
    MonoSingleton::OnDestroy();
}

// ---- storage ----

void BonusGameNewProxy::Save() {
    if (_BonusGameData) PlayerPrefsUtility::SaveData(*_BonusGameData, "BaseBonusGameData");
}

void BonusGameNewProxy::Load() {
    // only the kinds with a record of their own load one
    if (_BonusGameType.empty() || _BonusGameType.front() == BonusGameType::OldClickSelect ||
        _BonusGameType.front() == BonusGameType::None)
        return;
    BaseBonusGameData record;
    PlayerPrefsUtility::LoadDataOverwrite(record, "BaseBonusGameData");
    _BonusGameData = record;
}

// ---- steps ----

void BonusGameNewProxy::Initialize() {
    _response =
        std::make_shared<SlotsResponse>(GameProxy::IsExist() ? GameProxy::Instance()->Response() : SlotsResponse{});
    if (_BackendType == BackendType::Clinet && !_BonusGameType.empty()) CreateData(_BonusGameType.front());
    _OnInit.Invoke();
    _Coroutine = StartCoroutine(RaiseRoutine(&_OnNext, _response));
}

void BonusGameNewProxy::Play(std::shared_ptr<SlotsResponse> response) {
    _Coroutine = StartCoroutine(RaiseRoutine(&_OnNext, std::move(response)));
}

void BonusGameNewProxy::PlayContinue() {
    _Coroutine = StartCoroutine(RaiseRoutine(&_OnPlayContinue, _response));
}

void BonusGameNewProxy::PlayEnd(std::shared_ptr<SlotsResponse> response) {
    _Coroutine = StartCoroutine(RaiseRoutine(&_OnFinish, std::move(response)));
}

platform::Routine BonusGameNewProxy::RaiseRoutine(SlotsResponseEvent* event, std::shared_ptr<SlotsResponse> response) {
    event->Invoke(response);
    co_return;
}

void BonusGameNewProxy::BonusSelect() {
    SelectRequest request;
    if (PlayerProxy::IsExist()) {
        request.BetLevel = PlayerProxy::Instance()->BetLevel();
        request.ChildLevel = PlayerProxy::Instance()->ChildBetLevel();
    }
    request.SelectIndex = _bonusGameSelect;
    if (!_Backend) return;
    platform::Ref<BonusGameNewProxy> self = this;
    auto handler = [self](std::shared_ptr<SlotsResponse> r) {
        if (self) self->Response(std::move(r));
    };
    if (_BackendType == BackendType::Server)
        _Backend->RequestSelect(request, handler);
    else if (_BackendType == BackendType::Clinet)
        _Backend->RequestSelectTmp(request, handler);
}

void BonusGameNewProxy::GoNextRound() {
    if (_BonusGameData) ++_BonusGameData->nowGameIndex;
}

// ---- bonus objects ----

std::optional<BonusGameNewProxy::BonusGameType> BonusGameNewProxy::KindOf(int32_t type) const {
    if (_BonusGameType.empty()) return std::nullopt;
    if (_BonusGameType.size() == 1) return _BonusGameType.front();
    if (type < 0 || static_cast<size_t>(type) >= _BonusGameType.size()) return std::nullopt;
    return _BonusGameType[static_cast<size_t>(type)];
}

bool BonusGameNewProxy::SetBonusServerData(const platform::Json& BG, int32_t type) {
    if (_BonusGameType.empty()) {
        _BGData = BG;
        return true;
    }
    const std::optional<BonusGameType> kind = KindOf(type);
    if (!kind) return false;
    std::optional<platform::Json> previous = std::move(_BGData);
    _BGData = BG;
    if (CreateData(*kind)) return true;
    _BGData = std::move(previous);
    return false;
}

bool BonusGameNewProxy::SetBonusServerDataTmp() {
    if (!_BGDataTmp) return true;
    const platform::Json held = *_BGDataTmp;
    if (!held.is_object() || !held.contains("gameNo")) return false;
    const int32_t type = json_detail::ToInt32(json_detail::ScalarOf(held["gameNo"]));
    // a held-back object that names the held-back kind again ends here
    if (KindOf(type) == BonusGameType::None) return true;
    return SetBonusServerData(held, type);
}

bool BonusGameNewProxy::CreateData(BonusGameType type) {
    if (_BackendType != BackendType::Server) return true;
    const std::string gameId =
        SlotsMachine::IsExist() && SlotsMachine::Instance() ? SlotsMachine::Instance()->GameId() : _GameId;
    BonusGameProxy* proxy = BonusGameProxy::IsExist() ? BonusGameProxy::Instance() : nullptr;
    switch (type) {
        case BonusGameType::LittleMary:
            // the rounds live in BonusGameProxy; this record only counts the bonus
            if (_BGData && proxy && !proxy->SetBonusServerData(*_BGData, gameId)) return false;
            _BonusGameData = BaseBonusGameData{};
            return true;
        case BonusGameType::OldClickSelect:
            return !_BGData || !proxy || proxy->SetBonusServerDataForSeperateData(*_BGData, gameId);
        case BonusGameType::None:
            return SetBonusServerDataTmp();
        default:
            // the pick kinds have no scene in this client: their objects are kept, no record is filled
            return true;
    }
}
