'use strict';
// DidedoRidud (9610), Dizo (9611), Vorar (9612) and Razorudi (9613), played on the sample machine's strips
// (slot_machine.js registerGame); positions row-major (the keys of sample_scheme.js applyAnswer).
//   DidedoRidud  a player's second main-game spin (and every one the control path forces) wins the free-game
//                choice: the feature {"id": 1} on SCATTERS scatter cells, "scatter_count" [SCATTERS]; every
//                entry's "sp" {"hit_times", "wild_index", "wild_multi", "wild_times"}. A free spin
//                ("clientGameType" "fg") whose body carries "selectType" 0 to 3 (the button) starts a series
//                of TIMES[scatters][button] free games; a free spin without a series answers "202.010". The
//                entry's "lastRoll" carries "reel" {"script": [{"scatter_count": [the scatters of the last
//                winning spin]}]}.
//   Dizo         a player's second spin wins FREE_GAMES free games (feature {"id": 1}); its free spins carry
//                "sp" {"fg_col_wild_pos"} (one number per reel: 0, 1/2 locked, 3 moving) with the wild
//                reels of DIZO_FREE in turn; while the free game runs the entry's "lastRoll" holds
//                "fgRemainder" and "reel" {"script": [the last free spin's entry]}.
//   Vorar        a player's second spin marks the middle row's columns 2 to 4 with Wild_Row and shows symbol
//                4 in column 3 of that row.
//   Razorudi     a player's second spin is an N-of-a-kind (all_plate type 1) of ALL_KIND_BETS times the bet.
//
// Control paths (tests):
//   POST /__control/titles/choice_wild {"uid", "gameId", "feature": n, "scatters": k}: the next n main spins
//        win the title's feature (DidedoRidud: on k scatters)
//   GET  /__control/titles/choice_wild?uid=U&gameId=G   the player's state of that title

const { registerControl } = require('../control');
const { registerGame } = require('./slot_machine');
const { applyAnswer } = require('./sample_scheme');

const DIDEDO = '9610';
const DIZO = '9611';
const VORAR = '9612';
const RAZORUDI = '9613';
const SCATTER = 11;
const WILD = 10;
const TIMES = { 3: [2, 3, 4, 5], 4: [3, 4, 5, 6], 5: [4, 5, 6, 8] };
const SCATTER_CELLS = [0, 7, 14, 3, 11]; // the first `scatters` of them
const FREE_GAMES = 3;
// the free spins of Dizo: the wild reels shown and "fg_col_wild_pos"
const DIZO_FREE = [
  { wildReels: [1], pos: [0, 2, 0, 0, 0] },
  { wildReels: [3], pos: [0, 2, 0, 3, 0] },
  { wildReels: [], pos: [0, 2, 0, 2, 0], topRowWin: true },
];
// the top row of one symbol: the last free spin of a free game wins on line 0, so that the main game's
// entry tells of it (the same each time)
const TOP_ROW = [0, 1, 2, 3, 4].map((pos) => ({ pos, symbol: 1 }));
const ALL_KIND_BETS = 5;
const ROW_MARK = 2; // Wild_Row
const COLUMNS = 5;

const players = new Map(); // `${uid}_${gameId}` -> state
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function stateOf(uid, gameId) {
  const key = `${uid}_${gameId}`;
  if (!players.has(key)) {
    players.set(key, { spins: 0, force: 0, scatters: 3, series: null, lastScatters: 0, free: null, lastFree: null });
    const any = uid !== '*' && players.get(`*_${gameId}`);
    if (any) {
      Object.assign(players.get(key), { force: any.force, scatters: any.scatters });
      players.delete(`*_${gameId}`);
    }
  }
  return players.get(key);
}

function wins(st) {
  st.spins += 1;
  if (st.force > 0) {
    st.force -= 1;
    return true;
  }
  return st.spins === 2;
}

const isFree = (body) => body.clientGameType === 'fg';

registerGame(DIDEDO, {
  before(ctx) {
    remember(ctx.state);
    if (!isFree(ctx.body)) return {};
    const st = stateOf(ctx.token.uid, DIDEDO);
    const choice = ctx.body.selectType;
    const table = TIMES[st.lastScatters] || TIMES[3];
    if (Number.isInteger(choice) && choice >= 0 && choice < table.length) st.series = { choice, left: table[choice] };
    if (!st.series) return { code: '202.010', message: 'no free game to play' };
    return { free: true };
  },
  after(ctx, spinData, plan, bet) {
    const st = stateOf(ctx.token.uid, DIDEDO);
    const entry = spinData.reel.script[0];
    entry.sp = { hit_times: 0, wild_index: 0, wild_multi: 1, wild_times: 0 };
    if (isFree(ctx.body)) {
      entry.scatter_count = [0];
      entry.sp.wild_index = st.series.choice + 1;
      st.series.left -= 1;
      if (st.series.left <= 0) st.series = null;
      return;
    }
    if (!wins(st)) {
      entry.scatter_count = [0];
      return;
    }
    const cells = SCATTER_CELLS.slice(0, st.scatters);
    for (const c of cells) entry.symbol[c] = SCATTER;
    spinData.reel.symbol = entry.symbol.slice();
    entry.scatter_count = [st.scatters];
    st.lastScatters = st.scatters;
    entry.prize.feature = [{ id: 1, times: TIMES[st.scatters][0], win: 0, pos: cells, rank: cells.map(() => SCATTER), game_no: 0 }];
  },
  lastRoll({ uid }) {
    const st = stateOf(uid, DIDEDO);
    if (!st.lastScatters) return undefined;
    return { reel: { script: [{ scatter_count: [st.lastScatters] }] } };
  },
});

