'use strict';
// The lobby's services: the jackpot tickers of the game tiles, the heartbeat, the weekly win rank of a
// game, the game event list and the red-dot flags.
//
//   GET  /api/game/jpList   the list of titles_hold_spin.js, each entry also with "jp" and "jpDefault", and
//        one "gameJp" per lobby game and room (0 to 3), the premium jackpot ("premiumJp", empty "gameId")
//        and one jackpot above 2^31 ("gameJp" of 9005, room 3). Every answer to a player raises each value
//        by its step, so the tickers climb poll by poll. With "slotMacGroupId" the answer also carries the
//        group's dart score, "pokeScore". Entries another feature already lists are not listed twice.
//   POST /api/heartbeat/do {"position", "location"}: the last heartbeat of the player is kept.
//   POST /api/activity/getRoutineRank {"gameId", "room"}: "remaining" (seconds left in the week), "data"
//        (this week's rows: "lv", "rank", "score", "nickname", "uid", "countryCode", "avatar"),
//        "lastWeekData" (last week's rows) and "top1Bonus". The player is this week's third.
//   GET  /api/lobby/getEventList: "data": two events on "gameList" as a text (the client's online games): a
//        big card's event in rooms [0, 2] and the championship "champ-spring" (activities_championships.js)
//        in rooms [0, 1, 2].
//   GET  /api/me/light: "light", the player's red-dot flags; POST {"name", "value"} sets one and answers
//        the flags.
//
// Control paths (tests):
//   GET  /__control/heartbeat?uid=U  {"last": the last heartbeat body or null, "count": heartbeats seen}
//   POST /__control/light {"uid", "name", "value"}: sets a red-dot flag of the player

const { registerPath, handlerOf } = require('../api');
const { registerControl } = require('../control');
const { LOBBY_GAMES } = require('./lobby_games');
const { profileOf } = require('./profile');
// The jackpot list's own feature registers first, so that its answer is extended here.
require('./titles_hold_spin');

const JP_ROOMS = 4;
const JP_STEP = 37; // per poll and per 1,000 of the jackpot's start
const BIG_JACKPOT = 2 ** 31 + 1000000; // above the 32-bit range
const heartbeats = new Map(); // uid -> {last, count}
const polls = new Map(); // uid -> jackpot polls answered
const lights = new Map(); // uid -> {flag: bool}
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    heartbeats.clear();
    polls.clear();
    lights.clear();
  });
}

function uidOf(ctx) {
  return ctx.token && ctx.token.uid ? ctx.token.uid : '';
}

// The lobby's jackpots at the n-th poll of a player: each rises by its step per poll.
function lobbyJackpots(n) {
  const list = [];
  const add = (jpClass, gameId, room, start) => {
    const step = Math.max(1, Math.round((start / 1000) * JP_STEP));
    list.push({ jpClass, gameId, room, jp: start + step * n, jpDefault: start });
  };
  LOBBY_GAMES.forEach((game, index) => {
    for (let room = 0; room < JP_ROOMS; room += 1) add('gameJp', game.id, room, (index + 1) * 100000 * (room + 1));
  });
  add('premiumJp', '', 0, 5000000);
  // 9005's top room: a value a 32-bit integer cannot hold
  const big = list.find((e) => e.gameId === '9005' && e.room === 3);
  if (big) {
    big.jpDefault = BIG_JACKPOT;
    big.jp = BIG_JACKPOT + 1000 * n;
  }
  return list;
}

const baseJpList = handlerOf('/api/game/jpList');
registerPath('/api/game/jpList', async (ctx) => {
  remember(ctx.state);
  const base = baseJpList ? (await baseJpList(ctx)) || {} : {};
  const members = { ...(base.members || {}) };
  const jpList = Array.isArray(members.jpList) ? members.jpList.slice() : [];
  const uid = uidOf(ctx);
  const n = (polls.get(uid) || 0) + 1;
  polls.set(uid, n);
  const keys = new Set();
  // a title's own jackpot lists ("dfdcJp" of the hold-and-spin titles, "sampleJp" of the sample title)
  // give their first jackpot as the entry's lobby jackpot
  const first = (list) => (Array.isArray(list) ? list[0] : undefined);
  for (const entry of jpList) {
    if (entry.jp === undefined) entry.jp = first(entry.dfdcJp) ?? first(entry.sampleJp) ?? 0;
    if (entry.jpDefault === undefined) entry.jpDefault = first(entry.dfdcDefaultJp) ?? first(entry.sampleJpDefault) ?? 0;
    keys.add(`${entry.jpClass}_${entry.gameId}_${entry.room}`);
  }
  for (const entry of lobbyJackpots(n)) {
    const key = `${entry.jpClass}_${entry.gameId}_${entry.room}`;
    if (!keys.has(key)) jpList.push(entry);
  }
  members.jpList = jpList;
  const group = ctx.query && ctx.query.slotMacGroupId;
  if (typeof group === 'string' && group !== '') members.pokeScore = 10 * n;
  return { ...base, members };
});

