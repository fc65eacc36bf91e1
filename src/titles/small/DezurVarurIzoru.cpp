/*
 * Turns server answers and player picks into sprites, animator triggers and events for three
 * bonuses, each reading its JSON through the same lookup helper. The door bonus needs SetResult
 * before DoorOpen, HeadShine and PlayResultAudio; SetNextLevelData then fills the next heads and
 * advances the level number, and SetCurrentLevelData moves the cached level after it. The click
 * bonus needs its response before Show, which picks the win or out trigger from it. The train's
 * Play starts a coroutine that waits for SetTrainData and SetIndex in either order, rearranges the
 * data around the chosen train and then drops diamonds step by step.
 */
#include "titles/small/DezurVarurIzoru.h"

#include <algorithm>
#include <numeric>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace {

// A missing key, a JSON null and a non-object parent all give nullptr, so callers can descend key
// by key with one check per step. The result points into `object` and is valid only while that
// document lives.
const platform::Json* DezurLevel(const platform::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Fisher-Yates from the back: slot i - 1 swaps with a random slot of 0 .. i - 1, itself included.
// Range must exclude its upper bound here, or the first pass would read past the end.
template <class T>
void DezurShuffle(std::vector<T>& list) {
    for (size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(i)))]);
}

}  // namespace

// ---- HeadItem ----

void HeadItem::Start() {
    if (!_animator) _animator = GetComponent<platform::Animator>();
}

// A count below 1 marks the head as the exit: the exit text replaces the multiplier text.
// _OnScoreTimes gets the raw count in both cases.
void HeadItem::SetData(int32_t result, std::shared_ptr<platform::Sprite> lightImage,
                       std::shared_ptr<platform::Sprite> normalImage, int32_t scoreTimes) {
    _result = result;
    _scoreTimes = scoreTimes;
    if (_headImage) _headImage->setSprite(std::move(normalImage));
    if (_shineImage) _shineImage->setSprite(std::move(lightImage));
    const bool exit = scoreTimes < 1;
    if (_exitText) _exitText->SetActive(exit);
    if (_scoreTimesText) _scoreTimesText->SetActive(!exit);
    _OnScoreTimes.Invoke(scoreTimes);
}

bool HeadItem::CheckShine(int32_t result) {
    if (_result != result) return false;
    if (_animator) _animator->setEnabled(true);
    return true;
}

// ---- EgpytBG2ItemController ----

EgpytBG2ItemController::ItemAndLevel* EgpytBG2ItemController::Current() {
    // The cached level wins over the number. After SetNextLevelData the two differ: _currentLevel
    // is already the new level, while doors, heads and audio still work on the cached old one
    // until SetCurrentLevelData. With no cache the level is searched by its Level value.
    if (_currentItemAndLevel) return _currentItemAndLevel;
    for (auto& level : _itemAndLevels)
        if (level.Level == _currentLevel) return &level;
    return nullptr;
}

void EgpytBG2ItemController::ShowWinPrize() {
    if (_winPrize > 0) _OnWinPrize.Invoke(_winPrize);
    _winPrize = -1;
}

std::vector<std::shared_ptr<platform::Sprite>> EgpytBG2ItemController::DoorPictures(
    const std::vector<ImageAndIndex>& doorItems, int32_t result, size_t doors, int32_t targetIndex,
    const std::vector<size_t>& others) {
    std::vector<std::shared_ptr<platform::Sprite>> pictures(doors);
    auto prize = std::find_if(doorItems.begin(), doorItems.end(),
                              [result](const ImageAndIndex& i) { return i.ResultIndex == result; });
    if (targetIndex >= 0 && static_cast<size_t>(targetIndex) < doors && prize != doorItems.end())
        pictures[static_cast<size_t>(targetIndex)] = prize->LightImage;
    // The prize is left out by address, not by ResultIndex, so a second item with the same index
    // still counts as a remaining picture. Without a prize, all items remain.
    std::vector<const ImageAndIndex*> remaining;
    for (const auto& item : doorItems)
        if (prize == doorItems.end() || &item != &*prize) remaining.push_back(&item);
    for (size_t i = 0; i < others.size(); ++i) {
        if (remaining.empty() || others[i] >= doors) continue;
        pictures[others[i]] = remaining[std::min(i, remaining.size() - 1)]->DarkImage;
    }
    return pictures;
}

