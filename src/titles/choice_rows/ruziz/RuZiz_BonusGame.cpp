/*
 * Plays the pick bonus from the first counter to the prize. Most steps read the current answer
 * from GameProxy at the moment they run, so the answer to a pick must be stored there before its
 * reveal starts. An item's coroutine fires an animator trigger and waits for the "EffectStop"
 * event, while the board's coroutines wait for the items under the same time limit. The board
 * keeps items and buttons in two lists matched by index, and an enabled button marks an item that
 * is still covered. A saved game takes another way in and restores the faces and counters
 * directly.
 */
#include "titles/choice_rows/ruziz/RuZiz_BonusGame.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "titles/TitleAmounts.h"

namespace {

using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

// Looked up anew on each call and null when there is no proxy, so each caller has to test the
// result.
BonusResponse RuZizBonusResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
}

// The deadline is fixed when this is called, so call it directly in the co_await. When the time
// runs out the coroutine goes on as if the animation had ended, so a missing animator cannot hold
// up the bonus; the caller cannot tell the two cases apart.
platform::WaitUntil RuZizBonusWait(std::function<bool()> done) {
    const double limit = platform::Time::time() + kRuZizBonusWaitLimit;
    return platform::WaitUntil{[done = std::move(done), limit] { return done() || platform::Time::time() >= limit; }};
}

void RuZizBonusShow(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// A whole number of a reconnect record's member (a fraction cut to its whole part); nullopt when absent,
// null, not a number or beyond 64 bits.
std::optional<int64_t> RuZizBonusNumber(const platform::Json& o, const char* key) {
    if (!o.is_object()) return std::nullopt;
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return std::nullopt;
    // a fraction is cut toward zero
    const std::optional<double> fraction = AnswerValue::Of<double>(*it);
    // Only a true fraction takes the way through double: 2.7 becomes 2. Whole numbers are read as
    // 64-bit integers, because a double would lose digits above 2^53.
    if (fraction && *fraction != std::trunc(*fraction)) return AnswerValue::Whole(*fraction);
    return AnswerValue::Of<int64_t>(*it);
}

}  // namespace

// The table's keys are text, so the id is written out before comparing. The first match wins, and
// an unknown id gives 0 and with it a score of 0.
int32_t RuZiz_BonusGameDataParameter::Magnification(int32_t id) const {
    const std::string key = std::to_string(id);
    for (const auto& m : magnificationArray)
        if (m.key == key) return m.magnification;
    return 0;
}

// ---- the item ----

RuZiz_BonusGameItem::RuZiz_BonusGameItem() {
    RegisterMessage("EffectStop", [this] { EffectStop(); });
}

// Inactive children are searched too, because the score is written while its root may still be
// hidden.
platform::Text* RuZiz_BonusGameItem::ScoreText() const {
    if (!_ScoreTextRoot) return nullptr;
    auto texts = _ScoreTextRoot->GetComponentsInChildren<platform::Text>(true);
    return texts.empty() ? nullptr : texts.front();
}

// Ids 9, 1 and 0 have faces of their own and all other ids show the score. The same three ids are
// tested in SelectRoutine, ReconnectItem and NonSelectRoutine, so a new special id has to be added
// in each.
void RuZiz_BonusGameItem::ShowFace(int32_t id) {
    if (id == 9)
        RuZizBonusShow(_TimeAddTextRoot, true);
    else if (id == 1)
        RuZizBonusShow(_TotalWin2Root, true);
    else if (id == 0)
        RuZizBonusShow(_TotalWin5Root, true);
    else
        RuZizBonusShow(_ScoreTextRoot, true);
}

void RuZiz_BonusGameItem::PlaySelect() {
    StartCoroutine(SelectRoutine());
}

