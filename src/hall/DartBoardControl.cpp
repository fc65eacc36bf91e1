/*
 * Draws a dart board from the board service: owner pictures on the cells, the players' seats, and
 * effects when a dart lands. Seats are found by slotMacId, which InitSlotMacId writes onto them by
 * position, so that has to happen before seats are updated; cells are found by index. The full
 * updates repaint from the service's stored data, while a poke repaints one cell and one seat and
 * plays pooled effects. A cell or seat without a view is skipped, so a scene may show only part of
 * the board.
 */
#include "hall/DartBoardControl.h"

#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardProxy.h"
#include "hall/DartBoardReportProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Numbers.h"
#include "slot/core/ServerPlatformBackend.h"

namespace {

// Empty when there is no player. Code that compares ids has to rule out empty ones first, or an
// unowned cell would count as the player's own.
std::string DartBoardControlOwnId() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string();
}

DartBoardProxy* DartBoardControlBoard() {
    return DartBoardProxy::IsExist() ? DartBoardProxy::Instance() : nullptr;
}

}  // namespace

// ---- score label ----

void DartBoardGetItem::SetScore(double score) {
    _Win = score;
    _OnScoreSet.Invoke(score);
    // The first limit above the score picks the event, so the limits must ascend. With limits 100
    // and 500, a score of 99 raises event 0, 100 raises event 1, and 500 or more raises none.
    for (size_t i = 0; i < _ScoreLevel.size(); ++i) {
        if (score < static_cast<double>(_ScoreLevel[i].levelScore)) {
            // A level without an event of its own still ends the search; the score does not fall
            // through to a higher level.
            if (i < _OnScoreLevel.size()) _OnScoreLevel[i].Invoke();
            return;
        }
    }
}

// ---- lookups ----

DartBoardSeat* DartBoardControl::SeatOf(const std::string& slotMacId) const {
    // Seats that have not been given an id hold an empty one, so an empty request would otherwise
    // match the first of them.
    if (slotMacId.empty()) return nullptr;
    for (const auto& seat : _DartBoardSeat)
        if (seat && seat->_slotMacId == slotMacId) return seat.get();
    return nullptr;
}

DartBoardItem* DartBoardControl::CellView(int32_t index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= _DartBoardItemList.size()) return nullptr;
    return _DartBoardItemList[static_cast<size_t>(index)].get();
}

std::shared_ptr<platform::Sprite> DartBoardControl::BoardSprite(const char* key) const {
    return _boardParameter ? _boardParameter->GetSpriteFromSpriteList(key) : nullptr;
}

// Seats take the pictures for a player from this set and cells from the board's, so the same key,
// such as "Mine", can give different pictures.
std::shared_ptr<platform::Sprite> DartBoardControl::PlayerSprite(const char* key) const {
    return _playerParameter ? _playerParameter->GetSpriteFromSpriteList(key) : nullptr;
}

// ---- seats and cells ----

void DartBoardControl::Init() {
    if (DartBoardProxy* board = DartBoardControlBoard()) InitSlotMacId(board->_DartBoardPlayerData());
}

void DartBoardControl::InitSlotMacId(const std::vector<DartBoardPlayerData>& players) {
    // Player i belongs to seat i. Surplus players are ignored, and surplus seats keep the id they
    // had.
    for (size_t i = 0; i < players.size() && i < _DartBoardSeat.size(); ++i)
        if (_DartBoardSeat[i]) _DartBoardSeat[i]->_slotMacId = players[i].slotMacId;
}

void DartBoardControl::UpdateDartBoard() {
    UpdateDartBoardInfo();
    UpdateDartBoardItem();
    UpdateDartBoardPlayerData();
}

void DartBoardControl::UpdateDartBoardInfo() {
    DartBoardProxy* board = DartBoardControlBoard();
    if (!board) return;
    const int64_t limit = board->OpenBetValue();
    _OnBetLimit.Invoke(limit);
    // Without a player the bet counts as 0, which is below a positive limit.
    const double bet = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentBet() : 0;
    // A bet equal to the limit is enough: with a limit of 1000, 1000 raises the legal event and
    // 999 the other.
    if (bet >= static_cast<double>(limit))
        _OnBetLimitLegal.Invoke();
    else
        _OnBetLimitillegal.Invoke();
    UpdateTopTargetBG();
}

