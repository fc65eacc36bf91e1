'use strict';
// The prize-row titles ZazIvurez (9301) and RIraVedaz (9302): spins on the sample machine's strips and
// bets, whose first script entry's "sp" carries the special prize row and the cell wins:
//   "special_prize_row": [game][bet index][cell] (game 0 the main game, 1 the free game; 30 bet rows;
//                        six cells, cell k < 5 above reel k); every value a cell index of the title's table
//   "scatter_score":     one win per reel, in reel order; 255 where the reel pays nothing
// A reel pays its cell when its column shows the scatter (engine number 11) and the cell is a bet cell.
//
// Control path (tests):
//   POST /__control/titles/choice_rows/answers {"gameId", "answers": [spinData, ...]}: the next spins of
//        that game (any player) are answered with these "spinData" objects in order, each debited and paid
//        its "totalWin" as a played spin
//   DELETE /__control/titles/choice_rows/answers: drops every queued answer

const { registerControl } = require('../control');
const { playSample, registerTitleGame } = require('./slot_machine');

const PRIZE_ROW_GAMES = ['9301', '9302'];
const SCATTER = 11;
const FILLER = 255;
const BET_ROWS = 30;
const MAIN_ROW = [0, 1, 2, 6, 3, 4]; // cell 3 a free-game cell
const FREE_ROW = [0, 6, 2, 7, 3, 8];
const MULTIPLES = [1, 2, 3, 5, 10, 20]; // the bet cells' numbers, as in the titles' tables
const BET_COUNT = 5;

const queues = new Map(); // game id -> [spinData]

function prizeRowSp(window, bet) {
  const rows = 3;
  const columns = 5;
  const row = [MAIN_ROW, FREE_ROW];
  const special = row.map((r) => Array.from({ length: BET_ROWS }, () => r.slice()));
  const score = [];
  for (let c = 0; c < columns; c += 1) {
    let hit = false;
    for (let r = 0; r < rows; r += 1) if (window[r * columns + c] === SCATTER) hit = true;
    const cell = MAIN_ROW[c];
    score.push(hit && cell <= BET_COUNT ? bet * MULTIPLES[cell] : FILLER);
  }
  return { special_prize_row: special, scatter_score: score };
}

function playPrizeRow(gameId, bet) {
  const queue = queues.get(gameId);
  if (queue && queue.length > 0) return queue.shift();
  const spinData = playSample(bet, {});
  const sp = prizeRowSp(spinData.reel.symbol, bet);
  const won = sp.scatter_score.reduce((sum, w) => sum + (w === FILLER ? 0 : w), 0);
  for (const entry of spinData.reel.script) entry.sp = JSON.parse(JSON.stringify(sp));
  spinData.totalWin += won;
  spinData.allTotalWin += won;
  return spinData;
}

for (const id of PRIZE_ROW_GAMES) registerTitleGame(id, (bet) => playPrizeRow(id, bet));

registerControl('POST', '/__control/titles/choice_rows/answers', (body) => {
  if (!PRIZE_ROW_GAMES.includes(String(body.gameId))) return { status: 400, value: { ok: false, error: 'not a prize-row game' } };
  if (!Array.isArray(body.answers) || body.answers.some((a) => a === null || typeof a !== 'object')) {
    return { status: 400, value: { ok: false, error: 'answers must be spinData objects' } };
  }
  const queue = queues.get(String(body.gameId)) || [];
  for (const a of body.answers) {
    if (typeof a.totalWin !== 'number') a.totalWin = 0;
    queue.push(a);
  }
  queues.set(String(body.gameId), queue);
  return { value: { ok: true } };
});

registerControl('DELETE', '/__control/titles/choice_rows/answers', () => {
  queues.clear();
  return { value: { ok: true } };
});

module.exports = { prizeRowSp };
