// MachineUploadGreetings: inside a title, takes the greeting picture of a big enough win (500 times the
// bet or more) or of a jackpot, and uploads it to the machine's greetings ("/api/slotMac/uploadGreetings",
// a 256 x 128 JPEG as a data address). The first win after a jackpot picture takes none.
//
//   upload->CheckScoreTimes(600);   // bound to each win's multiple of the bet: a picture is due
//   upload->ScoreTimesSnapShot();   // the scene is about to show the win
//   upload->StartScreenShot = true; // the scene is ready for the picture
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Picture;
}
class RpcRequester;

class MachineUploadGreetings : public platform::Component {
  public:
    static constexpr const char* kPath = "/api/slotMac/uploadGreetings";
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 128;

    double _minScoreTimes = 500;
    platform::Ref<RpcRequester> _rpcRequester;
    int32_t _quality = 75;
    std::shared_ptr<platform::Picture> _texture;  // the captured picture
    bool _afterJackpot = false;
    Event<> _prepareTakePhoto;
    Event<> _tookPhoto;
    bool StartScreenShot = false;
    bool _passCheckScoreTimes = false;

    void CheckScoreTimes(double scoreTimes);
    void ScoreTimesSnapShot();
    void JackpotSnapShot();
    bool IsTaking() const { return _routine.isRunning(); }
    // The body of an upload of `picture`: "snapshot" a JPEG data address of it at 256 x 128.
    std::string SnapshotOf(const platform::Picture& picture) const;

  private:
    void Take();
    platform::Routine Upload();
    platform::Coroutine _routine;
};
