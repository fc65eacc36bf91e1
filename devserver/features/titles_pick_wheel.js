'use strict';
// The pick, wheel and card bonus titles' machines (seated and spun through slot_machine.js):
//   9401 DaduvoRerozIdar: reels of six cells (floors 0 to 3); every result's first entry has "sp"
//        {"roll_state": the floor reached}, by default the floors 1, 3, 0, 2 in turn. A player's second
//        spin (or one queued {"beans": true}) shows seven beans (symbol 4: reels 1 and 2 at the floor
//        and the top visible cell of reel 3, scored) with "sp" {"scatter_count": 7} and a second entry
//        marking them Symbol_Change (32) with "sp" {"beans_count", "beans_sequence" (tenths of a credit),
//        "beans_real_win", "beans_win"}; the third (or {"bonus": true}) wins the bonus choice (feature 2),
//        whose one step ("clientGameType" "bg", "selectItem" the item or road picked) answers "bg_script"
//        {"result", "win", "remain_id", "remain_win"} for bonus A and "sp" {"path_obj_value", "path_multi",
//        "path_real_win", "path_win", "path_step_1_count", "path_step_2_count", "path_total_count"} for
//        bonus D (per-road lists: the picked road first), with one win; until that step the entry's
//        "lastRoll" brings the player back to the choice ({"randType" "bg", "bgRemainder" 1, "choose" 1,
//        "symbolRecord" {"mg": the winning spin's window and script}}). {"free": n} wins n free games
//        (feature 1), whose spins ("fg", on the free game's reels of twelve cells: floors 0 to 9) carry
//        {"roll_state"}. The machine entry's "lastRoll" after a
//        spin: {"symbolRecord": {"sp": {"rollState"}, "mg": {"symbol": the window row-major}},
//        "allTotalWin"}.
//   9609 RurivovUviv: five reels of three cells; the first entry's "sp" {"first_press_count": 3,
//        "second_press_count": presses}, then one entry per press with its catches ("symbol", 255 none);
//        a player's second spin (or {"presses": n, "bigPrize": true}) has three presses and a big prize
//        (a line of 60 bets on the last press, and features of id 2 with 5 and 3 plays).
//   9402 ZarezudOR: the sample title's reels; a main-game spin queued with {"bonus": n} wins the card
//        bonus (a feature {"id": 2, "times": n}), {"instant": m} the instant prize (feature 255, "sp"
//        {"instant_pays_bet": m}, paid m times the bet with the spin), {"wheel": n} the wheel bonus (feature 2, "game_no" 1, n rounds); a
//        player's second spin wins the wheel bonus of 2 rounds, the third the card bonus of 2 rounds, the
//        fourth 3 free games ({"free": n} queues n), the fifth the instant prize of 5 bets. A free spin ("clientGameType" "fg", on the free-game
//        strips) turns the row-major cells 1, 7 and 13 wild (Wild_Rand); the first of a run adds 2 spins
//        (a feature {"id": 1, "times": 2, "sp": {"scatter_add_times": 2 on the row-major cell 10}}). A feature spin shows the choice symbol
//        (11) on the top row's first three cells. The wheel's steps answer "bg_script" {"inner_result",
//        "outer_result", "outer_obj", "prize_type", "win", "times"}: the first step rolls the lucky number,
//        each later one turns the wheel for a round (a step queued as {"wheelStep":
//        {"inner_result", "outer_result"}} forces them); while it runs the entry's "lastRoll" is
//        {"symbolRecord": {"bg": {"innerResult", "innerFlag": 1}}}. Its steps ("clientGameType" "bg") answer "spinData"
//        {"bg_script": {"bg3": {"digit", "oneround" {"golden_chance_flag", "golden_result",
//        "player_result"}, "result", "rounds", "times", "total_win", "win"}}, "totalWin"}: per round a
//        round step (result 255) and a swap step (the card placed, the golden 9 when the offer of an odd
//        round is taken with "selectType" 1; win = card × bet; "selectItem" is the face-down slot used). While a bonus runs,
//        the entry's "lastRoll" is {"bg_script" of the last step, "symbolRecord": {"bg":
//        {"selectedItemList": the card on each of the 5 board positions, -1 where none, "item": 1 for each
//        of the 5 face-down slots used}}}.
//
// Control paths (tests):
//   POST /__control/titles/pick_wheel {"uid", "gameId", "answers": [{"roll_state", "beans", "bonus",
//        "free"} (9401) | {"presses", "bigPrize"} (9609) | {"bonus"} |
//        {"step": a "bg_script" object or null}]}: the next spins (or bonus steps) of that game; a
//        "step" of null answers a step without "bg_script". {"lastRoll": object or null} replaces the
//        next entry's last roll. The uid "*" queues spins of any player, taken after his own.
//   GET  /__control/titles/pick_wheel?uid=U   {"bonus": the running bonus or null, "steps": served}

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { drawStrips, registerTitleGame } = require('./slot_machine');
const { scriptedPlayControl } = require('./title_window');

