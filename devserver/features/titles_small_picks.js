'use strict';
// The pick bonuses of ZazOzirUzerizev (9531), Dezur (9532) and VarurIzoru (9533), their reels drawn on
// their own bundles' strips. A player's first spin at each wins its bonus (feature {"id": 2}); a second
// spin at 9531 wins bonus game 2 (feature 3), at 9533 the diamond train (feature 3). The bonus steps
// ("clientGameType" "bg", the item in "selectItem") answer "spinData" {"bg_script": round, "totalWin":
// the round's win}:
//   9531 bonus game 1: {"result": 1 | 2 | 3 (0 the exit, the third pick), "win", "total_win", "exit",
//        "remain_id": [0, the ids of the other four items], "item_collect": [0, W1, W2, W3] (a kind at 3
//        pays "collect_win"), "sp": {"normal_win", "collect_win", "rounds"}}
//   9531 bonus game 2: {"result": the id (1 10, 2 8, 3 4, 4 2, 5 1, 0 the exit on the third pick), "win":
//        value × bet × the mode multiplier of "bonus_multi_index" (0 ×1, 1 ×2, 2 ×3, 3 ×5), "total_win",
//        "exit", "remain_id", "remain_win"}
//   9532 doors: three levels; {"result": 1 to 3 (0 the exit on the last level), "win": bet × the level's
//        multiple, "total_win", "exit", "multi"}; the entry's last roll {"bg": {"clientScene": level}}
//   9533 click bonus: {"result", "win", "exit"}: the first pick wins, the second ends it
//   9533 train: one step {"sp": {"game2": {"path": three trains' diamonds per block, "worth": in
//        hundredths, "multi"}}, "win": the chosen train's diamonds × worth × multi, "exit": 1}
// While a bonus runs, the entry's "lastRoll" is {"randType": "bg", "symbolRecord": {"bg": ...}}.
// ZazOzirUzerizev's first spin lands a wild on its second reel; its third spin wins ZAZ_FREE_TIMES free
// games (feature 1; "randType" 1, "fgRemainder", "fgTotalTimes"), each free game ("clientGameType" "fg",
// no bet) a plain draw on its free-game strips that counts them down.
//
// Control paths (tests):
//   GET  /__control/titles/small_picks?uid=U   {"bodies": the bonus step bodies of the player, in order}

const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');
const { machineOf, draw } = require('./titles_pick_wheel');

const ZAZ = '9531';
const DEZUR = '9532';
const VARUR = '9533';
const BUNDLES = { [ZAZ]: 'ZazOzirUzerizev', [DEZUR]: 'Dezur', [VARUR]: 'VarurIzoru' };
const ZAZ_VALUES = [0, 10, 8, 4, 2, 1];
const ZAZ_MODES = [1, 2, 3, 5];
const ZAZ_WILD = 10; // the engine number of the wild (rank WildAll)
const ZAZ_FREE_TIMES = 3;

const players = new Map(); // `${uid}/${gameId}` -> {spins, bonus}
const bodies = new Map(); // uid -> [body]
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => {
    players.clear();
    bodies.clear();
  });
}

function playerOf(uid, gameId) {
  const key = `${uid}/${gameId}`;
  if (!players.has(key)) players.set(key, { spins: 0, bonus: null });
  return players.get(key);
}

function zazStep1(b) {
  b.picks += 1;
  const exit = b.picks >= 3;
  const result = exit ? 0 : [1, 2, 3][(b.picks - 1) % 3];
  if (!exit) b.collect[result] += 1;
  const normalWin = exit ? 0 : b.bet * result;
  let collectWin = 0;
  for (let i = 1; i <= 3; i += 1) if (b.collect[i] >= 3) collectWin += b.bet * 5 * i;
  const win = normalWin + collectWin;
  b.total += win;
  const step = {
    result, win, total_win: b.total, exit: exit ? 1 : 0,
    remain_id: [0, 1, 2, 3, 0].slice(0, 5), item_collect: b.collect.slice(),
    sp: { normal_win: normalWin, collect_win: collectWin, rounds: b.picks },
  };
  b.record = { game1: { objsCount: b.collect.slice(), totalWin: b.total } };
  return step;
}

function zazStep2(b, body) {
  b.picks += 1;
  const exit = b.picks >= 3;
  const result = exit ? 0 : [1, 3][(b.picks - 1) % 2];
  const mode = Number.isInteger(body.bonus_multi_index) ? body.bonus_multi_index : 0;
  const multi = ZAZ_MODES[mode] || 1;
  const win = exit ? 0 : ZAZ_VALUES[result] * b.bet * multi;
  b.total += win;
  b.opened.push(result);
  const remain = [1, 2, 3, 4, 5, 0].filter((id) => !b.opened.includes(id)).slice(0, 6 - b.opened.length);
  const step = {
    result, win, total_win: b.total, exit: exit ? 1 : 0,
    remain_id: exit ? remain : [], remain_win: exit ? remain.map((id) => ZAZ_VALUES[id] * b.bet * multi) : [],
  };
  b.record = { game2: { totalWin: b.total, multiIndex: mode } };
  return step;
}

