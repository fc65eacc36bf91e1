'use strict';
// The chats of a machine group and of a fish table, and the uploads of screenshots.
//
//   POST /api/chat/send  class1 "3": {"topicId": the sender's machine group ("<game>_<room>_<n>"), "message",
//                        "type"}: the entry's JSON text becomes the value of the group's chat topic
//                        "slot/mac/groupChat/<groupId>"; class1 "4": {"topicId" "<game>:<room>:<table>" of the
//                        sender's fish table}: the table's chat topic "fish/chat/<game>/<room>/<table>", and an
//                        emoji (type "2", "<group>_<key>") also goes to the table's topic as its child "emoji"
//                        {"action": "emoji", "data" {"uid", "fishMacTableId", "message"}}. Another group or
//                        table than the sender's: "310.001". The entry's "avatar" is the address of the
//                        sender's picture on this stand-in's static server ("/pictures/avatars/<n>.png").
//   POST /api/me/uploadPlateImage {"snapshot": a JPEG data address, "disable" (optional true)}: kept as the
//                        player's first plate; answers "plateImages" [{"state", "url"}] and "url"
//   POST /api/chat/uploadImg {"img": a JPEG data address}: answers "url"
//   Both check the address to be "data:image/jpeg;base64," and a JPEG (its first bytes) of at most
//   MAX_UPLOAD_BYTES ("400" otherwise). The answered "url" is the shared picture of the static server.
//
// Control paths (tests):
//   POST /__control/groupChat/say {"uid", "nickname", "avatar", "groupId" | "table" "<game>:<room>:<table>",
//        "message", "type"}: a stand-in player's line on that chat (an emoji on a table also as its child);
//        its avatar's address is on the base that the client's last chat line came through
//   GET  /__control/groupChat   {"uploads" [{"uid", "path", "bytes", "disable"}], "said" [{"topic", "entry"}]}

const { registerPath, handlerOf } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf } = require('./profile');
const slots = require('./slot_machine');
const fish = require('./fish_table');
const { ownBaseOf } = require('./game_end_point');
require('./community_chats');

const MAX_UPLOAD_BYTES = 256 * 1024;
const MAX_MESSAGE = 300;
const JPEG_PREFIX = 'data:image/jpeg;base64,';
const AVATARS = 8;

const uploads = [];
const said = [];
const resetStates = new WeakSet();

function remember(state) {
  if (!state || resetStates.has(state)) return;
  resetStates.add(state);
  state.onReset(() => {
    uploads.length = 0;
    said.length = 0;
  });
}

let lastBase = ''; // this stand-in's base as the client's last chat request reached it
function avatarOf(ctx, avatar) {
  const n = /^\d+$/.test(String(avatar)) ? ((Number(avatar) - 1) % AVATARS) + 1 : 1;
  return `${ctx ? ownBaseOf(ctx) : lastBase}/pictures/avatars/${n}.png`;
}

function seatGroupOf(uid) {
  const seat = slots.seatedPlayers().find(([u]) => u === uid);
  return seat ? seat[1].groupId : '';
}

function tableKeyOf(uid) {
  const held = fish.holders.get(uid);
  const table = held ? fish.tables.get(held.tableId) : null;
  return table ? { key: `${table.gameId}:${table.room}:${table.tableId}`, table } : null;
}

function publish(topic, entry) {
  said.push({ topic, entry });
  if (said.length > 200) said.shift();
  services.database.write(topic, JSON.stringify(entry));
}

function tableTopics(key) {
  const [gameId, room, tableId] = key.split(':');
  return { chat: `fish/chat/${gameId}/${room}/${tableId}`, group: `fish/table/${gameId}/${room}/${tableId}` };
}

function sayAt(class1, topicId, entry) {
  if (class1 === '3') {
    publish(`slot/mac/groupChat/${topicId}`, entry);
    return;
  }
  const topics = tableTopics(topicId);
  publish(topics.chat, entry);
  if (entry.type === '2') {
    const tableId = topicId.split(':')[2];
    services.database.write(`${topics.group}/emoji`,
      JSON.stringify({ action: 'emoji', data: { uid: entry.uid, fishMacTableId: tableId, message: entry.message } }));
  }
}

// The table's topic holds its "emoji" child from the seat's entry on, so that the table's listener (which
// hears rewrites of children) hears every emoji thrown there.
for (const path of ['/api/fishTable/entry', '/api/slotMac/changeFishMac']) {
  const earlier = handlerOf(path);
  if (!earlier) continue;
  registerPath(path, async (ctx) => {
    const answer = await earlier(ctx);
    const table = answer && answer.data && answer.data.fishTable;
    if (table && typeof table === 'object') {
      const child = `${tableTopics(`${table.gameId}:${table.room}:${table.tableId}`).group}/emoji`;
      if (services.database.read(child) === null) services.database.write(child, '{}');
    }
    return answer;
  });
}

