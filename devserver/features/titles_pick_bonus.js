'use strict';
// The pick-bonus titles' machines (seated and spun through slot_machine.js, reels drawn as in
// titles_pick_wheel.js). A player's second spin at each wins its bonus (feature {"id": 2, "times": 2});
// a spin queued as {"bonus": true} wins it too. The bonus's steps ("clientGameType" "bg", the item in
// "selectItem") answer "spinData" {"bg_script": step, "totalWin": the step's win}:
//   9601 Rezarezid: nine items, two stages. Stage one: a pick answers {"win", "multi": 0, "exit": 0}; the
//        fourth pick (or a step queued as {"exit": true}) is the exit {"win": 0, "exit": 1, "remain_win":
//        what the items not picked held}. Stage two: one pick answers {"win": the stage-one total × the
//        multiplier, "multi", "exit": 0, "remain_win": the multipliers of the items not picked} and ends
//        the bonus. While it runs, the entry's "lastRoll" is {"symbolRecord": {"bg": {"aSelectedItemList",
//        "bSelectedItemList"}}} (−1 for an item not picked, else what it revealed).
//   9602 ZoruZurirev: twelve items, three picks. A pick answers {"win", "result": the content (1 to 9 a green
//        duck, 10 to 12 others), "times": picks left}; the last also "remain_id" and "remain_win" of the
//        items not picked, in item order. While it runs, the entry's "lastRoll" is {"symbolRecord": {"bg":
//        {"selectedItemList": 1 for each item picked}}}. Its main-game spins carry the duck: the first
//        entry's "sp" {"show_type", "jp_sp_flag"} and "spinData"."duckWin"; a spin queued as {"duck": win}
//        fills the first two reels with the duck (12), "show_type" 3, "jp_sp_flag" [0, 1].
//
// Control paths (tests):
//   POST /__control/titles/pick_bonus {"uid", "gameId", "answers": [{"bonus": true} | {"duck": win} |
//        {"exit": true} | {"none": true}], "lastRoll": object or null}: the next spins or steps of that game.
//   GET  /__control/titles/pick_bonus?uid=U   {"bonus": the running bonus or null, "steps": served}

const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');
const { machineOf, draw } = require('./titles_pick_wheel');
const { scriptedPlayControl } = require('./title_window');

const SCHEME_SCORE = 1;
const DUCK = 12;
const REZAREZID_ITEMS = 9;
const REZAREZID_PICKS = 3; // credit picks before the exit
const REZAREZID_MULTIS = [2, 3, 5, 2, 3, 5, 2, 3, 5];
const ZORU_ITEMS = 12;
const ZORU_PICKS = 3;
const ZORU_CONTENTS = [3, 10, 7, 1, 11, 5, 12, 9, 2, 10, 4, 6];

const queues = new Map(); // `${uid}/${gameId}` -> [answer]
const lastRolls = new Map(); // `${uid}/${gameId}` -> object
const bonuses = new Map(); // `${uid}/${gameId}` -> running bonus
const served = new Map(); // uid -> [bg_script]
const spins = new Map(); // `${uid}/${gameId}` -> count
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => {
    for (const m of [queues, lastRolls, bonuses, served, spins]) m.clear();
  });
}

const key = (uid, gameId) => `${uid}/${gameId}`;

function nextAnswer(uid, gameId) {
  const queue = queues.get(key(uid, gameId));
  return queue && queue.length > 0 ? queue.shift() : null;
}

function serve(uid, bgScript) {
  const log = served.get(uid) || [];
  log.push(bgScript);
  served.set(uid, log);
}

function pickOf(ctx, bonus, items) {
  const at = ctx.body.selectItem;
  if (Number.isInteger(at) && at >= 0 && at < items && bonus.picked[at] === -1) return at;
  return bonus.picked.indexOf(-1);
}

// A main-game spin: the second one of a player (or a queued {"bonus": true}) wins the bonus.
function mainSpin(ctx, gameId, bundle, bet, want, extra) {
  const uid = ctx.token.uid;
  const n = spins.get(key(uid, gameId)) || 0;
  spins.set(key(uid, gameId), n + 1);
  const features = [];
  if ((want && want.bonus) || (!want && n === 1)) {
    features.push({ id: 2, times: 2, win: 0, pos: [], rank: [], game_no: 0 });
    bonuses.set(key(uid, gameId), { bet, stage: 1, picks: 0, total: 0, picked: [], second: [] });
  }
  const { reel } = draw(machineOf(bundle), (extra && extra.sp) || {}, features);
  if (extra && extra.edit) extra.edit(reel, machineOf(bundle));
  return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0, ...((extra && extra.spinData) || {}) };
}

// ---- Rezarezid ----

function rezarezidRecord(bonus) {
  return { symbolRecord: { bg: { aSelectedItemList: bonus.picked.slice(), bSelectedItemList: bonus.second.slice() } } };
}

