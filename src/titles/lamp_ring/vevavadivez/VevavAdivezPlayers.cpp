/*
 * Plays the effects and sounds around wild columns and stops the reels one after another. The
 * players run as coroutines: they start effects, hold until a shared count of running effects
 * falls to 0 or a time limit passes, and then raise an event that lets the flow go on. The reel
 * listener works out up front which reels get a drawn-out spin, then visits the reels in their
 * stop order, speeding up, waiting and stopping. Three or more wild columns change several of
 * these paths: all reels are listened to, two reels stop together and one special sound replaces
 * the usual ones.
 */
#include "titles/lamp_ring/vevavadivez/VevavAdivezPlayers.h"

#include <algorithm>
#include <memory>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/lamp_ring/WildReelColumns.h"

namespace SlotModule {

namespace {

// A minimum, not an exact number: four or five wild columns pass the test as well.
constexpr int32_t kVevavAdivezThreeWild = 3;

// Waits until the count is 0, at most `limit` game seconds.
platform::Routine VevavAdivezWaitCount(std::shared_ptr<int32_t> count, float limit) {
    // The limit covers an effect whose end never gets reported. The count is shared with the
    // effect's listener, so a report that comes after the limit still writes to a live object.
    const double until = platform::Time::time() + limit;
    while (*count > 0 && platform::Time::time() < until) co_await platform::NextFrame{};
}

bool VevavAdivezThreeWild(const SlotModule_SlotsResponse* response, uint32_t cellsPerReel, uint32_t reels) {
    return static_cast<int32_t>(WildReelColumns(response, cellsPerReel, reels).size()) >= kVevavAdivezThreeWild;
}

}  // namespace

// ---- VevavAdivezPlayer ----

void VevavAdivezPlayer::Play(Response response) {
    StartCoroutine(PlayRoutine(std::move(response)));
}

platform::Routine VevavAdivezPlayer::PlayRoutine(Response response) {
    // Raised before any effect is fetched, so listeners of _OnStart run even when there is no
    // effect to show.
    _OnStart.Invoke(response);
    // Each play has a count of its own, so a late stop from an earlier play cannot end the wait of
    // this one.
    auto count = std::make_shared<int32_t>(0);
    if (EffectPool::IsExist() && !EffectName.empty()) {
        Effect* effect = _EffectRoot
                             ? EffectPool::Instance()->GetEffect(EffectName, _EffectRoot.get(), _EffectRoot.get())
                             : EffectPool::Instance()->GetEffect(EffectName, {0, 0, 0}, {}, nullptr);
        // Without an effect the count stays 0, the wait ends at once and _OnStop follows directly.
        if (effect) {
            // The count is raised and the listener added before Play, so an effect that stops
            // during Play is still counted correctly. The lower bound of 0 absorbs a stop that is
            // reported twice.
            ++*count;
            effect->OnStop().AddListener([count] { *count = std::max(0, *count - 1); });
            effect->Play();
        }
    }
    co_await VevavAdivezWaitCount(count, _EffectWaitLimit);
    _OnStop.Invoke(response);
}

void VevavAdivezPlayer::PlayGiveWildAudio() {
    if (!GiveWildAudioSource) return;
    // Without a RandEngineProxy the game counts as the main game. In other slot types the
    // three-wild clip is not used, and one of the ordinary clips is drawn instead.
    const bool main = !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    if (main && SlotsMachine::IsExist() && GameProxy::IsExist()) {
        SlotsMachine* m = SlotsMachine::Instance();
        if (m->SlotModule_WindowColumnCount() > 0 &&
            VevavAdivezThreeWild(GameProxy::Instance()->SlotModule_Response().get(), m->SlotModule_WindowRowCount(),
                                 m->SlotModule_WindowColumnCount())) {
            GiveWildAudioSource->PlayOneShot(GiveThreeWildAudio);
            return;
        }
    }
    // An empty list has no clip to draw an index for, so nothing plays.
    if (GiveWildAudio.empty()) return;
    GiveWildAudioSource->PlayOneShot(
        GiveWildAudio[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(GiveWildAudio.size())))]);
}

// ---- VevavAdivezWildRow ----

std::vector<int32_t> VevavAdivezWildRow::ReelPauses(const std::vector<int32_t>& wildColumns, int32_t reelCount) {
    // The pause after a reel is the number of wild columns met so far, itself included. Wild
    // columns 1 and 3 of five reels give 0, 1, 1, 2, 2, so the row slows down with each wild it
    // passes.
    std::vector<int32_t> pauses;
    int32_t shown = 0;
    for (int32_t k = 0; k < reelCount; ++k) {
        if (std::find(wildColumns.begin(), wildColumns.end(), k) != wildColumns.end()) ++shown;
        pauses.push_back(shown);
    }
    return pauses;
}

