/*
 * Runs two window features as coroutines and reports their progress through events. The wild
 * player reads the positions from the response, then writes ranks back into that same response in
 * two passes, first the centres and then the wings, spawning effects under its effect root. Its
 * scatter methods later rewrite ranks in the stored response of the game being played. The frame
 * player matches layout children to window symbols by index in Init, which has to run before Play
 * for frames to have a place. When there is nothing to show, both raise _OnPass instead of
 * starting a routine.
 */
#include "titles/big_reels/Zidoriz/ZidorizPlayers.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"

namespace {

constexpr int32_t kZidorizCentre = 1;
constexpr int32_t kZidorizWing = 2;

}  // namespace

using SlotModule::SchemeSteps::PlayEffect;

// ---- ZidorizGiveWildSymbolPlayer ----

std::vector<int32_t> ZidorizGiveWildSymbolPlayer::ReadPositions(const SlotModule::SlotModule_SlotsResponse& response,
                                                                int32_t columns, int32_t rows) {
    // Absent data, a value that is not an array and a number too large all end in an empty list,
    // which Play treats as no wilds.
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    if (!entry) return {};
    auto found = entry->sp.find("rand_wild_pos");
    if (found == entry->sp.end() || !found->second.is_array()) return {};
    const std::optional<std::vector<int32_t>> rowMajor = AnswerValue::Numbers<int32_t>(found->second, 0);
    if (!rowMajor) {
        Debug::LogError("ZidorizGiveWildSymbolPlayer: \"rand_wild_pos\" holds a number beyond 32 bits; no wilds");
        return {};
    }
    // Changes the order from row by row to reel by reel. With 5 columns and 3 rows, the value for
    // row 0 of column 2 moves from index 2 to index 6 (2 * 3 + 0). The wing lookup at i - rows_
    // and i + rows_ depends on this order.
    auto reelMajor = ReelTool::TransportationVal(*rowMajor, columns, rows);
    return reelMajor ? *reelMajor : std::vector<int32_t>{};
}

void ZidorizGiveWildSymbolPlayer::Play(Response response) {
    if (!response) return;
    rows_ = SlotModule::SchemeSteps::Rows();
    rand_wild_pos_ = ReadPositions(*response, SlotModule::SchemeSteps::Columns(), rows_);
    // A wing value without a centre also counts here, so the routine then runs its waits and
    // events without changing a cell.
    const bool any = std::any_of(rand_wild_pos_.begin(), rand_wild_pos_.end(), [](int32_t v) { return v > 0; });
    if (!any) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(WildRoutine(std::move(response)));
}

// Writes into the shared response itself, so whoever holds it sees the new rank. A cell outside
// the window is ignored.
void ZidorizGiveWildSymbolPlayer::SetRank(SlotModule::SlotModule_SlotsResponse& response, int32_t cell) {
    if (cell < 0 || static_cast<size_t>(cell) >= response.WindowSymbolAndAttachementRanks.size()) return;
    response.WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank = _forceChangeRank;
}

void ZidorizGiveWildSymbolPlayer::SpawnAt(const std::string& name, int32_t cell) {
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    SlotModule_Symbol* symbol = SlotModule::SchemeSteps::SymbolAt(window, cell);
    if (Effect* e = SlotModule::SchemeSteps::SpawnAt(name, symbol, _EffectRoot.get())) PlayEffect(e, _effectDelayTime, cell);
}

platform::Routine ZidorizGiveWildSymbolPlayer::WildRoutine(Response response) {
    // The coroutine keeps its own copy, because another Play can refill rand_wild_pos_ while this
    // one is suspended in a wait.
    const std::vector<int32_t> pos = rand_wild_pos_;
    const int32_t n = static_cast<int32_t>(pos.size());
    _OnPlayMidWild.Invoke(response);
    for (int32_t i = 0; i < n; ++i) {
        if (pos[static_cast<size_t>(i)] != kZidorizCentre) continue;
        SetRank(*response, i);
        SpawnAt(_onlyMidWild, i);
    }
    // A delay of zero or less skips the wait entirely, so the next step follows at once without
    // suspending.
    if (endMidWildDelayTime > 0) co_await platform::WaitForSeconds{endMidWildDelayTime};
    _OnPlayLeftRightWild.Invoke(response);
    if (startLeftRightWildDelayTime > 0) co_await platform::WaitForSeconds{startLeftRightWildDelayTime};
    for (int32_t i = 0; i < n; ++i) {
        if (pos[static_cast<size_t>(i)] != kZidorizCentre) continue;
        // One reel is rows_ cells long, so the same row on the neighbouring reels lies rows_ away:
        // with 3 rows, a centre at 7 has its neighbours at 4 and 10. A centre at 1 gives left =
        // -2, which the bounds test below rejects.
        const int32_t left = i - rows_;
        const int32_t right = i + rows_;
        // Requiring rows_ > 0 stops a centre from being compared with itself, and the range tests
        // come before the index is used.
        const bool hasLeft = rows_ > 0 && left >= 0 && pos[static_cast<size_t>(left)] == kZidorizWing;
        const bool hasRight = rows_ > 0 && right < n && pos[static_cast<size_t>(right)] == kZidorizWing;
        if (hasLeft) SetRank(*response, left);
        if (hasRight) SetRank(*response, right);
        // The wing effect is spawned on the centre cell, one per centre, and its name depends on
        // which sides are marked. A centre with no wings gets no second effect.
        if (hasLeft && hasRight)
            SpawnAt(_midWildAndLeftRight, i);
        else if (hasLeft)
            SpawnAt(_midWildAndLeft, i);
        else if (hasRight)
            SpawnAt(_midWildAndRight, i);
    }
    if (endLeftRightWildDelayTime > 0) co_await platform::WaitForSeconds{endLeftRightWildDelayTime};
    // Raised once the last rank is written and before _OnStop, so listeners read the finished
    // window.
    ChangeSymbolEffect.Invoke(response);
    _OnStop.Invoke(response);
}