const BUNDLES = path.resolve(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles');
const SCHEME_START_ROLL = 64;
const SCHEME_SCORE = 1;
const DEFAULT_FLOORS = [1, 3, 0, 2];

const machines = new Map(); // gameId -> {strips, rows, columns, bets}
const queues = new Map(); // `${uid}/${gameId}` -> [answer]
const lastRolls = new Map(); // `${uid}/${gameId}` -> object
const bonuses = new Map(); // uid -> {rounds, round, phase, total, placed, dealt, bet}
const wheels = new Map(); // uid -> {rounds, left, inner, bet, total}
const CHOICE_SYMBOL = 11;
const WHEEL_GAME_NO = 1;
const WHEEL_DEFAULT_ROUNDS = 2;
const WHEEL_OUTERS = [3, 5, 10];
const served = new Map(); // uid -> [bg_script]
const GOLDEN_CARD = 9;
const CARD_SLOTS = 5; // the face-down row
const BOARD_POSITIONS = 5; // the score board
const WILD_SYMBOL = 10;
const SCHEME_WILD_RAND = 4;
const FREE_WILD_CELLS = [1, 7, 13]; // row-major
const FREE_ADDED = 2; // the spins the first free spin of a run adds, on one cell
const FREE_ADD_CELL = 10; // row-major: the first reel's bottom cell
const freeRuns = new Map(); // uid -> {left, played}
const spins = new Map(); // `${uid}/${gameId}` -> count
const daduvoBonuses = new Map(); // uid -> {bet}: DaduvoRerozIdar's won bonus, until its one step
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => {
    queues.clear();
    lastRolls.clear();
    bonuses.clear();
    wheels.clear();
    freeRuns.clear();
    served.clear();
    spins.clear();
    daduvoBonuses.clear();
  });
}

// A title's machine: its main-game strips, or with `free` its free-game strips.
function machineOf(bundleName, free = false) {
  const cacheKey = free ? `${bundleName}/fg` : bundleName;
  if (machines.has(cacheKey)) return machines.get(cacheKey);
  const bundle = JSON.parse(fs.readFileSync(path.join(BUNDLES, `${bundleName}.bundle`), 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  // a free game of reels of its own (DaduvoRerozIdar's twelve cells) has a machine parameter of its own
  const freeMachine = free ? bundle.assets.find((a) => a.name === 'SlotModule_SlotsMachineParameter_FreeGame') : null;
  const machine = freeMachine ? freeMachine.data || {} : asset('SlotModule_SlotsMachineParameter');
  const ranks = asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || [];
  const numberOf = new Map(ranks.map((r) => [r.Rank, Number(r.KeyString)]));
  const m = {
    strips: ((free && machine._SlotModule_FreeGame_ReelRankInfos) || machine._SlotModule_MainGame_ReelRankInfos || []).map((reel) =>
      reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0),
    ),
    rows: machine._WindowRowCount,
    columns: machine._WindowColumnCount,
    bets: (asset('SlotModule_PayTableParameter')._Bets || []).map((b) => b.SubBet),
  };
  machines.set(cacheKey, m);
  return m;
}

// One draw of the reels: a stop s shows the strip positions s + 1 .. s + rows (row-major window).
function draw(m, sp, features) {
  const { reel, window } = drawStrips(m.strips.slice(0, m.columns), m.rows);
  reel.symbol = window;
  reel.attach = window.map(() => 0);
  // the cells of a feature score, so that the client reads the entry's prizes
  const scheme = window.map(() => SCHEME_START_ROLL);
  for (const f of features) {
    f.pos = [0, 1, 2];
    f.rank = f.pos.map((p) => window[p]);
    for (const p of f.pos) scheme[p] |= SCHEME_SCORE;
  }
  reel.script = [{
    bet_lines: 0, bet_per_line: 0, id: 0, multi: 1, sp,
    scheme,
    symbol: window.slice(),
    prize: { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 }, feature: features },
  }];
  return { reel, window };
}

