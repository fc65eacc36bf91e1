// Registers every scene and prefab builder of the client under its name, as the packaged build of the
// original carries its scenes and prefabs. The executable calls it once at start.
#pragma once

namespace scenes {

void RegisterAll();

}  // namespace scenes
