// MemoryTool: frees what the client no longer uses, at every scene unload (after the request layer has
// released its web requests): assets and bundles that no handle holds any more are unloaded. Memory of
// the system's own objects is freed as they are destroyed, so no collection pass follows.
#pragma once

class MemoryTool {
  public:
    static void FreeMemory();
};
