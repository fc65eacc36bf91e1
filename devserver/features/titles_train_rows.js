'use strict';
// RevedoZidid (9705), DareZuduza (9706) and Verure (9707), played on the sample machine
// (slot_machine.js registerGame). Positions row-major; the keys of sample_scheme.js applyAnswer.
//   RevedoZidid  every spin's first entry "sp" carries its coins: "score_obj_prize" (one per cell, 0 none,
//                1 a value, 2..5 a game jackpot), "score_obj_win" (the values), "score_obj_total_win" and
//                "cur_screen_sp_awards" (the four game jackpots); spin 2 also wins the train bonus (feature
//                2): two trains, GREEN (4 cars) then GOLD (2 cars). Each bonus step ("clientGameType" "bg")
//                answers "bg_script" {"game_no" (the colour), "win" (the train's cars), "total_win" (the
//                bonus so far), "next", "exit", "sp" {"prize", "score", "remain_times", "remain_type",
//                "cur_screen_score", "cur_screen_sp_awards"}} and "symbolRecord" {"external"
//                {"bgRemainTimes"}}; its win is added to the player's gold. While the bonus is in play the
//                game entry's "lastRoll" carries "randType" "bg", "selectType" 1, "bgRemainder",
//                "bgTotalTimes", "mgSymbol" and "symbolRecord" {"external" {"bgRemainType" (five slots, 0
//                empty), "bgSpAwards", "bgTotalWin"}, "mg" {"sp" {"scoreObjPrize", "scoreObjWin"}}}
//   DareZuduza   the first entry's "sp" {"cur_state", "next_state"}: spin 2 opens level 1 (the top row)
//                and spreads a wild (scheme exactly Wild_Rand) from cell 6; spin 3 opens level 2; the game
//                entry's "lastRoll" carries "symbolRecord" {"external" {"curState", "nextState"}} and
//                "allTotalWin" (the main game's total so far)
//   Verure       spin 2: wild reels 1 and 3 (Wild_Row) with "sp" {"wild_multi": per reel, per row,
//                "rank": 1}; spin 3: random wilds on cells 0 and 13 (Wild_Rand) and "rank" 2
// The reels of a feature spin land on its first entry's window.
//
// Control path (tests):
//   GET /__control/titles/train_rows?uid=U&gameId=G   {"spins", "bonus", "booked", "level", "allTotalWin"}
//   POST /__control/titles/train_rows/bonus {"uid", "bet", "trainsRun"}: the player left RevedoZidid's train
//        bonus in play (its first `trainsRun` trains already paid): his next entry finds it in "lastRoll"

const { registerControl } = require('../control');
const { registerGame } = require('./slot_machine');
const { applyAnswer } = require('./sample_scheme');

const REVEDO = '9705';
const DARE = '9706';
const VERURE = '9707';
const BONUS_FEATURE = 2;
const SCHEME_WILD_RAND = 4;
const COIN_SYMBOL = 11;
// cell -> [prize type, value in bets]
const COINS = { 2: [1, 5], 7: [3, 0], 11: [1, 12] };
const JACKPOTS = [10, 25, 100, 500]; // in bets
const TRAINS = [
  { colour: 2, prize: [1, 1, 3, 1], score: [2, 3, 20, 1] },
  { colour: 5, prize: [1, 2], score: [5, 50] },
];

const players = new Map(); // `${uid}_${gameId}` -> {spins, bonus, booked, level, allTotalWin}
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function playerOf(uid, gameId) {
  const key = `${uid}_${gameId}`;
  if (!players.has(key)) players.set(key, { spins: 0, bonus: null, booked: 0, level: 0, prevLevel: 0, allTotalWin: 0 });
  return players.get(key);
}

function unitOf(bet) {
  return Math.max(1, Math.round(bet));
}

function land(spinData) {
  spinData.reel.symbol = spinData.reel.script[0].symbol.slice();
}

function coinLists(unit) {
  const prize = new Array(15).fill(0);
  const win = new Array(15).fill(0);
  for (const [cell, [p, v]] of Object.entries(COINS)) {
    prize[Number(cell)] = p;
    win[Number(cell)] = p === 1 ? v * unit : JACKPOTS[p - 2] * unit;
  }
  return { prize, win };
}

// ---- RevedoZidid ----

function revedoSpin(spinData, p, bet) {
  const unit = unitOf(bet);
  const entry = applyAnswer(spinData, bet, {});
  const coins = coinLists(unit);
  for (const cell of Object.keys(COINS)) entry.symbol[Number(cell)] = COIN_SYMBOL;
  entry.sp = {
    score_obj_prize: coins.prize,
    score_obj_win: coins.win,
    score_obj_total_win: coins.win.reduce((a, b) => a + b, 0),
    cur_screen_sp_awards: JACKPOTS.map((j) => j * unit),
  };
  if (p.spins !== 2) return;
  entry.prize = { ...(entry.prize || {}), feature: [{ id: BONUS_FEATURE, times: TRAINS.length, win: 0, pos: [2, 7, 11], rank: [COIN_SYMBOL, COIN_SYMBOL, COIN_SYMBOL], game_no: 1 }] };
  p.bonus = { bet, unit, next: 0, total: 0, window: entry.symbol.slice(), coins };
}

