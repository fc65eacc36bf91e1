/*
 * Fills the server panel with one button per gate entry and passes the tester's choice on to
 * shared state. OpenPanel starts a coroutine that waits for the gate document, clears old buttons,
 * builds new ones and then raises _OpenPanel. A button's click writes its server type, and for a
 * typed address the API base too, into SharedInformationProxy before _OnGiveServer tells the scene
 * to go on. The bundle panel writes straight to AssetBundleUrl::Bundle.
 */
#include "boot/BootChooser.h"

#include "services/pictures/PhotoSticker.h"

#ifdef GLIX_TESTER_TOOLS

#include "boot/GateManager.h"
#include "content/AssetBundleUrl.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcServices.h"
#include "platform/core/SceneObject.h"
#include "platform/text/ColorUtility.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// ---- the server panel ----

void BootChooseServerPanel::OpenPanel() {
    StartCoroutine(GateSetItem());
}

void BootChooseServerPanel::ClosePanel() {
    ReturnButtons();
    _ClosePanel.Invoke();
}

void BootChooseServerPanel::ReturnButtons() {
    if (!ItemRoot) return;
    // Counts down because giving a button back can take it out of ItemRoot, which would shift the
    // indices still to visit. Children without a BootChooseItem, such as decoration, stay.
    for (int i = ItemRoot->childCount() - 1; i >= 0; --i) {
        platform::SceneObject* child = ItemRoot->GetChild(i)->sceneObject();
        if (!child || !child->GetComponent<BootChooseItem>()) continue;
        if (GameObjectPool::IsExist()) {
            GameObjectPool::Instance()->DesGameObject(child, 0.0f);
        } else {
            // Deactivated first so that the button is hidden at once, even if its destruction
            // takes effect later.
            child->SetActive(false);
            platform::Object::Destroy(child);
        }
    }
}

platform::Routine BootChooseServerPanel::GateSetItem() {
    // An opening before the gate document arrives waits here. Clearing comes after the wait, so
    // two pending openings still leave one set of buttons: the second removes what the first
    // built.
    co_await platform::WaitUntil{
        [] { return GateManager::IsExist() && !GateManager::Instance()->GateDataList().empty(); }};
    ReturnButtons();
    const std::vector<GateData> entries = GateManager::Instance()->GateDataList();
    for (size_t i = 0; i < entries.size(); ++i) {
        platform::SceneObject* button = nullptr;
        if (GameObjectPool::IsExist() && !_ButtonPoolName.empty()) {
            button = GameObjectPool::Instance()->GetGameObject(_ButtonPoolName, ItemRoot.get(), ItemRoot.get());
        } else if (_ButtonSample) {
            button = platform::Object::Instantiate(_ButtonSample.get(), ItemRoot.get());
        }
        auto* item = button ? button->GetComponent<BootChooseItem>() : nullptr;
        if (!item) continue;
        // The index is the entry's place in the gate list, not a count of buttons: if entry 1 gets
        // no usable button, entry 2 still has ServerIndex 2.
        item->Initial(entries[i], static_cast<int32_t>(i));
        button->setName(entries[i].serverType);
        button->SetActive(true);
    }
    _OpenPanel.Invoke();
}

// ---- a server button ----

void BootChooseItem::Initial(const GateData& data, int32_t index) {
    const ServerInformation& info = data._serverInformation;
    ServerIndex = index;
    ServerType = data.serverType;
    if (_text) _text->setText(info.title);
    // A colour that can't be parsed, an empty one included, falls back to white for the button
    // and, below, to black for its text.
    if (!platform::ColorUtility::TryParseHtmlString(info.hex, _color)) _color = platform::Color(1, 1, 1, 1);
    if (!platform::ColorUtility::TryParseHtmlString(info.textColor, _textColor))
        _textColor = platform::Color(0, 0, 0, 1);
    if (_text) _text->setColor(_textColor);
    // the entry's picture, loaded by the button's picture component, or else the entry's colour
    auto* picture = sceneObject()->GetComponent<PhotoSticker>();
    // The picture needs both an address and a PhotoSticker on the button; with either missing, the
    // Image is tinted instead.
    if (!info.buttonImageUrl.empty() && picture) {
        picture->PhotoStickerUrl(info.buttonImageUrl);
    } else if (auto* image = sceneObject()->GetComponent<platform::Image>()) {
        image->setColor(_color);
    }
}

void BootChooseItem::Initial(const std::string& text, int32_t index, const std::string& type) {
    if (_text) _text->setText(text);
    ServerIndex = index;
    ServerType = type;
}

void BootChooseItem::Click() {
    if (SharedInformationProxy::IsExist()) SharedInformationProxy::Instance()->RpcServerString(ServerType);
    _OnGiveServer.Invoke();
}

bool BootChooseItem::SpecificUriClick() {
    // Without an input field the typed text is empty, which fails the check like any other
    // unusable base and changes no shared state.
    const std::string typed = _inputField ? _inputField->text() : std::string();
    if (!GateManager::IsSafeApiBase(typed)) {
        Debug::LogErrorFormat("[Log] BootChooseItem: the API base \"{0}\" is not https or loopback http", typed);
        rpc_services::Alert(GateManager::kUnsafeServerMessage);
        return false;
    }
    if (SharedInformationProxy::IsExist()) {
        SharedInformationProxy::Instance()->RpcServerString(ServerType);
        SharedInformationProxy::Instance()->SpecificUri(typed);
    }
    _OnGiveServer.Invoke();
    return true;
}

// ---- the bundle panel ----

void BootChooseBundlePanel::OpenPanel() {
    AssetBundleUrl::Bundle = "rd";
    _OpenBundlePanel.Invoke();
}

void BootChooseBundlePanel::OnSelectBundleName(const std::string& name) {
    // An unknown name leaves the former source in place; the comparison is case-sensitive, so
    // "PROD" is ignored.
    if (name == "rd" || name == "prod" || name == "local") AssetBundleUrl::Bundle = name;
}

#endif  // GLIX_TESTER_TOOLS
