/*
 * Runs a dice double-up from offer to collect, fault or fade. DoubleGameCheck offers it, and
 * StartDoubleGame sets the table and triggers the thrower, whose state callback calls PublicBefore
 * on leaving "ManStart". That opens the bet choice and starts Reveal, which waits for SelectButton
 * and then for an answer stored by CheckDoubleGameResult. ShowResult presents the throw and writes
 * the new score into the shared response, which is also the next stake. Flags such as Selected,
 * IsApiFinish, StartGet and ended_ link the coroutines with the callbacks, so the order in which
 * they are set and cleared matters.
 */
#include "titles/lamp_ring/DozevUvoradDoubleGame.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/score/HighScoreEffect.h"
#include "titles/TitleAmounts.h"

namespace SlotModule {

namespace {

// Seconds between an OSClip clip and the noise that follows it. The draw that picks the clip also
// indexes this table, which is why RandomSounds caps its range at 5.
constexpr float kDoubleGameNoisyDelays[5] = {2.1f, 2.9f, 1.7f, 2.0f, 2.1f};
constexpr platform::Color kDoubleGameInvisible{1, 1, 1, 0};
constexpr platform::Color kDoubleGameLit{1, 1, 1, 1};

// The text sits on the second child. A display with fewer children or without a text component
// gives null, which SetDisplay skips.
platform::Text* DoubleGameDisplayText(platform::SceneObject* display) {
    if (!display || display->childCount() < 2) return nullptr;
    return display->child(1)->GetComponent<platform::Text>();
}

// Rounded half away from zero; a value that is not finite shows nothing.
std::string DoubleGameWhole(double value) {
    return TitleAmount(std::round(value)).value_or(std::string());
}

// A whole number of the answer; a null reads as 0, anything else that is no number fails.
bool DoubleGameNumber(const platform::Json& data, const char* key, int64_t& out, std::string* error) {
    // On failure `out` keeps its value and `error`, if given, names the key; only an explicit null
    // counts as 0, a missing key does not.
    auto it = data.find(key);
    if (it == data.end()) {
        if (error) *error = std::string("\"") + key + "\" missing";
        return false;
    }
    if (it->is_null()) {
        out = 0;
        return true;
    }
    if (!it->is_number()) {
        if (error) *error = std::string("\"") + key + "\" is no number";
        return false;
    }
    // a fraction rounds to the nearest, halves away from zero; nothing beyond 64 bits
    const std::optional<double> fraction = AnswerValue::Of<double>(*it);
    // Only a true fraction goes through the double: 2.5 becomes 3 and -2.5 becomes -3. A whole
    // number is read directly as int64, because a double cannot hold every integer above 2^53;
    // 9007199254740993 would come out as 9007199254740992.
    const std::optional<int64_t> n = fraction && *fraction != std::trunc(*fraction)
                                         ? AnswerValue::Whole(std::round(*fraction))
                                         : AnswerValue::Of<int64_t>(*it);
    if (!n) {
        if (error) *error = std::string("\"") + key + "\" is beyond 64 bits";
        return false;
    }
    out = *n;
    return true;
}

}  // namespace

// Order of the faces does not matter: "52" and "25" both give low 2 and high 5. Six pairs start
// with 0 and five with 1, so (2 2) is place 11 and (2 5) is place 14, with sum 7. The sum adds the
// face indexes 0..5 as they are, so it runs from 0 to 10 and can index the 11 result clips
// directly.
std::optional<DozevUvoradDicePair> DozevUvoradDicePairOf(const std::string& faces) {
    if (faces.size() != 2 || faces[0] < '0' || faces[0] > '5' || faces[1] < '0' || faces[1] > '5') return std::nullopt;
    const char low = std::min(faces[0], faces[1]), high = std::max(faces[0], faces[1]);
    // the pair's place among the 21 pairs of faces, the lower face first, in order: (0 0) (0 1) .. (5 5)
    int32_t place = 0;
    for (char x = '0'; x <= '5'; ++x)
        for (char y = x; y <= '5'; ++y, ++place)
            if (x == low && y == high) return DozevUvoradDicePair{place, (x - '0') + (y - '0')};
    // The loops visit every ordered pair of valid faces, so this line only completes the function
    // for the compiler.
    return std::nullopt;
}

// Checks run one after another and the first that fails sets the reason. A throw is returned only
// when all of them pass, so callers never see a half-filled one. The rate has no range check
// beyond fitting 64 bits.
std::optional<DozevUvoradThrow> DozevUvoradReadThrow(const platform::Json& data, std::string* error) {
    if (!data.is_object()) {
        if (error) *error = "the answer is no object";
        return std::nullopt;
    }
    DozevUvoradThrow t;
    auto dice = data.find("current_dice");
    if (dice == data.end() || !dice->is_array() || dice->size() != 2) {
        if (error) *error = "\"current_dice\" is not two faces";
        return std::nullopt;
    }
    for (size_t i = 0; i < 2; ++i) {
        const platform::Json& face = (*dice)[i];
        // The face is read both as an integer and as a double and the two must agree, so 2.5 is
        // refused instead of passing as a neighbouring face.
        const std::optional<int32_t> n = face.is_number() ? AnswerValue::Of<int32_t>(face) : std::nullopt;
        const std::optional<double> d = AnswerValue::Of<double>(face);
        if (!n || !d || *d != *n || *n < 0 || *n > 5) {
            if (error) *error = "\"current_dice\" holds a face outside 0..5";
            return std::nullopt;
        }
        t.dice[i] = *n;
    }
    int64_t result = 0, type = 0;
    if (!DoubleGameNumber(data, "rate", t.rate, error) || !DoubleGameNumber(data, "result", result, error) ||
        !DoubleGameNumber(data, "type", type, error) || !DoubleGameNumber(data, "win", t.win, error))
        return std::nullopt;
    // Result and type are checked while still 64 bits wide. Narrowed first, 4294967297 would turn
    // into 1 and pass as a win.
    if (result != 0 && result != 1) {
        if (error) *error = "\"result\" is neither 0 nor 1";
        return std::nullopt;
    }
    if (type < 0 || type > 2) {
        if (error) *error = "\"type\" is no bet field";
        return std::nullopt;
    }
    if (t.win < 0) {
        if (error) *error = "\"win\" is below 0";
        return std::nullopt;
    }
    t.result = static_cast<int32_t>(result);
    t.type = static_cast<int32_t>(type);
    return t;
}

// ---- the offer ----

void DozevUvoradDoubleGameCheckPlayer::HighScoreBGMStop() {
    if (!HighScoreEffectRoot || HighScoreEffectRoot->transform()->childCount() < 1) return;
    auto* effect = HighScoreEffectRoot->transform()->GetChild(0)->sceneObject()->GetComponent<HighScoreEffect>();
    if (!effect) return;
    // The audio player is looked up when the effect stops, not when the handler is added, so it
    // may appear or vanish in between; if it is absent then, nothing is stopped.
    effect->OnEffectStop.AddListener([] {
        platform::SceneObject* player = platform::SceneObject::Find("FeatureGamePlayer");
        if (auto* audio = player ? player->GetComponent<platform::AudioSource>() : nullptr) audio->Stop();
    });
}

void DozevUvoradDoubleGameCheckPlayer::DoubleGameCheck(const std::shared_ptr<SlotModule_SlotsResponse>& response) {
    // The score that decides comes from the proxy's current response, while the response passed in
    // is the one handed on to either event. The negated comparison also sends a NaN score to
    // collecting.
    const auto current = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    if (!_Offer || !current || !(current->TotalScore > 0)) {
        _OnGetScore.Invoke(response);
        return;
    }
    // Both choice fields must be cleared before WaitChoice starts; a Select left true from the
    // last offer would end the wait at once with the old Result.
    Select = false;
    Result = 0;
    if (Button) Button->SetActive(true);
    StartCoroutine(WaitChoice(response));
}

// The response is taken by value so that the coroutine's own copy of the pointer keeps it alive
// while the player decides.
platform::Routine DozevUvoradDoubleGameCheckPlayer::WaitChoice(std::shared_ptr<SlotModule_SlotsResponse> response) {
    co_await platform::WaitUntil{[this] { return Select; }};
    if (Button) Button->SetActive(false);
    if (Result != 0)
        _OnDoubleGame.Invoke(response);
    else
        _OnGetScore.Invoke(response);
}

// ---- the game ----

DozevUvoradDoubleGame::DozevUvoradDoubleGame() : random_(0xD1CE5EEDull) {}

void DozevUvoradDoubleGame::Awake() {
    // These names are the ones passed to Invoke and InvokeRepeating further down, so a renamed
    // message has to change in both places.
    RegisterMessage("StartAnimation", [this] { StartAnimation(); });
    RegisterMessage("WaitNoisy", [this] { WaitNoisy(); });
    FindParts();
}

void DozevUvoradDoubleGame::Start() {
    FindParts();
}

// Safe to call repeatedly: Awake, Start and StartDoubleGame all do. With fewer than six children
// it leaves partsFound_ false so that a later call can try again; once set, the flag prevents the
// lists from being appended twice.
void DozevUvoradDoubleGame::FindParts() {
    if (partsFound_) return;
    platform::SceneObject* self = sceneObject();
    if (self->childCount() < 6) return;
    partsFound_ = true;
    auto each = [](platform::SceneObject* parent, auto&& take) {
        for (int i = 0; parent && i < parent->childCount(); ++i) take(parent->child(i));
    };
    // A child without the wanted component still adds an empty entry. That keeps list index equal
    // to child index, which the bet fields and characters rely on, and it is why users of these
    // lists test each entry for null.
    each(self->child(0), [this](platform::SceneObject* o) { Man.emplace_back(o->GetComponent<platform::Animator>()); });
    each(self->child(2),
         [this](platform::SceneObject* o) { BetPoint.emplace_back(o->GetComponent<platform::Button>()); });
    // Marker object and animator are added together, so one index in both lists means the same bet
    // field.
    each(self->child(3), [this](platform::SceneObject* o) {
        GoldImage.emplace_back(o);
        GoldAnimator.emplace_back(o->GetComponent<platform::Animator>());
    });
    platform::SceneObject* history = self->child(5);
    if (history->childCount() > 1)
        each(history->child(1),
             [this](platform::SceneObject* o) { HistoryRecordImage.emplace_back(o->GetComponent<platform::Image>()); });
}

std::shared_ptr<SlotModule_SlotsResponse> DozevUvoradDoubleGame::Response() const {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

void DozevUvoradDoubleGame::SetDisplayButton(size_t index, bool interactable) {
    if (index >= ResultObject.size() || !ResultObject[index]) return;
    if (auto* b = ResultObject[index]->GetComponent<platform::Button>()) b->setInteractable(interactable);
}

// The button state and the text are applied independently: a display lacking one still gets the
// other.
void DozevUvoradDoubleGame::SetDisplay(size_t index, bool interactable, const std::string& text) {
    SetDisplayButton(index, interactable);
    if (index < ResultObject.size())
        if (auto* t = DoubleGameDisplayText(ResultObject[index].get())) t->setText(text);
}

void DozevUvoradDoubleGame::SetHighlight(size_t index, bool shown) {
    if (index >= ResultObject.size() || !ResultObject[index] || ResultObject[index]->childCount() < 1) return;
    ResultObject[index]->child(0)->SetActive(shown);
}

void DozevUvoradDoubleGame::SetFieldColors(size_t field, const platform::ColorBlock& colors) {
    if (field < BetPoint.size() && BetPoint[field]) BetPoint[field]->setColors(colors);
}

void DozevUvoradDoubleGame::PlayClip(size_t source, const std::shared_ptr<platform::AudioClip>& clip) {
    if (source < AudioSource.size() && AudioSource[source] && clip) AudioSource[source]->PlayOneShot(clip);
}

void DozevUvoradDoubleGame::StartDoubleGame() {
    FindParts();
    // Clearing ended_ lets CheckDoubleGameResult accept answers again, and clearing StartGet lets
    // PublicBefore open the choice; a collect or a fault in the previous game left both set.
    ended_ = false;
    StartGet = false;
    // Ages fresh history codes before drawing, so a new game starts with no icon marked as the
    // latest throw.
    HistoryRecordStateOld();
    HistoryRecordStateSet();
    if (!ResultObject.empty() && ResultObject[0]) ResultObject[0]->SetActive(false);
    for (size_t i = 1; i < 3 && i < ResultObject.size(); ++i)
        if (ResultObject[i]) ResultObject[i]->SetActive(true);
    SetDisplayButton(1, false);
    SetDisplayButton(2, false);
    const auto response = Response();
    // The whole TotalScore is the stake. It stays in the response here, since SelectButton and
    // GetDoubleGameResult read it again; only CurrentScore is zeroed.
    const double stake = response ? response->TotalScore : 0.0;
    if (ResultObject.size() > 2 && ResultObject[2])
        if (auto* counter = ResultObject[2]->GetComponent<DoubleCounter>()) counter->Value(stake);
    if (response) response->CurrentScore = 0;
    SetDisplay(1, false, "0");
    SetDisplay(2, false, DoubleGameWhole(stake));
    Invoke("StartAnimation", 1.0f);
    // Makes the disabled colour transparent before the fields are disabled below, so they
    // disappear rather than show a greyed state.
    ButtonAlphaZero();
    for (auto& b : BetPoint)
        if (b) b->setInteractable(false);
    for (auto& g : GoldImage)
        if (g) g->SetActive(false);
    for (auto& d : DiceResult)
        if (d) d->sceneObject()->SetActive(false);
    if (Dice) Dice->sceneObject()->SetActive(false);
}

// Used for the first throw, one second after StartDoubleGame, and directly by NextThrow.
// Collecting is blocked until Opening enables the button again.
void DozevUvoradDoubleGame::StartAnimation() {
    SetDisplayButton(1, false);
    for (auto& m : Man)
        if (m) m->SetTrigger("Start");
}

// Called when the thrower leaves "ManStart". If the player has collected or a fault ended the game
// during that animation, StartGet is set and no choice opens. The coroutine handle is kept for
// GetScoreStop.
void DozevUvoradDoubleGame::PublicBefore() {
    if (StartGet) return;
    opening_ = StartCoroutine(Opening());
    openingStarted_ = true;
}

platform::Routine DozevUvoradDoubleGame::Opening() {
    HistoryRecordStateSet();
    // Has to be true before Blinking starts, because its loop ends as soon as it reads false.
    _NoSelect = true;
    for (size_t f = 0; f < 3 && f < BetPoint.size(); ++f) {
        if (!BetPoint[f]) continue;
        // Both blink variants copy the field's current colours and differ only in normalColor, so
        // the transparent disabled colour survives the blinking.
        bright_[f] = dim_[f] = BetPoint[f]->colors();
        bright_[f].normalColor = kDoubleGameLit;
        dim_[f].normalColor = kDoubleGameInvisible;
    }
    blinking_ = StartCoroutine(Blinking());
    // The win display's button collects, so the player may still take the stake instead of betting
    // it.
    SetDisplayButton(1, true);
    for (auto& b : BetPoint)
        if (b) b->setInteractable(true);
    if (ChoosePrompt) ChoosePrompt->SetActive(true);
    // Reveal starts together with the choice and sleeps until Selected is set. The noise repeats
    // every five seconds until Reveal, GetScoreStop or a fault cancels it.
    StartCoroutine(Reveal());
    InvokeRepeating("WaitNoisy", 5.0f, 5.0f);
    co_return;
}

// The flag is read only at the top of the loop. A choice made in the lit half is therefore still
// followed by the dim half, and the fields are left with an invisible normal colour.
platform::Routine DozevUvoradDoubleGame::Blinking() {
    while (_NoSelect) {
        for (size_t f = 0; f < 3; ++f) SetFieldColors(f, bright_[f]);
        co_await platform::WaitForSeconds{0.5f};
        for (size_t f = 0; f < 3; ++f) SetFieldColors(f, dim_[f]);
        co_await platform::WaitForSeconds{0.5f};
    }
}

// Accepts fields 0..2 and ignores anything else. Clearing _NoSelect ends the blinking, and setting
// Selected releases Reveal, which starts its answer timer.
void DozevUvoradDoubleGame::SelectButton(int32_t Select) {
    if (Select < 0 || Select > 2) return;
    _NoSelect = false;
    // Set before the result source is called, because DoubleGameFailed acts only while Selected is
    // true; a failure reported during the call itself would otherwise be ignored.
    Selected = true;
    if (ChoosePrompt) ChoosePrompt->SetActive(false);
    for (auto& b : BetPoint)
        if (b) b->setInteractable(false);
    // With doubling allowed, collecting is locked while the throw is out; with CanDouble off the
    // button stays usable.
    SetDisplayButton(1, !CanDouble());
    SetDisplayButton(2, false);
    const auto response = Response();
    const double stake = response ? response->TotalScore : 0.0;
    if (static_cast<size_t>(Select) < GoldImage.size() && GoldImage[Select]) {
        GoldImage[Select]->SetActive(true);
        if (GoldImage[Select]->childCount() > 0)
            if (auto* t = GoldImage[Select]->child(0)->GetComponent<platform::Text>())
                t->setText(DoubleGameWhole(stake));
    }
    // Without a machine the server is assumed. The local engine answers inside this call, whereas
    // the server path only raises an event and the answer arrives through CheckDoubleGameResult
    // later.
    const BackendType source = SlotsMachine::IsExist() ? SlotsMachine::Instance()->_BackendType : BackendType::Server;
    if (source == BackendType::Dll) {
        GetDoubleGameResult(Select);
    } else if (source == BackendType::Server) {
        _CallDoubleGameAPI.Invoke(Select);
    } else {
        EndOnFault("the random-window backend throws no dice");
    }
}

void DozevUvoradDoubleGame::GetDoubleGameResult(int32_t Select) {
    const auto response = Response();
    // The bet sent to the engine is the whole score at stake, not the bet of the spin that won it.
    platform::Json input = {
        {"total_bet", response ? response->TotalScore : 0.0}, {"select_type", Select}, {"du_rtp_rank", 0}};
    std::optional<std::string> answer;
    if (RandEngineProxy::IsExist())
        answer = RandEngineProxy::Instance()->GetJsonString(kDoubleGameFunction, input.dump());
    // A missing engine and an engine without an answer end the same way, as an empty optional.
    if (!answer) {
        EndOnFault("the local engine gave no throw");
        return;
    }
    CheckDoubleGameResult(*answer);
}

void DozevUvoradDoubleGame::CheckDoubleGameResult(const std::string& json) {
    // Parsing is asked not to throw. Malformed text gives a value that is no object and so ends in
    // the same fault as a missing "dg_out".
    const platform::Json data = platform::Json::parse(json, nullptr, false);
    auto it = data.is_object() ? data.find("dg_out") : data.end();
    if (!data.is_object() || it == data.end()) {
        EndOnFault("the local engine's answer has no \"dg_out\"");
        return;
    }
    CheckDoubleGameResult(*it);
}

// Both result sources meet here. An answer that arrives after the game has ended, for instance
// after the wait limit, is dropped before it can change any state.
void DozevUvoradDoubleGame::CheckDoubleGameResult(const platform::Json& data) {
    if (ended_) return;
    std::string error;
    const auto t = DozevUvoradReadThrow(data, &error);
    if (!t) {
        EndOnFault("unreadable throw: " + error);
        return;
    }
    CurrentDice = t->dice;
    Rate = t->rate;
    Result = t->result;
    Type = t->type;
    Win = t->win;
    _SetTotalWin.Invoke(static_cast<double>(Win));
    // Raised last: it releases Reveal, which goes on to use the dice, type and win stored above.
    IsApiFinish(true);
}

void DozevUvoradDoubleGame::DoubleGameFailed() {
    // only a throw that waits for its answer ends here
    if (Selected && !IsApiFinish() && !ended_) EndOnFault("the throw was refused or failed");
}

// Closes every way back into the game: ended_ rejects late answers, StartGet blocks PublicBefore,
// and the unnamed CancelInvoke drops a pending StartAnimation as well as the noise. The response's
// scores are not touched. _OnFault comes last, so listeners find the game already stopped.
void DozevUvoradDoubleGame::EndOnFault(const std::string& reason) {
    Debug::LogError("DozevUvoradDoubleGame: " + reason + "; the game ends with the score as it stands");
    ended_ = true;
    StartGet = true;
    Selected = false;
    IsApiFinish(false);
    _NoSelect = false;
    if (ChoosePrompt) ChoosePrompt->SetActive(false);
    CancelInvoke();
    StopAllCoroutines();
    if (!AudioSource.empty() && AudioSource.size() > 1 && AudioSource[1]) AudioSource[1]->Stop();
    _OnFault.Invoke();
}

platform::Routine DozevUvoradDoubleGame::Reveal() {
    co_await platform::WaitUntil{[this] { return Selected; }};
    // The limit counts from the player's choice, not from the opening, so thinking time is not
    // charged against the answer.
    const double deadline = platform::Time::time() + _AnswerWaitLimit;
    co_await platform::WaitUntil{[this, deadline] { return IsApiFinish() || platform::Time::time() >= deadline; }};
    // The flag is tested again instead of the clock, so an answer that arrives just as the limit
    // passes still counts.
    if (!IsApiFinish()) {
        EndOnFault("no answer within the wait limit");
        co_return;
    }
    if (AudioSource.size() > 1 && AudioSource[1]) AudioSource[1]->Stop();
    CancelInvokeWaitNoisy();
    // Both flags are used up here. Left set, they would let the Reveal of the next throw run
    // through without a choice or an answer.
    Selected = false;
    IsApiFinish(false);
    platform::Animator* thrower = Man.empty() ? nullptr : Man[0].get();
    if (thrower) thrower->SetTrigger("Disclose");
    // Gives the disclose animation 0.375 seconds before the pair picture appears.
    co_await platform::WaitForSeconds{0.375f};
    ShowDicePair();
    // the disclose state played through once (at most a few seconds: a thrower without it does not hold)
    const double limit = platform::Time::time() + 5.0;
    co_await platform::WaitUntil{[this, limit] {
        platform::Animator* a = Man.empty() ? nullptr : Man[0].get();
        return !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f || platform::Time::time() >= limit;
    }};
    StartCoroutine(ShowResult());
}

void DozevUvoradDoubleGame::ShowDicePair() {
    // The faces are joined as text in answer order; 5 and 0 give "50", which maps to the same
    // picture 5 and sum 5 as "05".
    const auto pair = DozevUvoradDicePairOf(std::to_string(CurrentDice[0]) + std::to_string(CurrentDice[1]));
    if (!pair) return;
    if (Dice) {
        Dice->sceneObject()->SetActive(true);
        if (static_cast<size_t>(pair->picture) < DiceImage.size()) Dice->setSprite(DiceImage[pair->picture]);
    }
    ResultAudioNumber = pair->sum;
}

// DiceResult holds a pair of small dice for each field: 0 and 1 for type 0, 2 and 3 for type 1, 4
// and 5 for type 2. Entries 6 and 7 are the doubles marks of types 0 and 2. All three pairs get
// their sprites, but only the pair of the current type is shown. Dice 3 and 3 with type 2 show
// entries 4, 5 and 7 and set Multishow to 1.
void DozevUvoradDoubleGame::ShowThrowOnField() {
    auto show = [this](size_t i) {
        if (i < DiceResult.size() && DiceResult[i]) DiceResult[i]->sceneObject()->SetActive(true);
    };
    for (size_t i = 0; i < 6 && i < DiceResult.size(); ++i) {
        const int32_t face = CurrentDice[i % 2];
        if (DiceResult[i] && face >= 0 && static_cast<size_t>(face) < DiceResultImage.size())
            DiceResult[i]->setSprite(DiceResultImage[face]);
    }
    const bool doubles = CurrentDice[0] == CurrentDice[1];
    if (Type == 1) {
        show(2);
        show(3);
        // Type 1 has one fixed multiple and no separate doubles mark, so `doubles` is not
        // consulted here.
        Multishow = 2;
    } else if (Type == 0 || Type == 2) {
        Multishow = 0;
        show(Type == 0 ? 0 : 4);
        show(Type == 0 ? 1 : 5);
        if (doubles) {
            show(Type == 0 ? 6 : 7);
            Multishow = 1;
        }
    }
}

// Plays the announcement, lights the field the throw fell on, updates the history and then
// branches on Result. A win leaves the game open for collecting or NextRound; a loss zeroes the
// score and ends it.
platform::Routine DozevUvoradDoubleGame::ShowResult() {
    ResultAudios();
    co_await platform::WaitForSeconds{1.0f};
    const size_t field = static_cast<size_t>(std::clamp(Type, 0, 2));
    if (field < BetPoint.size() && BetPoint[field]) {
        // The fields are disabled at this point, so the disabled colour is the visible one. The
        // field is lit through that colour, and keptField_ holds the dark version that the win
        // branch puts back.
        keptField_ = BetPoint[field]->colors();
        keptField_.disabledColor = kDoubleGameInvisible;
        platform::ColorBlock lit = BetPoint[field]->colors();
        lit.disabledColor = kDoubleGameLit;
        BetPoint[field]->setColors(lit);
    }
    ShowThrowOnField();
    // The order matters: age the old codes, shift them, then write the new one. With a count of at
    // least 1 and a row of 5, 1, a throw of type 0 gives 2, 1, then 2, 2, 1, then 4, 2, 1, so only
    // slot 0 carries a fresh code.
    HistoryRecordStateOld();
    HistoryRecordStateSort();
    HistoryRecordState[0] = 4 + Type;
    if (HistoryRecordAnimator) HistoryRecordAnimator->SetTrigger("Enqueue");
    HistoryRecordStateSet();
    const int32_t draw = random_.Range(0, 2);
    const auto response = Response();
    if (Result == 1) {
        static const char* kTriggers[3] = {"X2", "X4", "X6"};
        // Multishow 0, 1 or 2, set by ShowThrowOnField above, selects the marker's X2, X4 or X6
        // animation.
        if (field < GoldAnimator.size() && GoldAnimator[field]) GoldAnimator[field]->SetTrigger(kTriggers[Multishow]);
        for (size_t m = 1; m < Man.size(); ++m)
            if (Man[m]) Man[m]->SetTrigger("Win");
        platform::Animator* thrower = Man.empty() ? nullptr : Man[0].get();
        if (thrower) thrower->SetTrigger(draw == 1 ? "Win2" : "Win1");
        const double limit = platform::Time::time() + 5.0;
        // Holds the win picture until the thrower is back in a waiting state, for five seconds at
        // most. The thrower is fetched anew at each check, so its disappearance during the wait
        // ends it too.
        co_await platform::WaitUntil{[this, limit] {
            platform::Animator* a = Man.empty() ? nullptr : Man[0].get();
            if (!a || platform::Time::time() >= limit) return true;
            const auto info = a->GetCurrentAnimatorStateInfo(0);
            return info.IsName("ManWait1") || info.IsName("ManWait2");
        }};
        if (Dice) Dice->sceneObject()->SetActive(false);
        for (auto& d : DiceResult)
            if (d) d->sceneObject()->SetActive(false);
        SetFieldColors(field, keptField_);
        if (field < GoldImage.size() && GoldImage[field]) GoldImage[field]->SetActive(false);
        if (field < GoldAnimator.size() && GoldAnimator[field]) GoldAnimator[field]->SetTrigger("Exit");
        if (!ResultObject.empty() && ResultObject[0])
            if (auto* banner = ResultObject[0]->GetComponent<platform::Image>(); banner && !ResultImage.empty())
                banner->setSprite(ResultImage[0]);
        for (auto& r : ResultObject)
            if (r) r->SetActive(true);
        SetHighlight(1, true);
        SetHighlight(2, true);
        // The win replaces the stake rather than adding to it: a stake of 200 with an answer of
        // 400 leaves 400, and a further double stakes all of it.
        if (response) response->TotalScore = static_cast<double>(Win);
        _SetScoreToWin.Invoke(response ? response->TotalScore : 0.0);
        SetDisplay(1, true, std::to_string(Win));
        SetDisplay(2, true, "0");
        if (ResultObject.size() > 2 && ResultObject[2])
            if (auto* counter = ResultObject[2]->GetComponent<DoubleCounter>()) counter->Value(0.0);
        // Raised only after the history was shifted. On the first throw with no history the count
        // is still 0, so HistoryRecordStateSort has nothing to move.
        ++HistoryRecordCount;
        co_await platform::WaitForSeconds{1.2f};
        OnNext.Invoke();
    } else {
        for (auto& m : Man)
            if (m) m->SetTrigger("Lose");
        if (!ResultObject.empty() && ResultObject[0])
            if (auto* banner = ResultObject[0]->GetComponent<platform::Image>(); banner && ResultImage.size() > 1)
                banner->setSprite(ResultImage[1]);
        for (auto& r : ResultObject)
            if (r) r->SetActive(true);
        SetDisplay(1, false, "0");
        SetDisplay(2, false, "0");
        co_await platform::WaitForSeconds{2.0f};
        // Activating the fade starts its timer in Fade::OnEnable. The score is zeroed directly
        // afterwards with no wait in between, so the response handed back when the timer fires
        // carries the loss.
        if (Fade) Fade->SetActive(true);
        if (response) response->TotalScore = 0;
        ++HistoryRecordCount;
        ended_ = true;
    }
}

// When doubling is not allowed, only the collect button is enabled and the score stays as it is.
void DozevUvoradDoubleGame::NextRound() {
    if (CanDouble()) {
        CanDoubleEvent.Invoke();
        StartCoroutine(NextThrow());
    } else {
        CanNotDoubleEvent.Invoke();
        SetDisplayButton(1, true);
    }
}

// Locks both buttons first so that neither can be pressed during the pause, then clears the banner
// and restarts the thrower. Leaving "ManStart" leads through PublicBefore to a new Opening and
// Reveal.
platform::Routine DozevUvoradDoubleGame::NextThrow() {
    SetDisplayButton(1, false);
    SetDisplayButton(2, false);
    SetHighlight(1, false);
    SetHighlight(2, false);
    co_await platform::WaitForSeconds{1.2f};
    OnNext.Invoke();
    if (!ResultObject.empty() && ResultObject[0]) ResultObject[0]->SetActive(false);
    // the next throw's stake is the amount just won
    const auto response = Response();
    SetDisplay(2, false, DoubleGameWhole(response ? response->TotalScore : 0.0));
    SetDisplay(1, false, "0");
    StartAnimation();
}

// Ends the game because the player collects. StartGet keeps a start animation that is still
// running from opening another choice.
void DozevUvoradDoubleGame::GetScoreStop() {
    for (size_t i = 1; i < 3 && i < ResultObject.size(); ++i) SetHighlight(i, false);
    StartGet = true;
    ended_ = true;
    _NoSelect = false;
    if (ChoosePrompt) ChoosePrompt->SetActive(false);
    // The two handles hold a coroutine only after PublicBefore has run once.
    if (openingStarted_) {
        StopCoroutine(opening_);
        StopCoroutine(blinking_);
    }
    CancelInvokeWaitNoisy();
    // One colour block, taken from the first field or a default one, goes to all fields. Normal
    // and disabled colours are both transparent, so a field stays hidden in either state.
    platform::ColorBlock hidden = BetPoint.empty() || !BetPoint[0] ? platform::ColorBlock{} : BetPoint[0]->colors();
    hidden.normalColor = kDoubleGameInvisible;
    hidden.disabledColor = kDoubleGameInvisible;
    for (auto& b : BetPoint) {
        if (!b) continue;
        b->setInteractable(false);
        b->setColors(hidden);
    }
}

// Counts the stake display down to zero and reports the response's total, but only while doubling
// is allowed.
void DozevUvoradDoubleGame::SetScoreTotalScore() {
    if (!CanDouble()) return;
    if (ResultObject.size() > 2 && ResultObject[2])
        if (auto* counter = ResultObject[2]->GetComponent<DoubleCounter>()) counter->Value(0.0);
    const auto response = Response();
    _SetScoreTotalScore.Invoke(response ? response->TotalScore : 0.0);
}

void DozevUvoradDoubleGame::CheckBetScoreZero(double value) {
    if (value == 0.0) OnNext.Invoke();
}

// The first field's block is copied to every field, so differences between the other fields'
// colours are overwritten, not just the disabled colour.
void DozevUvoradDoubleGame::ButtonAlphaZero() {
    if (BetPoint.empty() || !BetPoint[0]) return;
    platform::ColorBlock colors = BetPoint[0]->colors();
    colors.disabledColor = kDoubleGameInvisible;
    for (auto& b : BetPoint)
        if (b) b->setColors(colors);
}

// A history code is 0 for an empty slot, 1..3 for an older throw of type 0..2 and 4..6 for a fresh
// one. Subtracting 3 ages a code without losing its type: 6 becomes 3, both type 2. Codes already
// aged are left alone, so repeated calls do no harm.
void DozevUvoradDoubleGame::HistoryRecordStateOld() {
    for (auto& code : HistoryRecordState)
        if (code >= 4 && code <= 6) code -= 3;
}

void DozevUvoradDoubleGame::HistoryRecordStateSort() {
    if (HistoryRecordCount < 1) return;
    // Runs from the last slot down so that each code is copied before it is overwritten; counting
    // upwards would spread slot 0 over the whole row. The code in the last slot drops out.
    for (size_t i = kHistorySlots - 1; i >= 1; --i) HistoryRecordState[i] = HistoryRecordState[i - 1];
}

// An empty slot hides its icon. A code with no matching sprite still shows the icon, with the
// picture it had before.
void DozevUvoradDoubleGame::HistoryRecordStateSet() {
    for (size_t i = 0; i < HistoryRecordImage.size() && i < kHistorySlots; ++i) {
        platform::Image* icon = HistoryRecordImage[i].get();
        if (!icon) continue;
        const int32_t code = HistoryRecordState[i];
        icon->setEnabled(code != 0);
        if (code > 0 && static_cast<size_t>(code) < HistoryRecordSprite.size())
            icon->setSprite(HistoryRecordSprite[code]);
    }
}

// The list arrives oldest first and is reversed so that slot 0 is the newest: 0, 1, 2 becomes
// codes 6, 5, 4. An entry outside 0..2 leaves its slot unchanged but still counts. All are stored
// as fresh codes, and the aging in StartDoubleGame turns them into 1..3 before it draws the row.
void DozevUvoradDoubleGame::SetServerHistoryInformation(std::vector<int32_t> type) {
    std::reverse(type.begin(), type.end());
    HistoryRecordCount = static_cast<int32_t>(type.size());
    // a history longer than the row keeps its newest ten
    for (size_t i = 0; i < type.size() && i < kHistorySlots; ++i)
        if (type[i] >= 0 && type[i] <= 2) HistoryRecordState[i] = 4 + type[i];
}

// Mode selects the sound and Long is the size of the range to draw from. A draw from an empty
// range gives -1, and a bad index gives a null clip that PlayClip skips, so short clip lists
// result in silence.
void DozevUvoradDoubleGame::RandomSounds(int32_t Mode, int32_t Long) {
    auto pick = [this](int32_t below) { return below > 0 ? random_.Range(0, below) : -1; };
    auto at = [](const std::vector<std::shared_ptr<platform::AudioClip>>& clips, int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < clips.size() ? clips[i] : nullptr;
    };
    switch (Mode) {
        case 0:
            PlayClip(0, StartClip);
            break;
        case 1:
            PlayClip(0, DiscloseEnd);
            break;
        case 2: {
            const int32_t r = pick(std::min(Long, 5));
            if (r < 0) break;
            PlayClip(0, at(OSClip, r));
            // The clip and the pause after it share one draw, so the follow-up noise is timed to
            // the clip just started.
            StartCoroutine(LateNoisy(kDoubleGameNoisyDelays[r]));
            break;
        }
        case 3:
        case 5:
            PlayClip(0, at(WinLoseClip, pick(Long)));
            break;
        case 4:
            // The waiting noise has its own source, so Reveal can stop it without cutting off the
            // effects on source 0.
            PlayClip(1, at(WaitNoisyClip, pick(Long)));
            break;
        case 6:
            PlayClip(0, at(WinLoseClip, 3));
            break;
        default:
            break;
    }
}

platform::Routine DozevUvoradDoubleGame::LateNoisy(float delay) {
    co_await platform::WaitForSeconds{delay};
    // The draw is compared with the list's size, so a list shorter than the range sometimes plays
    // nothing.
    const int32_t r = random_.Range(0, 11);
    if (static_cast<size_t>(r) < Noisy2Clip.size()) PlayClip(0, Noisy2Clip[r]);
}

void DozevUvoradDoubleGame::WaitNoisy() {
    RandomSounds(4, 6);
}

// ShowDicePair has to run first, as it sets the number: faces 2 and 5 play clip 7.
void DozevUvoradDoubleGame::ResultAudios() {
    if (ResultAudioNumber >= 0 && static_cast<size_t>(ResultAudioNumber) < ResultClip.size())
        PlayClip(0, ResultClip[ResultAudioNumber]);
}

void DozevUvoradDoubleGame::CancelInvokeWaitNoisy() {
    CancelInvoke("WaitNoisy");
}

// ---- the fade ----

void Fade::Awake() {
    // The response is handed back before _OnFade is raised, so listeners of the latter run after
    // the slot flow has received it.
    RegisterMessage("FadeDone", [this] {
        SetRespon();
        End();
    });
}

void Fade::OnEnable() {
    Invoke("FadeDone", _Duration);
}

// Hiding the fade early cancels the timer, and then neither event is raised.
void Fade::OnDisable() {
    CancelInvoke("FadeDone");
}

void Fade::End() {
    _OnFade.Invoke();
}

void Fade::SetRespon() {
    // Reads the current response when the timer fires; without a proxy the listeners receive null.
    _DoubleGameFinish.Invoke(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr);
}

// Hides by scaling to zero, so the layout objects stay active and their components are not
// disabled.
void Fade::HideMainLayout(bool hide) {
    const float s = hide ? 0.0f : 1.0f;
    for (auto& rect : MainLayout)
        if (rect) rect->setLocalScale({s, s, s});
}

void RegisterDozevUvoradDoubleGameStates() {
    platform::StateMachineBehaviourRegistry::Register<ManAState>("ManAState");
    platform::StateMachineBehaviourRegistry::Register<ManBCState>("ManBCState");
    platform::StateMachineBehaviourRegistry::Register<HRRQueue>("HRRQueue");
}

}  // namespace SlotModule

// ---- the state callbacks ----

namespace {

// The game above the animated character (or history row); else the one on the object named "Main".
SlotModule::DozevUvoradDoubleGame* DozevUvoradMainGame(platform::Animator* animator) {
    if (animator)
        if (auto* game = animator->GetComponentInParent<SlotModule::DozevUvoradDoubleGame>(true)) return game;
    platform::SceneObject* main = platform::SceneObject::Find("Main");
    return main ? main->GetComponent<SlotModule::DozevUvoradDoubleGame>() : nullptr;
}

}  // namespace

// Remembers the game once found; until then each callback searches again.
SlotModule::DozevUvoradDoubleGame* ManAState::Game(platform::Animator* animator) {
    if (!DoubleGame) DoubleGame = DozevUvoradMainGame(animator);
    return DoubleGame.get();
}

void ManAState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    auto* game = Game(animator);
    if (!game) return;
    if (info.IsName("ManStart")) {
        game->RandomSounds(0, 0);
    } else if (info.IsName("ManADisclose")) {
        // Clears wait triggers that are still pending, which could otherwise pull the thrower out
        // of the reveal and back to waiting.
        animator->ResetTrigger("Wait1");
        animator->ResetTrigger("Wait2");
    } else if (info.IsName("ManAWin1") || info.IsName("ManAWin2")) {
        game->RandomSounds(5, 3);
    } else if (info.IsName("ManALose")) {
        game->RandomSounds(6, 0);
    }
}

