'use strict';
// DezUdur (9607): five reels of three cells on its own strips, with three features.
// - The mini free game, inside the main game: a spin that starts it carries "sp" {"mini_fg_flag": 1,
//   "times": n} (n more spins follow), each spin of the run {"mini_fg_flag": 1, "times": spins left},
//   the spin after it {"mini_fg_flag": 0}. Every spin of the run turns reel 2 wild: its three cells carry
//   the scheme flag Wild_Row (2) beside 64, and pays its middle row as a line of 2 bets; the run's spins
//   take no bet. Reel 2's cells carry the jackpot attachment 1 on spins outside the run.
// - The free game of houses (feature 1, "clientGameType" "fg" spins, nothing taken): each free spin's "sp"
//   {"multi_index": the house step}, rising by one every second spin; each pays its middle row as a line
//   of 2 bets times the house (multi_index + 1).
// - Bonus A (feature 2, game 1), a basket pick: each step ("clientGameType" "bg") answers "bg_script"
//   {"rounds": the wolf's floor, "item_collent": [collected], "result": the item picked (3 lights the
//   fire), "win", "remain_id": the four other baskets' items, "times": picks left, "sp" {"collect_win",
//   "normal_win"}}, win = collect_win + normal_win.
// - Bonus B (feature 3, game 2), the wolf wheel: each step's "bg_script" {"inner_obj": [0 x1 | 1 x2 |
//   2 Exit], "outer_obj": the outer key 0 to 6, "outer_win", "win", "times": rounds left}.
// By default a player's second spin starts a mini free game of one more spin, and that third spin (the
// run's last) wins bonus A of three picks.
// The entry's "lastRoll": {"reel": {"script": the last spin's entries}, "allTotalWin": the mini run's
// wins so far, "fgRemainder": free spins of houses left}; while bonus A runs after its first pick:
// {"randType" "bg", "bgRemainder": picks left, "bgTotalTimes", "bg_script" {"rounds", "item_collent"},
// "symbolRecord" {"mg" {"script": the spin that won it}, "bg" {"gameNo": 1}}}; while bonus B runs after
// its first round: {"randType" "bg", "bgRemainder": rounds left, "bgTotalTimes", "allTotalWin": the
// rounds' wins so far, "bg_script": the last round's, "symbolRecord" {"mg" {"script"}, "bg" {"gameNo": 2}}}.
//
// Control paths (tests):
//   POST /__control/titles/dezudur {"uid", "answers": [{"mini": n} | {"bonusA": picks} | {"bonusB": rounds}
//        | {"freeGames": n} | {"multi": k} (a free spin's house step) | {"win": amount} (a bonus A pick
//        whose win differs from its parts by that much) | {}]}: the next spins or steps of that player
//        (uid "*": the spins of any player, taken after his own).
//   GET  /__control/titles/dezudur?uid=U  {"mini": the run or null, "bonus": the running bonus or null,
//        "steps": the bonus steps served, "booked": the sum of their wins, "runWins": the mini run's wins}

const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');
const { titleMachine, drawWindow } = require('./title_window');

const GAME = '9607';
const ROWS = 3;
const COLUMNS = 5;
const WILD = 10;
const WILD_REEL = 2;
const SCHEME_START = 64;
const SCHEME_SCORE = 1;
const SCHEME_WILD_ROW = 2;
const JACKPOT_ATTACH = 1;
const FREE_GAME = 1;
const BONUS_A = 2;
const BONUS_B = 3;
const RUN_LINE_MULTIPLE = 2;

let machine = null;
const players = new Map(); // uid -> {spins, queue, mini, bonus, steps, booked, fgLeft, fgSpins, lastRoll, runWins}
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => players.clear());
}

function machineOf() {
  if (!machine) machine = titleMachine('DezUdur');
  return machine;
}

function playerOf(uid) {
  if (!players.has(uid)) {
    players.set(uid, { spins: 0, queue: [], mini: null, bonus: null, steps: [], booked: 0, fgLeft: 0, fgSpins: 0, lastRoll: undefined, runWins: [] });
  }
  return players.get(uid);
}

