'use strict';
// The lobby's collect rewards: the treasure maps and the Lucky Pick they fill, the stamp album, the Kelvo
// lottery, the count-down activity, the revival offer's status, the specialised activities, the lucky
// words' status and the accumulated-value offers. Grants are paid here, on the server; the answers carry
// what was paid and, where the client shows it, the balances after it.
//
//   GET  /api/gold/map | /api/monopoly/map   {"mapIndex", "chipAwardList" [{"status" 0 collectable | 1
//                                   collected | 2 locked, "type", "value", "ad"}], "pickFiveInfo"
//                                   {"finishCount", "status"}, "remaining"}; a new player's first item is ready;
//                                   the second item asks for a rewarded video before its collect
//   POST /api/gold/collect | /api/monopoly/collect   collects the map's ready item and readies the next:
//                                   {"collectObject" {"type", "value"}, "collectMapRemaining",
//                                   "pickFiveInfo"}; "029.001" when no item is ready, "029.002" when the
//                                   map is done and the next one not yet due
//   GET  /api/ad/list               query "osType", "triggerReborn": {"showGetChipPanel", "mapIndex",
//                                   "specialMap" {"config" [items]}}; POST /api/ad/collect {"collectObject"}
//   POST /api/gold/pick             {}: while a pick is open: "winMap" (5 rows of 3 cards {"idx", "status",
//                                   "isBigReward", "reward"}), "paytoshow" (row 0's hit, paid), "playerInfo";
//                                   "029.004" without an open pick. Each finished map opens a pick; a new
//                                   player has one open.
//   the store's product "com.rozirerazu.zqv20.199luckytake.c1" (event type "luckyPick") pays 30,000 gold,
//                                   its "paytoshow" {"gold"}
//   GET  /api/texture/list          {"categoryList" [{"id", "type", "title", "reward", "current",
//                                   "threshold", "status", "textureList" [{"id", "categoryId",
//                                   "languagePack", "stars", "amount"}]}], "barInfo" {"myValue", "stage", "award"}}
//   POST /api/texture/change        {"textureId", "amount"}: breaks spare copies down for 5 diamonds each:
//                                   {"times", "totalDiamonds", "playerDiamonds", "totalStars", "barInfo"};
//                                   "030.001" for more copies than the spare ones
//   POST /api/texture/collect       {"categoryId"}: a category at its goal pays its reward: the album,
//                                   "playerInfo", "paytoshow"; "030.002" before the goal or once collected
//   POST /hacker/texture            {"categoryId", "uid"}: a tester's shortcut: the category reaches its goal
//   GET  /api/lobby/lottery         {"status", "eventBanner", "score"}
//   GET  /api/lottery/info          {"lotteryId", "diamond" {"status", "need"}, "ad" {"status", "use"},
//                                   "rewardList", "eventList", "loseCount", "remaining", "playerBet"}
//   GET  /api/lottery/history       {"data" [{"lotteryId", "number", "topNumber", "topPrize"}]}
//   POST /api/lottery/bet           {"bet" (5 distinct ascending numbers of 1..20), "lotteryId", "type"
//                                   "diamond" (10 diamonds) | "ad"}: {"diamond", "betNumber"}; "031.001"
//                                   for a bad bet, "031.002" without the diamonds, "031.003" at 90 bets
//   POST /api/countdown/send        {"type", "join" | "count"}: kept
//   GET  /api/ad/specStatus         {"status", "resetTime"}: off, unless POST /__control/reBirth {"uid", "on"}
//   GET  /api/specialiseActivity/list {"data" [{"type", "eventId", "icon"}]}
//   POST /api/achievement/getStatus {}: {"status"}
//   GET  /api/accumulateValue/list  {"data" [{"eventId", "icon", "type", "collectFlag", "remaining"}]}
//   POST /api/accumulateValue/info  {"eventId"}: {"type", "banner", "verticalBanner", "remaining",
//                                   "maxScore", "value", "isReset", "finialFlag", "rewardList" [{"id", "type",
//                                   "status", "score", "showFlag", "reward"}]}; "032.001" for another event
//   POST /api/accumulateValue/collect {"eventId", "rewardId"}: a reward in "collect" pays: the detail and
//                                   "playerInfo"; "032.002" for a reward not to be collected
//
// Control paths (tests):
//   POST /__control/lobbyRewards {"uid", "pick": bool, "value": n, "draws": n} opens or closes the Lucky
//                                Pick, sets the accumulated value, the count of past draws the history
//                                answers (2 at first; more than 2 adds older draws)
//   GET  /__control/lobbyRewards?uid=U {"mapCollects", "picks", "changes", "stampCollects", "bets",
//                                "countdowns", "accumulateCollects", "gold", "diamond", "ePoint", "album"}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf } = require('./profile');
const { catalogue, storeProducts } = require('./store_buy');

