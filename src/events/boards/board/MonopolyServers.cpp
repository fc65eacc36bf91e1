/*
 * Sends the board event's requests and passes their answers on to the models and to event
 * listeners. The entrance lists the boards, a chosen one is stored in MonopolyProxy, and its id
 * then goes out as monopolyId with the info and move requests. A request's routine just sends; the
 * outcome arrives in callbacks that hold a Ref to the component and test it first, since the
 * component may be gone by then. A move's answer goes into the map before MonopolyActionProxy,
 * which reads the current zone back from the map. The map's inPlayActionDone flag is the turn lock
 * shared by the move server and the action proxy.
 */
#include "events/boards/board/MonopolyServers.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "content/I18n.h"
#include "content/ShortCuter.h"
#include "events/boards/board/MonopolyMapProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::Json;
namespace rd = SafeJsonRead;

namespace {

std::string MonopolyServersLower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string MonopolyServersText(const char* key) {
    return Mgl::I18n::Instance().__(key);
}

// The follow-up is not lost without a window manager: it is handed to the alert when there is one
// and runs at once when there is none.
void MonopolyServersAlert(const std::string& text, std::function<void()> next = {}) {
    if (WindowManager::IsExist()) {
        WindowManager::Instance()->Alert(text, std::move(next));
    } else if (next) {
        next();
    }
}

// Gives null instead of calling Instance() when there is no map proxy, so callers have to test the
// pointer.
MonopolyMapProxy* MonopolyServersMap() {
    return MonopolyMapProxy::IsExist() ? MonopolyMapProxy::Instance() : nullptr;
}

}  // namespace

// ---- MonopolyProxy ----

void MonopolyProxy::Awake() {
    MonoSingleton::Awake();
    LoadData();
}

void MonopolyProxy::OnDestroy() {
    // Mirrors Awake: the base class is set up before the load and torn down after the save.
    SaveData();
    MonoSingleton::OnDestroy();
}

void MonopolyProxy::LoadData() {
    // Starts from a blank record, so nothing of an earlier choice survives a load that leaves a
    // field untouched.
    monopolySaveData = MonopolySaveData{};
    PlayerPrefsUtility::LoadDataOverwrite(monopolySaveData, kSaveDataName);
}

void MonopolyProxy::SaveData() const {
    PlayerPrefsUtility::SaveData(monopolySaveData, kSaveDataName);
}

// ---- MonopolyEntranceItem ----

void MonopolyEntranceItem::SetData(const Json& element) {
    data.id = rd::Text(element, "id");
    data.status = rd::Text(element, "status");
    // a time left that is missing or no number keeps the one shown
    AnswerValue::Keep(element, "remaining", data.remaining);
    data.bundle = rd::Text(element, "bundle");
    ShowUI();
}

// The status must match exactly, case included. With another status neither state event is raised,
// but the time left and the id still go out.
void MonopolyEntranceItem::ShowUI() {
    if (data.status == "coming soon") {
        _comingSoonEvent.Invoke();
    } else if (data.status == "online") {
        _onlineEvent.Invoke();
    }
    _remainingEvent.Invoke(data.remaining);
    _idEvent.Invoke(data.id);
}

void MonopolyEntranceItem::GoTo() {
    if (MonopolyProxy::IsExist()) {
        MonopolyProxy::Instance()->bundle(data.bundle);
        MonopolyProxy::Instance()->id(data.id);
        // the choice is kept at once: the board's scene reads it after this scene is gone
        MonopolyProxy::Instance()->SaveData();
    }
    // Raised last, so a listener that changes the scene finds the choice already stored. The
    // lower-casing affects just the event: "Paris" is stored as it came and raised as "paris".
    _bundleEvent.Invoke(MonopolyServersLower(data.bundle));
}

// ---- MonopolyEntranceServer ----

void MonopolyEntranceServer::DespawnRows() {
    // The rows were spawned from PrefabPool, so they go back to it rather than being destroyed.
    if (GameEntranceRoot) PrefabPool::DespawnChildren(GameEntranceRoot.get());
}

