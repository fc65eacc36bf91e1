'use strict';
// The machines of the Rideru Zezedov title (9211) and of the RuZiz title (9212), played on the sample
// machine's strips (slot_machine.js). Queued answers (POST /__control/game/play {"uid", "spinData"}) carry
// the features; the answers made here are plain spins with the titles' keys:
//   9211: "spinData"."gameSpecial", the fire frame's level 0 to 3 (one more every spin, 0 after 3); the
//         game entry's "lastRoll"."gameSpecial" is the level of the player's last spin
//   9212: the first script entry's "sp" {}; no respin. A player's first played spin shows whole wild
//         columns 1 to 3 (their cells' scheme 64 | 2, the wild 10, the line wins of that window); his second
//         wins the pick bonus (feature 2, "times" 1). Its steps ("clientGameType" "bg", "selectItem" the
//         item picked, 0 .. 11) answer "bg_script" {"id", "win", "total_win", "multi", "exit", "remain_id",
//         "times"}: the picks of a game reveal ids 3, 9 (two more picks), 1 (the multiplier ×2), 5 and 4 in
//         that order, a score item paying bet × its id; "total_win" is the sum of the score items × the
//         multiplier, with the pick's own "win" in it, and each step credits what "total_win" grew by. The
//         last ("exit" 1) names the seven items left in "remain_id". While a bonus runs, the entry's
//         "lastRoll" holds "bet", "bgRemainder" (1), "symbolRecord" {"bg" {"selectedItemList": the id picked
//         at each position, −1 where none}} and "bg_script" (the last step).
// A feature answer of 9211 (riderFeatureSpin) marks fire-ball cells (scheme 64 | 4) and dragon-change cells
// (64 | 32) and has a second entry whose symbols are the dragons 3 to 5; one of 9212 (ruzizRespin) has
// two entries, the second with "sp"."reel_id" of two columns.
//
//   POST /__control/titles/dragon {"kind": "rider" | "ruziz"}: {"ok", "spinData"}, a feature answer of
//        that kind, for a test to queue through POST /__control/game/play
//   GET  /__control/titles/ruziz?uid=U: {"bonus": the running pick bonus or null, "steps": the bonus steps
//        served, "booked": what they credited}

const { registerControl } = require('../control');
const { registerGame, registerMachine, playSample, lineWins } = require('./slot_machine');

const RIDER = '9211';
const RUZIZ = '9212';
const SCHEME_START_ROLL = 64;
const SCHEME_FIRE_BALL = 4;
const SCHEME_DRAGON = 32;
const levels = new Map(); // uid -> the fire frame's last level
const ruzizPlayers = new Map(); // uid -> {spins, bonus, steps, booked} of 9212
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    levels.clear();
    ruzizPlayers.clear();
  });
}

function nextLevel(uid) {
  const level = ((levels.get(uid) || 0) + 1) % 4;
  levels.set(uid, level);
  return level;
}

registerMachine(RIDER, {
  decorate(spinData, { uid, state }) {
    remember(state);
    spinData.gameSpecial = nextLevel(uid);
  },
  lastRoll({ uid, state }) {
    remember(state);
    return { gameSpecial: levels.get(uid) || 0 };
  },
});
// ---- 9212: whole wild columns and the pick bonus ----

const SCHEME_WILD_ROW = 2;
const SCHEME_SCORE = 1;
const WILD = 10;
const RUZIZ_BONUS = 2;
const RUZIZ_ITEMS = 12;
const RUZIZ_START_PICKS = 3;
const RUZIZ_PICKS = [3, 9, 1, 5, 4]; // the ids the picks of a game reveal, in order
const RUZIZ_BIG_WIN_BETS = 20; // the client's big-win multiple of the bet
const RUZIZ_BOARD = [2, 3, 4, 5, 6, 7, 8, 9, 1, 0, 6, 2]; // the board's ids; the picked ones leave it

function ruzizPlayer(uid) {
  if (!ruzizPlayers.has(uid)) ruzizPlayers.set(uid, { spins: 0, bonus: null, steps: [], booked: 0 });
  return ruzizPlayers.get(uid);
}

// The played spin with columns 1 to 3 wild, paid on that window.
function ruzizWildColumns(spinData) {
  const rows = 3;
  const columns = 5;
  const first = spinData.reel.script[0];
  const window = first.symbol.slice();
  for (let r = 0; r < rows; r += 1) for (let c = 1; c <= 3; c += 1) window[r * columns + c] = WILD;
  const wins = lineWins(window, first.bet_per_line);
  const scheme = window.map((_, p) => SCHEME_START_ROLL | (p % columns >= 1 && p % columns <= 3 ? SCHEME_WILD_ROW : 0));
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME_SCORE;
  first.symbol = window.slice();
  first.scheme = scheme;
  first.prize = { line: wins, all_plate: { win: 0, pos: [], rank: [], type: 0 } };
  spinData.reel.symbol = window.slice();
  spinData.reel.script = [first];
  spinData.totalWin = wins.reduce((sum, w) => sum + w.win, 0);
  spinData.allTotalWin = spinData.totalWin;
}

