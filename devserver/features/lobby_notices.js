'use strict';
// What the lobby tells the player, and the event strip's products:
//   a spin that wins 20 times its bet or more announces "bigWin" on the all-players topic ("action/all",
//        child "bigWin"): {"type": "bigWin", "time" (ms), "data": {"priority" 1, "message", "playerInfo"
//        {"uid", "nickname", "avatar"}, "winInfo" {"gameId", "room", "score", "multiple"}}}
//   POST lobby.getAnnouncement      top-level "version", "content", "isAnnouncement" ("1" until the player has
//        read that version, then "0")
//   POST lobby.saveAnnouncement {"version"}   marks that version read
//   GET  /api/activity/list ?osType "data": the activity pages [{"id", "title", "type" ("image", "text",
//        "webview"), "times", "target", "image", "content", "gift", "memo", "buttonColor", "url", "urlOpenBlank"}]
//   GET  /api/ad/cover ?osType&id   "data": the cover of a news entry (the news of "autoLobby" "y" have one),
//        keys as an activity page; an unknown id answers "071.001"
//   GET  /api/lobby/event/v1        the event tab's "list" also carries the strip's entries: "mainQuest",
//        "missionPass", "bingo", "achievement", "cheque" (one element per cheque of the player), "monopoly",
//        "collection" (the monthly collection's theme "bundle", its "remaining" seconds, "light") and
//        "ticketGame" (one element per ticket game of the season: "type" its game name, "status",
//        "showRemaining", "remaining")
//   GET  /api/lobby/property/v1     "list": "luxury" {"top3", "totalGold"} (the luxury box's), "texture",
//        "present", "prop:" {"status" "online"}
//   GET  /api/cheque/list           "data" [{"chequeId", "remaining"}]
//   POST /api/cheque/info {"chequeId"}   top-level "chequeInfo" {"chequeId", "currency", "amount" (text),
//        "bonus", "totalAmount", "login", "collectTs", "remaining", "max"}, "bonusInfo" {"nextDay", "show",
//        "showBonus", "showNextDay"}, "playerInfo" {"nickname"}, "productInfo" {"status", "productId"},
//        "collectInfo" {"status", "remaining"}, "exchangeInfo" {"status", "currency", "amount"}, "content";
//        an unknown cheque answers "090.001". The cheque is bought with real money ("cheque.gold", the
//        order's "chequeId"); once bought it can be collected (its total in gold, once) and exchanged (its
//        price in gold for its diamonds, once)
//   POST /api/cheque/collect, /api/cheque/exchange {"chequeId"}   "playerInfo" with the new balances (and
//        "chequeInfo" after an exchange); "090.002" when the cheque cannot be collected or exchanged now
//   POST /hacker/cheque/daily, /hacker/cheque/collectInfo {"uid", "chequeId"}   (tester builds) one more
//        login day on the cheque; the cheque collectable again. Both answer as the info
//   GET  /api/buy/product/bindBox   "data": the blind-box event {"id", "productId", "bundle", "title",
//        "subTitle", "notice", "endTime", "list" [{"state", "reward"}], "items" [{"tier", "current",
//        "reward"}]}; the profile carries it as "bindBox" {"id", "bundle", "endTime"}. A box is bought as
//        "bindbox.box" with the pack list id "<event id>:<index>"; the purchase reveals the box's reward
//        as "paytoshow" (and credits it), moves the prizes' counts on and pushes {"type": "sync", "data"}
//        on the database's root child "bindBox/<event id>"
//   GET  /api/present/list          "data": the presents on offer [{"presentId", "gold", "amount",
//        "canBuyAmount", "holdAmount", "status", "name", "type", "title", "isPremium", "isLimit",
//        "premiumGold", "commonGold"}]
//   POST /api/present/send {"uid", "presentId"}   takes the price from the sender's gold and puts the
//        present once into the recipient's present box: "playerData" {"gold"}, "data" (the list again),
//        "returnMsg" {"title", "content"}; "093.001" unknown present or player, "093.002" not enough gold,
//        "093.003" none left to buy
//
// Control paths (tests):
//   POST /__control/lobbyNotices/bigWin {"uid", "nickname", "gameId", "room", "bet", "win", "path"?, "times"?,
//        "everyMs"?}: announces that player's win as a spin would (on "path", default "action/all"), again
//        every "everyMs" until it was announced "times" times
//   POST /__control/lobbyNotices/attention {"colour", "message", "priority"?, "path"?, "times"?, "everyMs"?}:
//        announces a competition's attention notice ("competitionAttion" on "path", default "action/all":
//        {"type": "competitionAttion", "time", "data": {"priority", "type": colour, "message" {"en"}}}), whose
//        colour ("red", "green", "yellow") runs it in the marquee's urgent frame; again every "everyMs"
//        until it was announced "times" times
//   POST /__control/lobbyNotices/reset {"uid"}   forgets that player's announcement, cheque and presents
//   GET  /__control/lobbyNotices?uid=U   {"announcementRead", "cheque", "presentsSent", "presentBox"}

