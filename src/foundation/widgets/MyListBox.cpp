#include "foundation/widgets/MyListBox.h"

std::string MyListBox::GetListContent(int index) {
    // The list asks only for entries it has; anything else shows nothing.
    if (index < 0 || index >= GetListLength()) return {};
    return std::to_string(_contents[static_cast<size_t>(index)]);
}
