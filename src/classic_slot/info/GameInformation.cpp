/*
 * Keeps a record of recent rounds for each game and draws it on an information panel, beside two
 * winner lists fetched from the server. AddGameSpinRecord turns a round's answer into a bet and
 * win unit, counters and tip flags; the record is loaded in Awake and saved on pause and destroy.
 * The panel reads that record for its curves, where Scale turns a multiple or a rate into a
 * height. The lists go another way: GetGameBoardAPI stores the answer and raises
 * _IsLoadGameBoardStart, and RowRoutine, waiting for that flag, builds the rows.
 */
#include "classic_slot/info/GameInformation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "classic_slot/core/SlotsResponse.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonConvert.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "foundation/widgets/GreenHandControl.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/core/Prefab.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

// A position worked out of a bet as a float: one beyond a float's range is held at its end.
float GameInformPosition(double y) {
    return AnswerValue::Float(y).value_or(y < 0 ? std::numeric_limits<float>::lowest()
                                                : std::numeric_limits<float>::max());
}

using platform::Json;

// found tells that the key holds something, not that it could be read: a value that does not
// convert gives 0 with found true.
double GameInformNumber(const Json& o, const char* key, bool& found) {
    found = o.is_object() && o.contains(key) && !o[key].is_null();
    if (!found) return 0;
    try {
        return json_detail::ToDouble(json_detail::ScalarOf(o[key]));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string GameInformText(const Json& o, const char* key) {
    return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}

bool GameInformHolds(const Json& o, const char* key) {
    return o.is_object() && o.contains(key) && !o[key].is_null();
}

std::string GameInformRecordName(const std::string& gameId) {
    return gameId + "-GameRecord";
}

}  // namespace

// ---- GameInformControlDataManager ----

void GameInformControlDataManager::Awake() {
    MonoSingleton::Awake();
    // Load comes first: the tip shows the flag it brings, and the units are then padded or cut to
    // the current limits. Without a machine the active scene's name serves as the id and nothing
    // is loaded.
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()) {
        _GameId = SlotsMachine::Instance()->GameId();
        Load();
        ControlMainGameGreenHand(_GameInformationRecord.MainGameControlGreenHand);
        FillUpData();
        DeleteOverFlow();
    } else if (platform::SceneManager::GetActiveScene()) {
        _GameId = platform::SceneManager::GetActiveScene()->name();
    }
}

// A tip earned by a round waits here until the machine is idle, so it does not appear while that
// round is still being played.
void GameInformControlDataManager::Update() {
    if (!MainGameGreenHandPrepare || !MachineIdle()) return;
    MainGameGreenHandPrepare = false;
    ControlMainGameGreenHand(true);
}

// MainGameGreenHandPrepare is not part of the saved record. A tip still waiting is written into
// the record before Save, otherwise it would be lost if the application did not come back; Awake
// shows it from there.
void GameInformControlDataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    CheckMainGameGreenHandPrepare();
    Save();
}

void GameInformControlDataManager::OnDestroy() {
    CheckMainGameGreenHandPrepare();
    Save();
    MonoSingleton::OnDestroy();
}

// With a RandEngineProxy the machine is idle while there is no response or its window is empty;
// without one, once both state words of the response are 0. No GameProxy counts as idle.
bool GameInformControlDataManager::MachineIdle() {
    if (!GameProxy::IsExist()) return true;
    GameProxy* game = GameProxy::Instance();
    if (RandEngineProxy::IsExist()) {
        const auto& r = game->SlotModule_Response();
        return !r || r->WindowSymbolAndAttachementRanks.empty();
    }
    const SlotsResponse& r = game->Response();
    return r.State() == ProcessState{} && r.SecondState() == SecondProcessState{};
}

void GameInformControlDataManager::ControlMainGameGreenHand(bool v) {
    _GameInformationRecord.MainGameControlGreenHand = v;
    if (MainGameControlTip) MainGameControlTip->ShowCtrl(v ? 1 : 0);
}

// The main tip stands for both page tips and goes out with the last of them. With both on, opening
// the big-win page clears one flag and leaves the main tip lit until the jackpot page is opened
// too.
void GameInformControlDataManager::ControlMEGAWINGGreenHand(bool v) {
    _GameInformationRecord.MEGAWINGreenHand = v;
    if (!v && !_GameInformationRecord.JAPOTWINGreenHand) ControlMainGameGreenHand(false);
}

