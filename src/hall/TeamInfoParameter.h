// TeamInfoParameter: the editor table of a machine-group activity, one row per bundle type (TeamTitle):
// the requests the scene start waits for while the activity runs, and the text keys of its change-machine
// and leave confirmations and of its start and end messages. The team and the tier activity each keep one
// table of this type. Every lookup takes the first row whose TeamTitle equals the type exactly; a missing
// row gives an empty list or an empty key.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

struct TeamInfoParameterData {
    std::string TeamTitle;              // the bundle type this row serves
    std::vector<std::string> WaitRpcs;  // the requests the scene start waits for
    std::string ChangeMachineHint;
    std::string LeaveIslandHint;
    std::string TeamInfoStartHint;
    std::string TeamInfoEndHint;

    static constexpr auto Fields() {
        using D = TeamInfoParameterData;
        return std::tuple{platform::Field("TeamTitle", &D::TeamTitle),
                          platform::Field("WaitRpcs", &D::WaitRpcs),
                          platform::Field("ChangeMachineHint", &D::ChangeMachineHint),
                          platform::Field("LeaveIslandHint", &D::LeaveIslandHint),
                          platform::Field("TeamInfoStartHint", &D::TeamInfoStartHint),
                          platform::Field("TeamInfoEndHint", &D::TeamInfoEndHint)};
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

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_TeamInfoParameterDatas", &TeamInfoParameter::_TeamInfoParameterDatas)};
    }

  private:
    std::string Column(std::string_view type, std::string TeamInfoParameterData::*column) const {
        const auto* row = GetTeamInfoParameterData(type);
        return row ? row->*column : std::string();
    }
};
