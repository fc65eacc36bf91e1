/*
 * Downloads a game's list of prepared results, shows them as rows and turns a chosen row into test
 * input for the local engine, the wheel game or the bonus game. SlotToolProxy filters the list by
 * the current game part and sends it out through OnToolDatasEvent; SlotToolPage builds rows from
 * such a list, and a SlotToolItem keeps its entry as text until Setting parses it. The special
 * item works beside this: Btnclick puts bonus and scatter rows into the proxy, and MainGameInput
 * picks them up from there, so they must be published before a row is set.
 */
#include "devtools/SlotTool.h"

#ifdef GLIX_TESTER_TOOLS

#include "devtools/TesterInput.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/present/bonus/WheelGameController.h"

namespace {

constexpr int32_t kSlotToolDownloadSeconds = 30;

}  // namespace

// ---- shared rules ----

namespace slot_tool {

std::string DebugBucketUrl() {
    return platform::Application::gateUrl() + "/debug/";
}

// All or nothing: one element that is no integer fails the whole array, so [3, 4.0] gives nullopt,
// while an empty array reads as an empty list.
std::optional<std::vector<int32_t>> IntArray(const platform::Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<int32_t> out;
    for (const auto& v : value) {
        const std::optional<int32_t> number = v.is_number_integer() ? AnswerValue::Of<int32_t>(v) : std::nullopt;
        if (!number) return std::nullopt;
        out.push_back(*number);
    }
    return out;
}

// Copies one entry value under the names that the game's variables give it. A key without a
// variable succeeds and writes nothing, and several variables with the same key are served in
// turn. After a false return the input may hold part of the values, so callers have to drop it.
bool ApplyVariables(const std::vector<VariablesManager>& variables, const std::string& key, const platform::Json& value,
                    platform::Json& input) {
    for (const auto& v : variables) {
        if (v.key != key) continue;
        const std::string to = v.inkey.empty() ? key : v.inkey;
        switch (v.variableType) {
            case VariablesManager::Type::Int: {
                const std::optional<int32_t> number =
                    value.is_number_integer() ? AnswerValue::Of<int32_t>(value) : std::nullopt;
                if (!number) return false;
                input[to] = *number;
                break;
            }
            case VariablesManager::Type::String:
                // Text conversion does not fail: a string goes in as it is, and other values as
                // their JSON text, so 5 becomes "5" and [1,2] becomes "[1,2]".
                input[to] = value.is_string() ? value.get<std::string>() : value.dump();
                break;
            case VariablesManager::Type::IntArray: {
                auto a = IntArray(value);
                if (!a) return false;
                input[to] = *a;
                break;
            }
            case VariablesManager::Type::Object:
                input[to] = value;
                break;
        }
    }
    return true;
}

// Writes the rows together with the flags that tell whether they count. The bonus flag is written
// in both cases, so a flag left in the input from before cannot survive.
void WriteSpecialRows(platform::Json& input, const std::optional<std::vector<int32_t>>& bonusRow,
                      const std::optional<std::vector<int32_t>>& scatterRow,
                      const std::optional<std::vector<int32_t>>& autoScatterRow, const char* bonusKey,
                      const char* autoBonusKey, const char* scatterKey, const char* autoScatterKey) {
    if (bonusRow && !bonusRow->empty()) {
        input[bonusKey] = *bonusRow;
        input[autoBonusKey] = 1;
    } else {
        input[autoBonusKey] = 0;
    }
    // bonusRow has to be set here but may be empty, which is just what a scatter-only choice
    // produces: its flag is 0 and the scatter row is still sent.
    if (bonusRow && scatterRow && !scatterRow->empty()) input[scatterKey] = *scatterRow;
    // Without a row the key is still written, with a JSON null as its value.
    input[autoScatterKey] = autoScatterRow ? platform::Json(*autoScatterRow) : platform::Json();
}

// Turns dropdown values into the rows of the engine input. With neither toggle on, the result is
// not published and carries just zeros for the scatter flags. With the special toggle on,
// bonusValues {3, 0} and scatterValues {0, 0} give a bonus row of 2, a drawn number and then 0 to
// 4, a scatter row of a drawn number and 0, and the flags {1, 0}.
std::optional<SpecialRows> BuildSpecialRows(const std::vector<int32_t>& bonusValues,
                                            const std::vector<int32_t>& scatterValues, bool special, bool scatter,
                                            bool mainGame) {
    SpecialRows rows;
    if (!special && !scatter) {
        rows.autoscatterroll.assign(scatterValues.size(), 0);
        return rows;
    }
    rows.published = true;
    if (special) {
        // The loop below reads bonusValues at each scatter index, so a longer scatter list would
        // run past its end.
        if (scatterValues.size() > bonusValues.size()) {
            Debug::LogError("SlotTool: more scatter dropdowns than bonus-row dropdowns");
            return std::nullopt;
        }
        // Option 0 stands for a random draw, which is why a fixed choice is shifted down by one:
        // option 3 gives 2. The upper bound of the draw depends on the game part.
        for (int32_t v : bonusValues)
            rows.bonusroll.push_back(v == 0 ? tester_input::Draw(0, mainGame ? 10 : 8) : v - 1);
        // These five numbers follow the dropdown values, so the bonus row is five longer than
        // bonusValues and is not empty even without dropdowns.
        for (int32_t v : {0, 1, 2, 3, 4}) rows.bonusroll.push_back(v);
        for (size_t i = 0; i < scatterValues.size(); ++i) {
            const int32_t v = scatterValues[i];
            // A scatter choice counts only with its toggle on. Otherwise a cell with a fixed bonus
            // choice gets a drawn scatter value, and a cell left on random gets 0 with its flag
            // off.
            if (scatter && v != 0) {
                rows.scatterroll.push_back(v);
                rows.autoscatterroll.push_back(1);
            } else if (bonusValues[i] >= 1) {
                rows.scatterroll.push_back(tester_input::Draw(1, 4));
                rows.autoscatterroll.push_back(1);
            } else {
                rows.scatterroll.push_back(0);
                rows.autoscatterroll.push_back(0);
            }
        }
        return rows;
    }
    // Scatter alone takes the choices unchanged and leaves the bonus row empty: {2, 0} gives the
    // row {2, 0} and the flags {1, 0}.
    for (int32_t v : scatterValues) {
        rows.scatterroll.push_back(v);
        rows.autoscatterroll.push_back(v != 0 ? 1 : 0);
    }
    return rows;
}

// Runs as a coroutine over several frames, so it takes its arguments by value to keep them alive
// between the waits. `back` runs on success only; a failure ends in a log line.
platform::Routine Download(std::string uri, int32_t framesBefore, int32_t framesAfter,
                           std::function<void(const std::string&)> back) {
    for (int32_t i = 0; i < framesBefore; ++i) co_await platform::NextFrame{};
    std::shared_ptr<platform::HttpRequest> request = platform::HttpRequest::Get(uri);
    request->SetTimeout(kSlotToolDownloadSeconds);
    request->Send();
    // The wait condition holds a plain pointer; the shared pointer in the coroutine's frame keeps
    // the request alive for as long as the wait lasts.
    platform::HttpRequest* inFlight = request.get();
    co_await platform::WaitUntil{[inFlight] { return inFlight->isDone(); }};
    if (request->result() != platform::HttpResult::Success) {
        // Just the last part of the address is logged, such as "12.json"; an address without a
        // slash is logged whole.
        const size_t slash = uri.find_last_of('/');
        Debug::LogError(uri.substr(slash == std::string::npos ? 0 : slash + 1) + ": Error: " + request->error());
        request->Dispose();
        co_return;
    }
    // The text is copied out before Dispose, because it is still needed after the frames that
    // follow.
    const std::string text = request->downloadedText();
    request->Dispose();
    for (int32_t i = 0; i < framesAfter; ++i) co_await platform::NextFrame{};
    if (back) back(text);
}

}  // namespace slot_tool

