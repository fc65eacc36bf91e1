'use strict';
// The bonus games of the sample title 9001: a pick game ("game_no" 1) and a wheel game ("game_no" 2),
// opened by a main-game spin (sample_free_game.js plays 9001's spins and calls `openOnSpin` on each).
//
// A spin that opens a bonus carries, on its first script entry's "prize", the feature {"id": 2, "times",
// "win": 0, "pos": [0, 2, 4], "rank", "game_no"}; those three cells of the top row score. Its rounds are
// then asked one by one (POST /api/game/play, "clientGameType" "bg", no bet taken) and answered with
// "spinData" {"bg_script": round, "totalWin", "allTotalWin"}; each round's win is added to the gold.
//   pick round:  {"game_no": 1, "id", "win", "total_win", "multi": 1, "exit", "remain_id", "remain_win",
//                 "next", "state": 0, "item_collect": []}; "times" picks, the last with "exit" 1, "next" 0
//   wheel round: {"inner_obj" (9 engine numbers of the 3×3 window), "inner_pos", "inner_win",
//                 "inner_obj_type" (the kinds of the "inner_pos" cells),
//                 "outer_obj" (the number of the ring cell the light stops on; 20 is the exit, 30 the
//                 lucky cell), "outer_win", "outer_inner_same_pos", "outer_wild_inner_same_pos",
//                 "outer_wild_obj", "outer_wild_win", "times" (rounds left after it), "win"}; the game
//                 ends on its exit
//   rotary round: a wheel round that stops on the lucky cell: its first inner number n (1 to 3) is the
//                 rotary bonus's result number n − 1, which pays 10, 15 or 20 bets as its "win"
// A round with no bonus in play answers "202.005".
//
// Default draws: a player's eighth main-game spin at 9001 opens a pick game of three picks, the tenth a
// wheel game of three rounds (two paying, the second also on a row of three like inner cells, then the
// exit); each game pays ten bets or more.
//
// Control paths (tests):
//   POST /__control/game/sample_bonus {"uid", "game": "pick"|"wheel"|"rotary", "rounds": [round, ...]?}:
//        the player's next main-game spin at 9001 opens that bonus (with these rounds as given, else
//        drawn; "rotary" is a wheel game drawn as a paying round, a rotary round, then the exit)
//   POST /__control/game/sample_bonus {"defaultWheel": "wheel"|"rotary"} (no "uid"): what every player's
//        default wheel spin (the tenth) opens from now on (a play's set-up, before its player exists)
//   GET  /__control/game/sample_bonus?uid=U   {"queued", "inPlay": {"game", "rounds", "next"} or null,
//        "lastGame": {"game", "win"} or null}

const { registerControl } = require('../control');

const BONUS_FEATURE = 2;
const PICK_GAME = 1;
const WHEEL_GAME = 2;
const DEFAULT_PICK_SPIN = 8;
const DEFAULT_WHEEL_SPIN = 10;
const PICKS = 3;
const PICK_ITEMS = 5;
const WHEEL_EXIT = 20;
const WHEEL_LUCKY = 30;
const ROTARY_TIMES = [10, 15, 20]; // bets paid by the rotary bonus of each result number
const WHEEL_SYMBOLS = [1, 2, 3, 4, 5, 6, 7, 8, 9];
const SCHEME_SCORE = 1;
const NONE = 255;

const queued = new Map(); // uid -> {game, rounds?}
const inPlay = new Map(); // uid -> {game, rounds, next, win}
const lastGame = new Map(); // uid -> {game, win}
let defaultWheel = 'wheel'; // what the default wheel spin opens
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    queued.clear();
    inPlay.clear();
    lastGame.clear();
    defaultWheel = 'wheel';
  });
}

function pick(list) {
  return list[Math.floor(Math.random() * list.length)];
}

// Three picks of 4 to 6 bets each; every item's win is drawn, the unpicked ones shown at the end.
function drawPicks(bet) {
  const wins = [];
  for (let i = 0; i < PICK_ITEMS; i += 1) wins.push(bet * (4 + Math.floor(Math.random() * 3)));
  const rounds = [];
  let total = 0;
  for (let k = 0; k < PICKS; k += 1) {
    total += wins[k];
    const last = k === PICKS - 1;
    rounds.push({
      game_no: PICK_GAME,
      id: k + 1,
      win: wins[k],
      total_win: total,
      multi: 1,
      exit: last ? 1 : 0,
      remain_id: last ? [4, 5] : [],
      remain_win: last ? wins.slice(PICKS) : [],
      next: last ? 0 : 1,
      state: 0,
      item_collect: [],
    });
  }
  return rounds;
}

function wheelRound(outer, outerWin, left) {
  const inner = [];
  for (let i = 0; i < 9; i += 1) inner.push(pick(WHEEL_SYMBOLS));
  let same = [];
  if (outer !== WHEEL_EXIT) {
    inner[4] = outer; // the window's middle cell matches the outer symbol
    same = inner.map((s, i) => (s === outer ? i : NONE)).filter((p) => p !== NONE);
  }
  while (same.length < 3) same.push(NONE);
  return {
    inner_obj: inner,
    inner_pos: [NONE, NONE, NONE],
    inner_win: 0,
    outer_obj: outer,
    outer_win: outerWin,
    outer_inner_same_pos: same,
    outer_wild_inner_same_pos: [],
    outer_wild_obj: [],
    outer_wild_win: [],
    times: left,
    win: outerWin,
  };
}