void MonopolyEntranceServer::OpenPanel() {
    // DealWithAPIData appends rows without clearing the root, so reopening the panel would list
    // the boards twice if the old rows stayed.
    DespawnRows();
    // the panel is shown first: its request routine runs on the panel's object
    _OpenPanelEvent.Invoke();
    StartCallApi();
}

void MonopolyEntranceServer::ClosePanel() {
    DespawnRows();
    _ClosePanelEvent.Invoke();
}

void MonopolyEntranceServer::StartCallApi() {
    _StartCallApi.Invoke();
    if (_running) return;
    // Raised before the start, so that a request settled while the routine is being started clears
    // the flag after it was set, not before. If no routine comes back, the flag drops again and
    // the next ask can go out.
    _running = true;
    _routine = StartCoroutine(CallApiRoutine());
    if (!_routine) _running = false;
}

void MonopolyEntranceServer::StopCallApi() {
    if (!_routine) return;
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(false);
    StopCoroutine(_routine);
    _routine = {};
}

// Common end of the answer, the error and the refusal. It reopens StartCallApi, so an outcome that
// skipped it would block later asks and leave the wait panel up.
void MonopolyEntranceServer::Done() {
    _running = false;
    _routine = {};
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(false);
}

platform::Routine MonopolyEntranceServer::CallApiRoutine() {
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(true);
    // The callbacks capture this Ref, not the bare pointer, because the answer can arrive after
    // the component was destroyed.
    platform::Ref<MonopolyEntranceServer> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kEntrancePath, "GET", Json::object(), Json::object(),
        [self](const Json& answer) {
            if (!self) return;
            // DealWithAPIData reads resultData, so the answer is stored first. Done comes last: a
            // request asked for by a listener while the rows are being built is dropped.
            self->GetEventAPIData(answer);
            self->DealWithAPIData();
            self->Done();
        },
        [self](const ErrorInfo& error) {
            if (!self) return;
            MonopolyServersAlert(error.Message);
            self->Done();
        },
        // refused or settled without an answer: the cover comes down and the entrance stays as it was
        [self] {
            if (self) self->Done();
        });
    // The routine does not wait for the answer; it ends a frame after sending. The co_await is
    // also what makes this function a coroutine.
    co_await platform::NextFrame{};
}

// Works from the stored resultData. A missing or unreadable time left raises neither entrance
// event, yet the rows are still built.
void MonopolyEntranceServer::DealWithAPIData() {
    // the entrance shows with a time left that reads
    if (const std::optional<int32_t> remaining = AnswerValue::Read<int32_t>(resultData, "remaining")) {
        _EntranceObjEvent.Invoke(true);
        _remainingEvent.Invoke(*remaining);
    }
    // Raised before the rows are spawned, so listeners cannot count on finding them under the
    // root.
    _EndCallApi.Invoke();
    const Json* list = rd::List(resultData, "data");
    // The test for an empty template list also protects the front() call below.
    if (!list || _MonopolyDatas.empty()) return;
    for (const Json& element : *list) {
        if (!element.is_object()) continue;
        const std::string bundle = MonopolyServersLower(rd::Text(element, "bundle"));
        // The first template is the fallback for a bundle that has none of its own. The answer's
        // bundle is lower-cased but bundleName is compared as configured, so it has to be written
        // in lower case: "Paris" in the answer finds "paris", while a template named "Paris" is
        // not matched.
        const MonopolyData* row = &_MonopolyDatas.front();
        for (const MonopolyData& d : _MonopolyDatas)
            if (d.bundleName == bundle) {
                row = &d;
                break;
            }
        if (!GameEntranceRoot || !row->entranceName) continue;
        platform::SceneObject* clone = PrefabPool::Spawn(row->entranceName.get(), {}, platform::Quaternion::identity(),
                                                         GameEntranceRoot->transform());
        if (!clone) continue;
        clone->SetActive(true);
        // A template without a MonopolyEntranceItem is still shown, but gets no data.
        if (auto* item = clone->GetComponent<MonopolyEntranceItem>()) item->SetData(element);
    }
}

// ---- MonopolyInfoServer ----