// A window on the strips; a run spin's reel 2 is all wild; a run spin and a free spin pay their middle
// row's first three cells as a line of 2 bets, times the house's multiplier (`multiplier`) in free games.
function draw(strips, bet, { sp, features, runSpin, multiplier = 0 }) {
  const { reel, window } = drawWindow(strips, ROWS);
  const scheme = window.map(() => SCHEME_START);
  const line = [];
  let win = 0;
  if (runSpin) {
    for (let r = 0; r < ROWS; r += 1) {
      window[r * COLUMNS + WILD_REEL] = WILD;
      scheme[r * COLUMNS + WILD_REEL] |= SCHEME_WILD_ROW;
    }
  }
  if (runSpin || multiplier > 0) {
    // the middle row's first three cells: its first symbol three times (or with the wild)
    const middle = COLUMNS;
    const symbol = window[middle] === WILD ? 1 : window[middle];
    window[middle + 1] = symbol;
    if (!runSpin) window[middle + 2] = symbol;
    const pos = [middle, middle + 1, middle + 2];
    pos.forEach((p) => { scheme[p] |= SCHEME_SCORE; });
    win = RUN_LINE_MULTIPLE * bet * Math.max(1, multiplier);
    line.push({ number: 1, win, symbol, pos, rank: pos.map((p) => window[p]) });
  }
  reel.symbol = window;
  reel.attach = window.map((_, i) => (!runSpin && i % COLUMNS === WILD_REEL ? JACKPOT_ATTACH : 0));
  reel.script = [{
    bet_lines: 0, bet_per_line: 0, id: 0, multi: 1, sp, scheme, symbol: window.slice(),
    prize: { line, all_plate: { win: 0, pos: [], rank: [], type: 0 }, feature: features },
  }];
  return { reel, win };
}

// ---- bonus steps ----

function bonusAStep(p, want) {
  const b = p.bonus;
  b.left -= 1;
  const items = [0, 1, 2, 3, 4];
  // the picks of a game go 1, 3 (the fire), 2, then round again
  const result = [1, 3, 2, 4, 0][b.picked % 5];
  b.picked += 1;
  if (result === 3) b.rounds += 1;
  else b.collect += 1;
  const collectWin = result === 3 ? 0 : b.bet;
  const normalWin = (result + 1) * b.bet;
  const off = want && Number.isFinite(want.win) ? want.win : 0;
  const win = collectWin + normalWin + off;
  const remain = items.filter((i) => i !== result);
  return {
    rounds: b.rounds, item_collent: [b.collect], result, win, remain_id: remain, times: b.left,
    sp: { collect_win: collectWin, normal_win: normalWin },
  };
}

function bonusBStep(p) {
  const b = p.bonus;
  b.left -= 1;
  const inner = b.left <= 0 ? 2 : (b.round % 2);
  const outer = [5, 2, 0, 6, 1][b.round % 5];
  b.round += 1;
  const outerWin = (outer + 1) * b.bet;
  const win = inner === 2 ? outerWin : outerWin * (inner + 1);
  return { inner_obj: [inner], outer_obj: outer, outer_win: outerWin, win, times: Math.max(0, b.left) };
}

function bonusStep(p) {
  const want = p.queue.length > 0 && p.queue[0] && Number.isFinite(p.queue[0].win) ? p.queue.shift() : null;
  if (!p.bonus) return { code: '202.005', message: 'no bonus game runs' };
  const b = p.bonus;
  const bg = b.kind === 'A' ? bonusAStep(p, want) : bonusBStep(p);
  p.steps.push(bg);
  p.booked += bg.win;
  b.won += bg.win;
  if (bg.times <= 0) {
    p.bonus = null;
    p.lastRoll = b.spinLastRoll;
  } else if (b.kind === 'B') {
    // a player who leaves bonus B comes back into it: its rounds left, the spin that won it, the game's
    // number in the name table, what the rounds won so far and the last round (its inner result is where
    // the reel goes on from)
    p.lastRoll = {
      randType: 'bg', bgRemainder: b.left, bgTotalTimes: b.count, allTotalWin: b.won, bg_script: bg,
      symbolRecord: { mg: { script: b.script }, bg: { gameNo: 2 } },
    };
  } else if (b.kind === 'A') {
    // a player who leaves bonus A comes back into it: its picks left, the spin that won it, the game's
    // number in the name table and the floor and collect meter so far
    p.lastRoll = {
      randType: 'bg', bgRemainder: b.left, bgTotalTimes: b.count,
      bg_script: { rounds: bg.rounds, item_collent: bg.item_collent },
      symbolRecord: { mg: { script: b.script }, bg: { gameNo: 1 } },
    };
  }
  return { bg_script: bg, totalWin: bg.win, allTotalWin: bg.win, randType: 2 };
}

const bonusStarted = (features) => features.some((f) => f.id === BONUS_A || f.id === BONUS_B);

