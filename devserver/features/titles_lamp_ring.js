'use strict';
// The lamp-ring titles DozevUvorad (9104), Radureride (9102) and DodirAdad (9103): played on the sample
// machine (slot_machine.js registerGame), with a lamp-ring bonus that a test (or the default run)
// queues for a player's next spin of one of these games.
//
// A spin that wins the bonus carries, on its first script entry's "prize", the feature
// {"id": 2, "times": rounds, "win": 0, "pos": [0, 2, 4], "rank": (their symbols), "game_no": 0}, and those
// three cells of the top row score. Each bonus step the client
// then sends (POST /api/game/play, type "gameSpin", body "clientGameType" "bg", as the client's server
// backend sends bonus steps) is answered with "spinData" {"bg_script": round, "totalWin", "allTotalWin"},
// the round one bonus result object with the twelve keys "inner_obj", "inner_pos", "inner_win",
// "outer_inner_same_pos", "outer_inner_same_win", "outer_obj", "outer_wild_inner_same_pos",
// "outer_wild_obj", "outer_wild_win", "outer_win", "times" (rounds left after it) and "win"; its win is
// added to the player's gold. A step with no bonus in play answers "202.005".
//
// DozevUvorad's dice double-up: a winning spin of 9104 that won no bonus answers "canDoubleGame" 1 and
// its total win becomes the stake. POST /api/game/play of type "doubleGameSpin" {"gameId", "room",
// "slotMacNumber", "selectType" (the bet field 0..2), "hacker" false} throws two dice: "spinData"
// {"current_dice", "rate", "result", "type", "win", "randType" "dg"}, with "playerData" and
// "canDoubleGame". The fields: 0 a sum below 5, 1 a sum of 5 (six times the stake), 2 a sum above 5
// (twice the stake, four times on doubles); "type" is the field the throw fell on. A loss takes the
// stake back from the gold and ends the double-up; a win pays the difference between the win and the
// stake once and the win becomes the next stake. Throws without a stake answer "202.006". Unless a test
// queued the outcomes, a player's throws alternate, won first.
//
// Control paths (tests):
//   POST /__control/game/lampring {"uid", "rounds": [round, ...]} or {"uid", "count": N, "innerWin": bool}:
//        the player's next spin of a lamp-ring game wins the bonus with these rounds (or N drawn ones, the
//        last on the exit lamp; with "innerWin" the first of them stops its inner reels 0 to 2 on one
//        object, an inner win of ten times the bet per line); the rounds are sent as given ("uid" "*": the
//        next player's who spins one)
//   GET  /__control/game/lampring?uid=U   {"queued", "inPlay": {"rounds", "next"} or null}
//   POST /__control/game/doubleup {"uid", "results": [1, 0, ...]}: the outcomes of the player's next throws
//   GET  /__control/game/doubleup?uid=U   {"stake" (null without one), "throws": [answers' "spinData"]}

const { registerControl } = require('../control');
const { registerGame, registerPlayType, sampleMachine, playerData } = require('./slot_machine');
const { profileOf } = require('./profile');

const GAMES = ['9104', '9102', '9103'];
const BONUS_FEATURE = 2;
const SCHEME_SCORE = 1;
const KEYS = [
  'inner_obj', 'inner_pos', 'inner_win', 'outer_inner_same_pos', 'outer_inner_same_win', 'outer_obj',
  'outer_wild_inner_same_pos', 'outer_wild_obj', 'outer_wild_win', 'outer_win', 'times', 'win',
];

const queued = new Map(); // uid -> rounds of the next bonus won
const inPlay = new Map(); // uid -> {gameId, rounds, next}
const resetRegistered = new WeakSet();
const DOUBLE_UP_GAME = '9104';
const stakes = new Map(); // uid -> {gameId, stake} of the double-up in play
const throwsOf = new Map(); // uid -> {count, queued: [results], log: [spinData]}

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    queued.clear();
    inPlay.clear();
    stakes.clear();
    throwsOf.clear();
  });
}

function pick(list) {
  return list[Math.floor(Math.random() * list.length)];
}

const PRIZE_OBJECTS = [3, 4, 5, 6, 7, 8, 9, 10];

