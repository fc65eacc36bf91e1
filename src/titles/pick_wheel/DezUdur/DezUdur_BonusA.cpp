/*
 * Plays a basket-picking bonus in coroutines that raise events and then wait, for a limited time,
 * until the scene or the answer sets a flag. A turn goes from Prepare, which resets the flags and
 * enables the baskets, through Pick, which opens them with the answer's ids, to Pay, which books
 * the win and moves the figures. The click lock taken at the pick is held until Pay ends. JSON
 * answers separately feed the round and collect numbers that the animators use. Two small players
 * order the show and pay phases and choose between next round and finish.
 */
#include "titles/pick_wheel/DezUdur/DezUdur_BonusA.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "slot/flow/BoundedWait.h"

namespace {

// An animator that isn't set is skipped, so callers needn't test for it.
void DezUdurBonusATrigger(const platform::Ref<platform::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// A number of the pick's free-form data (a fraction kept); 0 when absent, logged when it is no number.
double DezUdurBonusAWin(const SlotModule::SlotSpDictionary& sp, const char* key) {
    auto it = sp.find(key);
    if (it == sp.end() || it->second.is_null()) return 0;
    // A number that doesn't fit a double is read as 0 without a log.
    if (it->second.is_number()) return AnswerValue::Of<double>(it->second).value_or(0);
    Debug::LogError(std::string("[DezUdur] Bonus 2: \"") + key + "\" is no number: " + it->second.dump());
    return 0;
}

}  // namespace

const DezUdur_SymbolIdentity* DezUdur_BonusParameter::Find(int32_t id) const {
    // The first match wins. The pointer leads into _symbols and holds only while that list isn't
    // changed.
    for (const auto& s : _symbols)
        if (s._resultID == id) return &s;
    return nullptr;
}

// ---- DezUdur_BonusASymbol ----

DezUdur_BonusASymbol::DezUdur_BonusASymbol() {
    // The messages are found by these exact strings, so the unusual spelling has to match whatever
    // sends them.
    RegisterMessage("OpenAni", [this] { OpenAni(); });
    RegisterMessage("SHineOver", [this] { SHineOver(); });
}

void DezUdur_BonusASymbol::Awake() {
    // A button assigned beforehand is kept; the search only fills a gap.
    if (!_button) _button = GetComponentInChildren<platform::Button>(true);
    if (_button) _button->onClick().AddListener([this] { Click(); });
}

void DezUdur_BonusASymbol::SetItemID(int32_t item, bool check) {
    // Stored before the lookup, because SHineOver later finds the normal picture by this id.
    _itemId = item;
    const DezUdur_SymbolIdentity* identity =
        DezUdur_BonusAPlayer::IsExist() && DezUdur_BonusAPlayer::Instance()->dezUdur_BonusParameters
            ? DezUdur_BonusAPlayer::Instance()->dezUdur_BonusParameters->Find(item)
            : nullptr;
    if (!identity) {
        Debug::LogError("DezUdur bonus A: no picture of item " + std::to_string(item));
        return;
    }
    const auto& sprite = check ? identity->_lightSprite : identity->_blackSprite;
    if (!_itemImage) return;
    // A lit basket takes its sprite even when that is empty. A dark one without a sprite of its
    // own keeps its picture and is tinted grey instead.
    if (check || sprite) {
        _itemImage->setSprite(sprite);
    } else {
        _itemImage->setColor(platform::Color::FromBytes(144, 144, 144, 255));
    }
}

void DezUdur_BonusASymbol::OpenAni() {
    // Pick waits for this flag on the chosen basket, while the report to the player counts towards
    // all baskets being open, which Pay waits for.
    _isOpen = true;
    if (DezUdur_BonusAPlayer::IsExist()) DezUdur_BonusAPlayer::Instance()->CheckBasket(_buttonIndex);
}

void DezUdur_BonusASymbol::SHineOver() {
    if (!_itemImage || !DezUdur_BonusAPlayer::IsExist() || !DezUdur_BonusAPlayer::Instance()->dezUdur_BonusParameters)
        return;
    if (const auto* identity = DezUdur_BonusAPlayer::Instance()->dezUdur_BonusParameters->Find(_itemId))
        _itemImage->setSprite(identity->_normalSprite);
}

// ---- DezUdur_BonusAPlayer ----

void DezUdur_BonusAPlayer::Awake() {
    MonoSingleton::Awake();
    // Baskets listed beforehand are used as they are; the search runs only for an empty list.
    if (dezUdur_BonusASymbols.empty() && _selectRootAnimator)
        for (auto* basket : _selectRootAnimator->sceneObject()->GetComponentsInChildren<DezUdur_BonusASymbol>(true))
            dezUdur_BonusASymbols.push_back(basket);
}

DezUdur_BonusASymbol* DezUdur_BonusAPlayer::Basket(int32_t buttonIndex) const {
    // Looks for the basket's own _buttonIndex and not its place in the list; the result is null if
    // none has it.
    for (const auto& b : dezUdur_BonusASymbols)
        if (b && b->_buttonIndex == buttonIndex) return b.get();
    return nullptr;
}

void DezUdur_BonusAPlayer::PlayClip(size_t i) {
    if (i < _audioClips.size()) _Audio.Invoke(_audioClips[i]);
}

void DezUdur_BonusAPlayer::BonusJsonData(const std::string& text) {
    bonusJsonData = text;
    // With exceptions switched off, broken text comes back as a discarded value, so it is tested
    // here and the earlier state stays in force.
    platform::Json decoded = platform::Json::parse(text, nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object()) {
        Debug::LogError("DezUdur bonus A: the bonus answer is no JSON object");
        return;
    }
    auto bg = decoded.find("bg_script");
    if (bg == decoded.end() || !bg->is_object()) return;
    Dic(*bg);
}

void DezUdur_BonusAPlayer::Dic(const platform::Json& object) {
    _dic = object;
    DataSetRounds();
}

void DezUdur_BonusAPlayer::DataSetRounds() {
    if (!_dic.is_object()) return;
    if (auto rounds = _dic.find("rounds"); rounds != _dic.end()) {
        // A bad value is logged and the old round kept, and reading goes on with the collect list.
        // An absent key changes nothing.
        if (const std::optional<int32_t> n = rounds->is_number() ? AnswerValue::Of<int32_t>(*rounds) : std::nullopt)
            _gameState = *n;
        else
            Debug::LogError("DezUdur bonus A: \"rounds\" is no whole number of 32 bits");
    }
    if (auto collect = _dic.find("item_collent"); collect != _dic.end()) {
        if (!collect->is_array()) {
            Debug::LogError("DezUdur bonus A: \"item_collent\" is no list");
            return;
        }
        // Filled on the side and moved over at the end, so one bad entry leaves the previous list
        // whole.
        std::vector<int32_t> values;
        for (const auto& v : *collect) {
            const std::optional<int32_t> n = v.is_number() ? AnswerValue::Of<int32_t>(v) : std::nullopt;
            if (!n) {
                Debug::LogError("DezUdur bonus A: \"item_collent\" holds no whole numbers of 32 bits");
                return;
            }
            values.push_back(*n);
        }
        _collectIndex = std::move(values);
    }
}

void DezUdur_BonusAPlayer::ReconnectInitial(const platform::Json& lastRoll) {
    if (!lastRoll.is_object()) return;
    auto bg = lastRoll.find("bg_script");
    if (bg == lastRoll.end() || !bg->is_object()) return;
    Dic(*bg);
    WolfControl();
    CollectInfo();
    // Restores what Pay would have left behind: with 2 rounds the wolf goes to floor 3 and the
    // back state becomes 3.
    _gameBackState = _gameState + 1;
}

void DezUdur_BonusAPlayer::WolfExit() {
    DezUdurBonusATrigger(_wolfAnimator, "Exit");
}
void DezUdur_BonusAPlayer::WolfReset() {
    DezUdurBonusATrigger(_wolfAnimator, "Reset");
}
void DezUdur_BonusAPlayer::WolfControl() {
    // The round counts from 0 and the animator's floor from 1.
    if (_wolfAnimator) _wolfAnimator->SetInteger("Floor", _gameState + 1);
}

void DezUdur_BonusAPlayer::GirlControl(int32_t index, bool check) {
    // Index 3 comes first and gives "Reset" whatever check says; the flag only decides between the
    // other two triggers.
    DezUdurBonusATrigger(_girlsAnimator, index == 3 ? "Reset" : check ? "Exit" : "Dec");
}

void DezUdur_BonusAPlayer::PotControl(int32_t index, bool check) {
    if (index == 3) {
        PlayClip(0);
        // With no finished turn behind it, the fire follows the current round. Later it follows
        // the state kept at the end of the last turn: if _gameState was 1 then, "Fire2" plays even
        // when a newer answer has raised it. A back state outside 0 to 4 fires nothing.
        if (_gameBackState == 0) {
            if (_potAnimator) _potAnimator->SetTrigger("Fire" + std::to_string(_gameState + 1));
        } else if (_gameBackState >= 1 && _gameBackState <= 4) {
            if (_potAnimator) _potAnimator->SetTrigger("Fire" + std::to_string(_gameBackState));
        }
    } else if (check) {
        DezUdurBonusATrigger(_potAnimator, "Exit");
        PlayClip(1);
    }
}

void DezUdur_BonusAPlayer::InterfaceScore(int32_t index) {
    // A result without an interface entry, negative ones included, is ignored.
    if (index >= 0 && static_cast<size_t>(index) < _interfaceAnimator.size())
        DezUdurBonusATrigger(_interfaceAnimator[static_cast<size_t>(index)], "Score");
}

void DezUdur_BonusAPlayer::InterfaceReset(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < _interfaceAnimator.size())
        DezUdurBonusATrigger(_interfaceAnimator[static_cast<size_t>(index)], "End");
}