function key(uid, gameId) {
  return `${uid}/${gameId}`;
}

// The player's own queued answer first, then one queued for any player (uid "*").
function nextAnswer(uid, gameId) {
  for (const who of [uid, '*']) {
    const queue = queues.get(key(who, gameId));
    if (queue && queue.length > 0) return queue.shift();
  }
  return null;
}

function countSpin(uid, gameId) {
  const n = spins.get(key(uid, gameId)) || 0;
  spins.set(key(uid, gameId), n + 1);
  return n;
}

// DaduvoRerozIdar's beans: every visible cell of reels 1 and 2 at the floor and the top visible cell of
// reel 3 (row-major cells), with their prizes in tenths of a credit.
const BEAN = 4;
const BEAN_PRIZES = [5, 12, 3, 8, 6, 4, 10]; // × bet, in tenths of a credit
const BEANS_RATIO = 10;
const SCHEME_SYMBOL_CHANGE = 32;
const BONUS_CHOICE = 2;
const DADUVO_FREE = 1;
const ROAD_STEP_1 = [5, 3, 4];
const ROAD_STEP_2 = [4, 2, 3];
const ROAD_MULTI = [3, 2, 5];
const ROAD_COIN_VALUE = 25;

function visibleRows(m, floor) {
  const n = m.rows;
  return [n - 3 - floor, n - 2 - floor, n - 1 - floor];
}

function beanCells(m, floor) {
  const rows = visibleRows(m, floor);
  const cells = [];
  for (const c of [1, 2]) for (const r of rows) cells.push(r * m.columns + c);
  cells.push(rows[0] * m.columns + 3);
  return cells;
}

// A beans spin: entry 0 shows the beans (scored), entry 1 marks them for the beans game with its prizes.
function beansSpin(m, floor, bet) {
  const { reel } = draw(m, { roll_state: floor }, []);
  const first = reel.script[0];
  const cells = beanCells(m, floor);
  for (const p of cells) {
    reel.symbol[p] = BEAN;
    first.symbol[p] = BEAN;
    first.scheme[p] |= SCHEME_SCORE;
  }
  const sequence = cells.map((_, k) => BEAN_PRIZES[k % BEAN_PRIZES.length] * bet);
  const win = sequence.reduce((a, b) => a + b, 0) / BEANS_RATIO;
  first.sp = { roll_state: floor, scatter_count: cells.length };
  first.scatter_count = [0];
  const second = JSON.parse(JSON.stringify(first));
  second.id = 1;
  second.scheme = first.symbol.map((_, p) => SCHEME_START_ROLL | (cells.includes(p) ? SCHEME_SYMBOL_CHANGE : 0));
  second.sp = {
    roll_state: floor, scatter_count: cells.length, beans_count: cells.length,
    beans_sequence: sequence, beans_real_win: win, beans_win: win,
  };
  reel.script.push(second);
  return { reel, win };
}

// One answer of a bonus game won by the choice: it serves the pick of bonus A and the coin shot of bonus D
// alike ("selectItem" is the item or road picked), with one win: the picked item's, the picked road's.
function daduvoBonusStep(bonus, body) {
  const picked = Number.isInteger(body.selectItem) && body.selectItem >= 0 ? body.selectItem : 0;
  const road = Math.min(2, picked);
  const total = ROAD_STEP_1.map((c, k) => c + ROAD_STEP_2[k]);
  const realWin = total.map((c, k) => c * ROAD_MULTI[k] * bonus.bet);
  const win = realWin[0];
  const others = [0, 2, 3];
  return {
    result: 1 + (picked % 3), win, remain_id: others, remain_win: others.map((id) => id * 4 * bonus.bet), times: 0,
    road,
    sp: {
      path_obj_value: ROAD_COIN_VALUE, path_multi: ROAD_MULTI, path_real_win: realWin, path_win: realWin,
      path_step_1_count: ROAD_STEP_1, path_step_2_count: ROAD_STEP_2, path_total_count: total,
    },
  };
}