platform::Routine RuZiz_BonusGameItem::SelectRoutine() {
    BonusResponse response = RuZizBonusResponse();
    const int32_t id = response ? response->BonusChooseData.Id : 0;
    const int64_t win = response ? response->BonusChooseData.Win : 0;
    // One branch is a temporary, so the expression yields a copy whose life the reference extends
    // to the end of the coroutine. Without a player the clips are empty and no sound is played.
    const auto& data = _BonusGamePlayer ? _BonusGamePlayer->BonusGameDataParameter() : RuZiz_BonusGameDataParameter{};
    const bool special = id == 9 || id == 1 || id == 0;
    if (_Audio) {
        const auto& clip = special ? data._AudioSelectMultipy : data._AudioSelect;
        if (clip) _Audio->PlayOneShot(clip);
    }
    // The amount is written before ShowFace turns its root on, so no old text is seen.
    if (!special)
        if (platform::Text* text = ScoreText()) text->setText(std::to_string(win));
    ShowFace(id);
    if (_Animator) _Animator->SetTrigger("Select");
    // _OnStop follows in either case, on the animation's end or on the time limit, so the round
    // moves on.
    co_await RuZizBonusWait([this] { return _EffectStop; });
    _OnStop.Invoke();
}

void RuZiz_BonusGameItem::PlayNonSelect() {
    StartCoroutine(NonSelectRoutine());
}

platform::Routine RuZiz_BonusGameItem::NonSelectRoutine() {
    if (_Animator) _Animator->SetTrigger("NonSelect");
    // Plays whatever clip the source holds; for the special faces the board has set it just
    // before.
    if (_Audio) _Audio->Play();
    co_await RuZizBonusWait([this] { return _EffectStop; });
    // Takes this item off the count that the board's NonSelectRoutine raised for it and is waiting
    // on.
    if (_BonusGamePlayer) --_BonusGamePlayer->_NonSelectPlayerCount;
}

// Restores a picked item without sound, waiting or _OnStop, so a rebuilt board does not trigger
// the steps that follow a live pick.
void RuZiz_BonusGameItem::ReconnectItem(int32_t id, double score) {
    if (id != 9 && id != 1 && id != 0)
        if (platform::Text* text = ScoreText()) ShowTitleAmount(*text, score);
    ShowFace(id);
    if (_Animator) _Animator->SetTrigger("Select");
}

// ---- the board ----

void RuZiz_BonusGamePlayer::Awake() {
    Collect();
}

// The lists are cleared first, so this can run again. A button is added for each item even when it
// is null, which keeps both lists matched by index.
void RuZiz_BonusGamePlayer::Collect() {
    _ListRuZiz_BonusGameItem.clear();
    _ListItemButton.clear();
    if (_BonusItemRoot) {
        for (auto* item : _BonusItemRoot->GetComponentsInChildren<RuZiz_BonusGameItem>(true)) {
            _ListRuZiz_BonusGameItem.emplace_back(item);
            _ListItemButton.emplace_back(item->GetComponent<platform::Button>());
        }
    }
    auto textBelow = [](platform::SceneObject* o) -> platform::Text* {
        if (!o) return nullptr;
        auto texts = o->GetComponentsInChildren<platform::Text>(true);
        return texts.empty() ? nullptr : texts.front();
    };
    PlayCountText = textBelow(_BonusGameLayoutInfo.PlayCount());
    MultiplyText = textBelow(_BonusGameLayoutInfo.MultiplyNum());
    if (platform::SceneObject* m = _BonusGameLayoutInfo.MultiplyNum()) {
        auto animators = m->GetComponentsInChildren<platform::Animator>(true);
        MultiplyTextAnimator = animators.empty() ? nullptr : animators.front();
    }
}

void RuZiz_BonusGamePlayer::PlaySelectObj() {
    StartCoroutine(SelectRoutine());
}

// The pick is taken off at once, before the reveal: 3 becomes 2 as the item starts to turn. An
// index outside the list plays nothing, yet the pick still counts and the stop event still fires.
platform::Routine RuZiz_BonusGamePlayer::SelectRoutine() {
    // Cleared before the item starts; a flag left from the last pick would end the wait below at
    // once.
    _SelectObjEffectStop = false;
    PlayCountAlter(_CurrectPlayCount - 1);
    if (_selectItemIndex >= 0 && static_cast<size_t>(_selectItemIndex) < _ListRuZiz_BonusGameItem.size()) {
        if (auto& item = _ListRuZiz_BonusGameItem[static_cast<size_t>(_selectItemIndex)]) item->PlaySelect();
    }
    co_await RuZizBonusWait([this] { return _SelectObjEffectStop; });
    _SelectObjEffectOnStop.Invoke();
}

