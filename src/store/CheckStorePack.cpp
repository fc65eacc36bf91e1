#include "store/CheckStorePack.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/GuideFingerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "social/rewards/ChestShowProxy.h"

using platform::Json;

namespace {

Json CheckStorePackBody() {
    return Json{{"uid", PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string()}};
}

}  // namespace

void CheckStorePack::Start() {
    if (isInStartCall) StartCoroutine(StartUp());
}

platform::Routine CheckStorePack::StartUp() {
    // The guide's record is read once its service has started; a scene without it checks nothing.
    co_await platform::WaitUntil{
        [] { return GuideFingerProxy::IsExist() && GuideFingerProxy::Instance()->IsStartUpDone(); }};
    // A scene opened without a signed-in player has no packs to ask for.
    if (!PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty()) co_return;
    if (GuideFingerProxy::GoFromBoot())
        CallApi();
    else
        CallApiPackCheck();
}

void CheckStorePack::InBootCheck() {
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    if (scene && scene->name() == "Boot") GuideFingerProxy::GoFromBoot(true);
}

void CheckStorePack::CallApiPackCheck() {
    if (GuideFingerProxy::NeedToCallPackCheck()) CallApi();
}

void CheckStorePack::CallApi() {
    if (_checking || !_RpcRequester) return;
    platform::Ref<CheckStorePack> self(this);
    _checking = true;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kCheckPath, "POST", CheckStorePackBody(), Json::object(),
        [self](const Json& answer) {
            if (self) self->CheckBack(answer);
        },
        [self](const ErrorInfo&) {
            // The flags stay as they were, so that the next scene start checks again.
            if (self) self->_checking = false;
        },
        // refused or settled without an answer: checked again at the next scene start, as after an error
        [self] {
            if (self) self->_checking = false;
        });
}

void CheckStorePack::CheckBack(const Json& answer) {
    GuideFingerProxy::GoFromBoot(false);
    GuideFingerProxy::NeedToCallPackCheck(AnswerValue::Read<bool>(answer, "hasBuy").value_or(false));
    if (AnswerValue::Read<bool>(answer, "hasPackList").value_or(false)) {
        CallApiPackCollect();
        return;
    }
    _checking = false;
}

void CheckStorePack::CallApiPackCollect() {
    if (!_RpcRequester) {
        _checking = false;
        return;
    }
    platform::Ref<CheckStorePack> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kCollectPath, "POST", CheckStorePackBody(), Json::object(),
        [self](const Json& answer) {
            if (self) self->CollectBack(answer);
        },
        [self](const ErrorInfo&) {
            if (self) self->_checking = false;
        },
        // refused or settled by the request layer: collected again at the next check
        [self] {
            if (self) self->_checking = false;
        });
}

void CheckStorePack::CollectBack(const Json& answer) {
    _checking = false;
    if (auto assets = answer.find("playerInfo");
        assets != answer.end() && assets->is_object() && PlayerProxy::IsExist())
        PlayerProxy::Instance()->SetPlayerAssets(*assets);
    auto packs = answer.find("packList");
    if (packs == answer.end() || !packs->is_array() || !ChestShowProxy::IsExist()) return;
    for (const Json& pack : *packs) {
        if (!pack.is_object()) continue;
        auto reward = pack.find("paytoshow");
        if (reward != pack.end() && reward->is_object()) ChestShowProxy::Instance()->OpenNormalAndChest(*reward);
    }
}
