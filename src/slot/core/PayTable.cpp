/*
 * Gives the slot scene one way to read and replace bets and pay data, with or without an engine
 * service. The SlotModule readers ask EngineAsset() afresh, so they follow the service when its
 * asset is swapped; bets fall back to ownBets_ and pay data to an empty list. SetData checks a
 * whole bet list before passing it to the setter, which writes to the place the reader looks in.
 */
#include "slot/core/PayTable.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/RandEngineProxy.h"

PayTable::PayTable() = default;

const SlotModule::SlotModule_PayTableParameter* PayTable::EngineAsset() const {
    if (!RandEngineProxy::IsExist()) return nullptr;
    // Null also when the service has no asset. The raw pointer lasts only as long as somebody
    // holds that asset, so it is not for keeping.
    return RandEngineProxy::Instance()->_Parameter.get();
}

// ---- bets ----

const std::vector<BetArray>& PayTable::SlotModule_Bets() const {
    if (const auto* asset = EngineAsset()) return asset->Bets();
    return ownBets_;
}

void PayTable::SlotModule_Bets(std::vector<BetArray> bets) {
    if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->_Parameter) {
        // the engine service's asset is shared read-only: the new table goes into a copy it then carries
        auto& held = RandEngineProxy::Instance()->_Parameter;
        auto changed = std::make_shared<SlotModule::SlotModule_PayTableParameter>(*held);
        changed->Bets(std::move(bets));
        // A reference taken earlier from SlotModule_Bets() belongs to the old asset, which may go
        // with this assignment; fetch it again after a change.
        held = std::move(changed);
        return;
    }
    ownBets_ = std::move(bets);
}

bool PayTable::SetData(const platform::Json& betList) {
    if (!betList.is_array()) {
        Debug::LogError("PayTable: the bet list is not a list; the bet table stays");
        return false;
    }
    // Filled apart from the live table: in [[1], 2] the first room is already read when the second
    // fails, and it is simply dropped. An empty list is accepted and empties the bets.
    std::vector<BetArray> table;
    for (const auto& room : betList) {
        if (!room.is_array()) {
            Debug::LogError("PayTable: a room of the bet list is not a list; the bet table stays");
            return false;
        }
        BetArray bets;
        for (const auto& value : room) {
            // The type test comes first so that "2" or true is refused and not left to the
            // conversion.
            const std::optional<double> bet = value.is_number() ? AnswerValue::Of<double>(value) : std::nullopt;
            if (!bet) {
                Debug::LogError("PayTable: a bet of the bet list is not a number; the bet table stays");
                return false;
            }
            bets.SubBet.push_back(*bet);
        }
        table.push_back(std::move(bets));
    }
    SlotModule_Bets(std::move(table));
    return true;
}

const std::vector<ChildBets>& PayTable::Bets() {
    if (_Parameter) return _Parameter->Bets();
    return convertMemo;
}

// ---- pay data ----

const std::vector<SlotModule::PayLine>& PayTable::SlotModule_PayLine() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<SlotModule::PayLine> kPayTableNoLines;
    const auto* asset = EngineAsset();
    return asset ? asset->PayLines() : kPayTableNoLines;
}

const std::vector<SlotModule::FeatureGameSceneTable>& PayTable::SlotModule_FeatureGameSceneTable() const {
    static const std::vector<SlotModule::FeatureGameSceneTable> kPayTableNoScenes;
    const auto* asset = EngineAsset();
    return asset ? asset->FeatureGameSceneTable() : kPayTableNoScenes;
}

const std::vector<SlotModule::FeatureGameKindIDTable>& PayTable::SlotModule_FeatureGameKindIDTable() const {
    static const std::vector<SlotModule::FeatureGameKindIDTable> kPayTableNoKinds;
    const auto* asset = EngineAsset();
    return asset ? asset->FeatureGameKindIDTable() : kPayTableNoKinds;
}
