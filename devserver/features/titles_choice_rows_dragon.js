'use strict';
// The machines of the Rideru Zezedov title (9211) and of the RuZiz title (9212), played on the sample
// machine's strips (slot_machine.js). Queued answers (POST /__control/game/play {"uid", "spinData"}) carry
// the features; the answers made here are plain spins with the titles' keys:
//   9211: "spinData"."gameSpecial", the fire frame's level 0 to 3 (one more every spin, 0 after 3); the
//         game entry's "lastRoll"."gameSpecial" is the level of the player's last spin
//   9212: the first script entry's "sp" {}; no respin
// A feature answer of 9211 (riderFeatureSpin) marks fire-ball cells (scheme 64 | 4) and dragon-change cells
// (64 | 32) and has a second entry whose symbols are the dragons 3 to 5; one of 9212 (ruzizRespin) has
// two entries, the second with "sp"."reel_id" of two columns.
//
//   POST /__control/titles/dragon {"kind": "rider" | "ruziz"}: {"ok", "spinData"}, a feature answer of
//        that kind, for a test to queue through POST /__control/game/play

const { registerControl } = require('../control');
const { registerMachine, playSample } = require('./slot_machine');

const RIDER = '9211';
const RUZIZ = '9212';
const SCHEME_START_ROLL = 64;
const SCHEME_FIRE_BALL = 4;
const SCHEME_DRAGON = 32;
const levels = new Map(); // uid -> the fire frame's last level
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => levels.clear());
}

function nextLevel(uid) {
  const level = ((levels.get(uid) || 0) + 1) % 4;
  levels.set(uid, level);
  return level;
}

registerMachine(RIDER, {
  decorate(spinData, { uid, state }) {
    remember(state);
    spinData.gameSpecial = nextLevel(uid);
  },
  lastRoll({ uid, state }) {
    remember(state);
    return { gameSpecial: levels.get(uid) || 0 };
  },
});
registerMachine(RUZIZ, {});

// A spin of 9211 with two fire-ball cells and two dragon changes (row-major window positions), the
// frame full, and a second entry whose dragon cells show dragons A and C.
function riderFeatureSpin(bet) {
  const spin = playSample(bet, { lines: 0 });
  const first = spin.reel.script[0];
  const fire = [2, 12];
  const dragons = [6, 8];
  first.scheme = first.scheme.map(() => SCHEME_START_ROLL);
  for (const p of fire) first.scheme[p] |= SCHEME_FIRE_BALL;
  for (const p of dragons) first.scheme[p] |= SCHEME_DRAGON;
  // the dragon cells hold fish (12, 13, 14 are the fish C, B, A)
  first.symbol[6] = 13;
  first.symbol[8] = 14;
  spin.reel.symbol = first.symbol.slice();
  const second = JSON.parse(JSON.stringify(first));
  second.id = 1;
  second.symbol[6] = 3;
  second.symbol[8] = 5;
  second.scheme = second.scheme.map(() => SCHEME_START_ROLL);
  second.prize = { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } };
  spin.reel.script = [first, second];
  spin.gameSpecial = 3;
  spin.totalWin = 0;
  spin.allTotalWin = 0;
  return spin;
}

// A spin of 9212 whose second entry respins columns 2 and 4.
function ruzizRespin(bet) {
  const spin = playSample(bet, { lines: 0 });
  const first = spin.reel.script[0];
  const second = JSON.parse(JSON.stringify(first));
  second.id = 1;
  second.sp = { reel_id: [2, 4] };
  // the respun columns (row-major positions of columns 2 and 4) show other symbols
  for (let r = 0; r < 3; r += 1) {
    second.symbol[r * 5 + 1] = 9;
    second.symbol[r * 5 + 3] = 8;
  }
  spin.reel.script = [first, second];
  spin.totalWin = 0;
  spin.allTotalWin = 0;
  return spin;
}

registerControl('POST', '/__control/titles/dragon', (body) => {
  if (body.kind !== 'rider' && body.kind !== 'ruziz') return { status: 400, value: { ok: false, error: 'kind: rider or ruziz' } };
  return { value: { ok: true, spinData: body.kind === 'rider' ? riderFeatureSpin(10) : ruzizRespin(10) } };
});

module.exports = { riderFeatureSpin, ruzizRespin };
