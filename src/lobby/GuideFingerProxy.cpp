/*
 * Runs the lobby's guide prompts from flags kept in a stored record. Initial starts MainRoutine,
 * which takes the stages in order: free money, first game, lucky time, mary time, free spins,
 * event info. The check methods decide whether a prompt is due and raise its event, and the
 * routines then wait on record flags that other checks or the scene's clicks change. _GudieState
 * names the latest stage, so that a later prompt can wait for an earlier one. The flags are saved
 * along the way, which lets a guide go on across scenes.
 */
#include "lobby/GuideFingerProxy.h"

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/GameEventProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "social/mail/FreeSpinBoxProxy.h"

namespace {

GuideFingerData GuideFingerStored() {
    GuideFingerData data;
    PlayerPrefsUtility::LoadDataOverwrite(data, GuideFingerProxy::kRecordName);
    return data;
}

// The proxy whose record holds the flags, or none (then the store does).
GuideFingerProxy* GuideFingerLive() {
    return GuideFingerProxy::IsExist() ? GuideFingerProxy::Instance() : nullptr;
}

// Puts a prompt's arrow under `parent` at a local position and shows it.
void GuideFingerPlaceArrow(platform::SceneObject* arrow, platform::SceneObject* parent, platform::Vector2 at) {
    // Without an arrow or a parent nothing is moved or shown, and the callers still raise their
    // events. The parent is set first because the anchored position is relative to it.
    if (!arrow || !parent) return;
    arrow->transform()->SetParent(parent->transform(), false);
    if (auto* rect = arrow->GetComponent<platform::RectTransform>()) rect->setAnchoredPosition(at);
    arrow->SetActive(true);
}

}  // namespace

// ---- the record ----

void GuideFingerProxy::Awake() {
    MonoSingleton::Awake();
    // Replaces the whole record, so it has to run before anything changes a flag.
    _LoadData();
    if (InScene("Boot")) FirstFromLobby(false);
}

void GuideFingerProxy::_LoadData() {
    _GuideFingerData = GuideFingerStored();
}

void GuideFingerProxy::_SaveData() const {
    PlayerPrefsUtility::SaveData(_GuideFingerData, kRecordName);
}

void GuideFingerProxy::OnApplicationPause(bool paused) {
    if (paused) _SaveData();
}

void GuideFingerProxy::OnDestroy() {
    // A second proxy being destroyed must not write its own copy over the record of the live one.
    if (Instance() == this) _SaveData();
    MonoSingleton::OnDestroy();
}

// Works with or without a proxy in the scene: the live record wins, since it can hold changes the
// store does not have yet.
bool GuideFingerProxy::NeedToCallPackCheck() {
    if (GuideFingerProxy* live = GuideFingerLive()) return live->_GuideFingerData._PackCheckData.NeedToCallPackCheck;
    return GuideFingerStored()._PackCheckData.NeedToCallPackCheck;
}

void GuideFingerProxy::NeedToCallPackCheck(bool value) {
    // With a live proxy the change goes into its record; written to the store alone, it would be
    // lost at the proxy's next save.
    if (GuideFingerProxy* live = GuideFingerLive())
        return live->Set(live->_GuideFingerData._PackCheckData.NeedToCallPackCheck, value);
    // The record is stored as a whole, so it is loaded, changed in one flag and written back to
    // keep the others.
    GuideFingerData data = GuideFingerStored();
    data._PackCheckData.NeedToCallPackCheck = value;
    PlayerPrefsUtility::SaveData(data, kRecordName);
}

bool GuideFingerProxy::GoFromBoot() {
    if (GuideFingerProxy* live = GuideFingerLive()) return live->_GuideFingerData._PackCheckData.GoFromBoot;
    return GuideFingerStored()._PackCheckData.GoFromBoot;
}

void GuideFingerProxy::GoFromBoot(bool value) {
    if (GuideFingerProxy* live = GuideFingerLive())
        return live->Set(live->_GuideFingerData._PackCheckData.GoFromBoot, value);
    GuideFingerData data = GuideFingerStored();
    data._PackCheckData.GoFromBoot = value;
    PlayerPrefsUtility::SaveData(data, kRecordName);
}

