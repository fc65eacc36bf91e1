'use strict';
// The fish tables: the entry request of the lobby and the seat events of the socket channel.
//
// HTTP (the API frame):
// - "/api/fishTable/entry" and "/api/slotMac/changeFishMac", query "gameId" (text) and "room" (0 to 5),
//   body {"reconnect"}: reserves a seat of a table of that game and room (tables of four seats; a player
//   who holds a seat there keeps it) and answers {"gameEndPoint": this stand-in's socket base,
//   "fishTable": {"id", "room", "gameId", "tableId", "seatNumber", "tableRatio"}, "payTable": []}.
//   Rooms 4 and 5 need a level the stand-in's players never have: code "034" with a level text.
//
// Socket (answers are envelopes {"code", "data"} or {"code", "message"}; seat numbers count from 1):
// - "seat_entry" {"gameId", "tableId", "room", "nickname", "seatNumber", "playerId", "glixToken"}: the
//   bearer must be the connection's player and hold a seat of that table, which shows the player's profile
//   nickname and avatar. Answers "seat_entry_result"
//   {"tableId", "seatNumber"}, then "table_entry" {"extra" {"bets", "isGoldLimited"}, "me" {"seatNumber",
//   "tableId", "exchangeCoins", "betWeights"}, "playerList": every seated player}; the other seats get
//   "player_entry" {"playerInfo"}. A refused entry answers "seat_entry_result" with code "1014.001".
// - "seat_exit" {"tableId", "seatNumber", "glixToken"} frees the seat, a closed connection leaves it held
//   for the player's return; either way the other seats get "player_interrupt" {"tableId", "seatNumber",
//   "bulletList": []}.
// - "exc_fishCoins" {"tableId", "seatNumber", "nickname", "type" ("gold" or "chip"), "fishCoins" (decimal
//   text), "glixToken"}: adds the fish coins to the seat; every seat of the table gets
//   "exc_fishCoins_result" {"tableId", "seatNumber", "nickname", "remainFishCoins"}.
// - "switch_mode", "set_weights", "unlock": accepted from a seated player (lock status and weight noted).
// - "notification" {"tableId", "gameToken", "message"}: from a seated player only, relayed to the other
//   seats of its table as "notification" {"code": 200, "data": {"tableId", "message"}}, the message's
//   "seatNumber" set to the sender's seat whatever it said; the sender's game token is not handed on.
//
// - Path director data: after "table_entry" the seat gets "director_init", and every seat of a table
//   gets "director_update" whenever the table's schedule starts a new script (every SCRIPT_EVERY_MS):
//   {"currentScenario" {"config": "NORMAL", "bgKey"}, "scripts" {id: {"directorId", "type", "name",
//   "startSec", "endSec", "currentSec", "startTs", "endTs" (server Unix seconds), "fishList" {key: {"id",
//   "name", "type", "size", "status", "order", "exitTs", "growthMulti", "fishStage", "display",
//   "fishJp"}}}}}; the initial data holds every script still running, without the fish already caught,
//   so that a late joiner places the same fish where the others see them.
// - "fire" {"tableId", "seatNumber", "nickname", "fortAngle", "isLockTarget", "weaponType"} from a seated
//   player: the seat's bet is taken from its fish coins and a bullet is put on the table; every seat
//   gets "fire_result" {"seatNumber", "weaponType": "0", "bulletId", "isLockTarget", "playerBulletCount",
//   "remainFishCoins", "fortAngle"}. Refused to the shooter with "5510.002" (not enough fish coins) or
//   "5510.004" (15 bullets on the table), {"code", "message", "data" {"seatNumber"}}.
// - "catch_fish" {"tableId", "seatNumber", "nickname", "bulletId", "weaponType", "weaponIndex",
//   "fishList" [{"scriptId", "fishId", "specType"}]} from the bullet's shooter: the bullet leaves the
//   table and the stand-in decides the catch: every live fish of the list dies and pays the bullet's bet
//   times its type's multiplier. Every seat gets "catch_fish_result" {"seatNumber", "weaponType",
//   "playerBulletCount", "bulletId", "spinId", "uk", "totalWinFishCoins", "remainFishCoins", "fishList"
//   [{"id", "status", "fishStage", "growthMulti", "fishJp", "featureResults" [{"name", "actType",
//   "specId", "fishCoins", "multi"}]}]}. A bullet that is not the seat's own, or caught already, is
//   ignored; any "debug" block of the request is ignored.
//
// Tests script other answers (error envelopes such as "419") with POST /__control/sockets/emit.

