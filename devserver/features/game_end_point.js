'use strict';
// The game-server address that the entries answer as "gameEndPoint" (the slot machines', the daily
// bonus's and the fish tables'): this stand-in's own base as the request reached it, unless a test set
// another one for the player.
//
// Control path (tests):
//   POST /__control/game/endPoint {"uid", "gameEndPoint"}: that player's entries answer this address
//        (any text, so that tests can offer addresses the client must refuse); "" or null: the own base again

const { registerControl } = require('../control');

const overrides = new Map(); // uid -> address
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => overrides.clear());
}

function gameEndPointOf(ctx) {
  remember(ctx.state);
  const uid = ctx.token && ctx.token.uid;
  if (uid !== undefined && overrides.has(uid)) return overrides.get(uid);
  return ownBaseOf(ctx);
}

// This stand-in's own base as the request reached it.
function ownBaseOf(ctx) {
  const host = typeof ctx.headers.host === 'string' && /^[A-Za-z0-9.:[\]-]+$/.test(ctx.headers.host) ? ctx.headers.host : '127.0.0.1';
  return `${ctx.secure ? 'https' : 'http'}://${host}`;
}

registerControl('POST', '/__control/game/endPoint', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (body.gameEndPoint === null || body.gameEndPoint === '' || body.gameEndPoint === undefined) {
    overrides.delete(body.uid);
  } else if (typeof body.gameEndPoint === 'string') {
    overrides.set(body.uid, body.gameEndPoint);
  } else {
    return { status: 400, value: { ok: false, error: 'gameEndPoint must be a text' } };
  }
  return { value: { ok: true } };
});

module.exports = { gameEndPointOf, ownBaseOf };
