'use strict';
// RevedoZidid (9705) and Verure (9707), played on the sample machine (slot_machine.js registerGame), and
// DareZuduza (9706) on its own machine. Positions row-major; the keys of sample_scheme.js applyAnswer.
//   RevedoZidid  every spin's first entry "sp" carries its coins: "score_obj_prize" (one per cell, 0 none,
//                1 a value, 2..5 a game jackpot), "score_obj_win" (the values; the first main spin has a
//                fourth coin, and four make the last reel listen), "score_obj_total_win" and
//                "cur_screen_sp_awards" (the four game jackpots); spin 2 also wins the train bonus (feature
//                2): two trains, GREEN (4 cars) then GOLD (2 cars). Each bonus step ("clientGameType" "bg")
//                answers "bg_script" {"game_no" (the colour), "win" (the train's cars), "total_win" (the
//                bonus so far), "next", "exit", "sp" {"prize", "score", "remain_times", "remain_type",
//                "cur_screen_score", "cur_screen_sp_awards"}} and "symbolRecord" {"external"
//                {"bgRemainTimes"}}; its win is added to the player's gold. While the bonus is in play the
//                game entry's "lastRoll" carries "randType" "bg", "selectType" 1, "bgRemainder",
//                "bgTotalTimes", "mgSymbol" and "symbolRecord" {"external" {"bgRemainType" (five slots, 0
//                empty), "bgSpAwards", "bgTotalWin"}, "mg" {"sp" {"scoreObjPrize", "scoreObjWin"}}};
//                after a main spin out of the bonus, "symbolRecord" {"mg" {"symbol", "attach", "script",
//                "sp" {"scoreObjPrize", "scoreObjWin"}}}: that spin's window and coins
//   DareZuduza   on its own 5 x 6 machine (registerTitleGame, below); the first entry's "sp" {"cur_state",
//                "next_state"}: spin 2 opens level 1 (row 2) and spreads a wild (scheme exactly Wild_Rand)
//                from cell 11; spins 3 and 4 open levels 2 and 3 (rows 1 and 0); the game
//                entry's "lastRoll" carries "symbolRecord" {"external" {"curState", "nextState"}} and
//                "allTotalWin" (the main game's total so far)
//   Verure       spin 2: wild reels 1 and 3 (Wild_Row) with "sp" {"wild_multi": per reel, per row,
//                "rank": 1}; spin 3: random wilds on cells 0 and 13 (Wild_Rand) and "rank" 2
// Free games: RevedoZidid's third spin and DareZuduza's fifth win two (feature 1 on three cells); each
// free game ("clientGameType" "fg") debits nothing, pays its win and answers "randType" 1 while more are
// left ("fgRemainder" the games left, "fgTotalTimes" those granted, "allTotalWin" the series' wins so
// far), 0 on the last; one with none left answers "202.010". Every free game pays; DareZuduza's keep its
// level. While RevedoZidid's free games are left its "lastRoll" is a free-game roll ("randType" "fg",
// "fgRemainder", "fgTotalTimes", "bet", "allTotalWin") whose "symbolRecord" holds the granting spin under
// "mg" and, after a free game, "fg" {"symbol", "sp" {"scoreObjPrize", "scoreObjWin"}}: the last free window.
// The reels of a feature spin land on its first entry's window.
//
// Control path (tests):
//   GET /__control/titles/train_rows?uid=U&gameId=G   {"spins", "bonus", "booked", "level", "allTotalWin", "free"
//        {"granted", "left", "played", "won": the free games' wins}}
//   POST /__control/titles/train_rows/bonus {"uid", "bet", "trainsRun"}: the player left RevedoZidid's train
//        bonus in play (its first `trainsRun` trains already paid): his next entry finds it in "lastRoll"

const { registerControl } = require('../control');
const { bundleReels, drawStrips, registerGame, registerTitleGame, rowRunWins } = require('./slot_machine');
const { applyAnswer } = require('./sample_scheme');

