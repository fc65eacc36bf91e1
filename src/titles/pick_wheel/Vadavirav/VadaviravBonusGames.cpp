/*
 * Runs three picking games, with treasure boxes, doors and cloths, as steps set off by named
 * messages. A game asks for a round through _OnCallNext, then reads the pick from the bonus
 * response held by GameProxy: Win is shown and added to TotalScore, and a nonzero Exit takes the
 * closing branch. The chosen index kept in the player ties the steps together, so it has to be set
 * before the opening and prize steps run. VadaviravState turns an animator state's entry, end and
 * exit into messages to the object that holds the animator.
 */
#include "titles/pick_wheel/Vadavirav/VadaviravBonusGames.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/BoundedWait.h"
#include "titles/TitleAmounts.h"
#include "titles/pick_wheel/Vadavirav/VadaviravBonusGameController.h"

namespace {

// The reference points into the bonus response, so read it at once and do not keep it across a
// co_await. Without a response a static default pick is returned, which spares callers a null
// check.
const ChooseResult& VadaviravGamesPick() {
    static const ChooseResult kVadaviravGamesNoPick;
    auto bonus = VadaviravBonusInPlay();
    return bonus ? bonus->BonusChooseData : kVadaviravGamesNoPick;
}

void VadaviravGamesPlay(const platform::Ref<platform::Animator>& a, const char* state) {
    if (a) a->Play(state, 0, 0.0f);
}

void VadaviravGamesClick(platform::SceneObject* holder) {
    if (!holder) return;
    if (auto* button = holder->GetComponentInChildren<platform::Button>(true)) button->onClick().Invoke();
}

}  // namespace

std::shared_ptr<SlotModule::SlotModule_BonusResponse> VadaviravBonusInPlay() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
}

// ---- the treasure game ----

VadaviravJackAPlayer::VadaviravJackAPlayer() {
    RegisterMessage("Begin", [this] { Begin(); });
    RegisterMessage("End", [this] { End(); });
    RegisterMessage("OpenTreasures", [this] { OpenTreasures(); });
    RegisterMessage("WinPrize", [this] { WinPrize(); });
    RegisterMessage("GiantUp", [this] { GiantUp(); });
    RegisterMessage("GameEnd", [this] { GameEnd(); });
    RegisterMessage("PlayTimeAudio", [this] { PlayTimeAudio(); });
}

// ReconnectRound raises the flag to make the next Init skip _OnStart; lowering it here lets the
// Init after that start normally.
void VadaviravJackAPlayer::Init() {
    if (!isSceneInitializing) _OnStart.Invoke();
    isSceneInitializing = false;
}

void VadaviravJackAPlayer::ShowClock(platform::Image* image, int32_t face) {
    if (!image) return;
    if (face < 0 || static_cast<size_t>(face) >= clocks.size()) {
        Debug::LogError("VadaviravJackAPlayer: no clock face " + std::to_string(face));
        return;
    }
    image->setSprite(clocks[static_cast<size_t>(face)]);
}

// Needs _TreasureIndex set first, since that box gets the real clock and the others get decoys.
// With rounds 5, _PlayTime is 10 and the chosen clock shows face 11, the face CountDown starts
// from. If no box matches, _PlayTime, _Times and _WinText keep their old values.
void VadaviravJackAPlayer::LayOut(int32_t rounds) {
    float chosenX = 0;
    for (size_t i = 0; i < Treasures.size(); ++i) {
        const auto& box = Treasures[i];
        if (!box) continue;
        VadaviravGamesPlay(box, "BoxIdleAnimation");
        platform::Image* clock = i < timer.size() ? timer[i].get() : nullptr;
        if (clock) clock->setColor(platform::Color::white());
        if (static_cast<int32_t>(i) == _TreasureIndex) {
            _PlayTime = 2 * rounds;
            _Times = clock;
            _WinText = box->sceneObject()->GetComponentInChildren<platform::Text>(true);
            ShowClock(clock, 2 * rounds + 1);
            chosenX = box->transform()->localPosition().x;
        } else {
            const int32_t b = platform::Random::Range(1, 27);
            // Decoys take even faces, 2 * b for b from 1 to 26. A draw equal to the real rounds
            // moves on by 4, so with rounds 5 a draw of 5 shows face 14, not 10.
            ShowClock(clock, b == rounds ? 2 * b + 4 : 2 * b);
        }
        if (auto* button = box->sceneObject()->GetComponentInChildren<platform::Button>(true))
            button->setInteractable(false);
    }
    transform()->setLocalPosition({chosenX, -117.0f, 0.0f});
    if (transform()->childCount() > 0)
        if (auto* image = transform()->GetChild(0)->sceneObject()->GetComponent<platform::Image>())
            image->setColor(platform::Color::white());
    if (auto* own = GetComponent<platform::Animator>()) own->setEnabled(true);
}

