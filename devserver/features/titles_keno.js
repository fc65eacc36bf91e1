'use strict';
// The Keno title KenoShowExtra (9511): its spins ("/api/game/play") carry the player's picks as
// "playerPickNumber" [[n1, n2, ..., 0, 0]] (zeros fill the row to ten). The server draws 20 white balls of
// the 40 on the board and 2 extra ones, finds the picks hit, pays bet × the pay table's multiple (the
// bundle's KenoShowExtraPayTableParameter) and answers "spinData" {"reel", "transmit": {"script": [{
// "added_count", "added_result", "result", "player_prize": [{"total_win", "win_count", "win_number"}]}]},
// "totalWin", "allTotalWin"}; the win is paid on the server. A player's first draw hits every pick. A spin
// without a valid pick row (fewer than 2 or more than 10 numbers of the board) is refused.
// The game entry's "lastRoll" is the last draw: {"symbolRecord": {"game": {"result", "addedResult",
// "playerPrize": [{"seqPickNumber", "winCount", "winNumber"}]}}}.
//
// Control paths (tests):
//   GET  /__control/titles/keno?uid=U   {"picks": the pick rows of the player's draws, in order, "lastRoll":
//        the last draw's record or null}

const fs = require('fs');
const path = require('path');
const { registerControl } = require('../control');
const { registerTitleGame } = require('./slot_machine');
const { machineOf, draw } = require('./titles_pick_wheel');

const KENO = '9511';
const KENO_BALLS = 40;
const KENO_WHITE = 20;
const KENO_EXTRA = 2;
const KENO_MIN = 2;
const KENO_MAX = 10;

const draws = new Map(); // uid -> count
const picksOf = new Map(); // uid -> [row]
const lastRolls = new Map(); // uid -> lastRoll
let resetRegistered = null;
let payRows = null;

function remember(state) {
  if (!state || resetRegistered === state) return;
  resetRegistered = state;
  state.onReset(() => {
    for (const m of [draws, picksOf, lastRolls]) m.clear();
  });
}

function payTable() {
  if (payRows) return payRows;
  const file = path.join(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles', 'KenoShowExtra.bundle');
  const bundle = JSON.parse(fs.readFileSync(file, 'utf8'));
  const asset = bundle.assets.find((a) => a.name === 'KenoShowExtraPayTableParameter');
  payRows = (asset && asset.data._KenoShowExtraPayTableSturcts) || [];
  return payRows;
}

function winTimes(balls, hits) {
  const row = payTable().find((r) => r.ballCount === balls && r.hitCount === hits);
  return row ? row.winTimes : 0;
}

function shuffled(from, count) {
  const pool = from.slice();
  for (let i = pool.length - 1; i > 0; i -= 1) {
    const j = Math.floor(Math.random() * (i + 1));
    [pool[i], pool[j]] = [pool[j], pool[i]];
  }
  return pool.slice(0, count);
}

function pickRow(body) {
  const rows = body.playerPickNumber;
  if (!Array.isArray(rows) || !Array.isArray(rows[0])) return null;
  const picks = rows[0].filter((n) => n !== 0);
  const valid = picks.every((n) => Number.isInteger(n) && n >= 1 && n <= KENO_BALLS);
  if (!valid || new Set(picks).size !== picks.length || picks.length < KENO_MIN || picks.length > KENO_MAX) return null;
  return { row: rows[0], picks };
}

registerTitleGame(KENO, {
  get bets() { return machineOf('KenoShowExtra').bets; },
  play(ctx, bet) {
    remember(ctx.state);
    const uid = ctx.token.uid;
    const got = pickRow(ctx.body);
    if (!got) return { code: '202.005', message: 'no valid pick row' };
    const log = picksOf.get(uid) || [];
    log.push(got.row);
    picksOf.set(uid, log);
    const n = draws.get(uid) || 0;
    draws.set(uid, n + 1);
    const all = Array.from({ length: KENO_BALLS }, (_, i) => i + 1);
    // the first draw hits every pick: the picks lead the white balls
    const firstPicks = n === 0 ? shuffled(got.picks, got.picks.length) : [];
    const white = firstPicks.concat(shuffled(all.filter((b) => !firstPicks.includes(b)), KENO_WHITE - firstPicks.length));
    const extra = shuffled(all.filter((b) => !white.includes(b)), KENO_EXTRA);
    const hit = got.picks.filter((p) => white.includes(p) || extra.includes(p));
    const win = bet * winTimes(got.picks.length, hit.length);
    const { reel } = draw(machineOf('KenoShowExtra'), {}, []);
    lastRolls.set(uid, {
      symbolRecord: {
        game: {
          result: white, addedResult: extra,
          playerPrize: [{ seqPickNumber: got.row, winCount: hit.length, winNumber: hit }],
        },
      },
    });
    return {
      reel,
      randType: 0,
      transmit: {
        script: [{
          added_count: extra.length, added_result: extra, result: white,
          player_prize: [{ total_win: win, win_count: hit.length, win_number: hit }],
        }],
      },
      totalWin: win,
      allTotalWin: win,
      exp: 0,
    };
  },
  lastRoll(uid) { return lastRolls.get(uid); },
});

registerControl('GET', '/__control/titles/keno', (body, { state, url }) => {
  remember(state);
  const uid = url.searchParams.get('uid') || '';
  return { value: { picks: picksOf.get(uid) || [], lastRoll: lastRolls.get(uid) || null } };
});

module.exports = { KENO };

// GlixSlot (9521), the sister platform's title, plays on the sample machine's strips: its first spin pays
// the top line, as every sample title's does.
require('./slot_machine').registerMachine('9521');
