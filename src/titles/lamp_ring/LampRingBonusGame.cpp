/*
 * Plays the lamp-ring bonus as a chain of timed routines. Start() collects lamps and reels;
 * Round() waits for a result and runs the light to its stop lamp while Spin() turns the inner
 * reels; Check() shows and pays the wins, then asks for another round or ends. A result comes from
 * the engine at once or later through SetRoundRawData(), and either way is copied into this
 * object's own record, which the routines read. Wins gather in total_ and reach the spin's
 * TotalScore once, in EndGame().
 */
#include "titles/lamp_ring/LampRingBonusGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "titles/lamp_ring/LampRingInnerReel.h"

namespace SlotModule {

namespace {

constexpr float kLampRingFastStep = 0.03f;
// Round() adds five slow steps before and five after the fast run: 5 + 94 + 5 = 104, the same as
// kLampRingWildSteps, whose lights have no slow steps. Changing one of these counts alone would
// make the light miss its target.
constexpr int32_t kLampRingFastSteps = 94;
constexpr int32_t kLampRingWildSteps = 104;
// These are the pauses after the first four of five steps, shrinking as the light speeds up; the
// end waits grow as it slows down.
constexpr float kLampRingStartWaits[4] = {0.6f, 0.4f, 0.3f, 0.1f};
constexpr float kLampRingEndWaits[4] = {0.3f, 0.4f, 0.6f, 0.8f};
// Clips 0 to 4 accompany the start steps and 5 to 9 the end steps, so the special clips begin at
// 10.
constexpr size_t kLampRingFastClip = 10;
constexpr size_t kLampRingExitClip = 11;
constexpr size_t kLampRingWildRunClip = 12;
constexpr size_t kLampRingWildEndClip = 13;
constexpr size_t kLampRingInnerTip = 3;
// a light run makes at most 104 + 13 steps of 0.03 s; anything far beyond means its steps stopped coming
constexpr double kLampRingRunLimit = 30.0;

// A list shorter than expected gives null, so a scene may leave clips out and stay silent at those
// points.
std::shared_ptr<platform::AudioClip> LampRingClip(const std::vector<std::shared_ptr<platform::AudioClip>>& clips,
                                                  size_t i) {
    return i < clips.size() ? clips[i] : nullptr;
}

// The lamp k steps back from n, counted round the ring.
int32_t LampRingBack(int32_t n, int32_t k) {
    // In C++ the remainder of a negative number is negative, so the lamp count is added before the
    // second remainder. Two back from lamp 1 is -1, which becomes the last lamp.
    return ((n - k) % kLampRingLampCount + kLampRingLampCount) % kLampRingLampCount;
}

}  // namespace

std::string LampRingTotalText(double total) {
    // A whole total is shown without decimals, 700 as "700", and 12.5 as "12.50". A whole value
    // that does not convert to 64 bits falls through to the two-decimal form.
    if (total == std::floor(total))
        if (const std::optional<int64_t> whole = AnswerValue::Whole(total)) return std::to_string(*whole);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", total);
    return buffer;
}

LampRingBonusGame::LampRingBonusGame() {
    // Timers start these methods by name: Invoke() and InvokeRepeating() below use the same
    // strings, so renaming one means changing both places.
    RegisterMessage("StartPlay", [this] { StartPlay(); });
    RegisterMessage("Run", [this] { Run(); });
    RegisterMessage("RunFast", [this] { RunFast(); });
    RegisterMessage("RunFastWild", [this] { RunFastWild(); });
    random_.Seed(platform::Random::stream().NextU64());
}

// ---- set-up ----

void LampRingBonusGame::Start() {
    _OnStart.Invoke();
    // 1. the first round, when this game asks for its rounds itself (the controller's first step may
    //    already be in otherwise)
    if (_AskEngineForRounds) GetBonusGameResult();
    // 2. the lamps
    Reel.clear();
    if (Source) {
        // A child without an Image still gets its entry, as null. Lamp numbers are indices into
        // Reel, and skipping one would shift all lamps after it.
        platform::Transform* t = Source->transform();
        for (int i = 0; i < t->childCount(); ++i)
            Reel.emplace_back(t->GetChild(i)->sceneObject()->GetComponent<platform::Image>());
    }
    // 3. the inner reels
    ReelInside.clear();
    SymbolsStart.clear();
    SymbolsResult.clear();
    if (SourceInside) {
        platform::Transform* t = SourceInside->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            platform::Transform* holder = t->GetChild(i);
            // An empty holder is left out of all three lists at once, so the same index still
            // means the same reel in each of them.
            if (holder->childCount() < 1) continue;
            platform::Transform* reelT = holder->GetChild(0);
            ReelInside.emplace_back(reelT->sceneObject()->GetComponent<LampRingInnerReel>());
            // Child 3 is the symbol seen before the spin and child 1 the one that receives the
            // result. A reel with too few children gets null, which later loops skip.
            SymbolsStart.emplace_back(reelT->childCount() > 3
                                          ? reelT->GetChild(3)->sceneObject()->GetComponent<SlotModule_Symbol>()
                                          : nullptr);
            SymbolsResult.emplace_back(reelT->childCount() > 1
                                           ? reelT->GetChild(1)->sceneObject()->GetComponent<SlotModule_Symbol>()
                                           : nullptr);
        }
    }
    // 4. a random object on each visible inner symbol
    for (auto& s : SymbolsStart)
        if (s) s->Rank(ReelTool::TransFormToSymbolRank(random_.Range(3, 11)));
    // 5. the start lamp
    OuterReelNumber = kLampRingStartLamps[static_cast<size_t>(random_.Range(0, 4))];
    LampImage(OuterReelNumber, true);
    // 6. the texts: the triggering spin's win is carried into the game's total
    auto* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
    const auto& spin = game ? game->SlotModule_Response() : nullptr;
    total_ = spin ? spin->CurrentScore : 0.0;
    // The amount moves rather than being copied. With a CurrentScore of 200 and bonus wins of 300,
    // EndGame() adds 500 to TotalScore, and the 200 is no longer left in CurrentScore as well.
    if (spin) spin->CurrentScore = 0;
    SetUIText(0, LampRingTotalText(total_));
    SetUIText(1, LampRingTotalText(Bet()));
    SetUIText(2, std::to_string(Times));
    // 7.
    Invoke("StartPlay", 1.0f);
}