const REVEDO = '9705';
const DARE = '9706';
const VERURE = '9707';
const BONUS_FEATURE = 2;
const REVEDO_FREE_SPIN = 3; // RevedoZidid's spin that wins free games
const DARE_FREE_SPIN = 5; // DareZuduza's
const SCHEME_WILD_RAND = 4;
const COIN_SYMBOL = 11;
// cell -> [prize type, value in bets]
const COINS = { 2: [1, 5], 7: [3, 0], 11: [1, 12] };
// the first main spin lands a fourth coin (2 bets), and four coins hold the last reel in its listen
const LISTEN_COIN = { 13: [1, 2] };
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
  if (!players.has(key)) players.set(key, { spins: 0, bonus: null, booked: 0, level: 0, prevLevel: 0, allTotalWin: 0, free: { granted: 0, left: 0, played: 0, won: 0 } });
  return players.get(key);
}

function unitOf(bet) {
  return Math.max(1, Math.round(bet));
}

function land(spinData) {
  spinData.reel.symbol = spinData.reel.script[0].symbol.slice();
}

// ---- free games (both titles): a spin's feature 1 grants them, each "clientGameType" "fg" spin plays one ----

const FREE_FEATURE = 1;
const FREE_TIMES = 2;
const isFree = (body) => Boolean(body) && body.clientGameType === 'fg';

// The spin that wins free games: feature 1 on `cells` (row-major) of its first entry, the series started.
function grantFree(spinData, p, cells) {
  const entry = spinData.reel.script[0];
  const f = { id: FREE_FEATURE, times: FREE_TIMES, win: 0, pos: cells, rank: cells.map((c) => entry.symbol[c]), game_no: 0 };
  entry.prize = { ...(entry.prize || {}), feature: [...((entry.prize || {}).feature || []), f] };
  p.free = { granted: FREE_TIMES, left: FREE_TIMES, played: 0, won: 0 };
  spinData.randType = 1;
  spinData.fgRemainder = FREE_TIMES;
  spinData.fgTotalTimes = FREE_TIMES;
}

// One free game counted down: "randType" 1 while more are left, "allTotalWin" the series' wins so far.
function playFree(spinData, p) {
  const f = p.free;
  f.left -= 1;
  f.played += 1;
  f.won += Number(spinData.totalWin || 0);
  spinData.allTotalWin = f.won;
  spinData.randType = f.left > 0 ? 1 : 0;
  spinData.fgRemainder = f.left;
  spinData.fgTotalTimes = f.granted;
}

const NO_FREE_GAME = { code: '202.010', message: 'no free game to play' };

function coinLists(unit, listen = false) {
  const prize = new Array(15).fill(0);
  const win = new Array(15).fill(0);
  for (const [cell, [p, v]] of Object.entries(listen ? { ...COINS, ...LISTEN_COIN } : COINS)) {
    prize[Number(cell)] = p;
    win[Number(cell)] = p === 1 ? v * unit : JACKPOTS[p - 2] * unit;
  }
  return { prize, win };
}

// ---- RevedoZidid ----