const { registerPath, handlerOf } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf } = require('./profile');
const { catalogue, storeProducts } = require('./store_buy');
const { boxesOf } = require('./inventory_boxes');
const slots = require('./slot_machine');

const ANNOUNCED_TIMES = 20;
const ANNOUNCEMENT = { version: 'notice-2026-12', content: 'The winter festival starts this week!' };
const ACTIVITIES = [
  { id: 'act-image', title: 'Winter festival', type: 'image', image: 'ActivityWinterFestival', buttonColor: 'orange', urlOpenBlank: 'neither' },
  {
    id: 'act-text', title: 'Double gold', type: 'text', times: 'Dec 28 - Jan 3', target: 'Everyone', image: 'ActivityDoubleGold',
    content: 'Every purchase brings double gold.', gift: 'Double gold', memo: 'Once per player', url: '/buyChip/vip', urlOpenBlank: 'n',
  },
  { id: 'act-web', title: 'Fan page', type: 'webview', url: 'https://example.com/activity', urlOpenBlank: 'y' },
];
const COVERS = {
  'news-2': { id: 'news-2', title: 'Fan page', type: 'image', image: 'CoverFanPage', url: 'https://example.com/fanpage', urlOpenBlank: 'y' },
  'news-4': { id: 'news-4', title: 'Lobby only', type: 'image', image: 'CoverLobbyOnly', url: '', urlOpenBlank: 'neither', buttonColor: 'orange' },
};
const CHEQUE = { chequeId: 'cheque-gold', productId: 'cheque.gold', currency: 'gold', amount: 5000, bonus: 500, max: 7, exchangePrice: 1000, exchangeDiamonds: 10 };
const BINDBOX = {
  id: 'bb-winter',
  productId: 'bindbox.box',
  bundle: 'BindBox',
  title: 'Winter blind box',
  subTitle: 'Pick a box, win a prize',
  notice: 'One box per purchase\\nPrizes for every tier',
  boxes: [{ gold: 20000 }, { gold: 50000 }, { diamond: 5 }, { gold: 100000 }],
  tiers: [{ tier: 1, reward: { gold: 10000 } }, { tier: 2, reward: { gold: 30000 } }, { tier: 99, reward: { diamond: 50 } }],
};
const PRESENTS = [
  { presentId: 'rose', gold: 1000, canBuyAmount: 5, status: 'online', name: 'Rose', type: 'flower', title: 'Rose', isPremium: 0, isLimit: 0, premiumGold: 60, commonGold: 50 },
  { presentId: 'cake', gold: 5000, canBuyAmount: 2, status: 'online', name: 'Cake', type: 'food', title: 'Cake', isPremium: 0, isLimit: 1, premiumGold: 300, commonGold: 250 },
];

catalogue[CHEQUE.productId] = {
  price: 60, gold: 0, vipPoint: 60, diamond: 0, listed: false, eventType: 'cheque',
  reveal: (state, uid, order) => {
    const cheque = chequeOf(state, uid);
    if (order && order.chequeId === CHEQUE.chequeId) cheque.bought = true;
    return {};
  },
};
catalogue[BINDBOX.productId] = {
  price: 90, gold: 0, vipPoint: 90, diamond: 0, listed: false, eventType: 'bindBox',
  reveal: (state, uid, order) => openBox(state, uid, order ? order.packListId : ''),
};
storeProducts.push({ id: CHEQUE.productId, price: 'US$0.60', currency: 'USD', amount: 60 });
storeProducts.push({ id: BINDBOX.productId, price: 'US$0.90', currency: 'USD', amount: 90 });