// The inner reels that show `object`, padded with 255 to four entries.
function matching(inner, object) {
  const pos = [];
  inner.forEach((o, k) => {
    if (o === object) pos.push(k);
  });
  while (pos.length < 4) pos.push(255);
  return pos;
}

// One drawn round; `left` rounds remain after it (the last stops on the exit lamp). With `sameInner` its
// inner reels 0 to 2 show one object.
function drawRound(left, betPerLine, sameInner = false) {
  const inner = [0, 1, 2, 3].map(() => pick(PRIZE_OBJECTS));
  if (sameInner) {
    inner[1] = inner[0];
    inner[2] = inner[0];
  }
  let innerPos = [255, 255, 255, 255];
  if (inner[0] === inner[1] && inner[1] === inner[2]) innerPos = inner[3] === inner[0] ? [0, 1, 2, 3] : [0, 1, 2, 255];
  else if (inner[1] === inner[2] && inner[2] === inner[3]) innerPos = [1, 2, 3, 255];
  const innerWin = innerPos[0] === 255 ? 0 : betPerLine * 10;
  const outer = left === 0 ? 11 : Math.random() < 0.2 ? 0 : pick(PRIZE_OBJECTS);
  const same = outer >= 3 && outer <= 10 ? matching(inner, outer) : [255, 255, 255, 255];
  const sameWin = same[0] === 255 ? 0 : betPerLine * 2 * same.filter((k) => k !== 255).length;
  const wildObj = [0, 1, 2, 3].map(() => pick(PRIZE_OBJECTS));
  const wildPos = wildObj.map((o) => (outer === 0 ? matching(inner, o) : [255, 255, 255, 255]));
  const wildWin = wildPos.map((row) => (row[0] === 255 ? 0 : betPerLine * 3 * row.filter((k) => k !== 255).length));
  const win = innerWin + sameWin + wildWin.reduce((a, b) => a + b, 0);
  return {
    inner_obj: inner,
    inner_pos: innerPos,
    inner_win: innerWin,
    outer_inner_same_pos: same,
    outer_inner_same_win: sameWin,
    outer_obj: outer,
    outer_wild_inner_same_pos: wildPos,
    outer_wild_obj: wildObj,
    outer_wild_win: wildWin,
    outer_win: sameWin,
    times: left,
    win,
  };
}

function decorate(uid, spinData, bet) {
  // a bonus queued for "*" (plays, which know no uid) is the next player's who spins one of these games
  const who = queued.has(uid) ? uid : '*';
  let rounds = queued.get(who);
  if (!rounds) return;
  queued.delete(who);
  if (typeof rounds === 'object' && !Array.isArray(rounds)) {
    const betPerLine = bet / Math.max(1, sampleMachine().lines.length);
    const { count, innerWin } = rounds;
    rounds = [];
    for (let i = count - 1; i >= 0; i -= 1) rounds.push(drawRound(i, betPerLine, innerWin && i === count - 1));
  }
  // the bonus is won by three cells of the top row, which score
  const entry = spinData.reel.script[0];
  const pos = [0, 2, 4];
  for (const p of pos) entry.scheme[p] |= SCHEME_SCORE;
  const rank = pos.map((p) => entry.symbol[p]);
  entry.prize.feature = [{ id: BONUS_FEATURE, times: rounds.length, win: 0, pos, rank, game_no: 0 }];
  inPlay.set(uid, { rounds, next: 0 });
}

function bonusStep(uid) {
  const bonus = inPlay.get(uid);
  if (!bonus || bonus.next >= bonus.rounds.length) return { code: '202.005', message: 'no bonus game in play' };
  const round = bonus.rounds[bonus.next];
  bonus.next += 1;
  if (bonus.next >= bonus.rounds.length) inPlay.delete(uid);
  const win = typeof round.win === 'number' ? round.win : 0;
  return { spinData: { bg_script: round, totalWin: win, allTotalWin: win }, win };
}

// ---- the dice double-up ----

function throwsFor(uid) {
  let t = throwsOf.get(uid);
  if (!t) {
    t = { count: 0, queued: [], log: [] };
    throwsOf.set(uid, t);
  }
  return t;
}

const fieldOfSum = (sum) => (sum < 5 ? 0 : sum === 5 ? 1 : 2);