// The door order is shuffled here and not in DoorPictures, which therefore gives the same answer
// for the same input. With a negative targetIndex no door gets the light picture and each animator
// gets NotSelect.
void EgpytBG2ItemController::DoorOpen(int32_t targetIndex) {
    _OnDoorStartOpen.Invoke();
    ItemAndLevel* level = Current();
    if (!level) return;
    const size_t doors = level->CurrentBottles.size();
    std::vector<size_t> others;
    for (size_t i = 0; i < doors; ++i)
        if (static_cast<int32_t>(i) != targetIndex) others.push_back(i);
    DezurShuffle(others);
    const auto pictures = DoorPictures(level->DoorItems, _result, doors, targetIndex, others);
    for (size_t i = 0; i < doors; ++i)
        if (level->CurrentBottles[i] && pictures[i]) level->CurrentBottles[i]->setSprite(pictures[i]);
    for (size_t i = 0; i < level->DoorsAnimator.size(); ++i)
        if (level->DoorsAnimator[i])
            level->DoorsAnimator[i]->SetTrigger(static_cast<int32_t>(i) == targetIndex ? "Select" : "NotSelect");
}

void EgpytBG2ItemController::DoorClose() {
    if (ItemAndLevel* level = Current())
        for (auto& door : level->DoorsAnimator)
            if (door) door->SetTrigger("Close");
}

void EgpytBG2ItemController::DoorEnable() {
    if (ItemAndLevel* level = Current())
        for (auto& door : level->DoorsAnimator)
            if (door) door->setEnabled(true);
}

void EgpytBG2ItemController::HeadShine() {
    if (ItemAndLevel* level = Current())
        for (auto& head : level->CurrentHeadItems)
            if (head) head->CheckShine(_result);
}

void EgpytBG2ItemController::PlayResultAudio() {
    ItemAndLevel* level = Current();
    if (!level || level->ResultAudioKeys.empty()) return;
    if (_result >= 0 && static_cast<size_t>(_result) < level->ResultAudioKeys.size())
        _OnResultAudioKey.Invoke(level->ResultAudioKeys[static_cast<size_t>(_result)]);
}

// Head i takes image i, and the last image repeats when heads outnumber images; a missing score
// count does not repeat but becomes 0, the exit. With 4 heads, 3 images and 3 counts, head 3 shows
// image 2 as an exit.
void EgpytBG2ItemController::FillHeads(std::vector<platform::Ref<HeadItem>>& heads, const ItemAndLevel& from) {
    for (size_t i = 0; i < heads.size(); ++i) {
        if (!heads[i] || from.HeadItems.empty()) continue;
        const ImageAndIndex& image = from.HeadItems[std::min(i, from.HeadItems.size() - 1)];
        const int32_t times = i < from.ScoreTimes.size() ? from.ScoreTimes[i] : 0;
        heads[i]->SetData(image.ResultIndex, image.LightImage, image.DarkImage, times);
    }
}

// Searches by number rather than through Current(), which would hand back the old cached level. An
// unknown level leaves panels and cache untouched and fires no event.
void EgpytBG2ItemController::SetCurrentLevelData() {
    auto level = std::find_if(_itemAndLevels.begin(), _itemAndLevels.end(),
                              [this](const ItemAndLevel& l) { return l.Level == _currentLevel; });
    if (level == _itemAndLevels.end()) return;
    FillHeads(level->CurrentHeadItems, *level);
    // Compares the level number with the list size, so the Level values must run 0 .. size - 1:
    // with 4 entries, level 3 is the final one.
    const bool last = _currentLevel >= static_cast<int32_t>(_itemAndLevels.size()) - 1;
    if (_currentFinalPanel) _currentFinalPanel->SetActive(last);
    if (_currentNormalPanel) _currentNormalPanel->SetActive(!last);
    // A raw pointer into _itemAndLevels: the vector must not grow or be reassigned while it is
    // held. It is set before the event so that listeners already work on this level.
    _currentItemAndLevel = &*level;
    _OnSetCurrentDataEnd.Invoke();
}

