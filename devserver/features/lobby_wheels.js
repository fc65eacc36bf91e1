'use strict';
// The lobby's wheels and timed bonuses: the lucky wheel, Zovavu Vozu (the lamp-ring board), the lucky
// coin's free chips and pick, the money bag, the flash missions and the bulletin board with its banner
// bonus. Prizes are paid here, on the server, and the answers carry the balances after them.
//
//   GET  /api/luckyWheel/entry      {"gameEndPoint"}; "006.001" when the control path closed the wheel
//   POST /api/game/entry            type "luckyWheelSpin", game token: "data"."virtual" {"<bet>": {"1": outer
//                                   ring of 16 cells, "2": inner ring of 8, "3": core of 4}}, cells {"title",
//                                   "index", "onBoard", "isSN", "id", "level"}
//   POST /api/game/play             type "luckyWheelSpin" {"bet", "class1"}: takes the tier's diamonds, pays the
//                                   prize; "gameData" [{"index" [outer, inner|null, core|null], "gold",
//                                   "chip", "lang", "awardType", "awardAmount", "awardId", "onBoard",
//                                   "timestamp", "level"}], "playerData" {"gold", "chip", "diamond"};
//                                   "006.002" when the diamonds do not reach the bet. A player's first spin
//                                   wins the chips of outer cell 1.
//   GET  /api/luckyWheel/board      query "type" (bet), "class1": {"data", "premiumData"} of {"award", "time",
//                                   "player" {"name", "avatar"}}
//   POST /api/littleMary/entry      {"plate", "vip", "roll" (12 cells {"id", "type", "room", "gameId", "value",
//                                   "level"}), "gameEndPoint"}; "101.001" once the day's spin is used
//   POST /api/game/entry            type "littleMarySpin": {}
//   POST /api/game/play             type "littleMarySpin" {"plate", "hacker": false}: "data" {"id", "chip",
//                                   "freeSpin"}, "playerData" {"gold", "chip"}, "marqueeList"; the first spin
//                                   wins cell "lm4" (3000 chips)
//   POST /api/littleMarry/entry     {"plate", "roll" [{"type", "gameId", "value"}]}; /api/littleMarry/spin {}
//   POST /lobby.collectChip         {"getChipTotal", "getChipSec", "getChipTimes", "chipTotal", "vip", "chip"};
//                                   a new player's first collection is due at once, each next one after
//                                   "getChipSec"; "103.001" while the count-down runs
//   POST /lobby.pickUpLuckyCoin     {"choice"}: once the cycle's collections are done: "result" (5 coins),
//                                   "chipTotal", "chipDefault", "chipBonus", "vip", "chip"; "103.002" before
//   POST /api/moneyBag/show         {"room"}: "countdown", "amount", "gold", "playerBag" {"totalGold",
//                                   "totalAmount"}; room 0 runs a bag by default (an hour, again and again)
//   POST /api/moneyBag/showPlayer   {"room"}: "detail", "totalGold", "totalAmount", "canUseAd", "type",
//                                   "needDiamond", "bundle"; "352.001" when no bag runs in the room
//   POST /api/moneyBag/collect      {"room", "type"}: once per bag: "playerInfo" {"gold", "diamond", "ePoint",
//                                   "gem"}; "352.001" without a bag, "352.002" when collected, "352.003"
//                                   when the diamonds do not reach the cost. Each collect pushes
//                                   "moneyBagRemain" {"room", "count" (bags left)} to the room topic, and
//                                   "moneyBagNoRemain" 3 s later when the pool is empty; a seated player's
//                                   machine group hears "playerMoneyBag" {"status" "getMoneyBag",
//                                   "slotMacId", "playerInfo" {"uid", "amount"}} on its topic
//   GET  /api/flash/entrance        "data" [{"id", "remaining", "status"}]
//   POST /api/flash/info            "data" [{"id", "body", "type", "status", "redirectType", "redirect",
//                                   "remaining", "barFlag", "ownBar", "finishBar", "reward"}]
//   POST /api/flash/collect         {"id"}: "playerInfo", "paytoshow"; "397.001" while it runs, "397.002"
//                                   for a mission that is gone (collected or never given)
//   GET  /api/publication           query "status" ("1" on-going, "2" coming soon): "status", "rewardInfo"
//                                   {"isCollect", "cdTime", "reward"}, "data" [activities]
//   POST /api/publication/collect   the banner bonus: "playerInfo", "rewardInfo"; "398.001" in its cool-down
//                                   ("isCollect" is true only while a bonus waits: a new player's first one
//                                   comes after one cool-down, and each collect starts the next cool-down)
//
// Control paths (tests):
//   POST /__control/luckyWheel {"uid", "index": [o, i, c]} the next spin's stops (uid "*": of the next
//                              player who spins without stops of his own); {"closed": true} closes it
//   POST /__control/littleMary {"uid", "id"} the next spin's cell; {"uid", "reset": true} a new day;
//                              {"uid", "chip"} the next spin's answer carries that "chip" as it is given
//   POST /__control/luckyCoin  {"uid", "times", "due": true} the cycle's collections so far, due now
//   POST /__control/moneyBag   {"room", "countdown", "amount", "gold", "playerGold", "playerAmount",
//                              "needDiamond", "topic"}: runs a bag in the room and pushes "moneyBagStart"
//                              ({"room"}) to the room topic `topic` (default "action/room");
//                              {"room", "end": true} ends the room's bag without a push
//   POST /__control/flash      {"uid", "action": "newFlash" | "finFlash", "id", "remaining"}: gives or
//                              finishes a mission and pushes the action to the player's topic
//   POST /__control/bannerBonus {"uid", "ready"} the player's banner bonus waits now (false: after a
//                              cool-down); uid "*": every new player's first one waits at once (or not)
//   GET  /__control/lobbyWheels?uid=U {"wheelSpins", "littleMarySpins", "collects", "picks", "bagCollects",
//                              "flashCollects", "bannerCollects", "coinSeconds", "diamond", "chip", "gold"}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const services = require('../services');
const { profileOf } = require('./profile');
const { registerPlayType } = require('./slot_machine');
const { registerEntryType } = require('./mini_games');
const { gameEndPointOf } = require('./game_end_point');
const machineHall = require('./machine_hall');