// ---- SlotToolProxy ----

void SlotToolProxy::Initialize() {
    // The list itself is the mark of a finished load, so a download that failed or brought no rows
    // is tried again at the next call.
    if (gameToolDatas.empty()) ReadToolList();
}

void SlotToolProxy::ReadToolList() {
    if (toolId.empty()) Debug::LogError("[Log] SlotTool toolId is empty . Please check toolId .");
    // The answer comes frames later, when the proxy may be gone, so the callback holds a Ref and
    // tests it before the call.
    platform::Ref<SlotToolProxy> self(this);
    StartCoroutine(GetRequest(gateUrl + toolId + ".json", [self](const std::string& text) {
        if (self) self->CreateSlotToolList(text);
    }));
}

platform::Routine SlotToolProxy::GetRequest(std::string uri, RpcResponse back) {
    return slot_tool::Download(std::move(uri), 1, 1, std::move(back));
}

// Adds the entries of the section that belongs to the current game part. Rows are collected in a
// local list first, so one malformed entry rejects the answer without leaving half of it in
// gameToolDatas.
bool SlotToolProxy::CreateSlotToolList(const std::string& text) {
    const platform::Json list = platform::Json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_object()) {
        Debug::LogError("SlotTool: the tool list is no JSON object");
        return false;
    }
    const SlotModule::SlotType part = tester_input::GamePart();
    std::vector<SlotToolData> rows;
    const std::pair<const char*, SlotModule::SlotType> parts[] = {{"mg", SlotModule::SlotType::MainGame},
                                                                  {"fg", SlotModule::SlotType::FreeGame},
                                                                  {"bg", SlotModule::SlotType::BonusGame}};
    for (const auto& [name, type] : parts) {
        auto it = list.find(name);
        // A missing section is no error: nothing is added, and the event still goes out with the
        // list as it stands.
        if (it == list.end() || part != type || !it->is_array()) continue;
        for (const auto& entry : *it) {
            if (!entry.is_object()) {
                Debug::LogError("SlotTool: an entry of \"" + std::string(name) + "\" is no object");
                return false;
            }
            // A field that is missing or no string reads as empty text, so an entry without a memo
            // still gets a row.
            auto text = [&](const char* k) {
                auto v = entry.find(k);
                return v != entry.end() && v->is_string() ? v->get<std::string>() : std::string();
            };
            // The whole entry is kept as text for Setting to parse later, and the section name
            // becomes the slottype that decides where the input goes.
            rows.push_back(SlotToolData{text("debug_key"), text("memo"), entry.dump(), name});
        }
    }
    gameToolDatas.insert(gameToolDatas.end(), rows.begin(), rows.end());
    OnToolDatasEvent.Invoke(gameToolDatas);
    return true;
}

