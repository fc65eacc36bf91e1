'use strict';
// The lobby's event windows: the bingo quest and the monthly collection of a player.
//
// Bingo (a card of 25 numbered cells in five rows; a finished row is a line):
//   GET  /api/lobby/bingo            "bingoInfo" {"level", "line" ("<lines>/5"), "nextAward", "remaining",
//                                    "expiration", "status" ("open", "close" once every line is done)}
//   GET  /api/bingo/info ?chatroom   "bingoInfo" (the card: "sessionId", "level", "rollObject" [{"key",
//                                    "status", "ready"}], "finishLineAmount", "finishTaskAmount",
//                                    "amountOfAd", "amountLimit", "remaining", "awardList" (entry j: the
//                                    reward of j+1 lines), "winCheck" {"line", "detail"}, "extraAwardList"),
//                                    "bingoTaskList" {"taskList", "premiumTaskList"}, "bingoInfoStatus" ("close" once every
//                                    line is done, else empty)
//   POST /api/bingo/collect {"taskId"} a complete task's balls draw numbers onto the card, once: "taskInfo",
//                                    "getRollObject" {"playerRoll", "keyList"}, "award" (the schedule's
//                                    rewards of the lines it finished, by name), "awardTextureList",
//                                    "extraAward", "upgradeInfo", the card, the tasks, "bingoInfoStatus" and
//                                    "playerInfo" (the balances with the rewards); a new player's first task
//                                    is complete; "1301.001" unknown or not complete, "1301.002" collected.
//                                    The card levels are 1, 5 and 7: a collect that finishes a card before
//                                    the last level answers that card with "bingoInfoStatus" "upgrade" and
//                                    "upgradeInfo" {"award" {"level<next>": the reward}}, pays the reward,
//                                    and deals the next level's card (new tasks, no ads counted)
//   POST /api/bingo/ad {"taskId"}    a watched ad completes an incomplete task, at most "amountLimit" times a
//                                    card (counted here): "bingoTaskList"; "1302.001" over the limit
//   POST /api/bingo/reset {"type"}   "card" deals a new card of level 1; "ad" keeps the card (its ad count
//                                    starts again only with a new card)
//
// Monthly collection (one task at a time; its points buy the rewards of the list):
//   GET  /api/collection/info        "id", "title", "bundle", "description", "collectionCount", "reward"
//                                    {"medal" {"id"}}, "medalId", "status" (every reward taken), "endTime",
//                                    "remaining", "bannerDetail", "task" {"id", "questId", "name", "title",
//                                    "status" ("1": finished), "threshold", "value", "collectionCount",
//                                    "changeCondition" {"diamond"}, "changeCD", "redirect", "gameId", "room"},
//                                    "rewardList" [{"id", "collectTimes", "count", "limit",
//                                    "collectionCount", "reward"}]; a new player's first task is finished
//   POST /api/collection/collectTask {"taskId", "forceRun"}  a finished task's points, once:
//                                    "getCollectionCount" and the event with the next task; "1401.001"
//   POST /api/collection/changeReward {"rewardId", "questId"} a reward for its points, up to its limit:
//                                    "playerInfo", "paytoshow" and the event; "1402.001" too few points,
//                                    "1402.002" limit reached, "1402.003" no such reward
//   POST /api/collection/changeTask {"taskId"}  the task swapped for the next one, its diamonds taken here:
//                                    "playerInfo" and the event; "1403.001" too few diamonds, "1403.002"
//                                    still cooling down
//
//   POST /api/standin/eventWindows/push {"action", "data"}  a push to the bearer's player topic (child
//                                    "eventWindows" of "action/player/<uid>", rewritten with {"action",
//                                    "data", "time"}) for "missionPassComplete", "mainQuestComplete",
//                                    "bingoTask" and "collectionTask" (tests)
//
// Control paths (tests):
//   POST /__control/eventWindows/reset {"uid"}: that player's bingo card, monthly event, season pass and
//        main quest start again as a new player's
//   GET  /__control/eventWindows?uid=U {"balances", "bingo", "monthly"}: what the stand-in booked
//   POST /__control/eventWindows/gems {"uid" ("*": every player met from now on), "gem"}: the gems of the
//        player (to buy pass experience with)
//   POST /__control/eventWindows/bingo {"uid" ("*": every player met from now on), "drawn"}: the player's
//        card dealt again at the first level with its "drawn" lowest numbers drawn (20: four lines done, so
//        that the first collect finishes the card and upgrades it)

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf } = require('./profile');

