// Text effects: how a label (or another graphic) is outlined, shadowed or coloured with a gradient. The
// headless engine draws none of them; it keeps their settings for what reads them and for tests.
//   Shadow: a copy of the graphic `effectDistance` pixels away in `effectColor` (whose alpha is
//     multiplied by the graphic's with useGraphicAlpha).
//   Outline: shadows in four directions; Outline8: in eight, for a finer outline. Both are kinds of
//     Shadow, so a look-up of a Shadow finds them too.
//   UIGradient: two colours blended across each glyph, the text area or the whole rectangle, vertically
//     or horizontally, replacing, adding to or multiplying the graphic's colour.
#pragma once

#include "platform/text/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class BaseMeshEffect : public UIBehaviour {
  public:
    // The graphic on the same object that it changes.
    Graphic* graphic() const { return GetComponent<Graphic>(); }

  protected:
    BaseMeshEffect() = default;
};

class Shadow : public BaseMeshEffect {
  public:
    Shadow() = default;

    Color effectColor() const { return effectColor_; }
    void setEffectColor(Color c) { effectColor_ = c; }
    // Pixels; each component is kept within ±600.
    Vector2 effectDistance() const { return effectDistance_; }
    void setEffectDistance(Vector2 d);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void setUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

    std::string TypeName() const override { return "Shadow"; }

  private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

class Outline : public Shadow {
  public:
    Outline() = default;
    std::string TypeName() const override { return "Outline"; }
};

class Outline8 : public Shadow {
  public:
    Outline8() = default;
    std::string TypeName() const override { return "Outline8"; }
};

class UIGradient : public BaseMeshEffect {
  public:
    enum class Mode { PerGlyph = 0, TextArea = 1, FullRect = 2 };
    enum class Direction { Vertical = 0, Horizontal = 1 };
    enum class ColorMode { Override = 0, Additive = 1, Multiply = 2 };

    UIGradient() = default;

    Mode mode() const { return mode_; }
    void setMode(Mode m) { mode_ = m; }
    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }
    ColorMode colorMode() const { return colorMode_; }
    void setColorMode(ColorMode m) { colorMode_ = m; }
    // The colour at the top (vertical) or the left (horizontal), and at the other end.
    Color firstColor() const { return firstColor_; }
    void setFirstColor(Color c) { firstColor_ = c; }
    Color secondColor() const { return secondColor_; }
    void setSecondColor(Color c) { secondColor_ = c; }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void setUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

    std::string TypeName() const override { return "UIGradient"; }

  private:
    Mode mode_ = Mode::PerGlyph;
    Direction direction_ = Direction::Vertical;
    ColorMode colorMode_ = ColorMode::Override;
    Color firstColor_ = Color::white();
    Color secondColor_ = Color::black();
    bool useGraphicAlpha_ = true;
};

inline void Shadow::setEffectDistance(Vector2 d) {
    effectDistance_ = {Mathf::Clamp(d.x, -600.0f, 600.0f), Mathf::Clamp(d.y, -600.0f, 600.0f)};
}

}  // namespace platform
