'use strict';
// Another player's profile, blocks and the profile's record pages:
//
//   GET  /api/player/info?uid=U   "data" {"nickname", "avatar", "intro", "locate", "uid", "fbConnected",
//                                 "regType", "lineConnected", "lv", "credit", "lvExp", "lvNextExp",
//                                 "telStatus", "vip", "vipExp", "lastLogin", "isFriend", "isBlocked"
//                                 (the bearer's view), "followers", "isTrx", "isChat", "isPremium",
//                                 "status", "gameType"} beside "titleList", "medalList" {"owned"},
//                                 "presentList", "textureList", "plateImages", "playingSlotMac" and
//                                 "playingFishMac" (null unless the player sits at a machine or a table);
//                                 "012.002" for a player nobody knows. The championship's rivals hold a
//                                 title and a medal of the sample game.
//   POST /api/blacklist           {"action": "add" or "remove", "uid"}: the bearer blocks or unblocks a known
//                                 player; "018.004" to unblock one not blocked; answers a "message"
//   GET  /api/player/paymentLog   "data" [{"osType", "vexloTradeSeq", "price", "gold", "time"}]: the
//                                 bearer's verified purchases, newest first
//   GET  /api/diamond/log?nextId=N "data" [{"class1", "param1", "value", "action", "total", "time"}]: the
//                                 starting diamonds, a gain of the mail class
//   POST /profile.getLuckyTimeRecord "data" [{"name", "luckyId", "ticket", "lvPoint", "time"}]: the bearer's
//                                 lucky-time wins (none unless a test gives some)
//
// Control paths (tests):
//   POST /__control/luckyTime {"uid", "name", "luckyId", "ticket", "lvPoint"}: the player wins a lucky time
//   GET  /__control/profile?uid=U  {"nickname", "avatar", "intro", "hiddenVip6", "following", "blocked"}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf, isKnownPlayer } = require('./profile');
const { friendsOf, followersOf } = require('./friends_chat_quests');

const luckyTimes = new Map(); // uid -> [records]
const resetRegistered = new WeakSet();
const kStartingDiamonds = 20;

function remember(state) {
  if (resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => luckyTimes.clear());
}

const isRival = (uid) => /^rival-\d+$/.test(uid);

registerPath('/api/player/info', (ctx) => {
  const uid = ctx.query.uid;
  if (typeof uid !== 'string' || !uid || !isKnownPlayer(ctx.state, uid)) return { code: '012.002', message: 'no such player' };
  const profile = profileOf(ctx.state, uid);
  const p = profile.data;
  const mine = friendsOf(ctx.state, ctx.token.uid);
  const rival = isRival(uid);
  const data = {
    nickname: p.nickname, avatar: p.avatar, intro: p.intro, locate: p.locate, uid, fbConnected: p.fbConnected,
    regType: p.regType, lineConnected: p.lineConnected, lv: p.lv, credit: p.credit, lvExp: p.lvExp,
    lvNextExp: p.lvNextExp, telStatus: 'unverified', vip: p.vip, vipExp: p.vipExp, lastLogin: p.lastLogin,
    isFriend: mine.following.includes(uid), isBlocked: mine.blocked.includes(uid), followers: followersOf(uid),
    isTrx: false, isChat: p.isChat, isPremium: Boolean(p.isPremium), status: p.onlineStatus, gameType: 'slot',
  };
  return {
    data,
    members: {
      titleList: rival ? [{ type: 'gameWin', gameId: '9001', room: 0, rank: 1 }] : profile.titleList,
      medalList: rival ? { owned: [{ id: 'champion', name: 'Champion', gameId: '9001', room: 0, explaination: '', iconId: 'champion' }] }
        : profile.medalList,
      presentList: profile.presentList,
      textureList: profile.textureList,
      plateImages: rival ? [{ state: 1, url: '' }, { state: 0, url: '' }] : p.plateImages,
      playingSlotMac: null,
      playingFishMac: null,
    },
  };
});

registerPath('/api/blacklist', (ctx) => {
  const { action, uid } = ctx.body || {};
  if (action !== 'add' && action !== 'remove') return { code: '018.001', message: 'unknown action' };
  if (typeof uid !== 'string' || !uid || uid === ctx.token.uid || !isKnownPlayer(ctx.state, uid)) {
    return { code: '018.0022', message: 'no such player' };
  }
  const mine = friendsOf(ctx.state, ctx.token.uid);
  const nickname = profileOf(ctx.state, uid).data.nickname;
  if (action === 'remove') {
    if (!mine.blocked.includes(uid)) return { code: '018.004', message: `${nickname} is not blocked` };
    mine.blocked = mine.blocked.filter((blocked) => blocked !== uid);
    return { message: `${nickname} is no longer blocked` };
  }
  if (!mine.blocked.includes(uid)) mine.blocked.push(uid);
  return { message: `${nickname} is blocked` };
});

registerPath('/api/player/paymentLog', (ctx) => {
  // the purchase module keeps the verifications; it loads after this one
  const { paymentsOf } = require('./store_buy');
  return { data: [...paymentsOf(ctx.state, ctx.token.uid)].reverse() };
});

registerPath('/api/diamond/log', (ctx) => {
  const p = profileOf(ctx.state, ctx.token.uid).data;
  return {
    data: [{ class1: 'mail', param1: null, value: kStartingDiamonds, action: 'gain', total: kStartingDiamonds, time: p.lastLogin }],
  };
});

registerPath('/profile.getLuckyTimeRecord', (ctx) => {
  remember(ctx.state);
  return { data: luckyTimes.get(ctx.token.uid) || [] };
});

registerControl('POST', '/__control/luckyTime', (body, { state }) => {
  if (typeof body.uid !== 'string' || !body.uid) return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  remember(state);
  const list = luckyTimes.get(body.uid) || [];
  list.push({ name: String(body.name || ''), luckyId: String(body.luckyId || ''), ticket: String(body.ticket || '0'),
    lvPoint: String(body.lvPoint || '0'), time: String(Math.floor(Date.now() / 1000)) });
  luckyTimes.set(body.uid, list);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/profile', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const p = profileOf(state, uid).data;
  const mine = friendsOf(state, uid);
  return { value: { nickname: p.nickname, avatar: p.avatar, intro: p.intro, hiddenVip6: p.hiddenVip6,
    following: mine.following, blocked: mine.blocked } };
});
