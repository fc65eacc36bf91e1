'use strict';
// The in-game activities and the championships of a player, moved on by the player's spins.
//
//   POST /api/activity/getActivityList {"gameId", "room"}
//        data [{"type", "eventId", "provider", "data" {"value", "threshold", "score", "topScore"}}]: the
//        activities running in that game (none in another game)
//   POST /api/activity/getActivityData {"gameId", "room", "eventId", "provider"}: data {"title", "eventId",
//        "barDetail" [a strip bar toward the goal, a lattice of spins without its own numbers], "info", "list"
//        {"head", "body"}, "treasureType"}; null for an activity not running in that game
//   POST /api/activity/getRank {"eventId"[, "gameId", "room", "teamId"]}
//        the championship's standings as top-level members: "message", "slogan", "detailImgUrl",
//        "totalReward", "endRemaining", "beginRemaining", "status", "startTime", "endTime", "detail",
//        "roomIdList", "gameIdList", "data" (the ranked players), "playerData" {"rank", "count", ...},
//        "spinThreshold", "teamInfo" and "teamTop3" (null: a championship of single players); once the
//        championship has finished with a prize for the player, the first answer also carries
//        "paytoshow" (the prize) and "playerInfo" (the balances with the prize credited), and the prize is
//        then claimed. An unknown championship answers "382.001".
//        "champ-team" is a team championship: without "teamId" its overview ("teamInfo", "teamTop3"), with
//        one that team's ranking ("teamTop3" null)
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
// The activities and championships count in the sample game, keyed by its game id (the client's machine
// sends "9001"); its scene name is taken as the same game.
const GAMES = ['9001'];
const GAME_ALIASES = { SampleMainGame: '9001' };
const gameKey = (gameId) => (typeof gameId === 'string' ? GAME_ALIASES[gameId] || gameId : '');
const CHAMPIONSHIP = {
  eventId: 'champ-spring',
  slogan: 'Spring Cup',
  totalReward: 1000000,
  prizeGold: 5000, // for a place in the top ten
  rivals: [10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000],
  startTime: 1767225600,
  // a few days from the stand-in's start, as a running cup ends (years away it read "1096d 09:15:11 left")
  endTime: Math.floor(Date.now() / 1000) + 3 * 86400 + 9 * 3600,
};
const TEAM_CHAMPIONSHIP = {
  eventId: 'champ-team',
  slogan: 'Team Cup',
  totalReward: 3000000,
  teams: [
    { id: 'team-red', name: 'Red', members: [9000, 4000] },
    { id: 'team-blue', name: 'Blue', members: [8000, 7000, 1000] },
    { id: 'team-gold', name: 'Gold', members: [6000] },
  ],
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
  if (!GAMES.includes(gameKey(gameId))) return [];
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
  if (!GAMES.includes(gameKey(ctx.body.gameId))) return { data: [] };
  return { data: [{ type: ACTIVITY.type, eventId: ACTIVITY.eventId, provider: ACTIVITY.provider, data: activityData(player) }] };
});

// The page of one running activity: its title, a strip bar toward the goal, a lattice count of spins, an
// information text, the ranking table and the treasure.
registerPath('/api/activity/getActivityData', (ctx) => {
  const body = ctx.body || {};
  if (body.eventId !== ACTIVITY.eventId || !GAMES.includes(gameKey(body.gameId))) return { data: null };
  const player = playerOf(ctx.state, ctx.token.uid);
  const rows = standings(player, ctx.token.uid).slice(0, 5).map((e) => [String(e.rank), e.nickname, String(e.score)]);
  return {
    data: {
      title: 'Spin race',
      eventId: ACTIVITY.eventId,
      barDetail: [
        { threshold: ACTIVITY.threshold, value: Math.min(scoreOf(player), ACTIVITY.threshold), title: 'Goal', type: 'strip' },
        { value: player.spins, title: 'Spins', type: 'lattice' },
      ],
      info: 'Spin the sample game\\nto climb the race',
      list: { head: ['Rank', 'Player', 'Score'], body: rows },
      treasureType: { typeId: '1', level: 1 },
    },
  };
});

registerPath('/api/activity/getRank', (ctx) => {
  if (ctx.body.eventId === TEAM_CHAMPIONSHIP.eventId) return { members: teamStandings(ctx) };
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

// ---- the team championship ----
// Its overview ("teamInfo", "teamTop3": each team's three best) without a "teamId"; with one, that team's
// ranking ("teamInfo" with it marked current, "teamTop3" null). The player's team is the first.

function teamStandings(ctx) {
  const uid = ctx.token.uid;
  const player = playerOf(ctx.state, uid);
  const teams = TEAM_CHAMPIONSHIP.teams.map((t, i) => {
    const members = t.members.map((score, j) => ({ uid: `${t.id}-${j + 1}`, nickname: `${t.name} ${j + 1}`, score }));
    if (i === 0) members.push({ uid, nickname: `player ${uid}`, score: scoreOf(player) });
    members.sort((a, b) => b.score - a.score);
    const ranked = members.map((m, r) => ({ rank: r + 1, lv: 10, countryCode: 'TW', avatar: '1', currentScore: 0,
      team: t.name, qualified: true, ...m }));
    return { ...t, ranked, total: members.reduce((sum, m) => sum + m.score, 0) };
  });
  const lead = Math.max(...teams.map((t) => t.total));
  const asked = typeof ctx.body.teamId === 'string' ? ctx.body.teamId : '';
  const shown = teams.find((t) => t.id === asked);
  const teamInfo = teams.map((t, i) => ({ id: t.id, name: t.name, current: shown ? t === shown : i === 0,
    crown: t.total === lead, totalScore: String(t.total) }));
  const now = Math.floor(Date.now() / 1000);
  return {
    message: '', slogan: TEAM_CHAMPIONSHIP.slogan, detailImgUrl: '', totalReward: TEAM_CHAMPIONSHIP.totalReward,
    endRemaining: Math.max(0, CHAMPIONSHIP.endTime - now), beginRemaining: 0, status: 'open',
    startTime: CHAMPIONSHIP.startTime, endTime: CHAMPIONSHIP.endTime,
    detail: { title: TEAM_CHAMPIONSHIP.slogan, info: 'Teams score in the sample game', info2: '', imgUrl: '', participate: '' },
    roomIdList: [0, 1, 2], gameIdList: GAMES,
    data: shown ? shown.ranked : teams[0].ranked,
    playerData: { rank: 0, count: player.spins, uid, nickname: `player ${uid}`, score: scoreOf(player) },
    spinThreshold: 0,
    teamInfo,
    teamTop3: shown ? null : teams.map((t) => ({ id: t.id, rankList: t.ranked.slice(0, 3) })),
  };
}

// One spin of the player in that game: the activity list of the spin's answer.
function countSpin(state, uid, gameId) {
  const game = gameKey(gameId);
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
