'use strict';
// DeduzuRE (9708) and DerarAdido (9709), played on their own bundles' strips and pay tables (the pays of
// DeduzuREEachPayTableParameter / DerarAdido_PayTables at the seat's room; five lines: the three rows and
// two Vs; a stop position s shows the strip positions s + 1 ... s + 3).
//
//   POST /api/game/play (9708) "spinData": "reel" (with "attach", row-major: 1 on a cell whose coin carries
//        a pig-bank coin), "gameSpecial" (the character's level − 1), "extraOutPut" {"moneybox" {"status"
//        (the bank's level − 1), "win" (the bank prize, 0 without one), "winArr" (six prizes, the prize
//        among them)}}, "dfdcJpSignIndex" (the kinds the coin bonus reveals, 255 filler at its end),
//        "dfdcJpPrizeType" (the jackpot won, 1 to 4; 0 none), "dfdcWin" (its amount: the room's current
//        "dfdcJp" value of that kind, which then restarts from its base). The bank prize and the jackpot
//        are paid with the spin but kept out of "totalWin", the client books them.
//        By default a player's second spin wins the coin bonus (kinds [2, 1, 2, 3, 1, 2]: jackpot 2), the
//        third fills and opens the bank; every spin carries pig-bank coins on two reels.
//   POST /api/game/entry "lastRoll" (9708): {"gameSpecial", "extraOutPut" {"moneybox" {"status"}}}
//   GET  /api/game/jpList: besides the other games' entries, one "gameJp" entry per room for 9708 with
//        "dfdcJp" and "dfdcDefaultJp" (four values; room 5's grand jackpot lies above 2^31), and one
//        malformed entry (a text among its values) that the client skips
//   POST /api/game/play (9709): whole reels marked with Symbol_Expand (16) in "scheme" show one big symbol
//        (the same symbol on all their cells; the top cell of the second marked reel names it); "sp"
//        {"pos" (gold code per reel: 1 gold, 2 gold with a symbol change, 3 gold on strip 10), "win" (the gold win, paid with the spin,
//        kept out of "totalWin"), "show_index"}. By default a player's second spin shows the big reel over
//        reels 1 to 3, the third an x3 gold game on reels 1 to 3 (a gold win of GOLD_TIMES bets plus 5), the
//        fifth an x4 gold game on reels 0 to 3 (twice GOLD_TIMES bets plus 5), the sixth the all-gold game
//        on all five reels (three times GOLD_TIMES bets plus 5; reels 1 and 3 carry code 2, their window
//        symbols changed after the pay).
//   Free games: DeduzuRE's fourth spin and DerarAdido's fourth win FREE_TIMES free games (feature id 1 on
//        their entry, "randType" 1, "fgRemainder", "fgTotalTimes"); each free spin ("clientGameType" "fg",
//        no bet, no line wins) counts them down. DeduzuRE's free spins keep the character's and the bank's levels.
//
// Control paths (tests):
//   GET /__control/titles/pig_gold?uid=U   {"spins": {"9708", "9709"}, "booked": {"bank", "jackpot", "gold"},
//        "jpLists": the jackpot lists asked since the last spin that won a jackpot, "freeSpins" per game,
//        "lastRoll": DeduzuRE's last roll}

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { registerPath, handlerOf } = require('../api');
const { registerTitleGame } = require('./slot_machine');

const DEDUZURE = '9708';
const DERARADIDO = '9709';
const ROWS = 3;
const COLS = 5;
const LINES = [[0, 1, 2, 3, 4], [5, 6, 7, 8, 9], [10, 11, 12, 13, 14], [0, 6, 12, 8, 4], [10, 6, 2, 8, 14]]; // row-major
const SCHEME_START = 64;
const SCHEME_SCORE = 1;
const SCHEME_EXPAND = 16;
const GOLD_STRIP = 10;
const FILLER = 255;
const JP_ROOMS = 6;
const JP_BASE = [500, 1000, 5000, 20000];
const JP_SIGN = [2, 1, 2, 3, 1, 2];
const BANK_TIMES = [2, 5, 3, 8, 10, 4]; // bets: the bank's six prizes; the prize is the second
const GOLD_TIMES = 12;
const FREE_FEATURE = 1;
const FREE_TIMES = 3;
const DEDUZURE_FREE_SPIN = 4; // DeduzuRE's spin (counted from 1) that wins free games
const DERARADIDO_FREE_SPIN = 4; // DerarAdido's
const GOLD_SPINS = { 3: [0, 3, 1, 1, 0], 5: [1, 1, 1, 1, 0], 6: [1, 2, 1, 2, 1] }; // DerarAdido: x3, x4, all gold
const GOLD_WIN_BETS = { 3: 1, 5: 2, 6: 3 }; // the gold win: this many times GOLD_TIMES bets, plus 5

