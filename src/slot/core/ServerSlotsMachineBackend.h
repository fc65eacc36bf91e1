// ServerSlotsMachineBackend: the spin source of machines whose results come from the game server. It
// sends the spin ("/api/game/play", type "gameSpin") to the game server of the machine the player sits
// at, with the game token, through the event hub's spin requester; hands the whole answer on
// (_APIResultBackend: the spin's platform data), gives the answer's result data to the engine parser,
// puts the strip positions the parser handed out onto the reels and answers the machine with the spin's
// record. It also sends the gamble ("doubleGameSpin") and turns the spin's error codes into dialogs.
//
// One spin or gamble at a time: a spin asked while one runs is ignored. Every spin ends: with the
// machine's answer, or with _APIError (refused, not sent, failed, or an answer whose result data does not
// parse or does not fit the machine); on _APIError the machine is not answered, so nothing is debited.
//
//   backend->_CallAPIEvent → GetSpinAPI(response)        (scene data)
//   WireServerBackendToEngine(*engine, *backend);        the parser's reel events → this backend's fields
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "net/http/ErrorInfo.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotBackendStrips.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class RandEngineProxy;

class ServerSlotsMachineBackend : public SlotModule_SlotMachineBackend {
  public:
    static constexpr const char* kPlayPath = "/api/game/play";

    ServerSlotsMachineBackend();

    // ---- scene data and state ----
    int32_t _selectType = -1;  // the player's choice in choice features; sent only when 0 or more
    int32_t _selectItem = -1;
    // Whether the spin's platform data allows the gamble; bound by the scene to the platform-data part.
    // Unbound: no gamble.
    std::function<bool()> _CanDoubleGame;
    DictionaryEvent _APIResultBackend;  // every whole answer of a spin or a gamble
    // A title's own reading of a usable spin answer (the whole answer); false makes the answer unusable, so
    // the spin ends on _APIError and nothing is debited. Unset: every answer the engine parser takes is used.
    std::function<bool(const platform::Json&)> _TitleAnswer;
    DictionaryEvent _DoubleGameAPIResult;  // the gamble answer's "spinData"
    Event<> _DoubleGameAPIFailed;          // a gamble was refused, not sent or failed: no answer comes
    StringEvent _OnRawData;                // the spin answer's "spinData" as JSON text
    std::string _customGameType;           // replaces the computed "clientGameType" when not empty
    platform::Json _CustomInputData = platform::Json::object();  // extra body pairs of every spin, in order
    std::string _CustomHackerInputData;                          // tester input, sent as "debug" in tester builds only
    std::vector<int32_t> debugMoneyBox;  // tester money-box values; cleared after every answer or error
    SlotModule::SlotModule_SlotsResponseEvent _CallAPIEvent;  // a server spin starts; its listener sends it
    Event<> _APIError;                                        // a spin could not be made or failed
    bool InFreeGameCallAPI = false;   // free-game spins ask the server instead of replaying stored results
    bool _IsGetAPIDone = false;       // the answer (or the error) has arrived
    bool _APIReceivedSucced = false;  // ... and it was a usable answer
    platform::Json _APIResult;        // the last whole answer
    platform::Coroutine _Coroutine;   // the running spin; busy while it runs
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> GetDllWindowRank;
    std::vector<int32_t> _ReelIndex, _ReelMode, _ReelStartPos, _ReelStopPos, _ReelMaxRange;  // one per column
    std::vector<int32_t> _OnJackpotPos;
    std::vector<SlotModule::SCRIPT_DATA_ST> _SCRIPT_DATA_ST;

