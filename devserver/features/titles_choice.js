'use strict';
// The choose-your-free-game titles on the stand-in: DEDIDAZU (9201) and VazoZezoZezovi (9202), played on
// the sample machine's strips (slot_machine.js registerGame).
//
// Main-game spins: every result's first script entry carries "sp" {"hit_times", "wild_index" 0,
// "wild_multi" 1, "wild_times" 0} and "scatter_count" [n] (the scatters landed by the third reel: 2 on a
// spin that wins the feature, else 0); a spin that wins the feature (forced through the control path, and
// every tenth spin of a player) also carries the feature {"id": 1, "times": 10} on three scatter cells.
// Free-game spins (body "clientGameType" "fg") cost nothing: a body with the choice 1-5 ("selectItem" for
// DEDIDAZU, "selectType" for VazoZezoZezovi) starts a series of FREE_GAMES[choice - 1] free games (the
// client's buttons grant the same), the later spins of the series carry no choice; a free spin without a
// series answers "202.010". A free spin's "sp" holds {"hit_times": choices still owed, "wild_index": the
// choice, "wild_multi": the chosen wild's multiplier (WILD_MULTIS by choice), "wild_times": 0}. A series
// started while choices are owed uses one. A wild gift (control path) puts the wild on the middle cell
// (row-major 7) of the next free spin, whose "wild_times" k then adds k free spins (the feature {"id": 1,
// "times": k}) to the series.
//
// Control paths (tests):
//   POST /__control/titles/choice {"uid", "gameId", "feature": n, "extraChoices": k, "freeWin": w,
//        "wildGift": t}: the next n main-game spins win the feature; the next series' first spin wins k
//        further choices (a feature {"id": 3, "times": 0}); the next free spin carries an all-of-a-kind win
//        w (type 1, every cell); the next free spin lands the wild and adds t free spins
//        ("uid" "*": for the first player who plays the title)
//   GET  /__control/titles/choice?uid=U&gameId=G   the player's state of that title

const { registerGame, sampleMachine } = require('./slot_machine');
const { registerControl } = require('../control');

const TITLES = { 9201: 'selectItem', 9202: 'selectType' };
const FREE_GAMES = [3, 4, 5, 6, 8];
const WILD_MULTIS = [2, 3, 5, 8, 10];
const WILD_CELL = 7; // row-major, the middle cell
const LISTEN_SCATTERS = 2;
const FEATURE_EVERY = 10;
const FEATURE_SPINS = 10;
const SCATTER_CELLS = [0, 7, 14]; // row-major
const SCHEME_SCORE = 1;

const players = new Map(); // `${uid}_${gameId}` -> state
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function stateOf(uid, gameId) {
  const key = `${uid}_${gameId}`;
  if (!players.has(key)) {
    const st = { spins: 0, force: 0, series: null, pending: 0, extra: 0, freeWin: 0, wildGift: 0 };
    // what was set for any player ("uid" "*") goes to the first one who plays the title
    const any = uid !== '*' && players.get(`*_${gameId}`);
    if (any) {
      for (const k of ['force', 'extra', 'freeWin', 'wildGift']) st[k] = any[k];
      players.delete(`*_${gameId}`);
    }
    players.set(key, st);
  }
  return players.get(key);
}

function isFree(body) {
  return body.clientGameType === 'fg';
}

function handler(gameId) {
  const choiceKey = TITLES[gameId];
  return {
    before(ctx) {
      remember(ctx.state);
      const body = ctx.body;
      if (!isFree(body)) return {};
      const st = stateOf(ctx.token.uid, gameId);
      const choice = body[choiceKey];
      if (Number.isInteger(choice) && choice >= 1 && choice <= FREE_GAMES.length) {
        if (st.pending > 0) st.pending -= 1;
        st.series = { choice, left: FREE_GAMES[choice - 1], first: true };
      }
      if (!st.series) return { code: '202.010', message: 'no free game to play' };
      return { free: true };
    },
    after(ctx, spinData) {
      const st = stateOf(ctx.token.uid, gameId);
      const entry = spinData.reel.script[0];
      if (!isFree(ctx.body)) {
        st.spins += 1;
        entry.sp = { hit_times: st.pending, wild_index: 0, wild_multi: 1, wild_times: 0 };
        const forced = st.force > 0;
        if (forced) st.force -= 1;
        const feature = forced || st.spins % FEATURE_EVERY === 0;
        entry.scatter_count = [feature ? LISTEN_SCATTERS : 0];
        if (feature) {
          entry.prize.feature = [
            { id: 1, times: FEATURE_SPINS, win: 0, pos: SCATTER_CELLS.slice(), rank: SCATTER_CELLS.map((p) => entry.symbol[p]), game_no: 0 },
          ];
        }
        return;
      }
      const series = st.series;
      const features = [];
      if (series.first && st.extra > 0) {
        st.pending += st.extra;
        st.extra = 0;
        features.push({ id: 3, times: 0, win: 0, pos: [], rank: [], game_no: 0 });
      }
      series.first = false;
      let wildTimes = 0;
      if (st.wildGift > 0) {
        wildTimes = st.wildGift;
        st.wildGift = 0;
        entry.symbol[WILD_CELL] = sampleMachine().wild;
        spinData.reel.symbol = entry.symbol.slice();
        features.push({ id: 1, times: wildTimes, win: 0, pos: [], rank: [], game_no: 0 });
        series.left += wildTimes;
      }
      if (features.length > 0) entry.prize.feature = features;
      entry.scatter_count = [0];
      entry.sp = { hit_times: st.pending, wild_index: series.choice, wild_multi: WILD_MULTIS[series.choice - 1], wild_times: wildTimes };
      if (st.freeWin > 0) {
        const win = st.freeWin;
        st.freeWin = 0;
        entry.prize.all_plate = { win, pos: entry.symbol.map((_, i) => i), rank: entry.symbol.slice(), type: 1 };
        entry.scheme = entry.scheme.map((s) => s | SCHEME_SCORE);
        spinData.totalWin += win;
        spinData.allTotalWin += win;
      }
      series.left -= 1;
      if (series.left <= 0) st.series = null;
    },
  };
}

for (const gameId of Object.keys(TITLES)) registerGame(gameId, handler(gameId));

function nonNegative(value) {
  return value === undefined || (Number.isInteger(value) && value >= 0);
}

registerControl('POST', '/__control/titles/choice', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  if (!TITLES[body.gameId]) return { status: 400, value: { ok: false, error: 'gameId must be 9201 or 9202' } };
  for (const key of ['feature', 'extraChoices', 'freeWin', 'wildGift']) {
    if (!nonNegative(body[key])) return { status: 400, value: { ok: false, error: `${key} must be a whole number` } };
  }
  const st = stateOf(body.uid, String(body.gameId));
  if (body.feature !== undefined) st.force = body.feature;
  if (body.extraChoices !== undefined) st.extra = body.extraChoices;
  if (body.freeWin !== undefined) st.freeWin = body.freeWin;
  if (body.wildGift !== undefined) st.wildGift = body.wildGift;
  return { value: { ok: true, state: st } };
});

registerControl('GET', '/__control/titles/choice', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  const gameId = url.searchParams.get('gameId') || '';
  return { value: stateOf(uid, gameId) };
});

module.exports = { FREE_GAMES, WILD_MULTIS };
