/*
 * Asks the server for a seat at a machine and, once it is granted, records the seat and raises the
 * event that leads into the title's scene. The entry points parse their text and meet in the
 * four-argument Entry, which lets one request run at a time under _IsSlotMacEntry. AwaitEntry
 * passes the outcome to OnEntryAnswer or OnEntryError. ReadSeatAnswer fills a SeatAnswer, and the
 * two Write methods copy it into SlotMachineProxy and PlayerProxy. MachineChange uses the same
 * parsing, reading, writing and prompting steps for its own request.
 */
#include "hall/MachineEntry.h"

#include <optional>
#include <vector>

#include "content/I18n.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/LobbyMiddleLayout.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "net/http/SafeEndPoint.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Numbers.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

// Empty parts are kept, since callers tell forms apart by the count: "7/9001/0/" gives "7",
// "9001", "0" and "". An empty text gives one empty part, so the result is never empty.
std::vector<std::string> MachineEntrySplit(const std::string& text, char by = '/') {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// Digits with an optional leading "-" and nothing else, within 32 bits.
std::optional<int32_t> MachineEntryNumber(const std::string& text) {
    // Skips the sign, so "-5" is accepted while "-" and "" fail for having no digits. "+5" and "
    // 5" fail on their first character.
    size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos) return std::nullopt;
    int32_t value = 0;
    // Catches digits that do not fit: "2147483648" passes the character test but is one above the
    // largest value.
    if (!platform::TryParseInt32(text, value)) return std::nullopt;
    return value;
}

// Makes one pass from left to right, resuming where the match was cut out. A match formed with
// text before that point stays: removing "ab" from "aabb" leaves "ab". The text to remove must not
// be empty, because an empty match would never advance.
std::string MachineEntryRemoveAll(std::string text, const std::string& what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
    return text;
}

int32_t MachineEntryCurrentRoom() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Room : 0;
}

}  // namespace

// ---- entries ----

std::vector<std::string> MachineEntry::SplitRoot(const std::string& root, char by) {
    return MachineEntrySplit(root, by);
}

std::optional<int32_t> MachineEntry::WholeNumber(const std::string& text) {
    return MachineEntryNumber(text);
}

void MachineEntry::Entry(int32_t machineIndex, const std::string& gameID) {
    Entry(machineIndex, gameID, MachineEntryCurrentRoom(), "");
}

void MachineEntry::SpecifyEntry(const std::string& root) {
    const std::vector<std::string> parts = MachineEntrySplit(root);
    std::optional<int32_t> number = parts.size() >= 4 ? MachineEntryNumber(parts[0]) : std::nullopt;
    std::optional<int32_t> room = parts.size() >= 4 ? MachineEntryNumber(parts[2]) : std::nullopt;
    // The game id is required even when a group is given, although EntryQuery then sends the group
    // alone.
    if (!number || !room || parts[1].empty()) {
        Debug::LogErrorFormat("[MachineEntry] SpecifyEntry: {0} is not number/gameId/room/group", root);
        return;
    }
    Entry(*number, parts[1], *room, parts[3]);
}

void MachineEntry::RandomEntry(const std::string& root) {
    const std::vector<std::string> parts = MachineEntrySplit(root);
    // Without a slash the whole root is the game id, in the player's current room. An empty root
    // gets through as well, and EntryQuery then fills in the current game.
    if (parts.size() < 2) {
        Entry(-1, root, MachineEntryCurrentRoom(), "");
        return;
    }
    // "9001/2" asks for room 2; "9001/" has an empty room part and is logged, not read as the
    // current room.
    std::optional<int32_t> room = MachineEntryNumber(parts[1]);
    if (!room || parts[0].empty()) {
        Debug::LogErrorFormat("[MachineEntry] RandomEntry: {0} is not gameId/room", root);
        return;
    }
    Entry(-1, parts[0], *room, "");
}

