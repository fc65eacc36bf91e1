// NotificationProxy: shows the queued top notices (the banners that slide in at the top of the screen),
// one at a time, each from the WindowPool template of its kind (class1). The queue and the notice waiting
// to be shown are class-wide: a notice queued in one scene shows in the next once that scene's proxy is
// initialised. The player's own notices and the quest notices (10, 11) wait while a spin's result is in
// play; a waiting notice blocks the ones behind it. A notice whose kind has no template is dropped with an
// error in the log, so that it does not block every later notice.
//
//   NotificationProxy::Enqueue(info);                  // any scene, any time
//   NotificationProxy::Instance()->Initialize();       // the scene's top area is ready
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/dialogs/NotificationInfo.h"
#include "platform/core/Object.h"

class AchievementSpriteParameter;
namespace platform {
class Transform;
}

class NotificationProxy : public MonoSingleton<NotificationProxy> {
  public:
    // ---- class-wide: shared by all scenes of the run ----
    static inline std::optional<NotificationInfo> notificationInfo;  // the notice waiting to be shown
    static inline std::deque<NotificationInfo> _NotificationDatas;   // the queue

    // ---- fields ----
    bool IsInit = false;
    std::shared_ptr<const AchievementSpriteParameter> _Parameter;  // the honour picture table
    IntEvent _ShowNotification;                                    // a notice was shown, with its class1
    platform::Ref<platform::Transform> _Rect;                      // where notices go; the proxy's own when unset
    platform::Ref<platform::SceneObject> _Obj;                     // the notice on screen

    // ---- the queue ----
    static void Enqueue(const std::vector<NotificationInfo>& Infos);
    static void Enqueue(const NotificationInfo& Info);
    // The oldest notice, or none.
    static std::optional<NotificationInfo> Dequeue();

    // ---- showing ----
    // Nothing is shown until the scene calls it.
    void Initialize() { IsInit = true; }
    // True while the waiting notice must not be shown yet (or none waits).
    bool CheckKeepShow() const;
    platform::Transform* Rect() const;
    // No notice object, or it is no longer active.
    bool _enabled() const;
    // The template of a notice's kind; "" for a kind without one.
    static std::string TemplateName(const NotificationInfo& info);

  protected:
    void Update() override;
};
