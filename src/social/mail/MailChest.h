// What a collect shows: the reward chest with one item view per item (MailChest, MailRewardItem), the
// collect-all summary (MailCollectAllPanel) and the free-spin mail view (MailFreeSpin).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/MultiLanguageParameters.h"
#include "foundation/assets/FreeSpinGameInfoParameter.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/mail/FreeSpinPlayInfo.h"
#include "social/mail/MailData.h"

class PrefabObjectPool;

class MailRewardItem : public platform::Component {
  public:
    enum class eMailRewardType { eTexture = 0, ePresent = 1, eProp = 2, eLuxury = 3 };
    struct MailRewardTypeEvent {
        eMailRewardType State = eMailRewardType::eTexture;
        Event<> OnLayoutEvent;
        SpriteEvent OnIconEvent;
    };

    // Picture tables: stamp textures by "category/key", presents, props and luxury items by id.
    std::shared_ptr<const SpriteParameter> _emojiparameter;
    std::shared_ptr<const SpriteParameter> _presentItemParameter;
    std::shared_ptr<const SpriteParameter> _propIconParameter;
    std::shared_ptr<const SpriteParameter> _luxuryIconParameter;
    std::vector<MailRewardTypeEvent> _OnStateEvents;  // one per kind
    Event<> _OnInitializeEvent;
    BoolEvent _OnIsPremium;
    BoolEvent _OnIsActivity;
    StringEvent _OnName;
    LongEvent _OnPrizeCount;
    std::vector<Event<>> _OnPrizeLevel;  // [1] for "common", [0] for any other level

    eMailRewardType MailRewardType() const;
    void MailRewardType(eMailRewardType type);
    void Init(const MailRewardData& data);

  private:
    int _current = -1;
};

class MailChest : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _root;  // holds the item views
    platform::Ref<PrefabObjectPool> _prefabObjectPool;
    std::string _sampleItemName = "MailReward";
    Event<> _OnReset;
    DoubleEvent _OnGold;
    DoubleEvent _OnChip;
    DoubleEvent _OnEPoint;
    DoubleEvent _OnGemEvent;
    LongEvent _OnDiamod;
    StringEvent _OnTitle;
    Event<> _OnNoPresentTexture;
    Event<> _OnPresentTexture;

    void SetPresent(const MailRewardTotalData& data);
    void CreateReward(const std::vector<MailRewardData>& rewardList);
    void ResetElement();
};

class MailCollectAllPanel : public platform::Component {
  public:
    Event<> _OnReceiveAll;
    DoubleEvent _OnReceiveChip;
    DoubleEvent _OnReceiveGold;
    LongEvent _OnReceiveDiamond;
    LongEvent _OnReceiveFreeSpin;

    // A decoded object of totals; each amount 0 when missing or null.
    void SetReceiveData(const platform::Json& dic);
};

class MailFreeSpin : public platform::Component {
  public:
    std::shared_ptr<const FreeSpinGameInfoParameter> _GameParameter;
    std::shared_ptr<const FreeSpinGameInfoParameter> _RoomParameter;
    std::shared_ptr<const MultiLanguageTextParameter> _HallParameter;
    std::shared_ptr<const SpriteParameter> _spriteParameter;
    SpriteEvent _OnRoomTypeSprite;
    SpriteEvent _OnGameTypeSprite;
    IntEvent _OnRoomTypeName;
    IntEvent _OnMaxTime;
    IntEvent _OnCurTime;
    Event<> _OnFreeSpinTypeReset;
    std::array<Event<>, 4> _OnFreeSpinType;

    // A free-spin grant {"roomId", "gameId", "remaining", "total"}.
    void SetFreeSpinData(const platform::Json& data);
    // A free-spin box entry.
    void SetFreeSpinData(const FreeSpinPlayInfo& data);
    std::string GetHallType(int32_t hallType) const;
};