void DezUdur_BonusAPlayer::CollectInfo() {
    // An empty list counts as 0. From a first value of 3 on, the completion event fires before the
    // animator gets the number.
    const int32_t count = _collectIndex.empty() ? 0 : _collectIndex[0];
    if (count > 2) OnCollectFin.Invoke();
    if (_collectAnimator) _collectAnimator->SetInteger("Collect", count);
}

void DezUdur_BonusAPlayer::InitButton() {
    // The row is reset before it is sent moving, with the init event between the two. The buttons
    // are locked here, and Prepare unlocks them once the row has reported its place.
    DezUdurBonusATrigger(_selectRootAnimator, "Reset");
    OnBasketInit.Invoke();
    DezUdurBonusATrigger(_selectRootAnimator, "Move");
    for (const auto& b : dezUdur_BonusASymbols) {
        if (!b) continue;
        b->_isOpen = false;
        if (b->_button) b->_button->setInteractable(false);
    }
}

void DezUdur_BonusAPlayer::InitButtonAni() {
    for (const auto& b : dezUdur_BonusASymbols)
        if (b) DezUdurBonusATrigger(b->_animator, "Reset");
}

void DezUdur_BonusAPlayer::ButtonInteractable(bool check) {
    for (const auto& b : dezUdur_BonusASymbols)
        if (b && b->_button) b->_button->setInteractable(check);
}

