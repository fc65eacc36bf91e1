/*
 * Runs the special rounds of one machine: the combo levels kept per bet, a single big reel,
 * respins of marked cells, a combo party, a crown award and a win multiplier, with the plate
 * images that go with them. SpDataInit loads an entry's values into the shared
 * VarezErodi_SpDataParameter and has to run before the players ask it about that entry. A typical
 * player checks the entry in Play, fires _OnPass when there is nothing to show, or starts one
 * coroutine that clears _routine and then fires its end event with the same response.
 * VarezErodi_SpecialPlayCheck holds back an entry's feature games until the entry that closes the
 * round.
 */
#include "titles/big_reels/varezerodi/VarezErodiPlayers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/big_reels/BigReelCells.h"

namespace {

namespace Steps = SlotModule::SchemeSteps;
using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;

// Compared with the raw numbers of an entry's symbol list, not with SlotModule_SymbolRank values.
constexpr int32_t kVarezErodiCrownSymbol = 14;
// Reaching this level fires _OnComboMax in ComboCount; it is a trigger and not a clamp, so a
// higher value would be stored as given.
constexpr int32_t kVarezErodiComboMax = 5;

// A key's integer in T: null, empty or no number -1; nothing (logged) for a number T cannot hold, so the
// caller keeps its value (as it does for an absent key).
template <class T>
std::optional<T> VarezErodiInt(const platform::Json& v, const char* key) {
    if (v.is_number()) {
        const std::optional<T> n = AnswerValue::Of<T>(v);
        if (!n) Debug::LogError(std::string("VarezErodi_SpDataParameter: \"") + key + "\" does not fit; kept");
        return n;
    }
    // A value that is neither number nor string ends as -1 too, so a key that is present but null
    // overwrites its field, while an absent key leaves it alone.
    return v.is_string() ? AnswerValue::Of<T>(v).value_or(T(-1)) : T(-1);
}

// Tells whether an effect under the root is still playing. A missing root counts as nothing
// playing, so the waits built on this find their condition met at the first look.
bool VarezErodiAnyAnimator(platform::Transform* root) {
    if (!root) return false;
    for (auto* a : root->sceneObject()->GetComponentsInChildren<platform::Animator>(false))
        if (a->isActiveAndEnabled()) return true;
    return false;
}

// An absent array reads as one shared empty vector, which lets callers bind a reference without a
// test. A present one is returned in place, so the reference must not outlive the entry that owns
// it.
const std::vector<int32_t>& VarezErodiValues(const SlotModule::SlotIntArray& a) {
    static const std::vector<int32_t> kNone;
    return a ? *a : kNone;
}

// Picks the response by game type: the main game's own or the free games' one. Null without a
// GameProxy, so callers test it first.
std::shared_ptr<SlotModule::SlotModule_SlotsResponse> VarezErodiCurrentResult() {
    if (!GameProxy::IsExist()) return nullptr;
    return VarezErodi_SpDataParameter::IsMainGame() ? GameProxy::Instance()->SlotModule_Response()
                                                    : GameProxy::Instance()->SlotModule_FreeGameResponse();
}

// Searches by _OrderIndex, which need not equal the reel's position in SlotModule_Reels. Null when
// no reel carries that order.
SlotModule_Reel* VarezErodiReelByOrder(int32_t order) {
    if (!SlotsMachine::IsExist()) return nullptr;
    for (auto& r : SlotsMachine::Instance()->SlotModule_Reels)
        if (r && r->_OrderIndex == order) return r.get();
    return nullptr;
}

// A pooled effect at the layout rectangle of `at`, under `root`.
Effect* VarezErodiFrameAt(const std::string& name, platform::Transform* at, platform::Transform* root) {
    return Steps::SpawnAt(name, at, root);
}

// OnDespawn is broadcast before Despawn. A null effect is ignored, so callers can pass a stored
// reference without testing it.
void VarezErodiDespawn(Effect* e) {
    if (!e) return;
    e->sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    e->sceneObject()->BroadcastMessage("Despawn", {}, false);
}

}  // namespace

// ---- VarezErodi_SpDataParameter ----

bool VarezErodi_SpDataParameter::IsMainGame() {
    // A missing engine proxy and the type None both count as the main game. The combo methods turn
    // the answer into a place in their pair of levels: 0 for the main game, 1 for anything else.
    return !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame ||
           RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::None;
}

// Reads the list at one place of a list of lists. A bad index, an entry that is no list and a
// refused number all give an empty result, which DeserializeData takes as no entry for the bet.
std::vector<int32_t> VarezErodi_SpDataParameter::ListAt(const platform::Json& lists, int32_t index) {
    std::vector<int32_t> out;
    if (!lists.is_array() || index < 0 || static_cast<size_t>(index) >= lists.size()) return out;
    const auto& one = lists[static_cast<size_t>(index)];
    if (!one.is_array()) return out;
    // a count beyond 32 bits refuses the list (logged): its places are the bets
    std::optional<std::vector<int32_t>> read = AnswerValue::Numbers<int32_t>(one, 0);
    if (!read) {
        Debug::LogError("VarezErodi_SpDataParameter: a list holds a number beyond 32 bits; read as empty");
        return out;
    }
    // The optional's content is an lvalue, so without the move the vector would be copied.
    return std::move(*read);
}

// Resets what belongs to a single entry. The combo levels, the bet and the party flags are left
// alone because they carry over from one entry to the next.
void VarezErodi_SpDataParameter::ClearData() {
    _Add_combo_count = _All_plate_count = _Game_jp_times = _Game_jp_type = 0;
    _Game_jp_win = 0;
    _Multi = 0;
}

// Clears first, so a missing response, entry or key leaves zeros and not the values of the entry
// before. With only "all_plate_count": 2 present, the plate count is 2 and the rest stays 0. A
// null count or type becomes -1, which the tests for at least 1 in the players below treat like 0.
void VarezErodi_SpDataParameter::SpDataInit(Response response) {
    ClearData();
    if (!response) return;
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    if (!entry) return;
    // Each value is read in the type of its own field. The decay is needed because decltype of the
    // reference parameter is itself a reference type.
    auto read = [&entry](const char* key, auto& into) {
        auto found = entry->sp.find(key);
        if (found == entry->sp.end()) return;
        if (auto n = VarezErodiInt<std::decay_t<decltype(into)>>(found->second, key)) into = *n;
    };
    read("add_combo_count", _Add_combo_count);
    read("all_plate_count", _All_plate_count);
    read("game_jp_times", _Game_jp_times);
    read("game_jp_type", _Game_jp_type);
    read("game_jp_win", _Game_jp_win);
    if (entry->multi > 0) _Multi = entry->multi;
}

