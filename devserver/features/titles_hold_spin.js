'use strict';
// The hold-and-spin titles ZORadav (game 1031) and ZiriroDoror (game 1032) on the stand-in's game server,
// and the jackpot list.
//
//   POST /api/game/play (a seated machine of 1031 or 1032): a main spin ("clientGameType" "mg") plays the
//        sample machine; the spin that triggers the bonus has no line win, money and jackpot items on five
//        cells (one a reel, its stops landing them there) and the bonus feature ("prize" "feature" [{"id": 2, "times": 3}]). Its entry's "sp" holds
//        the stage: "roll" (15 cells, row-major: 0 none, 1 money, 2-6 jackpot Grand..Mini), "prize",
//        "jp_prize", "times", "added_times", "win". A bonus spin ("clientGameType" "bg") takes no bet and
//        answers a reel of per-column strip data on the free-game strips, the window (item cells held:
//        their scheme lacks 64) and the stage with "times" counting down to 0; ZORadav grants two spins
//        ("added_times" 2) on its third bonus spin, ZiriroDoror resets "times" to 3 when an item lands.
//        The last bonus spin pays the bonus total ("totalWin", "allTotalWin"), added to the gold.
//   GET  /api/game/jpList   top-level "jpList": [{"jpClass": "gameJp", "gameId", "room", "dfdcJp",
//        "dfdcDefaultJp"}] for both titles and every room (five jackpots: Grand, Major, Maxi, Minor, Mini),
//        and {"jpClass": "gameJp", "gameId": "9001", "room", "sampleJp", "sampleJpDefault"} of the sample
//        title in every room (four jackpots, the first beyond 32 bits, each list 100 above the last)
//
// A free game (armed by the control path below): the main spin wins FREE_TIMES free games (or those armed) (feature 1 on its
// entry, "randType" 1, "fgRemainder", "fgTotalTimes"); each free game ("clientGameType" "fg", no bet) counts
// them down, and the second triggers the bonus inside the free game (its reels landing the trigger's items
// on the free-game strips; its "lastRoll" then carries the free
// games' "fgTotalTimes" and "fgRemainder" left). While free games are left and no bonus is open, the game
// entry's "lastRoll" carries the free game: "randType" "fg", "fgRemainder", "fgTotalTimes", "bgRemainder" 0,
// "bgTotalTimes" 0, "allTotalWin" 0, "bet" and "symbolRecord" ("mg" the winning main spin's "symbol",
// "attach" and "script", "fg" the last free game's "symbol"); the free game outlives the seat, as the
// server keeps an unfinished series when the player leaves the machine.
//
// By default a player's second main spin at each title triggers the bonus. While a bonus is open (its
// spins not all answered; in the main game once one is), the game entry's "lastRoll" carries it: "randType" "bg", "bgRemainder",
// "bgTotalTimes", "fgTotalTimes", "fgRemainder", "reel" ("script" [{"sp": the stage}], "symbol" the
// window, row-major) and "symbolRecord" ("mg" and "bg" "current": "roll" and "prize").
//
// Control paths (tests):
//   POST /__control/holdspin/bonus {"uid"}: the player's next main spin of either title triggers the bonus
//   POST /__control/holdspin/free {"uid" ("*": the next player who spins either title), "times" (default
//        3), "bonusAt" (the free game that triggers the bonus, default 2; 0: none)}: the player's next main
//        spin wins that free game (each call arms one more)
//   POST /__control/holdspin/open {"uid", "gameId", "bet", "fgTotalTimes", "fgRemainder"}: a bonus of the
//        title is left open after its first bonus spin (inside a free game when "fgTotalTimes" is given),
//        as a lost connection leaves it; the next game entry answers it in "lastRoll"
//   GET  /__control/holdspin?uid=U  {"bonus": the running bonus or null, "bonusSpins": bonus spins answered,
//        "free": the running free game {"total", "left", "played", ...} or null}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { registerTitleGame, playSample, sampleMachine, windowAt } = require('./slot_machine');
const { titleMachine } = require('./title_window');

