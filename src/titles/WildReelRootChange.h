// WildReelRootChange: moves a large wild effect, spawned by another player over several wild columns,
// so that it stands centred on the middle wild column, and hangs it under the title's effect root.
// A wild column is a window column whose cells of the current script entry's scheme (reel-major) all
// carry _SchemeCheck; the middle one is the entry at count / 2 of the wild columns in column order (the
// upper middle for an even count). Each title says which response it reads and which reel centres.
//
//   Play(effect)   null → nothing; else (with _WaitBeforeStart: _BeforeStart, then a wait for
//                  _WaitBeforeStartState(true), at most kWildReelRootWaitLimit seconds) the effect moves
//                  under the centring reel's parent, onto that parent's position, then under the root
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class SceneObject;
}
class Effect;
class SlotModule_Reel;

class WildReelRootChange : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kWildReelRootWaitLimit = 10.0f;  // seconds a lead-in may take

    // ---- scene data ----
    bool _WaitBeforeStart = false;
    bool _WaitBeforeStartStop = false;
    Event<> _BeforeStart;
    Event<> _OnFadeinEffectStop;
    SlotModule::Scheme _SchemeCheck = SlotModule::Scheme::Wild_Row;

    SlotModule::Scheme SchemeCheck() const { return _SchemeCheck; }
    void Play(Effect* WildEffect);
    void _WaitBeforeStartState(bool State) { _WaitBeforeStartStop = State; }

    // The wild columns of `response`'s current entry, in column order.
    static std::vector<int32_t> WildColumns(const SlotModule::SlotModule_SlotsResponse& response,
                                            SlotModule::Scheme check, int32_t columns, int32_t rows);
    // The middle one of the wild columns: the entry at count / 2; nullopt without any.
    static std::optional<int32_t> MiddleColumn(const std::vector<int32_t>& wildColumns);

  protected:
    // The main game's response in the main game, else the free game's.
    static Response ResponseInPlay();
    // The result the title reads.
    virtual Response ReadResponse() const = 0;
    // The order number of the reel that centres the effect on column `middle`.
    virtual int32_t CentreOrderIndex(int32_t middle, int32_t columns, int32_t rows) const = 0;
    virtual platform::SceneObject* Root() const = 0;

  private:
    platform::Routine MoveRoutine(platform::Ref<Effect> effect);
    void Move(Effect& effect);
};
