// Shared helpers of the prize-row tests: the presentation tests' 5 × 3 machine (engine numbers n stand
// for rank bit n − 1, so number 1 is the scatter Zero the steps look for), with the engine service of
// the kind of game asked for, a row of six cells above the reels and the events each cell raised.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneManager.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/choice_rows/prize_row/PrizeRowFeaturePayResultPlayers.h"

namespace prize_row_test {

class PrizeRowFixture : public present_test::PresentFixture {
  protected:
    // Builds the machine scene with a row of `Row` and its cells; `more` adds further players.
    template <class Row, class Cell>
    Row* BuildRow(SlotModule::SlotType type, std::function<void(platform::Scene&, Row*)> more = {}) {
        Row* made = nullptr;
        Build([this, type, more, &made](platform::Scene& s) {
            engine = s.CreateObject("Engine")->AddComponent<RandEngineProxy>();
            engine->_GameSlotType = type;
            engine->_SlotModule_SlotsMachineParameter = parameter;
            engine->_SymbolRankParameter = slot_test::NumberTable();
            auto* rowObject = s.CreateObject("Row");
            rowObject->AddComponent<platform::Animator>();
            // the holder of cell k; scene order runs from the last cell to cell 0
            for (int k = 5; k >= 0; --k) {
                auto* holder = platform::SceneObject::Create("H" + std::to_string(k), rowObject->transform());
                auto* cellObject = platform::SceneObject::Create("C" + std::to_string(k), holder->transform());
                // a state machine with no looks: the triggers set stay readable
                cellObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(CellTriggers());
                auto* cell = cellObject->AddComponent<Cell>();
                const int at = k;
                cell->BetEvent.AddListener([this, at](int32_t v) { Note(at, "bet " + std::to_string(v)); });
                cell->FreeEvent.AddListener([this, at](int32_t v) { Note(at, "free " + std::to_string(v)); });
                cell->FreeGameEvent.AddListener([this, at](const std::string& t) { Note(at, "caption " + t); });
                cell->FreeBetEvent.AddListener([this, at](int32_t v) { Note(at, "freebet " + std::to_string(v)); });
                cell->WildKindEvent.AddListener([this, at](const std::string& t) { Note(at, "wild " + t); });
            }
            made = rowObject->AddComponent<Row>();
            made->BetCount = 2;
            made->ReelCount = 5;
            if (more) more(s, made);
        });
        return made;
    }

    // The cells' triggers, which nothing consumes.
    static std::shared_ptr<platform::AnimatorController> CellTriggers() {
        static const auto made = platform::AnimatorController::FromJsonText(R"({
          "name": "Cell",
          "parameters": [{"name": "Paid", "type": "Trigger"}, {"name": "Feature", "type": "Trigger"}],
          "layers": [{"name": "Base Layer", "defaultState": "Still",
                      "states": [{"name": "Still", "length": 1, "loop": true}]}]
        })");
        return made;
    }
    void Note(int cell, std::string what) { cellEvents.push_back("cell" + std::to_string(cell) + " " + what); }

    // The main (or free-game) result of the game state, whose first entry's sp is `sp`.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Result(const std::string& sp, double bet, bool freeGame) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->Bet = bet;
        SlotModule::SCRIPT_DATA_ST entry;
        const platform::Json parsed = platform::Json::parse(sp);
        for (const auto& [k, v] : parsed.items()) entry.sp[k] = v;
        r->SCRIPT_DATA_ST.push_back(entry);
        if (freeGame)
            GameProxy::Instance()->SlotModule_FreeGameResponse(r);
        else
            GameProxy::Instance()->SlotModule_Response(r);
        return r;
    }

    bool ErrorLogged(const std::string& part) const {
        for (const auto& e : errors())
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    // Ends every effect now playing in the scene, as their animations would, round after round.
    void FinishEffects() {
        for (int round = 0; round < 8; ++round) {
            for (platform::SceneObject* o : platform::SceneManager::GetActiveScene()->GetRootGameObjects()) {
                for (auto* e : o->GetComponentsInChildren<AnimationEffect>(true)) {
                    if (e->Status() != EffectStatus::Play) continue;
                    e->AnimationEnd();
                    e->End();
                }
            }
            Advance(0.1);
        }
    }

    std::vector<std::string> cellEvents;
    RandEngineProxy* engine = nullptr;
};

// A bet table of one room.
inline std::shared_ptr<SlotModule::SlotModule_PayTableParameter> Bets(std::vector<double> bets) {
    auto p = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
    p->_Bets.push_back({std::move(bets)});
    return p;
}

}  // namespace prize_row_test
