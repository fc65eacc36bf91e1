// The lobby's downloader of its gated features. A gate (SystemDownloadCtrl) asks for its feature's
// bundle on the first opening; these fetch it through the asset delivery (into the device's cache, so a
// later lobby finds it there) and then hand the gate the feature's object. A download that fails puts
// the gate back to waiting, so that the next opening tries again, and tells the player.
//
//   gate->_OnBeginDownloadEvent.AddPersistentListener(gate, [](MailDownloadCtrl& g, const std::string&) {
//       DownloadFeatureBundle(g, kMailBundle, [](MailDownloadCtrl& arrived) { ... arrived.AssignObject(made); });
//   });
#pragma once

#include <functional>
#include <string>

#include "content/SystemDownloadCtrl.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace scenes {

// Downloads the bundle of `address`, then runs `arrived` with the gate (when it still exists), which
// makes the feature's object and assigns it.
void DownloadFeatureBundleOf(SystemDownloadCtrl& gate, const std::string& address,
                             std::function<void(SystemDownloadCtrl&)> arrived);

// Builds the prefab at `address` from its bundle under `parent`, named `name`, then runs `arrived` with
// the gate and the new object.
void InstantiateFeatureOf(SystemDownloadCtrl& gate, const std::string& address, platform::Transform* parent,
                          const std::string& name,
                          std::function<void(SystemDownloadCtrl&, platform::SceneObject&)> arrived);

// The gate's download did not come: the gate waits again and the player is told.
void FeatureDownloadFailed(SystemDownloadCtrl& gate, const std::string& address, const std::string& why);

template <class Gate>
void DownloadFeatureBundle(Gate& gate, const std::string& address, std::function<void(Gate&)> arrived) {
    DownloadFeatureBundleOf(gate, address,
                            [arrived = std::move(arrived)](SystemDownloadCtrl& g) { arrived(static_cast<Gate&>(g)); });
}

template <class Gate>
void InstantiateFeature(Gate& gate, const std::string& address, platform::Transform* parent, const std::string& name,
                        std::function<void(Gate&, platform::SceneObject&)> arrived) {
    InstantiateFeatureOf(gate, address, parent, name,
                         [arrived = std::move(arrived)](SystemDownloadCtrl& g, platform::SceneObject& made) {
                             arrived(static_cast<Gate&>(g), made);
                         });
}

// The wiring of a gate whose feature object the lobby has built already: once the bundle of `address` is
// in, the gate takes `feature` and the opening goes on into it.
template <class Gate>
void AssignOnDownload(Gate& gate, const std::string& address, platform::Ref<platform::SceneObject> feature) {
    gate._OnBeginDownloadEvent.AddPersistentListener(&gate, [address, feature](Gate& asked, const std::string&) {
        DownloadFeatureBundle<Gate>(asked, address, [feature](Gate& g) {
            if (!feature) return;
            g.AssignObject(feature.get());
            g.OpenSystem();
        });
    });
}

}  // namespace scenes
