#include "titles/big_reels/revedozidid/RevedoZididPlayers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/flow/features/SchemeSteps.h"

namespace {

constexpr int64_t kRevedoZididFiller = 255;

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
        if (prize[k] < INT32_MIN || prize[k] > INT32_MAX) {
            Debug::LogError("RevedoZidid_SpData: a car's \"prize\" beyond 32 bits is skipped");
            continue;
        }
        d.prize.push_back(static_cast<int32_t>(prize[k]));
        d.score.push_back(score[k]);
    }
    d.prize_total_count = RevedoZididCount(sp, "prize_total_count");
    d.remain_times = RevedoZididCount(sp, "remain_times");
    d.remain_type = RevedoZididList(sp, "remain_type");
    return d;
}

// ---- RevedoZidid_TrainScore ----

void RevedoZidid_TrainScore::Init(TrainScoreData data, bool isLast) {
    IsLastTrain = isLast;
    NowPlayScore = 0;
    aniEnd_ = false;
    data_ = std::move(data);
    const auto& cars = data_.Score();
    for (size_t k = 0; k < cars.size(); ++k) {
        if (k >= Score.size() || !Score[k]) {
            Debug::LogError("RevedoZidid_TrainScore: no car slot " + std::to_string(k) + "; the car is skipped");
            continue;
        }
        // a jackpot car shows its badge (JP<type>), a score car its score, both hidden until it passes
        Score[k]->setText(cars[k].IsJp ? "JP" + std::to_string(cars[k].Prize)
                                       : RevedoZidid_GetCoinPlayer::ToK(static_cast<double>(cars[k].Score)));
        Score[k]->sceneObject()->SetActive(false);
    }
}

void RevedoZidid_TrainScore::TurnTrain(TRAIN_STATE state) {
    static const char* const kColours[] = {"", "Black", "Green", "Blue", "Red", "Gold"};
    const int32_t i = static_cast<int32_t>(state);
    Skin = (i >= 1 && i <= 5) ? std::string(kColours[i]) + "Train" : std::string();
}

void RevedoZidid_TrainScore::SetScoreInvoke() {
    if (NowPlayScore >= data_.MaxTrainLength()) return;
    const TrainScore& car = data_.Score()[static_cast<size_t>(NowPlayScore)];
    if (static_cast<size_t>(NowPlayScore) < Score.size() && Score[static_cast<size_t>(NowPlayScore)])
        Score[static_cast<size_t>(NowPlayScore)]->sceneObject()->SetActive(true);
    ++NowPlayScore;
    SetScore.Invoke(static_cast<int32_t>(std::clamp<int64_t>(car.Score, INT32_MIN, INT32_MAX)), car.Prize, car.IsJp);
}

void RevedoZidid_TrainScore::CheckEnd(int32_t trainCount) {
    if (IsLastTrain && trainCount == data_.MaxTrainLength()) aniEnd_ = true;
}

// ---- RevedoZidid_TrainController ----

std::vector<TrainScore> RevedoZidid_TrainController::TakeCars(RevedoZidid_SpData& data, int32_t count) {
    std::vector<TrainScore> cars;
    while (count-- > 0 && !data.prize.empty() && !data.score.empty()) {
        const int32_t p = data.prize.front();
        cars.push_back({data.score.front(), p, p != static_cast<int32_t>(REVEDOZIDID_PRIZE_TYPE::Normal)});
        data.prize.pop_front();
        data.score.pop_front();
    }
    return cars;
}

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
    response->TotalScore += static_cast<double>(response->BonusChooseData.Win);
    if (response->BonusChooseData.game_no == 0) {
        OnEnd.Invoke(response);
        return;
    }
    const auto& sp = response->BonusChooseData.sp;
    platform::Json dict = platform::Json::object();
    for (const auto& [k, v] : sp) dict[k] = v;
    NowShowData = RevedoZidid_SpData::From(dict);
    const int32_t colour = response->BonusChooseData.game_no;
    if (colour < 1 || colour > 5)
        Debug::LogError("RevedoZidid_TrainController: colour " + std::to_string(colour) +
                        " has no template; shown black");
    Colour = (colour >= 1 && colour <= 5) ? static_cast<TRAIN_STATE>(colour) : TRAIN_STATE::BLACK;
    StartCoroutine(Run(std::move(response)));
}

RevedoZidid_TrainScore* RevedoZidid_TrainController::Spawn(const std::string& name, int32_t index) {
    if (!Root) return nullptr;
    platform::SceneObject* t = Root->sceneObject()->CreateChild(name + std::to_string(index));
    platform::EnsureRectTransform(*t)->setAnchoredPosition({-300.0f + 200.0f * static_cast<float>(index), 0});
    auto* train = t->AddComponent<RevedoZidid_TrainScore>();
    for (int32_t k = 0; k < TrainBodyCount; ++k) {
        platform::SceneObject* car = t->CreateChild("Car" + std::to_string(k));
        platform::EnsureRectTransform(*car)->setAnchoredPosition({60.0f * static_cast<float>(k), 0});
        train->Score.push_back(car->AddComponent<platform::Text>());
    }
    return train;
}