void VadaviravJackAPlayer::JackSelect() {
    _SelectItem.Invoke(_TreasureIndex);
    const auto& main = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    LayOut(main && !main->FeatureGameResult.empty() ? main->FeatureGameResult[0].PlayTimes : 0);
}

void VadaviravJackAPlayer::Begin() {
    _OnCallNext.Invoke(VadaviravBonusInPlay());
    StartCoroutine(CheckResult());
}

// The animator stands still until the controller reports the round done or is gone, at most
// _MaxWaitSeconds. A nonzero Exit then triggers "End"; otherwise a random trigger from "0" to "4"
// picks the next motion. The animator is tested again after the wait because it may be gone by
// then.
platform::Routine VadaviravJackAPlayer::CheckResult() {
    auto* own = GetComponent<platform::Animator>();
    platform::Ref<platform::Animator> animator = own;
    if (own) own->setEnabled(false);
    platform::Ref<VadaviravBonusGameController> controller = _bonusGameController;
    co_await SlotBoundedWait([controller] { return !controller || controller->IsApiDone(); }, _MaxWaitSeconds);
    if (!animator) co_return;
    animator->setEnabled(true);
    if (VadaviravGamesPick().Exit != 0)
        animator->SetTrigger("End");
    else
        animator->SetTrigger(std::to_string(platform::Random::Range(0, 5)));
    if (_WinText) _WinText->setText("");
}

void VadaviravJackAPlayer::End() {
    for (size_t i = 0; i < Treasures.size(); ++i)
        if (static_cast<int32_t>(i) != _TreasureIndex) VadaviravGamesPlay(Treasures[i], "BoxIdleAnimation");
    StartCoroutine(CountDown());
}

// Steps the chosen clock from _PlayTime + 1 down to face 1. With _PlayTime 10 that is 11 faces of
// 0.7 seconds, at least 7.7 seconds in all. The wait inside the loop holds the clock on its face
// while a round is still out.
platform::Routine VadaviravJackAPlayer::CountDown() {
    platform::Ref<VadaviravBonusGameController> controller = _bonusGameController;
    for (int32_t k = _PlayTime + 1; k >= 1; --k) {
        co_await SlotBoundedWait([controller] { return !controller || controller->IsApiDone(); }, _MaxWaitSeconds);
        ShowClock(_Times.get(), k);
        co_await platform::WaitForSeconds{0.7f};
    }
}

void VadaviravJackAPlayer::OpenTreasures() {
    _SelectItem.Invoke(_TreasureIndex);
    if (_TreasureIndex >= 0 && static_cast<size_t>(_TreasureIndex) < Treasures.size())
        VadaviravGamesPlay(Treasures[static_cast<size_t>(_TreasureIndex)], "BoxOpenAnimation");
    for (const auto& clock : timer)
        if (clock && clock.get() != _Times.get()) clock->sceneObject()->SetActive(false);
}

// The sound goes by the win in whole bets. A win of 450 on a bet of 20 is 22 bets, so sound 2; 199
// on 20 is 9, so sound 0. A bet under 1 has the whole part 0 and takes sound 0 too, which avoids a
// division by zero.
size_t VadaviravJackAPlayer::PrizeSound(int64_t win, double bet) {
    // a bet with no whole part in 64 bits (1e300, not finite) plays the smallest sound
    const int64_t whole = AnswerValue::Whole(bet).value_or(0);
    const int64_t ratio = whole <= 0 ? 0 : AnswerValue::Quotient(win, whole).value_or(0);
    return ratio < 10 ? 0 : ratio < 20 ? 1 : ratio < 30 ? 2 : 3;
}