// Takes the bet index and the combo levels out of an answer's text. The parse is told not to
// throw, so malformed text comes back as discarded and changes nothing.
void VarezErodi_SpDataParameter::DeserializeData(const std::string& json) {
    platform::Json data = platform::Json::parse(json, nullptr, false);
    if (data.is_discarded() || !data.is_object()) return;
    auto reel = data.find("reel");
    if (reel == data.end() || !reel->is_object()) return;
    // Read before the two lists because both are looked up with it; when the key is absent, the
    // index already stored is used.
    if (auto i = reel->find("bet_cash_index"); i != reel->end() && i->is_number()) {
        if (auto n = AnswerValue::Of<int32_t>(*i))
            _BetCashIndex = *n;
        else
            Debug::LogError("VarezErodi_SpDataParameter: \"bet_cash_index\" is beyond 32 bits; kept");
    }
    // One pair of levels per bet index. With index 2 and [[0,0],[1,0],[3,2]] the result is {3,2}:
    // combo 3 in the main game and 2 in the free games.
    if (auto c = reel->find("current_combo_times"); c != reel->end()) {
        auto at = ListAt(*c, _BetCashIndex);
        if (at.empty())
            Debug::LogError("VarezErodi_SpDataParameter: current_combo_times has no entry for bet index " +
                            std::to_string(_BetCashIndex));
        else
            _CurrentComboTimes = std::move(at);
    }
    if (auto n = reel->find("next_combo_times"); n != reel->end() && n->is_array()) {
        auto at = ListAt(*n, _BetCashIndex);
        if (at.empty()) {
            // a list without this bet's entry changes nothing
            Debug::LogError("VarezErodi_SpDataParameter: next_combo_times has no entry for bet index " +
                            std::to_string(_BetCashIndex));
            return;
        }
        // The table is replaced only after this bet's entry has proved readable. An inner list
        // that cannot be read is stored as an empty one and not dropped, so the places of the
        // later bets do not shift.
        _NextComboTimesList.clear();
        for (size_t k = 0; k < n->size(); ++k) _NextComboTimesList.push_back(ListAt(*n, static_cast<int32_t>(k)));
        _NextComboTimes = std::move(at);
    }
}

// Refreshes the table of next levels only. The levels in use and the count shown stay as they are
// until ComboTimesSet picks a row for the bet.
void VarezErodi_SpDataParameter::ReConnectCheck(const platform::Json& Rpcresult) {
    if (!Rpcresult.is_object()) return;
    auto reel = Rpcresult.find("reel");
    if (reel == Rpcresult.end() || !reel->is_object()) return;
    auto n = reel->find("next_combo_times");
    if (n == reel->end() || !n->is_array()) return;
    _NextComboTimesList.clear();
    for (size_t k = 0; k < n->size(); ++k) _NextComboTimesList.push_back(ListAt(*n, static_cast<int32_t>(k)));
}

// _OnComboMax fires only on the change to the top level, and before the new count is stored, so
// its listeners still find the old one. _OnComboSet fires on each call: going from 4 to 5 raises
// both events, setting 5 again raises only _OnComboSet.
void VarezErodi_SpDataParameter::ComboCount(int32_t value) {
    if (value == kVarezErodiComboMax && value != _ComboCount) _OnComboMax.Invoke();
    _ComboCount = value;
    _OnComboSet.Invoke(value);
    if (_ComboAnimator) _ComboAnimator->SetInteger("Lv", value);
}

// Moves one step per call towards the level of the current game. From 2 with a target of 4, two
// calls give 3 and 4 and a third does nothing. A target of 0 resets at once; any other target
// below the count leaves it unchanged.
void VarezErodi_SpDataParameter::ComboCountSet() {
    const size_t at = IsMainGame() ? 0 : 1;
    if (at >= _CurrentComboTimes.size()) return;
    const int32_t target = _CurrentComboTimes[at];
    if (target == 0)
        ComboCount(0);
    else if (_ComboCount < target)
        ComboCount(_ComboCount + 1);
}

// A skipped spin may not have made all the single steps of ComboCountSet, so the count is put on
// its target in one go. Without a skip nothing happens here.
void VarezErodi_SpDataParameter::CurrentComboCountCheckBeforeFinal() {
    const bool skip = SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
    const size_t at = IsMainGame() ? 0 : 1;
    if (!skip || at >= _CurrentComboTimes.size()) return;
    if (_CurrentComboTimes[at] != _ComboCount) ComboCount(_CurrentComboTimes[at]);
}

// Settles the count on the next levels, up or down, and not on the current ones that ComboCountSet
// climbs to. An equal count is left alone so that _OnComboSet does not fire again.
void VarezErodi_SpDataParameter::ComboCountFinalCheck() {
    const size_t at = IsMainGame() ? 0 : 1;
    if (at >= _NextComboTimes.size()) return;
    if (_NextComboTimes[at] != _ComboCount) ComboCount(_NextComboTimes[at]);
}

// Makes the stored levels of the present bet the current ones and shows them at once. The bet has
// to equal a row's _CurrentBet exactly; with no such row, list 0 is used.
void VarezErodi_SpDataParameter::ComboTimesSet() {
    const double bet = CurrentBet();
    int32_t index = 0;
    for (const auto& row : _BetComboIndexList)
        if (row._CurrentBet == bet) {
            index = row._ComboIndex;
            break;
        }
    // Before a table has arrived there is nothing to choose from, so this returns quietly. An
    // index outside a filled table is logged, and the levels and the count stay as they are.
    if (_NextComboTimesList.empty()) return;
    if (index < 0 || static_cast<size_t>(index) >= _NextComboTimesList.size()) {
        Debug::LogError("VarezErodi_SpDataParameter: no combo list for bet index " + std::to_string(index));
        return;
    }
    _CurrentComboTimes = _NextComboTimesList[static_cast<size_t>(index)];
    const size_t at = IsMainGame() ? 0 : 1;
    if (at < _CurrentComboTimes.size()) ComboCount(_CurrentComboTimes[at]);
}

// -1 marks a bet that is not known yet. The first successful lookup stores the bet and sends out
// the special award scores; later calls return the stored value, so a changed bet has to come in
// through the setter.
double VarezErodi_SpDataParameter::CurrentBet() {
    if (_CurrentBet != -1) return _CurrentBet;
    if (!PlayerProxy::IsExist()) return _CurrentBet;
    auto bet = SlotsMachine::BetOf(PlayerProxy::Instance()->BetLevel(), PlayerProxy::Instance()->ChildBetLevel());
    if (!bet) return _CurrentBet;
    _CurrentBet = *bet;
    SpecialAwardsScoreSet(*bet);
    return _CurrentBet;
}

void VarezErodi_SpDataParameter::CurrentBet(double bet) {
    _CurrentBet = bet;
    SpecialAwardsScoreSet(bet);
}

// Each score is its multiplier times the bet: a multiplier of 100 at a bet of 0.5 sends 50.
void VarezErodi_SpDataParameter::SpecialAwardsScoreSet(double bet) {
    _SpecialBigAward.Invoke(_SpecialBigAwardMulti * bet);
    _SpecialMidAward.Invoke(_SpecialMidAwardMulti * bet);
    _SpecialMinAward.Invoke(_SpecialMinAwardMulti * bet);
}

void VarezErodi_SpDataParameter::LineWinImageOpen(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < _LineWinImage.size() && _LineWinImage[static_cast<size_t>(index)])
        _LineWinImage[static_cast<size_t>(index)]->sceneObject()->SetActive(true);
}

void VarezErodi_SpDataParameter::LineWinImageClose(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < _LineWinImage.size() && _LineWinImage[static_cast<size_t>(index)])
        _LineWinImage[static_cast<size_t>(index)]->sceneObject()->SetActive(false);
}

// Rebuilds the member list from the raw line prizes and returns its address, so a pointer from an
// earlier call shows the new content. Null means the entry has no line prizes at all, which
// _HasLinePayResult records as well; an empty list is a different answer.
const std::vector<SlotModule::SlotModule_LinePayResult>* VarezErodi_SpDataParameter::GetCurrentLinePayresult() {
    _CurrentLinePayResult.clear();
    _HasLinePayResult = false;
    if (!_PRIZE_DATA_ST.linePrize) return nullptr;
    _HasLinePayResult = true;
    for (const auto& line : *_PRIZE_DATA_ST.linePrize) {
        SlotModule::SlotModule_LinePayResult r;
        r.Rank = ReelTool::TransFormToSymbolRank(line.rank);
        r.LineIndex = line.number;
        // Positions that cannot be converted become an empty list, so the line keeps its rank and
        // prize, with a LineCountType of 0.
        r.Position = ReelTool::Transportation(line.pos).value_or(std::vector<int32_t>{});
        r.LineCountType = CheckLineCountType(r.Position);
        r.LineSymbolRanks = ReelTool::TransFormToSymbolRank(line.linerank).value_or(std::vector<SlotModule_SymbolRank>{});
        r.Prize = static_cast<double>(line.win);
        _CurrentLinePayResult.push_back(std::move(r));
    }
    return &_CurrentLinePayResult;
}

