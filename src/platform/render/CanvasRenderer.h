// CanvasRenderer: draws the canvases of the loaded scenes into an RGBA frame buffer of the screen's size.
//
//   CanvasRenderer::DrawFrame(ScreenCapture::frame());    // one frame, on request
//   CanvasRenderer::DrawCaptures();                       // from now on a capture draws the frame first
//
// Root canvases draw in their sorting order (then the order they were enabled in); within a canvas
// objects draw depth first, later siblings over earlier ones. What is drawn of each graphic:
//   Image     its sprite's pixels when the sprite's texture is a Picture (simple, sliced, tiled, with its
//             aspect preserved, filled by its method and amount, tinted); a sprite with a name but no
//             pixels as its name tile (NameTile: a colour from the name, times the tint, with the name's
//             last word on it), so that a screen reads without art; without either a block of its colour
//             with a thin darker outline;
//   RawImage  its texture's pixels through uvRect, or its texture's name tile, or a block;
//   Text      glyphs from FreeType (size, style, alignment, wrapping at spaces, line spacing, best fit at the
//             largest size that breaks no word, the colour,
//             bold, italic and size tags of rich text; a line is as tall as its largest characters).
// Colours are the graphics' shown colours (selectable tints and canvas group alpha included). Mask and
// RectMask2D clip what lies under them to their rectangles; inactive objects and disabled or hidden
// graphics are left out; skeletons and particle systems in a canvas show over their rectangles as faint
// name tiles (a skeleton's data asset's name, a particle system's object's) or faint blocks, as faint as
// their canvas groups make them (nothing under a group at alpha 0), and those in
// the world (outside canvases) the same over their bounds, a square of one unit with their object's scale
// and turn; world sprites (SpriteRenderer) show as their sprite's name tile over the sprite's size. The
// world is seen through each camera before the canvases are drawn over it. Drawing only reads the scene; nothing is
// drawn unless asked for.
//
// Bad input (a sprite larger than its texture, a font size of 0 or too large, a screen of size 0) is
// drawn as a block or skipped, logged once per engine.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/Picture.h"

namespace platform {

class Camera;
class Image;
class RectTransform;
class SceneObject;
class Text;

class CanvasRenderer {
  public:
    // The colour the frame is cleared to before the canvases are drawn.
    static constexpr Color32 kBackground{24, 26, 32, 255};

    // Resizes `target` to the screen and draws the current engine's canvases into it.
    static void DrawFrame(Picture& target);
    // Makes every screen capture of the current engine draw the frame into the frame buffer first.
    static void DrawCaptures();
    // Frames drawn in the current engine.
    static int drawnFrames();
    // Pixels that the last frame drawn in the current engine wrote over its background, each write
    // counted: divided by the frame's pixels, its overdraw.
    static int64_t pixelsWritten();

    // ---- where things land, for layout checks ----
    // A box of whole screen pixels: x0, y0, x1, y1 (ends excluded).
    using PixelBox = std::array<int, 4>;
    // The screen box of a rect transform of a canvas, as the frame draws it.
    static PixelBox ScreenBoxOf(const RectTransform& rect);
    // The part of that box which the masks above the rect leave seen, as the frame clips it: empty
    // (x0 >= x1 or y0 >= y1) when they hide it all.
    static PixelBox ShownBoxOf(const RectTransform& rect);
    // The box of the pixels that `text` inks when drawn as the frame draws it but clipped to the screen
    // only; false when it inks nothing.
    // When `dropped` is given it gets the count DroppedGlyphsOf gives, from the same layout.
    static bool InkedBoxOf(const Text& text, PixelBox& ink, int* dropped = nullptr);
    // How many inked characters of `text` the frame leaves out: those of the lines past its rect's
    // height, when it truncates them.
    static int DroppedGlyphsOf(const Text& text);
    // The name an image draws as its name tile (a sprite that has a name but no pixels); "" when it draws
    // pixels or a plain block.
    static std::string TileNameOf(const Image& image);
    // A world sprite's name tile as the frame draws it through one camera: the sprite's object, the
    // camera and the tile's screen box (not clipped to the camera's view).
    struct WorldTile {
        const SceneObject* object = nullptr;
        const Camera* camera = nullptr;
        PixelBox box{};
        std::string name;  // the sprite's name, which the tile shows
    };
    // The name tiles of the loaded scenes' active world sprites that have a name, through each camera
    // that has them in front of it.
    static std::vector<WorldTile> WorldSpriteTiles();
};

}  // namespace platform
