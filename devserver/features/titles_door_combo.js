'use strict';
// RerovOriz (9710) and VarezErodi (9714), each played on the strips, bets and pay lines of its own bundle
// (assets/packaged/aa/bundles/<title>.bundle). A stop position s of a strip shows s + 1, s + 2 ... in the
// window (one cell per row; VarezErodi has one strip per cell, reel-major). Windows, schemes and "pos" are
// row-major. Lines pay 2, 5 or 20 times the bet per line for 3, 4 or 5 in a row from the left (wild 10).
//
// RerovOriz, a player's spins (the first entry's "sp"):
//   2  "show_type" 3: the big symbol 3x3 behind doors: "reel_door_pos" [1, 2, 2, 2, 1] (four doors and
//      more: the suspense stop; reel 0 stops on its strip's run of three Fives, so reel 4 listens), "door_show_flag" 1; the first entry flags reels 1-3 with Symbol_Expand (16)
//      and one cell of reels 0 and 4 with Symbol_Change (32), pays nothing; the second entry is the opened
//      window (reels 1-3 all the big symbol, the changed cells new symbols) and pays
//   3  "show_type" 2: the nine-grid wilds, "rand_wild_pos" 1 (wave 1) and 2 (wave 2) on all nine cells of
//      reels 1-3; they show the wild
//   4  "show_type" 4: the big symbol 3x4, doors [2, 2, 2, 2, 1]: four reels stopped under it, the last
//      listens at once
//   5  "show_type" 1: three random wilds, and two free games won (below); 6 "show_type" 5; the others
//      "show_type" 0
// VarezErodi, per spin: "reel" "bet_cash_index" (the bet's place in its room's list), "current_combo_times"
// and "next_combo_times" (one [main game, free game] per bet of the room; the combo level of that bet,
// 0 to 5, rises by one per spin, kept per player), also in the game entry's "lastRoll" "reel". Each
// entry's "sp": "add_combo_count", "all_plate_count", "game_jp_times", "game_jp_type", "game_jp_win".
//   2  the crown party: entry 0 "game_jp_times" 3 and two crowns (14); entries 1-3 respin the other
//      cells (StartRoll 64 on them only), each adding a crown; entry 3 "game_jp_type" 2, "game_jp_win"
//      10 bets: the spin's whole win, paid once
//   3  the combo party: cells 1 and 5 with Symbol_Change, "add_combo_count" 1, "multi" 2 on a paying line
//   4  the multi-kind-of-kind party: entry 0 "all_plate_count" 1, entry 1 Symbol_Expand on every cell
//   5  wins two free games (below)
// The spin that wins free games carries feature 1 on its first entry and "randType" 1, "fgRemainder",
// "fgTotalTimes"; each free game ("clientGameType" "fg", no bet) is a plain draw that pays nothing (so no
// notice of a last win waits on the way back) and counts them down.
//
// Control path (tests):
//   GET /__control/titles/door_combo?uid=U&gameId=G   {"spins", "won", "wins" (each spin's total), "combo"}

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { drawStrips, registerTitleGame } = require('./slot_machine');

const RERO = '9710';
const VAREZ = '9714';
const RERO_FREE_SPIN = 5; // RerovOriz's spin that wins its free games (after its random wilds)
const VAREZ_FREE_SPIN = 5; // VarezErodi's
const WILD = 10;
const CROWN = 14;
const START_ROLL = 64;
const SCORE = 1;
const EXPAND = 16;
const CHANGE = 32;
const PAYS = { 3: 2, 4: 5, 5: 20 };
const COMBO_MAX = 5;
const BIG_WIN_BETS = 20; // the client's big-win multiple of the bet

const players = new Map(); // `${uid}_${gameId}` -> {spins, won, wins: [each spin's total], combo: {betIndex: level}, lastRoll}
const resetRegistered = new WeakSet();
const machines = {};

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function playerOf(uid, gameId) {
  const key = `${uid}_${gameId}`;
  if (!players.has(key)) players.set(key, { spins: 0, won: 0, wins: [], combo: {}, lastRoll: undefined });
  return players.get(key);
}

