/*
 * Carries the jackpot, bonus, free game and scene change steps of the RevedoZidid title, both
 * during play and when a broken-off game is taken up again. The steps read loosely shaped JSON
 * through the helpers at the top, which turn a missing or misshapen value into null or zero, and
 * pass results on as events. The reconnect methods read the last roll's "symbolRecord" and reuse
 * the methods of normal play where they can. Steps that sit in a chain hand the response on
 * through OnEnd or OnPass, and a null response stops there without an event.
 */
#include "titles/big_reels/revedozidid/RevedoZididFlow.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace {

// Follows the keys down from the root and gives null as soon as one is missing or its parent isn't
// an object. The last value may be of any kind, so callers check it themselves. The pointer leads
// into the caller's JSON and is good only while that lives unchanged.
const platform::Json* RevedoZididFlowAt(const platform::Json& root, std::initializer_list<const char*> keys) {
    const platform::Json* at = &root;
    for (const char* k : keys) {
        // Must come before find: at->end() is a useful answer only for an object with keys.
        if (!at->is_object()) return nullptr;
        auto f = at->find(k);
        if (f == at->end()) return nullptr;
        at = &*f;
    }
    return at;
}

// Null, a value that isn't a number and one that can't be read all give 0, so a caller can't tell
// a missing amount from a real zero.
double RevedoZididFlowNumber(const platform::Json* v) {
    return v && v->is_number() ? AnswerValue::Of<double>(*v).value_or(0) : 0;
}

// Copies the answer's dictionary into a JSON object, so the same reading code serves live answers
// and stored rolls.
platform::Json RevedoZididFlowSp(const SlotModule::SlotSpDictionary& sp) {
    platform::Json dict = platform::Json::object();
    for (const auto& [k, v] : sp) dict[k] = v;
    return dict;
}

}  // namespace

// ---- RevedoZidid_SetGameJp ----

void RevedoZidid_SetGameJp::RaiseJp(const std::vector<int64_t>& amounts) {
    if (amounts.size() < JPEvent.size())
        Debug::LogError("RevedoZidid_SetGameJp: " + std::to_string(amounts.size()) + " jackpot amounts for " +
                        std::to_string(JPEvent.size()) + " jackpots; the others keep theirs");
    // Runs to the shorter of the two lists. With two amounts for four jackpots, the first two are
    // raised and the others keep what they show; surplus amounts are dropped.
    for (size_t i = 0; i < JPEvent.size() && i < amounts.size(); ++i)
        JPEvent[i].Invoke(static_cast<double>(amounts[i]));
}

// "cur_screen_sp_awards" is read only if "screen_sp_awards" is missing, so the jackpots are raised
// once at most. The score is independent of both, and one that isn't a number is raised as 0.
void RevedoZidid_SetGameJp::Play(const platform::Json& dict) {
    if (!dict.is_object()) return;
    if (dict.contains("screen_sp_awards"))
        RaiseJp(RevedoZididList(dict, "screen_sp_awards"));
    else if (dict.contains("cur_screen_sp_awards"))
        RaiseJp(RevedoZididList(dict, "cur_screen_sp_awards"));
    if (dict.contains("cur_screen_score")) TotalScore.Invoke(RevedoZididFlowNumber(&dict["cur_screen_score"]));
}

// Takes only the jackpots from the first entry; unlike the overload for a dictionary, it leaves
// the total score alone.
void RevedoZidid_SetGameJp::Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    if (!response || response->SCRIPT_DATA_ST.empty()) return;
    const platform::Json sp = RevedoZididFlowSp(response->SCRIPT_DATA_ST[0].sp);
    if (sp.contains("cur_screen_sp_awards")) RaiseJp(RevedoZididList(sp, "cur_screen_sp_awards"));
}

void RevedoZidid_SetGameJp::InBonusGmaeJP(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) {
    if (response) Play(RevedoZididFlowSp(response->BonusChooseData.sp));
}