// The field, the text and the event change together here, so count changes should go through this
// method.
void RuZiz_BonusGamePlayer::PlayCountAlter(int32_t AfterReduceCount) {
    _CurrectPlayCount = AfterReduceCount;
    if (PlayCountText) PlayCountText->setText(std::to_string(AfterReduceCount));
    _PlayCountAlter.Invoke(AfterReduceCount);
}

// Sets the count to the answer's Times and does not add to it, so calling it twice for one answer
// does no harm to the number.
void RuZiz_BonusGamePlayer::PlayCountAdd() {
    BonusResponse r = RuZizBonusResponse();
    if (!r) return;
    PlayCountAlter(r->BonusChooseData.Times);
}

// Like the count, the multiplier is replaced by the answer's value and not multiplied here.
void RuZiz_BonusGamePlayer::MultiplyTextAdd() {
    BonusResponse r = RuZizBonusResponse();
    if (!r) return;
    if (MultiplyText) MultiplyText->setText(std::to_string(r->BonusChooseData.Multi));
    if (MultiplyTextAnimator) MultiplyTextAnimator->SetTrigger("Play");
}

// Changes no number itself. It only chooses which animation event to raise, and for ordinary ids
// it raises none.
void RuZiz_BonusGamePlayer::PlayCountAndMultiplyAlter() {
    BonusResponse r = RuZizBonusResponse();
    if (!r) return;
    const int32_t id = r->BonusChooseData.Id;
    if (id == 0 || id == 1)
        _PlayMultiplyAddAnimationPlay.Invoke();
    else if (id == 9)
        _PlayCountAddAnimationPlay.Invoke();
}

// Touches only the interactable flag. The enabled flag stays as it is, because NonSelectRoutine
// and AutoChoose read it as the mark of a covered item.
void RuZiz_BonusGamePlayer::ButtonInteractable(bool Bool) {
    for (auto& b : _ListItemButton)
        if (b) b->setInteractable(Bool);
}

// Does nothing until the answer says the game has ended. The remaining ids are copied and moved
// into the coroutine, which keeps its own list if the stored answer changes meanwhile.
void RuZiz_BonusGamePlayer::NonSelectPlayer() {
    BonusResponse r = RuZizBonusResponse();
    if (!r || r->BonusChooseData.Exit <= 0) return;
    std::vector<int32_t> remain = r->BonusChooseData.RemainId.value_or(std::vector<int32_t>{});
    nonSelect_ = StartCoroutine(NonSelectRoutine(std::move(remain)));
}