double LampRingBonusGame::Bet() const {
    auto* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
    return game && game->SlotModule_Response() ? game->SlotModule_Response()->Bet : 0.0;
}

// ---- rounds ----

void LampRingBonusGame::GetBonusGameResult() {
    RequestRound();
}

void LampRingBonusGame::RequestRound() {
    // Both flags are cleared before asking because the engine path answers inside the call;
    // clearing them afterwards would throw away the round just received.
    roundReady_ = false;
    roundFailed_ = false;
    if (_AskEngineForRounds) {
        AskEngine();
    } else {
        _OnAskRound.Invoke();
    }
}

void LampRingBonusGame::AskEngine() {
    if (!AskEngineWith(LampRingNormalInput(Bet()))) roundFailed_ = true;
}

// Asks and reads in one go and returns whether a usable round is now in place. The answer is read
// into a local first, so a failure leaves the previous record and flags untouched.
bool LampRingBonusGame::AskEngineWith(const platform::Json& input) {
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("LampRingBonusGame: no engine service to ask for a round");
        return false;
    }
    auto answer = RandEngineProxy::Instance()->GetJsonString(kLampRingFunction, input.dump());
    if (!answer) {
        Debug::LogError("LampRingBonusGame: the engine gave no round");
        return false;
    }
    LampRingRoundResult round;
    std::string error;
    if (!ReadLampRingRoundText(*answer, round, error)) {
        Debug::LogError("LampRingBonusGame: the engine's round is unusable: " + error);
        return false;
    }
    // Only the round-result part of this object is overwritten; lamps, totals and routine state
    // stay as they are.
    static_cast<LampRingRoundResult&>(*this) = round;
    roundReady_ = true;
    return true;
}