void RevedoZidid_SetGameJp::MGReconnect(const platform::Json& lastroll) {
    // The lookup can end on a value that isn't an object, and contains would then tell nothing
    // useful, hence the second check.
    if (const platform::Json* external = RevedoZididFlowAt(lastroll, {"symbolRecord", "external"}))
        if (external->is_object() && external->contains("bgSpAwards"))
            RaiseJp(RevedoZididList(*external, "bgSpAwards"));
}

// Raises the stored total only above zero, so a missing one doesn't overwrite the display with 0.
// The jackpots are stored in the same place for each kind of game, so MGReconnect does that part.
void RevedoZidid_SetGameJp::FGReconnect(const platform::Json& lastroll) {
    const double total = RevedoZididFlowNumber(RevedoZididFlowAt(lastroll, {"symbolRecord", "sp", "scoreObjTotalWin"}));
    if (total > 0) FGTotalScore.Invoke(total);
    MGReconnect(lastroll);
}

// Like FGReconnect, but the bonus total lies under "external" and goes to TotalScore instead of
// FGTotalScore.
void RevedoZidid_SetGameJp::BGReconnect(const platform::Json& lastroll) {
    const double total = RevedoZididFlowNumber(RevedoZididFlowAt(lastroll, {"symbolRecord", "external", "bgTotalWin"}));
    if (total > 0) TotalScore.Invoke(total);
    MGReconnect(lastroll);
}

// ---- RevedoZidid_JpRoot ----

void RevedoZidid_JpRoot::Init() {
    for (auto& [index, badge] : Jp)
        if (badge) badge->SetActive(false);
}

// Hides the badges first, so at most one is lit afterwards and an unknown prize leaves them dark.
// The fraction is cut off downwards: 2.7 lights the badge of index 2.
void RevedoZidid_JpRoot::SetJp(double prize) {
    Init();
    // a prize kind beyond 64 bits (1e300) lights no badge
    const std::optional<int64_t> index = AnswerValue::Whole(std::floor(prize));
    if (!index) return;
    // The first entry with the index wins and ends the search, even if its badge is null.
    for (auto& [jp, badge] : Jp)
        if (jp == *index) {
            if (badge) badge->SetActive(true);
            return;
        }
}

// ---- RevedoZidid_CheckGetBonusGame ----

bool RevedoZidid_CheckGetBonusGame::HasFeature(const SlotModule::SlotModule_SlotsResponse& response) const {
    return std::any_of(response.FeatureGameResult.begin(), response.FeatureGameResult.end(),
                       [this](const auto& f) { return f.FeatureID == InBonusGameFeatureId; });
}

// Raises OnEnd once on either path: at once without the feature, after the delay with it.
// OnGetBonusGame comes before the delay, so what it starts has that time to play.
void RevedoZidid_CheckGetBonusGame::Play(Response response) {
    if (!response) return;
    if (!HasFeature(*response)) {
        OnEnd.Invoke(response);
        return;
    }
    OnGetBonusGame.Invoke();
    // The answer is moved into the routine's own parameter, which keeps it alive during the wait.
    StartCoroutine(Delay(std::move(response)));
}

platform::Routine RevedoZidid_CheckGetBonusGame::Delay(Response response) {
    // A delay of zero or less skips the wait, so OnEnd follows without giving up a frame here.
    if (DelayTime > 0) co_await platform::WaitForSeconds{static_cast<float>(DelayTime)};
    OnEnd.Invoke(response);
}

// ---- RevedoZidid_CheckFeatureGamePlayer ----

void RevedoZidid_CheckFeatureGamePlayer::GetFGRemainTime(const platform::Json& apiResult) {
    // A missing count, or one that isn't a number, changes nothing, so FgRemainder keeps the last
    // good value.
    if (const platform::Json* v = RevedoZididFlowAt(apiResult, {"spinData", "fgRemainder"}); v && v->is_number()) {
        // a count beyond 32 bits is no count: the held one stays
        if (const std::optional<int32_t> n = AnswerValue::Of<int32_t>(*v))
            FgRemainder = *n;
        else
            Debug::LogError("RevedoZidid_CheckFeatureGamePlayer: \"fgRemainder\" is beyond 32 bits; the count stays");
    }
}