void MonopolyInfoServer::StartCallApi() {
    // A plain load also sends false on _HackerEvent; a reset leaves that state alone.
    HackerToolStatus(false);
    _StartCallApi.Invoke();
    Begin(false);
}

void MonopolyInfoServer::ResetMapProxy() {
    _StartCallApi.Invoke();
    Begin(true);
}

// Load and reset share one flag, so a reset asked for during a load is dropped, and the reverse.
// The caller has raised _StartCallApi by then either way.
void MonopolyInfoServer::Begin(bool reset) {
    if (_running) return;
    _running = true;
    _routine = StartCoroutine(CallApiRoutine(reset));
    if (!_routine) _running = false;
}

void MonopolyInfoServer::StopCallApi() {
    if (_routine) StopCoroutine(_routine);
    _routine = {};
}

void MonopolyInfoServer::WaitForMapInitial() {
    StartCoroutine(WaitRoutine());
}

platform::Routine MonopolyInfoServer::WaitRoutine() {
    // This wait is independent of the requests and their flag, and each call to WaitForMapInitial
    // starts another one.
    co_await platform::WaitForSeconds{_WaitForMapInitialSecond};
    _WaitForMapInitialEvent.Invoke(false);
}

platform::Routine MonopolyInfoServer::CallApiRoutine(bool reset) {
    Json body = Json::object();
    body["monopolyId"] = MonopolyProxy::IsExist() ? MonopolyProxy::Instance()->id() : std::string();
    // The key is sent for a reset alone; a plain load leaves it out instead of sending false.
    if (reset) body["reset"] = true;
    platform::Ref<MonopolyInfoServer> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kInfoPath, "POST", body, Json::object(),
        [self, reset](const Json& answer) {
            if (!self) return;
            // Cleared before the models and events are touched, so a listener may start the next
            // request straight away.
            self->_running = false;
            self->_routine = {};
            if (MonopolyMapProxy* map = MonopolyServersMap()) {
                map->SetInfoData(answer);
                map->SetMapData(answer);
            }
            // A reset ends with the lower-case bundle on its own event and does not raise
            // _EndCallApi; a plain load does the opposite.
            if (reset) {
                self->_ResetMapProxyEvent.Invoke(MonopolyServersLower(
                    MonopolyProxy::IsExist() ? MonopolyProxy::Instance()->bundle() : std::string()));
            } else {
                self->_EndCallApi.Invoke();
            }
        },
        [self](const ErrorInfo& error) {
            if (!self) return;
            self->_running = false;
            self->_routine = {};
            self->_ErrorCallApi.Invoke();
            // Code 006.001 has its own text and other codes share "monoIsEnd". Both carry the jump
            // to /lobby as the follow-up, which runs at once if there is no window manager.
            MonopolyServersAlert(
                MonopolyServersText(error.Code == "006.001" ? "playTogetherRoomEntryFailedLV" : "monoIsEnd"), [] {
                    if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/lobby");
                });
        },
        // refused or settled without an answer: the map stays as it was, and the next ask goes out
        [self] {
            if (!self) return;
            self->_running = false;
            self->_routine = {};
        });
    co_await platform::NextFrame{};
}

// ---- MonopolyActionServer ----

void MonopolyActionServer::PlayAction() {
    // Plays when the map exists, the last turn is over and the points cover the need. Equal is
    // enough: with a need of 50, 49 points raise _NotEnoughEvent with 50 and send nothing, while
    // 50 points send the move. Without a player the balance counts as 0.
    MonopolyMapProxy* map = MonopolyServersMap();
    if (!map || !map->inPlayActionDone()) return;
    const double points = PlayerProxy::IsExist() ? PlayerProxy::Instance()->EPoint() : 0;
    if (points < map->playNeed()) {
        _NotEnoughEvent.Invoke(map->playNeed());
        _OnAnalyticsPlayEvent.Invoke();
        return;
    }
    StartCallApi("play", 0, Json(), {});
}

