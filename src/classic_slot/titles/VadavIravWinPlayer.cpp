/*
 * Plays one pick as a single coroutine. Play admits one run at a time and starts Sequence, which
 * reads the server's rounds, sets the clocks, opens the picked item, then steals and pays for each
 * win but the last and ends with the exit round. Effects go through a pair of helpers:
 * PlayEffectUnder starts one and ties its stop to a shared flag, and WaitAndDespawn waits on that
 * flag and gives the effect back. Prizes are added to GameProxy's response, while the response
 * given to Play is only handed on to _OnStop.
 */
#include "classic_slot/titles/VadavIravWinPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/SlotsMachineParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"

void VadavIravTimerController::Show(int32_t index) {
    if (_sprites.empty()) return;
    // a count above the clock's faces shows its first face, one below them its last
    _shown = std::clamp(index, 0, static_cast<int32_t>(_sprites.size()) - 1);
    if (_image) _image->setText(_sprites[static_cast<size_t>(_shown)]);
}

// The prize is matched in line bets: a prize of 100 on a bet of 50 over 25 lines has a line bet of
// 2, so the identity with Value 50 is returned. With no lines or no line bet the multiple is 0,
// which matches a Value of 0 or else falls back to the first identity. The pointer leads into the
// caller's vector and lasts only as long as its elements stay in place.
const VadavIravItemIdentity* VadavIravWinPlayer::PrizeIdentity(const std::vector<VadavIravItemIdentity>& identities,
                                                               double prize, double bet, int64_t lines) {
    if (identities.empty()) return nullptr;
    // a prize or a bet beyond 64 bits is the multiple of no identity: the first one stands
    const std::optional<int64_t> whole = AnswerValue::Whole(prize);
    const std::optional<int64_t> wholeBet = AnswerValue::Whole(bet);
    if (!whole || !wholeBet) return &identities.front();
    const int64_t lineBet = lines > 0 ? AnswerValue::Quotient(*wholeBet, lines).value_or(0) : 0;
    const int64_t times = lineBet > 0 ? AnswerValue::Quotient(*whole, lineBet).value_or(0) : 0;
    for (const auto& identity : identities)
        if (identity._Reflection.Value == times) return &identity;
    return &identities.front();
}

void VadavIravWinPlayer::Play(std::shared_ptr<SlotsResponse> response) {
    if (_Coroutine.isRunning()) return;
    // An index of 0 means no pick was made; Range leaves out its upper bound, so this draws 1, 2
    // or 3.
    if (_selectIndex == 0) _selectIndex = platform::Random::Range(1, 4);
    _Coroutine = StartCoroutine(Sequence(std::move(response)));
}

// The first entry with the rank wins; a rank without an entry raises no sound.
void VadavIravWinPlayer::PlayRankAudio(SymbolRank rank) {
    for (const auto& a : _audioWithRanks)
        if (a.Rank == rank) {
            _audioClipEvent.Invoke(a.Audio);
            return;
        }
}

namespace {

// A text of blanks alone becomes empty, so such an animation name counts as not set.
std::string VadavIravTrimmed(std::string text) {
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);
    return text;
}

// An item plays a state of its own state machine.
void VadavIravItemPlays(platform::SceneObject* item, const std::string& state) {
    if (auto* animator = item ? item->GetComponent<platform::Animator>() : nullptr) animator->Play(state);
}

}  // namespace

Effect* VadavIravWinPlayer::PlayEffectUnder(const std::string& name, platform::Transform* parent,
                                            std::shared_ptr<bool> stopped) {
    Effect* effect = nullptr;
    if (!name.empty() && parent && EffectPool::IsExist())
        effect = EffectPool::Instance()->GetEffect(name, parent, parent);  // on its parent, not the canvas's origin
    if (!effect) {
        *stopped = true;  // nothing to wait for
        return nullptr;
    }
    // The listener is added before Play so that a stop during Play is not lost. It holds the flag
    // by shared pointer because it can outlive the caller's frame.
    effect->OnStop().AddListener(this, [stopped] { *stopped = true; });
    effect->Play();
    return effect;
}