    // ---- accessors (the parser's events are wired to the setters) ----
    int32_t selectType() const { return _selectType; }
    void selectType(int32_t v) { _selectType = v; }
    int32_t selectItem() const { return _selectItem; }
    void selectItem(int32_t v) { _selectItem = v; }
    const std::string& CustomGameType() const { return _customGameType; }
    void CustomGameType(std::string v) { _customGameType = std::move(v); }
    // a title's extra body pairs of every spin (anything but an object sends none)
    void CustomInputData(platform::Json v) { _CustomInputData = v.is_object() ? std::move(v) : platform::Json::object(); }
    // tester input for the server ("" sends none)
    void CustomHackerInputData(std::string v) { _CustomHackerInputData = std::move(v); }
    void ReelIndex(std::vector<int32_t> v) { _ReelIndex = std::move(v); }
    void ReelMode(std::vector<int32_t> v) { _ReelMode = std::move(v); }
    void ReelStartPos(std::vector<int32_t> v) { _ReelStartPos = std::move(v); }
    void ReelStopPos(std::vector<int32_t> v) { _ReelStopPos = std::move(v); }
    void ReelMaxRange(std::vector<int32_t> v) { _ReelMaxRange = std::move(v); }
    void OnJackpotPos(std::vector<int32_t> v) { _OnJackpotPos = std::move(v); }
    void SCRIPT_DATA_ST(std::vector<SlotModule::SCRIPT_DATA_ST> v) { _SCRIPT_DATA_ST = std::move(v); }
    bool IsGetAPIDone() const { return _IsGetAPIDone; }
    bool APIReceivedSucced() const { return _APIReceivedSucced; }
    const platform::Json& APIResult() const { return _APIResult; }
    Event<>& ApiError() { return _APIError; }
    StringEvent& OnRawData() { return _OnRawData; }
    // A spin or a gamble is under way.
    bool IsBusy() const { return _Coroutine.isRunning() || gambleBusy_; }

    // ---- spins ----
    BackendType Type() const override { return BackendType::Server; }
    void Request(const SlotsRequest& request, ResponseHandler onResponse) override;
    // Send the spin with the bet of the response, of the bonus response, or of the game state's current
    // main-game result.
    // The spin of a prepared record as a routine run by the caller (a second machine of the scene): the
    // spin request, the wait for its answer, the completed record to `handler` on success, _APIError
    // otherwise. Request's own tests (busy, the main machine's CanSpin, the game kind) do not apply.
    platform::Routine _PlaySpin(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response,
                                ResponseHandler handler);
    void GetSpinAPI(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
    void GetSpinAPI(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response);
    void GetSpinAPI();
    void GetSpinAPI(double betLevel, double bet);
    // The body of a spin with that bet, its keys in the order they are sent.
    platform::Json SpinBody(double bet) const;
    // Applies a spin answer; false when its result data does not parse.
    bool SetSpinAPI(const platform::Json& answer);
    // Re-parses the answer's "reel" as the main-game result and gives the game state's main-game result
    // this backend's entries, from the first.
    void ReBuildResponse(const platform::Json& answer);
    void ClearSimpleData();

    // ---- completing a response; false when the result data does not fit the machine ----
    bool GenerateResponse(SlotModule::SlotModule_SlotsResponse& response,
                          const std::vector<SlotModule::SCRIPT_DATA_ST>& scripts);
    bool GenerateWindowSymbolRanksFromReelRanks();
    bool GenerateJackpotSymbolRanksFromReelRanks(SlotModule::SlotModule_SlotsResponse& response);

    // ---- the gamble ----
    void GetDoubleGameAPI();
    void ShowCanNotDoubleGameAlert();

    // ---- errors ----
    // The error step of a spin: the move the answer's online status asks for, else the dialog of its code;
    // then the spin ends without an answer.
    void OnSpinError(const ErrorInfo& error);

  private:
    SlotBackendStripData StripData();
    // A result the store handed to the engine service (a stored free spin, a recorded answer) completed
    // and answered at once; _APIError when it does not fit the machine.
    void AnswerFromStore(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    platform::Routine SpinRoutine(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    void EndWithoutAnswer();
    void RaiseApiError();
    ResponseHandler onResponse_;
    bool sendStarted_ = false;  // the current spin's request went out (or was refused)
    bool errorRaised_ = false;  // _APIError was raised for the current spin
    bool gambleBusy_ = false;
};

// The scene data's wiring of the engine parser's reel and entry events to the backend's fields.
void WireServerBackendToEngine(RandEngineProxy& engine, ServerSlotsMachineBackend& backend);
