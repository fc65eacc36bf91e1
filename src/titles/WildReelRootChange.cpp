/*
 * Finds the window columns filled with the wanted scheme, picks the middle one and re-parents the
 * effect to stand there. Play moves it directly or through a coroutine that first waits for a
 * lead-in; both paths end in Move, which reads the response and the machine's window size at that
 * moment. Subclasses supply the response, the centring reel's order number and the root.
 */
#include "titles/WildReelRootChange.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"

std::vector<int32_t> WildReelRootChange::WildColumns(const SlotModule::SlotModule_SlotsResponse& response,
                                                     SlotModule::Scheme check, int32_t columns, int32_t rows) {
    std::vector<int32_t> out;
    const auto scheme = response.GetCurScheme();
    for (int32_t c = 0; c < columns; ++c) {
        // Without rows no column counts as wild; otherwise an empty check would accept them all.
        bool all = rows > 0;
        for (int32_t r = 0; r < rows && all; ++r) {
            // Cells run column by column: with 3 rows, column 1, row 2 is cell 1 * 3 + 2 = 5. A
            // scheme too short to hold a cell rules its column out.
            const size_t cell = static_cast<size_t>(c * rows + r);
            all = cell < scheme.size() && SlotModule::HasScheme(scheme[cell], check);
        }
        if (all) out.push_back(c);
    }
    return out;
}

std::optional<int32_t> WildReelRootChange::MiddleColumn(const std::vector<int32_t>& wildColumns) {
    if (wildColumns.empty()) return std::nullopt;
    // For {1, 2, 3} the index is 3 / 2 = 1, giving column 2; for {1, 2} it is also 1, giving
    // column 2.
    return wildColumns[wildColumns.size() / 2];
}

void WildReelRootChange::Play(Effect* WildEffect) {
    if (!WildEffect) return;
    if (!_WaitBeforeStart) {
        Move(*WildEffect);
        return;
    }
    StartCoroutine(MoveRoutine(WildEffect));
}

platform::Routine WildReelRootChange::MoveRoutine(platform::Ref<Effect> effect) {
    // Cleared before the event, so a listener that reports the end during Invoke is not
    // overwritten and the wait finishes at once.
    _WaitBeforeStartStop = false;
    _BeforeStart.Invoke();
    const double limit = platform::Time::time() + kWildReelRootWaitLimit;
    // The time limit keeps a lead-in that never reports from holding the effect forever; the move
    // then goes ahead after a warning.
    co_await platform::WaitUntil{[this, limit] { return _WaitBeforeStartStop || platform::Time::time() >= limit; }};
    if (!_WaitBeforeStartStop) Debug::LogWarning("WildReelRootChange: the lead-in did not report its end");
    // The effect may have gone during the wait, so the reference is tested again.
    if (effect) Move(*effect);
}

void WildReelRootChange::Move(Effect& effect) {
    Response response = ReadResponse();
    if (!response || !SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    const auto columns = static_cast<int32_t>(machine->SlotModule_WindowColumnCount());
    const auto rows = static_cast<int32_t>(machine->SlotModule_WindowRowCount());
    const auto middle = MiddleColumn(WildColumns(*response, _SchemeCheck, columns, rows));
    if (!middle) return;
    const int32_t order = CentreOrderIndex(*middle, columns, rows);
    platform::Transform* centre = nullptr;
    for (const auto& reel : machine->SlotModule_Reels)
        if (reel && reel->_OrderIndex == order) centre = reel->transform()->parent();
    // Centre first, root second: the position is taken from the centring parent before the root
    // takes over. Without a matching reel the effect is only re-parented.
    if (centre) {
        effect.transform()->SetParent(centre, true);
        effect.transform()->setPosition(centre->position());
    }
    if (platform::SceneObject* root = Root()) effect.transform()->SetParent(root->transform(), true);
}

WildReelRootChange::Response WildReelRootChange::ResponseInPlay() {
    if (!GameProxy::IsExist()) return nullptr;
    // With no engine proxy the main game is assumed.
    const bool main =
        !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    return main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
}
