/*
 * Turns link paths into navigation, purchases and dialogs. Analysis hands a path to
 * GetPathCommand, which either acts at once or returns a command text for ReceiveCommand to run. A
 * command reads "objectPath/CallerProxy.Method(arguments)"; DoCommand finds the object and
 * DoMethod looks the method up in a fixed table. Routes that need the lobby while another scene is
 * active take two steps: the lobby is opened, and the rest waits in _method until Initialize runs
 * it. _method holds a single command, so a later route replaces one still waiting.
 */
#include "lobby/CallerProxy.h"

#include <algorithm>
#include <functional>

#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SceneCheck.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Purchases.h"
#include "platform/text/Numbers.h"
#include "services/InAppUpdateProxy.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "services/realtime/FirebaseDatabaseProxy.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"

namespace {

constexpr std::string_view kCallerProxyLobbyScene = "Lobby";
// The characters that the command parser cuts at: '/' ends the object path, '.' the type, brackets
// and ',' mark the arguments, and '&' divides two commands. Text from outside that holds one of
// them must not be built into a command.
constexpr std::string_view kCallerProxyCommandSeparators = "/.(),&";

bool CallerProxyInLobby() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    return active && active->name() == kCallerProxyLobbyScene;
}

std::string CallerProxyActiveScene() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    return active ? active->name() : std::string();
}

// Every occurrence of `what` removed from `text`.
std::string CallerProxyRemoveAll(std::string_view text, std::string_view what) {
    std::string out(text);
    // An empty search text matches at every position and erases nothing, so without this test the
    // loop below would not end.
    if (what.empty()) return out;
    // The search goes on from the cut, not from the start, so a match formed across the cut stays:
    // removing "ab" from "aabb" leaves "ab".
    for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at)) out.erase(at, what.size());
    return out;
}

// A whole number and nothing else: digits with an optional leading "-", within 32 bits.
std::optional<int32_t> CallerProxyWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t digits = text.front() == '-' ? 1 : 0;
    // A lone "-" has no digits and is refused.
    if (digits == text.size()) return std::nullopt;
    // Checked before parsing, so "+5", " 5" and "5.0" are refused whatever the parser itself would
    // accept.
    for (size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int32_t value = 0;
    if (!platform::TryParseInt32(text, value)) return std::nullopt;
    return value;
}

// ---- the operations that commands reach ----

enum class CallerProxyParam { Text, Int };

// One row of the command table. Both argument lists passed to invoke have the length of params and
// share its positions, so a number is found in `numbers` at the index its text has.
struct CallerProxyOperation {
    const char* name;
    std::vector<CallerProxyParam> params;
    // Called with arguments already converted: texts as given, whole numbers in `numbers`.
    std::function<void(CallerProxy&, const std::vector<std::string>&, const std::vector<int32_t>&)> invoke;
};

const std::vector<CallerProxyOperation>& CallerProxyOperations() {
    using P = CallerProxyParam;
    using Texts = std::vector<std::string>;
    using Ints = std::vector<int32_t>;
    // Commands can call these names and no others. The lambdas index their arguments without a
    // check and rely on DoMethod having matched the count to params, so a new row must list a
    // param for every index it reads. The table is built on the first call and kept.
    static const std::vector<CallerProxyOperation> table = {
        {"OpenLuckyWheel", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OpenLuckyWheel(); }},
        {"OpenTicketGame", {P::Text}, [](CallerProxy& c, const Texts& t, const Ints&) { c.OpenTicketGame(t[0]); }},
        {"OpenPiggyBank", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OpenPiggyBank(); }},
        {"OpenChatRoom", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OpenChatRoom(); }},
        {"OnOpenLobby", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OnOpenLobby(); }},
        {"OnOpenIsland", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OnOpenIsland(); }},
        {"OnChangeHallType", {P::Int}, [](CallerProxy& c, const Texts&, const Ints& n) { c.OnChangeHallType(n[0]); }},
        {"OnAdOpen", {P::Text, P::Text}, [](CallerProxy& c, const Texts& t, const Ints&) { c.OnAdOpen(t[0], t[1]); }},
        {"OpenBox", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OpenBox(); }},
        {"OpenCompetition", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OpenCompetition(); }},
        {"OnOpenLoudPublic", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OnOpenLoudPublic(); }},
        {"OpenMonopoly", {}, [](CallerProxy& c, const Texts&, const Ints&) { c.OpenMonopoly(); }},
        {"OpenBuySpecial", {P::Text}, [](CallerProxy& c, const Texts& t, const Ints&) { c.OpenBuySpecial(t[0]); }},
        {"BackLobbyOpenEvent",
         {P::Text},
         [](CallerProxy& c, const Texts& t, const Ints&) { c.BackLobbyOpenEvent(t[0]); }},
        {"OnGoToSlotsGame", {P::Text}, [](CallerProxy& c, const Texts& t, const Ints&) { c.OnGoToSlotsGame(t[0]); }},
        {"WindowAlert", {P::Text}, [](CallerProxy& c, const Texts& t, const Ints&) { c.WindowAlert(t[0]); }},
    };
    return table;
}

