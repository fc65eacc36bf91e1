'use strict';
// The slot machines of the stand-in: the entry to a numbered machine and the spins of the sample title
// 9001, played on the title's own reel strips so that the windows agree with what the client's reels walk.
//
//   POST /api/slotMac/entry   query "gameId", "room", "slotMacNumber" (default 1) or "group"; body
//                             {"reconnect"}: seats the player (the bearer's uid) at the machine; "data"
//                             holds "slotMac" {"gameId", "room", "number", "groupId", "jpDiamonds",
//                             "jpDiamondsBase"}, "gameEndPoint" (this stand-in's own base), "showFreeSpinBook"
//                             and "payTable" (its pay-table picture addresses on the static server: three
//                             pages for 9001, none for the other games). A game locked above
//                             the player's level (9002, level 30) answers "034" "034LV 30"
//   POST /api/game/play       query "type" "gameSpin", the game token, body {"gameId", "room",
//                             "slotMacNumber", "bet", ...}: one spin of the seated machine. Top-level members
//                             "spinData" {"reel", "randType", "totalWin", "allTotalWin", "exp"}, "playerData"
//                             {"gold", "chip", "lv", "lvExp", "lvNextExp", "vip", "vipExp", "diamond"} and
//                             "canDoubleGame", and the in-game activities' "activityList". The bet is
//                             taken from the profile's balances (chip first), the win added to its gold;
//                             "202.001" when the bet exceeds them. A body with "freeSpin" spends a spin of
//                             that free-spin entry (mail_freespin_social.js) instead: played at the entry's
//                             bet, nothing taken, "playerData" with "freeSpinSet". A request of another "type" only moves
//                             the activities on (activities_championships.js), unless another feature
//                             answers that type (registerPlayType: the mini-games' spins).
//
//                             Every answered spin also carries "marquee" and "realtimeMsg" (a line and a
//                             message for a win of 20 times the bet or more, else empty lists), and
//                             "playerData"."lvUpgrade" (the reward {"gold", "chip", "diamond"} of a level
//                             reached, one experience per spin; null otherwise)
//   POST /api/game/entry      query "type" "gameSpin", the game token (path of mini_games.js): "betList" (the
//                             room table's bets), "gameSetting" {"type"}, "mechInfo" (the lobby list's),
//                             "doubleGameInfo" and "lastRoll": the seat's last spin ({"randType", "fgRemainder",
//                             "bgRemainder", "fgTotalTimes", "bgTotalTimes", "allTotalWin", "bet", "symbolRecord"
//                             {"mg" {"symbol", "attach", "script"}}}) with its title's keys, null without either;
//                             kept until the seat is left
//   POST /api/slotMac/exit    query "gameId", "room", "slotMacNumber": frees the seat ("201.003" when the player
//                             does not sit there); the profile's "onlineStatus" is "lobby" again
//   POST /game.exit           body {"gameId"}: the player leaves the game (counted only)
//   POST /api/realtime/send   body {"data": [...]}: realtime messages of a spin, passed on by the client
// Other titles' machines (registerMachine) take the sample's strips and bets; their features may add
// keys to each played spin and to the entry's "lastRoll". While the player sits at a machine his profile
// says so: "onlineStatus" "<game>_<room>_<number>" and "playingSlotMac" {"gameId", "room", "number",
// "groupId"}.
//
// Titles on the sample machine's strips (registerGame): their machines seat players like the sample's, and
// each of their spins goes through the title's `before(ctx)` (an error {code, message}, or {free: true}:
// nothing is debited; {want}: the draw's wish, e.g. {win: true}, unless a test queued one) and `after(ctx, spinData, plan, bet)` (the title's keys and features added to the
// played spin); a title with `bonusStep(uid, body)` answers its bonus steps ("clientGameType" "bg", no
// bet taken) with {spinData, win} or {code, message}. Their spins are drawn by the sample's default rule,
// counted per game.
//
// Title games of other features (registerTitleGame(gameId, {bets, play(ctx, bet), lastRoll(uid),
// freeGames, noDebit(ctx)})) are seated the same way, their entry answers carry the title's "lastRoll" when
// it has one, and their spins (after the scripted answers and the debit; a "clientGameType" "bg" step of a
// bonus debits nothing, nor does a "clientGameType" "fg" free game of a title with `freeGames`, nor a spin
// for which the title's `noDebit` holds) are the title's play.
//
// A stop position s of a reel shows the strip positions s + 1, s + 2, s + 3 in the window, s above it and
// s + 4 below it (the strip is walked backwards, so the stop position is the last to enter at the top).
// Every cell's scheme carries 64 (the reel starts); the cells of a paying line also carry 1. A script
// entry's "prize" holds "line" (one {"number", "win", "symbol", "pos", "rank"} per paying pay line, "pos"
// row-major) and "all_plate" {"win", "pos", "rank", "type"} (type 0: no all-of-a-kind win). The first
// spin of a player at a game is drawn until its pay line 0 (the top row) pays, every third after it until it wins;
// the others are drawn at random.
//
// Control paths (tests):
//   POST /__control/game/play {"uid", "code", "message", "data", "spinData", "count"}: the next `count`
//        spins of that player are answered with the error `code` (its "data" as given, e.g.
//        {"onlineStatus": "lobby"}) or with `spinData` in place of a played one; nothing is debited then
//   POST /__control/game/balance {"uid", "gold", "chip", "diamond"}: sets the player's balances on the server only
//        (uid "*": the balances the next player's profile is made with)
//   POST /__control/game/answers {"uid", "answers": [{"lines", "lineWin", "entries", "allPlate": {"type", "win"}}]}:
//        the player's next spins (uid "*": any player's, after his own) are played (debit and win as
//        usual) on windows drawn to have exactly
//        `lines` paying lines (any number when left out), each paying `lineWin` when given, with `entries`
//        script entries (default 1; the later ones repeat the first one's window and prizes, as the steps
//        of one result) and the all-of-a-kind record {"type", "win"} on each entry (its "pos" every cell,
//        so every cell scores);
//        "jackpot" {"type" (1 the premium jackpot, 2 the game's), "win", "cells" (row-major)}: an attachment
//        jackpot, its type as the marker of those cells in "reel"."attach" (the cells scoring), "spinData"
//        "jpType" and "jpWin", the win paid with the spin's
//   POST /__control/game/lastRoll {"uid", "lastRoll"}: the player's next game entry answers this "lastRoll"
//   POST /__control/game/exit {"uid", "code", "message"}: the player's next exit is refused with that error
//   GET  /__control/game?uid=U   {"seat", "spins": [{"query", "body"}], "balance": {"gold", "chip"},
//        "lastSpin", "exits" (seats freed), "gameExits" (bodies of "game.exit"), "realtime" (messages sent)}

