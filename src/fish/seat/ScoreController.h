// ScoreController: one seat's kept-score ledger. A catch is paid by the server at once, but the table
// shows the win slowly on a score board; until the board ends the win is kept under its key, and the
// seat shows its fish coins less what is kept.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"

// One kept win of a seat.
class KeepScoreData {
  public:
    int32_t type = 0;
    std::string keepId;  // the win's key: a result's check key or spin id
    int32_t playerIndex = 0;
    double score = 0;
};

class ScoreController {
  public:
    std::map<std::string, KeepScoreData> _ScoreControlDic;
    IntEvent _OnScoreUpdate;  // the seat index, when a kept win is released

    double TotalKeepScore() const;
    int32_t TotalKeepScoreCount() const { return static_cast<int32_t>(_ScoreControlDic.size()); }

    // Adds to the key's kept win (a new key is entered) and tells the table state the seat's total.
    void AddNewScoreItem(const std::string& keepId, double score, int32_t seat);
    // Enters a new key without telling the table state; a known key stays as it is.
    void CreateScoreBoard(const std::string& keepId, double score, int32_t seat);
    void CreateScoreBoard(const KeepScoreData& data);
    // Releases a kept win: the table state hears the seat's new total and the seat redraws its score.
    void RemoveScoreItem(const std::string& keepId);
    void ScoreBoardPlayEnd(int32_t, const std::string& keepId) { RemoveScoreItem(keepId); }
    // Drops every kept win of the seat together; the table state's kept score follows, so that the seat
    // is not left refused shots and exchange for wins that no board holds any more.
    void RemoveScoreBoardBySeatNumber(int32_t seat);
};
