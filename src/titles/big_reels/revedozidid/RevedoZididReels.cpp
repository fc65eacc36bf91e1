/*
 * Runs four reel and symbol presentations: wilds given by a reel, the held-back stop of a listened
 * reel, the scatter hint and the scatter win. The wild and scatter win players take a spin
 * response, start a coroutine when the window or scheme calls for it, and hand the same response
 * on through their closing event, at once if there is nothing to show. Both count their running
 * effects and wait for them before that event. The listen instead stops the reels itself and
 * depends on an outside signal, with a time limit, to finish.
 */
#include "titles/big_reels/revedozidid/RevedoZididReels.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"

using SlotModule::SchemeSteps::PlayEffect;
using SlotModule::SchemeSteps::SpawnAt;

// ---- GoldenTraiin_GiveWildReel ----

std::vector<GoldenTraiin_GiveWildReel::Giving> GoldenTraiin_GiveWildReel::GivingCells(
    const std::vector<SlotModule::SlotModule_SymbolRank>& window, int32_t rows) const {
    std::vector<Giving> out;
    if (rows < 1) return out;
    // Cells run down one reel before the next: with 3 rows, cell 7 is row 1 of reel 2. A row
    // without an entry in EffectData is logged and dropped, and the other cells still give.
    for (size_t a = 0; a < window.size(); ++a) {
        if (window[a] != NeedGiveWildRank) continue;
        const int32_t row = static_cast<int32_t>(a) % rows, reel = static_cast<int32_t>(a) / rows;
        auto data = std::find_if(EffectData.begin(), EffectData.end(), [row](const auto& d) { return d.line == row; });
        if (data == EffectData.end()) {
            Debug::LogError("GoldenTraiin_GiveWildReel: no wild effect for row " + std::to_string(row) + "; skipped");
            continue;
        }
        out.push_back({static_cast<int32_t>(a), reel, data->EffectName});
    }
    return out;
}

void GoldenTraiin_GiveWildReel::Play(Response response) {
    if (!response) return;
    const auto* scheme = SlotModule::SchemeSteps::EntryScheme(*response);
    const bool any = scheme && std::any_of(scheme->begin(), scheme->end(),
                                           [this](int32_t v) { return v == static_cast<int32_t>(SchemeType); });
    // Without a SchemeType entry in the scheme the response passes straight on, so the flow behind
    // OnPass continues on spins that give no wilds.
    if (!any) {
        OnPass.Invoke(response);
        return;
    }
    StartCoroutine(_Play(std::move(response)));
}

platform::Routine GoldenTraiin_GiveWildReel::_Play(Response response) {
    if (_DelayPlayTime > 0) co_await platform::WaitForSeconds{_DelayPlayTime};
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    std::vector<SlotModule::SlotModule_SymbolRank> ranks;
    // An empty cell gets a default rank instead of being skipped, which keeps positions in ranks
    // equal to cell indices.
    for (SlotModule_Symbol* s : window) ranks.push_back(s ? s->Rank() : SlotModule::SlotModule_SymbolRank{});
    std::vector<Effect*> wins;
    for (size_t a = 0; a < window.size(); ++a)
        if (window[a] && ranks[a] == NeedGiveWildRank)
            if (Effect* e = SpawnAt(window[a]->WinEffectName(), window[a], WinEffectRoot.get())) {
                PlayEffect(e, 0, static_cast<int32_t>(a));
                wins.push_back(e);
            }
    if (!wins.empty()) OnPlayWin.Invoke();
    if (_WinPlayDealyTime > 0) co_await platform::WaitForSeconds{_WinPlayDealyTime};
    SlotModule::SchemeEffectCounter running;
    for (const Giving& g : GivingCells(ranks, SlotModule::SchemeSteps::Rows())) {
        if (g.reel < 0 || static_cast<size_t>(g.reel) >= EffectRoot.size() || !EffectRoot[static_cast<size_t>(g.reel)]) continue;
        platform::Transform* root = EffectRoot[static_cast<size_t>(g.reel)].get();
        if (Effect* e = SpawnAt(g.effect, root, root)) {
            // Counted before it is played, so that an effect ending very quickly is already part
            // of the wait below.
            running.Count(*e, this);
            PlayEffect(e, 0, g.cell);
        }
    }
    const auto* scheme = SlotModule::SchemeSteps::EntryScheme(*response);
    // Rewrites the shared response in place, so whoever holds it sees the given wilds from here
    // on. This has to precede OnAnimationEnd, whose listeners receive the changed ranks. The loop
    // ends at the shorter of the two lists.
    if (scheme)
        for (size_t j = 0; j < scheme->size() && j < response->WindowSymbolAndAttachementRanks.size(); ++j)
            if ((*scheme)[j] == static_cast<int32_t>(SchemeType)) response->WindowSymbolAndAttachementRanks[j].Rank = GiveWildAfterRank;
    if (_DelayGiveWildPlayTime > 0) co_await platform::WaitForSeconds{_DelayGiveWildPlayTime};
    for (Effect* e : wins)
        if (e) e->Despawn();
    // Raised while the wild effects may still be running; OnPass follows once the counter's wait
    // is over.
    OnAnimationEnd.Invoke(response);
    co_await running.Wait("GoldenTraiin_GiveWildReel");
    OnPass.Invoke(response);
}

