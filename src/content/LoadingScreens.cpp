/*
 * Decides what is shown while scenes change. LoadingControl reduces the scene names to kinds and
 * titles, keeps them in a stored record and asks a rule table which screen to raise. SetSceneData
 * has to run before DoLeaveEvent; after the change the next scene's LoadingControl loads the
 * record, and LoadingSpriteProxy's start makes it raise the entry screen. The proxy also moves on
 * to the next loading sprite, while LoadingPage and LoadingBarControl turn progress into notices
 * and bar sizes.
 */
#include "content/LoadingScreens.h"

#include <algorithm>
#include <cctype>

#include "boot/BootParameter.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/UTC.h"
#include "platform/assets/Addressables.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace {

std::string LoadingLower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative numbers.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string ActiveSceneName() {
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    // Without an active scene the name is "", which the callers treat as a scene other than
    // "Boot".
    return scene ? scene->name() : std::string();
}

// These names have to match as a whole, while the game kinds below may stand anywhere in a name.
constexpr std::string_view kLoadingOwnKinds[] = {"boot",       "lobby",    "luckywheel", "machinehall",
                                                 "luxuryroom", "exitroom", "other"};
// The order matters: "fishmaingame" contains "maingame" and would be taken for it if it came
// later.
constexpr std::string_view kLoadingGameKinds[] = {"bonusgame", "selectgame", "fishmaingame", "maingame", "freegame"};

}  // namespace

// ---- kinds and titles ----

std::string LoadSceneFundation::CheckSceneType(std::string_view sceneName) {
    // For example "DragonBonusGame" gives "bonusgame" and "Lobby" gives "lobby"; a name that fits
    // neither list comes back in lower case.
    const std::string name = LoadingLower(sceneName);
    for (std::string_view own : kLoadingOwnKinds)
        if (name == own) return name;
    for (std::string_view kind : kLoadingGameKinds)
        if (name.find(kind) != std::string::npos) return std::string(kind);
    return name;
}

std::string LoadSceneFundation::CheckSceneTitle(std::string_view sceneName) {
    const std::string name = LoadingLower(sceneName);
    if (name == "boot" || name == "lobby" || name == "luckywheel" || name == "machinehall" || name == "other" ||
        name == "exitroom")
        return {};
    // The title is what stands before the kind: "DragonBonusGame" gives "dragon", and a bare
    // "BonusGame" gives "".
    if (size_t at = name.find("bonusgame"); at != std::string::npos) return name.substr(0, at);
    if (name.find("selectgame") != std::string::npos) return {};
    // A fish scene is cut at "maingame" as well, so its title keeps the "fish" at its end.
    if (size_t at = name.find("maingame"); at != std::string::npos) return name.substr(0, at);
    if (size_t at = name.find("freegame"); at != std::string::npos) return name.substr(0, at);
    return {};
}

// ---- rules ----

const LoadingRuleParameterInformation* LoadingRuleParameter::Find(std::string fromGame, std::string toGame) const {
    // Rules for the exit room do not tell the other side apart: from "lobby" to "exitroom" is
    // looked up as "other" to "exitroom". If both sides are the exit room, the first branch wins.
    if (fromGame == "exitroom") {
        toGame = "other";
    } else if (toGame == "exitroom") {
        fromGame = "other";
    }
    // The first of several equal rows wins. The returned pointer leads into the vector and is
    // valid only while the vector stays unchanged.
    for (const auto& row : _loadingRuleParameterInformation)
        if (row.FromScene == fromGame && row.ToScene == toGame) return &row;
    return nullptr;
}

std::string LoadingRuleParameter::GetLoadingEntryType(std::string fromGame, std::string toGame) const {
    const auto* row = Find(std::move(fromGame), std::move(toGame));
    // A missing rule gives "", which no screen's key can match, so Raise falls back to its first
    // screen.
    return row ? row->LoadingEntryType : std::string();
}

std::string LoadingRuleParameter::GetLoadingLeaveType(std::string fromGame, std::string toGame) const {
    const auto* row = Find(std::move(fromGame), std::move(toGame));
    return row ? row->LoadingLeaveType : std::string();
}

// ---- LoadingControl ----

void LoadingControl::Awake() {
    MonoSingleton::Awake();
    LoadData();
}

void LoadingControl::LoadData() {
    // Reset first, so that whatever the stored record does not overwrite holds its default and not
    // a value from an earlier load.
    _loadInBootData = {};
    PlayerPrefsUtility::LoadDataOverwrite(_loadInBootData, kRecordName);
}

void LoadingControl::OnDestroy() {
    // Saving here carries the scene pair, the sprite index and the sprite name over to the control
    // that loads the record next.
    PlayerPrefsUtility::SaveData(_loadInBootData, kRecordName);
    MonoSingleton::OnDestroy();
}

