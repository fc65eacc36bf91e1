/*
 * Maps a row of text boxes onto a list that wraps around, with one stored index, the centred
 * entry, deciding what each box shows. Steps and drags both end in SetCenteredContent, which wraps
 * the index, refills the boxes and then raises the event. An empty or absent bank leaves the boxes
 * blank.
 */
#include "platform/ui/CircularScrollingList.h"

#include <cmath>

#include "platform/ui/Text.h"

namespace platform {

int CircularScrollingList::Length() const {
    ListBank* bank = listBank_.get();
    int n = bank ? bank->GetListLength() : 0;
    return n > 0 ? n : 0;
}

void CircularScrollingList::setListBank(ListBank* bank) {
    listBank_ = bank;
    Refresh();
}

void CircularScrollingList::setListBoxes(std::vector<Text*> boxes) {
    boxes_.clear();
    for (Text* t : boxes) boxes_.emplace_back(t);
    Refresh();
}

int CircularScrollingList::ContentIDOfBox(int box) const {
    int n = Length();
    if (n == 0 || box < 0 || box >= boxCount()) return -1;
    int offset = box - boxCount() / 2;
    // The second % is needed because C++ keeps the sign: with 10 entries, entry 0 centred and
    // offset -2, -2 + 10 gives 8.
    return ((centered_ + offset) % n + n) % n;
}

void CircularScrollingList::Refresh() {
    ListBank* bank = listBank_.get();
    for (int i = 0; i < boxCount(); ++i) {
        Text* t = boxes_[static_cast<size_t>(i)].get();
        if (!t) continue;
        int id = ContentIDOfBox(i);
        t->setText(id >= 0 && bank ? bank->GetListContent(id) : std::string());
    }
}

void CircularScrollingList::SetCenteredContent(int index) {
    int n = Length();
    int next = n > 0 ? ((index % n) + n) % n : 0;
    if (next == centered_) return;
    centered_ = next;
    Refresh();
    onCenteredContentChanged_.Invoke(centered_);
}

void CircularScrollingList::MoveOneUnit(int direction) {
    SetCenteredContent(centered_ + (direction < 0 ? -1 : 1));
}

void CircularScrollingList::OnBeginDrag(PointerEventData& eventData) {
    dragStart_ = eventData.position;
}

void CircularScrollingList::OnDrag(PointerEventData&) {}

void CircularScrollingList::OnEndDrag(PointerEventData& eventData) {
    Vector2 d = eventData.position - dragStart_;
    // Dragging up (or left) brings later entries to the middle.
    float along = horizontal_ ? -d.x : d.y;
    // Rounds to the nearest box: 160 pixels at 100 per box move two entries, 40 move none. The
    // setter keeps the divisor at 1 or more.
    int units = static_cast<int>(std::lround(along / unitDistance_));
    if (units != 0) SetCenteredContent(centered_ + units);
}

}  // namespace platform
