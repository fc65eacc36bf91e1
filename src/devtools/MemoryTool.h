// MemoryTool: frees what the client no longer uses, at every scene unload: assets and bundles that no
// handle holds any more are unloaded.
#pragma once

class MemoryTool {
  public:
    static void FreeMemory();
};