void GameInformControlDataManager::ControlJAPOTWINGreenHand(bool v) {
    _GameInformationRecord.JAPOTWINGreenHand = v;
    if (!v && !_GameInformationRecord.MEGAWINGreenHand) ControlMainGameGreenHand(false);
}

void GameInformControlDataManager::CheckMainGameGreenHandPrepare() {
    if (!MainGameGreenHandPrepare) return;
    MainGameGreenHandPrepare = false;
    _GameInformationRecord.MainGameControlGreenHand = true;
}

void GameInformControlDataManager::AddGameSpinRecord(const Json& Record) {
    bool found = false;
    const double bet = GameInformNumber(Record, "totalBet", found);
    if (!found) Debug::LogError("沒有回傳 totalBet");
    const double win = GameInformNumber(Record, "totalWin", found);
    if (!found) Debug::LogError("沒有回傳 totalWin");
    auto& r = _GameInformationRecord;
    if (GameInformHolds(Record, "fg") || GameInformHolds(Record, "bg"))
        r.LastFeatureCount = 0;
    else
        ++r.LastFeatureCount;
    // A bet of 0 goes through the division: 0 / 0 gives NaN, which leaves LastSuperWinCount alone
    // and fails the gate below, while a win on a bet of 0 gives infinity, which passes each finite
    // gate and resets the count.
    const double multiple = win / bet;
    if (!std::isnan(multiple)) {
        if (multiple < SuperWinGate)
            ++r.LastSuperWinCount;
        else
            r.LastSuperWinCount = 0;
    }
    if (multiple >= MEGAWinGate) {
        r.MEGAWINGreenHand = true;
        MainGameGreenHandPrepare = true;
    }
    bool jp = false;
    if (GameInformNumber(Record, "jpResult", jp) != 0) {
        r.JAPOTWINGreenHand = true;
        MainGameGreenHandPrepare = true;
    }
    AddUnit(bet, win);
}

// The oldest units leave a whole group at a time, so the group borders that ReturnRates counts
// from the front stay on the same rounds. Say the limit is 500 and a group 50: 499 stored units
// drop to 449 and the new one makes 450, and the size then moves between 450 and 499.
void GameInformControlDataManager::AddUnit(double bet, double win) {
    auto& units = _GameInformationRecord.GameRecord;
    if (static_cast<int32_t>(units.size()) >= TotalCountLimit - 1)
        units.erase(units.begin(), units.begin() + std::min<size_t>(units.size(), static_cast<size_t>(GroupCount)));
    units.push_back({bet, win});
}

// Only the stored win is replaced; the counters and tip flags keep what the round's first win
// gave.
void GameInformControlDataManager::AddScoreToLastRecord(double score) {
    if (!_GameInformationRecord.GameRecord.empty()) _GameInformationRecord.GameRecord.back().Win = score;
}

#ifdef GLIX_TESTER_TOOLS
void GameInformControlDataManager::RandomData() {
    for (int k = 0; k < 1000; ++k) AddUnit(180, 180.0 * platform::Random::Range(1, 10));
}
#endif

// Without an id every game would share the key "-GameRecord", so nothing is written or, in Load,
// read.
void GameInformControlDataManager::Save() {
    if (!_GameId.empty()) PlayerPrefsUtility::SaveData(_GameInformationRecord, GameInformRecordName(_GameId));
}

void GameInformControlDataManager::Load() {
    if (!_GameId.empty()) PlayerPrefsUtility::LoadDataOverwrite(_GameInformationRecord, GameInformRecordName(_GameId));
}

// Placeholders with a bet of -1 go in front as the oldest rounds, which gives the return curve its
// length even for a new record. ReturnRates knows them by their negative sum. The early return
// also keeps the unsigned subtraction from wrapping.
void GameInformControlDataManager::FillUpData() {
    auto& units = _GameInformationRecord.GameRecord;
    const int32_t want = TotalCountLimit - GroupCount;
    if (static_cast<int32_t>(units.size()) >= want) return;
    units.insert(units.begin(), static_cast<size_t>(want) - units.size(), GameInformationUnit{-1, 0});
}

// A stored record can be longer than the present limit. With a limit of 500, 620 units lose the
// oldest 121 and keep 499, the most AddUnit lets stand.
void GameInformControlDataManager::DeleteOverFlow() {
    auto& units = _GameInformationRecord.GameRecord;
    if (static_cast<int32_t>(units.size()) < TotalCountLimit) return;
    units.erase(units.begin(), units.begin() + (static_cast<int32_t>(units.size()) - (TotalCountLimit - 1)));
}