const players = new Map(); // uid -> {spins: {game: n}, booked, jpLists}
let jackpots = null; // room -> [values]
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    players.clear();
    jackpots = null;
  });
}

function playerOf(uid) {
  if (!players.has(uid)) players.set(uid, { spins: {}, booked: { bank: 0, jackpot: 0, gold: 0 }, jpLists: 0, lastRoll: null, freeLeft: {}, freeSpins: {} });
  return players.get(uid);
}

function bases(room) {
  return JP_BASE.map((v, k) => (room === 5 && k === 3 ? 3000000000 : v * (room + 1) * 100));
}

function jackpotTable() {
  if (!jackpots) {
    jackpots = [];
    for (let room = 0; room < JP_ROOMS; room += 1) jackpots.push(bases(room).map((v) => v + 1000));
  }
  return jackpots;
}

const machines = new Map();
function machineOf(name) {
  if (machines.has(name)) return machines.get(name);
  const file = path.join(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', `${name}.bundle`);
  const bundle = JSON.parse(fs.readFileSync(file, 'utf8'));
  const asset = (n) => (bundle.assets.find((a) => a.name === n) || {}).data || {};
  const numberOf = new Map((asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || []).map((r) => [r.Rank, Number(r.KeyString)]));
  const strips = (asset('SlotModule_SlotsMachineParameter')._SlotModule_MainGame_ReelRankInfos || []).map((reel) =>
    reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0),
  );
  const bets = (asset('SlotModule_PayTableParameter')._Bets || []).map((b) => b.SubBet);
  const tables = asset(name === 'DeduzuRE' ? 'DeduzuREEachPayTableParameter' : 'DerarAdido_PayTables')._PayTableMagnification || [];
  const pays = tables.map((t) => {
    const byNumber = new Map();
    for (const p of t.PayTableParameter) byNumber.set(numberOf.get(p._rank), [p._3magnification, p._4magnification, p._5magnification]);
    return byNumber;
  });
  const m = { strips, bets, pays, numberOf };
  machines.set(name, m);
  return m;
}

// The reel record of stops on the strips (per reel: its strip index), and its row-major window.
function reelAt(m, stops, stripOf = (c) => c) {
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  const window = new Array(ROWS * COLS);
  for (let c = 0; c < COLS; c += 1) {
    const strip = m.strips[stripOf(c)];
    const stop = stops[c] % strip.length;
    reel.start_pos.push(stop);
    reel.stop_pos.push(stop);
    reel.index.push(stripOf(c));
    reel.mode.push(0);
    reel.reel_length.push(strip.length);
    reel.symbol_top.push(strip[stop]);
    reel.symbol_bot.push(strip[(stop + ROWS + 1) % strip.length]);
    for (let r = 0; r < ROWS; r += 1) window[r * COLS + c] = strip[(stop + 1 + r) % strip.length];
  }
  return { reel, window };
}

function wins(m, room, window, betPerLine, wild) {
  const pays = m.pays[room] || m.pays[0] || new Map();
  const out = [];
  LINES.forEach((line, number) => {
    const symbols = line.map((p) => window[p]);
    const symbol = symbols.find((s) => s !== wild) ?? wild;
    let run = 0;
    while (run < symbols.length && (symbols[run] === symbol || symbols[run] === wild)) run += 1;
    const times = run >= 3 ? (pays.get(symbol) || [0, 0, 0])[run - 3] : 0;
    if (times > 0) out.push({ number, win: betPerLine * times, symbol, pos: line.slice(0, run), rank: symbols.slice(0, run) });
  });
  return out;
}

