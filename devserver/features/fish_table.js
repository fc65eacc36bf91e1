'use strict';
// The fish tables: the entry request of the lobby and the seat events of the socket channel.
//
// HTTP (the API frame):
// - "/api/fishTable/entry" and "/api/slotMac/changeFishMac", query "gameId" (text) and "room" (0 to 5),
//   body {"reconnect"}: reserves a seat of a table of that game and room (tables of four seats; a player
//   who holds a seat there keeps it) and answers {"gameEndPoint": this stand-in's socket base,
//   "fishTable": {"id", "room", "gameId", "tableId", "seatNumber", "tableRatio"}, "payTable": []}.
//   Rooms 4 and 5 need a level the stand-in's players never have: code "034" with a level text. While
//   the seat is held the profile's "onlineStatus" is "<gameId>_<room>_<tableId>_<seatNumber>" and its
//   "onlineType" "fish" (the lobby log-in answers them), "lobby" and "slot" again once "seat_exit" frees it.
//
// Socket (answers are envelopes {"code", "data"} or {"code", "message"}; seat numbers count from 1):
// - "seat_entry" {"gameId", "tableId", "room", "nickname", "seatNumber", "playerId", "glixToken"}: the
//   bearer must be the connection's player and hold a seat of that table, which shows the player's profile
//   nickname and avatar. Answers "seat_entry_result"
//   {"tableId", "seatNumber"}, then "table_entry" {"extra" {"betList", "isGoldLimited"}, "me" {"seatNumber",
//   "tableId", "exchangeCoins", "betWeights"}, "playerList": every seated player, "holdList"}; the other
//   seats get "player_entry" {"playerInfo", "holdList"}. A refused entry answers "seat_entry_result" with
//   code "1014.001". "holdList" [{"seatNumber", "uid"}] names the seats held for players whose connection
//   closed; "player_interrupt" carries it too.
// - "seat_exit" {"tableId", "seatNumber", "glixToken"} frees the seat, a closed connection leaves it held
//   for the player's return; either way the other seats get "player_interrupt" {"tableId", "seatNumber",
//   "bulletList": []}.
// - "exc_fishCoins" {"tableId", "seatNumber", "nickname", "type" ("gold" or "chip"), "fishCoins" (decimal
//   text), "glixToken"}: adds the fish coins to the seat; every seat of the table gets
//   "exc_fishCoins_result" {"tableId", "seatNumber", "nickname", "remainFishCoins"}.
// - "change_bet" {"tableId", "seatNumber", "bet"}: a bet of BETS; every seat gets "change_bet_result"
//   {"seatNumber", "betLevel", "bet", "betWeights"} (another bet: "004.003" to the sender).
// - "set_weights" {"tableId", "seatNumber", "betWeights"} (1 to 10): shots cost bet times weight; every
//   seat gets "set_weights_result" {"seatNumber", "betWeights"}.
// - "marquee_send" {"gameId", "tableId", "seatNumber", "marquee"}: a key put on that seat's catches is
//   broadcast once as "marquee" {"gameId", "seatNumber", "nickname", "marquee"}; other keys are ignored.
// - "switch_mode", "unlock": accepted from a seated player (lock status noted).
// - "notification" {"tableId", "gameToken", "message"}: from a seated player only, relayed to the other
//   seats of its table as "notification" {"code": 200, "data": {"tableId", "message"}}, the message's
//   "seatNumber" set to the sender's seat whatever it said; the sender's game token is not handed on.
//
// - Path director data: after "table_entry" the seat gets "director_init", and every seat of a table
//   gets "director_update" whenever the table's schedule starts a new script (every SCRIPT_EVERY_MS)
//   or its scenario moves on: {"currentScenario" {"config", "bgKey"}, "isActivity", "activityExitTs" (the
//   table event's end, server Unix seconds), "scenarioSec" (seconds into the scenario's step),
//   "transitionInfo" {"bgKey"} (during a transition), "scripts" {id: {"directorId", "type", "name",
//   "startSec", "endSec", "currentSec", "startTs", "endTs" (server Unix seconds), "fishList" {key: {"id",
//   "name", "type", "size", "status", "order", "exitTs", "growthMulti", "fishStage", "display",
//   "fishJp"}}}}}; the initial data holds every script still running, without the fish already caught,
//   so that a late joiner places the same fish where the others see them.
// - The scenario of a table: "NORMAL" on background "ti001" (BG_KEYS), after normalSeconds "BOSS" with
//   the background's boss (BOSS_OF) in a script of type "5" on the "boss" path ("exitTs" its exit,
//   "currentSec" its seconds so far), after bossSeconds "EXIT" with "prepare_scene_change" {"tableId",
//   "bgKey"} to every seat, after EXIT_SECONDS "TRANSITION" to the next background with "scene_change"
//   {"tableId", "bgKey"} and a new table event, after transitionSeconds "NORMAL" on that background. No
//   new fish swim in during "EXIT" and "TRANSITION".
// - "fire" {"tableId", "seatNumber", "nickname", "fortAngle", "isLockTarget", "weaponType"} from a seated
//   player: the seat's bet is taken from its fish coins and a bullet is put on the table; every seat
//   gets "fire_result" {"seatNumber", "weaponType": "0", "bulletId", "isLockTarget", "playerBulletCount",
//   "remainFishCoins", "fortAngle"}. Refused to the shooter with "5510.002" (not enough fish coins) or
//   "5510.004" (15 bullets on the table), {"code", "message", "data" {"seatNumber"}}.
// - "catch_fish" {"tableId", "seatNumber", "nickname", "bulletId", "weaponType", "weaponIndex",
//   "fishList" [{"scriptId", "fishId", "specType"}]} from the bullet's shooter: the bullet leaves the
//   table and the stand-in decides the catch: every live fish of the list dies and pays the bullet's bet
//   times its type's multiplier. Every seat gets "catch_fish_result" {"seatNumber", "weaponType",
//   "playerBulletCount", "bulletId", "spinId", "uk", "totalWinFishCoins", "remainFishCoins", "fishList"
//   [{"id", "status", "fishStage", "growthMulti", "fishJp", "featureResults" [{"name", "actType",
//   "specId", "fishCoins", "multi", "checkUk", "checkRewardType", "checkRewardId", "fishSize", "marquee",
//   "bigWinMarquee"}]}]}. A bullet that is not the seat's own, or caught already, is
//   ignored; any "debug" block of the request is ignored.
//
// - Special weapons: a seat's next award (POST /__control/fish/award {"uid", "specId"}) rides on its next
//   catch as a feature of actType "1" with "gotWeapon" {"bulletId", "uk", "amount", "amtOfShooting",
//   "betFishCoins", "extra"}; the weapon joins the seat's "weaponList". A special "fire" (weaponType not
//   "0", "weaponIndex" the weapon's name) uses one shot of the seat's first weapon of that name and is
//   answered to every seat with {"seatNumber", "weaponType", "weaponIndex", "bulletId" (the weapon's),
//   "amount", "amtOfShooting", "amtOfFired", "amtOfCatched", "remainFishCoins", "fortAngle"}; its
//   "catch_fish" (that bullet id) pays the listed fish at the seat's bet and answers "catch_fish_result"
//   with "weaponType", "weaponIndex", "weaponIsLast" (1 once every shot is caught: the weapon is gone),
//   "weaponTotalWinFishCoins".
// - "draw" {"tableId", "seatNumber", "nickname", "targetId", "specId", "uk"} for a draw weapon of the seat
//   (uk): every seat gets "draw_result". "bonusGame": {"seatNumber", "tableId", "nickname", "uk",
//   "targetId", "totalWinFishCoins", "remainFishCoins", "result" {"specId", "bg" {"bgScore",
//   "scriptInfo"}}}, the total (the three best prizes) paid at once. "paipai": stage 0 with "result"
//   {"specId", "weapon" {"extra" {"stage", "normalWin", "bonusWin", "script" [{"click", "win", "multi"}]},
//   "totalWinFishCoins"}}; each critical "draw" (no "action") the next stage with "result"."fishCoins";
//   "action" 0, or the last stage, the end: "result" {"isFinished": true, "weapon" {"totalWinFishCoins"}},
//   the total paid. The draw weapon leaves the seat's list.
// - "assets_preview" {"tableId", "seatNumber", "glixToken"}: "assets_preview_result" {"ratio" (10),
//   "inputType", "gold", "chip", "settleGold", "settleChip", "fishCoins", "fishChip", "fishGold", "mix"};
//   "exc_fishCoins" takes fishCoins / ratio of the player's gold or chips ("5510.001" when short).
//
// Tests script other answers (error envelopes such as "419") with POST /__control/sockets/emit, free
// a held seat with POST /__control/fish/release {"uid"}, move a table to a background at once with
// POST /__control/fish/scene {"uid", "bgKey"}, place a boss with POST /__control/fish/boss {"uid", "type"}
// and choose a player's next seat with POST /__control/fish/seat {"uid", "seatNumber"}.

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const sockets = require('../socketio');
const { profileOf } = require('./profile');
const { gameEndPointOf } = require('./game_end_point');