const MAP_ITEMS = [
  { type: 'gold', value: 5000, ad: false },
  { type: 'diamond', value: 5, ad: true },
  { type: 'gold', value: 10000, ad: false },
  { type: 'ePoint', value: 50, ad: false },
  { type: 'gold', value: 50000, ad: false },
];
const MAP_SECONDS = 3600;
const STAMP_DIAMONDS = 5;
const BET_DIAMONDS = 10;
const MAX_BETS = 90;
const LOTTERY_ID = '202612290001';

const players = new Map();
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function now() {
  return Math.floor(Date.now() / 1000);
}

function newMap(index) {
  return { index, items: MAP_ITEMS.map((item, i) => ({ ...item, status: i === 0 ? 0 : 2 })), nextAt: 0 };
}

function newAlbum() {
  const stamps = (category, count, spare) =>
    Array.from({ length: count }, (_, i) => ({
      id: `${category}_${i + 1}`,
      categoryId: category,
      languagePack: `${category}_${i + 1}`,
      stars: 1 + (i % 5),
      amount: i === 0 ? spare : i % 3 === 0 ? 0 : 1,
    }));
  return {
    categories: [
      { id: 'sea', type: 'common', title: 'Under the sea', reward: { gold: 20000 }, current: 9, threshold: 9, status: 1, textureList: stamps('sea', 9, 3) },
      { id: 'sky', type: 'exclusive', title: 'Sky', reward: { diamond: 10 }, current: 2, threshold: 8, status: 0, textureList: stamps('sky', 8, 1) },
    ],
    myValue: 20,
    stage: [50, 100, 200],
    award: [1, 2, 5],
  };
}

function playerOf(state, uid) {
  remember(state);
  let p = players.get(uid);
  if (!p) {
    p = {
      maps: { gold: newMap(0), monopoly: newMap(1), revival: newMap(4) },
      pick: { finishCount: 0, status: true },
      mapCollects: [],
      picks: [],
      album: newAlbum(),
      changes: [],
      stampCollects: [],
      bets: [],
      draws: DRAWS.length,
      countdowns: [],
      accumulate: { value: 300, rewards: [
        { id: 'acc_r1', type: 'small', score: 200, reward: { gold: 3000 }, collected: false },
        { id: 'acc_r2', type: 'small', score: 500, reward: { gold: 6000 }, collected: false },
        { id: 'acc_r3', type: 'big', score: 1000, reward: { gold: 30000, diamond: 5 }, collected: false },
      ] },
      accumulateCollects: [],
    };
    players.set(uid, p);
  }
  return p;
}

function assets(profile) {
  const { gold, chip, diamond, ePoint, gem } = profile.data;
  return { gold, chip, diamond, ePoint, gem };
}

// ---- the treasure maps and the Lucky Pick ----

function currentMap(p, kind) {
  const map = p.maps[kind];
  if (map.items.every((item) => item.status === 1) && map.nextAt <= now()) p.maps[kind] = newMap((map.index + 1) % 4);
  return p.maps[kind];
}

function mapAnswer(p, kind) {
  const map = currentMap(p, kind);
  const done = map.items.every((item) => item.status === 1);
  return {
    members: {
      mapIndex: map.index,
      chipAwardList: map.items.map(({ status, type, value, ad }) => ({ status, type, value, ad })),
      pickFiveInfo: { finishCount: p.pick.finishCount, status: p.pick.status },
      remaining: done ? Math.max(0, map.nextAt - now()) : -1,
    },
  };
}

function pay(profile, type, value, boardOrGold) {
  if (type === 'gold') profile.data.gold += value;
  else if (type === 'diamond') profile.data.diamond += value;
  else if (type === 'premium') profile.data.isPremium = true;
  else if (type === 'ePoint' && boardOrGold) profile.data.ePoint += value;
}

