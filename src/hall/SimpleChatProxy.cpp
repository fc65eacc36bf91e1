/*
 * Loads the dart board and players of the player's machine, sends emojis, and passes answers and
 * realtime messages on through events. A request has two halves: one method builds the query and
 * sends it, then a coroutine waits for the exchange to end and handles the outcome. The dart board
 * answer is split between DartBoardProxy and InitialSimpleChat, which announces the topic and the
 * seat list. _dartInfoAsked is true only while that request is under way.
 */
#include "hall/SimpleChatProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "services/FirebaseAnalyticsManager.h"

// ---- emojis ----

bool SimpleChatProxy::SendSimpleEmoji(const EmojiKeyInfo& key) {
    if (!PlayerProxy::IsExist()) return false;
    PlayerProxy* player = PlayerProxy::Instance();
    // Game type 0 uses the slot path and type 2 the fish path; any other type leaves the path
    // null, and nothing is sent.
    const char* path = player->GetGameType() == 0   ? kSlotChatPath
                       : player->GetGameType() == 2 ? kFishChatPath
                                                    : nullptr;
    if (!path) return false;
    const auto& machine = player->GetPlayerMachineInfo();
    platform::Json query = platform::Json::object();
    query["gameId"] = machine.GameId;
    query["room"] = machine.Room;
    query["slotMacNumber"] = machine.Number;
    query["tableId"] = machine.TableId;
    platform::Json body = platform::Json::object();
    body["message"] = key.Index + "_" + key.Key;
    auto exchange = RpcExchange::Send(_RpcRequester.get(), path, "POST", body, query);
    // A refusal is known as soon as Send returns, so no coroutine is started for it and the caller
    // learns of it from the result.
    if (exchange->end == RpcExchange::End::Refused) return false;
    StartCoroutine(AwaitEmoji(std::move(exchange)));
    return true;
}

// The coroutine holds the shared pointer by value, which keeps the exchange alive while it waits.
platform::Routine SimpleChatProxy::AwaitEmoji(std::shared_ptr<RpcExchange> exchange) {
    co_await exchange->Ended();
    if (exchange->end == RpcExchange::End::Answer) {
        // An answer without a code counts as "200". Any other code ends here, with neither the
        // sent event nor a prompt.
        if (AnswerValue::Read<std::string>(exchange->answer, "code").value_or("200") != "200") co_return;
        _OnChatSendEvent.Invoke();
        FirebaseAnalyticsManager::SendLogEvent("game_chat", {{"game_send_message", "None"}});
    } else if (exchange->end == RpcExchange::End::Error && WindowManager::IsExist()) {
        WindowManager::Instance()->Prompt(exchange->error.Message);
    }
}

// ---- the group's board and seats ----

bool SimpleChatProxy::InitialDartInfo() {
    // Without a machine there is no group to ask about.
    if (!PlayerProxy::IsExist()) return false;
    const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    // Machine numbers count from 1, so 0 means that the player sits at none.
    if (machine.GameId.empty() || machine.Number < 1) return false;
    platform::Json query = platform::Json::object();
    query["gameId"] = machine.GameId;
    query["room"] = machine.Room;
    query["slotMacNumber"] = machine.Number;
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kDartInfoPath, "GET", platform::Json::object(), query);
    if (exchange->end == RpcExchange::End::Refused) {
        Debug::LogError("[SimpleChatProxy] the dart board request could not be sent");
        return false;
    }
    // Set before the coroutine starts. If the exchange had already ended, the coroutine could
    // clear the flag at once, and setting it afterwards would leave it true.
    _dartInfoAsked = true;
    StartCoroutine(AwaitDartInfo(std::move(exchange)));
    return true;
}

platform::Routine SimpleChatProxy::AwaitDartInfo(std::shared_ptr<RpcExchange> exchange) {
    co_await exchange->Ended();
    // Cleared for every kind of end and before the answer is handled, so a failed request does not
    // keep the scene start waiting.
    _dartInfoAsked = false;
    if (exchange->end == RpcExchange::End::Answer) {
        OnDartInfoAnswer(exchange->answer);
    } else if (exchange->end == RpcExchange::End::Error) {
        // Errors of the dart board request are only logged.
        Debug::LogError("[SimpleChatProxy] the dart board request failed: " + exchange->error.Message);
    }
}

void SimpleChatProxy::OnDartInfoAnswer(const platform::Json& answer) {
    if (!answer.is_object()) return;
    if (AnswerValue::Read<std::string>(answer, "code").value_or("200") != "200") return;
    // The board may be absent. The seats, the topic and the bet event are still served then; only
    // the calls on the board are skipped.
    DartBoardProxy* board = DartBoardProxy::IsExist() ? DartBoardProxy::Instance() : nullptr;
    if (auto list = answer.find("playerList"); board && list != answer.end() && !list->is_null())
        board->SetDartBoardPlayerData(*list);
    InitialSimpleChat(answer);
    auto pokeData = answer.find("pokeData");
    if (pokeData != answer.end() && !pokeData->is_null()) {
        // openBet stands beside pokeData in the answer, not inside it. It is stored before the
        // event, so a listener can already read it from the board.
        if (auto openBet = AnswerValue::Read<int64_t>(answer, "openBet")) {
            if (board) board->OpenBetValue(*openBet);
            _OnSetBetEvent.Invoke();
        }
        if (board) {
            board->SetDartBoardData(*pokeData);
            board->Entry();
        }
    } else {
        // An answer without a board has no opening bet to store, but the event still goes out for
        // those who wait on it.
        _OnSetBetEvent.Invoke();
    }
    if (auto remaining = AnswerValue::Read<int32_t>(answer, "remaining"); remaining && board)
        board->SetDartRemainingTime(*remaining);
    // Only an explicit false ends the board; a missing status changes nothing. This comes last, so
    // the board has its data before it is ended.
    if (auto status = AnswerValue::Read<bool>(answer, "status"); status && !*status && board) board->DartBoardEnd();
}

void SimpleChatProxy::InitialSimpleChat(const platform::Json& answer) {
    if (!answer.is_object()) return;
    if (auto topic = AnswerValue::Read<std::string>(answer, "topicId"); topic && !topic->empty())
        _OnTopicIdEvent.Invoke(*topic);
    auto players = answer.find("playerList");
    // Without a player array no list goes out, and listeners keep what they have. An empty array
    // does go out, as an empty list.
    if (players == answer.end() || !players->is_array()) return;
    SimpleChatPlayerDataList list;
    for (const platform::Json& entry : *players) {
        // A skipped entry leaves no gap, and the seat row goes by position: [A, null, B] puts A on
        // seat 0 and B on seat 1.
        if (!entry.is_object()) continue;
        SimpleChatMachineData seat;
        AnswerValue::Keep(entry, "slotMacId", seat.slotMacId);
        SimpleChatPlayerData& p = seat.simpleChatPlayerData;
        AnswerValue::Keep(entry, "avatar", p.avatar);
        AnswerValue::Keep(entry, "nickname", p.nickname);
        AnswerValue::Keep(entry, "uid", p.uid);
        AnswerValue::Keep(entry, "score", p.score);
        AnswerValue::Keep(entry, "slotMacNumber", p.slotMacNumber);
        list.listSimpleChatPlayerData.push_back(std::move(seat));
    }
    _OnSimpleChatPlayerDataListEvent.Invoke(list);
}

void SimpleChatProxy::RecvPlayerStatus(const SimpleChatPlayerStatus& status) {
    // The seat row hears of the change first, then the activity hub if there is one.
    _OnSimpleChatPlayerStatusEvent.Invoke(status);
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->RecvPlayerStatus(status);
}
