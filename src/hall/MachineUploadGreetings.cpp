/*
 * Decides when a win is due a picture, waits for the scene, captures the screen and posts a small
 * JPEG. Normal wins pass CheckScoreTimes and then ScoreTimesSnapShot, jackpots go straight to
 * JackpotSnapShot, and both meet in Take, which starts Upload. Upload then waits until
 * StartScreenShot is set from outside.
 */
#include "hall/MachineUploadGreetings.h"

#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/services/Picture.h"
#include "platform/services/ScreenCapture.h"
#include "platform/text/Base64.h"
#include "services/pictures/PhotoShareProxy.h"

void MachineUploadGreetings::CheckScoreTimes(double scoreTimes) {
    // The first check after a jackpot uses up the flag and is not measured: of two wins of 600,
    // only the second counts.
    if (_afterJackpot) {
        _afterJackpot = false;
        return;
    }
    if (scoreTimes >= _minScoreTimes) _passCheckScoreTimes = true;
}

void MachineUploadGreetings::ScoreTimesSnapShot() {
    if (!_passCheckScoreTimes) return;
    _passCheckScoreTimes = false;
    Take();
}

void MachineUploadGreetings::JackpotSnapShot() {
    _afterJackpot = true;
    Take();
}

void MachineUploadGreetings::Take() {
    // Cleared before _prepareTakePhoto, since a listener may set it at once and a later reset
    // would lose that. Stopping the running routine lets a newer picture replace one still
    // pending.
    StartScreenShot = false;
    _prepareTakePhoto.Invoke();
    if (_routine.isRunning()) StopCoroutine(_routine);
    _routine = StartCoroutine(Upload());
}

std::string MachineUploadGreetings::SnapshotOf(const platform::Picture& picture) const {
    std::shared_ptr<platform::Picture> scaled = picture.ScaledBilinear(kWidth, kHeight);
    if (!scaled) return {};
    const std::vector<uint8_t> jpeg = scaled->EncodeToJPG(_quality);
    return "data:image/jpeg;base64," +
           platform::ToBase64(std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
}

platform::Routine MachineUploadGreetings::Upload() {
    co_await platform::WaitUntil{[this] { return StartScreenShot; }};
    if (PhotoShareProxy::IsExist()) {
        // the share service cuts the greeting from the screen at the frame's end: its picture is new then
        platform::Ref<PhotoShareProxy> share(PhotoShareProxy::Instance());
        // Holding the old picture keeps its address in use, so a new picture cannot compare equal
        // to it by chance.
        const std::shared_ptr<platform::Picture> before = share->Texture();
        share->CaptureGreetingsScreen();
        // The wait also ends when the service is destroyed, which leaves _texture null and sends
        // nothing.
        co_await platform::WaitUntil{[share, before] { return !share || share->Texture() != before; }};
        _texture = share ? share->Texture() : nullptr;
    } else {
        // a scene without the share service takes the whole screen
        co_await platform::EndOfFrame{};
        _texture = platform::ScreenCapture::Capture();
    }
    if (!_texture) co_return;
    _tookPhoto.Invoke();
    if (!_rpcRequester || !PlayerProxy::IsExist()) co_return;
    // Read after the waits, so the query names the player's machine at the time of sending.
    const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    platform::Json query = platform::Json::object();
    query["gameId"] = machine.GameId;
    query["room"] = std::to_string(machine.Room);
    query["slotMacNumber"] = std::to_string(machine.Number);
    platform::Json body = platform::Json::object();
    body["snapshot"] = SnapshotOf(*_texture);
    // the upload's answer and errors are not looked at
    _rpcRequester->Request(
        kPath, "POST", body, query, [](const platform::Json&) {}, [](const ErrorInfo&) {});
}