const fs = require('fs');
const path = require('path');
const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf, setNextBalances } = require('./profile');
const { countSpin } = require('./activities_championships');
const { spendFreeSpin } = require('./mail_freespin_social');
const { LOBBY_GAMES, mechInfoOf } = require('./lobby_games');
const { gameEndPointOf, ownBaseOf } = require('./game_end_point');

const SAMPLE_GAME = '9001';
// Games locked below a player level: their entry answers "034" with the level in the message.
// (9003 is the lobby's level-locked game, whose tile's overlay shows its level)
const LOCKED_GAMES = { 9002: 30, 9003: 20 };
const SAMPLE_BUNDLE = path.resolve(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', 'SampleMainGame.bundle');
const LINE_MULTIPLIERS = { 3: 2, 4: 5, 5: 20 }; // bet per line times this, by the length of the run
const SCHEME_START_ROLL = 64;
const SCHEME_SCORE = 1;

const seats = new Map(); // uid -> {gameId, room, number, groupId}
const GROUP_MACHINES = 5; // the machines of one group: 1-5, 6-10, ...
// Title games of other features (registerTitleGame): gameId -> {bets, play(ctx, bet) -> spinData,
// lastRoll(uid) -> the entry's "lastRoll" object or undefined}
const titleGames = new Map();
// game id of a title on the sample machine -> {before, after, bonusStep, lastRoll} (registerGame,
// registerMachine)
const games = new Map();
const playTypes = new Map(); // query "type" of "/api/game/play" -> handler of another feature
const scripted = new Map(); // uid -> [{code, message, data, spinData, count}]
const queued = new Map(); // uid -> [{lines, entries, allPlate}]
const drawn = new Map(); // `${uid}_${gameId}` -> spins drawn by the default rule
const spinLog = new Map(); // uid -> [{query, body}]
const lastSpins = new Map(); // uid -> the seat's last spin, as the game entry's "lastRoll" gives it
const exitRefusals = new Map(); // uid -> the error {code, message} the next exit answers
const exits = new Map(); // uid -> seats freed
const gameExits = new Map(); // uid -> bodies of "game.exit"
const scriptedLastRolls = new Map(); // uid -> the "lastRoll" the next game entry answers
const realtimeSent = new Map(); // uid -> realtime messages passed on ("/api/realtime/send")
const resetRegistered = new WeakSet();
const seatListeners = []; // fn(kind, ctx, seat): 'in' a player sits, 'out' leaves, 'win' wins big (onSeatChange)
let sample = null;

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    seats.clear();
    scripted.clear();
    queued.clear();
    drawn.clear();
    spinLog.clear();
    lastSpins.clear();
    exitRefusals.clear();
    exits.clear();
    gameExits.clear();
    scriptedLastRolls.clear();
    realtimeSent.clear();
  });
}

