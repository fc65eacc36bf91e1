// The round driver of Vadavirav's bonus scenes. Initialize makes the game's bonus response from the
// spin that won it (the door choice has written the game's id and rounds into its feature result); each
// NextRoundResult fetches a round by the spin's backend: the game server (_GetBonusSpinAPI), the stored
// bonus results (GameProxyStorage), or the local engine ("Rand_GetBonusGameResult" of the class
// "libVadavirav" through LocalRandEngineRegistry's fixed table, never a class looked up by name). Once
// the round is in (ChooseData, IsApiDone) it is copied into the response and _OnPlay raised.
// VadaviravBonusGameInit fills the bonus scene's bet and total texts.
//
// A round that fails (no engine answer, no stored result left, a failed request or no answer within
// _AnswerTimeout) raises _OnFail: the game ends with its win so far instead of showing the last pick again.
// The pick is copied into the response as it is written (ChooseData), not a frame later, so that a game
// that sees IsApiDone set never reads the pick of the round before.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class VadaviravOptionalJsonEvent : public Event<std::optional<platform::Json>> {};

class VadaviravBonusGameController : public platform::Component {
  public:
    using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    static constexpr const char* kEngineClass = "libVadavirav";

    bool InBonusGameCallAPI = true;
    ChooseResult _ChooseData;
    bool _IsApiDone = false;
    int32_t BonusID = 0;  // the game number sent to the local engine
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> _PayTableParameter;
    SlotModule::SlotModule_BonusResponseEvent _GetBonusSpinAPI, _OnPlay, _OnInit, _OnFail;
    VadaviravOptionalJsonEvent _OnResult;
    float _AnswerTimeout = 30.0f;

    const ChooseResult& ChooseData() const { return _ChooseData; }
    // Writes the round's pick; a round waiting for it takes it at once, so that whoever sees IsApiDone
    // set reads the new pick from the response.
    void ChooseData(const ChooseResult& d);
    bool IsApiDone() const { return _IsApiDone; }
    void IsApiDone(bool v) { _IsApiDone = v; }

    void Initialize();
    void Initialize(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
    void Initialize(const Bonus& response) { _OnInit.Invoke(response); }
    void NextRoundResult();
    void NextRoundResult(const Bonus& response);
    // The round's request failed: a waiting round ends through _OnFail.
    void RoundFailed() { failed_ = true; }
    void CallDll(const Bonus& response);
    // The operation of the local engine class, or none when it is not in the fixed table or answers no text.
    static std::optional<std::string> GetJsonString(const std::string& FuctionName, const std::string& InputData);
    // The local engine's input of a round.
    platform::Json DllInput(double bet) const;

  private:
    platform::Routine WaitRound(Bonus response);
    bool failed_ = false;
    Bonus round_;  // the response of the round in progress
    platform::Coroutine waiting_;
};

class VadaviravBonusGameInit : public platform::Component {
  public:
    StringEvent _OnBetText;
    DoubleEvent _OnTotalText;
    void init(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response);
};
