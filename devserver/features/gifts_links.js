'use strict';
// Gold gifts between players, the referral programme and the link rewards:
//
//   GET  /api/gift/player?nickname=N  "me" {"uid", "nickname", "avatar", "vip", "quotaToday"} and, for a
//                                     nickname, "target" {"uid", "nickname", "avatar"} (top-level members);
//                                     "054.001" for nobody of that nickname, "054.002" for the player
//                                     himself, "054.003" while the player's conditions stop him
//   POST /api/gift/initiate {"uid", "gold"}  starts a gift: "serial" and "playerData" {"gold"} (unchanged:
//                                     gold moves only with the confirmed code). Refused: "054.003" conditions,
//                                     "054.004" below the least gold (20,000) or not a whole amount,
//                                     "054.005" above the day quota (1,000,000 of gold given or held by
//                                     gifts under way; none at VIP 6), "054.006" gold and fee above the
//                                     balance, "054.001" no such receiver. The fee is the sender's VIP
//                                     level's percentage (3 3 3 2 2 1 1) of the gold, rounded up. A rival
//                                     ("rival-N") accepts at once
//   GET  /api/gift/log?type=0|1       "data": the player's gifts under way (type 0: "id", "uid" and
//                                     "nickname" of the other player, "type" "send"/"receive", "gold",
//                                     "serial", "time", "createDate", "status", "snsLastSendTime",
//                                     "snsSecCount") or finished (type 1, without the id and code fields)
//   POST /api/gift/accept {"id"}      the receiver accepts (status "0" -> "1")
//   POST /api/gift/cancel {"id"}      the sender (under way) or the receiver (before accepting) cancels: "4"
//   POST /api/gift/code/request {"id"} the sender's confirmation code is sent ("2"): "snsLastSendTime";
//                                     "055.005" within 180 s of the last, "051.015" for a gift that takes
//                                     no code now, "055.001" for no such gift of the player
//   POST /api/gift/code/confirm {"id", "code"}  moves the gold (the sender pays gold and fee, the
//                                     receiver gets the gold) once: "id" (the receiver's uid), "nickname",
//                                     "gold", "playerData" {"gold"}; "056.001" wrong code, "056.002" a code
//                                     older than 10 minutes, "056.005" no gift waiting for a code, "056.100"
//                                     a balance that no longer covers it
//   GET  /api/gift/dl                 "data" [{"uid", "nickname", "time"}]: the players gifts went to
//   GET  /api/gift/check              gifts under way for more than a day expire ("5")
//   Each change is pushed to both players' action topics ("giftSent", "giftAccept", "giftCancel",
//   "giftReceived" on the child "gift").
//
//   GET  /api/invitedSession/info     "maxValue", "currentValue", "round", "rewardList" [{"stage", "point",
//                                     "threshold", "status" (0 not reached, 1 reached, 2 collected),
//                                     "reward" {"gold"}}]: stages of 3, 5 and 10 friends
//   POST /api/invitedSession/collect {"round", "stage"}  a reached stage's gold once: "playerInfo",
//                                     "isNextRound" (the round's last stage opens the next round, whose
//                                     progress keys come along); "058.001" not reached, "058.002"
//                                     collected, "058.003" another round or no such stage
//   POST /api/dynamicLink/reward {"data"}  a link's reward event ("fanPage2026": 5,000 gold), paid once
//                                     per player and event: "playerInfo", "paytoshow"; "059.001" unknown
//                                     event, "059.002" paid already
//
// Control paths (tests):
//   GET  /__control/gift/code?id=N    {"code"}: the last confirmation code sent for the gift
//   GET  /__control/gift?uid=U        {"gold", "gifts": [...]} of the player
//   POST /__control/gift/nextCode {"uid", "code"}  the player's next confirmation code is this one (six
//                                     digits; without "uid", the next code of any player: a play's set-up)
//   POST /__control/gift/send {"from", "to", "gold"}  another player starts a gift to `to`
//   POST /__control/invitedSession {"uid", "currentValue"}  the friends the player has invited
//   POST /__control/links/invite {"uid", "topic", "gameType", "number", "gameId", "room", "groupId", "message"}
//   POST /__control/links/present {"uid", "topic", "message"}  the invite and present data messages,
//                                     pushed to `topic`, by default the player's "player_<uid>" (a device
//                                     asks for its topics before its log-in: its own is named after it)

