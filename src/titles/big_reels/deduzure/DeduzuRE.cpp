/*
 * Runs one slot title's character, its bank, the coin bonus, the jackpots, the reel hints and the
 * bet-level looks. Answers come in first through the SpinData methods, which store levels, wins
 * and kinds; clip messages and events later make the routines act on them. A routine clears a
 * flag, raises an event and waits for the flag, or for a state that the animator reported to
 * DeduzuRE_PigPlayer. Those waits are bounded, so a step goes on even when its animation stays
 * out. Bank and bonus wins are added to the total of a response the game already holds, while the
 * jackpot displays run on their own timers.
 */
#include "titles/big_reels/deduzure/DeduzuRE.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/TitleAmounts.h"

namespace SlotModule {

namespace {

// Entries with this value are left out when a list is read, so places in the result count the
// remaining entries: [3, 255, 1] becomes [3, 1].
constexpr int64_t kDeduzuREFiller = 255;

// One engine, seeded at the first draw and shared by the draws of this code. It takes no lock, so
// draws belong on one thread.
std::mt19937& DeduzuRERandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// Both ends can come out. The distribution needs lo <= hiInclusive, so a caller that draws an
// index as (0, n - 1) has to rule out n == 0 first.
int32_t DeduzuREDraw(int32_t lo, int32_t hiInclusive) {
    return std::uniform_int_distribution<int32_t>(lo, hiInclusive)(DeduzuRERandom());
}

// A bounded wait on `done`, in real seconds so that a stopped game clock does not hold it.
template <class Done>
platform::Routine DeduzuREWait(Done done, std::string who, std::string what) {
    const double deadline = platform::Time::realtimeSinceStartup() + kDeduzuREMaxWait;
    // The lambda refers to `done` and `deadline`, which live in this routine's own frame and so
    // last across the wait. Whatever `done` itself captured must outlive the wait as well.
    co_await platform::WaitUntil{[&] { return done() || platform::Time::realtimeSinceStartup() >= deadline; }};
    // The condition is asked once more, so one that came true right at the deadline is not logged
    // as late. The routine ends the same way in both cases: a caller is not told of a timeout and
    // must cope with the state not having been reached.
    if (!done()) Debug::LogError(who + ": " + what + " did not come in time; the step goes on");
}

// Without a machine the answer is also true, so callers take the server's branch by default.
bool DeduzuREServer() {
    return !SlotsMachine::IsExist() || SlotsMachine::Instance()->GetBackendType() == BackendType::Server;
}

// Any slot type but MainGame leads to the free game's response; without a RandEngineProxy the main
// one is taken. The result may be null, which callers check before they read the window or add a
// win.
std::shared_ptr<SlotModule_SlotsResponse> DeduzuRECurrent() {
    if (!GameProxy::IsExist()) return nullptr;
    const bool free = RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() != SlotType::MainGame;
    return free ? GameProxy::Instance()->SlotModule_FreeGameResponse() : GameProxy::Instance()->SlotModule_Response();
}

// A null root counts as having no active effect, so a wait built on the negation of this ends at
// once when no root is set.
bool DeduzuREActiveEffects(platform::Transform* root) {
    if (!root) return false;
    for (auto* e : root->sceneObject()->GetComponentsInChildren<AnimationEffect>(false))
        if (e->isActiveAndEnabled()) return true;
    return false;
}

int32_t DeduzuRERows() {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount()) : 3;
}

}  // namespace

// Takes a null pointer so that the result of DeduzuREMember can be passed straight in: a missing
// member and a member that is no number both come out as nullopt.
std::optional<int64_t> DeduzuREInt(const platform::Json* value) {
    // an unsigned above 2^63 or a fraction beyond 64 bits is no number
    if (!value || !value->is_number()) return std::nullopt;
    return AnswerValue::Of<int64_t>(*value);
}

// A count or a level: a number beyond 32 bits is none, as a fraction is.
std::optional<int32_t> DeduzuREInt32(const platform::Json* value) {
    if (!value || !value->is_number()) return std::nullopt;
    return AnswerValue::Of<int32_t>(*value);
}

// One entry that is no whole 64-bit number refuses the entire list. An empty array gives an empty
// list, which callers can tell from the nullopt of a refused one.
std::optional<std::vector<int64_t>> DeduzuREList(const platform::Json* value) {
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<int64_t> out;
    for (const auto& e : *value) {
        const auto n = DeduzuREInt(&e);
        if (!n) return std::nullopt;
        if (*n != kDeduzuREFiller) out.push_back(*n);
    }
    return out;
}

