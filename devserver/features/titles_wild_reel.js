'use strict';
// The wild-reel titles and their neighbours, played on the sample machine (slot_machine.js registerGame):
// Scarab (9107), Pan (9108), JungleIsland (9109), VevavAdivez (9111), Duduv (9112), ZaruRavi (9113),
// Zezizode (9114) and ReverAdevu (9115). A player's second spin of each shows the title's feature (the
// keys of sample_scheme.js applyAnswer; positions row-major):
//   VevavAdivez  whole wild columns 1, 2 and 3 (scheme Wild_Row), the entry's "scatter_count" [2]
//   ZaruRavi     wild columns 1 and 3, column 3 of double wilds (symbol 12, WildAll2)
//   Duduv        two entries: the first gives columns 1, 2 and 3 and wins 10 free games on four scatter
//                cells, the second (the second match, same window, no wild flags) wins 8 more on three
//                the third spin gives columns 1, 2 and 3 in its only entry (the large wild, no second
//                match); the fourth has two entries without wild flags, the first winning 6 free games,
//                the second 2 (the later entry counts the first's)
//   Pan          an N-of-a-kind of kind 3 and a feature trigger (id 1) on three cells
//   JungleIsland an N-of-a-kind of kind 14 (all characters) and a feature trigger on four cells; its third
//                spin wins the wheel bonus (feature id 2, one life, on cells 0, 2 and 4, the spin paying
//                nothing else), whose rounds ("clientGameType" "bg") answer "bg_script" with a round of
//                the wheel (as sample_bonus_game.js: "inner_obj" the 3×3 window's engine numbers,
//                "inner_pos", "inner_win", "outer_obj", "outer_win", "outer_inner_same_pos", ...,
//                "times", "win"): the light on 7 (5 bets), on 2 (3 bets), then the exit (20); the
//                stand-in keeps no last roll for it
//   Scarab       the bonus (feature id 2): three picks; each bonus step ("clientGameType" "bg") answers
//                "bg_script" {"result" (the item type 0..2), "item_collect" [collected so far], "win",
//                "next" (1 while a pick follows), "total_win"}
//                (the spin that wins a bonus pays nothing else)
//   ReverAdevu   the bonus: four picks, one per floor, "bg_script" {"id" (the symbol behind the door:
//                1, 2, 3, then 0 on the top floor), "state" 2, 4, 6, 7, "win", "total_win", "next"}
//   ReverAdevu   its third spin wins 3 free games (feature id 1 on three cells)
// Each bonus step's win is added to the player's gold. The game entry's "lastRoll" of a player with a
// bonus in play (kept after he left the machine) carries "randType" "bg", "bgRemainder" (picks left),
// "bgTotalTimes", "bet", "allTotalWin" (the bonus's wins so far), "symbolRecord" {"mg" {"symbol",
// "script": the entries of the spin that won it}, "bg" {"gameNo" 1, ...}} and its state: Scarab's
// "symbolRecord"."bg" {"selectedItemList" (1 for the slots picked, in pick order from slot 0), "itemList"
// (their types)} and "bg_script" {"item_collect"}; ReverAdevu's "bg_script" {"state", "total_win"}.
// Free games (Duduv, Pan, JungleIsland, ReverAdevu): a spin that wins them grants as many as the client
// counts (Duduv's second spin 18, the first match's 10 carried into the second's 8; its fourth 6, the
// later entry counting the first's; Pan and JungleIsland 5); each free game ("clientGameType" "fg")
// debits nothing, pays its win and answers "randType" 1 while more are left ("fgRemainder" the games
// left, "fgTotalTimes" those granted, "allTotalWin" the series' wins so far), 0 on the last; one with
// none left answers "202.010". ReverAdevu's free games mark two cells that score nothing with the
// scheme flag 32 (Symbol_Change), which the client turns wild.
//
// Control path (tests):
//   GET /__control/titles/wild_reel?uid=U&gameId=G   {"spins", "bonus": the bonus in play or null,
//        "steps": the bonus steps served, "booked": the sum of their wins, "free" {"granted", "left",
//        "played", "won": the free games' wins}}