// ---- WinnerSample ----

std::string WinnerSample::DateText(const std::string& unixSeconds, const std::string& code) {
    const char* format = nullptr;
    if (code == "tw" || code == "TW" || code == "cn" || code == "CN") format = "yy/MM/dd HH:mm:ss";
    if (code == "en" || code == "EN") format = "MM/dd/yy HH:mm:ss";
    if (!format) return {};
    int64_t seconds = 0;
    try {
        seconds = std::stoll(unixSeconds);
    } catch (const std::exception&) {
        return {};
    }
    return platform::DateTime::FromUnixTimeSeconds(seconds).ToLocalTime().ToString(format);
}

// A bet of -1 is shown as two dashes, while a row without totalBet arrives as 0 and is shown as a
// number. A type other than "0" or "1" raises no sprite event.
void WinnerSample::SetVipValueItem() {
    const std::string code = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string();
    _ItemDate.Invoke(DateText(HeroValue.Date, code));
    _ItemID.Invoke(HeroValue.ID);
    _ItemChip.Invoke(HeroValue.Chip);
    _ItemBet.Invoke(HeroValue.bet == -1 ? std::string("--") : platform::Format("{0:N0}", HeroValue.bet));
    if (HeroValue.Type == "0") _ItemTypeSprite.Invoke(0);
    if (HeroValue.Type == "1") _ItemTypeSprite.Invoke(1);
}

// ---- GameInformControlPanel ----

float GameInformControlPanel::Scale(double v, const std::vector<Win500MultiGateAndPos>& rows,
                                    const Win500MultiGateAndPos& lowest, const Win500MultiGateAndPos& highest) {
    if (rows.empty()) return lowest.Pos;
    // The rows must be sorted by rising gate. Example with gate/position rows 1/10, 5/50, 10/80
    // and a highest of 50/100: 3 stays in row 0 and gives 3 * 10 / 1 = 30; 7 lies between rows 1
    // and 2 and gives 50 + 2 * 30 / 5 = 62; 20 is past the last row and gives 80 + 10 * 20 / 40 =
    // 85.
    size_t i = 0;
    for (size_t k = 0; k < rows.size() && v >= rows[k].Gate; ++k) i = k;
    // Row 0 covers both the values below its gate and those up to the second gate, on a line from
    // zero through the row; with a single row it covers every value.
    if (i == 0) {
        const double y = rows[0].Gate != 0 ? v * rows[0].Pos / rows[0].Gate : 0;
        return GameInformPosition(std::max<double>(y, lowest.Pos));
    }
    if (i + 1 == rows.size()) {
        const double span = highest.Gate - rows[i].Gate;
        const double y =
            span != 0 ? rows[i].Pos + (v - rows[i].Gate) * (highest.Pos - rows[i].Pos) / span : rows[i].Pos;
        return GameInformPosition(std::min<double>(y, highest.Pos));
    }
    const double span = rows[i + 1].Gate - rows[i].Gate;
    return GameInformPosition(span != 0 ? rows[i].Pos + (v - rows[i].Gate) * (rows[i + 1].Pos - rows[i].Pos) / span
                                        : rows[i].Pos);
}

std::vector<double> GameInformControlPanel::ReturnRates(const std::vector<GameInformationUnit>& units, int32_t group) {
    std::vector<double> rates;
    if (group <= 0) return rates;
    // Only whole groups count: 120 units in groups of 50 give two rates, and the newest 20 wait
    // until their group is full.
    for (size_t from = 0; from + static_cast<size_t>(group) <= units.size(); from += static_cast<size_t>(group)) {
        double bet = 0, win = 0;
        for (size_t k = from; k < from + static_cast<size_t>(group); ++k) {
            AnswerValue::Add<double>(bet, units[k].Bet, "a sum of bets");
            AnswerValue::Add<double>(win, units[k].Win, "a round's win");
        }
        // A group made of placeholders sums below 0 and is drawn as an even return of 1.0. Bets of
        // 9000 with wins of 8100 give 0.9.
        rates.push_back(bet < 0 ? 1.0 : (bet != 0 ? win / bet : 0.0));
    }
    return rates;
}