function collect(ctx, kind) {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const map = currentMap(p, kind);
  const item = map.items.find((i) => i.status === 0);
  p.mapCollects.push({ kind });
  if (!item) {
    if (map.items.every((i) => i.status === 1)) return { code: '029.002', message: 'the next map is not yet due' };
    return { code: '029.001', message: 'no item is ready' };
  }
  const boardOrGold = kind !== 'revival';
  pay(profileOf(ctx.state, uid), item.type, item.value, boardOrGold);
  item.status = 1;
  const next = map.items.find((i) => i.status === 2);
  if (next) next.status = 0;
  else {
    map.nextAt = now() + MAP_SECONDS;
    if (boardOrGold) {
      p.pick.finishCount = Math.min(5, p.pick.finishCount + 1);
      p.pick.status = true;
    }
  }
  const members = { collectObject: { type: item.type, value: item.value } };
  if (boardOrGold) {
    members.collectMapRemaining = next ? -1 : MAP_SECONDS;
    members.pickFiveInfo = { finishCount: p.pick.finishCount, status: p.pick.status };
  }
  return { members };
}

registerPath('/api/gold/map', (ctx) => mapAnswer(playerOf(ctx.state, ctx.token.uid), 'gold'));
registerPath('/api/monopoly/map', (ctx) => mapAnswer(playerOf(ctx.state, ctx.token.uid), 'monopoly'));
registerPath('/api/gold/collect', (ctx) => collect(ctx, 'gold'));
registerPath('/api/monopoly/collect', (ctx) => collect(ctx, 'monopoly'));
// The revival map rides on the ad list ("/api/ad/list" with "triggerReborn" = "y", store_window.js).
function revivalMembers(ctx) {
  const p = playerOf(ctx.state, ctx.token.uid);
  const map = currentMap(p, 'revival');
  return {
    showGetChipPanel: true,
    specialMap: { config: map.items.map(({ status, type, value, ad }) => ({ status, type, value, ad })) },
  };
}
registerPath('/api/ad/collect', (ctx) => collect(ctx, 'revival'));

function pickRows() {
  const rows = [];
  for (let r = 0; r < 5; r += 1) {
    const hit = r % 3;
    const bonus = (hit + 1) % 3;
    rows.push([0, 1, 2].map((idx) => ({
      idx,
      status: idx === hit,
      isBigReward: idx === bonus,
      reward: { gold: idx === bonus ? 20000 * (r + 1) : 1000 * (idx + 1) * (r + 1) },
    })));
  }
  return rows;
}

// The pick on sale in the Lucky Pick's panel: its purchase pays a pick of its own, shown in place of the
// deal's reward.
const LUCKY_PICK_PRODUCT = 'com.rozirerazu.zqv20.199luckytake.c1';
const LUCKY_PICK_BOUGHT_GOLD = 30000;
catalogue[LUCKY_PICK_PRODUCT] = {
  price: 199, gold: 0, vipPoint: 199, diamond: 0, listed: false, eventType: 'luckyPick',
  reveal: (state, uid) => {
    profileOf(state, uid).data.gold += LUCKY_PICK_BOUGHT_GOLD;
    return { gold: LUCKY_PICK_BOUGHT_GOLD };
  },
};
storeProducts.push({ id: LUCKY_PICK_PRODUCT, price: 'US$1.99', currency: 'USD', amount: 199 });

registerPath('/api/gold/pick', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  p.picks.push({});
  if (!p.pick.status) return { code: '029.004', message: 'no Lucky Pick is open' };
  const winMap = pickRows();
  const hit = winMap[0].find((card) => card.status);
  const profile = profileOf(ctx.state, uid);
  profile.data.gold += hit.reward.gold;
  p.pick.status = false;
  p.pick.finishCount = 0;
  return { members: { winMap, paytoshow: { gold: hit.reward.gold }, playerInfo: assets(profile) } };
});

// ---- the stamp album ----

function albumAnswer(p) {
  const a = p.album;
  return { categoryList: a.categories, barInfo: { myValue: a.myValue, stage: a.stage, award: a.award } };
}

function findStamp(p, id) {
  for (const c of p.album.categories) {
    const stamp = c.textureList.find((s) => s.id === id);
    if (stamp) return stamp;
  }
  return null;
}

registerPath('/api/texture/list', (ctx) => ({ members: albumAnswer(playerOf(ctx.state, ctx.token.uid)) }));