// The pointer leads into `object`, so it is good only while that value lives and is not changed. A
// member holding JSON null is still found; callers for whom that counts as absent test is_null()
// themselves.
const platform::Json* DeduzuREMember(const platform::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// ================= the character =================

DeduzuREEachPayTableParameter DeduzuREEachPayTableParameter::FromJson(const platform::Json& data) {
    // Reading is lenient: an absent or unreadable number becomes 0 and its row is kept, so a row
    // without "_5magnification" shows 0 for five of a kind. If the outer list is missing or no
    // array, the table stays empty.
    DeduzuREEachPayTableParameter p;
    const platform::Json* lists = DeduzuREMember(data, "_PayTableMagnification");
    if (!lists || !lists->is_array()) return p;
    for (const auto& l : *lists) {
        DeduzuREPayTableMagnificationList list;
        list.BetLevel = DeduzuREInt32(DeduzuREMember(l, "BetLevel")).value_or(0);
        if (const auto* rows = DeduzuREMember(l, "PayTableParameter"); rows && rows->is_array())
            for (const auto& r : *rows) {
                DeduzuREPayTableMagnification m;
                m._rank = static_cast<SlotModule_SymbolRank>(DeduzuREInt32(DeduzuREMember(r, "_rank")).value_or(0));
                m._SetScoreNum = DeduzuREInt32(DeduzuREMember(r, "_SetScoreNum")).value_or(0);
                m._5magnification = DeduzuREInt32(DeduzuREMember(r, "_5magnification")).value_or(0);
                m._4magnification = DeduzuREInt32(DeduzuREMember(r, "_4magnification")).value_or(0);
                m._3magnification = DeduzuREInt32(DeduzuREMember(r, "_3magnification")).value_or(0);
                list.PayTableParameter.push_back(m);
            }
        p._PayTableMagnification.push_back(std::move(list));
    }
    return p;
}

void DeduzuREPayTableItem::SetView(int32_t xFive, int32_t xFour, int32_t xThree) {
    _5Magnification.Invoke(xFive);
    _4Magnification.Invoke(xFour);
    _3Magnification.Invoke(xThree);
}

DeduzuRE_PigPlayer::DeduzuRE_PigPlayer() {
    // the calls of the character's clips
    RegisterMessage("SingStop", [this] { SingStop(); });
    RegisterMessage("GetCoinFinish", [this] { GetCoinFinish(); });
    RegisterMessage("ScoreFinish", [this] { ScoreFinish(); });
    RegisterMessage("IsSpecialOpen", [this] { IsSpecialOpen(); });
}

void DeduzuRE_PigPlayer::Trigger(platform::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

// The field and the animator's integer are changed together: ActerUp compares the field, while the
// pile's picture follows the animator.
void DeduzuRE_PigPlayer::Status(int32_t value) {
    _Status = value;
    if (_moneyAnimator) _moneyAnimator->SetInteger("Status", value);
}

// The two proportions are complements, so setting one sets the other: 70 here leaves 30 for the
// bath. Both setters are ignored while _inPlay is set, and neither checks that the value lies in 0
// to 100.
void DeduzuRE_PigPlayer::LookProportion(int32_t v) {
    if (_inPlay) return;
    _lookProportion = v;
    _bathProportion = 100 - v;
}

void DeduzuRE_PigPlayer::BathProportion(int32_t v) {
    if (_inPlay) return;
    _bathProportion = v;
    _lookProportion = 100 - v;
}

// Only stores the level that the spin leads to; the character keeps its present one until ActerUp
// compares the two. A level without a readable value leaves _spinStatus as it was.
void DeduzuRE_PigPlayer::SpinData(const platform::Json& data) {
    SpinData_ = data;
    const platform::Json* spin = DeduzuREMember(data, "spinData");
    if (!spin || spin->is_null()) return;
    const auto special = DeduzuREInt32(DeduzuREMember(*spin, "gameSpecial"));
    // INT32_MAX is refused along with a missing value because the level is the answer's number
    // plus one, which would overflow.
    if (!special || *special == INT32_MAX) {
        Debug::LogError("<color = red>[ZuduzUzevoActer]</color> SpinData gameSpecial = null");
        return;
    }
    _spinStatus = *special + 1;
}

// Restores the level at once through Status, without the "Up" trigger that ActerUp plays. Here
// gameSpecial is read from the top of the data, not from a "spinData" member as in SpinData; an
// answer of 0 gives level 1.
void DeduzuRE_PigPlayer::ServerLastRollToZuduzUzevo(const platform::Json& lastrRollData) {
    if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame)
        StartInitPayTableScore();
    const auto special = DeduzuREInt32(DeduzuREMember(lastrRollData, "gameSpecial"));
    if (!special || *special == INT32_MAX) {
        Debug::LogError("<color = red>[ZuduzUzevoActer]</color> LastRollData gameSpecial = null");
        return;
    }
    Status(*special + 1);
}

// The items are looked up on the first call and kept. The first list with the player's bet level
// is used; an item whose rank has no row there, or a bet level without a list, shows zeros instead
// of the figures of an earlier bet.
void DeduzuRE_PigPlayer::StartInitPayTableScore() {
    if (!_gameParameter || !_PayTable) return;
    if (_payTableItems.empty())
        for (auto* item : _PayTable->GetComponentsInChildren<DeduzuREPayTableItem>(true))
            _payTableItems.emplace_back(item);
    const int32_t bet = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    const DeduzuREPayTableMagnificationList* list = nullptr;
    for (const auto& l : _gameParameter->PayTableMagnification())
        if (l.BetLevel == bet) {
            list = &l;
            break;
        }
    for (const auto& item : _payTableItems) {
        if (!item) continue;
        const DeduzuREPayTableMagnification* row = nullptr;
        if (list)
            for (const auto& r : list->PayTableParameter)
                if (r._rank == item->Rank()) {
                    row = &r;
                    break;
                }
        if (row)
            item->SetView(row->_5magnification, row->_4magnification, row->_3magnification);
        else
            item->SetView(0, 0, 0);
    }
}

// The draw runs from 0 to 100 inclusive. With _lookProportion 70, a looking character goes to the
// bath on 70 to 100, and a bathing one looks up on 0 to 70. A bathing character that drew higher
// still looks up if _IsSpecial is set, and that spends the flag; a low draw leaves the flag for
// later.
void DeduzuRE_PigPlayer::SetIdle(const std::string& status) {
    const int32_t a = _draw ? _draw() : DeduzuREDraw(0, 100);
    if (status == "look") {
        if (a >= _lookProportion) Trigger(_characterAnimator.get(), "Bath");
    } else if (status == "bath") {
        if (a <= _lookProportion) {
            Trigger(_characterAnimator.get(), "Look");
        } else if (_IsSpecial) {
            Trigger(_characterAnimator.get(), "Look");
            _IsSpecial = false;
        }
    }
}

void DeduzuRE_PigPlayer::GetCoin() {
    Trigger(_shineAnimator.get(), "Get");
    // This count matters for the backends other than the server, where ActerUp derives the level
    // from it.
    ++WildIndex;
}

void DeduzuRE_PigPlayer::GetCoinFinish() {
    Trigger(_shineAnimator.get(), "End");
}

// With the server, the level goes straight to the one SpinData stored. Otherwise it climbs one
// level a call: with _interval 5 and WildIndex 7, 7 / 5 = 1 level is reached, so level 1 rises to
// 2, and at 2 the next call finds 2 - 1 == 1 and stays. Above level 3 nothing rises, and an
// _interval of 0 is caught ahead of the division.
void DeduzuRE_PigPlayer::ActerUp() {
    if (DeduzuREServer()) {
        if (_Status == _spinStatus || _Status > 3) return;
        Status(_spinStatus);
    } else {
        const int32_t reached = _interval == 0 ? 0 : WildIndex / _interval;
        if (_Status > 3 || _Status - 1 == reached) return;
        Status(_Status + 1);
    }
    Trigger(_characterAnimator.get(), "Up");
}

void DeduzuRE_PigPlayer::PlayMoney() {
    Trigger(_characterAnimator.get(), "PlayCoin");
}

// The type decides whether the end of the song is reported: SingStop raises OnSingStop after type
// 0 only. PickRoutine sings with 1, so the bank's song raises nothing.
void DeduzuRE_PigPlayer::CharacterSing(int32_t type) {
    _IsFeature = type == 0;
    Trigger(_characterAnimator.get(), "Sing");
}

void DeduzuRE_PigPlayer::SingStop() {
    if (_IsFeature) OnSingStop.Invoke();
}

// A call made while a spray is under way is dropped, so the triggers of one spray are not set
// twice.
void DeduzuRE_PigPlayer::CharacterSpray() {
    if (spray_.isRunning()) return;
    spray_ = StartCoroutine(SprayRoutine());
}

// First the pile is brought to its full state, then the character must be idle, and after that
// both get "Spray" together so that they play in step. Both waits are bounded, so the triggers are
// set even if a state was not reached; a missing pile animator counts as arrived.
platform::Routine DeduzuRE_PigPlayer::SprayRoutine() {
    if (_Status < 1) {
        Trigger(_moneyAnimator.get(), "Move");
        co_await platform::WaitForSeconds{0.5f};
        if (_moneyAnimator) _moneyAnimator->SetInteger("Status", 4);
    } else if (_Status <= 3) {
        Status(4);
    }
    platform::Ref<platform::Animator> money = _moneyAnimator;
    co_await DeduzuREWait(
        [money] { return !money || money->GetCurrentAnimatorStateInfo(0).IsName("VaruzUrudo_Acter_Fourth_Animation"); },
        "DeduzuRE_PigPlayer", "the full pile");
    co_await DeduzuREWait([this] { return _piggy_Status == DeduzuRE_Status::Idle; }, "DeduzuRE_PigPlayer",
                          "the character's idle");
    Trigger(_characterAnimator.get(), "Spray");
    Trigger(_moneyAnimator.get(), "Spray");
}

// Kinds 1 and 2 play the score animation, 3 and 4 the roll; for other keys nothing plays.
void DeduzuRE_PigPlayer::CheckScoreAni(int32_t Key) {
    if (Key == 1 || Key == 2)
        CharacterScore();
    else if (Key == 3 || Key == 4)
        CharacterRoll();
}

void DeduzuRE_PigPlayer::CharacterScore() {
    Trigger(_characterAnimator.get(), "Score");
    Trigger(_moneyAnimator.get(), "Score");
}

void DeduzuRE_PigPlayer::CharacterRoll() {
    Trigger(_characterAnimator.get(), "Roll");
    Trigger(_moneyAnimator.get(), "Roll");
}

void DeduzuRE_PigPlayer::ScoreFinish() {
    Trigger(_characterAnimator.get(), "Exit");
    Trigger(_moneyAnimator.get(), "Exit");
    Trigger(_characterAnimator.get(), "Down");
    // The count and the level go back together. With WildIndex at 0 and level 1, ActerUp finds 0
    // levels reached against 1 - 1 = 0 and stays until new coins are counted.
    WildIndex = 0;
    Status(1);
}

void DeduzuRE_PigPlayer::CharacterExit() {
    Trigger(_characterAnimator.get(), "Exit");
}

void DeduzuRE_PigPlayer::PigHammer() {
    Trigger(_characterAnimator.get(), "Hammer");
}

// The first entry for the current status wins. Without one the event is still raised, with a null
// sound, so listeners must accept null.
void DeduzuRE_PigPlayer::PlayAudio() {
    for (const auto& a : AudioPlayers)
        if (a.status == _piggy_Status) {
            _OnAudio.Invoke(a.Audio);
            return;
        }
    _OnAudio.Invoke(nullptr);
}

void DeduzuRE_PigPlayer::IsSpecialOpen() {
    if (_piggy_Status == DeduzuRE_Status::Bath) _IsSpecial = true;
}

// Each row lists the state names that stand for one status. Names are compared whole, so a renamed
// animator state has to be renamed here too; an unknown name gives nullopt and OnStateEnter then
// leaves the status as it was.
std::optional<DeduzuRE_Status> DeduzuRE_PigAnimationState::StatusOf(std::string_view n) {
    struct Row {
        std::string_view a, b;
        DeduzuRE_Status s;
    };
    static constexpr Row kRows[] = {
        {"VaruzUrudo_Acter_Spray_Animation", "VaruzUrudo_Character_Spray_Animation", DeduzuRE_Status::Spray},
        {"VaruzUrudo_Acter_Score_Animation", "VaruzUrudo_Character_Jump_Animation", DeduzuRE_Status::Jump},
        {"VaruzUrudo_Acter_Roll_Animation", "VaruzUrudo_Character_Roll_Animation", DeduzuRE_Status::Roll},
        {"VaruzUrudo_Acter_Sing_Animation", "VaruzUrudo_Character_Sing_Animation", DeduzuRE_Status::Sing},
        {"VaruzUrudo_Acter_PlayCoin_Animation", "VaruzUrudo_Character_PlayCoin_Animation", DeduzuRE_Status::Play},
        {"VaruzUrudo_Character_Hammer_Animation", "VaruzUrudo_Character_HammerEnd_Animation", DeduzuRE_Status::Hammer},
        {"VaruzUrudo_Character_HammerLoop_Animation", "", DeduzuRE_Status::HammerLoop},
        {"VaruzUrudo_Character_Bath_Animation", "", DeduzuRE_Status::Bath},
        {"VaruzUrudo_Character_Look_Animation", "", DeduzuRE_Status::Idle},
    };
    for (const auto& r : kRows)
        if (n == r.a || (!r.b.empty() && n == r.b)) return r.s;
    return std::nullopt;
}

namespace {
std::string DeduzuREStateName(platform::Animator*, const platform::AnimatorStateInfo& info) {
    return std::string(info.shortName);
}
}  // namespace

// Drives the status that other steps wait for: Idle for the spray, HammerLoop for opening the bank
// and Play for the coin bonus. If an animator state lacks this behaviour, those waits run to their
// time limit.
void DeduzuRE_PigAnimationState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info,
                                              int) {
    const auto status = StatusOf(DeduzuREStateName(animator, info));
    if (status && DeduzuRE_PigPlayer::IsExist()) DeduzuRE_PigPlayer::Instance()->Piggy_Status(*status);
}

// SprayFin has no state name of its own in StatusOf; it is set when the spray state is left.
void DeduzuRE_PigAnimationState::OnStateExit(platform::Animator*, const platform::AnimatorStateInfo& info, int) {
    if (info.IsName("VaruzUrudo_Acter_Spray_Animation") && DeduzuRE_PigPlayer::IsExist())
        DeduzuRE_PigPlayer::Instance()->Piggy_Status(DeduzuRE_Status::SprayFin);
}

DeduzuRE_EventInstruction::DeduzuRE_EventInstruction() {
    RegisterMessage("IdleRandonm", [this] { IdleRandonm(); });
    RegisterMessage("CheckStatus", [this] { CheckStatus(); });
    RegisterMessage("CheckUpStatus", [this] { CheckUpStatus(); });
    RegisterMessage("SprayCoin", [this] { SprayCoin(); });
    RegisterMessage("PlayAudio", [this] { PlayAudio(); });
    RegisterMessage("RollAndJumpCloseAlpha", [this] { RollAndJumpCloseAlpha(); });
    RegisterMessage("RollAndJumpOpenAlpha", [this] { RollAndJumpOpenAlpha(); });
}

// The two words are the ones DeduzuRE_PigPlayer::SetIdle tells apart. Any state other than the
// look, and a missing animator too, is passed on as "bath".
void DeduzuRE_EventInstruction::IdleRandonm() {
    const bool look =
        _animator && _animator->GetCurrentAnimatorStateInfo(0).IsName("VaruzUrudo_Character_Look_Animation");
    OnIdle.Invoke(look ? "look" : "bath");
}

void DeduzuRE_EventInstruction::Alpha(float a) {
    if (!_characterMoney) return;
    auto c = _characterMoney->color();
    c.a = a;
    _characterMoney->setColor(c);
}

// The coin picture on the character is hidden below level 2. Without a player the level counts as
// 0, so the picture is hidden then as well.
void DeduzuRE_EventInstruction::CheckStatus() {
    const int32_t s = DeduzuRE_PigPlayer::IsExist() ? DeduzuRE_PigPlayer::Instance()->Status() : 0;
    Alpha(s < 2 ? 0.0f : 1.0f);
}

// Levels 2 to 4 each have their own height for the picture; at other levels it keeps the place it
// had.
void DeduzuRE_EventInstruction::CheckUpStatus() {
    if (!_characterMoney || !DeduzuRE_PigPlayer::IsExist()) return;
    auto* rect = dynamic_cast<platform::RectTransform*>(_characterMoney->sceneObject()->transform());
    if (!rect) return;
    switch (DeduzuRE_PigPlayer::Instance()->Status()) {
        case 2:
            rect->setAnchoredPosition({0, -64});
            break;
        case 3:
            rect->setAnchoredPosition({0, -54});
            break;
        case 4:
            rect->setAnchoredPosition({0, -60});
            break;
        default:
            break;
    }
}

// ================= the pig bank =================

DeduzuRE_PigBankAniPlayer::DeduzuRE_PigBankAniPlayer() {
    RegisterMessage("KnockFinish", [this] { KnockFinish(); });
}

void DeduzuRE_PigBankAniPlayer::Status(int32_t value) {
    _Status = value;
    if (_acterAni) _acterAni->SetInteger("Status", value);
}

// The former interval is remembered just when the value really changes, so KnockPig can bring it
// back. From 5, Interval(3) stores 5 as the origin; a second Interval(3) leaves that origin alone,
// and the knock restores 5.
void DeduzuRE_PigBankAniPlayer::Interval(int32_t value) {
    if (value != _interval) originInterval = _interval;
    _interval = value;
}