registerPath('/api/heartbeat/do', (ctx) => {
  remember(ctx.state);
  const { position, location } = ctx.body || {};
  if (typeof position !== 'string' || position === '') return { code: '400', message: 'position is needed' };
  if (location !== undefined && typeof location !== 'string') return { code: '400', message: 'location is a text' };
  const uid = uidOf(ctx);
  const seen = heartbeats.get(uid) || { last: null, count: 0 };
  heartbeats.set(uid, { last: { position, location: location === undefined ? null : location }, count: seen.count + 1 });
  return { data: {} };
});

function rankRow(rank, uid, nickname, score) {
  return { lv: 30 - rank, rank, score, nickname, uid, countryCode: 'TW', avatar: `avatar${rank}` };
}

registerPath('/api/activity/getRoutineRank', (ctx) => {
  const { gameId, room } = ctx.body || {};
  if (typeof gameId !== 'string' || !Number.isInteger(room)) return { code: '400', message: 'gameId and room are needed' };
  const uid = uidOf(ctx);
  const nickname = uid ? profileOf(ctx.state, uid).data.nickname || uid : 'player';
  const factor = room + 1;
  const data = [
    rankRow(1, 'rank-top', 'Top', 900000 * factor),
    rankRow(2, 'rank-second', 'Second', 500000 * factor),
    rankRow(3, uid, nickname, 120000 * factor),
  ];
  const lastWeekData = [rankRow(1, 'rank-last', 'LastWeek', 700000 * factor)];
  return { members: { remaining: 3 * 24 * 3600, data, lastWeekData, top1Bonus: 50000 * factor } };
});

registerPath('/api/lobby/getEventList', () => ({
  members: {
    data: [
      {
        eventId: 'event-spring',
        title: 'Spring Cup',
        startTime: 1767225600,
        endTime: 1767830400,
        detail: { info: 'Win the most', price: '100,000', imgUrl: 'https://example.invalid/cup.png', subTitle: 'Weekly' },
        slogan: 'Spin to win',
        imgUrl: 'https://example.invalid/cup.png',
        gameList: 'online',
        roomList: [0, 2],
        status: 'running',
        totalReward: 1000000,
        EndRemaining: 86400,
        beginRemaining: 0,
        type: 1,
        icon: 'https://example.invalid/cup-icon.png',
      },
      {
        eventId: 'champ-spring',
        title: 'Spring Championship',
        startTime: 1767225600,
        endTime: 1893456000,
        detail: { info: 'Score in the sample game', price: '1,000,000', imgUrl: '', subTitle: 'Championship' },
        slogan: 'Spring Cup',
        imgUrl: '',
        gameList: 'online',
        roomList: [0, 1, 2],
        status: 'open',
        totalReward: 1000000,
        EndRemaining: 604800,
        beginRemaining: 0,
        type: 0,
        icon: '',
      },
    ],
  },
}));

const LIGHT_KEYS = [
  'box', 'giftLog', 'giftMessage', 'achievement', 'chatList', 'interactive', 'invitedSession', 'collectBox',
  'publicationReset', 'collection', 'bingo', 'mission', 'mall', 'privilegeMall',
];

function lightOf(uid) {
  if (!lights.has(uid)) lights.set(uid, Object.fromEntries(LIGHT_KEYS.map((k) => [k, false])));
  return lights.get(uid);
}

registerPath('/api/me/light', (ctx) => {
  remember(ctx.state);
  const light = lightOf(uidOf(ctx));
  if (ctx.method === 'POST') {
    const { name, value } = ctx.body || {};
    if (!LIGHT_KEYS.includes(name) || typeof value !== 'boolean') return { code: '400', message: 'name and value are needed' };
    // raising a red dot is a tester's (closing one, every player's)
    if (value && !require('./tester_tools').isTester(ctx.state, uidOf(ctx))) {
      return { code: '403', message: 'only testers raise red dots' };
    }
    light[name] = value;
  }
  return { members: { light: { ...light } } };
});

registerControl('GET', '/__control/heartbeat', (body, { state, url }) => {
  remember(state);
  const seen = heartbeats.get(url.searchParams.get('uid') || '');
  return { value: { last: seen ? seen.last : null, count: seen ? seen.count : 0 } };
});

registerControl('POST', '/__control/light', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || !LIGHT_KEYS.includes(body.name) || typeof body.value !== 'boolean') {
    return { status: 400, value: { ok: false, error: 'uid, name and value are needed' } };
  }
  lightOf(body.uid)[body.name] = body.value;
  return { value: { ok: true } };
});

// The red-dot flags of a player, for the features whose news lights one.
module.exports = { lightOf };
