/*
 * Looks up an activity's collect objects, spawns its templates and swaps its symbols into the
 * running slot machine. The lookups return pointers into the caller's rows, so these must outlive
 * the result and not be changed meanwhile. Apply keeps the tables in use and installs a patched
 * copy, and Restore puts the kept ones back. The kept tables are never edited, so other holders of
 * them see no change.
 */
#include "hall/ActivityReelAttach.h"

#include <algorithm>

#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/widgets/MonoAttachRectTransform.h"
#include "hall/TeamInfoParameter.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotsMachine.h"

const ActivityBundleReelData* FindActivityBundle(const std::vector<ActivityBundleReelData>& rows,
                                                 std::string_view type) {
    for (const auto& row : rows)
        if (row.TypeName == type) return &row;
    return nullptr;
}

const ReelAttachData* FindActivityObject(const std::vector<ActivityBundleReelData>& rows, std::string_view type,
                                         std::string_view objNo) {
    // Only the first row of a type is searched: an object listed in a second row with the same
    // TypeName is not found.
    const ActivityBundleReelData* row = FindActivityBundle(rows, type);
    if (!row) return nullptr;
    for (const auto& object : row->ReelAttachDatas)
        if (object.ObjNo == objNo) return &object;
    return nullptr;
}

void SpawnActivityTemplates(PrefabObjectPool& pool, const TeamInfoParameterData& row,
                            platform::Transform* lobbyEntrance, platform::Transform* slotGameGroup,
                            platform::Transform* machineList, platform::Transform* mainPanel,
                            platform::Transform* controlBetLimit) {
    // An unset root or an empty name skips that one template and leaves the others to be spawned.
    auto spawn = [&pool](const std::string& name, platform::Transform* root, bool show) {
        if (!root || name.empty()) return;
        if (platform::SceneObject* object = pool.GetGameObject(name, root, root); object && show)
            object->SetActive(true);
    };
    spawn(row.LobbyEntrancePrefabName, lobbyEntrance, false);
    spawn(row.SlotGameGroupPrefabName, slotGameGroup, true);
    spawn(row.MachineListPrefabName, machineList, true);
    spawn(row.MainPanelPrefabName, mainPanel, true);
    spawn(row.ControlBetLimitPrefab, controlBetLimit, true);
}

platform::Transform* WindowCellAnchor(int32_t cell) {
    if (!MonoAttachRectTransform::IsExist() || cell < 0) return nullptr;
    platform::Transform* layer = MonoAttachRectTransform::Instance()->transform();
    // With 15 children, cells 0 to 14 have an anchor and cell 15 gives null.
    return cell < layer->childCount() ? layer->GetChild(cell) : nullptr;
}

std::shared_ptr<SlotModule::SlotModule_SlotsMachineParameter> ActivitySymbolPatch::Patched(
    const SlotModule::SlotModule_SlotsMachineParameter& original, const std::vector<ReelAttachData>& objects) {
    auto patched = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(original);
    std::vector<SlotModule::SlotModule_SymbolIdentity> identities = original.SymbolIdentities();
    for (const ReelAttachData& object : objects) {
        SlotModule::SlotModule_SymbolIdentity identity;
        identity.Rank(object.Rank);
        identity.Sprite(object.Sprite);
        identity.RollSprite(object.Sprite);
        identity.BlackSprite(object.BlackSprite);
        // The search runs over the list as changed so far. Ranks 1, 2, 3 patched with an object of
        // rank 2 become 1, 3, 2; a second object of rank 2 then replaces the first one, again at
        // the end. A rank not in the list is simply appended.
        auto same =
            std::find_if(identities.begin(), identities.end(),
                         [&](const SlotModule::SlotModule_SymbolIdentity& i) { return i.Rank() == object.Rank; });
        if (same != identities.end()) identities.erase(same);
        identities.push_back(std::move(identity));
    }
    patched->SymbolIdentities(std::move(identities));
    return patched;
}

bool ActivitySymbolPatch::Apply(const std::vector<ReelAttachData>& objects) {
    if (!SceneCheck::CheckInSlotGame() || !RandEngineProxy::IsExist() || !SlotsMachine::IsExist()) return false;
    SlotsMachine* machine = SlotsMachine::Instance();
    RandEngineProxy* engine = RandEngineProxy::Instance();
    const auto& current = machine->_SlotModule_SlotMachineParameter;
    if (!current) return false;
    // Only the first Apply keeps the tables. On a repeated call the current ones are already
    // patched, and keeping those would make Restore put a patch back.
    if (!_isChange) {
        _machineOriginal = current;
        _engineOriginal = engine->_SlotModule_SlotsMachineParameter;
    }
    // Starts from the kept table, not the current one, so the objects of an earlier Apply do not
    // pile up.
    auto patched = Patched(*_machineOriginal, objects);
    machine->_SlotModule_SlotMachineParameter = patched;
    // The engine shares the machine's patched table, but only if it had a table; one without stays
    // without.
    if (engine->_SlotModule_SlotsMachineParameter) engine->_SlotModule_SlotsMachineParameter = patched;
    _isChange = true;
    return true;
}

void ActivitySymbolPatch::Restore() {
    if (!_isChange) return;
    // Cleared even when the machine or the engine is gone, so that the next Apply keeps the tables
    // it finds then.
    _isChange = false;
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->_SlotModule_SlotMachineParameter = _machineOriginal;
    // A null kept table means the engine had none at the first Apply, so there is nothing to put
    // back.
    if (RandEngineProxy::IsExist() && _engineOriginal)
        RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter = _engineOriginal;
}
