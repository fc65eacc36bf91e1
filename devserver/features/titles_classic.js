'use strict';
// The classic titles' machines (seated and spun through slot_machine.js's registerTitleGame), both on the
// sample machine's strips and bets; each spin's "spinData" is the engine format the client's slot core
// reads, with the classic keys the client's classic layer reads beside it:
//   1004 Rovuzizi, a line machine: the sample's line wins ("prize" "line") plus, with two or more scatters
//        (key 11) in the window, "prize" "scatter" [{"symbol", "win" (bet × count), "pos" row-major}].
//   1001 Classic1001, an all-ways machine that gives wild reels: no line wins; "prize" "ways" [{"symbol",
//        "count" (columns from the left), "multiple" (ways), "win" (per way), "pos" row-major}] and the
//        scatters as above, both on the window after the wild feature; a spin that gives wild reels has
//        "give_wild" (their columns), "wild_pos_in_row" (one row per wild column position, -1 for none)
//        and "final_symbol" (the window with those columns wild, row-major).
// "totalWin" is the sum of the spin's prizes. A player's first spin of each game wins a line (1004) or a
// ways win (1001) and a scatter, and on 1001 gives the wild reels of columns 1 and 3.
// A player's second 1004 spin wins a line and the wheel: "prize" "feature" [{"id": 2, "times": 3, "scene"}]
// and the bonus object "bg" {"gameNo", "times", "bgWin", "data"} of its three rounds, one row per lamp stop:
// {"curLamp" (the lamp's key: "3", "5", "7" pay 2, 5, 10 times the bet, "L" hands the row to the small
// slot), "lampPrize" and "rollPrize" {"multi", "win"}, "win"}. The small slot shows "rollPrize" "multi" as
// spins of 20, 10 or 5 times the bet. "bgWin" is added to the balance with the spin.
// 1002 VadavIrav, a line machine like 1004: a player's second spin wins a line and the pick bonus:
// "prize" "feature" [{"id": 2, "times": 1, "scene": "VadavIrav_BonusGame"}] and "bg" {"gameNo" 3, "bgWin",
// "data" [{"win"} per round, the last the exit round with "showTimes" (the rounds of the items not
// picked)]}; "bgWin" is added to the balance with the spin.
// 1009 Classic1009, a line machine like 1004 whose second spin wins VadovAdizi's lamp-and-roll wheel:
// "prize" "feature" [{"id": 2, "times": 3, "scene": "Classic1009_BonusGame"}] and "bg" {"gameNo" 0, "times",
// "bgWin", "data"}, one row per round {"win", "result": {"curLamp" ("3", "5", "7" pay 2, 5, 10 times the
// bet, "W" the all-wild lamp pays nothing itself), "curRoll" (the three small-slot cells; the first pays
// 1, 2 or 5 times the bet for "3", "5", "7"), "lampPrize" (a list of {"result", "type", "data", "rate",
// "win"}: the lamp's prize, or on an all-wild lamp the prize of each free wheel spin: the free lamp's
// value (2, 5, 10) times the small slot's cells of its key times the bet), "rollPrize" (one such object),
// "curLampWild" (the free wheel spins' lamps, [] when none)}}; "win" is the round's whole prize. A
// player's third 1001 spin wins the 1001 wheel (scene "Classic1001_BonusGame"), rows {"curLamp" ("L" the
// lucky lamp), "curRoll", "lampPrize" and "rollPrize" {"result", "type", "data", "multi", "win"}, "win"}.
// The wheel's bonus choice "game.spin" {"gameId", "useBet" (the bet room as text), "select"} answers the
// player's pending wheel of that game: {"bg" (the bonus object the spin carried, null when none is
// pending), "achievement" [], "totalWin" (its "bgWin", 0 when none), "luckyTime" {"goal", "lvPoint",
// "ticket"}}; the wheel stays pending until the player's next spin of the game.
// A player's third 1002 spin wins the click-select bonus: "prize" "feature" [{"id": 2, "times": 1, "scene":
// "VadovAdizi_ClickSelect"}]; its fourth (which also wins a line) the lane bonus (scene "VarurIzoru_Lanes"). The bonus scene's choice
// "game.spin" {"gameId": "1002", "useBet", "select" (the position or lane picked)} answers it once: "bg"
// {"gameNo" 1, "bgWin", "data": one entry per pick {"win", "result": {"result" (item key: "0" and "1"
// pay 3 and 5 times the bet, "2" is the jackpot item (50 line bets), "3" the exit), "win", "endWin", "showTimes",
// "jpWin", "jpScore"}}} or {"gameNo" 2, "bgWin", "data": [{"win", "result": {"multi", "prize", "path"
// (three lanes, the chosen first, ten blocks of opened cells each), "worth" (a cell's value x 100),
// "win"}}]}, with "totalWin" its "bgWin", which is added to the balance then.
// A player's fifth 1002 spin wins ten free games: "prize" "feature" [{"id": 1, "symbol": 11, "times": 10}].
// The free games are the player's next spins with "clientGameType" "fg" (nothing debited; a free game
// asked for with none left is refused with "400"); each wins a line, and the third of
// a run wins five free games more ({"id": 1, "symbol": 11, "times": 5}).
// A player's sixth 1002 spin shows five jackpot symbols on the top row, "prize" "jackpot" {"symbol": 10,
// "win" (1000 line bets), "pos"}, credited with the spin (in its "totalWin"); its seventh three, whose
// "win" (100 line bets) is no jackpot and is not credited.
// A player's eighth 1002 spin changes the faces of its middle row's first three cells into symbol 1 in a
// second pass: "change_face" {"pos" (row-major), "item", "hint": true}; the changed window pays nothing
// more.
// A player's ninth 1002 spin carries pairs: "boy_girl" [1, 12, 4], the row-major cells of their left
// symbols (the right one is the cell beside it on the next reel; the last has none in the window).
// A player's tenth 1002 spin gives a symbol in a second pass: "give_symbol" {"symbol" (the first plain
// symbol of the window, keys 1 to 9), "ranks" (the window after it is given, row-major: the middle row all
// that symbol, its other cells of it turned into the next symbol)}; the given window's middle line pays its
// five (20 line bets), which "totalWin" holds beside the spin's own wins.
// Control path (tests): POST /__control/titles/classic {"uid", "gameId", "spins" (the main-game spins the
// player has played, so that the next is spin spins + 1), "failFree" (the player's next free games that
// fail with "202.010" before they are played), "pick" {"win" (the prize rounds, each an amount), "bgWin"}
// (the player's next 1002 pick: those rounds, then the exit round, and that "bgWin", which need not be
// their sum)}.
// The information panel's board "game.board" {"gameId", "useBet" (the bet room, 0-5)} answers (top-level
// members) the game's lists of that room: "mega" (biggest wins) and "jp" (jackpot wins), rows {"time" (Unix
// seconds as text), "mxid", "nickname", "pic", "score", "style" ("0" big win, "1" jackpot), "totalBet" (-1
// when unknown)}; room r's scores are r + 1 times room 0's.

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { playSample, registerTitleGame, sampleMachine } = require('./slot_machine');
const { profileOf } = require('./profile');