const players = new Map();
const resetRegistered = new WeakSet();
let bindBoxState = null;

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    players.clear();
    bindBoxState = null;
  });
}

function playerOf(state, uid) {
  remember(state);
  let p = players.get(uid);
  if (!p) {
    p = { announcementRead: '', cheque: null, presentsBought: {}, presentsSent: 0 };
    players.set(uid, p);
  }
  return p;
}

const nowS = () => Math.floor(Date.now() / 1000);
const text = (value) => (typeof value === 'string' ? value : '');
function balances(profile) {
  const { gold, chip, diamond, ePoint, gem, isPremium, premiumEx } = profile.data;
  return { gold, chip, diamond, ePoint, gem, isPremium, premiumEx };
}

// ---- big wins ----

function announceBigWin({ uid, nickname, avatar, gameId, room, win, bet, path }) {
  const topic = path || 'action/all';
  const child = `${topic}/bigWin`;
  const multiple = bet > 0 ? Math.floor(win / bet) : 0;
  const value = {
    type: 'bigWin',
    time: Date.now(),
    data: {
      priority: 1,
      message: `${nickname} won ${win} on ${gameId}`,
      playerInfo: { uid, nickname, avatar: avatar || '' },
      winInfo: { gameId: String(gameId), room: Number(room) || 0, score: win, multiple },
    },
  };
  // Only a rewrite of a child that exists reaches the listeners of the topic.
  if (services.database.read(child) === null) services.database.write(child, '{}');
  services.database.write(child, JSON.stringify(value));
}

function announceAttention({ colour, message, priority, path }) {
  const child = `${path || 'action/all'}/competitionAttion`;
  const value = { type: 'competitionAttion', time: Date.now(), data: { priority, type: colour, message: { en: message } } };
  if (services.database.read(child) === null) services.database.write(child, '{}');
  services.database.write(child, JSON.stringify(value));
}

slots.onSeatChange((kind, ctx, seat, spin) => {
  if (kind !== 'win' || !spin || !(spin.bet > 0) || spin.win < ANNOUNCED_TIMES * spin.bet) return;
  const profile = profileOf(ctx.state, ctx.token.uid);
  announceBigWin({ uid: ctx.token.uid, nickname: profile.data.nickname, gameId: seat.gameId, room: seat.room, win: spin.win, bet: spin.bet });
});

// ---- announcements and activity pages ----

registerPath('/lobby.getAnnouncement', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  return {
    members: { version: ANNOUNCEMENT.version, content: ANNOUNCEMENT.content, isAnnouncement: p.announcementRead === ANNOUNCEMENT.version ? '0' : '1' },
  };
});

registerPath('/lobby.saveAnnouncement', (ctx) => {
  playerOf(ctx.state, ctx.token.uid).announcementRead = text(ctx.body.version);
  return { data: {} };
});

registerPath('/api/activity/list', () => ({ data: ACTIVITIES }));

registerPath('/api/ad/cover', (ctx) => {
  const cover = COVERS[text(ctx.query.id)];
  if (!cover) return { code: '071.001', message: 'no cover for this news' };
  return { data: cover };
});

// ---- the event strip and the property tab ----

// The seconds left of the player's monthly collection (whose theme is "spring").
function monthlyRemaining(ctx) {
  const { monthly } = require('./event_windows').eventWindowsOf(ctx.state, ctx.token.uid);
  return Math.max(0, monthly.endTime - Math.floor(Date.now() / 1000));
}

const eventTab = handlerOf('/api/lobby/event/v1');
registerPath('/api/lobby/event/v1', async (ctx) => {
  const answer = eventTab ? (await eventTab(ctx)) || {} : {};
  const members = answer.members || {};
  const list = Array.isArray(members.list) ? members.list.slice() : [];
  list.push(
    { type: 'mainQuest', data: { bundle: 'MainQuest', remaining: 86400, endTime: 86400, light: false } },
    { type: 'missionPass', data: { bundle: 'MissionPass', remaining: 172800, light: true } },
    { type: 'bingo', data: { level: 1, line: '0', nextAward: { gold: 5000 }, remaining: 43200, expiration: 43200, status: 'open', awardable: false } },
    { type: 'achievement', data: { status: 'online', light: true } },
    { type: 'cheque', data: [chequeEntry(ctx.state, ctx.token.uid)] },
    { type: 'monopoly', data: [{ id: 'mono-1', status: 'online', remaining: 7 * 86400, bundle: 'Monopoly01' }] },
    { type: 'collection', data: { bundle: 'spring', remaining: monthlyRemaining(ctx), light: true } },
    { type: 'ticketGame', data: [{ type: 'JackAdventure', status: 'online', showRemaining: true, remaining: 86400 }] },
  );
  return { ...answer, members: { ...members, list } };
});

