/*
 * Takes a player who left a game in play back to the scene and state of that game. CheckReconnect
 * enters the machine again from the seat text, and GoToReconnectScene works out from the last roll
 * which feature is open, saves the game records and invokes the scene. The last roll waits in a
 * static record for that scene, where GameLastSpin raises the restore events, rebuilds the symbol
 * windows and goes on to the notice of the last win. With a choice pending, WaitReConnectFinish
 * holds the scene change until GameLastSpin has set ReConnectFinish. Conversions take a type: 1
 * for the main game's assets, otherwise those of the current scene.
 */
#include "slot/core/ReconnectProxy.h"

#include <cstdint>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MachineEntry.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/TextAsset.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerPlatformBackend.h"

using platform::Json;
using SlotModule::SlotModule_SlotsResponse;
using SlotModule::SlotModule_SymbolAndAttachementRank;

namespace {

// The record kept for the next scene of a game and the game it belongs to.
struct ReconnectProxyKept {
    // Checked by TakeLastRoll, so that a roll kept for one game is not restored in another.
    std::string gameId;
    Json lastRoll;
};

// A function-local static, so the record outlives the scene object that wrote it. There is one
// slot: keeping a second roll replaces the first.
std::optional<ReconnectProxyKept>& ReconnectProxyKeptRecord() {
    static std::optional<ReconnectProxyKept> kept;
    return kept;
}

// A present, non-null member.
const Json* ReconnectMember(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The pointer leads into `object` and is good only while that object lives unchanged.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// A number of "lastRoll": -1 when absent, null or no number.
int32_t ReconnectNumber(const Json& object, const char* key) {
    // -1 keeps an absent counter apart from a counter at 0. RebuildResponse answers "done" for two
    // zeros, so a last roll without counters is not taken for a finished one.
    return AnswerValue::Read<int32_t>(object, key).value_or(-1);
}

// A list of numbers; nullopt when it is no list or holds something else.
std::optional<std::vector<int32_t>> ReconnectNumbers(const Json* list) {
    // Accepting null lets a caller pass the result of ReconnectMember straight in.
    if (!list) return std::nullopt;
    std::vector<int32_t> out;
    if (!DimensionalArrayTool::DimensionalArrayData(*list, out, true)) return std::nullopt;
    return out;
}

// The part of "a_b_c" as a whole number.
std::optional<int32_t> ReconnectWholeNumber(const std::string& text) {
    // The digit test refuses signs and blanks before the number is parsed, and the empty text
    // needs a test of its own because it holds no wrong character. A number too large, such as
    // "3000000000", passes here and is stopped by TryParseInt32.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int32_t value = 0;
    if (!platform::TryParseInt32(text, value)) return std::nullopt;
    return value;
}

}  // namespace

ReconnectProxy::ReconnectProxy() = default;

void ReconnectProxy::Awake() {
    MonoSingleton::Awake();
    // In a main-game scene the engine's own parameters already describe the main game. A feature
    // scene also needs the two assets checked below, to rebuild the main game's window with type
    // 1; without them that conversion yields nothing.
    if (!RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame)
        return;
    if (!_MainGameSlotModule_SymbolRankParameter) Debug::LogError("請掛MainGame的SlotModule_SymbolRankParameter");
    if (!_MainGameSlotModule_SlotsMachineParameter) Debug::LogError("請掛MainGame的SlotModule_SlotsMachineParameter");
}

// ---- hand-off between the scenes of one game ----

void ReconnectProxy::KeepLastRoll(const std::string& gameId, const Json& lastRoll) {
    auto& kept = ReconnectProxyKeptRecord();
    // Nothing worth restoring also clears the slot, so an older roll cannot be taken up later.
    if (!lastRoll.is_object() || lastRoll.empty()) {
        kept.reset();
        return;
    }
    kept = ReconnectProxyKept{gameId, lastRoll};
}

// Hands the roll out once: a second call for the same game gets nothing. A call for another game
// also gets nothing but leaves the record in place.
std::optional<Json> ReconnectProxy::TakeLastRoll(const std::string& gameId) {
    auto& kept = ReconnectProxyKeptRecord();
    if (!kept || kept->gameId != gameId) return std::nullopt;
    Json out = std::move(kept->lastRoll);
    kept.reset();
    return out;
}

// ---- the road ----

void ReconnectProxy::CheckReconnect() {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    const std::string status = player->onlineStatus();
    // Without a seat text, or with a game type other than 0, nothing is invoked here, not even the
    // lobby.
    if (status.empty() || player->GetGameType() != 0) return;
    // "gameId_room_number": a seat text of another form cannot be entered, and the player goes on to the
    // lobby rather than wait in the boot scene.
    std::vector<std::string> parts;
    // Splits at each underscore and keeps empty parts. "g_1_2" gives three parts, "g__2" gives
    // three with an empty room that ReconnectWholeNumber refuses, and "a_b_1_2" gives four and is
    // refused by the count.
    for (size_t start = 0;;) {
        size_t at = status.find('_', start);
        parts.push_back(status.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // The count is tested before parts[1] and parts[2] are read, since a text without underscores
    // has one part.
    std::optional<int32_t> room = parts.size() == 3 ? ReconnectWholeNumber(parts[1]) : std::nullopt;
    std::optional<int32_t> number = parts.size() == 3 ? ReconnectWholeNumber(parts[2]) : std::nullopt;
    if (parts.size() != 3 || parts[0].empty() || !room || !number) {
        Debug::LogErrorFormat("[ReconnectProxy] the seat {0} is not gameId_room_number; on to the lobby", status);
        _GoToScene.Invoke(kLobbyScene);
        return;
    }
    // The arguments do not follow the order of the seat text: "g_1_2" is entered as number 2, game
    // "g", room 1.
    if (!_MachineEntry || !_MachineEntry->Entry(*number, parts[0], *room, "")) {
        Debug::LogError("[ReconnectProxy] the machine could not be entered again; on to the lobby");
        _GoToScene.Invoke(kLobbyScene);
    }
}

void ReconnectProxy::GoToReconnectScene(const Json& lastRoll) {
    StartCoroutine(GoToReconnectSceneRoutine(lastRoll));
}

// The last roll is taken by value because the routine suspends while the name table loads, and a
// reference to the caller's object could be gone by then.
platform::Routine ReconnectProxy::GoToReconnectSceneRoutine(Json lastRoll) {
    const std::string gameId = PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : "";
    std::string scene;
    // Both members are emptied before loading, so nothing of an earlier run is left in them when
    // no record is stored.
    _GameData = GameProxy::GameData{};
    _SlotModule_ResponseData = GameProxy::SlotModule_ResponseData{};
    GameProxy::LoadGameRecords(gameId, _GameData, _SlotModule_ResponseData);
    if (!_SlotModule_ResponseData.Response)
        _SlotModule_ResponseData.Response = std::make_shared<SlotModule_SlotsResponse>();
    // The stored main-game response is carried on, but the free-game and bonus responses start
    // empty whatever was loaded.
    _SlotModule_ResponseData.FreeGameResponse = std::make_shared<SlotModule_SlotsResponse>();
    _SlotModule_ResponseData.BonusGameResponse = std::make_shared<SlotModule::SlotModule_BonusResponse>();

    // The table must be there before the lookup. If the load failed, GameEntryOf answers null and
    // the player goes to the lobby. Nothing below suspends again, so the entry pointer holds to
    // the end.
    co_await GetDownloadGameNameParameter();
    const GameNameParameterInformation* E = GameEntryOf(gameId);
    if (!E || E->BundleName.empty()) {
        Debug::LogErrorFormat("[ReconnectProxy] the game {0} is not in the game name table; on to the lobby", gameId);
        _GoToScene.Invoke(kLobbyScene);
        co_return;
    }
    // Null is the ordinary case and passes silently; another non-object is logged and treated the
    // same. No roll is kept and the backend is not marked as reconnecting, so the scene opens as
    // for a new visit.
    if (!lastRoll.is_object()) {
        // The server keeps no spin of the seat: the main game starts fresh.
        if (!lastRoll.is_null()) Debug::LogError("[ReconnectProxy] a last roll that is no object is taken for none");
        _SlotModule_ResponseData.Response = std::make_shared<SlotModule_SlotsResponse>();
        GameProxy::SaveGameRecords(gameId, _GameData, _SlotModule_ResponseData);
        _GoToScene.Invoke(E->BundleName);
        co_return;
    }

    bool hasChooseScene = false;
    // The answer is one of "fg", "bg", "chooseFg", "chooseBg", "mg" and "done". The call also
    // fills _GameData and the main-game response, which are saved further down.
    const std::string result = RebuildResponse(lastRoll, gameId, hasChooseScene);
    if (result == "fg") {
        scene = E->FreeGameBundleName;
        // The choice scene is taken when the game names no free-game scene of its own; a named one
        // wins even with a choice open.
        if (hasChooseScene && scene.empty()) {
            scene = E->SelectFreeGameBundleName;
            _GameData.GoToChooseScene = true;
        }
    } else if (result == "bg") {
        // The bonus game's number is looked for in order: "selectType", then "clientScene" and
        // "gameNo" of the stored bonus record. For the last two the presence of the key decides,
        // so a null "clientScene" gives -1 and "gameNo" is not tried.
        int32_t gameNo = -1;
        if (ReconnectMember(lastRoll, "selectType")) {
            gameNo = ReconnectNumber(lastRoll, "selectType");
        } else if (const Json* record = ReconnectMember(lastRoll, "symbolRecord")) {
            if (const Json* bg = ReconnectMember(*record, "bg")) {
                if (bg->is_object() && bg->contains("clientScene"))
                    gameNo = ReconnectNumber(*bg, "clientScene");
                else if (bg->is_object() && bg->contains("gameNo"))
                    gameNo = ReconnectNumber(*bg, "gameNo");
            }
        }
        // The first entry with the number wins. Without a match the scene stays empty, and the
        // choice scene or the main scene is used.
        for (const auto& info : E->BonusGameBundleInfo) {
            if (info.Game_No == gameNo) {
                scene = info.GameBundleName;
                break;
            }
        }
        if (hasChooseScene && scene.empty()) {
            scene = E->SelectBonusGameBundleName;
            _GameData.GoToChooseScene = true;
        }
    } else if (result == "chooseFg") {
        if (!E->SelectFreeGameBundleName.empty()) {
            scene = E->SelectFreeGameBundleName;
            _GameData.GoToChooseScene = true;
        }
    } else if (result == "chooseBg") {
        if (!E->SelectBonusGameBundleName.empty()) {
            scene = E->SelectBonusGameBundleName;
            _GameData.GoToChooseScene = true;
        }
    }
    // The main scene serves "mg" and "done", and also a feature for which the table names no
    // scene.
    if (scene.empty()) scene = E->BundleName;

    // With nothing left to play, the response just rebuilt is thrown away so that the main game
    // starts clean. Otherwise the two flags mark a game in play; ShowReconnectPanel reads the
    // second and then skips its notice and its cleaning.
    if (result == "done") {
        _SlotModule_ResponseData.Response = std::make_shared<SlotModule_SlotsResponse>();
    } else {
        if (_ServerPlatformBackend) _ServerPlatformBackend->IsReconnect(true);
        _SlotModule_ResponseData.Response->IsInSloting = true;
        _SlotModule_ResponseData.Response->IsInFeatureGamePlayerState = true;
    }
    // Saved before the scene is invoked, because the next scene works from the stored records and
    // not from this object's members.
    GameProxy::SaveGameRecords(gameId, _GameData, _SlotModule_ResponseData);
    // the scene of the feature in play restores its state from the same last roll
    if (result != "done") KeepLastRoll(gameId, lastRoll);
    _GoToScene.Invoke(scene);
}

// Finds the step at which play stopped. It walks the script entries and their features from the
// stored indexes, compares them with the games left, and leaves DllIndex and
// FeatureGameResultIndex at the feature it settles on. When no feature matches, the counters alone
// decide.
std::string ReconnectProxy::RebuildResponse(const Json& lastRoll, const std::string& gameId, bool& _hasChooseScene) {
    // The counts left of free games (a) and bonus steps (b), then the two totals (c and d); any of
    // them can be -1.
    const int32_t a = ReconnectNumber(lastRoll, "fgRemainder");
    const int32_t b = ReconnectNumber(lastRoll, "bgRemainder");
    const int32_t c = ReconnectNumber(lastRoll, "fgTotalTimes");
    const int32_t d = ReconnectNumber(lastRoll, "bgTotalTimes");
    if (!_SlotModule_ResponseData.Response)
        _SlotModule_ResponseData.Response = std::make_shared<SlotModule_SlotsResponse>();
    SlotModule_SlotsResponse& R = *_SlotModule_ResponseData.Response;

    _GameData.FreeGameCurrentCount = 0;
    // the free games played: the difference of two 32-bit counts needs 33 bits, and one that 32 cannot
    // hold is no count (logged, none played)
    const int64_t played = static_cast<int64_t>(c) - a;
    if (played < INT32_MIN || played > INT32_MAX)
        Debug::LogError("ReconnectProxy: \"fgTotalTimes\" less \"fgRemainder\" is beyond 32 bits; none counted");
    // With "fgTotalTimes" 10 and "fgRemainder" 4 this stores 6, beside a current count of 0.
    _GameData.FreeGameTotalCount = played < INT32_MIN || played > INT32_MAX ? 0 : static_cast<int32_t>(played);
    _GameData.BonusGameCurrentCount = b;
    _GameData.BonusGameTotalCount = d;
    if (_ServerPlatformBackend) _ServerPlatformBackend->FgClientCurrentCount(a);
    _hasChooseScene = ReconnectMember(lastRoll, "choose") != nullptr;

    const GameNameParameterInformation* E = GameEntryOf(gameId);
    // A stored response that still has entries is trusted with its indexes. The script is read
    // from the last roll when there are none, something is left to play or choose, and the table
    // entry gives the window's size. Both indexes then go back to 0, as they counted in another
    // list.
    if (R.SCRIPT_DATA_ST.empty() && (b > 0 || _hasChooseScene || a >= 1) && E) {
        const Json* record = ReconnectMember(lastRoll, "symbolRecord");
        const Json* mg = record ? ReconnectMember(*record, "mg") : nullptr;
        if (const Json* script = mg ? ReconnectMember(*mg, "script") : nullptr) {
            if (auto entries = GetScriptData(*script, E->WindowColumnCount, E->WindowRowCount)) {
                R.SCRIPT_DATA_ST = std::move(*entries);
                R.DllIndex = 0;
                R.FeatureGameResultIndex = 0;
            }
        }
    }

    const std::string randType = AnswerValue::Read<std::string>(lastRoll, "randType").value_or("");
    const int32_t selectFeature = E ? E->SelectFreeGameFeatureIdx : 0;
    std::string name = "mg";
    // Starts at the stored entry, with a negative index taken as 0. An index past the end skips
    // the loop and leaves the name at "mg" for the counters below.
    for (size_t i = static_cast<size_t>(std::max(0, R.DllIndex)); i < R.SCRIPT_DATA_ST.size(); ++i) {
        const std::optional<int32_t> entry = AnswerValue::Fit<int32_t>(i);
        if (!entry) break;
        R.DllIndex = *entry;
        const auto& features = R.SCRIPT_DATA_ST[i].prize.featureGame;
        if (!features || features->empty()) continue;
        const auto& F = *features;
        // The results are rebuilt to match the features one for one, so the same index serves both
        // lists. Feature 1 is the free game and gets the free games left; the others start at 0.
        R.FeatureGameResult.assign(F.size(), SlotModule::SlotModule_FeatureGameResult{});
        for (size_t j = 0; j < F.size(); ++j) {
            R.FeatureGameResult[j].FeatureID = F[j].featureIdx;
            R.FeatureGameResult[j].PlayTimes = F[j].featureIdx == 1 ? a : 0;
        }
        for (size_t k = static_cast<size_t>(std::max(0, R.FeatureGameResultIndex)); k < F.size(); ++k) {
            const std::optional<int32_t> feature = AnswerValue::Fit<int32_t>(k);
            if (!feature) break;
            R.FeatureGameResultIndex = *feature;
            const int32_t e = F[k].featureIdx;
            bool leave = false;
            // Feature 1 needs free games left, a feature above 1 needs bonus steps left. With a =
            // 0, b = 2 and features 1 and 2, the first leaves "mg" and the second gives "bg".
            // Another or an absent randType matches neither branch, so the choice below or the
            // counters after the loop must decide.
            if (randType == "mg" || randType == "miniFg" || randType == "fg") {
                if (a >= 1 && e == 1) {
                    name = "fg";
                    leave = true;
                } else if (b > 0 && e > 1) {
                    name = "bg";
                    leave = true;
                } else {
                    name = "mg";
                }
            } else if (randType == "bg") {
                if (b > 0 && e > 1) {
                    name = "bg";
                    leave = true;
                } else if (a >= 1 && e == 1) {
                    name = "fg";
                    leave = true;
                } else {
                    name = "mg";
                }
            }
            // Leaves at once so that FeatureGameResultIndex still points at the matching feature.
            if (leave) break;
            // Reached with a choice open and no match so far. The free-game test comes first, so
            // feature 2 with a selectFeature of 1 still gives "chooseFg"; feature 2 with a
            // selectFeature of 0 gives "chooseBg".
            if (_hasChooseScene && name == "mg") {
                if (e == 1 || selectFeature == 1) {
                    R.FeatureGameResult[k].PlayTimes = a;
                    name = "chooseFg";
                    break;
                }
                if (e > 1 || selectFeature > 1) {
                    R.FeatureGameResult[k].PlayTimes = b;
                    name = "chooseBg";
                    break;
                }
            }
        }
        // A found step keeps both indexes where they are. Otherwise the next entry must be
        // searched from its first feature, since the stored feature index belongs to the entry it
        // started in.
        if (name != "mg") break;
        R.FeatureGameResultIndex = 0;
    }

    // Games are left but no entry accounted for them, for example because the stored script was
    // malformed. Free games go first: a = 3, b = 2 gives "fg", and a = 0, b = 2 gives "bg".
    if (name == "mg" && (a >= 1 || b > 0)) {
        // The result list can be empty here, so the index is checked before it is used; the name
        // is set in either case.
        const bool has =
            R.FeatureGameResultIndex >= 0 && static_cast<size_t>(R.FeatureGameResultIndex) < R.FeatureGameResult.size();
        if (a < 1) {
            if (has) R.FeatureGameResult[static_cast<size_t>(R.FeatureGameResultIndex)].PlayTimes = b;
            name = "bg";
        } else {
            if (has) {
                auto& result = R.FeatureGameResult[static_cast<size_t>(R.FeatureGameResultIndex)];
                result.FeatureID = 1;
                result.PlayTimes = a;
            }
            name = "fg";
        }
    }

    R._ResponseType = BackendType::Server;
    R.TotalScore = 0;
    // A missing or negative amount becomes 0.
    R.CurrentScore = std::max<double>(0, AnswerValue::Read<double>(lastRoll, "allTotalWin").value_or(0));
    R.Bet = std::max<double>(0, AnswerValue::Read<double>(lastRoll, "bet").value_or(0));
    // Both counters must really be 0: with either one absent it is -1, and the answer stays "mg",
    // which counts as a game in play.
    if (name == "mg" && a == 0 && b == 0) return "done";
    return name;
}

// Takes the list whole or not at all. Leaving out one bad entry would move the later ones up and
// make the stored entry index point at the wrong one. An empty list is valid and gives an empty
// result.
std::optional<std::vector<SlotModule::SCRIPT_DATA_ST>> ReconnectProxy::GetScriptData(const Json& listObj,
                                                                                     int32_t windowColumnCount,
                                                                                     int32_t windowRowCount) {
    if (!listObj.is_array()) {
        Debug::LogError("[ReconnectProxy] the stored script is no list; it is left out");
        return std::nullopt;
    }
    std::vector<SlotModule::SCRIPT_DATA_ST> out;
    for (const Json& item : listObj) {
        std::string error;
        auto entry = RandEngineProxy::StoredScriptEntry(item, windowColumnCount, windowRowCount, error);
        if (!entry) {
            Debug::LogError("[ReconnectProxy] a stored script entry is malformed (" + error +
                            "); the script is left out");
            return std::nullopt;
        }
        out.push_back(std::move(*entry));
    }
    return out;
}

// Parses and returns the prize and logs a fault; despite the name, nothing is stored here.
std::optional<SlotModule::PRIZE_DATA_ST> ReconnectProxy::SetCheckPrize(const Json& backDic) {
    std::string error;
    auto prize = RandEngineProxy::PrizeData(backDic, error);
    if (!prize) Debug::LogError("[ReconnectProxy] a stored prize is malformed: " + error);
    return prize;
}

// The order matters to listeners: the last roll first, then the initial window, then the choice
// step, and the symbol event once the window is set. The notice comes at the end and is also
// reached with a null roll.
void ReconnectProxy::GameLastSpin(const Json& Rpcresult) {
    // Only a last roll with content is handed on: the titles' restore steps read its keys.
    if (Rpcresult.is_object() && !Rpcresult.empty()) {
        _LastRollEvent.Invoke(Rpcresult);
        if (!RandEngineProxy::IsExist()) return;
        if (const Json* record = ReconnectMember(Rpcresult, "symbolRecord")) {
            const Json* mg = ReconnectMember(*record, "mg");
            // Symbols are required, attachments are an addition: JpToSymbolRank works on a copy,
            // so when it fails the plain symbols stay.
            auto ranksOf = [this](const Json* part, const char* symbols, const char* attach, int32_t type) {
                std::optional<std::vector<SlotModule_SymbolAndAttachementRank>> ranks;
                auto numbers = ReconnectNumbers(part ? ReconnectMember(*part, symbols) : nullptr);
                if (numbers) ranks = SlotModule_TransFormToSymbolRank(*numbers, type);
                if (ranks && _ShowAttach) {
                    // an empty attachment list is a window without attachments, not a short one
                    if (auto attached = ReconnectNumbers(part ? ReconnectMember(*part, attach) : nullptr);
                        attached && !attached->empty())
                        if (auto withAttach = JpToSymbolRank(*attached, *ranks, type)) ranks = std::move(withAttach);
                }
                return ranks;
            };
            // A feature scene also puts the main game's last window into the response, converted
            // with the main game's assets (type 1). When the window cannot be read, the response
            // keeps the one it has.
            auto mainGameWindow = [&] {
                if (!mg || !GameProxy::IsExist()) return;
                if (auto ranks = ranksOf(mg, "symbol", "attach", 1))
                    if (const auto& response = GameProxy::Instance()->SlotModule_Response())
                        response->WindowSymbolAndAttachementRanks = std::move(*ranks);
            };
            switch (RandEngineProxy::Instance()->GameSlotType()) {
                case SlotModule::SlotType::MainGame:
                    // The event is raised even when the window cannot be converted, with an empty
                    // list, so a listener has to accept one.
                    _WindowSymbolInitial.Invoke(ranksOf(mg, "symbol", "attach", 0)
                                                    .value_or(std::vector<SlotModule_SymbolAndAttachementRank>{}));
                    break;
                case SlotModule::SlotType::FreeGame: {
                    const Json* fg = ReconnectMember(*record, "fg");
                    _WindowSymbolInitial.Invoke(
                        ranksOf(fg, "symbol", "", 0).value_or(std::vector<SlotModule_SymbolAndAttachementRank>{}));
                    mainGameWindow();
                    break;
                }
                case SlotModule::SlotType::BonusGame: {
                    const Json* bg = ReconnectMember(*record, "bg");
                    _WindowSymbolInitial.Invoke(ranksOf(bg, "curRoll", "curRollType", 0)
                                                    .value_or(std::vector<SlotModule_SymbolAndAttachementRank>{}));
                    mainGameWindow();
                    break;
                }
                case SlotModule::SlotType::None:
                    break;
            }
        }
        // Setting the flag lets WaitReConnectFinish go on, whether it is already waiting or starts
        // later.
        if (GameProxy::IsExist() && GameProxy::Instance()->GoToChooseScene()) {
            ReConnectFinish = true;
            _ReBuildResponseEvent.Invoke(Rpcresult);
        }
        _SymbolInitialLastRollEvent.Invoke(Rpcresult);
    } else if (!Rpcresult.is_null()) {
        Debug::LogError("[ReconnectProxy] a last roll that is no object is taken for none");
    }
    ShowReconnectPanel(Rpcresult);
}

// Shows the last win to a player who came back to the main game. _ReconnectAlertFinish starts
// false and turns true at once when there is nothing to confirm, otherwise when the dialog is
// confirmed.
void ReconnectProxy::ShowReconnectPanel(const Json& Rpcresult) {
    _ReconnectAlertFinish = false;
    const bool inFeature = GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response() &&
                           GameProxy::Instance()->SlotModule_Response()->IsInFeatureGamePlayerState;
    const bool mainGame =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    const std::optional<double> win = AnswerValue::Read<double>(Rpcresult, "allTotalWin");
    // Leaving here also skips the cleaning at the end, so the records of a feature in play
    // survive.
    if (inFeature || !_ServerPlatformBackend || !_ServerPlatformBackend->IsReconnect() || !mainGame || !win) {
        _ReconnectAlertFinish = true;
        return;
    }
    _ShowReconnectProxyEvent.Invoke();
    if (*win > 0 && WindowManager::IsExist()) {
        std::string text = MultilanguageManager::GetMultiLanguageData("lastSpinScore");
        static constexpr std::string_view kLastSpin = "{last_spin}";
        // The text's own placeholder is swapped for a format item, which Format fills with the
        // win, grouped by the player's culture and without decimals: 12500 reads "12,500" in US
        // English. A text without the placeholder is shown as it is.
        if (size_t at = text.find(kLastSpin); at != std::string::npos) text.replace(at, kLastSpin.size(), " {0:N0} ");
        // The dialog can outlast this object, so the callback tests its reference before it sets
        // the flag.
        platform::Ref<ReconnectProxy> self = this;
        WindowManager::Instance()->Alert(platform::Format(platform::CultureInfo::CurrentCulture(), text, *win),
                                         MultilanguageManager::GetMultiLanguageData("confirm"), [self] {
                                             if (self) self->_ReconnectAlertFinish = true;
                                         });
    } else {
        _ReconnectAlertFinish = true;
    }
    // Runs as soon as the dialog is open, without waiting for the confirmation. The win was read
    // beforehand, so the cleaning does not touch it.
    _ServerPlatformBackend->SetGameDataRecord(*win);
    if (GameProxy::IsExist()) GameProxy::Instance()->SlotModule_CleanGameData();
    _ServerPlatformBackend->ClearSimpleData();
}

// Without a pending choice the feature is played at once with the given response. With one, the
// entry event is raised and the scene change waits for the last roll.
void ReconnectProxy::ComeBackToSelectScene(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!GameProxy::IsExist() || !GameProxy::Instance()->GoToChooseScene()) {
        _OnFeatureGamePlay.Invoke(response);
        return;
    }
    _GameEntryEvent.Invoke();
    StartCoroutine(WaitReConnectFinish());
}

// Looks at the flag once a frame, and does not wait when GameLastSpin came first. Both flags are
// cleared afterwards, so the next call of ComeBackToSelectScene takes the direct way.
platform::Routine ReconnectProxy::WaitReConnectFinish() {
    while (!ReConnectFinish) co_await platform::NextFrame{};
    _ToSceneEvent.Invoke();
    ReConnectFinish = false;
    if (GameProxy::IsExist()) GameProxy::Instance()->GoToChooseScene(false);
}

// ---- symbol conversions ----

const SlotModule::SlotModule_SymbolRankParameter* ReconnectProxy::SymbolRanksOf(int32_t type) const {
    // The pointer is borrowed: the asset stays owned by this object or by the engine proxy. Null
    // means the asset is not set, and callers answer with nothing.
    if (type == 1) return _MainGameSlotModule_SymbolRankParameter.get();
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->_SymbolRankParameter.get() : nullptr;
}

const SlotModule::SlotModule_SlotsMachineParameter* ReconnectProxy::MachineOf(int32_t type) const {
    if (type == 1) return _MainGameSlotModule_SlotsMachineParameter.get();
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter.get() : nullptr;
}

// Turns a window stored row by row into the column-by-column order of the reels, sized by the
// machine that `type` selects.
std::optional<std::vector<int32_t>> ReconnectProxy::TransportArray(const std::vector<int32_t>& array,
                                                                   int32_t type) const {
    const auto* machine = MachineOf(type);
    if (!machine) return std::nullopt;
    const size_t rows = machine->WindowRowCount(), cols = machine->WindowColumnCount();
    const std::optional<size_t> cells = machine->WindowCellCount();
    // A window shorter than the machine's is no window of it.
    if (rows == 0 || cols == 0 || !cells || array.size() < *cells) {
        Debug::LogError("[ReconnectProxy] the last window is shorter than the machine's; it is left out");
        return std::nullopt;
    }
    std::vector<int32_t> out;
    out.reserve(*cells);
    // In a window of 5 columns by 3 rows, output 1 (column 0, row 1) is read from index 5, and
    // output 3 (column 1, row 0) from index 1.
    for (size_t i = 0; i < cols; ++i)
        for (size_t j = 0; j < rows; ++j) out.push_back(array[i + j * cols]);
    return out;
}

std::optional<std::vector<SlotModule_SymbolAndAttachementRank>> ReconnectProxy::SlotModule_TransFormToSymbolRank(
    const std::vector<int32_t>& Array, int32_t type) const {
    const auto* table = SymbolRanksOf(type);
    if (!table) return std::nullopt;
    auto numbers = TransportArray(Array, type);
    if (!numbers) return std::nullopt;
    std::vector<SlotModule_SymbolAndAttachementRank> out;
    // The attachment is left at its default rank until JpToSymbolRank fills it in.
    for (int32_t n : *numbers) out.push_back({table->RankOf(n), SlotModule::SlotModule_SymbolRank{}});
    return out;
}

// Adds attachments to symbols that are already converted. `type` selects the window's size only;
// the rank table is the engine's attachment table for both types.
std::optional<std::vector<SlotModule_SymbolAndAttachementRank>> ReconnectProxy::JpToSymbolRank(
    const std::vector<int32_t>& Array, std::vector<SlotModule_SymbolAndAttachementRank> Ranks, int32_t type) const {
    const auto* table =
        RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->_AttachSymbolRankParameter.get() : nullptr;
    auto numbers = TransportArray(Array, type);
    if (!table || !numbers) return std::nullopt;
    // Both lists are in column order here, so equal indexes mean the same cell.
    for (size_t i = 0; i < numbers->size() && i < Ranks.size(); ++i) {
        SlotModule::SlotModule_SymbolRank rank = table->RankOf((*numbers)[i]);
        // The rank Zero is written as the default rank, the same value a cell has before any
        // attachment is set.
        Ranks[i].AttachementRank =
            rank == SlotModule::SlotModule_SymbolRank::Zero ? SlotModule::SlotModule_SymbolRank{} : rank;
    }
    return Ranks;
}

// ---- the game name table ----

const GameNameParameterInformation* ReconnectProxy::GameEntryOf(const std::string& gameId) const {
    if (!_GameNameParameter) return nullptr;
    // The first entry with the id wins. The returned pointer belongs to the table, which is not
    // loaded again once it is set.
    for (const auto& entry : _GameNameParameter->GameNameParameterInformation())
        if (entry.GameId == gameId) return &entry;
    return nullptr;
}

// Loads the name table once; later calls return at once. After a failure the member stays null, so
// the next call tries again.
platform::Routine ReconnectProxy::GetDownloadGameNameParameter() {
    if (_GameNameParameter) co_return;
    auto load = platform::Addressables::LoadAssetAsync<platform::ParameterAsset>(kGameNameAddress);
    // The handle is captured by value, so the condition has its own copy to ask while the routine
    // is suspended.
    co_await platform::WaitUntil{[load] { return load.IsDone(); }};
    std::shared_ptr<platform::ParameterAsset> asset = load.Result();
    if (load.Status() == platform::AsyncOperationStatus::Succeeded && asset) {
        // The data is copied into a table of our own and assigned when filled, so the table does
        // not depend on the asset released below.
        auto table = std::make_shared<GameNameParameter>();
        platform::FromJsonOverwrite(asset->data(), *table);
        _GameNameParameter = std::move(table);
    } else {
        Debug::LogError("[LogError] DownloadError Name = gamenameparameter");
    }
    load.Release();
}
