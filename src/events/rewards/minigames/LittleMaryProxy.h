// LittleMaryProxy: Zovavu Vozu, the lobby's lamp-ring prize board. The entry ("/api/littleMary/entry")
// gives the ring's prize table and the game server that spins it; the scene enters that server (the game
// entry, bound to _OnPrepareGameEntry) and the spin ("/api/game/play", type "littleMarySpin", game token)
// returns the award hit, which the server has already paid. The result is stored under
// "LittleMarySpinData" from its arrival until the card has shown it, so that a restart shows it again
// (CheckSpinResult).
//
//   proxy->Entry();              // prize table → _OnAwardReceive → CreateItem → _OnPrepareGameEntry
//   proxy->Spin();               // result stored; MarryShow() raises _OnSpinResponse for the lamp runner
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/rewards/minigames/LittleMaryRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
class ErrorInfo;
class LittleMaryAwardItem;
namespace platform {
class RectTransform;
class Image;
class Sprite;
}  // namespace platform

class LittleMaryProxy : public MonoSingleton<LittleMaryProxy> {
  public:
    static constexpr const char* kEntryPath = "/api/littleMary/entry";
    static constexpr const char* kPlayPath = "/api/game/play";
    static constexpr const char* kMarqueePath = "/api/marquee/send";
    static constexpr const char* kSpinType = "littleMarySpin";
    static constexpr const char* kSpinDataName = "LittleMarySpinData";

    struct Root {
        int32_t index = 0;
        platform::Ref<platform::RectTransform> Obj;
    };

    // ---- scene data and state ----
    platform::Ref<RpcRequester> _RpcRequester;
    std::string gameUri;
    std::string _plateIndex = "0";
    std::string _vip = "0";
    bool _IsHacker = false;  // not read by the requests: this client never forces a result
    LittleMarySpinResponse _littleMarySpinData;
    std::vector<LittleMaryAwardData> _littleMaryAwardData;
    std::vector<platform::Ref<LittleMaryAwardItem>> _littleMaryAwardItems;
    platform::Json _spinResult;
    std::vector<std::string> _marquee;
    bool _isSpin = false;
    std::vector<Root> _rootItem;  // the ring, one row per cell in ring order
    platform::Ref<platform::RectTransform> _root;
    std::vector<std::shared_ptr<platform::Sprite>> _borderSprites;  // one frame per VIP level
    std::vector<platform::Ref<platform::Image>> _borderImages;
    Event<> _OnOpenPanel, _OnClosePanel, _OnAcceptOpenPanel, _OnGoAction, _OnAwardReceive, _OnInitFinish;
    IntEvent _OnPlateSet, _OnVipSet;
    StringStringEvent _OnPrepareGameEntry;  // end point, spin type
    StringEvent _OnButtonClick;
    LittleMarySpinResponseEvent _OnSpinResponse, _ShowReconnectInfo;
    Event<> _OnSpinStored;  // a spin result has been stored (the scene shows it through ButtonClick)

    // ---- properties ----
    const std::string& PlateIndex() const { return _plateIndex; }
    void PlateIndex(const std::string& value);
    const std::string& AwardVip() const { return _vip; }
    void AwardVip(const std::string& value) { _vip = value; }
    bool IsHacker() const { return _IsHacker; }
    void IsHacker(bool value) { _IsHacker = value; }
    int32_t RootCount() const { return static_cast<int32_t>(_rootItem.size()); }
    const std::vector<LittleMaryAwardData>& _LittleMaryAwardData() const { return _littleMaryAwardData; }
    const std::vector<platform::Ref<LittleMaryAwardItem>>& _LittleMaryAwardItems() const {
        return _littleMaryAwardItems;
    }
    const std::vector<std::string>& Marquee() const { return _marquee; }
    const LittleMarySpinResponse& SpinData() const { return _littleMarySpinData; }
    bool IsSpin() const { return _isSpin; }

    // ---- requests ----
    void Entry();
    // `unanswered` runs when the spin ends with neither its result nor an error (refused, or settled by
    // the request layer), so that the spin button the scene hid comes back.
    void Spin(std::function<void()> unanswered = {});
    void SendMarqueeSend();

    // ---- answers ----
    void SetEntryData(const platform::Json& answer);
    void EntryError(const ErrorInfo& error);
    // Stores a spin's result; false, and nothing stored, for an answer without one that can be shown.
    bool SetResultToData(const platform::Json& result);

    // ---- the ring and the result ----
    void OpenPanel() { _OnOpenPanel.Invoke(); }
    void ClosePanel() { _OnClosePanel.Invoke(); }
    void CreateItem();
    LittleMaryAwardItem* GetItem(int32_t index) const;
    LittleMaryAwardItem* GetRootItem(int32_t index) const;
    void MarryShow();
    void ButtonClick() { MarryShow(); }
    void SendPlay() { _OnButtonClick.Invoke(_vip); }
    void CheckSpinResult();
    void RemoveLittleMarySpinData();

    // The card's record of a result: chips, or free spins of a game and room.
    static LittleMaryAwardData AwardOf(const LittleMarySpinResponse& response);
};
