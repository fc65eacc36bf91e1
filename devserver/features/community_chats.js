'use strict';
// The community panel's chats beside the lobby channel: private conversations between two players, the
// GM (staff) conversations, the emoji categories a player owns, read marks, interactions and pinned notices.
//
//   GET  /api/chat/topicId?uid=U   "topicId" (the conversation's database topic), "nickname", "avatar" of U
//   POST /api/chat/send  class1 "2": {"uid": the partner, "topicId", "message", "type"}: the entry's JSON text
//                        is written to the conversation's topic (its value), the partner's list marks it
//                        unread, his "chatList" red dot lights and his player topic gets "privateMessage"
//                        ({"uid": the sender, "regType": "normal"}). A rival ("rival-N") answers a line.
//                        class1 "1": {"uid": the GM, "topicId": one of the player's GM topics, ...}: written
//                        to that topic; a GM online answers, with "privateMessage" ({"regType": "GM"}).
//                        Other classes go to the lobby channel's handler (friends_chat_quests.js).
//   GET  /api/chat/list            "chatList" [{"uid", "nickname", "avatar", "lastMessage", "topicId", "time",
//                                  "readTime", "redDot"}], the latest conversation first
//   POST /api/chat/delete {"topicId"}: the conversation leaves the player's list (a new line brings it back)
//   GET  /api/chat/gm              "data" [{"topicId", "name", "avatar", "uid", "status", "redDot"}]: two GMs,
//                                  the first "offline", the second "online"
//   POST /api/chat/readTo {"class1", "topicId"}: the conversation is read; "light": the player's red-dot flags
//   (the emojis a player owns are his stamps: "/api/texture/list" of lobby_rewards.js)
//   GET  /api/me/Interaction       "data" [{"body", "eventCode", "id", "nickname", "time", "timeStr", "uid",
//                                  "args" {"gameType", "uid", "room", "gameId", "number", "group"}}], newest
//                                  first. A follow (POST /api/friend "add") makes one for the followed player,
//                                  lights his "interactive" dot and pushes "interactive" on his player topic; a
//                                  rival followed follows back.
//   GET  /api/pintop/list          "pintop" {"interaction", "follow", "chat"}, each {"body"}
//
// Control paths (tests):
//   POST /__control/chat/gm {"uid", "message"}: the online GM writes to the player (as after a send)

const { registerPath, handlerOf } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf, isKnownPlayer } = require('./profile');
const { lightOf } = require('./lobby_services');
// The lobby channel's and the follow's own handlers register first, so that they are extended here.
require('./friends_chat_quests');

const kMaxMessageLength = 500;
const kReplyDelayMs = 200;
const kRivalUid = /^rival-\d+$/;
const GMS = [
  { uid: 'gm-1', name: 'Ann (GM)', avatar: 'gm1', status: 'offline' },
  { uid: 'gm-2', name: 'Ben (GM)', avatar: 'gm2', status: 'online' },
];
const PINTOP = {
  interaction: { body: 'Who followed you and who played with you' },
  follow: { body: 'Follow players to see where they play' },
  chat: { body: 'Private talks stay between the two of you' },
};

const conversations = new Map(); // topic -> {members: [a, b], last, time, unread: Set, readTime: {uid: s}, hidden: Set}
const interactions = new Map(); // uid -> [entries], newest first
let nextInteraction = 1;
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    conversations.clear();
    interactions.clear();
    nextInteraction = 1;
  });
}

const now = () => Math.floor(Date.now() / 1000);
// A uid as one segment of a database path.
const segment = (uid) => String(uid).replace(/[^A-Za-z0-9_-]/g, '-');
const privateTopic = (a, b) => `chat/private/${[segment(a), segment(b)].sort().join('_')}`;
const gmTopic = (gm, uid) => `chat/gm/${gm.uid}/${segment(uid)}`;

function pushChild(path, value) {
  // the child exists first, so that its rewrite is the change the client hears of
  if (services.database.read(path) === null) services.database.write(path, '{}');
  services.database.write(path, JSON.stringify({ ...value, time: Date.now() }));
}

function pushPlayer(uid, action, data) {
  pushChild(`action/player/${uid}/${action}`, data === undefined ? { action } : { action, data });
}

function entryOf(state, uid, message, type, class1) {
  const p = profileOf(state, uid).data;
  return { uid, nickname: p.nickname, avatar: p.avatar, message, type, class1, time: now(), isPremium: Boolean(p.isPremium),
    accountType: '', titleList: [] };
}

