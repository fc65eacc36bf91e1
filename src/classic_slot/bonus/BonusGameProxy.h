// BonusGameProxy: the parsed lamp-and-roll bonus rounds of the older classic titles, keyed by game id:
// "1001" (GlixBonusGameData), "1004" (RovuziziBonusGameData), "1009" (VadovAdiziBonusGameData) and the
// separate pick of "1002" (VadavIravBonusGameData). The wheel's backends read them row by row and move
// the row pointers; the record is stored under the player's prefix as "BonusGameData", so a wheel left
// in the middle continues from the stored rows. A scene singleton, created again with every scene: it
// loads the stored record at creation and stores it at destruction.
//
//   proxy->SetBonusServerData(answer["bg"], "1004");   // false: the object was rejected, nothing kept
//   proxy->RovuziziBonusGameData().data[0].curLamp;
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

struct GlixPrize {
    std::string result;
    std::string type;
    int32_t data = 0;
    float multi = 0;
    double win = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("result", &GlixPrize::result), platform::Field("type", &GlixPrize::type),
                          platform::Field("data", &GlixPrize::data), platform::Field("multi", &GlixPrize::multi),
                          platform::Field("win", &GlixPrize::win)};
    }
};
struct GlixData {
    std::string curLamp;
    std::vector<std::string> curRoll;
    GlixPrize lampPrize;
    GlixPrize rollPrize;
    double win = 0;
    std::vector<std::string> curLampWild;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("curLamp", &GlixData::curLamp),
                          platform::Field("curRoll", &GlixData::curRoll),
                          platform::Field("lampPrize", &GlixData::lampPrize),
                          platform::Field("rollPrize", &GlixData::rollPrize),
                          platform::Field("win", &GlixData::win),
                          platform::Field("curLampWild", &GlixData::curLampWild)};
    }
};
struct GlixBonusGameData {
    int32_t times = 0;
    double bgWin = 0;
    int32_t SingleDataIndex = 0;  // the next row to play
    std::vector<GlixData> data;
    static constexpr auto Fields() {
        using R = GlixBonusGameData;
        return std::tuple{platform::Field("times", &R::times), platform::Field("bgWin", &R::bgWin),
                          platform::Field("SingleDataIndex", &R::SingleDataIndex), platform::Field("data", &R::data)};
    }
};

struct VadavIravBonusGameData {
    int32_t Times = 0;
    std::vector<int32_t> showTimes;
    double bgWin = 0;
    std::vector<double> win;
    static constexpr auto Fields() {
        using R = VadavIravBonusGameData;
        return std::tuple{platform::Field("Times", &R::Times), platform::Field("showTimes", &R::showTimes),
                          platform::Field("bgWin", &R::bgWin), platform::Field("win", &R::win)};
    }
};

struct RovuziziPrize {
    float multi = 0;
    double win = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("multi", &RovuziziPrize::multi), platform::Field("win", &RovuziziPrize::win)};
    }
};
struct RovuziziData {
    std::string curLamp;
    RovuziziPrize lampPrize;
    RovuziziPrize rollPrize;  // its multi is what the small slot still has to show
    double win = 0;
    static constexpr auto Fields() {
        using R = RovuziziData;
        return std::tuple{platform::Field("curLamp", &R::curLamp), platform::Field("lampPrize", &R::lampPrize),
                          platform::Field("rollPrize", &R::rollPrize), platform::Field("win", &R::win)};
    }
};
struct RovuziziBonusGameData {
    int32_t times = 0;
    double bgWin = 0;
    int32_t SingleDataIndex = 0;
    std::vector<RovuziziData> data;
    static constexpr auto Fields() {
        using R = RovuziziBonusGameData;
        return std::tuple{platform::Field("times", &R::times), platform::Field("bgWin", &R::bgWin),
                          platform::Field("SingleDataIndex", &R::SingleDataIndex), platform::Field("data", &R::data)};
    }
};