// Counts the different reels a line touches. With 3 rows the cells 0, 4, 8 and 5 lie on reels 0,
// 1, 2 and 1, which makes 3. The lower bound of 1 keeps the divisor from being 0.
int32_t VarezErodi_SpDataParameter::CheckLineCountType(const std::vector<int32_t>& array) {
    const int32_t rows = std::max(1, Steps::Rows());
    std::vector<int32_t> reels;
    for (int32_t p : array)
        if (const std::optional<int32_t> reel = AnswerValue::Quotient(p, rows))
            if (std::find(reels.begin(), reels.end(), *reel) == reels.end()) reels.push_back(*reel);
    return static_cast<int32_t>(reels.size());
}

// Turns a cell counted along the rows into one counted down the columns: index mod columns, times
// rows, plus index div columns. On a 3 by 3 grid cell 1 becomes 3 and cell 3 becomes 1, so with
// equal sides the mapping undoes itself. -1 means there is no such cell.
int32_t VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(int32_t CurrentIndex) {
    const int32_t r = Steps::Rows();
    const int32_t c = std::max(1, Steps::Columns());
    // (a cell past what a cell number holds is none)
    const std::optional<big_reels::BigReelPlace> place = big_reels::BigReelPlaceOf(CurrentIndex, c);
    return place ? big_reels::BigReelCell(place->row, r, place->reel).value_or(-1) : -1;
}

// The root serves both as the place and as the parent of the effect. The result can be null, so
// callers test it before PlayEffect.
Effect* VarezErodi_SpDataParameter::SpownPartyTimeEffect(const std::string& EffectName, platform::Transform* EffectRoot) {
    if (EffectName.empty() || !EffectRoot) return nullptr;
    return Steps::SpawnAt(EffectName, EffectRoot, EffectRoot);
}

// Stores the whole table as a list of lists, the shape LoadData reads back. Without a game id
// nothing is written, since there would be no key to find it under.
void VarezErodi_SpDataParameter::SaveData() {
    if (SaveDataGameId.empty()) return;
    platform::Json out = platform::Json::array();
    for (const auto& one : _NextComboTimesList) out.push_back(one);
    // kept under the player's key: another account on the device has its own combo levels
    PlayerPrefsUtility::SaveData(out, SaveDataGameId);
}

// Stored levels replace the table only when they are a list; otherwise the table in memory stays.
// ComboTimesSet runs in both cases, so the count follows the bet even when nothing was saved.
void VarezErodi_SpDataParameter::LoadData() {
    if (!SaveDataGameId.empty())
        if (auto stored = PlayerPrefsUtility::LoadData<platform::Json>(SaveDataGameId); stored && stored->is_array()) {
            _NextComboTimesList.clear();
            for (size_t k = 0; k < stored->size(); ++k) _NextComboTimesList.push_back(ListAt(*stored, static_cast<int32_t>(k)));
        }
    ComboTimesSet();
}

// ---- VarezErodi_Reel ----

void VarezErodi_Reel::Awake() {
    if (SlotsMachine::IsExist()) _ReelSymbolCount = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount());
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
    // Keeps only images that are direct children, in the order they are found. ImageAt addresses
    // them by position, so adding, reordering or nesting an image in the reel's hierarchy changes
    // which one a number means.
    _Images.clear();
    for (auto* image : GetComponentsInChildren<platform::Image>(false))
        if (image->transform()->parent() == transform()) _Images.emplace_back(image);
}

platform::Image* VarezErodi_Reel::ImageAt(int32_t i) const {
    return i >= 0 && static_cast<size_t>(i) < _Images.size() ? _Images[static_cast<size_t>(i)].get() : nullptr;
}

// Works out the next step without changing the reel: the symbol at startpos and the position to
// use after it. On failure the rank keeps its default and the position comes back unchanged, which
// ChangeBigRank relies on.
SlotModule::SlotModule_ReelData VarezErodi_Reel::CallGetNextRoll(int32_t index, int32_t mode, int32_t startpos,
                                                                  int32_t maxrange) const {
    SlotModule::SlotModule_ReelData out;
    out.ReelStartPos = startpos;
    VarezErodi_BigReelPlayer* player = _Player ? _Player.get() : (VarezErodi_BigReelPlayer::IsExist() ? VarezErodi_BigReelPlayer::Instance() : nullptr);
    if (!player || !player->BigReelSlotMachineParameter) return out;
    const auto& p = *player->BigReelSlotMachineParameter;
    const auto* strip = SlotModule::FindStrip(VarezErodi_SpDataParameter::IsMainGame() ? p.SlotModule_MainGame_ReelRankInfos()
                                                                                      : p.SlotModule_FreeGame_ReelRankInfos(),
                                              index, mode);
    if (!strip || strip->empty() || startpos < 0 || static_cast<size_t>(startpos) >= strip->size()) {
        // a strip or position outside the table leaves the reel as it is
        Debug::LogError("VarezErodi_Reel: strip " + std::to_string(index) + "/" + std::to_string(mode) + " position " +
                        std::to_string(startpos) + " is outside the big reel's strips");
        return out;
    }
    out.ReelRank = (*strip)[static_cast<size_t>(startpos)];
    out.ReelStartPos = startpos - 1;
    // The strip is walked backwards and wraps at its start. After position 0 comes 19 with a
    // maxrange of 20; with a maxrange below 1 it is the last place of the strip.
    if (out.ReelStartPos < 0) out.ReelStartPos = maxrange >= 1 ? maxrange - 1 : static_cast<int32_t>(strip->size()) - 1;
    return out;
}

// One turn of the big reel: the back image's sprite moves to the front and the back gets the next
// symbol of the strip.
void VarezErodi_Reel::ChangeBigRank() {
    const auto next = CallGetNextRoll(_ReelIndex, _ReelMode, _ReelStartPos, _ReelMaxRange);
    platform::Image* back = BackSymbols();
    // Has to come before the back image is given its new sprite, or the front would show the new
    // symbol and the old one would be lost.
    if (platform::Image* front = FrontSymbols(); front && back) front->setSprite(back->sprite());
    _NewBackSymbols = back;
    VarezErodi_BigReelPlayer* player = _Player ? _Player.get() : (VarezErodi_BigReelPlayer::IsExist() ? VarezErodi_BigReelPlayer::Instance() : nullptr);
    // A default rank also stands for a failed lookup, and then the back image keeps what it shows.
    if (back && player && next.ReelRank != SlotModule_SymbolRank{}) back->setSprite(player->SpriteOf(next.ReelRank));
    _ReelStartPos = next.ReelStartPos;
}

void VarezErodi_Reel::_InteranlOnSpinStop() {
    // Puts the images into their resting picture when the spin is over: the top symbol is repeated
    // at the window top and the bottom, and the final symbol moves to the front. The events come
    // last, so their listeners see that picture.
    if (platform::Image* top = TopSymbol()) {
        if (platform::Image* w = WindoiwTopSymbol()) w->setSprite(top->sprite());
        if (platform::Image* b = BottonSymbol()) b->setSprite(top->sprite());
    }
    if (platform::Image* f = FrontSymbols(); f && FinalSymbols()) f->setSprite(FinalSymbols()->sprite());
    _OnSpinStop.Invoke();
    _OnFeatureEvent.Invoke(_OrderIndex);
}