const TIER_BETS = [10, 50, 100];
const CHIP_SECONDS = 10800;
const CYCLE_COLLECTIONS = 5;
const COLLECT_CHIPS = 2000;
const BANNER_BONUS = { gold: 5000 };
const BANNER_COOL_DOWN = 3600;
const NO_REMAIN_DELAY_MS = 3000; // from the emptied pool's count to its "moneyBagNoRemain"

const players = new Map(); // uid -> the player's state of these features
const bags = new Map(); // room -> {endAt, amount, gold, needDiamond, playerGold, playerAmount, collected: Set}
const startedAt = Date.now();
let wheelClosed = false;
let nextWheelAny = null; // the stops of the next spin of any player (uid "*")
let bannerReadyForNew = false; // new players' first banner bonus waits at once (uid "*")
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    players.clear();
    bags.clear();
    wheelClosed = false;
    nextWheelAny = null;
    bannerReadyForNew = false;
  });
}

function now() {
  return Math.floor(Date.now() / 1000);
}

function playerOf(state, uid) {
  remember(state);
  let p = players.get(uid);
  if (!p) {
    // the profile's "collectMapRemaining" is the seconds to the player's next free chips
    const profile = profileOf(state, uid);
    Object.defineProperty(profile.data, 'collectMapRemaining', {
      get: () => Math.max(0, (players.get(uid) ? players.get(uid).coin.nextAt : 0) - now()),
      enumerable: true,
      configurable: true,
    });
    p = {
      wheelSpins: [],
      nextWheel: null,
      littleMarySpins: [],
      littleMaryLeft: 1,
      nextLittleMary: null,
      coin: { times: 0, nextAt: 0 },
      collects: 0,
      picks: [],
      bagCollects: [],
      flash: [
        {
          id: 'flash1',
          body: 'Spin 10 times in any machine',
          type: 'normal',
          status: 'online',
          redirectType: 'path',
          redirect: '/lobby',
          endAt: now() + 1800,
          barFlag: true,
          ownBar: 3,
          finishBar: 10,
          reward: { gold: 3000 },
        },
      ],
      flashCollects: [],
      bannerNextAt: bannerReadyForNew ? 0 : now() + BANNER_COOL_DOWN,
      bannerCollects: 0,
    };
    players.set(uid, p);
  }
  return p;
}

