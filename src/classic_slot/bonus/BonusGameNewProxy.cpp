/*
 * Takes a bonus scene from the server's object to the player's result. SetBonusServerData places
 * the object in _BGData, KindOf turns its number into a kind, and CreateData fills the record in
 * _BonusGameData or passes the object to BonusGameProxy, where some kinds keep their rounds.
 * Initialize and the Play methods raise the scene's events through a coroutine; BonusSelect sends
 * the choice, and its answer returns through Response. The record is loaded in Awake and saved in
 * OnDestroy under one key that the kinds share.
 */
#include "classic_slot/bonus/BonusGameNewProxy.h"

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/bonus/BonusSlotMachineBackend.h"
#include "classic_slot/bonus/ClickGameControl.h"
#include "foundation/core/JsonConvert.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "slot/core/GameProxy.h"

// ---- life cycle ----

void BonusGameNewProxy::Awake() {
    MonoSingleton::Awake();
    if (!_Backend) _Backend = GetComponent<BonusSlotMachineBackend>();
    // _BonusGameType has to be filled before this point: Load picks the record's type from its
    // first entry and does nothing when the list is empty.
    Load();
}

// Caches the game id that CreateData falls back on when no machine exists, and looks for the
// backend again if Awake did not find one.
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
    // Without a record nothing is written, so an earlier stored one stays as it was.
    if (!_BonusGameData) return;
    // Fields() is a static member, so the record is cast to its own type before it is saved;
    // through the base reference the picks or the lanes would not be among the fields.
    if (auto* click = GetBonusGameData<ClickSelectBonusGameData>())
        PlayerPrefsUtility::SaveData(*click, "BaseBonusGameData");
    else if (auto* lanes = GetBonusGameData<PerformanceBonusGameData>())
        PlayerPrefsUtility::SaveData(*lanes, "BaseBonusGameData");
    else
        PlayerPrefsUtility::SaveData(*_BonusGameData, "BaseBonusGameData");
}

void BonusGameNewProxy::Load() {
    // only the kinds with a record of their own load one
    if (_BonusGameType.empty() || _BonusGameType.front() == BonusGameType::OldClickSelect ||
        _BonusGameType.front() == BonusGameType::None)
        return;
    // Each case starts from default values and lays the stored fields over them. The new record
    // becomes the current one whether or not anything was stored.
    switch (_BonusGameType.front()) {
        case BonusGameType::ClickSelect: {
            auto record = std::make_shared<ClickSelectBonusGameData>();
            PlayerPrefsUtility::LoadDataOverwrite(*record, "BaseBonusGameData");
            _BonusGameData = record;
            break;
        }
        case BonusGameType::PerformancePlay: {
            auto record = std::make_shared<PerformanceBonusGameData>();
            PlayerPrefsUtility::LoadDataOverwrite(*record, "BaseBonusGameData");
            _BonusGameData = record;
            break;
        }
        // Of the named kinds only LittleMary gets here, as the guard above has already sent
        // OldClickSelect and None away.
        default: {
            auto record = std::make_shared<BaseBonusGameData>();
            PlayerPrefsUtility::LoadDataOverwrite(*record, "BaseBonusGameData");
            _BonusGameData = record;
            break;
        }
    }
}

// ---- steps ----

void BonusGameNewProxy::Initialize() {
    // This is a SlotsResponse object of the proxy's own, so replacing the response in GameProxy
    // later does not change what PlayContinue passes on. Without a GameProxy the listeners get a
    // default response, not null.
    _response =
        std::make_shared<SlotsResponse>(GameProxy::IsExist() ? GameProxy::Instance()->Response() : SlotsResponse{});
    // The demonstration record is made before _OnInit is raised, so listeners of that event can
    // already read it. With the server backend the record comes from SetBonusServerData or Load
    // instead.
    if (_BackendType == BackendType::Clinet && !_BonusGameType.empty()) CreateData(_BonusGameType.front());
    _OnInit.Invoke();
    _Coroutine = StartCoroutine(RaiseRoutine(&_OnNext, _response));
}

// Raises _OnNext with the caller's response and leaves _response as Initialize set it.
void BonusGameNewProxy::Play(std::shared_ptr<SlotsResponse> response) {
    _Coroutine = StartCoroutine(RaiseRoutine(&_OnNext, std::move(response)));
}

// Passes on the stored response, so Initialize has to come first; until _response is set the
// listeners get null.
void BonusGameNewProxy::PlayContinue() {
    _Coroutine = StartCoroutine(RaiseRoutine(&_OnPlayContinue, _response));
}