void EgpytBG2ItemController::SetNextLevelData() {
    const int32_t next = _currentLevel + 1;
    auto level = std::find_if(_itemAndLevels.begin(), _itemAndLevels.end(),
                              [next](const ItemAndLevel& l) { return l.Level == next; });
    if (level == _itemAndLevels.end()) return;
    if (ItemAndLevel* current = Current()) FillHeads(current->NextHeadItems, *level);
    const bool last = next >= static_cast<int32_t>(_itemAndLevels.size()) - 1;
    if (_nextFinalPanel) _nextFinalPanel->SetActive(last);
    if (_nextNormalPanel) _nextNormalPanel->SetActive(!last);
    // Must follow the Current() call above: with no cached level, Current() searches by this
    // number and would return the next level instead of the one being left.
    _currentLevel = next;
    _OnSetNextDataEnd.Invoke();
}

// Restores the level one below the server's scene number: clientScene 2 gives _currentLevel 1, and
// a SetNextLevelData call then moves to level 2. A missing scene gives -2. An answer without
// symbolRecord.bg changes nothing.
void EgpytBG2ItemController::InitState(const platform::Json& lastRoll) {
    const platform::Json* record = DezurLevel(lastRoll, "symbolRecord");
    const platform::Json* bg = record ? DezurLevel(*record, "bg") : nullptr;
    if (!bg) return;
    const platform::Json* scene = DezurLevel(*bg, "clientScene");
    // a scene number beyond 32 bits is no scene, as a missing one
    const int32_t level = scene && scene->is_number() ? AnswerValue::Of<int32_t>(*scene).value_or(-1) : -1;
    // INT32_MIN is caught apart because subtracting 1 from it would overflow.
    _currentLevel = level == INT32_MIN ? -2 : level - 1;
    _currentItemAndLevel = nullptr;
}

// ---- VarurIzoruClickController ----

int32_t VarurIzoruClickController::OtherItem(int32_t count, int32_t index) {
    // with one item (or none besides `index`) there is no other item to draw
    const bool indexInside = index >= 0 && index < count;
    if (count - (indexInside ? 1 : 0) < 1) return -1;
    // Draws from the positions without `index`, then shifts those at or above it up by one, which
    // keeps the draw uniform. With count 3 and index 1 the draw is 0 or 1, and 1 becomes 2.
    int32_t other = platform::Random::Range(0, count - (indexInside ? 1 : 0));
    if (indexInside && other >= index) other += 1;
    return other;
}

// _onTrigger reports each non-empty trigger, even when the item has no animator or lies out of
// range, so an observer needs no wired scene.
void VarurIzoruClickController::Fire(int32_t item, const std::string& trigger) {
    if (trigger.empty()) return;
    if (item >= 0 && static_cast<size_t>(item) < _animators.size() && _animators[static_cast<size_t>(item)])
        _animators[static_cast<size_t>(item)]->SetTrigger(trigger);
    if (_onTrigger) _onTrigger(item, trigger);
}

void VarurIzoruClickController::SetEffectName() {
    if (!_response) return;
    const int32_t r = _response->BonusChooseData.Result;
    if (r >= 0 && static_cast<size_t>(r) < _effectNames.size())
        _settingEffectName.Invoke(_effectNames[static_cast<size_t>(r)]);
}

void VarurIzoruClickController::GotScore() {
    if (_response) _gotScore.Invoke(static_cast<double>(_response->BonusChooseData.Win));
}

// The resets go out first, so the item drawn for _normalKey gets that trigger after its reset and
// not before. The loop spares _SelectIndex, which Show() also passes as `index`.
void VarurIzoruClickController::Show(int32_t index) {
    const auto count = static_cast<int32_t>(_animators.size());
    for (int32_t i = 0; i < count; ++i)
        if (i != _SelectIndex) Fire(i, _ResetKey);
    // _checkWin chooses the sign of the end: a win of 0, or else an Exit of 1. Without a response
    // the item counts as won.
    const bool out =
        _response && (_checkWin ? _response->BonusChooseData.Win == 0 : _response->BonusChooseData.Exit == 1);
    if (out) {
        Fire(index, _outKey);
    } else {
        Fire(index, _winKey);
        if (!_normalKey.empty()) {
            const int32_t other = OtherItem(count, index);
            if (other >= 0) Fire(other, _normalKey);
        }
    }
    _OnShow.Invoke();
}