std::vector<std::string> CallerProxySplit(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are kept: "a,,b" gives three parts, "x/" gives "x" and "", and an empty text
    // gives one empty part.
    while (true) {
        size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// ---- paths ----

std::string CallerProxy::PathKey(std::string_view path) {
    // The key runs up to the second '/': "/lobby/3" gives "/lobby", while "/lobby" has no second
    // one and is its own key.
    size_t first = path.find('/');
    if (first == std::string_view::npos) return std::string(path);
    size_t second = path.find('/', first + 1);
    if (second == std::string_view::npos) return std::string(path);
    return std::string(path.substr(0, second));
}

void CallerProxy::Analysis(std::string_view path) {
    // The key "/" matches no route, so an empty path ends in Restart.
    if (path.empty()) path = "/";
    Debug::Log("<color=yellow>執行CallerProxy Analysis: </color>" + std::string(path));
    std::string command = GetPathCommand(path);
    if (!command.empty()) ReceiveCommand(command);
}

// An empty result means that the route has already acted or that there is nothing to do; otherwise
// the caller must run the text returned.
std::string CallerProxy::GetPathCommand(std::string_view path) {
    const std::string key = PathKey(path);
    const bool inLobby = CallerProxyInLobby();
    std::string command;
    if (key == "/buyChip") {
        OpenBuySpecial(std::string(path));
    } else if (key == "/package") {
        OpenBuySpecial("/buyChip/limit");
    } else if (key == "/game") {
        // "/game/abc/2" becomes "abc/2"; OnGoToSlotsGame looks up "abc" and passes the whole text
        // on.
        OnGoToSlotsGame(CallerProxyRemoveAll(path, "/game/"));
    } else if (key == "/updateApp") {
        if (InAppUpdateProxy::IsExist()) InAppUpdateProxy::Instance()->CheckFlexibleAppUpdate();
    } else if (key == "/lobby") {
        LobbyPath(path, command);
    } else if (key == "/bingo") {
        BackLobbyOpenEvent("/backlobby/mission");
    } else if (key == "/chatroom") {
        _OnOpenChatRoom.Invoke();
    } else if (key == "/piggyBank") {
        _OnOpenPiggyBank.Invoke();
    } else if (key == "/exitroom") {
        if (CallerProxyActiveScene() != "ExitRoom")
            platform::SceneManager::LoadScene("ExitRoom", platform::LoadSceneMode::Single);
    } else if (key == "/loudPublic") {
        // Outside the lobby the command has two parts: the router at kGamePath opens the lobby
        // now, and the part after '&' is for the router at kLobbyPath once Initialize runs there.
        command = inLobby ? std::string(kLobbyPath) + "/CallerProxy.OnOpenLoudPublic()"
                          : std::string(kGamePath) + "/CallerProxy.OnOpenLobby()&" + kLobbyPath +
                                "/CallerProxy.OnOpenLoudPublic()";
    } else if (key == "/competition") {
        if (inLobby) {
            _OnOpenCompetition.Invoke();
        } else {
            // Stored before the event is raised, so that the command is already waiting if opening
            // the lobby leads straight to Initialize.
            _method = std::string(kLobbyPath) + "/CallerProxy.OpenCompetition()";
            _OnOpenLobby.Invoke();
        }
    } else if (key == "/backlobby") {
        BackLobbyOpenEvent(std::string(path));
    } else if (key == "/luckywheel") {
        TicketGame("/ticketGame/luckywheel");
    } else if (key == "/box") {
        _OnOpenBox.Invoke();
    } else if (key == "/buy") {
        BuyPath(path);
    } else if (key == "/monopoly") {
        if (inLobby)
            _OnOpenMonopoly.Invoke();
        else
            command =
                std::string(kGamePath) + "/CallerProxy.OnOpenLobby()&" + kLobbyPath + "/CallerProxy.OpenMonopoly()";
    } else if (key == "/ad") {
        // A refused ad path leaves the command empty, and nothing runs.
        if (auto ad = AdCommand(path)) command = *ad;
    } else if (key == "/ticketGame") {
        TicketGame(path);
    } else {
        Restart();
    }
    return command;
}

void CallerProxy::LobbyPath(std::string_view path, std::string& command) {
    // With fewer than two slashes the path names nothing inside the lobby, so it just opens it.
    // "/lobby/" passes this test, but its empty rest is no whole number and does nothing.
    if (std::count(path.begin(), path.end(), '/') < 2) {
        _OnOpenLobby.Invoke();
        return;
    }
    const std::string rest = CallerProxyRemoveAll(path, "/lobby/");
    const bool inLobby = CallerProxyInLobby();
    if (rest == "alert") {
        if (inLobby)
            WindowAlert("a0511");
        else
            command =
                std::string(kGamePath) + "/CallerProxy.OnOpenLobby()&" + kLobbyPath + "/CallerProxy.WindowAlert(a0511)";
        return;
    }
    // Only a whole number changes the hall; it enters the pending command in its own digits.
    std::optional<int32_t> hall = CallerProxyWholeNumber(rest);
    if (!hall) return;
    if (inLobby) {
        OnChangeHallType(*hall);
    } else {
        // "/lobby/3" stores a call ending in "OnChangeHallType(3)"; DoMethod turns the digits back
        // into a number when the command runs.
        _method = std::string(kLobbyPath) + "/CallerProxy.OnChangeHallType(" + std::to_string(*hall) + ")";
        _OnOpenLobby.Invoke();
    }
}

void CallerProxy::BuyPath(std::string_view path) {
    const std::string rest = CallerProxyRemoveAll(path, "/buy/");
    if (rest.empty()) {
        Debug::LogFormat("[CallerProxy] command : {0} ，為購買類型，但購買品項為空", std::string(path));
        return;
    }
    size_t slash = rest.find('/');
    // The pack comes first and the product second: "/buy/p1/x9" gives pack "p1" and product "x9".
    // Without a slash there is no second part, and parts[1] below would not exist.
    if (slash == std::string::npos) return;
    const std::vector<std::string> parts = CallerProxySplit(rest, '/');
    const std::string& packListId = parts[0];
    const std::string& productId = parts[1];
    if (productId.empty()) return;
    Debug::LogFormat("[CallerProxy] /buy - productID : {0} , packID : {1}", productId, packListId);
    // This opens the server's order and then the store's own dialog, where the player confirms or cancels.
    IAPClick(productId, packListId);
}

std::optional<std::string> CallerProxy::AdCommand(std::string_view path) {
    // For "/ad/?osType=ios&id=42" the type is "ios" and the id "42". The id runs to the end of the
    // path, so it has to come last.
    const size_t osAt = path.rfind("osType=");
    const size_t idAt = path.rfind("id=");
    if (osAt == std::string_view::npos || idAt == std::string_view::npos) return std::nullopt;
    // the type runs from its name to the path's last '&', which must come after it
    const std::string_view afterOs = path.substr(osAt + 7);
    // Another parameter between the two ends up in the type, as in "ios&x=1"; the separator check
    // below then refuses the path because of its '&'.
    const size_t ampAt = afterOs.rfind('&');
    if (ampAt == std::string_view::npos) return std::nullopt;
    const std::string osType(afterOs.substr(0, ampAt));
    const std::string id(path.substr(idAt + 3));
    Debug::LogFormat("[LOG] CallerProxy => path/ad => osCoverIndex:{0}, osType:{1}, osCoverIndex:{2}, osId:{3}", osAt,
                     osType, idAt, id);
    // The two texts become arguments of a command: one that holds a separator would change the command.
    for (const std::string* text : {&osType, &id})
        if (text->find_first_of(kCallerProxyCommandSeparators) != std::string::npos) return std::nullopt;
    // The order turns round here: OnAdOpen takes the id first and the type second.
    return std::string(kLobbyPath) + "/CallerProxy.OnAdOpen(" + id + "," + osType + ")";
}

void CallerProxy::TicketGame(std::string_view path) {
    const std::string name = CallerProxyRemoveAll(path, "/ticketGame/");
    // The lucky wheel has its own event and does not need the table. When its scene is already
    // active, the name goes on to the table lookup like any other.
    if (name == "luckywheel" && CallerProxyActiveScene() != "LuckyWheel") {
        _OnOpenLuckyWheel.Invoke();
        return;
    }
    if (!_TicketGameParameter) return;
    const auto& rows = _TicketGameParameter->_TicketGameParameterInformations;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.GameName == name; });
    if (row == rows.end()) {
        Debug::LogFormat("[CallerProxy] no ticket game is named {0}: the path leads nowhere", name);
        return;
    }
    // The game's scene is already showing, so it is not opened again.
    if (CallerProxyActiveScene() == row->GameName) return;
    // The row holds two targets, and the one used depends on whether the player is in a slot game
    // now.
    OpenTicketGame(SceneCheck::CheckInSlotGame() ? row->InGameToTicketGamePath : row->MainGameBundleName);
}