void DezUdur_BonusAPlayer::CheckBasket(int32_t buttonIndex) {
    boxOpenCount.push_back(buttonIndex);
    // Each opened basket, picked or dark, reports once: with four baskets the fourth report sets
    // the flag. Prepare has to empty the list for each turn, or the sizes would no longer meet.
    isOpenFinish = boxOpenCount.size() == dezUdur_BonusASymbols.size();
}

void DezUdur_BonusAPlayer::Initial(Bonus response) {
    StartCoroutine(Prepare(std::move(response)));
}

platform::Routine DezUdur_BonusAPlayer::Prepare(Bonus response) {
    // The first call places the wolf for the current round; later calls return the baskets to
    // their closed state instead.
    if (!isInit) {
        isInit = true;
        WolfControl();
    } else {
        InitButtonAni();
    }
    boxOpenCount.clear();
    // Cleared before InitButton, since its triggers and event may bring the report at once and a
    // later reset would lose it.
    isBasketSetFinish = false;
    isOpenFinish = false;
    bonusAResponse = std::move(response);
    InitButton();
    bool held = false;
    co_await SlotBoundedWait([this] { return isBasketSetFinish; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DezUdur bonus A: the basket row never reported its place");
    // Reached after a timeout as well, so a row that never reports delays the pick but doesn't
    // block it.
    ButtonInteractable(true);
    OnInit.Invoke();
}

void DezUdur_BonusAPlayer::ClickIndex(int32_t n) {
    // Only Pay's last steps release the lock, so one turn takes one pick, whether it comes from a
    // tap or from RandButtonClick.
    if (isClick) return;
    isClick = true;
    _clickIndex = n;
    BasketClick(n);
}

void DezUdur_BonusAPlayer::BasketClick(int32_t index) {
    StartCoroutine(Pick(index));
}

void DezUdur_BonusAPlayer::RandButtonClick() {
    if (dezUdur_BonusASymbols.empty()) return;
    // Draws a number below the basket count and so relies on the button indexes running from 0
    // without gaps, as Basket looks them up.
    ClickIndex(platform::Random::Range(0, static_cast<int32_t>(dezUdur_BonusASymbols.size())));
}

platform::Routine DezUdur_BonusAPlayer::Pick(int32_t n) {
    ButtonInteractable(false);
    // Has to come before the call, because a listener may deliver the answer at once.
    _isApiDone = false;
    OnCallAPI.Invoke(bonusAResponse);
    bool held = false;
    // The answer gets three times the usual wait.
    co_await SlotBoundedWait([this] { return _isApiDone; }, _MaxWaitSeconds * 3, &held);
    if (!held || !bonusAResponse) {
        Debug::LogError("DezUdur bonus A: the pick's answer never came");
        co_return;
    }
    OnClickStart.Invoke(bonusAResponse);
    const ChooseResult& pick = bonusAResponse->BonusChooseData;
    platform::Ref<DezUdur_BonusASymbol> picked = Basket(n);
    if (picked) {
        DezUdurBonusATrigger(picked->_animator, "Open");
        picked->SetItemID(pick.Result, true);
    }
    InterfaceScore(pick.Result);
    CollectInfo();
    // A missing or destroyed basket ends the wait at once, as it could never report itself open.
    co_await SlotBoundedWait([picked] { return !picked || picked->_isOpen; }, _MaxWaitSeconds);
    // the other baskets open in the dark with the ids the answer keeps for them, in a random order
    remainIds = pick.RemainId ? *pick.RemainId : std::vector<int32_t>{};
    for (size_t i = 0; i < dezUdur_BonusASymbols.size(); ++i) {
        // Both n and i stand for button indexes here, so the picked basket is left out and the
        // rest are fetched through Basket.
        if (static_cast<int32_t>(i) == n) continue;
        DezUdur_BonusASymbol* basket = Basket(static_cast<int32_t>(i));
        if (!basket) continue;
        DezUdurBonusATrigger(basket->_animator, "Black");
        // With too few ids the basket still turns dark but gets no new picture.
        if (remainIds.empty()) {
            Debug::LogError("DezUdur bonus A: \"remain_id\" has no id for basket " + std::to_string(i));
            continue;
        }
        const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(remainIds.size())));
        basket->SetItemID(remainIds[at], false);
        // Removing the drawn id means each entry is shown once; an id listed twice can appear on
        // two baskets.
        remainIds.erase(remainIds.begin() + static_cast<std::ptrdiff_t>(at));
    }
    OnClickStop.Invoke(bonusAResponse);
}