function assetsOf(profile) {
  const { gold, chip, diamond, ePoint, gem } = profile.data;
  return { gold, chip, diamond, ePoint, gem };
}

function gameToken(ctx) {
  return ctx.token.kind === 'game';
}

// ---- the lucky wheel ----

function tierOf(bet) {
  const outer = [];
  for (let i = 0; i < 16; i += 1) {
    if (i === 4 || i === 12) {
      outer.push({ title: 'LUCKY', index: i, onBoard: false, isSN: false, id: `o${i}`, level: 0 });
    } else {
      outer.push({ title: String(bet * 100 * (i + 1)), index: i, onBoard: i === 8, isSN: false, id: `o${i}`, level: i === 8 ? 1 : 0 });
    }
  }
  const inner = [];
  for (let i = 0; i < 8; i += 1) {
    inner.push({ title: i === 0 ? 'LUCKY' : String(bet * 1000 * i), index: i, onBoard: false, isSN: false, id: `i${i}`, level: 0 });
  }
  const core = [0, 1, 2, 3].map((i) => ({ title: String(bet * 10000 * (i + 1)), index: i, onBoard: true, isSN: false, id: `c${i}`, level: 1 }));
  return { 1: outer, 2: inner, 3: core };
}

function wheelTables() {
  const tiers = {};
  for (const bet of TIER_BETS) tiers[String(bet)] = tierOf(bet);
  return tiers;
}

const board = [
  { award: '500000', time: 1767225600, player: { name: 'Lucky Lin', avatar: '3' } },
  { award: '1000000', time: 1767139200, player: { name: 'Mei', avatar: '5' } },
];
const premiumBoard = [{ award: '2000000', time: 1767052800, player: { name: 'Ace', avatar: '7' } }];

registerPath('/api/luckyWheel/entry', (ctx) => {
  remember(ctx.state);
  if (wheelClosed) return { code: '006.001', message: 'the lucky wheel is closed' };
  return { members: { gameEndPoint: gameEndPointOf(ctx) } };
});

registerEntryType('luckyWheelSpin', () => ({ data: { virtual: wheelTables() } }));

registerPlayType('luckyWheelSpin', (ctx) => {
  if (!gameToken(ctx)) return { code: '403', message: 'the game server takes the game token' };
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const profile = profileOf(ctx.state, uid);
  const bet = Number(ctx.body.bet);
  p.wheelSpins.push({ body: ctx.body });
  if (!TIER_BETS.includes(bet) || ctx.body.class1 !== 'virtual') return { code: '400', message: 'no such tier' };
  if (profile.data.diamond < bet) return { code: '006.002', message: 'not enough diamonds' };
  const tier = tierOf(bet);
  let index = p.nextWheel || nextWheelAny;
  if (p.nextWheel) p.nextWheel = null;
  else nextWheelAny = null;
  if (!index) index = p.wheelSpins.length === 1 ? [1, null, null] : [Math.floor(Math.random() * 16), null, null];
  if (tier[1][index[0]] && tier[1][index[0]].title === 'LUCKY' && index[1] === null) index = [index[0], 1 + Math.floor(Math.random() * 7), null];
  const cell = index[2] !== null ? tier[3][index[2]] : index[1] !== null ? tier[2][index[1]] : tier[1][index[0]];
  const chip = Number(cell.title) || 0;
  const core = index[2] !== null;
  profile.data.diamond -= bet;
  profile.data.chip += chip;
  if (core) profile.data.diamond += 5;
  const timestamp = now();
  if (cell.onBoard) board.unshift({ award: cell.title, time: timestamp, player: { name: profile.data.nickname, avatar: profile.data.avatar } });
  if (board.length > 20) board.length = 20;
  return {
    members: {
      gameData: [
        {
          index,
          gold: 0,
          chip,
          lang: cell.title,
          awardType: core ? 2 : 0,
          awardAmount: core ? 5 : 0,
          awardId: '',
          onBoard: cell.onBoard,
          timestamp,
          level: cell.level,
        },
      ],
      playerData: { gold: profile.data.gold, chip: profile.data.chip, diamond: profile.data.diamond },
    },
  };
});

