/*
 * Drives what surrounds the reels: the reward table, the character and free-game animations, and
 * the stake buttons. Control runs from the buttons to the table: filling the button group chooses
 * its first stake, choosing writes the stake to the game proxy, and the rewards found for that
 * stake are then shown row by row. The group and the controller share no state but the proxy, and
 * the lists of buttons and rows must be found before values are set.
 */
#include "events/boards/ticket_games/JackAdventureUI.h"

#include <cmath>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"

// ---- the reward table ----

void JackAdventureRedeemItem::SetView(const JackAdvebtureReward& reward) {
    // Raised before the values are sent, so whatever listeners set up here is not applied over
    // them.
    _OnInit.Invoke();
    _Rank = reward._Rank;
    const JackAdventureWheelGameParameter* p =
        JackAdventureGameProxy::IsExist() ? JackAdventureGameProxy::Instance()->_WheelGameParameter.get() : nullptr;
    // A symbol without an identity or sprite raises no symbol event; the reward type and score are
    // still sent.
    if (const JackAdventureSymbolIdentities* id = p ? p->IdentityOf(_Rank) : nullptr)
        if (id->_MarySprite) _OnSymbol.Invoke(id->_MarySprite);
    if (reward.type == "gold") {
        _OnGold.Invoke(true);
    } else if (reward.type == "diamond") {
        _OnTicket.Invoke(true);
    } else {
        _OnGold.Invoke(false);
        _OnTicket.Invoke(false);
    }
    _OnScore.Invoke(reward.point);
}

void JackAdventureRedeemItem::AnimationSetTrigger(const std::string& key) {
    if (auto* a = GetComponent<platform::Animator>()) a->SetTrigger(key);
}

// ---- the controller ----

void JackAdventureUIController::Awake() {
    MonoSingleton::Awake();
    FindRedeemItems();
}

// Can be run again, since the list is rebuilt from nothing. _OnInit is raised even when there is
// no root and the list stays empty.
void JackAdventureUIController::FindRedeemItems() {
    _RedeemItems.clear();
    if (_RedeemRoot)
        for (auto* item : _RedeemRoot->sceneObject()->GetComponentsInChildren<JackAdventureRedeemItem>(true))
            _RedeemItems.emplace_back(item);
    _OnInit.Invoke();
}

void JackAdventureUIController::SetCurrentDiamondReward(const std::vector<JackAdvebtureReward>& rewards) {
    if (_RedeemItems.empty() || rewards.empty()) return;
    // A length mismatch is logged but not fatal. With 8 rows and 6 rewards the first 6 are updated
    // and the last 2 keep what they showed.
    if (rewards.size() != _RedeemItems.size())
        Debug::LogFormat("[JackAdventure] Length Error : RedeemItems - {0} , rewards - {1}", _RedeemItems.size(),
                         rewards.size());
    for (size_t k = 0; k < _RedeemItems.size() && k < rewards.size(); ++k)
        if (_RedeemItems[k]) _RedeemItems[k]->SetView(rewards[k]);
}

// Only the first row with this rank is triggered; an unknown rank does nothing.
void JackAdventureUIController::SetRedeemAnimatorTrigger(JackRank rank, const std::string& key) {
    for (auto& item : _RedeemItems)
        if (item && item->Rank() == rank) {
            item->AnimationSetTrigger(key);
            return;
        }
}

void JackAdventureUIController::SetRedeemAnimatorTrigger(const std::vector<JackRank>& ranks, const std::string& key) {
    for (JackRank r : ranks) SetRedeemAnimatorTrigger(r, key);
}

// Picks one of three reactions: _JackWin1 is tested first, then the _JackWin2 list, and any other
// rank falls to Win3 with the plain win sound. The grass animator is stopped here and started
// again through JackReset.
void JackAdventureUIController::JackWin(JackRank rank) {
    if (_GrassAnimator) _GrassAnimator->setEnabled(false);
    const char* trigger = "Win3";
    if (rank == _JackWin1) {
        _OnBigWinAudio.Invoke();
        trigger = "Win1";
    } else if (std::find(_JackWin2.begin(), _JackWin2.end(), rank) != _JackWin2.end()) {
        _OnBigWinAudio.Invoke();
        trigger = "Win2";
    } else {
        _OnWinAudio.Invoke();
    }
    if (_JackAnimator) _JackAnimator->SetTrigger(trigger);
}

void JackAdventureUIController::RandomJackStaAni() {
    // Only 2 and 3 start an animation; the other draws leave the character as it is.
    const int32_t r = platform::Random::Range(0, 4);
    if (!_JackAnimator) return;
    if (r == 3)
        _JackAnimator->SetTrigger("StaB");
    else if (r == 2)
        _JackAnimator->SetTrigger("StaA");
}

void JackAdventureUIController::JackReset(bool check) {
    // Nothing happens when the animator is already in the wanted state. JackReset(true) on an
    // enabled animator therefore raises no event and does not restart grass that JackWin stopped;
    // it has to be switched off first.
    if (!_JackAnimator || _JackAnimator->enabled() == check) return;
    if (check) {
        _JackAnimator->setEnabled(true);
        // Rebind puts the animator back in its default state, so it does not resume the animation
        // it was disabled in.
        _JackAnimator->Rebind();
    } else {
        _JackAnimator->setEnabled(false);
    }
    SetGrassAnimator(check);
    _OnJackReset.Invoke(check);
}

