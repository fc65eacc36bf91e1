// What the classic layer's score steps do with a result the server settled: add it to the main result,
// and, when the client's own figure is not the server's, stop auto spin and tell the player.
#pragma once

namespace Classic {

// The client's figure is not the server's, so the game's state cannot be trusted: auto spin stops and,
// after the alert ("00-01-1001"), the game's state is cleared and the app restarts at its boot scene.
void AlertScoreMismatch();
// Adds the server's amount to the main result's total and current score.
void BookOnMainResult(double amount);

}  // namespace Classic
