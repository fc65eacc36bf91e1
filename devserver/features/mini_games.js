'use strict';
// The lobby's daily bonus mini-slot and the heart-time list.
//
//   POST /api/miniGame/entry  body {"miniGameType": "normal"}: the day's prize table. Top-level members
//                             "miniGameAdCd", "miniGameCd", "jp", "vip", "vipBonus", "isPremium",
//                             "awardList" [{"winId", "gold", "winType", "roll"}] and "gameEndPoint" (this
//                             stand-in's own base). "101.001" when the day's spins are used up, "101.003"
//                             for the "gold" kind (bought in the store, never entered here)
//   POST /api/game/entry      query "type" "miniGameSpin", game token: enters the mini-game; {"lastRoll": {}}
//                             (type "gameSpin", a slot machine's entry, is answered by slot_machine.js;
//                             other mini-games' types by the module that registered them: registerEntryType)
//   POST /api/game/play       query "type" "miniGameSpin", game token, body {"hacker": false}: one spin,
//                             paid here: "data" {"roll", "winId", "winPrize", "vipBonus", "vipBonusExtraRate",
//                             "vipBonusExtraWin", "totalWin", "jp", "jpType", "winType", "listenType"}, top-level
//                             "playerData" {"gold", "diamond"} and "marqueeList"
//   POST /api/miniGame/ad     a watched advertisement grants one more spin, once a day
//   POST /api/marquee/send    body {"marqueeList"}: kept for the control path
//   GET  /api/heartTime/list  query "room": {"message", "data" [{"room", "gameId", "maxDiamond",
//                             "remaining", "totalSecond"}]} (the list the control path set)
//
// Control paths (tests):
//   POST /__control/miniGame {"uid", "winId", "listenType"}: the next spin or bought roll of that player hits
//                             that award; with "winPrize" its answer carries that "winPrize" as it is given
//   POST /__control/heartTime {"list": [...]}: the running heart times
//   GET  /__control/miniGame?uid=U {"entries", "gameEntries", "spins", "ads", "marquees", "goldRolls" (the
//                             bought rolls' award ids), "gold"}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf } = require('./profile');
const { registerPlayType, gameEntryAnswer } = require('./slot_machine');
const { gameEndPointOf } = require('./game_end_point');
const { catalogue, storeProducts } = require('./store_buy');

// The store product of the gold mini-game (its server id carries ".a").
const GOLD_MINI_GAME = 'minigame.gold';

const JACKPOT = 8000000000; // past 32 bits, as the real jackpots are
const AWARDS = [
  { winId: 1, gold: 'JACKPOT', winType: 4, roll: ['S', 'S', 'S'] },
  { winId: 2, gold: '50000', winType: 3, roll: ['K', 'K', 'K'] },
  { winId: 3, gold: '20000', winType: 2, roll: ['Q', 'Q', 'Q'] },
  { winId: 4, gold: '10000', winType: 1, roll: ['J', 'J', 'J'] },
  { winId: 5, gold: '5000', winType: 1, roll: ['A', 'A', 'A'] },
];

const players = new Map(); // uid -> {spinsLeft, adUsed, entered, log}
const scripted = new Map(); // uid -> {winId, listenType}
let heartTimes = [];
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    players.clear();
    scripted.clear();
    heartTimes = [];
  });
}

function playerOf(state, uid) {
  remember(state);
  let p = players.get(uid);
  if (!p) {
    p = { spinsLeft: 1, adUsed: false, entered: false, log: { entries: [], gameEntries: [], spins: [], ads: 0, marquees: [], goldRolls: [] } };
    players.set(uid, p);
  }
  return p;
}

registerPath('/api/miniGame/entry', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const type = ctx.body.miniGameType;
  p.log.entries.push(type);
  if (type === 'gold') return { code: '101.003', message: 'the gold mini-game is bought in the store' };
  if (type !== 'normal') return { code: '400', message: 'no such mini-game' };
  if (p.spinsLeft <= 0) return { code: '101.001', message: 'the daily bonus has been played today' };
  return {
    members: {
      miniGameAdCd: p.adUsed ? 86400 : 0,
      miniGameCd: 0,
      jp: String(JACKPOT),
      vip: profileOf(ctx.state, ctx.token.uid).data.vip || 0,
      vipBonus: 1,
      isPremium: false,
      awardList: AWARDS,
      gameEndPoint: gameEndPointOf(ctx),
    },
  };
});

// The game entries of other mini-games, by their spin type (registerEntryType).
const entryTypes = new Map();

function registerEntryType(type, handler) {
  entryTypes.set(type, handler);
}