platform::Json MachineEntry::EntryQuery(int32_t machineIndex, const std::string& gameId, int32_t betLevel,
                                        const std::string& groupId) const {
    platform::Json query = platform::Json::object();
    // A group replaces the other keys, so the number, game and room passed with it are not sent.
    if (!groupId.empty()) {
        query["group"] = groupId;
        return query;
    }
    std::string game = gameId;
    if (game.empty() && PlayerProxy::IsExist()) game = PlayerProxy::Instance()->GetPlayerMachineInfo().GameId;
    query["gameId"] = game;
    query["room"] = betLevel;
    // Without slotMacNumber the request names no machine; this is how RandomEntry's -1 travels.
    if (machineIndex > 0) query["slotMacNumber"] = machineIndex;
    return query;
}

platform::Json MachineEntry::EntryBody() const {
    std::string status = PlayerProxy::IsExist() ? PlayerProxy::Instance()->onlineStatus() : "";
    platform::Json body = platform::Json::object();
    // True for a status other than empty, "lobby" or "offline". Without a PlayerProxy the status
    // is empty, which gives false.
    body["reconnect"] = !(status.empty() || status == "lobby" || status == "offline");
    return body;
}

bool MachineEntry::Entry(int32_t machineIndex, const std::string& gameID, int32_t betLevel,
                         const std::string& groupId) {
    // False means that this call sent nothing; true means only that the request went out, since
    // the seat is decided later in OnEntryAnswer.
    if (_IsSlotMacEntry) return false;
    // Set before _OnEntry is raised, so a listener that calls Entry again is turned away.
    _IsSlotMacEntry = true;
    _OnEntry.Invoke();
    platform::Json query = EntryQuery(machineIndex, gameID, betLevel, groupId);
    // Kept for OnEntryError, which names the game in its limit event. An entry by group has no
    // gameId in its query, so this is empty then.
    enteringGameId_ = query.contains("gameId") ? query["gameId"].get<std::string>() : "";
    auto exchange = RpcExchange::Send(_rpcRequester.get(), kEntryPath, "POST", EntryBody(), query);
    if (exchange->end == RpcExchange::End::Refused) {
        // A busy requester, or none: the entry is over before it began.
        Debug::LogError("[MachineEntry] the entry request could not be sent");
        _IsSlotMacEntry = false;
        return false;
    }
    StartCoroutine(AwaitEntry(std::move(exchange), groupId));
    return true;
}

// Both parameters are held by value because the coroutine goes on after Entry has returned.
platform::Routine MachineEntry::AwaitEntry(std::shared_ptr<RpcExchange> exchange, std::string groupId) {
    co_await exchange->Ended();
    switch (exchange->end) {
        case RpcExchange::End::Answer:
            OnEntryAnswer(exchange->answer, groupId);
            break;
        case RpcExchange::End::Error:
            OnEntryError(exchange->error);
            break;
        default:
            // Taken by the request layer (an alert, the error scene): neither handler runs.
            _IsSlotMacEntry = false;
            break;
    }
}

void MachineEntry::EnteringFromGame(const std::string& gameId) {
    // A missing parameter table or a game without a bundle leaves this empty, and no event is
    // raised.
    const std::string bundle = _GameNameParameter ? _GameNameParameter->GetGameBundle(gameId) : "";
    if (!bundle.empty()) _enteringFromGame.Invoke(bundle);
}

bool MachineEntry::IsAllowedEndPoint(const std::string& address) {
    return SafeEndPoint::IsAllowed(address);
}

// ---- answers ----

