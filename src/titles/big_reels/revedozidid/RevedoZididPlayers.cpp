/*
 * Reads the feature's data out of the answers and plays it as trains of score and jackpot cars,
 * coin shows and waiting train heads. RevedoZidid_SpData::From fills two queues that run in step,
 * and RevedoZidid_TrainController takes one template's cars at a time off them, fills a pooled
 * RevedoZidid_TrainScore and moves on when its effect stops. The train reveals its cars on
 * animation messages and passes them through SetScore to the controller, which raises the score or
 * jackpot events. The coin player and the train heads run on their own, from lists read by the
 * same helpers. Routines wait by polling flags, so a flag has to be lowered before the step that
 * may raise it.
 */
#include "titles/big_reels/revedozidid/RevedoZididPlayers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/flow/features/SchemeSteps.h"

namespace {

// RevedoZididList drops entries of this value, so they never reach its callers.
constexpr int64_t kRevedoZididFiller = 255;

// Follows the keys down from root and gives null as soon as a step is not an object or lacks the
// key. The value found may be of any type, and the pointer leads into root, so it must not outlive
// it.
const platform::Json* RevedoZididPath(const platform::Json& root, std::initializer_list<const char*> keys) {
    const platform::Json* at = &root;
    for (const char* k : keys) {
        if (!at->is_object()) return nullptr;
        auto f = at->find(k);
        if (f == at->end()) return nullptr;
        at = &*f;
    }
    return at;
}

// A whole number of the answer as T: one beyond T (or a fraction) is read as 0, as a missing one is.
template <class T>
T RevedoZididWhole(const platform::Json& dict, const char* key) {
    if (!dict.is_object()) return 0;
    auto f = dict.find(key);
    if (f == dict.end() || !f->is_number()) return 0;
    const std::optional<T> n = AnswerValue::Of<T>(*f);
    if (!n)
        Debug::LogError(std::string("RevedoZidid: \"") + key + "\" is beyond " + std::to_string(sizeof(T) * 8) +
                        " bits; read as 0");
    return n.value_or(0);
}

int64_t RevedoZididNumber(const platform::Json& dict, const char* key) {
    return RevedoZididWhole<int64_t>(dict, key);
}

// A count of the answer.
int32_t RevedoZididCount(const platform::Json& dict, const char* key) {
    return RevedoZididWhole<int32_t>(dict, key);
}

std::string RevedoZididTrim(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::floor(v * 100.0 + 0.5) / 100.0);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// Keeps the whole numbers of an array in their order. Dropped entries leave no gap, so a position
// in the result counts kept entries only: [255, 7, "x", 9] gives {7, 9}. A missing key or a value
// that is not an array gives an empty list.
std::vector<int64_t> RevedoZididList(const platform::Json& dict, const char* key) {
    std::vector<int64_t> out;
    if (!dict.is_object()) return out;
    auto f = dict.find(key);
    if (f == dict.end() || !f->is_array()) return out;
    for (const auto& v : *f) {
        if (!v.is_number()) continue;
        const std::optional<int64_t> n = AnswerValue::Of<int64_t>(v);
        if (!n) {
            Debug::LogError(std::string("RevedoZidid: an entry of \"") + key + "\" beyond 64 bits is skipped");
            continue;
        }
        if (*n != kRevedoZididFiller) out.push_back(*n);
    }
    return out;
}

// Builds the data from one "sp" object; missing numbers become 0 and missing lists stay empty. Car
// k is prize[k] with score[k], so with 5 prizes and 4 scores only 4 cars are read.
RevedoZidid_SpData RevedoZidid_SpData::From(const platform::Json& sp) {
    RevedoZidid_SpData d;
    d.cur_screen_score = RevedoZididNumber(sp, "cur_screen_score");
    d.cur_screen_sp_awards = RevedoZididList(sp, "cur_screen_sp_awards");
    d.next_screen_score = RevedoZididNumber(sp, "next_screen_score");
    d.next_screen_sp_awards = RevedoZididList(sp, "next_screen_sp_awards");
    const auto prize = RevedoZididList(sp, "prize");
    const auto score = RevedoZididList(sp, "score");
    if (prize.size() != score.size())
        Debug::LogError("RevedoZidid_SpData: \"prize\" holds " + std::to_string(prize.size()) + " cars, \"score\" " +
                        std::to_string(score.size()) + "; only the cars both hold are shown");
    const size_t cars = std::min(prize.size(), score.size());
    for (size_t k = 0; k < cars; ++k) {
        // A prize that does not fit drops its score as well. Skipping just one of the two would
        // pair each later car with its neighbour's score.
        const std::optional<int32_t> carPrize = AnswerValue::Fit<int32_t>(prize[k]);
        if (!carPrize) {
            Debug::LogError("RevedoZidid_SpData: a car's \"prize\" beyond 32 bits is skipped");
            continue;
        }
        d.prize.push_back(*carPrize);
        d.score.push_back(score[k]);
    }
    d.prize_total_count = RevedoZididCount(sp, "prize_total_count");
    d.remain_times = RevedoZididCount(sp, "remain_times");
    d.remain_type = RevedoZididList(sp, "remain_type");
    return d;
}

// ---- RevedoZidid_SpineManager ----

void RevedoZidid_SpineManager::TurnSkin(const std::string& ColorName) {
    // The skin's name is the colour followed by this part's ObjectName. If the skeleton has no
    // such skin, SetSkin fails and the part keeps its present look.
    if (!Spin || !Spin->skeleton()) return;
    platform::spine::Skeleton& skeleton = *Spin->skeleton();
    if (!skeleton.SetSkin(ColorName + ObjectName)) return;
    // The slots go back to the setup pose so that they take their attachments from the new skin.
    // The running animation is then applied again and the mesh rebuilt, or the setup pose would
    // show until the next update.
    skeleton.SetSlotsToSetupPose();
    if (platform::spine::AnimationState* state = Spin->animationState()) state->Apply(skeleton);
    Spin->UpdateMesh();
}

// ---- RevedoZidid_TrainScore ----

RevedoZidid_TrainScore::RevedoZidid_TrainScore() {
    // The animation reaches the train by these message names, so they must match the events in its
    // clips.
    RegisterMessage("SetScoreInvoke", [this] { SetScoreInvoke(); });
    RegisterMessage("CheckEnd", [this](const platform::MessageArg& arg) {
        // an animation event without a whole-number argument counts no cars
        const int* count = std::get_if<int>(&arg);
        CheckEnd(count ? *count : 0);
    });
    RegisterMessage("TrainAniIsEnd", [this] { TrainAniIsEnd(); });
    RegisterMessage("InitTrainObject", [this] { InitTrainObject(); });
}

// Templates come from a pool, so the reveal position and the end flag of an earlier run are
// cleared first. The data is stored before InitTrain is raised, because the steps after it read
// the car count and scores from it.
void RevedoZidid_TrainScore::Init(TrainScoreData InitData, bool _IsLastTrain) {
    IsLastTrain = _IsLastTrain;
    NowPlayScore = 0;
    aniEnd_ = false;
    data_ = std::move(InitData);
    InitTrain.Invoke();
    // Only the first entry whose TrainCount equals the number of cars is raised; with no such
    // entry nothing more happens here.
    for (TrainInitEvent& e : TrainInit)
        if (e.TrainCount == data_.MaxTrainLength()) {
            e.TrainEvent.Invoke();
            break;
        }
    InitScore(data_.Score());
    StartCoroutine(Sort());
}

// Looks up each car's display by car number, not by place in the table. If car 1 is a jackpot car,
// the GameJp entry with TrainCount 1 is used and the Score table is not searched.
void RevedoZidid_TrainScore::InitScore(const std::vector<::TrainScore>& scoredata) {
    for (size_t k = 0; k < scoredata.size(); ++k) {
        const ::TrainScore& car = scoredata[k];
        std::vector<OnScoreData>& table = car.IsJp ? GameJp : Score;
        auto entry = std::find_if(table.begin(), table.end(),
                                  [k](const OnScoreData& d) { return d.TrainCount == static_cast<int32_t>(k); });
        if (entry == table.end()) {
            Debug::LogError("RevedoZidid_TrainScore: no " + std::string(car.IsJp ? "badge" : "score") + " for car " +
                            std::to_string(k) + "; the car shows nothing");
            continue;
        }
        // a jackpot car's badge is told its prize type, a score car its score
        entry->SetScore(car.IsJp ? static_cast<double>(car.Prize) : static_cast<double>(car.Score));
    }
}

void RevedoZidid_TrainScore::SetSortObject(bool isopen) {
    for (const auto& layout : SortLayout)
        if (layout) layout->setEnabled(isopen);
}

platform::Routine RevedoZidid_TrainScore::Sort() {
    // the rows lay their cars out again once the cars shown have changed
    SetSortObject(false);
    // The rows stay off for one fixed step before they are switched on again.
    co_await platform::WaitForSeconds{platform::Time::fixedDeltaTime()};
    SetSortObject(true);
}

// An empty name tells TurnTrain that the colour is unknown; it then leaves all parts as they are.
std::string RevedoZidid_TrainScore::GetColor(TRAIN_STATE state) const {
    for (const ColorNameData& c : Color)
        if (c.State == state) return c.ColorName;
    Debug::LogError("RevedoZidid_TrainScore: no colour " + std::to_string(static_cast<int32_t>(state)) +
                    "; the train keeps its skin");
    return {};
}

void RevedoZidid_TrainScore::TurnTrain(TRAIN_STATE state) {
    const std::string colour = GetColor(state);
    if (colour.empty()) return;
    for (RevedoZidid_SpineManager& part : Spine) part.TurnSkin(colour);
}

// Each call reveals one car, the one at NowPlayScore, and moves on. Calls beyond the last car do
// nothing, so a clip may send more of these messages than the train has cars.
void RevedoZidid_TrainScore::SetScoreInvoke() {
    if (NowPlayScore < 0 || NowPlayScore >= data_.MaxTrainLength() ||
        static_cast<size_t>(NowPlayScore) >= data_.Score().size())
        return;
    const ::TrainScore& car = data_.Score()[static_cast<size_t>(NowPlayScore)];
    // the event's score is 32 bits wide; the controller reads the car's own 64-bit score
    SetScore.Invoke(static_cast<int32_t>(std::clamp<int64_t>(car.Score, INT32_MIN, INT32_MAX)), car.Prize, car.IsJp);
    // The step comes after the event because the controller's listener reads the car at
    // NowPlayScore while the event runs. Moving it up would hand the controller the next car's
    // score.
    ++NowPlayScore;
}

// Ends the train when the message carries exactly its number of cars: a last template with 2 cars
// ignores a message with 1 or 3. Templates that are not the last ignore all of them.
void RevedoZidid_TrainScore::CheckEnd(int32_t TrainCount) {
    if (!IsLastTrain || TrainCount != data_.MaxTrainLength()) return;
    // The flag is raised before the object goes back to its pool, so a routine waiting for the
    // train's end finds it set.
    aniEnd_ = true;
    if (Effect* effect = GetComponent<Effect>())
        effect->Despawn();
    else
        PrefabPool::Despawn(sceneObject(), 0);
}

// Switches on the direct children only; an object deeper down keeps its own state.
void RevedoZidid_TrainScore::InitTrainObject() {
    for (int i = 0; i < transform()->childCount(); ++i)
        if (platform::Transform* child = transform()->GetChild(i)) child->sceneObject()->SetActive(true);
}

// ---- RevedoZidid_TrainController ----

namespace {

// At most `count` values moved from the front of `queue`.
template <class T>
std::deque<T> RevedoZididFront(std::deque<T>& queue, int32_t count) {
    // A count of 0 or less takes nothing, and a queue shorter than count gives what it has.
    std::deque<T> out;
    while (count-- > 0 && !queue.empty()) {
        out.push_back(queue.front());
        queue.pop_front();
    }
    return out;
}

// The cars of a template: car k is (scores[k], prizes[k]); every prize but Normal is a jackpot car.
std::vector<TrainScore> RevedoZididCars(const std::deque<int32_t>& prizes, const std::deque<int64_t>& scores) {
    std::vector<TrainScore> cars;
    for (size_t k = 0; k < prizes.size() && k < scores.size(); ++k)
        cars.push_back({scores[k], prizes[k], prizes[k] != static_cast<int32_t>(REVEDOZIDID_PRIZE_TYPE::Normal)});
    return cars;
}

}  // namespace

// Takes the cars out of data itself, so each call continues where the last one stopped.
// GetScoreQueue must use the same count, or prizes and scores would no longer belong together.
std::deque<int32_t> RevedoZidid_TrainController::GetPrizeQueue(RevedoZidid_SpData& data) const {
    // a template carries one car at least, so that every train comes to its end
    return RevedoZididFront(data.prize, std::max(TrainBodyCount, 1));
}

std::deque<int64_t> RevedoZidid_TrainController::GetScoreQueue(RevedoZidid_SpData& data) const {
    return RevedoZididFront(data.score, std::max(TrainBodyCount, 1));
}

// Takes count as given, without the minimum of one car that GetPrizeQueue applies; a count below 1
// gives no cars and leaves data as it was.
std::vector<TrainScore> RevedoZidid_TrainController::TakeCars(RevedoZidid_SpData& data, int32_t count) {
    const std::deque<int32_t> prizes = RevedoZididFront(data.prize, count);
    const std::deque<int64_t> scores = RevedoZididFront(data.score, count);
    return RevedoZididCars(prizes, scores);
}

// Both queues of NowShowData shrink here. An empty prize queue afterwards is how the controller's
// routines know that no further template is needed.
std::vector<TrainScore> RevedoZidid_TrainController::NextCars() {
    const std::deque<int32_t> prizes = GetPrizeQueue(NowShowData);
    const std::deque<int64_t> scores = GetScoreQueue(NowShowData);
    return RevedoZididCars(prizes, scores);
}

// Splits the cars over templates: 7 cars with a body count of 3 give {3, 3, 1}. The loop body runs
// once before the test, so 0 cars still give one template, {0}, while a body count below 1 gives
// none.
std::vector<int32_t> RevedoZidid_TrainController::CarsPerTemplate(int32_t cars, int32_t bodyCount) {
    std::vector<int32_t> out;
    if (bodyCount < 1) return out;
    do {
        out.push_back(std::min(cars, bodyCount));
        cars -= bodyCount;
    } while (cars > 0);
    return out;
}

void RevedoZidid_TrainController::Play(BonusResponse response) {
    if (!response) return;
    AnswerValue::Add<double>(response->TotalScore, static_cast<double>(response->BonusChooseData.Win), "a total score");
    // A game_no of 0 means there is no train to show: the flow ends at once, with the win already
    // added to the total above.
    if (response->BonusChooseData.game_no == 0) {
        OnEnd.Invoke(response);
        return;
    }
    platform::Json dict = platform::Json::object();
    // The entries are gathered into one object because RevedoZidid_SpData::From looks its keys up
    // in an object.
    for (const auto& [k, v] : response->BonusChooseData.sp) dict[k] = v;
    NowShowData = RevedoZidid_SpData::From(dict);
    StartCoroutine(CreateTrainHead(std::move(response)));
}

// Gets a template from the pool, starts it and returns its train, or null if it can't be shown. On
// null nothing will ever set stopped, so a caller that waits on the flag has to set it itself. The
// flag is shared because the listener may run after the waiting routine has gone.
RevedoZidid_TrainScore* RevedoZidid_TrainController::SpawnTemplate(const std::string& name,
                                                                   std::shared_ptr<bool> stopped) {
    if (!Root || !EffectPool::IsExist()) {
        Debug::LogError("RevedoZidid_TrainController: no root or no effect pool for " + name);
        return nullptr;
    }
    Effect* effect = EffectPool::Instance()->GetEffect(name, Root.get(), Root.get());
    if (!effect) return nullptr;
    auto* train = effect->GetComponent<RevedoZidid_TrainScore>();
    if (!train) {
        Debug::LogError("RevedoZidid_TrainController: " + name + " carries no train");
        effect->Despawn();
        return nullptr;
    }
    // The listener is added before Play, so a stop raised while the effect starts is not missed.
    effect->OnStop().AddListener(this, [stopped] { *stopped = true; });
    effect->Play();
    return train;
}

void RevedoZidid_TrainController::Listen(RevedoZidid_TrainScore& train) {
    // the template is pooled: the reveals another run added go, those of the scene data stay
    train.SetScore.RemoveAllListeners();
    platform::Ref<RevedoZidid_TrainScore> ref = &train;
    train.SetScore.AddListener(this, [this, ref](int32_t score, int32_t prize, bool isJp) {
        // the car being revealed holds the whole score, which the event carries in 32 bits
        int64_t whole = score;
        // A score of 5000000000 arrives clamped to 2147483647; the train's own data still has the
        // full value. If the train is gone or the position is out of range, the event's value is
        // used.
        if (ref && ref->NowPlayScore >= 0 && static_cast<size_t>(ref->NowPlayScore) < ref->TrainScore().Score().size())
            whole = ref->TrainScore().Score()[static_cast<size_t>(ref->NowPlayScore)].Score;
        // Each reveal runs as its own routine, so the train's animation does not wait for it.
        StartCoroutine(SetObject(whole, prize, isJp));
    });
}

// Shows the head with the first cars, then takes one of three ways: cars left go to CreateTrain,
// rounds left raise OnNext, and otherwise the feature ends here.
platform::Routine RevedoZidid_TrainController::CreateTrainHead(BonusResponse response) {
    auto stopped = std::make_shared<bool>(false);
    RevedoZidid_TrainScore* spawned = SpawnTemplate(TrainPrefab, stopped);
    OnCreateTrainHead.Invoke();
    platform::Ref<RevedoZidid_TrainScore> train = spawned;
    std::vector<TrainScore> cars = NextCars();
    if (spawned) {
        spawned->TurnTrain(static_cast<TRAIN_STATE>(response->BonusChooseData.game_no));
        // The count is read before the cars are moved away on the next line.
        const auto n = static_cast<int32_t>(cars.size());
        // The head is never marked as the last train, even if it took all the cars, so CheckEnd
        // has no effect on it.
        spawned->Init(TrainScoreData(std::move(cars), n), false);
        Listen(*spawned);
    } else {
        *stopped = true;  // no template to wait for: its cars are skipped
    }
    co_await SlotModule::SchemeBoundedWait([stopped] { return *stopped; }, "RevedoZidid_TrainController",
                                           "the head's effect stop");
    if (!NowShowData.prize.empty()) {
        StartCoroutine(CreateTrain(std::move(response)));
        co_return;
    }
    if (NowShowData.remain_times != 0) {
        OnNext.Invoke();
        co_return;
    }
    OnEndPlay.Invoke();
    // The reference turns null if the train is destroyed, and that counts as its end too, so the
    // flow can go on.
    co_await SlotModule::SchemeBoundedWait([train] { return !train || train->IsTrainAniEnd(); },
                                           "RevedoZidid_TrainController", "the train's end");
    OnEnd.Invoke(response);
}

// Shows one further template and starts itself again until the prize queue is empty. With 5 cars
// and a TrainBodyCount of 2, the head takes 2, the next template 2 and the last one 1.
platform::Routine RevedoZidid_TrainController::CreateTrain(BonusResponse response) {
    auto stopped = std::make_shared<bool>(false);
    RevedoZidid_TrainScore* spawned = SpawnTemplate(TrainTwoPrefab, stopped);
    platform::Ref<RevedoZidid_TrainScore> train = spawned;
    std::vector<TrainScore> cars = NextCars();
    // Asked after NextCars has taken this template's cars; asked earlier, the final template would
    // not be marked as last and CheckEnd would ignore its message.
    const bool last = NowShowData.prize.empty();
    if (spawned) {
        spawned->TurnTrain(static_cast<TRAIN_STATE>(response->BonusChooseData.game_no));
        const auto n = static_cast<int32_t>(cars.size());
        spawned->Init(TrainScoreData(std::move(cars), n), last);
        Listen(*spawned);
    } else {
        *stopped = true;
    }
    co_await SlotModule::SchemeBoundedWait([stopped] { return *stopped; }, "RevedoZidid_TrainController",
                                           "a template's effect stop");
    if (!NowShowData.prize.empty()) {
        StartCoroutine(CreateTrain(std::move(response)));
        co_return;
    }
    co_await SlotModule::SchemeBoundedWait([train] { return !train || train->IsTrainAniEnd(); },
                                           "RevedoZidid_TrainController", "the train's end");
    // With rounds left, only OnNext is raised; the total and the end events wait for the final
    // round.
    if (NowShowData.remain_times != 0) {
        OnNext.Invoke();
        co_return;
    }
    // The total is replaced by the answer's TotalWin, not added to, so the sums built up by Play
    // give way to the final amount before OnEnd hands the response on.
    response->TotalScore = static_cast<double>(response->BonusChooseData.TotalWin);
    OnLastGameTotalWin.Invoke(static_cast<double>(response->BonusChooseData.TotalWin));
    OnEndPlay.Invoke();
    if (DelayEndTime > 0) co_await platform::WaitForSeconds{DelayEndTime};
    OnEnd.Invoke(response);
}

// A jackpot car announces its prize type, any other car its score. The sound depends on whether
// the prize is listed in GetNormalPrize, not on IsJp.
platform::Routine RevedoZidid_TrainController::SetObject(int64_t Score, int32_t Prize, bool IsJp) {
    if (IsJp)
        OnShowJp.Invoke(Prize);
    else
        ScoreEvent.Invoke(static_cast<double>(Score));
    if (std::find(GetNormalPrize.begin(), GetNormalPrize.end(), Prize) != GetNormalPrize.end())
        AudioGetNomral.Invoke();
    else
        AudioGetBigScore.Invoke();
    OnPlayUpObject.Invoke();
    // The score board follows one second later, for jackpot cars as well. Cars revealed less than
    // a second apart have their routines overlap.
    co_await platform::WaitForSeconds{1.0f};
    ScoreBoardEvent.Invoke(static_cast<double>(Score));
}

#ifdef GLIX_TESTER_TOOLS
void RevedoZidid_TrainController::Test() {
    StartCoroutine(TestLoop());
}

// Plays the head once and then the second template over and over, until a template can't be
// spawned.
platform::Routine RevedoZidid_TrainController::TestLoop() {
    std::string name = TrainPrefab;
    while (true) {
        auto stopped = std::make_shared<bool>(false);
        if (!SpawnTemplate(name, stopped)) co_return;
        co_await SlotModule::SchemeBoundedWait([stopped] { return *stopped; }, "RevedoZidid_TrainController",
                                               "the preview's effect stop");
        co_await platform::NextFrame{};  // a template that stops at once still takes a frame
        name = TrainTwoPrefab;
    }
}
#endif

// ---- RevedoZidid_GetCoinPlayer ----

std::string RevedoZidid_GetCoinPlayer::ToK(double value) {
    // Amounts from 1000 up are shown in thousands: 1500 gives "1.5K", 1234 gives "1.23K" and
    // 1000000 gives "1000K". Smaller ones keep their own digits.
    if (value >= 1000) return RevedoZididTrim(value / 1000.0) + "K";
    return RevedoZididTrim(value);
}

RevedoZidid_GetCoinPlayer::CoinShotShowData RevedoZidid_GetCoinPlayer::Read(
    const SlotModule::SlotModule_SlotsResponse& response) {
    CoinShotShowData d;
    // Only the first script entry is read. Without one the lists stay empty, and _Play passes over
    // the coins straight to its end.
    if (response.SCRIPT_DATA_ST.empty()) return d;
    platform::Json sp = platform::Json::object();
    for (const auto& [k, v] : response.SCRIPT_DATA_ST[0].sp) sp[k] = v;
    d.score_obj_win = RevedoZididList(sp, "score_obj_win");
    // a prize kind beyond 32 bits is no kind: it is skipped, as a text is
    for (int64_t p : RevedoZididList(sp, "score_obj_prize"))
        if (const std::optional<int32_t> kind = AnswerValue::Of<int32_t>(platform::Json(p)))
            d.score_obj_prize.push_back(*kind);
    d.score_obj_total_win = RevedoZididNumber(sp, "score_obj_total_win");
    return d;
}

void RevedoZidid_GetCoinPlayer::Play(Response response) {
    if (!response) return;
    CoinShotData = Read(*response);
    // The routine gets its own copy of the data, so a later Play that replaces CoinShotData does
    // not change a show already running.
    StartCoroutine(_Play(CoinShotData, std::move(response)));
}

// _Play leaves the coins it has shown switched on; this call clears them, along with any coin shot
// still showing.
void RevedoZidid_GetCoinPlayer::ReSetAllCoin() {
    for (auto* list : {&Coin, &CoinShot})
        for (auto& o : *list)
            if (o) o->SetActive(false);
}

platform::Routine RevedoZidid_GetCoinPlayer::_Play(CoinShotShowData data, Response response) {
    if (HasBeforeCoinShotAni) {
        // Lowered before the event, since a listener may report the end at once; lowering it
        // afterwards would lose that report and leave the wait hanging on it.
        IsBeforeCoinShotAniEnd = false;
        OnBeforeOneShotAni.Invoke(response);
        co_await SlotModule::SchemeBoundedWait([this] { return IsBeforeCoinShotAniEnd; }, "RevedoZidid_GetCoinPlayer",
                                               "the opening animation's end");
    }
    bool shot = false;
    // Shows the coins one after another. The index i is the same coin in both data lists and in
    // Coin, CoinShot, ScoreText and ScoreJP, so those must be filled in the same order.
    for (size_t i = 0; i < data.score_obj_prize.size(); ++i) {
        const int32_t prize = data.score_obj_prize[i];
        // Kinds not listed in NeedGetScore are passed over without any delay or event.
        if (std::find(NeedGetScore.begin(), NeedGetScore.end(), prize) == NeedGetScore.end()) continue;
        if (i >= Coin.size() || i >= data.score_obj_win.size()) {
            Debug::LogError("RevedoZidid_GetCoinPlayer: coin " + std::to_string(i) + " has no slot or value; skipped");
            continue;
        }
        shot = true;
        const int64_t win = data.score_obj_win[i];
        if (i < ScoreText.size() && ScoreText[i]) {
            // a value coin shows its text again, even where an earlier jackpot coin hid it
            const bool value = prize == static_cast<int32_t>(REVEDOZIDID_PRIZE_TYPE::Normal);
            if (value) ScoreText[i]->setText(ToK(static_cast<double>(win)));
            ScoreText[i]->sceneObject()->SetActive(value);
        }
        if (Coin[i]) Coin[i]->SetActive(true);
        if (i < ScoreJP.size() && ScoreJP[i]) ScoreJP[i]->SetJP(static_cast<REVEDOZIDID_PRIZE_TYPE>(prize));
        OnPlayCoinAni.Invoke();
        if (CoinShowDelayTime > 0) co_await platform::WaitForSeconds{CoinShowDelayTime};
        // Lowered before the shot is switched on, so the end of the previous coin's shot does not
        // count for this one.
        IsCoinShotAniEnd = false;
        if (i < CoinShot.size() && CoinShot[i]) CoinShot[i]->SetActive(true);
        if (ShotInHightLightDelay > 0) co_await platform::WaitForSeconds{ShotInHightLightDelay};
        SocreHightLight.Invoke();
        co_await SlotModule::SchemeBoundedWait([this] { return IsCoinShotAniEnd; }, "RevedoZidid_GetCoinPlayer",
                                               "the coin shot's end");
        if (i < CoinShot.size() && CoinShot[i]) CoinShot[i]->SetActive(false);
        // Each coin shown adds its win, jackpot coins included, and only after its shot is over.
        AddScore.Invoke(static_cast<double>(win));
    }
    // The closing delay is skipped if no coin was shown, but OnEnd is raised either way.
    if (shot && CoinShowEndDelayTime > 0) co_await platform::WaitForSeconds{CoinShowEndDelayTime};
    OnEnd.Invoke(response);
}

// ---- RevedoZidid_SetTrainHead ----

std::vector<TRAIN_STATE> RevedoZidid_SetTrainHead::RemainTypes(const platform::Json& lastroll) {
    std::vector<TRAIN_STATE> out;
    const platform::Json* external = RevedoZididPath(lastroll, {"symbolRecord", "external"});
    if (!external) return out;
    const auto types = RevedoZididList(*external, "bgRemainType");
    // Looks at the first five kept entries and takes colours 1 to 5. From [2, 0, 255, 6, 4] the
    // reader leaves {2, 0, 6, 4}; 0 is skipped silently, 6 with an error, and the result is {2,
    // 4}.
    for (size_t i = 0; i < types.size() && i < 5; ++i) {
        if (types[i] <= 0) continue;
        if (types[i] > 5) {
            Debug::LogError("RevedoZidid_SetTrainHead: colour " + std::to_string(types[i]) + " has no head; skipped");
            continue;
        }
        out.push_back(static_cast<TRAIN_STATE>(types[i]));
    }
    return out;
}

void RevedoZidid_SetTrainHead::SetTrain() {
    // While IsInit is set, the call only clears it, so the glow starts from the following call on.
    // QueueTrainAni does not check the flag.
    if (IsInit) {
        IsInit = false;
        return;
    }
    StartCoroutine(PlayGlow());
}

void RevedoZidid_SetTrainHead::QueueTrainAni() {
    StartCoroutine(PlayGlow());
}

platform::Routine RevedoZidid_SetTrainHead::PlayGlow() {
    if (QueueAni) QueueAni->SetTrigger("Play");
    // The queue animation has been triggered by now, even with no head waiting; the glow and the
    // light need a head.
    if (TrainHeadEffect.empty()) co_return;
    if (DelayOpenGlow > 0) co_await platform::WaitForSeconds{DelayOpenGlow};
    if (Glow) Glow->SetActive(true);
    SetTrainHeadLight();
}

// Lights the head at the front of the queue and removes it. Its colour leaves with it, even if the
// head object is gone, so the two queues stay in step for the next call. BLACK is reported when no
// colour is queued.
void RevedoZidid_SetTrainHead::SetTrainHeadLight() {
    if (TrainHeadEffect.empty()) return;
    const platform::Ref<Effect> head = TrainHeadEffect.front();
    TrainHeadEffect.pop_front();
    const TRAIN_STATE colour = headColours_.empty() ? TRAIN_STATE::BLACK : headColours_.front();
    if (!headColours_.empty()) headColours_.pop_front();
    if (!head) return;
    if (auto* animator = head->GetComponent<platform::Animator>()) animator->SetTrigger("Play");
    OnLight.Invoke(static_cast<int32_t>(colour));
}

// Adds the recorded trains to those already in TrainState, builds the heads and lights the first
// at once, without the queue animation or the delay of PlayGlow.
void RevedoZidid_SetTrainHead::Reconnect(const platform::Json& lastroll) {
    for (TRAIN_STATE s : RemainTypes(lastroll)) TrainState.push_back(s);
    CreateTrainHead();
    if (Glow) Glow->SetActive(true);
    SetTrainHeadLight();
}

// Places one head per waiting train, in order. The slot number grows only when a head is really
// placed, so a colour without a type or a template leaves no empty slot between two heads.
// TrainState itself is not emptied.
void RevedoZidid_SetTrainHead::CreateTrainHead() {
    size_t slot = 0;
    for (TRAIN_STATE s : TrainState) {
        auto type = std::find_if(TrainHeadType.begin(), TrainHeadType.end(),
                                 [s](const TrainType& t) { return t.bouns_type == s; });
        if (type == TrainHeadType.end()) continue;
        if (slot >= Root.size() || !Root[slot]) {
            Debug::LogError("RevedoZidid_SetTrainHead: more waiting trains than slots; the rest is skipped");
            break;
        }
        if (!EffectPool::IsExist()) {
            Debug::LogError("RevedoZidid_SetTrainHead: no effect pool for " + type->BonusEffectName);
            return;
        }
        platform::Transform* root = Root[slot].get();
        Effect* head = EffectPool::Instance()->GetEffect(type->BonusEffectName, root, root);
        if (!head) continue;  // a template the pool lacks takes no slot
        // Head and colour are queued together, as SetTrainHeadLight takes one from each.
        TrainHeadEffect.push_back(head);
        headColours_.push_back(s);
        head->Play();
        ++slot;
    }
}

void RevedoZidid_SetTrainTime::Play(const platform::Json& apiResult) {
    const platform::Json* external = RevedoZididPath(apiResult, {"spinData", "symbolRecord", "external"});
    // Without the key no event is raised, so listeners keep their last value.
    if (!external || !external->is_object() || !external->contains("bgRemainTimes")) return;
    const int32_t left = RevedoZididCount(*external, "bgRemainTimes");
    // Raises one more than the times left: 3 gives 4. The largest 32-bit value is passed on
    // unchanged, since adding one would overflow.
    TotalTime.Invoke(left < INT32_MAX ? left + 1 : left);
}

// ---- RevedoZidid_CheckBonusCount ----

void RevedoZidid_CheckBonusCount::Play() {
    // Each call leads to one way on: OnGoMG when nothing is counted, else OnGoBG, directly or
    // after the scene animation and its delay.
    if (count_ < 1) {
        OnGoMG.Invoke();
        return;
    }
    if (HasTurnBGSceneAni) {
        StartCoroutine(PlayBG());
        return;
    }
    OnGoBG.Invoke();
}

platform::Routine RevedoZidid_CheckBonusCount::PlayBG() {
    OnPlayBGAni.Invoke();
    if (_DelayAni > 0) co_await platform::WaitForSeconds{_DelayAni};
    OnGoBG.Invoke();
}

// ---- RevedoZidid_SetOnCoinJP, RevedoZidid_SymbolScore ----

void RevedoZidid_SetOnCoinJP::SetJP(REVEDOZIDID_PRIZE_TYPE Type) {
    // Normal switches all badges off. Another type switches on the first badge of that type and
    // leaves the rest as they are; a type without a badge changes nothing.
    if (Type == REVEDOZIDID_PRIZE_TYPE::Normal) {
        for (RevedoZidid_CoinJp& jp : Jp)
            if (jp.Object) jp.Object->SetActive(false);
        return;
    }
    for (RevedoZidid_CoinJp& jp : Jp)
        if (jp.Type == Type) {
            if (jp.Object) jp.Object->SetActive(true);
            return;
        }
}

void RevedoZidid_SymbolScore::ShowScore(SlotModule::SlotModule_SymbolRank rank) {
    if (!_Score) return;
    const bool hidden =
        std::find(NeedRandomScoreRank.begin(), NeedRandomScoreRank.end(), rank) != NeedRandomScoreRank.end();
    // Set in both directions, so a symbol that had its score hidden shows it again when it gets a
    // rank outside the list.
    _Score->sceneObject()->SetActive(!hidden);
}