function gmEntry(gm, message) {
  return { uid: gm.uid, nickname: gm.name, avatar: gm.avatar, message, type: '0', class1: '1', time: now(),
    isPremium: false, accountType: 'official', titleList: [] };
}

function conversationOf(topic, members) {
  let c = conversations.get(topic);
  if (!c) {
    c = { members, last: '', time: 0, unread: new Set(), readTime: {}, hidden: new Set() };
    conversations.set(topic, c);
  }
  return c;
}

// Writes a line of `from` into a conversation; `to` sees it unread.
function writeLine(topic, conversation, entry, to) {
  conversation.last = entry.type === '2' ? `[${entry.message}]` : entry.message;
  conversation.time = entry.time;
  conversation.hidden.clear();
  conversation.unread.add(to);
  services.database.write(topic, JSON.stringify(entry));
}

function anyUnreadPrivate(uid) {
  for (const c of conversations.values()) if (c.members.length === 2 && c.members.includes(uid) && c.unread.has(uid)) return true;
  return false;
}

function checkedLine(body) {
  const { message, type } = body || {};
  if (typeof message !== 'string' || !message || message.length > kMaxMessageLength) return { code: '310.002', message: 'bad message' };
  if (!['0', '1', '2'].includes(type)) return { code: '310.003', message: 'bad type' };
  return null;
}

function sendPrivate(ctx) {
  const me = ctx.token.uid;
  const { uid, topicId, message, type } = ctx.body || {};
  if (typeof uid !== 'string' || !uid || uid === me || typeof topicId !== 'string' || topicId !== privateTopic(me, uid)) {
    return { code: '310.004', message: 'no such conversation' };
  }
  const bad = checkedLine(ctx.body);
  if (bad) return bad;
  const conversation = conversationOf(topicId, [me, uid]);
  writeLine(topicId, conversation, entryOf(ctx.state, me, message, type, '2'), uid);
  lightOf(uid).chatList = true;
  pushPlayer(uid, 'privateMessage', { uid: me, regType: 'normal' });
  if (kRivalUid.test(uid)) {
    // a rival answers the line
    setTimeout(() => {
      const reply = entryOf(ctx.state, uid, `Hi ${profileOf(ctx.state, me).data.nickname}, good luck at the tables!`, '0', '2');
      writeLine(topicId, conversation, reply, me);
      lightOf(me).chatList = true;
      pushPlayer(me, 'privateMessage', { uid, regType: 'normal' });
    }, kReplyDelayMs);
  }
  return {};
}

function gmWrites(uid, gm, message) {
  const topic = gmTopic(gm, uid);
  const conversation = conversationOf(topic, [uid]);
  writeLine(topic, conversation, gmEntry(gm, message), uid);
  pushPlayer(uid, 'privateMessage', { uid: gm.uid, regType: 'GM' });
}

function sendGM(ctx) {
  const me = ctx.token.uid;
  const { uid, topicId, message, type } = ctx.body || {};
  const gm = GMS.find((g) => g.uid === uid);
  if (!gm || topicId !== gmTopic(gm, me)) return { code: '310.004', message: 'no such conversation' };
  const bad = checkedLine(ctx.body);
  if (bad) return bad;
  const conversation = conversationOf(topicId, [me]);
  writeLine(topicId, conversation, entryOf(ctx.state, me, message, type, '1'), gm.uid);
  if (gm.status === 'online') setTimeout(() => gmWrites(me, gm, 'Thank you, we are looking into it.'), kReplyDelayMs);
  return {};
}

// ---- the paths ----

const lobbySend = handlerOf('/api/chat/send');
registerPath('/api/chat/send', (ctx) => {
  remember(ctx.state);
  const class1 = (ctx.body || {}).class1;
  if (class1 === '2') return sendPrivate(ctx);
  if (class1 === '1') return sendGM(ctx);
  return lobbySend ? lobbySend(ctx) : { code: '310.001', message: 'no such channel' };
});

registerPath('/api/chat/topicId', (ctx) => {
  remember(ctx.state);
  const me = ctx.token.uid;
  const uid = ctx.query.uid;
  profileOf(ctx.state, me); // the asking player is known from now on
  if (typeof uid !== 'string' || !uid || uid === me || !isKnownPlayer(ctx.state, uid)) {
    return { code: '310.005', message: 'no such player' };
  }
  const p = profileOf(ctx.state, uid).data;
  return { members: { topicId: privateTopic(me, uid), nickname: p.nickname, avatar: p.avatar } };
});

