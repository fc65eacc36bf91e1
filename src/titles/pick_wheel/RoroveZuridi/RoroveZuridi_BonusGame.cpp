/*
 * Plays a turn of the mirror pick with coroutines that fire events and animation triggers, then
 * wait on flags that callbacks raise. The player starts the picked mirror's reveal and the
 * figure's reaction side by side, then the unpicked reveals, then the closing. What is shown comes
 * from MirrorTurnResult, so the shared bonus response must hold the turn's result before
 * PlaySelectObj starts. Init has to run before a turn, because the turn uses up the count of
 * unpicked mirrors. The prize class works apart from this and adds a win to the running total in
 * that same response.
 */
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusGame.h"

#include <cmath>
#include <random>

#include "foundation/core/AnswerValue.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "slot/core/GameProxy.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidKeeper.h"

namespace RoroveZuridi {

using DidurArovid::KeeperBounded;

const ChooseResult& MirrorTurnResult() {
    static const ChooseResult kMirrorNoTurn{};
    // The reference points into the live response, or to a static empty result, so callers need no
    // null check. Fetch it again after a wait rather than keep it, as the response may have been
    // replaced by then.
    if (!GameProxy::IsExist() || !GameProxy::Instance()->SlotModule_BonusGameResponse()) return kMirrorNoTurn;
    return GameProxy::Instance()->SlotModule_BonusGameResponse()->BonusChooseData;
}

platform::RandomStream MirrorFreshStream() {
    std::random_device device;
    // The cast must come before the shift, since moving a 32-bit value by 32 bits is undefined.
    // One draw fills the upper half of the seed, the other the lower.
    return platform::RandomStream((static_cast<uint64_t>(device()) << 32) ^ device());
}

bool MirrorClickAnyEnabled(const std::vector<platform::Ref<platform::Button>>& buttons) {
    std::vector<platform::Button*> open;
    for (const auto& b : buttons)
        if (b && b->interactable() && b->sceneObject()->activeInHierarchy()) open.push_back(b.get());
    // Also keeps the index below from being taken out of an empty list.
    if (open.empty()) return false;
    open[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(open.size())))]->onClick().Invoke();
    return true;
}

// ---- a mirror ----

void RoroveZuridi_BonusGameItem::ItemInit() {
    // Hides the four pictures. The reveals don't touch these nodes themselves but fire the image
    // events, so their listeners decide what appears.
    for (auto* node : {&_SelectQueen, &_SelectPrincess, &_NonSelectQueen, &_NonSelectPrincess})
        if (*node) (*node)->SetActive(false);
}

platform::Routine RoroveZuridi_BonusGameItem::PlaySelect() {
    // Cleared before the trigger goes out; a stop left over from an earlier reveal would otherwise
    // end the wait below at once.
    _CurrentEffectStop = false;
    const ChooseResult& turn = MirrorTurnResult();
    if (turn.Result == kMirrorPrincess)
        _SelectItemImageShow.SelectPrincess.Invoke();
    else
        _SelectItemImageShow.SelectQueen.Invoke();
    _ItemScore.Invoke(turn.Win);
    if (_Animator) _Animator->SetTrigger("Select");
    co_await platform::WaitUntil{KeeperBounded([this] { return _CurrentEffectStop; }, _MaxWaitSeconds, "a mirror")};
    _EffectOnStop.Invoke();
}

platform::Routine RoroveZuridi_BonusGameItem::PlayNonSelect(int32_t Index) {
    _CurrentEffectStop = false;
    const ChooseResult& turn = MirrorTurnResult();
    // Index counts the unpicked mirrors, not the places in the player's list, because the remain
    // lists leave the picked one out.
    const auto k = static_cast<size_t>(Index);
    if (turn.RemainId && k < turn.RemainId->size()) {
        if ((*turn.RemainId)[k] == kMirrorPrincess)
            _NonSelectItemImageShow.SelectPrincess.Invoke();
        else
            _NonSelectItemImageShow.SelectQueen.Invoke();
    }
    if (turn.RemainWin && k < turn.RemainWin->size()) _ItemScore.Invoke((*turn.RemainWin)[k]);
    if (_Animator) _Animator->SetTrigger("NonSelect");
    co_await platform::WaitUntil{KeeperBounded([this] { return _CurrentEffectStop; }, _MaxWaitSeconds, "a mirror")};
    _NonSelectEffectOnStop.Invoke();
}

