'use strict';
// The machine hall of a room: its 25 numbered machines, their pages, the change to another machine, and
// the grouped dart-board game 9006, whose machines stand in islands of 5 seats sharing a board of 15 cells.
//
//   GET  /api/slotMac/list        query "gameId", "room": "slotMac" [{"number", "status" ("free", "playing"),
//                                 "playerInfo" {"uid", "avatar"} or null}] of machines 1 to 25. With "current"
//                                 (the player's island number) or "action" ("next", "pre", "switch", with
//                                 "skip" the island number to page from) and "showEmpty" ("0": islands with
//                                 a player only): the islands of a grouped game, 3 to a page: "mechInfo",
//                                 "slotMacGroupList" [{"groupId" "<game>_<room>_<n>", "groupNumber",
//                                 "childSlotMac" [{"status", "number", "slotMacId", "playerInfo" {"uid",
//                                 "avatar", "nickname", "pokeScore"}}], "score", "pokeCell"}], "totalPage",
//                                 "currentPage"
//   POST /api/slotMac/changeMac   query "gameId", "room" and "slotMacNumber" (the next free machine after
//                                 the held one when left out) or "group": the held seat is freed and the
//                                 new one taken; answered as the entry ("201.003" when no seat is held)
//   GET  /api/slotMac/bigWinList, /api/slotMac/winRate, /api/slotMac/greetings   query "gameId", "room",
//                                 "slotMacNumber": a machine's big wins, 20 win-rate values ("023.004" while
//                                 the rate is locked for the player) and the greeting pictures uploaded
//   POST /api/slotMac/uploadGreetings   body "snapshot" "data:image/jpeg;base64,...": a 256 x 128 JPEG,
//                                 listed on the machine's greetings ("400" for another picture)
//   POST /api/slotMac/chat        query "gameId", "room", "slotMacNumber", body "message": relayed as "chat"
//                                 {"uid", "slotMacId", "message"} on the topic of the player's group
//
// The room's machine topic (the log-in's "slotMac" path, "slot/mac/<game>/<room>") holds one child per
// machine, rewritten as {"action", "slotMac" {"number", "status", "playerInfo"}} when a player sits
// ("playing"), leaves ("out", status "free") or wins big ("win"); in 9006 the group's topic hears each
// seat taken or left as "player" {"status" "in" or "free", "slotMacId", "uid", "playerInfo"}. 9006 is the
// sample machine with a dart board per island: its "pokeInfo" answers the island's players and "pokeData" {"sessionId", "pokeCell"
// [15 x {"score", "uid"}]} on the group's topic "slot/mac/group/<groupId>"; each of its spins carries
// "pokeData" {"pokeStatus", "pokeScore", "pokeFinish", "pokeOnScreen", "playerTotalScore", "pokeAttach"}:
// the dart hits the first free cell (every fourth spin misses on an owned one) and is told to the island's
// seats as "playerPoke" on the group's topic, and the hit that owns the
// last cell finishes the board: "playerWinGold" (the scores of the player's cells) is added to the gold
// once and the board starts again. The scheme answers queued by POST /__control/game/sample_scheme
// (sample_scheme.js) answer 9006's spins as they answer 9001's.
//
// Control paths (tests):
//   POST /__control/slotMac/seat {"uid", "gameId", "room", "number", "nickname", "avatar", "darts"}: a stand-in
//        player sits at the machine, a known player from then on (his profile opens from his seat; in 9006
//        with "darts" true he throws a dart after each of the island's player's darts, on the next free
//        cell); POST /__control/slotMac/leave {"gameId", "room", "number"} frees it;
//        POST /__control/slotMac/win {"gameId", "room", "number"}: its player wins big
//   POST /__control/slotMac/winRate {"uid", "locked"}: the win rate locked for that player or not
//   POST /__control/slotMac/board {"gameId", "room", "group", "owner", "owned"}: the island's first `owned`
//        cells belong to `owner`
//   GET  /__control/slotMac?gameId=G&room=R   {"machines", "greetings" {number: count}, "chats" [...],
//        "boards" {group: {"cells", "settled"}}}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf } = require('./profile');
const { registerBoardSource } = require('./machine_group');
const slots = require('./slot_machine');
const schemeFeatures = require('./sample_scheme');

