// ChampionshipRankShowManager: keeps, per player and across app runs, the last rank the player was shown
// in each championship ("ChampionshipRankData"), merges the ranks the lobby answer reports, and shows the
// rank changes of the championships of the game the player last played in: for each one whose rank moved
// it opens the championship view with the old and the new rank and waits until the view closes. The
// standings answer brings the stored rank to the current one (UpdateEventId), so a change shows once.
//
// The show waits for the lobby answer's ranks; when none comes within a bound it ends without showing.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

class ChampionshipProxy;

class ChampionshipRankShowManager : public MonoSingleton<ChampionshipRankShowManager> {
  public:
    static constexpr const char* kSaveName = "ChampionshipRankData";

    // One championship's rank.
    class playerCompetitionRank {
      public:
        std::string eventId;
        std::vector<std::string> gameIdList;  // the games the championship counts
        int32_t rank = 0;

        static constexpr auto Fields() {
            using P = playerCompetitionRank;
            return std::tuple{platform::Field("eventId", &P::eventId), platform::Field("gameIdList", &P::gameIdList),
                              platform::Field("rank", &P::rank)};
        }
    };

    // The stored record.
    class ChampionshipRankData {
      public:
        std::string currentGameId;                                     // the game whose championships are compared
        std::vector<playerCompetitionRank> oldPlayerCompetitionRanks;  // the last rank shown per championship
        std::vector<playerCompetitionRank> newPlayerCompetitionRanks;  // the ranks last reported

        static constexpr auto Fields() {
            using R = ChampionshipRankData;
            return std::tuple{platform::Field("currentGameId", &R::currentGameId),
                              platform::Field("oldPlayerCompetitionRanks", &R::oldPlayerCompetitionRanks),
                              platform::Field("newPlayerCompetitionRanks", &R::newPlayerCompetitionRanks)};
        }
    };

    // ---- scene data ----
    int32_t MaxRank = 1020;  // the old rank used when none is known
    platform::Ref<ChampionshipProxy> _ChampionshipProxy;
    Event<> _OnChampionshipRankShowManagerEndEvent;
    // How long the show waits for the lobby answer's ranks before it ends without showing.
    float _initialWaitSeconds = 15.0f;

    // ---- the record ----
    const std::string& CurrentGameId() const { return _ChampionshipRankData.currentGameId; }
    std::vector<playerCompetitionRank>& OldPlayerCompetitionRanks() {
        return _ChampionshipRankData.oldPlayerCompetitionRanks;
    }
    std::vector<playerCompetitionRank>& NewPlayerCompetitionRanks() {
        return _ChampionshipRankData.newPlayerCompetitionRanks;
    }
    bool isInitial() const { return _isInitial; }

    // Merges the "playerCompetitionRank" list of an answer: the stored old entries the server still
    // reports keep their ranks, new championships start at the server's rank, the rest are forgotten.
    // Entries that are no objects are left out. Sets isInitial in every case.
    void SetChampionshipRankData(const platform::Json& result);
    // When a stored championship counts the game the player sits at, that game becomes the current one.
    void SetCurrentGameId();
    // The stored old rank of the championship becomes `newRank`; the record is saved either way.
    void UpdateEventId(const std::string& eventId, int32_t newRank);
    static std::vector<playerCompetitionRank> GetCurrentGameIdData(
        const std::string& gameId, const std::vector<playerCompetitionRank>& inputDatas);
    // Shows the rank changes, skipping the championships of `awardIdList` (their prizes open later).
    void StartChampionshipRankShowManager(const std::vector<std::string>& awardIdList);
    void SaveData();
    void LoadData();
#ifdef GLIX_TESTER_TOOLS
    // Developer hook: every stored old rank becomes 100, unsaved.
    void Test();
#endif

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    platform::Routine ShowRoutine(std::vector<std::string> awardIdList);

    ChampionshipRankData _ChampionshipRankData;
    bool _isInitial = false;
};
