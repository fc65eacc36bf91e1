/*
 * Presents lines that span all columns: effects on their cells, with a card effect running
 * alongside. Play hands the result to _OnPass when there is nothing to show; otherwise MainRoutine
 * waits for CellRoutine, stops what remains and raises _OnStop. The coroutine and the effects'
 * callbacks share their progress through SkipAnimation, isFiveEffectEnd, live_ and liveCount_,
 * which are reset at the start of a show.
 */
#include "slot/present/pay/EntireLinePayResultPlayer.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/present/pay/KindOfKindEffect.h"

namespace SlotModule {

namespace {

int32_t EntireLineColumns() {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowColumnCount()) : 0;
}

}  // namespace

void EntireLinePayResultPlayer::Play(Response response) {
    if (!response) return;
    // Tested before OnInitial, so a result passed on here raises no _OnInitial and leaves the
    // state of the previous show untouched.
    if (PayMachineSkip() || IsKindOfKindId(response->KindOfKindResult.KindID)) {
        _OnPass.Invoke(response);
        return;
    }
    OnInitial(response);
    if (_symbolsPosList.empty()) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(MainRoutine(std::move(response)));
}

// Clears the flags of the previous show before the cells are collected. A SkipAnimation left true
// would keep the effect loop from running, and an isFiveEffectEnd left true would end the wait for
// the card at once.
void EntireLinePayResultPlayer::OnInitial(const Response& response) {
    _OnInitial.Invoke();
    _symbolsPosList.clear();
    SkipAnimation = false;
    isFiveEffectEnd = false;
    CheckLineSymbol(response);
}

void EntireLinePayResultPlayer::CheckLineSymbol(const Response& response) {
    if (!response) return;
    const int32_t columns = EntireLineColumns();
    // a machine without columns has no full-width line
    if (columns <= 0) return;
    for (const auto& line : response->LinePayResults) {
        // On a machine of 5 columns, a line of 3 or 4 is left out. A cell shared by two full lines
        // is listed once, so it gets one effect per round and not two on top of each other.
        if (line.LineCountType < columns) continue;
        for (int32_t cell : line.Position)
            if (std::find(_symbolsPosList.begin(), _symbolsPosList.end(), cell) == _symbolsPosList.end())
                _symbolsPosList.push_back(cell);
    }
}

Effect* EntireLinePayResultPlayer::PlayEffect(SlotModule_Symbol* symbol) const {
    if (!symbol) return nullptr;
    std::string name;
    switch (_EffectPlayerType) {
        case EffectPlayerType::HitEffect:
            name = symbol->HitEffectName();
            break;
        case EffectPlayerType::WinEffect:
            name = symbol->WinEffectName();
            break;
        case EffectPlayerType::FiveKindOfDataEffect: {
            // The symbol's own win effect is the fallback; the first row with its rank replaces
            // the name.
            name = symbol->WinEffectName();
            for (const auto& row : FiveKindEffectData)
                if (row.Rank == symbol->Rank()) {
                    name = row.EffectName;
                    break;
                }
            break;
        }
    }
    return PaySpawn(name, symbol, _EffectRoot.get(), _effectSize);
}

void EntireLinePayResultPlayer::StopAllEffect() {
    // Both the card's end and MainRoutine call this, and the flag makes the second call do
    // nothing. The same flag ends the rounds in CellRoutine.
    if (SkipAnimation) return;
    SkipAnimation = true;
    if (!_EffectRoot) return;
    for (auto* effect : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(false)) {
        effect->End();
        effect->Despawn();
    }
}

platform::Routine EntireLinePayResultPlayer::MainRoutine(Response response) {
    co_await CellRoutine();
    // Needed when the card never reported its end; if it did, its callback has already stopped the
    // effects.
    StopAllEffect();
    _OnStop.Invoke(response);
}

