'use strict';
// The scheme features of the sample title 9001: main-game spins whose cells carry the feature flags the
// client shows (sample_free_game.js plays 9001's spins and calls `applyQueued` on each main-game spin).
//
// A queued answer is played on a drawn window (the reel record's "symbol", where the reels' strips stop)
// and turned into the answered one (the script entry's "symbol"): the wilds given, the symbols changed or
// expanded; the line wins, the cells' Score flags and the totals are those of the answered window.
// Positions are row-major, as the engine's.
//   "wildReels": [columns]   every cell of the column shows the wild (10) and carries Wild_Row (2)
//   "wildCells": [cells]     the wild on those cells, Wild_Rand (4)
//   "expandCells": [cells]   the wild on those cells, Wild_Expand (8)
//   "changes": [{"pos", "symbol"}]    the cell becomes `symbol`, Symbol_Change (32)
//   "rowChanges": [{"pos", "symbol"}] the same with Symbol_Row (128)
//   "expand": {"symbol", "cells", "win"}  `symbol` on those cells, each Symbol_Expand (16) and Score, the
//                            entry's "sp" {"obj": the symbol as text, "win"} (a "sp" given as an object
//                            instead is sent as it is); `win` is added to the spin's total
//   "fullReels": [columns]   every cell of the column carries Score (1): a full reel
//   "allPlate": {"type", "win"}  the N-of-a-kind record of type 1 to 254 (every cell, every cell Score);
//                            "allSame": true adds All_Same (256) to every cell
// Default draws are left as they are.
//
// Control paths (tests):
//   POST /__control/game/sample_scheme {"uid", "answers": [answer, ...]}: the player's next main-game
//        spins at 9001 are these answers, in order ("uid" "*": any player's, after his own; for a play
//        script, which sets the stand-in up before the guest's uid is known)
//   GET  /__control/game/sample_scheme?uid=U   {"queued", "played": [the answered script entries]}

const { registerControl } = require('../control');
const { sampleMachine, lineWins } = require('./slot_machine');

const WILD = 10;
const SYMBOLS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11];
const SCHEME = { score: 1, wildRow: 2, wildRand: 4, wildExpand: 8, symbolExpand: 16, symbolChange: 32, startRoll: 64, symbolRow: 128, allSame: 256 };

const queued = new Map(); // uid -> [answer]
const played = new Map(); // uid -> [script entry]
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    queued.clear();
    played.clear();
  });
}

// Plays the player's next queued answer into a drawn main-game spin; false when none is queued.
function applyQueued(uid, spinData, bet) {
  const own = queued.get(uid);
  const queue = own && own.length > 0 ? own : queued.get('*');
  if (!queue || queue.length === 0) return false;
  const entry = applyAnswer(spinData, bet, queue.shift());
  const log = played.get(uid) || [];
  log.push(entry);
  if (log.length > 20) log.shift();
  played.set(uid, log);
  return true;
}

