'use strict';
// Vadavirav (9608): five reels of three cells on its own strips; the bean (symbol 14) grows on reel 2. A
// spin that wins the bonus carries the bean on reel 2's middle cell, a feature {"id": 2, "times": 1,
// "game_no": 0} and, in its first entry's "sp", "rounds" [255, n]: the n rounds of the game the player's
// door choice opens. The bonus steps ("clientGameType" "bg", nothing taken): the first one carries the
// door as "selectType" (0 the treasure game, 1 the door game, 2 the cloth game); each answers "bg_script"
// {"game_no": door + 1, "win", "exit": 1 on the game's last round, "times": rounds left}. A bonus queued
// with "replay" answers its first step with all its other rounds too ("bg_results": their "bg_script"s,
// in order), which the client plays from its store without asking again.
// By default a player's second spin wins the bonus with three rounds.
// While a bonus runs the entry's "lastRoll" holds "randType" "bg", "bgRemainder" (rounds left),
// "bgTotalTimes" and "symbolRecord" {"mg": {"script", "symbol": the spin that won it}, "bg": {"gameNo":
// the door + 1 (the name table's bonus game), "rounds": the rounds per door, "selectedItemList": 1 for the
// door chosen, else 0}}.
//
// Control paths (tests):
//   POST /__control/titles/vadavirav {"uid", "answers": [{"bonus": rounds, "replay": bool} | {}]}: the next
//        main-game spins of that player.
//   GET  /__control/titles/vadavirav?uid=U  {"bonus": the running bonus or null, "steps": the steps served
//        (with the "selectType" each was asked with), "booked": the sum of their wins}

const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');
const { titleMachine, drawWindow } = require('./title_window');

const GAME = '9608';
const ROWS = 3;
const COLUMNS = 5;
const BEAN = 14;
const BEAN_REEL = 2;
const BONUS = 2;
const FILLER = 255;
const DOORS = 3;

let machine = null;
const players = new Map(); // uid -> {spins, queue, bonus, steps, booked, lastRoll}
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => players.clear());
}

function machineOf() {
  if (machine) return machine;
  const m = titleMachine('Vadavirav');
  // the bean is drawn only where a spin wins the bonus
  machine = { strips: m.main.map((strip) => strip.map((n) => (n === BEAN ? 1 : n))), bets: m.bets };
  return machine;
}

function playerOf(uid) {
  if (!players.has(uid)) players.set(uid, { spins: 0, queue: [], bonus: null, steps: [], booked: 0, lastRoll: undefined });
  return players.get(uid);
}

function draw(sp, features, bean) {
  const { reel, window } = drawWindow(machineOf().strips, ROWS);
  if (bean) window[COLUMNS + BEAN_REEL] = BEAN;
  reel.symbol = window;
  reel.attach = window.map(() => 0);
  reel.script = [{
    bet_lines: 0, bet_per_line: 0, id: 0, multi: 1, sp, scheme: window.map(() => 64), symbol: window.slice(),
    prize: { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 }, feature: features },
  }];
  return reel;
}

// The rounds of a game: growing wins, the last one the exit.
function roundsOf(door, n, bet) {
  return Array.from({ length: n }, (_, i) => ({
    game_no: door + 1, win: (i + 2) * bet, exit: i === n - 1 ? 1 : 0, times: n - 1 - i,
  }));
}

function bonusStep(p, body) {
  const b = p.bonus;
  if (!b) return { code: '202.005', message: 'no bonus game runs' };
  const spinData = { randType: 2 };
  if (b.door < 0) {
    const door = Number.isInteger(body.selectType) ? body.selectType : -1;
    if (door < 0 || door >= DOORS) return { code: '400', message: 'the first bonus step needs the door as selectType' };
    b.door = door;
    b.rounds = roundsOf(door, b.count, b.bet);
    if (b.replay) spinData.bg_results = b.rounds.slice(1);
  }
  const bg = b.rounds[b.next];
  b.next += 1;
  p.steps.push({ ...bg, selectType: Number.isInteger(body.selectType) ? body.selectType : -1 });
  p.booked += bg.win;
  // a replayed game's other rounds are booked with the first step
  let win = bg.win;
  if (spinData.bg_results) {
    for (const r of spinData.bg_results) {
      win += r.win;
      p.booked += r.win;
    }
    b.next = b.rounds.length;
  }
  const done = b.next >= b.rounds.length;
  // a player who leaves comes back into the game of the door: its rounds left, the spin that won it and
  // the game's number in the name table
  p.lastRoll = done ? undefined : {
    randType: 'bg', bgRemainder: b.rounds.length - b.next, bgTotalTimes: b.rounds.length,
    symbolRecord: {
      mg: { script: b.script, symbol: b.window },
      bg: { gameNo: b.door + 1, rounds: Array.from({ length: DOORS }, () => b.count), selectedItemList: Array.from({ length: DOORS }, (_, i) => (i === b.door ? 1 : 0)) },
    },
  };
  if (done) p.bonus = null;
  return { ...spinData, bg_script: bg, totalWin: win, allTotalWin: win };
}

registerTitleGame(GAME, {
  get bets() { return machineOf().bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid);
    if (ctx.body.clientGameType === 'bg') return bonusStep(p, ctx.body);
    const want = p.queue.length > 0 ? p.queue.shift() : null;
    const n = p.spins;
    p.spins += 1;
    const rounds = want && Number.isInteger(want.bonus) ? want.bonus : (!want && n === 1 ? 3 : 0);
    const sp = {};
    const features = [];
    if (rounds > 0) {
      p.bonus = { count: rounds, door: -1, rounds: [], next: 0, bet, replay: Boolean(want && want.replay) };
      sp.rounds = [FILLER, rounds];
      features.push({ id: BONUS, times: 1, win: 0, pos: [COLUMNS + BEAN_REEL], rank: [BEAN], game_no: 0 });
    }
    const reel = draw(sp, features, rounds > 0);
    if (p.bonus && rounds > 0) {
      p.bonus.script = reel.script;
      p.bonus.window = reel.symbol.slice();
    }
    p.lastRoll = undefined;
    return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0 };
  },
  lastRoll(uid) { return players.has(uid) ? players.get(uid).lastRoll : undefined; },
});

registerControl('POST', '/__control/titles/vadavirav', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.answers)) return { status: 400, value: { ok: false, error: 'answers must be a list' } };
  playerOf(body.uid).queue.push(...body.answers);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/titles/vadavirav', (body, { state, url }) => {
  remember(state);
  const p = playerOf(url.searchParams.get('uid') || '');
  return { value: { bonus: p.bonus, steps: p.steps, booked: p.booked } };
});