// Takes a round delivered from outside. After the end it is ignored; a good round also clears an
// earlier failure, while a bad one is logged and marks the round as failed.
void LampRingBonusGame::SetRoundRawData(const std::string& text) {
    if (ended_) return;
    LampRingRoundResult round;
    std::string error;
    if (!ReadLampRingRoundText(text, round, error)) {
        Debug::LogError("LampRingBonusGame: the bonus step's round is unusable: " + error);
        roundFailed_ = true;
        return;
    }
    static_cast<LampRingRoundResult&>(*this) = round;
    roundReady_ = true;
    roundFailed_ = false;
}

void LampRingBonusGame::RoundResultFailed() {
    // A failure reported after a usable round has arrived is ignored, so the round is still
    // played.
    if (!roundReady_) roundFailed_ = true;
}

void LampRingBonusGame::StartPlay() {
    if (ended_) return;
    StartCoroutine(Round());
}

// Runs one round up to the stop lamp and then starts Check(), which may start Round() again.
platform::Routine LampRingBonusGame::Round() {
    // the round's result must be in; one that does not come ends the game on what it has
    {
        const double deadline = platform::Time::time() + _RoundWaitLimit;
        co_await platform::WaitUntil{
            [this, deadline] { return roundReady_ || roundFailed_ || platform::Time::time() >= deadline; }};
        // Readiness alone decides: a round that is ready is played even if the failure flag is set
        // or the deadline has just passed.
        if (!roundReady_) {
            Debug::LogError("LampRingBonusGame: no round result; the game ends with its total");
            EndGame();
            co_return;
        }
        roundReady_ = false;  // this round's record is in use; the next round asks anew
    }
    // 1.
    Position.clear();
    // One entry for each wild light; -1 marks a light that has not been given a lamp.
    wildLamps_.assign(4, -1);
    SetUIText(3, "");
    StartCoroutine(Spin());
    // The starting lamp is kept before the first step, because the distance to the target is
    // measured from here and the slow steps are part of the total.
    const int32_t s = OuterReelNumber;
    AppendText(3, "物件ID:" + std::to_string(Outer_Obj) + "\n起始點:" + std::to_string(s) + "\n");
    // 2. the start steps
    RunCount = 5;
    for (int step = 0; step < 5; ++step) {
        Run();
        PlayOuterClip(static_cast<size_t>(step));
        // RunCount falls from 5 to 0 along with the steps, so the wait after the fifth step finds
        // it already below 1.
        --RunCount;
        if (step < 4) {
            co_await platform::WaitForSeconds{kLampRingStartWaits[step]};
        } else {
            co_await platform::WaitUntil{[this] { return RunCount < 1; }};
        }
    }
    // 3. the fast run's target
    RunCount = kLampRingFastSteps;
    const int32_t t = RandomObjectPositionSelect(Outer_Obj);
    AppendText(3, "目標點:" + std::to_string(t) + "\n");
    // 4. four turns plus the shorter way to the target
    const int32_t delta = LampRingDelta(s, t);
    // The distance is signed. At -7 the fast run makes 94 - 7 = 87 steps, and with the ten slow
    // ones 97, which is seven short of 104.
    RunCount += delta;
    AppendText(3, "距離:" + std::to_string(std::abs(delta)) + "\n");
    // 5.
    InvokeRepeating("RunFast", 0.0f, kLampRingFastStep);
    if (OuterReelScource) {
        OuterReelScource->setClip(LampRingClip(OuterReelClip, kLampRingFastClip));
        OuterReelScource->Play();
    }
    // 6. the inner reels' results, before the first of them stops
    for (size_t i = 0; i < SymbolsResult.size() && i < Inner_Obj.size(); ++i)
        if (SymbolsResult[i]) SymbolsResult[i]->Rank(ReelTool::TransFormToSymbolRank(Inner_Obj[i]));
    // 7.
    {
        // RunFast() counts down on its timer while this routine only watches, so a time limit
        // keeps a stalled timer from holding the round forever.
        const double deadline = platform::Time::time() + kLampRingRunLimit;
        co_await platform::WaitUntil{[this, deadline] { return RunCount < 1 || platform::Time::time() >= deadline; }};
    }
    // 8. a run that took too many steps goes on from five lamps before the target
    if (OuterReelScource) OuterReelScource->Stop();
    // The timer is stopped before the position is corrected, or another tick could move the light
    // again.
    CancelInvoke("RunFast");
    // RunCount is 0 only after an exact run. At -1, for instance, the light is one lamp too far;
    // starting five lamps before the target lets the five end steps land on it.
    if (RunCount != 0) OuterReelNumber = LampRingBack(t, 5);
    RunCount = 5;
    co_await platform::WaitForSeconds{0.1f};
    // 9. the end steps
    for (int step = 0; step < 5; ++step) {
        Run();
        PlayOuterClip(static_cast<size_t>(5 + step));
        --RunCount;
        // No pause follows the last step, as Check() opens with its own half second.
        if (step < 4) co_await platform::WaitForSeconds{kLampRingEndWaits[step]};
    }
    StartCoroutine(Check());
}