// ---- the turn ----

void RoroveZuridi_BonusGamePlayer::Awake() {
    // Turns the fraction into a threshold for draws of 0 to 999: 0.25 gives 250, so 250 of 1000
    // draws look around. Done before the early return, so it holds without a root too.
    LookAroundProb = static_cast<int32_t>(QueenLookAroundProb * 1000.0f);
    if (!_BonusItemRoot) return;
    for (auto* item : _BonusItemRoot->sceneObject()->GetComponentsInChildren<RoroveZuridi_BonusGameItem>(true)) {
        // The three lists run in parallel: one index means the same mirror in each. A mirror
        // lacking an animator or button still takes its slot, which is why users of those lists
        // check for null.
        _ListMirror_BonusGameItem.push_back(item);
        _ListItemAnimator.push_back(item->sceneObject()->GetComponent<platform::Animator>());
        _ListItemButton.push_back(item->sceneObject()->GetComponent<platform::Button>());
    }
}

void RoroveZuridi_BonusGamePlayer::Init() {
    SelectItemCount = 1;
    // Counted down during the turn. Without a new Init it would still be at zero, and the next
    // turn would skip the unpicked reveals. An empty list gives -1, which the waits treat like
    // zero.
    NonSelectItemCount = static_cast<int32_t>(_ListMirror_BonusGameItem.size()) - 1;
    for (auto& m : _ListMirror_BonusGameItem)
        if (m) m->ItemInit();
    _ResetStart = false;
}

platform::Routine RoroveZuridi_BonusGamePlayer::PlaySelectObj() {
    _SelectObjEffectStop = false;
    _QueenEffectStop = false;
    // An unset index of -1 becomes a huge unsigned number and fails the range check. The stop flag
    // is then raised by hand, so the turn goes on without a reveal.
    const auto picked = static_cast<size_t>(_selectItemIndex);
    if (picked < _ListMirror_BonusGameItem.size() && _ListMirror_BonusGameItem[picked]) {
        auto& mirror = _ListMirror_BonusGameItem[picked];
        mirror->StartCoroutine(mirror->PlaySelect());
    } else {
        _SelectObjEffectStop = true;
    }
    StartCoroutine(QueenSetTrigger());
    // The mirror's own limit is 10 seconds by default against 15 here, so a stuck mirror gives up
    // and fires its stop event first. Keep that order when changing either.
    co_await platform::WaitUntil{
        KeeperBounded([this] { return _SelectObjEffectStop; }, _MaxWaitSeconds, "the picked mirror")};
    if (NonSelectItemCount > 0) {
        const ChooseResult& turn = MirrorTurnResult();
        // Takes the shorter list, so a revealed mirror has both content and prize. With four
        // mirrors, three prizes and two contents, given is 2: two mirrors open, and the third
        // lowers the count from 3 to 2.
        const int32_t given = static_cast<int32_t>(
            std::min(turn.RemainId ? turn.RemainId->size() : 0, turn.RemainWin ? turn.RemainWin->size() : 0));
        int32_t k = 0;
        for (auto& m : _ListMirror_BonusGameItem) {
            // The pick was looked up by list position but is skipped here by the mirror's own
            // index, so the two must agree.
            if (!m || m->_selectItemIndex == _selectItemIndex) continue;
            if (k < given)
                m->StartCoroutine(m->PlayNonSelect(k));
            else
                --NonSelectItemCount;  // nothing given for this mirror: it stays closed
            ++k;
        }
    }
    // Needs ReduceNonSelectEffectPlayCount to be called once for each mirror revealed above.
    co_await platform::WaitUntil{KeeperBounded([this] { return NonSelectItemCount <= 0 && _QueenEffectStop; },
                                               _MaxWaitSeconds, "the mirrors and the queen")};
    _ResetMirror.Invoke();
    co_await platform::WaitUntil{KeeperBounded([this] { return _ResetStart; }, _MaxWaitSeconds, "the closing")};
    _SelectObjEffectOnStop.Invoke();
}

