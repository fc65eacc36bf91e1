// PathProxy: the path side of a table scene. It receives the director data of the table (the initial
// data once, then the updates), follows the table's scenario state ("ARRAY", "NORMAL", "BOSS", "EXIT",
// "TRANSITION") and raises the scene's scenario events, and creates one path director for every script
// whose start time has passed; the others wait and are created, each frame, once their time comes.
// Times are Unix seconds of the server clock: elapsed(ts) = local now - (ts + the server time offset).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/data/Json.h"

class PathProxy : public platform::Component {
  public:
    // The pool template of a path director.
    static constexpr const char* kPathDirectorTemplate = "PathDirector";

    platform::Ref<platform::Transform> _DeadPlayRoot;
    platform::Ref<platform::Transform> _DirectorRoot;
    std::vector<platform::Ref<platform::Transform>> _ListDirectorRoot;
    Event<> _OnFinishPathInit;
    StringEvent _OnPrepareSceneChange;
    IntStringEvent _OnSceneChange;
    BoolEvent _OnBossArrive;
    StringEvent _OnSecenInit;
    DoubleEvent _OnActivityEvent;
    DoubleEvent _OnActivityInitEvent;
    bool isReceivePathInit = false;
    std::optional<std::map<std::string, bool>> _fishShowDic;
    std::map<std::string, platform::Json> _waitDirectorDic;

    void ReceiveFishDirectorDataInit(const platform::Json& resultDic);
    void ReceiveFishDirectorData(const platform::Json& resultDic);
    void ReceiveFishDirectorUpdateData(const platform::Json& resultDic, bool isInit);
    void CreateDirector(const std::string& id, const platform::Json& script);
    void SetShowFIsh(const std::map<std::string, bool>& showDic) { _fishShowDic = showDic; }
    void DeadPlay(platform::Transform* trans);

    // Seconds since the server time stamp `ts`, by the local clock and the table's offset; nothing when
    // that time does not fit.
    static std::optional<double> Elapsed(double ts);
    // The same for a script's "startTs"; nothing when it is missing or does not read.
    static std::optional<double> ScriptElapsed(const platform::Json& script);

  protected:
    void Update() override;
};