// The stored win and prize list are cleared before anything is read, so an answer without a
// "moneybox" leaves no prize of an earlier spin for ActerStatusUp to find. The new win and list go
// out by events, and the level waits in _spinStatus for the next coin.
void DeduzuRE_PigBankAniPlayer::SpinData(const platform::Json& data) {
    SpinData_ = data;
    if (PigBankGamePlayer) {
        PigBankGamePlayer->Win(0);
        PigBankGamePlayer->WinArray({});
    }
    const platform::Json* spin = DeduzuREMember(data, "spinData");
    if (!spin || spin->is_null()) return;
    const platform::Json* extra = DeduzuREMember(*spin, "extraOutPut");
    if (!extra) {
        Debug::LogError("<color = red>[PigBank]</color> SpinData ExtraOutPut = null");
        return;
    }
    const platform::Json* box = DeduzuREMember(*extra, "moneybox");
    if (!box) return;
    if (const auto s = DeduzuREInt32(DeduzuREMember(*box, "status")); s && *s < INT32_MAX) _spinStatus = *s + 1;
    if (const auto w = DeduzuREInt(DeduzuREMember(*box, "win"))) WinEvent.Invoke(*w);
    if (const auto a = DeduzuREList(DeduzuREMember(*box, "winArr"))) WinArrEvent.Invoke(*a);
}

// Sets the level directly, not through Raise, so restoring it plays no growing sound. A status of
// 2 in the data gives level 3; INT32_MAX is ignored because adding one would overflow.
void DeduzuRE_PigBankAniPlayer::ServerLastRollToPigBank(const platform::Json& lastrRollData) {
    if (!lastrRollData.is_object()) return;
    const platform::Json* extra = DeduzuREMember(lastrRollData, "extraOutPut");
    if (!extra) {
        Debug::LogError("<color = red>[PigBank]</color> LastRollData ExtraOutPut = null");
        return;
    }
    const platform::Json* box = DeduzuREMember(*extra, "moneybox");
    if (!box) return;
    if (const auto s = DeduzuREInt32(DeduzuREMember(*box, "status")); s && *s < INT32_MAX) Status(*s + 1);
}

// A coin flies to the child of _coinEffectRoot that belongs to the level: level 1 uses child 0.
// The level check then waits for the effect to stop. Where there is no target, pool or effect, the
// coin is counted and the level checked at once, so the bank keeps growing without the picture.
void DeduzuRE_PigBankAniPlayer::GetCoin() {
    if (!_coinEffectRoot || _Status < 1 || _Status - 1 >= _coinEffectRoot->childCount() || !EffectPool::IsExist()) {
        // a level without a coin target: the coin still counts
        ++CoinIndex;
        ActerStatusUp();
        return;
    }
    platform::Transform* target = _coinEffectRoot->GetChild(_Status - 1);
    Effect* effect = EffectPool::Instance()->GetEffect(_coinEffectName, target, target);  // on its level's target
    if (!effect) {
        ++CoinIndex;
        ActerStatusUp();
        return;
    }
    SchemeSteps::SetEffectInt(effect, "Status", _Status);
    // The effect comes from a pool and may outlast the bank, so the listener holds a Ref and tests
    // it instead of using `this`.
    platform::Ref<DeduzuRE_PigBankAniPlayer> self = this;
    effect->OnStop().AddListener(this, [self] {
        if (self) self->ActerStatusUp();
    });
    effect->Play();
    OnGetCoinAudio.Invoke();
    ++CoinIndex;
}

void DeduzuRE_PigBankAniPlayer::Raise(int32_t level) {
    Status(level);
    OnPigFatAudio.Invoke();
    if (_acterAni) _acterAni->SetInteger("Status", _Status);
}

// With the server, a spin without a prize moves to the stored level and one with a prize goes to
// level 4, whatever the stored level is. Otherwise it climbs a level a coin landing: with
// _interval 4 and CoinIndex 4, one level is reached and 1 becomes 2. From level 4 on nothing is
// raised until KnockFinish has reset the bank.
void DeduzuRE_PigBankAniPlayer::ActerStatusUp() {
    const int64_t win = PigBankGamePlayer ? PigBankGamePlayer->Win() : 0;
    if (DeduzuREServer()) {
        if (_Status != _spinStatus && _Status <= 3 && win == 0) Raise(_spinStatus);
        if (win >= 1 && _Status <= 3) Raise(4);
    } else {
        const int32_t reached = _interval == 0 ? 0 : CoinIndex / _interval;
        if (_Status <= 3 && _Status - 1 != reached) Raise(_Status + 1);
    }
}

// Works at level 4 alone, the level that ActerStatusUp gives a bank with a prize. The rest of the
// win follows when the clip sends "KnockFinish". An originInterval of 0 means that no earlier
// interval was recorded, so the present one stays.
void DeduzuRE_PigBankAniPlayer::KnockPig() {
    if (_Status != 4) return;
    OnPigKnock.Invoke();
    if (_acterAni) _acterAni->SetTrigger("Win");
    if (originInterval != 0) _interval = originInterval;
}

// OnWin goes out while the level is still 4; then level and coin count go back together, so the
// next coin starts from level 1. The root object is switched off last.
void DeduzuRE_PigBankAniPlayer::KnockFinish() {
    OnWin.Invoke();
    Status(1);
    CoinIndex = 0;
    if (_acterRootAni) _acterRootAni->sceneObject()->SetActive(false);  // the stage is done
}

void DeduzuRE_PigBankAniPlayer::ActerRootMove() {
    if (_acterRootAni) _acterRootAni->SetTrigger("Move");
}

void DeduzuRE_PigBankAniPlayer::ActerRootDown() {
    if (_acterRootAni) _acterRootAni->SetTrigger("End");
}

// Outside builds with GLIX_TESTER_TOOLS this and TestWin do nothing, yet stay callable.
void DeduzuRE_PigBankAniPlayer::TestGet() {
#ifdef GLIX_TESTER_TOOLS
    GetCoin();
#endif
}

void DeduzuRE_PigBankAniPlayer::TestWin() {
#ifdef GLIX_TESTER_TOOLS
    KnockPig();
#endif
}

DeduzuRE_PigBankSymbol::DeduzuRE_PigBankSymbol() {
    RegisterMessage("AnimationEnd", [this] { _OnAnimationEnd.Invoke(); });
}

void DeduzuRE_PigBankSymbol::Awake() {
    button = GetComponent<platform::Button>();
    text = GetComponentInChildren<platform::Text>(true);
    animator = GetComponent<platform::Animator>();
    if (button) button->onClick().AddListener([this] { ButtonClick(); });
}

void DeduzuRE_PigBankSymbol::SetScore() {
    if (text) ShowTitleAmount(*text, _Score);
}

// Deals the prizes so that the picked bank shows the real win and the others the rest in list
// order. For win 50, list {10, 50, 20} and three banks, pick 0 gives {50, 10, 20} and pick 2 gives
// {10, 20, 50}. One occurrence of the win is taken out, so a second equal prize still appears on
// another bank. An index outside the banks gives zeros throughout.
std::vector<int64_t> DeduzuRE_PigBankGamePlayer::BankPrizes(int64_t win, const std::vector<int64_t>& winArray,
                                                            size_t banks, int32_t index) {
    std::vector<int64_t> out(banks, 0);
    if (index < 0 || static_cast<size_t>(index) >= banks) return out;
    out[static_cast<size_t>(index)] = win;
    std::vector<int64_t> rest = winArray;
    if (auto it = std::find(rest.begin(), rest.end(), win); it != rest.end()) rest.erase(it);
    size_t k = 0;
    for (size_t b = 0; b < banks; ++b) {
        if (static_cast<int32_t>(b) == index) continue;
        out[b] = k < rest.size() ? rest[k] : 0;  // a short list leaves the bank at 0
        ++k;
    }
    return out;
}

void DeduzuRE_PigBankGamePlayer::Initial() {
    if (opening_.isRunning()) return;
    opening_ = StartCoroutine(OpenRoutine());
}

// The banks stay locked and blank until the character has reached its hammer loop and half a
// second has passed. IsClick is cleared as the last step, since it is what lets ClickPigIndex
// accept a pick.
platform::Routine DeduzuRE_PigBankGamePlayer::OpenRoutine() {
    for (auto& bank : varuzUrudo_PigBankSymbols) {
        if (!bank) continue;
        if (bank->button) bank->button->setInteractable(false);
        if (bank->text) bank->text->setText("");
    }
    if (DeduzuRE_PigPlayer::IsExist()) DeduzuRE_PigPlayer::Instance()->PigHammer();
    co_await DeduzuREWait(
        [] {
            return !DeduzuRE_PigPlayer::IsExist() ||
                   DeduzuRE_PigPlayer::Instance()->Piggy_Status() == DeduzuRE_Status::HammerLoop;
        },
        "DeduzuRE_PigBankGamePlayer", "the hammer loop");
    co_await platform::WaitForSeconds{0.5f};
    for (auto& bank : varuzUrudo_PigBankSymbols)
        if (bank && bank->button) bank->button->setInteractable(true);
    OnStart.Invoke();
    IsClick = false;
}

// IsClick stays set after the pick until the next OpenRoutine clears it, so one opening takes one
// pick, whether it came from a button or from RandGetPigBank.
void DeduzuRE_PigBankGamePlayer::ClickPigIndex(int32_t index) {
    if (IsClick || opening_.isRunning()) return;
    IsClick = true;
    _clickPigIndex = index;
    pick_ = StartCoroutine(PickRoutine(index));
}

void DeduzuRE_PigBankGamePlayer::CanvasOrder(bool check) {
    if (_openShowCanvas) _openShowCanvas->setSortingOrder(check ? 1 : 10);
}

void DeduzuRE_PigBankAniPlayer::Start() {
    if (!_canvas && _acterRootAni) _canvas = _acterRootAni->GetComponent<platform::Canvas>();
    // back from a feature game, the bank shows its level again
    if (GameProxy::IsExist())
        if (const auto& response = GameProxy::Instance()->SlotModule_Response();
            response && response->IsInFeatureGamePlayerState && _acterAni)
            _acterAni->SetInteger("Status", _Status);
}

void DeduzuRE_PigBankAniPlayer::CanvasOrder(bool check) {
    if (_canvas) _canvas->setSortingOrder(check ? 1 : 10);
}

// An empty bank list returns early because there is no index to draw. A replaced _draw gets the
// number of banks and has to answer with 0 to n - 1.
void DeduzuRE_PigBankGamePlayer::RandGetPigBank() {
    const auto n = static_cast<int32_t>(varuzUrudo_PigBankSymbols.size());
    if (n == 0) return;
    ClickPigIndex(_draw ? _draw(n) : DeduzuREDraw(0, n - 1));
}