const crypto = require('crypto');
const { registerPath } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf, isKnownPlayer, uidByNickname } = require('./profile');

const kLeastGold = 20000;
const kDayQuota = 1000000;
const kFees = [3, 3, 3, 2, 2, 1, 1];
const kCodeCoolDownSeconds = 180;
const kCodeLifeSeconds = 600;
const kGiftLifeSeconds = 24 * 3600;
const kStages = [
  { threshold: 3, gold: 3000 },
  { threshold: 5, gold: 6000 },
  { threshold: 10, gold: 15000 },
];
const kLinkEvents = { fanPage2026: { gold: 5000 } };

const gifts = new Map(); // id -> gift
const referrals = new Map(); // uid -> {currentValue, round, collected: Set of stage numbers}
const linkPaid = new Map(); // uid -> Set of events
const nextCodes = new Map(); // uid ("*" for any) -> the next code to send
let nextGiftId = 1;
const resetRegistered = new WeakSet();

function remember(state) {
  if (resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    gifts.clear();
    referrals.clear();
    linkPaid.clear();
    nextCodes.clear();
  });
}

const now = () => Math.floor(Date.now() / 1000);
const isRival = (uid) => /^rival-\d+$/.test(uid);
const feeOf = (gold, vip) => Math.ceil((gold * (kFees[vip] || kFees[0])) / 100);

function pushChild(path, value) {
  // the child exists first, so that its rewrite is the change the client hears of
  if (services.database.read(path) === null) services.database.write(path, '{}');
  services.database.write(path, JSON.stringify({ ...value, time: Date.now() }));
}

function pushGift(gift, action) {
  for (const uid of [gift.from, gift.to]) {
    if (!isRival(uid)) pushChild(`action/player/${uid}/gift`, { action, data: { id: gift.id } });
  }
}

// A new player qualifies: its condition map is the profile's "isTrxCondition".
function conditionsStop(state, uid) {
  const p = profileOf(state, uid).data;
  const c = p.isTrxCondition;
  if (p.isTrx || !c || typeof c !== 'object') return false;
  return Boolean(c.frozen) || (c.tel === false && p.telStatus !== 'verified') || c.tel24 === false ||
    (Number(c.lv) || 0) > p.lv || (Number(c.vip) || 0) > p.vip;
}

function quotaToday(uid) {
  const dayStart = now() - (now() % 86400);
  let used = 0;
  for (const g of gifts.values()) {
    if (g.from !== uid) continue;
    if (['0', '1', '2'].includes(g.status) || (g.status === '3' && g.doneAt >= dayStart)) used += g.gold;
  }
  return Math.max(0, kDayQuota - used);
}

function sideOf(state, uid) {
  const p = profileOf(state, uid).data;
  return { uid, nickname: p.nickname, avatar: p.avatar };
}

function idOf(body) {
  const id = Number(body && body.id);
  return Number.isSafeInteger(id) && id > 0 ? id : 0;
}

function expire() {
  for (const g of gifts.values()) {
    if (['0', '1', '2'].includes(g.status) && now() - g.createDate >= kGiftLifeSeconds) {
      g.status = '5';
      pushGift(g, 'giftCancel');
    }
  }
}

function startGift(state, from, to, gold) {
  const gift = {
    id: nextGiftId++, from, to, gold, fee: feeOf(gold, profileOf(state, from).data.vip),
    serial: `G${crypto.randomBytes(4).toString('hex').toUpperCase()}`, status: '0', createDate: now(),
    code: '', codeAt: -1, codesSent: 0, doneAt: 0,
  };
  gifts.set(gift.id, gift);
  pushGift(gift, 'giftReceived');
  // a rival is no client: he accepts at once
  if (isRival(to)) {
    gift.status = '1';
    pushGift(gift, 'giftAccept');
  }
  return gift;
}