void SlotToolProxy::ShowSpecialLayout(bool show) {
    if (IsBonusRow)
        OnSpecialLayoutEvent.Invoke(show);
    else
        OnLayoutEvent.Invoke(show);
}

// ---- SlotToolPool ----

platform::SceneObject* SlotToolPool::GetGameObject(const std::string& name, platform::RectTransform* rect,
                                                   platform::SceneObject& parent) {
    // Clones the named child of SourceGameObject under the parent. The result is null without a
    // source or such a child, so callers have to check it.
    if (!SourceGameObject) return nullptr;
    platform::Transform* found = SourceGameObject->transform()->Find(name);
    if (!found) return nullptr;
    platform::SceneObject* made = platform::Object::Instantiate(found->sceneObject(), parent.transform());
    if (made && rect) made->transform()->setPosition(rect->transform()->position());
    return made;
}

void SlotToolPool::DesGameObject(platform::SceneObject* obj, float delay) {
    if (obj) platform::Object::Destroy(obj, delay);
}

// ---- SlotToolItem ----

void SlotToolItem::FindControllers() {
    // Looks up just the references that are still empty. Setting calls this again, which catches a
    // controller that came into the scene after Initialize.
    if (!dll) dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
    if (!bonus) bonus = platform::Ref<BonusGameController>(platform::Object::FindObjectOfType<BonusGameController>());
    if (!wheel) wheel = platform::Ref<WheelGameController>(platform::Object::FindObjectOfType<WheelGameController>());
}