registerPath('/api/luckyWheel/board', (ctx) => {
  remember(ctx.state);
  return { members: { data: board.slice(0, 5), premiumData: premiumBoard } };
});

// ---- Zovavu Vozu ----

const RING = [
  { id: 'lm1', type: 'chip', room: 0, gameId: '', value: 1000, level: '' },
  { id: 'lm2', type: 'chip', room: 0, gameId: '', value: 2000, level: '' },
  { id: 'lm3', type: 'freeSpin', room: 0, gameId: '9001', value: 5, level: '' },
  { id: 'lm4', type: 'chip', room: 0, gameId: '', value: 3000, level: '' },
  { id: 'lm5', type: 'chip', room: 0, gameId: '', value: 5000, level: '' },
  { id: 'lm6', type: 'chip', room: 0, gameId: '', value: 100000, level: 'MAX' },
  { id: 'lm7', type: 'chip', room: 0, gameId: '', value: 1500, level: '' },
  { id: 'lm8', type: 'freeSpin', room: 0, gameId: '9001', value: 10, level: '' },
  { id: 'lm9', type: 'chip', room: 0, gameId: '', value: 2500, level: '' },
  { id: 'lm10', type: 'chip', room: 0, gameId: '', value: 4000, level: '' },
  { id: 'lm11', type: 'chip', room: 0, gameId: '', value: 8000, level: '' },
  { id: 'lm12', type: 'freeSpin', room: 1, gameId: '9002', value: 3, level: 'MAX' },
];

registerPath('/api/littleMary/entry', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  if (p.littleMaryLeft <= 0) return { code: '101.001', message: 'Zovavu Vozu has been played today' };
  return { members: { plate: '0', vip: String(profileOf(ctx.state, ctx.token.uid).data.vip || 0), roll: RING, gameEndPoint: gameEndPointOf(ctx) } };
});

registerEntryType('littleMarySpin', () => ({ members: {} }));

registerPlayType('littleMarySpin', (ctx) => {
  if (!gameToken(ctx)) return { code: '403', message: 'the game server takes the game token' };
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  p.littleMarySpins.push({ body: ctx.body });
  if (ctx.body.hacker !== false) return { code: '400', message: 'forced results are not taken' };
  if (p.littleMaryLeft <= 0) return { code: '101.001', message: 'no spin left today' };
  const wanted = p.nextLittleMary || (p.littleMarySpins.length === 1 ? 'lm4' : null);
  p.nextLittleMary = null;
  const cell = RING.find((c) => c.id === wanted) || RING[Math.floor(Math.random() * RING.length)];
  const profile = profileOf(ctx.state, uid);
  p.littleMaryLeft -= 1;
  const chip = cell.type === 'chip' ? cell.value : 0;
  profile.data.chip += chip;
  const freeSpin = cell.type === 'freeSpin' ? { gameId: cell.gameId, room: cell.room, bet: '1000', spinCount: cell.value, value: 1000 } : null;
  const shownChip = 'nextLittleMaryChip' in p ? p.nextLittleMaryChip : chip;
  delete p.nextLittleMaryChip;
  return {
    data: { id: cell.id, chip: shownChip, freeSpin },
    members: {
      playerData: { gold: profile.data.gold, chip: profile.data.chip },
      marqueeList: [`${profile.data.nickname} won ${cell.value} on Zovavu Vozu`],
    },
  };
});

registerPath('/api/littleMarry/entry', () => ({
  members: { plate: '0', roll: RING.filter((c) => c.type === 'freeSpin').map((c) => ({ type: c.type, gameId: c.gameId, value: c.value })) },
}));

registerPath('/api/littleMarry/spin', () => ({}));

// ---- the lucky coin ----

registerPath('/lobby.collectChip', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const profile = profileOf(ctx.state, uid);
  if (now() < p.coin.nextAt) return { code: '103.001', message: 'the free chips are not due yet' };
  if (p.coin.times >= CYCLE_COLLECTIONS - 1) return { code: '103.003', message: 'the lucky coin waits to be picked' };
  p.coin.times += 1;
  p.coin.nextAt = now() + CHIP_SECONDS;
  p.collects += 1;
  profile.data.chip += COLLECT_CHIPS;
  return {
    members: {
      getChipTotal: CYCLE_COLLECTIONS,
      getChipSec: CHIP_SECONDS,
      getChipTimes: p.coin.times,
      chipTotal: COLLECT_CHIPS,
      vip: profile.data.vip || 0,
      chip: profile.data.chip,
    },
  };
});

