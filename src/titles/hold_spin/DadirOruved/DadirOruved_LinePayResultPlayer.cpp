/*
 * Passes a spin's response to the scene's line player, after telling it which cells should go
 * without a win effect. Those cells are read from the shared feature state and the response's
 * first script entry.
 */
#include "titles/hold_spin/DadirOruved/DadirOruved_LinePayResultPlayer.h"

#include "slot/present/pay/LinePayResultsPlayer.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"

std::vector<int32_t> DadirOruved_LinePayResultPlayer::CoveredCells(const SlotModule::SlotModule_SlotsResponse& response) {
    std::vector<int32_t> covered;
    if (!DadirOruved_SpecialPlayerData::IsExist()) return covered;
    auto* data = DadirOruved_SpecialPlayerData::Instance();
    // An empty result means no cell is held back.
    if (!data->PlayWildReelIsContinuous() || response.SCRIPT_DATA_ST.empty() || !response.SCRIPT_DATA_ST[0].scheme)
        return covered;
    const auto& scheme = *response.SCRIPT_DATA_ST[0].scheme;
    const int32_t mask = static_cast<int32_t>(data->SchemeType_WildReel);
    for (size_t i = 0; i < scheme.size(); ++i)
        if ((scheme[i] & mask) > 0) covered.push_back(static_cast<int32_t>(i));
    return covered;
}

void DadirOruved_LinePayResultPlayer::Play(Response response) {
    if (!response || !_LinePlayer) return;
    // the line player leaves out the win effects of these cells and forgets them at its end
    _LinePlayer->UnnecessaryEffectPos(CoveredCells(*response));
    _LinePlayer->Play(std::move(response));
}

void DadirOruved_LinePayResultPlayer::StopAllEffect() {
    if (_LinePlayer) _LinePlayer->StopAllEffect();
}