// ---- derived values ----

double GuideFingerProxy::PlayerScoreCredit() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->PlayerScoreCredit() : 0;
}

double GuideFingerProxy::PlayerTicket() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Ticket() : 0;
}

// Without a player this gives 0, which passes the upper limits on level below, so those checks
// treat the player as new.
int32_t GuideFingerProxy::InPlayerLevel() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Level() : 0;
}

int32_t GuideFingerProxy::InPlayerLevelEXP() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Exp() : 0;
}

bool GuideFingerProxy::CheckNoviceGudieFinish() const {
    return _GuideFingerData._FreeMoneyData.isFreeMoneyPanel == 1 &&
           _GuideFingerData._PlayerGameData.isPlayerGamePanel == 1;
}

// Finished means these seven flags. The rating, the phone and Facebook link and the heart prompt
// are not counted, as they run outside MainRoutine.
bool GuideFingerProxy::CheckAllGuideFinish() const {
    const GuideFingerData& d = _GuideFingerData;
    return CheckNoviceGudieFinish() && d._LuckyTimeData.IsLuckyTimeFinish == 1 &&
           d._MaryTimeData.IsMaryTimeFinish == 1 && d._FreeSpinData.IsFreeSpinFinish == 1 &&
           d._EventInfoData.IsEventInfoFinish == 1 && d._GameFreeSpinData.IsGameFreeSpinFinish == 1;
}

bool GuideFingerProxy::IsLuckyTimeCondition() const {
    const auto& lucky = _GuideFingerData._LuckyTimeData;
    // Both limits are inclusive: level 15 with 10 tickets qualifies, level 16 or 9 tickets does
    // not.
    return lucky.InLuckyTimeLobby == 1 && lucky.IsLuckyTimeFinish != 1 && InPlayerLevel() <= 15 && PlayerTicket() >= 10;
}

bool GuideFingerProxy::IsFreeSpinCondition() const {
    return _GuideFingerData._FreeSpinData.InFreeSpinInLobby == 1 &&
           _GuideFingerData._FreeSpinData.IsFreeSpinProcess == 0;
}

// Open until the player acts on the first step: IsEventInfoProcess is 0 before that, 1 after it
// and 2 once the second step was shown.
bool GuideFingerProxy::EventInfoOpen() const {
    return _GuideFingerData._EventInfoData.IsEventInfoFinish != 1 &&
           _GuideFingerData._EventInfoData.IsEventInfoProcess == 0;
}

bool GuideFingerProxy::IsEventInfoCondition() const {
    return GameEventProxy::IsExist() && !GameEventProxy::Instance()->GameEventDataLists().empty() && EventInfoOpen();
}

bool GuideFingerProxy::InScene(const char* name) {
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    return scene && scene->name() == name;
}

// Marks the first step as closed and tells the listeners, so that it does not overlap another
// prompt. It does not save; the callers do that or change a further flag right after.
void GuideFingerProxy::HideEventInfoPrompt() {
    if (!EventInfoOpen()) return;
    _GuideFingerData._EventInfoData.isEventInfoPanel = 1;
    _OnEventInfoStep1Panel.Invoke(1);
}

// ---- checks ----

void GuideFingerProxy::Initial() {
    // Runs before the event, which carries the value this check may just have changed.
    CheckFiveRattingPanel();
    _OnFiveRattingPanel.Invoke(_GuideFingerData._FiveRattingData.isFiveRattingPanel);
    // A routine can wait for a long time, so a repeated Initial must not start a second one beside
    // it.
    if (!_mainRuns) StartCoroutine(MainRoutine());
    CheckFBTelPanel();
    _IsInitialDone = true;
}

