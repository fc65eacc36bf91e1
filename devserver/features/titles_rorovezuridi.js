'use strict';
// RoroveZuridi (9604): five reels of three cells on the strips of its bundle. A result may expand whole
// reels: their cells carry 8 (Wild_Expand) in the first script entry, which shows the queen (engine number
// 10) in the reel's middle row, and the second entry is the expanded window (those reels all wild, 1). A
// bonus win (feature 2, game 1, "times" picks) lands three scatters (12) on reels 1, 3 and 5. The player
// chooses the bonus's game on the client; each step ("clientGameType" "bg") answers "bg_script" {"result"
// (4 the princess on the last pick, else 3 the queen), "win", "next" (picks still to come), "exit" (1 on
// the last pick), "remain_id" and "remain_win" (the four mirrors not picked), "times"}, the step's win
// booked with it. The body's "selectItem" is the item opened; while a bonus runs the entry's "lastRoll"
// is {"symbolRecord": {"bg": {"game3": {"selectedItemList": one entry per item, 1 when opened}}}}.
// By default a player's first spin expands reel 3, the second and the fourth win a bonus of three picks.
//
// Control paths (tests):
//   POST /__control/titles/rorovezuridi {"uid", "answers": [{"bonus": picks} | {"expand": [reels]} | {}],
//        "running": picks (a bonus already running, as one left by a reconnect), "opened": [items]}
//   GET  /__control/titles/rorovezuridi?uid=U  {"spins", "steps": the bonus steps served, "booked": their
//        wins, "bonus": the running bonus or null}

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');

const GAME = '9604';
const ROWS = 3;
const REELS = 5;
const ITEMS = 6;
const WILD = 1;
const QUEEN = 10;
const SCATTER = 12;
const BONUS = 2;
const FLAG = { start: 64, expand: 8 };
const DEFAULT_SPINS = { 0: { expand: [2] }, 1: { bonus: 3 }, 3: { bonus: 3 } };

let machine = null;
const players = new Map(); // uid -> {spins, queue, bonus, steps, booked, lastRoll}
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => players.clear());
}

function playerOf(uid) {
  if (!players.has(uid)) players.set(uid, { spins: 0, queue: [], bonus: null, steps: [], booked: 0, lastRoll: undefined });
  return players.get(uid);
}

function machineOf() {
  if (machine) return machine;
  const file = path.resolve(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', 'RoroveZuridi.bundle');
  const bundle = JSON.parse(fs.readFileSync(file, 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  const m = asset('SlotModule_SlotsMachineParameter');
  const numberOf = new Map((asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || []).map((r) => [r.Rank, Number(r.KeyString)]));
  machine = {
    strips: m._SlotModule_MainGame_ReelRankInfos.map((reel) =>
      reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0)),
    bets: (asset('SlotModule_PayTableParameter')._Bets || []).map((b) => b.SubBet),
  };
  return machine;
}

// A window (reel-major cells) and its reel record: reel r shows middle[r] in its middle row when given,
// else a drawing with no wild, scatter or queen.
function draw(strips, middle) {
  const cells = [];
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  strips.forEach((strip, r) => {
    const shown = (s) => [1, 2, 3].map((k) => strip[(s + k) % strip.length]);
    let stop;
    if (middle[r] !== undefined) {
      const at = strip.indexOf(middle[r]);
      stop = at < 0 ? 0 : (at - 2 + strip.length) % strip.length;
    } else {
      stop = Math.floor(Math.random() * strip.length);
      for (let tries = 0; tries < strip.length && shown(stop).some((n) => n === WILD || n === SCATTER || n === QUEEN); tries += 1)
        stop = (stop + 1) % strip.length;
    }
    cells.push(...shown(stop));
    reel.start_pos.push(0);
    reel.stop_pos.push(stop);
    reel.index.push(r);
    reel.mode.push(0);
    reel.reel_length.push(strip.length);
    reel.symbol_top.push(strip[stop]);
    reel.symbol_bot.push(strip[(stop + 4) % strip.length]);
  });
  return { cells, reel };
}

const rowMajor = (cells) => cells.map((_, i) => cells[(i % REELS) * ROWS + Math.floor(i / REELS)]);

function play(p, want, bet) {
  const { strips } = machineOf();
  const expand = (want.expand || []).filter((r) => Number.isInteger(r) && r >= 0 && r < REELS);
  const bonus = Number.isInteger(want.bonus) && want.bonus > 0;
  const middle = new Array(REELS).fill(undefined);
  for (const r of expand) middle[r] = QUEEN;
  if (bonus) for (const r of [0, 2, 4]) middle[r] = SCATTER;
  const { cells, reel } = draw(strips, middle);
  const flags = new Array(REELS * ROWS).fill(FLAG.start);
  const expanded = cells.slice();
  for (const r of expand) {
    for (let k = 0; k < ROWS; k += 1) {
      flags[r * ROWS + k] |= FLAG.expand;
      expanded[r * ROWS + k] = WILD;
    }
  }
  const features = [];
  if (bonus) {
    features.push({ id: BONUS, times: want.bonus, win: 0, pos: [], rank: [], game_no: 1 });
    p.bonus = { left: want.bonus, step: 0, bet, opened: new Array(ITEMS).fill(0) };
  }
  const entry = (window) => ({
    bet_lines: 0, bet_per_line: 0, id: 0, multi: 1, sp: {},
    scheme: rowMajor(flags), symbol: rowMajor(window), scatter_count: [window.filter((n) => n === SCATTER).length],
    prize: { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 }, feature: features },
  });
  reel.symbol = rowMajor(cells);
  reel.attach = reel.symbol.map(() => 0);
  reel.script = [entry(cells)];
  if (expand.length > 0) reel.script.push(entry(expanded));
  return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0 };
}