function remainTypes(next) {
  const types = TRAINS.slice(next).map((t) => t.colour);
  while (types.length < 5) types.push(0);
  return types;
}

function revedoStep(uid) {
  const p = playerOf(uid, REVEDO);
  const b = p.bonus;
  if (!b) return { code: '202.005', message: 'no bonus game in play' };
  const train = TRAINS[b.next];
  const score = train.score.map((s) => s * b.unit);
  const win = score.reduce((a, c) => a + c, 0);
  b.total += win;
  b.next += 1;
  const remain = TRAINS.length - b.next;
  p.booked += win;
  const step = {
    id: b.next - 1,
    game_no: train.colour,
    win,
    total_win: b.total,
    next: remain > 0 ? 1 : 0,
    exit: remain > 0 ? 0 : 1,
    sp: {
      prize: train.prize.slice(),
      score,
      prize_total_count: train.prize.length,
      remain_times: remain,
      remain_type: TRAINS.slice(b.next).map((t) => t.colour),
      cur_screen_score: win,
      cur_screen_sp_awards: JACKPOTS.map((j) => j * b.unit),
    },
  };
  const total = b.total;
  if (remain === 0) p.bonus = null;
  return { spinData: { bg_script: step, totalWin: win, allTotalWin: total, symbolRecord: { external: { bgRemainTimes: remain } } }, win };
}

function revedoLastRoll(uid) {
  const b = playerOf(uid, REVEDO).bonus;
  if (!b) return undefined;
  return {
    randType: 'bg',
    selectType: 1,
    bgRemainder: TRAINS.length - b.next,
    bgTotalTimes: TRAINS.length,
    bet: b.bet,
    totalWin: b.total,
    mgSymbol: b.window.slice(),
    symbolRecord: {
      external: { bgRemainType: remainTypes(b.next), bgSpAwards: JACKPOTS.map((j) => j * b.unit), bgTotalWin: b.total },
      mg: { sp: { scoreObjPrize: b.coins.prize.slice(), scoreObjWin: b.coins.win.slice() } },
    },
  };
}

registerGame(REVEDO, {
  before(ctx) {
    remember(ctx.state);
    return {};
  },
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid, REVEDO);
    p.spins += 1;
    revedoSpin(spinData, p, bet);
    land(spinData);
  },
  bonusStep: revedoStep,
  lastRoll: ({ uid }) => revedoLastRoll(uid),
});

// ---- DareZuduza ----

registerGame(DARE, {
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid, DARE);
    p.spins += 1;
    const cur = p.level;
    if (p.spins === 2 || p.spins === 3) p.level = Math.min(2, p.level + 1);
    const entry = p.spins === 2 ? applyAnswer(spinData, bet, { wildCells: [6] }) : spinData.reel.script[0];
    if (p.spins === 2) entry.scheme[6] = SCHEME_WILD_RAND; // the whole value starts the spread
    entry.sp = { ...(entry.sp || {}), cur_state: cur, next_state: p.level };
    p.prevLevel = cur;
    p.allTotalWin += Number(spinData.totalWin || 0);
    land(spinData);
  },
  lastRoll({ uid }) {
    const p = playerOf(uid, DARE);
    if (p.spins === 0) return undefined;
    return { symbolRecord: { external: { curState: p.prevLevel, nextState: p.level } }, allTotalWin: p.allTotalWin };
  },
});

// ---- Verure ----

registerGame(VERURE, {
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid, VERURE);
    p.spins += 1;
    if (p.spins === 2) {
      const entry = applyAnswer(spinData, bet, { wildReels: [1, 3] });
      entry.sp = { wild_multi: [[1, 1, 1], [2, 1, 3], [1, 1, 1], [1, 5, 1], [1, 1, 1]], rank: 1 };
    } else if (p.spins === 3) {
      const entry = applyAnswer(spinData, bet, { wildCells: [0, 13] });
      entry.sp = { rank: 2 };
    } else return;
    land(spinData);
  },
});

registerControl('GET', '/__control/titles/train_rows', (body, { state, url }) => {
  remember(state);
  const p = playerOf(url.searchParams.get('uid') || '', url.searchParams.get('gameId') || '');
  return { value: { spins: p.spins, bonus: p.bonus, booked: p.booked, level: p.level, allTotalWin: p.allTotalWin } };
});

registerControl('POST', '/__control/titles/train_rows/bonus', (body, { state }) => {
  remember(state);
  if (!body || !body.uid) return { status: 400, value: { ok: false, error: 'uid is missing' } };
  const p = playerOf(body.uid, REVEDO);
  const bet = Number(body.bet || 10);
  const unit = unitOf(bet);
  const coins = coinLists(unit);
  const window = new Array(15).fill(1);
  for (const cell of Object.keys(COINS)) window[Number(cell)] = COIN_SYMBOL;
  p.bonus = { bet, unit, next: 0, total: 0, window, coins };
  for (let i = 0; i < Number(body.trainsRun || 0) && i < TRAINS.length - 1; ++i) {
    const win = TRAINS[i].score.reduce((a, c) => a + c * unit, 0);
    p.bonus.total += win;
    p.bonus.next += 1;
    p.booked += win;
  }
  return { value: { ok: true, bonus: p.bonus } };
});

module.exports = {};