void VadaviravJackAPlayer::WinPrize() {
    const int64_t w = VadaviravGamesPick().Win;
    const auto& main = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    const size_t sound = PrizeSound(w, main ? main->Bet : 0);
    if (_audioSource && sound < _audios.size()) _audioSource->PlayOneShot(_audios[sound]);
    if (_WinText) ShowTitleAmount(*_WinText, w);
    // Listeners run before TotalScore grows, so during the event the response still holds the old
    // total.
    _OnTotlaWin.Invoke(static_cast<double>(w));
    if (auto bonus = VadaviravBonusInPlay())
        AnswerValue::Add<double>(bonus->TotalScore, static_cast<double>(w), "a round's win");
}

void VadaviravJackAPlayer::GameEnd() {
    _OnGameEnd.Invoke(VadaviravBonusInPlay());
}

void VadaviravJackAPlayer::AutoSelect() {
    if (Treasures.empty()) return;
    const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(Treasures.size())));
    if (Treasures[at]) VadaviravGamesClick(Treasures[at]->sceneObject());
    if (_timesText) _timesText->setText("");
}

void VadaviravJackAPlayer::PlayTimeAudio() {
    // Alpha 0 hides the clocks without switching their objects off; LayOut shows them again by
    // setting white.
    for (const auto& clock : timer)
        if (clock) clock->setColor(platform::Color{1, 1, 1, 0});
    if (_audioSource && _audios.size() > 4) _audioSource->PlayOneShot(_audios[4]);
}

// Rebuilds the chosen box from the last roll. "selectedItemList" and "rounds" run in parallel by
// box: [0, 1, 0] with [3, 5, 8] restores box 1 with 5 rounds. The flag turns away a second call
// until Init lowers it; missing lists lower it at once, so that Init starts the scene as usual.
void VadaviravJackAPlayer::ReconnectRound(const platform::Json& lastRounds) {
    if (isSceneInitializing) return;
    isSceneInitializing = true;
    const platform::Json* bg = nullptr;
    if (lastRounds.is_object() && lastRounds.contains("symbolRecord") && lastRounds["symbolRecord"].is_object() &&
        lastRounds["symbolRecord"].contains("bg") && lastRounds["symbolRecord"]["bg"].is_object())
        bg = &lastRounds["symbolRecord"]["bg"];
    auto list = [bg](const char* key) -> const platform::Json* {
        if (!bg || !bg->contains(key) || !(*bg)[key].is_array()) return nullptr;
        return &(*bg)[key];
    };
    const platform::Json* rounds = list("rounds");
    const platform::Json* selected = list("selectedItemList");
    if (!rounds || !selected) {
        isSceneInitializing = false;
        return;
    }
    for (size_t i = 0; i < selected->size(); ++i) {
        const auto& s = (*selected)[i];
        if (!s.is_number() || AnswerValue::Of<int64_t>(s).value_or(0) != 1) continue;
        const std::optional<int32_t> boxRounds =
            i < rounds->size() && (*rounds)[i].is_number() ? AnswerValue::Of<int32_t>((*rounds)[i]) : std::nullopt;
        if (!boxRounds) {
            Debug::LogError("VadaviravJackAPlayer: the last roll has no rounds of box " + std::to_string(i));
            continue;
        }
        ReconnecyData(*boxRounds, static_cast<int32_t>(i));
    }
}

void VadaviravJackAPlayer::ReconnecyData(int32_t rounds, int32_t selectItem) {
    _OnReConnect.Invoke();
    // The index is set before LayOut, which finds the chosen box by it.
    _TreasureIndex = selectItem;
    _SelectItem.Invoke(selectItem);
    LayOut(rounds);
}

// ---- the door game ----

