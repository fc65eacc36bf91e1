'use strict';
// The machine-group activities of the tier game 9004 ("Spring") and the team game 9007, and every machine's
// diamond jackpot. Both games play on the sample machine's strips and bets.
//
// Tier (9004):
//   GET  /api/slotMac/tierInfo   query "gameId", "room", "slotMacNumber": "topicId", "tierData" {"status",
//                                "finish", "id", "bundleType", "score", "multi", "remaining", "tierCount"},
//                                "openBet" (the room's lowest bet) and "playerList" [{"slotMacId", "player"
//                                {"slotMacNumber", "uid", "nickname", "avatar"}}]
//   POST /api/tier/info          body "tierId", "gameId", "room", "slotMacNumber": "objCount", "score",
//                                "multi", "nextTier", "nextBonus", "bonusList" [{"tier", "reward"}], "rank"
//                                (the player's place on the rank list) and "continue" {"status", "limit",
//                                "use", "type" "diamond", "value"}, "finish"
//   POST /api/tier/rank          body "tierId": "data" [{"rank", "uid", "nickname", "tier", "time", "avatar"}]
//   POST /api/tier/collect       body "tierId", "room", "gameId": the score times the multiplier added to the
//                                gold once ("203.001" with nothing to collect): "playerInfo" {"gold",
//                                "diamond"}, "collectInfo" {"score", "multi", "totalScore", "collectionNumber"}
//   POST /api/tier/continue      body "tierId", "room": a continuation bought, its price taken once
//                                ("203.002" past the limit, "203.003" without the diamonds): "playerInfo"
//   Each spin carries 1 or 2 tier objects as window attachments (ranks 4194304 and 8388608) and "mechInfo"
//   {"type" "tier", "mechScore" {"objScore", "score", "totalScore", "multi", "objCount"}, "mechShow"
//   {"type", "reward", "tierCount", "isPremium", "premiumEx"} when a threshold is reached}.
//
// Team (9007), seats in groups of 5 ("slot/mac/group/9007_<room>_<group>"):
//   GET  /api/slotMac/teamInfo   query "gameId", "room", "slotMacNumber": "teamData" {"type", "bundleType",
//                                "id", "remaining"}, "status", "playerList" [{"slotMacId"}] (the group's 5
//                                seats), "topicId", "openBet"
//   POST /api/team/info          body "teamId", "roomId", "slotMacNumber": "collect" [{"objNo", "objCount"}]
//                                and "rewardList" [{"id", "status", "limit", "use", "ownAmount", "otherType",
//                                "otherAmount", "reward"}]
//   POST /api/team/collect       body "teamId", "rewardId", "roomId", "slotMacNumber": a ready reward paid once
//                                ("204.001" otherwise): "playerInfo", "reward"
//   Each spin shows the seat's own object (its seat's rank) as a window attachment; every second one collects
//   it: "mechInfo" {"type" "team", "mechGetObj", "collectStatus" (a reward is ready)}, and the group's topic
//   hears "playerTeam" {"slotMacId", "playerInfo" {"objNo"}}.
//
// Diamond jackpot: the spins of 9004 and 9007 add 10 diamonds to the machine's meter (base 30) and answer
// "jpDiamonds"; the entry answers the meter.
//   POST /api/slotMac/collectJp  query "gameId", "room", "slotMacNumber": a full meter pays "gold" (50000 a
//                                room) once and starts again: "gold", "level", "jpDiamonds", "jpDiamondsBase"
//                                ("201.005" while it is not full)
//
// Control paths (tests):
//   POST /__control/tier/continuePrice {"value"}: a continuation's price in diamonds (50 until the reset)
//   POST /__control/team/hint {"gameId", "room", "number", "objNo"}: another seat's collect on its group topic
//   POST /__control/mech/push {"action" "mechStart" | "mechBegin", "gameList", "type", "bundleType",
//        "remaining", "afterSpins"}: the action pushed on the all-players topic ("action/all", child named
//        after the action) once that many spins (1 when left out) of a listed game have been answered; a
//        "mechBegin" ends the dart board of the listed games after "remaining" seconds (machine_hall.js)
//   POST /__control/tier {"seconds"}: the next player asking for the tier is given a tier that ends after
//        that many seconds; after its end "tierData" answers "status" false and "remaining" 0
//   POST /__control/team {"seconds"}: the next player asking for the team is given a team that ends after
//        that many seconds ("teamData" "remaining" counts down); after its end the team is left out of what
//        he is answered: no "teamData" (so no "status" false, which ends a team at each entry), no "mechInfo"
//        of 9007 in the lobby list and the game entry, no team object or "mechInfo" in his spins
//   GET  /__control/activities?uid=U   {"tier", "team", "diamonds", "collects"}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf } = require('./profile');
const slots = require('./slot_machine');
const { registerMechInfo } = require('./lobby_games');
const { endDartBoard } = require('./machine_hall');