const BINGO_SIZE = 5;
const BINGO_AD_LIMIT = 2;
const BINGO_AWARDS = [{ gold: 3000 }, { gold: 6000 }, { gold: 9000 }, { gold: 12000 }, { gold: 50000 }];
const BINGO_TASKS = [
  { id: 101, threshold: 1, ballCount: 5, title: 'Log in today' },
  { id: 102, threshold: 10, ballCount: 2, title: 'Spin 10 times' },
  { id: 103, threshold: 3, ballCount: 2, title: 'Win 3 times' },
];
const BINGO_PREMIUM_TASK = { id: 201, threshold: 20, ballCount: 3, title: 'Spin 20 times' };
// The card levels in turn: a finished card of a level before the last deals a card of the next, with the
// upgrade's reward; the last level's finished card closes the bingo.
const BINGO_LEVELS = [1, 5, 7];
const BINGO_UPGRADE_AWARDS = { 5: { gold: 100000 }, 7: { gold: 200000 } };
const kBingoRemaining = 86400;

const MONTHLY_TASKS = [
  { id: 'mt-1', name: 'Welcome', title: 'Log in this month', threshold: 1, points: 50, gameId: '', room: [],
    redirect: '/lobby' },
  { id: 'mt-2', name: 'Spinner', title: 'Spin 20 times in the sample game', threshold: 20, points: 80,
    gameId: '9001', room: [0, 1], redirect: '/game/[gameId]/[room]' },
  { id: 'mt-3', name: 'Winner', title: 'Win 5 times', threshold: 5, points: 120, gameId: '', room: [],
    redirect: '/lobby/[room]' },
];
const MONTHLY_REWARDS = [
  { id: 'mr-1', limit: 1, collectionCount: 50, reward: { gold: 20000 } },
  { id: 'mr-2', limit: 2, collectionCount: 100, reward: { diamond: 3 } },
  { id: 'mr-3', limit: 1, collectionCount: 300, reward: { gold: 200000 } },
];
const kMonthlySwapDiamonds = 5;
const kMonthlySeconds = 30 * 86400;

const players = new Map(); // uid -> {bingo, monthly}
let everyonesGems = null; // the gems of "*" for the players met from now on
let everyonesDrawn = 0; // the numbers drawn on the first card of "*" for the players met from now on
const resetRegistered = new WeakSet();

function newBingo(level = BINGO_LEVELS[0], drawn = 0) {
  const bingo = {
    level,
    session: `bingo-${Date.now()}`,
    drawn: new Set(),
    lines: 0,
    ads: 0,
    tasks: BINGO_TASKS.map((t, i) => ({ ...t, value: i === 0 ? t.threshold : 0, collected: false })),
    premium: { ...BINGO_PREMIUM_TASK, value: 0, collected: false },
    collects: 0,
  };
  for (let key = 1; key <= Math.min(drawn, BINGO_SIZE * BINGO_SIZE); key += 1) bingo.drawn.add(key);
  bingo.lines = [...Array(BINGO_SIZE).keys()].filter((r) => rowDone(bingo, r)).length;
  return bingo;
}

function newMonthly() {
  return { points: 0, taskIndex: 0, progress: MONTHLY_TASKS[0].threshold, counts: {}, swaps: 0, collects: 0,
    endTime: Math.floor(Date.now() / 1000) + kMonthlySeconds };
}

function playerOf(state, uid) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => {
      players.clear();
      everyonesGems = null;
      everyonesDrawn = 0;
    });
  }
  let player = players.get(uid);
  if (!player) {
    player = { bingo: newBingo(BINGO_LEVELS[0], everyonesDrawn), monthly: newMonthly() };
    players.set(uid, player);
    if (everyonesGems !== null) profileOf(state, uid).data.gem = everyonesGems;
  }
  return player;
}

const balances = (profile) => ({ gold: profile.data.gold, gem: profile.data.gem, diamond: profile.data.diamond });

function credit(profile, reward) {
  for (const [key, amount] of Object.entries(reward)) {
    if (typeof amount === 'number' && typeof profile.data[key] === 'number') profile.data[key] += amount;
  }
}

// ---- bingo ----

// Row r of the card holds the keys r*5+1 .. r*5+5.
const rowDone = (bingo, r) => [...Array(BINGO_SIZE).keys()].every((c) => bingo.drawn.has(r * BINGO_SIZE + c + 1));

