'use strict';
// The board event (one board, "mono-1" in the bundle "Monopoly01") and the older quest list.
//
//   GET  /api/monopoly/entrance  "remaining", "data" [{"id", "status", "remaining", "bundle"}]
//   POST /api/monopoly/info      {"monopolyId", "reset"}: the board state: "bundle", "remaining", "ePoint",
//                                "playStatus", "playNeed", "nowZone", "nowGrid", "playNeedInfo" {"playCount",
//                                "data" [{"start", "end", "need"}]}, "action", "exitList", "zone" [{"map"
//                                [{"type", "level", "value"}], "zoneInfo" {"level", "smallRewardList",
//                                "bigRewardList", "upgradeList"}, "zoneReward", "landmarkDetail",
//                                "landmarkUpgrade"}]; "006.001" for a board the player cannot enter. A new
//                                player of the board is given START_POINTS event points once.
//   POST /api/monopoly/action    {"monopolyId", "type": "play" | "up" | "exit", "zoneNumber"}: the board state
//                                and "playerInfo" {"gold", "diamond", "ePoint", "gem", "isPremium",
//                                "premiumEx"}; a play also "point", "reward" {"gridType", "smallNo",
//                                "bigInfo" {"no", "smallReward" [{"gridIndex", "no"}]}, "cardInfo" {"level",
//                                "threshold", "itemList" [{"draw", "reward", "paytoshow"}]}, "tunnelInfo"
//                                {"reward", "paytoshow"}}, "oldZone", "oldGrid"; an "up" "houseUpgrade"
//                                {"zone", "grid", "level"}. The dice are the server's own (a client's "point"
//                                is never taken); a new player's first play lands on a gold reward. Prices and
//                                rewards are booked here, once. "393.004" once the event is over, "393.010"
//                                when the event points do not reach the play's price, "393.016" when the gold
//                                does not reach a build's price, "393.020" for a move that does not fit the
//                                board (a build off a house, an exit not offered).
//   POST /quests.getList         the quest: "name", "identifyKey", "bonusTime", "bonus", "refreshTime",
//                                "questId", "roundId", "normalTasks" [{"taskId", "status", "threshold", "value",
//                                "reward" {"chip"}}], "hideTask" {"taskId", "status", "isLock", "threshold",
//                                "value"}, "box" {"needKey", "curKey", "status", "type"}; a new player's first
//                                task is complete
//   POST /quests.collectReward   {"questId", "roundId", "taskId"}: "chip", "bonus", "bonusChip", "key", "ticket",
//                                "isbox", "questOver", "collect"; pays once; "391.001" for a task that is not
//                                complete or already collected
//
// Control paths (tests):
//   POST /__control/monopoly {"uid", "rolls": [n...]} the next plays' dice (without "uid": the first plays of
//                            every player new to the board); {"uid", "end": true} ends the event
//                            for the player; {"uid", "points": n} sets the player's event points
//   GET  /__control/monopoly?uid=U {"plays", "ePoint", "gold", "nowZone", "nowGrid", "houses", "paid",
//                            "cardPays", "tunnelPays", "questCollects", "chip", "diamond"}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf } = require('./profile');

const BOARD_ID = 'mono-1';
const BOARD_BUNDLE = 'Monopoly01';
const BOARD_SECONDS = 7 * 86400;
const START_POINTS = 100;
const CARD_THRESHOLD = 2;

// Every grid type in each zone; grid 1 of zone 0 is a gold reward (a new player's first roll is 1).
const ZONE_LAYOUTS = [
  ['none', 'reward', 'house', 'card', 'tunnel', 'landmark', 'reward', 'house', 'exit', 'none'],
  ['none', 'reward', 'house', 'exit', 'landmark', 'card', 'tunnel', 'house'],
];
const REWARDS = [[{ gold: 500 }, { ePoint: 5 }], [{ gold: 800 }, { diamond: 2 }]];
const SMALL_REWARDS = [
  { no: 1, level: 0, reward: { gold: 100 } },
  { no: 2, level: 0, reward: { ePoint: 5 } },
  { no: 3, level: 1, reward: { gold: 300 } },
  { no: 4, level: 2, reward: { gold: 800 } },
];
const BIG_REWARDS = [
  { no: 1, level: 0, wheel: 0, premiumDays: null, rewardFlag: false },
  { no: 2, level: 1, wheel: -1, premiumDays: 1, rewardFlag: true },
  { no: 3, level: 2, wheel: 2, premiumDays: null, rewardFlag: true },
];
const UPGRADES = [
  { level: 1, value: { gold: 1000 } },
  { level: 2, value: { gold: 3000 } },
];
const TUNNEL_THRESHOLD = 2;
const CARD_ITEMS = [{ gold: 300 }, { gold: 600 }, { ePoint: 10 }, { gold: 150 }];
const QUEST_TASKS = [
  { taskId: 't1', threshold: 10, chip: 500 },
  { taskId: 't2', threshold: 20, chip: 800 },
  { taskId: 't3', threshold: 30, chip: 1200 },
];
const QUEST_BONUS = 2;