struct FruitPrize {
    std::string result;
    std::string type;
    int32_t data = 0;
    float rate = 0;
    double win = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("result", &FruitPrize::result), platform::Field("type", &FruitPrize::type),
                          platform::Field("data", &FruitPrize::data), platform::Field("rate", &FruitPrize::rate),
                          platform::Field("win", &FruitPrize::win)};
    }
};
struct FruitData {
    std::string curLamp;
    std::vector<std::string> curRoll;
    std::vector<FruitPrize> lampPrize;  // entry k: the prize of free-wheel spin k
    FruitPrize rollPrize;
    double win = 0;
    std::vector<std::string> curLampWild;  // the lamps of the free-wheel spins
    static constexpr auto Fields() {
        using R = FruitData;
        return std::tuple{platform::Field("curLamp", &R::curLamp),
                          platform::Field("curRoll", &R::curRoll),
                          platform::Field("lampPrize", &R::lampPrize),
                          platform::Field("rollPrize", &R::rollPrize),
                          platform::Field("win", &R::win),
                          platform::Field("curLampWild", &R::curLampWild)};
    }
};
struct VadovAdiziBonusGameData {
    int32_t times = 0;
    double bgWin = 0;
    int32_t SingleDataIndex = 0;
    int32_t WildDataIndex = 0;  // the free-wheel spin within the round
    std::vector<FruitData> data;
    static constexpr auto Fields() {
        using R = VadovAdiziBonusGameData;
        return std::tuple{platform::Field("times", &R::times), platform::Field("bgWin", &R::bgWin),
                          platform::Field("SingleDataIndex", &R::SingleDataIndex),
                          platform::Field("WildDataIndex", &R::WildDataIndex), platform::Field("data", &R::data)};
    }
};

class BonusGameProxy : public MonoSingleton<BonusGameProxy> {
  public:
    struct BonusGameData {
        ::GlixBonusGameData _GlixBonusGameData;
        ::VadavIravBonusGameData _VadavIravBonusGameData;
        ::RovuziziBonusGameData _rovuziziBonusGameData;
        ::VadovAdiziBonusGameData _VadovAdiziBonusGameData;
        int32_t _NowBonusGameIndex = 0;  // the round the wheel shows now
        static constexpr auto Fields() {
            using R = BonusGameData;
            return std::tuple{platform::Field("_GlixBonusGameData", &R::_GlixBonusGameData),
                              platform::Field("_VadavIravBonusGameData", &R::_VadavIravBonusGameData),
                              platform::Field("_rovuziziBonusGameData", &R::_rovuziziBonusGameData),
                              platform::Field("_VadovAdiziBonusGameData", &R::_VadovAdiziBonusGameData),
                              platform::Field("_NowBonusGameIndex", &R::_NowBonusGameIndex)};
        }
    };

    BonusGameData _BonusGameData;
    std::string _GameId;

    // ---- parsing ----
    // Parses the bonus object for "1001", "1004" and "1009" (other ids: nothing, true). False when the
    // object lacks a key its parse needs or holds a value that does not convert: the record is left as
    // it was before the call.
    bool SetBonusServerData(const platform::Json& BG, const std::string& GameID);
    // Parses for "1002" only.
    bool SetBonusServerDataForSeperateData(const platform::Json& BG, const std::string& GameID);
    bool GlixBG(const platform::Json& BG);
    bool VadavIravBG(const platform::Json& BG);
    bool RovuziziBG(const platform::Json& BG);
    bool VadovAdiziBG(const platform::Json& BG);
    void CreateVadovAdiziBonusGameFakeData();

    // ---- storage ----
    void Save();
    void Load();
    void ClearAll();

    int32_t NowBonusGameIndex() const { return _BonusGameData._NowBonusGameIndex; }
    void NowBonusGameIndex(int32_t v) { _BonusGameData._NowBonusGameIndex = v; }
    ::GlixBonusGameData& GlixBonusGameData() { return _BonusGameData._GlixBonusGameData; }
    ::VadavIravBonusGameData& VadavIravBonusGameData() { return _BonusGameData._VadavIravBonusGameData; }
    ::RovuziziBonusGameData& RovuziziBonusGameData() { return _BonusGameData._rovuziziBonusGameData; }
    ::VadovAdiziBonusGameData& VadovAdiziBonusGameData() { return _BonusGameData._VadovAdiziBonusGameData; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
