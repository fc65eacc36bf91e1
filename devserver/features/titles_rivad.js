'use strict';
// Rivad (9605): fifteen cell reels, one strip per cell (cell = column × 3 + row, the order of the
// bundle's strips); the window of every script entry is row-major (row × 5 + column) as the client's
// engine reads it. Its entries flag single cells in "scheme" (64 the cell's reel spins, and):
//   2 Wild_Row (whole columns wild), 4 Wild_Rand, 32 Symbol_Change, 128 Symbol_Row, 256 All_Same (the
//   whole window one symbol; "symbol"[0] one of 0, 2 … 11, 13), and 1 the cells of a paying line.
// "scatter_count" holds one count per scatter kind (engine number 12). An all-same window pays its five
// pay lines and an N-of-a-kind prize ("all_plate" type 15, every cell), which the client folds into one
// sum. The entry's "lastRoll" after a spin is {"reel": {"script"}, "allTotalWin"}. By default a player's first spin at Rivad has its wild columns, random
// wilds and a symbol change, the second is all-same (the panda, symbol 13) (DEFAULT_SPINS); the others
// are drawn at random.
//
// Control path (tests):
//   POST /__control/titles/rivad {"uid", "answers": [answer, ...]}: the next spins of that player. An
//        answer {"allSame": symbol, "wildRow": [columns], "wildRand": [cells], "symbolChange": [cells],
//        "symbolRow": [cells], "scatter": n}: the window drawn and flagged so (wild cells show engine
//        number 1, a row-same or changed cell the panda, n scatters in the first cells). Each cell's stop
//        position is the one of its strip that shows its symbol.

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');

const GAME = '9605';
const ROWS = 3;
const COLUMNS = 5;
const CELLS = ROWS * COLUMNS;
const WILD = 1;
const SCATTER = 12;
const PANDA = 13;
const KIND_ID = 15;
const LINES = [[0, 3, 6, 9, 12], [1, 4, 7, 10, 13], [2, 5, 8, 11, 14], [0, 4, 8, 10, 12], [2, 4, 6, 10, 14]];
const FLAG = { score: 1, wildRow: 2, wildRand: 4, symbolChange: 32, start: 64, symbolRow: 128, allSame: 256 };
const LINE_MULTIPLE = 2; // each line of an all-same window pays 2 bets
const KIND_MULTIPLE = 20; // its N-of-a-kind prize 20 bets

// What a player's spins show unless a test queued its own: the first has wild columns 1 and 3, random
// wilds on the corner cells and three cells changed to the panda; the second is all-same.
const DEFAULT_SPINS = { 0: { wildRow: [1, 3], wildRand: [0, 14], symbolChange: [1, 6, 12] }, 1: { allSame: PANDA } };

const machines = new Map(); // bundle name -> {strips, bets}
const queues = new Map(); // uid -> [answer]
const spins = new Map(); // uid -> count
const lastRolls = new Map(); // uid -> the entry's "lastRoll": {"reel": the last spin's reel, "allTotalWin"}
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => {
    queues.clear();
    spins.clear();
    lastRolls.clear();
  });
}

