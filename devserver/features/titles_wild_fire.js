'use strict';
// DadirOruved (9711), Zidoriz (9712) and VuzudOrirudo (9713), played on the sample machine
// (slot_machine.js registerGame). A player's spins at each show the title's features in turn (positions
// row-major; the keys of sample_scheme.js applyAnswer):
//   DadirOruved   the entry's "sp" {"show_type"}: spin 1 type 1, wild symbols (Wild_Rand) on the whole
//                 last column and one more cell; spin 2 type 2, wild reels (Wild_Row) 1 to 3; spin 3 type 3,
//                 wild reels 0 to 2 and a wild symbol; spin 4 type 4, the animal rank change: two entries,
//                 the first flags three cells with Symbol_Change (32), the second shows them as the lion
//                 (9) and pays; spin 5 wins the pick bonus (feature id 2) on three bonus symbols (14),
//                 and pays nothing else
//   Zidoriz       spin 2: "sp" {"rand_wild_pos"}: 1 the wild centres, 2 the wing cells (one not beside a
//                 centre, which stays as it is); centres and wings show the wild and carry Wild_Rand
//   VuzudOrirudo  spins 2 and 3: two entries: the first shows the fire wild (12) and flags it and the
//                 cells it burns with Symbol_Change, the second shows the burnt window (the wild, 10, on
//                 those cells) and pays; spin 2 burns on reels 1 and 4, spin 3 on reels 0, 2 and 4 only
// The reels of a feature spin land on its first entry's window.
// DadirOruved's bonus step ("clientGameType" "bg") answers "bg_script" {"win" (the picked item's prize),
// "total_win", "remain_win" (the picked item's prize first, then the others'), "next" 0, "exit" 1}; its
// win is added to the player's gold. While the bonus is in play the game entry's "lastRoll" carries
// "randType" "bg", "bgRemainder" 1, "bgTotalTimes" 1, "totalWin" 0 and "mgSymbol" (the window, row-major).
//
// Control path (tests):
//   GET /__control/titles/wild_fire?uid=U&gameId=G   {"spins", "bonus": the bonus in play or null, "booked"}

const { registerControl } = require('../control');
const { registerGame } = require('./slot_machine');
const { applyAnswer } = require('./sample_scheme');

const DADIR = '9711';
const ZIDORIZ = '9712';
const VUZUD = '9713';
const WILD = 10;
const FIRE_WILD = 12;
const BONUS = 14;
const LION = 9;
const BONUS_FEATURE = 2;
const SCHEME_START = 64;
const SCHEME_CHANGE = 32;
const BONUS_CELLS = [1, 8, 13];
const BONUS_VALUES = [5, 1, 2]; // bets: the picked item's prize, then the others'

const players = new Map(); // `${uid}_${gameId}` -> {spins, bonus, booked}
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function playerOf(uid, gameId) {
  const key = `${uid}_${gameId}`;
  if (!players.has(key)) players.set(key, { spins: 0, bonus: null, booked: 0 });
  return players.get(key);
}

const NO_PLATE = { win: 0, pos: [], rank: [], type: 0 };

// The reels land on the first entry's window (the features' symbols, not the drawn ones).
function land(spinData) {
  spinData.reel.symbol = spinData.reel.script[0].symbol.slice();
}

// Two entries: the first shows `first` (cell -> symbol) on the drawn window with `flagged` carrying
// Symbol_Change and pays nothing; the second is the answered window `a`, which pays.
function changeEntries(spinData, bet, first, flagged, a) {
  const drawn = spinData.reel.symbol.slice();
  const second = applyAnswer(spinData, bet, a);
  const shown = drawn.map((s, p) => (first[p] !== undefined ? first[p] : s));
  const entry = { ...second, id: 0, sp: { ...second.sp }, symbol: shown, scheme: shown.map(() => SCHEME_START), prize: { line: [], all_plate: NO_PLATE } };
  for (const p of flagged) entry.scheme[p] |= SCHEME_CHANGE;
  spinData.reel.script = [entry, { ...second, id: 1 }];
  return entry;
}