// A title bundle's assets by name (`asset`), the engine number of each symbol rank (`numberOf`), its
// main-game strips in engine numbers per reel (`strips`) and its bets (`bets`).
function bundleReels(bundlePath) {
  const bundle = JSON.parse(fs.readFileSync(bundlePath, 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  const ranks = asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || [];
  const numberOf = new Map(ranks.map((r) => [r.Rank, Number(r.KeyString)]));
  const strips = (asset('SlotModule_SlotsMachineParameter')._SlotModule_MainGame_ReelRankInfos || []).map((reel) =>
    reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0),
  );
  const bets = (asset('SlotModule_PayTableParameter')._Bets || []).map((b) => b.SubBet);
  return { asset, numberOf, strips, bets };
}

// The paying runs of the rows `firstRow` to `rows - 1` of a row-major window `columns` wide, each row a pay
// line: a run from the left of one symbol (the row's first that is no wild; wilds count) as long as a key of
// `pays` pays betPerLine × pays[run] × multiplier.
function rowRunWins(window, { columns, firstRow, rows, wild, pays }, betPerLine, multiplier = 1) {
  const wins = [];
  for (let r = firstRow; r < rows; r += 1) {
    const row = window.slice(r * columns, (r + 1) * columns);
    const paying = row.find((s) => s !== wild);
    const symbol = paying === undefined ? wild : paying;
    let run = 0;
    while (run < row.length && (row[run] === symbol || row[run] === wild)) run += 1;
    if (!pays[run]) continue;
    const pos = [];
    for (let c = 0; c < run; c += 1) pos.push(r * columns + c);
    wins.push({ number: r, win: betPerLine * pays[run] * multiplier, symbol, pos, rank: row.slice(0, run) });
  }
  return wins;
}

// The sample title's machine: its strips (engine numbers per reel), window size, bets, pay lines and the
// number of its wild symbol.
function sampleMachine() {
  if (sample) return sample;
  const { asset, strips, bets, numberOf } = bundleReels(SAMPLE_BUNDLE);
  const machine = asset('SlotModule_SlotsMachineParameter');
  const payTable = asset('SlotModule_PayTableParameter');
  sample = {
    strips,
    rows: machine._WindowRowCount,
    columns: machine._WindowColumnCount,
    bets,
    // the asset's pay lines run through reel-major cells (column × rows + row); the engine's are row-major
    lines: (payTable._PayLines || []).map((l) =>
      l.Position.map((q) => (q % machine._WindowRowCount) * machine._WindowColumnCount + Math.floor(q / machine._WindowRowCount)),
    ),
    wild: numberOf.get(16382),
  };
  return sample;
}

function seatKey(gameId, room, number) {
  return `${gameId}_${room}_${number}`;
}

function integerOf(value) {
  const n = typeof value === 'string' && /^-?\d+$/.test(value) ? Number(value) : value;
  return Number.isInteger(n) ? n : undefined;
}

registerPath('/api/slotMac/entry', (ctx) => enter(ctx, ctx.query));

// Seats the player at the machine of `query` ("gameId", "room", "slotMacNumber" or "group"); the seat held
// before is left. The entry's answer, or an error.
function enter(ctx, query) {
  remember(ctx.state);
  // a grouped game seats by its own rule, by number or by group
  const groupedGame = groupSeats.get(query.group ? String(query.group).split('_')[0] : String(query.gameId));
  const grouped = groupedGame ? groupedGame(ctx, query) : null;
  if (grouped && grouped.code) return grouped;
  const gameId = grouped ? grouped.gameId : query.group ? SAMPLE_GAME : query.gameId;
  const room = grouped ? grouped.room : query.group ? 0 : integerOf(query.room);
  const number = grouped ? grouped.number : query.slotMacNumber === undefined ? 1 : integerOf(query.slotMacNumber);
  const lockLevel = LOCKED_GAMES[gameId];
  if (lockLevel !== undefined && profileOf(ctx.state, ctx.token.uid).data.lv < lockLevel) {
    return { code: '034', message: `034LV ${lockLevel}` };
  }
  const title = titleGames.get(gameId);
  if (gameId !== SAMPLE_GAME && !title && !games.has(gameId)) return { code: '201.001', message: `no machines of the game ${gameId}` };
  const roomCount = title ? title.bets.length : sampleMachine().bets.length;
  if (room === undefined || room < 0 || room >= roomCount || number === undefined || number < 1) {
    return { code: '201.002', message: 'no such machine' };
  }
  // every seat stands in a machine group of GROUP_MACHINES neighbours, whose chat it shares
  const groupId = grouped ? grouped.groupId : query.group || `${gameId}_${room}_${Math.ceil(number / GROUP_MACHINES)}`;
  const seat = { gameId, room, number, groupId };
  const held = seats.get(ctx.token.uid);
  // another seat leaves the last spin of the one before behind
  const moved = !held || seatKey(held.gameId, held.room, held.number) !== seatKey(gameId, room, number);
  if (moved) lastSpins.delete(ctx.token.uid);
  seats.set(ctx.token.uid, seat);
  if (moved && held) seatListeners.forEach((fn) => fn('out', ctx, held));
  if (moved) seatListeners.forEach((fn) => fn('in', ctx, seat));
  const profile = profileOf(ctx.state, ctx.token.uid);
  profile.data.onlineStatus = seatKey(gameId, room, number);
  profile.data.onlineType = 'slot';
  profile.playingSlotMac = { gameId, room, number, groupId: seat.groupId };
  return {
    data: {
      slotMac: { gameId, room, number, groupId: seat.groupId, ...diamondsAt(seat, ctx.token.uid) },
      gameEndPoint: gameEndPointOf(ctx),
      showFreeSpinBook: false,
      payTable: payTableOf(ctx, gameId),
    },
  };
}

// The diamond jackpot of a machine as its entry answers it: {jpDiamonds, jpDiamondsBase} (none: 0 and 0).
let diamondSource = null;
function diamondsAt(seat, uid) {
  const own = diamondSource ? diamondSource(seat, uid) : null;
  return own || { jpDiamonds: 0, jpDiamondsBase: 0 };
}
// Lets another feature answer the machines' diamond jackpots: fn(seat, uid) -> {jpDiamonds, jpDiamondsBase} or null.
function registerDiamonds(fn) {
  diamondSource = fn;
}

// The pay-table pages of a game: pictures under "/paytable/<game>/" of the static server (this stand-in).
const PAY_TABLE_PAGES = { [SAMPLE_GAME]: ['page1.png', 'page2.png', 'page3.png'] };
function payTableOf(ctx, gameId) {
  const base = `${ownBaseOf(ctx)}/paytable/${gameId}/`;
  return (PAY_TABLE_PAGES[gameId] || []).map((page) => base + page);
}

// Frees the seat: the profile is in the lobby again and the machine's last spin is forgotten.
registerPath('/api/slotMac/exit', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  const refusal = exitRefusals.get(uid);
  if (refusal) {
    exitRefusals.delete(uid);
    return refusal;
  }
  const seat = seats.get(uid);
  const number = integerOf(ctx.query.slotMacNumber);
  const room = integerOf(ctx.query.room);
  if (!seat || seat.gameId !== ctx.query.gameId || seat.room !== room || seat.number !== number) {
    return { code: '201.003', message: 'the player does not sit at this machine' };
  }
  seats.delete(uid);
  lastSpins.delete(uid);
  seatListeners.forEach((fn) => fn('out', ctx, seat));
  exits.set(uid, (exits.get(uid) || 0) + 1);
  const profile = profileOf(ctx.state, uid);
  profile.data.onlineStatus = 'lobby';
  profile.playingSlotMac = null;
  return {};
});

