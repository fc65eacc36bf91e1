'use strict';
// The elimination title ZODevaz (9501) on the sample machine's strips and bets. A spin is several script
// entries, the steps of one spin: after each paying step its winning cells vanish, the cells above fall
// into their place and new symbols drop in at the top, and the next entry holds that window. One cell
// of every paying line stays as a wild (engine number 10), the one the client turns wild: of the line's
// n cells (reel-major, left to right) the middle one for 3 or 5, else for pay lines 0-4 the third when the
// first cell is 5 or more, else the second; for lines from 5 the third when the first cell is no multiple
// of 5, else the second. Entry k's line wins are multiplied by its "multi", k + 1 (the board multiplier).
// Each entry's "sp": "active_pos" (row-major 0/1 flags of the step feature, all 0 here), "row_index" 0,
// "type" 0 (no step feature). The spin's last entry pays nothing.
// A player's first spin plays three winning steps (four entries); later ones step on while the window
// pays, at most six entries.
//
// The game entry's "lastRoll" of a player who spun: {"randType": "mg", "symbolRecord": {"mg": {"script":
// [{"sp": {"row_index"}}]}, "fg": {"finalMulti", "script": [{"multi", "prize": {"line": [{"win", "rank"}]}}]}}}
// of the last spin, the steps oldest first ("finalMulti" the multiplier it ended on).
// Its "reel": {"script": [{"multi"}]} is the free game's score multiplier, ZODEVAZ_FREE_MULTI, which the
// free game "ZODevaz_FreeGame" lets the player pick as it starts. A free spin ("clientGameType" "fg")
// takes no bet and its entries' "multi" (and wins) are the step's times that multiplier.
// A player's second spin wins ZODEVAZ_FREE_TIMES free games: its last entry carries the feature (id 1,
// on the top row's first three cells) and the answer "randType" 1, "fgRemainder" and "fgTotalTimes";
// each free spin counts them down ("randType" 0 with none left). Every free spin wins (its steps as a
// first spin's). While free games are left, the "lastRoll" of the winning spin and of each
// free spin holds the winning main spin under "symbolRecord"."mg" ("symbol", "attach", and "script"
// with its entries, the feature among them), the free spin's window under "fg"."symbol", and the
// counts: a client started again goes back into the free game and plays the games left.
// A main spin armed by POST /__control/zodevaz/steps {"uid" ("*": the next player who spins ZODevaz)}
// plays the step features and the cleared-board award: four entries that pay no line, the first three
// with "sp" "type" 1 (change), 2 (random) and 3 (eliminate), "active_pos" flagging a few cells and the
// change flag 32 on those cells' scheme; the last on a board whose cells all score (scheme flag 1), with
// the "all_plate" award of kind 13, ZODEVAZ_PLATE_TIMES bets, which is the spin's win.

const {
  bundleReels,
  drawStrips,
  lineWins,
  playSample,
  registerTitleGame,
  rowRunWins,
  sampleMachine,
} = require('./slot_machine');

const ZODEVAZ_GAME = '9501';
const WILD = 10;
const SCHEME_START_ROLL = 64;
const SCHEME_SCORE = 1;
const MAX_ENTRIES = 6;
const FIRST_WINNING_STEPS = 3;
const REFILL_TRIES = 2000;
const ZODEVAZ_FREE_MULTI = 5;
const ZODEVAZ_FREE_SPIN = 1; // the spin (counted from 0) that wins the free games
const ZODEVAZ_FREE_TIMES = 2;
const ZODEVAZ_FREE_FEATURE = 1;
const SCHEME_CHANGE = 32;
const ZODEVAZ_STEP_TYPES = [1, 2, 3];
const ZODEVAZ_STEP_CELLS = [1, 7, 13]; // row-major cells of the 3 x 5 board a step feature flags
const ZODEVAZ_PLATE_KIND = 13;
const ZODEVAZ_PLATE_TIMES = 10;

const spins = new Map(); // uid -> spins played
const lastRolls = new Map(); // uid -> "lastRoll" of the last spin
const freeLeft = new Map(); // uid -> ZODevaz free games left
const freeMain = new Map(); // uid -> the main spin that won the free games left: {symbol, attach, script}
const stepsArmed = new Map(); // uid (or "*") -> how many of his next main spins play the step features
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    spins.clear();
    lastRolls.clear();
    freeLeft.clear();
    freeMain.clear();
    stepsArmed.clear();
    revizUreSpins.clear();
    revizUreRolls.clear();
  });
}

