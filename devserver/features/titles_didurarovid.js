'use strict';
// DidurArovid (9603): fifteen cell reels as Rivad's (titles_rivad.js plays its windows on the bundle
// "DidurArovid"), whose keeper reacts to the flags of each result: 4 Wild_Rand cells, 2 Wild_Row columns,
// 128 Symbol_Row cells, 256 All_Same windows and 32 Symbol_Change cells (those show the scatter, engine
// number 12, handed out by the ball); the title has no "sp" data. An all-same window pays its five lines
// and an N-of-a-kind prize (type 15). By default a player's first spin has random wilds and three changed
// cells, the second is all-same (symbol 13) (DEFAULT_SPINS); the others are drawn at random.
//
// Control path (tests):
//   POST /__control/titles/didurarovid {"uid", "answers": [answer, ...]}: the next spins of that player,
//        each {"allSame": symbol, "wildRow": [columns], "wildRand": [cells], "symbolChange": [cells],
//        "symbolRow": [cells], "scatter": n} as Rivad's
//   GET  /__control/titles/didurarovid?uid=U  {"spins": the spins played, "won": the sum of their wins}

const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');
const { machineOf, play, SCATTER } = require('./titles_rivad');

const GAME = '9603';
const BUNDLE = 'DidurArovid';
const DEFAULT_SPINS = { 0: { wildRand: [0, 14], symbolChange: [2, 7, 11] }, 1: { allSame: 13 } };

const queues = new Map(); // uid -> [answer]
const players = new Map(); // uid -> {spins, won}
const lastRolls = new Map(); // uid -> the entry's "lastRoll"
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => {
    queues.clear();
    players.clear();
    lastRolls.clear();
  });
}

registerTitleGame(GAME, {
  get bets() { return machineOf(BUNDLE).bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const p = players.get(uid) || { spins: 0, won: 0 };
    players.set(uid, p);
    const queue = queues.get(uid);
    const want = queue && queue.length > 0 ? queue.shift() : (DEFAULT_SPINS[p.spins] || {});
    p.spins += 1;
    const spin = play(want, bet, { bundle: BUNDLE, changeTo: SCATTER });
    p.won += spin.totalWin;
    lastRolls.set(uid, { reel: { script: spin.reel.script }, allTotalWin: spin.totalWin });
    return spin;
  },
  lastRoll(uid) { return lastRolls.get(uid); },
});

registerControl('POST', '/__control/titles/didurarovid', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.answers)) return { status: 400, value: { ok: false, error: 'answers must be a list' } };
  queues.set(body.uid, (queues.get(body.uid) || []).concat(body.answers));
  return { value: { ok: true } };
});

registerControl('GET', '/__control/titles/didurarovid', (body, { state, url }) => {
  remember(state);
  const p = players.get(url.searchParams.get('uid') || '') || { spins: 0, won: 0 };
  return { value: p };
});
