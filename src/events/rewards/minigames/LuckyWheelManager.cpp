/*
 * Turns the entry's answer into prize tiers, shows the chosen tier as pooled cell objects and
 * translates a spin's stops into animation parameters, roll targets and win events. The current
 * index picks the tier and the three stops pick the prize within it, so tables come first, then
 * the tier, then the stops. Both faces of the wheel are filled by the same routine, which empties
 * a face before laying it. The win events take the reward types and amounts from members after a
 * delay. A separate path works on rings of local texts and shares the outer positions and the
 * outer roll controller.
 */
#include "events/rewards/minigames/LuckyWheelManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "events/rewards/minigames/WheelRollController.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Json;
namespace S = SafeJsonRead;

namespace {

// A tier key: a decimal number that fits the bet; none otherwise.
bool LuckyWheelBetOf(const std::string& key, int32_t& bet) {
    if (key.empty()) return false;
    // from_chars stops at the first character that is not part of the number, so the end test is
    // what refuses "10x"; a value past int32 such as "3000000000" comes back as an error.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), bet);
    return error == std::errc() && end == key.data() + key.size();
}

}  // namespace

// ---- a cell ----

void LuckyWheelPrizeItem::SetAwardItemType(bool isBig) {
    _AwardItemType = isBig ? AwardItemType::AwardTypeBig : AwardItemType::AwardTypeNormal;
}

// The levels count down while the enum counts up: level 1 is the super big prize (enum 2) and
// level 2 the big one (enum 1), so a level cannot simply be cast. Every other level is a normal
// cell.
void LuckyWheelPrizeItem::SetAwardItemType(int32_t level) {
    switch (level) {
        case 1:
            _AwardItemType = AwardItemType::AwardTypeSuperBig;
            break;
        case 2:
            _AwardItemType = AwardItemType::AwardTypeBig;
            break;
        default:
            _AwardItemType = AwardItemType::AwardTypeNormal;
            break;
    }
}

// The type decides which single event carries the value, so it must be set before this call.
void LuckyWheelPrizeItem::SetValue(const std::string& value) {
    switch (_AwardItemType) {
        case AwardItemType::AwardTypeNormal:
            _OnNormalValue.Invoke(value);
            break;
        case AwardItemType::AwardTypeBig:
            _OnBigValue.Invoke(value);
            break;
        case AwardItemType::AwardTypeSuperBig:
            _OnSuperBiglValue.Invoke(value);
            break;
        case AwardItemType::AwardTypeSN:
            if (auto it = _spriteParameter.find(value); it != _spriteParameter.end()) _OnGameSprite.Invoke(it->second);
            break;
    }
}

// ---- properties ----

void LuckyWheelManager::CurWheelIndex(int32_t value) {
    // The index is stored before the event, so a listener that asks for the current tier gets the
    // new one. The range is not checked here; GetCurPrizeList answers an index outside the tables
    // with null.
    _curWheelIndex = value;
    _OnChangeWheelType.Invoke();
}

const LuckyWheelPrizeDataList* LuckyWheelManager::GetCurPrizeList() const {
    if (_curWheelIndex < 0 || _curWheelIndex >= static_cast<int32_t>(LuckyWheelPrizeDataAllList.size())) return nullptr;
    // The pointer leads into the vector and may dangle once a tier is added or the tables are
    // cleared, so it must not be kept.
    return &LuckyWheelPrizeDataAllList[_curWheelIndex];
}

int32_t LuckyWheelManager::CurrentBet() const {
    const LuckyWheelPrizeDataList* tier = GetCurPrizeList();
    return tier ? tier->bet : 0;
}

void LuckyWheelManager::SetWheelInt(const std::string& name, int32_t value) {
    _wheelParameters[name] = value;
    if (_animator && _animator->hasController()) _animator->SetInteger(name, value);
}

int32_t LuckyWheelManager::WheelInt(const std::string& name) const {
    auto it = _wheelParameters.find(name);
    return it == _wheelParameters.end() ? 0 : it->second;
}

// ---- tables and cells ----