VadaviravJackPlayer::VadaviravJackPlayer() {
    // VadaviravState sends the first three names as text, so these strings, the spelling
    // "AnimationeExit" included, have to stay equal to the ones there.
    RegisterMessage("AnimationStart", [this] { AnimationStart(); });
    RegisterMessage("AnimationEnd", [this] { AnimationEnd(); });
    RegisterMessage("AnimationeExit", [this] { AnimationeExit(); });
    RegisterMessage("JackReady", [this] { JackReady(); });
    RegisterMessage("JackStartSteal", [this] { JackStartSteal(); });
    RegisterMessage("JackSelect", [this] { JackSelect(); });
    RegisterMessage("ShowWinPrize", [this] { ShowWinPrize(); });
    RegisterMessage("GameEnd", [this] { GameEnd(); });
}

// _spendTime is the distance covered per call, not a time. From 100 units away with _spendTime 5,
// f is 0.05 and the object moves 5 units. Within one step of the target it is placed right on it,
// which prevents overshoot.
void VadaviravJackPlayer::Update() {
    if (!_startMove || !_jackobj) return;
    platform::Vector3 at = _jackobj->localPosition();
    const platform::Vector3 d{_endPos.x - at.x, _endPos.y - at.y, _endPos.z - at.z};
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (distance <= _spendTime || distance == 0) {
        at = _endPos;
    } else {
        const float f = _spendTime / distance;
        at = {at.x + d.x * f, at.y + d.y * f, at.z + d.z * f};
    }
    _jackobj->setLocalPosition(at);
    const platform::Vector3 left{_endPos.x - at.x, _endPos.y - at.y, _endPos.z - at.z};
    if (left.x * left.x + left.y * left.y + left.z * left.z < 1e-10f) {
        // The flag is lowered before the event so that a listener may start the next move; lowered
        // afterwards, it would cancel that move.
        _startMove = false;
        _OnStop.Invoke();
    }
}

void VadaviravJackPlayer::MoveTo(platform::Vector3 target) {
    _endPos = target;
    PlayRunAudio();
    _startMove = true;
}

void VadaviravJackPlayer::SetInitState(const platform::Json& lastRoll) {
    (void)lastRoll;
    SetInitState();
}

void VadaviravJackPlayer::SetInitState() {
    if (isInit) {
        _OnInit.Invoke();
        return;
    }
    if (_jackobj) _jackobj->setLocalPosition({0, 0, 0});
    _OnBack.Invoke();
}

void VadaviravJackPlayer::AnimationStart() {
    MoveTo({_EndX, 0, 0});
}
void VadaviravJackPlayer::StartMove() {
    MoveTo({_EndX, 0, 0});
}

// The sound depends on the state layer 0 is in at the moment of the call, so a move begun in
// another state is silent.
void VadaviravJackPlayer::PlayRunAudio() {
    auto* own = GetComponent<platform::Animator>();
    if (own && own->GetCurrentAnimatorStateInfo(0).IsName("JackArrivalAnimation")) _OnPlayRunAudio.Invoke();
}

void VadaviravJackPlayer::JackBackCenter() {
    // This step length stays in force for later moves until it is set again, as Steal does with 5.
    _spendTime = 11;
    MoveTo({50, 0, 0});
}

// A nonzero Exit plays the burning and asks for no further round. Otherwise _IsApiFinish is
// lowered before Steal starts, because Steal raises the request and an answer given at once must
// not be wiped.
void VadaviravJackPlayer::JackSelect() {
    auto* own = GetComponent<platform::Animator>();
    if (VadaviravGamesPick().Exit != 0) {
        if (own) own->Play("JackBurnAnimation", 0, 0.0f);
        _OnJackBurn.Invoke();
        return;
    }
    if (_jackhide) {
        _jackhide->transform()->setLocalPosition({_EndX, -127.0f, 0});
        if (auto* hide = _jackhide->GetComponent<platform::Animator>()) hide->Play("JackHide", 0, 0.0f);
    }
    _IsApiFinish = false;
    StartCoroutine(Steal());
}