registerPath('/api/chat/list', (ctx) => {
  remember(ctx.state);
  const me = ctx.token.uid;
  const chatList = [...conversations.entries()]
    .filter(([, c]) => c.members.length === 2 && c.members.includes(me) && !c.hidden.has(me) && c.time > 0)
    .sort((a, b) => b[1].time - a[1].time)
    .map(([topicId, c]) => {
      const partner = c.members.find((m) => m !== me);
      const p = profileOf(ctx.state, partner).data;
      return { uid: partner, nickname: p.nickname, avatar: p.avatar, lastMessage: c.last, topicId, time: c.time,
        readTime: c.readTime[me] || 0, redDot: c.unread.has(me) };
    });
  return { members: { chatList } };
});

registerPath('/api/chat/delete', (ctx) => {
  remember(ctx.state);
  const topicId = (ctx.body || {}).topicId;
  const c = conversations.get(topicId);
  if (!c || c.members.length !== 2 || !c.members.includes(ctx.token.uid)) return { code: '310.004', message: 'no such conversation' };
  c.hidden.add(ctx.token.uid);
  c.unread.delete(ctx.token.uid);
  return {};
});

registerPath('/api/chat/gm', (ctx) => {
  remember(ctx.state);
  const me = ctx.token.uid;
  const data = GMS.map((gm) => {
    const c = conversations.get(gmTopic(gm, me));
    return { topicId: gmTopic(gm, me), name: gm.name, avatar: gm.avatar, uid: gm.uid, status: gm.status,
      redDot: Boolean(c && c.unread.has(me)) };
  });
  return { data };
});

registerPath('/api/chat/readTo', (ctx) => {
  remember(ctx.state);
  const me = ctx.token.uid;
  const { class1, topicId } = ctx.body || {};
  if (typeof class1 !== 'string' || typeof topicId !== 'string') return { code: '400', message: 'class1 and topicId are needed' };
  const c = conversations.get(topicId);
  if (c && c.members.includes(me)) {
    c.unread.delete(me);
    c.readTime[me] = now();
  }
  const light = lightOf(me);
  light.chatList = anyUnreadPrivate(me);
  return { members: { light: { ...light } } };
});

registerPath('/api/pintop/list', () => ({ members: { pintop: PINTOP } }));

registerPath('/api/me/Interaction', (ctx) => {
  remember(ctx.state);
  const now_ = now();
  const data = (interactions.get(ctx.token.uid) || []).map((e) => ({ ...e, timeStr: now_ - e.time < 60 ? 'just now' : 'earlier' }));
  return { data };
});

function noteFollow(state, from, to) {
  const p = profileOf(state, from).data;
  const list = interactions.get(to) || [];
  list.unshift({ id: nextInteraction++, eventCode: 0, body: `${p.nickname} followed you`, nickname: p.nickname, uid: from,
    time: now(), args: { gameType: 'slot', uid: from, room: 0, gameId: '9001', number: 1, group: '' } });
  interactions.set(to, list);
  lightOf(to).interactive = true;
  pushPlayer(to, 'interactive');
}

const follow = handlerOf('/api/friend');
registerPath('/api/friend', async (ctx) => {
  remember(ctx.state);
  const answer = await follow(ctx);
  const { action } = ctx.body || {};
  if (action === 'add' && answer && !answer.code) {
    const nickname = answer.members && answer.members.nickname;
    const { uidByNickname } = require('./profile');
    const target = typeof ctx.body.uid === 'string' && ctx.body.uid ? ctx.body.uid : uidByNickname(ctx.state, ctx.body.nickName || nickname || '');
    if (target) {
      noteFollow(ctx.state, ctx.token.uid, target);
      // a rival follows back
      if (kRivalUid.test(target)) noteFollow(ctx.state, target, ctx.token.uid);
    }
  }
  return answer;
});

registerControl('POST', '/__control/chat/gm', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || !body.uid || typeof body.message !== 'string' || !body.message) {
    return { status: 400, value: { ok: false, error: 'uid and message are needed' } };
  }
  gmWrites(body.uid, GMS.find((g) => g.status === 'online'), body.message);
  return { value: { ok: true } };
});

module.exports = {};
