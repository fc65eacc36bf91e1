'use strict';
// The prize-row titles ZazIvurez (9301) and RIraVedaz (9302): spins on the sample machine's strips and
// bets, whose first script entry's "sp" carries the special prize row and the cell wins:
//   "special_prize_row": [game][bet index][cell] (game 0 the main game, 1 the free game; 30 bet rows;
//                        six cells, cell k < 5 above reel k); every value a cell index of the title's table
//   "scatter_score":     one win per reel, in reel order; 255 where the reel pays nothing
// A reel pays its cell when its column shows the scatter (engine number 11) and the cell is a bet cell.
// A free-game spin (body "clientGameType" "fg") costs nothing: it plays at the bet sent, which must be a
// bet of the room, and only its win is added to the balance.
//
// Control path (tests):
//   POST /__control/titles/choice_rows/answers {"gameId", "answers": [answer, ...]}: the next spins of
//        that game (any player) are answered in order, each debited and paid its win as a played spin. An
//        answer {"scatterReels": [reels], "scatterScore": [one per reel], "specialRow": [main row, free
//        row], "scheme": [row-major flags], "entries"} stops the sample strips so that the scatter shows
//        in the top row of exactly those reels; its entries (default 1) carry the row and the wins, the
//        later ones a window of wilds (engine number 10) where the scheme has a flag; its win is the sum
//        of the wins that are not 255. Any other object is taken as the "spinData" itself. An answer with
//        "freeTimes" n wins n free games: its last entry's "prize" carries the free-game feature (id 1,
//        "times" n, on the scatter cells of the reels asked for) and the answer "randType" 1,
//        "fgRemainder" and "fgTotalTimes" n.
// A free-game spin counts the player's free games left down: "randType" 1 while some are left (0 after
// the last), "fgRemainder" and "fgTotalTimes".
// While free games are left, the game entry's "lastRoll" holds the spin that won them under
// "symbolRecord"."mg" ("symbol", "attach", "script" with the feature), the last free spin's row under
// "reel"."script"[0]."sp" and its window under "symbolRecord"."fg"."symbol", and the ice standing on the
// free game's cells as "specialFixedWildPos" (row-major, 1 on a cell that a free spin's scheme marked
// with the fixed wild's flag 32): ZazIvurez's under "symbolRecord"."fg"."sp", RIraVedaz's under
// "symbolRecord"."sp". A client started again goes back into the free game with its ice and plays the
// games left.
//   DELETE /__control/titles/choice_rows/answers: drops every queued answer

const { registerControl } = require('../control');
const { playSample, registerTitleGame, sampleMachine } = require('./slot_machine');

const PRIZE_ROW_GAMES = ['9301', '9302'];
const SCATTER = 11;
const FILLER = 255;
const BET_ROWS = 30;
const MAIN_ROW = [0, 1, 2, 6, 3, 4]; // cell 3 a free-game cell
const FREE_ROW = [0, 6, 2, 7, 3, 8];
const MULTIPLES = [1, 2, 3, 5, 10, 20]; // the bet cells' numbers, as in the titles' tables
const BET_COUNT = 5;

const queues = new Map(); // game id -> [spinData]
const freeGames = new Map(); // "<game id>/<uid>" -> {left, total}: the free games a main spin won
const freeMains = new Map(); // "<game id>/<uid>" -> {symbol, attach, script}: the spin that won them
const freeIce = new Map(); // "<game id>/<uid>" -> row-major cells of the ice standing in the free game
const lastRolls = new Map(); // "<game id>/<uid>" -> the title's members of the entry's "lastRoll"
const SCHEME_FIXED_WILD = 32;
const FREE_FEATURE = 1;

// The row's sp of a drawn spin: a reel showing the scatter pays its cell of the game's row (the main row,
// or the free row in a free game) when that is a bet cell.
function prizeRowSp(window, bet, free = false) {
  const rows = 3;
  const columns = 5;
  const row = [MAIN_ROW, FREE_ROW];
  const special = row.map((r) => Array.from({ length: BET_ROWS }, () => r.slice()));
  const score = [];
  for (let c = 0; c < columns; c += 1) {
    let hit = false;
    for (let r = 0; r < rows; r += 1) if (window[r * columns + c] === SCATTER) hit = true;
    const cell = (free ? FREE_ROW : MAIN_ROW)[c];
    score.push(hit && cell <= BET_COUNT ? bet * MULTIPLES[cell] : FILLER);
  }
  return { special_prize_row: special, scatter_score: score };
}