// A round whose window's top row holds three like symbols: they pay two bets among themselves.
function withInnerWin(round, bet) {
  const same = pick(WHEEL_SYMBOLS);
  for (let i = 0; i < 3; i += 1) round.inner_obj[i] = same;
  round.outer_inner_same_pos = round.inner_obj.map((s, i) => (s === round.outer_obj ? i : NONE)).filter((p) => p !== NONE);
  while (round.outer_inner_same_pos.length < 3) round.outer_inner_same_pos.push(NONE);
  round.inner_pos = [0, 1, 2, NONE, NONE];
  round.inner_obj_type = [same, same, same];
  round.inner_win = bet * 2;
  round.win += round.inner_win;
  return round;
}

// The light on the lucky cell: a rotary bonus of a drawn result number.
function rotaryRound(bet, left) {
  const n = Math.floor(Math.random() * ROTARY_TIMES.length);
  const round = wheelRound(WHEEL_LUCKY, 0, left);
  round.inner_obj[0] = n + 1;
  round.outer_inner_same_pos = [NONE, NONE, NONE];
  round.win = bet * ROTARY_TIMES[n];
  return round;
}

function wheelWin(bet) {
  return bet * (5 + Math.floor(Math.random() * 3));
}

// Two paying rounds of 5 to 7 bets, the second with an inner win, then the exit; the rotary game's
// second round is a rotary bonus.
function drawWheel(bet, rotary) {
  return [
    wheelRound(pick(WHEEL_SYMBOLS), wheelWin(bet), 1),
    rotary ? rotaryRound(bet, 1) : withInnerWin(wheelRound(pick(WHEEL_SYMBOLS), wheelWin(bet), 1), bet),
    wheelRound(WHEEL_EXIT, 0, 0),
  ];
}

// Called for each played main-game spin of 9001 (`count` is the player's main-game spin number): opens
// the queued or the default bonus. False when the spin opens none.
function openOnSpin(uid, spinData, bet, count) {
  if (inPlay.has(uid)) return false;
  let want = queued.get(uid);
  if (want) queued.delete(uid);
  else if (count === DEFAULT_PICK_SPIN) want = { game: 'pick' };
  else if (count === DEFAULT_WHEEL_SPIN) want = { game: defaultWheel };
  if (!want) return false;
  const rounds = want.rounds || (want.game === 'pick' ? drawPicks(bet) : drawWheel(bet, want.game === 'rotary'));
  const entry = spinData.reel.script[0];
  const pos = [0, 2, 4];
  for (const p of pos) entry.scheme[p] |= SCHEME_SCORE;
  const gameNo = want.game === 'pick' ? PICK_GAME : WHEEL_GAME;
  const times = want.game === 'pick' ? rounds.length : 1;
  entry.prize.feature = [{ id: BONUS_FEATURE, times, win: 0, pos, rank: pos.map((p) => entry.symbol[p]), game_no: gameNo }];
  inPlay.set(uid, { game: want.game, rounds, next: 0, win: 0 });
  return true;
}

function bonusStep(uid) {
  const bonus = inPlay.get(uid);
  if (!bonus || bonus.next >= bonus.rounds.length) return { code: '202.005', message: 'no bonus game in play' };
  const round = bonus.rounds[bonus.next];
  bonus.next += 1;
  const win = round && typeof round.win === 'number' ? round.win : 0;
  bonus.win += win;
  if (bonus.next >= bonus.rounds.length) {
    inPlay.delete(uid);
    lastGame.set(uid, { game: bonus.game, win: bonus.win });
  }
  return { spinData: { bg_script: round, totalWin: win, allTotalWin: win }, win };
}

registerControl('POST', '/__control/game/sample_bonus', (body, { state }) => {
  remember(state);
  if (body.uid === undefined && body.defaultWheel !== undefined) {
    if (!['wheel', 'rotary'].includes(body.defaultWheel)) {
      return { status: 400, value: { ok: false, error: 'defaultWheel must be "wheel" or "rotary"' } };
    }
    defaultWheel = body.defaultWheel;
    return { value: { ok: true } };
  }
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!['pick', 'wheel', 'rotary'].includes(body.game)) {
    return { status: 400, value: { ok: false, error: 'game must be "pick", "wheel" or "rotary"' } };
  }
  if (body.rounds !== undefined && (!Array.isArray(body.rounds) || body.rounds.length === 0)) {
    return { status: 400, value: { ok: false, error: 'rounds must be a non-empty list' } };
  }
  queued.set(body.uid, { game: body.game, rounds: body.rounds });
  return { value: { ok: true } };
});

registerControl('GET', '/__control/game/sample_bonus', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const bonus = inPlay.get(uid);
  return {
    value: {
      queued: queued.has(uid),
      inPlay: bonus ? { game: bonus.game, rounds: bonus.rounds, next: bonus.next } : null,
      lastGame: lastGame.get(uid) || null,
    },
  };
});

module.exports = { openOnSpin, bonusStep, remember };