const { registerControl } = require('../control');
const { registerGame } = require('./slot_machine');
const { applyAnswer } = require('./sample_scheme');

const FREE_FEATURE = 1;
const BONUS_FEATURE = 2;
const SCARAB = '9107';
const REVER = '9115';
const SCARAB_TYPES = [0, 2, 1];
const REVER_PICKS = [{ id: 1, state: 2 }, { id: 2, state: 4 }, { id: 3, state: 6 }, { id: 0, state: 7 }];
const DOUBLE_WILD = 12;
const FREE_GAMES = new Set(['9108', '9109', '9112', '9115']);
const REVER_FREE_SPIN = 3; // ReverAdevu's spin that wins its free games
const REVER_FREE_TIMES = 3;
const SCHEME_SCORE = 1;
const SCHEME_CHANGE = 32;
const CHANGE_CELLS = 2;
const BONUS_GAME_NO = 1;
const JUNGLE = '9109';
const JUNGLE_WHEEL_SPIN = 3;
const WHEEL_EXIT = 20;
const NONE = 255;

const players = new Map(); // `${uid}_${gameId}` -> {spins, bonus, steps, booked}
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function playerOf(uid, gameId) {
  const key = `${uid}_${gameId}`;
  if (!players.has(key)) {
    players.set(key, { spins: 0, bonus: null, steps: [], booked: 0, free: { granted: 0, left: 0, played: 0, won: 0 } });
  }
  return players.get(key);
}

function feature(id, times, pos, entry, gameNo = 0) {
  return { id, times, win: 0, pos, rank: pos.map((p) => entry.symbol[p]), game_no: gameNo };
}

function withFeature(entry, f) {
  entry.prize = { ...entry.prize, feature: [...(entry.prize.feature || []), f] };
}

const SECOND_SPINS = {
  '9111': (spinData, bet) => {
    const entry = applyAnswer(spinData, bet, { wildReels: [1, 2, 3] });
    entry.scatter_count = [2];
  },
  '9113': (spinData, bet) => {
    const entry = applyAnswer(spinData, bet, { wildReels: [1, 3] });
    for (let r = 0; r < 3; r += 1) entry.symbol[r * 5 + 3] = DOUBLE_WILD;
  },
  '9112': (spinData, bet) => {
    const first = applyAnswer(spinData, bet, { wildReels: [1, 2, 3] });
    withFeature(first, feature(FREE_FEATURE, 10, [0, 4, 10, 14], first));
    const second = { ...first, id: 1, scheme: first.scheme.map((s) => s & ~2), symbol: first.symbol.slice() };
    second.prize = { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } };
    withFeature(second, feature(FREE_FEATURE, 8, [0, 4, 10], second));
    spinData.reel.script = [first, second];
    return 18; // the first match's 10 carried into the second's 8
  },
  '9108': (spinData, bet) => {
    const entry = applyAnswer(spinData, bet, { allPlate: { type: 3, win: bet * 5 } });
    withFeature(entry, feature(FREE_FEATURE, 5, [0, 2, 4], entry));
    return 5;
  },
  '9109': (spinData, bet) => {
    const entry = applyAnswer(spinData, bet, { allPlate: { type: 14, win: bet * 5 } });
    withFeature(entry, feature(FREE_FEATURE, 5, [0, 2, 4, 6], entry));
    return 5;
  },
};

const DUDUV = '9112';
const LATER_SPINS = {
  3: (spinData, bet) => {
    applyAnswer(spinData, bet, { wildReels: [1, 2, 3] });
  },
  4: (spinData, bet) => {
    const first = applyAnswer(spinData, bet, {});
    withFeature(first, feature(FREE_FEATURE, 6, [0, 4, 10], first));
    const second = { ...first, id: 1, scheme: first.scheme.slice(), symbol: first.symbol.slice() };
    second.prize = { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } };
    withFeature(second, feature(FREE_FEATURE, 2, [0, 4, 10], second));
    spinData.reel.script = [first, second];
    return 6; // the later entry counts the first's
  },
};

