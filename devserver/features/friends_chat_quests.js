'use strict';
// The friends, the block list, the lobby chat, the mission pass and the main quest of a player.
//
//   GET  /api/friend/list     data [{"uid", "nickname", "status", "avatar", "lastLogin", "isBlocked", "vip",
//                             "lv", "countryCode", "gameType", "slotMacGroupId"}]: the players followed
//   POST /api/friend          {"action": "add" or "remove", "uid" or "nickName"}: follows or unfollows a
//                             known player (one with a profile, the championship's rivals too); answers
//                             "nickname" and a "message"
//   POST /api/present/ask     {"uid"}; POST /api/player/playWithMe {["uid"]}
//   GET  /api/friend/blackList data [uids]
//   POST /api/chat/send       {"uid" (null), "class1", "topicId", "message", "type"}: a lobby message to the
//                             channel topicId; the entry is written to the channel's database topic
//                             "chat/lobby/<topicId>" as {"data": JSON text of the entry}
//   GET  /api/chat/sync?topicId=   data [JSON texts of the channel's stored entries, oldest first]
//   /api/missionPass/info, /getReward {"listType" (0 free, 1 paid), "index" (a threshold, -1: all)},
//                  /buyExp {"threshold", "payForExp"}: "config", "dailyConfig", "playerMissionPass",
//                  "paytoshow", "playerInfo"; "1018.001" once the season is over
//   /api/mainQuest/info, /start {"room"}, /getReward: "config", "playerMainQuest", "playerInfo",
//                  "premiumInfo", "paytoshow"; "1021.001" once the event is over, "1021.004" for a room
//                  above the player's level, "1022.001" for a collect outside a reward stage
//   POST /api/standin/blacklist {"uid"}: the bearer blocks that player (tests)
//   POST /api/standin/seasons/finish: the pass and the quest end for the bearer (tests)

const { registerPath } = require('../api');
const services = require('../services');
const { profileOf, isKnownPlayer, uidByNickname } = require('./profile');

const CHANNELS = ['en', 'tw'];
const kKeptMessages = 50;
const kMaxMessageLength = 500;
const PASS_LEVELS = [
  { threshold: 100, freeReward: { gold: 1000 }, paidReward: { gem: 10 }, payForExp: { gem: 5 } },
  { threshold: 300, freeReward: { gold: 2000 }, paidReward: { gem: 20 }, payForExp: { gem: 5 } },
  { threshold: 600, freeReward: { gold: 3000 }, paidReward: { gem: 30 }, payForExp: { gem: 5 } },
];
const QUEST_ROUTE = [
  { type: 'reward', data: { gold: 2000 } },
  { type: 'task', gameId: '9001', taskCount: 1 },
  { type: 'reward', data: { gold: 5000 } },
];

const players = new Map(); // uid -> {following, blocked, pass, quest, over}
const channels = new Map(); // channel -> [JSON texts]
const resetRegistered = new WeakSet();

function playerOf(state, uid) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => {
      players.clear();
      channels.clear();
    });
  }
  let player = players.get(uid);
  if (!player) {
    player = { following: [], blocked: [], pass: { passExp: 150, collected: new Set(), paid: false },
      quest: { room: null, currentSort: 0 }, over: false };
    players.set(uid, player);
  }
  return player;
}

const balances = (profile) => ({ gold: profile.data.gold, gem: profile.data.gem, diamond: profile.data.diamond });

function credit(profile, reward) {
  for (const [key, amount] of Object.entries(reward)) {
    if (typeof amount === 'number' && typeof profile.data[key] === 'number') profile.data[key] += amount;
  }
}

// ---- friends and blocks ----

registerPath('/api/friend/list', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  const data = player.following.map((uid) => {
    const p = profileOf(ctx.state, uid).data;
    return { uid, nickname: p.nickname, status: p.onlineStatus, avatar: p.avatar, lastLogin: p.lastLogin,
      isBlocked: player.blocked.includes(uid), vip: p.vip, lv: p.lv, countryCode: 'TW', gameType: 'slot',
      slotMacGroupId: '' };
  });
  return { data };
});

