/*
 * Turns the button indices of tester panels into prepared spin inputs. A click handler first sorts
 * out the indices that hide or show the panel, then builds a window of 15 cells from fixed tables
 * or random draws, adds its title's keys and hands the JSON to Result, which stores it in the
 * backend. Show, Hide and Result share the button group, the global time scale and the backend's
 * test mode, so a path that closes a panel has to set all three. The Dezur panel stands apart and
 * raises an event instead.
 */
#include "devtools/BackDoors.h"

#ifdef GLIX_TESTER_TOOLS

#include "devtools/TesterInput.h"
#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "slot/core/DllSlotMachineBackend.h"

namespace {

using BackDoorsWindow = std::vector<int32_t>;

// A window of 15 cells from a cell function.
template <class F>
BackDoorsWindow BackDoorsFill(F&& cell) {
    BackDoorsWindow w(15);
    // Cells are asked for in rising order, so a cell function that draws uses up its random
    // numbers in window order.
    for (int32_t i = 0; i < 15; ++i) w[static_cast<size_t>(i)] = cell(i);
    return w;
}

int32_t BackDoorsCommonCode() {
    // The upper bound of Draw is exclusive, so draws run from 0 to 9 and give the codes 0 and 3 to
    // 10. Code 3 comes from both 0 and 2. Code 13 cannot come up, so it appears just where a
    // button places it.
    return Razorudi_TextBtn::getRank(tester_input::Draw(0, 10));
}

int32_t BackDoorsZazerCode() {
    // Draws 2 and 3 both give 3, 4 gives 5 and 9 gives 10, so the codes 0 and 4 do not come up.
    return Zazer_TextBtn::GetRank(tester_input::Draw(2, 10));
}

// K is the total bet that the base keys spread over the engine's lines: 180 over 25 lines gives 7
// per line, the remainder being dropped.
platform::Json BackDoorsInput(int32_t K, const BackDoorsWindow& roll) {
    platform::Json input = tester_input::Base(K);
    input["roll"] = roll;
    return input;
}

}  // namespace

// ---- the panel mechanics ----

DllSlotMachineBackend* BackDoorPanel::Backend() {
    // The scene is searched only while dll is unset. If nothing is found the result is null, and
    // the next call searches again.
    if (!dll) dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
    return dll.get();
}

void BackDoorPanel::Show() {
    if (obj) obj->SetActive(true);
    platform::Time::setTimeScale(0);
    tester_input::TestMode(Backend(), true);
}

// Only test mode is switched off; the stored input stays in the backend.
void BackDoorPanel::Hide() {
    if (obj) obj->SetActive(false);
    platform::Time::setTimeScale(1);
    tester_input::TestMode(Backend(), false);
}

// Closes the panel as Hide does, but leaves test mode on so that the stored input is used.
void BackDoorPanel::Result(platform::Json input) {
    if (obj) obj->SetActive(false);
    platform::Time::setTimeScale(1);
    tester_input::TestMode(Backend(), true);
    tester_input::Store(Backend(), std::move(input));
}

// ---- the Mari family ----

std::vector<int32_t> MariBackdoor::RandomWindow() {
    return BackDoorsFill([](int32_t) {
        // Both draws are made for each cell, even when the coin makes the first one unused. A draw
        // of 5 gives code 6 on a coin of 1, and code 1 on a coin of 0.
        const int32_t d = tester_input::Draw(0, 10);
        const int32_t c = tester_input::Draw(0, 2);
        return c == 0 ? 1 : getRank(d);
    });
}

const std::vector<int32_t>& MariBackdoor::FixedWindow(int32_t i) {
    static const std::vector<int32_t> windows[7] = {
        {},
        {0, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6},       // WildRandFuction
        {7, 6, 5, 6, 7, 7, 6, 5, 6, 7, 7, 6, 5, 6, 7},        // ScatterRandFuction
        {6, 6, 6, 6, 7, 5, 5, 5, 6, 7, 7, 7, 7, 6, 7},        // RowSame
        {},                                                   // AllSame
        {10, 9, 8, 9, 10, 10, 9, 8, 9, 10, 10, 9, 8, 9, 10},  // ColumnWild
        {9, 9, 9, 9, 10, 8, 8, 8, 9, 10, 10, 10, 10, 9, 10},  // ColumnTwoWild
    };
    // An index outside the table gives the empty window. Entry 4 is empty too, because AllSame
    // builds its own window.
    return windows[i >= 0 && i < 7 ? i : 0];
}