platform::Routine RevedoZidid_TrainController::Run(BonusResponse response) {
    // the templates of this train, in the running order; the first is the head
    // the previous train's templates leave
    if (Root)
        for (int c = 0; c < Root->childCount(); ++c)
            if (platform::Transform* child = Root->GetChild(c)) child->sceneObject()->SetActive(false);
    int32_t index = 0;
    bool head = true;
    while (true) {
        if (static_cast<size_t>(index) >= MaxTemplates) {
            Debug::LogError("RevedoZidid_TrainController: more cars than " + std::to_string(MaxTemplates) +
                            " templates carry; the rest is skipped");
            NowShowData.prize.clear();
            NowShowData.score.clear();
            break;
        }
        RevedoZidid_TrainScore* train = Spawn(head ? TrainPrefab : TrainTwoPrefab, index++);
        if (head) OnCreateTrainHead.Invoke();
        std::vector<TrainScore> cars = TakeCars(NowShowData, TrainBodyCount);
        const bool last = !head && NowShowData.prize.empty();
        const int32_t n = static_cast<int32_t>(cars.size());
        std::vector<TrainScore> kept = cars;
        if (train) {
            train->TurnTrain(Colour);
            train->Init(TrainScoreData(std::move(cars), n), last);
        }
        // the template passes: a car every CarInterval, then its end
        for (int32_t k = 0; k < n; ++k) {
            if (CarInterval > 0) co_await platform::WaitForSeconds{CarInterval};
            if (train) train->SetScoreInvoke();
            const TrainScore& car = kept[static_cast<size_t>(k)];
            StartCoroutine(SetObject(car.Score, car.Prize, car.IsJp));
        }
        if (train) {
            train->CheckEnd(n);
            train->TrainAniIsEnd();
        }
        const bool more = !NowShowData.prize.empty();
        if (more) {
            head = false;
            continue;
        }
        if (head) {
            // every car on the head
            if (NowShowData.remain_times != 0) {
                OnNext.Invoke();
                co_return;
            }
            OnEndPlay.Invoke();
            co_await SlotModule::SchemeBoundedWait([train] { return !train || train->IsTrainAniEnd(); },
                                                   "RevedoZidid_TrainController", "the train's end");
            OnEnd.Invoke(response);
            co_return;
        }
        co_await SlotModule::SchemeBoundedWait([train] { return !train || train->IsTrainAniEnd(); },
                                               "RevedoZidid_TrainController", "the train's end");
        if (NowShowData.remain_times != 0) {
            OnNext.Invoke();
            co_return;
        }
        response->TotalScore = static_cast<double>(response->BonusChooseData.TotalWin);
        OnLastGameTotalWin.Invoke(static_cast<double>(response->BonusChooseData.TotalWin));
        OnEndPlay.Invoke();
        if (DelayEndTime > 0) co_await platform::WaitForSeconds{DelayEndTime};
        OnEnd.Invoke(response);
        co_return;
    }
    OnEnd.Invoke(response);
}

platform::Routine RevedoZidid_TrainController::SetObject(int64_t score, int32_t prize, bool isJp) {
    if (isJp)
        OnShowJp.Invoke(prize);
    else
        ScoreEvent.Invoke(static_cast<double>(score));
    if (std::find(GetNormalPrize.begin(), GetNormalPrize.end(), prize) != GetNormalPrize.end())
        AudioGetNomral.Invoke();
    else
        AudioGetBigScore.Invoke();
    OnPlayUpObject.Invoke();
    co_await platform::WaitForSeconds{1.0f};
    ScoreBoardEvent.Invoke(static_cast<double>(score));
}

// ---- RevedoZidid_GetCoinPlayer ----

std::string RevedoZidid_GetCoinPlayer::ToK(double value) {
    if (value >= 1000) return RevedoZididTrim(value / 1000.0) + "K";
    return RevedoZididTrim(value);
}

RevedoZidid_GetCoinPlayer::CoinShotShowData RevedoZidid_GetCoinPlayer::Read(
    const SlotModule::SlotModule_SlotsResponse& response) {
    CoinShotShowData d;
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
    StartCoroutine(_Play(CoinShotData, std::move(response)));
}

void RevedoZidid_GetCoinPlayer::ReSetAllCoin() {
    for (auto* list : {&Coin, &CoinShot})
        for (auto& o : *list)
            if (o) o->SetActive(false);
}

