'use strict';
// VudoziVezovu (game 9701) on the sample machine's strips and bets (slot_machine.js registerGame), with
// its wheel bonus.
//
//   POST /api/game/play (a seated machine of 9701): a main spin plays the sample machine. The spin that
//        wins the bonus stops its reels 0, 2 and 4 where ScatterA (engine number 11, the bonus symbol)
//        lands in the top row, and nowhere else; its first script entry carries the bonus feature
//        ("prize"."feature" [{"id": 2, "times": 1, "win": 0, "pos", "rank", "game_no": 2}]) and "sp"
//        {"hint": 1, "obj": 7}. Its rounds are then asked one by one ("clientGameType" "bg", no bet
//        taken) and answered with "spinData" {"bg_script": round, "gsPrizeType", "gsWin", "totalWin",
//        "allTotalWin"}: a round of the wheel (as sample_bonus_game.js: "inner_obj", "inner_pos",
//        "inner_win", "inner_obj_type", "outer_obj", "outer_win", "outer_inner_same_pos", ..., "times",
//        "win"). The second round's top row of the inner window wins, and with it the Mari jackpot:
//        "gsPrizeType" 1 and "gsWin" 50 bets (the others 0 and 0); the third is the exit. Each round's
//        "win" and jackpot are added to the gold ("totalWin" is their sum).
//   POST /api/game/entry: while the bonus runs, the entry's "lastRoll" brings the player back into it:
//        "randType" "bg", "bgRemainder" the rounds left, "bgTotalTimes" 3, "allTotalWin" the bonus's
//        win so far, the winning spin's "bet" and "symbolRecord" {"mg" its window, attachments and
//        script, "bg" {"gameNo": 2}}; the rounds left are then asked as before (none is paid twice).
//
// By default a player's second main spin at 9701 wins the bonus.
//
// Control paths (tests):
//   GET  /__control/vudozivezovu?uid=U   {"inPlay": {"rounds", "next"} or null, "lastGame": {"win"} or null}

const { registerControl } = require('../control');
const { registerGame, sampleMachine, lineWins, windowAt } = require('./slot_machine');

const GAME = '9701';
const BONUS_SPIN = 2;
const SCATTER = 11;
const SCATTER_REELS = [0, 2, 4];
const WHEEL_EXIT = 20;
const NONE = 255;
const JACKPOT_TIMES = 50; // the Mari jackpot in bets
const SCHEME_START_ROLL = 64;
const SCHEME_SCORE = 1;

const mainSpins = new Map(); // uid -> main spins played
const inPlay = new Map(); // uid -> {rounds, next, win}
const lastGame = new Map(); // uid -> {win}
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    mainSpins.clear();
    inPlay.clear();
    lastGame.clear();
  });
}

// Stops that land ScatterA at the top of the scatter reels and keep it out of the others' windows.
function bonusStops() {
  const { strips, rows } = sampleMachine();
  return strips.map((strip, c) => {
    const length = strip.length;
    const at = strip.indexOf(SCATTER);
    if (SCATTER_REELS.includes(c)) return (at - 1 + length) % length;
    for (let s = 0; s < length; s += 1) {
      let hit = false;
      for (let r = 1; r <= rows; r += 1) if (strip[(s + r) % length] === SCATTER) hit = true;
      if (!hit) return s;
    }
    return 0;
  });
}