// ReverAdevu's spin that wins free games: the trigger on three cells of the top row
function reverFreeSpin(spinData) {
  const entry = spinData.reel.script[0];
  withFeature(entry, feature(FREE_FEATURE, REVER_FREE_TIMES, [0, 2, 4], entry));
  for (const c of [0, 2, 4]) entry.scheme[c] |= SCHEME_SCORE;
  return REVER_FREE_TIMES;
}

const isFree = (body) => body.clientGameType === 'fg';

// A spin that won free games starts them on the stand-in's side.
function grantFree(spinData, p, times) {
  if (!Number.isInteger(times) || times < 1) return;
  p.free = { granted: times, left: times, played: 0, won: 0 };
  spinData.randType = 1;
  spinData.fgRemainder = times;
  spinData.fgTotalTimes = times;
}

// One free game: counted down; ReverAdevu's marks cells for the client's wild change.
function playFree(spinData, gameId, p) {
  const f = p.free;
  f.left -= 1;
  f.played += 1;
  f.won += spinData.totalWin || 0;
  spinData.allTotalWin = f.won; // the series' wins so far
  spinData.randType = f.left > 0 ? 1 : 0;
  spinData.fgRemainder = f.left;
  spinData.fgTotalTimes = f.granted;
  if (gameId !== REVER) return;
  for (const entry of spinData.reel.script) {
    const open = entry.scheme.map((s, i) => i).filter((i) => !(entry.scheme[i] & SCHEME_SCORE));
    for (const c of open.slice(0, CHANGE_CELLS)) entry.scheme[c] |= SCHEME_CHANGE;
  }
}

function startBonus(spinData, gameId, p, bet) {
  const entry = spinData.reel.script[0];
  const picks = gameId === SCARAB ? SCARAB_TYPES.length : REVER_PICKS.length;
  // the spin that wins the bonus pays nothing else, so that the bonus is its whole win
  entry.prize = { ...entry.prize, line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } };
  entry.scheme = entry.scheme.map((s) => s & ~1);
  spinData.totalWin = 0;
  spinData.allTotalWin = 0;
  withFeature(entry, feature(BONUS_FEATURE, picks, [0, 2, 4], entry, 1));
  for (const c of [0, 2, 4]) entry.scheme[c] |= 1;
  p.bonus = { picks, done: 0, bet, total: 0, collect: 0, items: [], symbol: spinData.reel.symbol.slice(), script: JSON.parse(JSON.stringify(spinData.reel.script)) };
  p.steps = [];
}

// JungleIsland's wheel round: the light stops on `outer`, the window's middle cell matching it.
function jungleRound(outer, win, left) {
  const inner = [1, 2, 3, 4, outer === WHEEL_EXIT ? 5 : outer, 6, 7, 8, 9];
  const same = outer === WHEEL_EXIT ? [NONE, NONE, NONE] : [4, NONE, NONE];
  return {
    inner_obj: inner,
    inner_pos: [NONE, NONE, NONE],
    inner_win: 0,
    outer_obj: outer,
    outer_win: win,
    outer_inner_same_pos: same,
    outer_wild_inner_same_pos: [],
    outer_wild_obj: [],
    outer_wild_win: [],
    times: left,
    win,
  };
}

// JungleIsland's spin that wins its wheel bonus: the spin pays nothing else.
function startWheel(spinData, p, bet) {
  const entry = spinData.reel.script[0];
  entry.prize = { ...entry.prize, line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } };
  entry.scheme = entry.scheme.map((s) => s & ~1);
  spinData.totalWin = 0;
  spinData.allTotalWin = 0;
  withFeature(entry, feature(BONUS_FEATURE, 1, [0, 2, 4], entry, BONUS_GAME_NO));
  for (const c of [0, 2, 4]) entry.scheme[c] |= 1;
  const rounds = [jungleRound(7, bet * 5, 1), jungleRound(2, bet * 3, 1), jungleRound(WHEEL_EXIT, 0, 0)];
  p.bonus = { wheel: true, rounds, picks: rounds.length, done: 0, bet, total: 0 };
  p.steps = [];
}

function scarabStep(b) {
  const result = SCARAB_TYPES[b.done];
  b.collect += 1;
  b.items.push(result);
  const win = (result + 1) * Math.round(b.bet / 10);
  return { result, item_collect: [b.collect], win, next: b.done + 1 < b.picks ? 1 : 0 };
}