// ---- VarezErodi_ReelState ----

int32_t VarezErodi_ReelState::Cycles(float normalizedTime) {
    // Converting an infinite or NaN float to an integer is undefined, so these give the lowest
    // integer instead, and the loop in OnStateUpdate makes no turn. A time of 2.7 gives 2 finished
    // cycles.
    if (std::isinf(normalizedTime) || std::isnan(normalizedTime)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::floor(normalizedTime));
}

// Finds the reel on the animator's own object and the player from the grandparent upwards, and
// keeps both for later calls. Without a reel the state callbacks do nothing.
void VarezErodi_ReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    if (!animator) return;
    if (!_SlotModule_Reel) _SlotModule_Reel = animator->GetComponent<VarezErodi_Reel>();
    if (!_BigReelPlayer) {
        platform::Transform* up = animator->transform()->parent();
        if (up && up->parent()) _BigReelPlayer = up->parent()->sceneObject()->GetComponentInParent<VarezErodi_BigReelPlayer>();
    }
    if (!_SlotModule_Reel) return;
    if (info.IsName("StartSpin")) {
        _SlotModule_Reel->_InternalOnSpinStart();
    } else if (info.IsName("KeepSpin")) {
        // The state's normalized time starts again at each entry, so the count of turns already
        // made has to do the same.
        _Turn = 0;
        _SlotModule_Reel->_IsKeep = true;
        _SlotModule_Reel->_InternalOnLoopStart();
    }
}

// One finished animation cycle is one symbol. The loop catches up after a long frame: when the
// time jumps from 1.9 to 4.1, three symbols are rolled, so the strip position does not depend on
// the frame rate.
void VarezErodi_ReelState::OnStateUpdate(platform::Animator*, const platform::AnimatorStateInfo& info, int) {
    if (!_SlotModule_Reel || !info.IsName("KeepSpin")) return;
    const int32_t n = Cycles(info.normalizedTime);
    while (_Turn < n) {
        ++_Turn;
        _SlotModule_Reel->ChangeBigRank();
    }
}

// The two flags fall at different moments: _IsKeep is still true while the loop-stop call runs,
// whereas _IsSpin is already false when the spin-stop events go out.
void VarezErodi_ReelState::OnStateExit(platform::Animator*, const platform::AnimatorStateInfo& info, int) {
    if (!_SlotModule_Reel) return;
    if (info.IsName("KeepSpin")) {
        _SlotModule_Reel->_InternalOnLoopStop();
        _SlotModule_Reel->_IsKeep = false;
    } else if (info.IsName("StopSpin")) {
        _SlotModule_Reel->_IsSpin = false;
        _SlotModule_Reel->_InteranlOnSpinStop();
    }
}

// ---- VarezErodi_BigReelPlayer ----

void VarezErodi_BigReelPlayer::Start() {
    if (!_Animator) _Animator = GetComponentInChildren<platform::Animator>(true);
}

void VarezErodi_BigReelPlayer::Update() {
#ifdef GLIX_TESTER_TOOLS
    if (platform::Input::GetKeyDown(platform::KeyCode::A)) StopKey();
#endif
}

// Only sets the trigger and the flag. A running StartSpin routine is not cancelled: it goes
// through its waits and still fires _BigReelStopSpin.
void VarezErodi_BigReelPlayer::StopKey() {
    if (_Animator) _Animator->SetTrigger("StopSpin");
    _IsSpin = false;
}

// Looks the rank up among the big reel's own symbols. Null when the rank has no entry there, and
// callers pass that on as the sprite.
std::shared_ptr<platform::Sprite> VarezErodi_BigReelPlayer::SpriteOf(SlotModule_SymbolRank rank) const {
    if (!BigReelSlotMachineParameter) return nullptr;
    for (const auto& id : BigReelSlotMachineParameter->SymbolIdentities())
        if (id.Rank() == rank) return id.Sprite();
    return nullptr;
}

// Needs a running party whose tip has already been shown. The entry that opens the party sets the
// tip flag, so the big reel stands still until the tip has played. A call during a spin is
// ignored.
void VarezErodi_BigReelPlayer::_StartSpin() {
    const bool party = VarezErodi_SpDataParameter::IsExist() && VarezErodi_SpDataParameter::Instance()->MultiKindOfKindParty();
    const bool tip = VarezErodi_SpecialPlayCheck::IsExist() && VarezErodi_SpecialPlayCheck::Instance()->CanStartMultiKindOfKindTip();
    if (!party || tip || _routine.isRunning()) return;
    _routine = StartCoroutine(StartSpin());
}

// _IsSpin drops when the stop is requested, not when the reel has come to rest;
// _SpinStopAfterDuration leaves time for the stop animation before the end event.
platform::Routine VarezErodi_BigReelPlayer::StartSpin() {
    _BigReelStartSpin.Invoke();
    if (_Animator) {
        _Animator->SetFloat("Boost", _SpinSpeed);
        _Animator->SetTrigger("StartSpin");
    }
    _IsSpin = true;
    if (_LoopDuration > 0) co_await platform::WaitForSeconds{_LoopDuration};
    if (_Animator) _Animator->SetTrigger("StopSpin");
    _IsSpin = false;
    if (_SpinStopAfterDuration > 0) co_await platform::WaitForSeconds{_SpinStopAfterDuration};
    // Cleared before the event, because a listener that asks for the next spin through _StartSpin
    // would otherwise find this routine running and be turned away.
    _routine = {};
    _BigReelStopSpin.Invoke();
}

// Puts the big reel on the ordinary reel's strip index, mode and position and copies its symbols,
// drawn with the big reel's sprites. Of the final and front symbols only the first is used, since
// the big reel has one image for each. Without both reels nothing is set.
void VarezErodi_BigReelPlayer::InitReelParameter(std::shared_ptr<SlotModule::SlotModule_SlotsResponse>) {
    if (!OriginalSlotModule_Reel || !BigSlotModule_Reel) return;
    Index = OriginalSlotModule_Reel->ReelIndex();
    Mode = OriginalSlotModule_Reel->ReelMode();
    StartPos = OriginalSlotModule_Reel->ReelStartPos();
    VarezErodi_Reel& big = *BigSlotModule_Reel;
    big._ReelIndex = Index;
    big._ReelMode = Mode;
    big._ReelStartPos = StartPos;
    if (SlotsMachine::IsExist()) big._ReelSymbolCount = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount());
    auto set = [this](platform::Image* image, SlotModule_SymbolRank rank) {
        if (image) image->setSprite(SpriteOf(rank));
    };
    const auto finals = OriginalSlotModule_Reel->FinalSymbols();
    const auto fronts = OriginalSlotModule_Reel->FrontSymbols();
    if (!finals.empty()) set(big.FinalSymbols(), finals.front().Rank);
    set(big.TopSymbol(), OriginalSlotModule_Reel->TopSymbol().Rank);
    set(big.WindoiwTopSymbol(), OriginalSlotModule_Reel->WindoiwTopSymbol().Rank);
    if (!fronts.empty()) set(big.FrontSymbols(), fronts.front().Rank);
}

// The opposite of the party and tip test in _StartSpin: with the same flags, either the big reel
// may spin or this event fires, never both.
void VarezErodi_BigReelPlayer::CheckKindOfKindPlay() {
    const bool party = VarezErodi_SpDataParameter::IsExist() && VarezErodi_SpDataParameter::Instance()->MultiKindOfKindParty();
    const bool tip = VarezErodi_SpecialPlayCheck::IsExist() && VarezErodi_SpecialPlayCheck::Instance()->CanStartMultiKindOfKindTip();
    if (!party || tip) _NoKindOfKindParty.Invoke();
}