const WILD = 10;

// A spin whose window shows the scatter in the top row of the reels asked for, and nowhere else.
function scriptedPrizeRow(answer, bet) {
  const { strips, rows, columns, lines } = sampleMachine();
  const wanted = new Set(answer.scatterReels || []);
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  const window = new Array(rows * columns);
  for (let c = 0; c < columns; c += 1) {
    const strip = strips[c];
    const length = strip.length;
    const at = strip.indexOf(SCATTER);
    // the stop position s shows s + 1 .. s + rows: the scatter at the top, or just past it
    const stop = wanted.has(c) ? (at - 1 + length) % length : (at + 1) % length;
    reel.start_pos.push(stop);
    reel.stop_pos.push(stop);
    reel.index.push(c);
    reel.mode.push(0);
    reel.reel_length.push(length);
    reel.symbol_top.push(strip[stop % length]);
    reel.symbol_bot.push(strip[(stop + rows + 1) % length]);
    for (let r = 0; r < rows; r += 1) window[r * columns + c] = strip[(stop + 1 + r) % length];
  }
  const rowsOf = answer.specialRow || [MAIN_ROW, FREE_ROW];
  const sp = {
    special_prize_row: rowsOf.map((r) => Array.from({ length: BET_ROWS }, () => r.slice())),
    scatter_score: (answer.scatterScore || []).slice(),
  };
  const scheme = Array.isArray(answer.scheme) ? answer.scheme.slice() : window.map(() => 64);
  const entries = Math.max(1, answer.entries || 1);
  const win = sp.scatter_score.reduce((sum, w) => sum + (w === FILLER ? 0 : w), 0);
  const times = Number.isInteger(answer.freeTimes) && answer.freeTimes > 0 ? answer.freeTimes : 0;
  reel.symbol = window;
  reel.attach = window.map(() => 0);
  reel.script = [];
  for (let id = 0; id < entries; id += 1) {
    const symbols = id === 0 ? window.slice() : window.map((s, p) => (scheme[p] & ~64 ? WILD : s));
    reel.script.push({
      bet_lines: lines.length,
      bet_per_line: bet / Math.max(1, lines.length),
      id,
      multi: 1,
      sp: JSON.parse(JSON.stringify(sp)),
      scheme: scheme.slice(),
      symbol: symbols,
      prize: { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } },
    });
  }
  const spinData = { reel, randType: 0, totalWin: win, allTotalWin: win, exp: 0 };
  if (times > 0) {
    // the free games on the top row's scatters of the reels asked for
    const pos = Array.from(wanted).sort((a, b) => a - b);
    reel.script[reel.script.length - 1].prize.feature = [
      { id: FREE_FEATURE, times, win: 0, pos, rank: pos.map((p) => window[p]), game_no: 0 },
    ];
    Object.assign(spinData, { randType: 1, fgRemainder: times, fgTotalTimes: times });
  }
  return spinData;
}

const resetRegistered = new WeakSet();
function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  // a reset leaves no answer queued by the test before (one that ended early leaves some unplayed)
  state.onReset(() => {
    queues.clear();
    freeGames.clear();
    freeMains.clear();
    freeIce.clear();
    lastRolls.clear();
  });
}

// The free-game counts of a spin: a main spin that won free games starts them, a free spin takes one.
function countFreeGames(key, spinData, free) {
  if (free) {
    const held = freeGames.get(key) || { left: 0, total: 0 };
    const left = Math.max(0, held.left - 1);
    if (left > 0) freeGames.set(key, { left, total: held.total });
    else freeGames.delete(key);
    Object.assign(spinData, { randType: left > 0 ? 1 : 0, fgRemainder: left, fgTotalTimes: held.total });
  } else if (spinData.fgRemainder > 0) {
    freeGames.set(key, { left: spinData.fgRemainder, total: spinData.fgTotalTimes || spinData.fgRemainder });
  } else {
    freeGames.delete(key);
  }
  return spinData;
}