platform::Routine RevedoZidid_GetCoinPlayer::_Play(CoinShotShowData data, Response response) {
    if (HasBeforeCoinShotAni) {
        IsBeforeCoinShotAniEnd = false;
        OnBeforeOneShotAni.Invoke(response);
        co_await SlotModule::SchemeBoundedWait([this] { return IsBeforeCoinShotAniEnd; }, "RevedoZidid_GetCoinPlayer",
                                               "the opening animation's end");
    }
    bool shot = false;
    for (size_t i = 0; i < data.score_obj_prize.size(); ++i) {
        const int32_t prize = data.score_obj_prize[i];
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
        IsCoinShotAniEnd = false;
        if (i < CoinShot.size() && CoinShot[i]) CoinShot[i]->SetActive(true);
        if (ShotInHightLightDelay > 0) co_await platform::WaitForSeconds{ShotInHightLightDelay};
        SocreHightLight.Invoke();
        if (ShotSeconds > 0) {
            co_await platform::WaitForSeconds{ShotSeconds};
            IsCoinShotAniEnd = true;
        }
        co_await SlotModule::SchemeBoundedWait([this] { return IsCoinShotAniEnd; }, "RevedoZidid_GetCoinPlayer",
                                               "the coin shot's end");
        if (i < CoinShot.size() && CoinShot[i]) CoinShot[i]->SetActive(false);
        AddScore.Invoke(static_cast<double>(win));
    }
    if (shot && CoinShowEndDelayTime > 0) co_await platform::WaitForSeconds{CoinShowEndDelayTime};
    OnEnd.Invoke(response);
}

// ---- RevedoZidid_SetTrainHead ----

std::vector<TRAIN_STATE> RevedoZidid_SetTrainHead::RemainTypes(const platform::Json& lastroll) {
    std::vector<TRAIN_STATE> out;
    const platform::Json* external = RevedoZididPath(lastroll, {"symbolRecord", "external"});
    if (!external) return out;
    const auto types = RevedoZididList(*external, "bgRemainType");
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
    OnQueue.Invoke();
    if (TrainHeadEffect.empty()) co_return;
    if (DelayOpenGlow > 0) co_await platform::WaitForSeconds{DelayOpenGlow};
    if (Glow) Glow->SetActive(true);
    SetTrainHeadLight();
}

void RevedoZidid_SetTrainHead::SetTrainHeadLight() {
    if (TrainHeadEffect.empty()) return;
    platform::Ref<platform::SceneObject> head = TrainHeadEffect.front();
    TrainHeadEffect.pop_front();
    if (!head) return;
    head->SetActive(true);
    if (auto* text = head->GetComponent<platform::Text>()) text->setText(text->text() + " *");
    OnLight.Invoke(
        static_cast<int32_t>(lit_.size() < TrainState.size() ? TrainState[lit_.size()] : TRAIN_STATE::BLACK));
    if (lit_.size() < TrainState.size()) lit_.push_back(TrainState[lit_.size()]);
}

void RevedoZidid_SetTrainHead::Reconnect(const platform::Json& lastroll) {
    for (TRAIN_STATE s : RemainTypes(lastroll)) TrainState.push_back(s);
    CreateTrainHead();
    if (Glow) Glow->SetActive(true);
    SetTrainHeadLight();
}

void RevedoZidid_SetTrainHead::CreateTrainHead() {
    size_t slot = 0;
    for (TRAIN_STATE s : TrainState) {
        auto type =
            std::find_if(TrainHeadType.begin(), TrainHeadType.end(), [s](const auto& t) { return t.first == s; });
        if (type == TrainHeadType.end()) continue;
        if (slot >= Root.size() || !Root[slot]) {
            Debug::LogError("RevedoZidid_SetTrainHead: more waiting trains than slots; the rest is skipped");
            break;
        }
        platform::SceneObject* head = Root[slot]->sceneObject()->CreateChild(type->second);
        platform::EnsureRectTransform(*head);
        head->AddComponent<platform::Text>()->setText(type->second);
        TrainHeadEffect.push_back(head);
        ++slot;
    }
}

void RevedoZidid_SetTrainTime::Play(const platform::Json& apiResult) {
    const platform::Json* external = RevedoZididPath(apiResult, {"spinData", "symbolRecord", "external"});
    if (!external || !external->is_object() || !external->contains("bgRemainTimes")) return;
    const int32_t left = RevedoZididCount(*external, "bgRemainTimes");
    TotalTime.Invoke(left < INT32_MAX ? left + 1 : left);
}

// ---- RevedoZidid_CheckBonusCount ----

void RevedoZidid_CheckBonusCount::Play() {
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
    _Score->sceneObject()->SetActive(!hidden);
}
