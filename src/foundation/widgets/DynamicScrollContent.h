// DynamicScrollContent: a vertical list of rows of one height on a scroll view, of which only the rows
// near the visible part exist. Rows are clones of row templates taken from their pools (PrefabPool),
// placed by index, and handed back when they leave the kept range; a scroll event spawns only missing
// indexes. Special templates may serve the first rows and a cycle of templates the rest.
//
//   list->SetGameObjects(head, cycle);   // when they differ from the scene's
//   list->setElementCount(rows.size());
//   list->ReloadItmes();                 // rows fill themselves through DynamicScrollElement::_gettingIndex
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/widgets/DynamicScrollElement.h"
#include "platform/core/Component.h"
#include "platform/ui/ScrollRect.h"

class DynamicScrollContent : public platform::Component {
  public:
    DynamicScrollContent() = default;

    // ---- editor data ----
    platform::Ref<DynamicScrollElement> elementPrefab;               // the default row; its height is every row's
    std::vector<platform::Ref<DynamicScrollElement>> _constPrefabs;  // row i while i is below its length
    std::vector<platform::Ref<DynamicScrollElement>> _otherPrefabs;  // row i modulo its length after them
    float elementHeight = 0;
    float viewHeight = 0;
    float contentHeight = 0;

    // ---- rows ----
    int32_t ElementCount() const { return elementCount; }
    void setElementCount(int32_t value) { elementCount = value; }
    void SetGameObjects(std::vector<platform::Ref<DynamicScrollElement>> constPrefabs,
                        std::vector<platform::Ref<DynamicScrollElement>> otherPrefabs);
    // To the top, measures again and spawns the visible rows afresh.
    void ReloadItmes();
    // Hands every row back to its pool.
    void ClearAllItems();
    // Spawns the rows around a position from 0 (top) to 1 (bottom) and hands back those outside.
    void SpawnElements(float normalizedPosition);
    // The scroll view's value-changed listener.
    void Scrolled(platform::Vector2 position);

    platform::ScrollRect* ScrollRect();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Measure();
    DynamicScrollElement* TemplateOf(int32_t index) const;

    int32_t elementCount = 0;
    platform::Ref<platform::ScrollRect> scrollRect;
    int scrolledListener_ = 0;
};