const players = new Map(); // uid -> the player's board and quest
const resetRegistered = new WeakSet();
let firstRolls = []; // the dice of every new player of the board, set by the control path without a uid

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    players.clear();
    firstRolls = [];
  });
}

function newZone(z) {
  const layout = ZONE_LAYOUTS[z];
  let reward = 0;
  return {
    level: 0,
    grids: layout.map((type) => {
      const grid = { type, level: 0, value: null };
      if (type === 'reward') grid.value = REWARDS[z][reward++ % REWARDS[z].length];
      if (type === 'house') grid.value = 0;
      if (type === 'tunnel') grid.value = { status: 2, value: 0, threshold: TUNNEL_THRESHOLD, content: 'Land here twice', reward: { gold: 1000 } };
      return grid;
    }),
  };
}

function playerOf(state, uid) {
  remember(state);
  let p = players.get(uid);
  if (!p) {
    p = {
      board: null,
      rolls: [...firstRolls],
      rollsGiven: firstRolls.length > 0,
      ended: false,
      plays: 0,
      paid: [],
      cardPays: 0,
      tunnelPays: 0,
      quest: null,
      questCollects: [],
    };
    players.set(uid, p);
  }
  return p;
}

function boardOf(p, profile) {
  if (!p.board) {
    p.board = { zones: [newZone(0), newZone(1)], nowZone: 0, nowGrid: 0, action: '', exitList: [], playCount: 0, endAt: Date.now() + BOARD_SECONDS * 1000 };
    profile.data.ePoint = (Number(profile.data.ePoint) || 0) + START_POINTS;
  }
  return p.board;
}

function playNeedOf(board) {
  return board.playCount < 10 ? 10 : 20;
}

function zoneView(zone, z) {
  return {
    map: zone.grids.map((g) => ({ type: g.type, level: g.level, value: g.value })),
    zoneInfo: { level: zone.level, smallRewardList: SMALL_REWARDS, bigRewardList: BIG_REWARDS, upgradeList: UPGRADES },
    zoneReward: [0, 1, 2].map((level) => ({
      level,
      title: `Zone ${z + 1} level ${level}`,
      reward: { gold: 2000 * (level + 1) },
      backgroundType: level,
      landmarkType: level,
    })),
    landmarkDetail: `The landmark of zone ${z + 1} pays its houses' reels`,
    landmarkUpgrade: [0, 1, 2].map((level) => ({ level, content: `Landmark level ${level}` })),
  };
}

function remainingOf(board) {
  return Math.max(0, Math.floor((board.endAt - Date.now()) / 1000));
}

function stateOf(board) {
  return {
    bundle: BOARD_BUNDLE,
    remaining: remainingOf(board),
    playStatus: true,
    playNeed: playNeedOf(board),
    nowZone: board.nowZone,
    nowGrid: board.nowGrid,
    playNeedInfo: { playCount: board.playCount, data: [{ start: 0, end: 9, need: 10 }, { start: 10, need: 20 }] },
    action: board.action,
    exitList: board.exitList,
    zone: board.zones.map(zoneView),
  };
}

function playerInfoOf(profile) {
  const d = profile.data;
  return { gold: d.gold, diamond: d.diamond, ePoint: d.ePoint, gem: d.gem || 0, isPremium: Boolean(d.isPremium), premiumEx: d.premiumEx || 0 };
}

// Books a reward dictionary on the profile.
function pay(p, profile, reward, why) {
  if (!reward) return;
  for (const [key, amount] of Object.entries(reward)) {
    const n = Number(amount) || 0;
    if (key === 'gold') profile.data.gold += n;
    else if (key === 'diamond') profile.data.diamond += n;
    else if (key === 'ePoint') profile.data.ePoint += n;
  }
  p.paid.push({ why, reward });
}

function smallOf(no) {
  return SMALL_REWARDS.find((s) => s.no === no);
}

function smallNoFor(level) {
  const fits = SMALL_REWARDS.filter((s) => s.level <= level);
  return fits[Math.floor(Math.random() * fits.length)].no;
}