const TIER_GAME = '9004';
const TEAM_GAME = '9007';
const TIER_ID = 'tier_spring_1';
const TEAM_ID = 'team_spring_1';
const TIER_RANKS = [4194304, 8388608];
const TEAM_RANKS = [4194304, 8388608, 268435456, 536870912, 1073741824];
const GROUP_SEATS = 5;
const TIER_BONUSES = [5, 10, 20];
const OBJECT_SCORE = 100;
const CONTINUE_LIMIT = 2;
const CONTINUE_PRICE = 50; // diamonds, unless a test sets another (below)
let continuePrice = CONTINUE_PRICE;
const JP_BASE = 30;
const JP_STEP = 10;
const TEAM_READY = 2;  // objects of the group that make the first reward ready

const tiers = new Map(); // uid -> {objCount, score, multi, collects, continues}
const teams = new Map(); // group id -> {counts: [5], used: Set(rewardId)}
const diamonds = new Map(); // uid and seat key -> collected diamonds
const teamSpins = new Map(); // uid -> spins at the team game
const collects = []; // {uid, kind, gold}
const mechPushes = []; // {action, gameList, type, bundleType, remaining, afterSpins, spins, sent}
let nextTierSeconds; // the length of the next tier a player is answered (the control path's)
let nextTeamSeconds; // the length of the next team a player is answered (the control path's)
const teamEnds = new Map(); // uid -> Unix seconds at which his team ends
const resetRegistered = new WeakSet();
let stamp = 0;

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    tiers.clear();
    teams.clear();
    diamonds.clear();
    teamSpins.clear();
    collects.length = 0;
    continuePrice = CONTINUE_PRICE;
    mechPushes.length = 0;
    nextTierSeconds = undefined;
    nextTeamSeconds = undefined;
    teamEnds.clear();
  });
}

function integerOf(value) {
  const n = typeof value === 'string' && /^-?\d+$/.test(value) ? Number(value) : value;
  return Number.isInteger(n) ? n : undefined;
}

function seatKey(gameId, room, number) {
  return `${gameId}_${room}_${number}`;
}

function seatOf(uid) {
  const found = slots.seatedPlayers().find(([u]) => u === uid);
  return found ? found[1] : null;
}

function openBet(room) {
  const bets = slots.sampleMachine().bets[room] || [];
  return bets.length ? Math.min(...bets) : 0;
}

function balances(state, uid) {
  const d = profileOf(state, uid).data;
  return { gold: d.gold, diamond: d.diamond, chip: d.chip };
}

// ---- the diamond jackpot ----

slots.registerDiamonds((seat, uid) => ({ jpDiamonds: diamonds.get(meterKey(uid, seat)) || 0, jpDiamondsBase: JP_BASE }));

// Each player's meter of a machine: players of other tests on the same machine fill their own.
function meterKey(uid, seat) {
  return `${uid}|${seatKey(seat.gameId, seat.room, seat.number)}`;
}

function addDiamonds(uid, seat) {
  const key = meterKey(uid, seat);
  const now = Math.min(JP_BASE, (diamonds.get(key) || 0) + JP_STEP);
  diamonds.set(key, now);
  return now;
}

registerPath('/api/slotMac/collectJp', (ctx) => {
  remember(ctx.state);
  const seat = seatOf(ctx.token.uid);
  const room = integerOf(ctx.query.room);
  const number = integerOf(ctx.query.slotMacNumber);
  if (!seat || seat.gameId !== String(ctx.query.gameId) || seat.room !== room || seat.number !== number) {
    return { code: '201.003', message: 'the player does not sit at this machine' };
  }
  const key = meterKey(ctx.token.uid, seat);
  if ((diamonds.get(key) || 0) < JP_BASE) return { code: '201.005', message: 'the diamond jackpot is not full' };
  const gold = 50000 * (seat.room + 1);
  profileOf(ctx.state, ctx.token.uid).data.gold += gold;
  diamonds.set(key, 0);
  collects.push({ uid: ctx.token.uid, kind: 'jackpot', gold });
  return { members: { gold, level: 1, jpDiamonds: 0, jpDiamondsBase: JP_BASE } };
});

