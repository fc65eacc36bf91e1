// What the three inventory boxes share: the confirmation text with the item's name, whether the player
// is a premium member, the rows below a list, and the analytics event of a sale.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

// The text with every "{0}" replaced by the name (taken as it is: braces in a name are not format items).
std::string InventoryBoxFillName(const std::string& text, const std::string& name);
bool InventoryBoxPlayerIsPremium();
// "sell_<kind>_success" with "sell_success" "None", "sell_<kind>" the id and "sell_price" "premium" when
// the gold paid is the item's premium price (both in the answer and equal), else "non-premium".
void InventoryBoxSendSale(const std::string& kind, const std::string& id, bool premiumPrice);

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

// Fills a list: one row of type T per record, taken from the template `objectName` of the list's own
// pool when it has one, else of the scene's pool, placed at `at` under `list`. A template without a
// row goes back to the pool with an error logged.
template <class T, class Record>
void InventoryBoxFillRows(const std::vector<Record>& records, const std::string& objectName, platform::Transform* at,
                          platform::Transform* list, PrefabObjectPool* ownPool, const char* listName) {
    for (const Record& record : records) {
        platform::SceneObject* object = nullptr;
        if (ownPool)
            object = ownPool->GetGameObject(objectName, at, list);
        else if (GameObjectPool::IsExist())
            object = GameObjectPool::Instance()->GetGameObject(objectName, at, list);
        T* row = object ? object->GetComponent<T>() : nullptr;
        if (!row) {
            Debug::LogError(std::string("[") + listName + "] no row from the template " + objectName);
            if (object) PrefabPool::Despawn(object, 0);
            continue;
        }
        row->Initialize(record);
    }
}

// The index of the first state event of `status`, or -1.
template <class Events, class Status>
int32_t InventoryBoxStateIndex(const Events& events, Status status) {
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].Status == status) return static_cast<int32_t>(i);
    }
    return -1;
}