// Runs beside the light. The first reel stops 4.25 seconds in, while Round() sets the result
// symbols after start waits of about 1.4 seconds, so they are in place by then. The others stop
// 0.2 seconds apart, and the inner-win tip follows the last one.
platform::Routine LampRingBonusGame::Spin() {
    co_await platform::WaitForSeconds{0.25f};
    for (auto& r : ReelInside)
        if (r) r->StartSpin();
    co_await platform::WaitForSeconds{4.0f};
    for (size_t i = 0; i < ReelInside.size(); ++i) {
        if (i > 0) co_await platform::WaitForSeconds{0.2f};
        if (ReelInside[i]) ReelInside[i]->StopSpin();
    }
    if (Inner_Win >= 1) {
        co_await platform::WaitForSeconds{0.2f};
        PlayWinTip(kLampRingInnerTip);
    }
}

// ---- the light ----

void LampRingBonusGame::Run() {
    OuterReelNumber = LampRingWrap(OuterReelNumber + 1);
    // All lamps are switched off rather than just the previous one, which also removes the tail
    // left by a fast run.
    for (int32_t i = 0; i < static_cast<int32_t>(Reel.size()); ++i) LampImage(i, false);
    LampImage(OuterReelNumber, true);
}

void LampRingBonusGame::RunFast() {
    OuterReelNumber = LampRingWrap(OuterReelNumber + 1);
    --RunCount;
    for (int32_t i = 0; i < static_cast<int32_t>(Reel.size()); ++i) LampImage(i, false);
    // The light has a tail of two: at lamp 10 the lamps 10, 9 and 8 are lit, and near lamp 0 the
    // tail wraps to the end of the ring.
    for (int32_t k = 0; k < 3; ++k) LampImage(LampRingBack(OuterReelNumber, k), true);
}

void LampRingBonusGame::RunFastWild() {
    OuterReelNumber = LampRingWrap(OuterReelNumber + 1);
    // Wild lights have a counter of their own, which RoundWild() watches; otherwise the step
    // equals RunFast().
    --RunWildCount;
    for (int32_t i = 0; i < static_cast<int32_t>(Reel.size()); ++i) LampImage(i, false);
    for (int32_t k = 0; k < 3; ++k) LampImage(LampRingBack(OuterReelNumber, k), true);
}

int32_t LampRingBonusGame::RandomObjectPositionSelect(int32_t Number) {
    // Several lamps can show the same object, so one is drawn by chance. The list must not be
    // empty, or there would be no index to draw.
    const auto candidates = LampRingCandidates(Number);
    return candidates[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(candidates.size())))];
}

