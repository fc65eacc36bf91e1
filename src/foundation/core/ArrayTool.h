// ArrayTool: the empty-array test of the slot code.
#pragma once

#include <memory>
#include <vector>

namespace SlotModule {

class ArrayTool {
  public:
    // True when the array is absent or has no elements.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* array) {
        return array == nullptr || array->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<std::vector<T>>& array) {
        return IsNullOrEmpty(array.get());
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& array) {
        return array.empty();
    }
};

}  // namespace SlotModule