// ---- RevedoZidid_ReelListen ----

int32_t RevedoZidid_ReelListen::CoinCount(const SlotModule::SlotModule_SlotsResponse& response) const {
    int32_t count = 0;
    for (size_t i = 0; i < response.WindowSymbolAndAttachementRanks.size(); ++i) {
        // Cells listed in OutLineSymbolIndex do not count towards the listen, even when they hold
        // the coin rank.
        if (std::find(OutLineSymbolIndex.begin(), OutLineSymbolIndex.end(), static_cast<int32_t>(i)) != OutLineSymbolIndex.end())
            continue;
        if (response.WindowSymbolAndAttachementRanks[i].Rank == Rank) ++count;
    }
    return count;
}

void RevedoZidid_ReelListen::PlayRevedoZidid(Response response) {
    if (!response) return;
    // ListenCount serves twice: as the number of coins that starts a listen and as the stop order
    // of the reel listened to. With a value of 2, two coins hold back the third reel.
    routine_ = StartCoroutine(PlayListen(response, CoinCount(*response) >= ListenCount));
}

platform::Routine RevedoZidid_ReelListen::PlayListen(Response response, bool hasListen) {
    if (!SlotsMachine::IsExist()) co_return;
    const auto reels = SlotsMachine::Instance()->SlotModule_Reels;
    const int32_t count = static_cast<int32_t>(reels.size());
    // Evaluated anew for each reel, so a skip requested while one reel is stopping takes effect
    // from the next.
    auto skipping = [this] { return _SpinPlayer && _SpinPlayer->Skip() && CanSkipStopSpin(); };
    bool skipped = false;
    for (int32_t i = 0; i < count; ++i) {
        platform::Ref<SlotModule_Reel> reel = ReelByOrder(i);
        if (!reel) continue;
        if (skipping()) {
            if (reel->StopType() == ReelStopType::NormalStop) {
                _StopReelSpin.Invoke(i);
                reel->StopSpin();
            }
            skipped = true;
            continue;
        }
        // With 5 reels and ListenCount 2, orders 0 and 1 stop here while 2, 3 and 4 spin on.
        if (hasListen && i >= ListenCount) continue;  // the listen reel and those after it keep spinning
        co_await GroupStop({reel});
    }
    // A ListenCount outside the reels gives no listen. A negative one held back every reel above,
    // hence the start at 0; one at or past the reel count held back none, so the loop has nothing
    // to do. Without a listen, hasListen keeps the loop from running at all.
    if (!hasListen || skipped || ListenCount < 0 || ListenCount >= count) {
        // the reels left spinning stop in turn
        for (int32_t i = std::max(0, ListenCount); hasListen && i < count; ++i)
            if (platform::Ref<SlotModule_Reel> reel = ReelByOrder(i)) co_await GroupStop({reel});
        co_return;
    }
    // Cleared before _ReelListenPlay is raised, so an end signalled from inside that event is not
    // lost.
    IsReelListenStop = false;
    if (_ListenObject) _ListenObject->SetActive(true);
    // the listened reel spins faster until the listen ends, its out-of-frame reels with it
    platform::Ref<SlotModule_Reel> listened = ReelByOrder(ListenCount);
    // The earlier boost is remembered and put back as it was after the wait, rather than divided
    // out again: 1.0 with a ReelMulti of 3 runs at 3.0 and returns to 1.0.
    const float boost = listened ? SpinPlayer::ReelBoost(listened.get()) : 0.0f;
    if (listened) SpinPlayer::SetReelBoost(listened.get(), boost * ReelMulti);
    _ReelListenPlay.Invoke(ListenCount);
    for (SlotsMachineOutFrame* out : SpinPlayer::OutFrames(SlotsMachine::Instance()))
        out->ReelListenUp(ListenCount, ReelMulti);
    bool held = false;
    // The time limit keeps a signal that does not come from leaving the reels spinning; after the
    // log entry the same clean-up and stops follow.
    co_await SlotBoundedWait([this] { return IsReelListenStop; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("RevedoZidid_ReelListen: the listen's end did not come in time; the reel stops");
    if (_ListenObject) _ListenObject->SetActive(false);
    if (listened) SpinPlayer::SetReelBoost(listened.get(), boost);
    // Starts with the listened reel itself; each stop is awaited before the next begins.
    for (int32_t i = ListenCount; i < count; ++i)
        if (platform::Ref<SlotModule_Reel> reel = ReelByOrder(i)) co_await GroupStop({reel});
}

void RevedoZidid_ReelListen::ReelStop(int32_t reelIndex) {
    if (!GameProxy::IsExist()) return;
    // Without a RandEngineProxy the main game's response is used; any slot type other than
    // MainGame reads the free game's.
    const bool main = !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    const auto& response = main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
    if (!response || reelIndex < 0 || static_cast<size_t>(reelIndex) >= ReelData.size()) {
        Debug::LogError("RevedoZidid_ReelListen: no cells for reel " + std::to_string(reelIndex));
        return;
    }
    bool train = false, coin = false;
    for (int32_t cell : ReelData[static_cast<size_t>(reelIndex)].SymbolList) {
        if (cell < 0 || static_cast<size_t>(cell) >= response->WindowSymbolAndAttachementRanks.size()) continue;
        const auto rank = response->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank;
        train = train || std::find(TrainRank.begin(), TrainRank.end(), rank) != TrainRank.end();
        coin = coin || rank == Rank;
    }
    // A train rank outweighs a coin on the same reel: the coin event needs a coin and no train,
    // and it replaces OnReelStop.
    if (!train && coin) {
        OnReelStopGetCoin.Invoke();
        return;
    }
    const bool bonus = std::any_of(response->FeatureGameResult.begin(), response->FeatureGameResult.end(),
                                   [](const auto& f) { return f.FeatureID == 2; });
    // Only the listened reel stays silent here; on the same response the other reels still raise
    // OnReelStop.
    if (reelIndex == ListenCount && bonus) return;
    OnReelStop.Invoke(reelIndex);
}

// ---- RevedoZidid_ScatterHint ----

void RevedoZidid_ScatterHint::Play(int32_t SymbolIndex, SlotModule::SlotModule_SymbolRank Rank) {
    if (std::find(_scatterData.begin(), _scatterData.end(), Rank) == _scatterData.end()) return;
    SlotModule_Symbol* symbol = SlotModule::SchemeSteps::SymbolAt(SlotModule::SchemeSteps::WindowSymbols(), SymbolIndex);
    // The out-of-frame window has its own symbol for this index, which must change together with
    // the one in the main window.
    if (SlotsMachine::IsExist())
        if (SlotModule_Symbol* out =
                SlotModule::SchemeSteps::SymbolAt(SlotsMachine::Instance()->SlotModule_GetOutFrameWindowSymbols(0), SymbolIndex))
            out->Transparent(true);
    if (symbol) {
        symbol->Transparent(true);
        symbol->PlayHintEffect();
    }
    // Raised for a listed rank even if no symbol was found at the index.
    _OnHint.Invoke();
}

// ---- RevedoZidid_ScatterWinPlayer ----

void RevedoZidid_ScatterWinPlayer::Play(Response respones) {
    if (!respones) return;
    std::vector<int32_t> cells;
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    for (size_t i = 0; i < window.size(); ++i)
        if (window[i] && std::find(ScatterWinRank.begin(), ScatterWinRank.end(), window[i]->Rank()) != ScatterWinRank.end())
            cells.push_back(static_cast<int32_t>(i));
    // With no winning cell the response goes on at once, so the flow does not wait for a show that
    // will not start.
    if (cells.empty()) {
        OnEnd.Invoke(respones);
        return;
    }
    StartCoroutine(_Play(std::move(respones), std::move(cells)));
}

platform::Routine RevedoZidid_ScatterWinPlayer::_Play(Response respones, std::vector<int32_t> cells) {
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    SlotModule::SchemeEffectCounter running;
    for (int32_t i : cells) {
        SlotModule_Symbol* symbol = SlotModule::SchemeSteps::SymbolAt(window, i);
        if (!symbol) continue;
        symbol->Transparent(true);
        platform::Ref<SlotModule_Symbol> ref = symbol;
        if (Effect* e = SpawnAt(symbol->WinEffectName(), symbol, sceneObject()->transform())) {
            // Must come before this show's own listeners are added, as clearing later would remove
            // them too.
            e->_OnStopEffect.RemoveAllListeners();  // a pooled effect keeps no earlier show's listener
            running.Count(*e, this);
            // The symbol is held through a Ref and tested, because the effect may stop after the
            // symbol is gone.
            e->_OnStopEffect.AddListener([ref](Effect*) {
                if (ref) ref->Transparent(false);
            });
            PlayEffect(e, 0, i);
        } else {
            // No effect means no stop listener to undo the transparency, so it is undone here.
            symbol->Transparent(false);
        }
    }
    // Stays silent when not one effect could be spawned; OnEnd is still reached.
    if (running.Value() > 0) OnGetBonus.Invoke();
    co_await running.Wait("RevedoZidid_ScatterWinPlayer");
    OnEnd.Invoke(respones);
}