// A spin's realtime messages passed on by the client: {"data": [...]}, kept for the control path.
registerPath('/api/realtime/send', (ctx) => {
  remember(ctx.state);
  if (!ctx.body || !Array.isArray(ctx.body.data)) return { code: '400', message: 'data must be a list' };
  const log = realtimeSent.get(ctx.token.uid) || [];
  log.push(...ctx.body.data);
  realtimeSent.set(ctx.token.uid, log);
  return {};
});

// The game the player leaves ("game.exit"): only counted.
registerPath('/game.exit', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  const log = gameExits.get(uid) || [];
  log.push(ctx.body);
  gameExits.set(uid, log);
  return {};
});

// The line wins of a row-major window of engine numbers.
function lineWins(window, betPerLine) {
  const { lines, wild } = sampleMachine();
  const wins = [];
  lines.forEach((positions, lineIndex) => {
    const symbols = positions.map((p) => window[p]);
    const paying = symbols.find((s) => s !== wild);
    const symbol = paying === undefined ? wild : paying;
    let run = 0;
    while (run < symbols.length && (symbols[run] === symbol || symbols[run] === wild)) run += 1;
    if (!LINE_MULTIPLIERS[run]) return;
    wins.push({
      number: lineIndex,
      win: betPerLine * LINE_MULTIPLIERS[run],
      symbol,
      pos: positions.slice(0, run),
      rank: symbols.slice(0, run),
    });
  });
  return wins;
}

// Draws of the sample machine's stops looked through for a wanted window before giving up.
const MAX_DRAWS = 20000;

// One spin of the sample machine on its strips. `want`: {lines} an exact number of paying lines, {line}
// that pay line among them, {win} at least one; {entries} script entries; {allPlate} the all-of-a-kind
// record of each entry.
function playSample(bet, want = {}) {
  const { lines } = sampleMachine();
  const betPerLine = bet / Math.max(1, lines.length);
  let spin = drawSample(betPerLine);
  for (let tries = 1; tries < MAX_DRAWS && !wanted(spin.wins, want); tries += 1) spin = drawSample(betPerLine);
  const { reel, window, wins } = spin;
  if (Number.isInteger(want.lineWin)) for (const w of wins) w.win = want.lineWin;
  const plate = want.allPlate
    ? { win: want.allPlate.win, pos: window.map((_, i) => i), rank: window.slice(), type: want.allPlate.type }
    : { win: 0, pos: [], rank: [], type: 0 };
  const scheme = window.map(() => SCHEME_START_ROLL);
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME_SCORE;
  if (plate.type > 0) for (const p of plate.pos) scheme[p] |= SCHEME_SCORE;
  const entries = Math.max(1, want.entries || 1);
  const entryWin = wins.reduce((sum, w) => sum + w.win, 0) + plate.win;
  // an attachment jackpot: its marker (the jackpot type) rides on its cells, which score
  const jackpot = want.jackpot || null;
  if (jackpot) for (const p of jackpot.cells) scheme[p] |= SCHEME_SCORE;
  const totalWin = entryWin * entries + (jackpot ? jackpot.win : 0);
  reel.symbol = window;
  reel.attach = window.map(() => 0);
  if (jackpot) for (const p of jackpot.cells) reel.attach[p] = jackpot.type;
  reel.script = [];
  for (let id = 0; id < entries; id += 1) {
    reel.script.push({
      bet_lines: lines.length,
      bet_per_line: betPerLine,
      id,
      multi: 1,
      sp: {},
      scheme: scheme.slice(),
      symbol: window.slice(),
      prize: { line: wins.map((w) => ({ ...w, pos: w.pos.slice(), rank: w.rank.slice() })), all_plate: plate },
    });
  }
  const spinData = { reel, randType: 0, totalWin, allTotalWin: totalWin, exp: 0 };
  if (jackpot) Object.assign(spinData, { jpType: jackpot.type, jpWin: jackpot.win });
  return spinData;
}

function wanted(wins, want) {
  if (Number.isInteger(want.lines)) return wins.length === want.lines;
  if (Number.isInteger(want.line)) return wins.some((w) => w.number === want.line);
  if (want.win) return wins.length > 0;
  return true;
}

