'use strict';
// The lobby's game list:
//   GET /api/lobby/slot/v1 ?room=<bet level>   top-level "game": the game rows in the lobby's order, each
//        {"id", "type", "frontType", "status" ("online", "coming soon", "close"), "isHot", "isNew",
//        "premiumOnly", "isCompetition", "roomWhitelist" (the halls the game opens in: every hall, or for
//        competition games their own),
//        "content", "isLimited", "isEligible", "bundle", "topFlag"}. "level_GameLimited" games carry
//        their unlock level as "content" ("LV20"); a game on which a machine-group activity runs carries it
//        as "mechInfo" {"type", "bundleType", "remaining" (seconds), "langUse"}. The client drops
//        competition rows closed in its room.

const { registerPath } = require('../api');

const GAMES = [
  { id: '9001', type: 'normal', frontType: 'slot', status: 'online', isHot: true, isNew: false },
  { id: '9002', type: 'normal', frontType: 'slot', status: 'coming soon', isHot: false, isNew: true },
  {
    id: '9003', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: false,
    bundle: 'level_GameLimited', content: 'LV20', isLimited: true, isEligible: false,
  },
  {
    id: '9004', type: 'competition', frontType: 'slot', status: 'online', isCompetition: true, roomWhitelist: [0, 1],
    mechInfo: { type: 'tier', bundleType: 'Spring', remaining: 3600, langUse: { tierName: 'Spring' } },
  },
  // the team game of the machine-group activities (machine_activities.js)
  {
    id: '9007', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true,
    mechInfo: { type: 'team', bundleType: 'Spring', id: 'team_spring_1', remaining: 3600, langUse: { teamName: 'Spring' } },
  },
  { id: '9005', type: 'competition', frontType: 'slot', status: 'online', isCompetition: true, roomWhitelist: [3, 4] },
  { id: '1031', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '1032', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9401', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9402', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9601', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9602', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9603', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9604', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9605', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9606', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9607', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9608', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9609', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9201', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9202', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9211', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9212', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9213', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // the lamp-ring titles (titles_lamp_ring.js)
  { id: '9104', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9105', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9106', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9107', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9108', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9109', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9111', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9112', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9113', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9114', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9115', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9102', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9103', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9301', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9302', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // the elimination title (titles_elimination.js)
  { id: '9501', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9502', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // the title on the client's own local engine: seated here, spun on the client
  { id: '9011', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // the classic titles (titles_classic.js)
  { id: '1004', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '1001', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '1002', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '1009', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // VudoziVezovu and its wheel bonus (titles_vudozivezovu.js)
  { id: '9701', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // DadirOruved, Zidoriz and VuzudOrirudo (titles_wild_fire.js)
  { id: '9711', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9712', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9713', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // DidedoRidud, Dizo, Vorar and Razorudi (titles_choice_wild.js)
  { id: '9610', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9611', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9612', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9613', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // Keno, GlixSlot and the pick-bonus titles ZazOzirUzerizev, Dezur and VarurIzoru (titles_keno.js)
  { id: '9511', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9521', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9531', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9532', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9533', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // DeduzuRE and DerarAdido (titles_pig_gold.js)
  { id: '9708', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9709', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // RerovOriz and VarezErodi (titles_door_combo.js)
  { id: '9710', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9714', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  // RevedoZidid, DareZuduza and Verure (titles_train_rows.js)
  { id: '9705', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9706', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
  { id: '9707', type: 'normal', frontType: 'slot', status: 'online', isHot: false, isNew: true },
];

// The halls of the lobby (lobby_arrival.js): a game without its own list opens in each.
const EVERY_HALL = [0, 1, 2];

// A feature may answer a game's activity for one player (a team that ended for him is left out):
// fn(uid, listed) -> the "mechInfo" of the game for that player, or null for none.
const mechInfoHooks = new Map();
function registerMechInfo(gameId, fn) {
  mechInfoHooks.set(String(gameId), fn);
}

// The activity `game` carries for the player `uid`, or null.
function mechInfoOf(game, uid) {
  const hook = mechInfoHooks.get(game.id);
  const listed = game.mechInfo || null;
  return hook ? hook(uid, listed) : listed;
}

function gameRow(game, uid) {
  const mechInfo = mechInfoOf(game, uid);
  return {
    id: game.id,
    type: game.type,
    frontType: game.frontType,
    status: game.status,
    isHot: !!game.isHot,
    isNew: !!game.isNew,
    premiumOnly: false,
    isCompetition: !!game.isCompetition,
    roomWhitelist: game.roomWhitelist || EVERY_HALL,
    content: game.content || '',
    isLimited: !!game.isLimited,
    isEligible: !!game.isEligible,
    bundle: game.bundle || '',
    topFlag: false,
    ...(mechInfo ? { mechInfo } : {}),
  };
}

// Every row goes out; the room only matters to the client, which drops closed competitions.
registerPath('/api/lobby/slot/v1', (ctx) => ({
  members: { game: GAMES.map((game) => gameRow(game, ctx.token && ctx.token.uid)) },
}));

module.exports = { LOBBY_GAMES: GAMES, EVERY_HALL, registerMechInfo, mechInfoOf };