const HALL_MACHINES = 25;
const DART_GAME = '9006';
const ISLAND_SEATS = 5;
const ISLANDS_PER_PAGE = 3;
const BOARD_CELLS = 15;
const SNAPSHOT_PREFIX = 'data:image/jpeg;base64,';

const others = new Map(); // seat key -> {uid, nickname, avatar}: stand-in players seated by the control path
const lockedRates = new Set(); // uids whose win rate is locked
const greetings = new Map(); // seat key -> [{avatar, nickname, snapshotUrl}]
const chats = []; // relayed chat messages
const boards = new Map(); // group id -> {sessionId, cells: [{score, uid}], settled: [{uid, gold}]}
const pokes = new Map(); // uid -> darts thrown
const resetRegistered = new WeakSet();
let stamp = 0;

// A pushed "mechBegin" for the dart game announces the next activity: its dart board ends after the
// push's seconds. After that a player asking for the board is told once that it ended ("status" false),
// and later answered without it (no "pokeData", no "status"), so that the machine he reloads into has no
// board; the game entry leaves its "mechInfo" out.
const dartEnds = new Map(); // game id -> Unix seconds at which its dart board ends
const toldDartEnd = new Set(); // uids told that the dart board ended

function endDartBoard(gameId, seconds) {
  dartEnds.set(String(gameId), Math.floor(Date.now() / 1000) + Math.max(0, seconds));
}

// Seconds left of the game's dart board: Infinity for a board without an end.
function dartLeft(gameId) {
  const endAt = dartEnds.get(String(gameId));
  return endAt === undefined ? Infinity : Math.max(0, endAt - Math.floor(Date.now() / 1000));
}

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    others.clear();
    lockedRates.clear();
    greetings.clear();
    chats.length = 0;
    boards.clear();
    pokes.clear();
    dartEnds.clear();
    toldDartEnd.clear();
  });
}

function integerOf(value) {
  const n = typeof value === 'string' && /^-?\d+$/.test(value) ? Number(value) : value;
  return Number.isInteger(n) ? n : undefined;
}

function seatKey(gameId, room, number) {
  return `${gameId}_${room}_${number}`;
}

function islandOf(number) {
  return Math.ceil(number / ISLAND_SEATS);
}

function groupIdOf(gameId, room, island) {
  return `${gameId}_${room}_${island}`;
}

// ---- who sits where ----

// The player at a machine: a seated client or a stand-in player; null when it is free.
function playerAt(state, gameId, room, number) {
  for (const [uid, seat] of slots.seatedPlayers()) {
    if (seat.gameId === gameId && seat.room === room && seat.number === number) {
      const d = profileOf(state, uid).data;
      return { uid, avatar: d.avatar || '', nickname: d.nickname || '' };
    }
  }
  return others.get(seatKey(gameId, room, number)) || null;
}

function machinesOf(state, gameId, room) {
  const list = [];
  for (let number = 1; number <= HALL_MACHINES; number += 1) {
    const player = playerAt(state, gameId, room, number);
    list.push({ number, status: player ? 'playing' : 'free', playerInfo: player ? { uid: player.uid, avatar: player.avatar } : null });
  }
  return list;
}

// ---- the room's machine topic ----

function topicOf(gameId, room) {
  return `slot/mac/${gameId}/${room}`;
}

// Every machine's child exists before a client listens, so that each rewrite reaches it as a change.
function prepareTopic(gameId, room) {
  for (let number = 1; number <= HALL_MACHINES; number += 1) {
    const child = `${topicOf(gameId, room)}/${number}`;
    if (services.database.read(child) === null) services.database.write(child, '{}');
  }
}

function publish(gameId, room, number, action, player) {
  if (!Number.isInteger(number) || number < 1 || number > HALL_MACHINES) return;
  prepareTopic(gameId, room);
  const status = action === 'out' ? 'free' : 'playing';
  const playerInfo = player && action !== 'out' ? { uid: player.uid, avatar: player.avatar } : null;
  stamp += 1;
  services.database.write(`${topicOf(gameId, room)}/${number}`, JSON.stringify({ action, slotMac: { number, status, playerInfo }, time: stamp }));
}

// A message on the group topic of a seat: a machine group's for a grouped game, the seat's own otherwise.
function groupTopicOf(gameId, room, number) {
  return gameId === DART_GAME ? `slot/mac/group/${groupIdOf(gameId, room, islandOf(number))}` : `slot/mac/chat/${seatKey(gameId, room, number)}`;
}

