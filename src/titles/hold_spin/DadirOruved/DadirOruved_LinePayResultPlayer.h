// DadirOruved_LinePayResultPlayer: the pay lines of a DadirOruved spin, shown by the scene's line player
// (SlotModule::LinePayResultsPlayer: line by line, all at once after a skip, the scatters) with the title's
// one rule: while the spin's wild reels form an adjacent block, no win effect plays on a cell of a wild
// reel, which the big wild-reel picture covers (its frame effect still plays).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {
class LinePayResultsPlayer;
}

class DadirOruved_LinePayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // the scene's line player, which shows the lines and raises _OnStop and _OnPass
    platform::Ref<SlotModule::LinePayResultsPlayer> _LinePlayer;

    void Play(Response response);
    void StopAllEffect();

    // The covered cells: with PlayWildReelIsContinuous, the cells whose flag word in the first script entry
    // carries the wild-reel flag; none otherwise.
    static std::vector<int32_t> CoveredCells(const SlotModule::SlotModule_SlotsResponse& response);
};