// ---- the tier activity ----

function tierOf(uid) {
  let tier = tiers.get(uid);
  if (!tier) {
    tier = { objCount: 0, score: 0, multi: 2, collects: 0, continues: 0 };
    tiers.set(uid, tier);
  }
  return tier;
}

function tierData(tier) {
  // a tier given a length by the control path ends then, and is answered as not running after it
  const remaining = tier.endAt === undefined ? 3600 : Math.max(0, tier.endAt - Math.floor(Date.now() / 1000));
  return { status: remaining > 0, finish: false, id: TIER_ID, bundleType: 'Spring', score: tier.score, multi: tier.multi, remaining, tierCount: tier.objCount };
}

// ---- the activities' pushes ----

// Pushes of "mechStart" and "mechBegin" on the all-players topic, each sent after its count of spins of a
// game of its list (by any player).
function countMechSpin(gameId) {
  for (const push of mechPushes) {
    if (push.sent || !push.gameList.includes(gameId)) continue;
    push.spins += 1;
    if (push.spins < push.afterSpins) continue;
    push.sent = true;
    // the next activity begins once the running dart board ends: it ends after the push's seconds
    if (push.action === 'mechBegin') for (const game of push.gameList) endDartBoard(game, push.remaining);
    const child = `action/all/${push.action}`;
    if (services.database.read(child) === null) services.database.write(child, '{}');
    services.database.write(child, JSON.stringify({
      type: push.action,
      data: { gameList: push.gameList, type: push.type, bundleType: push.bundleType, remaining: push.remaining },
      time: Date.now(),
    }));
  }
}

function bonusReward(threshold) {
  return { gold: 1000 * threshold };
}

// The player's rank among the stand-in climbers (counts 12, 7 and 3).
function rankList(state, uid, tier) {
  const d = profileOf(state, uid).data;
  const rows = [
    { uid: 'climber-1', nickname: 'Climber 1', tier: 12, avatar: '' },
    { uid: 'climber-2', nickname: 'Climber 2', tier: 7, avatar: '' },
    { uid: 'climber-3', nickname: 'Climber 3', tier: 3, avatar: '' },
    { uid, nickname: d.nickname || uid, tier: tier.objCount, avatar: d.avatar || '' },
  ];
  rows.sort((a, b) => b.tier - a.tier || (a.uid === uid ? -1 : 1));
  return rows.map((r, i) => ({ rank: i + 1, uid: r.uid, nickname: r.nickname, tier: r.tier, time: '2026-12-29 12:00', avatar: r.avatar }));
}

registerPath('/api/slotMac/tierInfo', (ctx) => {
  remember(ctx.state);
  const seat = seatOf(ctx.token.uid);
  if (!seat || seat.gameId !== TIER_GAME) return { code: '201.003', message: 'the player does not sit at a tier machine' };
  const d = profileOf(ctx.state, ctx.token.uid).data;
  const key = seatKey(seat.gameId, seat.room, seat.number);
  const tier = tierOf(ctx.token.uid);
  if (tier.endAt === undefined && nextTierSeconds !== undefined) {
    tier.endAt = Math.floor(Date.now() / 1000) + nextTierSeconds;
    nextTierSeconds = undefined;
  }
  return {
    members: {
      topicId: `slot/mac/chat/${key}`,
      tierData: tierData(tier),
      openBet: openBet(seat.room),
      playerList: [{ slotMacId: key, player: { slotMacNumber: seat.number, uid: ctx.token.uid, nickname: d.nickname || '', avatar: d.avatar || '' } }],
    },
  };
});

function tierBody(ctx) {
  return ctx.body && ctx.body.tierId === TIER_ID;
}

