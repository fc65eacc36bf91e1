/*
 * Gives the shared pay step what differs between the two titles: the prize cells, the cell index
 * stored on an ice effect, and the place of the fixed wild positions in the last-roll record. Both
 * classes use the same templates and path helper, with their own symbol types and JSON keys.
 */
#include "titles/choice_rows/prize_row/PrizeRowFeaturePayResultPlayers.h"

#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"

namespace SlotModule {

namespace {

// The member path of a decoded object; null when a step is absent, null or no object.
const platform::Json* PrizeRowPath(const platform::Json& root, std::initializer_list<const char*> keys) {
    // The walk moves a pointer through the tree without copying, so the result points into root
    // and is valid only as long as root is.
    const platform::Json* at = &root;
    for (const char* key : keys) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(key);
        if (it == at->end() || it->is_null()) return nullptr;
        at = &*it;
    }
    return at;
}

template <class Ice>
void PrizeRowSetIce(Effect& effect, int32_t cell) {
    // An effect without the ice component is left as it is, and PrizeRowIce then reports -1 for
    // it.
    if (auto* ice = effect.sceneObject()->GetComponentInChildren<Ice>(true)) ice->_OrderIndex = cell;
}

template <class Ice>
int32_t PrizeRowIce(const Effect& effect) {
    auto* ice = effect.sceneObject()->GetComponentInChildren<Ice>(true);
    return ice ? ice->_OrderIndex : -1;
}

template <class Cell>
std::vector<PrizeRowSpecialSymbol*> PrizeRowCells(const std::vector<Cell*>& cells) {
    // Converts the title's cell pointers to base pointers in the same order, so an index still
    // means the same prize cell.
    return {cells.begin(), cells.end()};
}

}  // namespace

std::vector<PrizeRowSpecialSymbol*> RIraVedaz_FeaturePayResultPlayer::Cells() const {
    // Without a reel player the list is empty, and the pay step then finds no cell over any reel.
    return _SpecialReelPlayer ? PrizeRowCells(_SpecialReelPlayer->FinalSymbol())
                              : std::vector<PrizeRowSpecialSymbol*>{};
}
void RIraVedaz_FeaturePayResultPlayer::SetIceOrderIndex(Effect& effect, int32_t cell) const {
    PrizeRowSetIce<RIraVedaz_IceSymbol>(effect, cell);
}
int32_t RIraVedaz_FeaturePayResultPlayer::IceOrderIndex(const Effect& effect) const {
    return PrizeRowIce<RIraVedaz_IceSymbol>(effect);
}
const platform::Json* RIraVedaz_FeaturePayResultPlayer::FixedWildPos(const platform::Json& lastRoll) const {
    return PrizeRowPath(lastRoll, {"symbolRecord", "sp", "specialFixedWildPos"});
}

std::vector<PrizeRowSpecialSymbol*> ZazIvurez_FeaturePayResultPlayer::Cells() const {
    return _SpecialReelPlayer ? PrizeRowCells(_SpecialReelPlayer->FinalSymbol())
                              : std::vector<PrizeRowSpecialSymbol*>{};
}
void ZazIvurez_FeaturePayResultPlayer::SetIceOrderIndex(Effect& effect, int32_t cell) const {
    PrizeRowSetIce<ZazIvurez_IceSymbol>(effect, cell);
}
int32_t ZazIvurez_FeaturePayResultPlayer::IceOrderIndex(const Effect& effect) const {
    return PrizeRowIce<ZazIvurez_IceSymbol>(effect);
}
const platform::Json* ZazIvurez_FeaturePayResultPlayer::FixedWildPos(const platform::Json& lastRoll) const {
    return PrizeRowPath(lastRoll, {"symbolRecord", "fg", "sp", "specialFixedWildPos"});
}

}  // namespace SlotModule