const earlierSend = handlerOf('/api/chat/send');
registerPath('/api/chat/send', (ctx) => {
  remember(ctx.state);
  const body = ctx.body || {};
  const { class1, topicId, message, type } = body;
  if (class1 !== '3' && class1 !== '4') return earlierSend ? earlierSend(ctx) : { code: '310.001', message: 'no such channel' };
  const uid = ctx.token.uid;
  lastBase = ownBaseOf(ctx);
  const own = class1 === '3' ? seatGroupOf(uid) : (tableKeyOf(uid) || {}).key;
  if (typeof topicId !== 'string' || !own || topicId !== own) return { code: '310.001', message: 'not your group' };
  if (typeof message !== 'string' || !message || message.length > MAX_MESSAGE) return { code: '310.002', message: 'bad message' };
  if (!['0', '1', '2'].includes(type)) return { code: '310.003', message: 'bad type' };
  const p = profileOf(ctx.state, uid).data;
  sayAt(class1, topicId, { uid, nickname: p.nickname, avatar: avatarOf(ctx, p.avatar), message, type, class1,
    time: Math.floor(Date.now() / 1000), isPremium: Boolean(p.isPremium), accountType: '', titleList: [] });
  return {};
});

// A JPEG data address of bounded size: its bytes, or null.
function jpegOf(address) {
  if (typeof address !== 'string' || !address.startsWith(JPEG_PREFIX)) return null;
  const text = address.slice(JPEG_PREFIX.length);
  if (text.length > Math.ceil(MAX_UPLOAD_BYTES / 3) * 4 || !/^[A-Za-z0-9+/]*={0,2}$/.test(text)) return null;
  const bytes = Buffer.from(text, 'base64');
  if (bytes.length < 4 || bytes[0] !== 0xff || bytes[1] !== 0xd8 || bytes[2] !== 0xff) return null;
  return bytes;
}

const badPicture = { code: '400', message: 'the picture is no JPEG data address of bounded size' };

registerPath('/api/me/uploadPlateImage', (ctx) => {
  remember(ctx.state);
  const body = ctx.body || {};
  const bytes = jpegOf(body.snapshot);
  if (!bytes) return badPicture;
  const url = `${ownBaseOf(ctx)}/pictures/uploads/shared.png`;
  uploads.push({ uid: ctx.token.uid, path: 'plate', bytes: bytes.length, disable: body.disable === true });
  const profile = profileOf(ctx.state, ctx.token.uid).data;
  const plates = Array.isArray(profile.plateImages) ? profile.plateImages.slice() : [];
  plates[0] = { state: 1, url };
  profile.plateImages = plates;
  return { members: { plateImages: plates, url } };
});

registerPath('/api/chat/uploadImg', (ctx) => {
  remember(ctx.state);
  const bytes = jpegOf((ctx.body || {}).img);
  if (!bytes) return badPicture;
  uploads.push({ uid: ctx.token.uid, path: 'chat', bytes: bytes.length, disable: false });
  return { members: { url: `${ownBaseOf(ctx)}/pictures/uploads/shared.png` } };
});

registerControl('POST', '/__control/groupChat/say', (body, { state }) => {
  remember(state);
  const { uid, nickname, avatar, groupId, table, message } = body || {};
  const type = body && body.type !== undefined ? String(body.type) : '0';
  if (typeof uid !== 'string' || !uid || typeof message !== 'string' || !message) {
    return { status: 400, value: { ok: false, error: 'uid and message needed' } };
  }
  const class1 = typeof groupId === 'string' && groupId ? '3' : '4';
  const topicId = class1 === '3' ? groupId : table;
  if (typeof topicId !== 'string' || (class1 === '4' && topicId.split(':').length !== 3)) {
    return { status: 400, value: { ok: false, error: 'groupId or table needed' } };
  }
  sayAt(class1, topicId, { uid, nickname: nickname || uid, avatar: avatarOf(null, avatar || '1'), message, type, class1,
    time: Math.floor(Date.now() / 1000), isPremium: false, accountType: '', titleList: [] });
  return { value: { ok: true } };
});

registerControl('GET', '/__control/groupChat', (_body, { state }) => {
  remember(state);
  return { value: { uploads, said } };
});
