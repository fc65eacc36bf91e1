/*
 * Turns the answer of each elimination step into the combo display: level bars, a rolling list of
 * paid lines, and collectors with their effects. Awake gathers the child views into lists; Play
 * and ReconnectInitial then read the step's "sp" values into _combo, _multi and the collector
 * counts. The pay methods stamp the current _multi and _level on each line's entry, so a step has
 * to be applied before its lines are paid. New entries all go through AddEntry, which trims the
 * list and redraws the rows. Output to the scene is mostly by events and animator parameters.
 */
#include "titles/elimination/RevizUre/RevizUreComboPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

using SlotModule::SlotModule_SymbolRank;

namespace {

// Positions with this value are left out of a line's symbol count: {0, 5, 10, 255, 255} counts 3.
constexpr int32_t kRevizUreComboFiller = 255;
constexpr float kRevizUreComboBoost = 2.0f;

// The pointer refers into `object`, so it is valid only while that value lives unchanged.
const platform::Json* RevizUreComboMember(const platform::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A whole number of `object`, nullopt when it is missing, no number or (logged) beyond 32 bits.
std::optional<int32_t> RevizUreComboInt(const platform::Json& object, const char* key) {
    const platform::Json* v = RevizUreComboMember(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    std::optional<int32_t> n = AnswerValue::Of<int32_t>(*v);
    if (!n) Debug::LogError(std::string("RevizUreComboPlayer: \"") + key + "\" is beyond 32 bits; not read");
    return n;
}

// The whole numbers of a list of `object`; nullopt when it is missing, not a list or (logged) holds a number
// beyond 32 bits (other items count 0).
std::optional<std::vector<int32_t>> RevizUreComboInts(const platform::Json& object, const char* key) {
    const platform::Json* v = RevizUreComboMember(object, key);
    if (!v || !v->is_array()) return std::nullopt;
    std::optional<std::vector<int32_t>> out = AnswerValue::Numbers<int32_t>(*v, 0);
    if (!out) Debug::LogError(std::string("RevizUreComboPlayer: \"") + key + "\" holds a number beyond 32 bits");
    return out;
}

platform::Json RevizUreComboSp(const SlotModule::SlotModule_SlotsResponse& response) {
    // Without a current entry this stays an empty object, so later reads find no key and leave the
    // state as it is.
    platform::Json sp = platform::Json::object();
    if (const auto* entry = response.GetCurSCRIPT_DATA_ST())
        for (const auto& [key, value] : entry->sp) sp[key] = value;
    return sp;
}

// A line's prize of the answer in whole units, held at the end of 64 bits (a NaN is no win).
int64_t RevizUreWholeWin(double prize) {
    if (std::optional<int64_t> whole = AnswerValue::Whole(prize)) return *whole;
    if (std::isnan(prize)) return 0;
    // A prize too large keeps its sign: 1e30 gives the largest 64-bit value, -1e30 the smallest.
    return prize > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

// ---- the level bars ----

void RevizUreLevelItem::Start() {
    if (!animator) animator = sceneObject()->GetComponent<platform::Animator>();
}

void RevizUreLevelItem::Init(int32_t multi) {
    // No combo sent by a step is expected to be -1, so the next LevelComboSet is taken as a
    // change, even for 0.
    _combo = -1;
    _OnInit.Invoke();
    _multi = multi;
    _OnMulti.Invoke(multi);
}

void RevizUreLevelItem::AnimatorRebind() {
    // Looked up here too, because a rebind can be asked for before Start has run.
    if (!animator) animator = sceneObject()->GetComponent<platform::Animator>();
    if (animator) animator->Rebind();
    // Forgetting the combo lets the next LevelComboSet reach the rebound animator even when it
    // brings the same number as before.
    _combo = -1;
}

void RevizUreLevelItem::LevelComboSet(int32_t combo) {
    if (combo == _combo) return;
    _combo = combo;
    // The events depend on the exact value reached, so a jump from 0 to 3 raises neither.
    // ApplyStep passes at most _levelOrder, so through it _OnMax needs a _levelOrder of 5 or more.
    if (combo == 1) _OnMin.Invoke();
    if (combo > 4) _OnMax.Invoke();
    if (animator) animator->SetInteger("combo", combo);
}

// ---- one view of the list ----

void RevizUreComboItem::SetView(const RevizUreLineResult& entry) {
    _OnInit.Invoke();
    _Result = entry;
    if (entry.comboAll) {
        _OnComboAll.Invoke();
    } else {
        // Ranks are matched as bit masks and the first match wins, so the order of _comboInfo
        // matters when entries share bits. A rank without a match raises neither the picture nor
        // the count.
        const auto bits = static_cast<int64_t>(entry.rank);
        auto it = std::find_if(_comboInfo.begin(), _comboInfo.end(), [bits](const RevizUreComboInfo& info) {
            return (static_cast<int64_t>(info.rank) & bits) != 0;
        });
        if (it != _comboInfo.end()) {
            if (it->sprite) _OnSprite.Invoke(it->sprite);
            _OnCount.Invoke(entry.count);
        }
    }
    _OnComboLevel.Invoke(entry.level);
    _OnMulti.Invoke(entry.multi);
    _OnWin.Invoke(static_cast<double>(entry.win));
}

// ---- the sound by combo ----

void RevizUreAudioPlayer::PlayBGM(int32_t combo) {
    auto it = std::find_if(_AudioEvents.begin(), _AudioEvents.end(),
                           [combo](const RevizUreAudioEvent& e) { return e.combo == combo; });
    // A combo without an entry of its own raises nothing; there is no fallback to the nearest
    // lower one.
    if (it != _AudioEvents.end()) it->invoke.Invoke();
}

// ---- the combo player ----

void RevizUreComboPlayer::Awake() {
    MonoSingleton::Awake();
    Collect();
}

void RevizUreComboPlayer::Collect() {
    _comboItems.clear();
    for (auto* item : GetComponentsInChildren<RevizUreComboItem>(true)) _comboItems.emplace_back(item);
    _levelItems.clear();
    auto levels = GetComponentsInChildren<RevizUreLevelItem>(true);
    // Bars are stored in reverse of the order the search gives, so the last one found becomes
    // index 0 and takes _multiArray[0].
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) _levelItems.emplace_back(*it);
    _collectItems.clear();
    for (auto* item : GetComponentsInChildren<RevizUreCollectItem>(true)) _collectItems.emplace_back(item);
    // Bars beyond the end of _multiArray get the multiplier 0.
    for (size_t i = 0; i < _levelItems.size(); ++i) _levelItems[i]->Init(i < _multiArray.size() ? _multiArray[i] : 0);
    _collectRank.clear();
    _collectResult.clear();
    // _collectItems, _collectRank and _collectResult are filled together and share one index. Play
    // and ReconnectInitial compare the sizes of items and results before they write by that index.
    for (const auto& collector : _collectItems) {
        _collectRank.push_back(collector->TargetRank());
        auto full =
            std::find_if(_collectArray.begin(), _collectArray.end(),
                         [&collector](const RevizUreCollectResult& c) { return c.rank == collector->TargetRank(); });
        if (full != _collectArray.end()) collector->SetMaxValue(full->totalCount);
        _collectResult.push_back({collector->TargetRank(), 0});
    }
}

void RevizUreComboPlayer::Init() {
    _OnInit.Invoke();
    // The rebind also clears the combo each bar remembers, so the first step after this is not
    // dropped as unchanged.
    for (const auto& bar : _levelItems)
        if (bar) bar->AnimatorRebind();
    // The rows are not redrawn here; the next AddEntry simply fills them from row 0 again.
    lineResultData.clear();
    _multi = 1;
    _level = 0;
}

void RevizUreComboPlayer::ApplyStep(const platform::Json& sp, bool withEffects) {
    if (auto combo = RevizUreComboInt(sp, "combo_times")) {
        const int32_t c = *combo;
        // _OnCombo is raised only on a change, while _OnComboEffect below follows each step with a
        // positive combo, repeated or not.
        if (c != _combo) {
            _OnCombo.Invoke(c);
            _combo = c;
        }
        if (withEffects) {
            if (c > 0) _OnComboEffect.Invoke(c);
            // With _levelOrder 5, a combo of 12 gives level 2: bars 0 and 1 are set to 5, bar 2 to
            // 12 % 5 = 2, and higher bars are not touched. A combo of 10 is also level 2, with bar
            // 2 at 0. The test for a positive _levelOrder keeps the division and the remainder
            // from dividing by zero.
            _level = _levelOrder > 0 ? c / _levelOrder : 0;
            for (const auto& bar : _levelItems) {
                if (!bar) continue;
                if (bar->ItemIndex() < _level)
                    bar->LevelComboSet(_levelOrder);
                else if (bar->ItemIndex() == _level)
                    bar->LevelComboSet(_levelOrder > 0 ? c % _levelOrder : 0);
            }
        }
    }
    // Read whether or not the step had a combo. A step without "multiplier" keeps the old _multi,
    // which later entries then carry.
    if (auto multi = RevizUreComboInt(sp, "multiplier")) {
        _multi = *multi;
        _OnMulti.Invoke(_multi);
    }
}

void RevizUreComboPlayer::Play(Response response) {
    if (!response) return;
    const platform::Json sp = RevizUreComboSp(*response);
    // Applied first, so that _multi and _level are those of this step when its lines are paid.
    ApplyStep(sp, true);
    // a list shorter than the collectors leaves their counts
    if (auto counts = RevizUreComboInts(sp, "cur_scatter_count");
        counts && _collectResult.size() == _collectItems.size() && counts->size() >= _collectItems.size()) {
        // The count is recorded even where a collector is gone, so the stored results stay
        // complete.
        for (size_t i = 0; i < _collectItems.size(); ++i) {
            if (_collectItems[i]) _collectItems[i]->Count((*counts)[i]);
            _collectResult[i].count = (*counts)[i];
        }
    }
}

void RevizUreComboPlayer::ReconnectInitial(const platform::Json& lastRoll) {
    // Only the main game is restored here; any other game type leaves the display as it is.
    if (!RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() != SlotModule::SlotType::MainGame)
        return;
    const platform::Json* record = RevizUreComboMember(lastRoll, "symbolRecord");
    const platform::Json* mg = record ? RevizUreComboMember(*record, "mg") : nullptr;
    const platform::Json* script = mg ? RevizUreComboMember(*mg, "script") : nullptr;
    if (!script || !script->is_array()) return;
    if (script->empty()) {
        Debug::LogError("[RevizUre] Script == null");
        return;
    }
    // The last step of the script holds the latest state, so earlier steps are not replayed.
    const platform::Json* sp = RevizUreComboMember(script->back(), "sp");
    if (!sp || !sp->is_object()) return;  // a step without its state restores nothing
    const Response response = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    // Without effects, _combo and _multi are restored while _level and the bars keep their values.
    // Outside the feature state only the collector counts below are restored.
    if (response && response->IsInFeatureGamePlayerState) ApplyStep(*sp, false);
    if (auto counts = RevizUreComboInts(*sp, "cur_scatter_count");
        counts && _collectResult.size() == _collectItems.size() && counts->size() >= _collectItems.size()) {
        for (size_t i = 0; i < _collectItems.size(); ++i) {
            int32_t count = (*counts)[i];
            // With a totalCount of 5, a count of 5 is shown as 0 and 4 stays 4. The entry is taken
            // by index, whereas Collect finds it by rank, so this relies on _collectArray being in
            // the collectors' order.
            if (i < _collectArray.size() && count == _collectArray[i].totalCount) count = 0;  // full: over again
            if (_collectItems[i]) {
                _collectItems[i]->Count(count);
                _collectItems[i]->SetReconnectCurrentValue();
            }
            _collectResult[i].count = count;
        }
    }
}

RevizUreComboPlayer::Response RevizUreComboPlayer::GameResponse() {
    if (!GameProxy::IsExist()) return nullptr;
    // Without a RandEngineProxy the game counts as the main game.
    const bool main =
        !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    return main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
}

void RevizUreComboPlayer::SetBoost() {
    // While the machine skips, the animator runs at _Speed instead of the fixed boost, so this has
    // to be called before the skip flag is cleared.
    const bool skip = SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
    if (_ComboAni) _ComboAni->SetFloat("Boost", skip ? _Speed : kRevizUreComboBoost);
}

RevizUreLineResult RevizUreComboPlayer::EntryOf(const SlotModule::SlotModule_SlotsResponse& response,
                                                int32_t index) const {
    // The index is not checked here; both callers pass one within LinePayResults.
    const auto& line = response.LinePayResults[static_cast<size_t>(index)];
    const auto count = AnswerValueHeld<int32_t>(
        std::count_if(line.Position.begin(), line.Position.end(), [](int32_t p) { return p != kRevizUreComboFiller; }));
    // DllIndex and the line's index together identify the entry, which PayRoutine uses to
    // recognise a line already listed. The multiplier and level are copied, so later steps do not
    // alter rows already in the list.
    return RevizUreLineResult{
        response.DllIndex, index, false, line.Rank, count, _multi, RevizUreWholeWin(line.Prize), _level};
}

void RevizUreComboPlayer::AddEntry(const RevizUreLineResult& entry) {
    // Makes room before adding, so the list settles at _comboLimit + 1 entries: with a limit of 4,
    // the sixth entry pushes out the first and five remain.
    if (static_cast<int32_t>(lineResultData.size()) > _comboLimit) lineResultData.erase(lineResultData.begin());
    lineResultData.push_back(entry);
    SetComboLineData();
}

void RevizUreComboPlayer::SetComboLineData() {
    while (static_cast<int32_t>(lineResultData.size()) > _comboLimit + 1) lineResultData.erase(lineResultData.begin());
    // Row 0 shows the oldest entry. Rows without an entry are left as they are, not cleared.
    for (size_t i = 0; i < lineResultData.size() && i < _comboItems.size(); ++i)
        if (_comboItems[i]) _comboItems[i]->SetView(lineResultData[i]);
}

void RevizUreComboPlayer::PayResult(int32_t lineIndex) {
    SetBoost();
    const Response response = GameResponse();
    // Guards the unchecked access in EntryOf as well as the one below.
    if (!response || lineIndex < 0 || static_cast<size_t>(lineIndex) >= response->LinePayResults.size()) return;
    const auto& line = response->LinePayResults[static_cast<size_t>(lineIndex)];
    _OnPayLine.Invoke(line.Position);
    const RevizUreLineResult entry = EntryOf(*response, lineIndex);
    if (_ComboAni) _ComboAni->SetTrigger("Fall");
    AddEntry(entry);
    // Passes the prize as the answer gave it, while PayRoutine passes the whole number kept in the
    // entry.
    _OnWin.Invoke(line.Prize);
}

void RevizUreComboPlayer::PayResult(Response response) {
    if (!response) return;
    std::vector<RevizUreLineResult> entries;
    // All entries are built before the routine starts, so they keep this step's multiplier and
    // level even if another step is applied while the rows are still dropping. The pay lines are
    // announced together here; only the rows and wins are spaced out.
    for (size_t i = 0; i < response->LinePayResults.size(); ++i) {
        _OnPayLine.Invoke(response->LinePayResults[i].Position);
        entries.push_back(EntryOf(*response, static_cast<int32_t>(i)));
    }
    SetBoost();
    StartCoroutine(PayRoutine(std::move(entries)));
    // Cleared only after SetBoost has read it; the other way round, the animator would never get
    // the skip speed on this path.
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->Skip(false);
}

// The list is taken by value so that it lives in the coroutine's frame across the waits.
platform::Routine RevizUreComboPlayer::PayRoutine(std::vector<RevizUreLineResult> entries) {
    for (const auto& entry : entries) {
        // Checked for each entry in its turn, not once at the start, because the list can change
        // during a wait. A line already added by its index is neither listed nor counted as a win
        // again. Entries for a full combo are ignored, as they do not stand for a single line.
        const bool shown =
            std::any_of(lineResultData.begin(), lineResultData.end(), [&entry](const RevizUreLineResult& e) {
                return !e.comboAll && e.scriptIndex == entry.scriptIndex && e.key == entry.key;
            });
        if (shown) continue;
        if (_ComboAni) _ComboAni->SetTrigger("Fall");
        AddEntry(entry);
        _OnWin.Invoke(static_cast<double>(entry.win));
        // Only an added row is followed by the delay; lines passed over above cost no time.
        co_await platform::WaitForSeconds{_DelayTime};
    }
}

void RevizUreComboPlayer::AllComboPayResult(const RevizUreLineResult& entry) {
    // Only the list and its animation change here; neither _OnPayLine nor _OnWin is raised, so the
    // amount in the entry is merely displayed.
    if (_ComboAni) _ComboAni->SetTrigger("Fall");
    AddEntry(entry);
}

void RevizUreComboPlayer::PayFeatureResult(const std::vector<SlotModule_SymbolRank>& ranks) {
    const Response response = GameResponse();
    if (!response || response->FeatureGameResult.empty()) return;
    // a list missing or shorter than the collectors leaves the counts it does not reach
    const auto counts = RevizUreComboInts(RevizUreComboSp(*response), "cur_scatter_count");
    // The stored counts are refreshed for all collectors the list reaches, but only those of the
    // given ranks are redrawn below.
    for (size_t i = 0; counts && i < _collectResult.size() && i < counts->size(); ++i)
        _collectResult[i].count = (*counts)[i];
    if (ranks.empty()) return;
    bool any = false;
    for (SlotModule_SymbolRank rank : ranks) {
        auto result = std::find_if(_collectResult.begin(), _collectResult.end(),
                                   [rank](const RevizUreCollectCount& c) { return c.rank == rank; });
        // A rank that no collector gathers has no stored count and is passed over.
        if (result == _collectResult.end()) continue;
        for (const auto& collector : _collectItems)
            if (collector && collector->TargetRank() == rank) {
                collector->Count(result->count);
                any = true;
            }
    }
    // If no collector took part, the feature's positions are not announced either.
    if (!any) return;
    // The whole list must match, order included: ranks {A, B} do not find a result that holds {B,
    // A}.
    auto feature = std::find_if(
        response->FeatureGameResult.begin(), response->FeatureGameResult.end(),
        [&ranks](const SlotModule::SlotModule_FeatureGameResult& f) { return f.LineSymbolRanks == ranks; });
    if (feature != response->FeatureGameResult.end()) _OnPayLine.Invoke(feature->Position);
}

void RevizUreComboPlayer::PlayScatterClearEffect(Response response) {
    if (!response || !EffectPool::IsExist() || !SlotsMachine::IsExist()) return;
    EffectPool* pool = EffectPool::Instance();
    const auto views = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    for (const auto& feature : response->FeatureGameResult) {
        // Takes the first rank, in collector order, that the result contains, so one result feeds
        // one rank even if it lists several.
        auto target = std::find_if(_collectRank.begin(), _collectRank.end(), [&feature](SlotModule_SymbolRank r) {
            return std::find(feature.LineSymbolRanks.begin(), feature.LineSymbolRanks.end(), r) !=
                   feature.LineSymbolRanks.end();
        });
        if (target == _collectRank.end()) continue;
        const SlotModule_SymbolRank rank = *target;
        for (int32_t cell : feature.Position) {
            // Positions outside the window, and cells without a symbol, get no effect.
            if (cell < 0 || static_cast<size_t>(cell) >= views.size() || !views[cell]) continue;
            Effect* clear = pool->GetEffect(_scatterClearEffectName, views[cell]->transform(), _effectRoot.get());
            if (!clear) continue;
            // Chains the effects: when the clear effect stops, the flying one starts, and when
            // that stops, the collectors of the rank play their hint. The rank and cell are
            // captured by value because the loop has moved on by then. The listener is added
            // before PlayEffect so that an early stop is not missed.
            clear->OnStop().AddListener(this, [this, rank, cell] {
                _OnScatterCollect.Invoke();
                auto info = std::find_if(_collectResultInfo.begin(), _collectResultInfo.end(),
                                         [rank](const RevizUreCollectResult& c) { return c.rank == rank; });
                // The pool is asked for again, since it may be gone by the time the clear effect
                // ends.
                if (info == _collectResultInfo.end() || !EffectPool::IsExist()) return;
                EffectPool* p = EffectPool::Instance();
                Effect* fly = p->GetEffect(info->effectName, _effectRoot.get(), _effectRoot.get());
                if (!fly) return;
                // The animator's "Index" counts cells from 1, so cell 0 is sent as 1.
                if (auto* animator = fly->sceneObject()->GetComponent<platform::Animator>())
                    animator->SetInteger("Index", cell + 1);
                fly->OnStop().AddListener(this, [this, rank] {
                    for (const auto& collector : _collectItems)
                        if (collector && collector->TargetRank() == rank) collector->PlayHint();
                });
                p->PlayEffect(fly, 0, static_cast<int32_t>(rank));
            });
            pool->PlayEffect(clear, 0, static_cast<int32_t>(views[cell]->Rank()));
        }
    }
}
