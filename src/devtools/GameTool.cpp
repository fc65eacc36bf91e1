/*
 * Turns lists of prepared results into rows, and a pressed row into the target keys held by
 * GameToolProxy. A successful read adds to gameToolDatas and raises OnToolDatasEvent with the
 * entire list; ShowGameToolItem builds one row for each entry of such a list.
 * GameToolItem::Setting checks the row's entry and stores its text, merging in the special rows
 * that GameToolSpecialItem::Btnclick left on the proxy. Those rows must therefore be set before
 * the entry is pressed.
 */
#include "devtools/GameTool.h"

#ifdef GLIX_TESTER_TOOLS

#include "devtools/DebugLogProxy.h"
#include "devtools/TesterInput.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "slot/core/RandEngineProxy.h"

namespace {

// A missing key and a value of another type both read as empty text, so an entry without a memo
// still makes a row.
std::string GameToolText(const platform::Json& entry, const char* key) {
    auto v = entry.find(key);
    return v != entry.end() && v->is_string() ? v->get<std::string>() : std::string();
}

}  // namespace

// ---- GameToolProxy ----

platform::Routine GameToolProxy::GetRequest(std::string uri, RpcResponse back) {
    return slot_tool::Download(std::move(uri), 0, 0, std::move(back));
}

void GameToolProxy::ReadToolList(const std::string& id) {
    const bool slotGame = PlayerProxy::IsExist() && PlayerProxy::Instance()->GetGameType() == 0;
    if (!slotGame || !RandEngineProxy::IsExist()) return;
    // The answer may arrive after this proxy is gone; the reference then tests false and the text
    // is logged but not used.
    platform::Ref<GameToolProxy> self(this);
    StartCoroutine(GetRequest(GateUrl + id + ".json", [self](const std::string& text) {
        Debug::Log(text);
        // Parsing without exceptions turns bad JSON into a discarded value, which ends the read
        // below.
        const platform::Json dic = platform::Json::parse(text, nullptr, false);
        if (self && !dic.is_discarded()) self->CreateSlotGameTool(dic);
    }));
}

void GameToolProxy::ReadDailyBonusToolList(const std::string& id) {
    platform::Ref<GameToolProxy> self(this);
    StartCoroutine(GetRequest(GateUrl + id + ".json", [self](const std::string& text) {
        // No discarded check is needed here: a discarded value is no object, so CreateMiniGameTool
        // turns it down with an error line.
        const platform::Json dic = platform::Json::parse(text, nullptr, false);
        if (self) self->CreateMiniGameTool(dic);
    }));
}

// The lists are taken in full or not at all: rows gather in a local vector, and a bad entry
// returns before gameToolDatas or the listeners are touched. Just the lists for the current part
// of the game count. In the main game, one "script" and two "mg" entries give three rows, the
// script first, while a malformed "fg" is passed over without an error.
bool GameToolProxy::CreateSlotGameTool(const platform::Json& dic) {
    if (!dic.is_object()) return false;
    const SlotModule::SlotType part = tester_input::GamePart();
    std::vector<GameToolData> rows;
    const std::tuple<const char*, const char*, SlotModule::SlotType, bool> lists[] = {
        {"script", "mg", SlotModule::SlotType::MainGame, true},
        {"mg", "mg", SlotModule::SlotType::MainGame, false},
        {"fg", "fg", SlotModule::SlotType::FreeGame, false},
        {"bg", "bg", SlotModule::SlotType::BonusGame, false}};
    for (const auto& [name, type, when, script] : lists) {
        auto it = dic.find(name);
        if (it == dic.end() || it->is_null() || part != when) continue;
        if (!it->is_array()) {
            Debug::LogError("GameTool: \"" + std::string(name) + "\" is no list");
            return false;
        }
        for (const auto& entry : *it) {
            if (!entry.is_object()) {
                Debug::LogError("GameTool: an entry of \"" + std::string(name) + "\" is no object");
                return false;
            }
            rows.push_back(GameToolData{type, GameToolText(entry, "debug_key"), GameToolText(entry, "memo"),
                                        entry.dump(), "", script});
        }
    }
    gameToolDatas.insert(gameToolDatas.end(), rows.begin(), rows.end());
    OnToolDatasEvent.Invoke(gameToolDatas);
    return true;
}