const GAMES = ['1031', '1032'];
const BUNDLE_OF = { 1031: 'ZORadav', 1032: 'ZiriroDoror' };
const freeStrips = new Map(); // gameId -> the title's free-game strips (engine numbers per reel), read once

function freeStripsOf(gameId) {
  if (!freeStrips.has(gameId)) freeStrips.set(gameId, titleMachine(BUNDLE_OF[gameId]).free);
  return freeStrips.get(gameId);
}
const ROWS = 3;
const COLUMNS = 5;
const ITEM = 11; // the engine number of the money and jackpot symbol
const START_ROLL = 64;
const FREE_STRIP_LENGTH = 24; // the bonus walks the machine's free-game strips
// The trigger's items, one on each reel (each main strip holds the item once): row-major cell → roll
// (1 money, 2 Grand, 6 Mini). The reels stop where their item lands on the cell's row; that window pays
// no line.
const TRIGGER_ITEMS = { 0: 1, 6: 2, 12: 6, 8: 1, 14: 1 };
const JACKPOTS = [5000000000, 200000, 100000, 50000, 10000]; // Grand (beyond 32 bits) .. Mini
// The sample title 9001's four jackpots (the first beyond 32 bits); each list shows them 100 higher.
const SAMPLE_JACKPOTS = [3000000000, 50000, 20000, 5000];
const sampleLists = new WeakMap(); // state -> lists answered
function sampleJpRise(state) {
  const n = (sampleLists.get(state) || 0) + 1;
  sampleLists.set(state, n);
  return 100 * n;
}
const LANDING_CELL = 4; // the money item that lands on the first bonus spin
const FREE_TIMES = 3; // free games won by an armed main spin
const FREE_BONUS_AT = 2; // the free game that triggers the bonus inside the free game

const triggers = new Set(); // uids whose next main spin triggers the bonus
const mainSpins = new Map(); // "uid/gameId" -> main spins played
const bonuses = new Map(); // uid -> the running bonus
const bonusSpins = new Map(); // uid -> bonus spins answered
const freeArmed = new Map(); // uid (or "*") -> the free games his next main spins win, [{times, bonusAt}]
const frees = new Map(); // uid -> the running free game {gameId, total, left, played, bonusAt, bet, main, window}
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    triggers.clear();
    mainSpins.clear();
    bonuses.clear();
    bonusSpins.clear();
    freeArmed.clear();
    frees.clear();
  });
}

function isBonusSpin(ctx) {
  return ctx.body && ctx.body.clientGameType === 'bg';
}

// A reel's per-column strip data on the machine's free-game strips (the bonus's and the free game's spins).
function freeStripReel() {
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  for (let c = 0; c < COLUMNS; c += 1) {
    reel.start_pos.push(Math.floor(Math.random() * FREE_STRIP_LENGTH));
    reel.stop_pos.push(Math.floor(Math.random() * FREE_STRIP_LENGTH));
    reel.index.push(c);
    reel.mode.push(0);
    reel.reel_length.push(FREE_STRIP_LENGTH);
    reel.symbol_top.push(1);
    reel.symbol_bot.push(1);
  }
  return reel;
}

function isFreeSpin(ctx) {
  return ctx.body && ctx.body.clientGameType === 'fg';
}

// A spin without an item on its window (an item needs the stage only the bonus's spins carry).
function plainSpin(bet, options) {
  let spin = playSample(bet, options);
  for (let tries = 1; tries < 100 && spin.reel.symbol.includes(ITEM); tries += 1) spin = playSample(bet, options);
  return spin;
}

// The free-game counts of a spin: "randType" 1 while free games are left.
function withFreeCounts(spin, free) {
  return Object.assign(spin, { randType: free.left > 0 ? 1 : 0, fgRemainder: free.left, fgTotalTimes: free.total });
}

// The main spin that wins the free game: feature 1 on its entry.
function winFree(uid, gameId, bet, armed) {
  const spin = plainSpin(bet);
  spin.reel.script[0].prize.feature = [{ id: 1, times: armed.times, win: 0, pos: [], rank: [], game_no: 0 }];
  const free = { gameId, total: armed.times, left: armed.times, played: 0, bonusAt: armed.bonusAt, bet };
  free.main = { symbol: spin.reel.symbol.slice(), attach: (spin.reel.attach || []).slice(), script: spin.reel.script };
  free.window = spin.reel.symbol.slice();
  frees.set(uid, free);
  return withFreeCounts(spin, free);
}

