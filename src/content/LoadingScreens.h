// The loading screens of a scene change. The old scene's LoadingControl records the pair of scene kinds
// (and slot titles) and raises the leave screen; the record "LoadInBootData" carries the pair into the
// new scene, whose LoadingSpriteProxy raises the entry screen from it and rotates the dated loading
// pictures. The rules table turns a pair of kinds into the keys of the leave and entry screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/KeyEvent.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Record.h"

class BootParameter;
namespace platform {
class RectTransform;
class Sprite;
}  // namespace platform

// Kinds and titles of scene names.
class LoadSceneFundation {
  public:
    // "boot", "lobby", "luckywheel", "machinehall", "luxuryroom", "exitroom", "other"; else the first of
    // "bonusgame", "selectgame", "fishmaingame", "maingame", "freegame" the lower-case name holds; else the
    // lower-case name itself.
    static std::string CheckSceneType(std::string_view sceneName);
    // The slot title a game scene belongs to; "" for the other scenes.
    static std::string CheckSceneTitle(std::string_view sceneName);
};

struct LoadInBootData {
    int32_t curLoadingIndex = 0;
    std::string curLoadingSpriteName;
    std::string fromScene;
    std::string toScene;
    std::string fromSceneTitle;
    std::string toSceneTitle;

    static constexpr auto Fields() {
        using D = LoadInBootData;
        return std::tuple{platform::Field("curLoadingIndex", &D::curLoadingIndex),
                          platform::Field("curLoadingSpriteName", &D::curLoadingSpriteName),
                          platform::Field("fromScene", &D::fromScene),
                          platform::Field("toScene", &D::toScene),
                          platform::Field("fromSceneTitle", &D::fromSceneTitle),
                          platform::Field("toSceneTitle", &D::toSceneTitle)};
    }
};

struct LoadingRuleParameterInformation {
    int32_t index = 0;
    std::string FromScene;
    std::string ToScene;
    std::string LoadingLeaveType;
    std::string LoadingEntryType;
    std::string ShowText;

    static constexpr auto Fields() {
        using I = LoadingRuleParameterInformation;
        return std::tuple{platform::Field("index", &I::index),
                          platform::Field("FromScene", &I::FromScene),
                          platform::Field("ToScene", &I::ToScene),
                          platform::Field("LoadingLeaveType", &I::LoadingLeaveType),
                          platform::Field("LoadingEntryType", &I::LoadingEntryType),
                          platform::Field("ShowText", &I::ShowText)};
    }
};

class LoadingRuleParameter {
  public:
    std::vector<LoadingRuleParameterInformation> _loadingRuleParameterInformation;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_loadingRuleParameterInformation",
                                          &LoadingRuleParameter::_loadingRuleParameterInformation)};
    }

    // The screen keys of the first rule of the pair; "" when none has it. A change from the error scene
    // counts as going to "other", one to the error scene as coming from "other".
    std::string GetLoadingEntryType(std::string fromGame, std::string toGame) const;
    std::string GetLoadingLeaveType(std::string fromGame, std::string toGame) const;

  private:
    const LoadingRuleParameterInformation* Find(std::string fromGame, std::string toGame) const;
};

struct SpriteConfigData {
    std::string name;  // the picture's address
    std::string startDate;
    std::string endDate;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("name", &SpriteConfigData::name),
                          platform::Field("startDate", &SpriteConfigData::startDate),
                          platform::Field("endDate", &SpriteConfigData::endDate)};
    }
};

struct DefaultSpriteConfigData {
    std::string name;
    std::shared_ptr<platform::Sprite> sprite;

    static constexpr auto Fields() { return std::tuple{platform::Field("name", &DefaultSpriteConfigData::name)}; }
};

class LoadingConfigSpriteParameter {
  public:
    std::string _Version;
    std::vector<SpriteConfigData> _Table;
    DefaultSpriteConfigData _DefaultTable;

    static constexpr auto Fields() {
        using P = LoadingConfigSpriteParameter;
        return std::tuple{platform::Field("_Version", &P::_Version), platform::Field("_Table", &P::_Table),
                          platform::Field("_DefaultTable", &P::_DefaultTable)};
    }
};

class LoadingControl : public MonoSingleton<LoadingControl> {
  public:
    ::LoadInBootData _loadInBootData;
    std::shared_ptr<LoadingRuleParameter> _loadingParameter;
    std::vector<KeyEvent> _SceneLeaveEvent;  // the first entry is the fallback
    std::vector<KeyEvent> _SceneEntryEvent;
    Event<> _OnGoLobbyText, _OnGoMachineHallText, _OnGoGameText, _OnGoLuckyWheelText, _OnGoLuxuryText;
    std::string _fromScene, _fromSceneTitle, _toScene, _toSceneTitle;

