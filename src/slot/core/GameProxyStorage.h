// GameProxyStorage: the feature results a game brought in advance, kept per game in the preference store
// so that they survive the change to the feature's scene, and replayed one at a time through the engine
// service: a free game's spins (reel objects), a bonus game's steps (bonus result objects). In tester
// builds it also keeps whole recorded spin answers that the server backend plays back instead of asking
// the server (the reproduce mode).
//
// A scene component of the main, free-game and bonus scenes of a title. At creation it takes the game
// id (the machine's, else the game state's) and loads its three records, decoding their lists; it saves
// them when it is destroyed and when the application pauses. The index of a list comes back with it, so
// a replay left half-way goes on with the next element.
//
//   storage->SetFreeGameResult(R"([{"script": ...}, {"script": ...}])");   // main scene, before the change
//   storage->CallFreeGameData();                                         // free-game scene, each spin
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

class GameProxyStorage : public MonoSingleton<GameProxyStorage> {
  public:
    // ---- stored records ----
    struct FreeGameResultData {
        std::string FreeGameDataJson;  // a JSON list of reel objects, one per free spin
        int32_t FreeGameIndex = 0;     // the elements handed out
        static constexpr auto Fields() {
            using R = FreeGameResultData;
            return std::tuple{platform::Field("FreeGameDataJson", &R::FreeGameDataJson),
                              platform::Field("FreeGameIndex", &R::FreeGameIndex)};
        }
    };
    struct BonusGameResultData {
        std::string BonusGameDataJson;  // a JSON list of bonus result objects, one per step
        int32_t BonusGameIndex = 0;
        static constexpr auto Fields() {
            using R = BonusGameResultData;
            return std::tuple{platform::Field("BonusGameDataJson", &R::BonusGameDataJson),
                              platform::Field("BonusGameIndex", &R::BonusGameIndex)};
        }
    };
    struct AllSpinResultData {
        std::string AllSpinDataJson;  // a JSON list of whole spin answers
        int32_t AllSpinIndex = 0;
        static constexpr auto Fields() {
            using R = AllSpinResultData;
            return std::tuple{platform::Field("AllSpinDataJson", &R::AllSpinDataJson),
                              platform::Field("AllSpinIndex", &R::AllSpinIndex)};
        }
    };
    static constexpr const char* kFreeGameKeyPrefix = "FreeGameResultData_";
    static constexpr const char* kBonusGameKeyPrefix = "BonusGameResultData_";
    static constexpr const char* kAllSpinKeyPrefix = "AllSpinResultData_";

    // ---- state ----
    std::string _GameId;
    FreeGameResultData _FreeGameResultData;
    BonusGameResultData _BonusGameResultData;
    AllSpinResultData _AllSpinResultData;
    // The decoded elements of the three lists (none until decoded); an element that was no object is null.
    std::optional<std::vector<platform::Json>> _FreeGameSingleData;
    std::optional<std::vector<platform::Json>> _BonusGameSingleData;
    std::optional<std::vector<platform::Json>> _AllSpinSingleData;
    inline static bool isReproduceMode = false;               // shared by every scene; never stored
    std::string SpinDataAssetsRoot = "Assets/DebugFile.txt";  // under the data folder
    std::string SpinDataString;
    int32_t _spinDataStringTotalCount = 0;
    IntEvent _OnSpinDataStringTotalCountSet;
    Event<> _OnAllSpinEndEvent;
    Event<> _OnAllSpinStop;

    const std::string& GameId() const { return _GameId; }

    // ---- free games ----
    // A new free-game record holding the text, index 0; decoded when the next instance loads it.
    void SetFreeGameResult(const std::string& freeGameDataJson);
    // Element FreeGameIndex to the engine service's free-game parse, then the index moves on. False
    // (error logged, index kept) with no decoded list, the index at its end, or no engine service; false
    // too when the element does not parse (the index has moved).
    bool CallFreeGameData();

    // ---- bonus games ----
    void SetBonusGameResult(const std::string& BonusGameDataJson);
    // Keeps the text and decodes it at once; the index stays.
    void SetBonusGameData(const std::string& bonusGameData);
    bool CallBonusGameData();
    int32_t BonusGameIndex() const { return _BonusGameResultData.BonusGameIndex; }
    int32_t BonusGameSingleDataLength() const {
        return _BonusGameSingleData ? static_cast<int32_t>(_BonusGameSingleData->size()) : 0;
    }

    // ---- clean-up and storage ----
    void CleanFreeGameProxyStorage();
    void CleanBonusGameProxyStorage();
    void CleanAllSpinProxyStorage();
    void Save();
    void Load();

    // ---- reproduce mode ----
    // The next recorded answer; none (after _OnAllSpinStop) when all were handed out.
    std::optional<platform::Json> CallAllSpinData();
    void CloseReproduceMode() { isReproduceMode = false; }
#ifdef GLIX_TESTER_TOOLS
    void SetAllSpinResultByString(const std::string& spinData);
    void SetAllSpinResultByString();
    // The text file SpinDataAssetsRoot under the data folder; a path that leaves it is refused.
    void SetAllSpinResultByAssetsRoot();
    // The answer handed out last; none (error logged) before the first.
    std::optional<platform::Json> GetCurrentSpinData() const;
    void CheckIsFinishSpin();
    void SubSpinSingleDataCount() {
        SpinDataStringTotalCount(_spinDataStringTotalCount - 1);
    }
    int32_t SpinDataStringTotalCount() const {
        return _spinDataStringTotalCount;
    }
    void SpinDataStringTotalCount(int32_t v) {
        _spinDataStringTotalCount = v;
        _OnSpinDataStringTotalCountSet.Invoke(v);
    }
#endif

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    // A stored list decoded: every object an element, anything else a null element; none (error
    // logged) for text that is no JSON list.
    static std::optional<std::vector<platform::Json>> Decode(const std::string& text, const char* what);
#ifdef GLIX_TESTER_TOOLS
    bool KeepAllSpinText(const std::string& text);
#endif
};