const { registerPath } = require('../api');
const sockets = require('../socketio');
const { profileOf } = require('./profile');
const { gameEndPointOf } = require('./game_end_point');

const SEATS = 4;
const LOCKED_ROOM = 4;
const TABLE_RATIO = 100;
const START_FISH_COINS = 1000;
const MAX_BULLETS = 15;
const SCRIPT_EVERY_MS = 10 * 1000;
const SCRIPT_SECONDS = 20;
// The fish types of the scripts and what each pays per bet.
const FISH_TYPES = [
  { type: 'Fish01', size: 'S', multi: 2 },
  { type: 'Fish02', size: 'M', multi: 5 },
  { type: 'Fish03', size: 'L', multi: 10 },
];
const PATHS = ['1', '2'];
const FISH_PER_SCRIPT = 3;
const MAX_CATCH_ENTRIES = 30;
const BETS = [1, 2, 5, 10, 20, 50];

let nextTableId = 1001;
const tables = new Map(); // tableId -> { id, tableId, gameId, room, seats: [seat or null] }
const holders = new Map(); // uid -> { tableId, seatNumber }
let resetHooked = false;

function hookReset(state) {
  if (resetHooked || !state || typeof state.onReset !== 'function') return;
  resetHooked = true;
  state.onReset(() => {
    for (const table of tables.values()) stopSchedule(table);
    tables.clear();
    holders.clear();
  });
}

function newSeat(uid) {
  return {
    uid,
    nickname: '',
    avatar: '',
    fishCoins: START_FISH_COINS,
    betLevel: 0,
    bet: BETS[0],
    betWeights: 1,
    lockStatus: '0',
    weaponList: [],
    bullets: new Map(), // bulletId -> the bet it carries
    nextBullet: 1,
    session: null, // the connection seated there; null while only reserved
  };
}

// A seat of a table of the game and room for `uid`: the one held already, else the first free one.
function reserve(uid, gameId, room) {
  const held = holders.get(uid);
  if (held) {
    const table = tables.get(held.tableId);
    if (table && table.gameId === gameId && table.room === room) return { table, seatNumber: held.seatNumber };
    release(uid, false);
  }
  let table = [...tables.values()].find((t) => t.gameId === gameId && t.room === room && t.seats.includes(null));
  if (!table) {
    const tableId = String(nextTableId);
    nextTableId += 1;
    table = { id: `fish_${tableId}`, tableId, gameId, room, seats: new Array(SEATS).fill(null), scripts: new Map(), nextScript: 1, timer: null };
    tables.set(tableId, table);
    startSchedule(table);
  }
  const index = table.seats.indexOf(null);
  table.seats[index] = newSeat(uid);
  holders.set(uid, { tableId: table.tableId, seatNumber: index + 1 });
  return { table, seatNumber: index + 1 };
}

function playerInfo(table, seatNumber) {
  const seat = table.seats[seatNumber - 1];
  return {
    seatNumber,
    tableId: table.tableId,
    uid: seat.uid,
    nickname: seat.nickname,
    avatar: seat.avatar,
    fishCoins: seat.fishCoins,
    betLevel: seat.betLevel,
    bet: seat.bet,
    betWeights: seat.betWeights,
    lockStatus: seat.lockStatus,
    weaponList: seat.weaponList,
  };
}

function seatedOthers(table, except) {
  return table.seats.filter((seat) => seat && seat.session && seat.session !== except);
}

function send(session, name, value) {
  if (session) session.emit('/', name, value);
}

