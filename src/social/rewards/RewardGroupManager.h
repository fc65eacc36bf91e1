// RewardGroupManager: the reward panel. It splits a grouped reward dictionary into reward items, in the
// dictionary's key order with each list expanded in place, takes one item per reward from the panel's pool
// (or shows every reward in turn on one fixed item), and starts the panel's show animation; a treasure
// chest goes to the chest display instead, or shows as an item.
//
// A whole answer may be given in place of its "paytoshow" object. An answer whose "paytoshow" is null or
// no object, and a dictionary that is no object, show nothing: the panel reports that nothing was given
// (_NoRewardEvent), which the scene binds to the end of the display so that the caller's callback runs.
#pragma once

#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class PrefabObjectPool;

namespace platform {
class RectTransform;
}

class RewardGroupManager : public platform::Component {
  public:
    // ---- scene data ----
    bool isPlayImmediately = true;  // start the show as soon as the items are spawned
    bool isSpawnObject = true;      // one pooled item per reward; false: one fixed item shows each in turn
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    platform::Ref<platform::RectTransform> _RewardItemParent;  // the items' container, in spawn order
    platform::Ref<platform::SceneObject> _RewardItemName;      // the item template (its name), or the fixed item
    StringEvent _SetTitleEvent;                                // the caption
    DictionaryEvent _AnimationStart;                           // start the show; carries the walked dictionary
    Event<> _AnimationEnd;                                     // the panel has closed
    DictionaryEvent _NoRewardEvent;                            // the dictionary gave nothing to show

    // ---- the last open ----
    const platform::Json& resultsBackUp() const { return _resultsBackUp; }
    const platform::Json& treasureBackUp() const { return _treasureBackUp; }

    // ---- opening ----
    void OpenNormalAndChest(const platform::Json& results) { Open(results, true, true); }
    void OpenNotNormalButChest(const platform::Json& results) { Open(results, false, true); }
    void OnlyOpenChest(const platform::Json& results) { Open(results, true, false); }
    void SetNormalAndChest(const platform::Json& results) { Open(results, true, false); }
    void OpenNormalWithText(const platform::Json& results, const std::string& text);
    // Walks the dictionary: currencies and lists shown when `showNormal`; the treasure handed to the chest
    // display (ending the walk) when `passToChest`, else shown as an item.
    void Open(const platform::Json& results, bool showNormal, bool passToChest);
    // Shows copies of feature-made objects, then starts the show without a dictionary.
    void OpenGameObjectArray(const std::vector<platform::SceneObject*>& datas);
    // One reward item from a single-reward dictionary.
    void SpawnObject(const platform::Json& value);
    void AnimationStart() { _AnimationStart.Invoke(_resultsBackUp); }
    void Close();
    // Empties the container: pooled items go back to the pool, copies of prepared objects are destroyed.
    void DespawnObject();

    // ---- crediting ----
    // Adds the dictionary's (or its "paytoshow" object's) gold, gems, diamonds and e-points to the
    // player's balances and has the player state refresh premium when it grants premium days.
    void UpdatePlayerValue(const platform::Json& results);

  private:
    platform::Json _resultsBackUp;
    platform::Json _treasureBackUp;
};