const ROVUZIZI = '1004';
const CLASSIC_1001 = '1001';
const VADAVIRAV = '1002';
const CLASSIC_1009 = '1009';
const SCATTER = 11;
const WILD = 10;
const WAYS_MULTIPLIERS = { 3: 2, 4: 5, 5: 20 }; // bet per way times this, by the columns of the win
const FIRST_WILD_COLUMNS = [1, 3];
const MAX_TRIES = 5000;

const spins = new Map(); // `${uid}/${gameId}` -> spins played
const pendingWheels = new Map(); // `${uid}/${gameId}` -> the bonus object of the last spin, while pending
const pendingPicks = new Map(); // `${uid}/1002` -> {kind: 'click' | 'lanes', bet}: a pick bonus to answer
const freeRuns = new Map(); // `${uid}/1002` -> {left, played}: the player's free games
const failingFree = new Map(); // `${uid}/1002` -> free games still to fail
const scriptedPicks = new Map(); // `${uid}/1002` -> {win, bgWin}: the next pick's rounds, set by a test
const FREE_GAMES = 10;
const CHANGED_FACE = 1;
const FREE_RETRIGGER = 5;
const FREE_RETRIGGER_SPIN = 2;
const CLICK_SCENE = 'VadovAdizi_ClickSelect';
const GIVE_FIVE = 20; // the given middle line's five, in line bets
const LANES_SCENE = 'VarurIzoru_Lanes';
let resetRegistered = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => {
    spins.clear();
    pendingWheels.clear();
    pendingPicks.clear();
    freeRuns.clear();
    failingFree.clear();
    scriptedPicks.clear();
  });
}

