'use strict';
// The mail box, the free-spin box and the older social-network log-in of the lobby.
//
// Mail box (per player, by the bearer token's uid; a new player starts with the mails of starterMails()):
//   GET  /api/box/list        {"box": [mail...]} (top-level member), in the server's order
//   POST /api/box/collect     {"id"}: a mail whose list button is "collect" is collected once: its amounts are
//                             added to the profile's balances, its buttons become "delete"; answers "id",
//                             "class1", "collect" and "playerAsset" (the new totals). Another id: "013.001".
//   POST /api/box/view        {"id"}: marks it read
//   POST /api/box/delete      {"id"} or {"id": "all"}: removes it (or every mail); answers "id"
//   POST /api/standin/box/add {"mail"}: puts a mail at the front of the caller's box and announces it on the
//                             player's action topic (child "box" of "action/player/<uid>", rewritten with
//                             {"action": "newBox", "data": {}, "time"} as JSON text)
// Free-spin box:
//   GET  /api/freeSpin/list   {"data": [{"room", "gameId", "bet", "remaining", "total"}]}
//   POST /api/standin/freeSpin/set {"data": [...]}: replaces the caller's entries
//   POST /__control/freeSpin/set {"uid", "data": [...]}: replaces a player's entries; /__control/freeSpin/get
//                             {"uid"} answers {"ok", "data"}: the player's entries
//   POST /__control/box/reset {"uid"}: the player's mail box and free-spin box start again as a new
//                             player's (tests whose guest is kept between runs)
//   spendFreeSpin(state, uid, freeSpin), for the game server's spin (slot_machine.js): a spin whose body
//                             has "freeSpin" {"bet", "gameId", "room"} spends one spin of that entry and
//                             its answer's "playerData" carries "freeSpinSet" (the entries after it); an
//                             entry without spins left answers "021.001".
// Social-network account (request names, served beside "/api/"), by the social user of the access token
// that the SDK stand-in got from "/api/standin/social/issue":
//   POST /lobby.doFBLogin       {"fbId", "fbAk"}: "status" 0 with "success" {"uid", "nickname", "pic",
//                               "class1", "getFbChip", "chip"}; 1 with "change" {"old", "new"} for a user
//                               whose id begins "other-" (linked to another account); 2 when the key is not
//                               the user's; 3 with "msg" for a user whose id begins "blocked-"
//   POST /lobby.doFBLoginChange {"fbId", "fbAk"}: "status" 0 when the key is the user's, else 1 with "msg"
//   POST /setting.unConnect     drops the link; answers {}
// An accepted log-in grants the chips a test set for that player (none by default): they are added to the
// profile's chips and answered as "getFbChip".
//
// Control path (tests):
//   POST /__control/social/fbGrant {"uid", "getFbChip"}: the chips the player's next accepted log-in grants

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf } = require('./profile');
const { checkSocialToken } = require('./social_logins');

const boxes = new Map(); // uid -> [mail]
const freeSpins = new Map(); // uid -> [entry]
const fbGrants = new Map(); // uid -> chips the next accepted social log-in grants
const resetRegistered = new WeakSet();
let nextMail = 1;

function remember(state) {
  if (resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    boxes.clear();
    freeSpins.clear();
    fbGrants.clear();
    nextMail = 1;
  });
}

const DAY_S = 24 * 3600;

function starterMails() {
  const now = Math.floor(Date.now() / 1000);
  const mail = (fields) => ({
    id: `m${nextMail++}`,
    class1: 'system',
    icon: '',
    eventType: 'gift',
    publishDate: now,
    endDate: now + 7 * DAY_S,
    isTop: false,
    new: true,
    title: '',
    title2: '',
    body: '',
    pic: '',
    pic2: '',
    isRead: false,
    listButton: 'view',
    detailButton: 'view',
    go: null,
    collect: null,
    ...fields,
  });
  return [
    mail({ title: 'Welcome back', listButton: 'collect', detailButton: 'collect', publishDate: now - 60, collect: { gold: 1000, diamond: 2 } }),
    mail({ title: 'Treasure', class1: 'treasureBox', listButton: 'collect', detailButton: 'collect', publishDate: now - 120,
      collect: { chip: 500, present: [{ id: 'p1', title: 'Rose', type: 'common', isPremium: 0, isLimit: 1, amount: 1 }] } }),
    mail({ title: 'News', class1: 'operation', isTop: true, publishDate: now - 3600, go: { url: 'https://example.com/news', path: '' } }),
    // the bingo card's mail: its go opens the bingo card
    mail({ title: 'Bingo week', eventType: 'bingoQuest', listButton: 'go', detailButton: 'go', publishDate: now - 7200,
      go: { url: '', path: '' } }),
  ];
}

function boxOf(uid) {
  if (!boxes.has(uid)) boxes.set(uid, starterMails());
  return boxes.get(uid);
}

function freeSpinsOf(uid) {
  if (!freeSpins.has(uid)) {
    freeSpins.set(uid, [
      { room: 0, gameId: '1001', bet: 'min', remaining: 2, total: 2 },
      { room: -1, gameId: 'all', bet: 'max', remaining: 5, total: 5 },
    ]);
  }
  return freeSpins.get(uid);
}

function assetsOf(profile) {
  const { gold, chip, diamond, ePoint, gem } = profile.data;
  return { gold, chip, diamond, ePoint, gem };
}

function playerTopic(uid) {
  return `action/player/${uid}`;
}

// ---- mail box ----

registerPath('/api/box/list', (ctx) => {
  remember(ctx.state);
  return { members: { box: boxOf(ctx.token.uid) } };
});