void ZidorizGiveWildSymbolPlayer::ChangeScatterWindowSymbol() {
    if (!GameProxy::IsExist()) return;
    // Without a RandEngineProxy the main game's response is used; any slot type other than
    // MainGame takes the free game's.
    const bool main = !RandEngineProxy::IsExist() ||
                      RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    ChangeScatterWindowSymbol(main ? GameProxy::Instance()->SlotModule_Response()
                                   : GameProxy::Instance()->SlotModule_FreeGameResponse());
}

void ZidorizGiveWildSymbolPlayer::ChangeScatterWindowSymbol(Response response) {
    if (!response) return;
    // A negative index falls back to the first result: -1 reads entry 0. An index past the end
    // changes no rank, yet the event below is still raised.
    const auto index = static_cast<size_t>(std::max(0, response->FeatureGameResultIndex));
    if (index < response->FeatureGameResult.size()) {
        for (int32_t p : response->FeatureGameResult[index].Position)
            if (p >= 0 && static_cast<size_t>(p) < response->WindowSymbolAndAttachementRanks.size())
                response->WindowSymbolAndAttachementRanks[static_cast<size_t>(p)].Rank =
                    SlotModule::SlotModule_SymbolRank::ScatterA;
    }
    ChangeSymbolEffect.Invoke(response);
}

void ZidorizGiveWildSymbolPlayer::StopAllEffect() {
    SlotModule::SchemeSteps::DespawnAllEffects(_EffectRoot.get());
}

// ---- ZidorizWildFramePlayer ----

void ZidorizWildFramePlayer::Init() {
    // The lists are built once. The flag is set before the Layout test, so a Layout attached after
    // the first call is not picked up.
    if (_IsInit) return;
    _IsInit = true;
    _windowsSymbol.clear();
    for (SlotModule_Symbol* s : SlotModule::SchemeSteps::WindowSymbols()) _windowsSymbol.emplace_back(s);
    if (!Layout) return;
    platform::Transform* layout = Layout->transform();
    // Child i stands for window cell i, so the children's order in the scene must follow the
    // window's order. Surplus children keep their own position.
    for (int i = 0; i < layout->childCount(); ++i) _rectLayouts.emplace_back(layout->GetChild(i));
    for (size_t i = 0; i < _rectLayouts.size() && i < _windowsSymbol.size(); ++i)
        if (_rectLayouts[i] && _windowsSymbol[i]) _rectLayouts[i]->setPosition(_windowsSymbol[i]->transform()->position());
}

void ZidorizWildFramePlayer::Play(Response response) {
    if (!response) return;
    if (!SlotModule::SchemeSteps::AnyCell(*response, SchemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    // A call during a running sequence is dropped without raising _OnPass or _OnStop.
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(FrameRoutine(std::move(response)));
}

platform::Routine ZidorizWildFramePlayer::FrameRoutine(Response response) {
    // This is logged and nothing more: the waits and events still run, and cells without a rect
    // get no frame.
    if (!Layout) Debug::LogError("若要使用GiveWildPlayer_V2，需掛上對應的Layout");
    _OnStart.Invoke(response);
    co_await platform::WaitForSeconds{specialStartTime};
    _OnEffectStart.Invoke();
    const auto* scheme = SlotModule::SchemeSteps::EntryScheme(*response);
    const int32_t cells = scheme ? static_cast<int32_t>(scheme->size()) : 0;
    for (int32_t i = cells - 1; i >= 0; --i) {
        const platform::Transform* rect =
            static_cast<size_t>(i) < _rectLayouts.size() ? _rectLayouts[static_cast<size_t>(i)].get() : nullptr;
        if (SlotModule::SchemeSteps::CellHas(scheme, static_cast<size_t>(i), SchemeType) && rect) {
            if (Effect* e = SlotModule::SchemeSteps::SpawnAt(_EffectName, rect, _EffectRoot.get())) {
                // Listeners receive the effect before it starts playing.
                _OnEveryEffectStart.Invoke(e);
                PlayEffect(e, 0, i);
            }
        }
        // The pause depends on the index alone, whether or not that cell was framed. With 15 cells
        // it falls after 12, 8, 4 and 0, so the first group has three cells and the others four.
        if (i % 4 == 0) co_await platform::WaitForSeconds{reelDelayDurationTime};
    }
    _OnEffectEnd.Invoke();
    co_await platform::WaitForSeconds{specialEndTime};
    // The handle is cleared before _OnStop so that a listener can call Play again without being
    // turned away by the running test.
    _routine = {};
    _OnStop.Invoke(response);
}

void ZidorizWildFramePlayer::ClearAllEffect() {
    SlotModule::SchemeSteps::EndAllEffects(_EffectRoot.get());
}

void ZidorizWildFramePlayer::AnimationEffectStop() {
    SlotModule::SchemeSteps::DespawnAllEffects(_EffectRoot.get());
}