void DartBoardControl::UpdateDartBoardItem() {
    if (DartBoardProxy* board = DartBoardControlBoard()) UpdateDartBoardItem(board->_DartBoardMainData()._itemDataList);
}

void DartBoardControl::UpdateDartBoardItem(const std::vector<DartBoardItemData>& cells) {
    const std::string own = DartBoardControlOwnId();
    for (size_t i = 0; i < cells.size(); ++i) {
        DartBoardItem* view = CellView(static_cast<int32_t>(i));
        if (!view) continue;
        // The empty uid is tested first, so an unowned cell is not shown as the player's own while
        // the own id is empty too. The texts are lookup keys and have to match the picture list
        // letter for letter, "Thiers" included.
        const char* sprite = cells[i].uid.empty() ? "NoOwner" : cells[i].uid == own ? "Mine" : "Thiers";
        view->SetOwnerSprite(BoardSprite(sprite));
    }
}

void DartBoardControl::UpdateDartBoardPlayerData() {
    if (DartBoardProxy* board = DartBoardControlBoard()) UpdateDartBoardPlayerData(board->_DartBoardPlayerData());
}

void DartBoardControl::UpdateDartBoardPlayerData(const std::vector<DartBoardPlayerData>& players) {
    const std::string own = DartBoardControlOwnId();
    for (const DartBoardPlayerData& player : players) {
        DartBoardSeat* seat = SeatOf(player.slotMacId);
        if (!seat) continue;
        // An empty uid marks a free seat, which is hidden; its picture and score stay as they were
        // until a player takes it.
        if (player.uid.empty()) {
            seat->sceneObject()->SetActive(false);
            continue;
        }
        // Switched on each time, since an earlier update or a leaving player may have hidden the
        // seat.
        seat->sceneObject()->SetActive(true);
        seat->SetOwnerSprite(PlayerSprite(player.uid == own ? "Mine" : "Thiers"));
        seat->SetPlayerAvatar(player.avatar);
        seat->SetOwnerScore(player.score);
    }
}

int32_t DartBoardControl::TargetBackground(int32_t owned) {
    // 11 or more cells give 0, 6 to 10 give 1, and 5 or fewer give 2.
    if (owned >= 11) return 0;
    if (owned >= 6) return 1;
    return 2;
}

void DartBoardControl::UpdateTopTargetBG() {
    DartBoardProxy* board = DartBoardControlBoard();
    if (!board) return;
    // The index is 0, 1 or 2 and is not checked here, so _OnTargetSet has to hold at least three
    // events.
    _OnTargetSet[static_cast<size_t>(TargetBackground(board->GetCurrentCellGetCount()))].Invoke();
}

void DartBoardControl::OtherPlayerEntry(const SimpleChatPlayerStatus& status) {
    DartBoardSeat* seat = SeatOf(status.slotMacId);
    if (!seat) return;
    seat->sceneObject()->SetActive(true);
    seat->SetPlayerAvatar(status.simpleChatPlayerData.avatar);
    // The entry is taken to be another player's; the uid is not compared with the own id.
    seat->SetOwnerSprite(PlayerSprite("Thiers"));
    seat->SetOwnerScore(platform::RoundHalfEven(status.simpleChatPlayerData.score));
}

void DartBoardControl::OtherPlayerLeave(const SimpleChatPlayerStatus& status) {
    // Only the views change here: the stored cells keep their uid, and a later full update draws
    // whatever they hold by then.
    if (DartBoardProxy* board = DartBoardControlBoard()) {
        const auto& cells = board->_DartBoardMainData()._itemDataList;
        for (size_t i = 0; i < cells.size(); ++i)
            if (!status.fromUID.empty() && cells[i].uid == status.fromUID)
                if (DartBoardItem* view = CellView(static_cast<int32_t>(i)))
                    view->SetOwnerSprite(BoardSprite("NoOwner"));
    }
    // Outside the board test on purpose of the seat alone: it is hidden even when there is no
    // board service.
    if (DartBoardSeat* seat = SeatOf(status.slotMacId)) {
        seat->SetOwnerSprite(BoardSprite("NoOwner"));
        seat->sceneObject()->SetActive(false);
    }
}