platform::Routine DeduzuRE_PigBankGamePlayer::PickRoutine(int32_t index) {
    // A bank without a hammer effect starts with the flag already set, so the wait for it below
    // ends at once.
    _HammerEffectStop = !WaitHammerEffect;
    // The banks' figures are taken from _Win here, but _Win is read again after the waits when it
    // is shown and added. SpinData sets it to 0, so a new answer must not reach the bank before
    // OnStop.
    const auto prizes = BankPrizes(_Win, _WinArray, varuzUrudo_PigBankSymbols.size(), index);
    for (size_t b = 0; b < varuzUrudo_PigBankSymbols.size(); ++b)
        if (varuzUrudo_PigBankSymbols[b]) varuzUrudo_PigBankSymbols[b]->Score(static_cast<double>(prizes[b]));
    DeduzuRE_PigBankSymbol* picked = index >= 0 && static_cast<size_t>(index) < varuzUrudo_PigBankSymbols.size()
                                         ? varuzUrudo_PigBankSymbols[static_cast<size_t>(index)].get()
                                         : nullptr;
    // The reveal can be reached from the animation's end and from the line after the wait; this
    // flag lets the first one through and stops the second. It is shared because the listener may
    // still hold it after the routine has moved on.
    auto revealed = std::make_shared<bool>(false);
    auto reveal = [this, index, revealed] {
        if (*revealed) return;
        *revealed = true;
        OnAudio.Invoke();
        for (size_t b = 0; b < varuzUrudo_PigBankSymbols.size(); ++b) {
            auto& bank = varuzUrudo_PigBankSymbols[b];
            if (!bank) continue;
            if (static_cast<int32_t>(b) != index && bank->animator) bank->animator->SetTrigger("Dark");
            if (bank->button) bank->button->setInteractable(false);
            bank->SetScore();
        }
    };
    if (picked) {
        picked->_OnAnimationEnd.AddListener(this, reveal);
        if (picked->animator) picked->animator->SetTrigger("Select");
    }
    co_await DeduzuREWait([revealed] { return *revealed; }, "DeduzuRE_PigBankGamePlayer",
                          "the picked bank's animation");
    // Covers the case in which the animation's end did not come in time, or in which there was no
    // picked bank to animate; after a normal end it returns at once.
    reveal();
    OnSelect.Invoke();
    co_await DeduzuREWait([this] { return _HammerEffectStop; }, "DeduzuRE_PigBankGamePlayer", "the hammer effect");
    if (DeduzuRE_PigPlayer::IsExist()) DeduzuRE_PigPlayer::Instance()->CharacterSing(1);
    // Set before OnScorePlayer is raised: a listener may report the end of the transition right
    // inside that call, and setting the flag afterwards would wipe the report.
    _TransitionEffectStop = !HasTransitionEffect;
    OnScorePlayer.Invoke(static_cast<double>(_Win));
    // the prize is paid with the spin's record that the win display pays
    if (GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response())
        AnswerValue::Add<double>(GameProxy::Instance()->SlotModule_Response()->TotalScore, static_cast<double>(_Win),
                                 "a round's win");
    co_await DeduzuREWait([this] { return _TransitionEffectStop; }, "DeduzuRE_PigBankGamePlayer", "the transition");
    _WinArray.clear();
    // Drops the reveal listener, so that a later pick of the same bank does not run this round's
    // lambda again.
    if (picked) picked->_OnAnimationEnd.RemoveAllListeners();
    _clickPigIndex = 99;
    _Win = 0;
    OnStop.Invoke();
}

// ================= the coin bonus =================

void DeduzuRE_PigBankPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    _IsJpGame = false;
    _IsPigBank = false;
    if (step_.isRunning()) return;
    step_ = StartCoroutine(StepRoutine(std::move(response)));
}

// Goes through one spin's bonus step: it waits until the bank's coins have landed, runs the
// jackpot bonus if there is one, and raises OnStop on every path so that the spin can go on.
platform::Routine DeduzuRE_PigBankPlayer::StepRoutine(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (_CoinRoot && DeduzuREActiveEffects(_CoinRoot.get())) {
        platform::Ref<platform::Transform> root = _CoinRoot;
        co_await DeduzuREWait([root] { return !DeduzuREActiveEffects(root.get()); }, "DeduzuRE_PigBankPlayer",
                              "the bank's coins");
    }
    const bool hacker = DeduzuRE_JackpotProxy::IsExist() && DeduzuRE_JackpotProxy::Instance()->IsSpinningHacker;
    // _IsJpGame set to true means that there is nothing left to wait for. It is set here when no
    // kind was won, when there are no places to reveal, or when IsSpinningHacker is set; in the
    // remaining case OnJpGame starts the bonus and the wait lasts until someone sets the flag.
    if (!BonusGamePlayer || BonusGamePlayer->ScoreJpKind() < 1)
        _IsJpGame = true;
    else if (!BonusGamePlayer->JpWinArr().empty() && !hacker)
        OnJpGame.Invoke(response);
    else
        _IsJpGame = true;
    co_await DeduzuREWait([this] { return _IsJpGame; }, "DeduzuRE_PigBankPlayer", "the coin bonus");
    if (DeduzuRE_JackpotProxy::IsExist()) DeduzuRE_JackpotProxy::Instance()->IsSpinningHacker = false;
    OnStop.Invoke(response);
}

void DeduzuRE_BonusCoinSymbol::Awake() {
    _button = GetComponent<platform::Button>();
    animator = GetComponent<platform::Animator>();
    if (_button) _button->onClick().AddListener([this] { ClickCoin(); });
}

void DeduzuRE_BonusGamePlayer::Awake() {
    _audioSource = GetComponent<platform::AudioSource>();
    if (JpInfo)
        for (auto* d : JpInfo->GetComponentsInChildren<DeduzuRE_JpInfomation>(true)) _JpInfomation.emplace_back(d);
    // The background's animator is looked for on the first child, so the order of the children in
    // the scene matters here.
    if (sceneObject()->transform()->childCount() > 0)
        BGAnimator = sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Animator>();
}

void DeduzuRE_BonusGamePlayer::SpinData(const platform::Json& data) {
    SpinData_ = data;
    const platform::Json* spin = DeduzuREMember(data, "spinData");
    if (!spin || spin->is_null()) return;
    // the signed places of the jackpot: a list with a place that is no 32-bit number is refused whole
    if (const platform::Json* signs = DeduzuREMember(*spin, "dfdcJpSignIndex"); signs && signs->is_array()) {
        // Filled apart from _JpWinArr and moved in at the end, so a refused list cannot leave the
        // array half replaced. The order of the places is kept, since ClickIndex reveals them in
        // that order.
        std::vector<int32_t> places;
        bool whole = true;
        for (const auto& e : *signs) {
            const auto k = DeduzuREInt32(&e);
            if (!k) {
                whole = false;
                break;
            }
            if (*k != kDeduzuREFiller) places.push_back(*k);
        }
        if (whole) _JpWinArr = std::move(places);
    }
    if (const auto kind = DeduzuREInt32(DeduzuREMember(*spin, "dfdcJpPrizeType"))) _scoreJpKind = *kind;
    if (const auto win = DeduzuREInt(DeduzuREMember(*spin, "dfdcWin")))
        _jpWin = static_cast<double>(*win);
    else
        Debug::LogError("<color = red>[ZuduzUzevoBonus]</color> Dfdc = null");
}

void DeduzuRE_BonusGamePlayer::ShowCoins(bool shown, bool interactable) {
    for (auto& c : _BonusCoinSymbols) {
        if (!c) continue;
        c->sceneObject()->SetActive(shown);
        if (auto* image = c->GetComponent<platform::Image>()) image->setEnabled(shown);
        if (c->animator) c->animator->setEnabled(shown);
        if (c->_button) c->_button->setInteractable(interactable);
    }
}

// Opens the bonus for one pick and starts its timer. It runs after the coins have appeared and
// again after each pick that did not end the bonus.
void DeduzuRE_BonusGamePlayer::Init() {
    OnTimer.Invoke();
    IsClick = false;
}

void DeduzuRE_BonusGamePlayer::Play(std::shared_ptr<SlotModule_SlotsResponse>) {
    if (DeduzuRE_PigPlayer::IsExist() && DeduzuRE_PigPlayer::Instance()->Piggy_Status() == DeduzuRE_Status::Bath)
        DeduzuRE_PigPlayer::Instance()->_IsSpecial = true;
    OnStart.Invoke();
    if (_BonusCoinSymbols.empty())
        for (auto* c : GetComponentsInChildren<DeduzuRE_BonusCoinSymbol>(true)) _BonusCoinSymbols.emplace_back(c);
    indexPos = 0;
    // Blocks picks from the start of the bonus until Init, while the character still plays and
    // sprays.
    IsClick = true;
    if (start_.isRunning()) return;
    start_ = StartCoroutine(StartRoutine());
}

platform::Routine DeduzuRE_BonusGamePlayer::StartRoutine() {
    co_await DeduzuREWait(
        [] {
            return !DeduzuRE_PigPlayer::IsExist() ||
                   DeduzuRE_PigPlayer::Instance()->Piggy_Status() == DeduzuRE_Status::Play;
        },
        "DeduzuRE_BonusGamePlayer", "the character's coin play");
    // Cleared before the spray is asked for, so a finish reported from then on counts and one left
    // from an earlier round does not.
    _IsSprayFinish = false;
    if (DeduzuRE_PigPlayer::IsExist()) DeduzuRE_PigPlayer::Instance()->CharacterSpray();
    co_await DeduzuREWait([this] { return _IsSprayFinish; }, "DeduzuRE_BonusGamePlayer", "the spray");
    // The coins appear locked first and become clickable after the delay, so a click during their
    // entrance does nothing.
    ShowCoins(true, false);
    co_await platform::WaitForSeconds{_SparyAfterDelayTime};
    ShowCoins(true, true);
    Init();
}

void DeduzuRE_BonusGamePlayer::CheckAniSpray() {
    platform::Ref<DeduzuRE_BonusGamePlayer> self = this;
    StartCoroutine([](DeduzuRE_BonusGamePlayer* p) -> platform::Routine {
        p->_IsSprayFinish = false;
        co_await DeduzuREWait([p] { return p->_IsSprayFinish; }, "DeduzuRE_BonusGamePlayer", "the spray");
        p->ShowCoins(true, false);
        co_await platform::WaitForSeconds{p->_SparyAfterDelayTime};
        p->ShowCoins(true, true);
    }(this));
}

// Draws among coins 0 to 11 that are not in clickList: with 0, 1 and 2 picked, a draw of 0 gives
// coin 3. Returns -1 when no coin is left.
int32_t DeduzuRE_BonusGamePlayer::RandomCoin() {
    std::vector<int32_t> free;
    for (int32_t c = 0; c < 12; ++c)
        if (std::find(clickList.begin(), clickList.end(), c) == clickList.end()) free.push_back(c);
    if (free.empty()) return -1;
    const auto n = static_cast<int32_t>(free.size());
    return free[static_cast<size_t>(_draw ? _draw(n) : DeduzuREDraw(0, n - 1))];
}

// Counts the revealed kinds in order of first appearance. {1, 2, 1} puts kind 1 into `listen`,
// unless it is already in `listening`; one more 1 makes three and sets `won` to 1. It is run after
// each pick, so a kind is seen at two before it can reach three.
DeduzuRE_BonusGamePlayer::KindCount DeduzuRE_BonusGamePlayer::CountKinds(const std::vector<int32_t>& revealed,
                                                                         const std::vector<int32_t>& listening) {
    KindCount out;
    std::vector<std::pair<int32_t, int32_t>> groups;  // kind, count; by first appearance
    for (int32_t k : revealed) {
        auto it = std::find_if(groups.begin(), groups.end(), [k](const auto& g) { return g.first == k; });
        if (it == groups.end())
            groups.emplace_back(k, 1);
        else
            ++it->second;
    }
    for (const auto& [kind, count] : groups) {
        if (count == 2 && std::find(listening.begin(), listening.end(), kind) == listening.end())
            out.listen.push_back(kind);
        if (count == 3) {
            out.won = kind;
            break;
        }
    }
    return out;
}