function bonusStep(p, body) {
  const b = p.bonus;
  if (!b) return { code: '202.005', message: 'no bonus game runs' };
  b.left -= 1;
  b.step += 1;
  if (Number.isInteger(body.selectItem) && body.selectItem >= 0 && body.selectItem < ITEMS) b.opened[body.selectItem] = 1;
  const last = b.left <= 0;
  const bg = {
    result: last ? 4 : 3, win: b.step * b.bet, next: Math.max(0, b.left), exit: last ? 1 : 0,
    remain_id: [3, 4, 3, 3], remain_win: [b.bet, 2 * b.bet, 3 * b.bet, b.bet], times: Math.max(0, b.left),
  };
  p.steps.push(bg);
  p.booked += bg.win;
  if (last) p.bonus = null;
  return { bg_script: bg, totalWin: bg.win, allTotalWin: bg.win, randType: 2 };
}

registerTitleGame(GAME, {
  get bets() { return machineOf().bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid);
    if (ctx.body.clientGameType === 'bg') return bonusStep(p, ctx.body);
    const want = p.queue.length > 0 ? p.queue.shift() : (DEFAULT_SPINS[p.spins] || {});
    p.spins += 1;
    const spin = play(p, want, bet);
    p.lastRoll = { reel: { script: spin.reel.script }, allTotalWin: 0 };
    return spin;
  },
  lastRoll(uid) {
    const p = players.get(uid);
    if (!p) return undefined;
    if (p.bonus) return { symbolRecord: { bg: { game3: { selectedItemList: p.bonus.opened.slice() } } } };
    return p.lastRoll;
  },
});

registerControl('POST', '/__control/titles/rorovezuridi', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const p = playerOf(body.uid);
  if (Array.isArray(body.answers)) p.queue = p.queue.concat(body.answers);
  if (Number.isInteger(body.running) && body.running > 0) {
    const opened = new Array(ITEMS).fill(0);
    for (const i of Array.isArray(body.opened) ? body.opened : []) if (Number.isInteger(i) && i >= 0 && i < ITEMS) opened[i] = 1;
    p.bonus = { left: body.running, step: 0, bet: Number(body.bet) || 100, opened };
  }
  return { value: { ok: true } };
});

registerControl('GET', '/__control/titles/rorovezuridi', (body, { state, url }) => {
  remember(state);
  const p = playerOf(url.searchParams.get('uid') || '');
  return { value: { spins: p.spins, steps: p.steps, booked: p.booked, bonus: p.bonus } };
});