// Picks the lamp for wild light i and avoids the lamp of the light before it where another one
// shows the same object. The choice is appended to Position, which Check() later uses to put the
// lamps out.
int32_t LampRingBonusGame::RandomWildObjectPositionSelect(int32_t Number, int32_t i) {
    // Nothing is added to Position here. RoundWild() filters such objects out beforehand.
    if (!IsLampRingPrizeObject(Number)) return 0;
    std::vector<int32_t> candidates = LampRingCandidates(Number);
    auto pick = [this](const std::vector<int32_t>& from) {
        return from[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(from.size())))];
    };
    int32_t chosen = candidates.front();
    if (i == 0 || Position.empty() || candidates.size() == 1) {
        if (candidates.size() > 1) chosen = pick(candidates);
    } else {
        // the lamp of the light before this one
        const int32_t p = Position[std::min(static_cast<size_t>(i - 1), Position.size() - 1)];
        // Skipped lights add nothing to Position, so the index above is capped: if light 1 was
        // skipped, light 2 looks at min(1, 0) = 0, the lamp of light 0. With two candidates,
        // avoiding that lamp leaves no draw to make.
        if (candidates.size() == 2) {
            if (candidates[0] == p) {
                chosen = candidates[1];
            } else if (candidates[1] == p) {
                chosen = candidates[0];
            } else {
                chosen = pick(candidates);
            }
        } else {
            chosen = pick(candidates);
            // With three or more candidates the first draw stands unless it hits the previous
            // lamp; then that lamp is removed and the draw repeated, so the second result cannot
            // match it.
            if (chosen == p) {
                candidates.erase(std::remove(candidates.begin(), candidates.end(), p), candidates.end());
                chosen = pick(candidates);
            }
        }
    }
    Position.push_back(chosen);
    return chosen;
}

// ---- the prize check ----

platform::Routine LampRingBonusGame::Check() {
    // 1.
    co_await platform::WaitForSeconds{0.5f};
    // 2. the inner win; a pattern that matches none still pays, without a picture or effects
    if (Inner_Win >= 1) {
        WinSound();
        if (auto pattern = LampRingInnerWinPattern(*this); pattern && IsLampRingPrizeObject(pattern->object)) {
            // A picture missing from the scene drops only the animation; the effects and the
            // payment still follow.
            if (static_cast<size_t>(pattern->picture) < LineRateImage.size())
                StartCoroutine(InnerLight(LineRateImage[static_cast<size_t>(pattern->picture)]));
            PlayWinEffects(pattern->object, pattern->reels);
        } else {
            Debug::LogError("LampRingBonusGame: an inner win without a known pattern is paid without its show");
        }
        AddWin(static_cast<double>(Inner_Win));
        co_await WaitEffects();
        if (_WaitInnerWinShow) {
            // Cleared before the event is raised, because a listener may report the show as
            // finished within the call.
            innerWinShown_ = false;
            _OnInnerWinShow.Invoke();
            const double deadline = platform::Time::time() + _InnerWinShowLimit;
            co_await platform::WaitUntil{
                [this, deadline] { return innerWinShown_ || platform::Time::time() >= deadline; }};
        }
    }
    // 3. the wild lamp's four lights
    if (Outer_Obj == kLampRingWildObject) {
        // Reset before RoundWild() starts, since a true left from an earlier wild round would end
        // the wait below at once.
        WildRun = false;
        if (auto* a = LampAnimator(kLampRingWildLamp)) a->setEnabled(true);
        StartCoroutine(RoundWild());
        // This wait has no limit of its own. It relies on RoundWild() limiting its waits and
        // setting WildRun at its end, even when lights were skipped.
        co_await platform::WaitUntil{[this] { return WildRun; }};
        if (auto* a = LampAnimator(kLampRingWildLamp)) a->setEnabled(false);
        for (int32_t lamp : Position) {
            if (auto* a = LampAnimator(lamp)) {
                a->SetBool("Idle", false);
                a->setEnabled(false);
            }
        }
        PlayOuterClip(kLampRingWildEndClip);
        // The lights have moved the position around the ring, so it is put back on the wild lamp,
        // where the next round will start.
        OuterReelNumber = kLampRingWildLamp;
        LampImage(kLampRingWildLamp, true);
        co_await platform::WaitForSeconds{0.25f};
        for (int32_t lamp : Position) LampImage(lamp, false);
        co_await platform::WaitForSeconds{0.25f};
    }
    // 4. the stop lamp's match with the inner reels
    if (Outer_Inner_Same_Win > 0 && Outer_Obj != kLampRingWildObject) {
        // A wild stop is left out because RoundWild() has already paid its matches light by light.
        WinSound();
        if (IsLampRingPrizeObject(Outer_Obj)) {
            // Rate pictures are stored from the first prize object onwards, so that object uses
            // index 0. If there is no picture, only the lamp is animated.
            const size_t picture = static_cast<size_t>(Outer_Obj - kLampRingFirstPrizeObject);
            StartCoroutine(
                OuterLight(picture < RateImage.size() ? RateImage[picture] : nullptr, LampAnimator(OuterReelNumber)));
            std::vector<int32_t> reels(Outer_Inner_Same_Pos.begin(), Outer_Inner_Same_Pos.end());
            PlayWinEffects(Outer_Obj, reels);
            co_await WaitEffects();
        }
        // Outside the object check on purpose: an object without a show still pays its match.
        AddWin(static_cast<double>(Outer_Inner_Same_Win));
    }
    // 5. the exit lamp
    if (Outer_Obj == kLampRingExitObject) {
        SetUIText(2, std::to_string(Times));
        PlayOuterClip(kLampRingExitClip);
    }
    // 6. the next round; a count below 0 is no round left
    if (Times > 0) {
        co_await platform::WaitForSeconds{1.0f};
        // Asking resets the result flags, so the new Round() waits for its own answer and not for
        // a leftover failure.
        RequestRound();
        StartCoroutine(Round());
        co_return;
    }
    // 7.
    EndGame();
}