function reelMajor(p, columns, rows) {
  return Math.floor(p / columns) + (p % columns) * rows;
}

// The row-major cell of a line that stays as a wild.
function wildCell(line, columns, rows) {
  const cells = line.pos.map((p) => reelMajor(p, columns, rows));
  const n = cells.length;
  if (n < 3) return undefined;
  let at;
  if (n === 3 || n === 5) at = Math.floor(n / 2);
  else if (line.number <= 4) at = cells[0] >= 5 ? 2 : 1;
  else at = cells[0] % 5 !== 0 ? 2 : 1;
  return line.pos[at];
}

// The window after `wins` vanish: the wild cells stay (as wilds), the rest fall, new symbols on top.
function fallen(window, wins, columns, rows, strips) {
  const wilds = new Set(wins.map((w) => wildCell(w, columns, rows)).filter((p) => p !== undefined));
  const gone = new Set();
  for (const w of wins) for (const p of w.pos) if (!wilds.has(p)) gone.add(p);
  const next = window.slice();
  for (const p of wilds) next[p] = WILD;
  const out = new Array(window.length);
  for (let c = 0; c < columns; c += 1) {
    const staying = [];
    for (let r = 0; r < rows; r += 1) if (!gone.has(r * columns + c)) staying.push(next[r * columns + c]);
    const strip = strips[c];
    const fresh = rows - staying.length;
    for (let r = 0; r < rows; r += 1) {
      out[r * columns + c] = r < fresh ? strip[Math.floor(Math.random() * strip.length)] : staying[r - fresh];
    }
  }
  return out;
}

function entryOf(id, window, wins, multi, betLines, betPerLine, columns) {
  const scheme = window.map(() => SCHEME_START_ROLL);
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME_SCORE;
  return {
    bet_lines: betLines,
    bet_per_line: betPerLine,
    id,
    multi,
    sp: { active_pos: window.map(() => 0), row_index: 0, type: 0 },
    scheme,
    symbol: window.slice(),
    prize: { line: wins, all_plate: { win: 0, pos: [], rank: [], type: 0 } },
    _columns: columns,
  };
}

