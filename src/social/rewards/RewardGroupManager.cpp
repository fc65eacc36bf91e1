#include "social/rewards/RewardGroupManager.h"

#include <memory>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "social/rewards/AchievementRewardManager.h"
#include "social/rewards/ChestShowProxy.h"
#include "social/rewards/CollectRewardData.h"

using platform::Json;

namespace {

// The list keys of the grouped form and the single-reward keys their entries become.
struct RewardGroupListKind {
    const char* key;
    const char* idKey;
    const char* amountKey;
};
constexpr RewardGroupListKind kRewardGroupLists[] = {
    {"presents", "presentId", "presentAmount"},
    {"textures", "textureId", "textureAmount"},
    {"props", "propId", "propAmount"},
    {"luxurys", "luxuryId", "luxuryAmount"},
};

const RewardGroupListKind* RewardGroupListOf(const std::string& key) {
    for (const auto& kind : kRewardGroupLists) {
        if (key == kind.key) return &kind;
    }
    return nullptr;
}

// The dictionary a walk or a crediting reads: the "paytoshow" object of a whole answer, the dictionary
// itself otherwise; an empty one when "paytoshow" is null or no object, or the dictionary no object.
Json RewardGroupDictionaryOf(const Json& results) {
    if (!results.is_object()) return Json::object();
    auto it = results.find("paytoshow");
    if (it == results.end()) return results;
    return it->is_object() ? *it : Json::object();
}

// An entry's member as it stands, null when the entry lacks it.
Json RewardGroupMember(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it == entry.end() ? Json() : *it;
}

}  // namespace

void RewardGroupManager::OpenNormalWithText(const Json& results, const std::string& text) {
    if (!text.empty()) _SetTitleEvent.Invoke(text);
    Open(results, true, false);
}

void RewardGroupManager::Open(const Json& results, bool showNormal, bool passToChest) {
    _treasureBackUp = Json();
    _resultsBackUp = RewardGroupDictionaryOf(results);
    const Json walked = _resultsBackUp;  // a handler may open again while this walk runs
    bool marked = false;
    for (const auto& [key, value] : walked.items()) {
        if (key == "treasure") {
            // A chest is an object {"id", "level"}; anything else carries no chest.
            if (!value.is_object()) continue;
            _treasureBackUp = value;
            if (passToChest) {
                if (ChestShowProxy::IsExist()) ChestShowProxy::Instance()->PassTreasureToChest(value);
                return;
            }
            Json chest = Json::object();
            chest["typeId"] = RewardGroupMember(value, "id");
            chest["level"] = RewardGroupMember(value, "level");
            SpawnObject(Json{{"treasure", chest}});
            marked = true;
        } else if (const RewardGroupListKind* kind = RewardGroupListOf(key)) {
            if (!value.is_array() || !showNormal) continue;
            for (const Json& entry : value) {
                if (!entry.is_object()) continue;
                Json item = Json::object();
                item[kind->idKey] = RewardGroupMember(entry, "id");
                item[kind->amountKey] = RewardGroupMember(entry, "amount");
                SpawnObject(item);
            }
            marked = true;
        } else if (key == "medals") {
            if (!value.is_array() || !showNormal) continue;
            for (const Json& entry : value) {
                if (!entry.is_object()) continue;
                Json item = Json::object();
                item["medalId"] = RewardGroupMember(entry, "id");
                item["medalIconId"] = RewardGroupMember(entry, "iconId");
                item["gameId"] = RewardGroupMember(entry, "gameId");
                item["room"] = RewardGroupMember(entry, "room");
                SpawnObject(item);
            }
            marked = true;
        } else {
            if (!showNormal) continue;
            SpawnObject(Json{{key, value}});
            marked = true;
        }
    }
    if (marked) {
        if (isPlayImmediately) _AnimationStart.Invoke(walked);
    } else {
        _NoRewardEvent.Invoke(walked);
    }
}

void RewardGroupManager::SpawnObject(const Json& value) {
    platform::SceneObject* item = nullptr;
    if (isSpawnObject) {
        if (!_PrefabObjectPool || !_RewardItemName) return;
        platform::Transform* parent = _RewardItemParent ? _RewardItemParent.get() : transform();
        item = _PrefabObjectPool->GetGameObject(_RewardItemName->name(), parent, parent);
    } else {
        item = _RewardItemName.get();
    }
    if (!item) return;
    if (auto* reward = item->GetComponent<AchievementRewardManager>()) {
        reward->SetReward(std::make_shared<CollectRewardData>(value));
    }
    item->SetActive(true);
}

void RewardGroupManager::OpenGameObjectArray(const std::vector<platform::SceneObject*>& datas) {
    platform::Transform* parent = _RewardItemParent ? _RewardItemParent.get() : transform();
    for (platform::SceneObject* original : datas) {
        if (!original) continue;
        platform::SceneObject* copy = platform::Object::Instantiate(original, parent);
        if (!copy) continue;
        if (auto* rect = dynamic_cast<platform::RectTransform*>(copy->transform()))
            rect->setAnchoredPosition3D({0, 0, 0});
        copy->transform()->setLocalScale({1, 1, 1});
        copy->SetActive(true);
    }
    _AnimationStart.Invoke(Json());
}

void RewardGroupManager::Close() {
    DespawnObject();
    _AnimationEnd.Invoke();
}

void RewardGroupManager::DespawnObject() {
    if (!isSpawnObject || !_RewardItemParent) return;
    // A snapshot of the container: a pooled item leaves it when it goes back, and a copy that no pool gave
    // out would otherwise stay first in line for good.
    std::vector<platform::SceneObject*> children;
    platform::Transform* parent = _RewardItemParent.get();
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->sceneObject());
    for (platform::SceneObject* child : children) {
        if (PrefabPool::PoolOf(child)) {
            if (_PrefabObjectPool) _PrefabObjectPool->DesGameObject(child, 0);
        } else {
            child->transform()->SetParent(nullptr, false);
            child->SetActive(false);
            platform::Object::Destroy(child);
        }
    }
}

void RewardGroupManager::UpdatePlayerValue(const Json& results) {
    if (!results.is_object() || !PlayerProxy::IsExist()) return;
    const Json dic = RewardGroupDictionaryOf(results);
    PlayerProxy* player = PlayerProxy::Instance();
    // a positive amount is added by the balance's checked sum: one that would carry the balance beyond
    // what it counts keeps the balance
    auto credit = [&](const char* key, void (PlayerProxy::*add)(double)) {
        std::optional<double> amount = AnswerValue::Read<double>(dic, key);
        if (amount && *amount > 0) (player->*add)(*amount);
    };
    credit("gold", &PlayerProxy::AddGold);
    credit("gem", &PlayerProxy::AddGem);
    credit("diamond", &PlayerProxy::AddTicket);
    credit("ePoint", &PlayerProxy::AddEPoint);
    if (AnswerValue::Read<int32_t>(dic, "premiumDays").value_or(0) > 0) player->UpdatePlayerPremiumStatus();
}
