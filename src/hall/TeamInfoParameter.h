// TeamInfoParameter: the editor table of a machine-group activity, one row per bundle type (TeamTitle):
// the requests the scene start waits for while the activity runs, the templates its pool spawns, the text
// keys of its change-machine and leave confirmations, bet-limit hint and start and end messages, and one
// seat entry per seat position of the group (its object, the attachment rank it is drawn under and the
// effects of a collect and a miss). The team and the tier activity each keep one
// table of this type. Every lookup takes the first row whose TeamTitle equals the type exactly; a missing
// row gives an empty list or an empty key.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"
#include "slot/core/SlotModule_SymbolRank.h"

struct SlotGameRankData {
    std::string ObjNo;  // the collect object's number
    SlotModule::SlotModule_SymbolRank Rank{};
    std::string SuccessGetEffectName;
    std::string MissedGetEffectName;

    static constexpr auto Fields() {
        using D = SlotGameRankData;
        return std::tuple{platform::Field("ObjNo", &D::ObjNo), platform::Field("Rank", &D::Rank),
                          platform::Field("SuccessGetEffectName", &D::SuccessGetEffectName),
                          platform::Field("MissedGetEffectName", &D::MissedGetEffectName)};
    }
};

struct TeamInfoParameterData {
    std::string TeamTitle;              // the bundle type this row serves
    std::vector<std::string> WaitRpcs;  // the requests the scene start waits for
    std::string LobbyEntrancePrefabName;
    std::string SlotGameGroupPrefabName;
    std::string MachineListPrefabName;
    std::string MainPanelPrefabName;
    std::string ControlBetLimitPrefab;
    std::string ChangeMachineHint;
    std::string LeaveIslandHint;
    std::string BetLimitHint;
    std::string TeamInfoStartHint;
    std::string TeamInfoEndHint;
    std::vector<SlotGameRankData> _SlotGameRankDatas;  // one per seat position

    static constexpr auto Fields() {
        using D = TeamInfoParameterData;
        return std::tuple{platform::Field("TeamTitle", &D::TeamTitle),
                          platform::Field("WaitRpcs", &D::WaitRpcs),
                          platform::Field("LobbyEntrancePrefabName", &D::LobbyEntrancePrefabName),
                          platform::Field("SlotGameGroupPrefabName", &D::SlotGameGroupPrefabName),
                          platform::Field("MachineListPrefabName", &D::MachineListPrefabName),
                          platform::Field("MainPanelPrefabName", &D::MainPanelPrefabName),
                          platform::Field("ControlBetLimitPrefab", &D::ControlBetLimitPrefab),
                          platform::Field("ChangeMachineHint", &D::ChangeMachineHint),
                          platform::Field("LeaveIslandHint", &D::LeaveIslandHint),
                          platform::Field("BetLimitHint", &D::BetLimitHint),
                          platform::Field("TeamInfoStartHint", &D::TeamInfoStartHint),
                          platform::Field("TeamInfoEndHint", &D::TeamInfoEndHint),
                          platform::Field("_SlotGameRankDatas", &D::_SlotGameRankDatas)};
    }
};

class TeamInfoParameter {
  public:
    std::vector<TeamInfoParameterData> _TeamInfoParameterDatas;

    // ---- lookups ----
    const TeamInfoParameterData* GetTeamInfoParameterData(std::string_view type) const {
        for (const auto& row : _TeamInfoParameterDatas)
            if (row.TeamTitle == type) return &row;
        return nullptr;
    }
    std::vector<std::string> GetWaitRpcs(std::string_view type) const {
        const auto* row = GetTeamInfoParameterData(type);
        return row ? row->WaitRpcs : std::vector<std::string>{};
    }
    std::string GetChangeMachineHint(std::string_view type) const {
        return Column(type, &TeamInfoParameterData::ChangeMachineHint);
    }
    std::string GetLeaveIslandHint(std::string_view type) const {
        return Column(type, &TeamInfoParameterData::LeaveIslandHint);
    }
    std::string GetTeamInfoStartHint(std::string_view type) const {
        return Column(type, &TeamInfoParameterData::TeamInfoStartHint);
    }
    std::string GetTeamInfoEndHint(std::string_view type) const {
        return Column(type, &TeamInfoParameterData::TeamInfoEndHint);
    }
    std::string GetBetLimitHint(std::string_view type) const {
        return Column(type, &TeamInfoParameterData::BetLimitHint);
    }
    std::vector<SlotGameRankData> GetSlotGameRankData(std::string_view type) const {
        const auto* row = GetTeamInfoParameterData(type);
        return row ? row->_SlotGameRankDatas : std::vector<SlotGameRankData>{};
    }
    // Entry `index` of the row's seat list; an empty entry for a missing row or an index past the list.
    SlotGameRankData GetSelfSlotGameRankData(std::string_view type, int32_t index) const {
        const auto* row = GetTeamInfoParameterData(type);
        if (!row || index < 0 || static_cast<size_t>(index) >= row->_SlotGameRankDatas.size()) return {};
        return row->_SlotGameRankDatas[static_cast<size_t>(index)];
    }

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_TeamInfoParameterDatas", &TeamInfoParameter::_TeamInfoParameterDatas)};
    }

  private:
    std::string Column(std::string_view type, std::string TeamInfoParameterData::*column) const {
        const auto* row = GetTeamInfoParameterData(type);
        return row ? row->*column : std::string();
    }
};
