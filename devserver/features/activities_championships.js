'use strict';
// The in-game activities and the championships of a player, moved on by the player's spins.
//
//   POST /api/activity/getActivityList {"gameId", "room"}
//        data [{"type", "eventId", "provider", "data" {"value", "threshold", "score", "topScore"}}]: the
//        activities running in that game (none in another game)
//   POST /api/activity/getRank {"eventId"[, "gameId", "room", "teamId"]}
//        the championship's standings as top-level members: "message", "slogan", "detailImgUrl",
//        "totalReward", "endRemaining", "beginRemaining", "status", "startTime", "endTime", "detail",
//        "roomIdList", "gameIdList", "data" (the ranked players), "playerData" {"rank", "count", ...},
//        "spinThreshold", "teamInfo" and "teamTop3" (null: a championship of single players); once the
//        championship has finished with a prize for the player, the first answer also carries
//        "paytoshow" (the prize) and "playerInfo" (the balances with the prize credited), and the prize is
//        then claimed. An unknown championship answers "382.001".
//   POST /api/game/play  the spin: each spin adds kSpinScore to the player's score in every running
//        activity and championship of its game; the answer carries "activityList" [{"eventId", "data"}].
//        The spin's own result belongs to the game server's stand-in; a fuller one merges
//        spinActivityList(state, uid, gameId) into its answer.
//   POST /api/standin/championship/finish {"eventId"}: ends that championship for the bearer's player,
//        with the prize of its rank waiting (tests).
//   GET  /api/lobby/event/v1?room=  the lobby's events: "list" [{"type": "competition", "data":
//        {"awardIdList": the championships that ended with a prize still waiting for the player}}]
//
// The lobby log-in answer carries competitionRanksOf(state, uid) as "playerCompetitionRank".

const { registerPath } = require('../api');
const { profileOf } = require('./profile');

const kSpinScore = 1000;
const GAMES = ['SampleMainGame'];
const CHAMPIONSHIP = {
  eventId: 'champ-spring',
  slogan: 'Spring Cup',
  totalReward: 1000000,
  prizeGold: 5000, // for a place in the top ten
  rivals: [10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000],
  startTime: 1767225600,
  endTime: 1893456000,
};
const ACTIVITY = { type: 'spinRace', eventId: 'act-spin', provider: 'winSpin', threshold: 10000, topScore: 10000 };

const players = new Map(); // uid -> {spins, finished, claimed}
const resetRegistered = new WeakSet();

function playerOf(state, uid) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => players.clear());
  }
  let player = players.get(uid);
  if (!player) {
    player = { spins: 0, finished: false, claimed: false };
    players.set(uid, player);
  }
  return player;
}

const scoreOf = (player) => player.spins * kSpinScore;
const rankOf = (player) => 1 + CHAMPIONSHIP.rivals.filter((s) => s > scoreOf(player)).length;

function activityData(player) {
  return { value: scoreOf(player), threshold: ACTIVITY.threshold, score: scoreOf(player), topScore: ACTIVITY.topScore };
}

function competitionRanksOf(state, uid) {
  const player = playerOf(state, uid);
  return [{ eventId: CHAMPIONSHIP.eventId, gameIdList: GAMES, rank: rankOf(player) }];
}

function spinActivityList(state, uid, gameId) {
  if (!GAMES.includes(gameId)) return [];
  const player = playerOf(state, uid);
  return [{ eventId: ACTIVITY.eventId, data: activityData(player) }];
}

function standings(player, uid) {
  const ranked = CHAMPIONSHIP.rivals.map((score, i) => ({
    uid: `rival-${i + 1}`,
    nickname: `Rival ${i + 1}`,
    lv: 10 + i,
    score,
    countryCode: 'TW',
    avatar: '1',
    currentScore: CHAMPIONSHIP.rivals[0],
    team: '',
    qualified: true,
  }));
  ranked.push({ uid, nickname: `player ${uid}`, lv: 1, score: scoreOf(player), countryCode: 'TW', avatar: '1',
    currentScore: CHAMPIONSHIP.rivals[0], team: '', qualified: player.spins > 0 });
  ranked.sort((a, b) => b.score - a.score);
  return ranked.map((entry, i) => ({ rank: i + 1, ...entry }));
}

registerPath('/api/activity/getActivityList', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  if (!GAMES.includes(ctx.body.gameId)) return { data: [] };
  return { data: [{ type: ACTIVITY.type, eventId: ACTIVITY.eventId, provider: ACTIVITY.provider, data: activityData(player) }] };
});

registerPath('/api/activity/getRank', (ctx) => {
  if (ctx.body.eventId !== CHAMPIONSHIP.eventId) return { code: '382.001', message: 'no such championship' };
  const uid = ctx.token.uid;
  const player = playerOf(ctx.state, uid);
  const now = Math.floor(Date.now() / 1000);
  const rank = rankOf(player);
  const members = {
    message: '',
    slogan: CHAMPIONSHIP.slogan,
    detailImgUrl: '',
    totalReward: CHAMPIONSHIP.totalReward,
    endRemaining: player.finished ? 0 : Math.max(0, CHAMPIONSHIP.endTime - now),
    beginRemaining: 0,
    status: player.finished ? 'close' : 'open',
    startTime: CHAMPIONSHIP.startTime,
    endTime: CHAMPIONSHIP.endTime,
    detail: { title: CHAMPIONSHIP.slogan, info: 'Score in the sample game', info2: '', imgUrl: '', participate: '' },
    roomIdList: [0, 1, 2, 3, 4, 5],
    gameIdList: GAMES,
    data: standings(player, uid),
    playerData: { rank, count: player.spins, uid, nickname: `player ${uid}`, score: scoreOf(player) },
    spinThreshold: 30,
    teamInfo: null,
    teamTop3: null,
  };
  if (player.finished && !player.claimed && rank <= 10) {
    player.claimed = true;
    const profile = profileOf(ctx.state, uid);
    profile.data.gold += CHAMPIONSHIP.prizeGold;
    members.paytoshow = { gold: CHAMPIONSHIP.prizeGold };
    members.playerInfo = { gold: profile.data.gold, diamond: profile.data.diamond };
  }
  return { members };
});

// One spin of the player in that game: the activity list of the spin's answer.
function countSpin(state, uid, gameId) {
  const game = typeof gameId === 'string' ? gameId : '';
  if (GAMES.includes(game)) playerOf(state, uid).spins += 1;
  return spinActivityList(state, uid, game);
}

// The game server's stand-in (slot_machine.js) takes this path over and calls countSpin for each spin.
registerPath('/api/game/play', (ctx) => ({ members: { activityList: countSpin(ctx.state, ctx.token.uid, ctx.body.gameId) } }));

registerPath('/api/lobby/event/v1', (ctx) => {
  const player = playerOf(ctx.state, ctx.token.uid);
  const waiting = player.finished && !player.claimed && rankOf(player) <= 10;
  return { members: { list: [{ type: 'competition', data: { awardIdList: waiting ? [CHAMPIONSHIP.eventId] : [] } }] } };
});

registerPath('/api/standin/championship/finish', (ctx) => {
  if (ctx.body.eventId !== CHAMPIONSHIP.eventId) return { code: '382.001', message: 'no such championship' };
  playerOf(ctx.state, ctx.token.uid).finished = true;
  return { data: {} };
});

module.exports = { competitionRanksOf, spinActivityList, countSpin, kSpinScore };