// One free game: the count down, and on the series' bonusAt-th the bonus triggered inside the free game.
function freeSpin(uid, gameId, bet) {
  const free = frees.get(uid);
  if (!free || free.gameId !== gameId || free.left < 1) return { code: '400', message: 'no free game is running' };
  free.left -= 1;
  free.played += 1;
  if (free.left < 1) frees.delete(uid);
  if (free.played === free.bonusAt) {
    // the free game's reels land the items on its own strips
    const spin = trigger(uid, gameId, bet, freeStripsOf(gameId));
    bonuses.get(uid).fg = { total: free.total, left: free.left };
    free.window = spin.reel.symbol.slice();
    return withFreeCounts(spin, free);
  }
  // a free game's reels turn on the free-game strips; it pays no line, so the main game comes back without
  // a notice of the last spin's win
  const spin = plainSpin(bet, { lines: 0 });
  Object.assign(spin.reel, freeStripReel());
  free.window = spin.reel.symbol.slice();
  return withFreeCounts(spin, free);
}

function stageOf(bonus) {
  const win = bonus.roll.reduce((sum, r, i) => sum + (r === 1 ? bonus.prize[i] : r >= 2 ? bonus.jp[i] : 0), 0);
  return {
    roll: bonus.roll.slice(),
    prize: bonus.prize.slice(),
    jp_prize: bonus.jp.slice(),
    times: bonus.times,
    added_times: bonus.added,
    win,
  };
}

// A row-major window with the items on their cells and no item symbol elsewhere.
function windowOf(roll, base) {
  return roll.map((r, i) => (r !== 0 ? ITEM : base[i] === ITEM ? 1 : base[i]));
}

// The stops on `strips` that land each trigger item on its cell: a stop s shows strip positions s + 1 ..
// s + rows, so the item at strip position a sits on row r when s = a − 1 − r.
function triggerStops(strips) {
  return strips.map((strip, c) => {
    const cell = Object.keys(TRIGGER_ITEMS).map(Number).find((k) => k % COLUMNS === c);
    const row = Math.floor(cell / COLUMNS);
    const at = strip.indexOf(ITEM);
    return (((at - 1 - row) % strip.length) + strip.length) % strip.length;
  });
}

// The spin that triggers the bonus; its reels turn on `strips` (the main game's, or inside a free game the
// free-game strips).
function trigger(uid, gameId, bet, strips = sampleMachine().strips) {
  const spinData = playSample(bet, { lines: 0 });
  // the reels land on the items: the window is the strips' at the trigger's stops
  const starts = strips.map((strip, c) => spinData.reel.start_pos[c] % strip.length);
  const landed = windowAt(strips, triggerStops(strips), starts);
  Object.assign(spinData.reel, landed.reel);
  spinData.reel.symbol = landed.window;
  const roll = new Array(ROWS * COLUMNS).fill(0);
  const prize = new Array(ROWS * COLUMNS).fill(0);
  const jp = new Array(ROWS * COLUMNS).fill(0);
  for (const [cell, r] of Object.entries(TRIGGER_ITEMS)) {
    roll[cell] = r;
    if (r === 1) prize[cell] = bet * (Number(cell) + 1);
    else jp[cell] = JACKPOTS[r - 2];
  }
  const bonus = { gameId, bet, roll, prize, jp, times: 3, added: 0, step: 0, total: 3, window: null, fg: null };
  bonuses.set(uid, bonus);
  bonusSpins.set(uid, 0);
  const reel = spinData.reel;
  const window = windowOf(roll, reel.symbol);
  reel.symbol = window;
  bonus.window = window.slice();
  const entry = reel.script[0];
  entry.symbol = window.slice();
  entry.scheme = window.map(() => START_ROLL);
  entry.sp = stageOf(bonus);
  const cells = Object.keys(TRIGGER_ITEMS).map(Number);
  entry.prize.feature = [{ id: 2, times: 3, win: 0, pos: cells, rank: cells.map(() => ITEM), game_no: 0 }];
  return spinData;
}