// ---- VarezErodi_SpecialPlayCheck ----

void VarezErodi_SpecialPlayCheck::Play(Response response) {
    // Sorts an entry into one of five cases, and the order of the tests is the priority: a crown
    // round opens, a crown round goes on, a plate round opens, a cell expands, or nothing special.
    // Plates and expanding cells are therefore not looked at while the crown party runs.
    if (!response || !VarezErodi_SpDataParameter::IsExist()) return;
    auto* data = VarezErodi_SpDataParameter::Instance();
    _OnStart.Invoke(response);
    _Skip = false;
    // The opening entry only arms the tip, sets the party flag and withholds its feature games,
    // then passes. The respins start with a later entry, through the next test. A new count during
    // a running party is handled as a fresh opening.
    if (data->Game_jp_times() >= 1) {
        _CanStartCrownReSpinTip = true;
        data->CrownParty(true);
        CrownReSpinFeatureGameResultSL(response);
        _OnPass.Invoke(response);
        return;
    }
    if (data->CrownParty()) {
        CrownReSpinFeatureGameResultSL(response);
        _routine = StartCoroutine(_PlayCrownReSpin(response));
        return;
    }
    if (data->All_plate_count() >= 1) {
        _CanStartMultiKindOfKindTip = true;
        data->MultiKindOfKindParty(true);
        MultiKindOfKindFeatureGameResultSL(response);
        _OnPass.Invoke(response);
        return;
    }
    if (Steps::AnyCell(*response, Scheme::Symbol_Expand)) {
        MultiKindOfKindFeatureGameResultSL(response);
        _routine = StartCoroutine(_PlayMultiKindOfKind(response));
        return;
    }
    _OnPass.Invoke(response);
}

// Takes the feature games off the opening entry so that they do not start before the respins, and
// gives them back to the entry whose DllIndex equals the count. With a Game_jp_times of 3 they
// return on entry 3. The plate round uses the same store, so only one set can be held at a time.
void VarezErodi_SpecialPlayCheck::CrownReSpinFeatureGameResultSL(Response response) {
    auto* data = VarezErodi_SpDataParameter::Instance();
    if (data->Game_jp_times() > 0) {
        CurrentFeatureGameResult = response->FeatureGameResult;
        response->FeatureGameResult.clear();
        Current_Game_jp_times = data->Game_jp_times();
    } else if (response->DllIndex == Current_Game_jp_times) {
        response->FeatureGameResult = CurrentFeatureGameResult;
    }
}

// The same hold and return for the plate round, keyed on its own count: with 2 plates the entry
// with DllIndex 2 gets the feature games back.
void VarezErodi_SpecialPlayCheck::MultiKindOfKindFeatureGameResultSL(Response response) {
    auto* data = VarezErodi_SpDataParameter::Instance();
    if (data->All_plate_count() > 0) {
        CurrentFeatureGameResult = response->FeatureGameResult;
        response->FeatureGameResult.clear();
        Current_All_plate_count = data->All_plate_count();
    } else if (response->DllIndex == Current_All_plate_count) {
        response->FeatureGameResult = CurrentFeatureGameResult;
    }
}

// Shows the party effect and waits until no active animator is left under its root. Anything else
// animating under that root prolongs the wait.
platform::Routine VarezErodi_SpecialPlayCheck::PartyTime() {
    if (Effect* e = VarezErodi_SpDataParameter::SpownPartyTimeEffect(_PartyTimeEffect, _PartyTimeRoot.get()))
        Steps::PlayEffect(e, 0, 0);
    co_await SlotModule::SchemeBoundedWait([this] { return !VarezErodiAnyAnimator(_PartyTimeRoot.get()); },
                                           "VarezErodi_SpecialPlayCheck", "the party-time effect");
}

// The tip plays once per party: the opening entry sets its flag and this clears it. The symbol
// frames are placed after the start event, on the cells this entry respins.
platform::Routine VarezErodi_SpecialPlayCheck::_PlayCrownReSpin(Response response) {
    if (_CanStartCrownReSpinTip) {
        _OnCrownReSpinTipStart.Invoke(response);
        co_await PartyTime();
        _CanStartCrownReSpinTip = false;
    }
    _OnCrownReSpinStart.Invoke(response);
    CrownPartyReelFrameSet(response);
    _routine = {};
    _OnEffectStop.Invoke(response);
}

// The process-start event belongs to the first entry of a party alone, while
// _AllMultiKindOfKindPlayTip repeats the tip for the later ones as well.
platform::Routine VarezErodi_SpecialPlayCheck::_PlayMultiKindOfKind(Response response) {
    if (_CanStartMultiKindOfKindTip) _OnPlayMultiKindOfKindProcessStart.Invoke();
    if (_CanStartMultiKindOfKindTip || _AllMultiKindOfKindPlayTip) {
        _OnPlayMultiKindOfKindTipStart.Invoke(response);
        co_await PartyTime();
        // Lowered before _OnPlayMultiKindOfKindStart goes out, because _StartSpin refuses to turn
        // the big reel while the flag stands.
        _CanStartMultiKindOfKindTip = false;
    }
    if (VarezErodi_BigReelPlayer::IsExist()) {
        auto* big = VarezErodi_BigReelPlayer::Instance();
        if (big->OriginalSlotModule_Reel) {
            const auto fronts = big->OriginalSlotModule_Reel->FrontSymbols();
            // Listeners get the big version of the symbol that the ordinary reel shows in front.
            if (!fronts.empty()) _OnPlayMultiKindOfKindStart.Invoke(big->SpriteOf(fronts.front().Rank));
        }
    }
    if (Effect* e = SpownEffect(_BigReelFrameEffectName, _BigReeoFrameRoot.get())) Steps::PlayEffect(e, 0, 0);
    if (_KindOfKindPartySpinWaitForSec > 0) co_await platform::WaitForSeconds{_KindOfKindPartySpinWaitForSec};
    _CanStartMultiKindOfKindTip = false;
    _routine = {};
    _OnEffectStop.Invoke(response);
}

// Frames the cells that roll again. The marks come from the main response's entry with this
// DllIndex, not from the response passed in, and an index outside its entries sets no frame.
void VarezErodi_SpecialPlayCheck::CrownPartyReelFrameSet(Response response) {
    if (!response || !GameProxy::IsExist()) return;
    auto main = GameProxy::Instance()->SlotModule_Response();
    if (!main || response->DllIndex < 0 || static_cast<size_t>(response->DllIndex) >= main->SCRIPT_DATA_ST.size()) return;
    const auto& scheme = VarezErodiValues(main->SCRIPT_DATA_ST[static_cast<size_t>(response->DllIndex)].scheme);
    for (size_t k = 0; k < scheme.size(); ++k) {
        if ((scheme[k] & static_cast<int32_t>(Scheme::StartRoll)) == 0) continue;
        SlotModule_Reel* reel =
            VarezErodiReelByOrder(VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(static_cast<int32_t>(k)));
        // Frames stay up from one respin to the next, so a reel that already has one is skipped
        // and does not get a second.
        if (!reel || FrameDictionary.count(reel)) continue;
        Effect* e = VarezErodiFrameAt(_CrownPartySymbolFrameEffect, reel->transform()->parent() ? reel->transform() : nullptr,
                                      _CrownPartySymbolFrameEffectRoot.get());
        if (!e) continue;
        // The map finds a reel's frame and the list names the reels for the final clean-up; both
        // must hold the same reels, so they are changed together.
        FrameDictionary[reel] = e;
        ReelList.emplace_back(reel);
        Steps::PlayEffect(e, 0, 0);
    }
}