// The price is not compared with the balance here. It is kept with the request and spent in
// OnAnswer, so a refused upgrade costs nothing; next likewise runs on an answer alone.
void MonopolyActionServer::UpAction(const Json& price, Next next) {
    MonopolyMapProxy* map = MonopolyServersMap();
    if (!map || !map->inPlayActionDone()) return;
    StartCallApi("up", 0, price, std::move(next));
}

// Unlike play and up, an exit does not test the turn lock, so it can go out while a turn is still
// being presented.
void MonopolyActionServer::ExitAction(int32_t zoneNumber) {
    _OnAnalyticsTransationEvent.Invoke(std::to_string(zoneNumber));
    StartCallApi("exit", zoneNumber, Json(), {});
}

void MonopolyActionServer::StartCallApi(const std::string& type, int32_t zoneNumber, const Json& price, Next next) {
    _StartCallApi.Invoke();
    if (_running) return;
    _running = true;
    _routine = StartCoroutine(CallApiRoutine(type, zoneNumber, price, std::move(next)));
    if (!_routine) _running = false;
}

void MonopolyActionServer::StopCallApi() {
    if (_routine) StopCoroutine(_routine);
    _routine = {};
}

// Raises the spending as negative amounts: {"gold": 500} sends -500 on _useGoldEvent. Diamonds and
// tickets share one event, and keys not named here are ignored.
void MonopolyActionServer::UseAsset(const Json& price) {
    if (!price.is_object()) return;
    for (auto it = price.begin(); it != price.end(); ++it) {
        // A number sent as text, such as "500", is skipped like other values that are not numbers;
        // the remaining keys are still spent.
        const std::optional<double> read = it.value().is_number() ? AnswerValue::Of<double>(it.value()) : std::nullopt;
        if (!read) continue;
        // a price spends: a negative one would pay the player, so it is refused
        if (*read < 0) {
            Debug::LogError("MonopolyActionServer: the price's \"" + it.key() + "\" is negative; nothing is spent of it");
            continue;
        }
        const double amount = *read;
        if (it.key() == "gold") {
            _useGoldEvent.Invoke(-amount);
        } else if (it.key() == "diamond" || it.key() == "ticket") {
            _useTicketEvent.Invoke(-amount);
        } else if (it.key() == "ePoint") {
            _useEPointEvent.Invoke(-amount);
        }
    }
}

Json MonopolyActionServer::Body(const std::string& type, int32_t zoneNumber) const {
    Json body = Json::object();
    body["monopolyId"] = MonopolyProxy::IsExist() ? MonopolyProxy::Instance()->id() : std::string();
    body["type"] = type;
    if (type == "exit") body["zoneNumber"] = zoneNumber;
#ifdef GLIX_TESTER_TOOLS
    if (!_hackerPoint.empty()) body["point"] = _hackerPoint;
#endif
    return body;
}

// The parameters are taken by value because a coroutine can outlive the strings and Json its
// caller passed in.
platform::Routine MonopolyActionServer::CallApiRoutine(std::string type, int32_t zoneNumber, Json price, Next next) {
    MonopolyMapProxy* map = MonopolyServersMap();
    // Locked before the send, so a second play or upgrade stops at its own check while this one is
    // under way.
    if (map) map->inPlayActionDone(false);
    // Read at send time, so the charge is what the move cost when it was asked for, even if the
    // map's need changes before the answer comes.
    const int32_t priceBefore = map ? map->playNeed() : 0;
    platform::Ref<MonopolyActionServer> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kActionPath, "POST", Body(type, zoneNumber), Json::object(),
        [self, type, priceBefore, price, next](const Json& answer) {
            if (self) self->OnAnswer(type, priceBefore, price, next, answer);
        },
        [self, type](const ErrorInfo& error) {
            if (self) self->OnError(type, error);
        },
        // refused or settled without an answer: the turn did not happen and the player may play again
        [self] {
            if (!self) return;
            self->_running = false;
            self->_routine = {};
            if (MonopolyMapProxy* m = MonopolyServersMap()) m->inPlayActionDone(true);
        });
    co_await platform::NextFrame{};
}

