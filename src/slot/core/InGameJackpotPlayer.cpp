/*
 * Keeps jackpot records by bet tier and number and copies the scores of one tier, `betLevel`, to
 * the display items. With the server backend the scores come from jackpot lists, and the stored
 * records fill the gap before the first one. With the local engine a coroutine raises the
 * displayed values and writes them back to the records. Awake must have collected the items before
 * Start loads, shows or grows anything; OnDestroy stores the records and the tier.
 */
#include "slot/core/InGameJackpotPlayer.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

// The stored records of the title's jackpots and the tier they were shown for.
constexpr const char* kInGameJackpotRecords = "ZuduzUzevoJackpot";
constexpr const char* kInGameJackpotTier = "ZuduzUzevoBetLevel";

// Without a machine the backend counts as the server, so no local growth starts.
BackendType InGameJackpotPlayerBackend() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->GetBackendType() : BackendType::Server;
}

int32_t InGameJackpotPlayerTier() {
    return GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0;
}

}  // namespace

// ---- a displayed jackpot ----

void InGameJpItemInfomation::JPScore(double v) {
    // Kept even without a counter, because Grow reads the value back from here.
    _jPScore = v;
    if (_Score) _Score->Value(v);
}

// Swaps the two counters: the bonus amount covers the running score, whose held value stays
// untouched until ClearBonusScore brings it back.
void InGameJpItemInfomation::BonusScore(double currentScore) {
    if (_CurrentScore) {
        _CurrentScore->Value(currentScore);
        _CurrentScore->sceneObject()->SetActive(true);
    }
    if (_Score) _Score->sceneObject()->SetActive(false);
}

void InGameJpItemInfomation::ClearBonusScore() {
    if (_CurrentScore) _CurrentScore->sceneObject()->SetActive(false);
    if (_Score) _Score->sceneObject()->SetActive(true);
}

// ---- the player ----

void InGameJackpotPlayer::Awake() {
    MonoSingleton::Awake();
    _jpItemInfo.clear();
    for (auto* item : sceneObject()->GetComponentsInChildren<InGameJpItemInfomation>(true))
        _jpItemInfo.emplace_back(item);
    // A requester assigned in the scene wins; the search only fills an empty reference.
    if (!_rpcRequester) _rpcRequester = sceneObject()->GetComponentInChildren<RpcRequester>(true);
}

// The records are merged first, since SetJpBase reads their defaults and then starts growth from
// those, not from the stored scores.
void InGameJackpotPlayer::Start() {
    LoadStored();
    if (InGameJackpotPlayerBackend() == BackendType::Dll) SetJpBase();
}

void InGameJackpotPlayer::OnDestroy() {
    PlayerPrefsUtility::SaveArrayData(_jackpots, kInGameJackpotRecords);
    PlayerPrefsUtility::SaveData(std::to_string(betLevel), kInGameJackpotTier);
    MonoSingleton::OnDestroy();
}

void InGameJackpotPlayer::LoadStored() {
    const int32_t tier = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    // An empty stored tier does not block the load; a stored "2" while tier 1 is played ends it
    // here.
    const std::string storedTier = PlayerPrefsUtility::LoadDataString(kInGameJackpotTier);
    // values stored for another tier than the one played now are not this tier's
    if (!storedTier.empty() && storedTier != std::to_string(tier)) return;
    const auto stored = PlayerPrefsUtility::LoadArrayData<InGame_Jackpot>(kInGameJackpotRecords);
    if (!stored) return;
    for (const auto& record : *stored) {
        InGame_Jackpot* own = nullptr;
        for (auto& j : _jackpots)
            if (j.BetLevel == record.BetLevel && j.Id == record.Id) own = &j;
        if (own) {
            // Only the score is taken over, so the configured default, which growth depends on,
            // survives the merge.
            own->Score = record.Score;
        } else {
            _jackpots.push_back(record);
        }
    }
    // until the first list, the server's jackpots show the values of the last visit
    if (InGameJackpotPlayerBackend() != BackendType::Server) return;
    // Must precede ShowScores, which picks the records by this tier.
    betLevel = tier;
    ShowScores();
}

// An item without a record of the tier keeps what it shows.
void InGameJackpotPlayer::ShowScores() {
    for (const auto& item : _jpItemInfo)
        if (item)
            if (const auto* r = RecordOf(betLevel, item->Index())) item->JPScore(r->Score);
}

// The pointer leads into `_jackpots` and is valid only until that vector grows or is cleared; use
// it at once.
const InGameJackpotPlayer::InGame_Jackpot* InGameJackpotPlayer::RecordOf(int32_t tier, int32_t id) const {
    for (const auto& j : _jackpots)
        if (j.BetLevel == tier && j.Id == id) return &j;
    return nullptr;
}

// A jackpot without an entry gets 0, a limit that no positive ratio is below, so Grow leaves it
// alone.
float InGameJackpotPlayer::MagnificationOf(int32_t id) const {
    for (const auto& m : _jPMaxMagnification)
        if (m.Key == id) return m.Magnification;
    return 0;
}

