/*
 * Keeps prepared free spins, bonus steps and recorded spin answers as JSON text with an index, and
 * hands them out one element at a time. Text and index are what the player prefs hold; Load
 * rebuilds the decoded list from the text, and the index counts that list's elements. Awake
 * settles the game id before it loads, since the id is part of each key. Saving at a pause and at
 * destruction lets a sequence go on at its next element. The tester part fills and inspects the
 * recorded answers.
 */
#include "slot/core/GameProxyStorage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/app/Application.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"

std::optional<std::vector<platform::Json>> GameProxyStorage::Decode(const std::string& text, const char* what) {
    // Empty text is the plain case of nothing stored, so it logs no error.
    if (text.empty()) return std::nullopt;
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    platform::Json list = platform::Json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        Debug::LogError(std::string("GameProxyStorage: the stored ") + what + " is no JSON list");
        return std::nullopt;
    }
    std::vector<platform::Json> out;
    out.reserve(list.size());
    // An element that is no object becomes null instead of being dropped, so positions still match
    // the stored index: [{}, 5, {}] gives three entries with null in the middle.
    for (auto& element : list) out.push_back(element.is_object() ? std::move(element) : platform::Json());
    return out;
}

// ---- free games ----

void GameProxyStorage::SetFreeGameResult(const std::string& freeGameDataJson) {
    // Has to come first, since it empties the text as well as the index. The decoded list stays
    // absent after this method; Load is what builds it from the text.
    CleanFreeGameProxyStorage();
    _FreeGameResultData.FreeGameDataJson = freeGameDataJson;
}

namespace {

// The element at `index` of a decoded list; null (error logged) when there is none.
const platform::Json* GameProxyStorageElement(const std::optional<std::vector<platform::Json>>& list, int32_t index,
                                              const char* what) {
    // An index equal to the size means that everything was handed out: three elements serve
    // indices 0 to 2, and 3 ends here.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        Debug::LogError(std::string("GameProxyStorage: no stored ") + what + " is left");
        return nullptr;
    }
    return &(*list)[static_cast<size_t>(index)];
}

}  // namespace

bool GameProxyStorage::CallFreeGameData() {
    const platform::Json* element =
        GameProxyStorageElement(_FreeGameSingleData, _FreeGameResultData.FreeGameIndex, "free spin");
    if (!element) return false;
    // Tested before the index moves, so no element is used up when there is no engine to take it.
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("GameProxyStorage: no engine service to hand the free spin to");
        return false;
    }
    // A copy, so the call below does not depend on the decoded list staying in place.
    const platform::Json reel = *element;
    // The step is taken before the handover and is not undone when the engine returns false.
    ++_FreeGameResultData.FreeGameIndex;
    return RandEngineProxy::Instance()->SetFreeGameResult(reel);
}

// ---- bonus games ----

void GameProxyStorage::SetBonusGameResult(const std::string& BonusGameDataJson) {
    CleanBonusGameProxyStorage();
    _BonusGameResultData.BonusGameDataJson = BonusGameDataJson;
}

void GameProxyStorage::SetBonusGameData(const std::string& bonusGameData) {
    // Unlike SetBonusGameResult, this keeps BonusGameIndex and decodes at once. With index 2, the
    // next CallBonusGameData hands out the third element of the new text.
    _BonusGameResultData.BonusGameDataJson = bonusGameData;
    if (!bonusGameData.empty()) _BonusGameSingleData = Decode(bonusGameData, "bonus steps");
}

bool GameProxyStorage::CallBonusGameData() {
    const platform::Json* element =
        GameProxyStorageElement(_BonusGameSingleData, _BonusGameResultData.BonusGameIndex, "bonus step");
    if (!element) return false;
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("GameProxyStorage: no engine service to hand the bonus step to");
        return false;
    }
    const platform::Json step = *element;
    ++_BonusGameResultData.BonusGameIndex;
    return RandEngineProxy::Instance()->SetBonusGameResult(step);
}

// ---- clean-up and storage ----

void GameProxyStorage::CleanFreeGameProxyStorage() {
    // Text, index and list go together; a leftover index would skip the first elements of the next
    // sequence.
    _FreeGameResultData = FreeGameResultData{};
    _FreeGameSingleData.reset();
}

void GameProxyStorage::CleanBonusGameProxyStorage() {
    _BonusGameResultData = BonusGameResultData{};
    _BonusGameSingleData.reset();
}

void GameProxyStorage::CleanAllSpinProxyStorage() {
    _AllSpinResultData = AllSpinResultData{};
    _AllSpinSingleData.reset();
}

void GameProxyStorage::Save() {
    // The prefixes keep these records apart from GameProxy's counters, which are stored under the
    // bare game id.
    PlayerPrefsUtility::SaveData(_FreeGameResultData, kFreeGameKeyPrefix + _GameId);
    PlayerPrefsUtility::SaveData(_BonusGameResultData, kBonusGameKeyPrefix + _GameId);
    PlayerPrefsUtility::SaveData(_AllSpinResultData, kAllSpinKeyPrefix + _GameId);
}