registerPath('/api/tier/info', (ctx) => {
  remember(ctx.state);
  if (!tierBody(ctx)) return { code: '203.000', message: 'no such tier activity' };
  const tier = tierOf(ctx.token.uid);
  const next = TIER_BONUSES.find((t) => t > tier.objCount);
  const ranks = rankList(ctx.state, ctx.token.uid, tier);
  return {
    members: {
      objCount: tier.objCount,
      score: tier.score,
      multi: tier.multi,
      nextTier: next || 0,
      nextBonus: next ? bonusReward(next) : null,
      bonusList: TIER_BONUSES.map((t) => ({ tier: t, reward: bonusReward(t) })),
      rank: ranks.find((r) => r.uid === ctx.token.uid).rank,
      continue: { status: true, limit: CONTINUE_LIMIT, use: tier.continues, type: 'diamond', value: continuePrice },
      finish: false,
    },
  };
});

registerPath('/api/tier/rank', (ctx) => {
  remember(ctx.state);
  if (!tierBody(ctx)) return { code: '203.000', message: 'no such tier activity' };
  return { members: { data: rankList(ctx.state, ctx.token.uid, tierOf(ctx.token.uid)) } };
});

registerPath('/api/tier/collect', (ctx) => {
  remember(ctx.state);
  if (!tierBody(ctx)) return { code: '203.000', message: 'no such tier activity' };
  const tier = tierOf(ctx.token.uid);
  if (tier.score <= 0) return { code: '203.001', message: 'nothing to collect' };
  const totalScore = tier.score * tier.multi;
  const score = tier.score;
  tier.score = 0;
  tier.collects += 1;
  profileOf(ctx.state, ctx.token.uid).data.gold += totalScore;
  collects.push({ uid: ctx.token.uid, kind: 'tier', gold: totalScore });
  return {
    members: {
      playerInfo: balances(ctx.state, ctx.token.uid),
      collectInfo: { score, multi: tier.multi, totalScore, collectionNumber: tier.collects },
    },
  };
});

registerPath('/api/tier/continue', (ctx) => {
  remember(ctx.state);
  if (!tierBody(ctx)) return { code: '203.000', message: 'no such tier activity' };
  const tier = tierOf(ctx.token.uid);
  if (tier.continues >= CONTINUE_LIMIT) return { code: '203.002', message: 'no continuation left' };
  const d = profileOf(ctx.state, ctx.token.uid).data;
  if ((d.diamond || 0) < continuePrice) return { code: '203.003', message: 'not enough diamonds' };
  d.diamond -= continuePrice;
  tier.continues += 1;
  return { members: { playerInfo: balances(ctx.state, ctx.token.uid) } };
});

slots.registerMachine(TIER_GAME, {
  decorate: (spinData, { uid }) => {
    countMechSpin(TIER_GAME);
    const tier = tierOf(uid);
    const attach = spinData.reel.attach;
    const objects = tier.objCount % 2 === 0 ? 1 : 2;
    for (let i = 0; i < objects && i < attach.length; i += 1) attach[2 + 5 * i] = TIER_RANKS[i];
    const before = tier.objCount;
    tier.objCount += objects;
    tier.score += objects * OBJECT_SCORE;
    const mechInfo = {
      type: 'tier',
      mechScore: { objScore: OBJECT_SCORE, score: objects * OBJECT_SCORE, totalScore: tier.score, multi: tier.multi, objCount: tier.objCount },
    };
    const reached = TIER_BONUSES.find((t) => before < t && tier.objCount >= t);
    if (reached) mechInfo.mechShow = { type: 'bonus', reward: bonusReward(reached), tierCount: reached, isPremium: false, premiumEx: 0 };
    spinData.tierMech = mechInfo;
  },
  members: (ctx, spinData, { seat }) => {
    const mechInfo = spinData.tierMech;
    delete spinData.tierMech;
    return { mechInfo, jpDiamonds: addDiamonds(ctx.token.uid, seat) };
  },
});

// ---- the team activity ----

function groupOf(seat) {
  return `${seat.gameId}_${seat.room}_${Math.ceil(seat.number / GROUP_SEATS)}`;
}

function teamOf(groupId) {
  let team = teams.get(groupId);
  if (!team) {
    team = { counts: new Array(GROUP_SEATS).fill(0), used: new Set() };
    teams.set(groupId, team);
  }
  return team;
}

// Seconds left of the player's team: Infinity for a team without an end.
function teamLeft(uid) {
  const endAt = teamEnds.get(uid);
  return endAt === undefined ? Infinity : Math.max(0, endAt - Math.floor(Date.now() / 1000));
}