void VevavAdivezWildRow::Play(Response response) {
    // A response without wild cells ends in _OnPass and not in _OnStop, so a listener has to
    // handle both to keep the flow going.
    if (!WildReelAnyCell(response.get())) {
        _OnPass.Invoke();
        return;
    }
    StartCoroutine(ShowRoutine(std::move(response)));
}

// Plays the intro, waits for it, then starts the wild effects from left to right with growing
// pauses, and waits for those before raising _OnStop. Both waits use the same count, and each has
// its own time limit.
platform::Routine VevavAdivezWildRow::ShowRoutine(Response response) {
    auto count = std::make_shared<int32_t>(0);
    EffectPool* pool = EffectPool::IsExist() ? EffectPool::Instance() : nullptr;
    if (pool && _EffectRoot2 && !EffectName.empty()) {
        if (Effect* intro = pool->GetEffect(EffectName, {0, 0, 0}, {}, _EffectRoot2.get())) {
            intro->transform()->setLocalPosition({0, 0, 0});
            ++*count;
            intro->OnStop().AddListener([count] { *count = std::max(0, *count - 1); });
            intro->Play();
        }
    }
    co_await VevavAdivezWaitCount(count, _EffectWaitLimit);
    // Looked up after the wait, since the machine may have gone while the intro played. _OnStop is
    // still raised, so whoever waits for the row is not left hanging.
    if (!SlotsMachine::IsExist()) {
        _OnStop.Invoke();
        co_return;
    }
    SlotsMachine* m = SlotsMachine::Instance();
    const uint32_t n = m->SlotModule_ReelSymbolCount();
    const int32_t reels = static_cast<int32_t>(m->SlotModule_ReelCount());
    const std::vector<int32_t> wild = WildReelColumns(response.get(), n, static_cast<uint32_t>(reels));
    const std::vector<int32_t> pauses = ReelPauses(wild, reels);
    for (int32_t k = 0; k < reels; ++k) {
        const bool isWild = std::find(wild.begin(), wild.end(), k) != wild.end();
        const size_t slot = static_cast<size_t>(k);
        // a reel without an anchor shows nothing
        if (isWild && pool && _EffectRoot && slot < _ReelRoot.size() && _ReelRoot[slot] && !WildEffectName.empty()) {
            if (Effect* effect = pool->GetEffect(WildEffectName, _ReelRoot[slot].get(), _EffectRoot.get())) {
                ++*count;
                // A wild effect is done for this count when its animation ends, while the intro
                // above is counted until it stops.
                effect->OnAnimationEnd().AddListener([count] { *count = std::max(0, *count - 1); });
                effect->Play();
            }
        }
        // The pause follows wild and ordinary reels alike. With delayTime 0.5 and a pause value of
        // 2 it lasts one second; before the first wild column the product is 0 and the loop goes
        // on without suspending.
        if (delayTime * pauses[slot] > 0) co_await platform::WaitForSeconds{delayTime * pauses[slot]};
    }
    co_await VevavAdivezWaitCount(count, _EffectWaitLimit);
    _OnStop.Invoke();
}

void VevavAdivezWildRow::ClearAllEffect() {
    if (!_EffectRoot) return;
    // Reaches the effects below _EffectRoot, where the wild effects are looked up with that root;
    // the intro is requested under _EffectRoot2.
    for (AnimationEffect* e : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(true)) e->End();
}

// ---- VevavAdivezReelListenPlayer ----

void VevavAdivezReelListenPlayer::Awake() {
    // A reference that is already set wins over the component on the same object. _SpinPlayer can
    // still be null afterwards, which is why the stop steps test it.
    if (!_SpinPlayer) _SpinPlayer = GetComponent<SpinPlayer>();
    if (!_ReelStopEventManager) _ReelStopEventManager = GetComponent<ReelStopEventManager>();
}

