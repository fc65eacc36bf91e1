/*
 * Carries a player's choice of free game from the button look to the spin's result. Taking a
 * button locks the screen until the idle step reopens it. The chosen number then becomes a feature
 * result in one of two ways: straight from a table of spin counts, or by building a JSON input,
 * asking the local engine and parsing its answer. Both ways change the first feature result of the
 * response passed in, and both report failure through their return value.
 */
#include "titles/choice_rows/dedidazu/ChoiceSteps.h"

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/dedidazu/ChoiceResultValues.h"

namespace SlotModule {

namespace {

// The reference points into the response's vector, so it holds only until that vector is resized.
// The index is reset only when an entry is created; an existing one is left as it was.
SlotModule_FeatureGameResult& ChoiceStepsFirstFeature(SlotModule_SlotsResponse& response) {
    if (response.FeatureGameResult.empty()) {
        response.FeatureGameResult.emplace_back();
        response.FeatureGameResultIndex = 0;
    }
    return response.FeatureGameResult.front();
}

// A number of the answer as int; nullopt when absent or not a number.
std::optional<int32_t> ChoiceStepsInt(const platform::Json& object, const char* key) {
    // The first element of an answer's list can be any JSON value, so its type is checked before
    // the key lookup.
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return ChoiceResultValues::ToInt(*it);
}

}  // namespace

std::shared_ptr<SlotModule_SlotsResponse> ChoiceMainResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

BackendType ChoiceBackend() {
    if (SlotsMachine::IsExist()) return SlotsMachine::Instance()->GetBackendType();
    auto main = ChoiceMainResponse();
    return main ? main->_ResponseType : BackendType::Server;
}

platform::Ref<platform::SceneObject> ChoiceButtonPart(platform::Transform* t, int index) {
    // The index is checked before GetChild, so a button with fewer children yields a null part,
    // which the trigger and animator helpers skip.
    if (!t || index < 0 || index >= t->childCount()) return nullptr;
    platform::Transform* c = t->GetChild(index);
    return c ? c->sceneObject() : nullptr;
}

void ChoiceButtonTrigger(const platform::Ref<platform::SceneObject>& o, const char* trigger) {
    if (auto* a = o ? o->GetComponent<platform::Animator>() : nullptr) a->SetTrigger(trigger);
}

void ChoiceButtonAnimatorOn(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (auto* a = o ? o->GetComponent<platform::Animator>() : nullptr) a->setEnabled(on);
}

// With five buttons and Number 2, button 2 and its parts get "Select", while 0, 1, 3 and 4 get
// "Small" and a dim call each. `clicks` and every list in `parts` must be at least as long as
// `buttons`, because they are indexed without a check; ChoiceButtonWalk fills them in step.
bool ChoiceTakeButton(const std::string& who, int32_t Number, bool& chosen, const ChoiceButtonObjects& buttons,
                      const std::vector<platform::Ref<platform::Button>>& clicks,
                      const std::vector<const ChoiceButtonObjects*>& parts, const std::function<void(size_t)>& dim) {
    if (Number < 0 || static_cast<size_t>(Number) >= buttons.size()) {
        Debug::LogError(who + ": no button " + std::to_string(Number));
        return false;
    }
    // the buttons are disabled by the first choice; an automatic pick may still come after it
    if (chosen) return false;
    // Set only after the range check, so a refused number leaves the choice open for a later valid
    // one.
    chosen = true;
    const size_t n = static_cast<size_t>(Number);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (clicks[i]) clicks[i]->setInteractable(false);
        if (i == n) {
            ChoiceButtonTrigger(buttons[i], "Select");
            for (const ChoiceButtonObjects* part : parts) ChoiceButtonTrigger((*part)[i], "Select");
        } else {
            ChoiceButtonTrigger(buttons[i], "Small");
            for (const ChoiceButtonObjects* part : parts) ChoiceButtonAnimatorOn((*part)[i], false);
            if (dim) dim(i);
        }
    }
    return true;
}