platform::Routine RoroveZuridi_BonusGamePlayer::QueenSetTrigger() {
    // Kept as a value across the delay, so sound and figure agree even if the response changes
    // meanwhile.
    const bool goesOn = MirrorTurnResult().Next >= 1;
    (goesOn ? _SelectQueenAudio : _SelectPrincessAudio).Invoke();
    co_await platform::WaitForSeconds{_WaitQueenAudioTime};
    (goesOn ? _SelectQueen : _SelectPrincess).Invoke();
}

void RoroveZuridi_BonusGamePlayer::ResetTriggerOrEnd() {
    // On the last turn this releases both waits of PlaySelectObj together; with turns left, the
    // flags stay as they are.
    if (MirrorTurnResult().Next < 1) {
        _SelectObjEffectStop = true;
        _QueenEffectStop = true;
    }
}

void RoroveZuridi_BonusGamePlayer::_ResetTrigger() {
    StartCoroutine(ResetTrigger());
}

platform::Routine RoroveZuridi_BonusGamePlayer::ResetTrigger() {
    _ResetStart = false;
    if (MirrorTurnResult().Next > 0) {
        co_await platform::WaitForSeconds{_WaitMriiorOpenTime};
        for (auto& a : _ListItemAnimator)
            if (a) a->SetTrigger("Reset");
    }
    // Raised on the last turn as well, where no mirror closes, or PlaySelectObj would sit out its
    // full limit.
    _ResetStart = true;
}

void RoroveZuridi_BonusGamePlayer::ButtonMaskActive(bool State) {
    if (_ButtonMask) _ButtonMask->SetActive(State);
}

void RoroveZuridi_BonusGamePlayer::QueenRandTrigger() {
    if (QueenLooksAround(random_.Range(0, 1000)))
        _QueenLookAround.Invoke();
    else
        _QueenIdle.Invoke();
}

void RoroveZuridi_BonusGamePlayer::AutoChooseRound() {
    MirrorClickAnyEnabled(_ListItemButton);
}

// ---- the prize ----

void RoroveZuridi_BonusGamePayResultPlayer::WinAddToTotalWin(const Bonus& response) {
    if (!response) return;
    // summed as fractions, then cut whole: a part beyond 64 bits (1e300), or a sum past them, is no prize
    double total = 0;
    if (GameProxy::IsExist() && GameProxy::Instance()->SlotModule_BonusGameResponse()) {
        auto& bonus = *GameProxy::Instance()->SlotModule_BonusGameResponse();
        // Changes the shared response, so a second call for the same win counts it twice. The
        // stored total keeps its fraction: 10.6 plus 5 stays 15.6 there, while 15 goes on to the
        // prize.
        AnswerValue::Add<double>(bonus.TotalScore, static_cast<double>(response->BonusChooseData.Win), "a total score");
        total = std::floor(bonus.TotalScore);
    }
    if (GameProxy::IsExist())
        if (const auto& spin = GameProxy::Instance()->SlotModule_Response())
            AnswerValue::Add<double>(total, std::floor(spin->CurrentScore), "a round's win");
    // A sum that doesn't fit a whole number is sent as 0 here, while the double event still gets
    // the sum itself.
    _OnWinPrize.Invoke(AnswerValue::Whole(total).value_or(0));
    _OnDoubleWinPrize.Invoke(static_cast<double>(total));
    _OnStop.Invoke(response);
}

}  // namespace RoroveZuridi