bool GameToolProxy::CreateMiniGameTool(const platform::Json& dic) {
    if (!dic.is_object()) {
        Debug::LogError("GameTool: the mini-game list is no JSON object");
        return false;
    }
    auto it = dic.find("miniGame");
    if (it != dic.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object()) {
                Debug::LogError("GameTool: a mini-game entry is no object");
                return false;
            }
            // A mini-game row carries its bare key as info, not JSON; Setting relies on this and
            // stores it unparsed.
            const std::string key = GameToolText(entry, "debugKey");
            gameToolDatas.push_back(GameToolData{"miniGame", key, GameToolText(entry, "memo"), key, "", false});
        }
    }
    OnToolDatasEvent.Invoke(gameToolDatas);
    return true;
}

void GameToolProxy::ReadLuckyWheelToolList(const std::string& id, const platform::Json& dicObj) {
    (void)id;
    if (!dicObj.is_object()) return;
    auto data = dicObj.find("data");
    if (data == dicObj.end() || !data->is_object()) return;
    auto virt = data->find("virtual");
    if (virt == data->end() || !virt->is_object() || !virt->contains("100")) return;
    // The tiers are read only when "100" exists, while a missing "500" is just skipped. An entry
    // titled "Mini" in list "2" of tier "100" gets the memo "100_2_Mini".
    for (const char* tier : {"100", "500"}) {
        auto t = virt->find(tier);
        if (t == virt->end() || !t->is_object()) continue;
        for (const char* list : {"1", "2", "3"}) {
            auto l = t->find(list);
            if (l == t->end() || !l->is_array()) continue;
            for (const auto& e : *l) {
                if (!e.is_object()) continue;
                auto idIt = e.find("id");
                if (idIt == e.end()) continue;
                // Ids compare as text, so the number 7 and the string "7" are the same id. The
                // first row with an id stays, and reading the same wheel again adds nothing.
                const std::string wheelId = idIt->is_string() ? idIt->get<std::string>() : idIt->dump();
                bool known = false;
                for (const auto& r : gameToolDatas) known = known || r.info == wheelId;
                if (known) continue;
                gameToolDatas.push_back(GameToolData{"luckyWheel", wheelId,
                                                     std::string(tier) + "_" + list + "_" + GameToolText(e, "title"),
                                                     wheelId, "", false});
            }
        }
    }
    OnToolDatasEvent.Invoke(gameToolDatas);
}

// Drops the three spin keys only; the "Clean" row also drops the mini-game and lucky wheel keys.
void GameToolProxy::ClearDebugKey() {
    mgTargetKey.clear();
    fgTargetKey.clear();
    bgTargetKey.clear();
}

// ---- GameToolItem ----

void GameToolItem::Initialize(const GameToolData& data) {
    toolData = data;
    OnMemoEvent.Invoke(data.memo);
}

void GameToolItem::CloseConsole() {
    if (DebugLogProxy::IsExist()) DebugLogProxy::Instance()->CloseDebugConsole();
}

