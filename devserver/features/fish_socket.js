'use strict';
// The fish tables' events on the socket channel (socketio.js):
// - "connect_result" on every join of a namespace: code 200 with a live game token of the bearer's player
//   (the one issued with the account token, or a new one), as the game servers greet a connection;
// - "notification": the relay of a seat's table notification {"tableId", "gameToken", "message"} to the
//   other connections that named the same "tableId", as "notification" with
//   {"code": 200, "data": {"tableId", "message"}}: the sender's game token is not handed on.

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

sockets.onEvent('notification', (ctx) => {
  const data = ctx.data;
  if (!data || typeof data !== 'object' || typeof data.tableId !== 'string' || data.tableId === '') return;
  const relayed = { code: 200, data: { tableId: data.tableId, message: data.message === undefined ? null : data.message } };
  for (const other of sockets.sessionsAtTable(data.tableId, ctx.session)) {
    if (other.namespaces.has(ctx.nsp)) other.emit(ctx.nsp, 'notification', relayed);
  }
});

module.exports = { gameTokenOf };