function ruzizStep(p, body) {
  const b = p.bonus;
  if (!b) return { code: '202.005', message: 'no bonus game runs' };
  const at = Number.isInteger(body.selectItem) ? body.selectItem : -1;
  if (at < 0 || at >= RUZIZ_ITEMS || b.selected[at] >= 0) return { code: '400', message: 'not an item left on the board' };
  const id = RUZIZ_PICKS[b.picked % RUZIZ_PICKS.length];
  b.picked += 1;
  b.selected[at] = id;
  b.times -= 1;
  let win = 0;
  if (id === 9) b.times += 2;
  else if (id === 1) b.multi = 2;
  else if (id === 0) b.multi = 5;
  else {
    win = b.bet * id;
    b.scores += win;
  }
  const exit = b.times <= 0 || b.picked >= RUZIZ_PICKS.length ? 1 : 0;
  const total = b.scores * b.multi;
  const credit = total - b.credited;
  b.credited = total;
  const remain = [];
  if (exit) {
    const left = RUZIZ_BOARD.slice();
    for (const picked of b.selected) {
      const k = picked >= 0 ? left.indexOf(picked) : -1;
      if (k >= 0) left.splice(k, 1);
    }
    for (let i = 0; i < RUZIZ_ITEMS - b.picked && left.length > 0; i += 1) remain.push(left.shift());
  }
  const bg = { id, win, total_win: total, multi: b.multi, exit, remain_id: remain, times: Math.max(0, b.times) };
  b.last = bg;
  p.steps.push(bg);
  p.booked += credit;
  if (exit) p.bonus = null;
  return { spinData: { bg_script: bg, totalWin: credit, allTotalWin: total, randType: 2 }, win: credit };
}

registerGame(RUZIZ, {
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = ruzizPlayer(ctx.token.uid);
    const n = p.spins;
    p.spins += 1;
    if (n === 0) {
      // The client plays a win of RUZIZ_BIG_WIN_BETS bets or more as a big win, during which its spin button
      // is back but reads "STOP" and a tap does not spin; the wild columns pay up to it by what the draw
      // leaves on the other cells, so one that reaches it is drawn again.
      ruzizWildColumns(spinData);
      for (let tries = 1; spinData.totalWin >= RUZIZ_BIG_WIN_BETS * bet && tries < 100; tries += 1) {
        Object.assign(spinData, playSample(bet, { line: 0 }));
        ruzizWildColumns(spinData);
      }
    }
    if (n === 1) {
      const first = spinData.reel.script[0];
      first.prize.feature = [{ id: RUZIZ_BONUS, times: 1, win: 0, pos: [], rank: [], game_no: 1 }];
      p.bonus = { bet, times: RUZIZ_START_PICKS, picked: 0, multi: 1, scores: 0, credited: 0, selected: new Array(RUZIZ_ITEMS).fill(-1), last: null };
    }
  },
  bonusStep(uid, body) {
    return ruzizStep(ruzizPlayer(uid), body);
  },
  lastRoll({ uid }) {
    const p = ruzizPlayers.get(uid);
    if (!p || !p.bonus) return undefined;
    const b = p.bonus;
    const roll = { bet: b.bet, bgRemainder: 1, symbolRecord: { bg: { selectedItemList: b.selected.slice() } } };
    if (b.last) roll.bg_script = b.last;
    return roll;
  },
});

registerControl('GET', '/__control/titles/ruziz', (body, { state, url }) => {
  remember(state);
  const p = ruzizPlayers.get(url.searchParams.get('uid') || '');
  return { value: { bonus: p ? p.bonus : null, steps: p ? p.steps : [], booked: p ? p.booked : 0 } };
});

// A spin of 9211 with two fire-ball cells and two dragon changes (row-major window positions), the
// frame full, and a second entry whose dragon cells show dragons A and C.
function riderFeatureSpin(bet) {
  const spin = playSample(bet, { lines: 0 });
  const first = spin.reel.script[0];
  const fire = [2, 12];
  const dragons = [6, 8];
  first.scheme = first.scheme.map(() => SCHEME_START_ROLL);
  for (const p of fire) first.scheme[p] |= SCHEME_FIRE_BALL;
  for (const p of dragons) first.scheme[p] |= SCHEME_DRAGON;
  // the dragon cells hold fish (12, 13, 14 are the fish C, B, A)
  first.symbol[6] = 13;
  first.symbol[8] = 14;
  spin.reel.symbol = first.symbol.slice();
  const second = JSON.parse(JSON.stringify(first));
  second.id = 1;
  second.symbol[6] = 3;
  second.symbol[8] = 5;
  second.scheme = second.scheme.map(() => SCHEME_START_ROLL);
  second.prize = { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } };
  spin.reel.script = [first, second];
  spin.gameSpecial = 3;
  spin.totalWin = 0;
  spin.allTotalWin = 0;
  return spin;
}

// A spin of 9212 whose second entry respins columns 2 and 4.
function ruzizRespin(bet) {
  const spin = playSample(bet, { lines: 0 });
  const first = spin.reel.script[0];
  const second = JSON.parse(JSON.stringify(first));
  second.id = 1;
  second.sp = { reel_id: [2, 4] };
  // the respun columns (row-major positions of columns 2 and 4) show other symbols
  for (let r = 0; r < 3; r += 1) {
    second.symbol[r * 5 + 1] = 9;
    second.symbol[r * 5 + 3] = 8;
  }
  spin.reel.script = [first, second];
  spin.totalWin = 0;
  spin.allTotalWin = 0;
  return spin;
}

registerControl('POST', '/__control/titles/dragon', (body) => {
  if (body.kind !== 'rider' && body.kind !== 'ruziz') return { status: 400, value: { ok: false, error: 'kind: rider or ruziz' } };
  return { value: { ok: true, spinData: body.kind === 'rider' ? riderFeatureSpin(10) : ruzizRespin(10) } };
});

module.exports = { riderFeatureSpin, ruzizRespin };