function entryOf(window, lines, betPerLine, sp = {}, scheme = null) {
  const s = scheme || window.map(() => SCHEME_START);
  for (const w of lines) for (const p of w.pos) s[p] |= SCHEME_SCORE;
  return { bet_lines: LINES.length, bet_per_line: betPerLine, id: 0, multi: 1, sp, scheme: s, symbol: window.slice(), prize: { line: lines, all_plate: { win: 0, pos: [], rank: [], type: 0 } } };
}

function randomStops(m) {
  return m.strips.slice(0, COLS).map((s) => Math.floor(Math.random() * s.length));
}

// A main spin that wins free games: the feature on its entry, the games left on the answer; a free spin
// ("clientGameType" "fg") counts them down.
function winFree(p, game, spinData, entry) {
  const pos = [0, 1, 2];
  entry.prize.feature = [{ id: FREE_FEATURE, times: FREE_TIMES, win: 0, pos, rank: pos.map((c) => entry.symbol[c]), game_no: 0 }];
  p.freeLeft[game] = FREE_TIMES;
  spinData.randType = 1;
  spinData.fgRemainder = FREE_TIMES;
  spinData.fgTotalTimes = FREE_TIMES;
}

function countFree(p, game, spinData) {
  const left = Math.max(0, (p.freeLeft[game] || 0) - 1);
  p.freeLeft[game] = left;
  p.freeSpins[game] = (p.freeSpins[game] || 0) + 1;
  spinData.randType = left > 0 ? 1 : 0;
  spinData.fgRemainder = left;
  spinData.fgTotalTimes = FREE_TIMES;
}

function isFree(ctx) {
  return Boolean(ctx.body && ctx.body.clientGameType === 'fg');
}

// ---- DeduzuRE ----

function playDeduzuRE(ctx, bet) {
  const uid = ctx.token.uid;
  const p = playerOf(uid);
  const free = isFree(ctx);
  const n = free ? 0 : (p.spins[DEDUZURE] || 0) + 1;
  if (!free) p.spins[DEDUZURE] = n;
  const room = Number(ctx.body.room) || 0;
  const m = machineOf('DeduzuRE');
  const betPerLine = bet / LINES.length;
  const { reel, window } = reelAt(m, randomStops(m));
  // free spins pay nothing here, so the return from the free game is the same every time
  const lines = free ? [] : wins(m, room, window, betPerLine, m.numberOf.get(16382));
  const total = lines.reduce((sum, w) => sum + w.win, 0);
  // pig-bank coins on reels 1 and 3 (the top row)
  reel.attach = window.map((s, h) => (h === 1 || h === 3 ? 1 : 0));
  reel.symbol = window.slice();
  reel.script = [entryOf(window, lines, betPerLine)];
  const kept = free && p.lastRoll ? p.lastRoll : null;
  const level = kept ? kept.extraOutPut.moneybox.status : Math.max(0, Math.min(3, n - 1));
  const special = kept ? kept.gameSpecial : Math.min(3, n);
  const spinData = { reel, randType: 0, totalWin: total, allTotalWin: total, gameSpecial: special, extraOutPut: { moneybox: { status: level, win: 0, winArr: [] } }, dfdcJpSignIndex: [], dfdcJpPrizeType: 0, dfdcWin: 0 };
  let featureWin = 0;
  if (n === 2) {
    const kind = 2;
    const table = jackpotTable();
    const won = table[room][kind - 1];
    table[room][kind - 1] = bases(room)[kind - 1]; // the won jackpot restarts from its base
    spinData.dfdcJpSignIndex = JP_SIGN.concat([FILLER, FILLER]);
    spinData.dfdcJpPrizeType = kind;
    spinData.dfdcWin = won;
    p.booked.jackpot += won;
    p.jpLists = 0;
    featureWin += won;
  } else if (n === 3) {
    const prizes = BANK_TIMES.map((t) => t * bet);
    spinData.extraOutPut.moneybox = { status: 3, win: prizes[1], winArr: prizes };
    p.booked.bank += prizes[1];
    featureWin += prizes[1];
  }
  if (n === DEDUZURE_FREE_SPIN) winFree(p, DEDUZURE, spinData, reel.script[0]);
  else if (free) countFree(p, DEDUZURE, spinData);
  p.lastRoll = { gameSpecial: spinData.gameSpecial, extraOutPut: { moneybox: { status: n === 3 ? 0 : level } } };
  // the other jackpots rise a little with every spin
  for (const values of jackpotTable()) for (let k = 0; k < values.length; k += 1) values[k] += 10;
  return { ...spinData, featureWin };
}

