/*
 * Sends the own player's profile changes and refreshes the profile lists, one request at a time.
 * Each operation hands its body and callbacks to SendRequest, which swallows repeats, sends at
 * once when nothing is under way or waiting, and otherwise lets SendWhenFree wait in the line kept
 * in _waiting. Success steps take the value from the answer, not the one typed, write it to the
 * player proxy where one exists and raise the matching event. Pictures are first cut square,
 * scaled and encoded as text.
 */
#include "social/profile/ProfileInfoUpdateRequest.h"

#include <algorithm>
#include <cctype>

#include "content/I18n.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/Base64.h"
#include "services/FirebaseAnalyticsManager.h"
#include "social/profile/ProfileReaders.h"

using platform::Json;
using platform::Picture;

namespace {

// The "data" object of an update answer; none without one.
const Json* ProfileUpdateData(const Json& answer) {
    // Gives null for an answer without a "data" object; the update steps then leave the proxy and
    // the scene as they are.
    if (!answer.is_object()) return nullptr;
    auto it = answer.find("data");
    return it != answer.end() && it->is_object() ? &*it : nullptr;
}

void ProfileUpdatePrompt(const std::string& key) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(Mgl::I18n::Instance().__(key));
}

}  // namespace

// ---- the profile lists ----

void ProfileInfoUpdateRequest::SycnProfile() {
    if (!_RpcRequester) return;
    // Shown before sending, so that a callback can only hide it afterwards. The three callbacks
    // each hide it. A repeated call while the first is pending adds no callbacks of its own; those
    // of the first hide the same panel.
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(true);
    const bool sent = SendRequest(
        kProfilePath, "GET", Json(),
        [](ProfileInfoUpdateRequest& self, const Json& answer) {
            if (self._LoadingWaitPanel) self._LoadingWaitPanel->SetActive(false);
            if (PlayerProxy::IsExist()) {
                // The lists stand beside "data", where the start-up reads them too.
                PlayerProxy* player = PlayerProxy::Instance();
                player->SetTitleInfo(answer);
                player->SetMedalInfo(answer);
                player->SetPresentInfo(answer);
                player->SetStampInfo(answer);
                player->SetBlindBox(answer);
            }
            self._OnProfileEvent.Invoke();
        },
        [](ProfileInfoUpdateRequest& self, const ErrorInfo&) {
            if (self._LoadingWaitPanel) self._LoadingWaitPanel->SetActive(false);
        },
        [](ProfileInfoUpdateRequest& self) {
            if (self._LoadingWaitPanel) self._LoadingWaitPanel->SetActive(false);
        });
    // A false result means nothing was sent or queued, so the panel must be hidden here.
    if (!sent && _LoadingWaitPanel) _LoadingWaitPanel->SetActive(false);
}

// ---- the avatar ----

std::shared_ptr<Picture> ProfileInfoUpdateRequest::SquareCut(const Picture& picture) {
    // Takes the largest centred square. A picture of 640 by 480 has side 480 and corner x = (640 -
    // 480) / 2 = 80, y = 0; one of 300 by 500 has side 300 and corner x = 0, y = 100. An empty
    // picture gives null.
    const int w = picture.width(), h = picture.height();
    const int side = std::min(w, h);
    if (side <= 0) return nullptr;
    // the centred square's corner; sizes of a picture are never negative, so their difference fits
    const int x = h < w ? AnswerValue::Difference(w, h).value_or(0) / 2 : 0;
    const int y = h < w ? 0 : AnswerValue::Difference(h, w).value_or(0) / 2;
    auto square = Picture::Create(picture.name(), side, side);
    square->SetPixels(0, 0, side, side, picture.GetPixels(x, y, side, side));
    return square;
}