const SEATS = 4;
const LOCKED_ROOM = 4;
const TABLE_RATIO = 100;
const START_FISH_COINS = 1000;
const MAX_BULLETS = 15;
const EXCHANGE_RATIO = 10;
const SCRIPT_EVERY_MS = 10 * 1000;
const SCRIPT_SECONDS = 20;
// The fish types of the scripts and what each pays per bet.
const FISH_TYPES = [
  { type: 'Fish01', size: 'S', multi: 2 },
  { type: 'Fish02', size: 'M', multi: 5 },
  { type: 'Fish03', size: 'L', multi: 10 },
];
const PATHS = ['1', '2'];
// The backgrounds in the scenario's order and the boss of each; a boss pays BOSS_MULTI times the bet.
const BG_KEYS = ['ti001', 'ti002', 'ti003', 'ti004', 'ti005'];
const BOSS_OF = { ti001: 'BOSS_001', ti002: 'BOSS_002', ti003: 'BOSS_004', ti004: 'BOSS_005', ti005: 'BOSS_006' };
const BOSS_MULTI = 50;
// The scenario's steps, in seconds: fish, then the boss until its exit, the notice, the transition. Tests
// may change the lengths of the fish, the boss and the transition for the tables of a game and room
// created afterwards (POST
// /__control/fish/schedule). The boss's path lasts longer than it stays: it leaves before its path ends.
const DEFAULT_SCHEDULE = { normalSeconds: 150, bossSeconds: 40, transitionSeconds: 6 };
const BOSS_PATH_SECONDS = 45;
const schedules = new Map(); // "gameId/room" -> { normalSeconds, bossSeconds, transitionSeconds }
const EXIT_SECONDS = 3;
// The table event that runs on every table, restarted with each change of scene.
const ACTIVITY_SECONDS = 300;
const FISH_PER_SCRIPT = 3;
const MAX_CATCH_ENTRIES = 30;
// The table's bets; each pair of them shows the next of the four cannon levels.
const BETS = [1, 2, 5, 10, 20, 50, 100, 200];
const betLevelOf = (bet) => Math.min(3, Math.floor(Math.max(0, BETS.indexOf(bet)) / 2));
// The marquee keys that catches of these fish types earn.
const MARQUEE_MULTI = 5;
// The special weapons a seat may be awarded: the fish-coin ones are fired and catch, the draw ones start a
// draw. "amount" shots, "amtOfShooting" catches.
const WEAPONS = {
  Spec_006_1: { weaponType: '1', name: 'FireCannon', amount: 3, amtOfShooting: 3, extra: null },
  Spec_012_1: { weaponType: '1', name: 'WaterCannon', amount: 1, amtOfShooting: 1, extra: null },
  Spec_005_1: { weaponType: '2', name: 'Zurav', amount: 1, amtOfShooting: 1, extra: { type: 'bonusGame' } },
  Spec_014_1: { weaponType: '2', name: 'Paipai', amount: 1, amtOfShooting: 1, extra: { type: 'paipai' } },
  // The free bullet: each shot flies a bullet of its own id, whose catch the bullet sends.
  Spec_013_1: { weaponType: '1', name: 'Spec_013_1', amount: 5, amtOfShooting: 5, extra: null, perShot: true },
  // The bomb cannon, the one-shot weapon "Spec_010_1": its one shot flies the cannon's own bomb, whose catch
  // names the weapon's bullet.
  Spec_011_1: { weaponType: '1', name: 'Spec_010_1', amount: 1, amtOfShooting: 1, extra: null },
};
// The pick game's prizes (times the seat's bet) and the click game's stages.
const ZURAV_PRIZES = [[5, 50], [4, 30], [3, 20], [2, 10], [1, 5]];
const PAIPAI_SCRIPT = [{ click: 5, win: 20, multi: 2 }, { click: 10, win: 40, multi: 4 }];
const PAIPAI_NORMAL_WIN = 10;
const BIG_WIN_MULTI = 10;

