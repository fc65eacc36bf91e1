'use strict';
// What the lobby asks on arrival, and the halls, tutorials, rookie steps, store packs and redeem codes:
//   POST /api/buy/product/popUp {"productIds"}  "data" {"productList": [{"productId"}]}: the asked products
//        the player may be offered now (none unless a test switched some on)
//   GET  /api/lobby/mission/v1 ?room          top-level "list" [{"type", "data": {"awardable", "bundle"}}] of
//        "missionPass", "mainQuest" and "bingo" (nothing awardable unless a test says so)
//   GET  /api/room/list                       top-level "0", "1", "2": each hall's {"lv", "bet", "event"}
//        (hall 1 carries an event {"title", "start", "end"}, hall 2 none: null)
//   POST /api/room/change/v1 {"room"}         top-level "game": the hall's game rows (the lobby list's rows
//        of that room; the level locks are the lobby's to show); a room outside 0 to 2 answers "051.001"
//   POST /api/room/check {"room"}             "code" "200"; a room outside 0 to 2 answers "051.002"
//   POST /api/rookie/update {"type", "step", "pass"}  the player's stage (100 for a guest unless a test set
//        it) and trigger flags; a stage raised to 2 or more pays "gold" 5000 once per stage
//   POST /api/tutorial/getReward {"tId"}      a listed unfinished tutorial pays its gold once: top-level
//        "playerTutorialInfo", "playerInfo", "paytoshow" {"gold"}, "premiumInfo"; after that "1024.003"
//   POST /api/pack/check, /api/pack/collect   the player (from the token, never the body's "uid") has pack
//        content waiting after a pack purchase: check {"hasBuy", "hasPackList"}; collect pays it once:
//        top-level "playerInfo" and "packList" [{"packId", "paytoshow"}]
//   POST /api/redeem/use {"sn"}               a known code grants once: top-level "premiumInfo"
//        {"getPremiumDays"}, "vipInfo" {"storeLvBefore", "storeLvAfter", "isLevelUp"} and "message";
//        "701.001" unknown code, "701.002" used by this player, "701.003" an empty code
// The lobby log-in's "playerTutorialInfo" lists tutorial "2" unfinished for a new player (tutorialInfoOf).
//
// Control paths (tests):
//   POST /__control/lobbyArrival {"uid", "popUpProducts": [ids], "awardable": [types],
//        "rookieStep", "rookieTriggerJp" | "rookieTriggerPoke" | "rookieTriggerHt": 0 or 1 (a trigger
//        tutorial not yet seen or seen)}: what that player's lobby finds
//   GET  /__control/lobbyArrival?uid=U        {"tutorialRewards", "packCollects", "redeemed", "rookieUpdates"}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf } = require('./profile');
const { LOBBY_GAMES, EVERY_HALL } = require('./lobby_games');

const TUTORIAL_GOLD = 20000;
const ROOKIE_GOLD = 5000;
const PACK_GOLD = 150000;
const HALLS = {
  0: { lv: 0, bet: '100 - 5,000', event: null },
  1: { lv: 1, bet: '5,000 - 50,000', event: { title: 'High Roller Week', start: 1767225600, end: 1767830400 } },
  2: { lv: 30, bet: '50,000 - 500,000', event: null },
};
// The codes the operator handed out: premium days and VIP store levels they grant.
const CODES = {
  PREMIUM7: { premiumDays: 7, storeLvBefore: 0, storeLvAfter: 0, message: 'You got 7 premium days' },
  VIPUP: { premiumDays: 0, storeLvBefore: 0, storeLvAfter: 1, message: 'Your store level rose' },
};