void SlotToolItem::Initialize(const SlotToolData& data) {
    toolData = data;
    FindControllers();
    OnMemoEvent.Invoke(data.memo);
}

// Builds the engine input in layers: the entry's own values, an optional wrapper, the base keys,
// then the bet values and the proxy's special rows. A later layer replaces equal names of an
// earlier one. A value that does not read gives nullopt, and the partial input is dropped.
std::optional<platform::Json> SlotToolItem::MainGameInput(const std::string& info) const {
    platform::Json entry = platform::Json::parse(info, nullptr, false);
    // With a package name set, the real entry sits one level deeper. If it is missing, the null
    // default fails the object check below.
    if (!SpecialPackageData.empty() && entry.is_object()) entry = entry.value(SpecialPackageData, platform::Json());
    if (entry.is_discarded() || !entry.is_object()) {
        Debug::LogError("SlotTool: the entry \"" + toolData.key + "\" is no object");
        return std::nullopt;
    }
    const std::vector<VariablesManager> none;
    const auto& variables = SlotToolProxy::IsExist() ? SlotToolProxy::Instance()->Variables() : none;
    platform::Json input = platform::Json::object();
    for (const auto& [key, value] : entry.items()) {
        // These two label the row in the list and are no engine input.
        if (key == "memo" || key == "debug_key") continue;
        if (key == "rollType") input["roll_type"] = value;
        if (key == "typeIndex") input["type_index"] = value;
        if (key == "roll" || key == "freeRoll") {
            auto roll = slot_tool::IntArray(value);
            // "roll" and "freeRoll" both end up under "roll", so an entry that fills it twice is
            // refused instead of one silently winning.
            if (!roll || input.contains("roll")) {
                Debug::LogError("SlotTool: the entry \"" + toolData.key + "\" has a roll that does not read");
                return std::nullopt;
            }
            input["roll"] = *roll;
        }
        if (!slot_tool::ApplyVariables(variables, key, value, input)) {
            Debug::LogError("SlotTool: the entry \"" + toolData.key + "\" has a value that does not convert: " + key);
            return std::nullopt;
        }
    }
    // Wrapped before the base keys are added, so those stay at the top level beside the wrapper.
    if (!SpecialInputData.empty()) input = platform::Json{{SpecialInputData, input}};
    const platform::Json base = tester_input::BaseOfBet(tester_input::CurrentBet());
    for (const auto& [k, v] : base.items()) input[k] = v;
    input["bet_rank"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    input["bet_rate"] = 1.0f;
    if (SlotToolProxy::IsExist()) {
        const SlotToolProxy& proxy = *SlotToolProxy::Instance();
        if (proxy.IsAutoRollValue != 0) input["auto_roll"] = proxy.IsAutoRollValue;
        if (proxy.IsBonusRow)
            slot_tool::WriteSpecialRows(input, proxy.bonusRow, proxy.scatterRow, proxy.autoScatterRow, "bonus_row",
                                        "auto_bonus_row", "scatter_column", "auto_scatter");
    }
    return input;
}

// Uses just the "special" object of the entry; without one the input consists of the base and bet
// keys. A wheel game takes its known keys and the game's variables, a bonus game only "result".
std::optional<platform::Json> SlotToolItem::BonusGameInput(const std::string& info, bool wheelGame) const {
    const platform::Json entry = platform::Json::parse(info, nullptr, false);
    if (entry.is_discarded() || !entry.is_object()) {
        Debug::LogError("SlotTool: the entry \"" + toolData.key + "\" is no object");
        return std::nullopt;
    }
    platform::Json input = platform::Json::object();
    auto special = entry.find("special");
    if (special != entry.end()) {
        if (!special->is_object()) {
            Debug::LogError("SlotTool: the entry \"" + toolData.key + "\" has a \"special\" that is no object");
            return std::nullopt;
        }
        const std::vector<VariablesManager> none;
        const auto& variables = SlotToolProxy::IsExist() ? SlotToolProxy::Instance()->Variables() : none;
        for (const auto& [key, value] : special->items()) {
            if (wheelGame) {
                if (key == "curRoll") {
                    auto roll = slot_tool::IntArray(value);
                    if (!roll) {
                        Debug::LogError("SlotTool: the entry \"" + toolData.key +
                                        "\" has a curRoll that does not read");
                        return std::nullopt;
                    }
                    input[key] = *roll;
                }
                if (key == "curLamp" || key == "result_flag" || key == "type") input[key] = value;
                // Runs after the direct copies, so a variable that maps to the same name has the
                // last word.
                if (!slot_tool::ApplyVariables(variables, key, value, input)) return std::nullopt;
            } else if (key == "result") {
                input[key] = value;
            }
        }
    }
    const platform::Json base = tester_input::BaseOfBet(tester_input::CurrentBet());
    for (const auto& [k, v] : base.items()) input[k] = v;
    input["bet_idx"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    input["hall_idx"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    input["bet_rate"] = 1.0f;
    return input;
}

// Switches the test mode and stores the input of this row, by game part. Empty info means back to
// normal play, so the mode goes off. The mode is switched on before the input is built, so on a
// false return it is on while the previously stored input remains.
bool SlotToolItem::Setting() {
    FindControllers();
    bool ok = true;
    if (toolData.slottype == "mg" || toolData.slottype == "fg" || toolData.slottype.empty()) {
        if (toolData.info.empty()) {
            tester_input::TestMode(dll.get(), false);
        } else {
            tester_input::TestMode(dll.get(), true);
            auto input = MainGameInput(toolData.info);
            if (input)
                tester_input::Store(dll.get(), std::move(*input));
            else
                ok = false;
        }
    } else if (toolData.slottype == "bg") {
        // When both controllers are in the scene the wheel wins, for the mode as well as for the
        // input.
        const bool wheelGame = static_cast<bool>(wheel);
        if (toolData.info.empty()) {
            if (wheel)
                wheel->OpenTestMode = false;
            else if (bonus)
                bonus->OpenTestMode = false;
        } else {
            if (wheel)
                wheel->OpenTestMode = true;
            else if (bonus)
                bonus->OpenTestMode = true;
            auto input = BonusGameInput(toolData.info, wheelGame);
            if (!input) {
                ok = false;
            } else {
                Debug::Log(input->dump());
                if (wheel)
                    wheel->_InputData = std::move(*input);
                else if (bonus)
                    bonus->_InputData = std::move(*input);
            }
        }
    }
    // The built-in "Clear" row has no slottype and so has already passed through the main-game
    // branch; this also ends the test modes of the bonus and wheel games.
    if (toolData.memo == "Clear") {
        tester_input::TestMode(dll.get(), false);
        if (bonus) bonus->OpenTestMode = false;
        if (wheel) wheel->OpenTestMode = false;
    }
    return ok;
}

// ---- SlotToolPage ----

void SlotToolPage::ShowGameToolItem(const std::vector<SlotToolData>& datas) {
    if (!SlotToolPool::IsExist()) return;
    // the rows of an earlier list go
    for (int i = sceneObject()->transform()->childCount() - 1; i >= 0; --i)
        if (platform::Transform* child = sceneObject()->transform()->GetChild(i);
            child->sceneObject()->GetComponent<SlotToolItem>())
            platform::Object::Destroy(child->sceneObject());
    // The first row has empty info, which Setting reads as a reset; its key is empty too, so the
    // row object is named by its memo.
    std::vector<SlotToolData> rows{SlotToolData{"", "Clear", "", ""}};
    rows.insert(rows.end(), datas.begin(), datas.end());
    for (const auto& data : rows) {
        platform::SceneObject* row = SlotToolPool::Instance()->GetGameObject("ToolItem", rect.get(), *sceneObject());
        if (!row) return;
        row->setName(data.key.empty() ? data.memo : data.key);
        row->SetActive(true);
        if (auto* item = row->GetComponent<SlotToolItem>()) item->Initialize(data);
    }
}

// ---- the special item ----

std::vector<int32_t> SlotToolDropdownValues(platform::SceneObject* layout) {
    // Looks at direct children and skips those without a dropdown, so an index in the result
    // counts dropdowns, not children. A missing layout gives an empty list.
    std::vector<int32_t> values;
    if (!layout) return values;
    for (int i = 0; i < layout->transform()->childCount(); ++i)
        if (auto* d = layout->transform()->GetChild(i)->sceneObject()->GetComponent<platform::Dropdown>())
            values.push_back(d->value());
    return values;
}

// Clears the stored rows first, so a failed read leaves them empty rather than holding the
// previous choice. A toggle that is not assigned counts as off.
std::optional<slot_tool::SpecialRows> ToolSpecialRows::Read() {
    scatterroll.clear();
    bonusroll.clear();
    autoscatterroll.clear();
    auto rows = slot_tool::BuildSpecialRows(
        SlotToolDropdownValues(Speciallayout.get()), SlotToolDropdownValues(Scatterlayout.get()),
        SpecialToggle && SpecialToggle->isOn(), ScatterToggle && ScatterToggle->isOn(),
        tester_input::GamePart() == SlotModule::SlotType::MainGame);
    if (!rows) return std::nullopt;
    bonusroll = rows->bonusroll;
    scatterroll = rows->scatterroll;
    autoscatterroll = rows->autoscatterroll;
    return rows;
}

// Publishes the rows to the proxy for later inputs. With neither toggle on it ends the test mode
// instead and passes on just the scatter flags. Without a proxy it still returns true, as the read
// itself succeeded.
bool SlotToolSpecialItem::Btnclick() {
    if (!dll) dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
    auto rows = Read();
    if (!rows) return false;
    if (!SlotToolProxy::IsExist()) return true;
    SlotToolProxy& proxy = *SlotToolProxy::Instance();
    if (rows->published) {
        proxy.bonusRow = bonusroll;
        proxy.scatterRow = scatterroll;
    } else {
        tester_input::TestMode(dll.get(), false);
    }
    proxy.autoScatterRow = autoscatterroll;
    return true;
}

void SlotToolSpecialItem::Setting() {
    if (!dll) dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
    // Must come before Btnclick, which switches the mode off again when neither toggle is on; the
    // other way round that choice would be lost.
    tester_input::TestMode(dll.get(), true);
    if (!Btnclick()) return;
    platform::Json input = tester_input::Base(200);
    if (SlotToolProxy::IsExist()) {
        const SlotToolProxy& proxy = *SlotToolProxy::Instance();
        // Where MainGameInput sends the proxy's own value, this input sends 0; with a proxy value
        // of 0 the key is not added here.
        if (proxy.IsAutoRollValue != 0) input["auto_roll"] = 0;
        if (proxy.IsBonusRow)
            slot_tool::WriteSpecialRows(input, proxy.bonusRow, proxy.scatterRow, proxy.autoScatterRow, "bonus_row",
                                        "auto_bonus_row", "scatter_column", "auto_scatter");
    }
    tester_input::Store(dll.get(), std::move(input));
}

void SlotToolSpecialItem::CloseTool() {
    if (!dll) dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
    tester_input::TestMode(dll.get(), false);
}

void SlotToolSpecialPage::ShowGameLayout(bool check) {
    if (tester_input::GamePart() != SlotModule::SlotType::MainGame)
        FGLayout.Invoke(check);
    else
        MGLayout.Invoke(check);
}

#endif  // GLIX_TESTER_TOOLS