void LuckyWheelManager::ClearAwardToList() {
    for (auto& tier : LuckyWheelPrizeDataAllList) {
        tier._dataList.clear();
        tier._innerDataList.clear();
    }
    LuckyWheelPrizeDataAllList.clear();
}

void LuckyWheelManager::SetLuckyWheelAwardList(const Json& response) {
    // Cleared before the answer is examined, so an answer without "data" or "virtual" leaves no
    // tiers at all.
    ClearAwardToList();
    const Json* data = S::Object(response, "data");
    const Json* tiers = data ? S::Object(*data, "virtual") : nullptr;
    if (!tiers) return;
    size_t i = 0;
    for (auto it = tiers->begin(); it != tiers->end(); ++it) {
        int32_t bet = 0;
        if (!LuckyWheelBetOf(it.key(), bet)) continue;  // a tier key that is no decimal number
        if (i < _BtnBetText.size() && _BtnBetText[i]) _BtnBetText[i]->setText(std::to_string(bet));
        SetPrizeDataSingleList(it.value(), bet, false);
        // Counts only accepted tiers, which keeps button and tier positions equal: if a bad key
        // comes between two good ones, the second good one still gets button 1 and tier 1. Tiers
        // beyond the last button are added without a label.
        ++i;
    }
}

void LuckyWheelManager::SetPrizeDataSingleList(const Json& data, int32_t bet, bool isSpecial) {
    LuckyWheelPrizeDataList tier;
    tier.bet = bet;
    tier.isSN = isSpecial;
    auto read = [&data](const char* ring, std::vector<LuckyWheelPrizeData>& into, bool outer) {
        const Json* cells = S::List(data, ring);
        if (!cells) return;
        for (const auto& c : *cells) {
            // a cell must say where it stands on its ring, and a level it has must be a number that fits
            if (!c.is_object() || !c.contains("index") || !c["index"].is_number_integer()) continue;
            LuckyWheelPrizeData cell;
            // A missing level becomes 0, which LayCells takes as a sign to go by onBoard instead.
            if (!AnswerValue::Keep(c, "index", cell.index) || !AnswerValue::ReadOr(c, "level", int32_t(0), cell.level))
                continue;
            cell.title = S::Text(c, "title");
            cell.onBoard = S::Flag(c, "onBoard");
            cell.isSN = S::Flag(c, "isSN");
            cell.id = S::Text(c, "id");
            // Only the outer ring has lucky cells, found by the exact capitals in the title;
            // LayCells gives them their own template.
            cell.isLucky = outer && cell.title.find("LUCKY") != std::string::npos;
            into.push_back(std::move(cell));
        }
    };
    read("1", tier._dataList, true);
    read("2", tier._innerDataList, false);
    read("3", tier._coreDataList, false);
    AddAwardToList(std::move(tier));
}

void LuckyWheelManager::LayCells(const std::vector<LuckyWheelPrizeData>& cells,
                                 const std::vector<platform::Ref<platform::Transform>>& at, bool inner) {
    GameObjectPool* pool = GameObjectPool::IsExist() ? GameObjectPool::Instance() : nullptr;
    if (!pool) return;
    for (size_t i = 0; i < cells.size(); ++i) {
        const LuckyWheelPrizeData* cell = nullptr;
        // i is an index value, not a place in the list, as the answer may list its cells in any
        // order: 2, 0, 1 is laid as 0, 1, 2. If two cells share an index, the first one listed is
        // used.
        for (const auto& c : cells) {
            if (c.index == static_cast<int32_t>(i)) {
                cell = &c;
                break;
            }
        }
        // no cell of that index, or one past the ring's positions
        if (!cell || cell->index >= static_cast<int32_t>(at.size()) || !at[cell->index]) continue;
        const char* name =
            inner ? _InnerNormalAwardPrefabName : (cell->isLucky ? _SpecialAwardPrefabName : _NormalAwardPrefabName);
        platform::Transform* under = at[cell->index].get();
        platform::SceneObject* made = pool->GetGameObject(name, under, under);
        auto* item = made ? made->GetComponent<LuckyWheelPrizeItem>() : nullptr;
        if (!item) continue;
        // A level other than 0 overrides onBoard. The argument's type picks the overload, int for
        // the level and bool for the board flag, so a cast here would change the mapping.
        if (cell->level != 0) {
            item->SetAwardItemType(cell->level);
        } else {
            item->SetAwardItemType(cell->onBoard);
        }
        item->SetValue(cell->title);
    }
}

