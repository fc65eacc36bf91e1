/*
 * Turns the wish to enter a fish game's room into one server request, and the answer into a seated
 * player and a scene to load. RandomEntryByRoot and SpecifyEntry parse their text and hand over to
 * Entry, which holds _IsFishMacEntry while the request runs. EntryAnswer checks the address, room,
 * seat and ratio, fills the player's record and raises the entering event that fits the active
 * scene. Failures go through EntryError, which picks a prompt or the level limit event.
 * CheckReconnect starts the same path from the player's online status.
 */
#include "fish/net/FishMachineEntry.h"

#include <exception>

#include "content/MultilanguageManager.h"
#include "foundation/assets/GameType.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "lobby/LobbyMiddleLayout.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/SafeEndPoint.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

using J = JsonValueCheck;

// A whole decimal number of 32 bits, else none.
bool FishEntryParseInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    // A lone "-" has a sign but no digits; the size test below refuses it.
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value never passes 2147483647 * 10 + 9 and a text of any
        // length cannot overflow the 64 bits.
        if (value > 2147483647LL) return false;
    }
    out = static_cast<int32_t>(text[0] == '-' ? -value : value);
    return true;
}

// Callers may pass a server message as it came: an empty one opens no prompt.
void FishEntryPrompt(const std::string& text) {
    if (!text.empty() && WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

}  // namespace

// "9101/3" gives game "9101" and room 3. Without a slash the whole text is the game, and the room
// stays -1, which Entry replaces with the player's current room.
void FishMachineEntry::RandomEntryByRoot(const std::string& root) {
    size_t slash = root.find('/');
    std::string gameId = root.substr(0, slash);
    int32_t betLevel = -1;
    if (slash != std::string::npos && !FishEntryParseInt(root.substr(slash + 1), betLevel)) {
        Debug::LogError("FishMachineEntry: the room of " + root + " is not a number");
        return;
    }
    Entry(gameId, betLevel);
}

// Unlike the slash form, the room is required here. In "9101_5_t9_2" the underscores stand at 4
// and 6, so the room text is the one character between them, "5".
void FishMachineEntry::SpecifyEntry(const std::string& root) {
    size_t underscore = root.find('_');
    int32_t betLevel = -1;
    // "game_room", or a profile's "game_room_table_seat", whose table and seat the entry does not take
    const size_t roomEnd = underscore == std::string::npos ? std::string::npos : root.find('_', underscore + 1);
    // An underscore at 0 means an empty game id. It is refused here because Entry would fill an
    // empty id with the player's current game.
    if (underscore == std::string::npos || underscore == 0 ||
        !FishEntryParseInt(
            root.substr(underscore + 1, roomEnd == std::string::npos ? std::string::npos : roomEnd - underscore - 1),
            betLevel)) {
        Debug::LogError("FishMachineEntry: " + root + " names no game and room");
        return;
    }
    Entry(root.substr(0, underscore), betLevel);
}

void FishMachineEntry::Entry(const std::string& tableId, int32_t seatNumber, const std::string& gameID,
                             int32_t betLevel) {
    (void)tableId;
    (void)seatNumber;
    // The flag is set before _OnEntry is raised, so a listener that calls Entry again returns here
    // and sends no second request.
    if (_IsFishMacEntry) return;
    _IsFishMacEntry = true;
    _OnEntry.Invoke();

    std::string gameId = gameID;
    int32_t room = betLevel;
    bool reconnect = false;
    // Only gaps are filled from the player: an empty game id and a negative room. A status such as
    // "9101_3" makes this a reconnect; an empty one, "lobby" and "offline" do not.
    if (PlayerProxy::IsExist()) {
        PlayerProxy* player = PlayerProxy::Instance();
        if (gameId.empty()) gameId = player->GetPlayerMachineInfo().GameId;
        if (room < 0) room = player->Room();
        const std::string& status = player->onlineStatus();
        reconnect = !status.empty() && status != "lobby" && status != "offline";
    }
    if (!_rpcRequester) {
        Debug::LogError("FishMachineEntry: no requester");
        // Given back by hand, since no callback will run; otherwise each later call would stop at
        // the guard above.
        _IsFishMacEntry = false;
        return;
    }
    const char* path = SceneCheck::CheckInSlotGame() ? kChangeMacPath : kEntryPath;
    // The callbacks can run after Entry has returned, so each tests this reference before it
    // touches the component.
    platform::Ref<FishMachineEntry> self(this);
    RpcExchange::SendReleasing(
        _rpcRequester.get(), path, "POST", platform::Json{{"reconnect", reconnect}},
        platform::Json{{"gameId", gameId}, {"room", room}},
        [self](const platform::Json& answer) {
            if (self) self->EntryAnswer(answer);
        },
        [self, gameId](const ErrorInfo& error) {
            // An error carries no table to read the game from, so the id that was asked for
            // travels with the callback.
            if (self) self->EntryError(error, gameId);
        },
        // refused or settled without an answer: nothing was entered, and the next tap may try again
        [self] {
            Debug::LogError("FishMachineEntry: the entry ended without an answer");
            if (self) self->_IsFishMacEntry = false;
        });
}

// Clearing the flag first lets every early return below leave the entry free for another try.
void FishMachineEntry::EntryAnswer(const platform::Json& answer) {
    _IsFishMacEntry = false;
    // The table may sit under "data" or in the answer itself; an answer without a "data" object is
    // read directly.
    const platform::Json& data =
        answer.is_object() && answer.contains("data") && answer["data"].is_object() ? answer["data"] : answer;
    // Declared outside the try block because the choice of scene after it needs the id.
    std::string gameId;
    try {
        std::string endPoint = J::GetString(data, "gameEndPoint");
        auto table = J::GetDictionary<std::string, platform::Json>(data, "fishTable");
        if (!table) {
            Debug::LogError("FishMachineEntry: an entry answer without its table");
            return;
        }
        gameId = J::GetString(*table, "gameId");
        // the table's bearer and the game token go only to a game server that the address check lets through
        if (!SafeEndPoint::IsAllowed(endPoint)) {
            Debug::LogError("FishMachineEntry: the entry's game server address is refused; nothing is entered");
            ErrorInfo refused;
            // With a code other than "034", EntryError takes its plain branch and prompts the
            // message.
            refused.Code = "0";
            refused.Message = SafeEndPoint::kRefusedMessage;
            EntryError(refused, gameId);
            return;
        }
        // the table seats the player only with its room, seat and ratio
        const std::optional<int32_t> room = AnswerValue::Read<int32_t>(*table, "room");
        const std::optional<int32_t> seatNumber = AnswerValue::Read<int32_t>(*table, "seatNumber");
        const std::optional<double> tableRatio = AnswerValue::Read<double>(*table, "tableRatio");
        if (!room || !seatNumber || !tableRatio) {
            Debug::LogError("FishMachineEntry: an entry answer whose table's room, seat or ratio does not read");
            return;
        }
        if (PlayerProxy::IsExist()) {
            PlayerProxy* player = PlayerProxy::Instance();
            PlayerProxy::PlayerMachineInfo& machine = player->GetPlayerMachineInfo();
            // Called with an argument, this stores the type; CheckReconnect later reads it to tell
            // a fish status from others.
            player->GetGameType(static_cast<int32_t>(GameType::FishGame));
            machine.Number = 0;
            machine.GroupId = J::GetString(*table, "id");
            // Room() returns this value afterwards, so a later entry without a room comes back to
            // the same one.
            player->BetLevel(*room);
            machine.GameId = gameId;
            machine.TableId = J::GetString(*table, "tableId");
            machine.SeatNumber = *seatNumber;
            machine.TableRatio = *tableRatio;
            player->GameEndPoint(endPoint);
            player->ShowFreeSpinBook(false);
            // Emptied first, so an answer without "payTable" does not keep the pages of the
            // previous game.
            machine.paytableUrl.clear();
            // the slot machine the player came from is left behind with the table
            if (SlotMachineProxy::IsExist()) SlotMachineProxy::Instance()->ClearData();
            if (auto urls = J::GetArray<std::string>(data, "payTable")) machine.paytableUrl = *urls;
        }
    } catch (const std::exception& e) {
        Debug::LogError(platform::Format("FishMachineEntry: an unreadable entry answer: {0}", e.what()));
        return;
    }
    std::string bundle = BundleOf(gameId);
    // A game without a bundle has no scene to name, so no entering event is raised.
    if (bundle.empty()) return;
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    // Without an active scene the name is empty and the last branch applies, as it does for a
    // scene not listed here.
    std::string sceneName = active ? active->name() : std::string();
    if (sceneName == "Lobby") {
        _enteringFromLobby.Invoke(bundle);
    } else if (sceneName == "LuckyWheel") {
        _enteringFromLuckyWheel.Invoke(bundle);
    } else if (sceneName == "Boot") {
        _enteringFromBoot.Invoke(bundle);
    } else {
        EnteringFromGame(gameId);
    }
}

// For a failed request the listeners of _enterError run while the flag is still set, so a retry
// from inside a listener is ignored.
void FishMachineEntry::EntryError(const ErrorInfo& error, const std::string& gameId) {
    _enterError.Invoke(error);
    _IsFishMacEntry = false;
    if (error.Code != "034") {
        FishEntryPrompt(error.Message);
        return;
    }
    // When the lobby holds a marker for the limited game, the event replaces the prompt.
    if (LobbyMiddleLayout::IsExist() && LobbyMiddleLayout::Instance()->CurrentGameLimitedObjectControl()) {
        _enterGameLimitError.Invoke(gameId);
        return;
    }
    std::string message = error.Message;
    // Erasing moves the rest of the text to the same position, so the search goes on from there.
    // "034 LV 20" becomes " LV 20", with its leading space.
    for (size_t at = message.find("034"); at != std::string::npos; at = message.find("034", at)) message.erase(at, 3);
    if (message.find("LV") != std::string::npos || message.find("Lv") != std::string::npos) {
        // The text table is data: a text that is no valid format shows the server's message instead.
        std::string text = message;
        // With the text "Unlocks at {0}" the message " LV 20" shows as "Unlocks at  LV 20".
        try {
            text = platform::Format(MultilanguageManager::GetMultiLanguageData("levelLockInfo"), message);
        } catch (const std::exception& e) {
            Debug::LogError(platform::Format("FishMachineEntry: levelLockInfo is no format: {0}", e.what()));
        }
        FishEntryPrompt(text);
    } else {
        FishEntryPrompt(message);
    }
}

void FishMachineEntry::EnteringFromGame(const std::string& gameId) {
    std::string bundle = BundleOf(gameId);
    if (!bundle.empty()) _enteringFromGame.Invoke(bundle);
}

// Without a name table the result is empty, which callers treat like an unknown game.
std::string FishMachineEntry::BundleOf(const std::string& gameId) const {
    return _GameNameParameter ? _GameNameParameter->GetGameBundle(gameId) : std::string();
}

// A status without an underscore is logged and dropped by SpecifyEntry, so only the form
// "game_room" leads to a request.
void FishReconnectProxy::CheckReconnect() {
    if (!PlayerProxy::IsExist() || !_FishMachineEntry) return;
    PlayerProxy* player = PlayerProxy::Instance();
    const std::string& status = player->onlineStatus();
    if (status.empty() || player->GetGameType() != static_cast<int32_t>(GameType::FishGame)) return;
    _FishMachineEntry->SpecifyEntry(status);
}