function machineOf(title) {
  if (machines[title]) return machines[title];
  const file = path.join(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', `${title}.bundle`);
  const bundle = JSON.parse(fs.readFileSync(file, 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  const numberOf = new Map((asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || []).map((r) => [r.Rank, Number(r.KeyString)]));
  const m = asset('SlotModule_SlotsMachineParameter');
  const strips = (m._SlotModule_MainGame_ReelRankInfos || []).map((reel) =>
    reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 1),
  );
  const rows = m._WindowRowCount;
  const columns = m._WindowColumnCount;
  const pay = asset('SlotModule_PayTableParameter');
  // pay lines reel-major in the asset, row-major here
  const lines = (pay._PayLines || []).map((l) => l.Position.map((q) => (q % rows) * columns + Math.floor(q / rows)));
  machines[title] = { strips, rows, columns, lines, bets: (pay._Bets || []).map((b) => b.SubBet), perCell: strips.length === rows * columns };
  return machines[title];
}

function lineWins(m, window, betPerLine, multi = 1) {
  const wins = [];
  m.lines.forEach((positions, number) => {
    const symbols = positions.map((p) => window[p]);
    const paying = symbols.find((s) => s !== WILD);
    const symbol = paying === undefined ? WILD : paying;
    let run = 0;
    while (run < symbols.length && (symbols[run] === symbol || symbols[run] === WILD)) run += 1;
    if (!PAYS[run]) return;
    wins.push({ number, win: betPerLine * PAYS[run] * multi, symbol, pos: positions.slice(0, run), rank: symbols.slice(0, run) });
  });
  return wins;
}

// The strips stopped at random: the reel record and its row-major window. A machine of reels draws
// through the slot machine module; one with a reel per cell stops each cell's strip on its own.
function draw(m) {
  if (!m.perCell) return drawStrips(m.strips.slice(0, m.columns), m.rows);
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  const window = new Array(m.rows * m.columns);
  m.strips.forEach((strip, i) => {
    const stop = Math.floor(Math.random() * strip.length);
    reel.start_pos.push(Math.floor(Math.random() * strip.length));
    reel.stop_pos.push(stop);
    reel.index.push(i);
    reel.mode.push(0);
    reel.reel_length.push(strip.length);
    reel.symbol_top.push(strip[stop % strip.length]);
    reel.symbol_bot.push(strip[(stop + 2) % strip.length]);
    const column = Math.floor(i / m.rows);
    const row = i % m.rows;
    window[row * m.columns + column] = strip[(stop + 1) % strip.length];
  });
  return { reel, window };
}

function entry(m, id, window, bet, sp, multi = 1, pay = true) {
  const betPerLine = bet / Math.max(1, m.lines.length);
  const wins = pay ? lineWins(m, window, betPerLine, multi) : [];
  const scheme = window.map(() => START_ROLL);
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCORE;
  return {
    bet_lines: m.lines.length,
    bet_per_line: betPerLine,
    id,
    multi,
    sp,
    scheme,
    symbol: window.slice(),
    prize: { line: wins, all_plate: { win: 0, pos: [], rank: [], type: 0 } },
  };
}

function finish(reel, entries, extraWin = 0) {
  reel.symbol = entries[0].symbol.slice();
  reel.attach = reel.symbol.map(() => 0);
  reel.script = entries;
  const total = entries.reduce((sum, e) => sum + e.prize.line.reduce((s, w) => s + w.win, 0), 0) + extraWin;
  return { reel, randType: 0, totalWin: total, allTotalWin: total, exp: 0 };
}

// A spin that wins DOOR_COMBO_FREE_TIMES free games (feature 1 on its first entry), and one free game
// ("clientGameType" "fg", no bet): the games left counted down in "fgRemainder" ("randType" 0 at the last).
const DOOR_COMBO_FREE_TIMES = 2;
function winFree(spin, p) {
  spin.reel.script[0].prize.feature = [{ id: 1, times: DOOR_COMBO_FREE_TIMES, win: 0, pos: [], rank: [], game_no: 0 }];
  p.freeLeft = DOOR_COMBO_FREE_TIMES;
  return Object.assign(spin, { randType: 1, fgRemainder: DOOR_COMBO_FREE_TIMES, fgTotalTimes: DOOR_COMBO_FREE_TIMES });
}
function countFree(spin, p) {
  p.freeLeft = Math.max(0, (p.freeLeft || 0) - 1);
  return Object.assign(spin, { randType: p.freeLeft > 0 ? 1 : 0, fgRemainder: p.freeLeft, fgTotalTimes: DOOR_COMBO_FREE_TIMES });
}
const isFree = (ctx) => Boolean(ctx.body && ctx.body.clientGameType === 'fg');

// ---- RerovOriz ----

function cellsOfReels(m, reels) {
  const cells = [];
  for (const c of reels) for (let r = 0; r < m.rows; r += 1) cells.push(r * m.columns + c);
  return cells;
}

// Stops reel `column` of a drawn spin where its strip shows `number` on every row, as the client's reel
// draws its cells from its strip at the stop position; false when the strip has no such run.
function stopOnRun(m, reel, window, column, number) {
  const strip = m.strips[column];
  const n = strip.length;
  for (let stop = 0; stop < n; stop += 1) {
    let run = true;
    for (let r = 0; r < m.rows && run; r += 1) run = strip[(stop + 1 + r) % n] === number;
    if (!run) continue;
    reel.stop_pos[column] = stop;
    reel.symbol_top[column] = strip[stop % n];
    reel.symbol_bot[column] = strip[(stop + m.rows + 1) % n];
    for (let r = 0; r < m.rows; r += 1) window[r * m.columns + column] = number;
    return true;
  }
  return false;
}

// `fivesReel`: the door reel that stops on three Fives (engine number 4), a run its strip holds, so that
// it counts for the listen and the reel after the covered ones listens (-1: none)
function reroBigDoor(m, bet, doors, showType, fivesReel) {
  const { reel, window } = draw(m);
  if (fivesReel >= 0 && !stopOnRun(m, reel, window, fivesReel, 4)) {
    throw new Error(`RerovOriz: reel ${fivesReel}'s strip holds no run of ${m.rows} Fives`);
  }
  const covered = doors.map((d, c) => (d === 2 ? c : -1)).filter((c) => c >= 0);
  const big = 3; // the big symbol: engine number 3
  const opened = window.slice();
  for (const p of cellsOfReels(m, covered)) opened[p] = big;
  const changed = [];
  doors.forEach((d, c) => {
    if (d === 1) changed.push(m.columns + c); // the middle cell of a door reel
  });
  for (const p of changed) opened[p] = big;
  const first = entry(m, 0, window, bet, { show_type: showType, reel_door_pos: doors, door_show_flag: 1 }, 1, false);
  for (const p of cellsOfReels(m, covered)) first.scheme[p] |= EXPAND;
  for (const p of changed) first.scheme[p] |= CHANGE;
  const second = entry(m, 1, opened, bet, {});
  return finish(reel, [first, second]);
}

function reroWilds(m, bet, showType) {
  const { reel, window } = draw(m);
  const pos = new Array(m.rows * m.columns).fill(0);
  if (showType === 2) {
    for (const p of cellsOfReels(m, [1, 2, 3])) pos[p] = p % 2 === 0 ? 1 : 2;
  } else {
    for (const p of [1, 7, 13]) pos[p] = 1;
  }
  const shown = window.map((s, p) => (pos[p] > 0 ? WILD : s));
  const e = entry(m, 0, shown, bet, { show_type: showType, rand_wild_pos: pos });
  return finish(reel, [e]);
}

function playRero(ctx, bet) {
  const m = machineOf('RerovOriz');
  const p = playerOf(ctx.token.uid, RERO);
  if (isFree(ctx)) {
    const { reel, window } = draw(m);
    return countFree(finish(reel, [entry(m, 0, window, bet, { show_type: 0 }, 1, false)]), p);
  }
  p.spins += 1;
  const spinOf = (n) => {
    if (n === 2) return reroBigDoor(m, bet, [1, 2, 2, 2, 1], 3, 0);
    if (n === 3) return reroWilds(m, bet, 2);
    if (n === 4) return reroBigDoor(m, bet, [2, 2, 2, 2, 1], 4, -1);
    if (n === 5) return reroWilds(m, bet, 1);
    const { reel, window } = draw(m);
    return finish(reel, [entry(m, 0, window, bet, { show_type: n === 6 ? 5 : 0 })]);
  };
  // Under a big win: the client plays a win of BIG_WIN_BETS bets or more as a big win, during which its
  // spin button is back but reads "STOP" and a tap does not spin, while the play taps for the next spin
  // as soon as the button is back. The 3x4 door spin's open window and the nine-grid wilds pay from 5 to
  // 20 bets by what their draw leaves on the uncovered cells: one that reaches it is drawn again.
  let spin = spinOf(p.spins);
  for (let tries = 1; spin.totalWin >= BIG_WIN_BETS * bet && tries < 100; tries += 1) spin = spinOf(p.spins);
  if (p.spins === RERO_FREE_SPIN) winFree(spin, p);
  p.won += spin.totalWin;
  p.wins.push(spin.totalWin);
  return spin;
}

// ---- VarezErodi ----

function varezComboRecord(m, p, room, bet) {
  const bets = m.bets[room] || m.bets[0];
  // a bet's list: its place in the first room of the table that holds it (as the client finds it)
  const first = m.bets.find((list) => list.includes(bet)) || bets;
  const index = Math.max(0, first.indexOf(bet));
  const before = p.combo[index] || 0;
  const after = Math.min(COMBO_MAX, before + 1);
  p.combo[index] = after;
  const list = bets.map((b, i) => [p.combo[i] || 0, 0]);
  const current = list.map((l) => l.slice());
  return { bet_cash_index: index, current_combo_times: current, next_combo_times: list };
}

function varezSp(extra = {}) {
  return { add_combo_count: 0, all_plate_count: 0, game_jp_times: 0, game_jp_type: 0, game_jp_win: 0, ...extra };
}

function varezCrown(m, bet) {
  const { reel, window } = draw(m);
  const win = Math.round(bet * 10);
  let shown = window.map((s) => (s === CROWN ? 1 : s));
  shown[0] = CROWN;
  shown[4] = CROWN;
  const entries = [entry(m, 0, shown, bet, varezSp({ game_jp_times: 3 }), 1, false)];
  const next = [8, 2, 6];
  for (let id = 1; id <= 3; id += 1) {
    const respun = shown.map((s) => (s === CROWN ? CROWN : ((s + id) % 9) + 1));
    respun[next[id - 1]] = CROWN;
    const sp = id === 3 ? varezSp({ game_jp_type: 2, game_jp_win: win }) : varezSp();
    const e = entry(m, id, respun, bet, sp, 1, false);
    e.scheme = shown.map((s) => (s === CROWN ? 0 : START_ROLL));
    entries.push(e);
    shown = respun;
  }
  return finish(reel, entries, win);
}

function varezCombo(m, bet) {
  const { reel, window } = draw(m);
  const shown = window.slice();
  for (const p of [0, 1, 2]) shown[p] = 4; // a paying top row
  const e = entry(m, 0, shown, bet, varezSp({ add_combo_count: 1 }), 2);
  for (const p of [1, 5]) e.scheme[p] |= CHANGE;
  return finish(reel, [e]);
}

function varezKindOfKind(m, bet) {
  const { reel, window } = draw(m);
  const first = entry(m, 0, window, bet, varezSp({ all_plate_count: 1 }), 1, false);
  const all = window.map(() => 5);
  const second = entry(m, 1, all, bet, varezSp());
  second.scheme = second.scheme.map((s) => s | EXPAND);
  return finish(reel, [first, second]);
}

function playVarez(ctx, bet, room) {
  const m = machineOf('VarezErodi');
  const p = playerOf(ctx.token.uid, VAREZ);
  const free = isFree(ctx);
  if (!free) p.spins += 1;
  let spin;
  if (free) {
    const { reel, window } = draw(m);
    spin = countFree(finish(reel, [entry(m, 0, window, bet, varezSp(), 1, false)]), p);
  } else if (p.spins === 2) spin = varezCrown(m, bet);
  else if (p.spins === 3) spin = varezCombo(m, bet);
  else if (p.spins === 4) spin = varezKindOfKind(m, bet);
  else {
    const { reel, window } = draw(m);
    spin = finish(reel, [entry(m, 0, window, bet, varezSp())]);
    if (p.spins === VAREZ_FREE_SPIN) winFree(spin, p);
  }
  Object.assign(spin.reel, varezComboRecord(m, p, room, bet));
  // the main game's spins, each with its total (the free games pay nothing)
  if (!free) {
    p.won += spin.totalWin;
    p.wins.push(spin.totalWin);
  }
  p.lastRoll = {
    reel: {
      bet_cash_index: spin.reel.bet_cash_index,
      current_combo_times: spin.reel.current_combo_times,
      next_combo_times: spin.reel.next_combo_times,
    },
  };
  return spin;
}

function roomOf(m, bet) {
  const room = m.bets.findIndex((list) => list.includes(bet));
  return room < 0 ? 0 : room;
}

registerTitleGame(RERO, {
  bets: machineOf('RerovOriz').bets,
  play: (ctx, bet) => {
    remember(ctx.state);
    return playRero(ctx, bet);
  },
  lastRoll: () => undefined,
  freeGames: true,
});

registerTitleGame(VAREZ, {
  bets: machineOf('VarezErodi').bets,
  play: (ctx, bet) => {
    remember(ctx.state);
    const m = machineOf('VarezErodi');
    return playVarez(ctx, bet, roomOf(m, bet));
  },
  lastRoll: (uid) => playerOf(uid, VAREZ).lastRoll,
  freeGames: true,
});

registerControl('GET', '/__control/titles/door_combo', (body, { state, url }) => {
  remember(state);
  const p = playerOf(url.searchParams.get('uid') || '', url.searchParams.get('gameId') || '');
  return { value: { spins: p.spins, won: p.won, wins: p.wins, combo: p.combo } };
});

module.exports = { lineWins, machineOf, playRero, playVarez };