function scatterWins(window, bet) {
  const pos = [];
  window.forEach((s, p) => {
    if (s === SCATTER) pos.push(p);
  });
  return pos.length >= 2 ? [{ symbol: SCATTER, win: bet * pos.length, pos }] : [];
}

// The all-ways wins of a row-major window: a symbol (or the wild) in each column from the left.
function waysWins(window, bet) {
  const { rows, columns } = sampleMachine();
  const perWay = bet / 10;
  const wins = [];
  for (let symbol = 1; symbol < WILD; symbol += 1) {
    let count = 0;
    let ways = 1;
    const pos = [];
    for (let c = 0; c < columns; c += 1) {
      const cells = [];
      for (let r = 0; r < rows; r += 1) {
        const s = window[r * columns + c];
        if (s === symbol || s === WILD) cells.push(r * columns + c);
      }
      if (cells.length === 0) break;
      count += 1;
      ways *= cells.length;
      pos.push(...cells);
    }
    if (WAYS_MULTIPLIERS[count] && pos.some((p) => window[p] === symbol))
      wins.push({ symbol, count, multiple: ways, win: perWay * WAYS_MULTIPLIERS[count], pos });
  }
  return wins;
}

function withWildColumns(window, columns) {
  const { columns: width } = sampleMachine();
  return window.map((s, p) => (columns.includes(p % width) ? WILD : s));
}

// `first`: the top line and a scatter; `win`: any line.
function playRovuzizi(first, bet, win = false) {
  let spinData = playSample(bet, first ? { line: 0 } : { win });
  for (let tries = 1; first && tries < MAX_TRIES && scatterWins(spinData.reel.symbol, bet).length === 0; tries += 1)
    spinData = playSample(bet, { line: 0 });
  const scatter = scatterWins(spinData.reel.symbol, bet);
  const entry = spinData.reel.script[0];
  entry.prize.scatter = scatter;
  const total = entry.prize.line.reduce((sum, w) => sum + w.win, 0) + scatter.reduce((sum, w) => sum + w.win, 0);
  spinData.totalWin = total;
  spinData.allTotalWin = total;
  return spinData;
}

// The wheel rounds of a 1004 spin: a lamp of 5, the lucky lamp whose small slot shows 15, a lamp of 10.
function rovuziziWheel(bet) {
  const row = (curLamp, lampMulti, rollMulti) => ({
    curLamp,
    lampPrize: { multi: lampMulti, win: lampMulti * bet },
    rollPrize: { multi: rollMulti, win: rollMulti * bet },
    win: (lampMulti + rollMulti) * bet,
  });
  const data = [row('5', 5, 0), row('L', 0, 15), row('7', 10, 0)];
  return { gameNo: 0, times: data.length, bgWin: data.reduce((sum, r) => sum + r.win, 0), data };
}