registerPath('/api/lobby/property/v1', (ctx) => {
  const luxury = boxesOf(ctx.state, ctx.token.uid).luxury.filter((item) => item.amount > 0);
  const top3 = luxury.slice(0, 3).map(({ luxuryId, commonGold, amount, name, content }) => ({ luxuryId, commonGold, amount, name, content }));
  const totalGold = luxury.reduce((sum, item) => sum + item.commonGold * item.amount, 0);
  return {
    members: {
      list: [
        { type: 'luxury', data: { top3, totalGold } },
        { type: 'texture', data: { status: 'online' } },
        { type: 'present', data: { status: 'online' } },
        { type: 'prop:', data: { status: 'online' } },
      ],
    },
  };
});

// ---- cheques ----

function chequeOf(state, uid) {
  const p = playerOf(state, uid);
  if (!p.cheque) p.cheque = { bought: false, collected: false, exchanged: false, login: 1, collectTs: nowS(), endTs: nowS() + 7 * 86400 };
  return p.cheque;
}

function chequeEntry(state, uid) {
  const c = chequeOf(state, uid);
  return { chequeId: CHEQUE.chequeId, remaining: Math.max(0, c.endTs - nowS()) };
}

function chequeAnswer(state, uid) {
  const c = chequeOf(state, uid);
  const profile = profileOf(state, uid);
  const bonus = CHEQUE.bonus * c.login;
  return {
    members: {
      content: 'Buy the cheque, collect its gold, or exchange it for diamonds.',
      chequeInfo: {
        chequeId: CHEQUE.chequeId, currency: CHEQUE.currency, amount: String(CHEQUE.amount), bonus, totalAmount: CHEQUE.amount + bonus,
        login: c.login, collectTs: c.collectTs, remaining: Math.max(0, c.endTs - nowS()), max: CHEQUE.max,
      },
      // a bought cheque shows its daily bonus; once collected no next day is left
      bonusInfo: { nextDay: c.collected ? 0 : 1, show: c.bought, showBonus: CHEQUE.bonus, showNextDay: 1 },
      playerInfo: { nickname: profile.data.nickname },
      productInfo: { status: !c.bought, productId: CHEQUE.productId },
      collectInfo: { status: c.bought && !c.collected, remaining: c.bought ? 0 : Math.max(0, c.endTs - nowS()) },
      exchangeInfo: { status: c.bought && !c.exchanged, currency: 'gold', amount: CHEQUE.exchangePrice },
    },
  };
}

const knownCheque = (body) => text(body.chequeId) === CHEQUE.chequeId;

registerPath('/api/cheque/list', (ctx) => ({ data: [chequeEntry(ctx.state, ctx.token.uid)] }));

registerPath('/api/cheque/info', (ctx) => {
  if (!knownCheque(ctx.body)) return { code: '090.001', message: 'no such cheque' };
  return chequeAnswer(ctx.state, ctx.token.uid);
});

registerPath('/api/cheque/collect', (ctx) => {
  if (!knownCheque(ctx.body)) return { code: '090.001', message: 'no such cheque' };
  const c = chequeOf(ctx.state, ctx.token.uid);
  if (!c.bought || c.collected) return { code: '090.002', message: 'this cheque cannot be collected now' };
  c.collected = true;
  const profile = profileOf(ctx.state, ctx.token.uid);
  profile.data.gold += CHEQUE.amount + CHEQUE.bonus * c.login;
  return { members: { playerInfo: balances(profile) } };
});