function publishGroup(topic, action, data) {
  const child = `${topic}/${action}`;
  if (services.database.read(child) === null) services.database.write(child, '{}');
  stamp += 1;
  services.database.write(child, JSON.stringify({ action, data: { ...data, time: stamp } }));
}

slots.onSeatChange((kind, ctx, seat) => {
  remember(ctx.state);
  const player = kind === 'out' ? null : playerAt(ctx.state, seat.gameId, seat.room, seat.number);
  publish(seat.gameId, seat.room, seat.number, kind === 'in' ? 'playing' : kind, player);
  // the group's seats hear who sits down and who leaves
  if (kind !== 'win' && seat.gameId === DART_GAME) {
    const d = profileOf(ctx.state, ctx.token.uid).data;
    publishGroup(groupTopicOf(seat.gameId, seat.room, seat.number), 'player', {
      status: kind === 'in' ? 'in' : 'free',
      slotMacId: seatKey(seat.gameId, seat.room, seat.number),
      uid: ctx.token.uid,
      playerInfo: { uid: ctx.token.uid, avatar: d.avatar || '', nickname: d.nickname || '', score: 0 },
    });
  }
});

// ---- the hall's list and the islands ----

function boardOf(groupId) {
  let board = boards.get(groupId);
  if (!board) {
    board = { sessionId: `${groupId}_1`, session: 1, cells: [], settled: [] };
    for (let i = 0; i < BOARD_CELLS; i += 1) board.cells.push({ score: 100 * (i + 1), uid: '' });
    boards.set(groupId, board);
  }
  return board;
}

function islandSeats(state, gameId, room, island) {
  const seats = [];
  for (let number = (island - 1) * ISLAND_SEATS + 1; number <= island * ISLAND_SEATS; number += 1) {
    const player = playerAt(state, gameId, room, number);
    seats.push({
      status: player ? 'playing' : 'free',
      number,
      slotMacId: seatKey(gameId, room, number),
      playerInfo: player ? { uid: player.uid, avatar: player.avatar, nickname: player.nickname, pokeScore: scoreOf(groupIdOf(gameId, room, island), player.uid) } : null,
    });
  }
  return seats;
}

function scoreOf(groupId, uid) {
  return boardOf(groupId).cells.reduce((sum, c) => sum + (c.uid === uid ? c.score : 0), 0);
}

function islandsAnswer(ctx, gameId, room) {
  const q = ctx.query;
  const all = [];
  for (let island = 1; island <= HALL_MACHINES / ISLAND_SEATS; island += 1) {
    const seats = islandSeats(ctx.state, gameId, room, island);
    if (q.showEmpty === '1' || seats.some((s) => s.playerInfo)) all.push({ island, seats });
  }
  let page = 0;
  const skip = integerOf(q.skip);
  let listed;
  if (q.action === 'next' && skip !== undefined) {
    listed = all.filter((i) => i.island > skip).slice(0, ISLANDS_PER_PAGE);
  } else if (q.action === 'pre' && skip !== undefined) {
    listed = all.filter((i) => i.island < skip).slice(-ISLANDS_PER_PAGE);
  } else if (q.action === undefined && integerOf(q.current) !== undefined) {
    const at = Math.max(0, all.findIndex((i) => i.island === integerOf(q.current)));
    page = Math.floor(at / ISLANDS_PER_PAGE);
    listed = all.slice(page * ISLANDS_PER_PAGE, (page + 1) * ISLANDS_PER_PAGE);
  } else {
    listed = all.slice(0, ISLANDS_PER_PAGE);
  }
  if (listed.length > 0) page = Math.floor(all.indexOf(listed[0]) / ISLANDS_PER_PAGE);
  const dart = gameId === DART_GAME;
  return {
    members: {
      mechInfo: dart ? { type: 'dart', remaining: 3600 } : null,
      slotMacGroupList: listed.map(({ island, seats }) => {
        const groupId = groupIdOf(gameId, room, island);
        const group = { groupId, groupNumber: island, childSlotMac: seats };
        if (dart) {
          const board = boardOf(groupId);
          group.score = board.cells.reduce((sum, c) => sum + (c.uid ? 0 : c.score), 0);
          group.pokeCell = board.cells.map((c) => ({ score: c.score, uid: c.uid || null }));
        }
        return group;
      }),
      totalPage: Math.max(1, Math.ceil(all.length / ISLANDS_PER_PAGE)),
      currentPage: page + 1,
    },
  };
}