// The lamps' and small-slot cells' values, by key.
const WHEEL_LAMP = { 3: 2, 5: 5, 7: 10 };
const WHEEL_ROLL = { 3: 1, 5: 2, 7: 5 };

function wheelPrize(key, multi, bet, rateKey) {
  return { result: key, type: '0', data: 0, [rateKey]: multi, win: multi * bet };
}

// The wheel rounds of a 1009 spin: a lamp of 5, the all-wild lamp whose three free spins run to 7, 3 and
// 7 (the small slot showing 7, 7, 3 pays 20, 2 and 20 times the bet), a lamp of 10.
function classic1009Wheel(bet) {
  const row = (curLamp, curRoll, curLampWild) => {
    const rollMulti = WHEEL_ROLL[curRoll[0]];
    const lamps = curLampWild.length > 0
      ? curLampWild.map((k) => wheelPrize(k, WHEEL_LAMP[k] * curRoll.filter((c) => c === k).length, bet, 'rate'))
      : [wheelPrize(curLamp, WHEEL_LAMP[curLamp] || 0, bet, 'rate')];
    const lampWin = lamps.reduce((sum, l) => sum + l.win, 0);
    return {
      win: lampWin + rollMulti * bet,
      result: { curLamp, curRoll, lampPrize: lamps, rollPrize: wheelPrize(curRoll[0], rollMulti, bet, 'rate'), curLampWild },
    };
  };
  const data = [row('5', ['3', '5', '7'], []), row('W', ['7', '7', '3'], ['7', '3', '7']), row('7', ['5', '3', '3'], [])];
  return { gameNo: 0, times: data.length, bgWin: data.reduce((sum, r) => sum + r.win, 0), data };
}

// The wheel rounds of a 1001 spin: a lamp of 10, the lucky lamp, a lamp of 2, each with its small slot.
function classic1001Wheel(bet) {
  const row = (curLamp, curRoll) => {
    const lampPrize = wheelPrize(curLamp, WHEEL_LAMP[curLamp] || 0, bet, 'multi');
    const rollPrize = wheelPrize(curRoll[0], WHEEL_ROLL[curRoll[0]], bet, 'multi');
    return { curLamp, curRoll, lampPrize, rollPrize, win: lampPrize.win + rollPrize.win };
  };
  const data = [row('7', ['5', '3', '3']), row('L', ['7', '5', '3']), row('3', ['3', '7', '7'])];
  return { gameNo: 0, times: data.length, bgWin: data.reduce((sum, r) => sum + r.win, 0), data };
}

const WHEELS = {
  [ROVUZIZI]: { scene: 'Rovuzizi_BonusGame', rows: rovuziziWheel },
  [CLASSIC_1009]: { scene: 'Classic1009_BonusGame', rows: classic1009Wheel },
  [CLASSIC_1001]: { scene: 'Classic1001_BonusGame', rows: classic1001Wheel },
};

function withWheel(spinData, bet, gameId = ROVUZIZI) {
  const wheel = WHEELS[gameId];
  spinData.reel.script[0].prize.feature = [{ id: 2, symbol: SCATTER, times: 3, win: 0, scene: wheel.scene, pos: [], rank: [] }];
  spinData.bg = wheel.rows(bet);
  return spinData;
}

function play1001(first, bet) {
  const wilds = first ? FIRST_WILD_COLUMNS : [];
  let spinData;
  let final;
  for (let tries = 0; tries < MAX_TRIES; tries += 1) {
    spinData = playSample(bet, {});
    final = withWildColumns(spinData.reel.symbol, wilds);
    if (!first || (scatterWins(final, bet).length > 0 && waysWins(final, bet).length > 0)) break;
  }
  const ways = waysWins(final, bet);
  const scatter = scatterWins(final, bet);
  // the slot core pays no line here: the wins are the classic layer's
  for (const entry of spinData.reel.script) {
    entry.prize.line = [];
    entry.scheme = entry.scheme.map((s) => s & ~1);
    entry.prize.ways = ways;
    entry.prize.scatter = scatter;
  }
  const total = ways.reduce((sum, w) => sum + w.win * w.multiple, 0) + scatter.reduce((sum, w) => sum + w.win, 0);
  spinData.totalWin = total;
  spinData.allTotalWin = total;
  if (wilds.length > 0) {
    spinData.give_wild = wilds.slice();
    spinData.wild_pos_in_row = [1, -1, 1];
    spinData.final_symbol = final;
  }
  return spinData;
}