function dezurStep(b) {
  b.level += 1;
  const exit = b.level >= 3;
  const result = exit ? 0 : 1 + (b.level % 3);
  const multi = exit ? 0 : result + b.level;
  const win = b.bet * multi;
  b.total += win;
  b.record = { clientScene: b.level + 1 };
  return { result, win, total_win: b.total, exit: exit ? 1 : 0, multi };
}

function varurStep(b, body) {
  if (b.kind === 'train') {
    const path = [[3, 10, 2], [1, 4, 0], [2, 2, 5]];
    const multi = [3, 2, 5];
    const worth = 250;
    const diamonds = path[0].reduce((a, c) => a + c, 0);
    const win = Math.round((diamonds * worth * multi[0]) / 100) * Math.max(1, Math.round(b.bet / 100));
    return { sp: { game2: { path, worth, multi } }, win, total_win: win, exit: 1 };
  }
  b.picks += 1;
  const exit = b.picks >= 2;
  const win = exit ? 0 : b.bet * 3;
  b.total += win;
  const at = Number.isInteger(body.selectItem) ? body.selectItem : 0;
  b.selected[at] = 1;
  b.record = { selectedItemList: b.selected.slice() };
  return { result: exit ? 0 : 1, win, total_win: b.total, exit: exit ? 1 : 0 };
}

function mainSpin(gameId, p, bet) {
  const n = p.spins;
  p.spins += 1;
  const features = [];
  let kind = null;
  if (n === 0) kind = gameId === ZAZ ? 'zaz1' : 'pick';
  if (n === 1 && gameId === ZAZ) kind = 'zaz2';
  if (n === 1 && gameId === VARUR) kind = 'train';
  // ZazOzirUzerizev's third spin wins its free games
  if (n === 2 && gameId === ZAZ) {
    features.push({ id: 1, times: ZAZ_FREE_TIMES, win: 0, pos: [], rank: [], game_no: 0 });
    p.freeLeft = ZAZ_FREE_TIMES;
  }
  if (kind) {
    const id = kind === 'zaz2' || kind === 'train' ? 3 : 2;
    features.push({ id, times: 1, win: 0, pos: [], rank: [], game_no: id - 1 });
    p.bonus = { kind, bet, picks: 0, level: 0, total: 0, collect: [0, 0, 0, 0], opened: [], selected: [0, 0, 0], record: {} };
  }
  const m = machineOf(BUNDLES[gameId]);
  let drawn = draw(m, {}, features);
  // ZazOzirUzerizev's first spin lands a wild on its second reel, for the wild hint's call
  const wildOnReel1 = (w) => Array.from({ length: m.rows }, (_, r) => w[r * m.columns + 1]).includes(ZAZ_WILD);
  for (let t = 1; gameId === ZAZ && n === 0 && t < 500 && !wildOnReel1(drawn.window); t += 1) drawn = draw(m, {}, features);
  const { reel } = drawn;
  if (gameId === ZAZ && n === 2) return { reel, randType: 1, fgRemainder: ZAZ_FREE_TIMES, fgTotalTimes: ZAZ_FREE_TIMES, totalWin: 0, allTotalWin: 0, exp: 0 };
  return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0 };
}

// One of ZazOzirUzerizev's free games ("clientGameType" "fg", no bet): a plain draw, counted down.
function freeSpin(p) {
  const m = machineOf(BUNDLES[ZAZ], true);
  const { reel } = draw(m, {}, []);
  p.freeLeft = Math.max(0, (p.freeLeft || 0) - 1);
  return { reel, randType: p.freeLeft > 0 ? 1 : 0, fgRemainder: p.freeLeft, fgTotalTimes: ZAZ_FREE_TIMES, totalWin: 0, allTotalWin: 0, exp: 0 };
}

for (const gameId of [ZAZ, DEZUR, VARUR]) {
  registerTitleGame(gameId, {
    get bets() { return machineOf(BUNDLES[gameId]).bets; },
    play(ctx, bet) {
      remember(ctx.state);
      const uid = ctx.token.uid;
      const p = playerOf(uid, gameId);
      if (gameId === ZAZ && ctx.body.clientGameType === 'fg') return freeSpin(p);
      if (ctx.body.clientGameType !== 'bg') return mainSpin(gameId, p, bet);
      const log = bodies.get(uid) || [];
      log.push(ctx.body);
      bodies.set(uid, log);
      const b = p.bonus;
      if (!b) return { code: '202.005', message: 'no bonus game runs' };
      let step;
      if (gameId === ZAZ) step = b.kind === 'zaz2' ? zazStep2(b, ctx.body) : zazStep1(b);
      else if (gameId === DEZUR) step = dezurStep(b);
      else step = varurStep(b, ctx.body);
      if (step.exit >= 1) p.bonus = null;
      return { bg_script: step, totalWin: step.win, allTotalWin: b.total || step.win, randType: 2 };
    },
    lastRoll(uid) {
      const p = players.get(`${uid}/${gameId}`);
      if (!p || !p.bonus || (p.bonus.picks === 0 && p.bonus.level === 0)) return undefined;
      return { randType: 'bg', symbolRecord: { bg: p.bonus.record } };
    },
    // ZazOzirUzerizev's free games take no bet
    freeGames: gameId === ZAZ,
  });
}

registerControl('GET', '/__control/titles/small_picks', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  return { value: { bodies: bodies.get(uid) || [] } };
});
