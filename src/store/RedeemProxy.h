// RedeemProxy: the redeem-code panel's service. It keeps the code typed, sends it with "/api/redeem/use"
// and reports what the code granted (premium days, VIP store-level progress, the server's message); what a
// code grants, and whether it is valid, the server alone decides.
//
//   proxy->Show();                    // the panel opens with an empty field
//   // the field's changes go to CheckString; the send button to Redeem
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class ErrorInfo;
class RpcRequester;
namespace platform {
class InputField;
class SceneObject;
}  // namespace platform

class RedeemProxy : public MonoSingleton<RedeemProxy> {
  public:
    static constexpr const char* kRedeemPath = "/api/redeem/use";

    // ---- scene data ----
    platform::Ref<RpcRequester> _RpcRequester;
    int32_t _maxLength = 0;  // the field's character limit
    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::SceneObject> _LoadingPanel;
    Event<> _Show;
    StringEvent _Success;     // the server's message
    IntEvent _getPremiumDay;  // premium days granted
    DictionaryEvent _PremiumSuccess;
    IntEvent _storeLvBefore, _storeLvAfter, _storeLvSub;
    DictionaryEvent _VipPointSuccess;  // the VIP part, when the level rose

    // ---- operations ----
    void Show();
    // The field's text change: a text that grew (or a first text) becomes the code, and the caret goes to
    // its end; a text that shrank keeps the code kept.
    void CheckString(const std::string& data);
    const std::string& InputRedeem() const { return _redeem; }
    void InputRedeem(std::string code) { _redeem = std::move(code); }
    void Redeem();
    void RpcRedeem(const std::string& serial);
    void TestRedeem() { RpcRedeem(""); }

    // ---- answers ----
    void RedeemBack(const platform::Json& answer);
    void RedeemError(const ErrorInfo& error);
    // The redeem errors whose message the player sees.
    static bool IsRedeemErrorCode(const std::string& code);

  private:
    void HideLoading();
    std::string _redeem;
    int32_t _lengthSeen = 0;
};