function playZODevaz(uid, bet, free = false) {
  const { strips, rows, columns, lines } = sampleMachine();
  const betPerLine = bet / Math.max(1, lines.length);
  const n = spins.get(uid) || 0;
  if (!free) spins.set(uid, n + 1);
  // a player's first spin and every free spin win
  const first = free || n === 0;
  const spinData = playSample(bet, first ? { win: true } : {});
  const entries = [];
  let window = spinData.reel.symbol;
  let total = 0;
  for (let id = 0; id < MAX_ENTRIES; id += 1) {
    // a free spin's steps pay at the free game's multiplier times the step's
    const multi = (id + 1) * (free ? ZODEVAZ_FREE_MULTI : 1);
    const wins = lineWins(window, betPerLine).map((w) => ({ ...w, win: w.win * multi }));
    const last = wins.length === 0 || id === MAX_ENTRIES - 1 || (first && id === FIRST_WINNING_STEPS);
    if (last) {
      entries.push(entryOf(id, window, [], multi, lines.length, betPerLine, columns));
      break;
    }
    entries.push(entryOf(id, window, wins, multi, lines.length, betPerLine, columns));
    total += wins.reduce((sum, w) => sum + w.win, 0);
    // the first spin's next window pays until its third step, then rests; later ones as they fall
    const wantWin = first && id + 1 < FIRST_WINNING_STEPS;
    const wantRest = first && id + 1 === FIRST_WINNING_STEPS;
    let next = fallen(window, wins, columns, rows, strips);
    for (let t = 1; t < REFILL_TRIES; t += 1) {
      const pays = lineWins(next, betPerLine).length > 0;
      if ((!wantWin || pays) && (!wantRest || !pays)) break;
      next = fallen(window, wins, columns, rows, strips);
    }
    window = next;
  }
  for (const e of entries) delete e._columns;
  spinData.reel.script = entries;
  spinData.totalWin = total;
  spinData.allTotalWin = total;
  const reel = spinData.reel;
  const shown = { symbol: reel.symbol.slice(), attach: (reel.attach || reel.symbol.map(() => 0)).slice() };
  if (!free && n === ZODEVAZ_FREE_SPIN) {
    const last = entries[entries.length - 1];
    const pos = [0, 1, 2];
    last.prize.feature = [{ id: ZODEVAZ_FREE_FEATURE, times: ZODEVAZ_FREE_TIMES, win: 0, pos, rank: pos.map((p) => last.symbol[p]), game_no: 0 }];
    freeLeft.set(uid, ZODEVAZ_FREE_TIMES);
    freeMain.set(uid, { ...shown, script: JSON.parse(JSON.stringify(entries)) });
    spinData.randType = 1;
    spinData.fgRemainder = ZODEVAZ_FREE_TIMES;
    spinData.fgTotalTimes = ZODEVAZ_FREE_TIMES;
  } else if (free) {
    const left = Math.max(0, (freeLeft.get(uid) || 0) - 1);
    freeLeft.set(uid, left);
    spinData.randType = left > 0 ? 1 : 0;
    spinData.fgRemainder = left;
    spinData.fgTotalTimes = ZODEVAZ_FREE_TIMES;
  }
  // the main game of the last roll: the spin that won the free games while some are left, else this one
  const main = freeLeft.get(uid) > 0 && freeMain.has(uid) ? freeMain.get(uid) : { ...shown, script: entries };
  if (!(freeLeft.get(uid) > 0)) freeMain.delete(uid);
  lastRolls.set(uid, {
    randType: free ? 'fg' : 'mg',
    reel: { script: [{ multi: ZODEVAZ_FREE_MULTI }] },
    symbolRecord: {
      mg: JSON.parse(JSON.stringify(main)),
      fg: {
        symbol: shown.symbol,
        finalMulti: entries.filter((e) => e.prize.line.length > 0).length + 1,
        script: entries.map((e) => ({ multi: e.multi, prize: { line: e.prize.line.map((l) => ({ win: l.win, rank: l.rank.slice() })) } })),
      },
    },
  });
  return spinData;
}

// The step-feature spin: its entries' windows are the drawn board's, the last one scoring on every cell.
function playZODevazSteps(uid, bet) {
  const { lines, columns } = sampleMachine();
  const betPerLine = bet / Math.max(1, lines.length);
  const spinData = playSample(bet, {});
  const window = spinData.reel.symbol;
  const entries = ZODEVAZ_STEP_TYPES.map((type, id) => {
    const e = entryOf(id, window, [], 1, lines.length, betPerLine, columns);
    e.sp.type = type;
    for (const p of ZODEVAZ_STEP_CELLS) {
      e.sp.active_pos[p] = 1;
      e.scheme[p] |= SCHEME_CHANGE;
    }
    return e;
  });
  const plate = entryOf(entries.length, window, [], 1, lines.length, betPerLine, columns);
  const win = bet * ZODEVAZ_PLATE_TIMES;
  plate.scheme = plate.scheme.map((s) => s | SCHEME_SCORE);
  plate.prize.all_plate = { win, pos: window.map((_, p) => p), rank: window.slice(), type: ZODEVAZ_PLATE_KIND };
  entries.push(plate);
  for (const e of entries) delete e._columns;
  spinData.reel.script = entries;
  spinData.totalWin = win;
  spinData.allTotalWin = win;
  lastRolls.set(uid, {
    randType: 'mg',
    reel: { script: [{ multi: ZODEVAZ_FREE_MULTI }] },
    symbolRecord: {
      mg: { script: [{ sp: { row_index: 0 } }] },
      fg: { finalMulti: 1, script: [{ multi: 1, prize: { all_plate: { win, rank: [], type: ZODEVAZ_PLATE_KIND }, line: [] } }] },
    },
  });
  return spinData;
}

registerTitleGame(ZODEVAZ_GAME, {
  bets: sampleMachine().bets,
  play: (ctx, bet) => {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const free = Boolean(ctx.body && ctx.body.clientGameType === 'fg');
    for (const armed of free ? [] : [uid, '*'])
      if (stepsArmed.get(armed) > 0) {
        stepsArmed.set(armed, stepsArmed.get(armed) - 1);
        return playZODevazSteps(uid, bet);
      }
    return playZODevaz(uid, bet, free);
  },
  lastRoll: (uid) => lastRolls.get(uid),
  // the free game's spins ("clientGameType" "fg") take no bet
  freeGames: true,
});