registerPath('/api/slotMac/list', (ctx) => {
  remember(ctx.state);
  const gameId = String(ctx.query.gameId || '');
  const room = integerOf(ctx.query.room);
  if (gameId === '' || room === undefined) return { code: '400', message: 'gameId and room are asked for' };
  if (ctx.query.current !== undefined || ctx.query.action !== undefined) return islandsAnswer(ctx, gameId, room);
  prepareTopic(gameId, room);
  return { members: { slotMac: machinesOf(ctx.state, gameId, room) } };
});

// ---- changing machine ----

function heldSeat(uid) {
  const found = slots.seatedPlayers().find(([u]) => u === uid);
  return found ? found[1] : null;
}

registerPath('/api/slotMac/changeMac', (ctx) => {
  remember(ctx.state);
  const held = heldSeat(ctx.token.uid);
  if (!held) return { code: '201.003', message: 'the player sits at no machine' };
  if (ctx.query.group) return slots.enter(ctx, { group: String(ctx.query.group) });
  const gameId = String(ctx.query.gameId || held.gameId);
  const room = integerOf(ctx.query.room);
  if (room === undefined) return { code: '400', message: 'room must be a whole number' };
  let number = integerOf(ctx.query.slotMacNumber);
  if (number === undefined) {
    // the next free machine after the held one, round the room
    const from = held.gameId === gameId && held.room === room ? held.number : 0;
    for (let step = 1; step <= HALL_MACHINES && number === undefined; step += 1) {
      const n = ((from + step - 1) % HALL_MACHINES) + 1;
      const own = held.gameId === gameId && held.room === room && held.number === n;
      if (!own && !playerAt(ctx.state, gameId, room, n)) number = n;
    }
    if (number === undefined) return { code: '201.004', message: 'no free machine' };
  } else if (playerAt(ctx.state, gameId, room, number) && !(held.gameId === gameId && held.room === room && held.number === number)) {
    return { code: '201.004', message: 'the machine is taken' };
  }
  return slots.enter(ctx, { gameId, room: String(room), slotMacNumber: String(number) });
});

// 9006 seats by island: a group seats at its first free machine, a number at its own island.
slots.registerGroupSeats(DART_GAME, (ctx, query) => {
  if (query.group) {
    const [, roomText, islandText] = String(query.group).split('_');
    const room = integerOf(roomText);
    const island = integerOf(islandText);
    if (room === undefined || island === undefined || island < 1 || island > HALL_MACHINES / ISLAND_SEATS) {
      return { code: '201.002', message: 'no such machine group' };
    }
    for (let number = (island - 1) * ISLAND_SEATS + 1; number <= island * ISLAND_SEATS; number += 1) {
      const player = playerAt(ctx.state, DART_GAME, room, number);
      if (!player || player.uid === ctx.token.uid) return { gameId: DART_GAME, room, number, groupId: groupIdOf(DART_GAME, room, island) };
    }
    return { code: '201.004', message: 'the island is full' };
  }
  const room = integerOf(query.room);
  const number = query.slotMacNumber === undefined ? 1 : integerOf(query.slotMacNumber);
  if (room === undefined || number === undefined || number < 1 || number > HALL_MACHINES) return { code: '201.002', message: 'no such machine' };
  return { gameId: DART_GAME, room, number, groupId: groupIdOf(DART_GAME, room, islandOf(number)) };
});

// ---- a machine's pages ----

function machineQuery(ctx) {
  const gameId = String(ctx.query.gameId || '');
  const room = integerOf(ctx.query.room);
  const number = integerOf(ctx.query.slotMacNumber);
  if (gameId === '' || room === undefined || number === undefined || number < 1 || number > HALL_MACHINES) return null;
  return { gameId, room, number };
}

registerPath('/api/slotMac/bigWinList', (ctx) => {
  const m = machineQuery(ctx);
  if (!m) return { code: '201.002', message: 'no such machine' };
  return {
    members: {
      totalBigWin: 2 + (m.number % 3),
      noWinSpinCount: 3 * m.number,
      log: [
        { winType: 'bigWin', spinCount: 10 + m.number },
        { winType: 'megaWin', spinCount: 40 + m.number },
      ],
      total15TimesBigWin: 1,
      noWin15TimesSpinCount: m.number,
      '15TimesLog': [{ winType: 'bigWin', spinCount: 5 }],
    },
  };
});