bool MachineEntry::ReadSeatAnswer(const platform::Json& answer, const GameNameParameter* games, SeatAnswer& seat) {
    // The servers put the seat's keys in the answer's "data"; an answer that carries them at its top
    // level is read there.
    const platform::Json* source = &answer;
    // "data" is chosen only if it is an object that holds slotMac; otherwise the top level is
    // searched, and the check below rejects it if slotMac is missing there too.
    if (auto data = answer.find("data"); data != answer.end() && data->is_object() && data->contains("slotMac"))
        source = &*data;
    // Everything is checked before anything is written: a half-written machine would send the next scene
    // to a machine that does not exist.
    auto slotMac = source->is_object() ? source->find("slotMac") : source->end();
    if (!source->is_object() || slotMac == source->end() || !slotMac->is_object()) {
        Debug::LogError("[MachineEntry] the seat answer has no slotMac");
        return false;
    }
    // Points into the caller's answer instead of copying it, so the seat's source is valid only as
    // long as that answer lives.
    seat.source = source;
    // Emptied first so that a reused seat cannot pass the check below with an earlier game's id.
    seat.gameId.clear();
    // The id may arrive as a number or as text; the integer 9001 becomes "9001", the form the
    // bundle lookup takes.
    if (auto id = slotMac->find("gameId"); id != slotMac->end() && id->is_number_integer())
        seat.gameId = AnswerValueNumberText(*id);
    else
        AnswerValue::Keep(*slotMac, "gameId", seat.gameId);
    // Kept optional so that a missing value differs from 0: room 0 is a valid room, no room is a
    // failure.
    std::optional<int32_t> room = AnswerValue::Read<int32_t>(*slotMac, "room");
    std::optional<int32_t> number = AnswerValue::Read<int32_t>(*slotMac, "number");
    seat.endPoint = AnswerValue::Read<std::string>(*source, "gameEndPoint").value_or("");
    seat.bundle = games ? games->GetGameBundle(seat.gameId) : "";
    // On failure the id, end point and bundle may already be in the seat, so callers must drop it
    // when false comes back. A null table of games also ends here, through the empty bundle.
    if (seat.gameId.empty() || !room || !number || seat.bundle.empty() || !IsAllowedEndPoint(seat.endPoint)) {
        Debug::LogErrorFormat("[MachineEntry] the seat answer cannot seat the player in game {0}", seat.gameId);
        return false;
    }
    seat.room = *room;
    seat.number = *number;
    seat.group.clear();
    AnswerValue::Keep(*slotMac, "groupId", seat.group);
    seat.showFreeSpinBook = AnswerValue::Read<bool>(*source, "showFreeSpinBook").value_or(false);
    // -1 stands for an amount the answer does not carry, which keeps it apart from a jackpot of 0.
    seat.jpDiamonds = AnswerValue::Read<int64_t>(*slotMac, "jpDiamonds").value_or(-1);
    seat.jpDiamondsBase = AnswerValue::Read<int64_t>(*slotMac, "jpDiamondsBase").value_or(-1);
    seat.payTable.clear();
    // Entries that are not text are skipped, so later pages move up and positions may differ from
    // those in the answer.
    if (auto table = source->find("payTable"); table != source->end() && table->is_array())
        for (const auto& page : *table)
            if (page.is_string()) seat.payTable.push_back(page.get<std::string>());
    return true;
}

void MachineEntry::WriteEnteredMachine(const SeatAnswer& seat) {
    if (SlotMachineProxy::IsExist()) {
        ::SlotMachineData machine;
        machine.slotMacNumber = seat.number;
        machine.slotMacGroup = seat.group;
        machine.room = seat.room;
        machine.gameId = seat.gameId;
        SlotMachineProxy::Instance()->SlotMachineData(machine);
    }
}