void ManAState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    auto* game = Game(animator);
    if (!game) return;
    // Drawn on every exit, although only the waiting states use it, so each exit advances the
    // game's shared random stream.
    const int32_t draw = game->random().Range(0, 2);
    if (info.IsName("ManWait1") || info.IsName("ManWait2")) {
        animator->SetTrigger(draw == 1 ? "Wait2" : "Wait1");
    } else if (info.IsName("ManStart")) {
        game->RandomSounds(2, 5);
        // This is the link that opens the bet choice: without a "ManStart" state on the thrower,
        // StartAnimation would not lead to an Opening.
        game->PublicBefore();
        animator->SetTrigger("Wait1");
    } else if (info.IsName("ManWin")) {
        animator->SetTrigger("Wait1");
    }
}

// Drops pending wait triggers so that the losing pose is not cut short by them.
void ManBCState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    if (!info.IsName("ManLose")) return;
    animator->ResetTrigger("Wait1");
    animator->ResetTrigger("Wait2");
}

void ManBCState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    if (!info.IsName("ManWait1") && !info.IsName("ManWait2")) return;
    auto* game = DozevUvoradMainGame(animator);
    // Without a game there is no random stream, and the character falls back to "Wait1".
    const int32_t draw = game ? game->random().Range(0, 2) : 0;
    animator->SetTrigger(draw == 1 ? "Wait2" : "Wait1");
}

void HRRQueue::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    if (!DoubleGame) DoubleGame = DozevUvoradMainGame(animator);
    // Redraws the icons when the row's animation enters this state, in addition to the direct
    // refresh in ShowResult.
    if (DoubleGame && info.IsName("HRREnqueue")) DoubleGame->HistoryRecordStateSet();
}