function bingoCard(bingo) {
  const detail = [...Array(BINGO_SIZE).keys()].map((r) => (rowDone(bingo, r) ? 1 : 0));
  const rollObject = [];
  for (let key = 1; key <= BINGO_SIZE * BINGO_SIZE; key += 1) {
    rollObject.push({ key, status: bingo.drawn.has(key) ? 1 : 0, ready: false });
  }
  return {
    sessionId: bingo.session, level: bingo.level, rollObject, finishLineAmount: bingo.lines,
    finishTaskAmount: bingo.tasks.filter((t) => t.collected).length + (bingo.premium.collected ? 1 : 0),
    amountOfAd: bingo.ads, amountLimit: BINGO_AD_LIMIT, remaining: kBingoRemaining, awardList: BINGO_AWARDS,
    winCheck: { line: bingo.lines, detail }, extraAwardList: [],
  };
}

const taskOut = (t, premium) => ({ id: t.id, threshold: t.threshold, value: t.value, ballCount: t.collected ? 0 : t.ballCount,
  isComplete: t.value >= t.threshold, isCollect: t.collected, title: t.title, chatroom: '', isPremium: premium });

const bingoTasks = (bingo) => ({ taskList: bingo.tasks.map((t) => taskOut(t, false)), premiumTaskList: taskOut(bingo.premium, true) });
// The answers' "bingoInfoStatus": "close" once every line of the last level's card is done, "upgrade" in
// the collect that finished a card of an earlier level, else empty.
const lastLevel = (bingo) => bingo.level === BINGO_LEVELS[BINGO_LEVELS.length - 1];
const bingoStatus = (bingo) => (bingo.lines >= BINGO_SIZE && lastLevel(bingo) ? 'close' : '');
const lobbyStatus = (bingo) => (bingo.lines >= BINGO_SIZE && lastLevel(bingo) ? 'close' : 'open');

function findBingoTask(bingo, id) {
  if (bingo.premium.id === id) return bingo.premium;
  return bingo.tasks.find((t) => t.id === id) || null;
}

registerPath('/api/lobby/bingo', (ctx) => {
  const { bingo } = playerOf(ctx.state, ctx.token.uid);
  const next = BINGO_AWARDS[Math.min(bingo.lines, BINGO_AWARDS.length - 1)];
  return { members: { bingoInfo: { level: bingo.level, line: `${bingo.lines}/${BINGO_SIZE}`, nextAward: next,
    remaining: kBingoRemaining, expiration: kBingoRemaining, status: lobbyStatus(bingo) } } };
});

registerPath('/api/bingo/info', (ctx) => {
  const { bingo } = playerOf(ctx.state, ctx.token.uid);
  return { members: { bingoInfo: bingoCard(bingo), bingoTaskList: bingoTasks(bingo), bingoInfoStatus: bingoStatus(bingo) } };
});

registerPath('/api/bingo/collect', (ctx) => {
  const { bingo } = playerOf(ctx.state, ctx.token.uid);
  const task = findBingoTask(bingo, Number((ctx.body || {}).taskId));
  if (!task || task.value < task.threshold) return { code: '1301.001', message: 'the task is not complete' };
  if (task.collected) return { code: '1301.002', message: 'the task was collected' };
  const profile = profileOf(ctx.state, ctx.token.uid);
  if (task.id === bingo.premium.id && !profile.data.isPremium) return { code: '1301.003', message: 'premium only' };
  task.collected = true;
  bingo.collects += 1;
  // The balls draw the lowest numbers not drawn yet, so the first collect finishes the first row.
  const keyList = [];
  for (let key = 1; key <= BINGO_SIZE * BINGO_SIZE && keyList.length < task.ballCount; key += 1) {
    if (!bingo.drawn.has(key)) keyList.push(key);
  }
  keyList.forEach((k) => bingo.drawn.add(k));
  const lines = [...Array(BINGO_SIZE).keys()].filter((r) => rowDone(bingo, r)).length;
  const award = {};
  for (let j = bingo.lines; j < lines; j += 1) {
    award[`line${j + 1}`] = BINGO_AWARDS[j];
    credit(profile, BINGO_AWARDS[j]);
  }
  bingo.lines = lines;
  // The finished card is answered as it stands; the player's card is then the next level's, whose
  // upgrade reward is paid with this collect.
  const finished = bingo.lines >= BINGO_SIZE && !lastLevel(bingo);
  const card = bingoCard(bingo);
  const collected = taskOut(task, task.id === bingo.premium.id);
  let status = bingoStatus(bingo);
  let upgradeInfo = null;
  if (finished) {
    const next = BINGO_LEVELS[BINGO_LEVELS.indexOf(bingo.level) + 1];
    const reward = BINGO_UPGRADE_AWARDS[next];
    credit(profile, reward);
    upgradeInfo = { award: { [`level${next}`]: reward }, extraAward: null, awardTextureList: null };
    status = 'upgrade';
    const { collects } = bingo;
    const player = playerOf(ctx.state, ctx.token.uid);
    player.bingo = newBingo(next);
    player.bingo.collects = collects;
  }
  const now = playerOf(ctx.state, ctx.token.uid).bingo;
  return {
    members: {
      bingoInfoStatus: status,
      bingoInfo: card,
      taskInfo: collected,
      getRollObject: { playerRoll: keyList.map((key) => ({ key, status: 1, ready: false })), keyList },
      award: Object.keys(award).length ? award : null,
      bingoTaskList: bingoTasks(now),
      awardTextureList: null,
      extraAward: null,
      upgradeInfo,
      playerInfo: balances(profile),
    },
  };
});

