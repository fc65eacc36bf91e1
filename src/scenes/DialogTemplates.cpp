#include "scenes/DialogTemplates.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/CountDownTimerManager.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/dialogs/WindowPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"

using platform::Button;
using platform::Ref;
using platform::SceneObject;
using platform::Text;
using platform::Vector2;

namespace scenes {

namespace {

struct Layout {
    bool title = true;
    int buttons = 1;  // 0, 1 (OkButton) or 2 (ConfirmButton, CancelButton)
    bool timer = false;
    bool portrait = false;
};

SceneObject* Rect(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    SceneObject* o = SceneObject::Create(name, parent.transform());
    platform::RectTransform* rt = platform::EnsureRectTransform(*o);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return o;
}

// A dialog's text, centred in its box: a title, a question or a caption in the corner of its panel or its
// button reads as misplaced.
Text* Label(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    Text* t = Rect(parent, name, position, size)->AddComponent<Text>();
    t->setFontSize(28);
    t->setAlignment(platform::TextAnchor::MiddleCenter);
    return t;
}

// A button with its image and its label "Text"; the label's text follows `labelSet`, and `labelDefault`
// (raised when a dialog gives no text for it) shows the text of `defaultKey`.
Button* MakeButton(SceneObject& parent, const std::string& name, Vector2 position, StringEvent& labelSet,
                   Event<>& labelDefault, const std::string& defaultKey) {
    SceneObject* o = Rect(parent, name, position, {220, 72});
    auto* image = o->AddComponent<platform::Image>();
    auto* button = o->AddComponent<Button>();
    button->setTargetGraphic(image);
    Text* label = Label(*o, "Text", {0, 0}, {200, 60});
    label->setRaycastTarget(false);
    labelSet.AddPersistentListener(label, &Text::setText);
    labelDefault.AddPersistentListener(
        label, [defaultKey](Text& t) { t.setText(MultilanguageManager::GetMultiLanguageData(defaultKey)); });
    return button;
}

void BuildDialog(SceneObject& root, const Layout& layout) {
    // a notice without buttons (a prompt, which closes by itself) is a strip of its text with a close
    // button, not a dialog's whole panel
    const bool notice = layout.buttons == 0;
    const Vector2 size = notice ? (layout.portrait ? Vector2{560, 260} : Vector2{800, 200})
                                : (layout.portrait ? Vector2{560, 900} : Vector2{900, 560});
    platform::EnsureRectTransform(root)->setSizeDelta(size);
    root.AddComponent<platform::Image>();  // the panel, which also keeps taps from what lies below
    // an opaque backdrop over the whole screen (nothing of the scene shows through or is half covered;
    // drawn only, the panel keeps the taps it took), and the panel's plate on it
    auto* backdrop = Rect(root, "Backdrop", {0, 0}, {8000, 8000})->AddComponent<platform::Image>();
    backdrop->setColor(platform::Color::FromBytes(20, 22, 34));
    backdrop->setRaycastTarget(false);
    Rect(root, "Plate", {0, 0}, size)->AddComponent<platform::Image>();
    auto* window = root.AddComponent<Window>();
    Ref<Window> w(window);
    const float top = size.y / 2 - 60;
    const float bottom = -size.y / 2 + 70;

    if (layout.title) {
        Text* title = Label(root, "Title", {0, top}, {size.x - 80, 60});
        window->_TitleSet.AddPersistentListener(title, &Text::setText);
        window->_OnTitleObjShow.AddPersistentListener(title->sceneObject(), &SceneObject::SetActive);
    }
    Text* content = notice ? Label(root, "Content", {0, 35}, {size.x - 80, size.y - 100})
                           : Label(root, "Content", {0, 20}, {size.x - 80, size.y - 260});
    window->_ContentSet.AddPersistentListener(content, &Text::setText);
    if (notice) {
        content->setAlignment(platform::TextAnchor::MiddleCenter);
        // closes the notice at once (it would close by itself a moment later)
        SceneObject* close = Rect(root, "CloseButton", {0, -size.y / 2 + 40}, {160, 56});
        auto* closeButton = close->AddComponent<Button>();
        closeButton->setTargetGraphic(close->AddComponent<platform::Image>());
        Text* closeLabel = Label(*close, "Text", {0, 0}, {150, 50});
        closeLabel->setAlignment(platform::TextAnchor::MiddleCenter);
        closeLabel->setRaycastTarget(false);
        window->_Show.AddPersistentListener(
            closeLabel, [](Text& t) { t.setText(MultilanguageManager::GetMultiLanguageData("ok")); });
        closeButton->onClick().AddListener([w] {
            if (w) w->setIsSkip(true);
        });
    }

    if (layout.buttons == 1) {
        Button* ok = MakeButton(root, "OkButton", {0, bottom}, window->_FirstButtonNameSet,
                                window->_OnFirstBunntonNameDefault, "ok");
        ok->onClick().AddListener([w] {
            if (w) w->Confirm();
        });
    } else if (layout.buttons == 2) {
        Button* ok = MakeButton(root, "ConfirmButton", {-150, bottom}, window->_FirstButtonNameSet,
                                window->_OnFirstBunntonNameDefault, "confirm");
        ok->onClick().AddListener([w] {
            if (w) w->Confirm();
        });
        Button* cancel = MakeButton(root, "CancelButton", {150, bottom}, window->_SecondButtonNameSet,
                                    window->_OnSecondBunntonNameDefault, "cancel");
        cancel->onClick().AddListener([w] {
            if (w) w->Cancel();
        });
    }

    if (layout.timer) {
        // The count-down sits in a group of its own, which TimerStop hides.
        SceneObject* group = Rect(root, "TimerGroup", {0, bottom + 90}, {300, 50});
        auto* timer = group->AddComponent<CountDownTimerManager>();
        timer->_timerText = Label(*group, "Timer", {0, 0}, {300, 50});
        window->_Show.AddPersistentListener(
            timer, static_cast<void (CountDownTimerManager::*)()>(&CountDownTimerManager::TimerStart));
    }
}

struct Entry {
    const char* name;
    Layout layout;
};

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"Alert", {true, 1, false, false}},          {"Alert_v", {true, 1, false, true}},
        {"Confirm", {true, 2, false, false}},        {"Confirm_v", {true, 2, false, true}},
        {"Prompt", {false, 0, false, false}},        {"Prompt_v", {false, 0, false, true}},
        {"PromptSuccess", {false, 1, false, false}}, {"PromptGift", {false, 1, false, false}},
        {"PromptQuest", {false, 1, false, false}},   {"Maintenance", {true, 1, false, false}},
        {"Update", {true, 1, false, false}},         {"maintenance", {true, 1, true, false}},
    };
    return entries;
}

}  // namespace

const std::vector<std::string>& DialogTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : Entries()) out.emplace_back(e.name);
        return out;
    }();
    return names;
}

platform::Prefab::Builder DialogTemplateBuilder(const std::string& name) {
    for (const Entry& e : Entries()) {
        if (name == e.name) {
            Layout layout = e.layout;
            return [layout](SceneObject& root) { BuildDialog(root, layout); };
        }
    }
    return {};
}

void BuildWindowManager(SceneObject& root) {
    platform::EnsureRectTransform(root);
    root.AddComponent<WindowPool>();
    root.AddComponent<WindowManager>();
    for (const std::string& name : DialogTemplateNames()) {
        AddPoolTemplate(root.transform(), name, DialogTemplateBuilder(name));
    }
}

void RegisterDialogTemplates() {
    for (const std::string& name : DialogTemplateNames()) {
        platform::PrefabRegistry::Register(name, DialogTemplateBuilder(name));
    }
    platform::PrefabRegistry::Register(kWindowManager, BuildWindowManager);
}

}  // namespace scenes