// The reel record and the row-major window of the sample machine's reels stopped at `stops` on
// `strips` (one strip of engine numbers per reel), each started at `starts` (default: its stop).
function windowAt(strips, stops, starts = stops) {
  const { rows, columns } = sampleMachine();
  const window = new Array(rows * columns);
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  for (let c = 0; c < columns; c += 1) {
    const strip = strips[c];
    const length = strip.length;
    const stop = stops[c];
    reel.start_pos.push(starts[c]);
    reel.stop_pos.push(stop);
    reel.index.push(c);
    reel.mode.push(0);
    reel.reel_length.push(length);
    reel.symbol_top.push(strip[stop % length]);
    reel.symbol_bot.push(strip[(stop + rows + 1) % length]);
    for (let r = 0; r < rows; r += 1) window[r * columns + c] = strip[(stop + 1 + r) % length];
  }
  return { reel, window };
}

// One random draw of the stops, its window and its line wins.
function drawSample(betPerLine) {
  const { strips } = sampleMachine();
  const stops = strips.map((strip) => Math.floor(Math.random() * strip.length));
  const starts = strips.map((strip) => Math.floor(Math.random() * strip.length));
  const { reel, window } = windowAt(strips, stops, starts);
  return { reel, window, wins: lineWins(window, betPerLine) };
}

function playerData(profile) {
  const d = profile.data;
  return {
    gold: d.gold,
    chip: d.chip,
    lv: d.lv,
    lvExp: d.lvExp,
    lvNextExp: d.lvNextExp,
    vip: d.vip,
    vipExp: d.vipExp,
    diamond: d.diamond,
  };
}

function takeScripted(uid) {
  const queue = scripted.get(uid);
  if (!queue || queue.length === 0) return null;
  const next = queue[0];
  next.count -= 1;
  if (next.count <= 0) queue.shift();
  return next;
}

registerPath('/api/game/play', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  const log = spinLog.get(uid) || [];
  log.push({ query: ctx.query, body: ctx.body });
  if (log.length > 50) log.shift();
  spinLog.set(uid, log);

  // Spin types of other features (registerPlayType) are theirs to answer.
  const typed = playTypes.get(ctx.query.type);
  if (typed) return typed(ctx);
  // Requests that are no spin of a machine only move the activities on, as they did before machines.
  if (ctx.query.type !== 'gameSpin') {
    return { members: { activityList: countSpin(ctx.state, uid, ctx.body.gameId) } };
  }
  if (ctx.token.kind !== 'game') return { code: '403', message: 'the game server takes the game token' };
  const seat = seats.get(uid);
  const body = ctx.body;
  if (!seat || body.gameId !== seat.gameId || body.room !== seat.room || body.slotMacNumber !== seat.number) {
    return { code: '202.004', message: 'the player does not sit at this machine' };
  }
  const script = takeScripted(uid);
  if (script && script.code !== undefined) return { code: script.code, message: script.message || '', data: script.data || {} };

  const profile = profileOf(ctx.state, uid);
  if (script && script.spinData !== undefined) {
    return { members: { spinData: script.spinData, playerData: playerData(profile), canDoubleGame: false } };
  }
  const answered = (spinData, player, members, bet) => spinAnswer(ctx, seat, profile, spinData, player, members, bet);
  const title = titleGames.get(seat.gameId);
  const sampleTitle = games.get(body.gameId);
  const plan = (sampleTitle && sampleTitle.before && sampleTitle.before(ctx)) || {};
  if (plan.code) return { code: plan.code, message: plan.message || '' };
  // a title's own bonus steps ("clientGameType" "bg") take no bet
  if (sampleTitle && sampleTitle.bonusStep && body.clientGameType === 'bg') {
    const step = sampleTitle.bonusStep(uid, body);
    if (step.code) return step;
    profile.data.gold += step.win || 0;
    return answered(step.spinData, playerData(profile), { canDoubleGame: false }, body.bet);
  }
  const bets = (title ? title.bets : sampleMachine().bets)[seat.room] || [];
  const balance = profile.data;
  let bet = body.bet;
  let freeSpinSet;
  if (body.freeSpin && typeof body.freeSpin === 'object') {
    // A free spin plays at its entry's bet and takes nothing from the balances.
    const spent = spendFreeSpin(ctx.state, uid, body.freeSpin);
    if (spent.code) return spent;
    if (bets.length === 0) return { code: '400', message: 'no bets in this room' };
    bet = spent.bet === 'max' ? Math.max(...bets) : Math.min(...bets);
    freeSpinSet = spent.freeSpinSet;
  } else if (title && body.clientGameType === 'bg') {
    // a bonus game's step is paid for by the spin that won it
    if (typeof bet !== 'number' || !bets.includes(bet)) return { code: '400', message: 'not a bet of this room' };
  } else if (title && title.noDebit && title.noDebit(ctx)) {
    // a title's own free spins (a run of extra spins in its main game): played at the bet, nothing taken
    if (typeof bet !== 'number' || !bets.includes(bet)) return { code: '400', message: 'not a bet of this room' };
  } else if (title && title.freeGames && body.clientGameType === 'fg') {
    // a title's free game: played at the bet of the spin that won it, nothing taken
    if (typeof bet !== 'number' || !bets.includes(bet)) return { code: '400', message: 'not a bet of this room' };
  } else if (plan.free) {
    // a free game of a title: played at the bet of the spin that won it, nothing taken
    if (typeof bet !== 'number' || !bets.includes(bet)) return { code: '400', message: 'not a bet of this room' };
  } else {
    if (typeof bet !== 'number' || !bets.includes(bet)) return { code: '400', message: 'not a bet of this room' };
    if (bet > balance.chip + balance.gold) return { code: '202.001', message: 'not enough coins' };
    const fromChip = Math.min(balance.chip, bet);
    balance.chip -= fromChip;
    balance.gold -= bet - fromChip;
  }
  if (title) {
    const titleSpin = title.play(ctx, bet);
    if (titleSpin.code) return titleSpin;
    balance.gold += titleSpin.totalWin || 0;
    // a title's bonus rounds won with the spin are paid with it
    if (titleSpin.bg && Number.isFinite(titleSpin.bg.bgWin)) balance.gold += titleSpin.bg.bgWin;
    // a title's feature prizes that its client books itself, beside the spin's total: paid with the spin
    if (Number.isFinite(titleSpin.featureWin)) balance.gold += titleSpin.featureWin;
    delete titleSpin.featureWin;
    const player = playerData(profile);
    if (freeSpinSet) player.freeSpinSet = freeSpinSet;
    return answered(titleSpin, player, { canDoubleGame: false, activityList: countSpin(ctx.state, uid, body.gameId) }, bet);
  }
  // a title's plan may ask for the draw (its free games' {win: true}) unless a test queued one
  let want = takeQueued(uid) || plan.want;
  if (!want) {
    // the default draws: the first spin of a player wins on the top row, every third after it wins
    // counted per game, so that one title's spins leave another's draws alone
    const drawKey = `${uid}_${seat.gameId}`;
    const n = drawn.get(drawKey) || 0;
    drawn.set(drawKey, n + 1);
    if (n === 0) want = { line: 0 };
    else want = n % 3 === 0 ? { win: true } : {};
  }
  const spinData = playSample(bet, want);
  if (sampleTitle && sampleTitle.after) sampleTitle.after(ctx, spinData, plan, bet);
  // a title's own top-level members (the dart board's "pokeData"), which may credit the balance
  const extra = sampleTitle && sampleTitle.members ? sampleTitle.members(ctx, spinData, { uid, seat, state: ctx.state, bet }) : {};
  balance.gold += spinData.totalWin;
  const activityList = countSpin(ctx.state, uid, body.gameId);
  const player = playerData(profile);
  if (freeSpinSet) player.freeSpinSet = freeSpinSet;
  return answered(spinData, player, { canDoubleGame: false, activityList, ...extra }, bet);
});