// ---- pokes ----

void DartBoardControl::UpdateSingleOtherPlayerWinData(const DartBoardPlayerRealTimeData& poke) {
    PlayWin(poke);
    UpdateDartBoardSingleBoadeData(poke.dartBoardPlayerData.index, false);
    // The poke carries two figures: totalScore goes onto the seat, while score goes into the
    // labels of the effects.
    UpdateDartBoardSinglePlayerData(poke);
    PlayerScoreHit(poke.dartBoardPlayerData.slotMacId, poke.dartBoardPlayerData.score);
    UpdateTopTargetBG();
}

void DartBoardControl::UpdateDartBoardSelfData() {
    DartBoardProxy* board = DartBoardControlBoard();
    ServerPlatformBackend* data = board ? board->GetServerPlatformBackend() : nullptr;
    // The poke's index, result and scores all come from the backend, so without it nothing is
    // drawn.
    if (!data) return;
    const int32_t index = data->DartPokeIndex();
    const bool hit = data->DartStatusWin();
    const double win = static_cast<double>(data->DartWinScore());
    PlayWin(DartBoardControlOwnId(), index, hit, win);
    // The seat shows the running total, while the effects show only the win of this dart.
    if (DartBoardSeat* seat = SeatOf(board->GetMySlotMacId()))
        seat->SetOwnerScore(static_cast<double>(data->DartPlayerTotalScore()));
    UpdateDartBoardSingleBoadeData(index, true);
    PlayerScoreHit(board->GetMySlotMacId(), win);
    UpdateTopTargetBG();
}

void DartBoardControl::UpdateDartBoardSelfData(int32_t index) {
    DartBoardProxy* board = DartBoardControlBoard();
    ServerPlatformBackend* data = board ? board->GetServerPlatformBackend() : nullptr;
    const bool hit = data && data->DartStatusWin();
    // A miss is passed on as a win of 0, because the overload called here tells a hit from a miss
    // by the amount alone. With a stored win score of 250 and no hit, it receives 0.
    UpdateDartBoardSelfData(index, hit && data ? static_cast<double>(data->DartWinScore()) : 0.0);
}

void DartBoardControl::UpdateDartBoardSelfData(int32_t index, double win) {
    DartBoardProxy* board = DartBoardControlBoard();
    if (!board) return;
    // A win of exactly 0 is a miss here.
    PlayWin(DartBoardControlOwnId(), index, win > 0, win);
    // The backend is needed only for the seat's total; without it the dart effect still plays and
    // the cell is still repainted.
    if (ServerPlatformBackend* data = board->GetServerPlatformBackend())
        if (DartBoardSeat* seat = SeatOf(board->GetMySlotMacId()))
            seat->SetOwnerScore(static_cast<double>(data->DartPlayerTotalScore()));
    UpdateDartBoardSingleBoadeData(index, true);
    PlayerScoreHit(board->GetMySlotMacId(), win);
    UpdateTopTargetBG();
}

void DartBoardControl::PlayMissEffect() {
    DartBoardProxy* board = DartBoardControlBoard();
    ServerPlatformBackend* data = board ? board->GetServerPlatformBackend() : nullptr;
    if (!data) return;
    // Plays the effect alone, without repainting the cell or the seat. The trigger follows the
    // stored result, so a stored hit plays the hit animation.
    PlayDartEffect(_selfEffectName, data->DartPokeIndex(), data->DartStatusWin(),
                   static_cast<double>(data->DartWinScore()));
}

void DartBoardControl::UpdateDartBoardSingleBoadeData(int32_t index, bool isSelf) {
    if (DartBoardItem* view = CellView(index)) view->SetOwnerSprite(BoardSprite(isSelf ? "Mine" : "Thiers"));
}

void DartBoardControl::UpdateDartBoardSinglePlayerData(const DartBoardPlayerRealTimeData& poke) {
    UpdateDartBoardSinglePlayerData(poke.dartBoardPlayerData.slotMacId, poke.dartBoardPlayerData.totalScore);
}

void DartBoardControl::UpdateDartBoardSinglePlayerData(const std::string& slotMacId, double score) {
    if (DartBoardSeat* seat = SeatOf(slotMacId)) seat->SetOwnerScore(score);
}