registerPath('/api/texture/change', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const amount = Number(ctx.body.amount);
  const stamp = findStamp(p, String(ctx.body.textureId || ''));
  p.changes.push({ textureId: ctx.body.textureId, amount: ctx.body.amount });
  if (!stamp || !Number.isInteger(amount) || amount < 1 || amount > stamp.amount - 1) {
    return { code: '030.001', message: 'not so many spare copies' };
  }
  stamp.amount -= amount;
  const profile = profileOf(ctx.state, uid);
  profile.data.diamond += amount * STAMP_DIAMONDS;
  p.album.myValue += amount * stamp.stars;
  const totalStars = p.album.categories.reduce((n, c) => n + c.textureList.reduce((m, s) => m + s.stars * s.amount, 0), 0);
  return {
    members: {
      times: amount,
      totalDiamonds: amount * STAMP_DIAMONDS,
      playerDiamonds: profile.data.diamond,
      totalStars,
      barInfo: { myValue: p.album.myValue },
    },
  };
});

registerPath('/api/texture/collect', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const category = p.album.categories.find((c) => c.id === String(ctx.body.categoryId || ''));
  p.stampCollects.push({ categoryId: ctx.body.categoryId });
  if (!category || category.status !== 1) return { code: '030.002', message: 'the category cannot be collected' };
  const profile = profileOf(ctx.state, uid);
  profile.data.gold += category.reward.gold || 0;
  profile.data.diamond += category.reward.diamond || 0;
  category.status = 2;
  return { members: { ...albumAnswer(p), playerInfo: assets(profile), paytoshow: category.reward } };
});

registerPath('/hacker/texture', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const category = p.album.categories.find((c) => c.id === String(ctx.body.categoryId || ''));
  if (!category) return { code: '030.003', message: 'no such category' };
  category.current = category.threshold;
  if (category.status === 0) category.status = 1;
  return { members: {} };
});

// ---- the Kelvo lottery ----

registerPath('/api/lobby/lottery', () => ({ members: { status: true, eventBanner: 'Kelvo lottery: 1,000,000 top prize', score: 1000000 } }));

registerPath('/api/lottery/info', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  return {
    members: {
      lotteryId: LOTTERY_ID,
      diamond: { status: true, need: BET_DIAMONDS },
      ad: { status: true, use: 0 },
      rewardList: [
        { prizeType: 1, gold: 1000000 },
        { prizeType: 2, gold: 100000 },
        { prizeType: 3, gold: 10000 },
      ],
      eventList: [{ prizeType: 1, gold: 50000, diamond: 0, premiumDays: 1 }],
      loseCount: 0,
      remaining: 7200,
      playerBet: p.bets.map((b) => b.bet),
    },
  };
});

// The past draws, newest first: the two of the sample, then older ones up to the player's count.
const DRAWS = [
  { lotteryId: '202612280001', number: [2, 5, 9, 13, 18], topNumber: 9, topPrize: 1000000 },
  { lotteryId: '202612270001', number: [1, 4, 6, 11, 20], topNumber: 6, topPrize: 800000 },
];

function drawsOf(count) {
  const draws = DRAWS.slice(0, count);
  for (let i = DRAWS.length; i < count; i += 1) {
    const number = [1, 2, 3, 4, 5].map((k) => ((i + k * 3) % 4) + k * 4 - 3);
    draws.push({ lotteryId: String(202612280001 - i * 10000), number, topNumber: number[2], topPrize: 1000000 - i * 10000 });
  }
  return draws;
}

registerPath('/api/lottery/history', (ctx) => ({ members: { data: drawsOf(playerOf(ctx.state, ctx.token.uid).draws) } }));

registerPath('/api/lottery/bet', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const bet = Array.isArray(ctx.body.bet) ? ctx.body.bet.map(Number) : [];
  const ascending = bet.every((n, i) => i === 0 || n > bet[i - 1]);
  if (bet.length !== 5 || !ascending || bet.some((n) => !Number.isInteger(n) || n < 1 || n > 20) || ctx.body.lotteryId !== LOTTERY_ID) {
    return { code: '031.001', message: 'not a bet of this draw' };
  }
  if (p.bets.length >= MAX_BETS) return { code: '031.003', message: 'the draw takes no more bets' };
  const profile = profileOf(ctx.state, uid);
  const type = String(ctx.body.type || '');
  if (type === 'diamond') {
    if (profile.data.diamond < BET_DIAMONDS) return { code: '031.002', message: 'not enough diamonds' };
    profile.data.diamond -= BET_DIAMONDS;
  } else if (type !== 'ad') {
    return { code: '031.001', message: 'not a bet of this draw' };
  }
  p.bets.unshift({ bet, type });
  return { members: { diamond: profile.data.diamond, betNumber: bet } };
});