void LuckyWheelManager::SetPrizeItem() {
    if (const LuckyWheelPrizeDataList* tier = GetCurPrizeList()) CreatePrizeItem(tier->bet, tier->isSN);
}

void LuckyWheelManager::FillFace(const Face& face, const std::string& backName, bool entityBack,
                                 const LuckyWheelPrizeDataList* tier) {
    GameObjectPool* pool = GameObjectPool::IsExist() ? GameObjectPool::Instance() : nullptr;
    // Old cells go back to the pool first, otherwise the new ones would be laid on top of them.
    for (const auto& root : {face.outerRoot, face.innerRoot}) {
        if (!root) continue;
        for (auto* cell : root->sceneObject()->GetComponentsInChildren<LuckyWheelPrizeItem>(true)) {
            if (pool) pool->DesGameObject(cell->sceneObject(), 0);
        }
    }
    if (face.bigAwardRoot && pool)
        for (auto* cell : face.bigAwardRoot->sceneObject()->GetComponentsInChildren<LuckyWheelPrizeRoot>(true))
            pool->DesGameObject(cell->sceneObject(), 0);
    if (face.entityBack) face.entityBack->SetActive(entityBack);
    // A key with no picture clears the images, so the background of the former bet does not
    // remain.
    auto back = _spriteAwardBackParameter.find(backName);
    for (auto& image : face.backImages)
        if (image) image->setSprite(back == _spriteAwardBackParameter.end() ? nullptr : back->second);
    // Tested only now, so an unknown tier still leaves an emptied face with its background set.
    if (!tier) return;
    LayCells(tier->_dataList, face.items, false);
    LayCells(tier->_innerDataList, face.innerItems, true);
}

void LuckyWheelManager::CreatePrizeItem(int32_t bet, bool isSN) {
    const LuckyWheelPrizeDataList* tier = nullptr;
    // Both bet and kind must match, since a plain and a real-world tier can share a bet, as the
    // sample tiers do.
    for (const auto& t : LuckyWheelPrizeDataAllList) {
        if (t.bet == bet && t.isSN == isSN) {
            tier = &t;
            break;
        }
    }
    FillFace({_normalOuterRoot, _normalInnerRoot, _bigAwardRoot, _wheelItems, _wheelInnerItems, _curBackImages,
              _entityAwardCurBack},
             std::string(isSN ? "entity" : "normal") + std::to_string(bet), isSN, tier);
}

void LuckyWheelManager::SetNextPrizeItem() {
    if (const LuckyWheelPrizeDataList* tier = GetCurPrizeList()) CreateNextPrizeItem(tier->bet, tier->isSN);
}

void LuckyWheelManager::CreateNextPrizeItem(int32_t bet, bool isSN) {
    const LuckyWheelPrizeDataList* tier = nullptr;
    // The first tier with the bet is used, so with the sample tiers the plain one is found
    // whatever isSN says; the flag only switches the entity background object.
    for (const auto& t : LuckyWheelPrizeDataAllList) {
        if (t.bet == bet) {
            tier = &t;
            break;
        }
    }
    FillFace({_nextNormalOuterRoot, _nextNormalInnerRoot, _nextBigAwardRoot, _wheelNextItems, _wheelNextInnerItems,
              _nextBackImages, _entityAwardNextBack},
             "normal" + std::to_string(bet), isSN, tier);
}

void LuckyWheelManager::ChangeWheelType(int32_t wheelIndex) {
    if (wheelIndex == _curWheelIndex || wheelIndex < 0 ||
        wheelIndex >= static_cast<int32_t>(LuckyWheelPrizeDataAllList.size()))
        return;
    CurWheelIndex(wheelIndex);
    _OnDiamondUseSet.Invoke(CurrentBet());
    if (wheelIndex < static_cast<int32_t>(_OnBtnChangeWheel.size())) _OnBtnChangeWheel[wheelIndex].Invoke();
}