// Frees the seat that `uid` holds; with `tell`, the other seated players hear of it.
function release(uid, tell) {
  const held = holders.get(uid);
  if (!held) return;
  holders.delete(uid);
  const table = tables.get(held.tableId);
  if (!table) return;
  const seat = table.seats[held.seatNumber - 1];
  table.seats[held.seatNumber - 1] = null;
  if (tell && seat && seat.session) {
    const data = { tableId: table.tableId, seatNumber: held.seatNumber, bulletList: [] };
    for (const other of seatedOthers(table, seat.session)) send(other.session, 'player_interrupt', { code: '200', data });
  }
  if (table.seats.every((s) => s === null)) {
    stopSchedule(table);
    tables.delete(table.tableId);
  }
}

// ---- the paths ----

const nowSeconds = () => Date.now() / 1000;

function newScript(table) {
  const number = table.nextScript;
  table.nextScript += 1;
  const id = `${table.tableId}_s${number}`;
  const startTs = nowSeconds();
  const fishList = {};
  for (let order = 0; order < FISH_PER_SCRIPT; order += 1) {
    const kind = FISH_TYPES[(number + order) % FISH_TYPES.length];
    const fishId = `${id}_f${order}`;
    fishList[String(order)] = {
      id: fishId, name: kind.type, type: kind.type, size: kind.size, status: 'active', order,
      exitTs: Math.floor(startTs + SCRIPT_SECONDS), growthMulti: 0, fishStage: 0, display: '', fishJp: 0,
    };
  }
  const script = {
    directorId: PATHS[number % PATHS.length], type: '1', name: `script ${number}`, startSec: 0, endSec: SCRIPT_SECONDS,
    currentSec: 0, startTs, endTs: startTs + SCRIPT_SECONDS, fishList,
  };
  table.scripts.set(id, script);
  return id;
}

// The scripts still running, without their dead fish.
function liveScripts(table, only) {
  const now = nowSeconds();
  const scripts = {};
  for (const [id, script] of table.scripts) {
    if (script.endTs <= now) {
      table.scripts.delete(id);
      continue;
    }
    if (only && id !== only) continue;
    const fishList = {};
    for (const [key, fish] of Object.entries(script.fishList)) if (fish.status === 'active') fishList[key] = fish;
    scripts[id] = { ...script, fishList };
  }
  return scripts;
}

function directorData(table, only) {
  return { currentScenario: { config: 'NORMAL', comment: '', bgKey: 'bg01' }, scripts: liveScripts(table, only) };
}

function startSchedule(table) {
  newScript(table);
  table.timer = setInterval(() => {
    const id = newScript(table);
    const data = directorData(table, id);
    for (const seat of table.seats) if (seat && seat.session) send(seat.session, 'director_update', { code: '200', data });
  }, SCRIPT_EVERY_MS);
  if (typeof table.timer.unref === 'function') table.timer.unref();
}

function stopSchedule(table) {
  if (table.timer) clearInterval(table.timer);
  table.timer = null;
}

function findFish(table, fishId) {
  for (const script of table.scripts.values())
    for (const fish of Object.values(script.fishList)) if (fish.id === fishId) return { script, fish };
  return null;
}

// ---- the entry request ----

function entry(ctx) {
  hookReset(ctx.state);
  const gameId = typeof ctx.query.gameId === 'string' ? ctx.query.gameId : '';
  const room = /^\d$/.test(ctx.query.room || '') ? Number(ctx.query.room) : -1;
  if (!/^\d{1,9}$/.test(gameId) || room < 0 || room > 5) return { code: '003.001', message: 'no such game or room' };
  if (room >= LOCKED_ROOM) return { code: '034', message: '034 LV 20' };
  const { table, seatNumber } = reserve(ctx.token.uid, gameId, room);
  return {
    data: {
      gameEndPoint: gameEndPointOf(ctx),
      fishTable: { id: table.id, room, gameId, tableId: table.tableId, seatNumber, tableRatio: TABLE_RATIO },
      payTable: [],
    },
  };
}

registerPath('/api/fishTable/entry', entry);
registerPath('/api/slotMac/changeFishMac', entry);

// ---- the seat events ----