void MariBackdoor::btnClick(int32_t i) {
    if (i == 0) return Hide();
    // Show has its own index here, and other unknown indices do nothing, whereas the later panels
    // show themselves for them.
    if (i == 7) return Show();
    if (i < 1 || i > 6) return;
    if (i != 4) {
        // the random window is drawn before the input is built
        const std::vector<int32_t> second = RandomWindow();
        platform::Json input = BackDoorsInput(K, FixedWindow(i));
        input["show_type"] = 1;
        input["second_roll"] = second;
        return Result(std::move(input));
    }
    // AllSame: one code of the first eight of the table, or the code field's number
    static const int32_t codes[9] = {0, 3, 4, 5, 6, 7, 8, 9, 10};
    // Drawn even when the code field holds a number, which then overwrites it. The draw is 0 to 7,
    // so the code is 0 or 3 to 9.
    int32_t code = codes[tester_input::Draw(0, 8)];
    const std::string field = InputText ? InputText->text() : std::string();
    // An empty field keeps the drawn code, "7" fills the window with 7, and "7x" ends in the error
    // branch.
    if (!field.empty() && !tester_input::ParseInt(field, code)) {
        // The same closing steps as in Result but without the store, so the machine runs again
        // with the previous input.
        if (obj) obj->SetActive(false);
        platform::Time::setTimeScale(1);
        tester_input::TestMode(Backend(), true);
        Debug::LogError("MariBackdoor: the code \"" + field + "\" is no whole number; the input stays");
        return;
    }
    const BackDoorsWindow same(15, code);
    platform::Json input = BackDoorsInput(K, same);
    input["show_type"] = 3;
    input["second_roll"] = same;
    Result(std::move(input));
}

// ---- RirizuRozu ----

void RirizuRozuBackdoor::btnClick(int32_t i) {
    static const std::vector<int32_t> windows[8] = {
        {},
        {13, 13, 13, 13, 13, 9, 10, 11, 10, 9, 8, 7, 6, 5, 3},  // WildRandFuction
        {13, 5, 13, 13, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 3},    // ScatterRandFuction
        {13, 5, 5, 13, 13, 9, 10, 11, 10, 9, 8, 7, 6, 5, 3},    // RowSame
        {},
        {8, 9, 10, 9, 8, 5, 6, 7, 6, 5, 8, 9, 10, 9, 8},  // ColumnWild
        {5, 5, 5, 6, 7, 8, 9, 10, 9, 8, 6, 6, 6, 5, 7},   // ColumnTwoWild
        {5, 6, 7, 5, 5, 6, 7, 5, 6, 6, 7, 6, 5, 7, 7},    // ColumnThreeWild
    };
    if (i == 0) return Hide();
    // Index 4 has no window in the table, so it shows the panel like an index out of range.
    if (i < 1 || i > 7 || i == 4) return Show();
    const BackDoorsWindow& roll = windows[i];
    platform::Json input = BackDoorsInput(K, roll);
    if (i <= 3) {
        input["show_type"] = 1;
    } else if (i <= 6) {
        input["show_type"] = 2;
        // Each cell is decided by its own coin: 0 turns it into 13, 1 keeps the code the first
        // window has there.
        input["second_roll"] =
            BackDoorsFill([&](int32_t c) { return tester_input::Draw(0, 2) == 0 ? 13 : roll[static_cast<size_t>(c)]; });
    } else {
        input["show_type"] = 2;
        input["second_roll"] = BackDoorsWindow(15, 4);
        input["sp_obj"] = 4;
    }
    Result(std::move(input));
}

// ---- Dezur ----

