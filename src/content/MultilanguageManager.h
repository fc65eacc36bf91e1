// MultilanguageManager: the front through which every screen looks up its texts. Every scene that shows
// texts carries one; the lookup itself reads the table of Mgl::I18n, which survives scene changes, so it
// is class-wide.
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/MonoSingleton.h"

class MultilanguageManager : public MonoSingleton<MultilanguageManager> {
  public:
    // The text of the key in the player's language, with every two-character backslash-n turned into a
    // line break and no placeholders filled; the key itself when the table lacks it; "" while no table
    // is loaded.
    static std::string GetMultiLanguageData(std::string_view key);
};