const DADIR_SPINS = {
  1: (spinData, bet) => { applyAnswer(spinData, bet, { wildCells: [4, 9, 14, 7] }).sp = { show_type: 1 }; },
  2: (spinData, bet) => { applyAnswer(spinData, bet, { wildReels: [1, 2, 3] }).sp = { show_type: 2 }; },
  3: (spinData, bet) => { applyAnswer(spinData, bet, { wildReels: [0, 1, 2], wildCells: [9] }).sp = { show_type: 3 }; },
  4: (spinData, bet) => {
    const cells = [0, 6, 12];
    const entry = changeEntries(spinData, bet, {}, cells, { changes: cells.map((pos) => ({ pos, symbol: LION })) });
    entry.sp = { show_type: 4 };
  },
};

function startBonus(spinData, p, bet) {
  const entry = applyAnswer(spinData, bet, {});
  for (const c of BONUS_CELLS) entry.symbol[c] = BONUS;
  entry.prize = { line: [], all_plate: NO_PLATE, feature: [{ id: BONUS_FEATURE, times: 1, win: 0, pos: BONUS_CELLS.slice(), rank: BONUS_CELLS.map(() => BONUS), game_no: 1 }] };
  entry.scheme = entry.scheme.map((s) => s & ~1);
  for (const c of BONUS_CELLS) entry.scheme[c] |= 1;
  entry.sp = {};
  spinData.totalWin = 0;
  spinData.allTotalWin = 0;
  p.bonus = { bet, window: entry.symbol.slice() };
}

function zidorizSpin(spinData, bet) {
  const pos = new Array(15).fill(0);
  for (const c of [6, 13]) pos[c] = 1; // the centres
  for (const c of [5, 7, 14, 0]) pos[c] = 2; // wings; cell 0 lies beside no centre
  const entry = applyAnswer(spinData, bet, { wildCells: [6, 13, 5, 7, 14] });
  if (entry.symbol[0] === WILD) entry.symbol[0] = 1; // the lone wing shows no wild of its own
  entry.sp = { rand_wild_pos: pos };
}

// The fire wilds (cell -> the cells they burn).
const VUZUD_SPINS = {
  2: { 6: [5, 7], 4: [3] },
  3: { 5: [0], 12: [11, 13], 9: [8] },
};

function vuzudSpin(spinData, bet, burns) {
  const wilds = Object.keys(burns).map(Number);
  const flagged = wilds.concat(...wilds.map((w) => burns[w]));
  const first = {};
  for (const w of wilds) first[w] = FIRE_WILD;
  changeEntries(spinData, bet, first, flagged, { changes: flagged.map((pos) => ({ pos, symbol: WILD })) });
}

registerGame(DADIR, {
  before(ctx) {
    remember(ctx.state);
    return {};
  },
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid, DADIR);
    p.spins += 1;
    if (DADIR_SPINS[p.spins]) DADIR_SPINS[p.spins](spinData, bet);
    else if (p.spins === 5) startBonus(spinData, p, bet);
    else return;
    land(spinData);
  },
  bonusStep(uid) {
    const p = playerOf(uid, DADIR);
    const b = p.bonus;
    if (!b) return { code: '202.005', message: 'no bonus game in play' };
    const unit = Math.max(1, Math.round(b.bet));
    const remain = BONUS_VALUES.map((v) => v * unit);
    const win = remain[0];
    p.bonus = null;
    p.booked += win;
    const step = { id: 0, win, total_win: win, remain_win: remain, next: 0, exit: 1 };
    return { spinData: { bg_script: step, totalWin: win, allTotalWin: win }, win };
  },
  lastRoll({ uid }) {
    const p = playerOf(uid, DADIR);
    if (!p.bonus) return undefined;
    return { randType: 'bg', bgRemainder: 1, bgTotalTimes: 1, bet: p.bonus.bet, totalWin: 0, mgSymbol: p.bonus.window.slice() };
  },
});

registerGame(ZIDORIZ, {
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid, ZIDORIZ);
    p.spins += 1;
    if (p.spins !== 2) return;
    zidorizSpin(spinData, bet);
    land(spinData);
  },
});

registerGame(VUZUD, {
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid, VUZUD);
    p.spins += 1;
    if (!VUZUD_SPINS[p.spins]) return;
    vuzudSpin(spinData, bet, VUZUD_SPINS[p.spins]);
    land(spinData);
  },
});

registerControl('GET', '/__control/titles/wild_fire', (body, { state, url }) => {
  remember(state);
  const p = playerOf(url.searchParams.get('uid') || '', url.searchParams.get('gameId') || '');
  return { value: { spins: p.spins, bonus: p.bonus, booked: p.booked } };
});

module.exports = {};
