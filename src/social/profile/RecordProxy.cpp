#include "social/profile/RecordProxy.h"

#include "content/I18n.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"
#include "platform/text/Format.h"
#include "social/profile/ProfileReaders.h"

using platform::Json;
namespace record_read = profile_read;

namespace {

constexpr const char* kRecordTimeFormat = "{0:yyyy/MM/dd HH:mm:ss}";

void RecordErrorPrompt(const ErrorInfo& error) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
}

std::string RecordFill(const std::string& format, const std::string& value) {
    // A detail format of the text table with a malformed placeholder shows as it is.
    try {
        return platform::Format(format, value);
    } catch (const std::exception&) {
        return format;
    }
}

}  // namespace

// ---- the lists ----

void RecordProxy::AddDepositRecord(const Json& entry) {
    DepositRecordData data;
    data.osType = record_read::Text(entry, "osType");
    data.VexloTradeSeq = record_read::Text(entry, "vexloTradeSeq");
    data.Price = record_read::Long(entry, "price");
    data.Gold = record_read::Long(entry, "gold");
    data.Time = record_read::Long(entry, "time");
    _depositDatas.push_back(std::move(data));
}

void RecordProxy::AddDiamondRecord(const Json& entry) {
    DiamondRecordData data;
    if (entry.is_object() && entry.contains("class1")) {
        const std::string kind = record_read::Text(entry, "class1");
        const std::string format = GetFormat(kind);
        const std::string parameter = record_read::AsText(entry, "param1");
        if (kind == "ht" || kind == "ac") {
            data.Detail = RecordFill(format, _gameParameter.empty() ? "" : GetGameMultilanguageName(parameter));
        } else if (kind == "lvup") {
            data.Detail = RecordFill(format, parameter);
        } else if (kind == "lw" || kind == "mail" || kind == "pe" || kind == "contest") {
            data.Detail = RecordFill(format, "");
        }
    }
    if (entry.is_object() && entry.contains("value")) {
        const std::string value = std::to_string(record_read::Long(entry, "value"));
        const std::string action = record_read::Text(entry, "action");
        if (action == "gain") {
            data.Get = value;
            data.Spend = "0";
        } else if (action == "use") {
            data.Spend = value;
            data.Get = "0";
        }
    }
    if (entry.is_object() && entry.contains("total")) data.Total = std::to_string(record_read::Long(entry, "total"));
    if (entry.is_object() && entry.contains("time"))
        data.Time = UTC::GetDate(record_read::Long(entry, "time"), kRecordTimeFormat);
    if (_recordDataLimit >= 0 && _diamondDatas.size() >= static_cast<size_t>(_recordDataLimit) &&
        !_diamondDatas.empty())
        _diamondDatas.erase(_diamondDatas.begin());
    _diamondDatas.push_back(std::move(data));
}

std::string RecordProxy::GetFormat(const std::string& classInfo) const {
    const std::string* key = nullptr;
    if (classInfo == "ht")
        key = &MultiHTKey;
    else if (classInfo == "lvup")
        key = &MultiLVUpKey;
    else if (classInfo == "ac")
        key = &MultiAchievementKey;
    else if (classInfo == "lw")
        key = &MultiLuckyWheelKey;
    else if (classInfo == "mail")
        key = &MultiLuckyMailKey;
    else if (classInfo == "pe")
        key = &MultiPeKey;
    else if (classInfo == "contest")
        key = &MultiContestKey;
    return Mgl::I18n::Instance().__(key ? *key : std::string());
}

std::string RecordProxy::GetGameMultilanguageName(const std::string& gameId) const {
    auto it = _gameParameter.find(gameId);
    return it == _gameParameter.end() ? std::string() : Mgl::I18n::Instance().__(it->second);
}

std::string RecordProxy::GetGameMultilanguageRoom(const std::string& roomId) const {
    auto it = _roomParameter.find(roomId);
    return it == _roomParameter.end() ? std::string() : Mgl::I18n::Instance().__(it->second);
}

// ---- the loads ----