void LuckyWheelManager::SetNextWheelItem(int32_t prizeIndex) {
    // The texts are written on the next face before the routine is started, so they are there when
    // the change begins. SetItem also makes this ring the one in use.
    SetItem(_wheelNextItems, prizeIndex);
    StartCoroutine(ChangeRoutine(prizeIndex));
}

// With the default durations of 0.2 s each, the rank board event comes about 0.2 s after the
// start, the rotation reset at 0.4 s and the end event at 0.6 s.
platform::Routine LuckyWheelManager::ChangeRoutine(int32_t prizeIndex) {
    _OnChangeStart.Invoke();
    co_await platform::WaitForSeconds{_changeRankBoardDuration};
    _OnChangeRankBoardStart.Invoke(prizeIndex);
    co_await platform::WaitForSeconds{_changeWheelPanelDuration};
    ResetRotation();
    co_await platform::WaitForSeconds{_wheelShiningDuration};
    _OnChangeEnd.Invoke();
}

void LuckyWheelManager::ResetRotation() {
    if (_wheelPanel) _wheelPanel->setLocalEulerAngles({0, 180, 0});
}

// ---- a spin ----

const LuckyWheelPrizeData* LuckyWheelManager::PrizeHit() const {
    const LuckyWheelPrizeDataList* tier = GetCurPrizeList();
    if (!tier) return nullptr;
    auto find = [](const std::vector<LuckyWheelPrizeData>& ring, int32_t index) -> const LuckyWheelPrizeData* {
        for (const auto& c : ring)
            if (c.index == index) return &c;
        return nullptr;
    };
    // The deepest wheel reached holds the prize: stops (3, -1, -1) give outer cell 3, (3, 5, -1)
    // give inner cell 5 and (3, 5, 2) give core cell 2.
    if (_indexArr[2] != -1) return find(tier->_coreDataList, _indexArr[2]);
    if (_indexArr[1] == -1) return find(tier->_dataList, _indexArr[0]);
    return find(tier->_innerDataList, _indexArr[1]);
}

void LuckyWheelManager::SetPrizeIndex(const std::vector<int32_t>& index) {
    // A list shorter than three leaves the later stops as they were, so it takes a full list, with
    // -1 for the wheels not reached, to replace the last spin entirely. Extra values are ignored.
    for (size_t i = 0; i < index.size() && i < _indexArr.size(); ++i) _indexArr[i] = index[i];
    SetWheelInt("OuterLucky", _indexArr[1] != -1 ? 1 : 0);
    SetWheelInt("InnerLucky", _indexArr[2] != -1 ? 1 : 0);
    const LuckyWheelPrizeData* prize = PrizeHit();
    // a stop past the tier's cells: the rolls still end, on a prize of no kind
    if (!prize)
        Debug::Log(platform::Format("[LuckyWheelManager] the stops {0}, {1}, {2} name no cell of the tier",
                                    _indexArr[0], _indexArr[1], _indexArr[2]));
    const bool onBoard = prize && prize->onBoard;
    SetWheelInt("RankUpdate", onBoard ? 1 : 0);
    SetWheelInt("Reward", onBoard ? 1 : 2);
    SetWheelInt("TargetFrame", prize && prize->isSN ? 2 : 1);
    // The count is the number of positions in the scene, not of cells in the tier. The inner
    // controller below gets -1 as its target when the spin stays on the outer wheel.
    if (_wheelRollController)
        _wheelRollController->SetPrizeCountAndIndex(static_cast<int32_t>(_wheelItems.size()), _indexArr[0]);
    if (_wheelRollInnerController)
        _wheelRollInnerController->SetPrizeCountAndIndex(static_cast<int32_t>(_wheelInnerItems.size()), _indexArr[1]);
}

void LuckyWheelManager::SetCoreWheelData(const CollectRewardDataRef& reward) {
    const LuckyWheelPrizeDataList* tier = GetCurPrizeList();
    // Title and reward are sent only when the core wheel was reached, but the play event follows
    // in either case, and comes after the data so its listeners can use it.
    if (_indexArr[2] != -1 && tier) {
        std::string title;
        for (const auto& c : tier->_coreDataList)
            if (c.index == _indexArr[2]) title = c.title;
        _OnCoreWheelDataSet.Invoke(title, reward);
    }
    _OnCoreWheelPlay.Invoke();
}