registerPath('/lobby.pickUpLuckyCoin', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const profile = profileOf(ctx.state, uid);
  const choice = Number(ctx.body.choice);
  if (!Number.isInteger(choice) || choice < 1 || choice > 5) return { code: '400', message: 'choice must be 1 to 5' };
  if (p.coin.times < CYCLE_COLLECTIONS - 1) return { code: '103.002', message: 'the lucky coin is not ready' };
  const result = [5000, 8000, 10000, 20000, 50000];
  const chipDefault = result[choice - 1];
  const chipBonus = 0.05 * (profile.data.vip || 0);
  const chipTotal = Math.round(chipDefault * (1 + chipBonus));
  profile.data.chip += chipTotal;
  p.coin.times = 0;
  p.picks.push({ choice, chipTotal });
  return { members: { result, chipTotal, chipDefault, chipBonus, vip: profile.data.vip || 0, chip: profile.data.chip } };
});

// ---- the money bag ----

function bagOf(room) {
  if (bags.has(room)) return bags.get(room);  // null: ended by the control path
  if (room !== 0) return null;
  // room 0 runs a bag of an hour, again and again, from the server's start
  const hour = 3600;
  const started = Math.floor((Date.now() - startedAt) / 1000 / hour);
  const endAt = Math.floor(startedAt / 1000) + (started + 1) * hour;
  const bag = { endAt, amount: 50, gold: 500000, needDiamond: 5, playerGold: 8000, playerAmount: 1, collected: new Set(), round: started };
  bags.set(room, bag);
  return bag;
}

function runningBag(room) {
  const bag = bagOf(room);
  if (bag && now() >= bag.endAt && bag.round !== undefined) {
    bags.delete(room);
    return bagOf(room);
  }
  return bag && now() < bag.endAt ? bag : null;
}

registerPath('/api/moneyBag/show', (ctx) => {
  remember(ctx.state);
  const bag = runningBag(Number(ctx.body.room) || 0);
  if (!bag) return { members: { countdown: 0, amount: 0, gold: 0, playerBag: { totalGold: 0, totalAmount: 0 } } };
  const own = bag.collected.has(ctx.token.uid) ? 0 : bag.playerAmount;
  return {
    members: {
      countdown: bag.endAt - now(),
      amount: bag.amount,
      gold: bag.gold,
      playerBag: { totalGold: own ? bag.playerGold : 0, totalAmount: own },
    },
  };
});

registerPath('/api/moneyBag/showPlayer', (ctx) => {
  remember(ctx.state);
  const bag = runningBag(Number(ctx.body.room) || 0);
  if (!bag) return { code: '352.001', message: 'the money bag has ended' };
  const own = bag.collected.has(ctx.token.uid) ? 0 : bag.playerAmount;
  return {
    members: {
      detail: 'Open your bag for its gold',
      totalGold: own ? bag.playerGold : 0,
      totalAmount: own,
      canUseAd: false,
      type: 'diamond',
      needGold: 0,
      needDiamond: bag.needDiamond,
      needGem: 0,
      needEPoint: 0,
      needProp: null,
      bundle: 'default',
    },
  };
});