registerPath('/api/box/collect', (ctx) => {
  remember(ctx.state);
  const box = boxOf(ctx.token.uid);
  const mail = box.find((m) => m.id === ctx.body.id);
  if (!mail || mail.listButton !== 'collect') return { code: '013.001', message: 'nothing to collect' };
  const profile = profileOf(ctx.state, ctx.token.uid);
  const collect = mail.collect || {};
  for (const key of ['gold', 'chip', 'diamond', 'ePoint', 'gem']) {
    if (typeof collect[key] === 'number') profile.data[key] += collect[key];
  }
  mail.listButton = 'delete';
  mail.detailButton = 'delete';
  mail.isRead = true;
  return { members: { id: mail.id, class1: mail.class1, collect, playerAsset: assetsOf(profile) } };
});

registerPath('/api/box/view', (ctx) => {
  remember(ctx.state);
  const mail = boxOf(ctx.token.uid).find((m) => m.id === ctx.body.id);
  if (mail) mail.isRead = true;
  return { data: {} };
});

registerPath('/api/box/delete', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  if (ctx.body.id === 'all') {
    boxes.set(uid, []);
  } else {
    boxes.set(uid, boxOf(uid).filter((m) => m.id !== ctx.body.id));
  }
  return { members: { id: typeof ctx.body.id === 'string' ? ctx.body.id : '' } };
});

registerPath('/api/standin/box/add', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  const given = ctx.body.mail && typeof ctx.body.mail === 'object' ? ctx.body.mail : {};
  const mail = { ...starterMails()[0], id: `m${nextMail++}`, ...given };
  boxOf(uid).unshift(mail);
  // The child exists first, so that its rewrite is the change the client hears of.
  const child = `${playerTopic(uid)}/box`;
  if (services.database.read(child) === null) services.database.write(child, '{}');
  services.database.write(child, JSON.stringify({ action: 'newBox', data: {}, time: Date.now() }));
  return { members: { id: mail.id } };
});

// ---- free-spin box ----

registerPath('/api/freeSpin/list', (ctx) => {
  remember(ctx.state);
  return { members: { data: freeSpinsOf(ctx.token.uid) } };
});

registerPath('/api/standin/freeSpin/set', (ctx) => {
  remember(ctx.state);
  if (!Array.isArray(ctx.body.data)) return { code: '400', message: 'data must be a list' };
  freeSpins.set(ctx.token.uid, ctx.body.data);
  return { data: {} };
});

registerControl('POST', '/__control/freeSpin/set', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Array.isArray(body.data)) return { status: 400, value: { ok: false, error: 'data must be a list' } };
  freeSpins.set(body.uid, body.data);
  return { value: { ok: true } };
});

registerControl('POST', '/__control/box/reset', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  boxes.delete(body.uid);
  freeSpins.delete(body.uid);
  return { value: { ok: true } };
});

registerControl('POST', '/__control/freeSpin/get', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  return { value: { ok: true, data: freeSpinsOf(body.uid) } };
});

// The spin's free-spin part, called by the game server's spin (slot_machine.js): a spin that names a
// free-spin entry {"bet", "gameId", "room"} spends one of its spins. Answers {"bet"} (the entry's "min" or
// "max") and "freeSpinSet" (the entries after it), or an error {"code", "message"} when none is left.
function spendFreeSpin(state, uid, spin) {
  remember(state);
  const list = freeSpinsOf(uid);
  const entry = list.find((e) => e.room === spin.room && e.gameId === spin.gameId && e.bet === spin.bet);
  if (!entry || entry.remaining < 1) return { code: '021.001', message: 'no free spins left' };
  entry.remaining -= 1;
  return { bet: entry.bet, freeSpinSet: list };
}

// ---- social-network account ----

function socialUser(body) {
  const user = checkSocialToken(body.fbAk);
  return user !== null && user === body.fbId ? user : null;
}

registerPath('/lobby.doFBLogin', (ctx) => {
  remember(ctx.state);
  const user = socialUser(ctx.body);
  if (user === null) return { members: { status: 2 } };
  if (user.startsWith('blocked-')) return { members: { status: 3, msg: ctx.token.uid } };
  const profile = profileOf(ctx.state, ctx.token.uid);
  if (user.startsWith('other-')) {
    const side = (p) => ({ nickname: p.nickname, pic: p.avatar, chip: p.chip, pCoin: 0, lv: p.lv, vip: p.vip, ticket: p.diamond });
    const other = { ...profile.data, nickname: "The social account's player", lv: 12, vip: 2 };
    return { members: { status: 1, change: { old: side(profile.data), new: side(other) } } };
  }
  profile.data.fbConnected = true;
  const grant = fbGrants.get(ctx.token.uid) || 0;
  fbGrants.delete(ctx.token.uid);
  profile.data.chip += grant;
  return {
    members: {
      status: 0,
      success: { uid: ctx.token.uid, nickname: profile.data.nickname, pic: profile.data.avatar, class1: 1, getFbChip: grant, chip: profile.data.chip },
    },
  };
});

registerControl('POST', '/__control/social/fbGrant', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!Number.isInteger(body.getFbChip) || body.getFbChip < 0) return { status: 400, value: { ok: false, error: 'getFbChip must be a whole number' } };
  fbGrants.set(body.uid, body.getFbChip);
  return { value: { ok: true } };
});

registerPath('/lobby.doFBLoginChange', (ctx) => {
  remember(ctx.state);
  if (socialUser(ctx.body) === null) return { members: { status: 1, msg: 'the social account is not yours' } };
  return { members: { status: 0 } };
});

registerPath('/setting.unConnect', (ctx) => {
  remember(ctx.state);
  profileOf(ctx.state, ctx.token.uid).data.fbConnected = false;
  return { data: {} };
});

module.exports = { spendFreeSpin };