void LoadingControl::OnApplicationPause(bool paused) {
    (void)paused;
    // The argument is not looked at, so the record is saved on pausing and on resuming alike.
    PlayerPrefsUtility::SaveData(_loadInBootData, kRecordName);
}

void LoadingControl::SetSceneData(std::string_view from, std::string_view to) {
    _fromScene = LoadSceneFundation::CheckSceneType(from);
    _fromSceneTitle = LoadSceneFundation::CheckSceneTitle(from);
    _toScene = LoadSceneFundation::CheckSceneType(to);
    _toSceneTitle = LoadSceneFundation::CheckSceneTitle(to);
    // The members serve a leave event in this scene; the copies in the record are what
    // ProcessLoadingPlay reads after the change.
    _loadInBootData.fromScene = _fromScene;
    _loadInBootData.fromSceneTitle = _fromSceneTitle;
    _loadInBootData.toScene = _toScene;
    _loadInBootData.toSceneTitle = _toSceneTitle;
}

std::string LoadingControl::ScreenType(bool leave) const {
    if (!_loadingParameter) return {};
    auto lookup = [&](const std::string& from) {
        return leave ? _loadingParameter->GetLoadingLeaveType(from, _toScene)
                     : _loadingParameter->GetLoadingEntryType(from, _toScene);
    };
    // Back from one title's bonus or free game into another title's main game looks like a lobby entry.
    if (_toScene == "maingame" && (_fromScene == "bonusgame" || _fromScene == "freegame") && !_fromSceneTitle.empty() &&
        !_toSceneTitle.empty() && _fromSceneTitle != _toSceneTitle)
        return lookup("lobby");
    // From "dragon" bonus to "tiger" main game the lookup above uses "lobby"; with "dragon" on
    // both sides the row from "bonusgame" is used here.
    return lookup(_fromScene);
}

void LoadingControl::Raise(std::vector<KeyEvent>& screens, const std::string& type) {
    // Needed for the fallback below, as front() on an empty vector is undefined.
    if (screens.empty()) return;
    for (KeyEvent& screen : screens) {
        // Screens without a key are skipped, so an empty type cannot pick one by matching an empty
        // key.
        if (!screen.key.empty() && screen.key == type) {
            screen._OnSceneEvent.Invoke();
            return;
        }
    }
    // With no match the first screen is raised, which makes the order of the list significant.
    screens.front()._OnSceneEvent.Invoke();
}

void LoadingControl::DoLeaveEvent() {
    Raise(_SceneLeaveEvent, ScreenType(true));
}

void LoadingControl::DoEntryEvent() {
    Raise(_SceneEntryEvent, ScreenType(false));
}

void LoadingControl::ProcessLoadingPlay() {
    // Compared with its capital letter, unlike the lower-cased kinds. In the boot scene the stored
    // pair is not taken over and no entry screen is raised.
    if (ActiveSceneName() == "Boot") return;
    _fromScene = _loadInBootData.fromScene;
    _fromSceneTitle = _loadInBootData.fromSceneTitle;
    _toScene = _loadInBootData.toScene;
    _toSceneTitle = _loadInBootData.toSceneTitle;
    DoEntryEvent();
}

// ---- LoadingEntryScreen ----

void LoadingEntryScreen::Show() {
    sceneObject()->SetActive(true);
    showing_ = true;
    // Stops a countdown still running from an earlier call, which would otherwise hide the screen
    // before its full number of frames.
    StopAllCoroutines();
    StartCoroutine(HideLater());
}

platform::Routine LoadingEntryScreen::HideLater() {
    // The time is counted in frames, so how long the screen stays depends on the frame rate.
    for (int frame = 0; frame < kShowFrames; ++frame) co_await platform::NextFrame{};
    showing_ = false;
    sceneObject()->SetActive(false);
}

// ---- LoadingSpriteProxy ----

void LoadingSpriteProxy::Start() {
    if (_loadingControl) _loadingControl->ProcessLoadingPlay();
    // The default goes in before the search, because a listener of _OnDownloadSprite may answer
    // with a sprite of its own, which this call would overwrite if it came later.
    LoadingSpr(DefaultSprite());
    CheckNextAdvertise();
}

std::shared_ptr<platform::Sprite> LoadingSpriteProxy::DefaultSprite() const {
    return _loadingConfigParameter ? _loadingConfigParameter->_DefaultTable.sprite : nullptr;
}

void LoadingSpriteProxy::LoadingSpr(std::shared_ptr<platform::Sprite> sprite) {
    // A null sprite is reported but still stored; the show methods then fall back to the default.
    if (!sprite) Debug::LogError("[Error] Download Loading sprite is null !!!");
    _downloadSprite = std::move(sprite);
}

bool LoadingSpriteProxy::InPeriod(const SpriteConfigData& row) {
    // A date that does not read is out of period.
    platform::DateTime start, end;
    if (!platform::DateTime::TryParse(row.startDate, start) || !platform::DateTime::TryParse(row.endDate, end))
        return false;
    return UTC::CheckNowInPeriodTime(row.startDate, row.endDate);
}

