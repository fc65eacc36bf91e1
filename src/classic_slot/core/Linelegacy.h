// Linelegacy: one drawn pay line of the older slot layer: the symbols it passes, in line order. Showing
// and hiding its scene object shows and hides the line.
#pragma once

#include <vector>

#include "classic_slot/core/Symbol.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Linelegacy : public platform::Component {
  public:
    std::vector<platform::Ref<Symbol>> _Symbols;

    void SetSymbols(std::vector<platform::Ref<Symbol>> symbols) { _Symbols = std::move(symbols); }
    const std::vector<platform::Ref<Symbol>>& Symbols() const { return _Symbols; }
    // The symbol at a place of the line; null past its end.
    Symbol* SymbolAt(int32_t place) const {
        if (place < 0 || static_cast<size_t>(place) >= _Symbols.size()) return nullptr;
        return _Symbols[static_cast<size_t>(place)].get();
    }
};