void LuckyWheelManager::WinPrize() {
    StartCoroutine(WinPrizeRoutine());
}

platform::Routine LuckyWheelManager::WinPrizeRoutine() {
    // The types and amounts are read after this wait, so values set before it ends still count,
    // and a change during it alters which events are raised.
    co_await platform::WaitForSeconds{_winPrizeDuration};
    if (_rewardTypeGetString == "chip") {
        _getPrize.Invoke(_thePrize);
    } else if (_rewardTypeGetString == "gold") {
        _getPrizeGold.Invoke(_thePrize);
    } else if (_rewardTypeGetString == "entity") {
        _getPrizeEntity.Invoke(_thePrize);
    } else {
        // An unknown type is logged, yet the second award below is still raised, because the two
        // are independent.
        Debug::LogError("[LuckyWheelManager] type == null");
    }
    if (_awardType == "diamond") {
        _getPrizeDiamond.Invoke(_theAwardPrize);
        // the float view of the prize is not raised for one no float holds (1e300)
        if (const std::optional<float> shown = AnswerValue::Float(_theAwardPrize)) _getPrizeDiamondFloat.Invoke(*shown);
    } else if (_awardType == "ePoint") {
        _getPrizeEPoint.Invoke(_theAwardPrize);
    } else if (_awardType == "gem") {
        _getPrizeGem.Invoke(_theAwardPrize);
    }
}

void LuckyWheelManager::ShowAwardContent() {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(_awardContent);
}

// ---- the legacy text ring ----

void LuckyWheelManager::Set_100_TicketPrizes(const std::vector<std::string>&) {
    _100_TicketPrizes.assign(kLegacyRingSize, "50k");
}

void LuckyWheelManager::Set_1000_TicketPrizes(const std::vector<std::string>&) {
    _1000_TicketPrizes.assign(kLegacyRingSize, "500k");
}

void LuckyWheelManager::Set_10000_TicketPrizes(const std::vector<std::string>&) {
    _10000_TicketPrizes.assign(kLegacyRingSize, "5000k");
}

const std::vector<std::string>* LuckyWheelManager::LegacyRing(int32_t prizeIndex) const {
    // A ring is empty until its setter has run; choosing it then leaves no prize in use, and
    // GetBigPrize and GetOtherPrize do nothing. Indexes other than 0 to 2 have no ring.
    switch (prizeIndex) {
        case 0: return &_100_TicketPrizes;
        case 1: return &_1000_TicketPrizes;
        case 2: return &_10000_TicketPrizes;
        default: return nullptr;
    }
}

void LuckyWheelManager::SetPrizeTextsToItems(int32_t prizeIndex) {
    SetItem(_wheelItems, prizeIndex);
}

void LuckyWheelManager::SetItem(const std::vector<platform::Ref<platform::Transform>>& items, int32_t prizeIndex) {
    const std::vector<std::string>* ring = LegacyRing(prizeIndex);
    if (!ring) return;
    SetPrizeText(items, *ring);
    const size_t slot = static_cast<size_t>(prizeIndex);
    if (!items.empty() && slot < _bigWinImages.size())
        for (size_t big : {size_t{0}, items.size() / 2})
            if (items[big])
                if (auto* image = items[big]->GetComponent<platform::Image>()) image->setSprite(_bigWinImages[slot]);
    if (_bigRank && slot < _bigWinRankText.size()) _bigRank->setText(_bigWinRankText[slot]);
    // A copy, so a later refill of the ring takes effect only when SetItem runs again.
    _prizeArray = *ring;
}

void LuckyWheelManager::SetPrizeText(const std::vector<platform::Ref<platform::Transform>>& items,
                                     const std::vector<std::string>& ring) {
    for (size_t i = 0; i < items.size() && i < ring.size(); ++i) {
        if (i == 0 || i == items.size() / 2 || !items[i]) continue;
        if (auto* text = items[i]->GetComponent<platform::Text>()) text->setText(ring[i]);
    }
}

