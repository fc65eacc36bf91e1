// The scene of DadirOruved, a slot title of the title kit (scenes/SlotTitleScene.h) on its own bundle:
//
//   spin → (the reels turn) the feature check: the animals' dance, the wild symbols dropped and the wild
//   reels shown, each reel's symbols hidden under its wild picture, the other reels' suspense stop →
//   stop → the animal rank change → pay (no win effect under an adjacent block of wild reels) → the pick
//   bonus on the bonus symbols → the prize check; a later entry shows its window change before its pay.
#pragma once

inline constexpr const char* kDadirOruvedScene = "DadirOruved";

void RegisterDadirOruvedScene();
