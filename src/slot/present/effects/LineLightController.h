// Win line lights: each pay line object (Line) carries a LineLightController with its light pieces; when
// the presentation enables a winning line the controller lights it and registers the line with the
// scene's WinLineManager, which flashes them all or one (by registration position), darkens one, or
// darkens them all and forgets them (CloseAllLineLight, before the next spin).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Line;
class WinLineManager;

class LineLightController : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> _lights;
    platform::Ref<WinLineManager> _winLineManager;

    void LightSwitch(bool value);
    void PlayLightAnimation();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class WinLineManager : public platform::Component {
  public:
    std::vector<platform::Ref<Line>> _winLines;

    void AddWinLineInList(Line* winLine);
    void PlayWinLineFlashAnimtion();
    void PlayWinLineFlashAnimationAlone(int32_t LineIndex);
    void CloseLineLightAlone(int32_t LineIndex);
    void CloseAllLineLight();

  private:
    static LineLightController* LightsOf(const platform::Ref<Line>& line);
};