registerPath('/api/game/entry', (ctx) => {
  if (ctx.token.kind !== 'game') return { code: '403', message: 'the game server takes the game token' };
  // a slot machine's own entry is the slot machines' to answer
  if (ctx.query.type === 'gameSpin') return gameEntryAnswer(ctx);
  const typed = entryTypes.get(ctx.query.type);
  if (typed) return typed(ctx);
  if (ctx.query.type !== 'miniGameSpin') return { code: '400', message: `no game entry of type ${ctx.query.type}` };
  const p = playerOf(ctx.state, ctx.token.uid);
  p.log.gameEntries.push({ query: ctx.query, body: ctx.body });
  p.entered = true;
  return { members: { lastRoll: {} } };
});

registerPlayType('miniGameSpin', (ctx) => {
  if (ctx.token.kind !== 'game') return { code: '403', message: 'the game server takes the game token' };
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  p.log.spins.push({ query: ctx.query, body: ctx.body });
  if (ctx.body.hacker !== false) return { code: '400', message: 'forced results are not taken' };
  if (!p.entered) return { code: '101.002', message: 'the mini-game was not entered' };
  if (p.spinsLeft <= 0) return { code: '101.001', message: 'no spin left today' };
  p.spinsLeft -= 1;
  const roll = rollOf(ctx.state, uid);
  return { data: roll.data, members: { playerData: roll.playerData, marqueeList: roll.marqueeList } };
});

// One roll of the machine, paid to the player at once: the scripted award of the player's next roll, or a
// random one below the jackpot.
function rollOf(state, uid) {
  const script = scripted.get(uid);
  scripted.delete(uid);
  const award =
    AWARDS.find((a) => script && a.winId === script.winId) || AWARDS[1 + Math.floor(Math.random() * (AWARDS.length - 1))];
  const winPrize = award.gold === 'JACKPOT' ? JACKPOT : Number(award.gold);
  const profile = profileOf(state, uid);
  profile.data.gold += winPrize;
  return {
    data: {
      roll: award.roll,
      winId: award.winId,
      winPrize: script && 'winPrize' in script ? script.winPrize : winPrize,
      vipBonus: 1,
      vipBonusExtraRate: 0,
      vipBonusExtraWin: 0,
      totalWin: winPrize,
      jp: JACKPOT,
      jpType: award.gold === 'JACKPOT' ? 'JP1' : '',
      winType: String(award.winType),
      listenType: script && script.listenType !== undefined ? String(script.listenType) : '0',
    },
    playerData: { gold: profile.data.gold, diamond: profile.data.diamond },
    marqueeList: [`${uid} won ${winPrize} in the daily bonus`],
  };
}

// The gold mini-game, bought in the store: its verification rolls the machine once and pays the prize
// before the purchase's balances are read, and the answer's "miniGameResult" is that roll.
catalogue[GOLD_MINI_GAME] = {
  price: 90, gold: 0, vipPoint: 90, diamond: 0, listed: false,
  miniGame: (state, uid) => {
    const roll = rollOf(state, uid);
    playerOf(state, uid).log.goldRolls.push(roll.data.winId);
    return roll;
  },
};
storeProducts.push({ id: GOLD_MINI_GAME, price: 'US$2.99', currency: 'USD', amount: 90 });

registerPath('/api/miniGame/ad', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  p.log.ads += 1;
  if (p.adUsed) return { code: '101.004', message: 'the advertisement continuation has been used today' };
  p.adUsed = true;
  p.spinsLeft += 1;
  return {};
});

registerPath('/api/marquee/send', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  p.log.marquees.push(ctx.body.marqueeList);
  return {};
});

registerPath('/api/heartTime/list', (ctx) => {
  remember(ctx.state);
  return { message: 'heart time', data: heartTimes };
});

registerControl('POST', '/__control/miniGame', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!AWARDS.some((a) => a.winId === body.winId)) return { status: 400, value: { ok: false, error: 'no such award' } };
  scripted.set(body.uid, { winId: body.winId, listenType: body.listenType, ...('winPrize' in body ? { winPrize: body.winPrize } : {}) });
  return { value: { ok: true } };
});

registerControl('POST', '/__control/heartTime', (body, { state }) => {
  remember(state);
  if (!Array.isArray(body.list)) return { status: 400, value: { ok: false, error: 'list must be a list' } };
  heartTimes = body.list;
  return { value: { ok: true } };
});

registerControl('GET', '/__control/miniGame', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const p = playerOf(state, uid);
  return { value: { ...p.log, spinsLeft: p.spinsLeft, gold: profileOf(state, uid).data.gold } };
});

module.exports = { registerEntryType };