// The pick bonus of a 1002 spin: three rounds paying 2, 5 and 10 times the line bet, then the exit round;
// the items not picked would have given 2 and 4 rounds ("showTimes" of the last row).
function vadavIravPick(bet) {
  const lineBet = Math.floor(bet / sampleMachine().lines.length);
  const win = [2, 5, 10, 0].map((m) => m * lineBet);
  const data = win.map((w, k) => (k === win.length - 1 ? { win: w, showTimes: [2, 4] } : { win: w }));
  return { gameNo: 3, bgWin: win.reduce((sum, w) => sum + w, 0), data };
}

function withPick(spinData, bet, key) {
  spinData.reel.script[0].prize.feature = [{ id: 2, symbol: SCATTER, times: 1, win: 0, scene: 'VadavIrav_BonusGame', pos: [], rank: [] }];
  const scripted = scriptedPicks.get(key);
  scriptedPicks.delete(key);
  spinData.bg = scripted
    ? { gameNo: 3, bgWin: scripted.bgWin, data: [...scripted.win.map((w) => ({ win: w })), { win: 0, showTimes: [2, 4] }] }
    : vadavIravPick(bet);
  return spinData;
}

// The picks of a click-select bonus: two prizes, the jackpot item, the exit.
function clickSelectBonus(bet) {
  const lineBet = Math.floor(bet / sampleMachine().lines.length);
  const picks = [
    { result: 0, win: 3 * bet },
    { result: 1, win: 5 * bet },
    { result: 2, win: 0, jpWin: 50 * lineBet, jpScore: 500 * lineBet },
    { result: 3, win: 0 },
  ];
  const data = picks.map((p) => ({
    win: p.win,
    result: { result: p.result, win: p.win, endWin: 0, showTimes: 0, jpWin: p.jpWin || 0, jpScore: p.jpScore || 0 },
  }));
  return { gameNo: 1, times: data.length, bgWin: picks.reduce((sum, p) => sum + p.win + (p.jpWin || 0), 0), data };
}

// The lanes of a lane bonus: the chosen lane opens 35 cells in its first four blocks, at multiplier 2.
function lanesBonus(bet) {
  const lineBet = Math.floor(bet / sampleMachine().lines.length);
  const worth = lineBet;
  const path = [[10, 10, 10, 5, 0, 0, 0, 0, 0, 0], [1, 1, 1, 1, 0, 0, 0, 0, 0, 0], [2, 0, 2, 0, 0, 0, 0, 0, 0, 0]];
  const multi = [2, 3, 4];
  const cells = path[0].reduce((sum, n) => sum + n, 0);
  const win = cells * worth * multi[0];
  const prize = path.map((p) => p.reduce((sum, n) => sum + n, 0));
  return { gameNo: 2, times: 1, bgWin: win, data: [{ win, result: { multi, prize, path, worth: worth * 100, win } }] };
}

function withFreeGames(spinData, times) {
  spinData.reel.script[0].prize.feature = [{ id: 1, symbol: SCATTER, times, win: 0, pos: [], rank: [] }];
  return spinData;
}