registerPath('/api/friend', (ctx) => {
  const { action, uid, nickName } = ctx.body || {};
  if (action !== 'add' && action !== 'remove') return { code: '301.001', message: 'unknown action' };
  let target = typeof uid === 'string' ? uid : '';
  if (!target && typeof nickName === 'string' && nickName) target = uidByNickname(ctx.state, nickName);
  if (!target || !(players.has(target) || isKnownPlayer(ctx.state, target)) || target === ctx.token.uid) {
    return { code: '301.002', message: 'no such player' };
  }
  const player = playerOf(ctx.state, ctx.token.uid);
  const nickname = profileOf(ctx.state, target).data.nickname;
  if (action === 'remove') {
    player.following = player.following.filter((followed) => followed !== target);
    return { message: `You no longer follow ${nickname}`, members: { nickname } };
  }
  if (!player.following.includes(target)) player.following.push(target);
  return { message: `You follow ${nickname}`, members: { nickname } };
});

registerPath('/api/present/ask', (ctx) => (typeof (ctx.body || {}).uid === 'string' ? {} : { code: '302.001', message: 'no uid' }));
registerPath('/api/player/playWithMe', () => ({}));

registerPath('/api/friend/blackList', (ctx) => ({ data: [...playerOf(ctx.state, ctx.token.uid).blocked] }));

registerPath('/api/standin/blacklist', (ctx) => {
  const uid = (ctx.body || {}).uid;
  if (typeof uid !== 'string' || !uid) return { code: '400', message: 'no uid' };
  const player = playerOf(ctx.state, ctx.token.uid);
  if (!player.blocked.includes(uid)) player.blocked.push(uid);
  return {};
});

// ---- lobby chat ----

registerPath('/api/chat/send', (ctx) => {
  const { class1, topicId, message, type } = ctx.body || {};
  if (class1 !== '0' || !CHANNELS.includes(topicId)) return { code: '310.001', message: 'no such channel' };
  if (typeof message !== 'string' || !message || message.length > kMaxMessageLength) {
    return { code: '310.002', message: 'bad message' };
  }
  if (!['0', '1', '2', '3'].includes(type)) return { code: '310.003', message: 'bad type' };
  const uid = ctx.token.uid;
  playerOf(ctx.state, uid);
  const p = profileOf(ctx.state, uid).data;
  const entry = { uid, nickname: p.nickname, avatar: p.avatar, message, type, class1, time: Math.floor(Date.now() / 1000),
    isPremium: Boolean(p.isPremium), accountType: '', titleList: [] };
  const text = JSON.stringify(entry);
  const kept = channels.get(topicId) || [];
  kept.push(text);
  if (kept.length > kKeptMessages) kept.shift();
  channels.set(topicId, kept);
  services.database.write(`chat/lobby/${topicId}`, { data: text });
  return {};
});

registerPath('/api/chat/sync', (ctx) => {
  const topicId = ctx.query.topicId;
  playerOf(ctx.state, ctx.token.uid);
  return { data: CHANNELS.includes(topicId) ? [...(channels.get(topicId) || [])] : [] };
});

// ---- mission pass ----

function passMembers(ctx, player) {
  const pass = player.pass;
  const rewardList = PASS_LEVELS.map((level) => {
    const status = (kind) => {
      if (pass.passExp < level.threshold) return 0;
      return pass.collected.has(`${kind}:${level.threshold}`) ? 2 : 1;
    };
    return { threshold: level.threshold, freeReward: level.freeReward, freeRewardStatus: status(0),
      paidReward: level.paidReward, paidRewardStatus: pass.paid ? status(1) : 0, payForExp: level.payForExp };
  });
  return {
    config: { passId: 'pass-spring', title: 'Spring Pass', endTime: 86400, bundle: 'missionpass',
      description: 'Daily tasks fill the levels', productId: 'pass.gold', refreshTime: 3600, banner: 'Gold pass',
      bannerDetail: 'every paid reward', rewardList },
    dailyConfig: [{ priority: 1, title: 'Spin 10 times', threshold: 10, standard: 0, condition: null,
      redirect: '/lobby', room: null, gameId: null, passExp: 50 }],
    playerMissionPass: { currentDay: 1, currentSort: 1, currentValue: 0, isPaid: pass.paid ? 'Y' : 'N',
      passExp: pass.passExp, rushTaskList: [] },
    playerInfo: balances(profileOf(ctx.state, ctx.token.uid)),
  };
}

const seasonOver = { code: '1018.001', message: 'the season is over' };

registerPath('/api/missionPass/info', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  return player.over ? seasonOver : { members: passMembers(ctx, player) };
});