// Marks the reels worth a drawn-out spin. Scatter i is judged by rules[i], and a reel is marked
// when it lies in the rule's range and enough reels before it already hold the symbol. Rule
// indexes start at 1: with range 3 to 5, a minimum of 2, a scatter count of 3 and the symbol on
// the first two reels, flags 2, 3 and 4 are set.
std::vector<bool> VevavAdivezReelListenPlayer::ListenSet(
    const SlotModule_SlotsResponse* response, const std::vector<ListenSymbolRankStruct>& rules,
    const std::vector<std::vector<SlotModule_SymbolRank>>& reelSymbols, uint32_t cellsPerReel) {
    const size_t reels = reelSymbols.size();
    std::vector<bool> flags(reels, false);
    const SCRIPT_DATA_ST* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (entry && entry->scatter_count && !entry->scatter_count->empty()) {
        const auto& counts = *entry->scatter_count;
        for (size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] <= 0) continue;
            if (i >= rules.size()) {
                Debug::LogWarning("VevavAdivezReelListenPlayer: no listen rule for scatter " + std::to_string(i));
                continue;
            }
            const ListenSymbolRankStruct& r = rules[i];
            int32_t seen = 0;
            for (size_t j = 0; j < reels; ++j) {
                const int32_t reel = static_cast<int32_t>(j);
                if (reel >= r.StartReelIndex - 1 && reel <= r.EndReelIndex - 1 && seen >= r.AtLeastScatterCount &&
                    counts[i] >= r.AtLeastScatterCount)
                    flags[j] = true;
                const auto& symbols = reelSymbols[j];
                // Counted after the test above, so a reel's own symbol helps only the reels behind
                // it. A reel adds one at most, however many of the symbol it shows.
                if (std::find(symbols.begin(), symbols.end(), r.ListenSymbolRank) != symbols.end()) ++seen;
            }
        }
    }
    // Three wild columns override the scatter rules and mark every reel.
    if (VevavAdivezThreeWild(response, cellsPerReel, static_cast<uint32_t>(reels))) flags.assign(reels, true);
    return flags;
}

// The argument is not used; StopRoutine takes the response from WildReelResponseInPlay.
void VevavAdivezReelListenPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse>) {
    StartCoroutine(StopRoutine());
}

platform::Routine VevavAdivezReelListenPlayer::StopRoutine() {
    if (!SlotsMachine::IsExist()) co_return;
    SlotsMachine* m = SlotsMachine::Instance();
    const auto response = WildReelResponseInPlay();
    std::vector<std::vector<SlotModule_SymbolRank>> symbols;
    for (const auto& reel : m->SlotModule_Reels) {
        std::vector<SlotModule_SymbolRank> ranks;
        if (reel)
            for (const auto& p : reel->FinalSymbols()) ranks.push_back(p.Rank);
        // A missing reel adds an empty list, which keeps the later lists at their reel's position.
        symbols.push_back(std::move(ranks));
    }
    const uint32_t n = m->SlotModule_ReelSymbolCount();
    const std::vector<bool> listened = ListenSet(response.get(), _ListenSymbolRankList, symbols, n);
    const bool threeWild = VevavAdivezThreeWild(response.get(), n, m->SlotModule_ReelCount());
    const int32_t count = static_cast<int32_t>(m->SlotModule_Reels.size());
    // Goes through the stop order, not the positions: reels with _OrderIndex 0, 2, 1 are visited
    // at positions 0, 2, 1. An order number that no reel carries is passed over.
    for (int32_t i = 0; i < count; ++i) {
        SlotModule_Reel* reel = nullptr;
        int32_t position = -1;
        for (int32_t p = 0; p < count && !reel; ++p)
            if (m->SlotModule_Reels[static_cast<size_t>(p)] &&
                m->SlotModule_Reels[static_cast<size_t>(p)]->_OrderIndex == i) {
                reel = m->SlotModule_Reels[static_cast<size_t>(p)].get();
                position = p;
            }
        if (!reel) continue;
        // Read again for each reel, so a skip that comes halfway stops the remaining reels at
        // once, without pauses or listen events.
        if (_SpinPlayer && _SpinPlayer->Skip()) {
            if (reel->IsSpin()) reel->StopSpin();
            continue;
        }
        if (static_cast<size_t>(i) < listened.size() && listened[static_cast<size_t>(i)] && reel->IsSpin()) {
            _ReelListenPlay.Invoke(i);
            co_await Listen(i);
        }
        // Follows Listen, so the reel keeps spinning through the listening time and is stopped
        // only then.
        co_await StopStep(*m, position, threeWild);
        _ReelListenStop.Invoke(i);
    }
}