// The round of the wheel: the light stops on `outer`; the window's middle cell matches it.
function round(outer, outerWin, left) {
  const inner = [1, 2, 3, 4, outer === WHEEL_EXIT ? 5 : outer, 6, 7, 8, 9];
  const same = outer === WHEEL_EXIT ? [] : [4];
  while (same.length < 3) same.push(NONE);
  return {
    inner_obj: inner,
    inner_pos: [NONE, NONE, NONE, NONE, NONE],
    inner_win: 0,
    inner_obj_type: [],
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

// Three rounds: a paying one, one whose top row of three like symbols wins with the Mari jackpot, the exit.
function drawRounds(bet) {
  const second = round(6, bet * 6, 1);
  for (let i = 0; i < 3; i += 1) second.inner_obj[i] = 3;
  second.inner_pos = [0, 1, 2, NONE, NONE];
  second.inner_obj_type = [3, 3, 3];
  second.inner_win = bet * 2;
  second.win += second.inner_win;
  return [
    { round: round(5, bet * 5, 2), jackpot: 0 },
    { round: second, jackpot: bet * JACKPOT_TIMES },
    { round: round(WHEEL_EXIT, 0, 0), jackpot: 0 },
  ];
}

// The played main spin becomes the one that wins the bonus.
function winBonus(uid, spinData, bet) {
  const { lines } = sampleMachine();
  const betPerLine = bet / Math.max(1, lines.length);
  const drawn = windowAt(sampleMachine().strips, bonusStops(), spinData.reel.start_pos);
  const wins = lineWins(drawn.window, betPerLine);
  const scheme = drawn.window.map(() => SCHEME_START_ROLL);
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME_SCORE;
  const cells = drawn.window.map((s, i) => (s === SCATTER ? i : -1)).filter((i) => i >= 0);
  for (const p of cells) scheme[p] |= SCHEME_SCORE;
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
      sp: { hint: 1, obj: 7 },
      scheme,
      symbol: drawn.window.slice(),
      prize: {
        line: wins,
        all_plate: { win: 0, pos: [], rank: [], type: 0 },
        feature: [{ id: 2, times: 1, win: 0, pos: cells, rank: cells.map((p) => drawn.window[p]), game_no: 2 }],
      },
    },
  ];
  spinData.reel = reel;
  spinData.totalWin = win;
  spinData.allTotalWin = win;
  const spin = { symbol: reel.symbol.slice(), attach: reel.attach.slice(), script: reel.script };
  inPlay.set(uid, { rounds: drawRounds(bet), next: 0, win: 0, bet, spin });
}

function bonusStep(uid) {
  const bonus = inPlay.get(uid);
  if (!bonus || bonus.next >= bonus.rounds.length) return { code: '202.005', message: 'no bonus game in play' };
  const { round: r, jackpot } = bonus.rounds[bonus.next];
  bonus.next += 1;
  const win = r.win + jackpot;
  bonus.win += win;
  if (bonus.next >= bonus.rounds.length) {
    inPlay.delete(uid);
    lastGame.set(uid, { win: bonus.win });
  }
  const spinData = { bg_script: r, gsPrizeType: jackpot > 0 ? 1 : 0, gsWin: jackpot, totalWin: win, allTotalWin: win };
  return { spinData, win };
}

// The running bonus as the game entry's last roll gives it (none once it has ended).
function bonusLastRoll({ uid }) {
  const bonus = inPlay.get(uid);
  if (!bonus) return undefined;
  return {
    randType: 'bg',
    fgRemainder: 0,
    bgRemainder: bonus.rounds.length - bonus.next,
    fgTotalTimes: 0,
    bgTotalTimes: bonus.rounds.length,
    allTotalWin: bonus.win,
    bet: bonus.bet,
    symbolRecord: { mg: bonus.spin, bg: { gameNo: 2 } },
  };
}

registerGame(GAME, {
  bonusStep,
  lastRoll: bonusLastRoll,
  before(ctx) {
    remember(ctx.state);
    return {};
  },
  after(ctx, spinData, plan, bet) {
    const uid = ctx.token.uid;
    const played = (mainSpins.get(uid) || 0) + 1;
    mainSpins.set(uid, played);
    if (played === BONUS_SPIN && !inPlay.has(uid)) winBonus(uid, spinData, bet);
  },
});

registerControl('GET', '/__control/vudozivezovu', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const bonus = inPlay.get(uid);
  return { value: { inPlay: bonus ? { rounds: bonus.rounds, next: bonus.next } : null, lastGame: lastGame.get(uid) || null } };
});

module.exports = {};