registerPath('/api/bingo/ad', (ctx) => {
  const { bingo } = playerOf(ctx.state, ctx.token.uid);
  const task = bingo.tasks.find((t) => t.id === Number((ctx.body || {}).taskId));
  if (!task || task.value >= task.threshold) return { code: '1302.002', message: 'no incomplete task' };
  if (bingo.ads >= BINGO_AD_LIMIT) return { code: '1302.001', message: 'no more ads on this card' };
  bingo.ads += 1;
  task.value = task.threshold;
  return { members: { bingoTaskList: bingoTasks(bingo) } };
});

registerPath('/api/bingo/reset', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  const type = (ctx.body || {}).type;
  if (type === 'card') player.bingo = newBingo();
  else if (type !== 'ad') return { code: '1303.001', message: 'unknown reset' };
  return {};
});

// ---- monthly collection ----

function monthlyMembers(monthly) {
  const t = MONTHLY_TASKS[monthly.taskIndex % MONTHLY_TASKS.length];
  const rewardList = MONTHLY_REWARDS.map((r) => ({ id: r.id, collectTimes: monthly.counts[r.id] || 0,
    count: monthly.counts[r.id] || 0, limit: r.limit, collectionCount: r.collectionCount, reward: r.reward }));
  const now = Math.floor(Date.now() / 1000);
  return {
    id: 'monthly-spring', title: 'Spring Collection', bundle: 'spring', description: 'Collect points, take rewards',
    collectionCount: monthly.points, reward: { medal: { id: 'medal-spring' } }, medalId: 'medal-spring',
    status: rewardList.every((r) => r.count >= r.limit), endTime: monthly.endTime,
    remaining: Math.max(0, monthly.endTime - now), bannerDetail: 'Spring Collection',
    task: { id: `${t.id}-${monthly.taskIndex}`, questId: 'quest-spring', name: t.name, title: t.title,
      status: monthly.progress >= t.threshold ? '1' : '0', threshold: String(t.threshold),
      value: String(Math.min(monthly.progress, t.threshold)), collectionCount: String(t.points),
      changeCondition: { diamond: String(kMonthlySwapDiamonds) }, changeCD: 0, redirect: t.redirect,
      gameId: t.gameId, room: t.room },
    rewardList,
  };
}

const currentTaskId = (monthly) => `${MONTHLY_TASKS[monthly.taskIndex % MONTHLY_TASKS.length].id}-${monthly.taskIndex}`;

function nextMonthlyTask(monthly) {
  monthly.taskIndex += 1;
  monthly.progress = 0;
}

registerPath('/api/collection/info', (ctx) => ({ members: monthlyMembers(playerOf(ctx.state, ctx.token.uid).monthly) }));

registerPath('/api/collection/collectTask', (ctx) => {
  const { monthly } = playerOf(ctx.state, ctx.token.uid);
  const t = MONTHLY_TASKS[monthly.taskIndex % MONTHLY_TASKS.length];
  if ((ctx.body || {}).taskId !== currentTaskId(monthly) || monthly.progress < t.threshold) {
    return { code: '1401.001', message: 'the task is not finished' };
  }
  monthly.points += t.points;
  monthly.collects += 1;
  nextMonthlyTask(monthly);
  return { members: { ...monthlyMembers(monthly), getCollectionCount: t.points } };
});