// The next step of the running bonus: ZORadav 2, 1, then 2 more granted, 1, 0; ZiriroDoror 3 (an item
// landed), 2, 1, 0.
function advance(bonus) {
  bonus.step += 1;
  bonus.added = 0;
  if (bonus.step === 1) {
    bonus.roll[LANDING_CELL] = 1;
    bonus.prize[LANDING_CELL] = bonus.bet * 10;
  }
  if (bonus.gameId === '1031') {
    const times = [2, 1, 2, 1, 0];
    bonus.times = times[Math.min(bonus.step, times.length) - 1];
    if (bonus.step === 3) bonus.added = 2;
  } else {
    const times = [3, 2, 1, 0];
    bonus.times = times[Math.min(bonus.step, times.length) - 1];
  }
}

function bonusSpin(uid, bet) {
  const bonus = bonuses.get(uid);
  if (!bonus) return { code: '400', message: 'no bonus is running' };
  const held = bonus.roll.map((r) => r !== 0);
  advance(bonus);
  bonusSpins.set(uid, (bonusSpins.get(uid) || 0) + 1);
  const base = new Array(ROWS * COLUMNS).fill(0).map(() => 1 + Math.floor(Math.random() * 10));
  const window = windowOf(bonus.roll, base);
  const reel = freeStripReel();
  reel.symbol = window;
  bonus.window = window.slice();
  if (bonus.added > 0) bonus.total += bonus.added;
  reel.attach = window.map(() => 0);
  const stage = stageOf(bonus);
  const lines = sampleMachine().lines.length;
  reel.script = [
    {
      bet_lines: lines,
      bet_per_line: bonus.bet / Math.max(1, lines),
      id: 0,
      multi: 1,
      sp: stage,
      // the cells that held an item before this spin stay; the others spin
      scheme: held.map((h) => (h ? 0 : START_ROLL)),
      symbol: window.slice(),
      prize: { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } },
    },
  ];
  const last = bonus.times < 1;
  if (last) bonuses.delete(uid);
  const win = last ? stage.win : 0;
  void bet;
  return { reel, randType: 0, totalWin: win, allTotalWin: win, exp: 0 };
}

// The machines of both titles take the sample's rooms and bets; a bonus spin is paid for by the spin that
// won it (the game server takes no bet for "clientGameType" "bg").
// The open bonus as the game entry's "lastRoll" gives it.
function lastRollOf(uid, gameId) {
  const bonus = bonuses.get(uid);
  const free = frees.get(uid);
  if (!bonus && free && free.gameId === gameId && free.left > 0) {
    return {
      randType: 'fg',
      fgRemainder: free.left,
      fgTotalTimes: free.total,
      bgRemainder: 0,
      bgTotalTimes: 0,
      allTotalWin: 0,
      bet: free.bet,
      symbolRecord: { mg: free.main, fg: { symbol: free.window.slice() } },
    };
  }
  // a bonus of the main game from its first answered spin on; one inside a free game from its trigger on
  // (the free game it interrupted is open too)
  if (!bonus || bonus.gameId !== gameId || (bonus.step < 1 && !bonus.fg)) return undefined;
  const stage = stageOf(bonus);
  const cells = { roll: stage.roll, prize: stage.prize };
  return {
    randType: 'bg',
    bgRemainder: bonus.times,
    bgTotalTimes: bonus.total,
    fgTotalTimes: bonus.fg ? bonus.fg.total : 0,
    fgRemainder: bonus.fg ? bonus.fg.left : 0,
    reel: { script: [{ sp: stage }], symbol: bonus.window.slice() },
    symbolRecord: { mg: cells, fg: cells, bg: { current: cells } },
  };
}

