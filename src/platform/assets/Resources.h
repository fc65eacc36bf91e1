// Resources: asset memory as a whole. UnloadUnusedAssets forgets every asset that the open bundles made
// and that nothing outside its bundle holds any more (no image, clip holder or load handle): its next load
// makes it again. What is held stays as it is. There is no garbage collector to run beside it.
//
//   platform::Resources::UnloadUnusedAssets();   // on a low-memory notice
#pragma once

namespace platform {

class Resources {
  public:
    // The number of assets forgotten.
    static int UnloadUnusedAssets();
};

}  // namespace platform
