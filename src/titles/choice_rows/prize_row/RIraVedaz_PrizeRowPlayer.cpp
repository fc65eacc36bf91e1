/*
 * Supplies what the shared prize row player needs for RIraVedaz: the bet index, the stored record
 * and the tables from _SpecialParameter. Without _SpecialParameter the lookups that use it give an
 * empty result.
 */
#include "titles/choice_rows/prize_row/RIraVedaz_PrizeRowPlayer.h"

namespace SlotModule {

std::optional<int32_t> RIraVedaz_SpecialReelPlayer::GetRankIndex(double bet) const {
    if (!_SpecialParameter) return std::nullopt;
    return prize_row::RoundedBetIndex(_SpecialParameter->BetIndexData(), bet);
}

// With a server backend a missing table entry stays nullopt; it does not fall back to the base
// class's index.
std::optional<int32_t> RIraVedaz_SpecialReelPlayer::BetIndex(double bet) {
    if (_BackendType == BackendType::Server) return GetRankIndex(bet);
    return PrizeRowReelPlayer::BetIndex(bet);
}

platform::Json RIraVedaz_SpecialReelPlayer::StoredSp() const {
    return RIraVedaz_SpDataStorage::IsExist() ? RIraVedaz_SpDataStorage::Instance()->SpDicData() : platform::Json();
}

// The pointer leads into _SpecialParameter's own data, so it must not outlive that object.
const std::vector<int32_t>* RIraVedaz_SpecialReelPlayer::Datas(SlotType type) const {
    if (!_SpecialParameter) return nullptr;
    if (type == SlotType::MainGame) return &_SpecialParameter->MGData()._Datas;
    if (type == SlotType::FreeGame) return &_SpecialParameter->FGData()._Datas;
    return nullptr;
}

std::string RIraVedaz_SpecialReelPlayer::FreeGameWildKind(int32_t value) const {
    if (!_SpecialParameter) return {};
    const auto& keys = _SpecialParameter->FGData()._KeyData;
    // a table value outside the names is no wild kind, rather than a read past them
    if (value < 0 || static_cast<size_t>(value) >= keys.size()) return {};
    return keys[static_cast<size_t>(value)];
}

}  // namespace SlotModule