registerPath('/api/slotMac/winRate', (ctx) => {
  const m = machineQuery(ctx);
  if (!m) return { code: '201.002', message: 'no such machine' };
  if (lockedRates.has(ctx.token.uid)) return { code: '023.004', message: 'the win rate is locked' };
  // fractions of the bet won back; some as texts, as the servers send them, and one far above the rest
  const data = [];
  for (let i = 0; i < 20; i += 1) {
    const v = 0.6 + ((m.number * 7 + i * 3) % 10) / 10;
    data.push(i % 2 ? v.toFixed(2) : v);
  }
  data[19] = 2.5;
  return { members: { data } };
});

registerPath('/api/slotMac/greetings', (ctx) => {
  const m = machineQuery(ctx);
  if (!m) return { code: '201.002', message: 'no such machine' };
  return { members: { data: (greetings.get(seatKey(m.gameId, m.room, m.number)) || []).slice() } };
});

// The width and height of a JPEG's frame header; null for bytes that are no JPEG.
function jpegSize(bytes) {
  if (bytes.length < 4 || bytes[0] !== 0xff || bytes[1] !== 0xd8) return null;
  let at = 2;
  while (at + 9 < bytes.length) {
    if (bytes[at] !== 0xff) return null;
    const marker = bytes[at + 1];
    const length = (bytes[at + 2] << 8) | bytes[at + 3];
    if (marker >= 0xc0 && marker <= 0xc3) return { height: (bytes[at + 5] << 8) | bytes[at + 6], width: (bytes[at + 7] << 8) | bytes[at + 8] };
    at += 2 + length;
  }
  return null;
}

registerPath('/api/slotMac/uploadGreetings', (ctx) => {
  remember(ctx.state);
  const m = machineQuery(ctx);
  if (!m) return { code: '201.002', message: 'no such machine' };
  const snapshot = ctx.body && ctx.body.snapshot;
  if (typeof snapshot !== 'string' || !snapshot.startsWith(SNAPSHOT_PREFIX)) return { code: '400', message: 'snapshot must be a JPEG data address' };
  const size = jpegSize(Buffer.from(snapshot.slice(SNAPSHOT_PREFIX.length), 'base64'));
  if (!size || size.width !== 256 || size.height !== 128) return { code: '400', message: 'the snapshot must be a 256 x 128 JPEG' };
  const key = seatKey(m.gameId, m.room, m.number);
  const list = greetings.get(key) || [];
  const d = profileOf(ctx.state, ctx.token.uid).data;
  list.unshift({ avatar: d.avatar || '', nickname: d.nickname || '', snapshotUrl: `greetings/${key}/${list.length + 1}.jpg` });
  greetings.set(key, list);
  return {};
});

registerPath('/api/slotMac/chat', (ctx) => {
  remember(ctx.state);
  const m = machineQuery(ctx);
  const held = heldSeat(ctx.token.uid);
  if (!m || !held || held.gameId !== m.gameId || held.room !== m.room || held.number !== m.number) {
    return { code: '201.003', message: 'the player does not sit at this machine' };
  }
  const message = ctx.body && ctx.body.message;
  if (typeof message !== 'string' || message === '') return { code: '400', message: 'message must be a text' };
  const data = { uid: ctx.token.uid, slotMacId: seatKey(m.gameId, m.room, m.number), message };
  chats.push(data);
  publishGroup(groupTopicOf(m.gameId, m.room, m.number), 'chat', data);
  return {};
});

// ---- the dart board of 9006 ----

