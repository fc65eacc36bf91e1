// JackpotUpdater: moves the shown jackpot values from one server sample to the next. It keeps three lists
// (previous, next and current): every _TimeDuration seconds the provider's latest list becomes the next
// one and the old target the start; each frame the current values move linearly from start to target over
// that window. A target below its start is shown at once: tickers never count down.
//
// Entries are paired by key, not by position: a stored list from an older run, or a server list that grew
// or shrank, keeps each ticker on its own jackpot; an entry without a target holds its value.
//
// Started once per scene by JpInfoProxy::UpdateJackpot; saves the current list as "Jackpot" when destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "lobby/Jackpot.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class JackpotProvider;

class JackpotUpdater : public MonoSingleton<JackpotUpdater> {
  public:
    static constexpr const char* kJackpotRecord = "Jackpot";

    // ---- fields ----
    float _TimeDuration = 20;  // seconds of one window and of the shift period
    platform::Ref<JackpotProvider> _Provider;
    std::vector<Jackpot> _NextJackpots;
    std::vector<Jackpot> _PreviousJackpots;
    std::vector<Jackpot> _CurrentJackpots;
    float _DeltaTime = 0;     // seconds since the last shift
    bool _Coroutine = false;  // the shift timer runs

    // ---- life cycle ----
    // Once per updater: the stored list (or the provider's, lowered a little) is the start, the provider's
    // the target; the shift timer starts when the poll exists.
    void Initialize();
    // A shift: the old target becomes the start, `jackpots` the target.
    void Response(const std::vector<Jackpot>& jackpots);
    void LerpJackpots(float ratio);
    // A won jackpot restarts from its default value in every list (and the provider's).
    void setJpakpot(const Jackpot& won);

    // ---- reads ----
    int32_t GetIndex(JackpotClass jpClass, const std::string& gameId, int32_t room) const;
    double GetJp(int32_t index) const;
    double GetJp(JackpotClass jpClass, const std::string& gameId, int32_t room) const;
    double GetJp(const std::string& key) const;
    double GetJackpotScore(int32_t betLevel, const std::string& id) const;
    // Grows by one each time the current list is replaced, so a display's cached position is looked up
    // again instead of pointing past the list or at another jackpot.
    uint64_t ListGeneration() const { return _generation; }
    const std::string& KeyAt(int32_t index) const;
    void TestFunc() const;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    platform::Routine ShiftTimer();
    void PairByKey();

    std::vector<int32_t> _pairIndex;  // for each previous entry, its next entry, or -1
    uint64_t _generation = 0;
    bool _initialized = false;
};
