// The JackAdventure screen's animated parts (Jack, the grass, the free-game banner), its reward table of
// JackAdventureRedeemItem entries (one per inner symbol, the gold or diamonds it pays at the chosen
// stake) and the stake buttons (JackAdventureBetGroup of JackAdventureBetItem) whose choice sets the
// stake that the play button spends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/boards/ticket_games/JackAdventureModel.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Image;
class Transform;
}  // namespace platform

class JackAdventureRedeemItem : public platform::Component {
  public:
    JackRank _Rank = JackRank::Zero;
    Event<> _OnInit;
    BoolEvent _OnGold, _OnTicket;
    SpriteEvent _OnSymbol;
    DoubleEvent _OnScore;

    JackRank Rank() const { return _Rank; }
    void SetView(const JackAdvebtureReward& reward);
    void AnimationSetTrigger(const std::string& key);
};

class JackAdventureUIController : public MonoSingleton<JackAdventureUIController> {
  public:
    platform::Ref<platform::Transform> _RedeemRoot;
    platform::Ref<platform::Animator> _GrassAnimator, _JackAnimator, _FreeSpinAnimator;
    JackRank _JackWin1 = JackRank::King;
    std::vector<JackRank> _JackWin2;
    Event<> _OnInit;
    DoubleEvent _OnGold, _OnTicket;
    Event<> _OnFreeGameAudio, _OnBigWinAudio, _OnWinAudio;
    BoolEvent _OnJackReset;
    std::vector<platform::Ref<JackAdventureRedeemItem>> _RedeemItems;

    void Init() { _OnInit.Invoke(); }
    // Rewards go to the found entries by position, not by rank: five rewards on six entries fill
    // the first five and leave the sixth with its old content. FindRedeemItems has to have run
    // before.
    void SetCurrentDiamondReward(const std::vector<JackAdvebtureReward>& rewards);
    void SetRedeemAnimatorTrigger(JackRank rank, const std::string& key);
    void SetRedeemAnimatorTrigger(const std::vector<JackRank>& ranks, const std::string& key);
    void JackWin(JackRank rank);
    void RandomJackStaAni();
    void JackReset(bool check);
    void SetGrassAnimator(bool check);
    void FreeSpinStart();
    void FreeSpinEnd();
    // Passes the amount straight on and stores nothing, so a listener added later does not get the
    // value.
    void SetGold(double gold) { _OnGold.Invoke(gold); }
    void SetTicket(double diamond) { _OnTicket.Invoke(diamond); }
    // Finds the entries under the root (inactive ones too) and resets the screen.
    void FindRedeemItems();

  protected:
    void Awake() override;
};

enum class ButtonStatus { Selected = 0, NotSelected = 1 };

class JackAdventureBetItem : public platform::Component {
  public:
    // One look of the button: _DoEvent is raised for the selection state in Status. The state is
    // matched by Status and not by position, so the list may hold NotSelected first.
    struct ButtonEvent {
        ButtonStatus Status = ButtonStatus::Selected;
        Event<> _DoEvent;
    };

    bool _isButton = true;
    platform::Ref<platform::Image> _image;
    double _ShowValue = 0;
    int32_t _ClickIndex = 0;
    std::string _ShowString;
    std::vector<ButtonEvent> _ButtonEvents;
    BoolEvent _ButtonEnabledEvent;
    DoubleEvent _ShowValueEvent;
    StringEvent _ShowStringEvent;
    IntEvent _ClickIndexEvent;
    BoolEvent _ButtonActiveEvent;
    bool _isSelected = false;

    double ShowValue() const { return _ShowValue; }
    // Stores before it raises, so a listener that reads ShowValue() back already gets the new
    // number. The event goes out even when the value is unchanged.
    void ShowValue(double v) {
        _ShowValue = v;
        _ShowValueEvent.Invoke(v);
    }
    int32_t ClickIndex() const { return _ClickIndex; }
    // Silent, unlike the setters of the value and the text: the index reaches listeners when
    // OnClickIndex raises it.
    void ClickIndex(int32_t v) { _ClickIndex = v; }
    const std::string& ShowString() const { return _ShowString; }
    void ShowString(const std::string& v) {
        _ShowString = v;
        _ShowStringEvent.Invoke(v);
    }
    bool IsSelected() const { return _isSelected; }
    void IsSelected(bool v);
    void OnClickIndex() { _ClickIndexEvent.Invoke(_ClickIndex); }
    void ButtonEnabled(bool enabled) { _ButtonEnabledEvent.Invoke(enabled); }
    void ButtonActive(bool active) { _ButtonActiveEvent.Invoke(active); }
    void ButtonState() {}

  protected:
    void Start() override;
};

class JackAdventureBetGroup : public platform::Component {
  public:
    // Filled by FindItems from Awake, so the stake buttons have to be in place under the group
    // before the component is added.
    std::vector<platform::Ref<JackAdventureBetItem>> _JackAdventureBetItemLists;
    // While set, a stake of 1500 reads "1.5K"; cleared, it reads "1500".
    bool _ValueConvertToKMB = true;

    const std::vector<platform::Ref<JackAdventureBetItem>>& JackAdventureBetItemLists() const {
        return _JackAdventureBetItemLists;
    }
    // The overloads differ in element type alone, so a bare braced list of numbers is ambiguous:
    // name the vector type in the call.
    void SetBetCoinGroup(const std::vector<int32_t>& dataArray);
    void SetBetCoinGroup(const std::vector<double>& dataArray);
    void ChooseIndex(int32_t index);
    // Cuts to one decimal without rounding up, so 1999 gives "1.9K" and not "2K". B is the largest
    // unit: 5e12 gives "5000B".
    static std::string UnitConversion(double value);
    void FindItems();

  protected:
    void Awake() override { FindItems(); }
};