platform::Routine VevavAdivezReelListenPlayer::Listen(int32_t index) {
    SlotsMachine* m = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    if (m) {
        const size_t count = m->SlotModule_Reels.size();
        for (size_t p = static_cast<size_t>(index); p < count; ++p) {
            SlotModule_Reel* reel = m->SlotModule_Reels[p].get();
            if (!reel || !reel->_Animator) continue;
            const float boost = reel->_Animator->GetFloat("Boost");
            // In this mode only the first reel with an animator, from index on, gets the new
            // speed, and it may also become slower. Otherwise all reels from index on are raised,
            // and repeated listens multiply: with ReelMulti 1.5, a Boost of 1 becomes 1.5 and then
            // 2.25 on a reel still waiting for its turn.
            if (ListenReelOneSelf) {
                reel->_Animator->SetFloat("Boost", boost * ReelMulti);
                break;
            }
            // the speed is only raised
            if (boost * ReelMulti > boost) reel->_Animator->SetFloat("Boost", boost * ReelMulti);
        }
    }
    // Real time, so a changed game time scale does not stretch or shorten the listening.
    co_await platform::WaitForSecondsRealtime{_ListenDuration};
}

platform::Routine VevavAdivezReelListenPlayer::StopStep(SlotsMachine& machine, int32_t position, bool threeWild) {
    SlotModule_Reel* reel = machine.SlotModule_Reels[static_cast<size_t>(position)].get();
    const float initial = _SpinPlayer ? _SpinPlayer->InitialReelSpeed : 0;
    // Stays 0 for a reel that no longer spins, so a reel stopped earlier costs no second pause.
    float pause = 0;
    if (reel && reel->IsSpin()) {
        reel->StopSpin();
        // Takes back the speed that Listen may have raised, so it does not carry over into the
        // next spin.
        if (reel->_Animator) reel->_Animator->SetFloat("Boost", initial);
        pause = _SpinPlayer ? _SpinPlayer->_StopSpinDuration : 0;
    }
    // with three wild reels the reel of order 1 takes the reel at position 3 with it
    if (threeWild && reel && reel->_OrderIndex == 1 && machine.SlotModule_Reels.size() > 3) {
        if (SlotModule_Reel* partner = machine.SlotModule_Reels[3].get()) {
            partner->StopSpin();
            if (partner->_Animator) partner->_Animator->SetFloat("Boost", initial);
        }
    }
    // One pause covers both reels when a partner was stopped along with this one.
    if (pause > 0) co_await platform::WaitForSeconds{pause};
}

// With three wild columns one sound stands in for the reel's own stop, and _ReelStop is not
// raised, even if no audio source is set. Stop before Play makes a sound still running start again
// from its beginning.
void VevavAdivezReelListenPlayer::PlayThreeListenAudio(int32_t index) {
    const auto response = WildReelResponseInPlay();
    const uint32_t n = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_ReelSymbolCount() : 0;
    const uint32_t reels = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_ReelCount() : 0;
    if (VevavAdivezThreeWild(response.get(), n, reels)) {
        Debug::Log("PlayThreeListenAudio");
        if (_ThreeListenAudio) {
            _ThreeListenAudio->Stop();
            _ThreeListenAudio->Play();
        }
        return;
    }
    _ReelStop.Invoke(index);
}

// ---- VevavAdivezReelStopEven ----

void VevavAdivezReelStopEven::Play() {
    // Raises _OnStop unless every cell of this reel carries the Wild_Row flag. With missing data
    // the reel counts as ordinary and the event is raised.
    auto* reel = GetComponent<SlotModule_Reel>();
    const auto response = WildReelResponseInPlay();
    const SCRIPT_DATA_ST* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    const uint32_t n = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_ReelSymbolCount() : 0;
    if (reel && entry && entry->scheme && n > 0) {
        const auto& scheme = *entry->scheme;
        // the reel's cells; a reel whose cells do not fit is no wild row
        const std::optional<size_t> first =
            AnswerValue::Product<size_t>(static_cast<size_t>(std::max(0, reel->_OrderIndex)), n);
        // With 3 cells per reel and _OrderIndex 2, the cells are 6 to 8 and end is 9, so scheme
        // needs at least 9 entries.
        const std::optional<size_t> end = first ? AnswerValue::Sum<size_t>(*first, n) : std::nullopt;
        bool wild = end && *end <= scheme.size();
        // Starts from true and ends at the first cell without the flag, so a partly wild reel is
        // not a wild row.
        if (wild)
            for (size_t c = *first; wild && c < *end; ++c) wild = (scheme[c] & static_cast<int32_t>(Scheme::Wild_Row));
        if (wild) return;
    }
    _OnStop.Invoke();
}

// ---- VevavAdivezAudio ----

void VevavAdivezAudio::playAudio() {
    // The draw below covers the first two clips, so fewer than two play nothing and further ones
    // are not used.
    if (!_source || _audio.size() < 2) return;
    _source->PlayOneShot(_audio[static_cast<size_t>(random_.Range(0, 2))]);
}

}  // namespace SlotModule