void DezUdur_BonusAPlayer::PayResult(Bonus response) {
    StartCoroutine(Pay(std::move(response)));
}

platform::Routine DezUdur_BonusAPlayer::Pay(Bonus response) {
    // Both flags are cleared before anything that could set them, so a signal from an earlier turn
    // can't end the waits below.
    isPayResultFinish = false;
    isFire = false;
    isPayResult = true;
    if (!response) co_return;
    const ChooseResult& pick = response->BonusChooseData;
    const double collect = DezUdurBonusAWin(pick.sp, "collect_win");
    const double normal = DezUdurBonusAWin(pick.sp, "normal_win");
    // the server's win is what is booked; a sum that differs is reported, and the turn goes on
    if (static_cast<double>(pick.Win) != std::trunc(collect + normal))
        Debug::LogError("[DezUdur] Bonus 2 Win != collectWin + normalWin");
    AnswerValue::Add<double>(response->TotalScore, static_cast<double>(pick.Win), "a total score");
    OnScore.Invoke(static_cast<double>(pick.Win));
    // Lets the baskets finish opening before the figures react; after the time limit it goes on
    // regardless.
    co_await SlotBoundedWait([this] { return isOpenFinish; }, _MaxWaitSeconds);
    const int32_t result = pick.Result;
    // With rounds left the wolf moves to the current floor; at 0 it leaves and the others get
    // their closing triggers.
    if (pick.Times != 0) {
        if (result < 3) PlayClip(2);
        WolfControl();
        GirlControl(result, false);
        if (result == 3) {
            // The pot fires only when the scene has raised isFire. This comes before
            // _gameBackState is updated below, so the fire still belongs to the earlier stage.
            co_await SlotBoundedWait([this] { return isFire; }, _MaxWaitSeconds);
            PotControl(3, false);
        } else {
            PotControl(result, false);
        }
    } else {
        WolfExit();
        GirlControl(result, true);
        PotControl(result, true);
    }
    bool held = false;
    co_await SlotBoundedWait([this] { return isPayResultFinish; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DezUdur bonus A: the pay animation never reported its end");
    _gameBackState = _gameState + 1;
    if (bonusAResponse) InterfaceReset(bonusAResponse->BonusChooseData.Result);
    isPayResult = false;
    // Released before the event, so that a listener can start the next pick directly.
    isClick = false;
    OnPayResultStop.Invoke(response);
}

// ---- the turn ----

void DezUdur_BonusGamePlayer::Play(Bonus response) {
    StartCoroutine(Turn(std::move(response)));
}

platform::Routine DezUdur_BonusGamePlayer::Turn(Bonus response) {
    // Both flags are cleared before OnStart, whose listeners may finish at once. Each wait runs
    // out silently, so OnStop follows even if a phase never reports.
    _isShowFinish = false;
    _isPayResultFinish = false;
    OnStart.Invoke(response);
    co_await SlotBoundedWait([this] { return _isShowFinish; }, _MaxWaitSeconds);
    OnPayResult.Invoke(response);
    co_await SlotBoundedWait([this] { return _isPayResultFinish; }, _MaxWaitSeconds);
    OnStop.Invoke(response);
}

void DezUdur_BonusNextPlayer::Play(const Bonus& response) {
    // A missing response counts as the end, and OnFinish then receives null.
    if (!response || response->BonusChooseData.Times < 1)
        OnFinish.Invoke(response);
    else
        OnNext.Invoke(response);
}