function rezarezidStep(ctx, bonus, want) {
  const uid = ctx.token.uid;
  if (bonus.picked.length === 0) bonus.picked = new Array(REZAREZID_ITEMS).fill(-1);
  if (bonus.stage === 1) {
    const at = pickOf(ctx, bonus, REZAREZID_ITEMS);
    const exit = (want && want.exit) || bonus.picks >= REZAREZID_PICKS || at < 0;
    let step;
    if (exit) {
      if (at >= 0) bonus.picked[at] = 0;
      const remain = [];
      bonus.picked.forEach((v, i) => { if (v === -1) remain.push(bonus.bet * (i + 1)); });
      step = { win: 0, multi: 0, exit: 1, remain_win: remain, total_win: bonus.total };
      bonus.stage = 2;
      bonus.second = new Array(REZAREZID_ITEMS).fill(-1);
    } else {
      const win = bonus.bet * 5 * (bonus.picks + 1);
      bonus.picks += 1;
      bonus.total += win;
      bonus.picked[at] = win;
      step = { win, multi: 0, exit: 0, remain_win: [], total_win: bonus.total };
    }
    serve(uid, step);
    lastRolls.set(key(uid, '9601'), rezarezidRecord(bonus));
    return { bg_script: step, totalWin: step.win, allTotalWin: bonus.total };
  }
  const at = Math.max(0, Number.isInteger(ctx.body.selectItem) ? ctx.body.selectItem : 0) % REZAREZID_ITEMS;
  const multi = REZAREZID_MULTIS[at];
  const remain = REZAREZID_MULTIS.filter((_, i) => i !== at);
  // the pick's win is the stage-one total times the multiplier; what it adds is the part past the total
  const win = bonus.total * multi;
  const added = win - bonus.total;
  bonus.total += added;
  const step = { win, multi, exit: 0, remain_win: remain, total_win: bonus.total };
  serve(uid, step);
  bonuses.delete(key(uid, '9601'));
  lastRolls.delete(key(uid, '9601'));
  return { bg_script: step, totalWin: added, allTotalWin: bonus.total };
}

registerTitleGame('9601', {
  get bets() { return machineOf('Rezarezid').bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const want = nextAnswer(uid, '9601');
    if (ctx.body.clientGameType === 'bg') {
      const bonus = bonuses.get(key(uid, '9601'));
      if (want && want.none) return { totalWin: 0 };
      if (!bonus) return { code: '202.005', message: 'no bonus game runs' };
      return rezarezidStep(ctx, bonus, want);
    }
    return mainSpin(ctx, '9601', 'Rezarezid', bet, want);
  },
  lastRoll(uid) { return lastRolls.get(key(uid, '9601')); },
});

// ---- ZoruZurirev ----

function zoruStep(ctx, bonus) {
  const uid = ctx.token.uid;
  if (bonus.picked.length === 0) bonus.picked = new Array(ZORU_ITEMS).fill(0);
  let at = ctx.body.selectItem;
  if (!Number.isInteger(at) || at < 0 || at >= ZORU_ITEMS || bonus.picked[at] === 1) at = bonus.picked.indexOf(0);
  bonus.picked[at] = 1;
  bonus.picks += 1;
  const result = ZORU_CONTENTS[at];
  const win = result <= 9 ? bonus.bet * result : 0;
  bonus.total += win;
  const times = ZORU_PICKS - bonus.picks;
  const step = { win, result, times, remain_id: [], remain_win: [], total_win: bonus.total };
  if (times <= 0) {
    bonus.picked.forEach((v, i) => {
      if (v === 1) return;
      step.remain_id.push(ZORU_CONTENTS[i]);
      step.remain_win.push(ZORU_CONTENTS[i] <= 9 ? bonus.bet * ZORU_CONTENTS[i] : 0);
    });
    bonuses.delete(key(uid, '9602'));
    lastRolls.delete(key(uid, '9602'));
  } else {
    lastRolls.set(key(uid, '9602'), { symbolRecord: { bg: { selectedItemList: bonus.picked.slice() } } });
  }
  serve(uid, step);
  return { bg_script: step, totalWin: win, allTotalWin: bonus.total };
}

// The duck jackpot: the first two reels stop on their run of three ducks, their cells scoring.
function duckReels(reel, m) {
  for (let c = 0; c < 2 && c < m.columns; c += 1) {
    const strip = m.strips[c];
    const at = strip.findIndex((v, i) => v === DUCK && strip[(i + 1) % strip.length] === DUCK && strip[(i + 2) % strip.length] === DUCK);
    if (at < 0) continue;
    const stop = (at - 1 + strip.length) % strip.length;
    reel.stop_pos[c] = stop;
    reel.symbol_top[c] = strip[stop];
    reel.symbol_bot[c] = strip[(stop + m.rows + 1) % strip.length];
    for (let r = 0; r < m.rows; r += 1) {
      const cell = r * m.columns + c;
      const v = strip[(stop + 1 + r) % strip.length];
      reel.symbol[cell] = v;
      reel.script[0].symbol[cell] = v;
      reel.script[0].scheme[cell] |= SCHEME_SCORE;
    }
  }
}

registerTitleGame('9602', {
  get bets() { return machineOf('ZoruZurirev').bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const want = nextAnswer(uid, '9602');
    if (ctx.body.clientGameType === 'bg') {
      const bonus = bonuses.get(key(uid, '9602'));
      if (want && want.none) return { totalWin: 0 };
      if (!bonus) return { code: '202.005', message: 'no bonus game runs' };
      return zoruStep(ctx, bonus);
    }
    if (want && typeof want.duck === 'number') {
      const duckWin = want.duck;
      const spin = mainSpin(ctx, '9602', 'ZoruZurirev', bet, {}, {
        sp: { show_type: 3, jp_sp_flag: [0, 1] },
        edit: duckReels,
        spinData: { duckWin, totalWin: duckWin },
      });
      return spin;
    }
    return mainSpin(ctx, '9602', 'ZoruZurirev', bet, want, { sp: { show_type: 0, jp_sp_flag: [] } });
  },
  lastRoll(uid) { return lastRolls.get(key(uid, '9602')); },
});

const scriptedPlay = scriptedPlayControl(['9601', '9602'], { queues, lastRolls, key });
registerControl('POST', '/__control/titles/pick_bonus', (body, { state }) => {
  remember(state);
  return scriptedPlay(body);
});

registerControl('GET', '/__control/titles/pick_bonus', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const running = {};
  for (const gameId of ['9601', '9602']) running[gameId] = bonuses.get(key(uid, gameId)) || null;
  return { value: { bonus: running, steps: served.get(uid) || [] } };
});