// Experience of a spin, and the gold a level-up brings per level reached.
const EXP_PER_SPIN = 1;
const LEVEL_UP_GOLD = 5000;
// Wins from this many times the bet on are announced in the marquee and the realtime messages.
const ANNOUNCED_WIN_TIMES = 20;

// The played spin's answer: the player's experience (and a level-up with its reward), the marquee lines
// and realtime messages of a big win, and the seat's last spin kept for the game entry.
function spinAnswer(ctx, seat, profile, spinData, player, members, bet) {
  const d = profile.data;
  if (spinData && typeof spinData === 'object' && !spinData.exp) spinData.exp = EXP_PER_SPIN;
  d.lvExp += EXP_PER_SPIN;
  player.lvUpgrade = null;
  if (d.lvExp >= d.lvNextExp) {
    d.lvExp -= d.lvNextExp;
    d.lv += 1;
    d.lvNextExp = 100 * d.lv;
    d.gold += LEVEL_UP_GOLD * d.lv;
    player.lvUpgrade = { gold: LEVEL_UP_GOLD * d.lv, chip: 0, diamond: 0 };
  }
  Object.assign(player, { gold: d.gold, chip: d.chip, lv: d.lv, lvExp: d.lvExp, lvNextExp: d.lvNextExp });
  const win = spinData && Number.isFinite(spinData.allTotalWin) ? spinData.allTotalWin : 0;
  const announced = typeof bet === 'number' && bet > 0 && win >= ANNOUNCED_WIN_TIMES * bet;
  const marquee = announced ? [`${d.nickname} won ${win} on ${seat.gameId}`] : [];
  const realtimeMsg = announced ? [{ type: 'bigWin', uid: ctx.token.uid, gameId: seat.gameId, win }] : [];
  if (announced) seatListeners.forEach((fn) => fn('win', ctx, seat, { win, bet }));
  // a bonus step is part of the spin that won it
  if (ctx.body.clientGameType !== 'bg') keepLastSpin(ctx.token.uid, spinData, bet);
  return { members: { spinData, playerData: player, marquee, realtimeMsg, ...members } };
}

// The seat's last spin as the game entry hands it back: the spin type, the free-game and bonus-game
// counters, the totals, the bet and the main game's window, attachments and script.
function keepLastSpin(uid, spinData, bet) {
  if (!spinData || typeof spinData !== 'object') return;
  const reel = spinData.reel && typeof spinData.reel === 'object' ? spinData.reel : {};
  const number = (v) => (Number.isFinite(v) ? v : 0);
  const randType = { 0: 'mg', 1: 'fg', 2: 'bg' }[spinData.randType] || (typeof spinData.randType === 'string' ? spinData.randType : 'mg');
  lastSpins.set(uid, {
    randType,
    fgRemainder: number(spinData.fgRemainder),
    bgRemainder: number(spinData.bgRemainder),
    fgTotalTimes: number(spinData.fgTotalTimes),
    bgTotalTimes: number(spinData.bgTotalTimes),
    allTotalWin: number(spinData.allTotalWin),
    bet: number(bet),
    symbolRecord: { mg: { symbol: reel.symbol || [], attach: reel.attach || [], script: reel.script || [] } },
  });
}