// The strips (engine numbers per cell) and bets of a fifteen-cell title's bundle.
function machineOf(bundleName = 'Rivad') {
  if (machines.has(bundleName)) return machines.get(bundleName);
  const file = path.resolve(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', `${bundleName}.bundle`);
  const bundle = JSON.parse(fs.readFileSync(file, 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  const m = asset('SlotModule_SlotsMachineParameter');
  const numberOf = new Map((asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || []).map((r) => [r.Rank, Number(r.KeyString)]));
  const machine = {
    strips: m._SlotModule_MainGame_ReelRankInfos.map((reel) =>
      reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0)),
    bets: (asset('SlotModule_PayTableParameter')._Bets || []).map((b) => b.SubBet),
  };
  machines.set(bundleName, machine);
  return machine;
}

// Row-major position of a cell.
function rowMajor(cell) {
  return (cell % ROWS) * COLUMNS + Math.floor(cell / ROWS);
}

// The stop position of a cell's strip whose window position (stop + 1) shows `symbol`; a random one
// when `symbol` is undefined (every symbol is on every strip).
function stopFor(strip, symbol) {
  if (symbol === undefined) return Math.floor(Math.random() * strip.length);
  const at = strip.indexOf(symbol);
  return at < 0 ? 0 : (at - 1 + strip.length) % strip.length;
}

// The cells' wanted symbols (cell -> engine number) of an answer, and their flags; a changed cell shows
// `changeTo`.
function wanted(want, changeTo = PANDA) {
  const cells = new Array(CELLS).fill(undefined);
  const flags = new Array(CELLS).fill(FLAG.start);
  const mark = (list, flag, symbol) => {
    for (const k of list || []) {
      if (!Number.isInteger(k) || k < 0 || k >= CELLS) continue;
      flags[k] |= flag;
      if (symbol !== undefined) cells[k] = symbol;
    }
  };
  for (const c of want.wildRow || []) mark([c * 3, c * 3 + 1, c * 3 + 2], FLAG.wildRow, WILD);
  mark(want.wildRand, FLAG.wildRand, WILD);
  mark(want.symbolChange, FLAG.symbolChange, changeTo);
  if (Array.isArray(want.symbolRow) && want.symbolRow.length > 0) mark(want.symbolRow, FLAG.symbolRow, PANDA);
  for (let k = 0; k < Math.min(CELLS, want.scatter || 0); k += 1) cells[k] = SCATTER;
  if (Number.isInteger(want.allSame)) for (let k = 0; k < CELLS; k += 1) {
    cells[k] = want.allSame;
    flags[k] |= FLAG.allSame | FLAG.score;
  }
  return { cells, flags };
}

// A spin of a fifteen-cell title: the window drawn and flagged as `want` asks, on the strips of `bundle`.
function play(want, bet, { bundle = 'Rivad', changeTo = PANDA } = {}) {
  const { strips } = machineOf(bundle);
  const { cells, flags } = wanted(want, changeTo);
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  for (let k = 0; k < CELLS; k += 1) {
    const strip = strips[k];
    let stop = stopFor(strip, cells[k]);
    // a drawn cell shows no wild and no scatter
    while (cells[k] === undefined && (strip[(stop + 1) % strip.length] === WILD || strip[(stop + 1) % strip.length] === SCATTER))
      stop = (stop + 1) % strip.length;
    cells[k] = strip[(stop + 1) % strip.length];
    reel.start_pos.push(0);
    reel.stop_pos.push(stop);
    reel.index.push(k);
    reel.mode.push(0);
    reel.reel_length.push(strip.length);
    reel.symbol_top.push(strip[stop]);
    reel.symbol_bot.push(strip[(stop + 2) % strip.length]);
  }
  const allSame = Number.isInteger(want.allSame) ? want.allSame : null;
  const line = [];
  let plate = { win: 0, pos: [], rank: [], type: 0 };
  if (allSame !== null) {
    LINES.forEach((cellsOfLine, number) => {
      const pos = cellsOfLine.map(rowMajor);
      line.push({ number, win: LINE_MULTIPLE * bet, symbol: allSame, pos, rank: pos.map(() => allSame) });
    });
    plate = { win: KIND_MULTIPLE * bet, pos: Array.from({ length: CELLS }, (_, i) => i), rank: new Array(CELLS).fill(allSame), type: KIND_ID };
  }
  const window = new Array(CELLS);
  const scheme = new Array(CELLS);
  for (let k = 0; k < CELLS; k += 1) {
    window[rowMajor(k)] = cells[k];
    scheme[rowMajor(k)] = flags[k];
  }
  const scatters = cells.filter((s) => s === SCATTER).length;
  reel.symbol = window;
  reel.attach = window.map(() => 0);
  reel.script = [{
    bet_lines: 0, bet_per_line: 0, id: 0, multi: 1, sp: {},
    scheme, symbol: window.slice(), scatter_count: [scatters],
    prize: { line, all_plate: plate, feature: [] },
  }];
  const totalWin = line.reduce((s, l) => s + l.win, 0) + plate.win;
  return { reel, randType: 0, totalWin, allTotalWin: totalWin, exp: 0 };
}

registerTitleGame(GAME, {
  get bets() { return machineOf().bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const n = spins.get(uid) || 0;
    spins.set(uid, n + 1);
    const queue = queues.get(uid);
    const want = queue && queue.length > 0 ? queue.shift() : (DEFAULT_SPINS[n] || {});
    const spin = play(want, bet);
    lastRolls.set(uid, { reel: { script: spin.reel.script }, allTotalWin: spin.totalWin });
    return spin;
  },
  lastRoll(uid) { return lastRolls.get(uid); },
});

registerControl('POST', '/__control/titles/rivad', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.answers)) return { status: 400, value: { ok: false, error: 'answers must be a list' } };
  queues.set(body.uid, (queues.get(body.uid) || []).concat(body.answers));
  return { value: { ok: true } };
});

module.exports = { machineOf, play, SCATTER };