void ChoiceButtonsIdle(bool& chosen, const ChoiceButtonObjects& buttons,
                       const std::vector<platform::Ref<platform::Button>>& clicks,
                       const std::vector<const ChoiceButtonObjects*>& parts, const std::function<void(size_t)>& show) {
    chosen = false;
    for (size_t i = 0; i < buttons.size(); ++i) {
        ChoiceButtonTrigger(buttons[i], "Idle");
        // Undoes the switching off that ChoiceTakeButton did to the parts of the buttons not
        // chosen.
        for (const ChoiceButtonObjects* part : parts) ChoiceButtonAnimatorOn((*part)[i], true);
        if (show) show(i);
        if (clicks[i]) clicks[i]->setInteractable(true);
    }
}

// With a table of {20, 15, 10}, button 1 writes 15 spins. A button outside the table still counts
// as written, so true comes back with 0 spins.
bool WriteServerChoice(SlotModule_SlotsResponse* response, int32_t n, const std::vector<int32_t>& ButtonIndexTimes) {
    if (!response) {
        Debug::LogError("choice: no main-game result to write the chosen free game into");
        return false;
    }
    int32_t times = 0;
    if (n >= 0 && static_cast<size_t>(n) < ButtonIndexTimes.size()) {
        times = ButtonIndexTimes[static_cast<size_t>(n)];
    } else {
        Debug::LogError("choice: button " + std::to_string(n) + " has no entry in ButtonIndexTimes; it grants 0 spins");
    }
    auto& feature = ChoiceStepsFirstFeature(*response);
    feature.PlayTimes = times;
    // The same id is written for every button; only the spin count depends on n here.
    feature.FeatureID = 1;
    return true;
}

platform::Json EngineChoiceBetInput(const SlotModule_SlotsResponse* response) {
    platform::Json input = platform::Json::object();
    input["mg_setup_rate"] = 0;
    input["mg_setup_rate_type"] = 0;
    const SCRIPT_DATA_ST* first =
        response && !response->SCRIPT_DATA_ST.empty() ? &response->SCRIPT_DATA_ST.front() : nullptr;
    input["bet_lines"] = first ? first->bet_lines : 0;
    input["bet_per_line"] = first ? first->bet_per_line : 0;
    return input;
}

platform::Json EngineChoiceInput(const SlotModule_SlotsResponse* response, int32_t n) {
    platform::Json input = EngineChoiceBetInput(response);
    // Buttons count from 0 and the engine's index from 1, so button 0 sends 1 and button 4 sends
    // 5.
    input["wild_index"] = n + 1;
    return input;
}

std::optional<std::string> CallChoiceEngine(const platform::Json& input) {
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("choice: no engine service to ask for the chosen free game");
        return std::nullopt;
    }
    return RandEngineProxy::Instance()->GetJsonString(kChoiceEngineFunction, input.dump());
}

bool ApplyEngineChoiceAnswer(const std::optional<std::string>& answer, SlotModule_SlotsResponse* response) {
    if (!response) return false;
    if (!answer) {
        Debug::LogError("choice: the local engine gave no answer; the spin's free game stays");
        return false;
    }
    platform::Json json = platform::Json::parse(*answer, nullptr, false);
    // Points into `json`, which therefore has to stay alive until both numbers are read. It stays
    // null when any level of the path is missing or has the wrong type, and such answers all end
    // in the one error below.
    const platform::Json* first = nullptr;
    if (json.is_object()) {
        auto prize = json.find("prize");
        if (prize != json.end() && prize->is_object()) {
            auto list = prize->find("feature");
            if (list != prize->end() && list->is_array() && !list->empty()) first = &list->front();
        }
    }
    auto times = first ? ChoiceStepsInt(*first, "times") : std::nullopt;
    auto id = first ? ChoiceStepsInt(*first, "id") : std::nullopt;
    // Both values are required before anything is written, so a half-complete answer can't mix new
    // spins with the old id. A first entry of {"times": 12, "id": 3} gives PlayTimes 12 and
    // FeatureID 3.
    if (!times || !id) {
        Debug::LogError(
            "choice: the local engine's answer lacks prize.feature[0] times and id; the spin's free game stays");
        return false;
    }
    auto& feature = ChoiceStepsFirstFeature(*response);
    feature.PlayTimes = *times;
    feature.FeatureID = *id;
    return true;
}

}  // namespace SlotModule