void DartBoardControl::AddDartBoardSinglePlayerData(const std::string& slotMacId, int64_t score) {
    // The score replaces the figure on the seat; nothing is summed here.
    UpdateDartBoardSinglePlayerData(slotMacId, static_cast<double>(score));
}

void DartBoardControl::PlayWin(const DartBoardPlayerRealTimeData& poke) {
    // A poke passed in this form always counts as a hit, whatever its score.
    PlayWin(poke.dartBoardPlayerData.uid, poke.dartBoardPlayerData.index, true, poke.dartBoardPlayerData.score);
}

void DartBoardControl::PlayWin(const std::string& uid, int32_t index, bool statusWin, double winScore) {
    // With no player known both ids can be empty; the first test keeps such a poke from counting
    // as the player's own.
    const bool self = !uid.empty() && uid == DartBoardControlOwnId();
    if (self) _OnDartSelfPlay.Invoke();
    const std::string& name = self ? _selfEffectName : _otherEffectName;
    // Only the player's own miss gives "NoOwner"; another player's poke gives "Thiers" whatever
    // statusWin says.
    const char* background = self ? (statusWin ? "Mine" : "NoOwner") : "Thiers";
    PlayDartEffect(name, index, statusWin, winScore);
    // Done apart from the effect, so the cell is repainted even when the pool has no object to
    // play.
    if (DartBoardItem* view = CellView(index)) view->SetOwnerSprite(BoardSprite(background));
}

const char* DartBoardControl::DartTrigger(bool statusWin, bool finished) {
    // A miss takes precedence: with finished true it is still "Miss", and "AllGet" needs a hit on
    // a finished board.
    if (!statusWin) return "Miss";
    return finished ? "AllGet" : "Get";
}

platform::SceneObject* DartBoardControl::PlayDartEffect(const std::string& name, int32_t index, bool statusWin,
                                                        double winScore) {
    DartBoardItem* view = CellView(index);
    // These tests come before Take, so no object leaves the pool without a cell to stand on.
    if (!view || name.empty() || !DartBoardObjectPool::IsExist()) return nullptr;
    platform::SceneObject* effect = DartBoardObjectPool::Instance()->Take(name, view->transform(), view->transform());
    if (!effect) return nullptr;
    DartBoardProxy* board = DartBoardControlBoard();
    const char* trigger = DartTrigger(statusWin, board && board->IsDartFinish());
    if (auto* animator = effect->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
    // Labels are set only on a hit, each of them with the same win; after a miss they keep
    // whatever they held.
    if (statusWin)
        for (DartBoardGetItem* label : effect->GetComponentsInChildren<DartBoardGetItem>(true))
            label->SetScore(winScore);
    // The object is handed back to the pool here, so a caller may use the returned pointer briefly
    // but must not return it again.
    DartBoardObjectPool::Instance()->Return(effect, 2.0f);
    return effect;
}

void DartBoardControl::PlayerScoreHit(const std::string& slotMacId, double score) {
    DartBoardSeat* seat = SeatOf(slotMacId);
    if (!seat || !DartBoardObjectPool::IsExist()) return;
    // A seat without a score root of its own carries the effect directly.
    platform::Transform* root = seat->_scoreRoot ? seat->_scoreRoot.get() : seat->transform();
    platform::SceneObject* effect = DartBoardObjectPool::Instance()->Take(kSeatScoreEffect, root, root);
    if (!effect) return;
    // Only the first label found is set, unlike the dart effect, where all of them are.
    if (auto* label = effect->GetComponentInChildren<DartBoardGetItem>(true)) label->SetScore(score);
    DartBoardObjectPool::Instance()->Return(effect, 2.0f);
}

void DartBoardControl::UpdateIslandScorePlay() {
    // Sends the same score as SetIslandScore but through the play event, so the scene can react
    // differently to the two.
    if (DartBoardProxy* board = DartBoardControlBoard()) _OnIslandScorePlay.Invoke(board->IslandScore());
}

void DartBoardControl::SetIslandScore() {
    if (DartBoardProxy* board = DartBoardControlBoard()) _OnIslandScoreSet.Invoke(board->IslandScore());
}