void CallerProxy::Restart() {
    // The realtime-database services outlive the scenes: they are released before start-up runs again.
    ChatRoomDataBaseProxy::DestroyInstanceObject();
    if (FirebaseDatabaseProxy::IsExist()) FirebaseDatabaseProxy::DestroyInstanceObject();
    platform::SceneManager::LoadScene("Boot", platform::LoadSceneMode::Single);
}

// ---- commands ----

void CallerProxy::ReceiveCommand(std::string_view command) {
    size_t amp = command.find('&');
    if (amp != std::string_view::npos) {
        // One command waits at a time: a deferred part takes the place of what was pending.
        _method = std::string(command.substr(amp + 1));
        command = command.substr(0, amp);
    }
    // Runs after the deferred part is stored, since this first part may open the lobby. A command
    // has two parts at most: Initialize hands the stored text to DoCommand, which does not split
    // at '&'.
    DoCommand(command);
}

void CallerProxy::DoCommand(std::string_view command) {
    if (command.empty()) return;
    Debug::Log("執行CallerProxy DoCommand: " + std::string(command));
    // The last '/' ends the object path: "A/B/CallerProxy.OpenBox()" gives object "A/B", type
    // "CallerProxy" and call "OpenBox()". An argument that holds a '/' would move this cut, so
    // arguments must be free of it.
    size_t slash = command.rfind('/');
    if (slash == std::string_view::npos) return;
    std::string_view objectPath = command.substr(0, slash);
    std::string_view rest = command.substr(slash + 1);
    size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return;
    std::string_view type = rest.substr(0, dot);
    std::string_view call = rest.substr(dot + 1);
    platform::SceneObject* target = FindTartget(objectPath);
    // The router is the one component type that commands reach.
    if (!target || type != "CallerProxy") return;
    CallerProxy* router = target->GetComponent<CallerProxy>();
    if (!router) return;
    DoMethod(*router, call);
}