// Called when a kind has its second coin. The kind joins the list first; its display then gets the
// trigger, while displays already listening are played again from time 0 so that they start
// together with the new one.
void DeduzuRE_BonusGamePlayer::Listen(int32_t key) {
    JpListenIndex.push_back(key);
    for (auto& d : _JpInfomation) {
        if (!d || !d->IsAvailable() || !d->animator) continue;
        if (d->Index() == key) {
            d->animator->SetTrigger("Listen");
        } else if (std::find(JpListenIndex.begin(), JpListenIndex.end(), d->Index()) != JpListenIndex.end()) {
            d->animator->Play("VaruzUrudo_JP_Listen_Animation", 0, 0.0f);
        }
    }
}

// Handles one pick, by hand or drawn. A click is refused while an earlier pick is being shown, and
// so is a repeat of the last coin; a picked coin's button is switched off, which keeps older coins
// from being picked again.
void DeduzuRE_BonusGamePlayer::ClickIndex(int32_t value) {
    if (value == _clickIndex || IsClick) return;
    // a pick past the server's sequence has no kind to reveal: it is ignored, the bonus pays the server's
    if (static_cast<size_t>(indexPos) >= _JpWinArr.size()) return;
    if (value >= 0 && static_cast<size_t>(value) < _BonusCoinSymbols.size() &&
        _BonusCoinSymbols[static_cast<size_t>(value)]) {
        if (auto& b = _BonusCoinSymbols[static_cast<size_t>(value)]->_button) b->setInteractable(false);
    }
    IsClick = true;
    _clickIndex = value;
    CheckFinish = false;
    OnSelect.Invoke();
    // What a coin shows depends on the order of the picks, not on which coin was chosen. With
    // places {2, 1, 2, 2}, the third pick makes kind 2 listen and the fourth wins it, whichever
    // coins were touched.
    const int32_t kind = _JpWinArr[static_cast<size_t>(indexPos)];
    if (value >= 0 && static_cast<size_t>(value) < _BonusCoinSymbols.size())
        if (auto& c = _BonusCoinSymbols[static_cast<size_t>(value)]) {
            c->SelectItem(kind);
            if (c->animator) c->animator->SetInteger("Select", kind);
        }
    JpIndexes.push_back(kind);
    const KindCount count = CountKinds(JpIndexes, JpListenIndex);
    for (int32_t k : count.listen) Listen(k);
    // Advanced before the end test below: after the fourth pick of four places it is 4, which
    // equals the size and ends the bonus if no kind has come three times.
    ++indexPos;
    if (count.won > 0) {
        CheckFinish = true;
        win_ = StartCoroutine(WinRoutine(count.won));
        finish_ = StartCoroutine(FinishRoutine());
    } else if (static_cast<size_t>(indexPos) >= _JpWinArr.size()) {
        // the sequence ended without a third of a kind: the server's kind is won
        CheckFinish = true;
        win_ = StartCoroutine(WinRoutine(_scoreJpKind));
        finish_ = StartCoroutine(FinishRoutine());
    } else {
        select_ = StartCoroutine(SelectDelay());
    }
    if (_audioSource && _Audio) _audioSource->PlayOneShot(_Audio);
    clickList.push_back(value);
}

platform::Routine DeduzuRE_BonusGamePlayer::SelectDelay() {
    co_await platform::WaitForSeconds{_SelectDelayTime};
    // CheckFinish is asked after the delay, so a bonus that has been decided in the meantime is
    // not opened for another pick.
    if (!CheckFinish) Init();
}

// Pays the jackpot of kind `key`: it locks the coins, plays the winning coins and the kind's
// display, then shows the amount and adds it to the current game's total. Setting IsFinish at the
// end releases FinishRoutine, which was started alongside it.
platform::Routine DeduzuRE_BonusGamePlayer::WinRoutine(int32_t key) {
    for (auto& c : _BonusCoinSymbols)
        if (c && c->_button) c->_button->setInteractable(false);
    co_await platform::WaitForSeconds{_FinishDelayTime};
    for (auto& c : _BonusCoinSymbols)
        if (c && c->SelectItem() == key && c->animator) c->animator->SetTrigger("Win");
    DeduzuRE_JpInfomation* display = nullptr;
    for (auto& d : _JpInfomation)
        if (d && d->Index() == key) {
            display = d.get();
            break;
        }
    if (display && display->IsAvailable() && display->animator) display->animator->SetTrigger("Score");
    if (DeduzuRE_PigPlayer::IsExist() && DeduzuRE_PigPlayer::Instance()->Piggy_Status() == DeduzuRE_Status::Bath)
        DeduzuRE_PigPlayer::Instance()->_IsSpecial = true;
    OnScore.Invoke(key);
    _TransitionEffectStop = !HasTransitionEffect;
    double amount = _jpWin;
    // With the server the amount is the answer's win. On other backends it is the figure frozen on
    // the kind's display, so the player is paid what stands there; without such a display it stays
    // _jpWin.
    if (!DeduzuREServer() && display && display->_CurrentScore) amount = display->_CurrentScore->Value();
    OnScorePlayer.Invoke(amount);
    if (auto current = DeduzuRECurrent()) AnswerValue::Add<double>(current->TotalScore, amount, "a total score");
    co_await DeduzuREWait([this] { return _TransitionEffectStop; }, "DeduzuRE_BonusGamePlayer", "the transition");
    IsFinish = true;
    co_await platform::NextFrame{};
}

platform::Routine DeduzuRE_BonusGamePlayer::FinishRoutine() {
    co_await DeduzuREWait([this] { return IsFinish; }, "DeduzuRE_BonusGamePlayer", "the win");
    IsFinish = false;
    // The round's data is cleared only after IsFinish, because WinRoutine still needs _jpWin and
    // the coins' kinds until then. OnStop comes last, when the coins are hidden and the lists are
    // empty for the next round.
    _jpWin = 0;
    _JpWinArr.clear();
    _clickIndex = 99;
    JpListenIndex.clear();
    clickList.clear();
    JpIndexes.clear();
    ShowCoins(false, false);
    if (BGAnimator) BGAnimator->SetTrigger("End");
    OnStop.Invoke();
}

void DeduzuRE_BonusGamePlayer::JpResetState() {
    for (auto& d : _JpInfomation)
        if (d && d->IsAvailable() && d->animator &&
            !d->animator->GetCurrentAnimatorStateInfo(0).IsName("VaruzUrudo_JP_Idle_Animation"))
            d->animator->SetTrigger("End");
}

// Kind 1 lights the first display of the list, so this goes by position, not by Index(). The kind
// is then set to 0: a second call lights nothing, and StepRoutine reads 0 as no bonus.
void DeduzuRE_BonusGamePlayer::JpStateLight() {
    const int32_t at = _scoreJpKind - 1;
    if (at >= 0 && static_cast<size_t>(at) < _JpInfomation.size() && _JpInfomation[static_cast<size_t>(at)] &&
        _JpInfomation[static_cast<size_t>(at)]->_Light)
        _JpInfomation[static_cast<size_t>(at)]->_Light->SetActive(true);
    _scoreJpKind = 0;
}

void DeduzuRE_BonusGamePlayer::TestPlay() {
#ifdef GLIX_TESTER_TOOLS
    if (GameProxy::IsExist()) Play(GameProxy::Instance()->SlotModule_Response());
#endif
}

DeduzuRE_BonusScorePlayer::DeduzuRE_BonusScorePlayer() {
    RegisterMessage("End", [this] { End(); });
}

// For a jackpot the sound follows the kind: 1 gives index 0. For the bank it follows the win as a
// multiple of the bet: 5000 at a bet of 100 is 50 and gives index 1. A bet of 0 gives a multiple
// of 0 and so index 3. Other types give -1, which the caller treats as no sound, as it does an
// index past the list.
int32_t DeduzuRE_BonusScorePlayer::AudioIndex(DeduzuRE_BonusType type, double score, double bet, int32_t pigKind) {
    if (type == DeduzuRE_BonusType::Jp) return pigKind - 1;
    if (type != DeduzuRE_BonusType::PigBank) return -1;
    // a multiple beyond 64 bits (a score of 1e300) is the largest
    const int64_t m = bet > 0 ? AnswerValue::Whole(score / bet).value_or(score > 0 ? INT64_MAX : 0) : 0;
    if (m >= 100) return 0;
    if (m >= 50) return 1;
    if (m >= 15) return 2;
    return 3;
}

// Counts the score up on the chip displays and shows it in a pooled effect. Each way out without
// an effect still raises OnStop, because the flow that asked for the score goes on from there.
void DeduzuRE_BonusScorePlayer::PlayBasicEffect(double score) {
    const double bet = GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response()
                           ? GameProxy::Instance()->SlotModule_Response()->Bet
                           : 0;
    const int32_t a = AudioIndex(_IsGameType, score, bet, _PigKind);
    if (a >= 0 && static_cast<size_t>(a) < audios.size()) OnAudio.Invoke(audios[static_cast<size_t>(a)]);
    if (_CountrolChip) _CountrolChip->PlayAdd(score);
    if (_FreeSpinCountrolChip) _FreeSpinCountrolChip->PlayAdd(score);
    if (!EffectPool::IsExist() || !_effectRoot) {
        OnStop.Invoke();
        return;
    }
    Effect* effect = EffectPool::Instance()->GetEffect(effectName, _effectRoot.get(), _effectRoot.get());
    // The effect carries a score player of its own, and that one writes the title and the amount.
    // An effect without it is handed back at once.
    auto* display = effect ? effect->GetComponent<DeduzuRE_BonusScorePlayer>() : nullptr;
    if (!display) {
        if (effect) effect->Despawn();
        OnStop.Invoke();
        return;
    }
    platform::Ref<DeduzuRE_BonusScorePlayer> self = this;
    platform::Ref<Effect> shown = effect;
    // Pooled effects are used again, so a display may still hold the listener of an earlier win,
    // which would raise OnStop a second time.
    display->OnEffectStop().RemoveAllListeners();
    display->OnEffectStop().AddListener(this, [self, shown] {
        if (shown) shown->Despawn();
        if (self) self->OnStop.Invoke();
    });
    // Jackpot kind 3 takes Titles[2]; everything else takes the first title. A list too short for
    // the index gives an empty title.
    const size_t t = _IsGameType == DeduzuRE_BonusType::Jp && _PigKind >= 1 ? static_cast<size_t>(_PigKind - 1) : 0;
    display->Play(score, t < Titles.size() ? Titles[t] : std::string());
    effect->Play();
}

void DeduzuRE_BonusScorePlayer::Play(double score, const std::string& title) {
    _OnStringKey.Invoke(title);
    _TotalWin.Invoke(score);
    if (_Animator) _Animator->SetTrigger("Exit");
}

// ================= the game jackpots =================

void DeduzuRE_JpInfomation::Awake() {
    if (!animator) animator = GetComponent<platform::Animator>();
}

