/*
 * Delivers a card's text to one of two places, the scene's listeners or the text widget.
 */
#include "slot/present/pay/GameAllOfKindMultilanguageTransform.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/state/SystemProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void GameAllOfKindMultilanguageTransform::InvokeFetch(const std::string& key) {
    if (key.empty()) return;
    if (!SystemProxy::IsExist()) {
        Debug::LogError("[WARRING] No SystemProxy in this scene.");
        return;
    }
    std::string text = MultilanguageManager::GetMultiLanguageData(key);
    // A missing text is only logged; the empty string still goes out below and replaces what was
    // shown.
    if (text.empty()) Debug::LogError("All Plate is Not Found :  _Key : [" + key + "]");
    // Backslash plus n, two characters, becomes one line break, so the search resumes one past it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    platform::Text* element = sceneObject()->GetComponent<platform::Text>();
    if (_OnFetch.GetPersistentEventCount() + _OnFetch.GetListenerCount() > 0 || !element) {
        _OnFetch.Invoke(text);
    } else {
        element->setText(text);
    }
}