function land(p, profile, board) {
  const zone = board.zones[board.nowZone];
  const grid = zone.grids[board.nowGrid];
  const reward = { gridType: grid.type };
  if (grid.type === 'reward') {
    pay(p, profile, grid.value, 'reward');
  } else if (grid.type === 'house') {
    reward.smallNo = smallNoFor(grid.level);
    pay(p, profile, smallOf(reward.smallNo).reward, 'house');
  } else if (grid.type === 'landmark') {
    const big = BIG_REWARDS.filter((b) => b.level <= zone.level);
    const no = big[Math.floor(Math.random() * big.length)].no;
    const smallReward = [];
    zone.grids.forEach((g, i) => {
      if (g.type !== 'house') return;
      const s = smallNoFor(g.level);
      smallReward.push({ gridIndex: i, no: s });
      pay(p, profile, smallOf(s).reward, 'landmark');
    });
    reward.bigInfo = { no, smallReward };
  } else if (grid.type === 'card') {
    const drawn = new Set();
    while (drawn.size < CARD_THRESHOLD) drawn.add(Math.floor(Math.random() * CARD_ITEMS.length));
    const itemList = CARD_ITEMS.map((r, i) => ({ draw: drawn.has(i), reward: r, paytoshow: r }));
    for (const item of itemList) if (item.draw) pay(p, profile, item.reward, 'card');
    p.cardPays += 1;
    reward.cardInfo = { level: zone.level, threshold: CARD_THRESHOLD, itemList };
  } else if (grid.type === 'tunnel') {
    grid.value.value += 1;
    if (grid.value.value >= grid.value.threshold) {
      pay(p, profile, grid.value.reward, 'tunnel');
      p.tunnelPays += 1;
      reward.tunnelInfo = { reward: grid.value.reward, paytoshow: grid.value.reward };
      grid.value.value = 0;
    }
  } else if (grid.type === 'exit') {
    board.action = 'exit';
    board.exitList = board.zones.map((_, i) => i).filter((i) => i !== board.nowZone);
  }
  return reward;
}

function refuse(code, message) {
  return { code, message };
}

registerPath('/api/monopoly/entrance', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const remaining = p.board ? remainingOf(p.board) : BOARD_SECONDS;
  return { data: [{ id: BOARD_ID, status: p.ended ? 'coming soon' : 'online', remaining, bundle: BOARD_BUNDLE }], members: { remaining } };
});

registerPath('/api/monopoly/info', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  if ((ctx.body || {}).monopolyId !== BOARD_ID) return refuse('006.001', 'no such board');
  if (p.ended) return refuse('392.004', 'the event is over');
  const profile = profileOf(ctx.state, uid);
  if (ctx.body.reset === true) p.board = null;
  const board = boardOf(p, profile);
  return { members: { ePoint: profile.data.ePoint, ...stateOf(board) } };
});

registerPath('/api/monopoly/action', (ctx) => {
  const uid = ctx.token.uid;
  const body = ctx.body || {};
  const p = playerOf(ctx.state, uid);
  if (body.monopolyId !== BOARD_ID) return refuse('006.001', 'no such board');
  if (p.ended) return refuse('393.004', 'the event is over');
  const profile = profileOf(ctx.state, uid);
  const board = boardOf(p, profile);
  const extra = {};
  if (body.type === 'play') {
    if (board.action === 'exit') return refuse('393.020', 'choose an exit first');
    const price = playNeedOf(board);
    if ((Number(profile.data.ePoint) || 0) < price) return refuse('393.010', 'not enough event points');
    profile.data.ePoint -= price;
    board.playCount += 1;
    p.plays += 1;
    // the server's dice; a new player's first roll reaches the gold reward beside the start
    let point = p.rolls.length ? p.rolls.shift() : 1 + Math.floor(Math.random() * 6);
    if (p.plays === 1 && !p.rollsGiven) point = 1;
    extra.oldZone = board.nowZone;
    extra.oldGrid = board.nowGrid;
    board.nowGrid = (board.nowGrid + point) % board.zones[board.nowZone].grids.length;
    extra.point = point;
    extra.reward = land(p, profile, board);
  } else if (body.type === 'up') {
    const grid = board.zones[board.nowZone].grids[board.nowGrid];
    if (grid.type !== 'house') return refuse('393.020', 'no house here');
    const next = UPGRADES.find((u) => u.level === grid.level + 1);
    if (!next) return refuse('393.020', 'the house stands at its last level');
    if (profile.data.gold < next.value.gold) return refuse('393.016', 'not enough gold');
    profile.data.gold -= next.value.gold;
    grid.level = next.level;
    grid.value = grid.level >= UPGRADES[UPGRADES.length - 1].level ? 2 : 1;
    const zone = board.zones[board.nowZone];
    zone.level = Math.min(...zone.grids.filter((g) => g.type === 'house').map((g) => g.level));
    extra.houseUpgrade = { zone: board.nowZone, grid: board.nowGrid, level: grid.level };
  } else if (body.type === 'exit') {
    const to = Number(body.zoneNumber);
    if (board.action !== 'exit' || !board.exitList.includes(to)) return refuse('393.020', 'no such exit');
    extra.oldZone = board.nowZone;
    extra.oldGrid = board.nowGrid;
    board.nowZone = to;
    board.nowGrid = 0;
    board.action = '';
    board.exitList = [];
  } else {
    return refuse('400', 'no such move');
  }
  return { members: { ePoint: profile.data.ePoint, ...stateOf(board), playerInfo: playerInfoOf(profile), ...extra } };
});

