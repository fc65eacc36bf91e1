#include "titles/choice_rows/didedoridud/DidedoRidudScenes.h"

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "slot/core/ReconnectProxy.h"
#include "titles/choice_rows/dedidazu/ChoiceTitleScenes.h"
#include "titles/choice_rows/didedoridud/DidedoRidudChoice.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_ChoiceSceneTypes.h"

namespace scenes {

namespace {

// The free games of the four buttons by the winning spin's scatter count (the game server grants the same).
const std::vector<SlotModule::FreeGameTimesList> kDidedoRidudTimes = {
    {3, {2, 3, 4, 5}}, {4, {3, 4, 5, 6}}, {5, {4, 5, 6, 8}}};

// the title keeps its result values and chosen wild in the same store and wild classes as
// VazoZezoZezovi: one title is loaded at a time
struct DidedoRidudSceneTraits : VazoZezoZezoviChoiceSceneTypes {
    static constexpr const char* kTitle = "DidedoRidud";
    // the buttons' numbers before the scatter count is known (three scatters)
    static constexpr std::array<int32_t, 4> kButtonIndexTimes = {2, 3, 4, 5};
    using Buttons = SlotModule::DidedoRidud_ButtonController;

    static void SelectScreenExtras(platform::SceneObject&, Buttons&) {}

    // The choice screen: the buttons' numbers by the last roll's scatter count, the screen's guard.
    static void SelectScreenTitle(SlotTitleScene& title, SlotModule::ChoiceSceneStart& start, Buttons& buttons) {
        buttons._TimesList = kDidedoRidudTimes;
        buttons._WaitForSecToStartChangeScene = 0.5f;
        // the buttons' captions show their free games
        platform::Transform* panel = buttons.transform();
        for (int i = 0; panel && i < panel->childCount(); ++i)
            if (auto* text = panel->GetChild(i)->sceneObject()->GetComponentInChildren<platform::Text>(true))
                buttons._Number.emplace_back(text);
        auto* guard = start.sceneObject()->AddComponent<SlotModule::DidedoRidud_SelectGamePlayer>();
        start._OnStart.AddPersistentListener(guard, &SlotModule::DidedoRidud_SelectGamePlayer::OnStart);
        buttons._OnFinish.AddPersistentListener(guard, &SlotModule::DidedoRidud_SelectGamePlayer::SelectFreeGmae);
        if (title.reconnect)
            title.reconnect->_LastRollEvent.AddPersistentListener(&buttons, [](Buttons& b, const platform::Json& lastRoll) {
                b.GameEntryInit(lastRoll);
                b.OnStart();
            });
        // the main result in hand already names the scatters that won the feature
        if (auto main = SlotModule::ChoiceMainResponse(); main && !main->FeatureGameResult.empty()) {
            buttons.MGScatterCount = static_cast<int32_t>(main->FeatureGameResult.front().LineSymbolRanks.size());
            buttons.OnStart();
        }
    }

    // The main game: the won feature's sound by its scatter count.
    static void MainSceneExtras(SlotTitleScene& title, platform::SceneObject& root,
                                SlotModule::DEDIDAZUFeatureGamePlayer& feature) {
        (void)title;
        auto* audio = root.CreateChild("FeatureGameAudio")->AddComponent<SlotModule::DidedoRidud_FeatureGameAudio>();
        auto* source = audio->sceneObject()->AddComponent<platform::AudioSource>();
        source->setPlayOnAwake(false);
        for (int32_t count : {3, 4, 5})
            audio->_FreeGameAudio.push_back(
                {count, platform::AudioClip::Create("DidedoRidud_Feature" + std::to_string(count), 1.2f)});
        audio->_PlayAudioClip.AddPersistentListener(
            source, [](platform::AudioSource& a, const std::shared_ptr<platform::AudioClip>& clip) { a.PlayOneShot(clip); });
        feature._OnStart.AddPersistentListener(audio, [](SlotModule::DidedoRidud_FeatureGameAudio& a, int32_t) { a.Play(); });
    }
};

}  // namespace

void RegisterDidedoRidudScenes() { SlotModule::choice_scenes::RegisterChoiceTitleScenes<DidedoRidudSceneTraits>(); }

}  // namespace scenes
