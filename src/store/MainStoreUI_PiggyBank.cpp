/*
 * Fetches the player's piggies, shows one per editor row, sends a click on a row into the purchase
 * pipeline and plays the break after a piggy purchase. An answer fills _PiggyBankObjectList;
 * InitialPiggyObject brings entry i into row i, and ClickIndex buys the product stored in that
 * row, so a row has to be filled before it can be bought. OpenDepositSucceed starts the break and
 * EndBreak hands the pipeline back to MoneyFlow, whose queue waits while IsPurchasing is set. The
 * timer is separate: OnInitial picks a stage from the expiry and Run moves it on as ticks come in.
 */
#include "store/MainStoreUI_PiggyBank.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/text/Format.h"
#include "services/FirebaseAnalyticsManager.h"
#include "social/rewards/ChestShowProxy.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"
#include "store/StoreRecordReader.h"

std::optional<PiggyBankObject> PiggyBankObject::FromAnswer(const platform::Json& piggy) {
    StoreRecordReader read(piggy);
    PiggyBankObject out;
    out._price = read.Get<double>("price", -1);
    out._productId = read.Get<std::string>("productId", "");
    out._gold = read.Get<double>("realGold", -1);
    out._isFull = read.Get<bool>("isFull", false);
    // A percent missing from the answer becomes -1, which is below the default _percentThreshold
    // of 100, so InitialPiggyObject raises no percent event for it.
    out._percent = read.Get<double>("percent", -1);
    out._expiration = read.Get<int64_t>("expiration", 0);
    out._bePremium = read.Get<bool>("bePremium", false);
    // The value is dropped; the read counts only through its effect on read.ok().
    read.Get<std::string>("paymentType", "");
    if (!read.ok()) {
        Debug::LogError("[MainStoreUI_PiggyBank] a piggy of the wrong shape is skipped: " + piggy.dump());
        return std::nullopt;
    }
    return out;
}

// ---- the tab ----

void MainStoreUI_PiggyBank::OpenPanel() {
    _OpenPanel.Invoke();
    _request.Stop(LoadingWaitPanel.get());
    Request();
}

void MainStoreUI_PiggyBank::ClosePanel() {
    _request.Stop(LoadingWaitPanel.get());
    _ClosePanel.Invoke();
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
}

void MainStoreUI_PiggyBank::CloseFestival() {
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->CloseFestival();
}

void MainStoreUI_PiggyBank::ReloadPiggyBank() {
    // A hidden tab is left alone: closing and opening it would raise its panel events and send a
    // request for nothing on screen.
    if (!sceneObject()->activeInHierarchy()) return;
    ClosePanel();
    OpenPanel();
}

void MainStoreUI_PiggyBank::Request() {
    if (!_RpcRequester) return;
    _StartCallApi.Invoke();
    // The generation ties the callbacks to this request: once the tab has been closed or has asked
    // again, Current() turns a late answer away before it can replace the list or take down the
    // cover of a newer request.
    const int32_t generation = _request.Begin(LoadingWaitPanel.get());
    platform::Ref<MainStoreUI_PiggyBank> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kPigListPath, "GET", platform::Json::object(), platform::Json::object(),
        [self, generation](const platform::Json& answer) {
            if (!self || !self->_request.Current(generation)) return;
            std::vector<PiggyBankObject> piggies;
            if (answer.is_object()) {
                for (const auto& [key, value] : answer.items()) {
                    // Other entries of the answer are passed over. Those kept are appended in the
                    // order walked, and that position is the index by which rooms and rows find
                    // them.
                    if (key.find("pigExp") == std::string::npos) continue;
                    if (auto piggy = PiggyBankObject::FromAnswer(value)) piggies.push_back(std::move(*piggy));
                }
            }
            // The list is replaced before _EndCallApi goes out, so a handler that calls
            // RoomIndexType finds the new piggies.
            self->_PiggyBankObjectList = std::move(piggies);
            self->_request.End(self->LoadingWaitPanel.get());
            self->_EndCallApi.Invoke(answer);
        },
        [self, generation](const ErrorInfo& error) {
            if (!self || !self->_request.Current(generation)) return;
            self->_request.End(self->LoadingWaitPanel.get());
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        },
        // refused or settled by the request layer: the tab's cover comes down
        [self, generation] {
            if (self && self->_request.Current(generation)) self->_request.End(self->LoadingWaitPanel.get());
        });
}

// The bet level serves directly as the piggy index, 0 without a player. A level beyond the list or
// the rows fills no row, because InitialPiggyObject returns.
void MainStoreUI_PiggyBank::RoomIndexType() {
    RoomIndexType(PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0);
}

void MainStoreUI_PiggyBank::RoomIndexType(int32_t room) {
    _PiggyBackIndex.Invoke(room);
    InitialPiggyObject(room);
}

// Walks the rows, not the piggies; a row without a piggy of its index keeps what it showed.
void MainStoreUI_PiggyBank::InitialPiggyObject() {
    for (size_t i = 0; i < _PiggyBankEventList.size(); ++i) InitialPiggyObject(static_cast<int32_t>(i));
}