// Raises the same event as Response, so listeners of _OnFinish hear both the end of a play and the
// answer to BonusSelect.
void BonusGameNewProxy::PlayEnd(std::shared_ptr<SlotsResponse> response) {
    _Coroutine = StartCoroutine(RaiseRoutine(&_OnFinish, std::move(response)));
}

// The response is taken by value so that the coroutine frame keeps it alive until the event is
// raised. The event is a plain pointer to a member of this proxy, which must therefore outlive the
// routine.
platform::Routine BonusGameNewProxy::RaiseRoutine(SlotsResponseEvent* event, std::shared_ptr<SlotsResponse> response) {
    event->Invoke(response);
    co_return;
}

void BonusGameNewProxy::BonusSelect() {
    SelectRequest request;
    // Without a PlayerProxy both bet levels stay 0 and the request is still sent.
    if (PlayerProxy::IsExist()) {
        request.BetLevel = PlayerProxy::Instance()->BetLevel();
        request.ChildLevel = PlayerProxy::Instance()->ChildBetLevel();
    }
    request.SelectIndex = _bonusGameSelect;
    // Without a backend the choice ends here and _OnFinish is not raised.
    if (!_Backend) return;
    // The answer may come after the scene is gone, so the handler holds a Ref and tests it before
    // calling Response, not a bare this pointer.
    platform::Ref<BonusGameNewProxy> self = this;
    auto handler = [self](std::shared_ptr<SlotsResponse> r) {
        if (self) self->Response(std::move(r));
    };
    if (_BackendType == BackendType::Server)
        _Backend->RequestSelect(request, handler);
    else if (_BackendType == BackendType::Clinet)
        _Backend->RequestSelectTmp(request, handler);
}

// Nothing here compares the index with times: with 5 picks the indices are 0 to 4, and one more
// call gives 5.
void BonusGameNewProxy::GoNextRound() {
    if (_BonusGameData) ++_BonusGameData->nowGameIndex;
}

// ---- bonus objects ----

std::optional<BonusGameNewProxy::BonusGameType> BonusGameNewProxy::KindOf(int32_t type) const {
    // A scene with a single kind uses it for whatever number the server sends, so {ClickSelect}
    // answers 7 with ClickSelect. With two or more kinds the number is an index, and 2 in a list
    // of two names nothing.
    if (_BonusGameType.empty()) return std::nullopt;
    if (_BonusGameType.size() == 1) return _BonusGameType.front();
    if (type < 0 || static_cast<size_t>(type) >= _BonusGameType.size()) return std::nullopt;
    return _BonusGameType[static_cast<size_t>(type)];
}

bool BonusGameNewProxy::SetBonusServerData(const platform::Json& BG, int32_t type) {
    // A scene that lists no kinds only keeps the object; no record is made from it.
    if (_BonusGameType.empty()) {
        _BGData = BG;
        return true;
    }
    const std::optional<BonusGameType> kind = KindOf(type);
    if (!kind) return false;
    // CreateData reads _BGData, so the new object has to be in place before the parse. The
    // previous one is set aside and put back when the parse refuses, which keeps object and record
    // in step.
    std::optional<platform::Json> previous = std::move(_BGData);
    _BGData = BG;
    if (CreateData(*kind)) return true;
    _BGData = std::move(previous);
    return false;
}

bool BonusGameNewProxy::SetBonusServerDataTmp() {
    if (!_BGDataTmp) return true;
    const platform::Json held = *_BGDataTmp;
    // Without a number of its own the held-back object cannot be given a kind. The false travels
    // back through CreateData to the outer SetBonusServerData, which restores the object it had.
    if (!held.is_object() || !held.contains("gameNo")) return false;
    const int32_t type = json_detail::ToInt32(json_detail::ScalarOf(held["gameNo"]));
    // a held-back object that names the held-back kind again ends here
    if (KindOf(type) == BonusGameType::None) return true;
    // This is a second pass through SetBonusServerData, now with the held-back object's kind. The
    // check above keeps it from being None again, so the calls cannot go round in a circle.
    return SetBonusServerData(held, type);
}

