/*
 * Plays the card bonus from step records: the round and swap players are coroutines that raise
 * scene events and then wait for EndWait, an effect's stop or a time limit, while the board, the
 * deck and the announcer act at once when called. A record's Result decides which player runs it.
 * The picked slot, the dealt card and the change flag reach the swap player through its setters,
 * so they have to be in place before it reads them. The board draws the record kept by SetData, so
 * that call comes before Show. After a reconnect, InitializeCards, ReShow and InitUsed rebuild the
 * state from stored results.
 */
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovCards.h"

#include <algorithm>
#include <utility>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "slot/flow/features/SchemeSteps.h"

namespace SlotModule {

namespace {

// The entry of a table for a server value; null (logged, naming the table) past it.
template <class T>
const T* ZuzuvoZidovCardsEntry(const std::vector<T>& table, int32_t at, const char* what) {
    if (at >= 0 && static_cast<size_t>(at) < table.size()) return &table[static_cast<size_t>(at)];
    Debug::LogError(std::string("ZuzuvoZidov: no ") + what + " for " + std::to_string(at));
    return nullptr;
}

// A pooled effect at the origin of `at`, as its child; null for no name, place or pool entry.
Effect* ZuzuvoZidovCardsSpawn(const std::string& name, platform::Transform* at) {
    return at ? SchemeSteps::SpawnAt(name, at, at) : nullptr;
}

// Waits until `waiting` is false or `limit` seconds have passed; then clears it, logged when it gave up.
platform::Routine ZuzuvoZidovCardsWait(bool& waiting, float limit, std::string what) {
    // The flag is held by reference and must outlive this routine; the callers pass a member of
    // the player. The text is taken by value, so it lives in the routine itself.
    const double until = platform::Time::time() + limit;
    co_await platform::WaitUntil{[&waiting, until] { return !waiting || platform::Time::time() >= until; }};
    if (waiting) Debug::LogError("ZuzuvoZidov: " + what + " did not come; the card bonus goes on");
    waiting = false;
}

// Replaces the stop listeners of `effect` with one that marks `stopped`.
void ZuzuvoZidovCardsOnStop(Effect& effect, const std::shared_ptr<bool>& stopped) {
    // A pooled effect may still carry listeners of an earlier use, which would run again at this
    // stop.
    effect.OnStop().RemoveAllListeners();
    // The listener shares ownership of the flag because the effect may stop after the waiting
    // routine has been stopped and its locals are gone.
    effect.OnStop().AddListener([stopped] { *stopped = true; });
}

}  // namespace

// ---- round ----

void ZuzuvoZidovRoundPlayer::Play(const ZuzuvoZidovData& data) {
    // A passed record leaves a running round alone; only a new round step replaces it.
    if (data.Result != kRoundResult) {
        _OnPass.Invoke(data);
        return;
    }
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(RoundRoutine(data));
}

platform::Routine ZuzuvoZidovRoundPlayer::WaitEnd(const char* what) {
    co_await ZuzuvoZidovCardsWait(_wait, _waitLimit, what);
}

// The record is taken by value, since the routine goes on after the caller's reference may have
// ended.
platform::Routine ZuzuvoZidovRoundPlayer::RoundRoutine(ZuzuvoZidovData data) {
    _OnPlay.Invoke(data);
    // Raised before the event, so a listener that calls EndWait straight away is not overwritten;
    // the other way round the round would sit out the whole limit.
    _wait = true;
    _OnWaitCard.Invoke();
    co_await WaitEnd("the player's card");
    _OnPlayerResult.Invoke(data.OneRound.PlayerResult);
    // Only the flag value 1 brings a golden offer; any other value ends the round a frame after
    // the normal selection is announced.
    if (data.OneRound.GoldenChanceFlag != 1) {
        _noSelect.Invoke();
        _OnSelectNormal.Invoke(_selectIndex);
        co_await platform::NextFrame{};
    } else {
        _OnZuzuvoZidov.Invoke(_zuzuvoZidovCards.get());
        _OnSelectGold.Invoke(_selectIndex);
        const std::string* name = ZuzuvoZidovCardsEntry(_effectNames, data.OneRound.GoldenResult, "golden card");
        _zuzuvoZidovEffect = nullptr;
        if (_zuzuvoZidov) {
            _zuzuvoZidov->SetActive(true);
            if (auto* animator = _zuzuvoZidov->GetComponent<platform::Animator>()) animator->setEnabled(true);
        }
        _wait = true;
        co_await WaitEnd("the golden offer's start");
        Effect* effect = name && _zuzuvoZidov && _zuzuvoZidovCards
                             ? SchemeSteps::SpawnAt(*name, _zuzuvoZidovCards.get(), _zuzuvoZidov->transform())
                             : nullptr;
        // Without an effect (no name for the card, no scene objects or nothing spawned) this part
        // is skipped, but the offer is still put to the player below.
        if (effect) {
            auto stopped = std::make_shared<bool>(false);
            ZuzuvoZidovCardsOnStop(*effect, stopped);
            effect->Play();
            _zuzuvoZidovEffect = effect;
            // The effect now stands in for the offer's own card, so that one is hidden.
            _zuzuvoZidovCards->sceneObject()->SetActive(false);
            co_await SchemeBoundedWait([stopped] { return *stopped; }, "ZuzuvoZidovRoundPlayer",
                                       "the golden card's end");
        }
        _wait = true;
        _OnWaitSelect.Invoke(data);
        co_await WaitEnd("the answer to the golden offer");
    }
    // Cleared before _OnStop, so a listener may start the next step without stopping this routine
    // from inside itself.
    routine_ = {};
    _OnStop.Invoke(data);
}

// Clearing the reference makes a second call do nothing, so the scene and the stop listener of
// ZuzuvoZidovBack may both call this.
void ZuzuvoZidovRoundPlayer::DespawnZuzuvoZidovEffect() {
    if (!_zuzuvoZidovEffect) return;
    _zuzuvoZidovEffect->Despawn();
    _zuzuvoZidovEffect = nullptr;
    if (_zuzuvoZidov) _zuzuvoZidov->SetActive(false);
}

// Sends the golden card back by animation and leaves the despawn to the effect's stop. Without an
// animator there is no such animation to wait for, so the card is despawned at once.
void ZuzuvoZidovRoundPlayer::ZuzuvoZidovBack() {
    if (!_zuzuvoZidovEffect) return;
    Effect* effect = _zuzuvoZidovEffect.get();
    auto* animator = effect->sceneObject()->GetComponent<platform::Animator>();
    if (animator) animator->setEnabled(true);
    effect->OnStop().RemoveAllListeners();
    // A checked reference instead of a bare this, because the player may be destroyed before the
    // effect stops.
    platform::Ref<ZuzuvoZidovRoundPlayer> self = this;
    effect->OnStop().AddListener([self] {
        if (self) self->DespawnZuzuvoZidovEffect();
    });
    if (animator)
        animator->Play("Cards_ZuzuvoZidov_Back");
    else
        DespawnZuzuvoZidovEffect();
}

#ifdef GLIX_TESTER_TOOLS
void ZuzuvoZidovRoundPlayer::Test() {
    ZuzuvoZidovData data;
    data.OneRound.GoldenChanceFlag = 1;
    data.OneRound.GoldenResult = 2;
    data.OneRound.PlayerResult = 1;
    // Play runs the round only for this Result; any other would just be passed on.
    data.Result = kRoundResult;
    Play(data);
}
#endif

// ---- swap ----

void ZuzuvoZidovSwapPlayer::Play(const ZuzuvoZidovData& data) {
    // The exact opposite of the round player's test, so a record given to both is played by one
    // and passed by the other.
    if (data.Result == ZuzuvoZidovRoundPlayer::kRoundResult) {
        _OnPass.Invoke(data);
        return;
    }
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(SwapRoutine(data));
}

platform::Routine ZuzuvoZidovSwapPlayer::WaitEnd(const char* what) {
    co_await ZuzuvoZidovCardsWait(_wait, _waitLimit, what);
}

platform::Routine ZuzuvoZidovSwapPlayer::WaitStopped(std::shared_ptr<bool> stopped) {
    co_await SchemeBoundedWait([stopped] { return *stopped; }, "ZuzuvoZidovSwapPlayer", "the reveal's end");
}

// The order depends on _change. On a swap the golden card moves first, _OnShow and _OnGolden
// follow, and the reveal effect comes last. Otherwise the preparing sound and the reveal come
// first, then the card's move and _OnShow.
platform::Routine ZuzuvoZidovSwapPlayer::SwapRoutine(ZuzuvoZidovData data) {
    _OnPlay.Invoke(data);
    _OnFinalResult.Invoke(data.Result);
    const auto* card = ZuzuvoZidovCardsEntry(_cards, _selectIndex, "card slot");
    if (_change) {
        _OnWaitGoldenMove.Invoke();
        _wait = true;
        co_await WaitEnd("the golden card's move");
        _OnShow.Invoke();
        _OnGolden.Invoke();
        co_await platform::WaitForSeconds{_showWait};
    } else {
        _OnPlayerResult.Invoke(data.Result);
        _OnPlayerCardTransform.Invoke(card && *card ? (*card)->transform() : nullptr);
        _OnPrepareSound.Invoke();
        co_await platform::WaitForSeconds{_prepareSoundTime};
    }
    // Starts as true so that WaitStopped returns at once when no reveal is spawned. It turns false
    // only for an existing effect, and before Play, so even an immediate stop is noticed.
    auto stopped = std::make_shared<bool>(true);
    if (card && *card) {
        (*card)->SetActive(false);
        // The effect is chosen by _playerResult, the value given through the setter, and not by
        // the record's Result.
        const std::string* name = ZuzuvoZidovCardsEntry(_effectNames, _playerResult, "card reveal");
        _cardEffect = name ? SchemeSteps::SpawnAt(*name, (*card)->transform(), _effectRoot.get()) : nullptr;
        if (_cardEffect) {
            *stopped = false;
            ZuzuvoZidovCardsOnStop(*_cardEffect, stopped);
            _cardEffect->Play();
        }
    }
    _OnEffectPlay.Invoke();
    if (_change) {
        co_await WaitStopped(stopped);
    } else {
        _OnCardShowing.Invoke(data);
        co_await platform::WaitForSeconds{_resultSoundWait};
        _OnCardShowed.Invoke(data);
        // The effect has been running during the sound wait, so the two overlap: with a wait of
        // 0.5 s, an effect of 2 s holds the step 1.5 s more and one of 0.3 s not at all.
        co_await WaitStopped(stopped);
        // The lock card has no move to wait for, so _OnShow follows the reveal directly.
        if (data.Result == kLockCard) {
            _OnShow.Invoke();
            co_await platform::WaitForSeconds{_showWait};
        } else {
            _OnWaitNormalMove.Invoke();
            _wait = true;
            co_await WaitEnd("the card's move");
            _OnShow.Invoke();
            co_await platform::WaitForSeconds{_showWait};
        }
    }
    routine_ = {};
    _OnStop.Invoke(data);
}

void ZuzuvoZidovSwapPlayer::DespawnCard() {
    if (!_cardEffect) return;
    _cardEffect->Despawn();
    _cardEffect = nullptr;
}

// Only hides: a slot with any other entry keeps its state, and entries past the slots are ignored.
void ZuzuvoZidovSwapPlayer::InitializeCards(const std::vector<int32_t>& results) {
    for (size_t i = 0; i < results.size() && i < _cards.size(); ++i)
        if (results[i] == 1 && _cards[i]) _cards[i]->SetActive(false);
}

// ---- score board ----

void ZuzuvoZidovScoreController::SetData(const ZuzuvoZidovData& data) {
    _zuzuvoZidovData = data;
    // Digit counts from 1 here, so Digit 3 reports position 2 and Digit 0 reports none.
    const int32_t at = data.Digit - 1;
    if (at >= 0 && static_cast<size_t>(at) < _digitObjects.size() && _digitObjects[static_cast<size_t>(at)])
        _OnScoringTransform.Invoke(_digitObjects[static_cast<size_t>(at)].get());
}

// Null when the card has no name, the position no transform or the pool no effect; Show relies on
// this to skip moving a card that was not placed.
Effect* ZuzuvoZidovScoreController::PlaceCard(int32_t card, size_t position) {
    const std::string* name = ZuzuvoZidovCardsEntry(_cardNames, card, "board card");
    platform::Transform* at = position < _digitObjects.size() ? _digitObjects[position].get() : nullptr;
    Effect* effect = name ? ZuzuvoZidovCardsSpawn(*name, at) : nullptr;
    if (!effect) return nullptr;
    effect->OnStop().RemoveAllListeners();
    effect->Play();
    return effect;
}

// Only moves the arrow. It does not switch it on, which ReShow does itself, and an unknown
// position leaves it where it is.
void ZuzuvoZidovScoreController::MoveArrow(size_t position) {
    if (!_arrow || position >= _digitObjects.size() || !_digitObjects[position]) return;
    _arrow->transform()->SetParent(_digitObjects[position].get(), false);
    _arrow->transform()->setLocalPosition({0, 0, 0});
}

// Digit is both the 1-based place of the new card and the 0-based place of the next one. With five
// positions, Digit 2 puts the card on position 1 and the arrow on position 2.
void ZuzuvoZidovScoreController::Show() {
    const ZuzuvoZidovData& data = _zuzuvoZidovData;
    const size_t positions = _digitObjects.size();
    Effect* card = PlaceCard(data.Result, static_cast<size_t>(std::max(data.Digit - 1, 0)));
    if (_chooseZuzuvoZidov) {
        _OnGetZuzuvoZidov.Invoke();
    } else {
        _OnGetNormalCard.Invoke();
    }
    // The lock card is placed like any other, then moved to the last position while the lock
    // disappears. This path returns before the arrow is touched and without _OnEndShow.
    if (data.Result == ZuzuvoZidovSwapPlayer::kLockCard) {
        if (card && positions > 0 && _digitObjects.back()) {
            card->transform()->SetParent(_digitObjects.back().get(), false);
            card->transform()->setLocalPosition({0, 0, 0});
        }
        if (_lock) _lock->SetActive(false);
        return;
    }
    // No position is left after this card (Digit 5 of five), so the arrow goes and _OnEndShow is
    // not raised.
    if (data.Digit < 0 || static_cast<size_t>(data.Digit) >= positions) {
        if (_arrow) _arrow->SetActive(false);
        return;
    }
    // Only the last position remains and it is still locked, as with Digit 4 of five, so the arrow
    // has nowhere to point. Once the lock is inactive the arrow moves there.
    if (static_cast<size_t>(data.Digit) + 1 == positions && _lock && _lock->activeSelf()) {
        if (_arrow) _arrow->SetActive(false);
    } else {
        MoveArrow(static_cast<size_t>(data.Digit));
    }
    _OnEndShow.Invoke();
}

// For 3, 7, -1, -1, -1 the cards 3 and 7 are placed and the arrow goes to position 2. If the first
// -1 is the last entry, the lock is hidden as well. A result without -1 places its cards and
// leaves arrow and lock as they are.
void ZuzuvoZidovScoreController::ReShow(const std::vector<int32_t>& result) {
    for (size_t k = 0; k < _digitObjects.size(); ++k) {
        if (k >= result.size()) return;
        if (result[k] == -1) {
            MoveArrow(k);
            if (_arrow) _arrow->SetActive(true);
            if (k + 1 == result.size() && _lock) _lock->SetActive(false);
            return;
        }
        PlaceCard(result[k], k);
    }
}

// ---- deck ----

bool ZuzuvoZidovCardData::Lower(int32_t index) {
    // True means the kind exists, not that a card was left: the count stops at 0, and UseCard
    // still raises its event then.
    if (!ZuzuvoZidovCardsEntry(_cardImageAndCounts, index, "card kind")) return false;
    auto& kind = _cardImageAndCounts[static_cast<size_t>(index)];
    if (kind.Count > 0) --kind.Count;
    return true;
}

void ZuzuvoZidovCardData::UseCard(int32_t index) {
    if (Lower(index)) _OnUseCard.Invoke(index);
}

void ZuzuvoZidovCardData::GetCardImage(int32_t index) {
    if (const auto* kind = ZuzuvoZidovCardsEntry(_cardImageAndCounts, index, "card kind"))
        _OnImage.Invoke(kind->CardImage);
}

void ZuzuvoZidovCardData::SetAllCardImage() {
    // The remaining cards are listed by kind and the active slots are put in random order, which
    // is enough to mix the row. Counts 2, 0, 1 list the first image twice and the third once, and
    // three slots get them in a random arrangement.
    std::vector<std::shared_ptr<platform::Sprite>> left;
    for (const auto& kind : _cardImageAndCounts)
        for (int32_t n = 0; n < kind.Count; ++n) left.push_back(kind.CardImage);
    std::vector<std::pair<float, platform::Image*>> slots;
    for (const auto& image : _cardImages)
        if (image && image->sceneObject()->activeSelf()) slots.emplace_back(platform::Random::value(), image.get());
    std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (slots.size() > left.size()) Debug::LogError("ZuzuvoZidovCardData: more face-down slots than cards left");
    // Slots beyond the remaining cards keep the sprite they had.
    for (size_t j = 0; j < slots.size() && j < left.size(); ++j) slots[j].second->setSprite(left[j]);
}

// _waitEffect holds a single highlight, so call DespawnWaitCardEffect before showing another;
// otherwise the reference to the earlier one is replaced.
void ZuzuvoZidovCardData::ShowWaitCard(const std::string& name, int32_t index) {
    const auto* slot = ZuzuvoZidovCardsEntry(_cardImages, index, "face-down slot");
    if (!slot || !*slot || !_waitCardRoot) return;
    Effect* effect = SchemeSteps::SpawnAt(name, (*slot)->sceneObject()->transform(), _waitCardRoot.get());
    if (!effect) return;
    effect->Play();
    _waitEffect = effect;
}

void ZuzuvoZidovCardData::DespawnWaitCardEffect() {
    if (!_waitEffect) return;
    _waitEffect->Despawn();
    _waitEffect = nullptr;
}

// Uses Lower instead of UseCard, so restoring the deck raises no _OnUseCard for cards played
// before.
void ZuzuvoZidovCardData::InitUsed(const std::vector<int32_t>& results) {
    for (int32_t card : results) {
        if (card == -1) return;
        Lower(card);
    }
}

// ---- announcer ----

void ZuzuvoZidovManSoundController::PlayActionCountSound() {
    // _digit indexes the table directly, without the minus one of the score board, and stays 0
    // until SetData is called.
    if (const auto* sound = ZuzuvoZidovCardsEntry(_actionSounds, _digit, "digit sound"))
        _OnAudio.Invoke(sound->ActionCountAudio);
}

void ZuzuvoZidovManSoundController::PlayDigitPromptSound() {
    if (const auto* sound = ZuzuvoZidovCardsEntry(_actionSounds, _digit, "digit sound"))
        _OnAudio.Invoke(sound->ResultPromptAudio);
}

// Reads the record passed in, not the one kept by SetData, so it works without that call.
void ZuzuvoZidovManSoundController::PlayResultSound(const ZuzuvoZidovData& data) {
    if (const auto* clip = ZuzuvoZidovCardsEntry(_numberSounds, data.Result, "card sound")) _OnAudio.Invoke(*clip);
}

}  // namespace SlotModule