// True only when an operation was invoked. Unknown names, missing brackets, a wrong argument count
// and a bad number all stop before anything runs.
bool CallerProxy::DoMethod(CallerProxy& component, std::string_view call) {
    size_t open = call.find('(');
    if (open == std::string_view::npos) return false;
    size_t close = call.find(')', open);
    if (close == std::string_view::npos) return false;
    std::string_view name = call.substr(0, open);
    std::string_view args = call.substr(open + 1, close - open - 1);
    const auto& table = CallerProxyOperations();
    auto op = std::find_if(table.begin(), table.end(), [&](const CallerProxyOperation& o) { return name == o.name; });
    if (op == table.end()) return false;
    std::vector<std::string> texts;
    // Splitting an empty text would give one empty argument, and operations without parameters
    // would then fail the count check.
    if (!args.empty()) texts = CallerProxySplit(args, ',');
    if (texts.size() != op->params.size()) {
        // Empty brackets stand for no arguments only; an operation that takes some gets none.
        Debug::LogError("Param Length Error !");
        return false;
    }
    // Text positions keep a 0 here, so that both lists stay in step.
    std::vector<int32_t> numbers(texts.size(), 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (op->params[i] != CallerProxyParam::Int) continue;
        std::optional<int32_t> n = CallerProxyWholeNumber(texts[i]);
        if (!n) return false;
        numbers[i] = *n;
    }
    // Reached once every argument is converted, so a bad second argument cannot leave the first
    // half acted on.
    op->invoke(component, texts, numbers);
    return true;
}