function revedoSpin(spinData, p, bet, free = false) {
  const unit = unitOf(bet);
  const entry = applyAnswer(spinData, bet, {});
  const listen = !free && p.spins === 1;
  const coins = coinLists(unit, listen);
  p.spinCoins = coins;
  for (const cell of Object.keys(listen ? { ...COINS, ...LISTEN_COIN } : COINS)) entry.symbol[Number(cell)] = COIN_SYMBOL;
  entry.sp = {
    score_obj_prize: coins.prize,
    score_obj_win: coins.win,
    score_obj_total_win: coins.win.reduce((a, b) => a + b, 0),
    cur_screen_sp_awards: JACKPOTS.map((j) => j * unit),
  };
  if (free || p.spins !== 2) return;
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

// Out of the bonus, the last roll's record of a main spin also carries the coins of its window, so that
// they show their values again at the next entry. While free games are left it is a free-game roll: the
// granting spin's record under "mg" and, once a free game has been played, the last free window's coins
// under "fg"; after the series it is the seat's plain record.
function revedoFreeLastRoll(p) {
  const f = p.free;
  const m = f.main;
  const record = {
    mg: { symbol: m.symbol.slice(), attach: m.attach.slice(), script: m.script, sp: { scoreObjPrize: m.coins.prize.slice(), scoreObjWin: m.coins.win.slice() } },
  };
  if (f.last) record.fg = { symbol: f.last.symbol.slice(), sp: { scoreObjPrize: f.last.coins.prize.slice(), scoreObjWin: f.last.coins.win.slice() } };
  return { randType: 'fg', fgRemainder: f.left, fgTotalTimes: f.granted, bet: f.bet, allTotalWin: f.won, symbolRecord: record };
}

function revedoLastRoll(uid) {
  const p = playerOf(uid, REVEDO);
  const b = p.bonus;
  if (!b && p.free.left > 0 && p.free.main) return revedoFreeLastRoll(p);
  if (!b) {
    const m = p.lastMain;
    if (!m) return undefined;
    return {
      symbolRecord: {
        mg: { symbol: m.symbol.slice(), attach: m.attach.slice(), script: m.script, sp: { scoreObjPrize: m.coins.prize.slice(), scoreObjWin: m.coins.win.slice() } },
      },
    };
  }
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
    if (!isFree(ctx.body)) return {};
    // every free game pays, so that the series ends on a win
    return playerOf(ctx.token.uid, REVEDO).free.left < 1 ? NO_FREE_GAME : { free: true, want: { win: true } };
  },
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid, REVEDO);
    if (isFree(ctx.body)) {
      revedoSpin(spinData, p, bet, true);
      land(spinData);
      playFree(spinData, p);
      p.lastMain = null;
      p.free.last = p.free.left > 0 ? { symbol: spinData.reel.symbol.slice(), coins: coinLists(unitOf(bet)) } : null;
      return;
    }
    p.spins += 1;
    revedoSpin(spinData, p, bet);
    if (p.spins === REVEDO_FREE_SPIN) grantFree(spinData, p, [0, 4, 10]);
    land(spinData);
    const reel = spinData.reel;
    p.lastMain = { symbol: reel.symbol.slice(), attach: (reel.attach || []).slice(), script: JSON.parse(JSON.stringify(reel.script || [])), coins: p.spinCoins };
    if (p.spins === REVEDO_FREE_SPIN) Object.assign(p.free, { main: p.lastMain, bet });
  },
  bonusStep: revedoStep,
  lastRoll: ({ uid }) => revedoLastRoll(uid),
});

// ---- DareZuduza: its own 5 x 6 machine ----
// The strips, bets and symbols of its bundle. The bottom three rows are open at level 0; each level opens
// the row above them (level 1 row 2, level 2 row 1, level 3 row 0). Each open row is a pay line: a run of
// three or more of one symbol (wilds count) from the left pays the bet per line times 2, 5 or 20.

const path = require('path');

