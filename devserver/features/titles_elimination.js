'use strict';
// The elimination title ZODevaz (9501) on the sample machine's strips and bets. A spin is several script
// entries, the steps of one spin: after each paying step its winning cells vanish, the cells above fall
// into their place and new symbols drop in at the top, and the next entry holds that window. One cell
// of every paying line stays as a wild (engine number 10), the one the client turns wild: of the line's
// n cells (reel-major, left to right) the middle one for 3 or 5, else for pay lines 0-4 the third when the
// first cell is 5 or more, else the second; for lines from 5 the third when the first cell is no multiple
// of 5, else the second. Entry k's line wins are multiplied by its "multi", k + 1 (the board multiplier).
// Each entry's "sp": "active_pos" (row-major 0/1 flags of the step feature, all 0 here), "row_index" 0,
// "type" 0 (no step feature). The spin's last entry pays nothing.
// A player's first spin plays three winning steps (four entries); later ones step on while the window
// pays, at most six entries.
//
// The game entry's "lastRoll" of a player who spun: {"randType": "mg", "symbolRecord": {"mg": {"script":
// [{"sp": {"row_index"}}]}, "fg": {"finalMulti", "script": [{"multi", "prize": {"line": [{"win", "rank"}]}}]}}}
// of the last spin, the steps oldest first ("finalMulti" the multiplier it ended on).

const { lineWins, playSample, registerTitleGame, sampleMachine } = require('./slot_machine');

const ZODEVAZ_GAME = '9501';
const WILD = 10;
const SCHEME_START_ROLL = 64;
const SCHEME_SCORE = 1;
const MAX_ENTRIES = 6;
const FIRST_WINNING_STEPS = 3;
const REFILL_TRIES = 2000;

const spins = new Map(); // uid -> spins played
const lastRolls = new Map(); // uid -> "lastRoll" of the last spin
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    spins.clear();
    lastRolls.clear();
  });
}

function reelMajor(p, columns, rows) {
  return Math.floor(p / columns) + (p % columns) * rows;
}

// The row-major cell of a line that stays as a wild.
function wildCell(line, columns, rows) {
  const cells = line.pos.map((p) => reelMajor(p, columns, rows));
  const n = cells.length;
  if (n < 3) return undefined;
  let at;
  if (n === 3 || n === 5) at = Math.floor(n / 2);
  else if (line.number <= 4) at = cells[0] >= 5 ? 2 : 1;
  else at = cells[0] % 5 !== 0 ? 2 : 1;
  return line.pos[at];
}

// The window after `wins` vanish: the wild cells stay (as wilds), the rest fall, new symbols on top.
function fallen(window, wins, columns, rows, strips) {
  const wilds = new Set(wins.map((w) => wildCell(w, columns, rows)).filter((p) => p !== undefined));
  const gone = new Set();
  for (const w of wins) for (const p of w.pos) if (!wilds.has(p)) gone.add(p);
  const next = window.slice();
  for (const p of wilds) next[p] = WILD;
  const out = new Array(window.length);
  for (let c = 0; c < columns; c += 1) {
    const staying = [];
    for (let r = 0; r < rows; r += 1) if (!gone.has(r * columns + c)) staying.push(next[r * columns + c]);
    const strip = strips[c];
    const fresh = rows - staying.length;
    for (let r = 0; r < rows; r += 1) {
      out[r * columns + c] = r < fresh ? strip[Math.floor(Math.random() * strip.length)] : staying[r - fresh];
    }
  }
  return out;
}

function entryOf(id, window, wins, multi, betLines, betPerLine, columns) {
  const scheme = window.map(() => SCHEME_START_ROLL);
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME_SCORE;
  return {
    bet_lines: betLines,
    bet_per_line: betPerLine,
    id,
    multi,
    sp: { active_pos: window.map(() => 0), row_index: 0, type: 0 },
    scheme,
    symbol: window.slice(),
    prize: { line: wins, all_plate: { win: 0, pos: [], rank: [], type: 0 } },
    _columns: columns,
  };
}

function playZODevaz(uid, bet) {
  const { strips, rows, columns, lines } = sampleMachine();
  const betPerLine = bet / Math.max(1, lines.length);
  const n = spins.get(uid) || 0;
  spins.set(uid, n + 1);
  const first = n === 0;
  const spinData = playSample(bet, first ? { win: true } : {});
  const entries = [];
  let window = spinData.reel.symbol;
  let total = 0;
  for (let id = 0; id < MAX_ENTRIES; id += 1) {
    const multi = id + 1;
    const wins = lineWins(window, betPerLine).map((w) => ({ ...w, win: w.win * multi }));
    const last = wins.length === 0 || id === MAX_ENTRIES - 1 || (first && id === FIRST_WINNING_STEPS);
    if (last) {
      entries.push(entryOf(id, window, [], multi, lines.length, betPerLine, columns));
      break;
    }
    entries.push(entryOf(id, window, wins, multi, lines.length, betPerLine, columns));
    total += wins.reduce((sum, w) => sum + w.win, 0);
    // the first spin's next window pays until its third step, then rests; later ones as they fall
    const wantWin = first && id + 1 < FIRST_WINNING_STEPS;
    const wantRest = first && id + 1 === FIRST_WINNING_STEPS;
    let next = fallen(window, wins, columns, rows, strips);
    for (let t = 1; t < REFILL_TRIES; t += 1) {
      const pays = lineWins(next, betPerLine).length > 0;
      if ((!wantWin || pays) && (!wantRest || !pays)) break;
      next = fallen(window, wins, columns, rows, strips);
    }
    window = next;
  }
  for (const e of entries) delete e._columns;
  spinData.reel.script = entries;
  spinData.totalWin = total;
  spinData.allTotalWin = total;
  lastRolls.set(uid, {
    randType: 'mg',
    symbolRecord: {
      mg: { script: [{ sp: { row_index: 0 } }] },
      fg: {
        finalMulti: entries.filter((e) => e.prize.line.length > 0).length + 1,
        script: entries.map((e) => ({ multi: e.multi, prize: { line: e.prize.line.map((l) => ({ win: l.win, rank: l.rank.slice() })) } })),
      },
    },
  });
  return spinData;
}

registerTitleGame(ZODEVAZ_GAME, {
  bets: sampleMachine().bets,
  play: (ctx, bet) => {
    remember(ctx.state);
    return playZODevaz(ctx.token.uid, bet);
  },
  lastRoll: (uid) => lastRolls.get(uid),
});

module.exports = { wildCell, fallen, playZODevaz };