const players = new Map();
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function playerOf(state, uid) {
  remember(state);
  let p = players.get(uid);
  if (!p) {
    p = {
      popUpProducts: [],
      awardable: [],
      rookie: { rookieCurrentStep: 100, rookieTriggerJp: 0, rookieTriggerPoke: 0, rookieTriggerHt: 0 },
      rookiePaid: new Set(),
      tutorials: { 2: false },
      packsWaiting: [],
      packCollects: 0,
      tutorialRewards: 0,
      redeemed: [],
      rookieUpdates: [],
    };
    players.set(uid, p);
  }
  return p;
}

function balances(profile) {
  const { gold, chip, diamond, ePoint, gem, isPremium, premiumEx } = profile.data;
  return { gold, chip, diamond, ePoint, gem, isPremium, premiumEx };
}

// The lobby log-in's tutorial list of the player: the tutorials listed, finished or not.
function tutorialInfoOf(state, uid) {
  return { ...playerOf(state, uid).tutorials };
}

// A purchase of a pack product leaves its content waiting for the next pack check.
function addPackPurchase(state, uid, productId) {
  playerOf(state, uid).packsWaiting.push({ packId: productId, paytoshow: { gold: PACK_GOLD } });
}

const hall = (room) => (Number.isInteger(room) && room >= 0 && room <= 2 ? room : null);

registerPath('/api/buy/product/popUp', (ctx) => {
  const asked = Array.isArray(ctx.body.productIds) ? ctx.body.productIds.filter((id) => typeof id === 'string') : [];
  const allowed = playerOf(ctx.state, ctx.token.uid).popUpProducts;
  return { data: { productList: asked.filter((id) => allowed.includes(id)).map((productId) => ({ productId })) } };
});

registerPath('/api/lobby/mission/v1', (ctx) => {
  const awardable = playerOf(ctx.state, ctx.token.uid).awardable;
  const bundles = { missionPass: 'MissionPass', mainQuest: 'MainQuest', bingo: 'BingoQuest' };
  return {
    members: {
      list: Object.entries(bundles).map(([type, bundle]) => ({ type, data: { awardable: awardable.includes(type), bundle } })),
    },
  };
});

registerPath('/api/room/list', () => ({ members: HALLS }));

registerPath('/api/room/change/v1', (ctx) => {
  const room = hall(Number(ctx.body.room));
  if (room === null) return { code: '051.001', message: 'no such hall' };
  const rows = LOBBY_GAMES.filter((g) => g.type !== 'competition' || (g.roomWhitelist || []).includes(room));
  // A hall lists its own games: hall 0 all of them, the higher halls leave the coming-soon games out.
  const game = rows
    .filter((g) => room === 0 || g.status !== 'coming soon')
    .map((g) => ({ id: g.id, type: g.type, frontType: g.frontType, status: g.status, isHot: !!g.isHot, isNew: !!g.isNew,
      premiumOnly: false, isCompetition: !!g.isCompetition, roomWhitelist: g.roomWhitelist || EVERY_HALL, content: g.content || '',
      isLimited: !!g.isLimited, isEligible: !!g.isEligible, bundle: g.bundle || '', topFlag: false }));
  return { members: { room, game } };
});

registerPath('/api/room/check', (ctx) => {
  if (hall(Number(ctx.body.room)) === null) return { code: '051.002', message: 'this hall is closed to you' };
  return { data: {} };
});

registerPath('/api/rookie/update', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const { type, step } = ctx.body;
  p.rookieUpdates.push({ type, step });
  const members = {};
  if (type === 'rookieCurrentStep' && Number.isInteger(step) && (step === 100 || (step >= 1 && step <= 7))) {
    p.rookie.rookieCurrentStep = step;
    if (step >= 2 && step !== 100 && !p.rookiePaid.has(step)) {
      p.rookiePaid.add(step);
      const profile = profileOf(ctx.state, ctx.token.uid);
      profile.data.gold += ROOKIE_GOLD;
      members.gold = ROOKIE_GOLD;
      members.diamond = 0;
      members.assetInfo = { gold: profile.data.gold, diamond: profile.data.diamond, chip: profile.data.chip };
    }
  } else if (type === 'rookieTriggerJp' || type === 'rookieTriggerPoke' || type === 'rookieTriggerHt') {
    p.rookie[type] = 1;
  }
  profileOf(ctx.state, ctx.token.uid).rookieStatus = { ...p.rookie };
  return { members: { ...p.rookie, ...members } };
});