registerGame(DIZO, {
  before(ctx) {
    remember(ctx.state);
    if (!isFree(ctx.body)) return {};
    const st = stateOf(ctx.token.uid, DIZO);
    if (!st.free) return { code: '202.010', message: 'no free game to play' };
    return { free: true };
  },
  after(ctx, spinData, plan, bet) {
    const st = stateOf(ctx.token.uid, DIZO);
    if (isFree(ctx.body)) {
      const step = DIZO_FREE[st.free.done % DIZO_FREE.length];
      const last = st.free.left <= 1;
      // a drawn wild outside the step's reels would turn its reel wild too: it shows symbol 1
      const changes = spinData.reel.symbol
        .map((symbol, pos) => ({ pos, symbol }))
        .filter((c) => c.symbol === WILD && !step.wildReels.includes(c.pos % COLUMNS))
        .map((c) => ({ pos: c.pos, symbol: 1 }));
      if (last) changes.push(...TOP_ROW);
      const entry = applyAnswer(spinData, bet, { wildReels: step.wildReels, changes });
      entry.sp = { fg_col_wild_pos: step.pos.slice() };
      spinData.reel.symbol = entry.symbol.slice();
      st.free.done += 1;
      st.free.left -= 1;
      st.lastFree = { entry: JSON.parse(JSON.stringify(entry)), left: st.free.left };
      if (st.free.left <= 0) st.free = null;
      return;
    }
    if (!wins(st)) return;
    const entry = spinData.reel.script[0];
    const cells = SCATTER_CELLS.slice(0, 3);
    for (const c of cells) entry.symbol[c] = SCATTER;
    spinData.reel.symbol = entry.symbol.slice();
    entry.prize.feature = [{ id: 1, times: FREE_GAMES, win: 0, pos: cells, rank: cells.map(() => SCATTER), game_no: 0 }];
    st.free = { left: FREE_GAMES, done: 0 };
  },
  lastRoll({ uid }) {
    const st = stateOf(uid, DIZO);
    if (!st.free || !st.lastFree) return undefined;
    return { randType: 'fg', fgRemainder: st.free.left, reel: { script: [st.lastFree.entry] } };
  },
});

registerGame(VORAR, {
  before(ctx) {
    remember(ctx.state);
    return {};
  },
  after(ctx, spinData) {
    const st = stateOf(ctx.token.uid, VORAR);
    if (!wins(st)) return;
    const entry = spinData.reel.script[0];
    const row = 1;
    for (let c = 2; c < COLUMNS; c += 1) entry.scheme[row * COLUMNS + c] |= ROW_MARK;
    entry.symbol[row * COLUMNS + 3] = 4;
    spinData.reel.symbol = entry.symbol.slice();
  },
});

registerGame(RAZORUDI, {
  before(ctx) {
    remember(ctx.state);
    return {};
  },
  after(ctx, spinData, plan, bet) {
    const st = stateOf(ctx.token.uid, RAZORUDI);
    if (!wins(st)) return;
    applyAnswer(spinData, bet, { allPlate: { type: 1, win: ALL_KIND_BETS * Math.round(bet) } });
  },
});

registerControl('POST', '/__control/titles/choice_wild', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const gameId = String(body.gameId);
  if (![DIDEDO, DIZO, VORAR, RAZORUDI].includes(gameId)) return { status: 400, value: { ok: false, error: 'unknown gameId' } };
  if (body.feature !== undefined && !(Number.isInteger(body.feature) && body.feature >= 0)) {
    return { status: 400, value: { ok: false, error: 'feature must be a whole number' } };
  }
  if (body.scatters !== undefined && !TIMES[body.scatters]) return { status: 400, value: { ok: false, error: 'scatters must be 3, 4 or 5' } };
  const st = stateOf(body.uid, gameId);
  if (body.feature !== undefined) st.force = body.feature;
  if (body.scatters !== undefined) st.scatters = body.scatters;
  return { value: { ok: true, state: st } };
});

registerControl('GET', '/__control/titles/choice_wild', (body, { state, url }) => {
  remember(state);
  return { value: stateOf(url.searchParams.get('uid') || '', url.searchParams.get('gameId') || '') };
});

module.exports = { TIMES, DIZO_FREE };
