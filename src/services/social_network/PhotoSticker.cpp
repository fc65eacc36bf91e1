/*
 * Every value goes through Load, which puts the basic picture up first, so that one stays whenever
 * a later step gives up. _pending holds back a value set on an inactive object until OnEnable, and
 * _shown names the picture now wanted, which LoadAddress compares with its own address when the
 * answer arrives.
 */
#include "services/social_network/PhotoSticker.h"

#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

void PhotoSticker::PhotoStickerUrl(const std::string& value) {
    _url = value;
    _pending = true;
    if (sceneObject()->activeInHierarchy()) Load();
}

void PhotoSticker::OnEnable() {
    if (_pending) Load();
}

void PhotoSticker::Load() {
    _pending = false;
    // Clearing this also disowns a load still under way: its address no longer matches, so its
    // picture is dropped.
    _shown.clear();
    if (_image) _image->setSprite(_basicSprite);
    if (_url.empty()) return;
    if (_url.find("://") == std::string::npos) {
        // a picture id: the packaged avatar of that id
        _shown = _url;
        if (_image) _image->setSprite(platform::Sprite::Create("Avatar_" + _url, 128, 128));
        return;
    }
    if (!platform::Application::IsWebAddress(_url)) return;  // only http and https are loaded
    _shown = _url;
    StartCoroutine(LoadAddress(_url));
}

// The address is taken by value because the coroutine outlives the call and _url may change
// meanwhile.
platform::Routine PhotoSticker::LoadAddress(std::string url) {
    std::shared_ptr<platform::HttpRequest> request = platform::HttpRequest::Get(url);
    request->SetTimeout(kLoadTimeoutSeconds);
    if (!request->Send()) co_return;
    co_await platform::WaitUntil{[request] { return request->isDone(); }};
    // a later value has taken the loader's place
    if (url != _shown || request->responseCode() != 200) co_return;
    auto picture = platform::Picture::Decode(request->downloadedData(), url);
    if (!picture || !_image) co_return;
    _image->setSprite(
        platform::Sprite::Create(url, static_cast<float>(picture->width()), static_cast<float>(picture->height())));
}
