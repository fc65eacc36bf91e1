// BonusGameController: fetches each step of a bonus game for the scene. NextRoundResult clears the bonus
// response's step, then asks for the next one where the response's results come from: the game server
// (GetBonusSpinAPI, bound to the server backend's bonus spin, when bonus games go to the server; else the
// steps stored with the feature, GameProxyStorage), or the local engine (CallDll with the bet per line).
// It then waits until the answer is in (IsApiDone: cleared when the server is asked, set by ChooseData,
// bound to the engine service's choose data; the stored steps and the local engine answer inside the
// call), copies it into the response and raises _OnPlay. A step that fails (BonusAnswerFailed, bound to the backend's
// error) or does not come within _AnswerTimeout seconds raises _OnFail instead, so a bonus never hangs.
//
//   controller->GetBonusSpinAPI → ServerSlotsMachineBackend::GetSpinAPI(bonus response)   (scene data)
//   engine->_OnChooseData → controller->ChooseData;  backend->_APIError → controller->BonusAnswerFailed
//
// BonusGameChooseDataController: the same requests for a game played in stages, with delays and an
// optional hold before each request (a pick that the player makes before the round is asked for). Its
// round step looks at the round just shown: a higher stage raises _OnNextStage and asks for nothing (the
// scene calls NextRoundResult again when the stage is ready); a round followed by another raises
// _OnNextRound and waits _nextRoundDelay; one that ends the game raises _OnFinish. Otherwise (and after a
// next round) the request is held, with _waitBeforeCallApi, until EndWait (at most _MaxHoldSeconds).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"
#include "slot/flow/bonus/BonusGameDataParameter.h"

class BonusGameController : public platform::Component {
  public:
    using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    // ---- scene data and state ----
    ChooseResult _ChooseData;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> _PayTableParameter;  // its pay lines
    bool _BonusGameToServer = true;  // server results: each step asks the server, else the stored steps
    float _AnswerTimeout = 30.0f;    // seconds a step may take
    bool _IsFirstApi = false;        // Initialize asks for the first step at once
    bool _IsApiDone = false;         // the step's answer is in
    std::shared_ptr<const BonusGameDataParameter> _BonusGameDataParameter;  // for the title's components
    SlotModule::SlotModule_BonusResponseEvent _OnInit, _OnPlay, GetBonusSpinAPI, _OnFail;
#ifdef GLIX_TESTER_TOOLS
    // a tester's input: while on, a local-engine step is the engine's check of _InputData
    bool OpenTestMode = false;
    platform::Json _InputData = platform::Json::object();
#endif

    // ---- the start ----
    // A new bonus response from the spin that won the bonus (its result source unless client-random, its
    // bet and levels), the game state's bonus counts from the spin's feature (the steps after the first;
    // a resumed game's count is kept) and the game state's bonus response; then _OnInit and, with
    // _IsFirstApi, the first step.
    virtual void Initialize(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
    // On the game state's spin result.
    void Initialize();
    // The bonus response of a game the spin won, shared by the bonus drivers: the spin's result source
    // unless client-random, its bet and levels; the game state's bonus counts from the spin's feature
    // (`rounds − 1` left, or all `rounds` when the game counts the round in play; a resumed game's count
    // is kept) and its bonus response. Null without a spin.
    static BonusResponse StartBonusResponse(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response,
                                            bool countRoundInPlay);
    // Starts on a response already made (a resumed game).
    void Initialize(const BonusResponse& response);

    const ChooseResult& ChooseData() const {
        return _ChooseData;
    }
    // The step's answer, which is then in (IsApiDone).
    void ChooseData(const ChooseResult& data);
    bool IsApiDone() const {
        return _IsApiDone;
    }
    void IsApiDone(bool done) {
        _IsApiDone = done;
    }
    // The pick game's pictures, triggers and sounds; null when the scene gave none.
    const std::shared_ptr<const BonusGameDataParameter>& BonusData() const {
        return _BonusGameDataParameter;
    }
    // The step's request failed.
    void BonusAnswerFailed();

    // ---- steps ----
    virtual void NextRoundResult(const BonusResponse& response);
    // On the game state's current bonus response.
    void NextRoundResult();
    // Asks the local engine for a step at that bet per line (RandEngineProxy::GetResult); false when it
    // gave no usable answer.
    virtual bool CallDll(double betPerLine);
    // The number of pay lines of the pay table; 1 without any, so that a bet is never divided by 0.
    int32_t PayLineCount() const;

  protected:
    platform::Routine WaitForStep(BonusResponse response);

  private:
    bool failed_ = false;
    platform::Coroutine waiting_;
};

class BonusGameChooseDataController : public BonusGameController {
  public:
    // ---- scene data and state ----
    int32_t _currentState = 0;  // the highest stage seen
    float _initDelay = 0;
    float _nextRoundDelay = 1;
    bool _waitBeforeCallApi = false;
    float _MaxHoldSeconds = 600;  // a hold never released asks for the round then, with an error
    SlotModule::SlotModule_BonusResponseEvent& _OnGetBonusSpinAPI = GetBonusSpinAPI;
    SlotModule::SlotModule_BonusResponseEvent _OnWaitBeforeCallAPI, _OnNextRound, _OnNextStage, _OnFinish;
    bool _wait = false;

    // Starts the game from the spin (the bonus response as BonusGameController makes it, _OnInit), waits
    // _initDelay and, with _IsFirstApi, runs the first round step.
    using BonusGameController::Initialize;
    using BonusGameController::NextRoundResult;
    void Initialize(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) override;
    // The round step on the round just shown (the response's choose data).
    void NextRoundResult(const BonusResponse& response) override;
    void EndWait() { _wait = false; }
    bool Running() const { return latest_.isRunning(); }

  private:
    platform::Routine StartRoutine(BonusResponse response);
    platform::Routine RoundRoutine(BonusResponse response);
    platform::Coroutine latest_;
};
