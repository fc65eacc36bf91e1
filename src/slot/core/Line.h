// Line: the view of one pay line of a slot window: its index among the machine's pay lines and the
// symbol views it runs through. The win players show and hide its scene object.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SlotModule_Symbol;

class Line : public platform::Component {
  public:
    int32_t _Index = 0;
    std::vector<platform::Ref<SlotModule_Symbol>> _Symbols;

    int32_t Index() const { return _Index; }
    void Index(int32_t v) { _Index = v; }
    const std::vector<platform::Ref<SlotModule_Symbol>>& Symbols() const { return _Symbols; }
    void SetSymbols(std::vector<platform::Ref<SlotModule_Symbol>> symbols) { _Symbols = std::move(symbols); }
};