// An entry that fails its checks returns before the proxy is changed, so the former target keys
// and script stay in force.
bool GameToolItem::Setting() {
    if (!GameToolProxy::IsExist()) return false;
    GameToolProxy& proxy = *GameToolProxy::Instance();
    if (toolData.key == "Clean") {
        info.clear();
        proxy.mgTargetKey.clear();
        proxy.fgTargetKey.clear();
        proxy.bgTargetKey.clear();
        proxy.miniGameTargetKey.clear();
        proxy.luckyWheelTargetKey.clear();
        return true;
    }
    if (toolData.slottype == "miniGame") {
        proxy.miniGameTargetKey = toolData.info;
        return true;
    }
    // A lucky wheel row holds an id rather than an object, so it is exempt from the check below.
    platform::Json entry = platform::Json::parse(toolData.info, nullptr, false);
    if (toolData.slottype != "luckyWheel" && (entry.is_discarded() || !entry.is_object())) {
        Debug::LogError("GameTool: the entry \"" + toolData.key + "\" is no object");
        return false;
    }
    bool rewritten = false;
    if (proxy.IsSpServer && proxy.IsHackerBonus && entry.is_object()) {
        // The iterator leads into entry, so rows written through it appear in entry.dump(). The
        // listed toolData.info stays as it was read, and the next press starts from it again.
        auto special = entry.find("special");
        if (special != entry.end() && !special->is_null()) {
            if (!special->is_object()) {
                Debug::LogError("GameTool: the entry \"" + toolData.key + "\" has a \"special\" that is no object");
                return false;
            }
            if (proxy.IsBonusRow)
                slot_tool::WriteSpecialRows(*special, proxy.bonusRow, proxy.scatterRow, proxy.autoScatterRow,
                                            "bonusRow", "autoBonusRow", "scatterColumn", "autoScatter");
        }
        info = entry.dump();
        rewritten = true;
    }
    // Script state is cleared before the new entry is applied, so a plain entry pressed after a
    // script ends multiple mode.
    proxy.scriptDataList.clear();
    proxy.isMultipleMode = false;
    // The setter turns an index outside the list into 0: with three spins, 2 is kept and 3 becomes
    // 0.
    proxy.IsMultipleSpinIndex(0);
    if (toolData.script) {
        proxy.isMultipleMode = true;
        auto list = entry.find("list");
        if (list != entry.end() && list->is_array())
            for (auto spin : *list) {
                if (!spin.is_object()) continue;
                // The loop variable is a copy, so the row's memo and key mark the stored spin
                // without altering entry.
                spin["memo"] = toolData.memo;
                spin["debug_key"] = toolData.key;
                proxy.scriptDataList.push_back(spin.dump());
            }
    }
    const std::string& chosen = rewritten ? info : toolData.info;
    if (toolData.slottype == "mg") proxy.mgTargetKey = chosen;
    if (toolData.slottype == "fg") proxy.fgTargetKey = chosen;
    if (toolData.slottype == "bg") proxy.bgTargetKey = toolData.info;
    if (toolData.slottype == "luckyWheel") proxy.luckyWheelTargetKey = toolData.info;
    return true;
}

// ---- GameToolPage ----

void GameToolPage::ShowGameToolItem(const std::vector<GameToolData>& datas) {
    platform::Transform* found = pool ? pool->transform()->Find("GameToolItem") : nullptr;
    if (!found) return;
    // Runs backwards so that a removal cannot shift children still to be visited. Children without
    // a GameToolItem stay.
    for (int i = sceneObject()->transform()->childCount() - 1; i >= 0; --i)
        if (platform::Transform* child = sceneObject()->transform()->GetChild(i);
            child->sceneObject()->GetComponent<GameToolItem>())
            platform::Object::Destroy(child->sceneObject());
    std::vector<GameToolData> rows = datas;
    // The clearing row joins a copy, so it does not enter the caller's list.
    rows.push_back(GameToolData{"", "Clean", "Clean", "", "", false});
    for (const auto& data : rows) {
        platform::SceneObject* row = platform::Object::Instantiate(found->sceneObject(), sceneObject()->transform());
        if (!row) return;
        if (rect) row->transform()->setPosition(rect->transform()->position());
        row->setName(data.key.empty() ? data.memo : data.key);
        row->SetActive(true);
        if (auto* item = row->GetComponent<GameToolItem>()) item->Initialize(data);
    }
}

// ---- GameToolSpecialItem ----

bool GameToolSpecialItem::Btnclick() {
    auto rows = Read();
    if (!rows) return false;
    if (!GameToolProxy::IsExist()) return true;
    GameToolProxy& proxy = *GameToolProxy::Instance();
    // Unpublished rows leave the held bonus and scatter rows as they were, but IsHackerBonus goes
    // false below, and Setting then stops rewriting entries.
    if (rows->published) {
        proxy.bonusRow = bonusroll;
        proxy.scatterRow = scatterroll;
    }
    proxy.autoScatterRow = autoscatterroll;
    proxy.IsHackerBonus = rows->published;
    return true;
}

#endif  // GLIX_TESTER_TOOLS