// Merges into the held records instead of replacing them: tiers and numbers absent from the list
// keep their values. Records are updated for every backend, but only the server backend displays
// them here; with the local engine a new default still counts, as Grow looks it up on each pass.
void InGameJackpotPlayer::ServerJpList(const std::vector<platform::Json>& result) {
    for (const auto& entry : result) {
        if (!entry.is_object()) continue;
        auto gameId = entry.find("gameId");
        const std::string id = gameId != entry.end() && gameId->is_string() ? gameId->get<std::string>() : "";
        if (id != _gameID) continue;
        auto room = entry.find("room");
        if (room == entry.end() || !room->is_number_integer()) continue;
        // a room beyond 32 bits is no room: the entry is skipped
        const std::optional<int32_t> roomTier = AnswerValue::Of<int32_t>(*room);
        if (!roomTier) {
            Debug::LogError("InGameJackpotPlayer: a jackpot entry's \"room\" is beyond 32 bits; skipped");
            continue;
        }
        const int32_t tier = *roomTier;
        auto values = entry.find(_jPKey);
        auto defaults = entry.find(_defaultJPKey);
        if (values == entry.end() || !values->is_array()) continue;
        for (size_t k = 0; k < values->size(); ++k) {
            if (!(*values)[k].is_number()) continue;
            // The position gives the number: the third value is jackpot 3. A skipped value does
            // not shift those after it.
            const int32_t number = static_cast<int32_t>(k) + 1;
            InGame_Jackpot* record = nullptr;
            for (auto& j : _jackpots)
                if (j.BetLevel == tier && j.Id == number) record = &j;
            if (!record) {
                _jackpots.push_back({tier, number, 0, 0, 0});
                // Taken after the insertion, which may move the whole vector.
                record = &_jackpots.back();
            }
            // money: read in full, not through 32 bits
            if (const std::optional<double> score = AnswerValue::Of<double>((*values)[k])) record->Score = *score;
            if (defaults != entry.end() && defaults->is_array() && k < defaults->size() && (*defaults)[k].is_number())
                if (const std::optional<double> held = AnswerValue::Of<double>((*defaults)[k])) record->Default = *held;
        }
    }
    if (InGameJackpotPlayerBackend() == BackendType::Server) {
        betLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
        ShowScores();
    }
}

// The tier comes from the game here, but when the answer arrives ServerJpList sets it again from
// the player. The request does not hold up the caller, so the flag is cleared whether or not the
// answer is in.
void InGameJackpotPlayer::SetBonusPauseScore() {
    betLevel = InGameJackpotPlayerTier();
    subLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    if (InGameJackpotPlayerBackend() == BackendType::Server) StartCoroutine(AskList());
    IsSpinningHacker = false;
}

platform::Routine InGameJackpotPlayer::AskList() {
    if (!_rpcRequester) co_return;
    // The answer can come after this component is gone; the callback then finds the reference
    // empty and drops it. A failed request changes nothing, so the old scores stay.
    platform::Ref<InGameJackpotPlayer> self = this;
    _rpcRequester->Request(
        "/api/game/jpList", "GET", platform::Json(), platform::Json(),
        [self](const platform::Json& answer) {
            if (!self || !answer.is_object()) return;
            std::vector<platform::Json> list;
            if (auto it = answer.find("jpList"); it != answer.end() && it->is_array())
                list.assign(it->begin(), it->end());
            self->ServerJpList(list);
        },
        [](const ErrorInfo&) {});
}

// The tier is refreshed for both backends; the held bonus amounts are zeroed only off the server
// backend, and only for that tier.
void InGameJackpotPlayer::ClearBonusScore() {
    betLevel = InGameJackpotPlayerTier();
    if (InGameJackpotPlayerBackend() == BackendType::Server) return;
    for (auto& j : _jackpots)
        if (j.BetLevel == betLevel) j.CurrentScore = 0;
}

// Stopping first keeps a second call from leaving two growth loops, which would add 2 per period.
// The defaults are shown before growth starts because it counts up from the displayed values.
void InGameJackpotPlayer::SetJpBase() {
    StopAllCoroutines();
    SetJpInfoDefult();
    StartCoroutine(Grow());
}

// With no records at all, tier and items stay as they are; otherwise an item whose record is
// missing shows 0.
void InGameJackpotPlayer::SetJpInfoDefult() {
    if (_jackpots.empty()) return;
    betLevel = InGameJackpotPlayerTier();
    subLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    for (const auto& item : _jpItemInfo) {
        if (!item) continue;
        const auto* r = RecordOf(betLevel, item->Index());
        item->JPScore(r ? r->Default : 0);
    }
}

// Writes to the tier in `betLevel`; a number without a record there is ignored.
void InGameJackpotPlayer::SetJackPot(int32_t jackpotID, double score) {
    for (auto& j : _jackpots)
        if (j.BetLevel == betLevel && j.Id == jackpotID) j.Score = score;
}

platform::Routine InGameJackpotPlayer::Grow() {
    // a period of 0 or less would grow without pause: it counts as one second
    const float period = _timeInterval > 0 ? 1.0f / _timeInterval : 1.0f;
    for (;;) {
        for (const auto& item : _jpItemInfo) {
            if (!item) continue;
            const auto* r = RecordOf(betLevel, item->Index());
            const double d = r ? r->Default : 0;
            const float m = MagnificationOf(item->Index());
            // a default of 0 gives no ratio: that jackpot does not grow
            if (d <= 0) continue;
            // With default 1000 and magnification 1.5, 1499 gives 1.499 and still grows to 1500;
            // there the ratio equals the limit and growth stops.
            if (item->JPScore() / d < static_cast<double>(m)) {
                item->JPScore(item->JPScore() + 1);
                // The record follows the display, so OnDestroy stores the grown score.
                SetJackPot(item->Index(), item->JPScore());
            }
        }
        co_await platform::WaitForSeconds{period};
    }
}

// Discards all records and lays out 16 empty ones, tiers 0 to 3 with numbers 1 to 4. Their default
// of 0 keeps them from growing.
void InGameJackpotPlayer::SetJPArray() {
    _jackpots.clear();
    for (int32_t tier = 0; tier < 4; ++tier)
        for (int32_t n = 1; n <= 4; ++n) _jackpots.push_back({tier, n, 0, 0, 0});
}
