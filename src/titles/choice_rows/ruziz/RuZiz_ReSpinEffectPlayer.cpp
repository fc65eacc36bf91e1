/*
 * Plays the respin as one coroutine that alternates fixed pauses with events and animator
 * triggers. Play checks the response and the two columns, empties the lists and starts
 * ReSpinRoutine, which has ReReelEffectPlayer lay a reel and a frame over each column. The laying
 * methods fill the lists that the routine later triggers and despawns. ReReelCount and
 * ReReelFrameCount go up when a reel or frame is laid and down in its stop listener; the routine
 * goes on once they are back at zero or the wait limit has passed.
 */
#include "titles/choice_rows/ruziz/RuZiz_ReSpinEffectPlayer.h"

#include <algorithm>
#include <numbers>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/ruziz/RuZizWindow.h"
#include "titles/choice_rows/ruziz/RuZiz_ReReelPlayer.h"

using SlotModule::SlotModule_SymbolAndAttachementRank;
using SlotModule::SlotModule_SymbolRank;

namespace {

// A wait that ends when `done` holds or after the respin's wait limit, whichever comes first.
platform::WaitUntil RuZizBoundedWait(std::function<bool()> done) {
    // The deadline is fixed when the wait is built, so each wait of the routine has its own full
    // allowance: one begun at time 42 ends by 52.
    const double limit = platform::Time::time() + RuZiz_ReSpinEffectPlayer::kRuZizReSpinWaitLimit;
    return platform::WaitUntil{[done = std::move(done), limit] { return done() || platform::Time::time() >= limit; }};
}

platform::Transform* RuZizRootOf(const platform::Ref<platform::SceneObject>& root) {
    return root ? root->transform() : nullptr;
}

// Turns a server code into a rank by comparing it as text, so code 12 finds the row whose
// KeyString is "12"; the first match counts. Without the proxy, its table or a matching row the
// result is a default rank.
SlotModule_SymbolRank RuZizServerRank(int32_t code) {
    if (!RandEngineProxy::IsExist() || !RandEngineProxy::Instance()->_SymbolRankParameter) return {};
    const std::string key = std::to_string(code);
    for (const auto& row : RandEngineProxy::Instance()->_SymbolRankParameter->ServerSymbolRank())
        if (row.KeyString == key) return row.Rank;
    return {};
}

}  // namespace

// All or nothing: in a window five columns wide [2, 4] is accepted, while [2], [0, 4] and [2, 6]
// give nullopt.
std::optional<std::vector<int32_t>> RuZiz_ReSpinEffectPlayer::ReadReelId(const SlotModule::SlotSpDictionary& sp,
                                                                         int32_t columns) {
    auto it = sp.find("reel_id");
    if (it == sp.end() || !it->second.is_array() || it->second.size() != 2) return std::nullopt;
    std::vector<int32_t> out;
    for (const auto& v : it->second) {
        // Only JSON numbers count; a column sent as the text "2" refuses the whole pair.
        const std::optional<int32_t> column = v.is_number() ? AnswerValue::Of<int32_t>(v) : std::nullopt;
        if (!column || *column < 1 || *column > columns) return std::nullopt;
        out.push_back(*column);
    }
    return out;
}

void RuZiz_ReSpinEffectPlayer::Play(Response response) {
    if (!response || response->DllIndex != 1) {
        _OnSkip.Invoke();
        return;
    }
    // Without a machine the width is 0, so ReadReelId refuses every column and the respin ends in
    // _OnSkip.
    const int32_t columns =
        SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowColumnCount()) : 0;
    // the entry's own data: the pay step copies it into the response only once the entry is paid
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    auto reel_id = ReadReelId(entry ? entry->sp : response->sp, columns);
    if (!reel_id) {
        // the respin is made for two columns of the window: anything else is shown without it
        Debug::LogError("RuZiz_ReSpinEffectPlayer: \"reel_id\" does not name two columns; the respin is passed");
        _OnSkip.Invoke();
        return;
    }
    // The lists must be empty before any reel is laid, since ReelEffectPlayer takes its template
    // number from the length of ReReelEffectsList.
    ClearData();
    StartCoroutine(ReSpinRoutine(std::move(response), std::move(*reel_id)));
}