registerTitleGame('9401', {
  freeGames: true,
  get bets() { return machineOf('DaduvoRerozIdar').bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const m = machineOf('DaduvoRerozIdar');
    if (ctx.body.clientGameType === 'bg') {
      const bonus = daduvoBonuses.get(uid);
      if (!bonus) return { code: '202.005', message: 'no bonus game runs' };
      const bg = daduvoBonusStep(bonus, ctx.body);
      daduvoBonuses.delete(uid);
      const log = served.get(uid) || [];
      log.push(bg);
      served.set(uid, log);
      lastRolls.delete(key(uid, '9401'));
      return { bg_script: bg, totalWin: bg.win, allTotalWin: bg.win };
    }
    if (ctx.body.clientGameType === 'fg') {
      const run = freeRuns.get(uid);
      const free = machineOf('DaduvoRerozIdar', true);
      const top = free.rows - 3;
      const floor = run ? Math.max(0, top - 1 - (run.played % (top + 1))) : 0;
      const { reel } = draw(free, { roll_state: floor }, []);
      if (run) {
        run.played += 1;
        run.left -= 1;
        if (run.left <= 0) freeRuns.delete(uid);
      }
      return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0 };
    }
    const n = countSpin(uid, '9401');
    const want = nextAnswer(uid, '9401');
    const floor = want && Number.isInteger(want.roll_state) ? want.roll_state : DEFAULT_FLOORS[n % DEFAULT_FLOORS.length];
    // a player's second spin plays the beans game, the third wins the bonus choice
    const beans = want ? want.beans === true : n === 1;
    const choice = want ? want.bonus === true : n === 2;
    const free = want && Number.isInteger(want.free) && want.free > 0 ? want.free : 0;
    let reel;
    let win = 0;
    if (beans) {
      ({ reel, win } = beansSpin(m, floor, bet));
    } else {
      const features = [];
      if (choice) {
        features.push({ id: BONUS_CHOICE, times: 1, win: 0, pos: [], rank: [], game_no: 0 });
        daduvoBonuses.set(uid, { bet, floor });
      } else if (free > 0) {
        features.push({ id: DADUVO_FREE, times: free, win: 0, pos: [], rank: [], game_no: 0 });
        freeRuns.set(uid, { left: free, played: 0 });
      }
      ({ reel } = draw(m, { roll_state: floor }, features));
    }
    lastRolls.set(key(uid, '9401'), { symbolRecord: { sp: { rollState: floor }, mg: { symbol: reel.symbol } }, allTotalWin: win });
    if (choice) daduvoBonuses.get(uid).spin = { symbol: reel.symbol, attach: reel.attach, script: reel.script };
    return { reel, randType: 0, totalWin: win, allTotalWin: win, exp: 0 };
  },
  lastRoll(uid) {
    // a bonus choice won and not yet played brings the player back to the choice: its one step is
    // still to come (nothing of it was paid)
    const bonus = daduvoBonuses.get(uid);
    if (bonus && bonus.spin) {
      return {
        randType: 'bg', fgRemainder: 0, bgRemainder: 1, fgTotalTimes: 0, bgTotalTimes: 1, choose: 1, allTotalWin: 0, bet: bonus.bet,
        symbolRecord: { sp: { rollState: bonus.floor }, mg: bonus.spin },
      };
    }
    return lastRolls.get(key(uid, '9401'));
  },
});

// RurivovUviv's spins: the base entry carries the stages' press counts; a spin with presses adds one
// entry per press, each with the cells where a fish is caught ("symbol", 255 where none; a cell caught
// before keeps its fish); the last press entry of a big prize pays a line of 60 bets and two features
// of id 2 (5 and 3 plays).
const NO_FISH = 255;
const PRESS_CATCHES = [[0], [0, 6], [0, 6, 12]]; // row-major cells caught by each press
const FISH = 7;
const BIG_PRIZE_BETS = 60;