std::string ProfileInfoUpdateRequest::AvatarDataUri(const Picture& picture, int32_t quality) {
    std::shared_ptr<Picture> square = SquareCut(picture);
    if (!square) return "";
    // Scaling comes after the square cut, so the equal target sides do not distort the picture.
    std::vector<uint8_t> jpeg = square->ScaledBilinear(kAvatarSide, kAvatarSide)->EncodeToJPG(quality);
    if (jpeg.empty()) return "";
    return "data:image/jpeg;base64," +
           platform::ToBase64(std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
}

void ProfileInfoUpdateRequest::UpdateAvatar(const std::shared_ptr<Picture>& texture) {
    if (!texture) return;
    const std::string avatar = AvatarDataUri(*texture, _quality);
    // Empty text means the picture had no area or could not be encoded; nothing is sent and no
    // alert appears.
    if (avatar.empty()) return;
    SendUpdate(
        Json{{"avatar", avatar}},
        [](ProfileInfoUpdateRequest& self, const Json& answer) {
            const Json* data = ProfileUpdateData(answer);
            if (!data) return;
            // The server answers with its own avatar value, and that is what the scene and the
            // proxy receive, not the uploaded data.
            const std::string stored = profile_read::Text(*data, "avatar");
            self._OnUpdateAvatar.Invoke(stored);
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Pic(stored);
            ProfileUpdatePrompt("uploadSuccess");
        },
        [](ProfileInfoUpdateRequest&, const ErrorInfo& error) { ShowAlert(error); });
}

#ifdef GLIX_TESTER_TOOLS
void ProfileInfoUpdateRequest::TestUploadPic() {
    if (_testPic) UpdateAvatar(_testPic);
}
#endif

std::shared_ptr<Picture> ProfileInfoUpdateRequest::TextureToTexture2D(
    const std::shared_ptr<platform::Texture>& texture) {
    // Gives null when the texture is no Picture. Otherwise the result shares ownership of the same
    // object, so changes to it show in the original too.
    return std::dynamic_pointer_cast<Picture>(texture);
}

// Changes the canvas size without scaling: the old picture stays centred, is cropped where the new
// size is smaller and gets default pixels around it where it is larger. A width or height of zero
// or less returns an empty list and leaves the texture alone.
std::vector<platform::Color32> ProfileInfoUpdateRequest::ResizeCanvas(Picture& texture, int32_t width, int32_t height) {
    const int oldWidth = texture.width(), oldHeight = texture.height();
    if (width <= 0 || height <= 0) return {};
    std::vector<platform::Color32> source = texture.pixels();
    std::vector<platform::Color32> canvas(static_cast<size_t>(width) * static_cast<size_t>(height));
    const int rowShift = (height - oldHeight) / 2;  // C-style division: toward zero
    // Growing from 4 to 8 columns gives a shift of 2, so old columns 0 to 3 land in 2 to 5.
    // Shrinking from 8 to 4 gives -2, so new column 0 shows old column 2.
    const int columnShift = (width - oldWidth) / 2;
    for (int i = 0; i < height; ++i) {
        const int row = i - rowShift;
        if (row < 0) continue;
        if (row >= oldHeight) break;
        for (int j = 0; j < width; ++j) {
            const int column = j - columnShift;
            if (column < 0) continue;
            if (column >= oldWidth) break;
            canvas[static_cast<size_t>(j + i * width)] = source[static_cast<size_t>(column + row * oldWidth)];
        }
    }
    // The new size must be set before the pixels are written, since the canvas is laid out for it.
    // The old pixels were copied to source earlier and are no longer needed from the texture.
    texture.Reinitialize(width, height);
    texture.SetPixels(0, 0, width, height, canvas);
    return canvas;
}

// ---- nickname, introduction, hidden VIP ----

void ProfileInfoUpdateRequest::ResetNickName() {
    // Sends nothing; it raises the stored name again so that an abandoned edit is replaced in the
    // scene.
    if (PlayerProxy::IsExist()) _OnUpdateNickName.Invoke(PlayerProxy::Instance()->Name());
}

void ProfileInfoUpdateRequest::UpdateNickName(const std::string& nickname) {
    // An unchanged name costs no request and gives no message. UpdateIntro has no such check and
    // sends the same text again.
    if (PlayerProxy::IsExist() && nickname == PlayerProxy::Instance()->Name()) return;
    SendUpdate(
        Json{{"nickname", nickname}},
        [](ProfileInfoUpdateRequest& self, const Json& answer) {
            const Json* data = ProfileUpdateData(answer);
            if (!data) return;
            const std::string name = profile_read::Text(*data, "nickname");
            // The proxy is set before the event, so listeners that ask it already get the new
            // name.
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Name(name);
            self._OnUpdateNickName.Invoke(name);
            ProfileUpdatePrompt("nicknameChangeSuccess");
            FirebaseAnalyticsManager::SendLogEvent("name_change_success", {{"edit_success", "None"}});
        },
        [](ProfileInfoUpdateRequest& self, const ErrorInfo& error) {
            // The rejected text gives way to the name still kept in the proxy, or to an empty one
            // without a proxy, before the alert appears.
            self._OnUpdateNickNameFail.Invoke(PlayerProxy::IsExist() ? PlayerProxy::Instance()->Name() : "");
            ShowAlert(error);
        },
        // the field shows the name kept again
        [](ProfileInfoUpdateRequest& self) {
            self._OnUpdateNickNameFail.Invoke(PlayerProxy::IsExist() ? PlayerProxy::Instance()->Name() : "");
        });
}

void ProfileInfoUpdateRequest::ResetIntro() {
    if (PlayerProxy::IsExist()) _OnUpdateInfro.Invoke(PlayerProxy::Instance()->Intro());
}

void ProfileInfoUpdateRequest::UpdateIntro(const std::string& intro) {
    SendUpdate(
        Json{{"intro", intro}},
        [](ProfileInfoUpdateRequest& self, const Json& answer) {
            const Json* data = ProfileUpdateData(answer);
            if (!data) return;
            const std::string text = profile_read::Text(*data, "intro");
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Intro(text);
            self._OnUpdateInfro.Invoke(text);
        },
        [](ProfileInfoUpdateRequest&, const ErrorInfo& error) { ShowAlert(error); });
}

bool ProfileInfoUpdateRequest::HiddenVipIsOn(const std::string& answer) {
    // The character is taken as unsigned because isspace is undefined for negative values, which
    // bytes of non-ASCII text can be.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(answer.begin(), answer.end(), blank);
    auto end = std::find_if_not(answer.rbegin(), answer.rend(), blank).base();
    // For blank or empty text the search from the front does not stop before the one from the
    // back, and begin < end keeps the string from being built from a reversed range. " Y " is on;
    // "y" and "YY" are off.
    return begin < end && std::string(begin, end) == "Y";
}

// Asks for the opposite of the stored setting, but stores and shows only what the answer reports.
void ProfileInfoUpdateRequest::HiddenVIP6() {
    const bool hidden = PlayerProxy::IsExist() && PlayerProxy::Instance()->HiddenVIP6();
    // A refusal (such as "015.008") shows nothing.
    SendUpdate(Json{{"hiddenVip6", hidden ? "N" : "Y"}},
               [](ProfileInfoUpdateRequest& self, const Json& answer) {
                   const Json* data = ProfileUpdateData(answer);
                   if (!data) return;
                   const bool on = HiddenVipIsOn(profile_read::Text(*data, "hiddenVip6"));
                   if (PlayerProxy::IsExist()) PlayerProxy::Instance()->HiddenVIP6(on);
                   self._OnUpdateHiddenVIP6.Invoke(on);
               },
               {});
}

void ProfileInfoUpdateRequest::CheckMessage(const std::string& str) {
    ProfileUpdatePrompt(str);
}

void ProfileInfoUpdateRequest::SendUpdate(const Json& body, Answered ok, Failed fail, Unanswered unanswered) {
    SendRequest(kUpdatePath, "POST", body, std::move(ok), std::move(fail), std::move(unanswered));
}

bool ProfileInfoUpdateRequest::RequesterFree() {
    // The gate knows only this object's own request; the requester is asked as well whether it
    // would drop a new one.
    return _RpcRequester && !_gate.busy() && !_RpcRequester->WouldDropRequest();
}

// Returns true when the request was sent, put in line or recognised as a repeat, and false when
// nothing will happen. The callbacks of a repeat are discarded, since those of the first request
// do the work.
bool ProfileInfoUpdateRequest::SendRequest(const char* path, const char* verb, const Json& body, Answered ok,
                                           Failed fail, Unanswered unanswered) {
    if (!_RpcRequester) return false;
    // Path and body together identify a change: the same nickname tapped twice gives equal keys,
    // while two different nicknames give two requests, sent in order.
    std::string key = std::string(path) + " " + body.dump();
    // The key in _underWay is not cleared when the answer comes, so it counts only while the gate
    // is busy. Without that test, a finished change could not be sent again.
    if (_gate.busy() && key == _underWay) return true;  // a second tap of the same change
    if (std::find(_waiting.begin(), _waiting.end(), key) != _waiting.end()) return true;
    // Even with a free requester a new request must not overtake those in line, or an older change
    // could reach the server last.
    if (_waiting.empty() && RequesterFree())
        return SendNow(key, path, verb, body, std::move(ok), std::move(fail), std::move(unanswered));
    StartCoroutine(
        SendWhenFree(std::move(key), path, verb, body, std::move(ok), std::move(fail), std::move(unanswered)));
    return true;
}

bool ProfileInfoUpdateRequest::SendNow(const std::string& key, const char* path, const char* verb, const Json& body,
                                       Answered ok, Failed fail, Unanswered unanswered) {
    const bool sent = _gate.Send<ProfileInfoUpdateRequest>(this, _RpcRequester.get(), path, verb, body, Json(),
                                                           std::move(ok), std::move(fail), std::move(unanswered));
    if (sent) _underWay = key;
    return sent;
}

// Key, body and callbacks are taken by value because the routine goes on after the call that
// started it has returned. Path and verb remain pointers and must be constants that last.
platform::Routine ProfileInfoUpdateRequest::SendWhenFree(std::string key, const char* path, const char* verb, Json body,
                                                         Answered ok, Failed fail, Unanswered unanswered) {
    // Waits behind the requests made before it, and for the one under way to be answered. Its place in
    // the line is given up however the routine ends (the page closed stops it too).
    struct Turn {
        // The routine's state can be destroyed after the page itself, so the line is touched only
        // while the object still exists.
        platform::Ref<ProfileInfoUpdateRequest> self;
        std::string key;
        ~Turn() {
            if (!self) return;
            auto& line = self->_waiting;
            if (auto it = std::find(line.begin(), line.end(), key); it != line.end()) line.erase(it);
        }
    } turn{this, key};
    _waiting.push_back(key);
    float waited = 0;
    // The own key stays in the line throughout the loop, so front() has an element to read.
    // Unscaled time keeps the limit running while the game's time scale is zero. Each request
    // counts from the moment it joined the line, not from when it reached the front.
    while (_RpcRequester && !(_waiting.front() == key && RequesterFree()) && waited < kBusyWaitSeconds) {
        co_await platform::NextFrame{};
        waited += platform::Time::unscaledDeltaTime();
    }
    // Tested again because the loop also ends when time runs out or the requester is gone.
    const bool free = _waiting.front() == key && RequesterFree();
    // Removed before sending or failing, so that a callback that asks for the same change again is
    // not taken for a repeat of this one.
    _waiting.erase(std::find(_waiting.begin(), _waiting.end(), key));
    // Every real key contains a space, so the empty one matches nothing. Otherwise the destructor
    // could remove an equal key that had joined the line in the meantime.
    turn.key.clear();
    if (free) {
        SendNow(key, path, verb, body, std::move(ok), std::move(fail), std::move(unanswered));
        co_return;
    }
    Debug::LogWarningFormat("[ProfileInfoUpdateRequest] the requester stayed busy; {0} was not sent", path);
    // Giving up is reported like a refused request, so the nickname field goes back to the kept
    // name and the wait panel is hidden. HiddenVIP6 passes no fail function and stays silent.
    if (fail) {
        ErrorInfo busy;
        busy.Code = "0";
        busy.Message = Mgl::I18n::Instance().__("noNetWork");
        fail(*this, busy);
    }
}

void ProfileInfoUpdateRequest::ShowAlert(const ErrorInfo& error) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
}