void MainStoreUI_PiggyBank::InitialPiggyObject(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _PiggyBankObjectList.size() ||
        static_cast<size_t>(index) >= _PiggyBankEventList.size())
        return;
    const PiggyBankObject& piggy = _PiggyBankObjectList[static_cast<size_t>(index)];
    PiggyBankEvent& row = _PiggyBankEventList[static_cast<size_t>(index)];
    // The row keeps the product for ClickIndex. The store's own texts win; when it gives none, the
    // currency code is USD and the price is the server's number in invariant format.
    if (!piggy._productId.empty()) {
        row._IAPProduct = piggy._productId;
        std::string iso = MoneyFlow::GetCurrencyPriceStr(piggy._productId, 0);
        row._IsoCodeEvent.Invoke(iso.empty() ? "USD" : iso);
        std::string price = MoneyFlow::GetCurrencyPriceStr(piggy._productId, 1);
        row._priceStrEvent.Invoke(
            price.empty() ? platform::Format(platform::CultureInfo::InvariantCulture(), "{0}", piggy._price) : price);
    }
    row._onInitialEvent.Invoke(piggy._productId);
    row._goldEvnet.Invoke(piggy._gold);
    row._isFullEvent.Invoke(piggy._isFull);
    // True means that the player is still locked out: the piggy asks for premium and the player
    // has none. A premium player gets false.
    const bool premium = PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium();
    row._bePremiumEvent.Invoke(piggy._bePremium && !premium);
    row._expirationEvent.Invoke(piggy._expiration);
    // The comparison is strict: at the default threshold 100 raises nothing and 120 does.
    if (piggy._percent > _percentThreshold) row._percent.Invoke(piggy._percent);
}

void MainStoreUI_PiggyBank::ClickIndex(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _PiggyBankEventList.size()) return;
    const std::string& product = _PiggyBankEventList[static_cast<size_t>(index)]._IAPProduct;
    // A row that InitialPiggyObject has not given a product ends here, before the purchase
    // pipeline is touched.
    if (product.empty()) {
        Debug::LogError("[MainStoreUI_PiggyBank] a piggy without a product cannot be bought");
        return;
    }
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(product, "");
}

void MainStoreUI_PiggyBank::DelayShow() {
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SetDelayShow(true);
}

void MainStoreUI_PiggyBank::PlayPiggyCoinEffect() {
    if (_PlayPiggyCoinEffect) _PlayPiggyCoinEffect->Play("PiggyCoinIn", -1, 0.0f);
}

// Matches by substring, so an id with a suffix still finds its row: one ending in "599piggy.a"
// gives piggy 1 and "5.99". The "2999piggy" id does not hit the "299piggy" row, because a 9 and
// not "piggy" follows its "299". An unknown id gets the values of the first row.
MainStoreUI_PiggyBank::BreakRow MainStoreUI_PiggyBank::BreakRowOf(const std::string& productId) {
    static const struct {
        const char* key;
        BreakRow row;
    } rows[] = {
        {"com.rozirerazu.zqv20.299piggy", {0, "2.99"}},
        {"com.rozirerazu.zqv20.599piggy", {1, "5.99"}},
        {"com.rozirerazu.zqv20.2999piggy", {2, "29.99"}},
    };
    for (const auto& r : rows)
        if (productId.find(r.key) != std::string::npos) return r.row;
    return {0, "2.99"};
}

// Runs for a successful purchase and ignores those that are no piggy. For a hidden tab
// IsPurchasing is cleared directly: MoneyFlow raises its success event while _processingProduct is
// still set, and SuccessShown would return without freeing the queue.
void MainStoreUI_PiggyBank::OpenDepositSucceed(const VipLevelUpData& data) {
    if (!data.isPig) return;
    // Stored first because CheckShowChestProxy reads the extra rewards from this member, which may
    // be as late as the end of the break.
    vipLevelUpData = data;
    MoneyFlow* flow = MoneyFlow::IsExist() ? MoneyFlow::Instance() : nullptr;
    // A reconsumed purchase frees the queue at once and shows neither the break nor the rewards.
    if (flow && flow->isReconsume()) {
        flow->IsPurchasing = false;
        return;
    }
    _PiggyGold.Invoke(data.gold);
    BreakRow row = BreakRowOf(data.productId);
    if (_BuyPiggyBank) _BuyPiggyBank->SetInteger("PiggyID", row.piggyId);
    FirebaseAnalyticsManager::SendOrderedLogEvent("piggy_break",
                                                  {{"piggy_break", "no data"}, {"break_success", row.price}});
    // A piggy purchase during a running break starts the presentation over; without the stop both
    // routines would reach EndBreak.
    if (_breakRoutine.isRunning()) StopCoroutine(_breakRoutine);
    // a tab that is not shown has no presentation to wait for
    if (!sceneObject()->activeInHierarchy()) {
        // the verification is still in hand here: the pipeline goes on as it would for a redelivery
        if (flow) flow->IsPurchasing = false;
        CheckShowChestProxy();
        return;
    }
    _breakRoutine = StartCoroutine(BreakPresentation());
}

