#include "titles/choice_rows/ruziz/RuZiz_Wild3ChangeRoot.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/ruziz/RuZizWindow.h"

int32_t RuZiz_Wild3ChangeRoot::SymbolOrderVerticalToHorizontal(int32_t currentIndex, int32_t columns, int32_t rows) {
    if (rows <= 0) return currentIndex;
    // the cell's reel and its row on it; a number past the machine's counts stays as it is
    const std::optional<RuZizSplit> cell = RuZizDivide(currentIndex, rows);
    const std::optional<int32_t> rowStart = cell ? AnswerValue::Product(columns, cell->remainder) : std::nullopt;
    const std::optional<int32_t> order = rowStart ? AnswerValue::Sum(cell->quotient, *rowStart) : std::nullopt;
    return order.value_or(currentIndex);
}

WildReelRootChange::Response RuZiz_Wild3ChangeRoot::ReadResponse() const {
    return ResponseInPlay();
}

int32_t RuZiz_Wild3ChangeRoot::CentreOrderIndex(int32_t middle, int32_t columns, int32_t rows) const {
    if (!SlotsMachine::IsExist() || !RuZizWindowOf(*SlotsMachine::Instance()).cellReels) return middle;
    // the middle row's cell of the column, numbered reel by reel; a column whose cells do not fit is centred
    // on as a column reel
    const std::optional<int32_t> columnStart = AnswerValue::Product(middle, rows);
    const std::optional<int32_t> cell = columnStart ? AnswerValue::Sum(*columnStart, rows / 2) : std::nullopt;
    return cell ? SymbolOrderVerticalToHorizontal(*cell, columns, rows) : middle;
}

void RuZiz_Wild3ChangeRoot::PlayFadein(platform::Component& host, const std::string& effectName,
                                       platform::SceneObject* root, Event<>& onStop) {
    if (!EffectPool::IsExist()) return;
    Effect* effect = EffectPool::Instance()->GetEffect(effectName, root ? root->transform() : nullptr,
                                                       root ? root->transform() : nullptr);
    if (!effect) return;
    effect->OnStop().AddListener(&host, [&onStop] { onStop.Invoke(); });
    effect->Play();
}

void RuZiz_Wild3ChangeRoot::FadeinPlayer(const std::string& effectName) {
    PlayFadein(*this, effectName, _FadeinEffectRoot.get(), _OnFadeinEffectStop);
}