// ---- RevizUre (9502): a 5 x 5 elimination board ----
// Each row is a pay line: a run of three or more of one symbol (wilds count) from the left pays the bet
// per line times 2, 5 or 20 for 3, 4 or 5 cells, times the step's "multiplier". Every cell of every paying
// run vanishes (no wild stays), the cells above fall and new symbols drop in at the top of each reel from
// its strip; the next entry holds that window. Each entry's "sp": "combo_times" (the paying runs of the
// spin so far, this step's included), "multiplier" (1 + one per five runs before the step), "cur_scatter_count"
// (per collector: the scatters on the entries' windows so far, modulo the collector's full count 10; the
// second and third collectors stay 0), "all_combo_win" 0. A player's first spin plays three winning steps
// (four entries); later ones step on while the window pays, at most six entries.
// A player's second spin shows a scatter on its first board (drawn again until one lands),
// which that entry's "prize" "feature" (id REVIZURE_COLLECT_FEATURE, no games) collects, and its last
// paying entry carries the all-combo bonus: "all_combo_win" REVIZURE_ALL_COMBO_TIMES bets, paid with the spin.
// The game entry's "lastRoll": {"randType": "mg", "symbolRecord": {"mg": {"script": [{"sp"}, ...]}}}.

const path = require('path');
const { registerControl } = require('../control');