// Goes by the count that GetFGRemainTime stored and doesn't lower it, so the new answer must be
// read before this is called.
void RevedoZidid_CheckFeatureGamePlayer::Check() {
    if (FgRemainder < 1) {
        OnBackMainGameEvent.Invoke();
        return;
    }
    // Moves the main response to its next feature result before OnGoFG, so listeners already find
    // the new index, 1 after 0 for example.
    if (GameProxy::IsExist())
        if (const auto& main = GameProxy::Instance()->SlotModule_Response()) ++main->FeatureGameResultIndex;
    OnGoFG.Invoke();
}

// ---- RevedoZidid_FGTrainTypePlayer ----

void RevedoZidid_FGTrainTypePlayer::AddTrain(int64_t type) {
    // Compared in 64 bits: cut down to 32, a type of 4294967297 would become 1 and pick the wrong
    // train.
    auto found = std::find_if(TrainEffect.begin(), TrainEffect.end(),
                              [type](const auto& t) { return static_cast<int64_t>(t.first) == type; });
    if (found == TrainEffect.end()) {
        Debug::LogError("RevedoZidid_FGTrainTypePlayer: train " + std::to_string(type) + " has no template; skipped");
        return;
    }
    // EffectIndex is the next free slot. A train skipped here or above raises no bonus event and
    // takes no slot, so the next good train still gets this place.
    if (EffectIndex < 0 || static_cast<size_t>(EffectIndex) >= Root.size() || !Root[static_cast<size_t>(EffectIndex)]) {
        Debug::LogError("RevedoZidid_FGTrainTypePlayer: more trains than slots; train " + std::to_string(type) +
                        " skipped");
        return;
    }
    platform::Transform* slot = Root[static_cast<size_t>(EffectIndex)].get();
    // If nothing is spawned, only the effect is left out; the bonus is still raised and the slot
    // still used up.
    if (Effect* e = SlotModule::SchemeSteps::SpawnAt(found->second, slot, slot))
        SlotModule::SchemeSteps::PlayEffect(e, 0, 0);
    OnGetBonus.Invoke();
    ++EffectIndex;
}

void RevedoZidid_FGTrainTypePlayer::CheckTrainHead(
    const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    if (!response || response->SCRIPT_DATA_ST.empty()) return;
    const auto& sp = response->SCRIPT_DATA_ST[0].sp;
    auto f = sp.find("bonus_type");
    // No "bonus_type" is the ordinary case of a spin without a train, so it ends quietly; only a
    // number too large to read is logged.
    if (f == sp.end() || !f->second.is_number()) return;
    const std::optional<int64_t> type = AnswerValue::Of<int64_t>(f->second);
    if (!type) {
        Debug::LogError("RevedoZidid_FGTrainTypePlayer: \"bonus_type\" is beyond 64 bits; no train");
        return;
    }
    AddTrain(*type);
}

void RevedoZidid_FGTrainTypePlayer::Reconnect(const platform::Json& lastroll) {
    const platform::Json* external = RevedoZididFlowAt(lastroll, {"symbolRecord", "external"});
    if (!external) return;
    const auto types = RevedoZididList(*external, "bgRemainType");
    // Looks at the first five entries, zeros included. Entries of zero or less take no slot: {3,
    // 0, 2} puts trains 3 and 2 into two neighbouring slots.
    for (size_t i = 0; i < types.size() && i < 5; ++i)
        if (types[i] > 0) AddTrain(types[i]);
}

// ---- RevedoZidid_ReconnectSymbol ----

