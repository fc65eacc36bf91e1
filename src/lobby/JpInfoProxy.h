// JpInfoProxy: the jackpot-list service. From its start it asks GET "/api/game/jpList" every Duration
// seconds while CanRunJP is set (with the machine group's "slotMacGroupId" where a dart board runs). Each
// answer's "jpList" entries go out raw on _OnJpObjectResult (the titles' game-jackpot components take
// them) and built into Jackpot records on _OnJpEvent, which the scene binds to UpdateJackpot: the
// provider takes the list and the updater starts with the first one. The answer's "pokeScore" is the
// machine group's dart score. While a game is running whose current record shows a jackpot prize, the
// list is not used, so a won jackpot is not overwritten on screen.
#pragma once

#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "lobby/Jackpot.h"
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
    bool _JpUpdaterInit = false;          // this proxy has started the updater
    JpArrEvent _OnJpEvent;                // the built list
    DictionaryEvent _OnJPResult;          // declared for the scenes; never raised
    JpObjectListEvent _OnJpObjectResult;  // the raw "jpList" entries
    IntEvent _OnDartBoardIslandScore;     // the machine group's dart score
    std::vector<Jackpot> jackpotInfos;    // the list last built

    // One request now; nothing while the requester still carries the last one.
    void GetJpList();
    void GetJpListAPI() { GetJpList(); }
    // An answer: its "jpList" entries (a list; anything else is an empty list) to _OnJpObjectResult and,
    // built, to _OnJpEvent; then the dart score.
    void SetJpList(const platform::Json& answer);
    // Builds the list from the raw entries and raises it. An entry of the wrong shape (not an object, a
    // number that is not one) stops the building: nothing is raised and the provider keeps what it shows.
    void GenerateJackpot(const std::vector<platform::Json>& list);
    // Hands a built list to the provider and starts the updater once.
    void UpdateJackpot(const std::vector<Jackpot>& jackpots);

  protected:
    void Start() override;

  private:
    platform::Routine Poll();
};