const REVIZURE_GAME = '9502';
const REVIZURE_SIZE = 5;
const REVIZURE_PAYS = { 3: 2, 4: 5, 5: 20 };
const REVIZURE_COLLECT_FULL = 10;
const REVIZURE_BONUS_SPIN = 1; // the spin (counted from 0) with a collected scatter and the all-combo bonus
const REVIZURE_COLLECT_FEATURE = 4;
const REVIZURE_ALL_COMBO_TIMES = 10;
const REVIZURE_SCATTER_RANK = 32768;
const REVIZURE_BUNDLE = path.join(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', 'RevizUre.bundle');

const revizUreSpins = new Map(); // uid -> spins played
const revizUreRolls = new Map(); // uid -> "lastRoll"
let revizUreMachine = null;

function revizUreSetup() {
  if (revizUreMachine) return revizUreMachine;
  const { strips, bets, numberOf } = bundleReels(REVIZURE_BUNDLE);
  revizUreMachine = { strips, bets, wild: numberOf.get(16382), scatter: numberOf.get(REVIZURE_SCATTER_RANK) };
  return revizUreMachine;
}

// The paying runs of a row-major 5 x 5 window, one per row.
function revizUreWins(window, betPerLine, multiplier) {
  const { wild } = revizUreSetup();
  const rows = { columns: REVIZURE_SIZE, firstRow: 0, rows: REVIZURE_SIZE, wild, pays: REVIZURE_PAYS };
  return rowRunWins(window, rows, betPerLine, multiplier);
}

function revizUreDraw(strip) {
  return strip[Math.floor(Math.random() * strip.length)];
}

// The window after `wins` vanish: the rest fall, new symbols drop in on top.
function revizUreFallen(window, wins) {
  const { strips } = revizUreSetup();
  const gone = new Set();
  for (const w of wins) for (const p of w.pos) gone.add(p);
  const out = new Array(window.length);
  for (let c = 0; c < REVIZURE_SIZE; c += 1) {
    const staying = [];
    for (let r = 0; r < REVIZURE_SIZE; r += 1) if (!gone.has(r * REVIZURE_SIZE + c)) staying.push(window[r * REVIZURE_SIZE + c]);
    const fresh = REVIZURE_SIZE - staying.length;
    for (let r = 0; r < REVIZURE_SIZE; r += 1) out[r * REVIZURE_SIZE + c] = r < fresh ? revizUreDraw(strips[c]) : staying[r - fresh];
  }
  return out;
}

// The reel record of the strips stopped at random, and its row-major window.
function revizUreReel() {
  return drawStrips(revizUreSetup().strips, REVIZURE_SIZE);
}

function playRevizUre(uid, bet) {
  const { scatter } = revizUreSetup();
  const betPerLine = bet / REVIZURE_SIZE;
  const n = revizUreSpins.get(uid) || 0;
  revizUreSpins.set(uid, n + 1);
  const first = n === 0;
  let drawn = revizUreReel();
  for (let t = 1; first && t < REFILL_TRIES && revizUreWins(drawn.window, betPerLine, 1).length === 0; t += 1) drawn = revizUreReel();
  const bonus = n === REVIZURE_BONUS_SPIN;
  for (let t = 1; bonus && t < REFILL_TRIES && !drawn.window.includes(scatter); t += 1) drawn = revizUreReel();
  const { reel } = drawn;
  let window = drawn.window;
  if (bonus && !window.includes(scatter)) window[window.length - 1] = scatter;
  const entries = [];
  let combo = 0;
  let scatters = 0;
  let total = 0;
  for (let id = 0; id < MAX_ENTRIES; id += 1) {
    const multiplier = 1 + Math.floor(combo / 5);
    scatters += window.filter((s) => s === scatter).length;
    const found = revizUreWins(window, betPerLine, multiplier);
    const last = found.length === 0 || id === MAX_ENTRIES - 1 || (first && id === FIRST_WINNING_STEPS);
    const wins = last ? [] : found;
    combo += wins.length;
    const scheme = window.map(() => SCHEME_START_ROLL);
    for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME_SCORE;
    entries.push({
      bet_lines: REVIZURE_SIZE,
      bet_per_line: betPerLine,
      id,
      multi: multiplier,
      sp: { combo_times: combo, multiplier, cur_scatter_count: [scatters % REVIZURE_COLLECT_FULL, 0, 0], all_combo_win: 0 },
      scheme,
      symbol: window.slice(),
      prize: { line: wins, all_plate: { win: 0, pos: [], rank: [], type: 0 } },
    });
    const entry = entries[entries.length - 1];
    if (bonus && id === 0) {
      const pos = window.map((v, i) => (v === scatter ? i : -1)).filter((i) => i >= 0);
      entry.prize.feature = [{ id: REVIZURE_COLLECT_FEATURE, times: 0, win: 0, pos, rank: pos.map(() => scatter), game_no: 0 }];
    }
    if (last) break;
    total += wins.reduce((sum, w) => sum + w.win, 0);
    const wantWin = first && id + 1 < FIRST_WINNING_STEPS;
    const wantRest = first && id + 1 === FIRST_WINNING_STEPS;
    const nextMulti = 1 + Math.floor(combo / 5);
    let next = revizUreFallen(window, wins);
    for (let t = 1; t < REFILL_TRIES; t += 1) {
      const pays = revizUreWins(next, betPerLine, nextMulti).length > 0;
      if ((!wantWin || pays) && (!wantRest || !pays)) break;
      next = revizUreFallen(window, wins);
    }
    window = next;
  }
  if (bonus) {
    // the all-combo bonus rides on the last paying step
    const paying = entries.length > 1 ? entries[entries.length - 2] : entries[0];
    paying.sp.all_combo_win = bet * REVIZURE_ALL_COMBO_TIMES;
    total += paying.sp.all_combo_win;
  }
  reel.symbol = entries[0].symbol.slice();
  reel.attach = reel.symbol.map(() => 0);
  reel.script = entries;
  revizUreRolls.set(uid, { randType: 'mg', symbolRecord: { mg: { script: entries.map((e) => ({ sp: { ...e.sp } })) } } });
  return { reel, randType: 0, totalWin: total, allTotalWin: total, exp: 0 };
}

registerTitleGame(REVIZURE_GAME, {
  bets: revizUreSetup().bets,
  play: (ctx, bet) => {
    remember(ctx.state);
    return playRevizUre(ctx.token.uid, bet);
  },
  lastRoll: (uid) => revizUreRolls.get(uid),
});

registerControl('POST', '/__control/zodevaz/steps', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  stepsArmed.set(body.uid, (stepsArmed.get(body.uid) || 0) + 1);
  return { value: { ok: true } };
});

module.exports = { wildCell, fallen, playZODevaz, revizUreWins, revizUreFallen, playRevizUre };
