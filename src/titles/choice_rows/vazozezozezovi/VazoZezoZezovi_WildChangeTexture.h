// VazoZezoZezovi_WildChangeTexture: the VazoZezoZezovi title's chosen free-game kind and its wild (see
// ChoiceWildTexture.h), kept in the same stored record "DedidazuData" as DEDIDAZU's choice; it also gives
// the wild its dark picture (WildBlackTexture).
#pragma once

#include "titles/choice_rows/dedidazu/ChoiceWildTexture.h"

namespace SlotModule {

class VazoZezoZezovi_WildChangeTexture : public ChoiceWildTexture<VazoZezoZezovi_WildChangeTexture> {
  public:
    static constexpr const char* kTypeName = "VazoZezoZezovi_WildChangeTexture";
};

}  // namespace SlotModule