// Runs the four wild lights one after another, each starting where the last one stopped, and pays
// each match as it goes. Objects and matches come from the round record, and WildRun tells Check()
// when all four are done.
platform::Routine LampRingBonusGame::RoundWild() {
    const std::array<int32_t, 4> objects = Outer_Wild_Obj;
    for (size_t i = 0; i < objects.size(); ++i) {
        const int32_t o = objects[i];
        const auto& row = Outer_Wild_Inner_Same_Pos[i];
        // The first entry of the row decides: 0 to 3 is an inner reel, while another value means
        // this light matched nothing.
        const bool matched = row[0] >= 0 && row[0] <= 3;
        if (!IsLampRingPrizeObject(o)) {
            // no lamp shows this object: the light cannot run; what its match won still counts
            Debug::LogError("LampRingBonusGame: a wild light of an object no lamp shows is skipped");
            if (matched) AddWin(static_cast<double>(Outer_Wild_Win[i]));
            continue;
        }
        // 1.
        SetUIText(3, "");
        const int32_t s = OuterReelNumber;
        AppendText(3, "起始點:" + std::to_string(s) + "\n");
        // 2.
        {
            // A new run must not set the shared counter while an earlier one is still counting, so
            // this waits for it within the usual limit.
            const double deadline = platform::Time::time() + kLampRingRunLimit;
            co_await platform::WaitUntil{
                [this, deadline] { return RunWildCount <= 0 || platform::Time::time() >= deadline; }};
        }
        // 3.
        RunWildCount = kLampRingWildSteps;
        const int32_t t = RandomWildObjectPositionSelect(o, static_cast<int32_t>(i));
        wildLamps_[i] = t;
        AppendText(3, "目標點:" + std::to_string(t) + "\n");
        // 4.
        const int32_t delta = LampRingDelta(s, t);
        // No slow steps are added here, so the count is the full way: a distance of 5 gives 109
        // steps, or about 3.3 seconds.
        RunWildCount += delta;
        AppendText(3, "距離:" + std::to_string(std::abs(delta)) + "\n");
        // 5.
        InvokeRepeating("RunFastWild", 0.0f, kLampRingFastStep);
        if (OuterReelScource) {
            OuterReelScource->setClip(LampRingClip(OuterReelClip, kLampRingWildRunClip));
            OuterReelScource->Play();
        }
        // 6.
        {
            const double deadline = platform::Time::time() + kLampRingRunLimit;
            co_await platform::WaitUntil{
                [this, deadline] { return RunWildCount < 1 || platform::Time::time() >= deadline; }};
        }
        // 7. a light that took too many steps (or stopped short) stands on its target
        CancelInvoke("RunFastWild");
        // Unlike Round(), there are no end steps left to make, so a run that missed is placed
        // directly on its target.
        if (RunWildCount != 0) OuterReelNumber = t;
        const int32_t n = OuterReelNumber;
        // Only the head stays lit; the two lamps of the tail are put out.
        LampImage(n, true);
        LampImage(LampRingBack(n, 1), false);
        LampImage(LampRingBack(n, 2), false);
        if (OuterReelScource) OuterReelScource->Stop();
        co_await platform::WaitForSeconds{1.0f};
        // 8.-10. the light's match with the inner reels
        if (matched) {
            const size_t picture = static_cast<size_t>(o - kLampRingFirstPrizeObject);
            StartCoroutine(
                OuterLight(picture < RateImage.size() ? RateImage[picture] : nullptr, LampAnimator(OuterReelNumber)));
            PlayWinEffects(o, std::vector<int32_t>(row.begin(), row.end()));
            // A matched light that pays nothing still shows its effects but plays no win sound.
            if (Outer_Wild_Win[i] > 0) WinWildSound(static_cast<int32_t>(i));
            co_await WaitEffects();
            AddWin(static_cast<double>(Outer_Wild_Win[i]));
        }
        // 11. the lamps of the first three lights keep glowing
        if (i < 3 && wildLamps_[i] >= 0) {
            if (auto* a = LampAnimator(wildLamps_[i])) {
                a->setEnabled(true);
                a->SetBool("Idle", true);
            }
        }
    }
    // Reached after skipped lights too, since they continue the loop instead of leaving it.
    WildRun = true;
}