void JackAdventureUIController::SetGrassAnimator(bool check) {
    if (!_GrassAnimator) return;
    _GrassAnimator->setEnabled(check);
    if (check) _GrassAnimator->Rebind();
}

void JackAdventureUIController::FreeSpinStart() {
    _OnFreeGameAudio.Invoke();
    if (_FreeSpinAnimator) _FreeSpinAnimator->SetTrigger("Start");
}

void JackAdventureUIController::FreeSpinEnd() {
    if (!_FreeSpinAnimator) return;
    // A Start that no transition has used yet would otherwise stay set and could replay the
    // opening after the end.
    _FreeSpinAnimator->ResetTrigger("Start");
    _FreeSpinAnimator->SetTrigger("End");
}

// ---- the stake buttons ----

void JackAdventureBetItem::Start() {
    // Pixels below this alpha take no clicks: a button reacts where its image is at least half
    // opaque, anything else only where it is fully opaque.
    if (_image) _image->setAlphaHitTestMinimumThreshold(_isButton ? 0.5f : 1.0f);
}

void JackAdventureBetItem::IsSelected(bool v) {
    _isSelected = v;
    const ButtonStatus wanted = v ? ButtonStatus::Selected : ButtonStatus::NotSelected;
    // Only the first entry for the wanted status is run; further entries with the same status are
    // ignored.
    for (auto& e : _ButtonEvents)
        if (e.Status == wanted) {
            e._DoEvent.Invoke();
            return;
        }
}

void JackAdventureBetGroup::FindItems() {
    _JackAdventureBetItemLists.clear();
    for (auto* item : sceneObject()->GetComponentsInChildren<JackAdventureBetItem>(true))
        _JackAdventureBetItemLists.emplace_back(item);
}

void JackAdventureBetGroup::SetBetCoinGroup(const std::vector<int32_t>& dataArray) {
    // A double holds any int32_t exactly, so the stakes lose nothing on the way.
    std::vector<double> values(dataArray.begin(), dataArray.end());
    SetBetCoinGroup(values);
}

void JackAdventureBetGroup::SetBetCoinGroup(const std::vector<double>& dataArray) {
    // Buttons and stakes are paired by position. Surplus buttons are hidden and surplus stakes
    // have no button.
    for (size_t k = 0; k < _JackAdventureBetItemLists.size(); ++k) {
        auto& item = _JackAdventureBetItemLists[k];
        if (!item) continue;
        if (k < dataArray.size()) {
            item->sceneObject()->SetActive(true);
            item->ClickIndex(static_cast<int32_t>(k));
            item->ShowValue(dataArray[k]);
            item->ShowString(_ValueConvertToKMB
                                 ? UnitConversion(dataArray[k])
                                 : platform::Format(platform::CultureInfo::InvariantCulture(), "{0}", dataArray[k]));
        } else {
            // a hidden button stands for no stake: it is never the chosen one
            item->ClickIndex(-1);
            item->sceneObject()->SetActive(false);
        }
    }
    // New stakes reset the choice to the first button, which also changes the proxy's stake and
    // the reward table.
    ChooseIndex(0);
}

void JackAdventureBetGroup::ChooseIndex(int32_t index) {
    for (auto& item : _JackAdventureBetItemLists)
        if (item) item->IsSelected(item->ClickIndex() == index);
    if (index < 0 || index >= static_cast<int32_t>(_JackAdventureBetItemLists.size())) return;
    const auto& chosen = _JackAdventureBetItemLists[static_cast<size_t>(index)];
    // A hidden or missing button leaves the proxy's stake untouched.
    if (!chosen || !chosen->sceneObject()->activeSelf() || !JackAdventureGameProxy::IsExist()) return;
    JackAdventureGameProxy* proxy = JackAdventureGameProxy::Instance();
    // Rounded to a whole number before the range test, so the cast gets no fraction; 3000000000
    // fails that test and gives 0.
    const double value = std::nearbyint(chosen->ShowValue());
    // a stake beyond 32 bits is none the game sells: no stake is chosen
    proxy->PlayerDiamond(value >= 0 && value <= 2147483647.0 ? AnswerValueHeld<int32_t>(value) : 0);
    if (const auto* rewards = proxy->GetCurrentDiamondReward(proxy->PlayerDiamond()))
        if (JackAdventureUIController::IsExist())
            JackAdventureUIController::Instance()->SetCurrentDiamondReward(*rewards);
}

// Cuts to one decimal and never rounds up: 1250 gives 1.2K and 999999 gives 999.9K, not 1000K. The
// largest unit must be tested first, or a million would be shown in K.
std::string JackAdventureBetGroup::UnitConversion(double value) {
    auto cut = [](double v, double unit) {
        return platform::Format(platform::CultureInfo::InvariantCulture(), "{0}", std::floor(v / unit * 10) / 10);
    };
    if (value >= 1e9) return cut(value, 1e9) + "B";
    if (value >= 1e6) return cut(value, 1e6) + "M";
    if (value >= 1e3) return cut(value, 1e3) + "K";
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0}", value);
}