// The player of a "glixToken" ("Bearer <token>") when it is the connection's own player, else ''.
function bearerPlayer(ctx) {
  const text = ctx.data && typeof ctx.data.glixToken === 'string' ? ctx.data.glixToken : '';
  const match = /^Bearer (\S+)$/.exec(text);
  const state = ctx.session.state;
  const entryOf = match && state && state.tokens ? state.tokens.verify(match[1]) : null;
  return entryOf && entryOf.uid === ctx.session.uid ? entryOf.uid : '';
}

// The table and seat where this connection sits, or null.
function seatOf(session) {
  const held = holders.get(session.uid);
  if (!held) return null;
  const table = tables.get(held.tableId);
  const seat = table ? table.seats[held.seatNumber - 1] : null;
  if (!seat || seat.session !== session) return null;
  return { table, seat, seatNumber: held.seatNumber };
}

sockets.onEvent('seat_entry', (ctx) => {
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  const uid = bearerPlayer(ctx);
  const held = uid ? holders.get(uid) : null;
  const table = held ? tables.get(held.tableId) : null;
  if (!table || String(data.tableId) !== table.tableId) {
    ctx.emit('seat_entry_result', { code: '1014.001', message: 'no seat of this table is held' });
    return;
  }
  const seatNumber = held.seatNumber;
  const seat = table.seats[seatNumber - 1];
  const rejoin = seat.session === ctx.session;
  seat.session = ctx.session;
  // The seat shows the player's profile, not what the client says of itself.
  const profile = ctx.session.state ? profileOf(ctx.session.state, uid).data : {};
  seat.nickname = typeof profile.nickname === 'string' ? profile.nickname : '';
  seat.avatar = typeof profile.avatar === 'string' ? profile.avatar : '';
  ctx.emit('seat_entry_result', { code: '200', data: { tableId: table.tableId, seatNumber } });
  const playerList = table.seats.map((s, i) => (s && s.session ? playerInfo(table, i + 1) : null)).filter(Boolean);
  ctx.emit('table_entry', {
    code: '200',
    data: {
      extra: { bets: BETS, isGoldLimited: false },
      me: { seatNumber, tableId: table.tableId, exchangeCoins: seat.fishCoins <= 0, betWeights: seat.betWeights },
      playerList,
    },
  });
  ctx.emit('director_init', { code: '200', data: directorData(table) });
  if (rejoin) return;
  const info = playerInfo(table, seatNumber);
  for (const other of seatedOthers(table, ctx.session)) send(other.session, 'player_entry', { code: '200', data: { playerInfo: info } });
});

sockets.onEvent('seat_exit', (ctx) => {
  const here = seatOf(ctx.session);
  if (!here || !bearerPlayer(ctx)) return;
  release(ctx.session.uid, true);
});

// A lost connection leaves the table for the others; the seat stays held, so that the player sits down
// again with "seat_entry" once reconnected.
sockets.onLeave((session) => {
  const here = seatOf(session);
  if (!here) return;
  here.seat.session = null;
  const data = { tableId: here.table.tableId, seatNumber: here.seatNumber, bulletList: [] };
  for (const other of seatedOthers(here.table, session)) send(other.session, 'player_interrupt', { code: '200', data });
});

sockets.onEvent('exc_fishCoins', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || !bearerPlayer(ctx)) return;
  const amount = typeof data.fishCoins === 'string' && /^\d{1,15}$/.test(data.fishCoins) ? Number(data.fishCoins) : 0;
  if (amount <= 0 || (data.type !== 'gold' && data.type !== 'chip')) {
    ctx.emit('exc_fishCoins_result', { code: '5510.001', message: 'nothing to exchange' });
    return;
  }
  here.seat.fishCoins += amount;
  const result = {
    code: '200',
    data: { tableId: here.table.tableId, seatNumber: here.seatNumber, nickname: here.seat.nickname, remainFishCoins: here.seat.fishCoins },
  };
  for (const seat of here.table.seats) if (seat && seat.session) send(seat.session, 'exc_fishCoins_result', result);
});

// ---- shooting ----

function toEverySeat(table, name, value) {
  for (const seat of table.seats) if (seat && seat.session) send(seat.session, name, value);
}

