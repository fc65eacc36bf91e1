// Where the asset bundles come from: "rd", "prod" or "local"; "" until the boot sequence sets it.
#pragma once

#include <string>

class AssetBundleUrl {
  public:
    static inline std::string Bundle;
};
