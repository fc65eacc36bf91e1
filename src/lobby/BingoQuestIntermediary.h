// BingoQuestIntermediary: the lobby's link to the bingo quest. It fetches the quest's state for the lobby
// badges of completable tasks (normal and premium counts), and the quest service and the pushes raise the
// counts through it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class BingoQuestIntermediary : public MonoSingleton<BingoQuestIntermediary> {
  public:
    static constexpr const char* kInfoPath = "/api/bingo/info";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _ShowBingoQuestLobbyInfoByInitialEvent;
    IntEvent _NormalTaskCountEvent, _PremiumTaskCountEvent;
    bool _InitialAtStart = false;  // the scene asks for the counts when it starts

    int32_t NormalTaskCount() const { return _normalCount; }
    void NormalTaskCount(int32_t value) {
        _normalCount = value;
        _NormalTaskCountEvent.Invoke(value);
    }
    int32_t PremiumTaskCount() const { return _premiumCount; }
    void PremiumTaskCount(int32_t value) {
        _premiumCount = value;
        _PremiumTaskCountEvent.Invoke(value);
    }
    const std::string& BingoInfoStatus() const { return _bingoInfoStatus; }
    void BingoInfoStatus(const std::string& value) { _bingoInfoStatus = value; }

    void ShowBingoQuestLobbyInfoByInitial() { _ShowBingoQuestLobbyInfoByInitialEvent.Invoke(); }
    // GET /api/bingo/info, unless this object is inactive or the bingo event is locked.
    void GetInitBingoInfo();
    // Counts the answer's tasks afresh.
    void ReadBingoInfo(const platform::Json& answer);
    // A complete task not yet collected counts one, on the premium or the normal count.
    void SetBingoTask(const platform::Json& task);

  protected:
    // A scene opened without a signed-in player asks nothing.
    void Start() override;

  private:
    int32_t _normalCount = 0;
    int32_t _premiumCount = 0;
    std::string _bingoInfoStatus;
};