// Compares the credit on leaving the lobby with the credit on coming back. InFiveRattingLobby is 1
// after a check in the lobby and 2 after one elsewhere. Leaving with 1000 and returning with 3000
// gives a ratio of 3, which is held against ShowFiveRattingRatio. An isFiveRettingPanel of 2 ends
// the checks for good.
void GuideFingerProxy::CheckFiveRattingPanel() {
    auto& rating = _GuideFingerData._FiveRattingData;
    if (rating.isFiveRattingPanel == 2) return;
    const double credit = PlayerScoreCredit();
    if (InScene("Lobby")) {
        // a first credit of 0 (or less) gives no ratio: the question is not asked
        if (rating.InFiveRattingLobby == 2 && rating.InGameFirstScore > 0 &&
            credit / rating.InGameFirstScore >= ShowFiveRattingRatio)
            rating.isFiveRattingPanel = 1;
        // Changed after the test above, which needs to know where the previous check ran.
        rating.InFiveRattingLobby = 1;
    } else {
        // Taken at the first check after the lobby; further checks outside it leave the starting
        // credit alone.
        if (rating.InFiveRattingLobby == 1) rating.InGameFirstScore = credit;
        rating.InFiveRattingLobby = 2;
    }
    _SaveData();
}

void GuideFingerProxy::CheckFBTelPanel() {
    if (!InScene("Lobby") || !PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    const bool linked = player->RegType() == "AF" || player->getIsFacebookConnected();
    const std::string& phone = player->GetTelStatus();
    // 0 means phone unverified and account not linked, 1 phone unverified but linked, 2 phone
    // verified but not linked. Everything else, including an unknown phone status, stays 3.
    int32_t status = 3;
    if (phone == "unverified")
        status = linked ? 1 : 0;
    else if (phone == "verified" && !linked)
        status = 2;
    Set(_GuideFingerData._GetTelAndFBLinkData.InGetTelAndFBLinkStatus, status);
    _OnFBAndTelConnent.Invoke(status);
}

void GuideFingerProxy::CheckFreeMoneyPanel() {
    auto& money = _GuideFingerData._FreeMoneyData;
    const int32_t level = InPlayerLevel();
    // A player above level 1, or at level 1 with any experience, has played already and counts as
    // done. Setting the flag also releases MainRoutine, which waits on it.
    if (money.isFreeMoneyPanel == 1 || level > 1 || (level == 1 && InPlayerLevelEXP() > 0)) {
        Set(money.isFreeMoneyPanel, 1);
        return;
    }
    if (InScene("Lobby") && money.isFreeMoneyPanel == 0) {
        _OnFreeMoneyPanel.Invoke(0);
        _GudieState = kFreeMoneyStage;
    }
}

// Leads the player through three scenes, one step for each call: IsPlayerGameProcess goes from 0
// to 1 in the lobby, to 2 in the machine hall and to 3 in any other scene. A call in a scene out
// of turn leaves the step as it is, so the step saved here is picked up when the right scene
// comes.
void GuideFingerProxy::CheckPlayerGamePanel() {
    auto& game = _GuideFingerData._PlayerGameData;
    const int32_t level = InPlayerLevel();
    if ((game.isPlayerGamePanel == 1 && game.IsPlayerGameProcess == 3) || level > 1 ||
        (level == 1 && InPlayerLevelEXP() > 0)) {
        game.isPlayerGamePanel = 1;
        game.IsPlayerGameProcess = 3;
        _SaveData();
        return;
    }
    if (InScene("Lobby")) {
        game.InPlayerGameLobby = 1;
        if (game.IsPlayerGameProcess == 0) {
            platform::SceneObject* tiles = _GameEntrance.get();
            // With no tiles there is no arrow, but the panel event is still raised and the step
            // counted.
            platform::SceneObject* first =
                tiles && tiles->childCount() > 0 ? tiles->transform()->GetChild(0)->sceneObject() : nullptr;
            GuideFingerPlaceArrow(_GameArrow.get(), first, {0, -30});
            _OnPlayerGamePanel.Invoke(game.isPlayerGamePanel);
            game.IsPlayerGameProcess = 1;
        }
    } else if (InScene("MachineHall")) {
        game.InPlayerGameLobby = 2;
        if (game.IsPlayerGameProcess == 1) {
            _OnPlayerGamePanel.Invoke(game.isPlayerGamePanel);
            game.IsPlayerGameProcess = 2;
        }
    } else {
        game.InPlayerGameLobby = 2;
        if (game.IsPlayerGameProcess == 2) {
            // Raised before the panel flag becomes 1, so listeners still get the value that shows
            // the panel.
            _OnPlayerGamePanel.Invoke(game.isPlayerGamePanel);
            game.IsPlayerGameProcess = 3;
            _GudieState = kPlayerGameStage;
            game.isPlayerGamePanel = 1;
        }
    }
    _SaveData();
}

void GuideFingerProxy::CheckLuckyTimePanel() {
    auto& lucky = _GuideFingerData._LuckyTimeData;
    if (lucky.IsLuckyTimeFinish == 1 || InPlayerLevel() > 15 || !InScene("Lobby")) return;
    // Has to come before the condition, which requires this flag to be 1.
    Set(lucky.InLuckyTimeLobby, 1);
    if (!IsLuckyTimeCondition()) return;
    _GudieState = kLuckyTimeStage;
    // In MainRoutine the hour is checked after this stage, so the flag read here is the one from
    // an earlier check. Mary time is closed so that the two prompts do not show together.
    if (_GuideFingerData._MaryTimeData.MaryTimeTimeStamp == 1) {
        _GuideFingerData._MaryTimeData.isMaryTimePanel = 1;
        _OnMaryTimePanel.Invoke(1);
    }
    HideEventInfoPrompt();
    _SaveData();
    _OnLuckyTimePanel.Invoke(lucky.isLuckyTimePanel);
}

void GuideFingerProxy::CheckLuckyFinish() {
    if (_GuideFingerData._LuckyTimeData.IsLuckyTimeFinish != 1 && IsLuckyTimeCondition()) IsLuckyTimeFinish(1);
}

void GuideFingerProxy::CheckMaryTime() {
    CheckMaryTime(platform::DateTime::Now().Hour());
}

void GuideFingerProxy::CheckMaryTime(int hour) {
    // Stored as a flag, so later stages test the outcome of this check and not the clock.
    Set(_GuideFingerData._MaryTimeData.MaryTimeTimeStamp, IsMaryTimeHour(hour) ? 1 : 0);
    // Releases MaryTimeWait, which may have been started before the hour was known.
    _CheckMaryTime = true;
}

void GuideFingerProxy::CheckMaryTimePanel() {
    auto& mary = _GuideFingerData._MaryTimeData;
    // An unfinished prompt is set to show again, even when the line below puts it off for now.
    if (mary.IsMaryTimeFinish != 1) mary.isMaryTimePanel = 0;
    if (mary.IsMaryTimeFinish == 1 || _GudieState == kLuckyTimeStage || !InScene("Lobby")) return;
    HideEventInfoPrompt();
    _SaveData();
    StartCoroutine(MaryTimeWait());
}

// Waiting for the hour check lets CheckMaryTimePanel and CheckMaryTime be called in either order.
platform::Routine GuideFingerProxy::MaryTimeWait() {
    co_await platform::WaitUntil{[this] { return _CheckMaryTime; }};
    const auto& mary = _GuideFingerData._MaryTimeData;
    if (mary.MaryTimeTimeStamp == 1 && mary.isMaryTimePanel == 0) StartCoroutine(MaryTimeRoutine());
}

platform::Routine GuideFingerProxy::MaryTimeRoutine() {
    // The two novice prompts come first, even if mary time is already due.
    co_await platform::WaitUntil{[this] { return CheckNoviceGudieFinish(); }};
    GuideFingerPlaceArrow(_MaryArrow.get(), _MaryTimeEntrance.get(), {0, 0});
    _OnMaryTimePanel.Invoke(_GuideFingerData._MaryTimeData.isMaryTimePanel);
    _GudieState = kMaryTimeStage;
    // Set after the event, which needs the old value 0 to open; from then on MaryTimeWait starts
    // no second prompt.
    Set(_GuideFingerData._MaryTimeData.isMaryTimePanel, 1);
    co_await platform::WaitForSeconds{4.7f};
    _OnMaryTimeClosePanel.Invoke();
    // The panel closes by time, but the stage lasts until the finish flag is set. Event info then
    // gets its turn, if it is due.
    co_await platform::WaitUntil{[this] { return _GuideFingerData._MaryTimeData.IsMaryTimeFinish == 1; }};
    if (IsEventInfoCondition()) CheckEventInfoPanel();
}

void GuideFingerProxy::CheckFreeSpinPanel() {
    auto& spin = _GuideFingerData._FreeSpinData;
    if (spin.IsFreeSpinFinish == 1 || spin.isFreeSpinPanel == 1) return;
    if (!InScene("Lobby")) {
        // Clears the lobby flag, without which IsFreeSpinCondition fails.
        Set(spin.InFreeSpinInLobby, 0);
        return;
    }
    spin.InFreeSpinInLobby = 1;
    // A guide left halfway starts over from the first step.
    spin.IsFreeSpinProcess = 0;
    _SaveData();
    // Stays on while the routine may still be waiting for mary time and is taken off once the
    // first step shows.
    if (_FreeSpinMask) _FreeSpinMask->setEnabled(true);
    StartCoroutine(FreeSpinRoutine());
}

// Each step waits for IsFreeSpinProcess to move on: GuideFingerDropDown sets 1, 2 brings the third
// step, and 3 marks the end. The reference points into the proxy's own record, so the waits see
// changes made anywhere.
platform::Routine GuideFingerProxy::FreeSpinRoutine() {
    auto& spin = _GuideFingerData._FreeSpinData;
    if (_GudieState == kMaryTimeStage)
        co_await platform::WaitUntil{[this] { return _GuideFingerData._MaryTimeData.IsMaryTimeFinish == 1; }};
    _GudieState = kFreeSpinStage;
    if (IsFreeSpinCondition()) {
        HideEventInfoPrompt();
        Set(spin.IsFreeSpinInProcess, 1);
        _OnFreeSpinStep1Panel.Invoke(spin.isFreeSpinPanel);
        if (_FreeSpinMask) _FreeSpinMask->setEnabled(false);
    }
    co_await platform::WaitUntil{[&spin] { return spin.IsFreeSpinProcess == 1; }};
    _OnFreeSpinStep2Panel.Invoke(spin.isFreeSpinPanel);
    co_await platform::WaitUntil{[&spin] { return spin.IsFreeSpinProcess == 2; }};
    _OnFreeSpinStep3Panel.Invoke(spin.isFreeSpinPanel);
    spin.isFreeSpinPanel = 1;
    spin.IsFreeSpinFinish = 1;
    // EventInfoRoutine waits for this 3 when it was started during the free spin stage.
    spin.IsFreeSpinProcess = 3;
    _SaveData();
    if (IsEventInfoCondition()) CheckEventInfoPanel();
}

void GuideFingerProxy::CheckEventInfoPanel() {
    auto& info = _GuideFingerData._EventInfoData;
    // A process of 1, clicked but never finished, is let through and reset below, so the guide
    // restarts at its first step.
    if (info.IsEventInfoFinish == 1 || info.IsEventInfoProcess == 2 || !InScene("Lobby")) return;
    info.isEventInfoPanel = 0;
    info.IsEventInfoProcess = 0;
    _SaveData();
    StartCoroutine(EventInfoRoutine());
}

platform::Routine GuideFingerProxy::EventInfoRoutine() {
    auto& info = _GuideFingerData._EventInfoData;
    // Lets a running free spin guide end first, so that two arrows are not shown at once.
    if (_GudieState == kFreeSpinStage)
        co_await platform::WaitUntil{[this] { return _GuideFingerData._FreeSpinData.IsFreeSpinProcess == 3; }};
    // Tested after the wait, since the list or the flags may have changed meanwhile.
    if (IsEventInfoCondition()) {
        _GudieState = kEventInfoStage;
        GuideFingerPlaceArrow(_EventArrow.get(), _EventEntrance.get(), {0, 150});
        _OnEventInfoStep1Panel.Invoke(info.isEventInfoPanel);
    }
    co_await platform::WaitUntil{[&info] { return info.IsEventInfoProcess == 1; }};
    // The list can be emptied while the routine waits for the click; with no event there is
    // nothing to point at.
    if (!GameEventProxy::IsExist() || GameEventProxy::Instance()->GameEventDataLists().empty()) co_return;
    // the list's entries may never come when the list is left; the wait ends with the list's object
    co_await platform::WaitUntil{[this] { return !_EventPlace || _EventPlace->childCount() > 0; }};
    // The wait above also ends when the place is gone, and then there is no child to read.
    if (!_EventPlace) co_return;
    GuideFingerPlaceArrow(_EventInfoArrow.get(), _EventPlace->transform()->GetChild(0)->sceneObject(), {0, 0});
    _OnEventInfoStep2Panel.Invoke(0);
    // Saved as finished as soon as the second step shows, so leaving now does not bring the guide
    // back.
    info.isEventInfoPanel = 1;
    info.IsEventInfoProcess = 2;
    info.IsEventInfoFinish = 1;
    _SaveData();
    // The closing value 1 is sent when the event layout is hidden or destroyed.
    co_await platform::WaitUntil{[this] { return !_EventLayOut || !_EventLayOut->activeInHierarchy(); }};
    _OnEventInfoStep2Panel.Invoke(1);
}

void GuideFingerProxy::CheckGameFreeSpinPanel() {
    auto& game = _GuideFingerData._GameFreeSpinData;
    // Shown once per record, and not before _isFreeSpinAPIFinish is set; until then the flags stay
    // untouched and a later call can try again.
    if (game.isGameFreeSpinPanel != 0 || !_isFreeSpinAPIFinish) return;
    _OnGameFreeSpinPanel.Invoke(0);
    game.IsGameFreeSpinFinish = 1;
    game.isGameFreeSpinPanel = 1;
    _SaveData();
}

void GuideFingerProxy::CheckHeartTimeGetPromptPanel() {
    // While this flag is true a heart prompt is running, and further calls are ignored.
    if (_isHeartAniFinish) return;
    if (_GuideFingerData._HeartTimeGetPromptData.isHeartTimeGetPromptPanel == 0) {
        _isHeartAniFinish = true;
        _OnHeartTimeGetPromptPanel.Invoke(0);
    }
    StartCoroutine(HeartTimeWait());
}

void GuideFingerProxy::GetDiamond() {
    auto& heart = _GuideFingerData._HeartTimeGetPromptData;
    // Meant for the first tickets: IsHeartFirstGet is set below, so later gains do not raise the
    // prompt again.
    if (_isHeartAniFinish || heart.IsHeartFirstGet != 0 || PlayerTicket() <= 0) return;
    _isHeartAniFinish = true;
    _OnHeartTimeGetPromptPanel.Invoke(heart.isHeartTimeGetPromptPanel);
    Set(heart.IsHeartFirstGet, 1);
    StartCoroutine(HeartTimeWait());
}

platform::Routine GuideFingerProxy::HeartTimeWait() {
    // The flag set by the callers acts as a lock, and the prompt closes when it goes back to
    // false.
    co_await platform::WaitWhile{[this] { return _isHeartAniFinish; }};
    Set(_GuideFingerData._HeartTimeGetPromptData.isHeartTimeGetPromptPanel, 1);
    _OnHeartTimeGetPromptPanel.Invoke(1);
    // The listeners have had their closing 1; back at 0, the next CheckHeartTimeGetPromptPanel can
    // open the prompt again.
    _GuideFingerData._HeartTimeGetPromptData.isHeartTimeGetPromptPanel = 0;
}

platform::Routine GuideFingerProxy::MainRoutine() {
    // Leaves before _mainRuns is set, so the flag cannot stay true with no routine behind it.
    if (CheckAllGuideFinish()) co_return;
    _mainRuns = true;
    if (!CheckNoviceGudieFinish()) {
        CheckFreeMoneyPanel();
        co_await platform::WaitUntil{[this] { return _GuideFingerData._FreeMoneyData.isFreeMoneyPanel == 1; }};
        CheckPlayerGamePanel();
        // CheckPlayerGamePanel takes one step for each call and needs other scenes to finish, so
        // this can wait long past the call above.
        co_await platform::WaitUntil{[this] { return CheckNoviceGudieFinish(); }};
    }
    if (InScene("Lobby")) {
        CheckLuckyTimePanel();
        // Waits only if the prompt is really due; otherwise the finish flag might never come and
        // the later stages would be blocked.
        if (IsLuckyTimeCondition()) {
            co_await platform::WaitUntil{[this] { return _GuideFingerData._LuckyTimeData.IsLuckyTimeFinish == 1; }};
            co_await platform::WaitForSeconds{0.5f};
        }
        // Comes after lucky time, because it can release a waiting mary time prompt.
        CheckMaryTime();
        if (_GuideFingerData._MaryTimeData.MaryTimeTimeStamp == 1)
            co_await platform::WaitUntil{[this] { return _GuideFingerData._MaryTimeData.IsMaryTimeFinish == 1; }};
        if (_GuideFingerData._FreeSpinData.IsFreeSpinInProcess == 1) {
            CheckFreeSpinPanel();
            co_await platform::WaitUntil{[this] { return _GuideFingerData._FreeSpinData.IsFreeSpinFinish == 1; }};
        }
        if (_GuideFingerData._EventInfoData.IsEventInfoFinish != 1) {
            // The event info check needs the list, so it waits until a request has ended, well or
            // badly. The wait also ends if the event proxy goes away.
            if (GameEventProxy::IsExist())
                co_await platform::WaitUntil{
                    [] { return !GameEventProxy::IsExist() || GameEventProxy::Instance()->IsGetEventListDone(); }};
            CheckEventInfoPanel();
        }
    }
    if (FreeSpinBoxProxy::IsExist() && !FreeSpinBoxProxy::Instance()->FreeSpinPlayInfoDic().empty())
        CheckGameFreeSpinPanel();
    _mainRuns = false;
    // Cleared after CheckGameFreeSpinPanel, which needs it; the next run depends on it being set
    // anew.
    _isFreeSpinAPIFinish = false;
}

// ---- GuideFingerTrigger ----

void GuideFingerTrigger::Start() {
    // An animator assigned beforehand is kept; otherwise the first one found among the children is
    // taken, and with none the methods below still raise their events.
    if (_Animator) return;
    auto under = GetComponentsInChildren<platform::Animator>(true);
    if (!under.empty()) _Animator = platform::Ref<platform::Animator>(under.front());
}

// Takes the values the panel events carry: 0 opens, 1 and 2 close, and any other value does
// nothing.
void GuideFingerTrigger::AnimatorEnable(int32_t type) {
    if (type == 0) {
        _OpenAnimator.Invoke();
        if (_Animator) _Animator->setEnabled(true);
    } else if (type == 1 || type == 2) {
        AnimatorEnableFalse();
    }
}

void GuideFingerTrigger::AnimatorEnableFalse() {
    _CloseAnimator.Invoke();
    if (_Animator) _Animator->setEnabled(false);
}

// Uses the same values as AnimatorEnable but leaves the animator enabled and switches its "Act"
// parameter.
void GuideFingerTrigger::AnimatorTrigger(int32_t type) {
    if (type == 0) {
        _OpenAnimator.Invoke();
        if (_Animator) _Animator->SetInteger("Act", 1);
    } else if (type == 1 || type == 2) {
        _CloseAnimator.Invoke();
        if (_Animator) _Animator->SetInteger("Act", 0);
    }
}

// Splits the status of CheckFBTelPanel into two switches: 0 gives Phone 1 and FB 1, 1 gives Phone
// 1 and FB 0, 2 gives Phone 0 and FB 1, and 3 turns both off.
void GuideFingerTrigger::AnimatorFBAndTelConnect(int32_t type) {
    if (!_FBTelAnimator || type < 0 || type > 3) return;
    _OpenAnimator.Invoke();
    _FBTelAnimator->SetInteger("Phone", type <= 1 ? 1 : 0);
    _FBTelAnimator->SetInteger("FB", type == 0 || type == 2 ? 1 : 0);
}

// ---- GuideFingerDropDown ----

void GuideFingerDropDown::OnPointerDown() {
    if (!GuideFingerProxy::IsExist()) return;
    GuideFingerProxy* guide = GuideFingerProxy::Instance();
    // Counts as the first step's click alone; a second press, or one after the guide has moved on,
    // must not set the process back to 1.
    if (guide->IsFreeSpinProcess() != 0) return;
    guide->IsFreeSpinProcess(1);
    OnClick.Invoke();
}