// The order matters: the cost is spent, the ending latch is released, the map is updated, then the
// action proxy, and next runs once both hold the new answer. The turn itself stays locked until
// ActionDone.
void MonopolyActionServer::OnAnswer(const std::string& type, int32_t priceBefore, const Json& price, const Next& next,
                                    const Json& answer) {
    if (type == "play") {
        // A move that needed no points raises no event; a need of 50 raises -50.
        if (priceBefore > 0) _useEPointEvent.Invoke(-static_cast<double>(priceBefore));
    } else if (type == "up") {
        UseAsset(price);
    }
    if (MonopolyActionProxy::IsExist()) {
        // Releases the latch of the previous turn; without this ActionDone would return early and
        // the new turn would stay locked.
        MonopolyActionProxy::Instance()->DoEndingAction(false);
        MonopolyActionProxy::Instance()->playAction(type);
    }
    if (MonopolyMapProxy* map = MonopolyServersMap()) map->SetMapData(answer);
    if (MonopolyActionProxy::IsExist()) MonopolyActionProxy::Instance()->SetActionPlayer(answer);
    if (next) next();
    // Cleared after next and before _EndCallApi: a request started from next is dropped, while a
    // listener of _EndCallApi can send one if the turn lock lets it.
    _running = false;
    _routine = {};
    _EndCallApi.Invoke();
}

void MonopolyActionServer::OnError(const std::string& type, const ErrorInfo& error) {
    _running = false;
    _routine = {};
    MonopolyMapProxy* map = MonopolyServersMap();
    // The turn reopens before the events go out, so a listener finds the board ready for another
    // try. ActionDone is not part of this path.
    if (map) map->inPlayActionDone(true);
    _ErrorCallApi.Invoke();
    // These two codes lead to the same event that PlayAction raises for a short balance, and the
    // analytics event depends on the kind of move. An exit reports none here.
    if (error.Code == "393.010" || error.Code == "393.016") {
        _NotEnoughEvent.Invoke(map ? map->playNeed() : 0);
        if (type == "play") {
            _OnAnalyticsPlayEvent.Invoke();
        } else if (type == "up") {
            _OnAnalyticsOccupyEvent.Invoke();
        }
    } else if (error.Code == "393.004") {
        MonopolyServersAlert(MonopolyServersText("monoIsEnd"), [] {
            if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("lobby");
        });
    } else {
        MonopolyServersAlert(error.Message);
    }
}

namespace {

// A turn's reward read whole; nothing when one of its numbers is present but no number or beyond 32 bits,
// or a big reward's numbers are missing (a card's missing level or goal reads as 0, the reel's number as
// none).
std::optional<MonopolyReward> MonopolyServersReward(const Json& r, int32_t zone) {
    // Fills a local record, so a failed read returns nothing rather than a half-filled reward. The
    // card and tunnel parts are written through their pointers without a test, which relies on a
    // new MonopolyReward already holding both.
    MonopolyReward reward;
    reward.gridType = rd::Text(r, "gridType");
    if (!AnswerValue::ReadOr<int32_t>(r, "smallNo", -1, reward.smallNo)) return std::nullopt;
    if (const Json* big = rd::Object(r, "bigInfo")) {
        // the big reward and the small ones it spreads name their rows and cells: each needs its number
        if (!AnswerValue::Keep(*big, "no", reward.bigInfo.no)) return std::nullopt;
        if (const Json* small = rd::List(*big, "smallReward"))
            for (const Json& e : *small) {
                // An entry that is no object is skipped, but an object with a missing or
                // unreadable number drops the whole reward, the big one included.
                if (!e.is_object()) continue;
                MonopolySmallReward row;
                if (!AnswerValue::Keep(e, "gridIndex", row.gridIndex) || !AnswerValue::Keep(e, "no", row.no))
                    return std::nullopt;
                reward.bigInfo.smallRewards.push_back(row);
            }
    }
    if (const Json* card = rd::Object(r, "cardInfo")) {
        if (!AnswerValue::ReadOr<int32_t>(*card, "level", 0, reward.cardReward->level) ||
            !AnswerValue::ReadOr<int32_t>(*card, "threshold", 0, reward.cardReward->threshold))
            return std::nullopt;
        // The zone comes from the caller, not from the answer's card.
        reward.cardReward->nowZone = zone;
        if (const Json* items = rd::List(*card, "itemList"))
            for (const Json& e : *items) {
                if (!e.is_object()) continue;
                auto item = std::make_shared<MonopolyCardItemData>();
                item->draw = rd::Flag(e, "draw");
                if (const Json* rw = rd::Object(e, "reward")) item->reward->SetRewardData(*rw);
                const Json* pay = rd::Object(e, "paytoshow");
                // Without an offer to show, the field is a null Json, not an empty object; the
                // tunnel below follows the same rule.
                item->paytoshowReward = pay ? *pay : Json();
                reward.cardReward->monopolyCardItemDatas.push_back(std::move(item));
            }
    }
    if (const Json* tunnel = rd::Object(r, "tunnelInfo")) {
        const Json* token = rd::Object(*tunnel, "reward");
        reward.tunnelReward->tokenReward = token ? std::make_shared<CollectRewardData>(*token) : nullptr;
        const Json* pay = rd::Object(*tunnel, "paytoshow");
        reward.tunnelReward->paytoshowReward = pay ? *pay : Json();
    } else {
        // Cleared explicitly, so a null tokenReward means no token both when the tunnel is absent
        // and when it comes without a reward.
        reward.tunnelReward->tokenReward = nullptr;
    }
    return reward;
}

}  // namespace