platform::Routine RuZiz_BonusGamePlayer::NonSelectRoutine(std::vector<int32_t> remain) {
    BonusResponse r = RuZizBonusResponse();
    const double bet = r ? r->Bet : 0;
    size_t k = 0;
    for (size_t i = 0; i < _ListItemButton.size() && i < _ListRuZiz_BonusGameItem.size(); ++i) {
        const auto& button = _ListItemButton[i];
        auto& item = _ListRuZiz_BonusGameItem[i];
        if (!button || !button->enabled() || !item) continue;
        // more covered items than the answer names are left covered
        if (k >= remain.size()) break;
        // `k` advances only on covered items. With items 0 and 2 picked and remaining ids 4, 9, 1,
        // the 4 goes to item 1, the 9 to item 3 and the 1 to item 4.
        const int32_t id = remain[k++];
        auto tint = [this](const platform::Ref<platform::SceneObject>& face) {
            if (!face) return;
            for (auto* t : face->GetComponentsInChildren<platform::Text>(true)) t->setColor(_NonSelectTextMaterial);
        };
        if (id == 1 || id == 9 || id == 0) {
            const auto& face = id == 1 ? item->_TotalWin2Root : id == 9 ? item->_TimeAddTextRoot : item->_TotalWin5Root;
            tint(face);
            if (item->_Audio) {
                // The clip and volume must be set before PlayNonSelect below, which plays the
                // source as it stands.
                item->_Audio->setClip(_BonusGameDataParameter._AudioSelectMultipy);
                item->_Audio->setVolume(_NonSelectItemAudioVolume);
            }
            RuZizBonusShow(face, true);
        } else {
            tint(item->_ScoreTextRoot);
            // The amount is cut to its whole part: a bet of 2.5 with magnification 3 gives 7.5 and
            // shows 7. A product that does not fit shows 0.
            const int64_t score =
                AnswerValue::Whole(bet * static_cast<double>(_BonusGameDataParameter.Magnification(id))).value_or(0);
            if (platform::Text* text = item->ScoreText()) text->setText(std::to_string(score));
            RuZizBonusShow(item->_ScoreTextRoot, true);
            RuZizBonusShow(item->_ItemImageRoot, false);
        }
        // Counted before the item starts, since the item takes itself off again when its reveal
        // ends.
        ++_NonSelectPlayerCount;
        item->PlayNonSelect();
    }
    co_await RuZizBonusWait([this] { return _NonSelectPlayerCount <= 0; });
    // Reset even after a timeout, so items that never reported do not carry over into the next
    // wait.
    _NonSelectPlayerCount = 0;
}

// Only ever raises the total: 100 with a TotalWin of 250 becomes 250, and with a TotalWin of 80 it
// stays 100. The shared response itself is changed.
void RuZiz_BonusGamePlayer::CheckTotalScore(const BonusResponse& BGResponse) {
    if (BGResponse && BGResponse->TotalScore < static_cast<double>(BGResponse->BonusChooseData.TotalWin))
        BGResponse->TotalScore = static_cast<double>(BGResponse->BonusChooseData.TotalWin);
}

// Invokes the button's own click event, so an automatic pick runs the same listeners as a pressed
// one. With no covered item left it returns before drawing a number.
void RuZiz_BonusGamePlayer::AutoChoose() {
    std::vector<platform::Button*> open;
    for (auto& b : _ListItemButton)
        if (b && b->enabled()) open.push_back(b.get());
    if (open.empty()) return;
    open[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(open.size())))]->onClick().Invoke();
}

// Collect must have filled the lists first. Position i of "selectedItemList" belongs to item i of
// the board, and a negative or unreadable entry leaves that item covered.
void RuZiz_BonusGamePlayer::ReconnectInit(const platform::Json& lastRoll) {
    if (!lastRoll.is_object()) return;
    const double bet = static_cast<double>(RuZizBonusNumber(lastRoll, "bet").value_or(0));
    double sum = 0;
    auto record = lastRoll.find("symbolRecord");
    if (record != lastRoll.end() && record->is_object()) {
        auto bg = record->find("bg");
        if (bg != record->end() && bg->is_object()) {
            auto list = bg->find("selectedItemList");
            if (list != bg->end() && list->is_array()) {
                for (size_t i = 0; i < list->size() && i < _ListRuZiz_BonusGameItem.size(); ++i) {
                    const auto& v = (*list)[i];
                    // an id beyond 32 bits is no item
                    const std::optional<int32_t> picked = v.is_number() ? AnswerValue::Of<int32_t>(v) : std::nullopt;
                    if (!picked || *picked < 0) continue;
                    const int32_t id = *picked;
                    DataSetting setting;
                    for (const auto& s : _dataSettings)
                        if (s.Id == id) {
                            setting = s;
                            break;
                        }
                    // A bet of 20 and ScoreTimes of 5 give 100, which is shown on the item and
                    // added to the sum reported at the end.
                    const double score = bet * setting.ScoreTimes;
                    if (auto& item = _ListRuZiz_BonusGameItem[i]) item->ReconnectItem(setting.Id, score);
                    // Disabling the button marks the item as opened, which keeps it out of
                    // AutoChoose and the final reveal.
                    if (i < _ListItemButton.size() && _ListItemButton[i]) _ListItemButton[i]->setEnabled(false);
                    sum += score;
                }
            }
        }
    }
    auto script = lastRoll.find("bg_script");
    if (script == lastRoll.end() || !script->is_object()) return;
    // Only positive stored values are taken over; a missing or zero count leaves the current one
    // as it was.
    if (auto times = AnswerValue::Read<int32_t>(*script, "times"); times && *times > 0) PlayCountAlter(*times);
    if (auto multi = RuZizBonusNumber(*script, "multi"); multi && *multi > 0 && MultiplyText)
        MultiplyText->setText(std::to_string(*multi));
    _OnReconnectWin.Invoke(sum);
}

