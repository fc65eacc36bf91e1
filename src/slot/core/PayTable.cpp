#include "slot/core/PayTable.h"

#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

const SlotModule::SlotModule_PayTableParameter* PayTableAsset() {
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->_Parameter.get() : nullptr;
}

}  // namespace

const std::vector<SlotModule::PayLine>& PayTable::SlotModule_PayLine() const {
    static const std::vector<SlotModule::PayLine> none;
    const auto* asset = PayTableAsset();
    return asset ? asset->PayLines() : none;
}

const std::vector<SlotModule::FeatureGameSceneTable>& PayTable::SlotModule_FeatureGameSceneTable() const {
    static const std::vector<SlotModule::FeatureGameSceneTable> none;
    const auto* asset = PayTableAsset();
    return asset ? asset->FeatureGameSceneTable() : none;
}

const std::vector<SlotModule::FeatureGameKindIDTable>& PayTable::SlotModule_FeatureGameKindIDTable() const {
    static const std::vector<SlotModule::FeatureGameKindIDTable> none;
    const auto* asset = PayTableAsset();
    return asset ? asset->FeatureGameKindIDTable() : none;
}