// Only drops the references; nothing is despawned here, and the two counters are left to
// ReSpinRoutine, which zeroes them after its waits.
void RuZiz_ReSpinEffectPlayer::ClearData() {
    ReReelAnimatorList.clear();
    ReReelReelPlayerList.clear();
    ReReelEffectsList.clear();
    ReReelFrameAnimatorsList.clear();
    SingleSymbolFrameList.clear();
}

void RuZiz_ReSpinEffectPlayer::FadeinPlayer(const std::string& EffectName) {
    if (!EffectPool::IsExist()) return;
    Effect* effect =
        EffectPool::Instance()->GetEffect(EffectName, RuZizRootOf(_FadeinEffectRoot), RuZizRootOf(_FadeinEffectRoot));
    if (!effect) return;
    // FadeinEffect doubles as the sign that the intro is still running. It is set before Play, so
    // an effect that stops at once still clears it; when no effect could be had it is not set and
    // the routine need not wait.
    FadeinEffect = effect;
    effect->OnStop().AddListener(this, [this] { FadeinEffect = nullptr; });
    effect->Play();
}

platform::Routine RuZiz_ReSpinEffectPlayer::ReSpinRoutine(Response response, std::vector<int32_t> reel_id) {
    _BeforeStart.Invoke();
    FadeinPlayer(_FadeinEffectName);
    co_await RuZizBoundedWait([this] { return !FadeinEffect; });
    FadeinEffect = nullptr;
    _OnFadeinEffectStop.Invoke();
    _BeforeReSpinReelsStart.Invoke(response);
    ReReelEffectPlayer(reel_id, response);
    // With the default times, counted from the laying of the reels, the triggers come at 0.5 s
    // (reel 0), 0.8 s (reel 1), 1.1 s (SecStop), 1.4 s (ThirdStop) and 1.7 s (StopReSpin).
    co_await platform::WaitForSeconds{FirstStopTime};

    auto trigger = [](const platform::Ref<platform::Animator>& a, const char* name) {
        if (a) a->SetTrigger(name);
    };
    _ReReelStartStop.Invoke();
    // The list can be shorter than two, as ReelEffectPlayer adds nothing for a reel it could not
    // lay.
    if (ReReelAnimatorList.size() > 0) trigger(ReReelAnimatorList[0], "FirstStop");
    co_await platform::WaitForSeconds{FirstStopTimeDiff};
    _ReReelStartStopSecReel.Invoke();
    if (ReReelAnimatorList.size() > 1) trigger(ReReelAnimatorList[1], "FirstStop");
    co_await platform::WaitForSeconds{SecStopTime};
    _ReReReelStart.Invoke();
    for (const auto& a : ReReelAnimatorList) trigger(a, "SecStop");
    co_await platform::WaitForSeconds{ThirdStopTime};
    for (const auto& a : ReReelAnimatorList) trigger(a, "ThirdStop");
    co_await platform::WaitForSeconds{StopReelTime};
    _ReReReelStop.Invoke();
    for (const auto& a : ReReelAnimatorList) trigger(a, "StopReSpin");
    for (const auto& a : ReReelFrameAnimatorsList) trigger(a, "Stop");
    co_await RuZizBoundedWait([this] { return ReReelCount <= 0; });
    if (ReReelCount > 0) Debug::LogWarning("RuZiz_ReSpinEffectPlayer: respin reels did not stop");
    // Zeroed even when a reel did not report, or its leftover count would hold up the wait of the
    // next respin.
    ReReelCount = 0;
    // Raised while the respin reels still lie over the window, before the loop below takes them
    // away.
    _WindowSymbolChange.Invoke(response);

    for (auto* list : {&ReReelEffectsList, &SingleSymbolFrameList}) {
        while (!list->empty()) {
            if (list->back()) list->back()->Despawn();
            list->pop_back();
        }
    }
    // The frames were told to stop together with the reels and are not despawned here; their stop
    // listeners bring the count down.
    co_await RuZizBoundedWait([this] { return ReReelFrameCount <= 0; });
    ReReelFrameCount = 0;
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_BlackWindowSymbols(false);
    _OnStop.Invoke();
}

