/*
 * Finds awards by walking the table in stored order; both GetAward forms settle on a plate first
 * and then search that plate alone. The returned pointers lead into _AwardPlateData, so changing
 * its vectors can leave them dangling.
 */
#include "foundation/assets/LittleMaryAwardtParameter.h"

const AwardPlateData* LittleMaryAwardtParameter::GetPlateAwardList(int32_t index) const {
    for (const auto& plate : _AwardPlateData) {
        if (plate.plateIndex == index) return &plate;
    }
    return nullptr;
}

const Award* LittleMaryAwardtParameter::GetAward(int32_t plateIndex, int32_t awardIndex) const {
    const AwardPlateData* plate = GetPlateAwardList(plateIndex);
    if (!plate) return nullptr;
    for (const auto& award : plate->award) {
        // Compares the stored index field, not the award's position in the vector.
        if (award.index == awardIndex) return &award;
    }
    return nullptr;
}

const Award* LittleMaryAwardtParameter::GetAward(int32_t plateIndex, std::string_view id) const {
    const AwardPlateData* plate = GetPlateAwardList(plateIndex);
    if (!plate) return nullptr;
    for (const auto& award : plate->award) {
        if (award.id == id) return &award;
    }
    return nullptr;
}