platform::Routine LampRingBonusGame::InnerLight(platform::Ref<platform::Animator> a) {
    if (a) a->setEnabled(true);
    co_await platform::WaitForSeconds{2.0f};
    // The animator may be destroyed during the two seconds, so the reference is tested again
    // before use.
    if (!a) co_return;
    a->setEnabled(false);
    if (auto* image = a->GetComponent<platform::Image>()) image->setEnabled(false);
}

// Animates the rate picture and the lamp together. Afterwards the picture is hidden, but the
// lamp's image is switched on, since the animation may have left it off and the lamp should stay
// lit.
platform::Routine LampRingBonusGame::OuterLight(platform::Ref<platform::Animator> a,
                                                platform::Ref<platform::Animator> b) {
    if (a) a->setEnabled(true);
    if (b) b->setEnabled(true);
    co_await platform::WaitForSeconds{2.0f};
    if (a) {
        a->setEnabled(false);
        if (auto* image = a->GetComponent<platform::Image>()) image->setEnabled(false);
    }
    if (b) {
        b->setEnabled(false);
        if (auto* image = b->GetComponent<platform::Image>()) image->setEnabled(true);
    }
}

// Plays one effect on each reel listed and counts those still running for WaitEffects(). Callers
// therefore start the effects first and wait right after.
void LampRingBonusGame::PlayWinEffects(int32_t object, const std::vector<int32_t>& reels) {
    // a new group: stops of an earlier group's late effects no longer count
    ++effectGroup_;
    effectCount_ = 0;
    // The count is already 0 here, so without a pool the wait ends at once.
    if (!EffectPool::IsExist()) return;
    const std::string name = LampRingWinEffectName(object);
    const int32_t group = effectGroup_;
    for (int32_t k : reels) {
        // Unused places in a match row fall outside 0 to 3 and are skipped, as is a reel without a
        // start symbol.
        if (k < 0 || k > 3 || static_cast<size_t>(k) >= SymbolsStart.size() || !SymbolsStart[static_cast<size_t>(k)])
            continue;
        Effect* effect =
            EffectPool::Instance()->GetEffect(name, SymbolsStart[static_cast<size_t>(k)]->transform(), transform());
        if (!effect) continue;
        // Counted before Play(), so that an effect stopping inside that call is still subtracted
        // correctly.
        ++effectCount_;
        platform::Ref<LampRingBonusGame> self = this;
        // the effect's template hands it back to its pool
        effect->OnStop().AddListener([self, group] {
            if (self && self->effectGroup_ == group && self->effectCount_ > 0) --self->effectCount_;
        });
        effect->Play();
    }
}

platform::Routine LampRingBonusGame::WaitEffects() {
    const double deadline = platform::Time::time() + _EffectWaitLimit;
    co_await platform::WaitUntil{[this, deadline] { return effectCount_ <= 0 || platform::Time::time() >= deadline; }};
    // Effects still running at the time limit are written off here; their late stops find the
    // count at 0 and change nothing.
    effectCount_ = 0;
}