platform::Transform* RuZiz_ReSpinEffectPlayer::ColumnAnchor(int32_t column) const {
    if (!SlotsMachine::IsExist()) return nullptr;
    const SlotsMachine* machine = SlotsMachine::Instance();
    const auto& reels = machine->SlotModule_Reels;
    const RuZizWindow window = RuZizWindowOf(*machine);
    const auto c = static_cast<size_t>(column - 1);
    if (window.cellReels) {
        // one machine reel per cell, column by column: the column's middle cell's parent is the column
        const std::optional<size_t> start = AnswerValue::Product(static_cast<size_t>(window.rows), c);
        // With three rows, column 4 has c = 3, starts at reel 9 and is anchored by reel 10. A
        // product or sum without a value ends in nullptr.
        const std::optional<size_t> index = start ? AnswerValue::Sum<size_t>(*start, 1) : std::nullopt;
        if (index && *index < reels.size() && reels[*index]) return reels[*index]->transform()->parent();
        return nullptr;
    }
    // one machine reel per column: the reel itself is the column
    return c < reels.size() && reels[c] ? reels[c]->transform() : nullptr;
}

void RuZiz_ReSpinEffectPlayer::ReReelEffectPlayer(const std::vector<int32_t>& reel_id, const Response& response) {
    // One draw sets both reels: a draw of 1 gives stop numbers 2 and 3, a draw of 4 gives 3 and 2,
    // so the two never share one.
    const std::vector<int32_t> stops = StopNumbers(platform::Random::Range(0, 6));
    for (size_t i = 0; i < reel_id.size() && i < stops.size(); ++i) {
        platform::Transform* anchor = ColumnAnchor(reel_id[i]);
        if (!anchor) {
            Debug::LogError("RuZiz_ReSpinEffectPlayer: no machine reel for column " + std::to_string(reel_id[i]));
            continue;
        }
        // The reel has to come before its frame, since the frame takes its direction from the last
        // entry of ReReelReelPlayerList.
        ReelEffectPlayer(anchor, reel_id[i], response, stops[i]);
        ReelFrameEffectPlayer(anchor);
    }
}

void RuZiz_ReSpinEffectPlayer::ReelEffectPlayer(platform::Transform* anchor, int32_t ReelId, const Response& response,
                                                int32_t StopNum) {
    const size_t k = ReReelEffectsList.size();
    if (!EffectPool::IsExist() || !anchor || k >= _ReReelEffectName.size()) {
        Debug::LogError("RuZiz_ReSpinEffectPlayer: no respin reel template for reel " + std::to_string(k));
        return;
    }
    Effect* effect = EffectPool::Instance()->GetEffect(_ReReelEffectName[k], anchor, RuZizRootOf(_ReReelEffectRoot));
    if (!effect) return;
    auto* reel = effect->GetComponent<RuZiz_ReReelPlayer>();
    auto* animator = effect->GetComponent<platform::Animator>();
    if (!reel || !animator) {
        effect->Despawn();
        return;
    }
    reel->ReelStartPos(RuZiz_ReReelPlayer::RandomNum(0, RuZiz_ReReelPlayer::kRuZizStripRange));
    animator->SetFloat("ReelSpeed", ReelKeepSpeed);
    reel->ReelIndex(ReelId);
    animator->SetInteger("StopNum", StopNum);
    reel->WindoiwTopSymbol({RuZiz_ReReelPlayer::GetNextSymbol(), {}});

    const size_t rows =
        SlotsMachine::IsExist() ? static_cast<size_t>(SlotsMachine::Instance()->SlotModule_WindowRowCount()) : 0;
    // the column's first cell; a column whose cells do not fit shows none
    const std::optional<size_t> start = AnswerValue::Product(static_cast<size_t>(ReelId - 1), rows);
    // For ReelId 4 and three rows the cells are 9, 10 and 11: codes and window symbols are read
    // column by column.
    const size_t first = start.value_or(0);
    const size_t shown = start ? rows : 0;
    std::vector<SlotModule_SymbolAndAttachementRank> front, final;
    // The front symbols are the first script entry's codes turned into ranks; the final ones come
    // from the response's window with their attachments. Either list ends short if its source
    // does.
    if (!response->SCRIPT_DATA_ST.empty() && response->SCRIPT_DATA_ST[0].symbol) {
        const auto& codes = *response->SCRIPT_DATA_ST[0].symbol;
        for (size_t r = 0; r < shown && first + r < codes.size(); ++r)
            front.push_back({RuZizServerRank(codes[first + r]), {}});
    }
    const auto& window = response->WindowSymbolAndAttachementRanks;
    for (size_t r = 0; r < shown && first + r < window.size(); ++r) final.push_back(window[first + r]);
    if (reel->ShouldRevert) {
        std::reverse(front.begin(), front.end());
        std::reverse(final.begin(), final.end());
    }
    reel->FrontSymbols(front);
    reel->FinalSymbols(final);

    // Counted and listened to before Play and StartSpin, so a reel that stops at once is not
    // missed.
    ++ReReelCount;
    ReReelReelPlayerList.emplace_back(reel);
    ReReelAnimatorList.emplace_back(animator);
    ReReelEffectsList.emplace_back(effect);
    reel->OnStop.AddListener(this, [this] { --ReReelCount; });
    effect->Play();
    reel->StartSpin();
}

