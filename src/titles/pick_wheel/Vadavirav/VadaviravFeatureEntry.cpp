/*
 * Leads from the main game's response into a feature scene: it shows the bonus entry, takes the
 * door choice, picks the scene and runs the change effect. These parts meet in the response held
 * by GameProxy, where FeatureGameResultIndex marks the current feature. The door choice writes the
 * id and rounds of the first feature, the trigger then moves the index to a playable one, and the
 * change effect picks its name from the entry there. PlayJackMove() therefore has to come before
 * ShowChangeSceneEffect(), which skips a feature without rounds.
 */
#include "titles/pick_wheel/Vadavirav/VadaviravFeatureEntry.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"

namespace {

using VadaviravEntryResponse = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

constexpr int32_t kVadaviravBeanSymbol = 14;  // the engine's number of the bean

VadaviravEntryResponse VadaviravEntryMain() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

// The result points into the response's own list, so it holds only while that response lives and
// the list isn't resized. An index outside the list gives null.
const SlotModule::SlotModule_FeatureGameResult* VadaviravEntryCurrent(const SlotModule::SlotModule_SlotsResponse& r) {
    const int32_t at = r.FeatureGameResultIndex;
    if (at < 0 || static_cast<size_t>(at) >= r.FeatureGameResult.size()) return nullptr;
    return &r.FeatureGameResult[static_cast<size_t>(at)];
}

}  // namespace

// ---- VadaviravFeatureGameTrigger ----

void VadaviravFeatureGameTrigger::PreloadFeatureGameScnene(const std::string& scene) {
    auto r = VadaviravEntryMain();
    const auto* f = r ? VadaviravEntryCurrent(*r) : nullptr;
    // Only a free game is loaded ahead; the scene of a bonus game is requested in
    // ShowChangeSceneEffect(scene).
    if (f && f->FeatureID == 1) _LoadFeatureGameScene.Invoke(scene);
}

void VadaviravFeatureGameTrigger::ShowChangeSceneEffect(const std::string& scene) {
    auto r = VadaviravEntryMain();
    const auto* f = r ? VadaviravEntryCurrent(*r) : nullptr;
    if (!f) return;
    // Below 2 only the effect event is raised, with no load request from here; a bonus game asks
    // for its scene first and then for its effect.
    if (f->FeatureID < 2) {
        _ShowFreeGameChangeEffect.Invoke(scene);
        return;
    }
    _LoadFeatureGameScene.Invoke(scene);
    _ShowBonusGameChangeEffect.Invoke(scene);
}

void VadaviravFeatureGameTrigger::ShowChangeSceneEffect() {
    auto r = VadaviravEntryMain();
    if (!r || r->FeatureGameResult.empty()) return;
    r->IsInFeatureGamePlayerState = true;
    const int32_t slotType =
        RandEngineProxy::IsExist() ? static_cast<int32_t>(RandEngineProxy::Instance()->GameSlotType()) : 0;
    std::string scene;
    const auto count = static_cast<int32_t>(r->FeatureGameResult.size());
    // A negative index would turn into a huge one in the size_t cast below.
    if (r->FeatureGameResultIndex < 0) r->FeatureGameResultIndex = 0;
    // The index moves in step with i, so it ends on the chosen feature. With index 0, no rounds in
    // entry 0 and a playable entry 1, it steps to 1 and the loop breaks before the next step. If
    // nothing fits, it stays on the last entry and not past the list.
    for (int32_t i = r->FeatureGameResultIndex; i < count; ++i) {
        const auto& f = r->FeatureGameResult[static_cast<size_t>(i)];
        // Passed over are features with no rounds and the one whose id is the slot type being
        // played.
        if (f.PlayTimes >= 1 && f.FeatureID != slotType) {
            for (const auto& row : _FeatureGameSceneTable)
                if (row.KindID == f.FeatureID) {
                    scene = row.FeatureGameScene;
                    break;
                }
            if (!scene.empty()) break;
        }
        if (i < count - 1) r->FeatureGameResultIndex += 1;
    }
    ShowChangeSceneEffect(scene);
}