let nextTableId = 1001;
const tables = new Map(); // tableId -> { id, tableId, gameId, room, seats: [seat or null] }
const holders = new Map(); // uid -> { tableId, seatNumber }
let resetHooked = false;
let nextSeatAward = ''; // the special id the next seat taken starts with (plays set it before the client runs)
const nextSeatAwardOf = new Map(); // uid -> the special id that uid's next seat starts with (tests)
const nextSeatNumberOf = new Map(); // uid -> the seat number (1 to SEATS) that uid's next seat takes (tests)

function hookReset(state) {
  if (resetHooked || !state || typeof state.onReset !== 'function') return;
  resetHooked = true;
  state.onReset(() => {
    for (const table of tables.values()) stopSchedule(table);
    tables.clear();
    holders.clear();
    nextSeatAward = '';
    nextSeatAwardOf.clear();
    nextSeatNumberOf.clear();
  });
}

function newSeat(uid) {
  return {
    uid,
    nickname: '',
    avatar: '',
    fishCoins: START_FISH_COINS,
    betLevel: 0,
    bet: BETS[0],
    betWeights: 1,
    lockStatus: '0',
    weaponList: [],
    award: '', // the special id that the seat's next catch grants
    nextWeapon: 1,
    exchanged: { gold: 0, chip: 0 }, // the seat's fish coins bought with each
    draws: new Map(), // uk -> a running draw
    bullets: new Map(), // bulletId -> the bet it carries
    marquees: new Set(), // marquee keys put on this seat's results and not yet sent
    nextBullet: 1,
    session: null, // the connection seated there; null while only reserved
  };
}

// A seat of a table of the game and room for `uid`: the one held already, else the first free one.
function reserve(uid, gameId, room) {
  const held = holders.get(uid);
  if (held) {
    const table = tables.get(held.tableId);
    if (table && table.gameId === gameId && table.room === room) return { table, seatNumber: held.seatNumber };
    release(uid, false);
  }
  // a test that asked for a seat number takes that seat of a table where it is free
  const wanted = nextSeatNumberOf.has(uid) ? nextSeatNumberOf.get(uid) - 1 : -1;
  nextSeatNumberOf.delete(uid);
  const fits = (t) => t.gameId === gameId && t.room === room && (wanted < 0 ? t.seats.includes(null) : t.seats[wanted] === null);
  let table = [...tables.values()].find(fits);
  if (!table) {
    const tableId = String(nextTableId);
    nextTableId += 1;
    table = { id: `fish_${tableId}`, tableId, gameId, room, seats: new Array(SEATS).fill(null), scripts: new Map(), nextScript: 1, timer: null };
    tables.set(tableId, table);
    startSchedule(table);
  }
  const index = wanted < 0 ? table.seats.indexOf(null) : wanted;
  table.seats[index] = newSeat(uid);
  // A weapon set aside for this player's next seat, or for the next player to sit, is in the seat's list
  // from its entry.
  if (nextSeatAwardOf.has(uid)) {
    grantWeapon(table, table.seats[index], index + 1, nextSeatAwardOf.get(uid));
    nextSeatAwardOf.delete(uid);
  } else if (nextSeatAward) {
    grantWeapon(table, table.seats[index], index + 1, nextSeatAward);
    nextSeatAward = '';
  }
  holders.set(uid, { tableId: table.tableId, seatNumber: index + 1 });
  return { table, seatNumber: index + 1 };
}

function playerInfo(table, seatNumber) {
  const seat = table.seats[seatNumber - 1];
  return {
    seatNumber,
    tableId: table.tableId,
    uid: seat.uid,
    nickname: seat.nickname,
    avatar: seat.avatar,
    fishCoins: seat.fishCoins,
    betLevel: seat.betLevel,
    bet: seat.bet,
    betWeights: seat.betWeights,
    lockStatus: seat.lockStatus,
    weaponList: seat.weaponList,
  };
}

// The seats held for players who left without a "seat_exit".
function holdList(table) {
  return table.seats
    .map((seat, i) => (seat && !seat.session && seat.nickname ? { seatNumber: i + 1, uid: seat.uid } : null))
    .filter(Boolean);
}

function seatedOthers(table, except) {
  return table.seats.filter((seat) => seat && seat.session && seat.session !== except);
}

function send(session, name, value) {
  if (session) session.emit('/', name, value);
}

// Frees the seat that `uid` holds; with `tell`, the other seated players hear of it.
function release(uid, tell) {
  const held = holders.get(uid);
  if (!held) return;
  holders.delete(uid);
  const table = tables.get(held.tableId);
  if (!table) return;
  const seat = table.seats[held.seatNumber - 1];
  table.seats[held.seatNumber - 1] = null;
  if (tell && seat && seat.session) {
    const data = { tableId: table.tableId, seatNumber: held.seatNumber, bulletList: [], holdList: holdList(table) };
    for (const other of seatedOthers(table, seat.session)) send(other.session, 'player_interrupt', { code: '200', data });
  }
  if (table.seats.every((s) => s === null)) {
    stopSchedule(table);
    tables.delete(table.tableId);
  }
}

// ---- the paths ----

const nowSeconds = () => Date.now() / 1000;

function newScript(table) {
  const number = table.nextScript;
  table.nextScript += 1;
  const id = `${table.tableId}_s${number}`;
  const startTs = nowSeconds();
  const fishList = {};
  for (let order = 0; order < FISH_PER_SCRIPT; order += 1) {
    const kind = FISH_TYPES[(number + order) % FISH_TYPES.length];
    const fishId = `${id}_f${order}`;
    fishList[String(order)] = {
      id: fishId, name: kind.type, type: kind.type, size: kind.size, status: 'active', order,
      exitTs: Math.floor(startTs + SCRIPT_SECONDS), growthMulti: 0, fishStage: 0, display: '', fishJp: 0,
    };
  }
  const script = {
    directorId: PATHS[number % PATHS.length], type: '1', name: `script ${number}`, startSec: 0, endSec: SCRIPT_SECONDS,
    currentSec: 0, startTs, endTs: startTs + SCRIPT_SECONDS, fishList,
  };
  table.scripts.set(id, script);
  return id;
}

