// WildChangeTexture: the DEDIDAZU title's chosen wild (see ChoiceWildTexture.h); a scene singleton.
#pragma once

#include "titles/choice_rows/dedidazu/ChoiceWildTexture.h"

namespace SlotModule {

class WildChangeTexture : public ChoiceWildTexture<WildChangeTexture> {
  public:
    static constexpr const char* kTypeName = "WildChangeTexture";
};

}  // namespace SlotModule