    const std::string& FromScene() const { return _fromScene; }
    const std::string& ToScene() const { return _toScene; }
    ::LoadInBootData& LoadInBootData() { return _loadInBootData; }

    void SetSceneData(std::string_view from, std::string_view to);
    void DoLeaveEvent();
    void DoEntryEvent();
    // Elsewhere than in "Boot": the pair of the record, then the entry screen.
    void ProcessLoadingPlay();
    void SetGoLobbyText() { _OnGoLobbyText.Invoke(); }
    void SetGoMachineHallText() { _OnGoMachineHallText.Invoke(); }
    void SetGoGameText() { _OnGoGameText.Invoke(); }
    void SetGoLuckyWheelText() { _OnGoLuckyWheelText.Invoke(); }
    void SetGoLuxuryText() { _OnGoLuxuryText.Invoke(); }
    // A fresh record, overwritten from the stored one (under the current player's prefix).
    void LoadData();

    static constexpr const char* kRecordName = "LoadInBootData";

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    std::string ScreenType(bool leave) const;
    static void Raise(std::vector<KeyEvent>& screens, const std::string& type);
};

// An entry screen: the new scene raises it when it starts, over the scene's first frames (its Starts and
// its first layout), and it leaves by itself kShowFrames frames later (its tip and picture with it): a
// fixed time instead held every scene change's end for that time, however soon the scene was ready. A
// leave screen stays until its scene goes.
class LoadingEntryScreen : public platform::Component {
  public:
    static constexpr int kShowFrames = 3;
    // Shows the screen's object and hides it again after kShowFrames frames.
    void Show();
    // Whether the screen shows as the entry's, until it hides itself (the same panel shown as a leave
    // screen is not).
    bool Showing() const { return showing_ && sceneObject()->activeInHierarchy(); }

  private:
    platform::Routine HideLater();
    bool showing_ = false;
};

class LoadingSpriteProxy : public MonoSingleton<LoadingSpriteProxy> {
  public:
    std::shared_ptr<LoadingConfigSpriteParameter> _loadingConfigParameter;
    platform::Ref<LoadingControl> _loadingControl;
    SpriteEvent _OnSpriteEvent;
    SpriteEvent _OnLoadingSpriteEvent;
    StringEvent _OnDownloadSprite;
    std::shared_ptr<platform::Sprite> _downloadSprite;
    inline static std::shared_ptr<platform::Sprite> _curLoadingSpr;
    inline static bool _IgnoreTimeSetting = false;

    static bool IgnoreTimeSetting() { return _IgnoreTimeSetting; }
    static void IgnoreTimeSetting(bool value) { _IgnoreTimeSetting = value; }
    const std::shared_ptr<platform::Sprite>& LoadingSpr() const { return _downloadSprite; }
    void LoadingSpr(std::shared_ptr<platform::Sprite> sprite);

    void CheckNextAdvertise();
    void ShowLoadingSprite();
    void SetSprite();
    std::shared_ptr<platform::Sprite> GetCurLoadingSprite() const { return _downloadSprite; }
    void ReleaseLoadingSprite();
    void TestSetEmptySprite() {}

  protected:
    void Start() override;

  private:
    std::shared_ptr<platform::Sprite> DefaultSprite() const;
    static bool InPeriod(const SpriteConfigData& row);
};

class LoadingPage : public platform::Component {
  public:
    std::shared_ptr<BootParameter> _bootParameter;
    StringEvent _OnNotice;
    int32_t _curLoadingIndex = 0;

    void DoNoticeByPercent(float percent);
    void ResetLoadingInfo() { _curLoadingIndex = 0; }
    int32_t GetCurLoadingIndex(float percent) const;
    std::string GetTextByPercent(int32_t index) const;
};

struct LoadingBarInfo {
    int32_t curValue = 0;
    int32_t beginVal = 0;
    int32_t endVal = 0;
};
class LoadingBarInfoEvent : public Event<LoadingBarInfo> {};

class LoadingBarControl : public platform::Component {
  public:
    float width = 0.0f;
    platform::Ref<platform::RectTransform> RectTf;

    void UpdateBarByFill(const LoadingBarInfo& Info);
    void UpdateBarByWidth(const LoadingBarInfo& Info);

  private:
    static float Portion(const LoadingBarInfo& Info);
};
