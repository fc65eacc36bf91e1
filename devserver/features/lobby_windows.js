'use strict';
// The lobby windows' paths: the achievement list and the older mail box of a player.
//
//   GET  /api/achievement/info       data [{"id", "body", "infoFlag", "info" {"pic", "body"}, "reward",
//                                    "status" ("notFinish", "collect", "finish"), "barFlag", "ownBar",
//                                    "finishBar"}]
//   GET  /api/achievement/getStatus  "status": true while an achievement waits to be collected
//   POST /api/achievement/collect    {"taskId"}: a finished achievement's reward, paid once: "playerInfo"
//                                    (the balances with it), "paytoshow" (the reward) and the list as "data";
//                                    "399.001" for an achievement that is not ready
//   POST /box.getList                "msg" (a new player has two: an announcement and a pinned gift of
//                                    chips and tickets), "banner"
//   POST /box.collect                {"id"}: a gift's "chipTotal", "chip", "ticketTotal", "ticket" (the
//                                    totals are the balances after it), once; "400.001" for no such gift
//   POST /api/standin/achievement/ready {"taskId"}: that achievement becomes ready to collect (tests)

const { registerPath } = require('../api');
const { profileOf } = require('./profile');

const ACHIEVEMENTS = [
  { id: 'A001_001', body: 'Log in for the first time', reward: { gold: 3000 }, finishBar: 1, ready: true },
  { id: 'A002_001', body: 'Spin 10 times', reward: { diamond: 5 }, finishBar: 10, ready: false,
    info: { pic: '', body: 'Any slot game counts' } },
  { id: 'A003_001', body: 'Reach level 5', reward: { gold: 10000 }, finishBar: 0, ready: false },
  // the achievement whose showing and collect the client reports to its analytics
  { id: 'A064_007', body: 'Follow a friend', reward: { gold: 2000 }, finishBar: 1, ready: false },
];
const GIFT = { id: 'mail-gift-1', chip: 2500, ticket: 3 };

const players = new Map(); // uid -> {collected: Set, ready: Set, mails: Set of collected mail ids}
const resetRegistered = new WeakSet();

function playerOf(state, uid) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => players.clear());
  }
  let player = players.get(uid);
  if (!player) {
    player = { collected: new Set(), ready: new Set(ACHIEVEMENTS.filter((a) => a.ready).map((a) => a.id)), mails: new Set() };
    players.set(uid, player);
  }
  return player;
}

function achievementList(player) {
  return ACHIEVEMENTS.map((a) => {
    const done = player.collected.has(a.id);
    const ready = !done && player.ready.has(a.id);
    return {
      id: a.id,
      body: a.body,
      infoFlag: Boolean(a.info),
      info: a.info || { pic: '', body: '' },
      reward: a.reward,
      status: done ? 'finish' : ready ? 'collect' : 'notFinish',
      barFlag: a.finishBar > 0,
      ownBar: done || ready ? a.finishBar : 0,
      finishBar: a.finishBar,
    };
  });
}

registerPath('/api/achievement/info', (ctx) => ({ data: achievementList(playerOf(ctx.state, ctx.token.uid)) }));

registerPath('/api/achievement/getStatus', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  return { members: { status: achievementList(player).some((a) => a.status === 'collect') } };
});

registerPath('/api/achievement/collect', (ctx) => {
  const taskId = ctx.body && ctx.body.taskId;
  const player = playerOf(ctx.state, ctx.token.uid);
  const achievement = ACHIEVEMENTS.find((a) => a.id === taskId);
  if (!achievement || player.collected.has(taskId) || !player.ready.has(taskId)) {
    return { code: '399.001', message: 'not ready' };
  }
  player.collected.add(taskId);
  const p = profileOf(ctx.state, ctx.token.uid).data;
  p.gold += achievement.reward.gold || 0;
  p.diamond += achievement.reward.diamond || 0;
  return {
    data: achievementList(player),
    members: { playerInfo: { gold: p.gold, diamond: p.diamond, ePoint: p.ePoint, gem: p.gem }, paytoshow: achievement.reward },
  };
});

registerPath('/api/standin/achievement/ready', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  if (ACHIEVEMENTS.some((a) => a.id === ctx.body.taskId)) player.ready.add(ctx.body.taskId);
  return {};
});

// ---- the older mail box ----

function boxOf(player) {
  const msg = [
    { id: 'mail-news-1', refId: 'news', class1: '0', publishDate: '2026-12-01 10:00', isTop: '0', title: 'Welcome',
      body: 'Welcome to the lobby', pic: '', go: { url: 'https://example.com/news', path: '' } },
  ];
  if (!player.mails.has(GIFT.id)) {
    msg.push({ id: GIFT.id, refId: 'gift', class1: '1', creDate: '2026-12-02 09:00', title: 'A gift for you',
      body: 'Chips and diamonds', pic: '', collect: { chip: GIFT.chip, ticket: GIFT.ticket } });
  }
  const banner = [{ id: 'banner-1', pic: 'https://example.com/banner.png', url: 'https://example.com/sale', goUrl: '',
    goPath: '', path: '', creDate: '2026-12-03 08:00', click: '2' }];
  return { msg, banner };
}

registerPath('/box.getList', (ctx) => ({ members: boxOf(playerOf(ctx.state, ctx.token.uid)) }));

registerPath('/box.collect', (ctx) => {
  const id = ctx.body && ctx.body.id;
  const player = playerOf(ctx.state, ctx.token.uid);
  if (id !== GIFT.id || player.mails.has(id)) return { code: '400.001', message: 'no such gift' };
  player.mails.add(id);
  const p = profileOf(ctx.state, ctx.token.uid).data;
  p.chip += GIFT.chip;
  p.diamond += GIFT.ticket;
  return { members: { chipTotal: p.chip, chip: GIFT.chip, ticketTotal: p.diamond, ticket: GIFT.ticket } };
});
