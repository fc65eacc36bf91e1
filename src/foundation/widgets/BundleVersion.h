// The build numbers of this build: CurrentBundleVersion's code is shown after the app's version;
// LastBuildCode's is kept beside it.
#pragma once

#include <string>

class CurrentBundleVersion {
  public:
    inline static std::string code = "0";
};

class LastBuildCode {
  public:
    inline static std::string code = "0";
};