// A boss's script: one boss of `type` on the boss path, leaving at its exit time.
function newBossScript(table, type) {
  const number = table.nextScript;
  table.nextScript += 1;
  const id = `${table.tableId}_boss${number}`;
  const startTs = nowSeconds();
  const seconds = table.schedule.bossSeconds;
  const fish = {
    id: `${id}_f0`, name: type, type, size: 'XL', status: 'active', order: 0, exitTs: Math.floor(startTs + seconds),
    growthMulti: 0, fishStage: 0, display: '', fishJp: 0, frontTypes: 0, crackStage: 0,
  };
  table.scripts.set(id, {
    directorId: 'boss', type: '5', name: `boss ${type}`, startSec: 0, endSec: seconds, currentSec: 0, startTs,
    endTs: startTs + BOSS_PATH_SECONDS, fishList: { 0: fish },
  });
  return id;
}

// The scripts still running, without their dead fish.
function liveScripts(table, only) {
  const now = nowSeconds();
  const scripts = {};
  for (const [id, script] of table.scripts) {
    if (script.endTs <= now) {
      table.scripts.delete(id);
      continue;
    }
    if (only && id !== only) continue;
    const fishList = {};
    for (const [key, fish] of Object.entries(script.fishList)) if (fish.status === 'active') fishList[key] = fish;
    // A boss's path starts where it stands now (the others' from their start time).
    const currentSec = script.type === '5' ? Math.max(0, now - script.startTs) : script.currentSec;
    scripts[id] = { ...script, currentSec, fishList };
  }
  return scripts;
}

// ---- the scenario: backgrounds, bosses, scene changes and the table event ----

// The scenario's data as every director message carries it; `only` limits the scripts to one id, and a
// transition adds its target and its seconds so far.
function directorData(table, only) {
  const scenario = table.scenario;
  const data = {
    currentScenario: { config: scenario.config, comment: '', bgKey: scenario.bgKey },
    isActivity: table.activityExitTs > nowSeconds(),
    activityExitTs: table.activityExitTs,
    scenarioSec: Math.max(0, Math.floor(nowSeconds() - scenario.since)),
    scripts: liveScripts(table, only),
  };
  if (scenario.config === 'TRANSITION') data.transitionInfo = { bgKey: scenario.nextBgKey };
  return data;
}

function sendDirectorUpdate(table, only) {
  const data = directorData(table, only);
  toEverySeat(table, 'director_update', { code: '200', data });
}

function clearScenarioTimer(table) {
  if (table.scenarioTimer) clearTimeout(table.scenarioTimer);
  table.scenarioTimer = null;
}

// The next step of the scenario after `seconds`.
function scenarioAfter(table, seconds, step) {
  clearScenarioTimer(table);
  table.scenarioTimer = setTimeout(() => {
    table.scenarioTimer = null;
    if (tables.get(table.tableId) === table) step();
  }, seconds * 1000);
  if (typeof table.scenarioTimer.unref === 'function') table.scenarioTimer.unref();
}

function setScenario(table, config, bgKey, nextBgKey) {
  table.scenario = { config, bgKey, nextBgKey: nextBgKey || '', since: nowSeconds() };
}

// NORMAL: the background's fish swim; after normalSeconds its boss comes.
function scenarioNormal(table, bgKey) {
  setScenario(table, 'NORMAL', bgKey);
  sendDirectorUpdate(table, '-');
  scenarioAfter(table, table.schedule.normalSeconds, () => scenarioBoss(table, BOSS_OF[table.scenario.bgKey] || 'BOSS_001'));
}

// BOSS: a boss of `type` swims until its exit time; then the scene prepares its change.
function scenarioBoss(table, type) {
  setScenario(table, 'BOSS', table.scenario.bgKey);
  const id = newBossScript(table, type);
  sendDirectorUpdate(table, id);
  scenarioAfter(table, table.schedule.bossSeconds, () => scenarioExit(table));
}

// EXIT: the notice of the change (the fish hurry off), then the transition to the next background.
function scenarioExit(table) {
  const next = BG_KEYS[(BG_KEYS.indexOf(table.scenario.bgKey) + 1) % BG_KEYS.length];
  setScenario(table, 'EXIT', table.scenario.bgKey);
  toEverySeat(table, 'prepare_scene_change', { code: '200', data: { tableId: table.tableId, bgKey: next } });
  sendDirectorUpdate(table, '-');
  scenarioAfter(table, EXIT_SECONDS, () => scenarioTransition(table, next));
}

// TRANSITION: the timeline over the table that swaps the background; a new table event starts with it.
function scenarioTransition(table, next) {
  setScenario(table, 'TRANSITION', table.scenario.bgKey, next);
  table.activityExitTs = Math.floor(nowSeconds() + ACTIVITY_SECONDS);
  toEverySeat(table, 'scene_change', { code: '200', data: { tableId: table.tableId, bgKey: next } });
  sendDirectorUpdate(table, '-');
  scenarioAfter(table, table.schedule.transitionSeconds, () => scenarioNormal(table, next));
}

function startSchedule(table) {
  setScenario(table, 'NORMAL', BG_KEYS[0]);
  table.activityExitTs = Math.floor(nowSeconds() + ACTIVITY_SECONDS);
  newScript(table);
  table.schedule = { ...DEFAULT_SCHEDULE, ...(schedules.get(`${table.gameId}/${table.room}`) || {}) };
  scenarioAfter(table, table.schedule.normalSeconds, () => scenarioBoss(table, BOSS_OF[table.scenario.bgKey]));
  table.timer = setInterval(() => {
    // The table clears for a change of scene: no new fish until the next background shows.
    if (table.scenario.config !== 'NORMAL' && table.scenario.config !== 'BOSS') return;
    sendDirectorUpdate(table, newScript(table));
  }, SCRIPT_EVERY_MS);
  if (typeof table.timer.unref === 'function') table.timer.unref();
}

function stopSchedule(table) {
  if (table.timer) clearInterval(table.timer);
  table.timer = null;
  clearScenarioTimer(table);
}

function findFish(table, fishId) {
  for (const script of table.scripts.values())
    for (const fish of Object.values(script.fishList)) if (fish.id === fishId) return { script, fish };
  return null;
}

// ---- the entry request ----