// Turns the drawn spin into the answer `a` (the keys above); the answered script entry.
function applyAnswer(spinData, bet, a) {
  const { rows, columns, lines } = sampleMachine();
  const reel = spinData.reel;
  const entry = reel.script[0];
  const shown = reel.symbol.slice();
  const scheme = shown.map(() => SCHEME.startRoll);
  const column = (c) => Array.from({ length: rows }, (_, r) => r * columns + c);
  const put = (cells, symbol, flag) => {
    for (const p of cells) {
      shown[p] = symbol;
      scheme[p] |= flag;
    }
  };
  for (const c of a.wildReels || []) put(column(c), WILD, SCHEME.wildRow);
  put(a.wildCells || [], WILD, SCHEME.wildRand);
  put(a.expandCells || [], WILD, SCHEME.wildExpand);
  for (const [list, flag] of [[a.changes, SCHEME.symbolChange], [a.rowChanges, SCHEME.symbolRow]]) {
    for (const change of list || []) {
      shown[change.pos] = change.symbol;
      scheme[change.pos] |= flag;
    }
  }
  let extra = 0;
  entry.sp = {};
  if (a.expand) {
    put(a.expand.cells, a.expand.symbol, SCHEME.symbolExpand | SCHEME.score);
    entry.sp = a.expand.sp !== undefined ? a.expand.sp : { obj: String(a.expand.symbol), win: a.expand.win };
    extra += a.expand.win;
  }
  for (const c of a.fullReels || []) for (const p of column(c)) scheme[p] |= SCHEME.score;
  const betPerLine = bet / Math.max(1, lines.length);
  const wins = lineWins(shown, betPerLine);
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME.score;
  let plate = { win: 0, pos: [], rank: [], type: 0 };
  if (a.allPlate) {
    plate = { win: a.allPlate.win, pos: shown.map((_, i) => i), rank: shown.slice(), type: a.allPlate.type };
    for (let p = 0; p < scheme.length; p += 1) scheme[p] |= SCHEME.score | (a.allSame ? SCHEME.allSame : 0);
    extra += a.allPlate.win;
  }
  entry.symbol = shown;
  entry.scheme = scheme;
  entry.prize = { line: wins, all_plate: plate };
  reel.script = [entry];
  const win = wins.reduce((sum, w) => sum + w.win, 0) + extra;
  spinData.totalWin = win;
  spinData.allTotalWin = win;
  return entry;
}

// One answer as the control path takes it, or an error text.
function checkAnswer(a) {
  const { rows, columns } = sampleMachine();
  const cells = rows * columns;
  const isCell = (p) => Number.isInteger(p) && p >= 0 && p < cells;
  const isColumn = (c) => Number.isInteger(c) && c >= 0 && c < columns;
  const isSymbol = (s) => SYMBOLS.includes(s);
  if (a === null || typeof a !== 'object' || Array.isArray(a)) return 'an answer must be an object';
  for (const key of ['wildReels', 'fullReels']) {
    if (a[key] !== undefined && !(Array.isArray(a[key]) && a[key].every(isColumn))) return `${key} must be columns`;
  }
  for (const key of ['wildCells', 'expandCells']) {
    if (a[key] !== undefined && !(Array.isArray(a[key]) && a[key].every(isCell))) return `${key} must be cells`;
  }
  for (const key of ['changes', 'rowChanges']) {
    if (a[key] === undefined) continue;
    if (!Array.isArray(a[key]) || !a[key].every((c) => c && isCell(c.pos) && isSymbol(c.symbol))) {
      return `${key} must be {pos, symbol} items`;
    }
  }
  if (a.expand !== undefined) {
    const e = a.expand;
    if (!e || !isSymbol(e.symbol) || !Array.isArray(e.cells) || !e.cells.every(isCell)) return 'bad expand';
    if (!Number.isInteger(e.win) || e.win < 0) return 'bad expand win';
    if (e.sp !== undefined && (e.sp === null || typeof e.sp !== 'object')) return 'bad expand sp';
  }
  if (a.allPlate !== undefined) {
    const p = a.allPlate;
    if (!p || !Number.isInteger(p.type) || p.type < 0 || p.type > 255 || !Number.isInteger(p.win) || p.win < 0) {
      return 'bad allPlate';
    }
  }
  return null;
}

registerControl('POST', '/__control/game/sample_scheme', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.answers) || body.answers.length === 0) {
    return { status: 400, value: { ok: false, error: 'answers must be a list' } };
  }
  for (const a of body.answers) {
    const error = checkAnswer(a);
    if (error) return { status: 400, value: { ok: false, error } };
  }
  const queue = queued.get(body.uid) || [];
  queue.push(...body.answers);
  queued.set(body.uid, queue);
  return { value: { ok: true, queued: queue.length } };
});

registerControl('GET', '/__control/game/sample_scheme', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  return { value: { queued: (queued.get(uid) || []).length, played: played.get(uid) || [] } };
});

module.exports = { applyQueued, applyAnswer, remember };