bool BonusGameNewProxy::CreateData(BonusGameType type) {
    // Local play ignores _BGData. Kinds other than the two pick kinds keep the current record, and
    // the answer is true for them as well.
    if (_BackendType == BackendType::Clinet) {
        if (type == BonusGameType::ClickSelect)
            _BonusGameData = std::make_shared<ClickSelectBonusGameData>(ClickSelectFakeData());
        else if (type == BonusGameType::PerformancePlay)
            _BonusGameData = std::make_shared<PerformanceBonusGameData>(PerformanceFakeData());
        return true;
    }
    if (_BackendType != BackendType::Server) return true;
    // The running machine's id comes first, and the id cached in Start serves when there is no
    // machine. BonusGameProxy chooses its parser by this id.
    const std::string gameId =
        SlotsMachine::IsExist() && SlotsMachine::Instance() ? SlotsMachine::Instance()->GameId() : _GameId;
    BonusGameProxy* proxy = BonusGameProxy::IsExist() ? BonusGameProxy::Instance() : nullptr;
    switch (type) {
        case BonusGameType::LittleMary:
            // the rounds live in BonusGameProxy; this record only counts the bonus
            if (_BGData && proxy && !proxy->SetBonusServerData(*_BGData, gameId)) return false;
            // Reached only after BonusGameProxy has accepted the object, or when there is no
            // object or no proxy. A refusal returns earlier and leaves the current record alone.
            _BonusGameData = std::make_shared<BaseBonusGameData>();
            return true;
        // The picks go to BonusGameProxy and _BonusGameData is not touched. A missing object or
        // proxy counts as success.
        case BonusGameType::OldClickSelect:
            return !_BGData || !proxy || proxy->SetBonusServerDataForSeperateData(*_BGData, gameId);
        case BonusGameType::None:
            return SetBonusServerDataTmp();
        case BonusGameType::ClickSelect: {
            // Without an object the record in place, such as one restored by Load, stays current.
            if (!_BGData) return true;
            ClickSelectBonusGameData record;
            if (!ParseClickSelect(*_BGData, record)) return false;
            _BonusGameData = std::make_shared<ClickSelectBonusGameData>(std::move(record));
            return true;
        }
        case BonusGameType::PerformancePlay: {
            if (!_BGData) return true;
            PerformanceBonusGameData record;
            if (!ParsePerformance(*_BGData, record)) return false;
            _BonusGameData = std::make_shared<PerformanceBonusGameData>(std::move(record));
            return true;
        }
    }
    return true;
}

// ---- the pick kinds' records ----

namespace {

double BonusNewNumber(const platform::Json& v) { return json_detail::ToDouble(json_detail::ScalarOf(v)); }
int32_t BonusNewInt(const platform::Json& v) { return json_detail::ToInt32(json_detail::ScalarOf(v)); }

}  // namespace

bool BonusGameNewProxy::ParseClickSelect(const platform::Json& BG, ClickSelectBonusGameData& out) {
    if (!BG.is_object() || !BG.contains("data") || !BG["data"].is_array() || !BG.contains("bgWin")) return false;
    // Filled apart from out, which is assigned only at the end, so a failure halfway through the
    // picks changes nothing for the caller.
    ClickSelectBonusGameData record;
    try {
        record.nowGameIndex = 0;
        record.times = static_cast<int32_t>(BG["data"].size());
        record.bgWin = BonusNewNumber(BG["bgWin"]);
        for (const auto& entry : BG["data"]) {
            // One malformed entry refuses the whole object, since times already counts every
            // entry.
            if (!entry.is_object() || !entry.contains("result") || !entry["result"].is_object()) return false;
            ClickSelectData pick;
            if (entry.contains("win")) pick.win = BonusNewNumber(entry["win"]);
            const platform::Json& r = entry["result"];
            if (r.contains("showTimes")) pick.showTimes = BonusNewInt(r["showTimes"]);
            // Read after the entry's own win, so this one prevails: an entry win of 5 with a
            // result win of 7 gives 7.
            if (r.contains("win")) pick.win = BonusNewInt(r["win"]);
            if (r.contains("endWin")) pick.endWin = BonusNewInt(r["endWin"]);
            if (r.contains("result")) pick.result = BonusNewInt(r["result"]);
            if (r.contains("jpWin")) pick.jpwin = BonusNewNumber(r["jpWin"]);
            if (r.contains("jpScore")) pick.jpTotal = BonusNewNumber(r["jpScore"]);
            record.data.push_back(pick);
        }
    } catch (const std::exception&) {
        return false;
    }
    out = std::move(record);
    return true;
}