function rurivovSpin(m, bet, presses, bigPrize) {
  const { reel } = draw(m, { first_press_count: 3, second_press_count: presses }, []);
  let win = 0;
  for (let k = 0; k < presses; k += 1) {
    const caught = PRESS_CATCHES[Math.min(k, PRESS_CATCHES.length - 1)];
    const symbol = reel.symbol.map((_, p) => (caught.includes(p) ? FISH : NO_FISH));
    const scheme = symbol.map(() => SCHEME_START_ROLL);
    const line = [];
    const feature = [];
    if (bigPrize && k === presses - 1) {
      const pos = [0, 1, 2, 3, 4];
      pos.forEach((p) => { symbol[p] = FISH; scheme[p] |= SCHEME_SCORE; });
      const lineWin = BIG_PRIZE_BETS * bet;
      win += lineWin;
      line.push({ number: 0, win: lineWin, symbol: FISH, pos, rank: pos.map(() => FISH) });
      feature.push({ id: 2, times: 5, win: 0, pos: [], rank: [], game_no: 0 }, { id: 2, times: 3, win: 0, pos: [], rank: [], game_no: 0 });
    }
    reel.script.push({
      bet_lines: 0, bet_per_line: 0, id: k + 1, multi: 1, sp: {}, scheme, symbol,
      prize: { line, all_plate: { win: 0, pos: [], rank: [], type: 0 }, feature },
    });
  }
  return { reel, win };
}

registerTitleGame('9609', {
  get bets() { return machineOf('RurivovUviv').bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const n = countSpin(uid, '9609');
    const want = nextAnswer(uid, '9609');
    // by default a player's second spin has three presses and a big prize
    const presses = want && Number.isInteger(want.presses) ? want.presses : n === 1 ? 3 : 0;
    const bigPrize = want ? want.bigPrize === true : n === 1;
    const { reel, win } = rurivovSpin(machineOf('RurivovUviv'), bet, presses, bigPrize);
    return { reel, randType: 0, totalWin: win, allTotalWin: win, exp: 0 };
  },
  lastRoll() { return undefined; },
});

// One step of the running card bonus: a round step deals, the swap step places the card and pays.
function cardStep(bonus, body) {
  const round = bonus.round;
  const player = (round * 3) % 10;
  const oneround = { golden_chance_flag: round % 2, golden_result: GOLDEN_CARD, player_result: player };
  if (bonus.phase === 'round') {
    bonus.phase = 'swap';
    bonus.dealt.push(player);
    return { digit: round, oneround, result: 255, rounds: bonus.rounds, times: bonus.rounds - round + 1, total_win: bonus.total, win: 0 };
  }
  // the swap: an offered golden card taken ("selectType" 1) is placed instead of the dealt one; the slot
  // taken ("selectItem") is used
  const card = oneround.golden_chance_flag === 1 && body.selectType === 1 ? GOLDEN_CARD : player;
  const slot = Number.isInteger(body.selectItem) && body.selectItem >= 0 && body.selectItem < CARD_SLOTS
    ? body.selectItem : bonus.slots.indexOf(0);
  if (slot >= 0) bonus.slots[slot] = 1;
  const win = card * bonus.bet;
  bonus.total += win;
  bonus.placed.push(card);
  bonus.phase = 'round';
  bonus.round += 1;
  return { digit: round, oneround, result: card, rounds: bonus.rounds, times: bonus.rounds - round, total_win: bonus.total, win };
}