registerPath('/api/gift/player', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  const p = profileOf(ctx.state, uid).data;
  if (conditionsStop(ctx.state, uid)) return { code: '054.003', message: 'You cannot send gifts yet' };
  const me = { ...sideOf(ctx.state, uid), vip: p.vip, quotaToday: p.vip === 6 ? kDayQuota : quotaToday(uid) };
  const nickname = typeof ctx.query.nickname === 'string' ? ctx.query.nickname : '';
  if (nickname === '') return { members: { me } };
  const target = uidByNickname(ctx.state, nickname);
  if (!target) return { code: '054.001', message: `Nobody is called ${nickname}` };
  if (target === uid) return { code: '054.002', message: 'You cannot send yourself a gift' };
  return { members: { me, target: sideOf(ctx.state, target) } };
});

registerPath('/api/gift/initiate', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  const { uid: to, gold } = ctx.body || {};
  const sender = profileOf(ctx.state, uid).data;
  if (conditionsStop(ctx.state, uid)) return { code: '054.003', message: 'You cannot send gifts yet' };
  if (typeof to !== 'string' || !to || to === uid || !isKnownPlayer(ctx.state, to)) {
    return { code: '054.001', message: 'No such receiver' };
  }
  if (!Number.isSafeInteger(gold) || gold < kLeastGold) return { code: '054.004', message: `A gift is at least ${kLeastGold} gold` };
  if (sender.vip !== 6 && gold > quotaToday(uid)) return { code: '054.005', message: 'Above today\'s quota' };
  if (gold + feeOf(gold, sender.vip) > sender.gold) return { code: '054.006', message: 'Not enough gold' };
  const gift = startGift(ctx.state, uid, to, gold);
  return { members: { serial: gift.serial, playerData: { gold: sender.gold } } };
});

registerPath('/api/gift/log', (ctx) => {
  remember(ctx.state);
  expire();
  const uid = ctx.token.uid;
  const finished = String(ctx.query.type) === '1';
  const data = [];
  for (const g of [...gifts.values()].reverse()) {
    if (g.from !== uid && g.to !== uid) continue;
    const underWay = ['0', '1', '2'].includes(g.status);
    if (underWay === finished) continue;
    const other = g.from === uid ? g.to : g.from;
    const row = {
      uid: other, nickname: profileOf(ctx.state, other).data.nickname, type: g.from === uid ? 'send' : 'receive',
      gold: g.gold, serial: g.serial, time: Math.max(0, kGiftLifeSeconds - (now() - g.createDate)),
      createDate: g.createDate, status: g.status,
    };
    if (!finished) Object.assign(row, { id: g.id, snsLastSendTime: g.codeAt, snsSecCount: g.codesSent });
    data.push(row);
  }
  return { data };
});

function giftOf(ctx) {
  remember(ctx.state);
  return gifts.get(idOf(ctx.body)) || null;
}

registerPath('/api/gift/accept', (ctx) => {
  const g = giftOf(ctx);
  if (!g || g.to !== ctx.token.uid) return { code: '057.001', message: 'No such gift' };
  if (g.status !== '0') return { code: '057.002', message: 'This gift waits for nothing of yours' };
  g.status = '1';
  pushGift(g, 'giftAccept');
  return { data: {} };
});

registerPath('/api/gift/cancel', (ctx) => {
  const g = giftOf(ctx);
  const uid = ctx.token.uid;
  if (!g || (g.from !== uid && g.to !== uid)) return { code: '057.001', message: 'No such gift' };
  const allowed = g.from === uid ? ['0', '1', '2'].includes(g.status) : g.status === '0';
  if (!allowed) return { code: '057.003', message: 'This gift cannot be cancelled now' };
  g.status = '4';
  pushGift(g, 'giftCancel');
  return { data: {} };
});

