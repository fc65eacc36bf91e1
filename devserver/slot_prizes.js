'use strict';
// The prizes of a slot window as the game engine reports them in a script entry's "prize": the line wins
// along the title's pay lines, the all-of-a-kind ("all_plate") record and the per-cell scheme flags.
//
// Cells are the engine's: row-major, cell = row × columns + column. A pay line lists one cell per column,
// left to right. A line pays when its first `MIN_RUN` or more cells, from the left, show the same symbol;
// the wild symbol stands in for any paying symbol, and the scatter pays no line.
//
//   const { linePrizes, schemeOf, noPlate } = require('./slot_prizes');
//   const lines = linePrizes(window, payLines, { lineBet: 2 });
//   // [{ number: 0, win: 20, symbol: 3, pos: [0, 1, 2], rank: [3, 3, 3] }]

const SCHEME_SCORE = 1;
const SCHEME_START_ROLL = 64;
const MIN_RUN = 3;

// Multiples of the line bet by run length (3, 4, 5), per symbol number of the sample title 9001 (1 .. 9
// the plain symbols from the least to the most paying).
const LINE_PAYS = {
  1: [5, 10, 25], 2: [5, 10, 25], 3: [5, 15, 30], 4: [10, 20, 40], 5: [10, 25, 50],
  6: [15, 30, 75], 7: [20, 50, 100], 8: [25, 75, 150], 9: [50, 100, 250],
};
const WILD = 10;
const SCATTER = 11;

// One line's win, or null: the run from the left and what it pays.
function lineWin(window, cells, lineBet) {
  let symbol = null;
  let run = 0;
  for (const cell of cells) {
    const s = window[cell];
    if (s === SCATTER) break;
    if (s !== WILD) {
      if (symbol === null) symbol = s;
      else if (s !== symbol) break;
    }
    run += 1;
  }
  // a line of wilds alone pays as the best plain symbol
  if (symbol === null) symbol = 9;
  const pays = LINE_PAYS[symbol];
  if (!pays || run < MIN_RUN) return null;
  const multiple = pays[Math.min(run, pays.length + MIN_RUN - 1) - MIN_RUN];
  return { symbol, run, win: multiple * lineBet };
}

// The line prizes of a window along `payLines` (arrays of engine cells), in pay-line order.
function linePrizes(window, payLines, { lineBet = 1 } = {}) {
  const prizes = [];
  payLines.forEach((cells, number) => {
    const won = lineWin(window, cells, lineBet);
    if (!won) return;
    const pos = cells.slice(0, won.run);
    prizes.push({ number, win: won.win, symbol: won.symbol, pos, rank: pos.map((c) => window[c]) });
  });
  return prizes;
}

// The scheme of a window: every cell starts its reel; the cells of the prizes score.
function schemeOf(window, lines, plate) {
  const scheme = window.map(() => SCHEME_START_ROLL);
  const mark = (cell) => {
    if (Number.isInteger(cell) && cell >= 0 && cell < scheme.length) scheme[cell] |= SCHEME_SCORE;
  };
  for (const line of lines) line.pos.forEach(mark);
  if (plate && plate.type > 0) plate.pos.forEach(mark);
  return scheme;
}

function noPlate() {
  return { win: 0, pos: [], rank: [], type: 0 };
}

module.exports = { linePrizes, schemeOf, noPlate, LINE_PAYS, WILD, SCATTER, SCHEME_SCORE, SCHEME_START_ROLL };
