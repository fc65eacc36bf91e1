#include "titles/choice_rows/ruziz/RuZiz_Wild3ChangeRoot.h"

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotsMachine.h"

int32_t RuZiz_Wild3ChangeRoot::SymbolOrderVerticalToHorizontal(int32_t currentIndex, int32_t columns, int32_t rows) {
    if (rows <= 0) return currentIndex;
    return currentIndex / rows + columns * (currentIndex % rows);
}

WildReelRootChange::Response RuZiz_Wild3ChangeRoot::ReadResponse() const {
    return ResponseInPlay();
}

int32_t RuZiz_Wild3ChangeRoot::CentreOrderIndex(int32_t middle, int32_t columns, int32_t rows) const {
    const bool cellReels = SlotsMachine::IsExist() && rows > 1 &&
                           SlotsMachine::Instance()->SlotModule_Reels.size() == static_cast<size_t>(rows * columns);
    return cellReels ? SymbolOrderVerticalToHorizontal(middle * rows + rows / 2, columns, rows) : middle;
}

void RuZiz_Wild3ChangeRoot::PlayFadein(platform::Component& host, const std::string& effectName,
                                       platform::SceneObject* root, Event<>& onStop) {
    if (!EffectPool::IsExist()) return;
    Effect* effect = EffectPool::Instance()->GetEffect(effectName, platform::Vector3{}, platform::Quaternion{},
                                                       root ? root->transform() : nullptr);
    if (!effect) return;
    effect->OnStop().AddListener(&host, [&onStop] { onStop.Invoke(); });
    effect->Play();
}

void RuZiz_Wild3ChangeRoot::FadeinPlayer(const std::string& effectName) {
    PlayFadein(*this, effectName, _FadeinEffectRoot.get(), _OnFadeinEffectStop);
}
