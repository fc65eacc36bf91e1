// A circular scrolling list: a few boxes showing entries of a data source that wraps around, so that
// scrolling past the last entry comes back to the first. The data source is a ListBank on some object;
// the list asks it for the number of entries and the text of each. The box in the middle shows the
// centred entry; a drag moves the entries by one box per `unitDistance` pixels, rounded at the release.
#pragma once

#include <string>
#include <vector>

#include "platform/input/PointerEvents.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Text;

// The entries a circular list shows.
class ListBank : public Component {
  public:
    virtual std::string GetListContent(int index) = 0;
    virtual int GetListLength() = 0;

  protected:
    ListBank() = default;
};

class CircularScrollingList : public UIBehaviour,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
  public:
    CircularScrollingList() = default;

    ListBank* listBank() const { return listBank_.get(); }
    void setListBank(ListBank* bank);
    // The boxes in order (top to bottom, or left to right), each showing one entry in its label.
    void setListBoxes(std::vector<Text*> boxes);
    int boxCount() const { return static_cast<int>(boxes_.size()); }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool v) { horizontal_ = v; }
    float unitDistance() const { return unitDistance_; }
    void setUnitDistance(float v) { unitDistance_ = v > 1 ? v : 1; }

    // The entry in the middle box.
    int centeredContentID() const { return centered_; }
    void SetCenteredContent(int index);
    // By one entry towards the end of the list (+1) or its start (-1).
    void MoveOneUnit(int direction);
    // The entry a box shows now (-1 for a box index out of range or an empty list).
    int ContentIDOfBox(int box) const;
    // Fills the boxes again from the data source.
    void Refresh();
    UIEvent<int>& onCenteredContentChanged() { return onCenteredContentChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    std::string TypeName() const override { return "CircularScrollingList"; }
    std::string DebugState() const override { return "centred=" + std::to_string(centered_); }

  protected:
    void Start() override { Refresh(); }

  private:
    int Length() const;

    Ref<ListBank> listBank_;
    std::vector<Ref<Text>> boxes_;
    bool horizontal_ = false;
    float unitDistance_ = 100;
    int centered_ = 0;
    Vector2 dragStart_{};
    UIEvent<int> onCenteredContentChanged_;
};

}  // namespace platform
