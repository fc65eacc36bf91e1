'use strict';
// The pick, wheel and card bonus titles' machines (seated and spun through slot_machine.js):
//   9401 DaduvoRerozIdar: reels of six cells (floors 0 to 3); every result's first entry has "sp"
//        {"roll_state": the floor reached}, by default the floors 1, 3, 0, 2 in turn. The machine entry's
//        "lastRoll" after a spin: {"symbolRecord": {"sp": {"rollState"}, "mg": {"symbol": the window
//        row-major}}, "allTotalWin"}.
//   9402 ZarezudOR: the sample title's reels; a main-game spin queued with {"bonus": n} wins the card
//        bonus (a feature {"id": 2, "times": n}), {"instant": m} the instant prize (feature 255, "sp"
//        {"instant_pays_bet": m}), {"wheel": n} the wheel bonus (feature 2, "game_no" 1, n rounds); a
//        player's second spin wins the wheel bonus of 2 rounds, the third the card bonus of 2 rounds, the
//        fourth 3 free games ({"free": n} queues n). A free spin ("clientGameType" "fg", on the free-game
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
//   POST /__control/titles/pick_wheel {"uid", "gameId", "answers": [{"roll_state"} | {"bonus"} |
//        {"step": a "bg_script" object or null}]}: the next spins (or bonus steps) of that game; a
//        "step" of null answers a step without "bg_script". {"lastRoll": object or null} replaces the
//        next entry's last roll.
//   GET  /__control/titles/pick_wheel?uid=U   {"bonus": the running bonus or null, "steps": served}

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');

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
  });
}

// A title's machine: its main-game strips, or with `free` its free-game strips.
function machineOf(bundleName, free = false) {
  const cacheKey = free ? `${bundleName}/fg` : bundleName;
  if (machines.has(cacheKey)) return machines.get(cacheKey);
  const bundle = JSON.parse(fs.readFileSync(path.join(BUNDLES, `${bundleName}.bundle`), 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  const machine = asset('SlotModule_SlotsMachineParameter');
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
  const window = new Array(m.rows * m.columns);
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  for (let c = 0; c < m.columns; c += 1) {
    const strip = m.strips[c];
    const stop = Math.floor(Math.random() * strip.length);
    reel.start_pos.push(Math.floor(Math.random() * strip.length));
    reel.stop_pos.push(stop);
    reel.index.push(c);
    reel.mode.push(0);
    reel.reel_length.push(strip.length);
    reel.symbol_top.push(strip[stop % strip.length]);
    reel.symbol_bot.push(strip[(stop + m.rows + 1) % strip.length]);
    for (let r = 0; r < m.rows; r += 1) window[r * m.columns + c] = strip[(stop + 1 + r) % strip.length];
  }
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

function nextAnswer(uid, gameId) {
  const queue = queues.get(key(uid, gameId));
  return queue && queue.length > 0 ? queue.shift() : null;
}

function countSpin(uid, gameId) {
  const n = spins.get(key(uid, gameId)) || 0;
  spins.set(key(uid, gameId), n + 1);
  return n;
}

registerTitleGame('9401', {
  get bets() { return machineOf('DaduvoRerozIdar').bets; },
  play(ctx) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const n = countSpin(uid, '9401');
    const want = nextAnswer(uid, '9401') || {};
    const floor = Number.isInteger(want.roll_state) ? want.roll_state : DEFAULT_FLOORS[n % DEFAULT_FLOORS.length];
    const { reel, window } = draw(machineOf('DaduvoRerozIdar'), { roll_state: floor }, []);
    lastRolls.set(key(uid, '9401'), { symbolRecord: { sp: { rollState: floor }, mg: { symbol: window } }, allTotalWin: 0 });
    return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0 };
  },
  lastRoll(uid) { return lastRolls.get(key(uid, '9401')); },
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
    const n = countSpin(uid, '9402');
    // a player's third spin wins the card bonus of 2 rounds, the fourth 3 free games
    const cardRounds = want ? want.bonus : n === 2 ? 2 : 0;
    const freeGames = want ? want.free : n === 3 ? 3 : 0;
    if (Number.isInteger(cardRounds) && cardRounds > 0) {
      features.push({ id: 2, times: cardRounds, win: 0, pos: [], rank: [], game_no: 0 });
      bonuses.set(uid, { rounds: cardRounds, round: 1, phase: 'round', total: 0, placed: [], dealt: [], slots: new Array(CARD_SLOTS).fill(0), bet });
    } else if (Number.isInteger(freeGames) && freeGames > 0) {
      features.push({ id: 1, times: freeGames, win: 0, pos: [], rank: [], game_no: 0 });
      freeRuns.set(uid, { left: freeGames, played: 0 });
    } else if (want && Number.isInteger(want.instant) && want.instant > 0) {
      features.push({ id: 255, times: 0, win: 0, pos: [], rank: [], game_no: 0, sp: { instant_pays_bet: want.instant } });
    } else if ((want && Number.isInteger(want.wheel) && want.wheel > 0) || (!want && n === 1)) {
      const rounds = want && want.wheel ? want.wheel : WHEEL_DEFAULT_ROUNDS;
      features.push({ id: 2, times: rounds, win: 0, pos: [], rank: [], game_no: WHEEL_GAME_NO });
      wheels.set(uid, { rounds, left: rounds, inner: null, bet, total: 0 });
    }
    const { reel } = draw(machineOf('ZarezudOR'), {}, features);
    // a feature is picked on the choice symbols of the window's top row, three reels
    if (features.length > 0) showChoiceSymbols(reel, machineOf('ZarezudOR'));
    return { reel, randType: 0, totalWin: 0, allTotalWin: 0, exp: 0 };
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

registerControl('POST', '/__control/titles/pick_wheel', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const gameId = String(body.gameId);
  if (gameId !== '9401' && gameId !== '9402') return { status: 400, value: { ok: false, error: 'gameId must be 9401 or 9402' } };
  if (body.answers !== undefined) {
    if (!Array.isArray(body.answers)) return { status: 400, value: { ok: false, error: 'answers must be a list' } };
    const queue = queues.get(key(body.uid, gameId)) || [];
    queue.push(...body.answers.filter((a) => a !== null && typeof a === 'object'));
    queues.set(key(body.uid, gameId), queue);
  }
  if (body.lastRoll !== undefined) {
    if (body.lastRoll === null) lastRolls.delete(key(body.uid, gameId));
    else lastRolls.set(key(body.uid, gameId), body.lastRoll);
  }
  return { value: { ok: true } };
});

registerControl('GET', '/__control/titles/pick_wheel', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  return { value: { bonus: bonuses.get(uid) || null, wheel: wheels.get(uid) || null, steps: served.get(uid) || [] } };
});
