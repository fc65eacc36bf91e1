/*
 * Picks the store products to offer on entering the lobby and opens the store of one the server
 * allows. EnterLobby waits until AskTimeZone has raised its flag, then CheckProductCondition runs
 * the six rules against _PopPackData and gathers ids in _products. CallBuyProductPopUp sends them,
 * and OpenAllowedStore matches the answer to _popProductDatas. Paths without a store to open call
 * End at once, since the lobby's chain waits for that event. SaveData sets the baseline that later
 * checks compare with.
 */
#include "store/PopPackProxy.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequesterBase.h"
#include "platform/data/JsonText.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/OutsideServices.h"
#include "store/SimpleStoreDownloadProxy.h"

using platform::Json;

namespace {

// A player who has never paid, of a country of the list.
bool PopPackUnpaidIn(const std::vector<std::string>& countries) {
    // Existence is tested first, so Instance is not asked for a player that is not there; no
    // player means no country pack.
    if (!PlayerProxy::IsExist() || PlayerProxy::Instance()->isPaid()) return false;
    return std::find(countries.begin(), countries.end(), PlayerProxy::Instance()->Locate()) != countries.end();
}

}  // namespace

PopPackParameter PopPackParameter::FromJson(const Json& data) {
    PopPackParameter parameter;
    if (!data.is_object()) return parameter;
    for (const Json& row : JsonValueCheck::GetArray<Json>(data, "_popProductDatas").value_or(std::vector<Json>{})) {
        if (!row.is_object()) continue;
        // a row whose event is missing, unreadable or of no kind there is is left out
        const std::optional<int32_t> event = AnswerValue::Read<int32_t>(row, "popProductEvent");
        const std::string productId = JsonValueCheck::GetString(row, "productId");
        // The range is checked before the cast to the enum: 0 to 5 pass, 9 is dropped. The bundle
        // id is not checked, so a row without one stays.
        if (!event || *event < 0 || *event > static_cast<int32_t>(ePopProductEvent::LoginTotalDays) ||
            productId.empty())
            continue;
        parameter._popProductDatas.push_back(
            {static_cast<ePopProductEvent>(*event), productId, JsonValueCheck::GetString(row, "bundleId")});
    }
    // The pairs hold pointers into parameter, so one loop fills both lists; entries that are not
    // strings are skipped.
    for (auto [key, list] : {std::pair{"_CheckLobbyCountry1Value", &parameter._CheckLobbyCountry1Value},
                             std::pair{"_CheckLobbyCountry2Value", &parameter._CheckLobbyCountry2Value}})
        for (const Json& code : JsonValueCheck::GetArray<Json>(data, key).value_or(std::vector<Json>{}))
            if (code.is_string()) list->push_back(code.get<std::string>());
    return parameter;
}

void PopPackProxy::Awake() {
    MonoSingleton<PopPackProxy>::Awake();
    LoadData();
}

void PopPackProxy::Start() {
    _products.clear();
    StartCoroutine(AskTimeZone());
}

void PopPackProxy::OnDestroy() {
    SaveData();
    MonoSingleton<PopPackProxy>::OnDestroy();
}

void PopPackProxy::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

platform::Routine PopPackProxy::AskTimeZone() {
    const std::string base =
        WorldTimeApi.empty() ? platform::services::OutsideServices::WorldTimeApiUrl() : WorldTimeApi;
    // The two parts are joined without a separator, so the base must end with a slash, as in
    // ".../api/timezone/" + "America/Santiago".
    std::unique_ptr<platform::HttpRequest> request = platform::HttpRequest::Get(base + lobbyGetServerSystemKey);
    // A service that never answers ends at the time-out with the default offset.
    request->SetTimeout(WebRequesterBase::TimeOut);
    request->Send();
    co_await platform::WaitUntil{[&] { return request->isDone(); }};
    int64_t offset = defaultTimeZoneRawOffset;
    Json answer;
    if (request->result() == platform::HttpResult::Success &&
        platform::TryParseJson(request->downloadedText(), answer) && answer.is_object()) {
        auto raw = answer.find("raw_offset");
        // A raw_offset that is absent, not an integer or unreadable leaves the default in place.
        if (raw != answer.end() && raw->is_number_integer())
            offset = AnswerValue::Of<int64_t>(*raw).value_or(defaultTimeZoneRawOffset);
    }
    request->Dispose();
    // The offset is written before the flag, so whoever waits on timeZoneAnswered finds the final
    // value.
    timeZoneRawOffset = offset;
    timeZoneAnswered = true;
}

void PopPackProxy::EnterLobby() {
    // A second entry while the first still waits is dropped; otherwise both would run the rules
    // and the end event could fire twice.
    if (_entering.isRunning()) return;
    _entering = StartCoroutine(WaitAndCheck());
}

platform::Routine PopPackProxy::WaitAndCheck() {
    co_await platform::WaitUntil{[this] { return timeZoneAnswered; }};
    CheckProductCondition();
}

int64_t PopPackProxy::WholeDays(int64_t from, int64_t to) const {
    // Both instants shift by the same zone offset, which cancels out: the span is that of the instants.
    // Records come from storage and answers: a span beyond 64 bits is no span (logged, no day).
    int64_t span = 0;
    if (__builtin_sub_overflow(to, from, &span)) {
        Debug::LogError("[PopPackProxy] the span from " + std::to_string(from) + " to " + std::to_string(to) +
                        " is beyond 64 bits; no whole day");
        return 0;
    }
    // Division truncates toward zero: 7 days less an hour is 601200 s and gives 6, and a clock set
    // back by a day gives -1.
    return span / 86400;
}