// Two faces 0..5 whose sum falls on `field` (won) or off it (lost).
function diceFor(field, won) {
  const pairs = [];
  for (let a = 0; a < 6; a += 1) for (let b = 0; b < 6; b += 1) if ((fieldOfSum(a + b) === field) === won) pairs.push([a, b]);
  return pick(pairs);
}

// After a spin of the double-up game: its win, unless it won the bonus, is the stake of a double-up.
function doubleUpMembers(ctx, spinData) {
  const uid = ctx.token.uid;
  stakes.delete(uid);
  if (ctx.body.gameId !== DOUBLE_UP_GAME || inPlay.has(uid) || !(spinData.totalWin > 0)) return { canDoubleGame: 0 };
  stakes.set(uid, { gameId: ctx.body.gameId, stake: spinData.totalWin });
  return { canDoubleGame: 1 };
}

registerPlayType('doubleGameSpin', (ctx) => {
  remember(ctx.state);
  if (ctx.token.kind !== 'game') return { code: '403', message: 'the game server takes the game token' };
  const uid = ctx.token.uid;
  const body = ctx.body || {};
  const held = stakes.get(uid);
  if (!held || body.gameId !== held.gameId) return { code: '202.006', message: 'no double-up in play' };
  if (body.hacker !== false) return { code: '400', message: 'forced results are not taken' };
  if (!Number.isInteger(body.selectType) || body.selectType < 0 || body.selectType > 2) {
    return { code: '400', message: 'selectType must be a bet field 0 to 2' };
  }
  const t = throwsFor(uid);
  const won = t.queued.length > 0 ? t.queued.shift() === 1 : t.count % 2 === 0;
  t.count += 1;
  const field = body.selectType;
  const dice = diceFor(field, won);
  const type = fieldOfSum(dice[0] + dice[1]);
  const rate = type === 1 ? 6 : dice[0] === dice[1] ? 4 : 2;
  const win = won ? held.stake * rate : 0;
  const profile = profileOf(ctx.state, uid);
  profile.data.gold += win - held.stake;
  if (won) held.stake = win;
  else stakes.delete(uid);
  const spinData = { current_dice: dice, rate, result: won ? 1 : 0, type, win, randType: 'dg' };
  t.log.push(spinData);
  return { members: { spinData, playerData: playerData(profile), canDoubleGame: won ? 1 : 0 } };
});

for (const id of GAMES) {
  registerGame(id, {
    bonusStep,
    after: (ctx, spinData, plan, bet) => decorate(ctx.token.uid, spinData, bet),
    members: doubleUpMembers,
  });
}

registerControl('POST', '/__control/game/doubleup', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.results) || body.results.some((r) => r !== 0 && r !== 1)) {
    return { status: 400, value: { ok: false, error: 'results must be a list of 0 and 1' } };
  }
  throwsFor(body.uid).queued.push(...body.results);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/game/doubleup', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const held = stakes.get(uid);
  return { value: { stake: held ? held.stake : null, throws: throwsOf.has(uid) ? throwsOf.get(uid).log : [] } };
});

registerControl('POST', '/__control/game/lampring', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (body.rounds !== undefined) {
    if (!Array.isArray(body.rounds) || body.rounds.length === 0 || body.rounds.some((r) => r === null || typeof r !== 'object')) {
      return { status: 400, value: { ok: false, error: 'rounds must be a list of objects' } };
    }
    queued.set(body.uid, body.rounds);
  } else {
    const count = body.count === undefined ? 3 : body.count;
    if (!Number.isInteger(count) || count < 1 || count > 50) return { status: 400, value: { ok: false, error: 'count must be 1 to 50' } };
    if (body.innerWin !== undefined && typeof body.innerWin !== 'boolean') {
      return { status: 400, value: { ok: false, error: 'innerWin must be true or false' } };
    }
    queued.set(body.uid, { count, innerWin: body.innerWin === true });
  }
  return { value: { ok: true } };
});

registerControl('GET', '/__control/game/lampring', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const bonus = inPlay.get(uid);
  return { value: { queued: queued.has(uid), inPlay: bonus ? { rounds: bonus.rounds, next: bonus.next } : null } };
});

module.exports = { drawRound, KEYS };
