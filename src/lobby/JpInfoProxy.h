// JpInfoProxy: the jackpot-list service. From its start it asks GET "/api/game/jpList" every Duration
// seconds while CanRunJP is set, and raises _OnJpObjectResult with the answer's "jpList" entries; the
// game-jackpot components of the titles take the list from it. While a game is running whose current
// record shows a jackpot prize, the list is not raised, so a won jackpot is not overwritten on screen.
#pragma once

#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;

class JpObjectListEvent : public Event<std::vector<platform::Json>> {};

class JpInfoProxy : public MonoSingleton<JpInfoProxy> {
  public:
    static constexpr const char* kJpListPath = "/api/game/jpList";

    platform::Ref<RpcRequester> _RpcRequester;
    float Duration = 10;  // seconds between two requests
    bool CanRunJP = true;
    JpObjectListEvent _OnJpObjectResult;

    // One request now; nothing while the requester still carries the last one.
    void GetJpList();
    // An answer: its "jpList" entries (a list; anything else is an empty list) to _OnJpObjectResult.
    void SetJpList(const platform::Json& answer);

  protected:
    void Start() override;

  private:
    platform::Routine Poll();
};