platform::Routine VadavIravWinPlayer::WaitAndDespawn(platform::Ref<Effect> effect, std::shared_ptr<bool> stopped,
                                                     std::string what) {
    co_await ClickBoundedWait([stopped, effect] { return *stopped || !effect; }, kVadavIravEffectWaitLimit,
                              "VadavIravWinPlayer: " + what);
    // Reached after a stop or at the time limit alike, so an effect that never reports its stop is
    // still given back.
    if (effect) effect->Despawn();
}

platform::Routine VadavIravWinPlayer::Sequence(std::shared_ptr<SlotsResponse> response) {
    const VadavIravBonusGameData data =
        BonusGameProxy::IsExist() ? BonusGameProxy::Instance()->VadavIravBonusGameData() : VadavIravBonusGameData{};
    SlotsResponse* current = GameProxy::IsExist() ? &GameProxy::Instance()->Response() : nullptr;
    // The setter takes any number, so the pick is clamped before it becomes an index: 2 gives 1,
    // and 7 gives 2.
    const size_t picked = static_cast<size_t>(std::clamp(_selectIndex, 1, 3) - 1);
    _OnPlay.Invoke();
    // the items not opened before show the others' look, the picked one too the first time
    for (const auto& item : _canSelecteItems)
        if (item && std::find(_selectedItems.begin(), _selectedItems.end(), item) == _selectedItems.end())
            VadavIravItemPlays(item.get(), "Other");

    // the clocks: the picked one at twice the server's rounds, the others at twice what they would give
    size_t other = 0;
    // showTimes has entries for the unpicked clocks only, hence its own counter: with clock 1
    // picked and showTimes {3, 4}, clock 0 gets 6 and clock 2 gets 8. A missing entry gives 0.
    for (size_t j = 0; j < _clocks.size(); ++j) {
        if (!_clocks[j]) continue;
        int32_t count = 0;
        if (j == picked)
            count = 2 * data.Times;
        else if (other < data.showTimes.size())
            count = 2 * data.showTimes[other++];
        // The start count must be set first, since InitClockSprite derives the face from it: 20
        // faces and a count of 10 show face 10.
        _clocks[j]->StartSecend(count);
        _clocks[j]->InitClockSprite();
        _clocks[j]->sceneObject()->SetActive(true);
    }
    platform::Ref<platform::SceneObject> item =
        picked < _canSelecteItems.size() ? _canSelecteItems[picked] : platform::Ref<platform::SceneObject>();
    // Without a child the root is null: the rounds then play no effects and wait for none, but the
    // prizes are still paid.
    _effectRoot = item && item->transform()->childCount() > 0 ? item->transform()->GetChild(0) : nullptr;
    // The list is kept between runs, so an item opened once is no longer sent to its "Other" state
    // by later runs.
    if (item && std::find(_selectedItems.begin(), _selectedItems.end(), item) == _selectedItems.end())
        _selectedItems.push_back(item);
    // the opening: the character appears on the item, the box opens, and the character's appearance ends
    const std::string box = VadavIravTrimmed(_boxAnimationName);
    // The character's appearance belongs to the opening, so an empty box name skips both. A stop
    // during the two pauses stays in the flag, and the last wait then ends at once.
    if (!box.empty()) {
        auto appeared = std::make_shared<bool>(false);
        platform::Ref<Effect> jack =
            PlayEffectUnder(_firstJackAnimationName, item ? item->transform() : nullptr, appeared);
        co_await platform::WaitForSeconds{_jackAppearWait};
        _audioClipEvent.Invoke(_boxOpenAudio);
        co_await platform::WaitForSeconds{_boxAnimationWait};
        VadavIravItemPlays(item.get(), box);
        co_await WaitAndDespawn(jack, appeared, "the character's appearance");
    }
    // SetSelectClockTime sets the position that ReduceSomeSecned counts on from; without it the
    // countdown would go on from the previous run's position.
    for (size_t j = 0; j < _clocks.size(); ++j) {
        if (!_clocks[j]) continue;
        if (j == picked)
            _clocks[j]->SetSelectClockTime();
        else
            _clocks[j]->sceneObject()->SetActive(false);
    }
    VadavIravTimerController* clock = picked < _clocks.size() ? _clocks[picked].get() : nullptr;
    const int64_t lines = _PayTableParameter ? static_cast<int64_t>(_PayTableParameter->PayLines().size()) : 0;
    // The last entry is the exit round, so five entries pay four prizes. Writing i + 1 on the left
    // keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < data.win.size(); ++i) {
        if (clock) clock->ReduceSomeSecned(1);
        const double prize = std::trunc(data.win[i]);  // whole units, whatever their size
        const VadavIravItemIdentity* identity = PrizeIdentity(_itemIdentity, prize, current ? current->Bet : 0, lines);
        // the character steals, then the prize shows and is paid
        auto stolen = std::make_shared<bool>(false);
        platform::Ref<Effect> steal = PlayEffectUnder(_jackStealingAnimationName, _effectRoot.get(), stolen);
        co_await WaitAndDespawn(steal, stolen, "the stealing");
        // The second step of the round: a clock that began on face 10 stands on 12 when the first
        // prize is paid.
        if (clock) clock->ReduceSomeSecned(1);
        auto shown = std::make_shared<bool>(false);
        platform::Ref<Effect> won =
            PlayEffectUnder(identity ? identity->_ItemEffectName : std::string(), _effectRoot.get(), shown);
        co_await platform::WaitForSeconds{_getPrizeWait};
        PlayRankAudio(identity ? identity->_Rank : SymbolRank::Zero);
        // Listeners run before the scores are raised, so the totals they read do not yet include
        // this prize.
        _OnWinPrize.Invoke(prize);
        if (current) {
            AnswerValue::Add<double>(current->CurrentScore, prize, "a total score");
            AnswerValue::Add<double>(current->TotalScore, prize, "a total score");
        }
        co_await WaitAndDespawn(won, shown, "a prize's effect");
    }
    // the exit round: the character steals once more and finds the exit
    auto stolen = std::make_shared<bool>(false);
    platform::Ref<Effect> steal = PlayEffectUnder(_jackStealingAnimationName, _effectRoot.get(), stolen);
    co_await WaitAndDespawn(steal, stolen, "the stealing");
    // The exit is found by its rank, not by a prize value; without such an identity no effect
    // plays and just the pause remains.
    const auto exit = std::find_if(_itemIdentity.begin(), _itemIdentity.end(),
                                   [](const VadavIravItemIdentity& id) { return id._Rank == SymbolRank::Exit; });
    auto ended = std::make_shared<bool>(false);
    platform::Ref<Effect> out =
        PlayEffectUnder(exit != _itemIdentity.end() ? exit->_ItemEffectName : std::string(), _effectRoot.get(), ended);
    co_await platform::WaitForSeconds{_getPrizeWait};
    PlayRankAudio(SymbolRank::Exit);
    co_await WaitAndDespawn(out, ended, "the exit's effect");
    if (clock) clock->sceneObject()->SetActive(false);
    // the character's farewell ends by itself
    const std::string finish = VadavIravTrimmed(_finishJackAnimationName);
    if (!finish.empty()) PlayEffectUnder(finish, _effectRoot.get(), std::make_shared<bool>(false));
    // The handle and the pick are cleared before _OnStop, so a listener can select and start the
    // next run from inside the event.
    _Coroutine = {};
    _selectIndex = 0;
    _OnStop.Invoke(response);
}