std::vector<std::string> CallerProxy::CommandOperations() {
    std::vector<std::string> names;
    for (const auto& op : CallerProxyOperations()) names.emplace_back(op.name);
    return names;
}

void CallerProxy::Initialize() {
    // Copied and cleared before it runs, because the command may store a new one, as
    // BackLobbyOpenEvent does outside the lobby; clearing afterwards would lose that.
    const std::string pending = _method;
    _method.clear();
    DoCommand(pending);
}

platform::SceneObject* CallerProxy::FindTartget(std::string_view path) {
    return platform::SceneObject::Find(path);
}

// ---- targets ----

void CallerProxy::OpenBuySpecial(const std::string& path) {
    // Paths that name no known tab, "/buyChip" among them, open the event tab.
    std::string tab = "event";
    if (path == "/buyChip/limit")
        tab = "limit";
    else if (path == "/buyChip/vip")
        tab = "vip";
    else if (path == "/buyChip/gem")
        tab = "gem";
    else if (path == "/buyChip/privilege")
        tab = "privilege";
    _OnOpenBuySpecial.Invoke(tab);
}

void CallerProxy::BackLobbyOpenEvent(const std::string& path) {
    std::string tab = "event";
    // Both spellings lead to the same tab: the first comes from a path, the second from a stored
    // command, whose arguments cannot hold a '/'.
    if (path == "/backlobby/mission" || path == "backlobbymission")
        tab = "mission";
    else if (path == "/backlobby/property" || path == "backlobbyproperty")
        tab = "property";
    if (CallerProxyInLobby()) {
        _OnBackLobbyOpenEvent.Invoke(tab);
    } else {
        // "mission" is stored as "backlobbymission" and recognised above when the command runs.
        // "backlobbyevent" matches neither test and falls back to "event", which is the tab meant.
        _method = std::string(kLobbyPath) + "/CallerProxy.BackLobbyOpenEvent(backlobby" + tab + ")";
        _OnOpenLobby.Invoke();
    }
}

void CallerProxy::OnGoToSlotsGame(const std::string& root) {
    // Only the part before the first '/' chooses the game type; without a '/' that is the whole
    // text. The events still get the full root.
    const std::string gameId = root.substr(0, root.find('/'));
    // Without the name table every game counts as a slot game.
    GameType type = _GameNameParameter ? _GameNameParameter->GetGameType(gameId) : GameType::SlotGame;
    switch (type) {
        case GameType::SlotGame:
            _OnGoToSlotsGame.Invoke(root);
            break;
        case GameType::BetGame:
            _OnGoToBetGame.Invoke(root);
            break;
        case GameType::FishGame:
            _OnGoToFishGame.Invoke(root);
            break;
    }
}

void CallerProxy::WindowAlert(const std::string& msg) {
    // The text passed in is a language key, such as "a0511", and is looked up before it is shown.
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData(msg));
}

// ---- the purchase bridge ----

void CallerProxy::IAPClick(const std::string& productId, const std::string& packListId) {
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(productId, packListId);
}

void CallerProxy::GoToIAPFlow(const std::string& productId) {
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->CanRunIAP = true;
    // Has to come before Press, so that the button is pressed with this product. An empty id
    // leaves the button's own product in place.
    if (iAP && !productId.empty()) iAP->productId = MoneyFlow::GetValidProductId(productId);
    _OnClickIAPBtn.Invoke();
    if (iAP) iAP->Press();
}

void CallerProxy::IAPDelayShow() {
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SetDelayShow(true);
}

void CallerProxy::IAPIsReconsumeState(int32_t state) {
    // Without a MoneyFlow the state is dropped, not kept for later.
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->isReconsumeState = state;
}