registerControl('POST', '/__control/game/play', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (body.code === undefined && body.spinData === undefined) {
    return { status: 400, value: { ok: false, error: 'a scripted spin needs code or spinData' } };
  }
  const count = body.count === undefined ? 1 : body.count;
  if (!Number.isInteger(count) || count < 1) return { status: 400, value: { ok: false, error: 'count must be a positive integer' } };
  const entry = { count };
  if (body.code !== undefined) {
    entry.code = String(body.code);
    entry.message = body.message === undefined ? '' : String(body.message);
    entry.data = body.data !== null && typeof body.data === 'object' ? body.data : {};
  } else {
    entry.spinData = body.spinData;
  }
  const queue = scripted.get(body.uid) || [];
  queue.push(entry);
  scripted.set(body.uid, queue);
  return { value: { ok: true } };
});

// The player's own queued answers first, then those queued for any player (uid "*", as play scripts do).
function takeQueued(uid) {
  for (const key of [uid, '*']) {
    const queue = queued.get(key);
    if (queue && queue.length > 0) return queue.shift();
  }
  return null;
}

// One queued answer as the control path takes it, or an error text.
function parseAnswer(a) {
  if (a === null || typeof a !== 'object' || Array.isArray(a)) return 'an answer must be an object';
  const want = {};
  if (a.lines !== undefined) {
    if (!Number.isInteger(a.lines) || a.lines < 0 || a.lines > sampleMachine().lines.length) return 'bad lines';
    want.lines = a.lines;
  }
  if (a.lineWin !== undefined) {
    if (!Number.isInteger(a.lineWin) || a.lineWin < 0) return 'lineWin must be a whole number';
    want.lineWin = a.lineWin;
  }
  if (a.entries !== undefined) {
    if (!Number.isInteger(a.entries) || a.entries < 1 || a.entries > 10) return 'entries must be 1 to 10';
    want.entries = a.entries;
  }
  if (a.allPlate !== undefined) {
    const p = a.allPlate;
    if (p === null || typeof p !== 'object' || !Number.isInteger(p.type) || p.type < 0 || p.type > 255) return 'bad allPlate';
    if (!Number.isInteger(p.win) || p.win < 0) return 'bad allPlate win';
    want.allPlate = { type: p.type, win: p.win };
  }
  if (a.jackpot !== undefined) {
    const j = a.jackpot;
    const cellCount = sampleMachine().rows * sampleMachine().columns;
    if (j === null || typeof j !== 'object' || ![1, 2].includes(j.type)) return 'jackpot type must be 1 or 2';
    if (!Number.isInteger(j.win) || j.win <= 0) return 'bad jackpot win';
    if (!Array.isArray(j.cells) || j.cells.length === 0 || !j.cells.every((c) => Number.isInteger(c) && c >= 0 && c < cellCount)) {
      return 'jackpot cells must be window cells';
    }
    want.jackpot = { type: j.type, win: j.win, cells: j.cells.slice() };
  }
  return want;
}

registerControl('POST', '/__control/game/answers', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.answers) || body.answers.length === 0) {
    return { status: 400, value: { ok: false, error: 'answers must be a list' } };
  }
  const wants = [];
  for (const a of body.answers) {
    const want = parseAnswer(a);
    if (typeof want === 'string') return { status: 400, value: { ok: false, error: want } };
    wants.push(want);
  }
  const queue = queued.get(body.uid) || [];
  queue.push(...wants);
  queued.set(body.uid, queue);
  return { value: { ok: true, queued: queue.length } };
});

registerControl('POST', '/__control/game/balance', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  // uid "*": the balances of the next player whose profile is made (a play's guest)
  const balance = body.uid === '*' ? {} : profileOf(state, body.uid).data;
  for (const key of ['gold', 'chip', 'diamond']) {
    if (body[key] === undefined) continue;
    if (typeof body[key] !== 'number' || !(body[key] >= 0)) return { status: 400, value: { ok: false, error: `${key} must be a number` } };
    balance[key] = body[key];
  }
  if (body.uid === '*') setNextBalances(balance);
  return { value: { ok: true, gold: balance.gold, chip: balance.chip } };
});

registerControl('GET', '/__control/game', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const profile = profileOf(state, uid);
  return {
    value: {
      seat: seats.get(uid) || null,
      spins: spinLog.get(uid) || [],
      balance: { gold: profile.data.gold, chip: profile.data.chip },
      lastSpin: lastSpins.get(uid) || null,
      exits: exits.get(uid) || 0,
      gameExits: gameExits.get(uid) || [],
      realtime: realtimeSent.get(uid) || [],
    },
  };
});

registerControl('POST', '/__control/game/lastRoll', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (body.lastRoll === undefined) return { status: 400, value: { ok: false, error: 'lastRoll is missing' } };
  scriptedLastRolls.set(body.uid, body.lastRoll);
  return { value: { ok: true } };
});

registerControl('POST', '/__control/game/exit', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  exitRefusals.set(body.uid, { code: String(body.code || '201.005'), message: String(body.message || 'the seat cannot be left now') });
  return { value: { ok: true } };
});

// Lets another feature answer "/api/game/play" requests of its own query "type" (its mini-game spins).
function registerPlayType(type, handler) {
  playTypes.set(type, handler);
}

// Lets another feature seat players at the machines of its title games and answer their spins.
function registerTitleGame(gameId, game) {
  titleGames.set(String(gameId), game);
}