// The round is asked for first, so its answer can arrive during the 2.5 seconds before the hiding
// figure is frozen. The figure then stays frozen until _IsApiFinish or the time limit. After a
// timeout the error is logged and the run to x -255 goes ahead, so the scene does not hang.
platform::Routine VadaviravJackPlayer::Steal() {
    _OnCallNext.Invoke(VadaviravBonusInPlay());
    co_await platform::WaitForSeconds{2.5f};
    platform::Ref<platform::Animator> hide = _jackhide ? _jackhide->GetComponent<platform::Animator>() : nullptr;
    if (hide) hide->setEnabled(false);
    bool held = false;
    co_await SlotBoundedWait([this] { return _IsApiFinish; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("VadaviravJackPlayer: the steal's result never came");
    if (hide) hide->setEnabled(true);
    _endPos = {-255.0f, 0, 0};
    PlayRunAudio();
    _spendTime = 5;
    _startMove = true;
    if (auto* own = GetComponent<platform::Animator>()) own->Play("JackArrivalAnimation", 0, 0.0f);
}

void VadaviravJackPlayer::ShowWinPrize() {
    const int64_t win = VadaviravGamesPick().Win;
    _OnWinText.Invoke(std::to_string(win));
    _OnTotalWinText.Invoke(static_cast<double>(win));
    if (auto bonus = VadaviravBonusInPlay())
        AnswerValue::Add<double>(bonus->TotalScore, static_cast<double>(win), "a round's win");
}

void VadaviravJackPlayer::GameEnd() {
    _OnGameEnd.Invoke(VadaviravBonusInPlay());
}

void VadaviravJackPlayer::ButtonIdle() {
    for (const auto& door : _Buttons) VadaviravGamesPlay(door, "DoorIdleAnimation");
}

void VadaviravJackPlayer::ButtonFlash() {
    for (const auto& door : _Buttons)
        if (door) door->SetTrigger("Select");
}

// Counts on from k by a and wraps past the last door: with 5 doors, k 3 and a 2 give 5, which
// becomes 0. One subtraction is enough while k is below doors and a is at most doors; a from 1 to
// doors - 1 gives a door other than k.
int32_t VadaviravJackPlayer::FireDoor(int32_t k, int32_t a, int32_t doors) {
    const int32_t f = k + a;
    return f >= doors ? f - doors : f;
}

// On an exit the fire is behind the chosen door, and no other door opens. Otherwise the fire goes
// 1 to 3 doors further on, and that door opens along with the chosen one. With 5 doors, a pick of
// 4 and a draw of 2, doors 4 and 1 open.
void VadaviravJackPlayer::OpenDoor() {
    const auto doors = static_cast<int32_t>(_Buttons.size());
    const int32_t k = _buttonIndex;
    if (k < 0 || k >= doors) {
        Debug::LogError("VadaviravJackPlayer: no door " + std::to_string(k));
        return;
    }
    const bool exit = VadaviravGamesPick().Exit != 0;
    if (exit) _OnBurn.Invoke();
    const int32_t fire = exit ? k : FireDoor(k, platform::Random::Range(1, 4), doors);
    for (int32_t i = 0; i < doors; ++i) {
        const auto& door = _Buttons[static_cast<size_t>(i)];
        if (!door) continue;
        if (i == k || i == fire)
            door->SetTrigger("Open");
        else
            VadaviravGamesPlay(door, "DoorIdleAnimation");
    }
    if (_fire && _Buttons[static_cast<size_t>(fire)])
        _fire->setLocalPosition({_Buttons[static_cast<size_t>(fire)]->transform()->localPosition().x, -127.0f, 0});
}

void VadaviravJackPlayer::AutoSelece() {
    if (_Buttons.empty()) return;
    const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(_Buttons.size())));
    if (_Buttons[at]) VadaviravGamesClick(_Buttons[at]->sceneObject());
    if (Timer) Timer->setText("");
}

// ---- the cloth game ----

VadaviravJackCPlayer::VadaviravJackCPlayer() {
    RegisterMessage("OpenCloth", [this] { OpenCloth(); });
    RegisterMessage("WinPrize", [this] { WinPrize(); });
    RegisterMessage("TakeCloth", [this] { TakeCloth(); });
    RegisterMessage("HideMaskCltoh", [this] { HideMaskCltoh(); });
    RegisterMessage("JackStartSteal", [this] { JackStartSteal(); });
    RegisterMessage("End", [this] { End(); });
    RegisterMessage("GameEnd", [this] { GameEnd(); });
    RegisterMessage("PlayVineUp", [this] { PlayVineUp(); });
    RegisterMessage("PlayVineDown", [this] { PlayVineDown(); });
}

