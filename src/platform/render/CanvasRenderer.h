// CanvasRenderer: draws the canvases of the loaded scenes into an RGBA frame buffer of the screen's size.
//
//   CanvasRenderer::DrawFrame(ScreenCapture::frame());    // one frame, on request
//   CanvasRenderer::DrawCaptures();                       // from now on a capture draws the frame first
//
// Root canvases draw in their sorting order (then the order they were enabled in); within a canvas
// objects draw depth first, later siblings over earlier ones. What is drawn of each graphic:
//   Image     its sprite's pixels when the sprite's texture is a Picture (simple, sliced, tiled, with its
//             aspect preserved, filled by its method and amount, tinted); without pixels a block of its
//             colour with a thin darker outline, so that a screen reads without art;
//   RawImage  its texture's pixels through uvRect, or a block;
//   Text      glyphs from FreeType (size, style, alignment, wrapping, line spacing, best fit, the colour,
//             bold, italic and size tags of rich text; a line is as tall as its largest characters).
// Colours are the graphics' shown colours (selectable tints and canvas group alpha included). Mask and
// RectMask2D clip what lies under them to their rectangles; inactive objects and disabled or hidden
// graphics are left out; skeletons and particle systems in a canvas show as faint blocks of their
// rectangles, and those in the world (outside canvases) as faint blocks of their bounds, a square of one
// unit with their object's scale and turn, seen through each camera before the canvases are drawn over
// them. Drawing only reads the scene; nothing is drawn unless asked for.
//
// Bad input (a sprite larger than its texture, a font size of 0 or too large, a screen of size 0) is
// drawn as a block or skipped, logged once per engine.
#pragma once

#include <cstdint>

#include "platform/services/Picture.h"

namespace platform {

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
};

}  // namespace platform