registerPath('/api/gift/code/request', (ctx) => {
  const g = giftOf(ctx);
  if (!g || g.from !== ctx.token.uid) return { code: '055.001', message: 'No such gift' };
  if (g.status !== '1' && g.status !== '2') return { code: '051.015', message: 'This gift takes no code now' };
  if (g.codeAt !== -1 && now() - g.codeAt < kCodeCoolDownSeconds) return { code: '055.005', message: 'A code was sent a moment ago' };
  const own = nextCodes.has(g.from) ? g.from : nextCodes.has('*') ? '*' : '';
  g.code = own ? nextCodes.get(own) : String(crypto.randomInt(0, 1000000)).padStart(6, '0');
  if (own) nextCodes.delete(own);
  g.codeAt = now();
  g.codesSent += 1;
  g.status = '2';
  pushGift(g, 'giftSent');
  return { members: { snsLastSendTime: g.codeAt } };
});

registerPath('/api/gift/code/confirm', (ctx) => {
  const g = giftOf(ctx);
  const uid = ctx.token.uid;
  if (!g || g.from !== uid || g.status !== '2') return { code: '056.005', message: 'No gift waits for a code' };
  const code = ctx.body && ctx.body.code;
  const given = Buffer.from(typeof code === 'string' ? code : '');
  const kept = Buffer.from(g.code);
  if (given.length !== kept.length || !crypto.timingSafeEqual(given, kept)) return { code: '056.001', message: 'Wrong code' };
  if (now() - g.codeAt > kCodeLifeSeconds) return { code: '056.002', message: 'The code has expired' };
  const sender = profileOf(ctx.state, uid).data;
  if (g.gold + g.fee > sender.gold) return { code: '056.100', message: 'Not enough gold' };
  // the gold moves once, here
  sender.gold -= g.gold + g.fee;
  const receiver = profileOf(ctx.state, g.to).data;
  receiver.gold += g.gold;
  g.status = '3';
  g.doneAt = now();
  g.code = '';
  pushGift(g, 'giftAccept');
  return { members: { id: g.to, nickname: receiver.nickname, gold: g.gold, playerData: { gold: sender.gold } } };
});

registerPath('/api/gift/dl', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  const seen = new Map();
  for (const g of gifts.values()) {
    if (g.from === uid) seen.set(g.to, Math.max(seen.get(g.to) || 0, g.createDate));
  }
  return { data: [...seen].map(([to, time]) => ({ uid: to, nickname: profileOf(ctx.state, to).data.nickname, time })) };
});

registerPath('/api/gift/check', (ctx) => {
  remember(ctx.state);
  expire();
  return { data: {} };
});

// ---- the referral programme ----

function referralOf(uid) {
  let r = referrals.get(uid);
  if (!r) {
    r = { currentValue: 0, round: 1, collected: new Set() };
    referrals.set(uid, r);
  }
  return r;
}

function progressOf(r) {
  let reached = 0;
  const rewardList = kStages.map((s, i) => {
    reached += s.threshold;
    const stage = i + 1;
    const status = r.collected.has(stage) ? 2 : r.currentValue >= reached ? 1 : 0;
    return { stage, point: reached, threshold: s.threshold, status, reward: { gold: s.gold } };
  });
  return { maxValue: reached, currentValue: r.currentValue, round: r.round, rewardList };
}

registerPath('/api/invitedSession/info', (ctx) => {
  remember(ctx.state);
  return { members: progressOf(referralOf(ctx.token.uid)) };
});

registerPath('/api/invitedSession/collect', (ctx) => {
  remember(ctx.state);
  const r = referralOf(ctx.token.uid);
  const round = Number(ctx.body && ctx.body.round);
  const stage = Number(ctx.body && ctx.body.stage);
  const entry = progressOf(r).rewardList.find((s) => s.stage === stage);
  if (round !== r.round || !entry) return { code: '058.003', message: 'No such stage' };
  if (entry.status === 2) return { code: '058.002', message: 'Collected already' };
  if (entry.status !== 1) return { code: '058.001', message: 'Not reached yet' };
  const p = profileOf(ctx.state, ctx.token.uid).data;
  p.gold += entry.reward.gold;
  r.collected.add(stage);
  const members = { playerInfo: { gold: p.gold, chip: p.chip, diamond: p.diamond }, isNextRound: false };
  if (r.collected.size === kStages.length) {
    // the round's last stage: the next round starts from none invited
    r.round += 1;
    r.currentValue = 0;
    r.collected = new Set();
    Object.assign(members, { isNextRound: true }, progressOf(r));
  }
  return { members };
});