void DeduzuRE_JpInfomation::JPScore(double v) {
    _JPScore = v;
    if (_Score) _Score->Value(v);
}

// Swaps the running figure for a fixed one. JPScore goes on writing into the hidden _Score, so the
// running value stays current until ClearBonusScore swaps the two back.
void DeduzuRE_JpInfomation::BonusScore(double currentScore) {
    frozen_ = true;
    if (_CurrentScore) {
        _CurrentScore->Value(currentScore);
        _CurrentScore->sceneObject()->SetActive(true);
    }
    if (_Score) _Score->sceneObject()->SetActive(false);
}

void DeduzuRE_JpInfomation::ClearBonusScore(double score) {
    frozen_ = false;
    JPScore(score);
    if (_CurrentScore) _CurrentScore->sceneObject()->SetActive(false);
    if (_Score) _Score->sceneObject()->SetActive(true);
}

void DeduzuRE_JackpotProxy::Awake() {
    MonoSingleton<DeduzuRE_JackpotProxy>::Awake();
    if (varuzUrudo_JpInfomations.empty())
        for (auto* d : GetComponentsInChildren<DeduzuRE_JpInfomation>(true)) varuzUrudo_JpInfomations.emplace_back(d);
    if (!_RpcRequester) _RpcRequester = GetComponentInChildren<RpcRequester>(true);
}

// Only the Dll backend starts the local growth here. The server's figures start with the first
// ServerJpList.
void DeduzuRE_JackpotProxy::Start() {
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()->GetBackendType() == BackendType::Dll) SetJpBase();
}

DeduzuRE_JpInfomation* DeduzuRE_JackpotProxy::DisplayOf(int32_t index) const {
    for (const auto& d : varuzUrudo_JpInfomations)
        if (d && d->Index() == index) return d.get();
    return nullptr;
}

void DeduzuRE_JackpotProxy::SetJpBase() {
    // Stops every routine of this object, an earlier growth loop included; two loops at once would
    // raise the scores twice per interval.
    StopAllCoroutines();
    SetJpInfoDefult();
    grow_ = StartCoroutine(GrowRoutine());
}

// Puts the displays at the base of the current bet level. A display without an entry for that
// level shows 0, and an empty table leaves them untouched.
void DeduzuRE_JackpotProxy::SetJpInfoDefult() {
    if (VaruzUrudo_Jackpots.empty()) return;
    betLevel = GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0;
    subLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    for (auto& d : varuzUrudo_JpInfomations) {
        if (!d) continue;
        double v = 0;
        for (const auto& j : VaruzUrudo_Jackpots)
            if (j.BetLevel == betLevel && j.Id == d->Index()) {
                v = j.Default;
                break;
            }
        d->JPScore(v);
    }
}

// Raises each local jackpot by 1 per interval until its share of the base reaches the display's
// limit. With base 1000 and limit 1.5, 1499 still grows to 1500; there the share equals the limit
// and growth stops. A base of 0, or a display without a limit entry, does not grow.
platform::Routine DeduzuRE_JackpotProxy::GrowRoutine() {
    while (true) {
        for (auto& d : varuzUrudo_JpInfomations) {
            if (!d) continue;
            double base = 0;
            for (const auto& j : VaruzUrudo_Jackpots)
                if (j.BetLevel == betLevel && j.Id == d->Index()) {
                    base = j.Default;
                    break;
                }
            float m = 0;
            for (const auto& c : _JPMaxMagnification)
                if (c.Key == d->Index()) {
                    m = c.Magnification;
                    break;
                }
            // a jackpot whose share of its base does not come out as a float keeps its score
            const std::optional<double> share = base > 0 ? AnswerValue::Quotient(d->JPScore(), base) : std::nullopt;
            const std::optional<float> shown = share ? AnswerValue::Float(*share) : std::nullopt;
            if (shown && m > *shown) {
                d->JPScore(d->JPScore() + 1);
                SetJackPot(d->Index(), d->JPScore());
            }
        }
        // _TimeInterval counts steps per second: 4 waits a quarter of a second. Zero or less would
        // divide badly, so it falls back to one step a second.
        co_await platform::WaitForSeconds{_TimeInterval > 0 ? 1.0f / _TimeInterval : 1.0f};
    }
}

// Writes the grown figure back into the table, from where PauseRoutine takes it when the scores
// are frozen.
void DeduzuRE_JackpotProxy::SetJackPot(int32_t jackpotID, double score) {
    for (auto& j : VaruzUrudo_Jackpots)
        if (j.BetLevel == betLevel && j.Id == jackpotID) j.Score = score;
}

// Turns the service's entries for this game into one table row per jackpot, the entry's room being
// the bet level. For dfdcJp [500, 300] and dfdcDefaultJp [400], Id 1 gets score 500 and base 400,
// and Id 2 gets 300 for both, since a missing base falls back on the score. If a room and Id come
// twice, the first stays.
std::vector<DeduzuRE_JackpotProxy::DeduzuRE_Jackpot> DeduzuRE_JackpotProxy::ReadServerList(
    const std::vector<platform::Json>& result) const {
    std::vector<DeduzuRE_Jackpot> table;
    for (const auto& entry : result) {
        if (!entry.is_object()) continue;  // a bad entry is skipped, the rest of the list stands
        const platform::Json* cls = DeduzuREMember(entry, "jpClass");
        const platform::Json* game = DeduzuREMember(entry, "gameId");
        if (!cls || !cls->is_string() || cls->get<std::string>() != "gameJp") continue;
        if (!game || !game->is_string() || game->get<std::string>() != GameID) continue;
        const auto room = DeduzuREInt32(DeduzuREMember(entry, "room"));
        if (!room) continue;
        const platform::Json* values = DeduzuREMember(entry, "dfdcJp");
        const platform::Json* bases = DeduzuREMember(entry, "dfdcDefaultJp");
        const auto v = values ? DeduzuREList(values) : std::optional<std::vector<int64_t>>(std::vector<int64_t>{});
        const auto b = bases ? DeduzuREList(bases) : std::optional<std::vector<int64_t>>(std::vector<int64_t>{});
        if (!v || !b) continue;
        for (size_t k = 0; k < v->size(); ++k) {
            DeduzuRE_Jackpot j;
            j.BetLevel = *room;
            j.Id = static_cast<int32_t>(k + 1);
            j.Score = static_cast<double>((*v)[k]);
            j.Default = k < b->size() ? static_cast<double>((*b)[k]) : j.Score;
            const bool known = std::any_of(table.begin(), table.end(), [&](const DeduzuRE_Jackpot& t) {
                return t.BetLevel == j.BetLevel && t.Id == j.Id;
            });
            if (!known) table.push_back(j);
        }
    }
    return table;
}

// The first list sets up the glide. Later ones are stored and flagged, and GlideTimer takes them
// over when it sees the flag.
void DeduzuRE_JackpotProxy::ServerJpList(const std::vector<platform::Json>& result) {
    VaruzUrudo_ServerJackpots = ReadServerList(result);
    if (!IsJpInit) {
        ServerJpInitial();
    } else {
        _IsApiFinish = true;
    }
}

std::vector<DeduzuRE_JackpotProxy::DeduzuRE_Jackpot> DeduzuRE_JackpotProxy::GetInitializationJackpot() const {
    std::vector<DeduzuRE_Jackpot> out;
    for (const auto& s : VaruzUrudo_ServerJackpots) {
        DeduzuRE_Jackpot j = s;
        j.CurrentScore = 0;
        // Starts a little below the server's figure so that the display has a way to climb, but
        // not below the base: 1000 with base 900 starts at about 990, with base 995 at 995.
        j.Score = std::max(s.Score * static_cast<double>(0.99f), s.Default);
        out.push_back(j);
    }
    return out;
}

std::vector<DeduzuRE_JackpotProxy::DeduzuRE_Jackpot> DeduzuRE_JackpotProxy::GetNextJackpot() const {
    std::vector<DeduzuRE_Jackpot> out = VaruzUrudo_ServerJackpots;
    for (auto& j : out) j.CurrentScore = 0;
    return out;
}

void DeduzuRE_JackpotProxy::ServerJpInitial() {
    if (VaruzUrudo_PreviousJackpots.empty()) VaruzUrudo_PreviousJackpots = GetInitializationJackpot();
    VaruzUrudo_NextJackpots = GetNextJackpot();
    // The shown table begins as the start of the glide, so the displays have figures before the
    // first step of Update has been worked out.
    VaruzUrudo_CurrentJackpots = VaruzUrudo_PreviousJackpots;
    _DeltaTime = 0;
    if (!glide_.isRunning()) glide_ = StartCoroutine(GlideTimer());
    IsJpInit = true;
}

// Runs for as long as the object lives and moves the glide on whenever a new list has come: the
// old target becomes the start, the new list the target, and the clock goes to 0. Clearing
// _IsApiFinish at the end sends the loop back to waiting.
platform::Routine DeduzuRE_JackpotProxy::GlideTimer() {
    while (true) {
        co_await platform::WaitUntil{[this] { return _IsApiFinish; }};
        // lists of another length cannot be paired by position: the glide restarts from the new list
        if (VaruzUrudo_NextJackpots.size() != VaruzUrudo_ServerJackpots.size())
            VaruzUrudo_PreviousJackpots = GetInitializationJackpot();
        else
            VaruzUrudo_PreviousJackpots = VaruzUrudo_NextJackpots;
        VaruzUrudo_NextJackpots = VaruzUrudo_ServerJackpots;
        _DeltaTime = 0;
        _IsApiFinish = false;
    }
}

std::vector<DeduzuRE_JackpotProxy::DeduzuRE_Jackpot> DeduzuRE_JackpotProxy::Glide(
    const std::vector<DeduzuRE_Jackpot>& start, const std::vector<DeduzuRE_Jackpot>& target, float ratio) {
    std::vector<DeduzuRE_Jackpot> out;
    for (size_t j = 0; j < start.size() && j < target.size(); ++j) {
        DeduzuRE_Jackpot c = start[j];
        const double b = target[j].Score;
        // A target below the start means that the jackpot has been won and reset. The glide then
        // climbs from the new base instead of running down: start 1200, target 500 and base 400
        // goes from 400 to 500.
        const double a = start[j].Score > b ? target[j].Default : start[j].Score;
        // a way that does not fit shows the target at once
        c.Score = AnswerValue::Between(a, b, static_cast<double>(ratio)).value_or(b);
        out.push_back(c);
    }
    return out;
}

// Moves the shown scores along the glide once it has been started. A total length of zero or less
// gives ratio 1, the end of the way. Beyond 1 the table stands still, but the displays are still
// written each frame, so a change of bet level shows without a new list.
void DeduzuRE_JackpotProxy::Update() {
    if (!glide_.isRunning()) return;
    const float length = _ListDuration + _DelayDuration;
    const float ratio = length > 0 ? _DeltaTime / length : 1.0f;
    if (ratio <= 1.0f) {
        VaruzUrudo_CurrentJackpots = Glide(VaruzUrudo_PreviousJackpots, VaruzUrudo_NextJackpots, ratio);
        _DeltaTime += platform::Time::deltaTime();
    }
    SetServerJpScore();
}