registerTitleGame(DEDUZURE, {
  bets: machineOf('DeduzuRE').bets,
  play: (ctx, bet) => {
    remember(ctx.state);
    return playDeduzuRE(ctx, bet);
  },
  lastRoll: (uid) => (players.has(uid) ? players.get(uid).lastRoll : undefined) || undefined,
  freeGames: true,
});

// ---- DerarAdido ----

function playDerarAdido(ctx, bet) {
  const uid = ctx.token.uid;
  const p = playerOf(uid);
  const free = isFree(ctx);
  const n = free ? 0 : (p.spins[DERARADIDO] || 0) + 1;
  if (!free) p.spins[DERARADIDO] = n;
  const room = Number(ctx.body.room) || 0;
  const m = machineOf('DerarAdido');
  const betPerLine = bet / LINES.length;
  const gold = GOLD_SPINS[n] || [0, 0, 0, 0, 0];
  let { reel, window } = reelAt(m, randomStops(m), (c) => (gold[c] === 3 ? GOLD_STRIP : c));
  let scheme = null;
  if (n === 2) {
    // the big symbol over reels 1 to 3: their nine cells show the top cell of reel 2
    const big = window[2];
    scheme = window.map(() => SCHEME_START);
    for (let r = 0; r < ROWS; r += 1)
      for (let c = 1; c <= 3; c += 1) {
        window[r * COLS + c] = big;
        scheme[r * COLS + c] |= SCHEME_EXPAND;
      }
  }
  const lines = free ? [] : wins(m, room, window, betPerLine, m.numberOf.get(16382));
  const total = lines.reduce((sum, w) => sum + w.win, 0);
  const sp = {};
  let featureWin = 0;
  if (GOLD_SPINS[n]) {
    const win = GOLD_TIMES * bet * GOLD_WIN_BETS[n] + 5;
    sp.pos = gold;
    sp.win = win;
    sp.show_index = gold.map((g) => (g > 0 ? 1 : 0));
    p.booked.gold += win;
    featureWin = win;
  }
  reel.attach = window.map(() => 0);
  reel.symbol = window.slice();
  reel.script = [entryOf(window, lines, betPerLine, sp, scheme)];
  const spinData = { reel, randType: 0, totalWin: total, allTotalWin: total + featureWin, featureWin };
  if (n === DERARADIDO_FREE_SPIN) winFree(p, DERARADIDO, spinData, reel.script[0]);
  else if (free) countFree(p, DERARADIDO, spinData);
  return spinData;
}

registerTitleGame(DERARADIDO, {
  bets: machineOf('DerarAdido').bets,
  play: (ctx, bet) => {
    remember(ctx.state);
    return playDerarAdido(ctx, bet);
  },
  lastRoll: () => undefined,
  freeGames: true,
});

// ---- the jackpot list ----

const baseJpList = handlerOf('/api/game/jpList');
registerPath('/api/game/jpList', async (ctx) => {
  remember(ctx.state);
  const base = baseJpList ? (await baseJpList(ctx)) || {} : {};
  const members = { ...(base.members || {}) };
  const jpList = Array.isArray(members.jpList) ? members.jpList.slice() : [];
  jackpotTable().forEach((values, room) => {
    jpList.push({ jpClass: 'gameJp', gameId: DEDUZURE, room, dfdcJp: values.slice(), dfdcDefaultJp: bases(room) });
  });
  jpList.push({ jpClass: 'gameJp', gameId: DEDUZURE, room: 9, dfdcJp: ['many'], dfdcDefaultJp: [1] });
  const uid = ctx.token && ctx.token.uid;
  if (uid && players.has(uid)) players.get(uid).jpLists += 1;
  members.jpList = jpList;
  return { ...base, members };
});

registerControl('GET', '/__control/titles/pig_gold', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const p = players.get(uid) || { spins: {}, booked: { bank: 0, jackpot: 0, gold: 0 }, jpLists: 0, freeSpins: {}, lastRoll: null };
  return { value: { spins: p.spins, booked: p.booked, jpLists: p.jpLists, freeSpins: p.freeSpins, lastRoll: p.lastRoll } };
});

module.exports = { playDeduzuRE, playDerarAdido, bases };