function reverStep(b) {
  const pick = REVER_PICKS[b.done];
  const win = (pick.id + 1) * Math.round(b.bet / 5);
  return { id: pick.id, result: pick.id, state: pick.state, win, next: b.done + 1 < b.picks ? 1 : 0, exit: b.done + 1 < b.picks ? 0 : 1 };
}

function lastRollOf(gameId, p) {
  const b = p.bonus;
  if (!b) return undefined;
  const roll = {
    randType: 'bg',
    bgRemainder: b.picks - b.done,
    bgTotalTimes: b.picks,
    bet: b.bet,
    allTotalWin: b.total,
    symbolRecord: { mg: { symbol: b.symbol.slice(), attach: [], script: b.script }, bg: { gameNo: BONUS_GAME_NO } },
  };
  if (gameId === SCARAB) {
    roll.symbolRecord.bg.selectedItemList = Array.from({ length: 9 }, (_, i) => (i < b.items.length ? 1 : 0));
    roll.symbolRecord.bg.itemList = b.items.slice();
    roll.bg_script = { item_collect: [b.collect] };
    return roll;
  }
  const state = b.done > 0 ? REVER_PICKS[b.done - 1].state : 0;
  roll.bg_script = { state, total_win: b.total };
  return roll;
}

for (const gameId of ['9107', '9108', '9109', '9111', '9112', '9113', '9114', '9115']) {
  const bonusGame = gameId === SCARAB || gameId === REVER;
  const wheelGame = gameId === JUNGLE;
  const freeGames = FREE_GAMES.has(gameId);
  registerGame(gameId, {
    before(ctx) {
      remember(ctx.state);
      if (!freeGames || !isFree(ctx.body)) return {};
      const p = playerOf(ctx.token.uid, gameId);
      if (p.free.left < 1) return { code: '202.010', message: 'no free game to play' };
      return { free: true };
    },
    after(ctx, spinData, plan, bet) {
      remember(ctx.state);
      const p = playerOf(ctx.token.uid, gameId);
      if (freeGames && isFree(ctx.body)) {
        playFree(spinData, gameId, p);
        return;
      }
      p.spins += 1;
      if (gameId === DUDUV && LATER_SPINS[p.spins]) {
        grantFree(spinData, p, LATER_SPINS[p.spins](spinData, bet));
        return;
      }
      if (wheelGame && p.spins === JUNGLE_WHEEL_SPIN) {
        startWheel(spinData, p, bet);
        return;
      }
      if (gameId === REVER && p.spins === REVER_FREE_SPIN) {
        grantFree(spinData, p, reverFreeSpin(spinData));
        return;
      }
      if (p.spins !== 2) return;
      if (bonusGame) startBonus(spinData, gameId, p, bet);
      else if (SECOND_SPINS[gameId]) grantFree(spinData, p, SECOND_SPINS[gameId](spinData, bet));
    },
    bonusStep: bonusGame || wheelGame
      ? (uid) => {
        const p = playerOf(uid, gameId);
        const b = p.bonus;
        if (!b || b.done >= b.picks) return { code: '202.005', message: 'no bonus game in play' };
        const step = wheelGame ? { ...b.rounds[b.done] } : gameId === SCARAB ? scarabStep(b) : reverStep(b);
        b.done += 1;
        b.total += step.win;
        step.total_win = b.total;
        p.steps.push(step);
        p.booked += step.win;
        if (b.done >= b.picks) p.bonus = null;
        return { spinData: { bg_script: step, totalWin: step.win, allTotalWin: b.total }, win: step.win };
      }
      : undefined,
    lastRoll: bonusGame ? ({ uid }) => lastRollOf(gameId, playerOf(uid, gameId)) : undefined,
  });
}

registerControl('GET', '/__control/titles/wild_reel', (body, { state, url }) => {
  remember(state);
  const p = playerOf(url.searchParams.get('uid') || '', url.searchParams.get('gameId') || '');
  return { value: { spins: p.spins, bonus: p.bonus, steps: p.steps, booked: p.booked, free: p.free } };
});

module.exports = {};