registerPath('/api/cheque/exchange', (ctx) => {
  if (!knownCheque(ctx.body)) return { code: '090.001', message: 'no such cheque' };
  const c = chequeOf(ctx.state, ctx.token.uid);
  const profile = profileOf(ctx.state, ctx.token.uid);
  if (!c.bought || c.exchanged || profile.data.gold < CHEQUE.exchangePrice) {
    return { code: '090.002', message: 'this cheque cannot be exchanged now' };
  }
  c.exchanged = true;
  profile.data.gold -= CHEQUE.exchangePrice;
  profile.data.diamond += CHEQUE.exchangeDiamonds;
  const info = chequeAnswer(ctx.state, ctx.token.uid).members.chequeInfo;
  return { members: { playerInfo: balances(profile), chequeInfo: { ...info, remaining: 0 } } };
});

// The tester builds' paths act on the player the body names.
registerPath('/hacker/cheque/daily', (ctx) => {
  const uid = text(ctx.body.uid) || ctx.token.uid;
  if (!knownCheque(ctx.body)) return { code: '090.001', message: 'no such cheque' };
  chequeOf(ctx.state, uid).login += 1;
  return chequeAnswer(ctx.state, uid);
});

registerPath('/hacker/cheque/collectInfo', (ctx) => {
  const uid = text(ctx.body.uid) || ctx.token.uid;
  if (!knownCheque(ctx.body)) return { code: '090.001', message: 'no such cheque' };
  chequeOf(ctx.state, uid).collected = false;
  return chequeAnswer(ctx.state, uid);
});

// ---- the blind box ----

function bindBoxOf(state) {
  remember(state);
  if (!bindBoxState) bindBoxState = { endTime: nowS() + 86400, counts: BINDBOX.tiers.map(() => 0) };
  return bindBoxState;
}

function bindBoxEvent(state) {
  const b = bindBoxOf(state);
  return {
    id: BINDBOX.id, productId: BINDBOX.productId, bundle: BINDBOX.bundle, title: BINDBOX.title, subTitle: BINDBOX.subTitle,
    notice: BINDBOX.notice, endTime: b.endTime,
    list: BINDBOX.boxes.map((reward) => ({ state: true, reward })),
    items: BINDBOX.tiers.map((t, i) => ({ tier: t.tier, current: b.counts[i], reward: t.reward })),
  };
}

// The reward of the box that the pack list id names, credited; every prize's count moves on and every
// client with the event open hears of it.
function openBox(state, uid, packListId) {
  const [eventId, indexText] = text(packListId).split(':');
  const index = Number(indexText);
  if (eventId !== BINDBOX.id || !Number.isInteger(index) || index < 1 || index > BINDBOX.boxes.length) return {};
  const reward = BINDBOX.boxes[index - 1];
  const profile = profileOf(state, uid).data;
  for (const [key, amount] of Object.entries(reward)) profile[key] = (profile[key] || 0) + amount;
  const b = bindBoxOf(state);
  b.counts = b.counts.map((n) => n + 1);
  const child = `bindBox/${BINDBOX.id}`;
  if (services.database.read(child) === null) services.database.write(child, '{}');
  services.database.write(child, JSON.stringify({ type: 'sync', data: { items: bindBoxEvent(state).items }, time: Date.now() }));
  return { ...reward };
}

registerPath('/api/buy/product/bindBox', (ctx) => ({ data: bindBoxEvent(ctx.state) }));

const profileAnswer = handlerOf('/api/me/profile');
registerPath('/api/me/profile', async (ctx) => {
  const answer = profileAnswer ? (await profileAnswer(ctx)) || {} : {};
  const b = bindBoxOf(ctx.state);
  return { ...answer, members: { ...(answer.members || {}), bindBox: { id: BINDBOX.id, bundle: BINDBOX.bundle, endTime: b.endTime } } };
});

// ---- the present store ----

function presentList(state, uid) {
  const p = playerOf(state, uid);
  const box = boxesOf(state, uid).present;
  return PRESENTS.map((present) => {
    const held = box.find((item) => item.presentId === present.presentId);
    return { ...present, amount: p.presentsBought[present.presentId] || 0, holdAmount: held ? held.amount : 0 };
  });
}

registerPath('/api/present/list', (ctx) => ({ data: presentList(ctx.state, ctx.token.uid) }));