void EntireLinePayResultPlayer::PlayCard() {
    platform::SceneObject* object = GameObjectPool::IsExist() && _FiveKindEffectRoot
                                        ? GameObjectPool::Instance()->GetGameObject(
                                              _FiveKindEffectName, _FiveKindEffectRoot.get(), _FiveKindEffectRoot.get())
                                        : nullptr;
    KindOfKindEffect* card = object ? object->GetComponent<KindOfKindEffect>() : nullptr;
    if (!card) {
        // no card to wait for: the show ends with its cells
        if (object) GameObjectPool::Instance()->DesGameObject(object, 0);
        // Without this, CellRoutine would wait out the whole of kCardWaitSeconds for a card that
        // does not exist.
        isFiveEffectEnd = true;
        return;
    }
    if (_FiveKindAudio && card->_AudioSource) card->_AudioSource->setClip(_FiveKindAudio);
    card->KeyString = _FiveKindCardString;
    // The callback runs later, so it holds references that it tests before use instead of the raw
    // pointers.
    platform::Ref<platform::SceneObject> held(object);
    platform::Ref<KindOfKindEffect> cardRef(card);
    // Added before Play, so that an end reported straight away is not missed. The callback removes
    // the listeners again because the object returns to its pool and would otherwise carry them
    // into its next use.
    card->OnEffectStop().AddListener(this, [this, held, cardRef] {
        StopAllEffect();
        isFiveEffectEnd = true;
        if (held && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(held.get(), 0);
        if (cardRef) cardRef->OnEffectStop().RemoveAllListeners();
    });
    card->Play();
}

platform::Routine EntireLinePayResultPlayer::CellRoutine() {
    co_await platform::NextFrame{};
    const int32_t columns = EntireLineColumns();
    PlayCard();
    live_.clear();
    liveCount_ = 0;
    for (int32_t j = 0; j < EffectTimes && !SkipAnimation; ++j) {
        // Read anew each round, so the effects go to the symbols that stand in the window at that
        // time.
        const auto window = PayWindowSymbols();
        for (int32_t cell : _symbolsPosList) {
            SlotModule_Symbol* symbol = PaySymbolAt(window, cell);
            Effect* effect = PlayEffect(symbol);
            if (!effect) continue;
            platform::Ref<Effect> ref(effect);
            effect->OnStop().AddListener(this, [this, ref, cell] {
                --liveCount_;
                PayErase(live_, ref.get());
                // Ends the transparency of this cell as soon as its own effect stops, ahead of the
                // reset of all symbols after the last round.
                if (_isSymbolAniEndOpenEnable && SlotsMachine::IsExist())
                    SlotsMachine::Instance()->SlotModule_SymbolTransparent(cell, false);
                if (ref) ref->OnStop().RemoveAllListeners();
            });
            // Counted and listed before the effect is played: if it stopped during that call, the
            // callback would otherwise take the count to -1 and leave a finished effect in the
            // list.
            ++liveCount_;
            live_.push_back(ref);
            if (static_cast<int32_t>(symbol->Rank()) == kWildAll) PaySetInteger(effect, "TypeNum", kWildAll);
            EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, cell);
            PaySetWinCount(effect, columns);
            if (_isSymbolImageEnable) SlotsMachine::Instance()->SlotModule_SymbolTransparent(cell, true);
        }
        co_await PayWaitEffects(live_, [this] { return SkipAnimation; });
    }
    // effects handed back to their pool without a stop count as ended
    co_await SlotBoundedWait(
        [this] {
            PayPrune(live_);
            return liveCount_ < 1 || live_.empty();
        },
        kPayEffectWaitSeconds);
    // The symbols are restored before _OnEffectStop is raised, so its listeners find no cell left
    // transparent by a skipped or lost effect.
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(false);
    _OnEffectStop.Invoke();
    bool held = false;
    // The card may outlast the cell effects, so its end is awaited separately. The time limit
    // keeps a card that never reports from blocking the show: held then stays false, which is
    // logged, and the routine still finishes.
    co_await SlotBoundedWait([this] { return isFiveEffectEnd; }, kCardWaitSeconds, &held);
    if (!held) Debug::LogError("EntireLinePayResultPlayer: the card reported no end; the show goes on");
}

}  // namespace SlotModule