// ---- VadaviravChangeSceneEffect ----

void VadaviravChangeSceneEffect::Play() {
    auto r = VadaviravEntryMain();
    const auto* f = r ? VadaviravEntryCurrent(*r) : nullptr;
    const int32_t id = f ? f->FeatureID : 0;
    // Without a current feature the id is 0 and takes the first name. An id past the list gives an
    // empty name, so _OnPass fires in place of _OnStart and _OnStop.
    effectName = id >= 0 && static_cast<size_t>(id) < _changeEffectName.size()
                     ? _changeEffectName[static_cast<size_t>(id)]
                     : std::string();
    if (effectName.empty()) {
        _OnPass.Invoke(id);
        return;
    }
    StartCoroutine(Run(id));
}

platform::Routine VadaviravChangeSceneEffect::Run(int32_t id) {
    // The count is shared because the stop listener may still fire after a timed-out wait has
    // ended this routine.
    auto count = std::make_shared<int32_t>(0);
    Effect* effect =
        EffectPool::IsExist() ? EffectPool::Instance()->GetEffect(effectName, transform(), _EffectRoot.get()) : nullptr;
    if (effect) {
        *count += 1;
        // The listener is added before Play(), so an effect that stops at once is still counted
        // down.
        effect->OnStop().AddListener(effect, [count] { *count -= 1; });
        effect->Play();
    }
    _OnStart.Invoke(id);
    bool held = false;
    // Without an effect the count is 0 from the start and there is nothing to wait for. After a
    // timeout _OnStop still fires, so the flow goes on.
    co_await SlotBoundedWait([count] { return *count <= 0; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("VadaviravChangeSceneEffect: the change effect never ended");
    _OnStop.Invoke(id);
}

// ---- VadaviravFeatureGameEffectPlayer ----

void VadaviravFeatureGameEffectPlayer::Play() {
    auto r = VadaviravEntryMain();
    const auto* f = r ? VadaviravEntryCurrent(*r) : nullptr;
    if (!f || f->FeatureID <= 1) {
        _OnPass.Invoke(r);
        return;
    }
    // A current feature exists only when the response does, so r isn't null here. The entry itself
    // may be null, which the test below reads as no bean.
    const SlotModule::SCRIPT_DATA_ST* entry = r->GetCurSCRIPT_DATA_ST();
    const int32_t row = BeanRow([entry](int32_t cell) {
        return entry && entry->symbol && static_cast<size_t>(cell) < entry->symbol->size() &&
               (*entry->symbol)[static_cast<size_t>(cell)] == kVadaviravBeanSymbol;
    });
    StartCoroutine(Show(r, row));
}

// Same show as Play(), but the bean is found by rank among the symbols on the reels, and the
// feature id isn't checked.
void VadaviravFeatureGameEffectPlayer::Plaer() {
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    const int32_t row = BeanRow([&window](int32_t cell) {
        return static_cast<size_t>(cell) < window.size() && window[static_cast<size_t>(cell)] &&
               window[static_cast<size_t>(cell)]->Rank() == SlotModule::SlotModule_SymbolRank::ScatterB;
    });
    StartCoroutine(Show(VadaviravEntryMain(), row));
}

void VadaviravFeatureGameEffectPlayer::Play(const Response& response) {
    (void)response;
    if (GameProxy::IsExist() && GameProxy::Instance()->GoToChooseScene()) GameProxy::Instance()->GoToChooseScene(false);
}

void VadaviravFeatureGameEffectPlayer::PlayAt(const std::string& name, platform::Transform* root) {
    if (name.empty() || !root || !EffectPool::IsExist()) return;
    if (Effect* effect = EffectPool::Instance()->GetEffect(name, root, root)) effect->Play();
}

// For row 1 the bean root goes to y = 330 - 150 = 180 and the vine waits 1.5 s; Jack follows 3 s
// later and _OnSelect 1.3 s after him, 5.8 s in all. For row -1 the root stays where it is, the
// vine doesn't wait, and _OnSelect comes after 4.3 s.
platform::Routine VadaviravFeatureGameEffectPlayer::Show(Response response, int32_t row) {
    _OnStart.Invoke(response);
    float wait = 0;
    if (row >= 0) {
        if (_BeanEffectRoot) _BeanEffectRoot->setLocalPosition({0.0f, 330.0f - 150.0f * static_cast<float>(row), 0.0f});
        wait = static_cast<float>(row) + 0.5f;
    }
    PlayAt(BeanEffectName, _BeanEffectRoot.get());
    if (_GameSceneAnimator) _GameSceneAnimator->SetTrigger("Play");
    co_await platform::WaitForSeconds{wait};
    PlayAt(VineEffectName, _VineEffectRoot.get());
    co_await platform::WaitForSeconds{3.0f};
    PlayAt(JackEffectName, _JackEffectRoot.get());
    co_await platform::WaitForSeconds{1.3f};
    _OnSelect.Invoke();
}

// ---- VadaviravBonusSelectPlayer ----

int32_t VadaviravBonusSelectPlayer::FirstRounds(const platform::Json& rounds) {
    // [255, 10, 5] gives 10. Unusable values are logged and skipped, so one bad value doesn't hide
    // a good one after it. A 0 counts as a value and is returned.
    if (!rounds.is_array()) return -1;
    for (const auto& v : rounds) {
        if (!v.is_number()) {
            Debug::LogError("VadaviravBonusSelectPlayer: a \"rounds\" value is no whole number: " + v.dump());
            continue;
        }
        const std::optional<int32_t> n = AnswerValue::Of<int32_t>(v);
        if (!n) {
            Debug::LogError("VadaviravBonusSelectPlayer: a \"rounds\" value beyond 32 bits is skipped");
            continue;
        }
        if (*n != 255) return *n;
    }
    return -1;
}

void VadaviravBonusSelectPlayer::PlayJackMove() {
    _CallSpinAPI.Invoke(_BonusID);
    auto r = VadaviravEntryMain();
    // Doors 0, 1 and 2 become features 2, 3 and 4, the ids by which the trigger looks up the
    // scene.
    if (r && !r->FeatureGameResult.empty()) r->FeatureGameResult[0].FeatureID = _BonusID + 2;
    // Jack is the first child of JackRoot, and his trigger is named by the bare door number, such
    // as "0".
    if (JackRoot && JackRoot->transform()->childCount() > 0)
        if (auto* jack = JackRoot->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Animator>())
            jack->SetTrigger(std::to_string(_BonusID));
    StartCoroutine(OpenDoor(_BonusID));
    if (!r || r->FeatureGameResult.empty() || r->SCRIPT_DATA_ST.empty()) return;
    const auto& sp = r->SCRIPT_DATA_ST[0].sp;
    auto rounds = sp.find("rounds");
    if (rounds == sp.end()) return;
    const int32_t first = FirstRounds(rounds->second);
    // With -1 the rounds already in the response stay; 0 is written like any other number.
    if (first >= 0) r->FeatureGameResult[0].PlayTimes = first;
}

platform::Routine VadaviravBonusSelectPlayer::OpenDoor(int32_t door) {
    co_await platform::WaitForSeconds{0.32f};
    if (door >= 0 && static_cast<size_t>(door) < DoorAnimator.size() && DoorAnimator[static_cast<size_t>(door)])
        DoorAnimator[static_cast<size_t>(door)]->SetTrigger("Open");
}

void VadaviravBonusSelectPlayer::AutoSelect() {
    if (DoorAnimator.empty()) return;
    const auto door = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(DoorAnimator.size())));
    if (DoorAnimator[door])
        if (auto* button = DoorAnimator[door]->sceneObject()->GetComponent<platform::Button>())
            button->onClick().Invoke();
    if (time) time->setText("");
}