sockets.onEvent('fire', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || String(data.tableId) !== here.table.tableId || data.seatNumber !== here.seatNumber) return;
  const { table, seat, seatNumber } = here;
  const refuse = (code, message) => ctx.emit('fire_result', { code, message, data: { seatNumber } });
  if (data.weaponType !== undefined && data.weaponType !== '0') return refuse('5510.003', 'no such weapon');
  if (seat.fishCoins < seat.bet) return refuse('5510.002', 'not enough fish coins');
  if (seat.bullets.size >= MAX_BULLETS) return refuse('5510.004', 'too many bullets');
  const angle = Number(data.fortAngle);
  const bulletId = `${table.tableId}_${seatNumber}_${seat.nextBullet}`;
  seat.nextBullet += 1;
  seat.fishCoins -= seat.bet;
  seat.bullets.set(bulletId, seat.bet);
  toEverySeat(table, 'fire_result', {
    code: '200',
    data: {
      tableId: table.tableId, nickname: seat.nickname, seatNumber, weaponType: '0', bulletId, isLockTarget: false,
      playerBulletCount: seat.bullets.size, remainFishCoins: seat.fishCoins, betLevel: seat.betLevel,
      fortAngle: Number.isFinite(angle) ? Math.round(angle) % 360 : 0,
    },
  });
});

sockets.onEvent('catch_fish', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || String(data.tableId) !== here.table.tableId || data.seatNumber !== here.seatNumber) return;
  const { table, seat, seatNumber } = here;
  const bulletId = typeof data.bulletId === 'string' ? data.bulletId : '';
  if (!seat.bullets.has(bulletId)) return;
  const bet = seat.bullets.get(bulletId);
  seat.bullets.delete(bulletId);
  const entries = Array.isArray(data.fishList) ? data.fishList.slice(0, MAX_CATCH_ENTRIES) : [];
  const fishList = [];
  let total = 0;
  const seen = new Set();
  for (const entry of entries) {
    const fishId = entry && typeof entry.fishId === 'string' ? entry.fishId : '';
    if (seen.has(fishId)) continue;
    seen.add(fishId);
    const found = findFish(table, fishId);
    if (!found || found.fish.status !== 'active' || found.script.endTs <= nowSeconds()) continue;
    const kind = FISH_TYPES.find((k) => k.type === found.fish.type) || FISH_TYPES[0];
    const win = bet * kind.multi;
    found.fish.status = 'dead';
    total += win;
    fishList.push({
      id: fishId, status: 'dead', fishStage: 0, growthMulti: 0, fishJp: 0,
      featureResults: [{ name: 'Normal', actType: '0', specId: kind.type, fishCoins: win, multi: kind.multi }],
    });
  }
  seat.fishCoins += total;
  toEverySeat(table, 'catch_fish_result', {
    code: '200',
    data: {
      seatNumber, weaponType: '0', playerBulletCount: seat.bullets.size, bulletId, spinId: `spin_${bulletId}`,
      uk: `uk_${bulletId}`, totalWinFishCoins: total, remainFishCoins: seat.fishCoins, fishList,
    },
  });
});

sockets.onEvent('switch_mode', (ctx) => {
  const here = seatOf(ctx.session);
  if (here && ctx.data && typeof ctx.data === 'object') here.seat.lockStatus = ctx.data.lockStatus === '1' ? '1' : '0';
});

sockets.onEvent('set_weights', (ctx) => {
  const here = seatOf(ctx.session);
  const weight = ctx.data && typeof ctx.data === 'object' ? Number(ctx.data.betWeights) : NaN;
  if (here && Number.isInteger(weight) && weight >= 1) here.seat.betWeights = weight;
});

sockets.onEvent('unlock', () => {});

sockets.onEvent('notification', (ctx) => {
  const data = ctx.data;
  const here = seatOf(ctx.session);
  if (!here || !data || typeof data !== 'object' || String(data.tableId) !== here.table.tableId) return;
  const message = data.message && typeof data.message === 'object' && !Array.isArray(data.message) ? { ...data.message } : null;
  if (!message) return;
  message.seatNumber = here.seatNumber;
  const relayed = { code: 200, data: { tableId: here.table.tableId, message } };
  for (const other of seatedOthers(here.table, ctx.session)) send(other.session, 'notification', relayed);
});

module.exports = { tables, holders };