std::optional<double> LuckyWheelManager::LegacyAmount(const std::string& text) {
    if (text.size() < 2 || text.back() != 'k') return std::nullopt;
    int64_t thousands = 0;
    // Leaves out the final k, so the test against end makes sure the whole text before it was read
    // as a number: "50k" gives 50 and then 50000, while "5x0k" is refused.
    const char* end = text.data() + text.size() - 1;
    auto [at, error] = std::from_chars(text.data(), end, thousands);
    if (error != std::errc() || at != end || thousands < 0) return std::nullopt;
    // Converted before multiplying, so a large count cannot overflow the integer.
    return static_cast<double>(thousands) * 1000;
}

void LuckyWheelManager::SetPrizeAndIndex(double prize) {
    _legacyPrize = prize;
    std::optional<double> big = _prizeArray.empty() ? std::nullopt : LegacyAmount(_prizeArray.front());
    const bool isBig = big && *big == prize;
    SetWheelInt("RankUpdate", isBig ? 1 : 0);
    SetWheelInt("Reward", isBig ? 2 : 1);
    // the outer roll stops on a random cell that shows the prize
    const std::optional<int64_t> thousands = AnswerValue::Whole(prize / 1000);
    if (!thousands) return;  // a prize no cell can show
    const std::string text = platform::Format("{0}k", *thousands);
    std::vector<int32_t> cells;
    for (size_t i = 0; i < _prizeArray.size(); ++i)
        if (_prizeArray[i] == text) cells.push_back(static_cast<int32_t>(i));
    if (cells.empty() || !_wheelRollController) return;
    int32_t target = cells[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(cells.size())))];
    _wheelRollController->SetPrizeCountAndIndex(static_cast<int32_t>(_prizeArray.size()), target);
}

void LuckyWheelManager::RollLegacyPrize(const std::string& text) {
    std::optional<double> amount = LegacyAmount(text);
    if (!amount) return;
    SetPrizeAndIndex(*amount);
    if (platform::SceneObject* canvas = platform::SceneObject::Find("WheelCanvas"))
        if (auto* animator = canvas->GetComponent<platform::Animator>(); animator && animator->hasController()) {
            animator->SetTrigger("Roll");
            animator->SetTrigger("Responces");
        }
    if (_wheelRollController) _wheelRollController->Roll();
}

void LuckyWheelManager::GetBigPrize() {
    if (!_prizeArray.empty()) RollLegacyPrize(_prizeArray.front());
}

void LuckyWheelManager::GetOtherPrize() {
    if (_prizeArray.size() < 2) return;
    RollLegacyPrize(_prizeArray[static_cast<size_t>(platform::Random::Range(1, static_cast<int32_t>(_prizeArray.size())))]);
}

void LuckyWheelManager::SetFakeData() {
    LuckyWheelPrizeDataAllList.clear();
    for (bool isSN : {false, true})
        for (int32_t bet : {10, 20, 30}) {
            LuckyWheelPrizeDataList tier;
            tier.bet = bet;
            tier.isSN = isSN;
            for (int32_t cell = 0; cell < 16; ++cell) {
                LuckyWheelPrizeData data;
                data.index = cell;
                // Cell 3 of bet 20 reads "6000K". Only the outer ring is filled, so a stop on the
                // inner or core wheel finds no prize in these tiers.
                data.title = platform::Format("{0}K", cell * 100 * bet);
                data.isSN = isSN;
                tier._dataList.push_back(data);
            }
            AddAwardToList(std::move(tier));
        }
}

void LuckyWheelManager::BulltoClick(bool) {
    // Tiers from SetLuckyWheelAwardList are plain, so this needs a real-world tier of bet 10 such
    // as SetFakeData makes; without one no cells are laid.
    CreatePrizeItem(10, true);
}

void LuckyWheelManager::ReverseWheelItem() {
    // Only the list of positions is turned round: cells already laid stay put, and at the next
    // laying cell 0 goes to what was the last position. A second call restores the order.
    std::reverse(_wheelItems.begin(), _wheelItems.end());
}

void LuckyWheelManager::ReverseWheelNextItem() {
    std::reverse(_wheelNextItems.begin(), _wheelNextItems.end());
}
