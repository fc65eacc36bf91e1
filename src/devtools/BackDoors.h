// The titles' back-door panels and test buttons: each button of a panel builds a prepared input for the
// local engine (a window of 15 cell codes, row 0 first, and a few keys of the title's engine), stores it
// in the scene's local-engine backend with test mode on, and hides the panel; from then on every spin
// is the engine's check of that input until the panel is hidden without a choice. Showing a panel stands
// the machine still (time scale 0); hiding it, by a choice or without, starts it again (time scale 1),
// or it would stand still for good. A choice that cannot be built (a code field that is no whole number)
// ends after an error line with the previous input kept. Built into tester builds only.
//
//   panel->btnClick(7);   // show: the machine stands still, test mode on
//   panel->btnClick(2);   // the scatter window: hidden, the input stored
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DllSlotMachineBackend;
namespace platform {
class SceneObject;
class Text;
class Toggle;
}  // namespace platform

// The panel mechanics every back door and test button shares.
class BackDoorPanel : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> obj;  // the button group
    platform::Ref<DllSlotMachineBackend> dll;

    void Show();
    void Hide();
    // Hides the panel, switches test mode on and stores the input (the four base keys for K first).
    void Result(platform::Json input);

  protected:
    DllSlotMachineBackend* Backend();
};

// The Mari family (DozevUvorad, Radureride, DodirAdad): one behaviour, five classes.
class MariBackdoor : public BackDoorPanel {
  public:
    static constexpr int32_t K = 180;
    platform::Ref<platform::Text> InputText;  // the code field of AllSame

    // 0 Hide, 1 WildRand, 2 ScatterRand, 3 RowSame, 4 AllSame, 5 ColumnWild, 6 ColumnTwoWild, 7 Show.
    void btnClick(int32_t i);
    void BtnClick(int32_t i) { btnClick(i); }
    // A draw's Mari code: 13 for 0, 0 for 1, d + 1 otherwise.
    static int32_t getRank(int32_t d) { return d == 0 ? 13 : (d == 1 ? 0 : d + 1); }
    // 15 cells, each 1 on a coin of 0, else the Mari code of a draw.
    static std::vector<int32_t> RandomWindow();
    static const std::vector<int32_t>& FixedWindow(int32_t i);
};
class RodoZadudiBackdoor : public MariBackdoor {};
class Radureride_Backdoor : public MariBackdoor {};
class Radureride_TextBtn : public MariBackdoor {};
class DodirAdad_Backdoor : public MariBackdoor {};
class DodirAdad_TextBtn : public MariBackdoor {};

class RirizuRozuBackdoor : public BackDoorPanel {
  public:
    static constexpr int32_t K = 180;
    // 0 Hide, 1 WildRand, 2 ScatterRand, 3 RowSame, 5 ColumnWild, 6 ColumnTwoWild, 7 ColumnThreeWild,
    // any other Show.
    void btnClick(int32_t i);
};

// The Dezur bonus panel: the switch that is on (the last one) chooses the bonus result.
class EgyptBgBackDoor : public platform::Component {
  public:
    int32_t _testResult = -1;
    std::vector<platform::Ref<platform::Toggle>> _toggles;
    DictionaryEvent _OnInputData;

    void SelectTestResult(bool selected);
    void TestResult(int32_t result);
    void MainGameTest(int32_t index) { (void)index; }
};

class Zazer_TextBtn : public BackDoorPanel {
  public:
    static constexpr int32_t K = 200;
    // 0 Hide, 1 S1, 2 W1, 3 W2, 4 W3, 5 W4, any other Show.
    void BtnClick(int32_t i);
    static int32_t GetRank(int32_t d) { return d <= 3 ? 3 : d + 1; }  // d in 2..9
};

class Razorudi_TextBtn : public BackDoorPanel {
  public:
    static constexpr int32_t K = 200;
    // 0 Hide, 1 S1, 2 W1, 3 W2, 4 W3, 5 W3Allword, 6 S1NoFree, any other Show.
    void btnClick(int32_t i);
    static int32_t getRank(int32_t d) { return d == 0 ? 3 : (d == 1 ? 0 : d + 1); }  // d in 0..9
};

class RerovOriz_TestBtn : public BackDoorPanel {
  public:
    static constexpr int32_t K = 200;
    // 0 Hide, 1 S1, 2 to 10 SP1 to SP9, any other Show.
    void BtnClick(int32_t i);
    static int32_t GetRank(int32_t d) { return Razorudi_TextBtn::getRank(d); }
};

class DeduzuRE_TestBtn : public BackDoorPanel {
  public:
    // 0 Hide, 1 S1, 2 W1, 3 W2, 4 W3, any other Show.
    void BtnClick(int32_t i);

  protected:
    void Awake() override;
};

#endif  // GLIX_TESTER_TOOLS
