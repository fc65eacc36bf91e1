// MoneyBagProxy: the money bag, a timed event of a room. The show request ("/api/moneyBag/show") gives the
// room's pool and count-down and the player's bag; the player-bag request ("/api/moneyBag/showPlayer")
// what opening the bag costs; the collect ("/api/moneyBag/collect" {"room", "type"}) opens it. The room's
// pushes start the event ("moneyBagStart") and change its pool ("moneyBagRemain"); a push that names
// another room than the player's changes nothing.
//
// A collect is one request until its answer: taps while it is out send nothing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
class ErrorInfo;
class BetLevelAPI;
class MoneyBagParameter;
namespace platform {
class Image;
class Sprite;
}  // namespace platform

struct MoneyBagCurrentData {
    std::string bundleName;
    std::vector<int32_t> openBetLevel;  // rooms where the icon may show; empty: every room
    int64_t countDown = 0;              // seconds
    int64_t currentAmount = 0;          // bags left in the room's pool
    int64_t currentGold = 0;
    int64_t currenTotalGold = 0;  // the player's own bag
    int64_t currenTotalAmount = 0;
};

struct MoneyBagPlayerNeedData {
    std::string type;  // "diamond", "gold", "gem", "ePoint" or "prop"
    int64_t playerNeedGold = 0;
    int64_t playerNeedTicket = 0;
    int64_t playerNeedGem = 0;
    int64_t playerNeedEpoint = 0;
    std::string propId;
    int64_t playerNeedPropCount = 0;
};

struct MoneyBagPlayerData {
    std::string detail;
    int64_t playerTotalGold = 0;
    int64_t playerTotalAmount = 0;
    bool canUseAd = false;
    MoneyBagPlayerNeedData playerNeedData;
};

struct MoneyBagConfigImageData {
    std::string key;
    std::vector<platform::Ref<platform::Image>> image;
    std::shared_ptr<platform::Sprite> _curSprite;
};

class MoneyBagProxy : public MonoSingleton<MoneyBagProxy> {
  public:
    static constexpr const char* kShowPath = "/api/moneyBag/show";
    static constexpr const char* kShowPlayerPath = "/api/moneyBag/showPlayer";
    static constexpr const char* kCollectPath = "/api/moneyBag/collect";

    platform::Ref<RpcRequester> rpcRequester;
    MoneyBagCurrentData CurrentData;
    MoneyBagPlayerData PlayerData;
    std::vector<MoneyBagConfigImageData> _MoneyBagConfigImageData;
    std::shared_ptr<const MoneyBagParameter> _ConfigSpriteParameter;
    std::map<std::string, std::shared_ptr<platform::Sprite>> _PropIconParameter;  // prop pictures by id
    platform::Ref<platform::SceneObject> _LoadingPanel;
    platform::Ref<BetLevelAPI> betLevelAPI;  // a machine's bet panel, told whether the event runs
    bool isMoneyBagPlay = false;
    bool isMoneyBagTotalZero = true;
    bool isMoneyBagSelfZero = true;
    bool NeedCallApi = true;
    bool isRealTime = false;
    double CurrentPlayerGold = 0, CurrentPlayerDiamond = 0;
    BoolEvent _OnIcon, _OnIconHint;
    Event<> _OnShow, _OnCollectFinish, _OnTimeOut, _OnExpiredEvent;
    DoubleEvent _OnCollectGold;
    IntEvent _OnRemainEvent;
    StringEvent _OnBundleDownload;

    bool IsMoneyBagPlay() const { return isMoneyBagPlay; }
    bool IsMoneyBagTotalZero() const { return isMoneyBagTotalZero; }
    bool IsMoneyBagSelfZero() const { return isMoneyBagSelfZero; }
    bool IsCollecting() const { return _collecting; }

    // ---- requests ----
    void GetMoneyBagShowRequest();
    void GetShowPlayerRequest();
    void GetCollect();
    void GetCollectRequest(const std::string& type);

    // ---- answers and pushes ----
    void SetShow(const platform::Json& answer);
    void SetShowPlayer(const platform::Json& answer);
    void SetCollect(const platform::Json& answer);
    void MoneyBagStart(bool realtimeDB);
    void Remain(const platform::Json& data);
    void CollectFinish();
    void TimeOut();

    // The balance check of a collect by its cost type: a type without a balance passes.
    static bool HasBalance(const MoneyBagPlayerNeedData& need, double diamonds, double gold, double ePoint, double gem);
    // The sprite set of a theme bundle: "default" as it is, else the part between the first and the
    // second underscore; "" when the name holds no underscore.
    static std::string SetNameOf(const std::string& bundleName);
    void ApplyThemeSprites();

  protected:
    void Start() override;
    void Update() override;

  private:
    bool _collecting = false;
};