// A free game of the player's run; null when none is left.
function freeGame(key, bet) {
  const run = freeRuns.get(key);
  if (!run || run.left <= 0) return null;
  run.left -= 1;
  const k = run.played;
  run.played += 1;
  const spinData = playRovuzizi(false, bet, true);
  if (k === FREE_RETRIGGER_SPIN) {
    run.left += FREE_RETRIGGER;
    withFreeGames(spinData, FREE_RETRIGGER);
  }
  if (run.left <= 0) freeRuns.delete(key);
  return spinData;
}

function withJackpot(spinData, bet, count) {
  const lineBet = Math.floor(bet / sampleMachine().lines.length);
  const win = (count === 5 ? 1000 : 100) * lineBet;
  spinData.reel.script[0].prize.jackpot = { symbol: WILD, win, pos: Array.from({ length: count }, (_, k) => k) };
  if (count === 5) {
    spinData.totalWin += win;
    spinData.allTotalWin += win;
  }
  return spinData;
}

function withGivenSymbol(spinData, bet) {
  const { rows, columns, lines } = sampleMachine();
  const window = spinData.reel.symbol;
  const given = window.find((k) => k >= 1 && k <= 9) || 1;
  const other = (given % 9) + 1;
  const middle = Math.floor(rows / 2);
  const ranks = window.map((k, p) => (Math.floor(p / columns) === middle ? given : k === given ? other : k));
  spinData.give_symbol = { symbol: given, ranks };
  const win = (bet / lines.length) * GIVE_FIVE;
  spinData.totalWin += win;
  spinData.allTotalWin += win;
  return spinData;
}

function withPickBonus(spinData, scene) {
  spinData.reel.script[0].prize.feature = [{ id: 2, symbol: SCATTER, times: 1, win: 0, scene, pos: [], rank: [] }];
  return spinData;
}

for (const gameId of [ROVUZIZI, CLASSIC_1001, VADAVIRAV, CLASSIC_1009]) {
  registerTitleGame(gameId, {
    bets: sampleMachine().bets,
    freeGames: gameId === VADAVIRAV,
    play: (ctx, bet) => {
      remember(ctx.state);
      const key = `${ctx.token.uid}/${gameId}`;
      if (gameId === VADAVIRAV && ctx.body && ctx.body.clientGameType === 'fg') {
        const failing = failingFree.get(key) || 0;
        if (failing > 0) {
          failingFree.set(key, failing - 1);
          return { code: '202.010', message: 'the free game could not be played' };
        }
        return freeGame(key, bet) || { code: '400', message: 'no free games left' };
      }
      const n = spins.get(key) || 0;
      spins.set(key, n + 1);
      pendingWheels.delete(key);
      if (gameId === VADAVIRAV) {
        pendingPicks.delete(key);
        if (n === 5 || n === 6) return withJackpot(playRovuzizi(false, bet), bet, n === 5 ? 5 : 3);
        if (n === 9) return withGivenSymbol(playRovuzizi(false, bet), bet);
        if (n === 8) {
          const spinData = playRovuzizi(false, bet);
          spinData.boy_girl = [1, 12, 4];
          return spinData;
        }
        if (n === 7) {
          const spinData = playRovuzizi(false, bet);
          const { columns } = sampleMachine();
          spinData.change_face = { pos: [columns, columns + 1, columns + 2], item: CHANGED_FACE, hint: true };
          return spinData;
        }
        if (n === 4) {
          freeRuns.set(key, { left: FREE_GAMES, played: 0 });
          return withFreeGames(playRovuzizi(false, bet), FREE_GAMES);
        }
        if (n === 2 || n === 3) {
          pendingPicks.set(key, { kind: n === 2 ? 'click' : 'lanes', bet });
          // the lane bonus's spin wins a line too, so that the title's notice of it is there to close
          return withPickBonus(playRovuzizi(false, bet, n === 3), n === 2 ? CLICK_SCENE : LANES_SCENE);
        }
        return n === 1 ? withPick(playRovuzizi(false, bet, true), bet, key) : playRovuzizi(n === 0, bet);
      }
      if (gameId === CLASSIC_1001 && n !== 2) return play1001(n === 0, bet);
      if (gameId !== CLASSIC_1001 && n !== 1) return playRovuzizi(n === 0, bet);
      // the wheel's spin pays a line of its own too, which the title books beside the wheel's rounds
      const won = gameId === CLASSIC_1001 ? play1001(false, bet) : playRovuzizi(false, bet, true);
      const spinData = withWheel(won, bet, gameId);
      pendingWheels.set(key, spinData.bg);
      return spinData;
    },
    lastRoll: () => undefined,
  });
}