registerPath('/api/moneyBag/collect', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const room = Number(ctx.body.room) || 0;
  p.bagCollects.push({ room, type: ctx.body.type });
  const bag = runningBag(room);
  if (!bag) return { code: '352.001', message: 'the money bag has ended' };
  if (bag.collected.has(uid)) return { code: '352.002', message: 'the bag has been opened' };
  const profile = profileOf(ctx.state, uid);
  if (ctx.body.type !== 'diamond' || profile.data.diamond < bag.needDiamond) return { code: '352.003', message: 'not enough diamonds' };
  profile.data.diamond -= bag.needDiamond;
  profile.data.gold += bag.playerGold;
  bag.collected.add(uid);
  bag.amount = Math.max(0, bag.amount - 1);
  // the room hears the pool's count, and that it is empty a moment later; the seats of the player's
  // machine group see who opened a bag
  const topic = bag.topic || 'action/room';
  pushChild(`${topic}/moneyBagRemain`, { type: 'moneyBagRemain', data: { room, count: bag.amount } });
  if (bag.amount === 0) setTimeout(() => pushChild(`${topic}/moneyBagNoRemain`, { type: 'moneyBagNoRemain' }), NO_REMAIN_DELAY_MS);
  machineHall.publishToSeatGroup(uid, 'playerMoneyBag', { status: 'getMoneyBag', playerInfo: { uid, amount: bag.playerAmount } });
  return { members: { playerInfo: { gold: profile.data.gold, diamond: profile.data.diamond, ePoint: profile.data.ePoint, gem: profile.data.gem } } };
});

function pushChild(path, value) {
  // the child exists first, so that its rewrite is the change the client hears of
  if (services.database.read(path) === null) services.database.write(path, '{}');
  services.database.write(path, JSON.stringify({ ...value, time: Date.now() }));
}

registerControl('POST', '/__control/moneyBag', (body, { state }) => {
  remember(state);
  const room = Number(body.room) || 0;
  if (body.end === true) {
    bags.set(room, null);
    return { value: { ok: true } };
  }
  const bag = {
    endAt: now() + (Number(body.countdown) || 600),
    amount: body.amount === undefined ? 10 : Number(body.amount),
    gold: Number(body.gold) || 100000,
    needDiamond: body.needDiamond === undefined ? 5 : Number(body.needDiamond),
    playerGold: Number(body.playerGold) || 8000,
    playerAmount: body.playerAmount === undefined ? 1 : Number(body.playerAmount),
    collected: new Set(),
  };
  const topic = typeof body.topic === 'string' && body.topic !== '' ? body.topic : 'action/room';
  bag.topic = topic;
  bags.set(room, bag);
  pushChild(`${topic}/moneyBag`, { type: 'moneyBagStart', data: { room } });
  return { value: { ok: true } };
});

// ---- the flash missions ----

function flashOf(p) {
  const t = now();
  p.flash = p.flash.filter((m) => m.endAt > t || m.status === 'collect');
  return p.flash;
}

function flashInfo(m) {
  const { endAt, ...rest } = m;
  return { ...rest, remaining: Math.max(0, endAt - now()) };
}

registerPath('/api/flash/entrance', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  return { members: { data: flashOf(p).map((m) => ({ id: m.id, remaining: Math.max(0, m.endAt - now()), status: m.status })) } };
});

registerPath('/api/flash/info', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  return { members: { data: flashOf(p).map(flashInfo) } };
});

registerPath('/api/flash/collect', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  p.flashCollects.push(ctx.body.id);
  const m = flashOf(p).find((f) => f.id === ctx.body.id);
  if (!m) return { code: '397.002', message: 'the mission has ended' };
  if (m.status !== 'collect') return { code: '397.001', message: 'the mission is not finished' };
  const profile = profileOf(ctx.state, uid);
  for (const key of ['gold', 'chip', 'diamond']) if (typeof m.reward[key] === 'number') profile.data[key] += m.reward[key];
  p.flash = p.flash.filter((f) => f !== m);
  return { members: { playerInfo: assetsOf(profile), paytoshow: m.reward } };
});

registerControl('POST', '/__control/flash', (body, { state }) => {
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const p = playerOf(state, body.uid);
  const id = String(body.id || '');
  if (body.action === 'newFlash') {
    const remaining = Number(body.remaining) || 900;
    p.flash.push({
      id,
      body: 'Win 50000 in one spin',
      type: 'special',
      status: 'online',
      redirectType: 'path',
      redirect: '/lobby',
      endAt: now() + remaining,
      barFlag: true,
      ownBar: 0,
      finishBar: 50000,
      reward: { gold: 4000 },
    });
    pushChild(`action/player/${body.uid}/flash`, { action: 'newFlash', data: { id, expireTime: remaining } });
  } else if (body.action === 'finFlash') {
    const m = p.flash.find((f) => f.id === id);
    if (m) {
      m.status = 'collect';
      m.ownBar = m.finishBar;
    }
    pushChild(`action/player/${body.uid}/flash`, { action: 'finFlash', data: { id } });
  } else {
    return { status: 400, value: { ok: false, error: 'action must be newFlash or finFlash' } };
  }
  return { value: { ok: true } };
});

