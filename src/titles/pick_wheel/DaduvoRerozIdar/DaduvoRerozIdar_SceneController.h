// DaduvoRerozIdar_SceneController: the floor of DaduvoRerozIdar's tall reels. Every reel holds N cells
// (the machine's cells per reel) and shows three of them; floor 0 shows the last three, floor f the three
// that end f cells before the last. Per main-game spin the view moves to the floor the result names
// ("roll_state" of sp); per free spin it moves down one floor, or up when free spins are added. Before
// each move the visible cells of the first and fifth reels are copied onto the six overlay symbols and
// into the cells that the move brings on screen, so that those two reels look still.
//
// One class serves the main-game and the free-game scene; which one it is in is the engine service's
// GameSlotType. The scene binds its operations to the spin flow and to the floor animation's end
// (OnStop), and binds the events below to the flow's next steps.
//
//   spin chain:   ... → controller.Play(response) → _OnPass / _OnStop → pay step
//   animation:    the floor move's end → controller.OnStop()
//
// The waits of the free-game moves end after _MoveWaitLimit seconds even when no OnStop comes (logged),
// so that a lost animation report never stops the free game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolAndAttachementRank.h"
#include "titles/pick_wheel/DaduvoRerozIdar/VazozaDE_SceneInfo.h"

class SlotModule_Symbol;

namespace SlotModule {

class DaduvoRerozIdar_SceneController : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    platform::Ref<platform::Animator> animator;              // the scene's own: "Floor", "Direct", "Boost", "Reconnect"
    platform::Ref<platform::Animator> _sceneScoreAnimator;   // optional: "Floor"
    platform::Ref<platform::Animator> _jackAnimator;         // the character: "Action"
    platform::Ref<platform::Animator> _freeAnimator;         // optional, the free-game background
    float _DelayTime = 0.5f;                                 // pause between the two moves that added free spins cause
    float _singleMoveSpeed = 1.0f;                           // a move by one floor
    float _multiMoveSpeed = 1.0f;                            // a move by two floors or more
    float _BGMoveSpeed = 1.0f;                               // the background's "Boost"
    int32_t currentFloor = 0;                                // the floor on screen
    int32_t _topFloor = 9;                                   // the highest floor
    std::vector<VazozaDE_SceneInfo> _SceneInfos;             // music per floor
    platform::Ref<platform::SceneObject> _SymbolRoot;        // parent of the six overlay symbols
    std::vector<platform::Ref<SlotModule_Symbol>> _Symbols;  // collected at start
    bool isOverTopFloor = false;
    bool isOverTopFloorToStop = false;
    bool isAddTimeFloor = false;
    bool isAddTimeFloorToStop = false;
    float _ReconnectDelayTime = 0.5f;  // pause before _OnReconnect
    float _MoveWaitLimit = 10.0f;      // longest wait for a move's end report

    // ---- events ----
    Event<> _OnStart;
    AudioClipEvent _OnMoveAudio;
    Event<> _OnResetAudio;
    Event<> _OnStop;
    SlotModule_SlotsResponseEvent _OnPass;
    Event<> _OnReconnect;
    Event<> _OnReconnectStart;
    SlotModule_SymbolAndAttachementRanksEvent _WindowSymbolInitial;  // empty when the record holds no window
    DictionaryEvent _LastRollEvent;
    DictionaryEvent _BetLevelEvent;
    DoubleEvent OnReconnectTotalWin;

    // ---- properties ----
    int32_t CurrentFloor() const { return currentFloor; }
    void CurrentFloor(int32_t floor) { currentFloor = floor; }
    int32_t TopFloor() const { return _topFloor; }
    void TopFloor(int32_t floor) { _topFloor = floor; }

    // ---- spin steps ----
    void Play(const Response& response);      // main game, once per spin
    void FreePlay(const Response& response);  // free game, once per free spin
    void FGInit();                            // the free game begins on the top floor
    void SetAnimatorFloor(int32_t responseFloor);
    void OnStop();  // a floor move has finished

    // ---- reconnect ----
    void ReconnectPlay(const platform::Json& lastRoll);

    // ---- animation helpers ----
    void ResetAllAnimator();
    void RandomJackAnimator();

    // The list positions of reel r's three visible cells at a floor (N cells per reel), in order.
    static std::vector<int32_t> VisibleCells(int32_t reel, int32_t floor, int32_t cellsPerReel);
    // A row-major id list as reel-major window ranks (attachments 0); empty without a symbol table or
    // when the list is shorter than the window.
    static std::vector<SlotModule_SymbolAndAttachementRank> SlotModule_TransFormToSymbolRank(
        const std::vector<int32_t>& Array, int32_t type);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SetWindowSymbols(int32_t targetFloor, bool isDown);
    void PlayFloorAudio(int32_t floor);
    bool IsMainGame() const;
    platform::Routine _FreeMovePlay(int32_t moveFloor);
    platform::Routine _FreePlay(bool isTop);
    platform::Routine _ReconnectPlay(platform::Json lastRoll);
    platform::Routine WaitMoveEnd(const bool* flag);
};

}  // namespace SlotModule