bool PopPackProxy::CheckLobbyCountry1Value() const {
    return PopPackUnpaidIn(_CheckLobbyCountry1Value);
}

bool PopPackProxy::CheckLobbyCountry2Value() const {
    return PopPackUnpaidIn(_CheckLobbyCountry2Value);
}

bool PopPackProxy::CheckLobbyGoldValue() const {
    // A record of 0 has no share to lose.
    if (_PopPackData.lobbyGoldRecord <= 0) return false;
    // Equality holds: with 0.3 and a record of 1000, 700 gold passes and 701 does not.
    return PlayerGold / _PopPackData.lobbyGoldRecord <= 1.0 - _CheckLobbyGoldValue;
}

bool PopPackProxy::CheckLobbyLastTimeStampValue() const {
    // A negative record means no visit was saved yet, so there is no absence to measure.
    if (_PopPackData.lobbyLastTimeStampRecord < 0) return false;
    return WholeDays(_PopPackData.lobbyLastTimeStampRecord, UTC::GetUtcTimeStamp()) >= _CheckLobbyLastTimeStampValue;
}

bool PopPackProxy::CheckLobbyLevelValue() const {
    const int32_t record = _PopPackData.lobbyLevelRecord;
    // Holds only when the threshold was crossed since the record: 99 to 100 passes, 100 to 120
    // does not, nor does the unset record of -1.
    return record >= 0 && record < _CheckLobbyLevelValue && PlayerLevel >= _CheckLobbyLevelValue;
}

// Changes the record as well as testing it, in memory only until SaveData. The initial time stamp
// of 0 makes the first visit count.
bool PopPackProxy::CheckLoginTotalDaysValue() {
    const int64_t now = UTC::GetUtcTimeStamp();
    if (WholeDays(_PopPackData.lobbyLoginTotalDayTimeStampRecord, now) > 0) {
        _PopPackData.lobbyLoginTotalDayCount += 1;
        // Moves only on a counted visit, so short visits in between do not postpone the next day.
        _PopPackData.lobbyLoginTotalDayTimeStampRecord = now;
    }
    // Equality, not a minimum: at 3 the rule holds until the next counted day makes it 4.
    return _PopPackData.lobbyLoginTotalDayCount == _CheckLoginTotalDaysValue;
}

void PopPackProxy::CheckProductCondition() {
    _products.clear();
    // Every rule is checked, in the table's order: the day count counts at every entry.
    const bool holds[] = {CheckLobbyCountry1Value(),      CheckLobbyCountry2Value(), CheckLobbyGoldValue(),
                          CheckLobbyLastTimeStampValue(), CheckLobbyLevelValue(),    CheckLoginTotalDaysValue()};
    // The index doubles as the ePopProductEvent value, so the order of holds must follow the enum.
    for (int32_t rule = 0; rule < 6; ++rule) {
        if (!holds[rule]) continue;
        // The first row of a rule wins; a rule without a row adds nothing.
        auto row = std::find_if(_popProductDatas.begin(), _popProductDatas.end(), [rule](const PopProductData& r) {
            return r.popProductEvent == static_cast<ePopProductEvent>(rule);
        });
        if (row != _popProductDatas.end()) _products.push_back(row->productId + ".a");
    }
    if (_products.empty()) {
        End();
        return;
    }
    CallBuyProductPopUp();
}

void PopPackProxy::CallBuyProductPopUp() {
    // The callbacks may run after this object is gone, so each tests the reference before using
    // it.
    platform::Ref<PopPackProxy> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kPopUpPath, "POST", Json{{"productIds", _products}}, Json::object(),
        [self](const Json& answer) {
            if (self) self->OpenAllowedStore(answer);
        },
        [self](const ErrorInfo&) {
            if (self) self->End();
        },
        // refused or settled by the request layer: the chain goes on as after an error
        [self] {
            if (self) self->End();
        });
}

void PopPackProxy::OpenAllowedStore(const Json& answer) {
    std::vector<std::string> allowed;
    auto data = answer.find("data");
    if (data != answer.end() && data->is_object()) {
        auto list = data->find("productList");
        if (list != data->end() && list->is_array())
            for (const Json& element : *list)
                if (element.is_object()) allowed.push_back(JsonValueCheck::GetString(element, "productId"));
    }
    // Table order decides, not the order of the answer: if it lists pack.2.a before pack.0.a, the
    // earlier row is still taken. The ".a" matches the ids as sent.
    auto row = std::find_if(_popProductDatas.begin(), _popProductDatas.end(), [&](const PopProductData& r) {
        return std::find(allowed.begin(), allowed.end(), r.productId + ".a") != allowed.end();
    });
    // Without a match or a store gate nothing would ever close, so the step ends here.
    if (row == _popProductDatas.end() || !_SimpleStoreDownloadCtrl) {
        End();
        return;
    }
    platform::Ref<PopPackProxy> self(this);
    _SimpleStoreDownloadCtrl->OpenSimpleStoreSystem(row->bundleId, [self] {
        if (self) self->End();
    });
}

// Renews gold, level and time as the new baseline; the day count and its time stamp are stored as
// they stand.
void PopPackProxy::SaveData() {
    _PopPackData.lobbyGoldRecord = PlayerGold;
    _PopPackData.lobbyLevelRecord = PlayerLevel;
    _PopPackData.lobbyLastTimeStampRecord = UTC::GetUtcTimeStamp();
    PlayerPrefsUtility::SaveData(_PopPackData, kRecordName);
}

void PopPackProxy::LoadData() {
    // With nothing stored the -1 defaults stay, which keeps the gold, absence and level rules from
    // holding.
    if (auto stored = PlayerPrefsUtility::LoadData<PopPackData>(kRecordName)) _PopPackData = *stored;
}