// ---- the bulletin board ----

function activities(tab) {
  const t = now();
  if (tab === '2') {
    return [
      { status: 2, icon: 'event_soon', title: 'Festival week', content: 'Double heart time in every room', startTime: t + 86400, endTime: t + 7 * 86400, go: { urlOpenBlank: 'neither', url: '' } },
    ];
  }
  return [
    {
      status: 1,
      icon: 'event_wheel',
      title: 'Lucky wheel week',
      content: 'Big prizes on the lucky wheel',
      detail: { type: 'text', banner: '', text: 'Spin the lucky wheel for its big prizes.', link: '' },
      go: { urlOpenBlank: 'n', url: '/lobby' },
      startTime: -1,
      endTime: t + 3 * 86400,
    },
    { status: 1, icon: 'event_bag', title: 'Money bags', content: 'A bag every hour in room 0', startTime: t - 3600, endTime: t + 86400, go: { urlOpenBlank: 'neither', url: '' } },
  ];
}

function bannerInfo(p) {
  const left = Math.max(0, p.bannerNextAt - now());
  return { isCollect: left === 0, cdTime: left, reward: BANNER_BONUS };
}

registerPath('/api/publication', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const tab = String(ctx.query.status || '1');
  return { members: { status: Number(tab) || 1, rewardInfo: bannerInfo(p), data: activities(tab) } };
});

registerPath('/api/publication/collect', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  if (!bannerInfo(p).isCollect) return { code: '398.001', message: 'the banner bonus cools down' };
  const profile = profileOf(ctx.state, uid);
  profile.data.gold += BANNER_BONUS.gold;
  p.bannerNextAt = now() + BANNER_COOL_DOWN;
  p.bannerCollects += 1;
  return { members: { playerInfo: assetsOf(profile), rewardInfo: bannerInfo(p) } };
});

// ---- control ----

registerControl('POST', '/__control/luckyWheel', (body, { state }) => {
  remember(state);
  if (body.closed !== undefined) wheelClosed = body.closed === true;
  if (body.uid === '*' && Array.isArray(body.index)) nextWheelAny = body.index;
  else if (typeof body.uid === 'string' && Array.isArray(body.index)) playerOf(state, body.uid).nextWheel = body.index;
  return { value: { ok: true } };
});

registerControl('POST', '/__control/bannerBonus', (body, { state }) => {
  remember(state);
  if (typeof body.ready !== 'boolean') return { status: 400, value: { ok: false, error: 'ready must be true or false' } };
  if (body.uid === '*') bannerReadyForNew = body.ready;
  else if (typeof body.uid === 'string' && body.uid !== '') playerOf(state, body.uid).bannerNextAt = body.ready ? 0 : now() + BANNER_COOL_DOWN;
  else return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  return { value: { ok: true } };
});

registerControl('POST', '/__control/littleMary', (body, { state }) => {
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const p = playerOf(state, body.uid);
  if (body.reset === true) p.littleMaryLeft = 1;
  if (typeof body.id === 'string') p.nextLittleMary = body.id;
  if ('chip' in body) p.nextLittleMaryChip = body.chip;
  return { value: { ok: true } };
});

registerControl('POST', '/__control/luckyCoin', (body, { state }) => {
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const p = playerOf(state, body.uid);
  if (body.times !== undefined) p.coin.times = Number(body.times) || 0;
  if (body.due === true) p.coin.nextAt = 0;
  return { value: { ok: true } };
});

registerControl('GET', '/__control/lobbyWheels', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const p = playerOf(state, uid);
  const { gold, chip, diamond } = profileOf(state, uid).data;
  return {
    value: {
      wheelSpins: p.wheelSpins,
      littleMarySpins: p.littleMarySpins,
      collects: p.collects,
      picks: p.picks,
      bagCollects: p.bagCollects,
      flashCollects: p.flashCollects,
      bannerCollects: p.bannerCollects,
      coinSeconds: Math.max(0, p.coin.nextAt - now()),
      diamond,
      chip,
      gold,
    },
  };
});