// ---- the link rewards ----

registerPath('/api/dynamicLink/reward', (ctx) => {
  remember(ctx.state);
  const name = ctx.body && ctx.body.data;
  const event = typeof name === 'string' && Object.prototype.hasOwnProperty.call(kLinkEvents, name) ? kLinkEvents[name] : null;
  if (!event) return { code: '059.001', message: 'No such link reward' };
  const paid = linkPaid.get(ctx.token.uid) || new Set();
  if (paid.has(name)) return { code: '059.002', message: 'This link has paid its reward' };
  paid.add(name);
  linkPaid.set(ctx.token.uid, paid);
  const p = profileOf(ctx.state, ctx.token.uid).data;
  p.gold += event.gold;
  return { members: { playerInfo: { gold: p.gold, chip: p.chip, diamond: p.diamond }, paytoshow: { gold: event.gold } } };
});

// ---- control ----

const text = (v) => typeof v === 'string' && v !== '';

registerControl('GET', '/__control/gift/code', (body, { state, url }) => {
  remember(state);
  const g = gifts.get(Number(url.searchParams.get('id')));
  return g ? { value: { code: g.code } } : { status: 404, value: { ok: false, error: 'no such gift' } };
});

registerControl('GET', '/__control/gift', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const list = [...gifts.values()].filter((g) => g.from === uid || g.to === uid)
    .map((g) => ({ id: g.id, from: g.from, to: g.to, gold: g.gold, fee: g.fee, status: g.status }));
  return { value: { gold: profileOf(state, uid).data.gold, gifts: list } };
});

registerControl('POST', '/__control/gift/nextCode', (body, { state }) => {
  remember(state);
  if (typeof body.code !== 'string' || !/^\d{6}$/.test(body.code)) return { status: 400, value: { ok: false, error: 'code must be six digits' } };
  nextCodes.set(text(body.uid) ? body.uid : '*', body.code);
  return { value: { ok: true } };
});

registerControl('POST', '/__control/gift/send', (body, { state }) => {
  remember(state);
  if (!text(body.from) || !text(body.to) || !Number.isSafeInteger(body.gold)) {
    return { status: 400, value: { ok: false, error: 'from, to and a whole gold are needed' } };
  }
  const g = startGift(state, body.from, body.to, body.gold);
  return { value: { ok: true, id: g.id } };
});

registerControl('POST', '/__control/invitedSession', (body, { state }) => {
  remember(state);
  if (!text(body.uid) || !Number.isSafeInteger(body.currentValue)) {
    return { status: 400, value: { ok: false, error: 'uid and a whole currentValue are needed' } };
  }
  referralOf(body.uid).currentValue = body.currentValue;
  return { value: { ok: true } };
});

function pushMessage(body, type, data) {
  const topic = text(body.topic) ? body.topic : `player_${body.uid}`;
  return services.push({ data: { event: JSON.stringify({ type, data }) }, topic });
}

registerControl('POST', '/__control/links/invite', (body) => {
  if (!text(body.uid) && !text(body.topic)) return { status: 400, value: { ok: false, error: 'uid or topic is needed' } };
  const fields = ['gameType', 'number', 'gameId', 'room', 'groupId', 'message'];
  const data = {};
  for (const f of fields) if (body[f] !== undefined) data[f] = String(body[f]);
  return { value: { ok: true, connections: pushMessage(body, 'invite', data) } };
});

registerControl('POST', '/__control/links/present', (body) => {
  if (!text(body.uid) && !text(body.topic)) return { status: 400, value: { ok: false, error: 'uid or topic is needed' } };
  return { value: { ok: true, connections: pushMessage(body, 'sendPresent', { message: String(body.message || '') }) } };
});
