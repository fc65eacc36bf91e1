// ProfileInfoUpdateRequest: the own profile page's requests. It refreshes the player's titles, medals,
// presents and stamps ("/api/me/profile", whose lists stand beside "data", as the start-up reads them),
// and changes the avatar, the nickname, the introduction and whether the top VIP level is hidden
// ("/api/me/update"), writing each answer into the player state. One request at a time: one made while
// another is under way (a nickname change tapped during the sync that opening the page starts) waits for
// it, up to kBusyWaitSeconds, and goes out then; past that it takes its failure path.
//
// The avatar is always a centred square cut of the picked picture, scaled to 128 by 128 and sent as a
// JPEG data address, whatever the picture's size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/services/Picture.h"
#include "social/profile/ProfileRequestGate.h"

class RpcRequester;
namespace platform {
class SceneObject;
class Texture;
}  // namespace platform

class ProfileInfoUpdateRequest : public platform::Component {
  public:
    static constexpr const char* kProfilePath = "/api/me/profile";
    static constexpr const char* kUpdatePath = "/api/me/update";
    static constexpr int32_t kAvatarSide = 128;
    static constexpr float kBusyWaitSeconds = 10.0f;  // the longest a request waits for the one under way

    // ---- fields ----
    platform::Ref<platform::SceneObject> _LoadingWaitPanel;  // shown while the profile sync runs
#ifdef GLIX_TESTER_TOOLS
    std::shared_ptr<platform::Picture> _testPic;  // a tester's picture for the avatar upload
#endif
    platform::Ref<RpcRequester> _RpcRequester;
    StringEvent _OnUpdateNickName;      // the nickname to show in the field
    StringEvent _OnUpdateNickNameFail;  // the nickname put back after a refused change
    StringEvent _OnUpdateAvatar;        // the new avatar as the server stores it
    StringEvent _OnUpdateInfro;         // the introduction to show
    BoolEvent _OnUpdateHiddenVIP6;
    Event<> _OnProfileEvent;  // the profile lists have been refreshed
    int32_t _quality = 75;    // JPEG quality of the uploaded avatar

    // ---- requests ----
    void SycnProfile();
    void UpdateAvatar(const std::shared_ptr<platform::Picture>& texture);
    void ResetNickName();
    void UpdateNickName(const std::string& nickname);
    void ResetIntro();
    void UpdateIntro(const std::string& intro);
    void HiddenVIP6();
    void CheckMessage(const std::string& str);
#ifdef GLIX_TESTER_TOOLS
    void TestUploadPic();
#endif
    static std::shared_ptr<platform::Picture> TextureToTexture2D(const std::shared_ptr<platform::Texture>& texture);
    // Puts the pixels centred on a canvas of width by height (cropping or padding with transparent pixels),
    // changes the picture to that size and returns the pixels.
    static std::vector<platform::Color32> ResizeCanvas(platform::Picture& texture, int32_t width, int32_t height);
    void ChangeAvatar() {}

    // ---- the avatar's steps ----
    // The centred square of the picture: columns (w - h) / 2 on of a wide one, rows (h - w) / 2 on of a tall one.
    static std::shared_ptr<platform::Picture> SquareCut(const platform::Picture& picture);
    // The avatar text the server takes: the square scaled to 128 by 128, as a JPEG data address.
    static std::string AvatarDataUri(const platform::Picture& picture, int32_t quality);
    // The hide-VIP answer: "Y" with blanks around it is on; anything else (a lower-case "y" too) is off.
    static bool HiddenVipIsOn(const std::string& answer);
    bool IsRequesting() const {
        return _gate.busy();
    }

  private:
    using Answered = std::function<void(ProfileInfoUpdateRequest&, const platform::Json&)>;
    using Failed = std::function<void(ProfileInfoUpdateRequest&, const ErrorInfo&)>;
    // what undoes a request's marks when neither callback comes (the request layer settled it, and showed
    // what it shows itself)
    using Unanswered = std::function<void(ProfileInfoUpdateRequest&)>;
    void SendUpdate(const platform::Json& body, Answered ok, Failed fail, Unanswered unanswered = {});
    // Sends at once when the requester is free and nothing waits; otherwise waits its turn. A request
    // equal (path and body) to the one under way or to one waiting is not made again. False when the
    // requester refused it.
    bool SendRequest(const char* path, const char* verb, const platform::Json& body, Answered ok, Failed fail,
                     Unanswered unanswered = {});
    bool SendNow(const std::string& key, const char* path, const char* verb, const platform::Json& body, Answered ok,
                 Failed fail, Unanswered unanswered);
    platform::Routine SendWhenFree(std::string key, const char* path, const char* verb, platform::Json body,
                                   Answered ok, Failed fail, Unanswered unanswered);
    bool RequesterFree();
    static void ShowAlert(const ErrorInfo& error);

    std::string _underWay;              // path and body of the request under way
    std::vector<std::string> _waiting;  // those of the requests waiting their turn, oldest first
    ProfileRequestGate _gate;
};