function teamRunning(uid) {
  return teamLeft(uid) > 0;
}

// The lobby list and the game entry: a team that ended for the player is left out, a team with an end
// answers its time left.
registerMechInfo(TEAM_GAME, (uid, listed) => {
  if (!listed) return null;
  const left = teamLeft(uid);
  if (left <= 0) return null;
  return Number.isFinite(left) ? { ...listed, remaining: left } : listed;
});

function seatPosition(number) {
  return (number - 1) % GROUP_SEATS;
}

function objNoOf(position) {
  return String(position + 1);
}

function teamRewards(team, position) {
  const total = team.counts.reduce((a, b) => a + b, 0);
  const own = team.counts[position];
  return [
    { id: 'team_reward_1', status: total >= TEAM_READY && !team.used.has('team_reward_1'), limit: 1, use: team.used.has('team_reward_1') ? 1 : 0, ownAmount: own, otherType: 2, otherAmount: total - own, reward: { gold: 20000 } },
    { id: 'team_reward_2', status: total >= 20 && !team.used.has('team_reward_2'), limit: 1, use: team.used.has('team_reward_2') ? 1 : 0, ownAmount: own, otherType: 4, otherAmount: 0, reward: { gold: 100000 } },
  ];
}

function teamTopic(groupId) {
  return `slot/mac/group/${groupId}`;
}

function publishTeam(groupId, slotMacId, objNo) {
  const child = `${teamTopic(groupId)}/playerTeam`;
  if (services.database.read(child) === null) services.database.write(child, '{}');
  stamp += 1;
  services.database.write(child, JSON.stringify({ action: 'playerTeam', data: { slotMacId, playerInfo: { objNo }, time: stamp } }));
}

registerPath('/api/slotMac/teamInfo', (ctx) => {
  remember(ctx.state);
  const seat = seatOf(ctx.token.uid);
  if (!seat || seat.gameId !== TEAM_GAME) return { code: '201.003', message: 'the player does not sit at a team machine' };
  const groupId = groupOf(seat);
  const first = (Math.ceil(seat.number / GROUP_SEATS) - 1) * GROUP_SEATS + 1;
  const playerList = [];
  for (let n = first; n < first + GROUP_SEATS; n += 1) playerList.push({ slotMacId: seatKey(seat.gameId, seat.room, n) });
  const uid = ctx.token.uid;
  if (!teamEnds.has(uid) && nextTeamSeconds !== undefined) {
    teamEnds.set(uid, Math.floor(Date.now() / 1000) + nextTeamSeconds);
    nextTeamSeconds = undefined;
  }
  const left = teamLeft(uid);
  const members = { playerList, topicId: teamTopic(groupId), openBet: openBet(seat.room) };
  if (left > 0) {
    members.teamData = { type: 'team', bundleType: 'Spring', id: TEAM_ID, remaining: Number.isFinite(left) ? left : 3600 };
    members.status = true;
  }
  return { members };
});

function teamSeat(ctx) {
  const seat = seatOf(ctx.token.uid);
  if (!seat || seat.gameId !== TEAM_GAME || !ctx.body || ctx.body.teamId !== TEAM_ID || !teamRunning(ctx.token.uid)) return null;
  return seat;
}

registerPath('/api/team/info', (ctx) => {
  remember(ctx.state);
  const seat = teamSeat(ctx);
  if (!seat) return { code: '204.000', message: 'no such team activity' };
  const team = teamOf(groupOf(seat));
  return {
    members: {
      collect: team.counts.map((count, i) => ({ objNo: objNoOf(i), objCount: count })),
      rewardList: teamRewards(team, seatPosition(seat.number)),
    },
  };
});

registerPath('/api/team/collect', (ctx) => {
  remember(ctx.state);
  const seat = teamSeat(ctx);
  if (!seat) return { code: '204.000', message: 'no such team activity' };
  const team = teamOf(groupOf(seat));
  const reward = teamRewards(team, seatPosition(seat.number)).find((r) => r.id === ctx.body.rewardId);
  if (!reward || !reward.status) return { code: '204.001', message: 'the reward is not ready' };
  team.used.add(reward.id);
  profileOf(ctx.state, ctx.token.uid).data.gold += reward.reward.gold;
  collects.push({ uid: ctx.token.uid, kind: 'team', gold: reward.reward.gold });
  return { members: { playerInfo: balances(ctx.state, ctx.token.uid), reward: reward.reward } };
});

