/*
 * Turns a choice of free games into the play count stored on the main result's first feature, and
 * raises the events that lead the screen onward. The last roll sets the held scatter count, and
 * that count selects the table row behind both the captions and the stored play count, so the roll
 * has to be read before the captions are filled. An accepted click writes the result before the
 * finish event is raised, so listeners of that event already find the new count. Two smaller
 * components let the screen's start and end through once and pick a sound by scatter count.
 */
#include "titles/choice_rows/didedoridud/DidedoRidudChoice.h"

#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "titles/choice_rows/dedidazu/ChoiceSteps.h"

namespace SlotModule {

void DidedoRidud_ButtonController::Awake() {
    ChoiceButtonWalk(*this, transform(), _Button, {&_Background}, _ButtonClick);
}

void DidedoRidud_ButtonController::ClickButton(platform::Button* b, int32_t Number) {
    ChoiceClickTo(*this, b, Number);
}

// Each usable entry overwrites the count of the one before, so the last wins: counts of 3 and then
// 4 leave 4. A roll without the expected shape returns early or skips the entry, and the held
// count stays.
void DidedoRidud_ButtonController::GameEntryInit(const platform::Json& lastRoll) {
    if (!lastRoll.is_object()) return;
    auto reel = lastRoll.find("reel");
    if (reel == lastRoll.end() || !reel->is_object()) return;
    auto script = reel->find("script");
    if (script == reel->end() || !script->is_array()) return;
    for (const auto& entry : *script) {
        if (!entry.is_object()) continue;
        auto counts = entry.find("scatter_count");
        if (counts != entry.end() && counts->is_array() && !counts->empty() && (*counts)[0].is_number()) {
            // a count beyond 32 bits is no count: the held one stays
            if (const std::optional<int32_t> n = AnswerValue::Of<int32_t>((*counts)[0]))
                MGScatterCount = *n;
            else
                Debug::LogError("DidedoRidud: \"scatter_count\" is beyond 32 bits");
        }
    }
}

// The first row with the held count wins, so a second row for the same count is never reached. The
// pointer leads into _TimesList and must not be kept across a change of that list.
const FreeGameTimesList* DidedoRidud_ButtonController::Entry() const {
    for (const auto& e : _TimesList)
        if (e.ScatterCount == MGScatterCount) return &e;
    return nullptr;
}

std::optional<int32_t> DidedoRidud_ButtonController::TimesOf(int32_t n) const {
    const FreeGameTimesList* e = Entry();
    // The sign is tested before the cast, because a negative n would become a huge index. With the
    // row {4, 5, 6, 8}, button 3 gives 8 and button 4 gives nullopt.
    if (!e || n < 0 || static_cast<size_t>(n) >= e->timesList.size()) return std::nullopt;
    return e->timesList[static_cast<size_t>(n)];
}

void DidedoRidud_ButtonController::OnStart() {
    const FreeGameTimesList* e = Entry();
    if (!e) {
        Debug::LogError("DidedoRidud_ButtonController: no free games for " + std::to_string(MGScatterCount) +
                        " scatters; the buttons keep their numbers");
        return;
    }
    // The shorter list sets the end: captions beyond the row keep their text, and row values
    // beyond the captions are not shown.
    for (size_t i = 0; i < _Number.size() && i < e->timesList.size(); ++i)
        if (_Number[i]) _Number[i]->setText(std::to_string(e->timesList[i]));
}

void DidedoRidud_ButtonController::Idle() {
    ChoiceButtonsIdle(chosen_, _Button, _ButtonClick, {});
}

void DidedoRidud_ButtonController::ClickButtonListener(int32_t Number) {
    // A refused click ends here, before the result is touched, an event is raised or a second
    // scene change is started.
    if (!ChoiceTakeButton("DidedoRidud_ButtonController", Number, chosen_, _Button, _ButtonClick, {})) return;
    switch (ChoiceBackend()) {
        case BackendType::Server: {
            auto main = ChoiceMainResponse();
            if (auto times = TimesOf(Number); times && main) {
                // front() needs an element, so a result without features gets an empty one first.
                if (main->FeatureGameResult.empty()) main->FeatureGameResult.emplace_back();
                main->FeatureGameResult.front().PlayTimes = *times;
                main->FeatureGameResult.front().FeatureID = 1;
            } else {
                Debug::LogError("DidedoRidud_ButtonController: no free games of button " + std::to_string(Number) +
                                " at " + std::to_string(MGScatterCount) + " scatters; the feature stays as it is");
            }
            _CallAPI.Invoke(Number);
            _OnFinish.Invoke();
            break;
        }
        case BackendType::Dll:
            CallDll(Number);
            break;
        case BackendType::Clinet:
            break;
    }
    // Reached after every accepted click, including one whose play count was not found, so the
    // screen moves on in that case too.
    StartCoroutine(ChangeSceneLater());
}

platform::Routine DidedoRidud_ButtonController::ChangeSceneLater() {
    co_await platform::WaitForSeconds{_WaitForSecToStartChangeScene};
    _OnStartChangeScene.Invoke();
}

// A missing answer, text that does not parse, a missing key and a value that does not fit 32 bits
// all end at the same fallback, so the caller always gets a number.
int32_t DidedoRidud_ButtonController::AnswerTimes(const std::optional<std::string>& answer, int32_t fallback) {
    if (answer) {
        // Parsing with exceptions turned off gives a value that is not an object for broken text,
        // which the next test catches.
        platform::Json json = platform::Json::parse(*answer, nullptr, false);
        if (json.is_object() && json.contains("reel") && json["reel"].is_object()) {
            const auto& reel = json["reel"];
            auto it = reel.find("free_game_times");
            if (it != reel.end())
                if (const std::optional<int32_t> n = AnswerValue::Of<int32_t>(*it)) return *n;
        }
    }
    Debug::LogError(
        "DidedoRidud_ButtonController: the engine's answer has no \"reel\".\"free_game_times\"; the button's " +
        std::to_string(fallback) + " free games stand");
    return fallback;
}

void DidedoRidud_ButtonController::CallDll(int32_t Number) {
    auto main = ChoiceMainResponse();
    // the engine draws the free games of the button by the scatters that won the feature; unlike the
    // wild choices of the other titles it is told no wild
    platform::Json input = EngineChoiceBetInput(main.get());
    input["bet_rate"] = 1;
    input["platform_game_rtp"] = 0;
    input["select"] = Number;
    // The engine's count comes from the size of the main result's LineSymbolRanks, while the
    // fallback below is looked up by MGScatterCount.
    input["count"] = main && !main->FeatureGameResult.empty()
                         ? static_cast<int64_t>(main->FeatureGameResult.front().LineSymbolRanks.size())
                         : 0;
    // Looked up before the engine is asked; without a row or a button entry the fallback is 0.
    const int32_t fallback = TimesOf(Number).value_or(0);
    const int32_t times = AnswerTimes(CallChoiceEngine(input), fallback);
    // Without a main result the count is only logged, and _OnFinish is still raised.
    if (main) {
        if (main->FeatureGameResult.empty()) main->FeatureGameResult.emplace_back();
        main->FeatureGameResult.front().PlayTimes = times;
        main->FeatureGameResult.front().FeatureID = 1;
    }
    Debug::LogError("select : " + std::to_string(Number) + " ； count : " + input["count"].dump() +
                    " ； free_game_times : " + std::to_string(times));
    _OnFinish.Invoke();
}

void DidedoRidud_ButtonController::AutoSelect() {
    if (_ButtonClick.empty()) return;
    // The index is used without a further check, so it relies on Range leaving out its upper
    // bound: four buttons give 0 to 3. Raising the button's own onClick sends the automatic pick
    // down the same path as a player's click.
    const int32_t n = platform::Random::Range(0, static_cast<int32_t>(_ButtonClick.size()));
    if (_ButtonClick[static_cast<size_t>(n)]) _ButtonClick[static_cast<size_t>(n)]->onClick().Invoke();
}

void DidedoRidud_SelectGamePlayer::OnStart() {
    if (isStart) return;
    // Set before the event is raised, so a listener that calls back into OnStart finds the guard
    // closed.
    isStart = true;
    _OnStart.Invoke();
}

void DidedoRidud_SelectGamePlayer::SelectFreeGmae() {
    if (isSelectFreeGmae) return;
    isSelectFreeGmae = true;
    _OnSelectFinish.Invoke();
}

void DidedoRidud_SelectGamePlayer::CheckGoTo() {
    // Without a proxy the total counts as 0, which leads to the choice and not to the free games.
    const int32_t total = GameProxy::IsExist() ? GameProxy::Instance()->FreeGameTotalCount() : 0;
    if (total < 1) {
        _GotoSelectGame.Invoke();
    } else {
        _GotoFreeGame.Invoke();
    }
}

void DidedoRidud_FeatureGameAudio::Play() {
    Play(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr);
}

void DidedoRidud_FeatureGameAudio::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response || response->FeatureGameResult.empty()) return;
    const int32_t count = static_cast<int32_t>(response->FeatureGameResult.front().LineSymbolRanks.size());
    // The first entry with the count ends the search even if it has no clip, so such a count stays
    // silent and no later entry is tried.
    for (const auto& entry : _FreeGameAudio)
        if (entry.Count == count) {
            if (entry.Audio) _PlayAudioClip.Invoke(entry.Audio);
            return;
        }
}

}  // namespace SlotModule
