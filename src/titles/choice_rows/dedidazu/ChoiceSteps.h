// The steps of a free-game choice that the choose-your-free-game titles share: writing the chosen free
// game into the spin's result (server path), and the local engine's input and answer (local-engine
// path). Button n (0 .. 4) stands for free game n + 1.
//
// The local engine answers a choice through the function kChoiceEngineFunction with the input
//   {"mg_setup_rate": 0, "mg_setup_rate_type": 0, "bet_lines": .., "bet_per_line": .., "wild_index": n + 1}
// and an answer {"prize": {"feature": [{"times": spins, "id": feature id}, ...]}, ...}.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Json.h"
#include "platform/ui/Button.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace SlotModule {

inline constexpr const char* kChoiceEngineFunction = "Rand_GetFreeGameSelectResult";

// The choice made on the choice screen, waiting for the free game's first spin request (which carries it
// as "selectItem" or "selectType"); the screens are separate scenes, so it is kept class-wide.
struct ChoiceHandover {
    inline static int32_t Pending = -1;
    static void Put(int32_t choice) { Pending = choice; }
    // The pending choice, then none (-1).
    static int32_t Take() {
        const int32_t c = Pending;
        Pending = -1;
        return c;
    }
};

// The current main-game result of the game state; null without one.
std::shared_ptr<SlotModule_SlotsResponse> ChoiceMainResponse();

// The back end of the choice: the machine's, else the main result's (the server without either).
BackendType ChoiceBackend();

// The choice buttons' parts: the child `index` of `t` (null past its children); the trigger set on, and
// the animator switched on or off, of an object that may be gone or have no animator.
platform::Ref<platform::SceneObject> ChoiceButtonPart(platform::Transform* t, int index);
void ChoiceButtonTrigger(const platform::Ref<platform::SceneObject>& o, const char* trigger);
void ChoiceButtonAnimatorOn(const platform::Ref<platform::SceneObject>& o, bool on);

// A click on `b` calls `self`'s ClickButtonListener(Number) while `self` lives.
template <class Controller>
void ChoiceClickTo(Controller& self, platform::Button* b, int32_t Number) {
    if (!b) return;
    platform::Ref<Controller> ref = &self;
    b->onClick().AddListener([ref, Number] {
        if (ref) ref->ClickButtonListener(Number);
    });
}

// The creation walk of a choice screen: each direct child of `own` with a UI button is the next button;
// its children 0, 1, … go into `parts[0]`, `parts[1]`, … (null past its children); then each button's
// click goes to `self`'s ClickButton.
template <class Controller>
void ChoiceButtonWalk(Controller& self, platform::Transform* own,
                      std::vector<platform::Ref<platform::SceneObject>>& buttons,
                      const std::vector<std::vector<platform::Ref<platform::SceneObject>>*>& parts,
                      std::vector<platform::Ref<platform::Button>>& clicks) {
    const int count = own ? own->childCount() : 0;
    for (int c = 0; c < count; ++c) {
        platform::Transform* child = own->GetChild(c);
        auto* button = child ? child->sceneObject()->GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        buttons.emplace_back(child->sceneObject());
        for (size_t k = 0; k < parts.size(); ++k) parts[k]->push_back(ChoiceButtonPart(child, static_cast<int>(k)));
        clicks.emplace_back(button);
    }
    for (size_t i = 0; i < clicks.size(); ++i) self.ClickButton(clicks[i].get(), static_cast<int32_t>(i));
}

// A choice screen's buttons and their parts (background, picture, …), index i for button i.
using ChoiceButtonObjects = std::vector<platform::Ref<platform::SceneObject>>;

// The choice of button `Number` on the screen: a number outside `buttons` is refused (logged as `who`'s),
// a second choice before the screen's Idle() quietly. Otherwise `chosen` is set and no button takes clicks
// any more; the chosen button and its `parts` play "Select", each other button plays "Small" with its
// parts' animators off, then `dim(i)`. True when the choice was taken.
bool ChoiceTakeButton(const std::string& who, int32_t Number, bool& chosen, const ChoiceButtonObjects& buttons,
                      const std::vector<platform::Ref<platform::Button>>& clicks,
                      const std::vector<const ChoiceButtonObjects*>& parts,
                      const std::function<void(size_t)>& dim = {});
// The screen's Idle(): the choice is open again (`chosen` cleared); each button plays "Idle" with its
// parts' animators on, then `show(i)`, and takes clicks again.
void ChoiceButtonsIdle(bool& chosen, const ChoiceButtonObjects& buttons,
                       const std::vector<platform::Ref<platform::Button>>& clicks,
                       const std::vector<const ChoiceButtonObjects*>& parts,
                       const std::function<void(size_t)>& show = {});

// Server path: the first feature result of `response` becomes free game 1 with ButtonIndexTimes[n] spins.
// A result without feature results gets one; a button without an entry in the table grants 0 spins
// (logged). False (and nothing written) without a response.
bool WriteServerChoice(SlotModule_SlotsResponse* response, int32_t n, const std::vector<int32_t>& ButtonIndexTimes);

// Local-engine path: the input of the choice of button n, from the response's first script entry (0 lines
// and 0 per line without one).
platform::Json EngineChoiceInput(const SlotModule_SlotsResponse* response, int32_t n);
// The part of every choice input that carries the spin's bet: "mg_setup_rate", "mg_setup_rate_type" 0,
// "bet_lines", "bet_per_line".
platform::Json EngineChoiceBetInput(const SlotModule_SlotsResponse* response);
// Asks the local engine (the engine service's registry) for the choice; nullopt without an answer.
std::optional<std::string> CallChoiceEngine(const platform::Json& input);
// Writes "prize"."feature"[0] "times" and "id" into the first feature result of `response` (added when
// the result has none). An answer that is absent, not JSON or lacks them leaves the result as the spin
// gave it (logged); false then.
bool ApplyEngineChoiceAnswer(const std::optional<std::string>& answer, SlotModule_SlotsResponse* response);

}  // namespace SlotModule