void GameInformControlPanel::OpenGameInfoPanel() {
    // DrawReturnbet moves the red point up from where it stands, so its place is kept here and put
    // back on closing; otherwise the shifts would add up.
    if (RedPointRect) originPos = RedPointRect->localPosition();
    if (GameInformControlDataManager::IsExist()) {
        const auto& record = GameInformControlDataManager::Instance()->GetGameInformationRecord();
        if (MegaWinTip) MegaWinTip->ShowCtrl(record.MEGAWINGreenHand ? 1 : 0);
        if (JackpotTip) JackpotTip->ShowCtrl(record.JAPOTWINGreenHand ? 1 : 0);
    }
    _IsLoadGameBoardStart = false;
    _ShowBetLevel = std::clamp(PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0, 0, kHighestRoom);
    if (MinusButton) MinusButton->setInteractable(false);
    if (PlusButton) PlusButton->setInteractable(false);
    CheckButtonActive(_ShowBetLevel);
    _BetLevel.Invoke(_ShowBetLevel);
    _OpenIndex = -1;
    OpenPanel.Invoke();
    OpenSpecialPanel(0);
    DrawWin500bet();
    DrawReturnbet();
}

// Pages 0 and 1 need no request; 2 and 3 list the big wins and the jackpots out of one answer, so
// changing between them once it has arrived asks for nothing new. Opening a list also switches off
// its tip and the flag behind it.
void GameInformControlPanel::OpenSpecialPanel(int32_t Index) {
    if (Index == _OpenIndex) return;
    _OpenIndex = Index;
    StopCoroutine(_RowRoutine);
    static constexpr const char* kTitles[] = {"12-02-0004", "12-02-0007", "02-03-1001", "02-03-2001"};
    if (Index < 0 || Index > 3) return;
    if (_OpenAnimator) _OpenAnimator->SetInteger("Mode", Index);
    if (_MultiLanguageTitle) _MultiLanguageTitle->setText(MultilanguageManager::GetMultiLanguageData(kTitles[Index]));
    if (Index >= 2) {
        DestroyItemRootCloneObject();
        if (!_IsLoadGameBoardStart) GetGameBoardAPI();
        const bool mega = Index == 2;
        if (GreenHandControl* tip = mega ? MegaWinTip.get() : JackpotTip.get()) tip->ShowCtrl(0);
        if (GameInformControlDataManager::IsExist()) {
            auto* data = GameInformControlDataManager::Instance();
            if (mega)
                data->ControlMEGAWINGGreenHand(false);
            else
                data->ControlJAPOTWINGreenHand(false);
        }
        _RowRoutine = StartCoroutine(RowRoutine(Index));
    }
    OpenPanel.Invoke();
}

platform::Routine GameInformControlPanel::RowRoutine(int32_t page) {
    // the board's request ends with its answer or its error; the routine ends with the page or the panel
    while (!_IsLoadGameBoardStart) co_await platform::NextFrame{};
    if (_OpenIndex == page) SetGameBoardPrefab(page);
}

void GameInformControlPanel::CloseGameInfoPanel() {
    if (RedPointRect) RedPointRect->setLocalPosition(originPos);
    Storage = Json();
    DestroyItemRootCloneObject();
    DestroyShowTextCloneObject();
    StopCoroutine(_RowRoutine);
    _OpenIndex = -1;
    if (_GameBoardRPC) _GameBoardRPC->_OnReqBackEvent.Invoke();
    ClosePanel.Invoke();
}

// Both buttons stay off until the answer reaches CheckButtonActive, so they cannot start a second
// request while one is under way.
void GameInformControlPanel::ShowBetLevel(int32_t value) {
    value = std::clamp(value, 0, kHighestRoom);
    if (value == _ShowBetLevel) return;
    if (MinusButton) MinusButton->setInteractable(false);
    if (PlusButton) PlusButton->setInteractable(false);
    _ShowBetLevel = value;
    _BetLevel.Invoke(value);
    Reload();
}

void GameInformControlPanel::Reload() {
    DestroyItemRootCloneObject();
    // The flag goes down before the request and the new routine; left up, RowRoutine would build
    // the rows at once from the former level's Storage.
    _IsLoadGameBoardStart = false;
    StopCoroutine(_RowRoutine);
    GetGameBoardAPI();
    if (_OpenAnimator) _OpenAnimator->SetInteger("Mode", _OpenIndex);
    _RowRoutine = StartCoroutine(RowRoutine(_OpenIndex));
}

// This only switches buttons on, so callers turn both off first. At level 0 the minus button stays
// off, at kHighestRoom the plus button.
void GameInformControlPanel::CheckButtonActive(int32_t BetLevel) {
    if (MinusButton && BetLevel > 0) MinusButton->setInteractable(true);
    if (PlusButton && BetLevel <= kHighestRoom - 1) PlusButton->setInteractable(true);
}