void EgyptBgBackDoor::SelectTestResult(bool selected) {
    // A switch going off is ignored, so changing from one switch to another does not raise the
    // result for the one left.
    if (!selected) return;
    // There is no early exit, so the highest index that is on wins. With none on, the earlier
    // choice is kept, which is -1 at first.
    for (size_t i = 0; i < _toggles.size(); ++i) {
        if (!_toggles[i] || !_toggles[i]->isOn()) continue;
        _testResult = static_cast<int32_t>(i);
        Debug::Log(_toggles[i]->sceneObject()->name() + " selected.");
    }
    TestResult(_testResult);
}

void EgyptBgBackDoor::TestResult(int32_t result) {
    _OnInputData.Invoke(platform::Json{{"result", result}});
}

// ---- Zazer ----

void Zazer_TextBtn::BtnClick(int32_t i) {
    if (i == 0) return Hide();
    if (i < 1 || i > 5) return Show();
    // The top row is all 0 and the two rows below are drawn. Button 1 uses this window unchanged.
    BackDoorsWindow roll = BackDoorsFill([](int32_t c) { return c < 5 ? 0 : BackDoorsZazerCode(); });
    auto put = [&](std::initializer_list<int32_t> cells, int32_t code) {
        for (int32_t c : cells) roll[static_cast<size_t>(c)] = code;
    };
    if (i == 2) put({6, 8}, 13);
    if (i == 3) put({5, 7, 8}, 13);
    // Button 5 takes this step and the next, giving 5, 5, 5 at the start of the second row and 13
    // in the first, third and fifth cells of the last row.
    if (i >= 4) put({5, 6, 7}, 5);
    if (i == 5) put({10, 12, 14}, 13);
    platform::Json input = BackDoorsInput(K, roll);
    if (i >= 4) input["sp_obj"] = 4;
    Result(std::move(input));
}

// ---- Razorudi ----

void Razorudi_TextBtn::btnClick(int32_t i) {
    if (i == 0) return Hide();
    if (i < 1 || i > 6) return Show();
    BackDoorsWindow roll = BackDoorsFill([](int32_t) { return BackDoorsCommonCode(); });
    auto column = [&](int32_t col, int32_t code) {
        // Rows are five cells wide, so column 1 is cells 1, 6 and 11.
        for (int32_t r = 0; r < 3; ++r) roll[static_cast<size_t>(r * 5 + col)] = code;
    };
    int32_t wildType = 0;
    switch (i) {
        case 1:
            for (int32_t c = 0; c < 5; ++c) roll[static_cast<size_t>(c)] = 13;
            break;
        case 2:
            column(tester_input::Draw(0, 5), 0);
            wildType = 1;
            break;
        case 3:
            column(1, 0);
            column(3, 0);
            wildType = 2;
            break;
        case 4:
        case 5: {
            for (int32_t c = 1; c <= 3; ++c) column(c, 0);
            // Drawn once so that column 0 holds a single code in all three rows. Button 5 repeats
            // it in column 4, while button 4 leaves that column random.
            const int32_t shared = BackDoorsCommonCode();
            column(0, shared);
            if (i == 5) column(4, shared);
            wildType = 3;
            break;
        }
        case 6:
            roll[0] = 13;
            // The second 13 falls in cells 1 to 4, never on cell 0, so the top row has exactly two
            // of them.
            roll[static_cast<size_t>(tester_input::Draw(1, 5))] = 13;
            break;
    }
    platform::Json input = BackDoorsInput(K, roll);
    // Buttons 1 and 6 leave wildType at 0, and their input has no such key.
    if (wildType != 0) input["wild_type"] = wildType;
    Result(std::move(input));
}

// ---- RerovOriz ----

