'use strict';
// The free games of the sample title 9001 (slot_machine.js plays its spins; this adds its feature).
//
// Every script entry of a 9001 spin carries "scatter_count": [the number of ScatterA cells (engine
// number 11) in its window]. A spin that opens the feature lands ScatterA in the top row of reels 0, 2
// and 4 and carries, on its first script entry, "prize"."feature" [{"id": 1, "times", "win": 0, "pos" (the
// three cells, row-major), "rank", "game_no": 0}] and "sp" {"obj": the engine number of the pick's symbol,
// as text}; its "spinData" has "randType" 1, "fgTotalTimes" and "fgRemainder" both the games granted.
// The free games are asked one by one ("clientGameType" "fg"): each is played on the title's free-game
// strips at the bet of the spin that opened them, takes nothing from the balances, and counts
// "fgRemainder" down ("randType" 0 on the last); its win is added to the balance as it is played. A free
// spin without a series answers "202.010".
//
// Default draws: a player's sixth main-game spin at 9001 opens 3 free games (its bonus games:
// sample_bonus_game.js). A spin that a queued scheme answer takes (sample_scheme.js) opens no feature.
//
// Control paths (tests):
//   POST /__control/game/sample_free {"uid", "feature": n, "times": t, "obj": o, "retrigger": k,
//        "freeWin": w}: the next n main-game spins open the feature with t games (default 3) and the pick's
//        symbol o (a text; null: "sp" without "obj"); the next k free spins re-trigger t more games; each
//        free spin of the coming series wins w more (an all-of-a-kind record of type 1 on every cell); the
//        next "fiveLine" free spins are drawn to pay a line of five symbols across the window; the next
//        "outFrame" main-game spins land one ScatterA, at the top of reel 2, and open nothing
//   GET  /__control/game/sample_free?uid=U   the player's state: {"mainSpins", "series" {"total", "left",
//        "win"} or null, "lastSeries" (the last finished series), ...}

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { registerGame, sampleMachine, lineWins, windowAt } = require('./slot_machine');
const bonusGames = require('./sample_bonus_game');
const schemeFeatures = require('./sample_scheme');