void GameInformControlPanel::GetGameBoardAPI() {
    if (!_GameBoardRPC) _GameBoardRPC = GetComponent<RpcRequester>();
    if (!_GameBoardRPC) return;
    Json body = Json::object();
    body["gameId"] = SlotsMachine::IsExist() && SlotsMachine::Instance() ? SlotsMachine::Instance()->GameId() : "";
    body["useBet"] = _ShowBetLevel;
    platform::Ref<GameInformControlPanel> self = this;
    _GameBoardRPC->Request(
        kBoardPath, body, Json::object(),
        [self](const Json& answer) {
            // The answer may come after the panel is gone, hence the test. Storage is written
            // before the flag, since RowRoutine reads it as soon as it sees the flag up.
            if (!self) return;
            self->Storage = answer;
            self->_IsLoadGameBoardStart = true;
            self->CheckButtonActive(self->_ShowBetLevel);
        },
        [](const ErrorInfo& error) {
            if (!WindowManager::IsExist()) return;
            WindowManager::Instance()->Alert(platform::Format("Code: {0} Message{1}", error.Code, error.Message),
                                             MultilanguageManager::GetMultiLanguageData("ok"));
        });
}

void GameInformControlPanel::SetGameBoardPrefab(int32_t index) {
    const bool mega = index == 2;
    const char* list = mega ? "mega" : "jp";
    const platform::Prefab* pattern = mega ? MegaHeroTemplate.get() : JackpotHeroTemplate.get();
    if (!pattern || !MegaAndJackpotItemRoot || !Storage.is_object() || !Storage.contains(list) ||
        !Storage[list].is_array())
        return;
    for (const Json& row : Storage[list]) {
        platform::SceneObject* item = platform::Object::Instantiate(*pattern, MegaAndJackpotItemRoot.get());
        item->setName(pattern->name());
        item->SetActive(true);
        auto* sample = item->GetComponent<WinnerSample>();
        if (!sample) continue;
        bool found = false;
        double score = GameInformNumber(row, "score", found);
        // the big-win list passes its scores at single precision
        if (mega)
            if (const std::optional<float> single = AnswerValue::Float(score)) score = *single;
        const double totalBet = GameInformNumber(row, "totalBet", found);
        SetMegaWinnerValue(*sample, GameInformText(row, "time"), GameInformText(row, "mxid"),
                           GameInformText(row, "nickname"), GameInformText(row, "pic"), score,
                           GameInformText(row, "style"), totalBet);
    }
}

// The values enter HeroValue by position, so their order must follow its fields, and
// SetVipValueItem comes last because it reads them. The unnamed argument, the row's mxid, is not
// used.
void GameInformControlPanel::SetMegaWinnerValue(WinnerSample& Scripts, const std::string& time, const std::string&,
                                                const std::string& nickname, const std::string& pic, double score,
                                                const std::string& style, double totalBet) {
    Scripts.Initial();
    Scripts.HeroValue = {pic, time, nickname, score, style, totalBet};
    Scripts.SetVipValueItem();
}

void GameInformControlPanel::Label(platform::Transform* root, platform::Vector3 at, const std::string& text) {
    if (!root || !ShowGateTextTemplate) return;
    platform::SceneObject* label = platform::Object::Instantiate(*ShowGateTextTemplate, root);
    label->setName(ShowGateTextTemplate->name());
    label->transform()->setLocalPosition(at);
    label->SetActive(true);
    if (auto* t = label->GetComponent<platform::Text>()) t->setText(text);
}