function startBonus(p, kind, count, bet) {
  p.bonus = kind === 'A'
    ? { kind, count, left: count, picked: 0, rounds: 0, collect: 0, bet, won: 0 }
    : { kind, count, left: count, round: 0, bet, won: 0 };
}

registerTitleGame(GAME, {
  freeGames: true,
  get bets() { return machineOf().bets; },
  noDebit(ctx) {
    const p = players.get(ctx.token.uid);
    return Boolean(p && p.mini && p.mini.left > 0 && ctx.body.clientGameType !== 'bg' && ctx.body.clientGameType !== 'fg');
  },
  play(ctx, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid);
    if (ctx.body.clientGameType === 'bg') return bonusStep(p);
    const anyone = playerOf('*').queue;
    const want = p.queue.length > 0 ? p.queue.shift() : anyone.length > 0 ? anyone.shift() : null;
    const sp = {};
    const features = [];
    let runSpin = false;
    let strips = machineOf().main;
    if (ctx.body.clientGameType === 'fg' && p.fgLeft > 0) {
      // a free spin of houses: the step rises every second spin unless queued
      p.fgLeft -= 1;
      p.fgSpins += 1;
      sp.multi_index = want && Number.isInteger(want.multi) ? want.multi : Math.floor(p.fgSpins / 2);
      strips = machineOf().free;
    } else {
      const n = p.spins;
      p.spins += 1;
      if (p.mini && p.mini.left > 0) {
        // a spin of the running mini free game
        p.mini.left -= 1;
        Object.assign(sp, { mini_fg_flag: 1, times: p.mini.left });
        runSpin = true;
      } else if (p.mini) {
        p.mini = null;
        sp.mini_fg_flag = 0;
      }
      const starts = want && Number.isInteger(want.mini) ? want.mini : (!want && n === 1 ? 1 : 0);
      if (!runSpin && starts > 0) {
        p.mini = { left: starts, wins: [] };
        Object.assign(sp, { mini_fg_flag: 1, times: starts });
        runSpin = true;
      }
      const bonusA = want && Number.isInteger(want.bonusA) ? want.bonusA : (!want && n === 2 ? 3 : 0);
      const bonusB = want && Number.isInteger(want.bonusB) ? want.bonusB : 0;
      const freeGames = want && Number.isInteger(want.freeGames) ? want.freeGames : 0;
      if (bonusA > 0) {
        startBonus(p, 'A', bonusA, bet);
        features.push({ id: BONUS_A, times: bonusA, win: 0, pos: [], rank: [], game_no: 1 });
      } else if (bonusB > 0) {
        startBonus(p, 'B', bonusB, bet);
        features.push({ id: BONUS_B, times: bonusB, win: 0, pos: [], rank: [], game_no: 2 });
      } else if (freeGames > 0) {
        p.fgLeft = freeGames;
        p.fgSpins = 0;
        features.push({ id: FREE_GAME, times: freeGames, win: 0, pos: [], rank: [], game_no: 0 });
      }
    }
    const multiplier = Number.isInteger(sp.multi_index) ? sp.multi_index + 1 : 0;
    const { reel, win } = draw(strips, bet, { sp, features, runSpin, multiplier });
    if (runSpin && p.mini) p.mini.wins.push(win);
    if (runSpin) p.runWins.push(win);
    const runTotal = runSpin && p.mini ? p.mini.wins.reduce((s, w) => s + w, 0) : win;
    p.lastRoll = { reel: { script: reel.script }, allTotalWin: runTotal, fgRemainder: p.fgLeft };
    if (p.bonus && features.length > 0 && (bonusStarted(features))) {
      p.bonus.script = reel.script;
      p.bonus.spinLastRoll = p.lastRoll;
    }
    if (p.mini && p.mini.left <= 0 && runSpin) p.lastRunTotal = runTotal;
    return { reel, randType: 0, totalWin: win, allTotalWin: runTotal, exp: 0 };
  },
  lastRoll(uid) { return players.has(uid) ? players.get(uid).lastRoll : undefined; },
});

registerControl('POST', '/__control/titles/dezudur', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.answers)) return { status: 400, value: { ok: false, error: 'answers must be a list' } };
  playerOf(body.uid).queue.push(...body.answers);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/titles/dezudur', (body, { state, url }) => {
  remember(state);
  const p = playerOf(url.searchParams.get('uid') || '');
  return { value: { mini: p.mini, bonus: p.bonus, steps: p.steps, booked: p.booked, runWins: p.runWins } };
});