registerBoardSource((ctx, { gameId, room, number }) => {
  if (gameId !== DART_GAME) return undefined;
  const island = islandOf(number);
  const groupId = groupIdOf(gameId, room, island);
  const board = boardOf(groupId);
  const bets = slots.sampleMachine().bets[room] || [];
  const left = dartLeft(gameId);
  const uid = ctx.token && ctx.token.uid;
  const answer = {
    topicId: `slot/mac/group/${groupId}`,
    playerList: islandSeats(ctx.state, gameId, room, island).map((s) => ({
      slotMacId: s.slotMacId,
      uid: s.playerInfo ? s.playerInfo.uid : null,
      avatar: s.playerInfo ? s.playerInfo.avatar : '',
      nickname: s.playerInfo ? s.playerInfo.nickname : '',
      score: s.playerInfo ? s.playerInfo.pokeScore : 0,
    })),
    pokeData: { sessionId: board.sessionId, pokeCell: board.cells.map((c) => ({ score: c.score, uid: c.uid || null })) },
    openBet: bets.length ? Math.min(...bets) : 0,
    remaining: Number.isFinite(left) ? left : 3600,
    status: true,
  };
  if (left > 0) return answer;
  delete answer.pokeData;
  delete answer.openBet;
  delete answer.remaining;
  delete answer.status;
  if (!toldDartEnd.has(uid)) {
    toldDartEnd.add(uid);
    answer.status = false;
    answer.remaining = 0;
  }
  return answer;
});

slots.registerMachine(DART_GAME, {
  mechInfo: () => {
    const left = dartLeft(DART_GAME);
    if (left <= 0) return null;
    return { type: 'dart', remaining: Number.isFinite(left) ? left : 3600 };
  },
  // the scheme answers queued for the player (sample_scheme.js) take its spins here too
  decorate: (spinData, { uid, bet, state }) => {
    // the activities' pushes counted after this game's spins (machine_activities.js, loaded by now)
    require('./machine_activities').countMechSpin(DART_GAME);
    schemeFeatures.remember(state);
    schemeFeatures.applyQueued(uid, spinData, bet);
  },
  members: (ctx, spinData, { uid, seat, state }) => {
    remember(state);
    const groupId = groupIdOf(seat.gameId, seat.room, islandOf(seat.number));
    const board = boardOf(groupId);
    const thrown = (pokes.get(uid) || 0) + 1;
    pokes.set(uid, thrown);
    const free = board.cells.map((c, i) => (c.uid ? -1 : i)).filter((i) => i >= 0);
    const owned = board.cells.map((c, i) => (c.uid ? i : -1)).filter((i) => i >= 0);
    const miss = thrown % 4 === 0 && owned.length > 0;
    const index = miss || free.length === 0 ? owned[0] : free[0];
    const hit = !miss && free.length > 0;
    if (hit) board.cells[index].uid = uid;
    const finish = hit && board.cells.every((c) => c.uid);
    const total = scoreOf(groupId, uid);
    const pokeAttach = new Array(BOARD_CELLS).fill(0);
    pokeAttach[index] = 4;
    // the island's seats hear the dart, then the stand-in players of the island who throw with the player
    publishPoke(seat, uid, index, hit, finish, board, groupId);
    if (!finish) neighbourDarts(seat, board, groupId);
    const pokeData = {
      pokeStatus: hit,
      pokeScore: hit ? board.cells[index].score : 0,
      pokeFinish: finish,
      pokeOnScreen: 1,
      playerTotalScore: total,
      pokeAttach,
    };
    if (finish) {
      // the finished board pays the player's cells once and starts again
      pokeData.playerWinGold = total;
      profileOf(state, uid).data.gold += total;
      board.settled.push({ uid, gold: total });
      board.session += 1;
      board.sessionId = `${groupId}_${board.session}`;
      board.cells.forEach((c) => {
        c.uid = '';
      });
    }
    return { pokeData };
  },
});

// A dart on the island's topic: "playerPoke" {"status" ("win" when it took its cell), "slotMacId", "finish",
// "playerInfo" {"uid", "pokeIndex", "score"}, "playerScore" [{"uid", "totalScore", "gold"}] of every owner}.
function publishPoke(seat, uid, index, hit, finish, board, groupId) {
  const owners = [...new Set(board.cells.map((c) => c.uid).filter((u) => u))];
  if (!owners.includes(uid)) owners.push(uid);
  publishGroup(groupTopicOf(seat.gameId, seat.room, seat.number), 'playerPoke', {
    status: hit ? 'win' : 'miss',
    slotMacId: seatKey(seat.gameId, seat.room, seat.number),
    finish,
    playerInfo: { uid, pokeIndex: index, score: hit ? board.cells[index].score : 0 },
    playerScore: owners.map((u) => ({ uid: u, totalScore: scoreOf(groupId, u), gold: 0 })),
  });
}

