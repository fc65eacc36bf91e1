// MailRequest: the mail box's requests to the server's box paths. A collect answer becomes a reward record
// and a balance update: the balances are replaced with the answer's "playerAsset" totals, never added to.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/mail/MailData.h"

class RpcRequester;

class MailRequest : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/box/list";
    static constexpr const char* kCollectPath = "/api/box/collect";
    static constexpr const char* kViewPath = "/api/box/view";
    static constexpr const char* kDeletePath = "/api/box/delete";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnStart;
    Event<> _OnEnd;
    IntEvent _OnReceiving;
    StringEvent _OnReceiveDeleteMail;
    StringEvent _OnReceiveCollect;
    Event<> _OnReceiveDeleteAllMail;
    DoubleEvent _OnAssetGold;
    DoubleEvent _OnAssetChip;
    DoubleEvent _OnAssetEPoint;
    DoubleEvent _OnAssetGemEvent;
    LongEvent _OnAssetDiamond;
    Event<> _OnStartCollect;
    DoubleEvent _OnCollectGold;
    DoubleEvent _OnCollectChip;
    DoubleEvent _OnCollectEPoint;
    DoubleEvent _OnCollectGemEvent;
    LongEvent _OnCollectDiamond;
    MailRewardDataEvent _OnReceiveNormalReward;
    MailRewardDataEvent _OnReceiveTreasureReward;
    Event<> _OnMailReceiveError;

    // ---- requests ----
    void GetMailListRequest();
    void MailCollectRequest(const std::string& id);
    void MailViewRequest(const std::string& id);
    void MailDeleteRequest(const std::string& id);
    void DeleteAllRequest();
    void MailDeleteAllRequest();

    // ---- answers (also reached by tests) ----
    void OnListAnswer(const platform::Json& answer);
    void OnCollectAnswer(const platform::Json& answer);

  private:
    void Toast(const std::string& text);
};