void VadaviravJackCPlayer::Start() {
    // The order is made for the number of cloths at this point, so Cloths has to be filled before
    // Start. AutoSelece walks it.
    randarr = PickOrder(static_cast<int32_t>(Cloths.size()), [](int32_t n) { return platform::Random::Range(0, n); });
}

void VadaviravJackCPlayer::ClothesIndex(int32_t v) {
    _ClothesIndex = v;
    _SelectItem.Invoke(v);
}

platform::Animator* VadaviravJackCPlayer::MaskAnimator() const {
    return _MaskAnimator.get();
}
// OpenCloth, WinPrize and TakeCloth act on this animator and HideMaskCltoh spares it, so it has to
// be the chosen cloth before those steps run.
void VadaviravJackCPlayer::MaskAnimator(platform::Animator* a) {
    _MaskAnimator = a;
}

void VadaviravJackCPlayer::OpenCloth() {
    if (_MaskAnimator) _MaskAnimator->SetTrigger("ClothOpen");
}

void VadaviravJackCPlayer::WinPrize() {
    const ChooseResult& pick = VadaviravGamesPick();
    if (_ClothesIndex >= 0 && static_cast<size_t>(_ClothesIndex) < ScoreTexts.size() &&
        ScoreTexts[static_cast<size_t>(_ClothesIndex)])
        ScoreTexts[static_cast<size_t>(_ClothesIndex)]->setText(std::to_string(pick.Win));
    _OnTotlaWin.Invoke(static_cast<double>(pick.Win));
    if (auto bonus = VadaviravBonusInPlay())
        AnswerValue::Add<double>(bonus->TotalScore, static_cast<double>(pick.Win), "a round's win");
    // This take is counted before the branch, and TakeCloth later reads the same count. An exit
    // after six earlier takes makes it 7: "Sing" is triggered and GameEnd follows in 2 seconds. An
    // exit on the third take triggers "Scream" instead.
    _TakeNo += 1;
    if (pick.Exit != 0) {
        if (_TakeNo > 6) {
            if (_MaskAnimator) _MaskAnimator->SetTrigger("Sing");
            _OnSing.Invoke();
            StartCoroutine(Later(2.0f, 0));
        } else {
            if (_MaskAnimator) _MaskAnimator->SetTrigger("Scream");
            _OnScream.Invoke();
        }
        return;
    }
    if (_MaskAnimator) _MaskAnimator->SetTrigger(std::to_string(platform::Random::Range(0, 6)));
    _OnTack.Invoke();
}

// A what of 0 ends the game after the delay; another value raises _OnGiantUpAudio.
platform::Routine VadaviravJackCPlayer::Later(float seconds, int32_t what) {
    co_await platform::WaitForSeconds{seconds};
    if (what == 0)
        GameEnd();
    else
        _OnGiantUpAudio.Invoke();
}

// Switching the cloth off marks it as taken: AutoSelece and HideMaskCltoh pass over inactive
// cloths. The limit of 6 matches the "Scream" branch of WinPrize, so _OnGiantUp is not raised
// after the singing end.
void VadaviravJackCPlayer::TakeCloth() {
    if (_MaskAnimator) _MaskAnimator->sceneObject()->SetActive(false);
    if (_ClothesIndex >= 0 && static_cast<size_t>(_ClothesIndex) < ScoreTexts.size() &&
        ScoreTexts[static_cast<size_t>(_ClothesIndex)])
        ScoreTexts[static_cast<size_t>(_ClothesIndex)]->sceneObject()->SetActive(false);
    if (VadaviravGamesPick().Exit > 0 && _TakeNo <= 6) {
        _OnGiantUp.Invoke();
        StartCoroutine(Later(1.1f, 1));
    }
}