// The group is a parameter of its own because the callers differ: an entry passes the group it
// asked for, a change the one in the answer.
void MachineEntry::WriteSeatState(const SeatAnswer& seat, const std::string& playerGroup) {
    if (PlayerProxy::IsExist()) {
        PlayerProxy* player = PlayerProxy::Instance();
        // A reference, so the assignments below write into the proxy's own record.
        auto& info = player->GetPlayerMachineInfo();
        info.Number = seat.number;
        info.GroupId = playerGroup;
        player->BetLevel(seat.room);  // through its setter, so that its listeners hear of it
        info.GameId = seat.gameId;
        player->GameEndPoint(seat.endPoint);
        player->ShowFreeSpinBook(seat.showFreeSpinBook);
    }
    if (SlotMachineProxy::IsExist()) {
        ::DiamondJackpotData jackpot;
        jackpot.jpDiamonds = seat.jpDiamonds;
        jackpot.jpDiamondsBase = seat.jpDiamondsBase;
        SlotMachineProxy::Instance()->DiamondJackpotData(jackpot);
    }
    if (PlayerProxy::IsExist()) {
        // Must come before the save below, which is the last step so that it covers the fields set
        // above as well.
        PlayerProxy::Instance()->GetPlayerMachineInfo().paytableUrl = seat.payTable;
        // The title's scene makes a player state of its own from what is stored.
        PlayerProxy::Instance()->SaveDataImmediate();
    }
}

bool MachineEntry::OnEntryAnswer(const platform::Json& answer, const std::string& groupId) {
    // Cleared on arrival, so a rejected answer does not block later entries. Nothing has been
    // written when ReadSeatAnswer returns false.
    _IsSlotMacEntry = false;
    SeatAnswer seat;
    if (!ReadSeatAnswer(answer, _GameNameParameter.get(), seat)) return false;
    WriteEnteredMachine(seat);
    // the machine's last roll, for the title scene to restore from
    if (auto lastRoll = seat.source->find("lastRoll"); lastRoll != seat.source->end())
        ReconnectProxy::KeepLastRoll(seat.gameId, *lastRoll);
    else
        ReconnectProxy::KeepLastRoll(seat.gameId, platform::Json());
    // the seat's group is what the entry asked for: empty for entries by number or random
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->GetGameType(0);
    WriteSeatState(seat, groupId);

    // The scene being left selects the event. With no active scene the name is empty and the last
    // branch runs, which looks the bundle up again by game id.
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    const std::string scene = active ? active->name() : "";
    if (scene == "Lobby")
        _enteringFromLobby.Invoke(seat.bundle);
    else if (scene == "LuckyWheel")
        _enteringFromLuckyWheel.Invoke(seat.bundle);
    else if (scene == "Boot")
        _enteringFromBoot.Invoke(seat.bundle);
    else
        EnteringFromGame(seat.gameId);
    return true;
}

// The _enterError listeners hear of every error, including the locks that are shown without a
// prompt. They run before the flag is cleared, so an Entry called from one of them returns false.
void MachineEntry::OnEntryError(const ErrorInfo& error) {
    _enterError.Invoke(error);
    _IsSlotMacEntry = false;
    // A lock while the lobby's game list shows a limited game: the game list shows the game's own limit
    // effect instead of a prompt.
    if (error.Code == kLevelLockCode && LobbyMiddleLayout::IsExist() &&
        LobbyMiddleLayout::Instance()->CurrentGameLimitedObjectControl()) {
        _enterGameLimitError.Invoke(enteringGameId_);
        return;
    }
    PromptRefusal(error);
}

void MachineEntry::PromptRefusal(const ErrorInfo& error) {
    if (!WindowManager::IsExist()) return;
    if (error.Code == kLevelLockCode) {
        // Takes the code out of the text, so the player sees only what surrounds it.
        const std::string rest = MachineEntryRemoveAll(error.Message, kLevelLockCode);
        const bool level =
            error.Message.find("LV") != std::string::npos || error.Message.find("Lv") != std::string::npos;
        // A message with "LV" or "Lv" is treated as a level lock, and its remaining text is put
        // into the "levelLockInfo" sentence. Another spelling, such as "lv", does not match, and
        // the remaining text is shown as it is.
        WindowManager::Instance()->Prompt(level ? Mgl::I18n::Instance().__("levelLockInfo", {platform::Json(rest)})
                                                : rest);
        return;
    }
    // Other refusals show the server's message unchanged; an empty one opens no prompt.
    if (!error.Message.empty()) WindowManager::Instance()->Prompt(error.Message);
}