// ---- MonopolyActionProxy ----

int32_t MonopolyActionProxy::nowZone() const {
    const MonopolyMapProxy* map = MonopolyServersMap();
    return map ? map->nowZone() : 0;
}

// Merges by part: a part the answer carries replaces the stored one, and a part it leaves out
// keeps the value of an earlier move. The map must already hold the same answer, because nowZone()
// is read from it for the reward.
void MonopolyActionProxy::SetActionPlayer(const Json& answer) {
    MonopolyActionInfo& info = monopolyActionInfo;
    if (const Json* p = rd::Object(answer, "playerInfo")) {
        // Built fresh, so a balance missing from this answer is empty instead of carried over, and
        // ShowPlayerInfo raises nothing for it.
        MonopolyPlayerInfo player;
        player.gold = AnswerValue::Read<double>(*p, "gold");
        player.diamond = AnswerValue::Read<double>(*p, "diamond");
        player.ePoint = AnswerValue::Read<double>(*p, "ePoint");
        player.gem = AnswerValue::Read<double>(*p, "gem");
        if (p->contains("isPremium")) player.isPremium = rd::Flag(*p, "isPremium");
        AnswerValue::Keep(*p, "premiumEx", player.premiumEx);
        info.playerInfo = player;
    }
    if (rd::HasValue(answer, "point")) {
        // a walk that does not read, or one backwards, walks nowhere: the board's own place stands
        const std::optional<int32_t> point = AnswerValue::Read<int32_t>(answer, "point");
        info.point = point && *point >= 0 ? *point : 0;
    }
    if (const Json* r = rd::Object(answer, "reward")) {
        // An unreadable reward also clears the stored one, so the previous move's reward is not
        // shown in its place.
        info.reward = MonopolyServersReward(*r, nowZone());
        if (!info.reward) Debug::LogError("MonopolyActionProxy: a reward whose numbers do not read is not shown");
    }
    if (const Json* h = rd::Object(answer, "houseUpgrade")) {
        MonopolyHouseUpgrade upgrade;
        // Read into a local record and stored only when all three numbers are there: a zone and
        // grid without a level reset the stored upgrade.
        const bool read = AnswerValue::Keep(*h, "zone", upgrade.zone) && AnswerValue::Keep(*h, "grid", upgrade.grid) &&
                          AnswerValue::Keep(*h, "level", upgrade.level);
        if (read) {
            info.houseUpgrade = upgrade;
        } else {
            info.houseUpgrade.reset();
        }
    }
    // the place the token left, -1 (none) when it does not read
    if (rd::HasValue(answer, "oldZone")) info.oldZone = AnswerValue::Read<int32_t>(answer, "oldZone").value_or(-1);
    if (rd::HasValue(answer, "oldGrid")) info.oldGrid = AnswerValue::Read<int32_t>(answer, "oldGrid").value_or(-1);
}

