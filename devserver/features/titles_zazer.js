'use strict';
// The titles Zazer (9105) and Dorivav (9106): played on the sample machine (slot_machine.js
// registerGame), with a free game of symbol-change reels.
//
// A player's second spin of one of these games wins three free spins: it has two script entries, the
// first carrying the feature {"id": 1, "times": 3, "win": 0, "pos": [0, 2, 4], "rank", "game_no": 0}
// on three scoring cells of the top row, the second "sp" {"hint_flag": 1}. Every free spin (body
// "clientGameType" "fg"; nothing debited, its win paid) marks two cells that score no line, of its middle
// row first and then of the rows above and below (a winning window may leave fewer than two in the middle
// row), with the scheme flag 32 (Symbol_Change) and shows the server symbol the change reels land on
// (5, 6 or 7; 4 on the last free spin, the title's finish symbol); a free spin with none left answers
// "202.010".
//
// Control path (tests):
//   GET /__control/game/zazer?uid=U&gameId=G   {"spins", "freeLeft"}

const { registerControl } = require('../control');
const { registerGame } = require('./slot_machine');

const GAMES = ['9105', '9106'];
const FREE_FEATURE = 1;
const FREE_SPINS = 3;
const SCHEME_SCORE = 1;
const SCHEME_CHANGE = 32;
const FINISH_SYMBOL = 4;
const COLUMNS = 5;
const CHANGE_CELLS = 2; // marked on every free spin

const players = new Map(); // `${uid}_${gameId}` -> {spins, freeLeft}
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function stateOf(uid, gameId) {
  const key = `${uid}_${gameId}`;
  if (!players.has(key)) players.set(key, { spins: 0, freeLeft: 0 });
  return players.get(key);
}

const isFree = (body) => body.clientGameType === 'fg';

function winFreeSpins(spinData) {
  const first = spinData.reel.script[0];
  // the second entry shows the same window and pays nothing more
  const second = { ...first, id: 1, sp: { hint_flag: 1 }, scheme: first.scheme.map((s) => s & ~SCHEME_SCORE), symbol: first.symbol.slice() };
  second.prize = { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } };
  const pos = [0, 2, 4];
  for (const p of pos) first.scheme[p] |= SCHEME_SCORE;
  first.prize = { ...first.prize, feature: [{ id: FREE_FEATURE, times: FREE_SPINS, win: 0, pos, rank: pos.map((p) => first.symbol[p]), game_no: 0 }] };
  spinData.reel.script = [first, second];
}

function markChangeCells(spinData, target) {
  // the middle row, then the top and the bottom row (row-major cells)
  const order = [1, 0, 2].flatMap((r) => Array.from({ length: COLUMNS }, (_, c) => r * COLUMNS + c));
  for (const entry of spinData.reel.script) {
    const free = order.filter((p) => !(entry.scheme[p] & SCHEME_SCORE));
    for (const p of free.slice(0, CHANGE_CELLS)) {
      entry.scheme[p] |= SCHEME_CHANGE;
      entry.symbol[p] = target;
      spinData.reel.symbol[p] = target;
    }
  }
}

for (const gameId of GAMES) {
  registerGame(gameId, {
    before(ctx) {
      remember(ctx.state);
      if (!isFree(ctx.body)) return {};
      const st = stateOf(ctx.token.uid, gameId);
      if (st.freeLeft < 1) return { code: '202.010', message: 'no free game to play' };
      return { free: true };
    },
    after(ctx, spinData) {
      const st = stateOf(ctx.token.uid, gameId);
      if (isFree(ctx.body)) {
        st.freeLeft -= 1;
        markChangeCells(spinData, st.freeLeft === 0 ? FINISH_SYMBOL : 5 + (st.freeLeft % 3));
        return;
      }
      st.spins += 1;
      if (st.spins === 2) {
        winFreeSpins(spinData);
        st.freeLeft = FREE_SPINS;
      }
    },
  });
}

registerControl('GET', '/__control/game/zazer', (body, { state, url }) => {
  remember(state);
  const st = stateOf(url.searchParams.get('uid') || '', url.searchParams.get('gameId') || '9105');
  return { value: { spins: st.spins, freeLeft: st.freeLeft } };
});

module.exports = {};