void LoadingSpriteProxy::CheckNextAdvertise() {
    if (!_loadingControl || !_loadingConfigParameter) return;
    ::LoadInBootData& record = _loadingControl->LoadInBootData();
    // Written first, so the default's name stands if the scene is "Boot", the table is empty or no
    // row is in its period.
    record.curLoadingSpriteName = _loadingConfigParameter->_DefaultTable.name;
    if (ActiveSceneName() == "Boot") return;
    const auto& table = _loadingConfigParameter->_Table;
    const int64_t count = static_cast<int64_t>(table.size());
    if (count == 0) return;
    int64_t current = record.curLoadingIndex;
    // Looks at each row at most once, starting behind the last one used: with 3 rows and a stored
    // index of 1 the order is 2, 0, 1. The last row used may therefore come round again if no
    // other is in period.
    for (int64_t visited = 0; visited < count; ++visited) {
        // A stored index outside the table, such as after the table shrank, also starts again at
        // 0. Counting in 64 bits keeps the + 1 from overflowing.
        current = (current + 1 >= count || current + 1 < 0) ? 0 : current + 1;
        const SpriteConfigData& row = table[static_cast<size_t>(current)];
        if (_IgnoreTimeSetting || InPeriod(row)) {
            record.curLoadingIndex = AnswerValueHeld<int32_t>(current);
            record.curLoadingSpriteName = row.name;
            // Raised after the record is updated, so a listener that reads the record finds the
            // new name.
            _OnDownloadSprite.Invoke(row.name);
            return;
        }
    }
}

void LoadingSpriteProxy::ShowLoadingSprite() {
    // Fixes the sprite for this showing: a download that ends later does not change what SetSprite
    // gives until the next call.
    _curLoadingSpr = _downloadSprite;
    _OnLoadingSpriteEvent.Invoke(_curLoadingSpr ? _curLoadingSpr : DefaultSprite());
}

void LoadingSpriteProxy::SetSprite() {
    _OnSpriteEvent.Invoke(_curLoadingSpr ? _curLoadingSpr : DefaultSprite());
}

void LoadingSpriteProxy::ReleaseLoadingSprite() {
    // The sprite of this name is kept, and nothing is unloaded for it.
    if (!_curLoadingSpr || _curLoadingSpr->name() == "Img_ReConnect") return;
    // The reference is dropped before unloading, since an asset still referred to counts as used.
    _curLoadingSpr.reset();
    platform::Addressables::UnloadUnusedAssets();
}

// ---- LoadingPage ----

int32_t LoadingPage::GetCurLoadingIndex(float percent) const {
    if (!_bootParameter) return 0;
    const int32_t n = _bootParameter->GetLoadingNoticeKeyCount();
    // The n notices split the progress into n + 1 equal parts, searched from the top. With n = 3
    // the limits are 0.25, 0.5 and 0.75: 0.6 gives 2, while exactly 0.5 still gives 1.
    for (int32_t k = n; k >= 1; --k)
        if (static_cast<double>(percent) > static_cast<double>(k) / (n + 1)) return k;
    return 0;
}

std::string LoadingPage::GetTextByPercent(int32_t index) const {
    return _bootParameter ? _bootParameter->GetLodingNoticeByIndex(index) : std::string();
}

void LoadingPage::DoNoticeByPercent(float percent) {
    const int32_t step = GetCurLoadingIndex(percent);
    // Notices only move forward, and each step is raised once. A jump from 0.2 to 0.8 with three
    // notices raises just the third.
    if (step <= _curLoadingIndex) return;
    _curLoadingIndex = step;
    _OnNotice.Invoke(GetTextByPercent(step));
}

// ---- LoadingBarControl ----

float LoadingBarControl::Portion(const LoadingBarInfo& Info) {
    if (Info.curValue >= Info.endVal) return 1.0f;
    // Widened before subtracting, so that ends far apart cannot overflow.
    const int64_t span = static_cast<int64_t>(Info.endVal) - Info.beginVal;
    // Reached when the range is empty or reversed; it keeps the division below from a zero or
    // negative span.
    if (span <= 0) return 1.0f;
    // From 100 to 300, a value of 150 gives 50 / 200 = 0.25.
    return static_cast<float>(static_cast<double>(static_cast<int64_t>(Info.curValue) - Info.beginVal) / span);
}

void LoadingBarControl::UpdateBarByFill(const LoadingBarInfo& Info) {
    if (auto* image = GetComponent<platform::Image>()) image->setFillAmount(Portion(Info));
}

void LoadingBarControl::UpdateBarByWidth(const LoadingBarInfo& Info) {
    if (!RectTf) return;
    // width is the size of the full bar: at 400 a portion of 0.25 makes it 100 wide.
    RectTf->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, width * Portion(Info));
}