// Each stand-in player of the island seated with "darts" takes the next free cell after the player's dart
// (never the last one, which would finish the board for the player).
function neighbourDarts(seat, board, groupId) {
  const island = islandOf(seat.number);
  for (let number = (island - 1) * ISLAND_SEATS + 1; number <= island * ISLAND_SEATS; number += 1) {
    const other = others.get(seatKey(seat.gameId, seat.room, number));
    if (!other || !other.darts) continue;
    const free = board.cells.map((c, i) => (c.uid ? -1 : i)).filter((i) => i >= 0);
    if (free.length < 2) return;
    board.cells[free[0]].uid = other.uid;
    publishPoke({ gameId: seat.gameId, room: seat.room, number }, other.uid, free[0], true, false, board, groupId);
  }
}

// A message on the group topic of the machine where `uid` sits; false when the player sits nowhere.
function publishToSeatGroup(uid, action, data) {
  const seat = heldSeat(uid);
  if (!seat) return false;
  publishGroup(groupTopicOf(seat.gameId, seat.room, seat.number), action, { slotMacId: seatKey(seat.gameId, seat.room, seat.number), ...data });
  return true;
}

// ---- control paths ----

function controlSeat(body) {
  const gameId = String(body.gameId || '');
  const room = integerOf(body.room);
  const number = integerOf(body.number);
  if (gameId === '' || room === undefined || number === undefined || number < 1 || number > HALL_MACHINES) return null;
  return { gameId, room, number };
}

registerControl('POST', '/__control/slotMac/seat', (body, { state }) => {
  remember(state);
  const seat = controlSeat(body || {});
  if (!seat || typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid, gameId, room and number are asked for' } };
  const player = { uid: body.uid, nickname: String(body.nickname || body.uid), avatar: String(body.avatar || ''), darts: body.darts === true };
  // a seated player is a player of the game: his profile opens from his seat
  const profile = profileOf(state, body.uid).data;
  profile.nickname = player.nickname;
  if (player.avatar) profile.avatar = player.avatar;
  others.set(seatKey(seat.gameId, seat.room, seat.number), player);
  publish(seat.gameId, seat.room, seat.number, 'playing', player);
  return { value: { ok: true } };
});

registerControl('POST', '/__control/slotMac/leave', (body, { state }) => {
  remember(state);
  const seat = controlSeat(body || {});
  if (!seat) return { status: 400, value: { ok: false, error: 'gameId, room and number are asked for' } };
  others.delete(seatKey(seat.gameId, seat.room, seat.number));
  publish(seat.gameId, seat.room, seat.number, 'out', null);
  return { value: { ok: true } };
});

registerControl('POST', '/__control/slotMac/win', (body, { state }) => {
  remember(state);
  const seat = controlSeat(body || {});
  if (!seat) return { status: 400, value: { ok: false, error: 'gameId, room and number are asked for' } };
  publish(seat.gameId, seat.room, seat.number, 'win', playerAt(state, seat.gameId, seat.room, seat.number));
  return { value: { ok: true } };
});

registerControl('POST', '/__control/slotMac/winRate', (body, { state }) => {
  remember(state);
  if (!body || typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (body.locked) lockedRates.add(body.uid);
  else lockedRates.delete(body.uid);
  return { value: { ok: true } };
});

registerControl('POST', '/__control/slotMac/board', (body, { state }) => {
  remember(state);
  const owned = integerOf(body && body.owned);
  if (!body || typeof body.group !== 'string' || owned === undefined || owned < 0 || owned > BOARD_CELLS) {
    return { status: 400, value: { ok: false, error: 'group and owned (0 to 15) are asked for' } };
  }
  const board = boardOf(body.group);
  board.cells.forEach((c, i) => {
    c.uid = i < owned ? String(body.owner || 'stand-in') : '';
  });
  return { value: { ok: true } };
});

registerControl('GET', '/__control/slotMac', (body, { state, url }) => {
  remember(state);
  const gameId = url.searchParams.get('gameId') || '';
  const room = integerOf(url.searchParams.get('room') || '0') || 0;
  const counts = {};
  for (const [key, list] of greetings) if (key.startsWith(`${gameId}_${room}_`)) counts[key.split('_')[2]] = list.length;
  const groups = {};
  for (const [id, board] of boards) groups[id] = { cells: board.cells.map((c) => c.uid), settled: board.settled.slice() };
  return { value: { machines: machinesOf(state, gameId, room), greetings: counts, chats: chats.slice(), boards: groups } };
});

module.exports = { publishToSeatGroup, endDartBoard };