registerPath('/api/missionPass/getReward', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  if (player.over) return seasonOver;
  const { listType, index } = ctx.body || {};
  const profile = profileOf(ctx.state, ctx.token.uid);
  const paytoshow = {};
  for (const level of PASS_LEVELS) {
    if (index !== -1 && index !== level.threshold) continue;
    if (player.pass.passExp < level.threshold) continue;
    const kinds = listType === 1 ? [1] : index === -1 ? [0, 1] : [0];
    for (const kind of kinds) {
      if (kind === 1 && !player.pass.paid) continue;
      const key = `${kind}:${level.threshold}`;
      if (player.pass.collected.has(key)) continue;
      player.pass.collected.add(key);
      const reward = kind === 0 ? level.freeReward : level.paidReward;
      credit(profile, reward);
      for (const [k, v] of Object.entries(reward)) paytoshow[k] = (paytoshow[k] || 0) + v;
    }
  }
  if (!Object.keys(paytoshow).length) return { code: '1018.003', message: 'nothing to collect' };
  return { members: { ...passMembers(ctx, player), paytoshow } };
});

registerPath('/api/missionPass/buyExp', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  if (player.over) return seasonOver;
  const level = PASS_LEVELS.find((l) => l.threshold === (ctx.body || {}).threshold);
  if (!level || player.pass.passExp >= level.threshold) return { code: '1018.004', message: 'no such level' };
  const profile = profileOf(ctx.state, ctx.token.uid);
  if (profile.data.gem < level.payForExp.gem) return { code: '1018.002', message: 'not enough gems' };
  profile.data.gem -= level.payForExp.gem;
  player.pass.passExp = level.threshold;
  return { members: passMembers(ctx, player) };
});

// ---- main quest ----

function questMembers(ctx, player) {
  const quest = player.quest;
  const members = {
    config: { mqId: 'mq-spring', bundle: 'mainquest', startTime: 1767225600, remainTime: 86400, title: 'Spring Quest',
      description: '', banner: '', bannerDetail: '', optionConfig: [{ room: 0, lv: 1, lastReward: { gold: 5000 } },
        { room: 3, lv: 50, lastReward: { gold: 50000 } }] },
    playerMainQuest: null,
    playerInfo: balances(profileOf(ctx.state, ctx.token.uid)),
    premiumInfo: null,
  };
  if (quest.room !== null) {
    const stage = QUEST_ROUTE[quest.currentSort];
    members.playerMainQuest = { mqId: 'mq-spring', room: quest.room, round: 1, currentSort: quest.currentSort,
      map: QUEST_ROUTE, taskList: stage && stage.type === 'task'
        ? [{ id: 't1', room: quest.room, gameId: stage.gameId, threshold: 10, standard: 0, condition: null, value: 0,
          title: 'Spin 10 times' }] : [] };
  }
  return members;
}

const questOver = { code: '1021.001', message: 'the event is over' };

registerPath('/api/mainQuest/info', (ctx) => ({ members: questMembers(ctx, playerOf(ctx.state, ctx.token.uid)) }));

registerPath('/api/mainQuest/start', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  if (player.over) return questOver;
  const option = questMembers(ctx, player).config.optionConfig.find((o) => o.room === (ctx.body || {}).room);
  if (!option) return { code: '1021.002', message: 'no such room' };
  if (profileOf(ctx.state, ctx.token.uid).data.lv < option.lv) return { code: '1021.004', message: 'level too low' };
  player.quest = { room: option.room, currentSort: 0 };
  return { members: questMembers(ctx, player) };
});

registerPath('/api/mainQuest/getReward', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  if (player.over) return questOver;
  const stage = player.quest.room === null ? null : QUEST_ROUTE[player.quest.currentSort];
  if (!stage || stage.type !== 'reward') return { code: '1022.001', message: 'nothing to collect' };
  credit(profileOf(ctx.state, ctx.token.uid), stage.data);
  player.quest.currentSort += 1;
  return { members: { ...questMembers(ctx, player), paytoshow: stage.data } };
});

registerPath('/api/standin/seasons/finish', (ctx) => {
  playerOf(ctx.state, ctx.token.uid).over = true;
  return {};
});

// A player's own lists (who he follows, whom he blocks), and how many players follow him.
const followersOf = (uid) => [...players.values()].filter((p) => p.following.includes(uid)).length;

module.exports = { friendsOf: playerOf, followersOf };