registerTitleGame('9402', {
  freeGames: true,
  get bets() { return machineOf('ZarezudOR').bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const want = nextAnswer(uid, '9402');
    if (ctx.body.clientGameType === 'bg') {
      const bonus = bonuses.get(uid);
      if (want && 'step' in want) {
        if (want.step === null) return { totalWin: 0 };
        return { bg_script: want.step, totalWin: 0 };
      }
      const wheel = wheels.get(uid);
      if (!bonus && wheel) return wheelStep(uid, wheel, want);
      if (!bonus) return { code: '202.005', message: 'no bonus game runs' };
      const bg3 = cardStep(bonus, ctx.body);
      const bgScript = { bg3 };
      const log = served.get(uid) || [];
      log.push(bgScript);
      served.set(uid, log);
      if (bg3.times <= 0) {
        bonuses.delete(uid);
        lastRolls.delete(key(uid, '9402'));
      } else {
        lastRolls.set(key(uid, '9402'), {
          bg_script: bgScript,
          symbolRecord: { bg: { selectedItemList: boardOf(bonus.placed), item: bonus.slots.slice() } },
        });
      }
      return { bg_script: bgScript, totalWin: bg3.win, allTotalWin: bonus.total };
    }
    if (ctx.body.clientGameType === 'fg') return freeSpin(uid, freeRuns.get(uid));
    const features = [];
    let instantWin = 0;
    const n = countSpin(uid, '9402');
    // a player's third spin wins the card bonus of 2 rounds, the fourth 3 free games
    const cardRounds = want ? want.bonus : n === 2 ? 2 : 0;
    const freeGames = want ? want.free : n === 3 ? 3 : 0;
    // the fifth the instant prize of 5 bets
    const instant = want ? want.instant : n === 4 ? 5 : 0;
    if (Number.isInteger(cardRounds) && cardRounds > 0) {
      features.push({ id: 2, times: cardRounds, win: 0, pos: [], rank: [], game_no: 0 });
      bonuses.set(uid, { rounds: cardRounds, round: 1, phase: 'round', total: 0, placed: [], dealt: [], slots: new Array(CARD_SLOTS).fill(0), bet });
    } else if (Number.isInteger(freeGames) && freeGames > 0) {
      features.push({ id: 1, times: freeGames, win: 0, pos: [], rank: [], game_no: 0 });
      freeRuns.set(uid, { left: freeGames, played: 0 });
    } else if (Number.isInteger(instant) && instant > 0) {
      features.push({ id: 255, times: 0, win: 0, pos: [], rank: [], game_no: 0, sp: { instant_pays_bet: instant } });
      // the instant prize that the client adds to the spin's score: paid once, with the spin
      instantWin = instant * bet;
    } else if ((want && Number.isInteger(want.wheel) && want.wheel > 0) || (!want && n === 1)) {
      const rounds = want && want.wheel ? want.wheel : WHEEL_DEFAULT_ROUNDS;
      features.push({ id: 2, times: rounds, win: 0, pos: [], rank: [], game_no: WHEEL_GAME_NO });
      wheels.set(uid, { rounds, left: rounds, inner: null, bet, total: 0 });
    }
    const { reel } = draw(machineOf('ZarezudOR'), {}, features);
    // a feature is picked on the choice symbols of the window's top row, three reels
    if (features.length > 0) showChoiceSymbols(reel, machineOf('ZarezudOR'));
    return { reel, randType: 0, totalWin: 0, allTotalWin: instantWin, exp: 0, featureWin: instantWin };
  },
  lastRoll(uid) { return lastRolls.get(key(uid, '9402')); },
});

// The score board as the last roll holds it: the card on each position, -1 for those not filled.
function boardOf(placed) {
  return Array.from({ length: BOARD_POSITIONS }, (_, k) => (k < placed.length ? placed[k] : -1));
}

// A free spin: the wild on a few cells (Wild_Rand); the first spin of a run adds FREE_ADDED spins
// ("scatter_add_times" row-major, a feature {"id": 1}).
function freeSpin(uid, run) {
  const m = machineOf('ZarezudOR', true);
  const features = [];
  if (run && run.played === 0) {
    const addTimes = new Array(m.rows * m.columns).fill(0);
    addTimes[FREE_ADD_CELL] = FREE_ADDED;
    features.push({ id: 1, times: FREE_ADDED, win: 0, pos: [], rank: [], game_no: 0, sp: { scatter_add_times: addTimes } });
    run.left += FREE_ADDED;
  }
  const { reel } = draw(m, {}, []);
  const entry = reel.script[0];
  for (const p of FREE_WILD_CELLS) {
    reel.symbol[p] = WILD_SYMBOL;
    entry.symbol[p] = WILD_SYMBOL;
    entry.scheme[p] |= SCHEME_WILD_RAND;
  }
  entry.prize.feature = features;
  if (run) {
    run.played += 1;
    run.left -= 1;
    if (run.left <= 0) freeRuns.delete(uid);
  }
  return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0 };
}