registerPath('/api/present/send', (ctx) => {
  const recipient = text(ctx.body.uid);
  const present = PRESENTS.find((entry) => entry.presentId === text(ctx.body.presentId));
  if (!present || recipient === '' || recipient === ctx.token.uid) return { code: '093.001', message: 'no such present or player' };
  const p = playerOf(ctx.state, ctx.token.uid);
  const bought = p.presentsBought[present.presentId] || 0;
  if (bought >= present.canBuyAmount) return { code: '093.003', message: 'no more of this present today' };
  const profile = profileOf(ctx.state, ctx.token.uid);
  if (profile.data.gold < present.gold) return { code: '093.002', message: 'not enough gold' };
  profile.data.gold -= present.gold;
  p.presentsBought[present.presentId] = bought + 1;
  p.presentsSent += 1;
  const box = boxesOf(ctx.state, recipient).present;
  const held = box.find((item) => item.presentId === present.presentId);
  if (held) {
    held.amount += 1;
  } else {
    const { presentId, commonGold, premiumGold, type, title, isPremium, isLimit } = present;
    box.push({ presentId, commonGold, premiumGold, canHoldAmount: 99, amount: 1, type, title, isPremium, isLimit });
  }
  return {
    members: {
      playerData: { gold: profile.data.gold },
      returnMsg: { title: 'Present sent', content: `${present.name} is on its way to ${profileOf(ctx.state, recipient).data.nickname}` },
    },
    data: presentList(ctx.state, ctx.token.uid),
  };
});

// ---- control ----

registerControl('POST', '/__control/lobbyNotices/bigWin', (body, { state }) => {
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const bet = Number(body.bet);
  const win = Number(body.win);
  if (!(bet > 0) || !(win >= 0)) return { status: 400, value: { ok: false, error: 'bet and win must be numbers' } };
  if (body.path !== undefined && (typeof body.path !== 'string' || body.path === '')) {
    return { status: 400, value: { ok: false, error: 'path must be a text' } };
  }
  const times = body.times === undefined ? 1 : body.times;
  const everyMs = body.everyMs === undefined ? 0 : body.everyMs;
  if (!Number.isInteger(times) || times < 1 || times > 100 || !Number.isInteger(everyMs) || everyMs < 0 || everyMs > 60000) {
    return { status: 400, value: { ok: false, error: 'times 1 to 100, everyMs 0 to 60000' } };
  }
  const nickname = typeof body.nickname === 'string' ? body.nickname : profileOf(state, body.uid).data.nickname;
  const win1 = { uid: body.uid, nickname, gameId: String(body.gameId || '9001'), room: Number(body.room) || 0, win, bet, path: body.path };
  announceBigWin(win1);
  // a play sets its neighbour's wins up before the client starts: the later ones reach its lobby
  for (let n = 1; n < times; n += 1) setTimeout(() => announceBigWin(win1), n * everyMs).unref();
  return { value: { ok: true } };
});

registerControl('POST', '/__control/lobbyNotices/attention', (body) => {
  if (!['red', 'green', 'yellow'].includes(body.colour)) return { status: 400, value: { ok: false, error: 'colour: red, green or yellow' } };
  if (typeof body.message !== 'string' || body.message === '') return { status: 400, value: { ok: false, error: 'message must be a text' } };
  if (body.path !== undefined && (typeof body.path !== 'string' || body.path === '')) {
    return { status: 400, value: { ok: false, error: 'path must be a text' } };
  }
  const priority = body.priority === undefined ? 0 : body.priority;
  const times = body.times === undefined ? 1 : body.times;
  const everyMs = body.everyMs === undefined ? 0 : body.everyMs;
  if (!Number.isInteger(priority) || !Number.isInteger(times) || times < 1 || times > 100 || !Number.isInteger(everyMs) ||
      everyMs < 0 || everyMs > 60000) {
    return { status: 400, value: { ok: false, error: 'priority a whole number, times 1 to 100, everyMs 0 to 60000' } };
  }
  const notice = { colour: body.colour, message: body.message, priority, path: body.path };
  announceAttention(notice);
  for (let n = 1; n < times; n += 1) setTimeout(() => announceAttention(notice), n * everyMs).unref();
  return { value: { ok: true } };
});

registerControl('POST', '/__control/lobbyNotices/reset', (body, { state }) => {
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  remember(state);
  players.delete(body.uid);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/lobbyNotices', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const p = playerOf(state, uid);
  return {
    value: {
      announcementRead: p.announcementRead,
      cheque: chequeOf(state, uid),
      presentsSent: p.presentsSent,
      presentBox: boxesOf(state, uid).present,
    },
  };
});

module.exports = { announceBigWin };