function entry(ctx) {
  hookReset(ctx.state);
  const gameId = typeof ctx.query.gameId === 'string' ? ctx.query.gameId : '';
  const room = /^\d$/.test(ctx.query.room || '') ? Number(ctx.query.room) : -1;
  if (!/^\d{1,9}$/.test(gameId) || room < 0 || room > 5) return { code: '003.001', message: 'no such game or room' };
  if (room >= LOCKED_ROOM) return { code: '034', message: '034 LV 20' };
  const { table, seatNumber } = reserve(ctx.token.uid, gameId, room);
  // the profile names the held seat until the player leaves it, so that his next log-in brings him back
  Object.assign(profileOf(ctx.state, ctx.token.uid).data, {
    onlineStatus: `${gameId}_${room}_${table.tableId}_${seatNumber}`,
    onlineType: 'fish',
  });
  return {
    data: {
      gameEndPoint: gameEndPointOf(ctx),
      fishTable: { id: table.id, room, gameId, tableId: table.tableId, seatNumber, tableRatio: TABLE_RATIO },
      payTable: [],
    },
  };
}

registerPath('/api/fishTable/entry', entry);
registerPath('/api/slotMac/changeFishMac', entry);

// ---- the seat events ----

// The player of a "glixToken" ("Bearer <token>") when it is the connection's own player, else ''.
function bearerPlayer(ctx) {
  const text = ctx.data && typeof ctx.data.glixToken === 'string' ? ctx.data.glixToken : '';
  const match = /^Bearer (\S+)$/.exec(text);
  const state = ctx.session.state;
  const entryOf = match && state && state.tokens ? state.tokens.verify(match[1]) : null;
  return entryOf && entryOf.uid === ctx.session.uid ? entryOf.uid : '';
}

// The table and seat where this connection sits, or null.
function seatOf(session) {
  const held = holders.get(session.uid);
  if (!held) return null;
  const table = tables.get(held.tableId);
  const seat = table ? table.seats[held.seatNumber - 1] : null;
  if (!seat || seat.session !== session) return null;
  return { table, seat, seatNumber: held.seatNumber };
}

sockets.onEvent('seat_entry', (ctx) => {
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  const uid = bearerPlayer(ctx);
  const held = uid ? holders.get(uid) : null;
  const table = held ? tables.get(held.tableId) : null;
  if (!table || String(data.tableId) !== table.tableId) {
    ctx.emit('seat_entry_result', { code: '1014.001', message: 'no seat of this table is held' });
    return;
  }
  const seatNumber = held.seatNumber;
  const seat = table.seats[seatNumber - 1];
  const rejoin = seat.session === ctx.session;
  seat.session = ctx.session;
  // The seat shows the player's profile, not what the client says of itself.
  const profile = ctx.session.state ? profileOf(ctx.session.state, uid).data : {};
  seat.nickname = typeof profile.nickname === 'string' ? profile.nickname : '';
  seat.avatar = typeof profile.avatar === 'string' ? profile.avatar : '';
  ctx.emit('seat_entry_result', { code: '200', data: { tableId: table.tableId, seatNumber } });
  const playerList = table.seats.map((s, i) => (s && s.session ? playerInfo(table, i + 1) : null)).filter(Boolean);
  ctx.emit('table_entry', {
    code: '200',
    data: {
      extra: { betList: BETS, isGoldLimited: false },
      me: { seatNumber, tableId: table.tableId, exchangeCoins: seat.fishCoins <= 0, betWeights: seat.betWeights },
      playerList,
      holdList: holdList(table),
    },
  });
  ctx.emit('director_init', { code: '200', data: directorData(table) });
  if (rejoin) return;
  const info = playerInfo(table, seatNumber);
  for (const other of seatedOthers(table, ctx.session)) send(other.session, 'player_entry', { code: '200', data: { playerInfo: info, holdList: holdList(table) } });
});

sockets.onEvent('seat_exit', (ctx) => {
  const here = seatOf(ctx.session);
  if (!here || !bearerPlayer(ctx)) return;
  release(ctx.session.uid, true);
  if (ctx.session.state) Object.assign(profileOf(ctx.session.state, ctx.session.uid).data, { onlineStatus: 'lobby', onlineType: 'slot' });
});

// A lost connection leaves the table for the others; the seat stays held, so that the player sits down
// again with "seat_entry" once reconnected.
sockets.onLeave((session) => {
  const here = seatOf(session);
  if (!here) return;
  here.seat.session = null;
  const data = { tableId: here.table.tableId, seatNumber: here.seatNumber, bulletList: [], holdList: holdList(here.table) };
  for (const other of seatedOthers(here.table, session)) send(other.session, 'player_interrupt', { code: '200', data });
});

sockets.onEvent('exc_fishCoins', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || !bearerPlayer(ctx)) return;
  const amount = typeof data.fishCoins === 'string' && /^\d{1,15}$/.test(data.fishCoins) ? Number(data.fishCoins) : 0;
  if (amount <= 0 || (data.type !== 'gold' && data.type !== 'chip')) {
    ctx.emit('exc_fishCoins_result', { code: '5510.001', message: 'nothing to exchange' });
    return;
  }
  const ratio = EXCHANGE_RATIO;
  const profile = ctx.session.state ? profileOf(ctx.session.state, here.seat.uid).data : null;
  const cost = Math.ceil(amount / ratio);
  if (profile && (typeof profile[data.type] !== 'number' || profile[data.type] < cost)) {
    ctx.emit('exc_fishCoins_result', { code: '5510.001', message: 'not enough to exchange' });
    return;
  }
  if (profile) profile[data.type] -= cost;
  here.seat.exchanged[data.type] += amount;
  here.seat.fishCoins += amount;
  const result = {
    code: '200',
    data: { tableId: here.table.tableId, seatNumber: here.seatNumber, nickname: here.seat.nickname, remainFishCoins: here.seat.fishCoins },
  };
  for (const seat of here.table.seats) if (seat && seat.session) send(seat.session, 'exc_fishCoins_result', result);
});

// ---- shooting ----

function toEverySeat(table, name, value) {
  for (const seat of table.seats) if (seat && seat.session) send(seat.session, name, value);
}

