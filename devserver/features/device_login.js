'use strict';
// The start-up paths of the account:
//
//   POST /api/device/reg      (no bearer check) the device registration: a session for the device, its
//                             tokens as top-level members "glixToken", "refreshToken", "expiresIn"
//   POST /api/device/pushToken {"pushToken"} stores the device's push token
//   GET  /api/device/topics   {"topics": [...]} (a top-level member): the push topics of the device's player
//   POST /api/auth/login      {"type", "invitedSessionId", "regEmu"}: a guest ("playnow") gets one uid per
//                             registered device; the answer carries "uid", the token members, "regCreate"
//                             (true at the first log-in of the uid), "account", the new-player gift,
//                             "realtimeDbTopic" and "lobbyAllChannels", and the "glixToken" and "gameToken"
//                             headers. Served types: "playnow", "fb" ("fbToken" issued by the social
//                             stand-in), "google" ("googleId"), "apple" ("appleUser", "appleToken") and
//                             "glix" (an own account's "a" and "p", see account_panels.js; without them the
//                             account this device logged into last), one uid per
//                             account; a log-in naming no account answers "003.003" ("003.004" for a wrong
//                             own-account name or password), other types "003.002".
//   POST /api/auth/logout     ends the session of the bearer token; answers "200" with no new tokens
//   POST /api/lobby/login     {"ip", "mobileModel", "osVersion"}: the lobby's view of the logged-in player:
//                             the first-nickname and terms panels ("showPannel", "isNeedToAgree") only when
//                             the control path switched them on (account_panels.js), the profile's
//                             "onlineStatus" ("lobby", or "<game>_<room>_<number>" while seated at a slot
//                             machine, "<game>_<room>_<table>_<seat>" at a fish table) with "onlineType"
//                             "slot" ("fish" at a fish table), its topics, channels and uid,
//                             and its ranks in the running championships ("playerCompetitionRank"), and
//                             the lobby activities locked for the player ("accessRestrictInfo")
//
// Control path (tests and plays):
//   POST /__control/accessRestrict {"uid"?, "list": [{"type", "name", "islock", "restrict", "redirect"}]}:
//                             the lock list the lobby log-in answers from then on, to that player, or to
//                             every player without a list of its own when "uid" is left out
//
// A refusal such as "003.008" (registration busy) is scripted through the control path's faults.

const crypto = require('crypto');
const { registerPath, bearer } = require('../api');
const { registerControl } = require('../control');
const { competitionRanksOf } = require('./activities_championships');
const { checkSocialToken } = require('./social_logins');
const { firstLoginPanels, ownAccountUid, ownAccountName } = require('./account_panels');
const { profileOf } = require('./profile');
const { tutorialInfoOf } = require('./lobby_arrival');

const devices = new Map(); // device session uid -> device key
const guests = new Map(); // device key -> guest uid
const loggedIn = new Set(); // guest uids that logged in before
const pushTokens = new Map(); // uid -> push token
const ownOnDevice = new Map(); // device key -> the own account's uid it logged into last
const accessRestricts = new Map(); // uid ('' for every player) -> the lobby log-in's lock list
const resetRegistered = new WeakSet();
let nextGuest = 1;

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    devices.clear();
    guests.clear();
    loggedIn.clear();
    pushTokens.clear();
    ownOnDevice.clear();
    accessRestricts.clear();
    nextGuest = 1;
  });
}

function realtimeTopics(uid) {
  return {
    chatLobby: 'chat/lobby',
    actionAll: 'action/all',
    actionPlayer: `action/player/${uid}`,
    actionRoom: 'action/room',
    slotMac: 'slot/mac/:gameId/:roomId',
    slotMacGroupChat: 'slot/mac/groupChat/:groupId',
    fishTable: 'fish/table/:gameId/:roomId/:tableId',
    fishTableChat: 'fish/chat/:gameId/:roomId/:tableId',
  };
}

function lobbyChannels() {
  return [{ langCode: 'en', topic: 'chat/lobby/en' }, { langCode: 'tw', topic: 'chat/lobby/tw' }];
}

function tokenMembers(session) {
  const { glixToken, refreshToken, expiresIn } = session;
  return { glixToken, refreshToken, expiresIn };
}

registerPath(
  '/api/device/reg',
  (ctx) => {
    remember(ctx.state);
    const id = typeof ctx.body.deviceUniqueIdentifier === 'string' && ctx.body.deviceUniqueIdentifier !== ''
      ? ctx.body.deviceUniqueIdentifier
      : `anonymous-${crypto.randomBytes(8).toString('hex')}`;
    const deviceUid = `device-${crypto.createHash('sha256').update(id).digest('hex').slice(0, 16)}`;
    devices.set(deviceUid, id);
    const session = ctx.state.tokens.issueSession(deviceUid);
    return { members: tokenMembers(session) };
  },
  { auth: false },
);

registerPath('/api/device/pushToken', (ctx) => {
  remember(ctx.state);
  if (typeof ctx.body.pushToken !== 'string') return { code: '400', message: 'pushToken is needed' };
  pushTokens.set(ctx.token.uid, ctx.body.pushToken);
  return { data: {} };
});

