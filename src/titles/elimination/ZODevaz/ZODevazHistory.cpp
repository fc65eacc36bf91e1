/*
 * Keeps the column of recent wins. Play reads the current response, takes a slot from NextItem and
 * fills it through SetRank, which both stores the data and updates the images. TurnSymbol later
 * moves the contents one item down the list by replaying the stored fields through SetRank.
 * LinePayHistoryCount is the shared fill position, which a reconnect also sets.
 */
#include "titles/elimination/ZODevaz/ZODevazHistory.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"
#include "titles/elimination/ZODevaz/ZODevazGameController.h"

namespace {

// The N-of-a-kind id of a cleared board in the history.
constexpr int32_t kZODevazHistoryPerfectKind = 13;

// Linear search by rank; null when there is no machine or no match, and SetRank then assigns that
// null sprite.
std::shared_ptr<platform::Sprite> ZODevazHistorySprite(SlotModule::SlotModule_SymbolRank rank) {
    if (!SlotsMachine::IsExist()) return nullptr;
    for (const auto& identity : SlotsMachine::Instance()->SlotModule_SymbolIdentities())
        if (identity.Rank() == rank) return identity.Sprite();
    return nullptr;
}

}  // namespace

void ZODevazHistoryItem::SetRank(const std::vector<SlotModule::SlotModule_SymbolRank>& ranks, int32_t multi,
                                 double score, bool perfect) {
    // Fires before any field changes, so listeners still find the previous record.
    _OnInit.Invoke();
    _LineSymbolRank = ranks;
    _Perfect = perfect;
    for (size_t i = 0; i < _SymbolRank.size(); ++i) {
        platform::Image* image = _SymbolRank[i].get();
        // With 5 images and 3 ranks, images 0 to 2 show symbols while 3 and 4 are switched off and
        // lose their sprites. A perfect record switches all of them off and shows _PerfectImage.
        if (!perfect && i < ranks.size()) {
            if (_PerfectImage) _PerfectImage->setEnabled(false);
            if (image) {
                image->setEnabled(true);
                image->setSprite(ZODevazHistorySprite(ranks[i]));
            }
        } else {
            if (image) {
                image->setEnabled(false);
                image->setSprite(nullptr);
            }
            if (_PerfectImage) _PerfectImage->setEnabled(perfect);
        }
    }
    // Zero or less means no multiplier: the stored value stays and _SetMulti does not fire.
    if (multi > 0) {
        _Multi = multi;
        _SetMulti.Invoke(multi);
    }
    _Score = score;
    _SetScore.Invoke(score);
}

void ZODevazHistoryPlayer::Awake() {
    // Emptied first so that another run does not list items twice. The order found here fixes the
    // indexes that NextItem and both windows rely on.
    _HistoryItems.clear();
    for (ZODevazHistoryItem* item : sceneObject()->GetComponentsInChildren<ZODevazHistoryItem>(false))
        _HistoryItems.emplace_back(item);
    if (platform::Animator* column = ColumnAnimator()) column->SetFloat("FallingSpeed", _FallingSpeed);
}

platform::Animator* ZODevazHistoryPlayer::ColumnAnimator() const {
    return sceneObject()->GetComponent<platform::Animator>();
}

std::vector<platform::Ref<ZODevazHistoryItem>> ZODevazHistoryPlayer::_WindowHistory() const {
    // A negative window count becomes 0 before the cast, which would otherwise turn it into a huge
    // size.
    const size_t n = std::min(_HistoryItems.size(), static_cast<size_t>(std::max(0, _WindowHistoryCount)));
    return {_HistoryItems.begin(), _HistoryItems.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::vector<platform::Ref<ZODevazHistoryItem>> ZODevazHistoryPlayer::_WindowTopHistory() const {
    // Needed before size() - 1 below, which would wrap around on an empty list.
    if (_HistoryItems.empty()) return {};
    // Same window shifted by one: with 5 items and a count of 4, this covers items 1 to 4 and
    // _WindowHistory items 0 to 3.
    const size_t n = std::min(_HistoryItems.size() - 1, static_cast<size_t>(std::max(0, _WindowHistoryCount)));
    return {_HistoryItems.begin() + 1, _HistoryItems.begin() + 1 + static_cast<std::ptrdiff_t>(n)};
}

ZODevazHistoryItem* ZODevazHistoryPlayer::NextItem() {
    if (_HistoryItems.empty()) return nullptr;
    const auto count = static_cast<int32_t>(_HistoryItems.size());
    // Fills the column in order, then keeps reusing the last item: with 5 items, calls return 0 to
    // 4 and after that 4 again, the count staying at 5.
    if (LinePayHistoryCount < count) return _HistoryItems[static_cast<size_t>(LinePayHistoryCount++)].get();
    return _HistoryItems.back().get();
}

void ZODevazHistoryPlayer::Play(int32_t lineIndex) {
    if (!GameProxy::IsExist()) return;
    // A missing engine counts as the main game.
    const bool main =
        !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    auto response =
        main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
    if (!response) return;
    // Line wins take precedence; an index outside them returns before _OnStart and before NextItem
    // uses up a slot.
    if (!response->LinePayResults.empty()) {
        if (lineIndex < 0 || lineIndex >= static_cast<int32_t>(response->LinePayResults.size())) return;
        _OnStart.Invoke();
        const auto& line = response->LinePayResults[static_cast<size_t>(lineIndex)];
        const int32_t multi = ZODevazGameController::IsExist() ? ZODevazGameController::Instance()->CurrentMulti() : 1;
        if (ZODevazHistoryItem* item = NextItem()) item->SetRank(line.LineSymbolRanks, multi, line.Prize, false);
        return;
    }
    // lineIndex plays no part here; multiplier 0 leaves the item's multiplier alone.
    if (response->KindOfKindResult.KindID == kZODevazHistoryPerfectKind) {
        if (ZODevazHistoryItem* item = NextItem()) item->SetRank({}, 0, response->KindOfKindResult.Prize, true);
        return;
    }
    _OnPass.Invoke(response);
}

void ZODevazHistoryPlayer::TurnSymbol() {
    auto window = _WindowHistory();
    auto top = _WindowTopHistory();
    // Must run upwards: item 1 is copied into item 0 before it is overwritten by item 2. Running
    // downwards would spread the last record over the whole window. The last item copied from
    // keeps its own contents.
    for (size_t i = 0; i < window.size() && i < top.size(); ++i) {
        if (!window[i] || !top[i]) continue;
        const ZODevazHistoryItem& from = *top[i];
        window[i]->SetRank(from._LineSymbolRank, from._Multi, from._Score, from._Perfect);
    }
}