// ---- the quest list ----

function questOf(p) {
  if (!p.quest) {
    p.quest = {
      tasks: QUEST_TASKS.map((t, i) => ({ ...t, value: i === 0 ? t.threshold : Math.floor(t.threshold / 4), status: i === 0 ? 1 : 0 })),
      hide: { taskId: 'h1', status: 0, isLock: 1, threshold: 5, value: 0 },
      box: { needKey: 1, curKey: 0, status: 0, type: 0 },
    };
  }
  return p.quest;
}

registerPath('/quests.getList', (ctx) => {
  const q = questOf(playerOf(ctx.state, ctx.token.uid));
  return {
    members: {
      name: 'Daily quest',
      identifyKey: 'daily',
      bonusTime: 3600,
      bonus: QUEST_BONUS,
      refreshTime: 7200,
      questId: 'q1',
      roundId: 'r1',
      normalTasks: q.tasks.map((t) => ({ taskId: t.taskId, status: t.status, threshold: t.threshold, value: t.value, reward: { chip: t.chip } })),
      hideTask: q.hide,
      box: q.box,
    },
  };
});

registerPath('/quests.collectReward', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const q = questOf(p);
  const body = ctx.body || {};
  const task = q.tasks.find((t) => t.taskId === body.taskId);
  if (body.questId !== 'q1' || body.roundId !== 'r1' || !task || task.status !== 1) return refuse('391.001', 'nothing to collect');
  task.status = 2;
  const profile = profileOf(ctx.state, uid);
  const bonusChip = task.chip * QUEST_BONUS;
  let ticket = 0;
  q.box.curKey += 1;
  const isbox = q.box.curKey >= q.box.needKey && q.box.status !== 2;
  if (isbox) {
    q.box.status = 2;
    ticket = 1;
  }
  profile.data.chip += bonusChip;
  profile.data.diamond += ticket;
  p.questCollects.push({ taskId: task.taskId, bonusChip, ticket, isbox });
  const questOver = q.tasks.every((t) => t.status === 2) ? 1 : 0;
  return { members: { chip: task.chip, bonus: QUEST_BONUS, bonusChip, key: 1, ticket, isbox: isbox ? 1 : 2, questOver, collect: 0 } };
});

// ---- control ----

registerControl('POST', '/__control/monopoly', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string') {
    firstRolls = Array.isArray(body.rolls) ? body.rolls.map((n) => Math.max(0, Math.floor(Number(n) || 0))) : [];
    return { value: { ok: true } };
  }
  const p = playerOf(state, body.uid);
  if (Array.isArray(body.rolls)) {
    p.rolls.push(...body.rolls.map((n) => Math.max(0, Math.floor(Number(n) || 0))));
    p.rollsGiven = true;
  }
  if (body.end === true) p.ended = true;
  if (typeof body.points === 'number') profileOf(state, body.uid).data.ePoint = body.points;
  // "othersDone": every quest task but the first collected already, so that the first one ends the quest
  if (body.othersDone === true) questOf(p).tasks.forEach((t, i) => { if (i > 0) { t.status = 2; t.value = t.threshold; } });
  return { value: { ok: true } };
});

registerControl('GET', '/__control/monopoly', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const p = playerOf(state, uid);
  const d = profileOf(state, uid).data;
  const b = p.board;
  return {
    value: {
      plays: p.plays,
      ePoint: d.ePoint,
      gold: d.gold,
      chip: d.chip,
      diamond: d.diamond,
      nowZone: b ? b.nowZone : 0,
      nowGrid: b ? b.nowGrid : 0,
      houses: b ? b.zones.map((z) => z.grids.filter((g) => g.type === 'house').map((g) => g.level)) : [],
      paid: p.paid,
      cardPays: p.cardPays,
      tunnelPays: p.tunnelPays,
      questCollects: p.questCollects,
    },
  };
});