const SAMPLE_GAME = '9001';
const SCATTER_A = 11;
const SCATTER_REELS = [0, 2, 4];
// the reel of the one ScatterA an "outFrame" spin lands
const OUT_FRAME_REELS = [2];
const DEFAULT_FEATURE_SPIN = 6;
const DEFAULT_TIMES = 3;
// Draws looked through for a free game with a five-symbol line before giving up.
const MAX_FIVE_DRAWS = 20000;
const PICK_SYMBOLS = ['7', '8', '9'];
const SCHEME_START_ROLL = 64;
const SCHEME_SCORE = 1;
const BUNDLE = path.resolve(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', 'SampleMainGame.bundle');

const players = new Map(); // uid -> state
const resetRegistered = new WeakSet();
let freeStrips = null;

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function stateOf(uid) {
  if (!players.has(uid)) {
    players.set(uid, { mainSpins: 0, force: 0, times: DEFAULT_TIMES, obj: undefined, retrigger: 0, freeWin: 0, fiveLine: 0, outFrame: 0, series: null, lastSeries: null });
  }
  return players.get(uid);
}

// The free-game strips of the title, as engine numbers per reel.
function strips() {
  if (freeStrips) return freeStrips;
  const bundle = JSON.parse(fs.readFileSync(BUNDLE, 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  const machine = asset('SlotModule_SlotsMachineParameter');
  const ranks = asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || [];
  const numberOf = new Map(ranks.map((r) => [r.Rank, Number(r.KeyString)]));
  freeStrips = (machine._SlotModule_FreeGame_ReelRankInfos || []).map((reel) =>
    reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0),
  );
  return freeStrips;
}

// A window on `reelStrips` whose stops put ScatterA at the top of `scatterReels` and nowhere else (other
// reels at random, away from their scatter), and its reel record.
function drawWindow(reelStrips, scatterReels) {
  const { rows } = sampleMachine();
  const stops = reelStrips.map((strip, c) => {
    const length = strip.length;
    const at = strip.indexOf(SCATTER_A);
    if (scatterReels.includes(c)) return (at - 1 + length) % length;
    // a stop whose window (s + 1 .. s + rows) keeps clear of the scatter
    const clear = [];
    for (let s = 0; s < length; s += 1) {
      let hit = false;
      for (let r = 1; r <= rows; r += 1) if (strip[(s + r) % length] === SCATTER_A) hit = true;
      if (!hit) clear.push(s);
    }
    return clear[Math.floor(Math.random() * clear.length)];
  });
  return windowAt(reelStrips, stops);
}

// Puts a drawn window into the played spin: its script entry, line wins and totals.
function replaceWindow(spinData, drawn, bet) {
  const { lines } = sampleMachine();
  const betPerLine = bet / Math.max(1, lines.length);
  const wins = lineWins(drawn.window, betPerLine);
  const scheme = drawn.window.map(() => SCHEME_START_ROLL);
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME_SCORE;
  const win = wins.reduce((sum, w) => sum + w.win, 0);
  const reel = drawn.reel;
  reel.symbol = drawn.window;
  reel.attach = drawn.window.map(() => 0);
  reel.script = [
    {
      bet_lines: lines.length,
      bet_per_line: betPerLine,
      id: 0,
      multi: 1,
      sp: {},
      scheme,
      symbol: drawn.window.slice(),
      prize: { line: wins, all_plate: { win: 0, pos: [], rank: [], type: 0 } },
    },
  ];
  spinData.reel = reel;
  spinData.totalWin = win;
  spinData.allTotalWin = win;
}

function scatterCells(window) {
  return window.map((s, i) => (s === SCATTER_A ? i : -1)).filter((i) => i >= 0);
}

function addFeature(entry, times) {
  const cells = scatterCells(entry.symbol);
  entry.prize.feature = [{ id: 1, times, win: 0, pos: cells, rank: cells.map((p) => entry.symbol[p]), game_no: 0 }];
}

function markScatterCounts(spinData) {
  for (const entry of spinData.reel.script) entry.scatter_count = [scatterCells(entry.symbol).length];
}

function isFree(body) {
  return body.clientGameType === 'fg';
}

registerGame(SAMPLE_GAME, {
  // the bonus games' rounds (sample_bonus_game.js)
  bonusStep: bonusGames.bonusStep,
  before(ctx) {
    remember(ctx.state);
    bonusGames.remember(ctx.state);
    schemeFeatures.remember(ctx.state);
    if (!isFree(ctx.body)) return {};
    if (!stateOf(ctx.token.uid).series) return { code: '202.010', message: 'no free game to play' };
    return { free: true };
  },
  after(ctx, spinData, plan, bet) {
    const st = stateOf(ctx.token.uid);
    if (!isFree(ctx.body)) {
      st.mainSpins += 1;
      const forced = st.force > 0;
      if (forced) st.force -= 1;
      // a queued scheme answer (sample_scheme.js) takes the spin, before the default features
      if (!forced && st.outFrame > 0) {
        st.outFrame -= 1;
        replaceWindow(spinData, drawWindow(sampleMachine().strips, OUT_FRAME_REELS), bet);
        markScatterCounts(spinData);
        return;
      }
      if (!forced && schemeFeatures.applyQueued(ctx.token.uid, spinData, bet)) {
        markScatterCounts(spinData);
        return;
      }
      if ((forced || st.mainSpins === DEFAULT_FEATURE_SPIN) && !st.series) {
        replaceWindow(spinData, drawWindow(sampleMachine().strips, SCATTER_REELS), bet);
        const times = forced ? st.times : DEFAULT_TIMES;
        const entry = spinData.reel.script[0];
        addFeature(entry, times);
        const obj = forced ? st.obj : PICK_SYMBOLS[Math.floor(Math.random() * PICK_SYMBOLS.length)];
        entry.sp = obj === null || obj === undefined ? {} : { obj: String(obj) };
        st.series = { total: times, left: times, win: 0, bet };
        spinData.randType = 1;
        spinData.fgTotalTimes = times;
        spinData.fgRemainder = times;
      } else {
        bonusGames.openOnSpin(ctx.token.uid, spinData, bet, st.mainSpins);
      }
      markScatterCounts(spinData);
      return;
    }
    // a free game of the series: drawn on the free-game strips
    const series = st.series;
    const retrigger = st.retrigger > 0;
    if (retrigger) st.retrigger -= 1;
    const scatters = retrigger ? SCATTER_REELS : [];
    const five = st.fiveLine > 0;
    if (five) st.fiveLine -= 1;
    let drawn = drawWindow(strips(), scatters);
    // a five-symbol line across the window, when asked
    for (let tries = 1; five && tries < MAX_FIVE_DRAWS && !lineWins(drawn.window, 1).some((w) => w.pos.length === 5); tries += 1) {
      drawn = drawWindow(strips(), scatters);
    }
    replaceWindow(spinData, drawn, bet);
    const entry = spinData.reel.script[0];
    if (retrigger) {
      addFeature(entry, st.times);
      series.total += st.times;
      series.left += st.times;
    }
    if (st.freeWin > 0) {
      entry.prize.all_plate = { win: st.freeWin, pos: entry.symbol.map((_, i) => i), rank: entry.symbol.slice(), type: 1 };
      entry.scheme = entry.scheme.map((s) => s | SCHEME_SCORE);
      spinData.totalWin += st.freeWin;
      spinData.allTotalWin += st.freeWin;
    }
    markScatterCounts(spinData);
    series.left -= 1;
    series.win += spinData.totalWin;
    spinData.fgTotalTimes = series.total;
    spinData.fgRemainder = series.left;
    spinData.randType = series.left > 0 ? 1 : 0;
    if (series.left <= 0) {
      st.lastSeries = series;
      st.series = null;
      st.freeWin = 0;
    }
  },
});

registerControl('POST', '/__control/game/sample_free', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  for (const key of ['feature', 'retrigger', 'freeWin', 'fiveLine', 'outFrame']) {
    if (body[key] !== undefined && (!Number.isInteger(body[key]) || body[key] < 0)) {
      return { status: 400, value: { ok: false, error: `${key} must be a whole number` } };
    }
  }
  if (body.times !== undefined && (!Number.isInteger(body.times) || body.times < 1 || body.times > 100)) {
    return { status: 400, value: { ok: false, error: 'times must be 1 to 100' } };
  }
  const st = stateOf(body.uid);
  if (body.feature !== undefined) st.force = body.feature;
  if (body.times !== undefined) st.times = body.times;
  if (body.obj !== undefined) st.obj = body.obj;
  if (body.retrigger !== undefined) st.retrigger = body.retrigger;
  if (body.freeWin !== undefined) st.freeWin = body.freeWin;
  if (body.fiveLine !== undefined) st.fiveLine = body.fiveLine;
  if (body.outFrame !== undefined) st.outFrame = body.outFrame;
  return { value: { ok: true, state: st } };
});

registerControl('GET', '/__control/game/sample_free', (body, { state, url }) => {
  remember(state);
  return { value: stateOf(url.searchParams.get('uid') || '') };
});