for (const gameId of GAMES) {
  registerTitleGame(gameId, {
    bets: sampleMachine().bets,
    lastRoll: (uid) => lastRollOf(uid, gameId),
    freeGames: true,
    play: (ctx, bet) => {
      remember(ctx.state);
      const uid = ctx.token.uid;
      if (isBonusSpin(ctx)) return bonusSpin(uid, bet);
      if (isFreeSpin(ctx)) return freeSpin(uid, gameId, bet);
      const key = `${uid}/${gameId}`;
      const played = (mainSpins.get(key) || 0) + 1;
      mainSpins.set(key, played);
      for (const armed of [uid, '*']) {
        const queue = freeArmed.get(armed);
        if (queue && queue.length > 0) return winFree(uid, gameId, bet, queue.shift());
      }
      if (triggers.has(uid) || played === 2) {
        triggers.delete(uid);
        return trigger(uid, gameId, bet);
      }
      // A plain spin lands no item: an item on the window would need its money value or jackpot in a
      // stage, which only the bonus's spins carry (the strips hold one item each, so a few draws do).
      return plainSpin(bet);
    },
  });
}

registerPath('/api/game/jpList', (ctx) => {
  remember(ctx.state);
  const jpList = [];
  for (const gameId of GAMES) {
    sampleMachine().bets.forEach((bets, room) => {
      const factor = room + 1;
      jpList.push({
        jpClass: 'gameJp',
        gameId,
        room,
        dfdcJp: JACKPOTS.map((v) => v * factor),
        dfdcDefaultJp: JACKPOTS.map((v) => v * factor),
      });
    });
  }
  // the sample title's four game jackpots (its "sampleJp"), higher in each room
  const rise = sampleJpRise(ctx.state);
  sampleMachine().bets.forEach((bets, room) => {
    const factor = room + 1;
    jpList.push({
      jpClass: 'gameJp',
      gameId: '9001',
      room,
      sampleJp: SAMPLE_JACKPOTS.map((v) => v * factor + rise),
      sampleJpDefault: SAMPLE_JACKPOTS.map((v) => v * factor),
    });
  });
  return { members: { jpList } };
});

registerControl('POST', '/__control/holdspin/bonus', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  triggers.add(body.uid);
  return { value: { ok: true } };
});

registerControl('POST', '/__control/holdspin/open', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const gameId = String(body.gameId || '');
  if (!GAMES.includes(gameId)) return { status: 400, value: { ok: false, error: 'gameId must be 1031 or 1032' } };
  const bet = Number(body.bet);
  if (!Number.isFinite(bet) || bet <= 0) return { status: 400, value: { ok: false, error: 'bet must be a positive number' } };
  trigger(body.uid, gameId, bet);
  bonusSpin(body.uid, bet);
  const bonus = bonuses.get(body.uid);
  if (body.fgTotalTimes !== undefined) {
    const total = Number(body.fgTotalTimes);
    const left = Number(body.fgRemainder || 0);
    if (!Number.isInteger(total) || !Number.isInteger(left) || total < left || left < 0)
      return { status: 400, value: { ok: false, error: 'fgTotalTimes and fgRemainder must be whole counts' } };
    bonus.fg = { total, left };
    // the free games left go on after the bonus
    if (left > 0) frees.set(body.uid, { gameId, total, left, played: total - left, bonusAt: 0, bet, window: bonus.window.slice() });
  }
  return { value: { ok: true, bonus } };
});

registerControl('POST', '/__control/holdspin/free', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const times = body.times === undefined ? FREE_TIMES : body.times;
  const bonusAt = body.bonusAt === undefined ? FREE_BONUS_AT : body.bonusAt;
  if (!Number.isInteger(times) || times < 1 || times > 100) return { status: 400, value: { ok: false, error: 'times must be a whole count from 1 to 100' } };
  if (!Number.isInteger(bonusAt) || bonusAt < 0 || bonusAt > times) return { status: 400, value: { ok: false, error: 'bonusAt must be a free game of the series, or 0' } };
  const queue = freeArmed.get(body.uid) || [];
  queue.push({ times, bonusAt });
  freeArmed.set(body.uid, queue);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/holdspin', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  return { value: { bonus: bonuses.get(uid) || null, bonusSpins: bonusSpins.get(uid) || 0, free: frees.get(uid) || null } };
});

module.exports = {};
