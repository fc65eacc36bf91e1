'use strict';
// DidoVuRir (9606): five reels of three cells on its own strips, and a row of five lights. Every script
// entry's "sp" holds "game_light_state": [main game, free game], each one list of five light states per
// bet amount of the pay table (bet level by bet level, sub-level by sub-level); 0 off, 1 lit, 2 broken,
// 3 broken and marked. A main-game spin lights one more light of its bet (the fifth lit wins free games
// and the row starts again); a free-game spin ("clientGameType" "fg", nothing taken) carries
// "fg_catch_flag" (1 caught), "fg_catch_pos" (the caught cell, from 1, row by row) and "fg_out_times"
// (free games left); a catch breaks the light it lands on (state 2, the last one 3). By default a
// player's second spin wins three free games, whose first spin catches on cell 8.
// The entry's "lastRoll" after a spin: {"reel": {"script": [the spin's entries]}, "fgRemainder": free
// games left, "allTotalWin"}.
//
// Control path (tests):
//   POST /__control/titles/didovurir {"uid", "answers": [{"freeGames": n} | {"catchPos": p, "catchFlag": f}
//        | {}]}: the next main-game (freeGames) or free-game (catch) spins of that player.
//   GET  /__control/titles/didovurir?uid=U   {"lights": {"mg", "fg"} per bet, "fgLeft"}

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');

const GAME = '9606';
const ROWS = 3;
const COLUMNS = 5;
const LIGHTS = 5;
const FREE_GAME = 1;

let machine = null;
const players = new Map(); // uid -> {spins, mg: [[states] per bet], fg, fgLeft, queue, lastRoll}
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => players.clear());
}

function machineOf() {
  if (machine) return machine;
  const file = path.resolve(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', 'DidoVuRir.bundle');
  const bundle = JSON.parse(fs.readFileSync(file, 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  const m = asset('SlotModule_SlotsMachineParameter');
  const numberOf = new Map((asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || []).map((r) => [r.Rank, Number(r.KeyString)]));
  const bets = (asset('SlotModule_PayTableParameter')._Bets || []).map((b) => b.SubBet);
  machine = {
    strips: m._SlotModule_MainGame_ReelRankInfos.map((reel) =>
      reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0)),
    freeStrips: m._SlotModule_FreeGame_ReelRankInfos.map((reel) =>
      reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0)),
    bets,
    amounts: bets.flat(),
  };
  return machine;
}

function playerOf(uid) {
  if (!players.has(uid)) {
    const n = machineOf().amounts.length;
    const row = () => Array.from({ length: n }, () => new Array(LIGHTS).fill(0));
    players.set(uid, { spins: 0, mg: row(), fg: row(), fgLeft: 0, queue: [], lastRoll: undefined });
  }
  return players.get(uid);
}

// A window on the main-game strips, or on the free-game strips for a free-game spin.
function draw(sp, features, free) {
  const strips = free ? machineOf().freeStrips : machineOf().strips;
  const window = new Array(ROWS * COLUMNS);
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  for (let c = 0; c < COLUMNS; c += 1) {
    const strip = strips[c];
    const stop = Math.floor(Math.random() * strip.length);
    reel.start_pos.push(0);
    reel.stop_pos.push(stop);
    reel.index.push(c);
    reel.mode.push(0);
    reel.reel_length.push(strip.length);
    reel.symbol_top.push(strip[stop]);
    reel.symbol_bot.push(strip[(stop + ROWS + 1) % strip.length]);
    for (let r = 0; r < ROWS; r += 1) window[r * COLUMNS + c] = strip[(stop + 1 + r) % strip.length];
  }
  reel.symbol = window;
  reel.attach = window.map(() => 0);
  reel.script = [{
    bet_lines: 0, bet_per_line: 0, id: 0, multi: 1, sp,
    scheme: window.map(() => 64), symbol: window.slice(),
    prize: { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 }, feature: features },
  }];
  return reel;
}

registerTitleGame(GAME, {
  freeGames: true,
  get bets() { return machineOf().bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const p = playerOf(uid);
    const at = Math.max(0, machineOf().amounts.indexOf(bet));
    const want = p.queue.length > 0 ? p.queue.shift() : null;
    const sp = {};
    const features = [];
    const free = ctx.body.clientGameType === 'fg' && p.fgLeft > 0;
    if (free) {
      p.fgLeft -= 1;
      const first = p.fgLeft === 2;
      const pos = want && Number.isInteger(want.catchPos) ? want.catchPos : (first ? 8 : -1);
      const flag = want && Number.isInteger(want.catchFlag) ? want.catchFlag : (pos > 0 ? 1 : 0);
      if (flag > 0) {
        const lights = p.fg[at];
        const free = lights.indexOf(1) >= 0 ? lights.indexOf(1) : lights.indexOf(0);
        if (free >= 0) lights[free] = free === LIGHTS - 1 ? 3 : 2;
      }
      Object.assign(sp, { fg_catch_flag: flag, fg_catch_pos: pos, fg_out_times: p.fgLeft });
    } else {
      const n = p.spins;
      p.spins += 1;
      const times = want && Number.isInteger(want.freeGames) ? want.freeGames : (n === 1 ? 3 : 0);
      const lights = p.mg[at];
      const next = lights.indexOf(0);
      if (next >= 0) lights[next] = 1;
      if (times > 0) {
        features.push({ id: FREE_GAME, times, win: 0, pos: [], rank: [], game_no: 0 });
        p.fgLeft = times;
        p.fg[at] = p.fg[at].map((s, i) => (i < 2 ? 1 : 0));
      }
      if (lights.every((s) => s === 1)) p.mg[at] = new Array(LIGHTS).fill(0);
    }
    sp.game_light_state = [p.mg.map((l) => l.slice()), p.fg.map((l) => l.slice())];
    const reel = draw(sp, features, free);
    p.lastRoll = { reel: { script: reel.script }, fgRemainder: p.fgLeft, allTotalWin: 0 };
    return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0 };
  },
  lastRoll(uid) { return players.has(uid) ? players.get(uid).lastRoll : undefined; },
});

registerControl('POST', '/__control/titles/didovurir', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.answers)) return { status: 400, value: { ok: false, error: 'answers must be a list' } };
  const p = playerOf(body.uid);
  p.queue.push(...body.answers);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/titles/didovurir', (body, { state, url }) => {
  remember(state);
  const p = playerOf(url.searchParams.get('uid') || '');
  return { value: { lights: { mg: p.mg, fg: p.fg }, fgLeft: p.fgLeft } };
});
