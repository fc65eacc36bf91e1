// The shot results of every seat: the records and typed events of a shot's special weapon, of each fish
// hit and each of its features, the own seat's competition data, and the prop-card results; and the new
// status of a hit fish applied to its scene component.
#include <optional>
#include <random>
#include <string>

#include "fish/net/FishMachineProxy.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/FishControl.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "net/http/RpcServices.h"
#include "platform/text/Format.h"

namespace {

using J = JsonValueCheck;

// Returns a pointer into dic rather than a copy, so it may be used only while dic lives. A missing
// key, an explicit null and a dic that is no object all give nullptr, which lets callers test for
// one thing. The type of the value found is not checked: callers that loop over it must still ask
// is_array or is_object.
const platform::Json* ShotField(const platform::Json& dic, const char* key) {
    if (!dic.is_object()) return nullptr;
    auto it = dic.find(key);
    if (it == dic.end() || it->is_null()) return nullptr;
    return &*it;
}

// The value of a decimal action type; -1 for any other text.
int32_t ShotActType(const std::string& text) {
    return ShotResultResponse::DecimalOf(text);
}

// A win amount that is missing or negative counts as 0, so events built from it never carry a
// negative win.
int64_t ShotWin(const platform::Json& dic, const char* key) {
    const int64_t v = AnswerValue::Read<int64_t>(dic, key).value_or(0);
    return v > 0 ? v : 0;
}

// The coins a won weapon shows: its bet times its multiple, when both are positive and the product fits;
// nothing otherwise (a weapon without either key shows no coins rather than a made-up 1).
std::optional<int64_t> WeaponShownCoins(const platform::Json& weapon) {
    // For example, a bet of 50 with mag 3 shows 150. A bet of 50 without mag shows nothing and is
    // logged, while a weapon with neither key shows nothing silently.
    std::optional<int64_t> bet = AnswerValue::Read<int64_t>(weapon, "betFishCoins");
    std::optional<int64_t> mag = AnswerValue::Read<int64_t>(weapon, "mag");
    std::optional<int64_t> shown;
    if (bet && mag && *bet > 0 && *mag > 0) shown = AnswerValue::Product(*bet, *mag);
    if (!shown && (bet || mag))
        Debug::LogError(platform::Format("[LOG_ERROR] shot result: a weapon's bet {0} times {1} shows no coins",
                                         bet ? std::to_string(*bet) : "none", mag ? std::to_string(*mag) : "none"));
    return shown;
}

// A new unique id in the 36-character hyphenated form.
std::string ShotNewUniqueId() {
    // The generator is static: it is seeded on the first call and then runs on, so later calls
    // continue one sequence instead of starting again.
    static std::mt19937_64 random{std::random_device{}()};
    static const char* hex = "0123456789abcdef";
    uint64_t a = random(), b = random();
    a = (a & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
    b = (b & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // variant
    std::string out;
    for (int i = 0; i < 32; ++i) {
        uint64_t word = i < 16 ? a : b;
        // Takes the hex digits from the highest down: i = 0 shifts by 60 and i = 15 by 0, then b
        // begins at i = 16. The version digit, bits 12 to 15 of a, thus comes out at i = 12, the
        // first digit of the third group.
        int shift = (15 - (i % 16)) * 4;
        out += hex[(word >> shift) & 0xf];
        // Hyphens after 8, 12, 16 and 20 digits give the groups 8-4-4-4-12.
        if (i == 7 || i == 11 || i == 15 || i == 19) out += '-';
    }
    return out;
}

}  // namespace

// Compares the part before the first underscore: "fg_12" passes and "fgx_12" does not. Without an
// underscore find gives npos, so the whole key is compared and a plain "fg" passes too.
bool FishMachineProxy::CanFishGameUpdateCompetition(const std::string& key) {
    return key.substr(0, key.find('_')) == "fg";
}

void FishMachineProxy::LostFishAlert() {
    // The dialog's callback runs later, so it holds a Ref to this proxy and tests it before
    // raising the event.
    platform::Ref<FishMachineProxy> self(this);
    rpc_services::Alert(rpc_services::Text("LostConnection"), rpc_services::Text("b001"), [self] {
        if (self) self->_OnConnectDelay.Invoke();
    });
}

// Entry point for a shot answer. An answer whose seat converts to a negative index is dropped
// before any event is raised. The special weapon step runs first, then the fish hits, and the
// extras last: the bullet step passes the new balance to ScoreUpdateSilently before the extra step
// announces PlayerCurrentScore.
void FishMachineProxy::ReceiveShotResultNew(const platform::Json& resultDic) {
    if (!resultDic.is_object()) return;
    int32_t seat = SeatFromServer(resultDic, "ReceiveShotResultNew");
    if (seat < 0) return;
    BulletCountFromAnswer(seat, resultDic, "ReceiveShotResultNew");
    std::string weaponType = J::GetString(resultDic, "weaponType");
    if (weaponType == "1" || weaponType == "2") ProcessingSpecialBulletResult(resultDic);
    ProcessingShootBulletResult(resultDic);
    ProcessingShootExtraResult(resultDic);
}

// Reports the weapon as a whole, not its single hits. While the weapon is still firing, only the
// temporary score event goes out. The last shot also counts the paying hits and raises
// _OnShootingSpecialResponse with that count.
void FishMachineProxy::ProcessingSpecialBulletResult(const platform::Json& resultDic) {
    int32_t seat = SeatFromServer(resultDic, "ProcessingSpecialBulletResult");
    if (seat < 0) return;
    ShotResultResponse r;
    r.clientSeatNumber = seat;
    r.bulletId = J::GetString(resultDic, "bulletId");
    r.spinId = J::GetString(resultDic, "spinId");
    r.uk = J::GetString(resultDic, "uk");
    r.SpecType = J::GetString(resultDic, "weaponType");
    r.SpecIndex = J::GetString(resultDic, "weaponIndex");
    r.weaponTotalWinFishCoins = ShotWin(resultDic, "weaponTotalWinFishCoins");
    r.totalWinFishCoins = ShotWin(resultDic, "totalWinFishCoins");
    r.weaponDefaultWinFishCoins = ShotWin(resultDic, "weaponDefaultWinFishCoins");
    r.remainFishCoins = AnswerValue::Read<int64_t>(resultDic, "remainFishCoins").value_or(-1);  // -1: no balance
    r.isSpWeaponFinal = AnswerValue::Read<int32_t>(resultDic, "weaponIsLast") == 1;
    // The reward check is keyed by the weapon itself here: its uk, type and index. SetRewardCheck
    // is not used on this path.
    r.checkUk = r.uk;
    r.checkRewardType = r.SpecType;
    r.checkRewardId = r.SpecIndex;
    r.marqueeKey = J::GetString(resultDic, "marquee");
    r.bigWinMarquee = J::GetString(resultDic, "bigWinMarquee");
    r.ReadWeaponAmounts(resultDic);
    // Weapon type "2" has a temporary score event of its own; type "1" uses the other one.
    auto& tmpScore = r.SpecType == "2" ? _OnSpecialUnSettingWeaponTmpScoreSet : _OnSpecialWeaponTmpScoreSet;
    if (!r.isSpWeaponFinal) {
        tmpScore.Invoke(r);
        return;
    }
    // Counts paying features, not fish: a fish with actTypes 0 and 3, each worth 50 coins, adds 2,
    // while a feature with actType 1 or with 0 coins adds nothing.
    int32_t count = 0;
    bool lost = false;
    if (const platform::Json* list = ShotField(resultDic, "fishList"); list && list->is_array()) {
        for (const platform::Json& fish : *list) {
            const platform::Json* features = ShotField(fish, "featureResults");
            if (!features || !features->is_array()) continue;
            for (const platform::Json& f : *features) {
                int32_t v = ShotActType(J::GetString(f, "actType"));
                if ((v != 0 && v != 3 && v != 9) || AnswerValue::Read<int64_t>(f, "fishCoins").value_or(0) <= 0)
                    continue;
                // A paying hit on a fish the table does not know is not counted. It only sets a
                // flag, so several such fish lead to a single alert after the loop, and only for
                // the own seat.
                if (GetFishDataByFishID(J::GetString(fish, "id")))
                    ++count;
                else
                    lost = true;
            }
        }
    }
    if (lost && seat == _OwnerFortIndex) LostFishAlert();
    // Must be set before the two events below, since both carry the count.
    r.hitScoreCount = count;
    (r.checkRewardType == "2" ? _OnSpecialUnSettingWeaponTmpScoreSet : _OnSpecialWeaponTmpScoreSet).Invoke(r);
    _OnShootingSpecialResponse.Invoke(r);
}

// Chooses which reward a feature is booked under, as type, id and unique key. It only reads fields
// of r, so SpecType, SpecIndex, uk, fishId, actType, actSpecId and getWPuk must be filled before
// the call.
void FishMachineProxy::SetRewardCheck(ShotResultResponse& r, int32_t v) {
    bool normal = r.IsNormalWeapon();
    // These types stand on their own whatever weapon fired the shot: each call makes a new key, so
    // two such features in one result are never merged under one key.
    if (v == 4 || v == 5 || v == 6 || v == 10) {
        r.checkRewardType = r.actType;
        r.checkRewardId = r.actSpecId;
        r.checkUk = ShotNewUniqueId();
    } else if (v == 1 || v == 2 || v == 7) {
        // The key is that of the weapon just won. It stays at its default when the feature came
        // without gotWeapon.
        r.checkRewardType = normal ? r.SpecType : r.actType;
        r.checkRewardId = normal ? r.SpecIndex : r.actSpecId;
        r.checkUk = r.getWPuk;
    } else if (v == 0) {
        // With a normal weapon the fish is the key, so several features of type 0 on one fish
        // share it. With a special weapon the hit goes under the weapon's uk, the same key
        // ProcessingSpecialBulletResult uses.
        r.checkRewardType = normal ? r.actType : r.SpecType;
        r.checkRewardId = normal ? r.actSpecId : r.SpecIndex;
        r.checkUk = normal ? r.fishId : r.uk;
    } else {
        // Covers the remaining types, such as 3 and 9. With a normal weapon each feature gets a
        // key of its own; with a special weapon they gather under the weapon's uk.
        r.checkRewardType = normal ? r.actType : r.SpecType;
        r.checkRewardId = normal ? r.actSpecId : r.SpecIndex;
        r.checkUk = normal ? ShotNewUniqueId() : r.uk;
    }
}

// Walks fish, then features, then sub fish. Each feature raises its own events as it is read and
// is also collected in m, whose main event goes out once the fish's features are done. The balance
// follows after the last fish.
void FishMachineProxy::ProcessingShootBulletResult(const platform::Json& resultDic) {
    int32_t seat = SeatFromServer(resultDic, "ProcessingShootBulletResult");
    if (seat < 0) return;
    const platform::Json* list = ShotField(resultDic, "fishList");
    if (list && list->is_array()) {
        for (const platform::Json& fish : *list) {
            if (!fish.is_object()) continue;
            MainShotResultResponse m;
            m.clientSeatNumber = seat;
            m.fishId = J::GetString(fish, "id");
            m.fishStatus = J::GetString(fish, "status");
            AnswerValue::Keep(fish, "fishStage", m.fishStage);
            AnswerValue::Keep(fish, "growthMulti", m.growthMulti);
            if (const platform::Json* debug = ShotField(fish, "debug")) m.fishType = J::GetString(*debug, "fishType");
            FishData* registered = GetFishDataByFishID(m.fishId);
            // The fish may be unknown, or known without a scene component. Both leave control
            // null, and the result is still reported, with fewer details.
            FishControl* control = registered ? registered->_fishControl.get() : nullptr;

            // Activity drops are shown for the own seat only; those of other seats are not even
            // read.
            if (seat == _OwnerFortIndex)
                if (const platform::Json* drops = ShotField(fish, "attachResults"); drops && drops->is_array())
                    for (const platform::Json& drop : *drops) {
                        ActivityResponse a;
                        a.clientSeatNumber = seat;
                        a.fishId = m.fishId;
                        a.index = J::GetString(drop, "attachId");
                        AnswerValue::Keep(drop, "count", a.count);
                        if (!control) continue;  // a drop without its fish on the table is not shown
                        a._trans = platform::Ref<platform::Transform>(control->transform());
                        _OnActivityDropPlay.Invoke(a);
                    }

            bool specialDead = false;
            if (const platform::Json* features = ShotField(fish, "featureResults"); features && features->is_array()) {
                for (const platform::Json& f : *features) {
                    if (!f.is_object()) continue;
                    ShotResultResponse r;
                    r.clientSeatNumber = seat;
                    // The fields of the shot as a whole are repeated in every feature response, so
                    // a listener needs no other object. Listeners must not add these totals up
                    // over features.
                    r.totalWinFishCoins =
                        std::max<int64_t>(AnswerValue::Read<int64_t>(resultDic, "totalWinFishCoins").value_or(0), 0);
                    r.remainFishCoins =
                        AnswerValue::Read<int64_t>(resultDic, "remainFishCoins").value_or(-1);  // -1: no balance
                    r.spinId = J::GetString(resultDic, "spinId");
                    r.uk = J::GetString(resultDic, "uk");
                    r.SpecType = J::GetString(resultDic, "weaponType");
                    r.SpecIndex = J::GetString(resultDic, "weaponIndex");
                    r.weaponTotalWinFishCoins = ShotWin(resultDic, "weaponTotalWinFishCoins");
                    r.weaponDefaultWinFishCoins = ShotWin(resultDic, "weaponDefaultWinFishCoins");
                    r.isSpWeaponFinal = AnswerValue::Read<int32_t>(resultDic, "weaponIsLast") == 1;
                    r.fishId = m.fishId;
                    r.fishStatus = m.fishStatus;
                    r.fishStage = m.fishStage;
                    r.growthMulti = m.growthMulti;
                    r.scriptId = J::GetString(fish, "scriptId");
                    AnswerValue::Keep(fish, "fishJp", r.fishJp);
                    // Type and size come from the table's own record, not from the answer. They
                    // keep their defaults when the fish has no component.
                    if (registered && control) {
                        r.fishType = registered->type;
                        r.fishSize = registered->size;
                    }
                    r.featureName = J::GetString(f, "name");
                    r.actType = J::GetString(f, "actType");
                    r.actSpecId = J::GetString(f, "specId");
                    r.fishCoins = std::max<int64_t>(AnswerValue::Read<int64_t>(f, "fishCoins").value_or(0), 0);
                    AnswerValue::Keep(f, "multi", r.winBet);
                    r.marqueeKey = J::GetString(f, "marquee");
                    r.bigWinMarquee = J::GetString(f, "bigWinMarquee");
                    AnswerValue::Keep(f, "frontTypes", r.frontTypes);
                    AnswerValue::Keep(f, "crackStage", r.crackStage);
                    // The flag belongs to the fish: one shaking feature is enough, and a later
                    // feature without it does not clear it. It counts even if that feature is then
                    // left out for its actType.
                    if (J::GetBool(f, "shake")) m.isShake = true;
                    if (const platform::Json* weapon = ShotField(f, "gotWeapon")) {
                        r.getWPBulletId = J::GetString(*weapon, "bulletId");
                        r.getWPuk = J::GetString(*weapon, "uk");
                        AnswerValue::Keep(*weapon, "amount", r.getWPAmount);
                        AnswerValue::Keep(*weapon, "amtOfShooting", r.getWPAmountShotting);
                        // A weapon just won has fired nothing yet, so its remaining shots start at
                        // the full amount.
                        r.weaponFireRemainingAmount = r.getWPAmount;
                        if (std::optional<int64_t> shown = WeaponShownCoins(*weapon)) r.defaultShowFishCoins = *shown;
                        if (const platform::Json* extra = ShotField(*weapon, "extra")) r.extra = *extra;
                    }
                    int32_t v = ShotActType(r.actType);
                    if (v < 0) {
                        // A feature that cannot be classified is left out of the result.
                        Debug::LogErrorFormat("[LOG] shot result feature of fish {0} has no decimal actType: {1}",
                                              m.fishId, r.actType);
                        continue;
                    }
                    // Has to come after the gotWeapon block, which supplies getWPuk, and before
                    // the sub fish, which copy checkUk. A new key made here is therefore shared by
                    // the feature and all its sub fish.
                    SetRewardCheck(r, v);

                    int32_t hits = 0;
                    if (const platform::Json* subs = ShotField(f, "subFishList"); subs && subs->is_array()) {
                        // Taken from the list before the loop, so each sub fish already carries
                        // the full number: with three entries all three report 3, not 1, 2, 3.
                        hits = static_cast<int32_t>(subs->size());
                        for (const platform::Json& sub : *subs) {
                            // Each sub fish gets a main response of its own with exactly one
                            // feature, built from the parent feature's weapon and action. Its
                            // event goes out before that of the parent fish.
                            MainShotResultResponse sm;
                            sm.clientSeatNumber = seat;
                            sm.fishId = J::GetString(sub, "id");
                            sm.fishStatus = J::GetString(sub, "status");
                            ShotResultResponse sr;
                            sr.clientSeatNumber = seat;
                            sr.isSpWeaponFinal = true;
                            sr.scriptId = J::GetString(sub, "scriptId");
                            sr.SpecType = r.SpecType;
                            sr.SpecIndex = r.SpecIndex;
                            sr.uk = r.uk;
                            sr.checkUk = r.checkUk;
                            sr.actType = r.actType;
                            sr.actSpecId = r.actSpecId;
                            AnswerValue::Keep(sub, "fishCoins", sr.fishCoins);
                            sr.hitScoreCount = hits;
                            sm._featureResponseList.push_back(sr);
                            _OnMainShootingResponse.Invoke(sm);
                        }
                    }
                    r.hitScoreCount = hits;
                    // m keeps a copy of r, so r must be complete here; later changes to r would
                    // not reach the main event.
                    m._featureResponseList.push_back(r);
                    if (hits > 0) _OnShootingSpecialResponse.Invoke(r);
                    if (v == 1 || v == 7) _OnSpecialWeaponFeatureResponse.Invoke(r);
                    if (v == 6) specialDead = true;
                    // A hit that paid nothing and left the fish active under this feature name
                    // raises no score event. With 1 coin or more the event goes out as usual.
                    bool onlyGrew = r.fishCoins < 1 && m.fishStatus == "active" && r.featureName == "Type3_成長魚";
                    if (!onlyGrew) _OnShootingScoreFeatureResponse.Invoke(r);
                }
            }
            // Replaced only after the loop, so the feature responses keep the status the server
            // sent and only the main response says specialDead.
            if (specialDead) m.fishStatus = "specialDead";
            _OnMainShootingResponse.Invoke(m);
        }
    }
    // An answer without a balance leaves the seat's score alone; the -1 in the responses is never
    // passed on as a score.
    if (auto coins = AnswerValue::Read<int64_t>(resultDic, "remainFishCoins")) ScoreUpdateSilently(seat, *coins);
}

// Handles the own seat's competition data only. Running totals go into _ActivityValueDic and an
// event for each competition; finished competitions become reward entries.
void FishMachineProxy::ProcessingShootExtraResult(const platform::Json& resultDic) {
    int32_t seat = SeatFromServer(resultDic, "ProcessingShootExtraResult");
    if (seat != _OwnerFortIndex) return;
    // Emptied before extra is looked at, so an answer without competition data also removes the
    // totals of the shot before.
    _ActivityValueDic.clear();
    const platform::Json* extra = ShotField(resultDic, "extra");
    if (!extra || !extra->is_object()) return;
    if (const platform::Json* competition = ShotField(*extra, "competition"); competition && competition->is_object())
        for (auto it = competition->begin(); it != competition->end(); ++it) {
            // Only competitions whose type begins with the fg part are taken. An entry whose total
            // cannot be read as a number is skipped rather than shown as 0.
            if (!it->is_object() || !CanFishGameUpdateCompetition(J::GetString(*it, "type")) || !it->contains("total"))
                continue;
            std::optional<double> total = AnswerValue::Read<double>(*it, "total");
            if (!total) continue;
            const double platformTotal = AnswerValue::Read<double>(*it, "platformTotalScore").value_or(0);
            _ActivityValueDic[it.key()] = *total;
            // The order of the two values matters to listeners: platform total first, own total
            // second. A total of 120 without platformTotalScore sends {0, 120}.
            _OnCompetitionDataEventStringListDouble.Invoke(it.key(), std::vector<double>{platformTotal, *total});
        }
    const platform::Json* results = ShotField(*extra, "competitionResults");
    if (!results || !results->is_array()) return;
    for (const platform::Json& entry : *results) {
        FishMachineCompetitionReward reward;
        reward.eventId = J::GetString(entry, "eventId");
        reward.type = J::GetString(entry, "type");
        reward.playerId = J::GetString(entry, "playerId");
        reward.seatNumber = _OwnerFortIndex;
        AnswerValue::Keep(entry, "fishCoins", reward.fishCoins);
        // Stored before the event, so a listener that looks into the list already finds this
        // reward.
        _CompetitionDataList.push_back(reward);
        _OnCompetitionRewardEvent.Invoke(reward);
    }
    // Sent once after all rewards, not once for each. It is skipped when the answer has no
    // competitionResults array.
    _OnScoreUpdateDouble.Invoke(_OwnerFortIndex, PlayerCurrentScore(_OwnerFortIndex));
}

// Turns each prop card into a feature response. No fish is involved, so the weapon's name and
// fishType come from the card itself, and the balance is passed on once after the last card.
void FishMachineProxy::ReceiveSpecialResult(const platform::Json& resultDic) {
    if (!resultDic.is_object()) return;
    int32_t seat = SeatFromServer(resultDic, "ReceiveSpecialResult");
    if (seat < 0) return;
    if (const platform::Json* list = ShotField(resultDic, "propCardResults"); list && list->is_array())
        for (const platform::Json& card : *list) {
            ShotResultResponse r;
            r.clientSeatNumber = seat;
            AnswerValue::Keep(resultDic, "totalWinFishCoins", r.totalWinFishCoins);
            r.remainFishCoins =
                AnswerValue::Read<int64_t>(resultDic, "remainFishCoins").value_or(-1);  // -1: no balance
            AnswerValue::Keep(card, "multi", r.winBet);
            r.actType = J::GetString(card, "actType");
            r.actSpecId = J::GetString(card, "specId");
            r.SpecIndex.clear();
            if (const platform::Json* weapon = ShotField(card, "gotWeapon")) {
                r.getWPuk = J::GetString(*weapon, "uk");
                r.SpecType = J::GetString(*weapon, "weaponType");
                r.featureName = J::GetString(*weapon, "name");
                r.fishType = J::GetString(*weapon, "fishType");
                AnswerValue::Keep(*weapon, "amount", r.getWPAmount);
                AnswerValue::Keep(*weapon, "amtOfShooting", r.getWPAmountShotting);
                r.weaponFireRemainingAmount = r.getWPAmount;
                if (std::optional<int64_t> shown = WeaponShownCoins(*weapon)) r.defaultShowFishCoins = *shown;
                if (const platform::Json* extra = ShotField(*weapon, "extra")) r.extra = *extra;
            }
            // The reward check uses the won weapon's type and uk. SetRewardCheck is not called, so
            // the card's actType has no say in it.
            r.checkRewardType = r.SpecType;
            r.checkRewardId = r.SpecIndex;
            r.checkUk = r.getWPuk;
            int32_t v = ShotActType(r.actType);
            // A weapon card raises the weapon event first and then the general one. A card whose
            // actType is not decimal gives -1 and still raises the general event, unlike a fish
            // feature, which is dropped.
            if (v == 1 || v == 7) _OnSpecialWeaponFeatureResponse.Invoke(r);
            _OnFeatureResponse.Invoke(r);
        }
    if (auto coins = AnswerValue::Read<int64_t>(resultDic, "remainFishCoins")) ScoreUpdateSilently(seat, *coins);
}

// Applies a main response to the fish on the table. A fish the table no longer knows raises the
// alert only if the own seat hit it; results of other seats are ignored.
void FishMachineProxy::FishStatusChange(const MainShotResultResponse& response) {
    FishData* fish = GetFishDataByFishID(response.fishId);
    if (!fish) {
        if (response.clientSeatNumber == _OwnerFortIndex) LostFishAlert();
        return;
    }
    // The component is held by a Ref of its own before RemoveBindData runs, and fish is not
    // touched after that call.
    platform::Ref<FishControl> control = fish->_fishControl;
    bool dead = FishControl::IsStatusDead(response.fishStatus);
    // Comes before the component check, so a dead fish loses its binding even when it has nothing
    // on the scene.
    if (dead) RemoveBindData(response.fishId);
    if (!control) return;
    bool cont = dead;
    // The status "show" overrides the dead test: the fish goes to HitContinue only if one of its
    // features is the boss weapon feature, otherwise to HitAliveContinue.
    if (response.fishStatus == "show") {
        cont = false;
        for (const auto& f : response._featureResponseList)
            cont = cont || f.featureName == FishControl::kFishBossWeaponFeature;
    }
    if (cont)
        control->HitContinue(response);
    else
        control->HitAliveContinue(response);
}