// Called with the order index of a reel: takes its frame away only if the entry shows the crown
// symbol there. Other reels keep their frame for the next respin.
void VarezErodi_SpecialPlayCheck::CrownPartyReelFrameDespown(int32_t ReelIndex) {
    if (!VarezErodi_SpDataParameter::IsExist() || !VarezErodi_SpDataParameter::Instance()->CrownParty() || FrameDictionary.empty())
        return;
    SlotModule_Reel* reel = VarezErodiReelByOrder(ReelIndex);
    auto found = reel ? FrameDictionary.find(reel) : FrameDictionary.end();
    if (found == FrameDictionary.end()) return;
    auto result = VarezErodiCurrentResult();
    const auto* entry = result ? result->GetCurSCRIPT_DATA_ST() : nullptr;
    const int32_t cell = VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(ReelIndex);
    const auto& symbols = entry ? VarezErodiValues(entry->symbol) : VarezErodiValues(std::nullopt);
    if (cell < 0 || static_cast<size_t>(cell) >= symbols.size()) return;
    if (symbols[static_cast<size_t>(cell)] != kVarezErodiCrownSymbol) return;
    // The effect is reached through the iterator, which erase makes invalid, so the despawn has to
    // come first.
    VarezErodiDespawn(found->second.get());
    FrameDictionary.erase(found);
    ReelList.erase(std::remove_if(ReelList.begin(), ReelList.end(), [reel](const auto& r) { return r.get() == reel; }),
                   ReelList.end());
}

void VarezErodi_SpecialPlayCheck::CrownPartyReelFrameDespownAll() {
    for (auto& reel : ReelList) {
        auto found = FrameDictionary.find(reel.get());
        if (found != FrameDictionary.end()) VarezErodiDespawn(found->second.get());
    }
    FrameDictionary.clear();
    ReelList.clear();
}

Effect* VarezErodi_SpecialPlayCheck::SpownEffect(const std::string& EffectName, platform::Transform* EffectRoot) {
    return VarezErodi_SpDataParameter::SpownPartyTimeEffect(EffectName, EffectRoot);
}

void VarezErodi_SpecialPlayCheck::DespownPartyTimeRootEffect() { Steps::DespawnAllEffects(_PartyTimeRoot.get()); }

// ---- VarezErodi_CrownReSpinReels ----

void VarezErodi_CrownReSpinReels::Play(Response response) {
    if (!response) return;
    if (_routine.isRunning()) {
        Debug::LogError("VarezErodi_CrownReSpinReels: a respin is still running; the entry goes on unspun");
        _OnStop.Invoke(response);
        return;
    }
    _routine = StartCoroutine(_Play(std::move(response)));
}

// Starts the marked reels together, lets them loop, stops them one after another and ends when
// they have come to rest. Parameter and locals live in the coroutine, so they remain valid across
// the waits.
platform::Routine VarezErodi_CrownReSpinReels::_Play(Response response) {
    std::vector<platform::Ref<SlotModule_Reel>> reels;
    // the scheme is row-major, one reel per cell: the cell's reel as the frames find it
    const auto scheme = response->GetCurScheme();
    for (size_t k = 0; k < scheme.size(); ++k) {
        if (!SlotModule::HasScheme(scheme[k], Scheme::StartRoll)) continue;
        SlotModule_Reel* reel =
            VarezErodiReelByOrder(VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(static_cast<int32_t>(k)));
        // A reel listed twice would be started twice and would raise the number of stops the last
        // wait expects.
        if (reel && std::none_of(reels.begin(), reels.end(), [reel](const auto& r) { return r.get() == reel; }))
            reels.emplace_back(reel);
    }
    _stopped = 0;
    std::vector<int> listened;
    for (auto& reel : reels) {
        // The listener and the waits hold a reference they can test, since the reel may be gone by
        // the time they run.
        platform::Ref<SlotModule_Reel> held = reel;
        listened.push_back(reel->_OnSpinStop.AddListener(this, [this, held] {
            ++_stopped;
            if (held) _OnReelStop.Invoke(held->_OrderIndex);
        }));
        reel->StartSpin();
    }
    if (_LoopDuration > 0) co_await platform::WaitForSeconds{_LoopDuration};
    for (auto& reel : reels) {
        // The stop is asked for only once the animator has reached its loop state. A reel that is
        // gone, has no animator or no longer spins ends the wait as well.
        co_await SlotModule::SchemeBoundedWait(
            [reel] {
                if (!reel || !reel->_Animator || !reel->IsSpin()) return true;
                return reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin");
            },
            "VarezErodi_CrownReSpinReels", "a reel's loop");
        // Tested again because the reel may have vanished or stopped during the wait; it then
        // costs no pause either.
        if (!reel || !reel->IsSpin()) continue;
        reel->StopSpin();
        if (_StopSpinDuration > 0) co_await platform::WaitForSeconds{_StopSpinDuration};
    }
    const size_t count = reels.size();
    // Either enough stop events or no reel left spinning ends this wait. The second way covers a
    // reel that vanished and never reports. With no marked reel the count is 0 and the condition
    // holds at once.
    co_await SlotModule::SchemeBoundedWait(
        [this, &reels, count] {
            return _stopped >= count || std::none_of(reels.begin(), reels.end(), [](const auto& r) { return r && r->IsSpin(); });
        },
        "VarezErodi_CrownReSpinReels", "the respun reels' stop");
    // The ids were collected in the order of the reels. A listener left behind would count the
    // next respin's stops a second time and end that wait too early.
    for (size_t i = 0; i < reels.size(); ++i)
        if (reels[i]) reels[i]->_OnSpinStop.RemoveListener(listened[i]);
    _routine = {};
    _OnStop.Invoke(response);
}

// ---- VarezErodi_SpecialPlayerStopCheckPlayer ----

void VarezErodi_SpecialPlayerStopCheckPlayer::ClearData(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (!response || !VarezErodi_SpDataParameter::IsExist() || !VarezErodi_SpecialPlayCheck::IsExist()) {
        _OnPass.Invoke(response);
        return;
    }
    auto* data = VarezErodi_SpDataParameter::Instance();
    auto* check = VarezErodi_SpecialPlayCheck::Instance();
    // Closes a special round on the entry whose DllIndex equals the count that opened it. The
    // crown round is tested first and hands the flow to _OnCrownReSpinStop alone, without _OnStop
    // or _OnPass.
    if (data->CrownParty() && response->DllIndex == check->Current_Game_jp_times) {
        // Fired before the reset, so its listeners can still read the count and the held feature
        // games.
        _OnCrownReSpinStop.Invoke(response);
        check->CurrentFeatureGameResult.clear();
        check->Current_Game_jp_times = -1;
        return;
    }
    // The plate round closes only while no crown party runs; unlike the crown case it also fires
    // _OnStop.
    if (!data->CrownParty() && data->MultiKindOfKindParty() && response->DllIndex == check->Current_All_plate_count) {
        _OnPlayMultiKindOfKindStop.Invoke(response);
        check->CurrentFeatureGameResult.clear();
        check->Current_All_plate_count = -1;
        _OnStop.Invoke(response);
        return;
    }
    _OnPass.Invoke(response);
}

// ---- VarezErodi_ComboPartyPlayer ----

void VarezErodi_ComboPartyPlayer::Play(Response response) {
    _Skip = false;
    _IsTipStop = false;
    if (!response || !Steps::AnyCell(*response, Scheme::Symbol_Change)) {
        _OnPass.Invoke(response);
        return;
    }
    // A second call during a party is dropped without an event, so the caller has to wait for
    // _OnStop before it plays the next entry.
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(_Play(std::move(response)));
}