// ---- the start, the total, the prize ----

void RuZiz_BonusGameInit::Init(const BonusResponse& Bresponse) {
    if (!Bresponse) return;
    _InitBet.Invoke(Bresponse->Bet);
    // A total that is already positive is kept and not replaced by the answer's. The negated test
    // also treats NaN as not set.
    if (!(_totalWin > 0)) _totalWin = Bresponse->TotalScore;
    _InitTotalWin.Invoke(AnswerValue::Whole(_totalWin).value_or(0));
    _InitPlayCount.Invoke(_StartPlayCount);
    _InitTimer.Invoke();
    if (BGM_AudioClip && BonusGamePlayer && BonusGamePlayer->BonusGameDataParameter()._AudioBGM) {
        BGM_AudioClip->setClip(BonusGamePlayer->BonusGameDataParameter()._AudioBGM);
        BGM_AudioClip->setLoop(true);
        BGM_AudioClip->Play();
    }
}

void RuZiz_BonusGameTotalScoreCheck::CheckTotalScore(const BonusResponse& BGResponse) {
    if (BGResponse && BGResponse->TotalScore < static_cast<double>(BGResponse->BonusChooseData.TotalWin))
        BGResponse->TotalScore = static_cast<double>(BGResponse->BonusChooseData.TotalWin);
    // Raised for a null response as well, so listeners have to expect one.
    _OnCheckStop.Invoke(BGResponse);
}

// Each part is cut before adding: 100.9, 50.5 and a TotalWin of 30 give 100 + 50 + 30 = 180. Win
// stands in only when TotalWin is not positive.
int64_t RuZiz_BonusPayResultPlayer::Prize(double mainTotal, double mainCurrent, const ChooseResult& choose) {
    const int64_t bonus = choose.TotalWin > 0 ? choose.TotalWin : choose.Win;
    // summed as fractions, then cut whole: a sum past the whole amounts a double counts (1e300, 2^53) is no prize
    const std::optional<double> spin = AnswerValue::Sum(std::trunc(mainTotal), std::trunc(mainCurrent));
    const std::optional<double> sum = spin ? AnswerValue::Sum(*spin, static_cast<double>(bonus)) : std::nullopt;
    return sum ? AnswerValue::Whole(*sum).value_or(0) : 0;
}

// Needs _GameResponse to be set beforehand; without it nothing is paid and _OnStop is not raised.
void RuZiz_BonusPayResultPlayer::Play() {
    if (!_GameResponse) {
        Debug::LogWarning("RuZiz_BonusPayResultPlayer: no bonus response to pay");
        return;
    }
    const ChooseResult& choose = _GameResponse->BonusChooseData;
    if (BonusResponse stored = RuZizBonusResponse()) stored->TotalScore = static_cast<double>(choose.TotalWin);
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> main =
        GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    // A missing main response counts as zero, so the prize is then the bonus alone.
    const int64_t prize = Prize(main ? main->TotalScore : 0, main ? main->CurrentScore : 0, choose);
    // The same prize goes out first as an integer and then as a double, and _OnStop comes last so
    // that listeners have the amount before the bonus closes.
    _OnWinPrize.Invoke(prize);
    _OnDoubleWinPrize.Invoke(static_cast<double>(prize));
    _OnStop.Invoke(_GameResponse);
}
