/*
 * Raises the log-in events in a fixed order, and collects the paths of a layer's objects by
 * walking the object tree below one root or every root.
 */
#include "fish/table/FishMachineLoginTmp.h"

#ifdef GLIX_TESTER_TOOLS

#include "foundation/core/Debug.h"
#include "platform/core/Scene.h"

// Table and name go out before the log-in request; a missing widget sends an empty string.
void FishMachineLoginTmp::Login() {
    _OnTable.Invoke(_machineNumberText ? _machineNumberText->text() : std::string());
    _OnName.Invoke(_playerNameText ? _playerNameText->text() : std::string());
    _OnLogin.Invoke();
}

namespace {

void LayerFinderWalk(platform::SceneObject* object, int32_t layer, std::vector<std::string>& out) {
    if (!object) return;
    if (object->layer() == layer) out.push_back(object->path());
    // Children are walked even when their parent is in another layer, so deeper matches are still
    // found.
    for (int i = 0; i < object->childCount(); ++i) LayerFinderWalk(object->child(i), layer, out);
}

}  // namespace

std::vector<std::string> LayerFinder::GetObjectsInLayer(platform::SceneObject* root, int32_t layer) {
    std::vector<std::string> found;
    LayerFinderWalk(root, layer, found);
    for (const std::string& path : found) Debug::Log(path);
    return found;
}

std::vector<std::string> LayerFinder::GetObjectsInLayer() {
    if (target) return GetObjectsInLayer(target.get(), layer);
    std::vector<std::string> found;
    if (platform::Scene* scene = sceneObject()->scene())
        for (platform::SceneObject* root : scene->GetRootGameObjects()) {
            // This overload already logs the paths it finds, so they are not logged again here.
            std::vector<std::string> part = GetObjectsInLayer(root, layer);
            found.insert(found.end(), part.begin(), part.end());
        }
    return found;
}

#endif
