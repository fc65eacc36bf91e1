// FreeSpinBoxProxy: the free-spin box. It holds the free spins the operator granted (one entry per room,
// game and bet), the entries of the shown page and the entry in use. While an entry is in use the scene's
// slot machine spins free, each spin request names the entry and each spin answer refills the box; the
// flag and the entry are mirrored in the player's stored free-spin record, so that a slot scene entered
// again can resume the entry.
//
// A new scene's box clears the in-use flag when it starts; what the stored record said before is kept
// aside at creation, so that the machine-entry check can still resume from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "social/mail/FreeSpinPlayInfo.h"

class FreeSpinBoxProxy : public MonoSingleton<FreeSpinBoxProxy> {
  public:
    // An entry's room that fits every room, and its game that fits every game.
    static constexpr int32_t kAnyRoom = -1;
    static constexpr const char* kAllGames = "all";
    // The page that needs a VIP level.
    static constexpr int32_t kVipPage = 3;
    static constexpr int32_t kVipPageLevel = 3;

    bool isUseFreeSpin = false;                              // an entry is being played
    std::optional<FreeSpinPlayInfo> curUseFreeSpinInfo;      // the entry in use
    std::vector<FreeSpinPlayInfo> freeSpinDataList;          // every entry, in the server's order
    std::vector<FreeSpinPlayInfo> _freeSpinPlayShowInfoDic;  // the entries of the shown page

    IntEvent _OnSetCount;
    IntEvent _OnSetPageIndex;
    StringEvent _OnBookState;
    FreeSpinDataEvent _OnFreeSpinOpen;
    IntEvent _OnPageOpen;
    IntEvent _OnPageOpenWithIndex;
    Event<> _OnAutoSpinStop;

    // ---- properties ----
    const std::vector<FreeSpinPlayInfo>& FreeSpinPlayInfoDic() const { return freeSpinDataList; }
    const std::vector<FreeSpinPlayInfo>& FreeSpinPlayShowInfoDic() const { return _freeSpinPlayShowInfoDic; }
    int32_t CurrentPage() const { return _currentPage; }
    void CurrentPage(int32_t value);
    bool IsUseFreeSpin() const { return isUseFreeSpin; }
    // Stores the flag, mirrors it in the stored record and hands it to the scene's slot machine.
    void IsUseFreeSpin(bool use);
    const std::optional<FreeSpinPlayInfo>& CurUseFreeSpinInfo() const { return curUseFreeSpinInfo; }
    // Sets the entry in use and mirrors it in the stored record.
    void CurUseFreeSpinInfo(std::optional<FreeSpinPlayInfo> info);

    // ---- the list ----
    void AddPlay(const FreeSpinPlayInfo& info) { freeSpinDataList.push_back(info); }
    void ResetData() { freeSpinDataList.clear(); }
    // Adds one entry per object {"room", "gameId", "bet", "remaining", "total"} of a list; an element that is
    // no object, lacks a key or holds a value of the wrong type or range is left out with an error line.
    void SetFreeSpinBoxDataList(const platform::Json& list);

    // ---- the shown page ----
    void SetShowRoomTypePlayListInfo(int32_t roomType);
    void GetCurRoomTypePlayListInfo(int32_t roomType);
    void GetFreeRoomTypePlayListInfo() { GetCurRoomTypePlayListInfo(0); }
    void SetDynamicCount() { _OnSetCount.Invoke(static_cast<int32_t>(_freeSpinPlayShowInfoDic.size())); }
    std::optional<FreeSpinPlayInfo> GetShowTypeInfo(int32_t index) const;
    std::optional<FreeSpinPlayInfo> GetUseFreeSpinPlayInfo(int32_t index) const { return GetShowTypeInfo(index); }
    bool CheckRoomTypeCanUse() const;

    // ---- using an entry ----
    void ClickUseFreeSpinByIndex(int32_t index);
    void ClickUseFreeSpin();
    void OpenUseFreeSpin(const std::optional<FreeSpinPlayInfo>& data);
    void ClickUseNormalFreeSpin();
    void ClickUseGoldFreeSpin() {}
    int32_t GetMaxLvByVipLv() const { return 0; }
    void CloseFreeSpin();
    void OpenBoxActivityPage();
    void OpenBoxCurPage();
    void StopAutoSpin() { _OnAutoSpinStop.Invoke(); }

    // The entry of the list that stands for the one in use in the player's room: first one of that
    // room and game, else one of any room for that game or of that room for every game; within a
    // choice, the lowest bet text. None without an entry in use or a match.
    std::optional<FreeSpinPlayInfo> GetCurUseFreeSpinPlayInfo() const;
    // Makes the first entry of the list with the room, game and bet of the one in use the one in use
    // (none when the list has none) and returns it; nothing without an entry in use.
    std::optional<FreeSpinPlayInfo> UpdateUseFreeSpin();
    void CheckCurFreeSpinUseCount();
    void CheckEntryOpenFreeSpin();
    void CheckEntryFreeSpinUseCount(const FreeSpinPlayInfo& playInfo);
    void CheckBookShow();

    // ---- the slot machine core's side ----
    // The spin request's "freeSpin" object while an entry is in use; null otherwise.
    platform::Json SpinRequestFreeSpin() const;
    // A spin answer's "playerData": its "freeSpinSet" refills the box, refreshes the counts and the stored
    // record. Nothing without "freeSpinSet".
    void ApplySpinAnswer(const platform::Json& playerData);

  protected:
    void Awake() override;
    void Start() override;

  private:
    int32_t _currentPage = 0;
    // What the stored record said when the box was created.
    bool _storedIsFreeSpin = false;
    FreeSpinPlayInfo _storedInfo;
};
