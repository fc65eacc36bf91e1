'use strict';
// The fish tables' events on the socket channel (socketio.js):
// - "connect_result" on every join of a namespace: code 200 with a live game token of the bearer's player
//   (the one issued with the account token, or a new one), as the game servers greet a connection;
// The tables' own events, "notification" (the relay to the other seats) among them: fish_table.js.

const sockets = require('../socketio');

// A live game token of the player `uid`: one already issued, else a new session's.
function gameTokenOf(state, uid) {
  if (!state || !state.tokens || uid === '') return '';
  for (const [token, entry] of state.tokens.entries) {
    if (entry.kind === 'game' && entry.uid === uid && Date.now() < entry.expiresAt) return token;
  }
  return state.tokens.issueSession(uid).gameToken;
}

sockets.onJoin((session, nsp) => {
  const gameToken = gameTokenOf(session.state, session.uid);
  session.emit(nsp, 'connect_result', { code: 200, gameToken });
});

module.exports = { gameTokenOf };