void RevedoZidid_ReconnectSymbol::Restore(const platform::Json& lastroll, const char* part) {
    const platform::Json* sp = RevedoZididFlowAt(lastroll, {"symbolRecord", part, "sp"});
    // Both lists or neither: the machine's two sets of cell values must come from the same roll.
    if (!sp || !sp->is_object() || !sp->contains("scoreObjPrize") || !sp->contains("scoreObjWin")) return;
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    // the cells' values in 32 bits: one beyond refuses the restore, as the places are cells
    std::vector<int32_t> game, prize;
    // Reads into local lists first. "scoreObjPrize" ends up in the machine's game data and
    // "scoreObjWin" in its prize data.
    for (const auto& [key, into] : {std::pair{"scoreObjPrize", &game}, std::pair{"scoreObjWin", &prize}})
        for (int64_t v : RevedoZididList(*sp, key)) {
            // Leaving out just the bad value would shift the later ones onto wrong cells, so the
            // whole restore is given up.
            const std::optional<int32_t> cell = AnswerValue::Fit<int32_t>(v);
            if (!cell) {
                Debug::LogError(std::string("RevedoZidid_ReconnectSymbol: \"") + key + "\" is beyond 32 bits");
                return;
            }
            into->push_back(*cell);
        }
    // Reached only after both lists were read in full, so a refused restore leaves the machine's
    // old values untouched.
    machine->_SymbolAttachGameData = std::move(game);
    machine->_SymbolAttachPrizeData = std::move(prize);
    // the coins stand on the first out-of-frame set: its views show their values again
    const auto& frames = machine->_SlotsMachineOutFrameInfo;
    if (frames.empty() || !frames[0].SlotsMachineOutFrame) return;
    // Has to follow the two assignments, as the reels show again what the machine now holds.
    for (const auto& reel : frames[0].SlotsMachineOutFrame->Reels)
        if (reel) reel->SymbolAttachReelStop();
}

// ---- RevedoZidid_TurnSceneAni ----

void RevedoZidid_TurnSceneAni::Play(Response response) {
    if (!response) return;
    const int32_t at = response->FeatureGameResultIndex;
    // An index outside the results means there is no feature to change the scene for, so the
    // answer is passed on at once.
    if (at < 0 || static_cast<size_t>(at) >= response->FeatureGameResult.size()) {
        OnPass.Invoke(response);
        return;
    }
    const int32_t id = response->FeatureGameResult[static_cast<size_t>(at)].FeatureID;
    for (size_t i = 0; i < ArrTurnSceneData.size(); ++i)
        if (ArrTurnSceneData[i].FeatureId == id) {
            // Hands over the entry's index and not a reference, so a list changed during the wait
            // can't leave the routine with a dangling one; TurnScene checks the range again.
            StartCoroutine(TurnScene(std::move(response), i, id));
            return;
        }
    OnPass.Invoke(response);
}

platform::Routine RevedoZidid_TurnSceneAni::TurnScene(Response response, size_t entry, int32_t id) {
    // Cleared before the event, not after it: a listener with no coins to show may set the flag
    // during the call, and clearing it later would lose that end.
    IsCoinShowEnd = false;
    CoinShow.Invoke(response);
    co_await SlotModule::SchemeBoundedWait([this] { return IsCoinShowEnd; }, "RevedoZidid_TurnSceneAni",
                                           "the coin show's end");
    // Asked after the coin show, so the game type at that moment counts. Without a RandEngineProxy
    // the game is taken as not free.
    const bool free =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::FreeGame;
    // In a free game the coin show still runs, but the scene change and its delay are left out and
    // OnPass follows directly.
    if (!free && entry < ArrTurnSceneData.size()) {
        ArrTurnSceneData[entry].OnPlayTurnScene.Invoke(id);
        if (ArrTurnSceneData[entry]._DelayTurnScene > 0)
            co_await platform::WaitForSeconds{ArrTurnSceneData[entry]._DelayTurnScene};
    }
    OnPass.Invoke(response);
}