void MainStoreUI_PiggyBank::OnDisable() {
    // a tab hidden during the break ends it: its routine stops with it
    if (_breaking) EndBreak();
}

void MainStoreUI_PiggyBank::EndBreak() {
    // Cleared first: if a handler called below hides the tab, OnDisable must not enter EndBreak a
    // second time.
    _breaking = false;
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SuccessShown();
    CheckShowChestProxy();
    _OnBreakEnd.Invoke();
}

// The break presentation holds the purchase pipeline; when it ends the pipeline goes on (a next purchase
// could otherwise never start) and the purchase's extra rewards show.
platform::Routine MainStoreUI_PiggyBank::BreakPresentation() {
    _breaking = true;
    if (_BuyPiggyBank && _BuyPiggyBank->runtimeAnimatorController()) {
        // the break animation's end ends it (an animator switched off or gone ends it too)
        platform::Ref<platform::Animator> breaking = _BuyPiggyBank;
        // The controller has to reach kBreakEndState on layer 0. One that lacks this state keeps
        // the purchase queue waiting until the animator or the tab is disabled.
        co_await platform::WaitUntil{[breaking] {
            return !breaking || !breaking->isActiveAndEnabled() ||
                   breaking->GetCurrentAnimatorStateInfo(0).IsName(kBreakEndState);
        }};
    } else {
        co_await platform::WaitForSeconds{std::max(0.0f, _BreakPresentSeconds)};
    }
    EndBreak();
}

void MainStoreUI_PiggyBank::CheckShowChestProxy() {
    if (!vipLevelUpData.paytoshow.is_object() || vipLevelUpData.paytoshow.empty()) return;
    if (ChestShowProxy::IsExist()) ChestShowProxy::Instance()->OpenNotNormalButChest(vipLevelUpData.paytoshow);
}

// ---- expiry stages ----

void MainStoreUI_PiggyBankTimer::OnInitial(int64_t expiration) {
    originStage = -1;
    currentStage = -1;
    _OnInitial.Invoke();
    int64_t left64 = expiration - UTC::GetUtcTimeStamp();
    // An expiry that has passed, and so also 0 for none, leaves both stages at -1, and Run then
    // ignores its ticks.
    if (left64 <= 0) return;
    // a time beyond 32 bits of seconds is as good as never for the hint
    const int32_t left = AnswerValue::Fit<int32_t>(left64).value_or(INT32_MAX);
    if (left > _HintTime) {
        _TimerStart.Invoke(left);
        _InFullStateEvent.Invoke(left);
        currentStage = 0;
    } else if (left > _WarningTime) {
        _TimerStart.Invoke(left);
        _InHintStateEvent.Invoke(left);
        currentStage = 1;
    } else if (left > _DeadLineTime) {
        _TimerStart.Invoke(left);
        _InWaringStateEvent.Invoke(left);
        currentStage = 2;
    } else {
        // the last minute: the dead-line stage, with no count-down to feed it
        _InWaringStateEvent.Invoke(left);
        currentStage = 3;
    }
}

// Moves at most one stage per tick. At the default times a jump from stage 0 to 50 seconds left
// takes three ticks to arrive at stage 3. A tick of 0 or less changes nothing.
void MainStoreUI_PiggyBankTimer::Run(int32_t remainTime) {
    if (remainTime <= 0) return;
    // Repeats the stage's event on the first tick that stays in it; from then on originStage
    // equals currentStage and further ticks are silent until the stage changes.
    auto stay = [&](int32_t stage, IntEvent& event) {
        if (originStage == currentStage) return;
        originStage = currentStage = stage;
        event.Invoke(remainTime);
    };
    switch (currentStage) {
        case 0:
            if (remainTime <= _HintTime) {
                currentStage = 1;
                _InHintStateEvent.Invoke(remainTime);
            } else {
                stay(0, _InFullStateEvent);
            }
            break;
        case 1:
            if (remainTime <= _WarningTime || remainTime > _HintTime) {
                currentStage = 2;
                _InWaringStateEvent.Invoke(remainTime);
            } else {
                stay(1, _InHintStateEvent);
            }
            break;
        case 2:
            if (remainTime <= _DeadLineTime || remainTime > _WarningTime) {
                currentStage = 3;
                _InDeadLineStateEvent.Invoke(remainTime);
            } else {
                stay(2, _InWaringStateEvent);
            }
            break;
        case 3:
            if (remainTime <= _DeadLineTime) stay(3, _InDeadLineStateEvent);
            break;
        default:
            break;
    }
}

void MainStoreUI_PiggyBankTimer::TestCountDownTimer() {
    OnInitial(UTC::GetLocalTimeStamp() + 90);
}