void RerovOriz_TestBtn::BtnClick(int32_t i) {
    if (i == 0) return Hide();
    if (i < 1 || i > 10) return Show();
    // One code shared by a whole choice: button 5 uses it for cells and for the door, buttons 9
    // and 10 just for the door.
    const int32_t D = GetRank(tester_input::Draw(0, 10));
    BackDoorsWindow roll = BackDoorsFill([](int32_t) { return GetRank(tester_input::Draw(0, 10)); });
    auto columns = [&](std::initializer_list<int32_t> cols, int32_t code) {
        for (int32_t col : cols)
            for (int32_t r = 0; r < 3; ++r) roll[static_cast<size_t>(r * 5 + col)] = code;
    };
    // "roll_type", "door_obj" (-1: none), "count" (-1: none)
    int32_t rollType = 0, door = -1, count = -1;
    switch (i) {
        case 1:
            for (int32_t c : {0, 1, 2}) roll[static_cast<size_t>(c)] = 13;
            roll[5] = roll[6] = 0;
            break;
        case 2:
            // Replaces the window with draws of 3 to 9 plus one, so its codes run from 4 to 10 and
            // 0 and 3 are absent.
            roll = BackDoorsFill([](int32_t) { return tester_input::Draw(3, 10) + 1; });
            rollType = 1, door = 3;
            break;
        case 3:
            roll = {5, 0, 0, 0, 6, 7, 0, 6, 0, 6, 6, 0, 0, 6, 8};
            rollType = 12, door = 0, count = 7;
            break;
        case 4:
            rollType = 12, door = 3, count = 9;
            break;
        case 5:
            for (int32_t r = 0; r < 3; ++r) {
                // The outer columns hold 11 or D, each cell by its own coin. The cell code D is
                // also sent as the door.
                roll[static_cast<size_t>(r * 5)] = tester_input::Draw(0, 2) == 0 ? 11 : D;
                roll[static_cast<size_t>(r * 5 + 4)] = tester_input::Draw(0, 2) == 0 ? D : 11;
            }
            rollType = 12, door = D, count = 9;
            break;
        case 6:
            // The count is 8 to 15.
            rollType = 4, door = 3, count = tester_input::Draw(8, 16);
            break;
        case 7:
            rollType = 3, door = 3, count = 5;
            break;
        case 8:
            columns({0, 1, 2, 3}, 11);
            break;
        case 9:
            columns({0, 1, 2, 4}, 11);
            rollType = 5, door = D;
            break;
        case 10:
            columns({0, 1, 2, 3}, 11);
            rollType = 6, door = D;
            break;
    }
    platform::Json input = BackDoorsInput(K, roll);
    input["roll_type"] = rollType;
    // The marker for an absent key is -1 because 0 is a real door value, as button 3 sends.
    if (door >= 0) input["door_obj"] = door;
    if (count >= 0) input["count"] = count;
    Debug::Log(input.dump());
    Result(std::move(input));
}

// ---- DeduzuRE ----

void DeduzuRE_TestBtn::Awake() {
    // Assigned only when a backend is found, so a reference set beforehand is not lost.
    if (auto* found = tester_input::FindBackend()) dll = platform::Ref<DllSlotMachineBackend>(found);
}

void DeduzuRE_TestBtn::BtnClick(int32_t i) {
    if (i == 0) return Hide();
    if (i < 1 || i > 4) return Show();
    static const BackDoorsWindow plain = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    static const BackDoorsWindow wilds = {3, 4, 5, 0, 7, 8, 0, 10, 11, 12, 13, 14, 0, 16, 17};
    static const BackDoorsWindow scatters = {18, 0, 0, 3, 18, 8, 3, 10, 11, 12, 13, 14, 3, 16, 17};
    // Starts from an empty object, not from the base keys, so the bet is 58 lines at 1 whatever
    // line count the engine has.
    platform::Json input = platform::Json::object();
    input["mg_setup_rate"] = 0;
    input["mg_setup_rate_type"] = 0;
    input["bet_lines"] = 58;
    input["bet_per_line"] = 1;
    // Buttons 1 and 2 share the plain window and differ only in "type", which is 2 for the first
    // and 1 for the second.
    input["roll"] = i <= 2 ? plain : (i == 3 ? wilds : scatters);
    if (i <= 3) input["dfdc_jp_game"] = platform::Json{{"dfdc_prize_type", 1}};
    input["type"] = i == 1 ? 2 : (i == 2 ? 1 : 0);
    Result(std::move(input));
}

#endif  // GLIX_TESTER_TOOLS