// Replays the picks already made: an entry of exactly 1 is closed, and anything else, a non-number
// included, stays open. The list [1, 0] fires the close trigger on item 0 and invokes the two
// switches with false and true.
void VarurIzoruClickController::InitState(const platform::Json& lastRoll) {
    const platform::Json* record = DezurLevel(lastRoll, "symbolRecord");
    const platform::Json* bg = record ? DezurLevel(*record, "bg") : nullptr;
    const platform::Json* list = bg ? DezurLevel(*bg, "selectedItemList") : nullptr;
    if (!list || !list->is_array()) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const bool closed = (*list)[i].is_number() && AnswerValue::Of<int32_t>((*list)[i]) == 1;
        if (closed) Fire(static_cast<int32_t>(i), _CloseKey);
        if (i < _ButtonEnabled.size() && _ButtonEnabled[i]) _ButtonEnabled[i]->Invoke(!closed);
    }
}

// ---- VarurIzoruTrainDaimondController ----

std::optional<VarurIzoruTrainDaimondController::TrainData> VarurIzoruTrainDaimondController::ParseTrainData(
    const std::string& data) {
    const platform::Json parsed = platform::Json::parse(data, nullptr, false);
    const platform::Json* level = parsed.is_discarded() ? nullptr : DezurLevel(parsed, "bg_script");
    if (!level || !level->is_object()) return std::nullopt;
    // Both wrappers are optional and peeled in this order, so the data may sit in
    // bg_script.sp.game2, bg_script.game2, bg_script.sp or bg_script itself.
    if (const platform::Json* sp = DezurLevel(*level, "sp"); sp && sp->is_object()) level = sp;
    if (const platform::Json* game2 = DezurLevel(*level, "game2"); game2 && game2->is_object()) level = game2;
    TrainData out;
    // a number beyond 32 bits refuses the train's data (logged): the places are steps and cells
    if (const platform::Json* multi = DezurLevel(*level, "multi"); multi && multi->is_array()) {
        std::optional<std::vector<int32_t>> read = AnswerValue::Numbers<int32_t>(*multi, 0);
        if (!read) {
            Debug::LogError("VarurIzoruTrainDaimondController: \"multi\" holds a number beyond 32 bits");
            return std::nullopt;
        }
        out.Multi = std::move(*read);
    }
    if (const platform::Json* path = DezurLevel(*level, "path"); path && path->is_array())
        for (const auto& p : *path) {
            Path one;
            if (p.is_array()) {
                std::optional<std::vector<int32_t>> read = AnswerValue::Numbers<int32_t>(p, 0);
                if (!read) {
                    Debug::LogError("VarurIzoruTrainDaimondController: \"path\" holds a number beyond 32 bits");
                    return std::nullopt;
                }
                one.PathData = std::move(*read);
            }
            out.Path.push_back(std::move(one));
        }
    if (const platform::Json* worth = DezurLevel(*level, "worth"); worth && worth->is_number())
        out.Worth = AnswerValue::Of<double>(*worth).value_or(0) / 100.0;
    return out;
}

VarurIzoruTrainDaimondController::TrainData VarurIzoruTrainDaimondController::Arrange(const TrainData& server,
                                                                                      int32_t index) {
    TrainData out;
    out.Worth = server.Worth;
    const size_t trains = std::max(server.Multi.size(), server.Path.size());
    std::vector<size_t> order(trains);
    // train `index` shows entry 0; the others, in order, entries 1, 2, ...
    size_t next = 1;
    for (size_t t = 0; t < trains; ++t) order[t] = static_cast<int32_t>(t) == index ? 0 : next++;
    if (index < 0 || static_cast<size_t>(index) >= trains) std::iota(order.begin(), order.end(), 0);
    for (size_t t = 0; t < trains; ++t) {
        const size_t from = std::min(order[t], trains - 1);
        // The shorter of the two lists is filled up, with the neutral multiplier 1 or with an
        // empty path that drops no diamonds.
        out.Multi.push_back(from < server.Multi.size() ? server.Multi[from] : 1);
        out.Path.push_back(from < server.Path.size() ? server.Path[from] : Path{});
    }
    return out;
}

// Data that cannot be parsed still counts as arrived: the train then runs with empty data instead
// of waiting for the limit.
void VarurIzoruTrainDaimondController::SetTrainData(const std::string& data) {
    _trainData = {};
    if (auto parsed = ParseTrainData(data)) _trainData = std::move(*parsed);
    _gotTrainData = true;
}

void VarurIzoruTrainDaimondController::Play(std::shared_ptr<SlotModule::SlotModule_BonusResponse> response) {
    StartCoroutine(TrainRoutine(std::move(response)));
}