void LampRingBonusGame::WinSound() {
    // The tip is chosen from the whole round's Win against the bet, so an inner win and a lamp
    // match in the same round sound alike.
    PlayWinTip(static_cast<size_t>(LampRingWinTip(static_cast<double>(Win), Bet())));
}

void LampRingBonusGame::WinWildSound(int32_t i) {
    if (i < 0 || i >= 4) return;
    // Here the single light's win is measured against the bet, not the round's total.
    PlayWinTip(static_cast<size_t>(LampRingWinTip(static_cast<double>(Outer_Wild_Win[static_cast<size_t>(i)]), Bet())));
}

// Adds to the running total and its display only; the spin's TotalScore is not touched until the
// game ends.
void LampRingBonusGame::AddWin(double win) {
    total_ += win;
    SetUIText(0, LampRingTotalText(total_));
}

void LampRingBonusGame::EndGame() {
    // The end may be asked for more than once, but the total must be added to the spin a single
    // time.
    if (ended_) return;
    ended_ = true;
    CancelInvoke();
    if (GameProxy::IsExist()) {
        if (const auto& spin = GameProxy::Instance()->SlotModule_Response())
            AnswerValue::Add<double>(spin->TotalScore, total_, "a round's win");
    }
    // Raised after the total has been added, so listeners read the final TotalScore. The
    // coroutines are stopped last because EndGame() is itself called from Round() and Check().
    _End.Invoke();
    StopAllCoroutines();
}

// ---- scene helpers ----

void LampRingBonusGame::LampImage(int32_t lamp, bool on) {
    // Lamp numbers outside the ring and lamps without an image are ignored, so callers need no
    // checks of their own.
    if (lamp < 0 || static_cast<size_t>(lamp) >= Reel.size() || !Reel[static_cast<size_t>(lamp)]) return;
    Reel[static_cast<size_t>(lamp)]->setEnabled(on);
}

platform::Animator* LampRingBonusGame::LampAnimator(int32_t lamp) const {
    if (lamp < 0 || static_cast<size_t>(lamp) >= Reel.size() || !Reel[static_cast<size_t>(lamp)]) return nullptr;
    return Reel[static_cast<size_t>(lamp)]->GetComponent<platform::Animator>();
}

void LampRingBonusGame::SetUIText(size_t index, const std::string& text) {
    if (index < UIText.size() && UIText[index]) UIText[index]->setText(text);
}

void LampRingBonusGame::AppendText(size_t index, const std::string& text) {
    if (index < UIText.size() && UIText[index]) UIText[index]->setText(UIText[index]->text() + text);
}

void LampRingBonusGame::PlayOuterClip(size_t index) {
    if (auto clip = LampRingClip(OuterReelClip, index); clip && OuterReelScource) OuterReelScource->PlayOneShot(clip);
}

void LampRingBonusGame::PlayWinTip(size_t index) {
    if (auto clip = LampRingClip(WinTipClip, index); clip && WinTipScource) WinTipScource->PlayOneShot(clip);
}

// ---- the titles' inputs ----

void DozevUvoradBonusMari::AskEngine() {
    platform::Json input = LampRingNormalInput(Bet());
#ifdef GLIX_TESTER_TOOLS
    // The developer input replaces the normal one before anything is asked, so the engine gets a
    // single request for the round.
    if (BackDoor) input = LampRingDeveloperInput(Bet(), random());
#endif
    if (!AskEngineWith(input)) RoundResultFailed();
}

void Radureride_BonusMari::AskEngine() {
    // The normal round is asked for first and remains as a fallback: if the developer answer is
    // unusable, AskEngineWith() leaves the record alone, and "|| ok" keeps the first success.
    bool ok = AskEngineWith(LampRingNormalInput(Bet()));
#ifdef GLIX_TESTER_TOOLS
    // the developer answer replaces the normal one when it is usable
    if (BackDoor) ok = AskEngineWith(LampRingDeveloperInput(Bet(), random())) || ok;
#endif
    if (!ok) RoundResultFailed();
}

}  // namespace SlotModule