// A drawn free spin holds a second entry, the window after its wild features (the same: it marks no
// cell for them), which pays nothing more.
function playPrizeRow(gameId, bet, free) {
  const queue = queues.get(gameId);
  if (queue && queue.length > 0) {
    const next = queue.shift();
    return next.reel ? next : scriptedPrizeRow(next, bet);
  }
  const spinData = playSample(bet, {});
  const sp = prizeRowSp(spinData.reel.symbol, bet, free);
  const won = sp.scatter_score.reduce((sum, w) => sum + (w === FILLER ? 0 : w), 0);
  const script = spinData.reel.script;
  if (free && script.length === 1) {
    const after = JSON.parse(JSON.stringify(script[0]));
    script.push({ ...after, id: 1, prize: { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } } });
  }
  for (const entry of script) entry.sp = JSON.parse(JSON.stringify(sp));
  spinData.totalWin += won;
  spinData.allTotalWin += won;
  return spinData;
}

// The title's members of the entry's "lastRoll" after a spin: while free games are left, the spin that
// won them, the last free spin's row and window, and the standing ice; none once they are played.
function keepPrizeRowRoll(id, key, spinData, free) {
  const reel = spinData && spinData.reel && typeof spinData.reel === 'object' ? spinData.reel : {};
  const script = Array.isArray(reel.script) ? reel.script : [];
  const shown = { symbol: (reel.symbol || []).slice(), attach: (reel.attach || []).slice() };
  if (!free) {
    freeIce.delete(key);
    if (spinData.fgRemainder > 0) freeMains.set(key, JSON.parse(JSON.stringify({ ...shown, script })));
    else freeMains.delete(key);
  } else {
    const ice = freeIce.get(key) || new Set();
    for (const entry of script)
      (Array.isArray(entry.scheme) ? entry.scheme : []).forEach((flags, p) => {
        if (flags & SCHEME_FIXED_WILD) ice.add(p);
      });
    freeIce.set(key, ice);
  }
  if (!(spinData.fgRemainder > 0) || !freeMains.has(key)) {
    freeMains.delete(key);
    freeIce.delete(key);
    lastRolls.delete(key);
    return;
  }
  const ice = freeIce.get(key) || new Set();
  const specialFixedWildPos = shown.symbol.map((_, p) => (ice.has(p) ? 1 : 0));
  const record = { mg: JSON.parse(JSON.stringify(freeMains.get(key))), fg: { symbol: shown.symbol } };
  if (id === '9301') record.fg.sp = { specialFixedWildPos };
  else record.sp = { specialFixedWildPos };
  const first = script[0] && script[0].sp ? script[0].sp : {};
  lastRolls.set(key, { reel: { script: [{ sp: JSON.parse(JSON.stringify(first)) }] }, symbolRecord: record });
}

for (const id of PRIZE_ROW_GAMES) {
  registerTitleGame(id, {
    bets: sampleMachine().bets,
    play: (ctx, bet) => {
      remember(ctx.state);
      const free = Boolean(ctx.body && ctx.body.clientGameType === 'fg');
      const key = `${id}/${ctx.token.uid}`;
      const spinData = countFreeGames(key, playPrizeRow(id, bet, free), free);
      keepPrizeRowRoll(id, key, spinData, free);
      return spinData;
    },
    lastRoll: (uid) => lastRolls.get(`${id}/${uid}`),
    freeGames: true,
  });
}

registerControl('POST', '/__control/titles/choice_rows/answers', (body, { state }) => {
  remember(state);
  if (!PRIZE_ROW_GAMES.includes(String(body.gameId))) return { status: 400, value: { ok: false, error: 'not a prize-row game' } };
  if (!Array.isArray(body.answers) || body.answers.some((a) => a === null || typeof a !== 'object')) {
    return { status: 400, value: { ok: false, error: 'answers must be spinData objects' } };
  }
  const queue = queues.get(String(body.gameId)) || [];
  for (const a of body.answers) {
    if (a.reel && typeof a.totalWin !== 'number') a.totalWin = 0;
    queue.push(a);
  }
  queues.set(String(body.gameId), queue);
  return { value: { ok: true } };
});

registerControl('DELETE', '/__control/titles/choice_rows/answers', () => {
  queues.clear();
  freeGames.clear();
  freeMains.clear();
  freeIce.clear();
  lastRolls.clear();
  return { value: { ok: true } };
});

module.exports = { prizeRowSp };