void DepositRecordRequest::VipInfoUpdate() {
    _OnStart.Invoke();
#ifdef GLIX_TESTER_TOOLS
    if (_useFakeData) {
        SetFakeData();
        _OnCount.Invoke(RecordProxy::IsExist() ? static_cast<int32_t>(RecordProxy::Instance()->DepositDatas().size())
                                               : 0);
        _OnEnd.Invoke();
        return;
    }
#endif
    _gate.Send<DepositRecordRequest>(
        this, _RpcRequester.get(), kPath, "GET", Json(), Json(),
        [](DepositRecordRequest& self, const Json& answer) {
            if (!RecordProxy::IsExist()) return;
            RecordProxy* records = RecordProxy::Instance();
            records->ClearDepositData();
            for (const Json& entry : record_read::List(answer, "data")) records->AddDepositRecord(entry);
            self._OnCount.Invoke(static_cast<int32_t>(records->DepositDatas().size()));
            self._OnEnd.Invoke();
        },
        [](DepositRecordRequest&, const ErrorInfo& error) { RecordErrorPrompt(error); });
}

#ifdef GLIX_TESTER_TOOLS
void DepositRecordRequest::SetFakeData() {
    if (!RecordProxy::IsExist()) return;
    RecordProxy* records = RecordProxy::Instance();
    records->ClearDepositData();
    records->AddDepositData({"google", "5t663hy201", 300, 30000, 1546567109});
    records->AddDepositData({"ios", "ds2744gff6", 20000, 2000000, 1546369109});
    records->AddDepositData({"ios", "zu7f4g4gy", 25000, 2500000, 1546363315});
    records->AddDepositData({"google", "abb334gf3u", 1000, 100000, 1542369109});
}
#endif

void DiamondRecordRequest::GemInfoUpdate(int32_t index) {
    _OnStart.Invoke();
    _gate.Send<DiamondRecordRequest>(
        this, _RpcRequester.get(), kPath, "GET", Json(), Json{{"nextId", index}},
        [](DiamondRecordRequest& self, const Json& answer) {
            if (!RecordProxy::IsExist()) return;
            RecordProxy* records = RecordProxy::Instance();
            records->ClearDiamonData();
            for (const Json& entry : record_read::List(answer, "data")) records->AddDiamondRecord(entry);
            self._OnCount.Invoke(static_cast<int32_t>(records->DiamondDatas().size()));
            self._OnEnd.Invoke();
        },
        [](DiamondRecordRequest&, const ErrorInfo& error) { RecordErrorPrompt(error); });
}

// ---- the rows ----

void DepositRecordBoardItem::GetDate(int32_t index) {
    if (!RecordProxy::IsExist() || index < 0) return;
    const auto& list = RecordProxy::Instance()->DepositDatas();
    if (static_cast<size_t>(index) < list.size()) SetItem(list[static_cast<size_t>(index)]);
}

void DepositRecordBoardItem::SetItem(const DepositRecordData& data) {
    _OnPlatformTex.Invoke(data.osType);
    _OnTradeSerialText.Invoke(data.VexloTradeSeq);
    _OnMoneyText.Invoke(std::to_string(data.Price));
    _OnTradeCountText.Invoke(std::to_string(data.Gold));
    _OnTimeText.Invoke(UTC::GetDate(data.Time, kRecordTimeFormat));
}

void DiamondRecordBoardItem::GetDate(int32_t index) {
    if (!RecordProxy::IsExist() || index < 0) return;
    const auto& list = RecordProxy::Instance()->DiamondDatas();
    if (static_cast<size_t>(index) < list.size()) SetItem(list[static_cast<size_t>(index)]);
}

void DiamondRecordBoardItem::SetItem(const DiamondRecordData& data) {
    _OnDetailText.Invoke(data.Detail);
    _OnGetText.Invoke(data.Get);
    _OnGetShowText.Invoke(data.Get != "0");
    _OnSpendText.Invoke(data.Spend);
    _OnSpendShowText.Invoke(data.Spend != "0");
    _OnTotalText.Invoke(data.Total);
    _OnTimeText.Invoke(data.Time);
}