void DeduzuRE_JackpotProxy::SetServerJpScore() {
    if (VaruzUrudo_ServerJackpots.empty()) return;
    betLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    subLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    for (auto& d : varuzUrudo_JpInfomations) {
        if (!d) continue;
        double v = 0;
        for (const auto& j : VaruzUrudo_CurrentJackpots)
            if (j.BetLevel == betLevel && j.Id == d->Index()) {
                v = j.Score;
                break;
            }
        d->JPScore(v);
    }
}

// Freezes the displays when the bonus holds a win and a kind; otherwise it sets IsSpinningHacker,
// which makes StepRoutine pass over the bonus. It reads what the bonus's SpinData stored, so it
// has to come after that and before the step.
void DeduzuRE_JackpotProxy::SetBonusPauseScore() {
    if (_BonusGamePlayer && _BonusGamePlayer->JpWin() > 0 && _BonusGamePlayer->ScoreJpKind() >= 1) {
        if (!pause_.isRunning()) pause_ = StartCoroutine(PauseRoutine());
    } else {
        IsSpinningHacker = true;
    }
}

// Freezes as many displays as the sub-bet level allows, counted from the end of the list: Ids 1 to
// 4 with subLevel 2 freeze 4 and 3. The list is passed by value, so turning it round does not
// touch the caller's.
void DeduzuRE_JackpotProxy::Freeze(std::vector<DeduzuRE_Jackpot> work) {
    std::reverse(work.begin(), work.end());
    for (size_t i = 0; i < work.size() && static_cast<int32_t>(i) < subLevel; ++i)
        if (auto* d = DisplayOf(work[i].Id)) d->BonusScore(work[i].CurrentScore);
}

// Collects the bet level's scores to freeze, from a fresh server list or from the local table. It
// uses _BonusGamePlayer without a test, relying on SetBonusPauseScore having checked it before the
// start.
platform::Routine DeduzuRE_JackpotProxy::PauseRoutine() {
    betLevel = GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0;
    subLevel = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    std::vector<DeduzuRE_Jackpot> work;
    if (DeduzuREServer()) {
        if (!_RpcRequester) co_return;
        // The answer and the error flag are shared with the callbacks because a reply may come
        // after the wait has run out and this routine has ended.
        auto answer = std::make_shared<std::optional<platform::Json>>();
        auto failed = std::make_shared<bool>(false);
        OnPauseRequest.Invoke();
        _RpcRequester->Request(
            "/api/game/jpList", "GET", platform::Json(), platform::Json(),
            [answer](const platform::Json& a) { *answer = a; }, [failed](const ErrorInfo&) { *failed = true; });
        co_await DeduzuREWait([answer, failed] { return answer->has_value() || *failed; }, "DeduzuRE_JackpotProxy",
                              "the jackpot list");
        if (!answer->has_value()) co_return;  // an error answer is dropped: nothing is frozen for that win
        std::vector<platform::Json> list;
        const platform::Json& a = **answer;
        const platform::Json* members = DeduzuREMember(a, "members");
        // The list may stand under "members" or at the top of the answer; if it is in neither, an
        // empty list is passed on.
        const platform::Json* jp = DeduzuREMember(members ? *members : a, "jpList");
        if (jp && jp->is_array())
            for (const auto& e : *jp) list.push_back(e);
        ServerJpList(list);
        for (auto j : VaruzUrudo_ServerJackpots) {
            if (j.BetLevel != betLevel) continue;
            // The won jackpot freezes at the amount that is really paid, the others at their
            // current score, so the display and the payout agree.
            j.CurrentScore = j.Id == _BonusGamePlayer->ScoreJpKind() ? _BonusGamePlayer->JpWin() : j.Score;
            work.push_back(j);
        }
    } else {
        for (auto& j : VaruzUrudo_Jackpots) {
            if (j.BetLevel != betLevel) continue;
            j.CurrentScore = j.Score;
            work.push_back(j);
        }
    }
    Freeze(std::move(work));
    IsSpinningHacker = false;
}

void DeduzuRE_JackpotProxy::ClearBonusScore() {
    betLevel = GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0;
    const bool server = DeduzuREServer();
    std::vector<DeduzuRE_Jackpot> copy = VaruzUrudo_ServerJackpots;
    // With the server the work is done on a copy, and its list stays as it was received. On other
    // backends the table itself is changed, so the won jackpot really goes back to its base and
    // grows from there.
    std::vector<DeduzuRE_Jackpot>& source = server ? copy : VaruzUrudo_Jackpots;
    std::vector<DeduzuRE_Jackpot> work;
    for (auto& j : source) {
        if (j.BetLevel != betLevel) continue;
        j.CurrentScore = 0;
        if (auto* d = DisplayOf(j.Id); d && d->Index() == _PigKind) j.Score = j.Default;
        work.push_back(j);
    }
    // Pairs by position, so the displays have to stand in the same order as the table's entries
    // for one bet level. Displays beyond the entries stay as they are.
    for (size_t k = 0; k < work.size() && k < varuzUrudo_JpInfomations.size(); ++k)
        if (varuzUrudo_JpInfomations[k]) varuzUrudo_JpInfomations[k]->ClearBonusScore(work[k].Score);
}

// Lays out four bet levels of four jackpots, Ids starting at 1: entry 6 is level 6 / 4 = 1 and Id
// 6 % 4 + 1 = 3. The scores and bases are reset with it.
void DeduzuRE_JackpotProxy::SetJPArray() {
    VaruzUrudo_Jackpots.assign(16, DeduzuRE_Jackpot{});
    for (int32_t i = 0; i < 16; ++i) {
        VaruzUrudo_Jackpots[static_cast<size_t>(i)].BetLevel = i / 4;
        VaruzUrudo_Jackpots[static_cast<size_t>(i)].Id = i % 4 + 1;
    }
}

// The game clock stands still while the panel is open. The bounded waits count real time, so their
// limits go on running meanwhile. OnDisable sets the scale to 1, not to the value it had before.
void DeduzuRE_SpecialJPPanel::OnEnable() {
    platform::Time::setTimeScale(0);
}

void DeduzuRE_SpecialJPPanel::OnDisable() {
    platform::Time::setTimeScale(1);
}

void DeduzuRE_SpecialJPPanel::Awake() {
    if (!_dropdown) _dropdown = GetComponentInChildren<platform::Dropdown>(true);
    if (_dropdown) _dropdown->onValueChanged().AddListener([this](int v) { _OnToggle.Invoke(v); });
}

void DeduzuRE_SpecialJPPanel::InitToggle() {
    if (!_dropdown) return;
    // Setting the dropdown would raise its change event and through it _OnToggle; muting keeps
    // this reset from looking like a choice of the player.
    Mute(_OnToggle);
    _dropdown->setValue(0);
    Unmute(_OnToggle);
}

// ================= reel hints and the out-frame scatter =================

void DeduzuRE_HintEffectPlayer::Start() {
    if (!_SpinPlayer) _SpinPlayer = GetComponentInParent<SpinPlayer>();
}

// The window is stored reel by reel, `rows` cells each. With 3 rows and hits in cells 1, 2 and 7
// the result is 2: cells 1 and 2 share reel 0 and count once, cell 7 lies on reel 2. A last reel
// with fewer cells is read as far as it goes.
int32_t DeduzuRE_HintEffectPlayer::PigBankReels(const std::vector<SlotModule_SymbolAndAttachementRank>& window,
                                                int32_t rows, SlotModule_SymbolRank rank) {
    if (rows <= 0) return 0;
    int32_t n = 0;
    for (size_t k = 0; k * static_cast<size_t>(rows) < window.size(); ++k) {
        bool has = false;
        for (int32_t r = 0; r < rows; ++r) {
            const size_t cell = k * static_cast<size_t>(rows) + static_cast<size_t>(r);
            if (cell < window.size() && window[cell].AttachementRank == rank) has = true;
        }
        if (has) ++n;
    }
    return n;
}

// Looks through the reel's cells first and starts a routine only if the symbol is there. The row
// count is taken on first use and kept from then on.
void DeduzuRE_HintEffectPlayer::PlayScatterHintEffect(int32_t orderIndex) {
    if (_ReelSymbolCount == 0) _ReelSymbolCount = DeduzuRERows();
    auto current = DeduzuRECurrent();
    if (!current) return;
    bool any = false;
    for (int32_t r = 0; r < _ReelSymbolCount; ++r) {
        const size_t cell = static_cast<size_t>(orderIndex * _ReelSymbolCount + r);
        if (cell < current->WindowSymbolAndAttachementRanks.size() &&
            current->WindowSymbolAndAttachementRanks[cell].Rank == _SymbolRank)
            any = true;
    }
    if (any) StartCoroutine(HintRoutine(orderIndex));
}

platform::Routine DeduzuRE_HintEffectPlayer::HintRoutine(int32_t k) {
    platform::Ref<platform::Transform> hintRoot = _HintEffectRoot;
    co_await DeduzuREWait([hintRoot] { return !DeduzuREActiveEffects(hintRoot.get()); }, "DeduzuRE_HintEffectPlayer",
                          "the hint before");
    OnStart.Invoke();
    // Fetched again after the wait, since the response may have changed while the earlier hint was
    // still playing.
    auto current = DeduzuRECurrent();
    if (!current) co_return;
    const auto window = SchemeSteps::WindowSymbols();
    bool any = false;
    for (int32_t r = 0; r < _ReelSymbolCount; ++r) {
        const int32_t cell = k * _ReelSymbolCount + r;
        if (static_cast<size_t>(cell) >= current->WindowSymbolAndAttachementRanks.size() ||
            current->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank != _SymbolRank)
            continue;
        any = true;
        Effect* hint = SchemeSteps::SpawnAt(_effectName, SchemeSteps::SymbolAt(window, cell), _EffectRoot.get());
        if (!hint) continue;
        platform::Ref<DeduzuRE_HintEffectPlayer> self = this;
        const int32_t index = r + k * _ReelSymbolCount - 2;
        // The effects form a chain: when a symbol's hint ends, a coin effect starts and
        // OnSpecialEffect is raised; when the coin ends, OnSpecialEffectStop follows. Both
        // listeners test the Ref because the player may be gone by then.
        hint->OnAnimationEnd().AddListener(this, [self, index] {
            if (!self || !EffectPool::IsExist()) return;
            Effect* coin = EffectPool::Instance()->GetEffect(self->_FlyCoinEffectName, self->_EffectRoot.get(),
                                                             self->_EffectRoot.get());
            if (!coin) return;
            SchemeSteps::SetEffectInt(coin, "Index", index);
            coin->OnAnimationEnd().AddListener(self.get(), [self] {
                if (self) self->OnSpecialEffectStop.Invoke();
            });
            self->OnSpecialEffect.Invoke();
            coin->Play();
        });
        hint->Play();
    }
    if (!any) co_return;
    platform::Ref<platform::Transform> root = _EffectRoot;
    co_await DeduzuREWait([root] { return !DeduzuREActiveEffects(root.get()); }, "DeduzuRE_HintEffectPlayer",
                          "the hints");
}

