// DEDIDAZUStore: the DEDIDAZU title's values of the latest result ("hit_times", "wild_index",
// "wild_multi", "wild_times" of the first script entry's "sp"), class-wide; see ChoiceResultValues.h.
//
//   engine._OnScriptDataSt → DEDIDAZUStore.Set        (scene data)
//   backend._APIResultBackend → DEDIDAZUStore.SetRpc
#pragma once

#include "titles/choice_rows/dedidazu/ChoiceResultValues.h"

namespace SlotModule {

class DEDIDAZUStore : public ChoiceResultStore<DEDIDAZUStore> {
  public:
    static constexpr const char* kStoreName = "DEDIDAZUStore";
};

}  // namespace SlotModule