sockets.onEvent('fire', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || String(data.tableId) !== here.table.tableId || data.seatNumber !== here.seatNumber) return;
  const { table, seat, seatNumber } = here;
  const refuse = (code, message) => ctx.emit('fire_result', { code, message, data: { seatNumber } });
  if (data.weaponType !== undefined && data.weaponType !== '0') return fireWeapon(ctx, here, data, refuse);
  const cost = seat.bet * seat.betWeights;
  if (seat.fishCoins < cost) return refuse('5510.002', 'not enough fish coins');
  if (seat.bullets.size >= MAX_BULLETS) return refuse('5510.004', 'too many bullets');
  const angle = Number(data.fortAngle);
  // A lock-target shot names its fish and resolves at once: its catch comes without a flight.
  const lockFish = data.isLockTarget === true && data.lockFish && typeof data.lockFish.fishId === 'string';
  const bulletId = `${table.tableId}_${seatNumber}_${seat.nextBullet}`;
  seat.nextBullet += 1;
  seat.fishCoins -= cost;
  seat.bullets.set(bulletId, cost);
  toEverySeat(table, 'fire_result', {
    code: '200',
    data: {
      tableId: table.tableId, nickname: seat.nickname, seatNumber, weaponType: '0', bulletId, isLockTarget: lockFish,
      playerBulletCount: seat.bullets.size, remainFishCoins: seat.fishCoins, betLevel: seat.betLevel,
      fortAngle: Number.isFinite(angle) ? Math.round(angle) % 360 : 0,
    },
  });
});

function fireWeapon(ctx, here, data, refuse) {
  const { table, seat, seatNumber } = here;
  const weapon = seat.weaponList.find((w) => w.weaponType === data.weaponType && w.name === data.weaponIndex && w.amtOfFired < w.amount);
  if (!weapon) return refuse('5510.003', 'no such weapon');
  weapon.amtOfFired += 1;
  let bulletId = weapon.bulletId;
  if (weapon.shots) {
    bulletId = `${weapon.bulletId}_${weapon.amtOfFired}`;
    weapon.shots.add(bulletId);
  }
  const angle = Number(data.fortAngle);
  toEverySeat(table, 'fire_result', {
    code: '200',
    data: {
      tableId: table.tableId, nickname: seat.nickname, seatNumber, weaponType: weapon.weaponType,
      weaponIndex: weapon.name, bulletId, isLockTarget: false, playerBulletCount: seat.bullets.size,
      remainFishCoins: seat.fishCoins, betLevel: seat.betLevel, amount: weapon.amount,
      amtOfShooting: weapon.amtOfShooting, amtOfFired: weapon.amtOfFired, amtOfCatched: weapon.amtOfCatched,
      fortAngle: Number.isFinite(angle) ? Math.round(angle) % 360 : 0,
    },
  });
  return undefined;
}

sockets.onEvent('catch_fish', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || String(data.tableId) !== here.table.tableId || data.seatNumber !== here.seatNumber) return;
  const { table, seat, seatNumber } = here;
  const bulletId = typeof data.bulletId === 'string' ? data.bulletId : '';
  // A weapon's catch names the weapon's bullet; a fired shot of it must be waiting for its catch.
  const weapon = seat.weaponList.find((w) => (w.shots ? w.shots.has(bulletId) : w.bulletId === bulletId) &&
    w.weaponType === '1' && w.amtOfFired > w.amtOfCatched);
  if (!weapon && !seat.bullets.has(bulletId)) return;
  const bet = weapon ? weapon.betFishCoins : seat.bullets.get(bulletId);
  seat.bullets.delete(bulletId);
  if (weapon && weapon.shots) weapon.shots.delete(bulletId);
  const entries = Array.isArray(data.fishList) ? data.fishList.slice(0, MAX_CATCH_ENTRIES) : [];
  const fishList = [];
  let total = 0;
  const seen = new Set();
  for (const entry of entries) {
    const fishId = entry && typeof entry.fishId === 'string' ? entry.fishId : '';
    if (seen.has(fishId)) continue;
    seen.add(fishId);
    const found = findFish(table, fishId);
    if (!found || found.fish.status !== 'active' || found.script.endTs <= nowSeconds()) continue;
    const boss = found.script.type === '5';
    const kind = boss ? { type: found.fish.type, size: 'XL', multi: BOSS_MULTI } : FISH_TYPES.find((k) => k.type === found.fish.type) || FISH_TYPES[0];
    const win = bet * kind.multi;
    found.fish.status = 'dead';
    total += win;
    const feature = {
      name: 'Normal', actType: '0', specId: kind.type, fishCoins: win, multi: kind.multi,
      checkUk: `uk_${bulletId}_${fishId}`, checkRewardType: '0', checkRewardId: '0', fishSize: kind.size,
      marquee: '', bigWinMarquee: '',
    };
    // The larger catches earn marquee keys that the seat may send back once with "marquee_send".
    if (kind.multi >= MARQUEE_MULTI) feature.marquee = `mq_${bulletId}_${fishId}`;
    if (kind.multi >= BIG_WIN_MULTI) feature.bigWinMarquee = `bw_${bulletId}_${fishId}`;
    for (const key of [feature.marquee, feature.bigWinMarquee]) if (key) seat.marquees.add(key);
    const featureResults = [feature];
    // An award waiting for the seat rides on its catch.
    if (!weapon && seat.award) {
      featureResults.push(grantWeapon(table, seat, seatNumber, seat.award, bulletId));
      seat.award = '';
    }
    fishList.push({ id: fishId, status: 'dead', fishStage: 0, growthMulti: 0, fishJp: 0, featureResults });
  }
  seat.fishCoins += total;
  const answer = {
    seatNumber, weaponType: weapon ? weapon.weaponType : '0', playerBulletCount: seat.bullets.size, bulletId,
    spinId: `spin_${bulletId}`, uk: weapon ? weapon.uk : `uk_${bulletId}`, totalWinFishCoins: total,
    remainFishCoins: seat.fishCoins, fishList,
  };
  if (weapon) {
    weapon.amtOfCatched += 1;
    weapon.totalWinFishCoins += total;
    answer.weaponIndex = weapon.name;
    answer.weaponTotalWinFishCoins = weapon.totalWinFishCoins;
    answer.weaponIsLast = weapon.amtOfCatched >= weapon.amtOfShooting ? 1 : 0;
    if (answer.weaponIsLast) seat.weaponList = seat.weaponList.filter((w) => w !== weapon);
  }
  toEverySeat(table, 'catch_fish_result', { code: '200', data: answer });
});