void VadaviravJackCPlayer::HideMaskCltoh() {
    for (const auto& cloth : Cloths)
        if (cloth && cloth.get() != _MaskAnimator.get() && cloth->sceneObject()->activeSelf())
            VadaviravGamesPlay(cloth, "MaskHideAnimation");
}

void VadaviravJackCPlayer::JackStartSteal() {
    transform()->setLocalPosition({_JackPosX, _JackPosY, 0});
    if (auto* own = GetComponent<platform::Animator>()) own->SetTrigger("In");
    _OnCallNext.Invoke(VadaviravBonusInPlay());
}

// After an exit no countdown is raised. Otherwise the cloths that HideMaskCltoh sent into
// "MaskHideAnimation" are brought back, and the state test leaves the rest undisturbed.
void VadaviravJackCPlayer::End() {
    if (VadaviravGamesPick().Exit != 0) return;
    _OnCountDown.Invoke();
    for (const auto& cloth : Cloths)
        if (cloth && cloth->GetCurrentAnimatorStateInfo(0).IsName("MaskHideAnimation"))
            VadaviravGamesPlay(cloth, "MaskAnimation");
}

void VadaviravJackCPlayer::GameEnd() {
    _OnGameEnd.Invoke(VadaviravBonusInPlay());
}

// Takes the first cloth in randarr that is still active: with the order 2, 0, 1 and cloth 2 taken,
// cloth 0 is clicked. With no cloth left nothing is clicked, but the time text is still cleared.
void VadaviravJackCPlayer::AutoSelece() {
    for (int32_t i : randarr) {
        if (i < 0 || static_cast<size_t>(i) >= Cloths.size() || !Cloths[static_cast<size_t>(i)]) continue;
        platform::SceneObject* cloth = Cloths[static_cast<size_t>(i)]->sceneObject();
        if (!cloth->activeSelf()) continue;
        VadaviravGamesClick(cloth);
        break;
    }
    if (_times) _times->setText("");
}

// Switches off the cloths marked 1 in the last roll: [1, 0, 1] leaves cloth 1 in play. A missing
// or wrongly typed level of the record returns with the scene unchanged.
void VadaviravJackCPlayer::InitState(const platform::Json& lastRoll) {
    if (!lastRoll.is_object() || !lastRoll.contains("symbolRecord") || !lastRoll["symbolRecord"].is_object()) return;
    const auto& record = lastRoll["symbolRecord"];
    if (!record.contains("bg") || !record["bg"].is_object() || !record["bg"].contains("selectedItemList")) return;
    const auto& list = record["bg"]["selectedItemList"];
    if (!list.is_array()) return;
    for (size_t i = 0; i < list.size() && i < Cloths.size(); ++i)
        if (list[i].is_number() && AnswerValue::Of<int64_t>(list[i]).value_or(0) == 1 && Cloths[i])
            Cloths[i]->sceneObject()->SetActive(false);
}

// ---- VadaviravWomanPlayer, VadaviravState ----

VadaviravWomanPlayer::VadaviravWomanPlayer() {
    RegisterMessage("AnimationEnd", [this] { AnimationEnd(); });
    RegisterMessage("AnimationStart", [this] { AnimationStart(); });
    RegisterMessage("AnimationeExit", [this] { AnimationeExit(); });
}

void VadaviravState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    First = true;
    if (animator) animator->sceneObject()->SendMessage("AnimationStart", {}, false);
}

// A normalizedTime of 1.0 is one full play, and a looping state goes on past it. First keeps
// AnimationEnd to one message per entry: updates at 0.6, 1.1 and 2.3 send it at 1.1.
void VadaviravState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    if (!First || stateInfo.normalizedTime < 1.0f) return;
    First = false;
    if (animator) animator->sceneObject()->SendMessage("AnimationEnd", {}, false);
}

// A state left before its first full play sends this message without an AnimationEnd, so a
// receiver must not count on getting both.
void VadaviravState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    if (animator) animator->sceneObject()->SendMessage("AnimationeExit", {}, false);
}

void VadaviravState::Register() {
    platform::StateMachineBehaviourRegistry::Register<VadaviravState>("VadaviravState");
}