// ---- the count-down, the offer status, the activities and the lucky words ----

registerPath('/api/countdown/send', (ctx) => {
  playerOf(ctx.state, ctx.token.uid).countdowns.push(ctx.body);
  return { members: {} };
});
// The revival offer is off unless a test turns it on for a player: POST /__control/reBirth {"uid", "on",
// "collected"} (the items of the revival map collected already).
registerPath('/api/ad/specStatus', (ctx) => {
  const on = playerOf(ctx.state, ctx.token.uid).reBirthOn === true;
  return { members: { status: on, resetTime: on ? 0 : 3600 } };
});
registerControl('POST', '/__control/reBirth', (body, { state }) => {
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const p = playerOf(state, body.uid);
  p.reBirthOn = body.on === true;
  // "collected": n items of the revival map collected already, the next one ready
  const n = Number(body.collected);
  if (Number.isInteger(n) && n >= 0 && n < MAP_ITEMS.length)
    p.maps.revival.items.forEach((item, i) => { item.status = i < n ? 1 : i === n ? 0 : 2; });
  return { value: { ok: true } };
});
registerPath('/api/specialiseActivity/list', () => ({
  members: { data: [{ type: 'accumulateValue', eventId: 'acc1', icon: 'acc_icon' }] },
}));
registerPath('/api/achievement/getStatus', () => ({ members: { status: true } }));

// ---- the accumulated-value offers ----

function rewardStatus(a, r) {
  if (r.collected) return 'finish';
  return a.value >= r.score ? 'collect' : 'notFinish';
}

function accumulateDetail(p) {
  const a = p.accumulate;
  return {
    type: 'standing',
    banner: 'https://cdn.example.invalid/acc_banner.png',
    verticalBanner: '',
    remaining: 0,
    maxScore: 1000,
    value: a.value,
    isReset: false,
    finialFlag: a.rewards.every((r) => r.collected),
    rewardList: a.rewards.map((r) => ({ id: r.id, type: r.type, status: rewardStatus(a, r), score: r.score, showFlag: r.type === 'big', reward: r.reward })),
  };
}

registerPath('/api/accumulateValue/list', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const a = p.accumulate;
  return {
    members: {
      data: [{ eventId: 'acc1', icon: 'acc_icon', type: 'standing', collectFlag: a.rewards.some((r) => rewardStatus(a, r) === 'collect'), remaining: 0 }],
    },
  };
});

registerPath('/api/accumulateValue/info', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  if (String(ctx.body.eventId || '') !== 'acc1') return { code: '032.001', message: 'no such activity' };
  return { members: accumulateDetail(p) };
});

registerPath('/api/accumulateValue/collect', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const reward = p.accumulate.rewards.find((r) => r.id === String(ctx.body.rewardId || ''));
  p.accumulateCollects.push({ eventId: ctx.body.eventId, rewardId: ctx.body.rewardId });
  if (String(ctx.body.eventId || '') !== 'acc1' || !reward || rewardStatus(p.accumulate, reward) !== 'collect') {
    return { code: '032.002', message: 'the reward cannot be collected' };
  }
  const profile = profileOf(ctx.state, uid);
  profile.data.gold += reward.reward.gold || 0;
  profile.data.diamond += reward.reward.diamond || 0;
  reward.collected = true;
  return { members: { ...accumulateDetail(p), playerInfo: assets(profile) } };
});

// ---- control ----

registerControl('POST', '/__control/lobbyRewards', (body, { state }) => {
  const p = playerOf(state, String(body.uid || ''));
  if (typeof body.pick === 'boolean') p.pick.status = body.pick;
  if (Number.isFinite(body.value)) p.accumulate.value = body.value;
  if (Number.isInteger(body.draws) && body.draws >= 0 && body.draws <= 100) p.draws = body.draws;
  return { value: { ok: true } };
});

registerControl('GET', '/__control/lobbyRewards', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const p = playerOf(state, uid);
  const { gold, diamond, ePoint } = profileOf(state, uid).data;
  return {
    value: {
      mapCollects: p.mapCollects,
      picks: p.picks,
      pick: p.pick,
      changes: p.changes,
      stampCollects: p.stampCollects,
      bets: p.bets,
      countdowns: p.countdowns,
      accumulateCollects: p.accumulateCollects,
      album: albumAnswer(p),
      gold,
      diamond,
      ePoint,
    },
  };
});

module.exports = { revivalMembers };