bool BonusGameNewProxy::ParsePerformance(const platform::Json& BG, PerformanceBonusGameData& out) {
    if (!BG.is_object() || !BG.contains("data") || !BG["data"].is_array() || !BG.contains("bgWin")) return false;
    PerformanceBonusGameData record;
    try {
        record.nowGameIndex = 0;
        // Counts the entries, although only one set of lanes is kept: two entries give times 2 and
        // the lanes of the second.
        record.times = static_cast<int32_t>(BG["data"].size());
        record.bgWin = BonusNewNumber(BG["bgWin"]);
        // each entry overwrites the one before it
        for (const auto& entry : BG["data"]) {
            if (!entry.is_object() || !entry.contains("result") || !entry["result"].is_object()) return false;
            if (entry.contains("win")) record.win = BonusNewNumber(entry["win"]);
            const platform::Json& r = entry["result"];
            // The path is the one list each entry must bring. Multipliers, prizes, win and worth
            // are optional, and an entry without them leaves the values of the entry before it.
            if (!r.contains("path") || !r["path"].is_array()) return false;
            if (r.contains("multi") && r["multi"].is_array()) {
                record.multi.clear();
                for (const auto& m : r["multi"]) record.multi.push_back(BonusNewInt(m));
            }
            if (r.contains("prize") && r["prize"].is_array()) {
                record.prize.clear();
                for (const auto& m : r["prize"]) record.prize.push_back(BonusNewNumber(m));
            }
            if (r.contains("win")) record.win = BonusNewNumber(r["win"]);
            // The sent worth is divided by 100, so 16000 is kept as 160.
            if (r.contains("worth")) record.worth = BonusNewNumber(r["worth"]) / 100.0;
            record.path.clear();
            for (const auto& lane : r["path"]) {
                if (!lane.is_array()) return false;
                PathData path;
                for (const auto& n : lane) path.pathdata.push_back(BonusNewInt(n));
                record.path.push_back(std::move(path));
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    out = std::move(record);
    return true;
}

ClickSelectBonusGameData BonusGameNewProxy::ClickSelectFakeData() {
    ClickSelectBonusGameData d;
    d.times = 5;
    d.nowGameIndex = 0;
    d.bgWin = 1500;
    // Each row follows the field order of ClickSelectData: result, win, endWin, showTimes, jpwin,
    // jpTotal. The wins add up to bgWin: 100 + 200 + 300 + 400 + 500 = 1500.
    d.data = {{0, 100, 0, 0, 0, 360}, {0, 200, 0, 0, 0, 2160}, {0, 300, 0, 0, 2160, 0},
              {0, 400, 0, 0, 0, 900}, {1, 500, 0, 0, 0, 900}};
    return d;
}

PerformanceBonusGameData BonusGameNewProxy::PerformanceFakeData() {
    PerformanceBonusGameData d;
    d.bgWin = 37920;
    d.times = 1;
    d.nowGameIndex = 0;
    // The numbers fit together for the chosen lane, entry 0: its path opens 79 cells, and 79 times
    // its multiplier 3 times the worth 160 is the win of 37920. The worth is set as it is used,
    // without the division that ParsePerformance makes.
    d.worth = 160;
    d.win = 37920;
    d.multi = {3, 2, 4};
    d.prize = {126, 60, 67};
    d.path = {{{5, 7, 10, 3, 10, 6, 10, 10, 10, 8}}, {{7, 1, 4, 1, 3, 4, 1, 7, 4, 6}}, {{5, 0, 3, 5, 10, 0, 3, 7, 0, 9}}};
    return d;
}

void BonusGameNewProxy::ResetData() {
    // A plain pointer into the current record, valid only until _BonusGameData is replaced; that
    // is why the replacement is the last step.
    const auto* old = GetBonusGameData<ClickSelectBonusGameData>();
    if (!old || old->data.empty()) return;
    const size_t n = old->data.size();
    auto record = std::make_shared<ClickSelectBonusGameData>();
    record->nowGameIndex = 0;
    record->times = static_cast<int32_t>(n + 1);
    record->bgWin = old->bgWin;
    record->data = old->data;
    ClickSelectData last;
    last.result = old->data[n - 1].result;
    record->data.push_back(last);
    // Only the item of the former last pick changes; its win and other values stay. Results 4, 2,
    // 9 become 4, 2, 2, 9.
    if (n >= 2) {
        record->data[n - 1].result = old->data[n - 2].result;
    } else {
        // With a single pick there is no earlier item to take, so the parameter's first item that
        // is no exit is used, or 0 when there is no parameter or no such item.
        int32_t first = 0;
        if (_ClickGameParameter)
            for (int32_t i = 0; i < static_cast<int32_t>(_ClickGameParameter->_itemIdentity.size()); ++i)
                if (const ItemIdentity* id = _ClickGameParameter->GetItemIdentity(i);
                    id && id->_Reflection.Type != ReflectionType::Exit) {
                    first = id->_Index;
                    break;
                }
        record->data[n - 1].result = first;
    }
    _BonusGameData = std::move(record);
}