// A weapon of `specId` for the seat: into its list, and the catch feature that tells of it.
function grantWeapon(table, seat, seatNumber, specId, bulletId) {
  const kind = WEAPONS[specId];
  const number = seat.nextWeapon;
  seat.nextWeapon += 1;
  const weapon = {
    specId, weaponType: kind.weaponType, name: kind.name, uk: `wuk_${table.tableId}_${seatNumber}_${number}`,
    bulletId: `wb_${table.tableId}_${seatNumber}_${number}`, amount: kind.amount, amtOfShooting: kind.amtOfShooting,
    amtOfFired: 0, amtOfCatched: 0, totalWinFishCoins: 0, betFishCoins: seat.bet, extra: kind.extra,
  };
  // A set is not sent: the shots' ids stay out of the seat's "weaponList" as JSON sees it.
  if (kind.perShot) Object.defineProperty(weapon, 'shots', { value: new Set(), enumerable: false });
  seat.weaponList.push(weapon);
  return {
    name: kind.name, actType: '1', specId, fishCoins: 0, multi: 0, checkUk: weapon.uk, checkRewardType: '1',
    checkRewardId: specId, fishSize: '', marquee: '', bigWinMarquee: '',
    gotWeapon: {
      bulletId: weapon.bulletId, uk: weapon.uk, amount: weapon.amount, amtOfShooting: weapon.amtOfShooting,
      betFishCoins: seat.bet, mag: 0, extra: kind.extra,
    },
  };
}

sockets.onEvent('switch_mode', (ctx) => {
  const here = seatOf(ctx.session);
  if (here && ctx.data && typeof ctx.data === 'object') here.seat.lockStatus = ctx.data.lockStatus === '1' ? '1' : '0';
});

// A seat's bet and weight as every seat of its table hears them.
function betUpdate(here) {
  return { seatNumber: here.seatNumber, betLevel: here.seat.betLevel, bet: here.seat.bet, betWeights: here.seat.betWeights };
}

sockets.onEvent('set_weights', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  const weight = Number(data.betWeights);
  if (!here || data.seatNumber !== here.seatNumber || !Number.isInteger(weight) || weight < 1 || weight > 10) return;
  here.seat.betWeights = weight;
  toEverySeat(here.table, 'set_weights_result', { code: '200', data: { seatNumber: here.seatNumber, betWeights: weight } });
});

sockets.onEvent('change_bet', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || String(data.tableId) !== here.table.tableId || data.seatNumber !== here.seatNumber) return;
  if (!BETS.includes(data.bet)) {
    ctx.emit('change_bet_result', { code: '004.003', message: 'no such bet' });
    return;
  }
  here.seat.bet = data.bet;
  here.seat.betLevel = betLevelOf(data.bet);
  toEverySeat(here.table, 'change_bet_result', { code: '200', data: betUpdate(here) });
});

sockets.onEvent('marquee_send', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || String(data.tableId) !== here.table.tableId || data.seatNumber !== here.seatNumber) return;
  const key = typeof data.marquee === 'string' ? data.marquee : '';
  if (!here.seat.marquees.has(key)) return;
  here.seat.marquees.delete(key);
  const message = { gameId: here.table.gameId, seatNumber: here.seatNumber, nickname: here.seat.nickname, marquee: key };
  toEverySeat(here.table, 'marquee', { code: '200', data: message });
});

sockets.onEvent('unlock', () => {});

// ---- draws ----

function drawMessage(here, weapon, targetId, result, total) {
  return {
    code: '200',
    data: {
      seatNumber: here.seatNumber, tableId: here.table.tableId, nickname: here.seat.nickname, uk: weapon.uk, targetId,
      totalWinFishCoins: total, remainFishCoins: here.seat.fishCoins, spinId: `draw_${weapon.uk}`, result,
    },
  };
}

function endDraw(here, weapon) {
  here.seat.weaponList = here.seat.weaponList.filter((w) => w !== weapon);
  here.seat.draws.delete(weapon.uk);
}

sockets.onEvent('draw', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || String(data.tableId) !== here.table.tableId || data.seatNumber !== here.seatNumber) return;
  const weapon = here.seat.weaponList.find((w) => w.uk === data.uk && w.weaponType === '2');
  if (!weapon || !weapon.extra || weapon.extra.type !== data.targetId) return;
  const bet = weapon.betFishCoins;
  if (data.targetId === 'bonusGame') {
    if (weapon.amtOfFired < 1) return;
    const bgScore = ZURAV_PRIZES.map((p) => p[0]);
    const scriptInfo = ZURAV_PRIZES.map((p) => p[1] * bet);
    const total = scriptInfo.slice(0, 3).reduce((a, b) => a + b, 0);
    here.seat.fishCoins += total;
    endDraw(here, weapon);
    const result = { specId: weapon.specId, bg: { bgScore, scriptInfo } };
    toEverySeat(here.table, 'draw_result', drawMessage(here, weapon, 'bonusGame', result, total));
    return;
  }
  // The click game: its start, a stage per critical request, the end on "action" 0 or after the last stage.
  let draw = here.seat.draws.get(weapon.uk);
  const script = PAIPAI_SCRIPT.map((s) => ({ ...s, win: s.win * bet }));
  const extraOf = (stage) => ({ type: 'paipai', stage, normalWin: PAIPAI_NORMAL_WIN * bet, bonusWin: 0, script });
  if (!draw) {
    if (weapon.amtOfFired < 1) return;
    draw = { stage: 0, total: PAIPAI_NORMAL_WIN * bet };
    here.seat.draws.set(weapon.uk, draw);
    const result = { specId: weapon.specId, weapon: { extra: extraOf(0), totalWinFishCoins: draw.total } };
    toEverySeat(here.table, 'draw_result', drawMessage(here, weapon, 'paipai', result, draw.total));
    return;
  }
  const finish = () => {
    here.seat.fishCoins += draw.total;
    endDraw(here, weapon);
    const result = { specId: weapon.specId, isFinished: true, weapon: { totalWinFishCoins: draw.total } };
    toEverySeat(here.table, 'draw_result', drawMessage(here, weapon, 'paipai', result, draw.total));
  };
  if (data.action === 0) return finish();
  if (draw.stage >= script.length) return undefined;
  const win = script[draw.stage].win;
  draw.stage += 1;
  draw.total += win;
  const extra = { ...extraOf(draw.stage), bonusWin: draw.total - PAIPAI_NORMAL_WIN * bet };
  const result = { specId: weapon.specId, fishCoins: win, weapon: { extra, totalWinFishCoins: draw.total } };
  toEverySeat(here.table, 'draw_result', drawMessage(here, weapon, 'paipai', result, draw.total));
  if (draw.stage >= script.length) finish();
  return undefined;
});

// ---- the exchange ----

