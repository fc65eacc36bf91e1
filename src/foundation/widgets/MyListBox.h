// MyListBox: the entries of a circular scrolling list: the numbers 1 to 21.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/CircularScrollingList.h"

class MyListBox : public platform::ListBank {
  public:
    MyListBox() = default;

    std::string GetListContent(int index) override;
    int GetListLength() override { return static_cast<int>(_contents.size()); }

  private:
    std::array<int32_t, 21> _contents{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
};