// The choice symbol (ScatterA) on the first three cells of the window's top row: those reels stop one
// before a strip position of the symbol.
function showChoiceSymbols(reel, m) {
  for (let c = 0; c < 3 && c < m.columns; c += 1) {
    const strip = m.strips[c];
    const at = strip.indexOf(CHOICE_SYMBOL);
    if (at < 0) continue;
    const stop = (at - 1 + strip.length) % strip.length;
    reel.stop_pos[c] = stop;
    reel.symbol_top[c] = strip[stop];
    reel.symbol_bot[c] = strip[(stop + m.rows + 1) % strip.length];
    for (let r = 0; r < m.rows; r += 1) {
      const v = strip[(stop + 1 + r) % strip.length];
      reel.symbol[r * m.columns + c] = v;
      reel.script[0].symbol[r * m.columns + c] = v;
    }
  }
  reel.script[0].prize.feature.forEach((f) => {
    f.rank = f.pos.map((p) => reel.symbol[p]);
  });
}

// One step of the wheel bonus: the first rolls the lucky number (three equal numbers pay the inner prize,
// bet × 10), each later one turns the outer wheel once; a result equal to inner numbers pays bet × their count (10, the wild,
// pays as all three).
function wheelStep(uid, wheel, want) {
  const forced = want && typeof want.wheelStep === 'object' && want.wheelStep !== null ? want.wheelStep : {};
  const first = wheel.inner === null;
  if (first) wheel.inner = Array.isArray(forced.inner_result) ? forced.inner_result : [3, 3, 7];
  const inner = wheel.inner;
  if (first) {
    // the lucky number's own step: three equal numbers pay the inner prize; no round is counted
    const innerWin = inner.every((v) => v === inner[0]) ? wheel.bet * 10 : 0;
    wheel.total += innerWin;
    const bgScript = { inner_result: inner, outer_result: 0, outer_obj: 0, prize_type: innerWin > 0 ? 1 : 0, win: innerWin, times: wheel.left };
    const log = served.get(uid) || [];
    log.push(bgScript);
    served.set(uid, log);
    lastRolls.set(key(uid, '9402'), { symbolRecord: { bg: { innerResult: inner, innerFlag: 1 } } });
    return { bg_script: bgScript, totalWin: innerWin, allTotalWin: wheel.total };
  }
  const step = wheel.rounds - wheel.left;
  const outer = Number.isInteger(forced.outer_result) ? forced.outer_result : WHEEL_OUTERS[step % WHEEL_OUTERS.length];
  const same = outer === 10 ? 3 : inner.filter((v) => v === outer).length;
  const win = same * wheel.bet;
  const prizeType = outer === 10 ? 3 : same > 0 ? 2 : 0;
  wheel.left -= 1;
  wheel.total += win;
  const bgScript = { inner_result: inner, outer_result: outer, outer_obj: 0, prize_type: prizeType, win, times: wheel.left };
  const log = served.get(uid) || [];
  log.push(bgScript);
  served.set(uid, log);
  if (wheel.left <= 0) {
    wheels.delete(uid);
    lastRolls.delete(key(uid, '9402'));
  } else {
    lastRolls.set(key(uid, '9402'), { symbolRecord: { bg: { innerResult: inner, innerFlag: 1 } } });
  }
  return { bg_script: bgScript, totalWin: win, allTotalWin: wheel.total };
}

const scriptedPlay = scriptedPlayControl(['9401', '9402', '9609'], { queues, lastRolls, key });
registerControl('POST', '/__control/titles/pick_wheel', (body, { state }) => {
  remember(state);
  return scriptedPlay(body);
});

registerControl('GET', '/__control/titles/pick_wheel', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  return { value: { bonus: bonuses.get(uid) || null, wheel: wheels.get(uid) || null, steps: served.get(uid) || [] } };
});

// The reel draw of these titles, for the pick-bonus titles' machines (titles_pick_bonus.js).
module.exports = { machineOf, draw };