void GameProxyStorage::Load() {
    PlayerPrefsUtility::LoadDataOverwrite(_FreeGameResultData, kFreeGameKeyPrefix + _GameId);
    // Decoding must follow the overwrite, as it reads the text just loaded. If that is no JSON
    // list, the list is absent and CallFreeGameData returns false.
    _FreeGameSingleData = Decode(_FreeGameResultData.FreeGameDataJson, "free spins");
    PlayerPrefsUtility::LoadDataOverwrite(_BonusGameResultData, kBonusGameKeyPrefix + _GameId);
    _BonusGameSingleData = Decode(_BonusGameResultData.BonusGameDataJson, "bonus steps");
    PlayerPrefsUtility::LoadDataOverwrite(_AllSpinResultData, kAllSpinKeyPrefix + _GameId);
    _AllSpinSingleData = Decode(_AllSpinResultData.AllSpinDataJson, "spin answers");
}

void GameProxyStorage::Awake() {
    MonoSingleton::Awake();
    if (SlotsMachine::IsExist()) _GameId = SlotsMachine::Instance()->GameId();
    // This fallback finds an id only if GameProxy has settled its own by then, which its Awake
    // does.
    if (_GameId.empty() && GameProxy::IsExist()) _GameId = GameProxy::Instance()->GameId();
    Load();
}

void GameProxyStorage::OnDestroy() {
    Save();
    MonoSingleton::OnDestroy();
}

void GameProxyStorage::OnApplicationPause(bool paused) {
    if (paused) Save();
}

// ---- reproduce mode ----

std::optional<platform::Json> GameProxyStorage::CallAllSpinData() {
    const size_t count = _AllSpinSingleData ? _AllSpinSingleData->size() : 0;
    // An absent list counts as empty, so a missing recording and a finished one both end in
    // _OnAllSpinStop.
    if (_AllSpinResultData.AllSpinIndex < 0 || static_cast<size_t>(_AllSpinResultData.AllSpinIndex) >= count) {
        _OnAllSpinStop.Invoke();
        return std::nullopt;
    }
    // Returns the element at the old index and leaves the index one past it, which
    // GetCurrentSpinData relies on. An entry that was no object comes back as a null Json, not as
    // nullopt.
    return (*_AllSpinSingleData)[static_cast<size_t>(_AllSpinResultData.AllSpinIndex++)];
}

#ifdef GLIX_TESTER_TOOLS
bool GameProxyStorage::KeepAllSpinText(const std::string& text) {
    auto decoded = Decode(text, "spin answers");
    CleanAllSpinProxyStorage();
    _AllSpinResultData.AllSpinDataJson = text;
    _AllSpinSingleData = std::move(decoded);
    // By now the earlier answers are gone and the new text is kept, even if it is no list; only
    // isReproduceMode stays as it was.
    if (!_AllSpinSingleData) return false;
    isReproduceMode = true;
    return true;
}

void GameProxyStorage::SetAllSpinResultByString(const std::string& spinData) {
    SpinDataString = spinData;
    SetAllSpinResultByString();
}

void GameProxyStorage::SetAllSpinResultByString() {
    if (SpinDataString.empty()) {
        Debug::LogError("SpinDataString不可為空");
        return;
    }
    if (KeepAllSpinText(SpinDataString)) _spinDataStringTotalCount = static_cast<int32_t>(_AllSpinSingleData->size());
}

void GameProxyStorage::SetAllSpinResultByAssetsRoot() {
    // only a relative path that stays inside the data folder
    const std::filesystem::path relative(SpinDataAssetsRoot);
    // A ".." part refuses the path even if it would end inside the folder: "a/../b" is turned down
    // just like "../b".
    bool inside = !relative.empty() && relative.is_relative();
    for (const auto& part : relative)
        if (part == "..") inside = false;
    std::string text;
    std::string reason = "the path leaves the data folder";
    if (inside) {
        std::ifstream in(std::filesystem::path(platform::Application::persistentDataPath()) / relative,
                         std::ios::binary);
        if (in) {
            std::ostringstream all;
            all << in.rdbuf();
            text = all.str();
            // An empty reason is the mark of success tested below, so an empty file passes as
            // read.
            reason.clear();
        } else {
            reason = "it cannot be opened";
        }
    }
    if (!reason.empty()) {
        Debug::LogError("The file could not be read:");
        Debug::LogError(reason);
        return;
    }
    KeepAllSpinText(text);
}

std::optional<platform::Json> GameProxyStorage::GetCurrentSpinData() const {
    // The index points at the next answer, so the current one lies before it: after two calls it
    // is 2 and element 1 is returned. Before the first call this is -1 and is caught below.
    const int32_t at = _AllSpinResultData.AllSpinIndex - 1;
    if (!_AllSpinSingleData || at < 0 || static_cast<size_t>(at) >= _AllSpinSingleData->size()) {
        Debug::LogError("GameProxyStorage: no recorded answer was handed out yet");
        return std::nullopt;
    }
    return (*_AllSpinSingleData)[static_cast<size_t>(at)];
}

void GameProxyStorage::CheckIsFinishSpin() {
    if (!_AllSpinSingleData) {
        Debug::LogError("GameProxyStorage: no recorded answers were loaded");
        return;
    }
    // With three answers the event comes once the index is 3, right after the last was handed out,
    // while _OnAllSpinStop needs one more CallAllSpinData. Nothing is reset, so a further check
    // raises it again.
    if (!_AllSpinSingleData->empty() &&
        static_cast<size_t>(_AllSpinResultData.AllSpinIndex) >= _AllSpinSingleData->size())
        _OnAllSpinEndEvent.Invoke();
}
#endif