registerControl('POST', '/__control/titles/classic', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || typeof body.gameId !== 'string')
    return { status: 400, value: { ok: false, error: 'uid and gameId must be texts' } };
  const key = `${body.uid}/${body.gameId}`;
  if (Number.isInteger(body.spins) && body.spins >= 0) spins.set(key, body.spins);
  if (Number.isInteger(body.failFree) && body.failFree >= 0) failingFree.set(key, body.failFree);
  if (body.pick !== undefined) {
    const { win, bgWin } = body.pick || {};
    if (!Array.isArray(win) || win.length === 0 || !win.every((w) => Number.isFinite(w) && w >= 0) ||
        !Number.isFinite(bgWin) || bgWin < 0)
      return { status: 400, value: { ok: false, error: 'pick must hold "win" (amounts) and "bgWin"' } };
    scriptedPicks.set(key, { win, bgWin });
  }
  return { value: { ok: true } };
});

registerPath('/game.spin', (ctx) => {
  remember(ctx.state);
  const body = ctx.body || {};
  if (typeof body.gameId !== 'string' || typeof body.useBet !== 'string' || !Number.isInteger(body.select))
    return { code: '400', message: 'gameId and useBet must be texts, select an integer' };
  const key = `${ctx.token.uid}/${body.gameId}`;
  const pick = pendingPicks.get(key);
  if (pick) {
    // a pick bonus is answered once and paid with its answer
    pendingPicks.delete(key);
    const bg = pick.kind === 'click' ? clickSelectBonus(pick.bet) : lanesBonus(pick.bet);
    profileOf(ctx.state, ctx.token.uid).data.gold += bg.bgWin;
    return { members: { bg, achievement: [], totalWin: bg.bgWin, luckyTime: { goal: 1000000, lvPoint: 0, ticket: 0 } } };
  }
  const bg = pendingWheels.get(key) || null;
  return {
    members: { bg, achievement: [], totalWin: bg ? bg.bgWin : 0, luckyTime: { goal: 1000000, lvPoint: 0, ticket: 0 } },
  };
});

const BOARD_TIME = 1798761600; // 2027-01-01 00:00:00 UTC

function boardRows(room, style, rows) {
  return rows.map(([nickname, score, totalBet], k) => ({
    time: String(BOARD_TIME - k * 3600),
    mxid: `mx${style}${k}`,
    nickname,
    pic: `avatar_${k % 4}`,
    score: score * (room + 1),
    style,
    totalBet: totalBet < 0 ? -1 : totalBet * (room + 1),
  }));
}

registerPath('/game.board', (ctx) => {
  const body = ctx.body || {};
  const room = Number(body.useBet);
  if (typeof body.gameId !== 'string' || !Number.isInteger(room) || room < 0 || room > 5)
    return { code: '400', message: 'gameId must be a text and useBet a room from 0 to 5' };
  return {
    members: {
      mega: boardRows(room, '0', [['Rival 1', 250000, 500], ['Lucky Lin', 180000, 500], ['Hero 3', 90000, 250]]),
      jp: boardRows(room, '1', [['Jackpot Jo', 1200000, 1000], ['Quiet One', 640000, -1]]),
    },
  };
});

module.exports = { scatterWins, waysWins, rovuziziWheel, classic1009Wheel, classic1001Wheel, vadavIravPick, clickSelectBonus, lanesBonus };
