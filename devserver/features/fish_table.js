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
// Tests script other answers (error envelopes such as "419") with POST /__control/sockets/emit.

const { registerPath } = require('../api');
const sockets = require('../socketio');
const { profileOf } = require('./profile');

const SEATS = 4;
const LOCKED_ROOM = 4;
const TABLE_RATIO = 100;
const START_FISH_COINS = 0;
const BETS = [1, 2, 5, 10, 20, 50];

let nextTableId = 1001;
const tables = new Map(); // tableId -> { id, tableId, gameId, room, seats: [seat or null] }
const holders = new Map(); // uid -> { tableId, seatNumber }
let resetHooked = false;

function hookReset(state) {
  if (resetHooked || !state || typeof state.onReset !== 'function') return;
  resetHooked = true;
  state.onReset(() => {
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
    table = { id: `fish_${tableId}`, tableId, gameId, room, seats: new Array(SEATS).fill(null) };
    tables.set(tableId, table);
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
  if (table.seats.every((s) => s === null)) tables.delete(table.tableId);
}

// ---- the entry request ----

function entry(ctx) {
  hookReset(ctx.state);
  const gameId = typeof ctx.query.gameId === 'string' ? ctx.query.gameId : '';
  const room = /^\d$/.test(ctx.query.room || '') ? Number(ctx.query.room) : -1;
  if (!/^\d{1,9}$/.test(gameId) || room < 0 || room > 5) return { code: '003.001', message: 'no such game or room' };
  if (room >= LOCKED_ROOM) return { code: '034', message: '034 LV 20' };
  const { table, seatNumber } = reserve(ctx.token.uid, gameId, room);
  const host = typeof ctx.headers.host === 'string' && /^[A-Za-z0-9.:[\]-]+$/.test(ctx.headers.host) ? ctx.headers.host : '127.0.0.1';
  return {
    data: {
      gameEndPoint: `${ctx.secure ? 'https' : 'http'}://${host}`,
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
