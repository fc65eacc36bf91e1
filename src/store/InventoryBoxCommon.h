// What the three inventory boxes share: the confirmation text with the item's name, whether the player
// is a premium member, the rows below a list, and the analytics event of a sale.
#pragma once

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

// The text with every "{0}" replaced by the name (taken as it is: braces in a name are not format items).
std::string InventoryBoxFillName(const std::string& text, const std::string& name);
bool InventoryBoxPlayerIsPremium();
// "sell_<kind>_success" with "sell_success" "None", "sell_<kind>" the id and "sell_price" "premium" when
// the gold paid equals the item's premium price, else "non-premium".
void InventoryBoxSendSale(const std::string& kind, const std::string& id, double sellGold, double premiumGold);

// The rows of type T on the direct children of a list, active ones only (a row handed back is inactive).
template <class T>
std::vector<T*> InventoryBoxRowsBelow(platform::Transform& list) {
    std::vector<T*> rows;
    for (int i = 0; i < list.childCount(); ++i) {
        platform::SceneObject* child = list.GetChild(i)->sceneObject();
        if (!child->activeSelf()) continue;
        if (T* row = child->GetComponent<T>()) rows.push_back(row);
    }
    return rows;
}
