#include "scenes/EntranceLock.h"

#include "events/rewards/timed/ActivityEventLockProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"

namespace scenes {

namespace {

// A child that covers the whole of its parent.
platform::SceneObject* EntranceLockCover(platform::SceneObject& parent, const std::string& name) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    return o;
}

platform::Text* EntranceLockText(platform::SceneObject& parent, const std::string& name, platform::Vector2 anchorMin,
                                 platform::Vector2 anchorMax) {
    platform::SceneObject* o = EntranceLockCover(parent, name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    auto* text = o->AddComponent<platform::Text>();
    text->setColor(platform::Color::white());
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    // shrunk rather than cut: the entrance is small and the server's text may be long
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(8);
    text->setResizeTextMaxSize(18);
    text->setRaycastTarget(false);
    return text;
}

}  // namespace

ActivityEventLockItem* LockableEntrance(platform::Button& entrance, const std::string& lockName) {
    // the item's own object holds no picture: it takes no taps while the entrance is open
    platform::SceneObject* holder = EntranceLockCover(*entrance.sceneObject(), lockName);
    auto* item = holder->AddComponent<ActivityEventLockItem>();
    item->_lockEventName = lockName;
    item->_OnEnableRefresh = true;

    platform::SceneObject* cover = EntranceLockCover(*holder, kEntranceLock);
    cover->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(0, 0, 0, 190));
    platform::Text* kind = EntranceLockText(*cover, "Kind", {0, 0.5f}, {1, 1});
    platform::Text* restrict = EntranceLockText(*cover, "Restrict", {0, 0}, {1, 0.5f});
    cover->SetActive(false);

    // one layout per lock kind: the cover says whether an activity or a game is locked
    for (const auto& [type, caption] : {std::pair<const char*, const char*>{"event", "Event locked"},
                                        std::pair<const char*, const char*>{"game", "Game locked"}}) {
        item->_TypeStructs.push_back({type, {}});
        item->_TypeStructs.back().layoutEvent.AddPersistentListener(
            kind, [c = std::string(caption)](platform::Text& t) { t.setText(c); });
    }
    item->_OnLockvent.AddPersistentListener(cover, &platform::SceneObject::SetActive);
    item->_OnLockvent.AddPersistentListener(&entrance,
                                            [](platform::Button& b, bool locked) { b.setInteractable(!locked); });
    // the cover's texts take the caption's place while it is locked
    if (platform::Transform* label = entrance.sceneObject()->transform()->Find(kButtonLabel))
        item->_OnLockvent.AddPersistentListener(label->sceneObject(),
                                                [](platform::SceneObject& o, bool locked) { o.SetActive(!locked); });
    item->_OnRestrictEvent.AddPersistentListener(restrict, &platform::Text::setText);
    return item;
}

}  // namespace scenes