registerPath('/api/collection/changeReward', (ctx) => {
  const { monthly } = playerOf(ctx.state, ctx.token.uid);
  const reward = MONTHLY_REWARDS.find((r) => r.id === (ctx.body || {}).rewardId);
  if (!reward) return { code: '1402.003', message: 'no such reward' };
  if ((monthly.counts[reward.id] || 0) >= reward.limit) return { code: '1402.002', message: 'limit reached' };
  if (monthly.points < reward.collectionCount) return { code: '1402.001', message: 'not enough points' };
  monthly.points -= reward.collectionCount;
  monthly.counts[reward.id] = (monthly.counts[reward.id] || 0) + 1;
  const profile = profileOf(ctx.state, ctx.token.uid);
  credit(profile, reward.reward);
  return { members: { ...monthlyMembers(monthly), playerInfo: balances(profile), paytoshow: reward.reward } };
});

registerPath('/api/collection/changeTask', (ctx) => {
  const { monthly } = playerOf(ctx.state, ctx.token.uid);
  if ((ctx.body || {}).taskId !== currentTaskId(monthly)) return { code: '1403.002', message: 'no such task' };
  const profile = profileOf(ctx.state, ctx.token.uid);
  if (profile.data.diamond < kMonthlySwapDiamonds) return { code: '1403.001', message: 'not enough diamonds' };
  profile.data.diamond -= kMonthlySwapDiamonds;
  monthly.swaps += 1;
  nextMonthlyTask(monthly);
  return { members: { ...monthlyMembers(monthly), playerInfo: balances(profile) } };
});

// ---- pushes ----

const PUSHED_ACTIONS = ['missionPassComplete', 'mainQuestComplete', 'bingoTask', 'collectionTask'];

registerPath('/api/standin/eventWindows/push', (ctx) => {
  const { action, data } = ctx.body || {};
  if (!PUSHED_ACTIONS.includes(action)) return { code: '400', message: 'unknown action' };
  const child = `action/player/${ctx.token.uid}/eventWindows`;
  // The child exists first, so that its rewrite is the change the client hears of.
  if (services.database.read(child) === null) services.database.write(child, '{}');
  const entry = { action, time: Date.now() };
  if (data !== null && typeof data === 'object') entry.data = data;
  services.database.write(child, JSON.stringify(entry));
  return {};
});

// ---- control ----

registerControl('POST', '/__control/eventWindows/reset', (body, { state }) => {
  const uid = (body || {}).uid;
  if (typeof uid !== 'string' || !uid) return { status: 400, value: { ok: false, error: 'no uid' } };
  playerOf(state, uid);
  players.set(uid, { bingo: newBingo(), monthly: newMonthly() });
  // the season pass and the main quest are served beside the friends
  const friends = require('./friends_chat_quests').friendsOf(state, uid);
  friends.pass = { passExp: 150, collected: new Set(), paid: false };
  friends.quest = { room: null, currentSort: 0 };
  friends.over = false;
  return { value: { ok: true } };
});

registerControl('POST', '/__control/eventWindows/gems', (body, { state }) => {
  const { uid, gem } = body || {};
  if (typeof uid !== 'string' || !uid || !Number.isInteger(gem) || gem < 0) {
    return { status: 400, value: { ok: false, error: 'uid and gem' } };
  }
  if (uid === '*') {
    playerOf(state, '');
    everyonesGems = gem;
  } else {
    profileOf(state, uid).data.gem = gem;
  }
  return { value: { ok: true } };
});

registerControl('POST', '/__control/eventWindows/bingo', (body, { state }) => {
  const { uid, drawn } = body || {};
  if (typeof uid !== 'string' || !uid || !Number.isInteger(drawn) || drawn < 0) {
    return { status: 400, value: { ok: false, error: 'uid and drawn' } };
  }
  if (uid === '*') {
    playerOf(state, '');
    everyonesDrawn = drawn;
  } else {
    playerOf(state, uid).bingo = newBingo(BINGO_LEVELS[0], drawn);
  }
  return { value: { ok: true } };
});

registerControl('GET', '/__control/eventWindows', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const player = players.get(uid);
  if (!player) return { value: { bingo: null, monthly: null } };
  const { bingo, monthly } = player;
  return { value: { balances: balances(profileOf(state, uid)), bingo: { level: bingo.level, collects: bingo.collects, ads: bingo.ads, lines: bingo.lines, drawn: [...bingo.drawn] },
    monthly: { points: monthly.points, collects: monthly.collects, swaps: monthly.swaps, counts: monthly.counts } } };
});

module.exports = { eventWindowsOf: playerOf };