void DeduzuRE_HintEffectPlayer::PlayPigBankHintEffect() {
    if (_ReelSymbolCount == 0) _ReelSymbolCount = DeduzuRERows();
    auto current = DeduzuRECurrent();
    if (!current) return;
    const int32_t n = PigBankReels(current->WindowSymbolAndAttachementRanks, _ReelSymbolCount, _PigBankSymbolRank);
    if (n > 0) StartCoroutine(PigBankRoutine(n));
}

// Raises the hint once per reel, the first at once: 3 reels with a delay of 0.2 seconds give hints
// at 0, 0.2 and 0.4.
platform::Routine DeduzuRE_HintEffectPlayer::PigBankRoutine(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0) co_await platform::WaitForSeconds{_getCoinDelayTime};
        _PigBankHint.Invoke();
    }
}

// The rows of reel k whose main rank is _rank. Without a response the list is empty, and the
// routines that use it then end without hiding anything.
std::vector<int32_t> DeduzuRE_NoFlawPlayer::RowsOf(int32_t k) const {
    std::vector<int32_t> rows;
    auto current = DeduzuRECurrent();
    if (!current) return rows;
    const int32_t n = DeduzuRERows();
    for (int32_t r = 0; r < n; ++r) {
        const size_t cell = static_cast<size_t>(k * n + r);
        if (cell < current->WindowSymbolAndAttachementRanks.size() &&
            current->WindowSymbolAndAttachementRanks[cell].Rank == _rank)
            rows.push_back(r);
    }
    return rows;
}

// Switches two pictures of the same cells: the front symbol on the reel in _Reels, if k has one,
// and the window symbol's out-frame look. A call with `shown` false needs a later one with true
// and the same rows to undo it.
void DeduzuRE_NoFlawPlayer::Show(int32_t k, const std::vector<int32_t>& rows, bool shown) {
    const auto window = SchemeSteps::WindowSymbols();
    const int32_t n = DeduzuRERows();
    SlotModule_Reel* out =
        k >= 0 && static_cast<size_t>(k) < _Reels.size() ? _Reels[static_cast<size_t>(k)].get() : nullptr;
    for (int32_t r : rows) {
        if (out) {
            const auto front = out->FrontSymbol();
            if (static_cast<size_t>(r) < front.size() && front[static_cast<size_t>(r)])
                front[static_cast<size_t>(r)]->sceneObject()->SetActive(shown);
        }
        if (auto* s = SchemeSteps::SymbolAt(window, k * n + r)) {
            s->IsSymbolCanOutFrame = shown;
            s->SetOutFrame(_rank);
        }
    }
}

void DeduzuRE_NoFlawPlayer::CheckHintSymbol(int32_t orderIndex) {
    StartCoroutine(HintRoutine(orderIndex));
}

platform::Routine DeduzuRE_NoFlawPlayer::HintRoutine(int32_t k) {
    // The rows are kept for the whole routine, so the cells that were hidden are the ones shown
    // again even if the response changes meanwhile.
    const auto rows = RowsOf(k);
    if (rows.empty()) co_return;
    Show(k, rows, false);
    co_await platform::WaitForSeconds{0.3f};
    Show(k, rows, true);
}

void DeduzuRE_NoFlawPlayer::CheckWinSymbol(int32_t orderIndex) {
    StartCoroutine(WinRoutine(orderIndex));
}

platform::Routine DeduzuRE_NoFlawPlayer::WinRoutine(int32_t k) {
    const auto rows = RowsOf(k);
    if (rows.empty()) co_return;
    Show(k, rows, false);
    // Chooses whose effects to wait for: those of the line win when WinPlayerToReelIndex set the
    // flag, otherwise those of the feature. Without a root there is no wait.
    platform::Ref<platform::Transform> root = isWinPlayer ? _WinRoot : _FeatureRoot;
    if (root)
        co_await DeduzuREWait([root] { return !DeduzuREActiveEffects(root.get()); }, "DeduzuRE_NoFlawPlayer",
                              "the win effects");
    Show(k, rows, true);
    isWinPlayer = false;
}

// A window index becomes a reel by whole division: with 3 rows, symbol 7 lies on reel 2.
void DeduzuRE_NoFlawPlayer::ChangeSymbolIndexToReelIndex(int32_t symbolIndex) {
    CheckWinSymbol(symbolIndex / DeduzuRERows());
}

// Gives the reel of each winning cell in ascending order. A reel with two winning cells appears
// twice: {7, 1, 2} with 3 rows gives {0, 0, 2}.
std::vector<int32_t> DeduzuRE_NoFlawPlayer::WinReels(std::vector<int32_t> positions, int32_t rows) {
    std::sort(positions.begin(), positions.end());
    std::vector<int32_t> out;
    if (rows <= 0) return out;
    for (int32_t p : positions) out.push_back(p / rows);
    return out;
}

// Acts only when the result at the current index has a prize. It then takes the first result whose
// line holds _rank and stops there, so further results with the same symbol start no more
// routines.
void DeduzuRE_NoFlawPlayer::WinPlayerToReelIndex() {
    auto current = DeduzuRECurrent();
    if (!current) return;
    const auto& results = current->FeatureGameResult;
    if (results.empty()) return;
    const auto at = static_cast<size_t>(std::max(0, current->FeatureGameResultIndex));
    if (at >= results.size() || results[at].Prize <= 0) return;
    isWinPlayer = true;
    for (const auto& f : results) {
        if (std::find(f.LineSymbolRanks.begin(), f.LineSymbolRanks.end(), _rank) == f.LineSymbolRanks.end()) continue;
        for (int32_t k : WinReels(f.Position, DeduzuRERows())) CheckWinSymbol(k);
        break;
    }
}

// ================= bet-level looks and line count =================

void DeduzuRE_RankChangeTexture::Awake() {
    MonoSingleton<DeduzuRE_RankChangeTexture>::Awake();
    JPinfoImages.clear();
    if (varuzUrudo_JpInfomations.empty() && JpInfo) {
        for (auto* d : JpInfo->GetComponentsInChildren<DeduzuRE_JpInfomation>(true)) {
            varuzUrudo_JpInfomations.emplace_back(d);
            JPinfoImages.emplace_back(d->GetComponent<platform::Image>());
        }
        // The pictures are turned round while the displays keep the order of the scene, so one
        // index does not mean the same jackpot in both lists.
        std::reverse(JPinfoImages.begin(), JPinfoImages.end());
    }
}

void DeduzuRE_RankChangeTexture::Initial() {
    ChangeBetAndSprite(PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0);
}

// Records below the sub-bet level turn gold, the rest go back to normal. Records and displays run
// in opposite directions: with 4 of each and level 2, records 0 and 1 are gold and displays 3 and
// 2 become available. It uses rec.original and the pictures found by SetRankSprite, so that has to
// have run before.
void DeduzuRE_RankChangeTexture::ChangeBetAndSprite(int32_t SubBetLevel) {
    const auto n = static_cast<int32_t>(VaruzUrudoRankTexture.size());
    for (int32_t i = 0; i < n; ++i) {
        const auto& rec = VaruzUrudoRankTexture[static_cast<size_t>(i)];
        const bool gold = i < SubBetLevel;
        if (rec.Normal) rec.Normal->setEnabled(!gold);
        if (rec.Gold) rec.Gold->setEnabled(gold);
        const int32_t d = n - 1 - i;
        if (d >= 0 && static_cast<size_t>(d) < varuzUrudo_JpInfomations.size())
            if (auto& display = varuzUrudo_JpInfomations[static_cast<size_t>(d)]) {
                display->IsAvailable(gold);
                if (display->_Dark) display->_Dark->setEnabled(!gold);
            }
        if (!slotsMachineParameter) continue;
        // The identities are edited in a local copy and handed back below; without that last call
        // the new looks would be lost.
        auto ids = slotsMachineParameter->SymbolIdentities();
        for (auto& id : ids)
            if (id.Rank() == rec.rank) {
                const DeduzuRESprite& looks = gold ? rec.change : rec.original;
                id.Sprite(looks.normal);
                id.BlackSprite(looks.dark);
                id.RollSprite(looks.roll);
                id.HitEffectName(looks.hitEffect);
                id.WinEffectName(looks.winEffect);
                break;
            }
        slotsMachineParameter->SymbolIdentities(std::move(ids));
    }
    // SetDisk: the reels show the new looks at once
    if (SlotsMachine::IsExist())
        for (SlotModule_Symbol* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols())
            if (s) s->Rank(s->Rank());
}

void DeduzuRE_RankChangeTexture::HackerOpen(bool check) {
#ifdef GLIX_TESTER_TOOLS
    if (check)
        _HackerOpen.Invoke(true);
    else
        _HackerClose.Invoke(false);
#else
    (void)check;
#endif
}

namespace {

// The picture of the first object of the scene named `name`, hidden ones included; null when none.
platform::Image* DeduzuRENamedPicture(platform::SceneObject& object, const std::string& name) {
    // An object with the right name but no picture does not end the search; its children are
    // looked through next, depth first.
    if (object.name() == name)
        if (auto* image = object.GetComponent<platform::Image>()) return image;
    platform::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (platform::Image* found = DeduzuRENamedPicture(*t->GetChild(i)->sceneObject(), name)) return found;
    return nullptr;
}

platform::Image* DeduzuRESceneNamedPicture(const platform::SceneObject& from, const std::string& name) {
    if (platform::Scene* scene = from.scene())
        for (platform::SceneObject* root : scene->GetRootGameObjects())
            if (platform::Image* found = root ? DeduzuRENamedPicture(*root, name) : nullptr) return found;
    return nullptr;
}

}  // namespace

// Records each symbol's present looks as the original ones. It must run while the parameter still
// holds the normal looks: after a change to gold it would store the gold ones, and
// ChangeBetAndSprite could not go back.
void DeduzuRE_RankChangeTexture::SetRankSprite() {
    if (VaruzUrudoRankTexture.empty()) return;
    for (auto& rec : VaruzUrudoRankTexture) {
        if (slotsMachineParameter)
            for (const auto& id : slotsMachineParameter->SymbolIdentities())
                if (id.Rank() == rec.rank) {
                    rec.original = {id.Sprite(), id.BlackSprite(), id.RollSprite(), id.HitEffectName(),
                                    id.WinEffectName()};
                    break;
                }
        // the pictures of the symbol on the pay pages: the one named after the rank, and its gold one
        const std::string name = SymbolRankName(rec.rank);
        rec.Normal = DeduzuRESceneNamedPicture(*sceneObject(), name);
        rec.Gold = DeduzuRESceneNamedPicture(*sceneObject(), "Gold" + name);
    }
}

// Sets the random engine's line count from the table entry of the player's sub-bet level. True
// means that it was written; on false the engine keeps the count it had.
bool DeduzuRE_RandEngineCustomize::SetMaxLineNum() {
    if (varuzUrudo_Customize.empty()) {
        Debug::LogError("若使用RandEngineProxy的Costomiz，則varuzUrudo_Customize 不可為空");
        return false;
    }
    const int32_t sub = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    // a sub-bet level past the table changes no line count
    if (sub < 0 || static_cast<size_t>(sub) >= varuzUrudo_Customize.size() || !RandEngineProxy::IsExist()) return false;
    RandEngineProxy::Instance()->RandomEngine.max_line_num = varuzUrudo_Customize[static_cast<size_t>(sub)].BetLine;
    return true;
}

}  // namespace SlotModule
