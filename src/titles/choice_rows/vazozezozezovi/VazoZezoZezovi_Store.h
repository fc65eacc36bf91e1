// VazoZezoZezovi_Store: the VazoZezoZezovi title's values of the latest result ("hit_times",
// "wild_index", "wild_multi", "wild_times" of the first script entry's "sp"), class-wide; the same reader
// as DEDIDAZU's (ChoiceResultValues.h), with its own values.
#pragma once

#include "titles/choice_rows/dedidazu/ChoiceResultValues.h"

namespace SlotModule {

class VazoZezoZezovi_Store : public ChoiceResultStore<VazoZezoZezovi_Store> {
  public:
    static constexpr const char* kStoreName = "VazoZezoZezovi_Store";
};

}  // namespace SlotModule