// Lets a title play on the sample machine under its own game id (see the head of this file).
function registerGame(gameId, handler) {
  games.set(String(gameId), handler);
}

// Opens machines of another title `gameId`, played on the sample machine's strips and bets. `decorate`
// (spinData, {uid, seat, state, bet}) may add the title's keys to each played spin (not to scripted ones);
// `lastRoll` ({uid, seat, state}) gives the members of the game entry's "lastRoll" for that title.
// `members` (ctx, spinData, {uid, seat, state, bet}) may add top-level members to each played spin's
// answer; `mechInfo` is the machine-group activity its game entry answers (or a function of the uid that
// gives it, or none).
function registerMachine(gameId, options = {}) {
  const { decorate, lastRoll, members, mechInfo } = options;
  registerGame(gameId, {
    after: decorate
      ? (ctx, spinData, plan, bet) => decorate(spinData, { uid: ctx.token.uid, seat: seats.get(ctx.token.uid), state: ctx.state, bet })
      : undefined,
    lastRoll,
    members,
    mechInfo,
  });
}

// Lets another feature follow the seats: fn(kind, ctx, seat) with kind 'in', 'out' or 'win' (a big win, with
// {win, bet} as a fourth argument).
function onSeatChange(fn) {
  seatListeners.push(fn);
}

// Lets a grouped game seat its entries and changes: a query of `gameId`, or whose "group"
// ("<gameId>_<room>_<number>") names it, goes to fn(ctx, query) -> {gameId, room, number, groupId} or an error.
const groupSeats = new Map();
function registerGroupSeats(gameId, fn) {
  groupSeats.set(String(gameId), fn);
}

// Every seated player: [[uid, {gameId, room, number, groupId}], ...].
function seatedPlayers() {
  return Array.from(seats.entries());
}

// The game entry of a slot machine ("/api/game/entry" type "gameSpin", answered through mini_games.js,
// which owns the path): the room's "betList", "gameSetting" {"type"} and the game's "mechInfo" as the lobby
// lists them, "doubleGameInfo", and "lastRoll": the seat's last spin with the keys its title adds, or none
// (a scripted one from the control path first).
function gameEntryAnswer(ctx) {
  remember(ctx.state);
  const uid = ctx.token.uid;
  const seat = seats.get(uid);
  if (!seat) return { code: '202.004', message: 'the player does not sit at a machine' };
  const game = games.get(seat.gameId);
  const title = titleGames.get(seat.gameId);
  const own = game && game.lastRoll ? game.lastRoll({ uid, seat, state: ctx.state }) : title ? title.lastRoll(uid) : undefined;
  const scripted = scriptedLastRolls.get(uid);
  scriptedLastRolls.delete(uid);
  const last = lastSpins.get(uid);
  let lastRoll = scripted !== undefined ? scripted : last || own ? { ...(last || {}), ...(own || {}) } : null;
  const listed = LOBBY_GAMES.find((g) => g.id === seat.gameId) || {};
  const members = {
    betList: (title ? title.bets : sampleMachine().bets).map((b) => b.slice()),
    gameSetting: { type: listed.type || 'normal' },
    doubleGameInfo: [],
    lastRoll,
  };
  const mechInfo = listed.id ? mechInfoOf(listed, uid) : null;
  if (mechInfo) members.mechInfo = mechInfo;
  else if (!listed.mechInfo && game && game.mechInfo) {
    // a title's activity may change with the time (a function gives it now, or none)
    const own = typeof game.mechInfo === 'function' ? game.mechInfo(uid) : game.mechInfo;
    if (own) members.mechInfo = own;
  }
  return { members };
}

// 9011 "SampleLocalGame" spins on the client's own local engine: its machines are seated here and never
// spun here.
registerMachine('9011');

// The reel record of `strips` (one per column) stopped at random, and its row-major window of `rows`
// rows: a stop s shows the strip positions s + 1 .. s + rows.
function drawStrips(strips, rows) {
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  const columns = strips.length;
  const window = new Array(rows * columns);
  strips.forEach((strip, c) => {
    const stop = Math.floor(Math.random() * strip.length);
    reel.start_pos.push(Math.floor(Math.random() * strip.length));
    reel.stop_pos.push(stop);
    reel.index.push(c);
    reel.mode.push(0);
    reel.reel_length.push(strip.length);
    reel.symbol_top.push(strip[stop % strip.length]);
    reel.symbol_bot.push(strip[(stop + rows + 1) % strip.length]);
    for (let r = 0; r < rows; r += 1) window[r * columns + c] = strip[(stop + 1 + r) % strip.length];
  });
  return { reel, window };
}

module.exports = {
  sampleMachine,
  playSample,
  registerPlayType,
  registerTitleGame,
  registerGame,
  registerMachine,
  registerDiamonds,
  gameEntryAnswer,
};
// the seats, for the machine hall
Object.assign(module.exports, { enter, onSeatChange, registerGroupSeats, seatedPlayers });
// the line wins of a row-major window of the sample machine, for titles that draw their own windows
module.exports.lineWins = lineWins;
module.exports.windowAt = windowAt;
module.exports.drawStrips = drawStrips;
// a title bundle's strips and bets, and the row pay lines of titles that pay whole rows
module.exports.bundleReels = bundleReels;
module.exports.rowRunWins = rowRunWins;
// the "playerData" of a player's answer, for play types of other features
module.exports.playerData = playerData;