// Stops reels that have reached their loop and reports each one. The pointers are turned into
// references first, because a reel can disappear during a wait and is then skipped.
platform::Routine VarezErodi_ComboPartyPlayer::StopReels(std::vector<SlotModule_Reel*> reels, bool pause) {
    std::vector<platform::Ref<SlotModule_Reel>> held(reels.begin(), reels.end());
    float wait = 0;
    for (auto& reel : held) {
        if (!reel) continue;
        if (reel->IsSpin())
            co_await SlotModule::SchemeBoundedWait([reel] { return !reel || reel->IsKeep() || !reel->IsSpin(); }, "VarezErodi_ComboPartyPlayer",
                                                   "a reel's loop");
        if (!reel) continue;
        platform::Animator* a = reel->_Animator.get();
        if (a && a->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin")) {
            reel->StopSpin();
            _OnReelStopped.Invoke(reel->_OrderIndex);
            // The pause is taken once, after the last reel, and only if this call really stopped
            // one; reels that already stand cost no time.
            if (pause && _SpinPlayer) wait = _SpinPlayer->_StopSpinDuration;
        }
    }
    if (wait > 0) co_await platform::WaitForSeconds{wait};
}

platform::Routine VarezErodi_ComboPartyPlayer::_Stop(std::vector<SlotModule_Reel*> reels) { return StopReels(std::move(reels), true); }

// Without the pause the marked reels stop directly one after another.
platform::Routine VarezErodi_ComboPartyPlayer::_StopSymbolChangeReel(std::vector<SlotModule_Reel*> reels) {
    return StopReels(std::move(reels), false);
}

// Plays the party effect, frames the marked cells one by one, stops the unmarked reels, and stops
// the marked ones last, so the framed reels are the only ones still spinning towards the end. The
// frames stay up until DespownFrameList.
platform::Routine VarezErodi_ComboPartyPlayer::_Play(Response response) {
    const auto* scheme = Steps::EntryScheme(*response);
    // Copied so that the loops below use the same marks throughout, whatever happens to the entry
    // during the waits.
    const std::vector<int32_t> flags = scheme ? std::vector<int32_t>(scheme->begin(), scheme->end()) : std::vector<int32_t>{};
    // Takes the reel by its position in SlotModule_Reels, unlike VarezErodiReelByOrder, which goes
    // by _OrderIndex.
    auto reelOf = [](int32_t k) -> SlotModule_Reel* {
        if (!SlotsMachine::IsExist() || k < 0) return nullptr;
        auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
        return static_cast<size_t>(k) < reels.size() ? reels[static_cast<size_t>(k)].get() : nullptr;
    };
    auto marked = [&flags](int32_t k) {
        return k >= 0 && static_cast<size_t>(k) < flags.size() && (flags[static_cast<size_t>(k)] & static_cast<int32_t>(Scheme::Symbol_Change)) != 0;
    };
    _OnPartyTimeStart.Invoke(response);
    if (Effect* e = VarezErodi_SpDataParameter::SpownPartyTimeEffect(_PartyTimeEffect, _PartyTimeRoot.get()))
        Steps::PlayEffect(e, 0, 0);
    co_await SlotModule::SchemeBoundedWait([this] { return !VarezErodiAnyAnimator(_PartyTimeRoot.get()); },
                                           "VarezErodi_ComboPartyPlayer", "the party-time effect");
    _OnStart.Invoke(response);
    const int32_t n = static_cast<int32_t>(flags.size());
    // The conversion sets the order of the visits: on a 3 by 3 grid k runs 0, 3, 6, 1, 4, 7, 2, 5,
    // 8.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t k = VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(i);
        if (!marked(k)) continue;
        SlotModule_Reel* reel = reelOf(k);
        if (Effect* e = reel ? Steps::SpawnAt(_ComboSymbolFrameEffect, reel->transform(), _ComboSymbolFrameEffectRoot.get()) : nullptr) {
            FrameList.emplace_back(e);
            Steps::PlayEffect(e, 0, 0);
        }
        _OnComboSymbolFrameStart.Invoke();
        if (ComboPartyFrameEffectWaitingDuration > 0) co_await platform::WaitForSeconds{ComboPartyFrameEffectWaitingDuration};
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t k = VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(i);
        // A k of -1 counts as unmarked and gives a null reel, which StopReels passes over.
        if (!marked(k)) co_await _Stop({reelOf(k)});
    }
    if (WaitForSecStopComboReel > 0) co_await platform::WaitForSeconds{WaitForSecStopComboReel};
    _OnComboSymbolFrameReelStop.Invoke();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t k = VarezErodi_SpDataParameter::SymbolOrderHorizontalToVertical(i);
        if (marked(k)) co_await _StopSymbolChangeReel({reelOf(k)});
    }
    if (WaitForSecStopComboParty > 0) co_await platform::WaitForSeconds{WaitForSecStopComboParty};
    _routine = {};
    _OnStop.Invoke(response);
}

void VarezErodi_ComboPartyPlayer::DespownFrameList() {
    for (auto& e : FrameList) VarezErodiDespawn(e.get());
    FrameList.clear();
}

// ---- VarezErodi_CrownWinEffectPlayer ----

Effect* VarezErodi_CrownWinEffectPlayer::SpownEffect(const std::string& EffectName, platform::Transform* EffectRoot) {
    return VarezErodi_SpDataParameter::SpownPartyTimeEffect(EffectName, EffectRoot);
}

void VarezErodi_CrownWinEffectPlayer::Play(Response response) {
    if (!response || !VarezErodi_SpDataParameter::IsExist() || VarezErodi_SpDataParameter::Instance()->Game_jp_type() < 1) {
        _OnPass.Invoke(response);
        return;
    }
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(_Play(std::move(response)));
}

// Plays the win effects of the crown symbols, then the award's own effect with its score, and
// leaves the award for BookAward. Type and win are copied before the first wait, since SpDataInit
// resets both for the next entry.
platform::Routine VarezErodi_CrownWinEffectPlayer::_Play(Response response) {
    auto* data = VarezErodi_SpDataParameter::Instance();
    const int32_t type = data->Game_jp_type();
    const int64_t win = data->Game_jp_win();
    _OnSymbolWinEffectStart.Invoke(response);
    SlotModule::SchemeEffectCounter crowns;
    crowns.Reset();
    for (SlotModule_Symbol* s : Steps::WindowSymbols()) {
        if (!s || s->Rank() != SlotModule_SymbolRank::ScatterB) continue;
        if (Effect* e = Steps::SpawnAt(s->WinEffectName(), s, CrownEffectRoot.get())) {
            // Counted before it is played, so that an effect which ends at once cannot slip past
            // the counter.
            crowns.Count(*e, this);
            Steps::PlayEffect(e, 0, 0);
        }
    }
    co_await crowns.Wait("VarezErodi_CrownWinEffectPlayer");
    auto row = std::find_if(_CrownEffectData.begin(), _CrownEffectData.end(),
                            [type](const CrownEffectData& d) { return d._Game_jp_type == type; });
    if (row == _CrownEffectData.end()) {
        // an award type without its row is not shown; the award is still paid
        Debug::LogError("VarezErodi_CrownWinEffectPlayer: no crown effect for award type " + std::to_string(type));
    } else {
        _OnSpecialWinEffectStart.Invoke(row->_Clip);
        _OnSpecialWinSetScore.Invoke(static_cast<double>(win));
        SlotModule::SchemeEffectCounter award;
        award.Reset();
        Effect* e = SpownEffect(row->_CrownEffectName, CrownEffectRoot.get());
        if (e) {
            award.Count(*e, this);
            Steps::PlayEffect(e, 0, 0);
        }
        if (row->SpecialWinScoreTipTime > 0) co_await platform::WaitForSeconds{row->SpecialWinScoreTipTime};
        // The award effect stays up for the score's time and is then told to end; the wait below
        // lasts until it has. A null effect or one of another kind fails the cast and gets no
        // trigger.
        if (auto* a = dynamic_cast<AnimationEffect*>(e); a && a->Animator()) a->Animator()->SetTrigger("End");
        co_await award.Wait("VarezErodi_CrownWinEffectPlayer");
    }
    // Reached with or without a matching effect row. The award is noted together with its entry,
    // so that BookAward can add it to that entry and no other.
    response->CurrentScore = static_cast<double>(win);
    _pendingAward = static_cast<double>(win);
    _pendingEntry = response->DllIndex;
    _routine = {};
    _OnEffectStop.Invoke(response);
}

