/*
 * Gives the row player its stored record, or an empty Json when no storage exists, and the cell
 * codes of the current game type.
 */
#include "titles/choice_rows/prize_row/ZazIvurez_PrizeRowPlayer.h"

namespace SlotModule {

platform::Json ZazIvurez_SpecialReelPlayer::StoredSp() const {
    return ZazIvurez_SpDataStorage::IsExist() ? ZazIvurez_SpDataStorage::Instance()->SpDicData() : platform::Json();
}

const std::vector<int32_t>* ZazIvurez_SpecialReelPlayer::Datas(SlotType type) const {
    // Null tells the caller there are no codes.
    if (!_SpecialParameter) return nullptr;
    if (type == SlotType::MainGame) return &_SpecialParameter->MGData()._Datas;
    if (type == SlotType::FreeGame) return &_SpecialParameter->FGData()._Datas;
    return nullptr;
}

}  // namespace SlotModule