const DARE_ROWS = 6;
const DARE_COLUMNS = 5;
const DARE_MAX_LEVEL = 3;
const DARE_PAYS = { 3: 2, 4: 5, 5: 20 };
const DARE_SPREAD_CELL = 11; // row 2, reel 1 (row-major)
const DARE_DRAWS = 2000;
const DARE_BUNDLE = path.join(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', 'DareZuduza.bundle');
const SCHEME_START_ROLL = 64;
const SCHEME_SCORE = 1;
let dareMachine = null;

function dareSetup() {
  if (dareMachine) return dareMachine;
  const { strips, bets, numberOf } = bundleReels(DARE_BUNDLE);
  dareMachine = { strips, bets, wild: numberOf.get(16382) };
  return dareMachine;
}

// The first open row of a level.
function dareFirstOpenRow(level) {
  return DARE_ROWS - 3 - Math.max(0, Math.min(DARE_MAX_LEVEL, level));
}

// The paying runs of the open rows of a row-major 5 x 6 window.
function dareWins(window, betPerLine, level) {
  const { wild } = dareSetup();
  const rows = { columns: DARE_COLUMNS, firstRow: dareFirstOpenRow(level), rows: DARE_ROWS, wild, pays: DARE_PAYS };
  return rowRunWins(window, rows, betPerLine);
}

// The reel record of the strips stopped at random, and its row-major window.
function dareReel() {
  return drawStrips(dareSetup().strips, DARE_ROWS);
}

// One spin: the first pays, spin 2 spreads a wild from DARE_SPREAD_CELL and opens level 1, spins 3 and 4
// the next levels.
function playDare(uid, bet, free = false) {
  const { wild } = dareSetup();
  const p = playerOf(uid, DARE);
  if (free && p.free.left < 1) return NO_FREE_GAME;
  if (!free) p.spins += 1;
  const cur = p.level;
  if (!free && p.spins >= 2 && p.spins <= 1 + DARE_MAX_LEVEL) p.level = Math.min(DARE_MAX_LEVEL, p.level + 1);
  const betPerLine = bet / DARE_ROWS;
  // the first spin and every free game pay; the spreading wild's row does not (its cell's scheme stays
  // exactly Wild_Rand)
  let drawn;
  let wins;
  for (let t = 0; t < DARE_DRAWS; t += 1) {
    drawn = dareReel();
    if (!free && p.spins === 2) drawn.window[DARE_SPREAD_CELL] = wild;
    wins = dareWins(drawn.window, betPerLine, p.level);
    const spreadPays = wins.some((w) => w.pos.includes(DARE_SPREAD_CELL));
    const mustPay = free || p.spins === 1;
    if ((!mustPay || wins.length > 0) && (free || p.spins !== 2 || !spreadPays)) break;
  }
  const { reel, window } = drawn;
  const scheme = window.map(() => SCHEME_START_ROLL);
  const spreads = !free && p.spins === 2;
  if (spreads) scheme[DARE_SPREAD_CELL] = SCHEME_WILD_RAND; // the whole value starts the spread
  for (const w of wins) for (const c of w.pos) if (c !== DARE_SPREAD_CELL || !spreads) scheme[c] |= SCHEME_SCORE;
  const total = wins.reduce((sum, w) => sum + w.win, 0);
  reel.symbol = window.slice();
  reel.attach = window.map(() => 0);
  reel.script = [{
    bet_lines: DARE_ROWS,
    bet_per_line: betPerLine,
    id: 0,
    scheme,
    symbol: window.slice(),
    sp: { cur_state: cur, next_state: p.level },
    prize: { line: wins, all_plate: { win: 0, pos: [], rank: [], type: 0 } },
  }];
  p.prevLevel = cur;
  const spinData = { reel, randType: 0, totalWin: total, allTotalWin: 0, exp: 0 };
  if (free) {
    playFree(spinData, p);
    return spinData;
  }
  p.allTotalWin += total;
  spinData.allTotalWin = p.allTotalWin;
  if (p.spins === DARE_FREE_SPIN) grantFree(spinData, p, [25, 27, 29]);
  return spinData;
}

registerTitleGame(DARE, {
  bets: dareSetup().bets,
  play: (ctx, bet) => {
    remember(ctx.state);
    return playDare(ctx.token.uid, bet, isFree(ctx.body));
  },
  // its free games ("clientGameType" "fg") take no bet
  freeGames: true,
  lastRoll(uid) {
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
  return { value: { spins: p.spins, bonus: p.bonus, booked: p.booked, level: p.level, allTotalWin: p.allTotalWin, free: p.free } };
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

module.exports = { dareWins, dareFirstOpenRow, playDare };