void GameInformControlPanel::DrawWin500bet() {
    const GameInformationRecord* record = GameInformControlDataManager::IsExist()
                                              ? &GameInformControlDataManager::Instance()->GetGameInformationRecord()
                                              : nullptr;
    LastSuperWin.Invoke(std::to_string(record ? record->LastSuperWinCount : 0));
    LastFeatureGame.Invoke(std::to_string(record ? record->LastFeatureCount : 0));
    if (!record || record->GameRecord.empty()) {
        if (Win500BetRenderer) Win500BetRenderer->SetPoints({{0, 0}});
        if (Win500BetMARenderer) Win500BetMARenderer->SetPoints({{0, 0}});
        return;
    }
    // newest first
    std::vector<GameInformationUnit> units(record->GameRecord.rbegin(), record->GameRecord.rend());
    if (static_cast<int32_t>(units.size()) > Take500BetCount)
        units.resize(static_cast<size_t>(std::max(Take500BetCount, 0)));
    auto multiple = [](const GameInformationUnit& u) { return u.Bet != 0 ? u.Win / u.Bet : 0.0; };
    std::vector<platform::Vector2> points;
    for (size_t i = 0; i < units.size(); ++i) {
        const double m = multiple(units[i]);
        const float y = Scale(m, YGateAndPos, LowestYGateAndPos, HighestYGateAndPos);
        const float x = X500BetPosDuration * static_cast<float>(i + 1);
        // The newest round is entered twice, at x = 0 and one step on, so the curve starts at the
        // axis.
        if (i == 0) points.push_back({0, y});
        points.push_back({x, y});
        if (m >= Show500BetGate) Label(CloneText500BetRoot.get(), {x, y + 10, 0}, platform::Format("{0:N0}", m));
    }
    if (Win500BetRenderer) Win500BetRenderer->SetPoints(std::move(points));
    if (!Win500BetMARenderer) return;
    std::vector<platform::Vector2> average;
    // Written as a sum, the test cannot underflow with fewer than three units, when no average
    // point is made. Windows near the end hold fewer than MAGroup rounds if that is larger than 3.
    for (size_t j = 0; j + 2 < units.size(); ++j) {
        double bet = 0, win = 0;
        for (size_t k = j; k < std::min(units.size(), j + static_cast<size_t>(std::max(MAGroup, 1))); ++k) {
            AnswerValue::Add<double>(bet, units[k].Bet, "a sum of bets");
            AnswerValue::Add<double>(win, units[k].Win, "a round's win");
        }
        // The sums are divided, not the multiples averaged: bets of 100 and 300 with wins of 0 and
        // 600 give 600 / 400 = 1.5, where the mean of 0 and 2 would be 1.
        const float y = Scale(bet != 0 ? win / bet : 0.0, YGateAndPos, LowestYGateAndPos, HighestYGateAndPos);
        if (j == 0) average.push_back({0, y});
        average.push_back({X500BetPosMADuration * static_cast<float>(j + 1), y});
    }
    Win500BetMARenderer->SetPoints(std::move(average));
}

void GameInformControlPanel::DrawReturnbet() {
    const GameInformationRecord* record = GameInformControlDataManager::IsExist()
                                              ? &GameInformControlDataManager::Instance()->GetGameInformationRecord()
                                              : nullptr;
    std::vector<double> rates = record ? ReturnRates(record->GameRecord, GroupCount) : std::vector<double>{};
    if (rates.empty()) {
        if (ReturnBetRenderer) ReturnBetRenderer->SetPoints({{0, 0}});
        return;
    }
    // ReturnRates works oldest first; the curve and the red point start from the newest full
    // group.
    std::reverse(rates.begin(), rates.end());
    std::vector<platform::Vector2> points;
    for (size_t j = 0; j < rates.size(); ++j) {
        const float y = Scale(rates[j], YReturnGateAndPos, LowestYReturnGateAndPos, HighestYReturnGateAndPos);
        const float x = XReturnPosDuration * static_cast<float>(j + 1);
        if (j == 0 && RedPointRect) {
            platform::Vector3 p = RedPointRect->localPosition();
            p.y += y;
            RedPointRect->setLocalPosition(p);
        }
        points.push_back({x, y});
        if (rates[j] >= ShowReturnGate)
            Label(CloneTextReturnRoot.get(), {x, y + 10, 0}, platform::Format("{0:P0}", rates[j]));
    }
    if (ReturnBetRenderer) ReturnBetRenderer->SetPoints(std::move(points));
}

void GameInformControlPanel::DestroyItemRootCloneObject() {
    if (!MegaAndJackpotItemRoot) return;
    // Counting down keeps the remaining indices right whether Destroy takes a child out at once or
    // later.
    for (int32_t k = MegaAndJackpotItemRoot->childCount() - 1; k >= 0; --k)
        platform::Object::Destroy(MegaAndJackpotItemRoot->GetChild(k)->sceneObject());
}

void GameInformControlPanel::DestroyShowTextCloneObject() {
    for (platform::Transform* root : {CloneText500BetRoot.get(), CloneTextReturnRoot.get()}) {
        if (!root) continue;
        for (int32_t k = root->childCount() - 1; k >= 0; --k)
            platform::Object::Destroy(root->GetChild(k)->sceneObject());
    }
}
