// MonopolyMapProxy: the board event's model, the last board state the server sent. The info and action
// answers replace it (SetMapData); every other part of the board reads it through the lookups below.
// A lookup past a list, or for a zone, level or number that does not exist, gives none (or an empty list).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/boards/board/MonopolyRecords.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class MonopolyMapProxy : public MonoSingleton<MonopolyMapProxy> {
  public:
    // ---- state ----
    MonopolyInfo monopolyInfo;
    int32_t oldZone = 0, oldGrid = 0;  // where the token is drawn while it walks

    // ---- events ----
    StringEvent _bundleEvent;
    IntEvent _remainingEvent;
    DoubleEvent _ePointEvent;
    BoolEvent _playStatusEvent;
    IntEvent _playNeedEvent, _nowZoneEvent, _nowGridEvent;
    BoolEvent _HasEnoughAssetEvent;

    // ---- properties (the first six raise their event on every write) ----
    const std::string& bundle() const { return monopolyInfo.bundle; }
    void bundle(const std::string& v) {
        monopolyInfo.bundle = v;
        _bundleEvent.Invoke(v);
    }
    int32_t remaining() const { return monopolyInfo.remaining; }
    void remaining(int32_t v) {
        monopolyInfo.remaining = v;
        _remainingEvent.Invoke(v);
    }
    double ePoint() const { return monopolyInfo.ePoint; }
    void ePoint(double v) {
        monopolyInfo.ePoint = v;
        _ePointEvent.Invoke(v);
    }
    int32_t playNeed() const { return monopolyInfo.playNeed; }
    void playNeed(int32_t v) {
        monopolyInfo.playNeed = v;
        _playNeedEvent.Invoke(v);
    }
    int32_t nowZone() const { return monopolyInfo.nowZone; }
    void nowZone(int32_t v) {
        monopolyInfo.nowZone = v;
        _nowZoneEvent.Invoke(v);
    }
    int32_t nowGrid() const { return monopolyInfo.nowGrid; }
    void nowGrid(int32_t v) {
        monopolyInfo.nowGrid = v;
        _nowGridEvent.Invoke(v);
    }
    bool playStatus() const { return monopolyInfo.playStatus; }
    const std::string& action() const { return monopolyInfo.action; }
    const std::vector<int32_t>& exitList() const { return monopolyInfo.exitList; }
    const std::vector<MonopolyZone>& zones() const { return monopolyInfo.zones; }
    // True while no turn is in progress; a write raises _playStatusEvent with the opposite.
    bool inPlayActionDone() const { return _inPlayActionDone; }
    void inPlayActionDone(bool v) {
        _inPlayActionDone = v;
        _playStatusEvent.Invoke(!v);
    }

    // ---- answers ----
    // A number an answer leaves out or sends as no number keeps the held one; a zone or a price table
    // with a number that does not read is not taken, and the board or table held stays.
    void SetInfoData(const platform::Json& answer);
    void SetMapData(const platform::Json& answer);

    // ---- lookups ----
    const MonopolyZone* Zone(int32_t zone) const;
    const MonopolyMap* Grid(int32_t zone, int32_t grid) const;
    std::vector<MonopolySmallRewardList> GetSmallRewardList(int32_t zone) const;
    std::vector<MonopolySmallRewardList> GetSmallRewardListByLevel(int32_t zone, int32_t level) const;
    const MonopolySmallRewardList* GetSmallRewardListByNo(int32_t zone, int32_t no) const;
    std::vector<platform::Json> GetSmallRewardReelList(int32_t zone, int32_t level) const;
    const MonopolyBigRewardList* GetBigRewardListByNo(int32_t zone, int32_t no) const;
    const MonopolyZoneReward* GetMonopolyZoneReward(int32_t zone, int32_t level) const;
    std::vector<MonopolyBigRewardList> GetBigRewardList(int32_t zone, int32_t zoneLevel) const;
    const MonopolyUpgradeList* GetUpgradeList(int32_t zone, int32_t level) const;
    std::vector<MonopolyUpgradeList> GetUpgradeList(int32_t zone) const;
    int32_t GetBigZoneInfoLevel(int32_t zone) const;
    void CheckHasEnoughAsset();

  private:
    bool _inPlayActionDone = true;
};