sockets.onEvent('assets_preview', (ctx) => {
  const here = seatOf(ctx.session);
  const data = ctx.data && typeof ctx.data === 'object' ? ctx.data : {};
  if (!here || !bearerPlayer(ctx) || String(data.tableId) !== here.table.tableId) return;
  const profile = ctx.session.state ? profileOf(ctx.session.state, here.seat.uid).data : { gold: 0, chip: 0 };
  const { gold, chip } = here.seat.exchanged;
  // What the seat's fish coins would give back, by the currency they were bought with.
  const share = gold + chip > 0 ? here.seat.fishCoins / (gold + chip) : 0;
  const fishGold = Math.floor(gold * share);
  const fishChip = Math.floor(chip * share);
  ctx.emit('assets_preview_result', {
    code: '200',
    data: {
      ratio: EXCHANGE_RATIO, inputType: 'chip', gold: profile.gold, chip: profile.chip,
      settleGold: profile.gold + Math.floor(fishGold / EXCHANGE_RATIO), settleChip: profile.chip + Math.floor(fishChip / EXCHANGE_RATIO),
      fishCoins: here.seat.fishCoins, fishChip, fishGold, mix: fishGold > 0 && fishChip > 0,
    },
  });
});

sockets.onEvent('notification', (ctx) => {
  const data = ctx.data;
  const here = seatOf(ctx.session);
  if (!here || !data || typeof data !== 'object' || String(data.tableId) !== here.table.tableId) return;
  const message = data.message && typeof data.message === 'object' && !Array.isArray(data.message) ? { ...data.message } : null;
  if (!message) return;
  message.seatNumber = here.seatNumber;
  const relayed = { code: 200, data: { tableId: here.table.tableId, message } };
  for (const other of seatedOthers(here.table, ctx.session)) send(other.session, 'notification', relayed);
});

// Tests free the seat a player holds, as its "seat_exit" would: POST /__control/fish/release {"uid"};
// with "onlineStatus" the profile names that text (a seat the server cannot give back) instead of "lobby".
registerControl('POST', '/__control/fish/release', (body, { state }) => {
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const held = holders.has(body.uid);
  release(body.uid, true);
  if (state && typeof body.onlineStatus === 'string') profileOf(state, body.uid).data.onlineStatus = body.onlineStatus;
  else if (state) Object.assign(profileOf(state, body.uid).data, { onlineStatus: 'lobby', onlineType: 'slot' });
  return { value: { ok: true, released: held } };
});

// Tests give a seat its next award: POST /__control/fish/award {"uid", "specId"} (a special id of WEAPONS);
// plays, which know no uid, give the next seat taken a weapon from its entry: {"next": true, "specId"};
// with a "uid" beside them, only that player's next seat (so that another test's seat does not take it).
registerControl('POST', '/__control/fish/award', (body) => {
  // {"next": true, "specId"}: the next player to sit starts with the weapon in the seat's list.
  if (body.next === true) {
    if (!WEAPONS[body.specId]) return { status: 400, value: { ok: false, error: 'no such weapon' } };
    if (typeof body.uid === 'string' && body.uid) nextSeatAwardOf.set(body.uid, body.specId);
    else nextSeatAward = body.specId;
    return { value: { ok: true } };
  }
  const held = typeof body.uid === 'string' ? holders.get(body.uid) : null;
  const table = held ? tables.get(held.tableId) : null;
  const seat = table ? table.seats[held.seatNumber - 1] : null;
  if (!seat || !WEAPONS[body.specId]) return { status: 400, value: { ok: false, error: 'no seat of that uid, or no such weapon' } };
  seat.award = body.specId;
  return { value: { ok: true } };
});

// Tests seat a player at a seat of their choice (the first free one of a table otherwise): POST
// /__control/fish/seat {"uid", "seatNumber"} (1 to 4); that player's next seat taken is that one, of a
// table where it is free (a new table when none is).
registerControl('POST', '/__control/fish/seat', (body) => {
  if (typeof body.uid !== 'string' || body.uid === '' || !Number.isInteger(body.seatNumber) || body.seatNumber < 1 || body.seatNumber > SEATS)
    return { status: 400, value: { ok: false, error: 'a uid and a seat number from 1 to ' + SEATS } };
  nextSeatNumberOf.set(body.uid, body.seatNumber);
  return { value: { ok: true } };
});

// The table of a player's held seat, or null.
function tableOfUid(uid) {
  const held = typeof uid === 'string' ? holders.get(uid) : null;
  return held ? tables.get(held.tableId) || null : null;
}

// Tests move a player's table to another background at once (its transition starts now):
// POST /__control/fish/scene {"uid", "bgKey"} (one of BG_KEYS).
registerControl('POST', '/__control/fish/scene', (body) => {
  const table = tableOfUid(body.uid);
  if (!table || !BG_KEYS.includes(body.bgKey)) return { status: 400, value: { ok: false, error: 'no seat of that uid, or no such background' } };
  scenarioTransition(table, body.bgKey);
  return { value: { ok: true, tableId: table.tableId } };
});

// Tests place a boss on a player's table now: POST /__control/fish/boss {"uid", "type"}, the background's own
// boss when "type" is left out (another type is the server losing step with the client's background).
registerControl('POST', '/__control/fish/boss', (body) => {
  const table = tableOfUid(body.uid);
  const type = body.type === undefined ? BOSS_OF[table ? table.scenario.bgKey : ''] : body.type;
  if (!table || typeof type !== 'string' || !/^BOSS_\d{3}$/.test(type)) return { status: 400, value: { ok: false, error: 'no seat of that uid, or no such boss' } };
  scenarioBoss(table, type);
  return { value: { ok: true, tableId: table.tableId, bgKey: table.scenario.bgKey } };
});

// Tests change the lengths of the scenario's steps for the tables of a game and room created from now on:
// POST /__control/fish/schedule {"gameId", "room", "normalSeconds", "bossSeconds", "transitionSeconds"} (1 to
// 600 each); without any length the defaults return.
registerControl('POST', '/__control/fish/schedule', (body) => {
  const key = `${body.gameId}/${body.room}`;
  if (!/^\d{1,9}\/\d$/.test(key)) return { status: 400, value: { ok: false, error: 'gameId and room needed' } };
  const schedule = {};
  for (const name of ['normalSeconds', 'bossSeconds', 'transitionSeconds']) {
    if (body[name] === undefined) continue;
    if (!Number.isFinite(body[name]) || body[name] < 1 || body[name] > 600) return { status: 400, value: { ok: false, error: `${name}: 1 to 600` } };
    schedule[name] = body[name];
  }
  if (Object.keys(schedule).length === 0) schedules.delete(key);
  else schedules.set(key, schedule);
  return { value: { ok: true } };
});

module.exports = { tables, holders };