registerPath('/api/tutorial/getReward', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const tId = String(ctx.body.tId !== undefined ? ctx.body.tId : ctx.query.tId || '');
  if (!(tId in p.tutorials) || p.tutorials[tId]) return { code: '1024.003', message: 'this tutorial was rewarded already' };
  p.tutorials[tId] = true;
  p.tutorialRewards += 1;
  const profile = profileOf(ctx.state, ctx.token.uid);
  profile.data.gold += TUTORIAL_GOLD;
  return {
    members: {
      playerTutorialInfo: { ...p.tutorials },
      playerInfo: balances(profile),
      premiumInfo: { getPremiumDays: 0 },
      paytoshow: { gold: TUTORIAL_GOLD },
    },
  };
});

registerPath('/api/pack/check', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const waiting = p.packsWaiting.length > 0;
  return { members: { hasBuy: waiting, hasPackList: waiting } };
});

registerPath('/api/pack/collect', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const packList = p.packsWaiting.splice(0);
  const profile = profileOf(ctx.state, ctx.token.uid);
  for (const pack of packList) profile.data.gold += pack.paytoshow.gold;
  if (packList.length > 0) p.packCollects += 1;
  return { members: { playerInfo: balances(profile), packList } };
});

registerPath('/api/redeem/use', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const sn = typeof ctx.body.sn === 'string' ? ctx.body.sn.trim().toUpperCase() : '';
  if (sn === '') return { code: '701.003', message: 'Please enter a code' };
  const code = CODES[sn];
  if (!code) return { code: '701.001', message: 'This code does not exist' };
  if (p.redeemed.includes(sn)) return { code: '701.002', message: 'You have used this code already' };
  p.redeemed.push(sn);
  const profile = profileOf(ctx.state, ctx.token.uid);
  if (code.premiumDays > 0) {
    const now = Math.floor(Date.now() / 1000);
    profile.data.premiumEx = Math.max(profile.data.premiumEx, now) + code.premiumDays * 86400;
    profile.data.isPremium = true;
  }
  return {
    message: code.message,
    members: {
      premiumInfo: { getPremiumDays: code.premiumDays, premiumEx: profile.data.premiumEx },
      vipInfo: { storeLvBefore: code.storeLvBefore, storeLvAfter: code.storeLvAfter, isLevelUp: code.storeLvAfter > code.storeLvBefore },
    },
  };
});

registerControl('POST', '/__control/lobbyArrival', (body, { state }) => {
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const p = playerOf(state, body.uid);
  if (Array.isArray(body.popUpProducts)) p.popUpProducts = body.popUpProducts.filter((id) => typeof id === 'string');
  if (Array.isArray(body.awardable)) p.awardable = body.awardable.filter((t) => typeof t === 'string');
  if (Number.isInteger(body.rookieStep)) p.rookie.rookieCurrentStep = body.rookieStep;
  for (const flag of ['rookieTriggerJp', 'rookieTriggerPoke', 'rookieTriggerHt'])
    if (body[flag] === 0 || body[flag] === 1) p.rookie[flag] = body[flag];
  profileOf(state, body.uid).rookieStatus = { ...p.rookie };
  return { value: { ok: true } };
});

registerControl('GET', '/__control/lobbyArrival', (body, { state, url }) => {
  const p = playerOf(state, url.searchParams.get('uid') || '');
  return {
    value: { tutorialRewards: p.tutorialRewards, packCollects: p.packCollects, redeemed: p.redeemed, rookieUpdates: p.rookieUpdates },
  };
});

module.exports = { tutorialInfoOf, addPackPurchase };
