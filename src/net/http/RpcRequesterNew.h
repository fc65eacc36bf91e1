// The requester for features that read answers as MessagePack maps with keys of any kind, without a detour
// through JSON text. Its request side and answer rules are those of `RpcRequester`; its request ids, error
// record and scene-change flag are its own, and it works with its own transport pair `WebRequesterNew` and
// `WebRequesterForTokenNew`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/http/ErrorInfoNew.h"
#include "net/http/RpcRequesterBase.h"
#include "platform/core/Object.h"
#include "platform/data/MsgPack.h"

class WebRequesterNew;

class RpcRequesterNew : public RpcRequesterBase {
  public:
    using RpcResponseNew = std::function<void(const RpcResponse& response)>;
    using RpcErrorNew = std::function<void(const ErrorInfoNew& error)>;

    // ---- the requests in flight ----
    std::map<int32_t, RpcResponseNew> _ResponseDic;
    std::map<int32_t, RpcErrorNew> _ErrorDic;

    // ---- class-wide state, apart from RpcRequester's ----
    static int32_t _RpcId;
    static RpcSaveData _SaveData;
    static bool isChangeScene;

    // ---- requests ----
    bool Request(const std::string& method, const std::string& type, const platform::Json& BodyParameters,
                 const platform::Json& QueryParameters, RpcResponseNew response, RpcErrorNew error,
                 bool isGameToken = false, const std::string& gameUri = "", int32_t isGameAPI = 0,
                 const rpc_form::Pairs& ExtraHeader = {});
    bool Request(const std::string& method, const platform::Json& BodyParameters, RpcResponseNew response,
                 RpcErrorNew error, bool isGameToken = false, const std::string& gameUri = "", int32_t isGameAPI = 0,
                 const rpc_form::Pairs& ExtraHeader = {});
    bool Request(const std::string& method, const platform::Json& BodyParameters, const platform::Json& QueryParameters,
                 RpcResponseNew response, RpcErrorNew error, bool isGameToken = false, const std::string& gameUri = "",
                 int32_t isGameAPI = 0, const rpc_form::Pairs& ExtraHeader = {});

    WebRequesterNew* webRequester();

    // ---- answers ----
    void RequestBack(const std::vector<uint8_t>& bytes) override;
    bool _IsRequestBackJsonError(const platform::MsgValue& backDic);
    bool _IsResponseEventError(int32_t rpcId, const std::string& method);
    void _ErrorCodeMessage(const platform::MsgValue& backDic, int32_t rpcId);

    // ---- the error scene ----
    using RpcRequesterBase::ShowErrorAndGoToExitRoom;
    void ShowErrorAndGoToExitRoom(const ErrorInfoNew& errorInfo, const std::string& key, bool isGoToBoot);

  protected:
    WebRequesterBase* transport() override;
    bool& changeSceneFlag() override { return isChangeScene; }
    RpcSaveData& saveData() override { return _SaveData; }

  private:
    platform::Ref<WebRequesterNew> _WebRequester;
};