// Adds the noted award to the entry's score. CurrentScore must have been set anew since _Play
// wrote the award there, or the award would count twice: with a round's win of 120 and an award of
// 500 the result is 620. Clearing the note makes a second call do nothing.
void VarezErodi_CrownWinEffectPlayer::BookAward(const Response& response) {
    if (!response || _pendingAward <= 0 || response->DllIndex != _pendingEntry) return;
    AnswerValue::Add<double>(response->CurrentScore, _pendingAward, "a round's win");
    _pendingAward = 0;
    _pendingEntry = -1;
}

// Reads the award from the shared data, so it has to run before SpDataInit loads the next entry
// and clears it.
void VarezErodi_CrownWinScoreSetPlayer::EffectStart() {
    if (!VarezErodi_SpDataParameter::IsExist()) return;
    const int64_t win = VarezErodi_SpDataParameter::Instance()->Game_jp_win();
    if (_ScoreText) _ScoreText->setText(std::to_string(win));
    _OnValue.Invoke(win);
}

// ---- VarezErodi_WinMultiEffectPlayer ----

void VarezErodi_WinMultiEffectPlayer::Play(Response response) {
    // Shown for the first entry alone, and only from a multiplier of 2 up, as 0 and 1 would not
    // change the win.
    const int32_t multi = VarezErodi_SpDataParameter::IsExist() ? VarezErodi_SpDataParameter::Instance()->Multi() : 0;
    if (!response || multi < 2 || response->DllIndex != 0) {
        _OnPass.Invoke(response);
        return;
    }
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(_Play(std::move(response)));
}

platform::Routine VarezErodi_WinMultiEffectPlayer::_Play(Response response) {
    const int32_t multi = VarezErodi_SpDataParameter::Instance()->Multi();
    for (auto& row : _MultiNumIndex)
        if (row._MultiNum == multi) {
            row._OnStart->Invoke();
            break;
        }
    // Waits for IsMultiEffectStop; EffectStop lowers the flag again, or the next multiplier would
    // end without waiting.
    co_await SlotModule::SchemeBoundedWait([this] { return IsMultiEffectStop; }, "VarezErodi_WinMultiEffectPlayer",
                                           "the multiplier's end");
    _routine = {};
    _OnStop.Invoke(response);
}

// Sends the matching animator to its end and re-arms the flag for the next round. It looks at the
// multiplier again and does nothing below 2, so it must run before SpDataInit clears that value.
void VarezErodi_WinMultiEffectPlayer::EffectStop() {
    const int32_t multi = VarezErodi_SpDataParameter::IsExist() ? VarezErodi_SpDataParameter::Instance()->Multi() : 0;
    if (multi < 2) return;
    for (auto& row : _MultiNumIndex)
        if (row._MultiNum == multi && row.MultiAnimator) row.MultiAnimator->SetTrigger("End");
    IsMultiEffectStop = false;
}

// ---- RoyalFurit_BackgroundController ----

const LineWinImageIndex* RoyalFurit_BackgroundController::PlateOf(const SlotModule::SlotModule_LinePayResult& result) const {
    // A plate belongs to a symbol together with a number of cells, so three and four of the same
    // symbol can have different plates. The first matching row wins; null means the line has no
    // plate.
    for (const auto& row : _LineWinImageIndex)
        if (row._SymbolRank == result.Rank && row.SymbolCount == static_cast<int32_t>(result.Position.size())) return &row;
    return nullptr;
}

namespace {
void VarezErodiShow(const platform::Ref<platform::Image>& image, bool open) {
    if (image) image->sceneObject()->SetActive(open);
}
}  // namespace

// The matched row does not show its own image: its _SymbolIndex names the row whose image is
// switched, so several rows can share one. LinePayResultImage below uses the matched row's image
// directly.
void RoyalFurit_BackgroundController::LineWinImage(int32_t index, bool open) {
    auto result = VarezErodiCurrentResult();
    if (!result || result->LinePayResults.empty() || index < 0 || static_cast<size_t>(index) >= result->LinePayResults.size())
        return;
    const LineWinImageIndex* row = PlateOf(result->LinePayResults[static_cast<size_t>(index)]);
    if (!row || row->_SymbolIndex < 0 || static_cast<size_t>(row->_SymbolIndex) >= _LineWinImageIndex.size()) return;
    VarezErodiShow(_LineWinImageIndex[static_cast<size_t>(row->_SymbolIndex)]._Image, open);
}

void RoyalFurit_BackgroundController::LinePayResultImage(bool open) {
    auto result = VarezErodiCurrentResult();
    if (!result) return;
    for (const auto& line : result->LinePayResults)
        if (const LineWinImageIndex* row = PlateOf(line)) VarezErodiShow(row->_Image, open);
}

// Opening rebuilds the line list from the prize data, while closing uses the list as it was last
// built, so the plates that were opened are the ones closed.
void RoyalFurit_BackgroundController::KindOfKind(const Response& response, bool open) {
    if (!VarezErodi_SpDataParameter::IsExist()) return;
    auto* data = VarezErodi_SpDataParameter::Instance();
    const auto* lines = open ? data->GetCurrentLinePayresult() : data->CurrentLinePayResult();
    if (lines)
        for (const auto& line : *lines)
            if (const LineWinImageIndex* row = PlateOf(line)) VarezErodiShow(row->_Image, open);
    if (!response) return;
    const int32_t kind = response->KindOfKindResult.KindID;
    // A kind outside this range has no image, but the line plates above have been switched by
    // then. As with LineWinImage, the matched row's _thisIndex names the row whose image is used.
    if (kind < 1 || kind > 254) return;
    for (const auto& row : _KindOfKindIndex)
        if (row._KindIDIndex == kind) {
            if (row._thisIndex >= 0 && static_cast<size_t>(row._thisIndex) < _KindOfKindIndex.size())
                VarezErodiShow(_KindOfKindIndex[static_cast<size_t>(row._thisIndex)]._Image, open);
            return;
        }
}

void RoyalFurit_BackgroundController::KindOfKindImageOpen(Response response) { KindOfKind(response, true); }
void RoyalFurit_BackgroundController::KindoOfKindImageClose(Response response) { KindOfKind(response, false); }

// A type of 0 means no award, and the -1 read from a null key is turned away by the same test.
// Only the first row with the type is switched.
void RoyalFurit_BackgroundController::SpecialAwardsImage(bool open) {
    const int32_t type = VarezErodi_SpDataParameter::IsExist() ? VarezErodi_SpDataParameter::Instance()->Game_jp_type() : 0;
    if (type <= 0) return;
    for (const auto& row : _SpecialAwards)
        if (row.SpecialIndex == type) {
            VarezErodiShow(row._Image, open);
            return;
        }
}