slots.registerMachine(TEAM_GAME, {
  decorate: (spinData, { uid, seat }) => {
    countMechSpin(TEAM_GAME);
    if (!teamRunning(uid)) return;
    const position = seatPosition(seat.number);
    spinData.reel.attach[7] = TEAM_RANKS[position];
    const spins = (teamSpins.get(uid) || 0) + 1;
    teamSpins.set(uid, spins);
    const got = spins % 2 === 1;
    const groupId = groupOf(seat);
    const team = teamOf(groupId);
    if (got) {
      team.counts[position] += 1;
      publishTeam(groupId, seatKey(seat.gameId, seat.room, seat.number), objNoOf(position));
    }
    const ready = teamRewards(team, position).some((r) => r.status);
    spinData.teamMech = { type: 'team', mechGetObj: got, collectStatus: ready };
  },
  members: (ctx, spinData, { seat }) => {
    const mechInfo = spinData.teamMech;
    delete spinData.teamMech;
    return { mechInfo, jpDiamonds: addDiamonds(ctx.token.uid, seat) };
  },
});

// ---- control paths ----

registerControl('POST', '/__control/tier/continuePrice', (body, { state }) => {
  remember(state);
  const value = integerOf(body && body.value);
  if (value === undefined || value < 0) return { status: 400, value: { ok: false, error: 'value must be a whole count' } };
  continuePrice = value;
  return { value: { ok: true } };
});

registerControl('POST', '/__control/team/hint', (body, { state }) => {
  remember(state);
  const room = integerOf(body && body.room);
  const number = integerOf(body && body.number);
  if (!body || String(body.gameId) !== TEAM_GAME || room === undefined || number === undefined || number < 1) {
    return { status: 400, value: { ok: false, error: 'gameId 9007, room and number are asked for' } };
  }
  const seat = { gameId: TEAM_GAME, room, number };
  const groupId = groupOf(seat);
  if (body.objNo !== undefined) teamOf(groupId).counts[seatPosition(number)] += 1;
  publishTeam(groupId, seatKey(TEAM_GAME, room, number), String(body.objNo === undefined ? objNoOf(seatPosition(number)) : body.objNo));
  return { value: { ok: true } };
});

registerControl('POST', '/__control/mech/push', (body, { state }) => {
  remember(state);
  const action = body && body.action;
  const gameList = body && Array.isArray(body.gameList) ? body.gameList.map(String) : null;
  if ((action !== 'mechStart' && action !== 'mechBegin') || !gameList || gameList.length === 0) {
    return { status: 400, value: { ok: false, error: 'action mechStart or mechBegin and a gameList are asked for' } };
  }
  const afterSpins = integerOf(body.afterSpins);
  mechPushes.push({
    action,
    gameList,
    type: String(body.type || ''),
    bundleType: String(body.bundleType || ''),
    remaining: integerOf(body.remaining) || 0,
    afterSpins: afterSpins === undefined || afterSpins < 1 ? 1 : afterSpins,
    spins: 0,
    sent: false,
  });
  return { value: { ok: true } };
});

// POST <path> {"seconds"}: the next player asking for that activity is given one that ends then.
function registerLengthControl(path, set) {
  registerControl('POST', path, (body, { state }) => {
    remember(state);
    const seconds = integerOf(body && body.seconds);
    if (seconds === undefined || seconds < 0) return { status: 400, value: { ok: false, error: 'seconds (0 or more) are asked for' } };
    set(seconds);
    return { value: { ok: true } };
  });
}

registerLengthControl('/__control/tier', (seconds) => {
  nextTierSeconds = seconds;
});
registerLengthControl('/__control/team', (seconds) => {
  nextTeamSeconds = seconds;
});


registerControl('GET', '/__control/activities', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const groups = {};
  for (const [id, team] of teams) groups[id] = { counts: team.counts.slice(), used: Array.from(team.used) };
  const meters = {};
  for (const [key, value] of diamonds) if (!uid || key.startsWith(`${uid}|`)) meters[key.split('|')[1]] = value;
  return { value: { tier: tiers.get(uid) || null, team: groups, diamonds: meters, collects: collects.filter((c) => !uid || c.uid === uid) } };
});

module.exports = { countMechSpin };