registerPath('/api/device/topics', (ctx) => {
  remember(ctx.state);
  return { members: { topics: ['all', `player_${ctx.token.uid}`] } };
});

// The account a log-in names: the device for a guest, the social account for the platform log-ins
// (a Facebook token must be one the social stand-in issued; Google and Apple ids are taken as given,
// since their stand-ins have no server to check them against). null when the log-in names none.
function loginAccount(ctx) {
  const body = ctx.body;
  const text = (v) => typeof v === 'string' && v !== '';
  switch (body.type) {
    case 'playnow':
      return `device:${devices.get(ctx.token.uid) || ctx.token.uid}`;
    case 'fb': {
      const userId = checkSocialToken(body.fbToken);
      return userId ? `fb:${userId}` : null;
    }
    case 'google':
      return text(body.googleId) ? `google:${body.googleId}` : null;
    case 'apple':
      return text(body.appleUser) && text(body.appleToken) ? `apple:${body.appleUser}` : null;
    default:
      return null;
  }
}

registerPath('/api/auth/login', (ctx) => {
  remember(ctx.state);
  if (!['playnow', 'fb', 'google', 'apple', 'glix'].includes(ctx.body.type)) {
    return { code: '003.002', message: `log-in type ${ctx.body.type} is not served` };
  }
  // An own account logs in by name and password, or, without them, as the account this device logged into
  // last (the fast log-in of a later start).
  const deviceKey = devices.get(ctx.token.uid) || ctx.token.uid;
  let own = null;
  if (ctx.body.type === 'glix') {
    own = ctx.body.a === undefined && ctx.body.p === undefined ? ownOnDevice.get(deviceKey) || null : ownAccountUid(ctx.body);
    if (!own) return { code: '003.004', message: 'the account name or password is wrong' };
    ownOnDevice.set(deviceKey, own);
  }
  const device = own ? `glix:${own}` : loginAccount(ctx);
  if (!device) return { code: '003.003', message: `the ${ctx.body.type} log-in names no account` };
  let uid = own || guests.get(device);
  if (!uid) {
    uid = String(100000 + nextGuest++);
    guests.set(device, uid);
  }
  const first = !loggedIn.has(uid);
  loggedIn.add(uid);
  const session = ctx.state.tokens.issueSession(uid);
  return {
    members: {
      uid,
      ...tokenMembers(session),
      regCreate: first,
      account: own ? ownAccountName(own) : '',
      newPlayerGold: 0,
      newPlayerChip: first ? 10000 : 0,
      newPlayerDiamond: 0,
      realtimeDbTopic: realtimeTopics(uid),
      lobbyAllChannels: lobbyChannels(),
    },
    headers: { glixToken: session.glixToken, gameToken: session.gameToken },
  };
});

registerPath('/api/auth/logout', (ctx) => {
  ctx.state.tokens.revoke(bearer({ headers: ctx.headers }));
  return { data: {} };
});

// A deleted player: the device's next guest log-in makes a new one.
function forgetPlayer(uid) {
  for (const [device, guest] of guests) if (guest === uid) guests.delete(device);
  for (const [device, own] of ownOnDevice) if (own === uid) ownOnDevice.delete(device);
  loggedIn.delete(uid);
}

registerPath('/api/lobby/login', (ctx) => {
  remember(ctx.state);
  const uid = ctx.token.uid;
  return {
    members: {
      ...firstLoginPanels(ctx.state, uid),
      useRegulationsUrl: '',
      rookieStatus: null,
      onlineStatus: profileOf(ctx.state, uid).data.onlineStatus || 'lobby',
      onlineType: profileOf(ctx.state, uid).data.onlineType || 'slot',
      nickname: `Guest${uid}`,
      realtimeDbTopic: realtimeTopics(uid),
      lobbyAllChannels: lobbyChannels(),
      uid,
      isTodayFirstLogin: true,
      accessRestrictInfo: accessRestricts.get(uid) || accessRestricts.get('') || [],
      playerTutorialInfo: tutorialInfoOf(ctx.state, uid),
      playerCompetitionRank: competitionRanksOf(ctx.state, uid),
    },
  };
});

// The device identifier a player's token belongs to: the device's own session, its guest, or the own
// account it logged into last; '' when none is known.
function deviceOf(uid) {
  if (devices.has(uid)) return devices.get(uid);
  for (const [key, guest] of guests) if (guest === uid && key.startsWith('device:')) return key.slice('device:'.length);
  for (const [key, own] of ownOnDevice) if (own === uid) return devices.get(key) || key;
  return '';
}

module.exports = { pushTokenOf: (uid) => pushTokens.get(uid), forgetPlayer, deviceOf };

registerControl('POST', '/__control/accessRestrict', (body, { state }) => {
  remember(state);
  if (!Array.isArray(body.list)) return { status: 400, value: { ok: false, error: 'list must be a list' } };
  if (body.uid !== undefined && typeof body.uid !== 'string') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  accessRestricts.set(body.uid || '', body.list);
  return { value: { ok: true } };
});
