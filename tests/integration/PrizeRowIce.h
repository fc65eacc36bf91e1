// The prize-row titles' standing ice in an integration test: the cells (reel-major) of the ice wilds that
// stand under the scene's ice holder.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestEngine.h"
#include "titles/choice_rows/prize_row/PrizeRowFeaturePayResultPlayers.h"
#include "titles/choice_rows/prize_row/PrizeRowScenes.h"

namespace glix::integration {

inline std::vector<int32_t> PrizeRowIceCells(platform::testing::TestEngine& engine) {
    std::vector<int32_t> out;
    platform::SceneObject* root = engine.Find(std::string("Canvas/") + scenes::kPrizeRowIceRoot);
    if (!root) return out;
    for (int k = 0; k < root->transform()->childCount(); ++k) {
        platform::SceneObject* o = root->transform()->GetChild(k)->sceneObject();
        if (!o->activeSelf()) continue;
        if (auto* ice = o->GetComponent<SlotModule::RIraVedaz_IceSymbol>()) out.push_back(ice->_OrderIndex);
        if (auto* ice = o->GetComponent<SlotModule::ZazIvurez_IceSymbol>()) out.push_back(ice->_OrderIndex);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace glix::integration
