// AutoSpiner: the auto-spin controller of a slot scene. It keeps the player's auto-spin settings across
// app launches (the stored record "AutoSpinInfo"), counts the spins of a run down in the game state
// (GameProxy's AutoCurrentCount and AutoTotalCount), starts each next spin shortly after the spin button
// enters its "AutoSpin" state, and stops at the chosen count or at a jackpot win. While auto spin runs,
// the app counts the slot as spinning, also between two spins.
//
// A run: StartAutoSpin → (the spin button enters "AutoSpin") CheckAutoSpin → 0.05 s → _OnSpin and one
// spin fewer → ... → the count reaches 0, or Stop. In an unlimited run (isStopAtCount clear) the count
// does not fall and the run goes on until Stop.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Routine.h"
#include "platform/data/Record.h"

class AutoSpiner : public MonoSingleton<AutoSpiner> {
  public:
    // The player's settings, stored under the player's key prefix and "AutoSpinInfo".
    struct AutoSpinInfo {
        int32_t SkipType = 0;        // 0 normal, 1 fast
        bool isStopAtJpWin = true;   // a jackpot win stops the run
        bool isStopAtCount = false;  // a limited run when set, unlimited when clear
        int32_t StopAtCount = 50;    // the run length

        static constexpr auto Fields() {
            using R = AutoSpinInfo;
            return std::tuple{
                platform::Field("SkipType", &R::SkipType), platform::Field("isStopAtJpWin", &R::isStopAtJpWin),
                platform::Field("isStopAtCount", &R::isStopAtCount), platform::Field("StopAtCount", &R::StopAtCount)};
        }
    };
    // What a skip type sets up in the scene.
    struct AutoSpinInitial {
        int32_t Type = 0;
        Event<> _OnInit;
    };
    static constexpr const char* kAutoSpinInfoKey = "AutoSpinInfo";

    // ---- fields ----
    AutoSpinInfo _AutoSpinInfo;
    std::vector<AutoSpinInitial> _OnTypeSpinInitial;
    Event<> OnInitial;
    Event<> _OnStartAutoSpin;
    Event<> _OnStopAutoSpin;
    Event<> _OnSpin;
    Event<> _LimitedSpin;
    Event<> _UnlimitedSpin;
    BoolEvent _OnSlotMachineSkip;
    BoolEvent _OnSpinPlayerSkip;
    IntEvent _OnCurrentCount;
    IntEvent _OnTotalCount;
    bool isInAutoSpinState = false;  // auto spin is running

    // ---- properties: the stored settings ----
    int32_t SkipType() const { return _AutoSpinInfo.SkipType; }
    void SkipType(int32_t v) { _AutoSpinInfo.SkipType = v; }
    bool isStopAtJpWin() const { return _AutoSpinInfo.isStopAtJpWin; }
    void isStopAtJpWin(bool v) { _AutoSpinInfo.isStopAtJpWin = v; }
    // The player's stored setting (on by default), for a scene without an auto spin.
    static bool StoredStopAtJpWin();
    bool isStopAtCount() const { return _AutoSpinInfo.isStopAtCount; }
    void isStopAtCount(bool v) { _AutoSpinInfo.isStopAtCount = v; }
    int32_t StopAtCount() const { return _AutoSpinInfo.StopAtCount; }
    void StopAtCount(int32_t v) { _AutoSpinInfo.StopAtCount = v; }

    // ---- properties: the counts of the run, in the game state ----
    int32_t CurrentCount() const;
    // A new value is stored and announced; below 1 it stops the run.
    void CurrentCount(int32_t value);
    int32_t TotalCount() const;
    void TotalCount(int32_t value);

    // ---- operations ----
    void StartAutoSpin();
    void Stop();
    void Initial();
    void SetAutoSpinState();
    void SetSkip();
    void TypeInitial();
    // Never drives the count below 0; in an unlimited run only additions apply.
    void AddCurrentCount(int32_t delta);
    // The spin button's new state: "AutoSpin" with spins left starts the next spin.
    void CheckAutoSpin(const std::string& state);
    // After a spin's score: a jackpot win stops the run when the settings say so. The multiple is unused.
    void CheckAutoSpinSop(double scoreTimes);

    // ---- stored record ----
    void LoadData();
    void SaveData() const;

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    platform::Routine NextSpin();
    bool stopping_ = false;
};
