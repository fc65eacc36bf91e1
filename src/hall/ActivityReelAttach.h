// The collect objects of a machine-group activity as the reels draw them: per bundle type a list of
// ReelAttachData (the object's number, the attachment rank it is drawn under and its pictures), and the
// patch that puts them into the running machine's symbol table for as long as the activity's pool lives.
// The team and the tier activity each keep their own rows and their own patch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "slot/core/SlotModule_SymbolRank.h"

class PrefabObjectPool;
struct TeamInfoParameterData;
namespace platform {
class Sprite;
class Transform;
}  // namespace platform
namespace SlotModule {
class SlotModule_SlotsMachineParameter;
}

struct ReelAttachData {
    std::string ObjNo;
    SlotModule::SlotModule_SymbolRank Rank{};
    std::shared_ptr<platform::Sprite> Sprite;
    std::shared_ptr<platform::Sprite> BlackSprite;
};

// One bundle type's objects (TeamTitle of the team pool, TierTypeName of the tier pool).
struct ActivityBundleReelData {
    std::string TypeName;
    std::vector<ReelAttachData> ReelAttachDatas;
};

// The first row of the type, or null.
const ActivityBundleReelData* FindActivityBundle(const std::vector<ActivityBundleReelData>& rows,
                                                 std::string_view type);
// The first object of the type with that number, or null.
const ReelAttachData* FindActivityObject(const std::vector<ActivityBundleReelData>& rows, std::string_view type,
                                         std::string_view objNo);

// The templates an activity's row names, each spawned from the pool under its root where that root is set:
// the lobby entrance left as the pool gives it, the slot game group, machine list, main panel and bet-limit
// templates switched on.
void SpawnActivityTemplates(PrefabObjectPool& pool, const TeamInfoParameterData& row,
                            platform::Transform* lobbyEntrance, platform::Transform* slotGameGroup,
                            platform::Transform* machineList, platform::Transform* mainPanel,
                            platform::Transform* controlBetLimit);

// The anchor of window cell `cell` on the scene's attachment layer (its child of that number), or null when the
// scene has no such layer or the layer no such child.
platform::Transform* WindowCellAnchor(int32_t cell);

// The machine's symbol table with the objects patched in: each object's identity (its picture as picture
// and rolling picture, its dark picture) replaces the first identity of its rank, which is removed, and is
// appended after the others.
class ActivitySymbolPatch {
  public:
    // Patches the scene's machine (and its engine service) when both exist; false otherwise.
    bool Apply(const std::vector<ReelAttachData>& objects);
    // Puts the kept tables back, once.
    void Restore();
    bool IsChanged() const { return _isChange; }
    static std::shared_ptr<SlotModule::SlotModule_SlotsMachineParameter> Patched(
        const SlotModule::SlotModule_SlotsMachineParameter& original, const std::vector<ReelAttachData>& objects);

  private:
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> _machineOriginal;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> _engineOriginal;
    bool _isChange = false;
};