platform::Routine VarurIzoruTrainDaimondController::TrainRoutine(
    std::shared_ptr<SlotModule::SlotModule_BonusResponse> response) {
    _OnPlay.Invoke(response);
    const double limit = platform::Time::time() + kTrainWaitLimit;
    co_await platform::WaitUntil{
        [this, limit] { return (_gotTrainData && _index >= 0) || platform::Time::time() >= limit; }};
    if (!_gotTrainData || _index < 0) {
        Debug::LogError(
            "[VarurIzoruTrainDaimondController] no train data or no chosen train in time; the train runs with train 0");
        if (_index < 0) _index = 0;
    }
    if (_startWait > 0) co_await platform::WaitForSeconds{_startWait};
    // From here on the lists in _trainData are in train order, so PlayMulti and the loops below
    // can index them by train.
    _trainData = Arrange(_trainData, _index);
    for (size_t k = 0; k < _trainData.Multi.size(); ++k) {
        // Multipliers count from 1 and pictures from 0: a 3 uses _multiPics[2]. A value without a
        // picture leaves both images as they are.
        const int32_t m = _trainData.Multi[k];
        if (m < 1 || static_cast<size_t>(m) > _multiPics.size()) continue;
        if (k < _normalMultiPic.size() && _normalMultiPic[k])
            _normalMultiPic[k]->setSprite(_multiPics[static_cast<size_t>(m - 1)].NormalPic);
        if (k < _winMultiPic.size() && _winMultiPic[k])
            _winMultiPic[k]->setSprite(_multiPics[static_cast<size_t>(m - 1)].WinPic);
    }
    const size_t blocks = _trainData.Path.empty() ? 0 : _trainData.Path.front().PathData.size();
    for (size_t b = 0; b < blocks; ++b) {
        // path[b] is the number of diamonds a train gets in block b, one per step: with 3, steps
        // 0, 1 and 2 drop one each. The block still runs all _oneBlockMaxCount steps, so its
        // length does not depend on the counts, and a count above that maximum is cut.
        for (int32_t s = 0; s < _oneBlockMaxCount; ++s) {
            for (size_t k = 0; k < _trainData.Path.size(); ++k) {
                const auto& path = _trainData.Path[k].PathData;
                if (b >= path.size() || path[b] <= s) continue;
                const auto& samples = static_cast<int32_t>(k) == _index ? _winDaimondSamples : _normalDaimondSamples;
                if (_daimondRoot && k < samples.size() && samples[k])
                    if (platform::SceneObject* d = samples[k](*_daimondRoot)) d->SetActive(true);
                _OnDiamond.Invoke(static_cast<int32_t>(k));
            }
            if (_eachTimeWait > 0) co_await platform::WaitForSeconds{_eachTimeWait};
        }
        if (_eachBlockWait > 0) co_await platform::WaitForSeconds{_eachBlockWait};
    }
    // Booked before _OnStop, so its listeners read scores that include this win.
    if (response) {
        AnswerValue::Add<double>(response->CurrentScore, static_cast<double>(response->BonusChooseData.Win),
                                 "a round's win");
        AnswerValue::Add<double>(response->TotalScore, static_cast<double>(response->BonusChooseData.Win),
                                 "a round's win");
    }
    _OnStop.Invoke(response);
}

void VarurIzoruTrainDaimondController::AddScore(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < _scoreCounters.size() && _scoreCounters[static_cast<size_t>(index)])
        _scoreCounters[static_cast<size_t>(index)]->PlayAdd(_trainData.Worth);
}

void VarurIzoruTrainDaimondController::PlayMulti(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _scoreCounters.size() || !_scoreCounters[static_cast<size_t>(index)])
        return;
    const double m =
        static_cast<size_t>(index) < _trainData.Multi.size() ? _trainData.Multi[static_cast<size_t>(index)] : 1;
    _scoreCounters[static_cast<size_t>(index)]->PlayMulti(m);
}

void VarurIzoruTrainDaimondController::ShowMultiPic() {
    for (size_t k = 0; k < _multiPicAnimators.size(); ++k)
        if (_multiPicAnimators[k])
            _multiPicAnimators[k]->SetTrigger(static_cast<int32_t>(k) == _index ? "Select" : "NoSelect");
}