void RuZiz_ReSpinEffectPlayer::ReelFrameEffectPlayer(platform::Transform* anchor) {
    if (!EffectPool::IsExist() || !anchor) return;
    Effect* frame =
        EffectPool::Instance()->GetEffect(_ReReelFrameEffectName, anchor, RuZizRootOf(_ReReelFrameEffectRoot));
    if (!frame) return;
    const bool revert =
        !ReReelReelPlayerList.empty() && ReReelReelPlayerList.back() && ReReelReelPlayerList.back()->ShouldRevert;
    // Written in both cases, so a frame from the pool does not keep the half turn of an earlier
    // use.
    frame->transform()->setRotation(revert ? platform::Quaternion::AngleAxis(180.0f, {0.0f, 0.0f, 1.0f})
                                           : platform::Quaternion{});
    ++ReReelFrameCount;
    ReReelFrameAnimatorsList.emplace_back(frame->GetComponent<platform::Animator>());
    frame->OnStop().AddListener(this, [this] { --ReReelFrameCount; });
    frame->Play();
}

void RuZiz_ReSpinEffectPlayer::SymbolFrameEffectPlayer() {
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    for (SlotModule_Symbol* symbol : machine->SlotModule_GetWindowSymbols()) {
        if (!symbol) continue;
        // The ranks are tested as bit masks: with a SymbolType of 6, rank 2 shares a bit and gets
        // a frame, while rank 1 shares none and goes dark. A SymbolType of 0 darkens every symbol.
        if ((static_cast<int32_t>(symbol->Rank()) & static_cast<int32_t>(SymbolType)) == 0) {
            symbol->Black(true);
        } else {
            SingleSymbolFramePlayer(symbol);
        }
    }
    machine->SlotModule_AllOutFrameBlackWindowOutSymbols(true);
}

void RuZiz_ReSpinEffectPlayer::SingleSymbolFramePlayer(SlotModule_Symbol* symbol) {
    if (_SingleSymbolFrameEffectName.empty() || !symbol || !EffectPool::IsExist()) return;
    platform::Transform* parent = symbol->transform()->parent();
    platform::Transform* place = parent && parent->parent() ? parent->parent() : symbol->transform();
    Effect* frame = EffectPool::Instance()->GetEffect(_SingleSymbolFrameEffectName, place,
                                                      RuZizRootOf(_SingleSymbolFrameEffectRoot));
    if (!frame) return;
    // Listed only, with no counter: ReSpinRoutine despawns these frames along with the reels.
    SingleSymbolFrameList.emplace_back(frame);
    frame->Play();
}