// Uses the type set by OnAnswer and the answer stored by SetActionPlayer, so it belongs after
// both. A play without a reward reports no grid type, and an upgrade without its record reports
// level "0".
void MonopolyActionProxy::ShowActionType() {
    if (_playAction == "play") {
        _ActionPlayEvent.Invoke();
        if (monopolyActionInfo.reward) _OnAnalyticsPlayEvent.Invoke(monopolyActionInfo.reward->gridType);
    } else if (_playAction == "up") {
        _ActionUpEvent.Invoke();
        _OnAnalyticsOccupyEvent.Invoke(
            std::to_string(monopolyActionInfo.houseUpgrade ? monopolyActionInfo.houseUpgrade->level : 0));
    } else if (_playAction == "exit") {
        _ActionExitEvent.Invoke();
    }
}

void MonopolyActionProxy::ShowPlayerInfo() {
    if (!monopolyActionInfo.playerInfo) return;
    const MonopolyPlayerInfo& p = *monopolyActionInfo.playerInfo;
    // Tests whether the balance is present, not its value, so a balance of 0 is still raised.
    if (p.gold) _OnGoldEvent.Invoke(*p.gold);
    if (p.diamond) _OnTicketEvent.Invoke(*p.diamond);
    if (p.ePoint) _OnEPointEvent.Invoke(*p.ePoint);
    if (p.gem) _OnGemEvent.Invoke(*p.gem);
    if (p.isPremium && PlayerProxy::IsExist()) {
        PlayerProxy::Instance()->Premium(true);
        PlayerProxy::Instance()->PremiumExpire(p.premiumEx);
    }
}

// Ends a turn once: further calls return until the next answer releases the latch.
void MonopolyActionProxy::ActionDone() {
    if (_DoEndingAction) return;
    // Set before the events, so a listener that calls ActionDone again returns at once instead of
    // recursing.
    _DoEndingAction = true;
    ShowPlayerInfo();
    _DoEndingActionEvent.Invoke();
    // Unlocked last: a play or upgrade tried by a listener of the ending event is still refused.
    if (MonopolyMapProxy* map = MonopolyServersMap()) map->inPlayActionDone(true);
}

// Looks up the row of the current zone by the number in the stored reward; callers have to expect
// null.
const MonopolyBigRewardList* MonopolyActionProxy::GetBigRewardList() const {
    const MonopolyMapProxy* map = MonopolyServersMap();
    if (!map || !monopolyActionInfo.reward) return nullptr;
    return map->GetBigRewardListByNo(nowZone(), monopolyActionInfo.reward->bigInfo.no);
}

MonopolyZoneReward MonopolyActionProxy::GetBigZoneReward() const {
    const MonopolyBigRewardList* big = GetBigRewardList();
    const MonopolyMapProxy* map = MonopolyServersMap();
    // An empty zone reward stands for none: no row found, a row without rewardFlag, or no map.
    // Otherwise the zone's reward at its current big level is returned as a copy.
    if (!big || !big->rewardFlag || !map) return MonopolyZoneReward{};
    const MonopolyZoneReward* z = map->GetMonopolyZoneReward(nowZone(), map->GetBigZoneInfoLevel(nowZone()));
    return z ? *z : MonopolyZoneReward{};
}

std::vector<Json> MonopolyActionProxy::GetSmallRewardGroup() const {
    std::vector<Json> out;
    const MonopolyMapProxy* map = MonopolyServersMap();
    if (!map || !monopolyActionInfo.reward) return out;
    for (const MonopolySmallReward& s : monopolyActionInfo.reward->bigInfo.smallRewards) {
        const MonopolySmallRewardList* e = map->GetSmallRewardListByNo(nowZone(), s.no);
        // A number with no row adds a null Json instead of being left out, so the result lines up
        // with smallRewards: with three rewards and the second unknown, there are three entries
        // and the second is null.
        out.push_back(e ? e->reward : Json());
    }
    return out;
}
