'use strict';
// The VadovAdizi title (9213), played on the sample machine's strips. A player's first played spin comes
// as two script entries: the first marks every cell of reel 2 Wild_Expand (8), the second is the window after the expansion, the reel all wilds (10), and carries the
// line wins of that window. His second spin wins the bonus choice (feature 2, "times" 1). The choice's
// first step names the game: "selectType" 1 or 2 (the client's feature 3 or 4). Each pick
// ("clientGameType" "bg", "selectItem" the item, 0 .. 11) answers "bg_script" {"result" (the picture, 0
// .. 3), "win" (bet × (result + 1), × 2 in game 2), "next" (1 while picks are left, 0 at the last of
// four), "item_collect", "sp" {"screen_score": the bonus total so far}}, each step crediting its win.
// While a bonus runs the entry's "lastRoll" holds "bgRemainder" 1, "symbolRecord" {"bg" {"game2"
// {"selectedItemList": 1 where picked, "itemList": the picked results in board order}}} and "bg_script".
//
//   GET /__control/titles/vadovadizi?uid=U: {"bonus", "steps", "booked"}

const { registerControl } = require('../control');
const { registerGame, lineWins } = require('./slot_machine');

const GAME = '9213';
const ITEMS = 12;
const PICKS = 4;
const RESULTS = [2, 0, 3, 1]; // the pictures of a game's picks, in order
const SCHEME_START_ROLL = 64;
const SCHEME_WILD_EXPAND = 8;
const SCHEME_SCORE = 1;
const WILD = 10;
const players = new Map(); // uid -> {spins, bonus, steps, booked}
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => players.clear());
}

function playerOf(uid) {
  if (!players.has(uid)) players.set(uid, { spins: 0, bonus: null, steps: [], booked: 0 });
  return players.get(uid);
}

// The played spin as two entries: reel 2 marked, then reel 2 expanded into wilds, paid on that window.
function expandSpin(spinData) {
  const columns = 5;
  const first = spinData.reel.script[0];
  first.scheme = first.scheme.map((s, p) => (p % columns === 2 ? SCHEME_START_ROLL | SCHEME_WILD_EXPAND : SCHEME_START_ROLL));
  first.prize = { line: [], all_plate: { win: 0, pos: [], rank: [], type: 0 } };
  const window = first.symbol.slice();
  for (let r = 0; r < 3; r += 1) window[r * columns + 2] = WILD;
  const wins = lineWins(window, first.bet_per_line);
  const scheme = window.map(() => SCHEME_START_ROLL);
  for (const w of wins) for (const p of w.pos) scheme[p] |= SCHEME_SCORE;
  const second = { ...JSON.parse(JSON.stringify(first)), id: 1, symbol: window, scheme, prize: { line: wins, all_plate: { win: 0, pos: [], rank: [], type: 0 } } };
  spinData.reel.symbol = first.symbol.slice();
  spinData.reel.script = [first, second];
  spinData.totalWin = wins.reduce((sum, w) => sum + w.win, 0);
  spinData.allTotalWin = spinData.totalWin;
}

function step(p, body) {
  const b = p.bonus;
  if (!b) return { code: '202.005', message: 'no bonus game runs' };
  if (b.game === 0) {
    if (body.selectType !== 1 && body.selectType !== 2) return { code: '400', message: 'choose game 1 or 2' };
    b.game = body.selectType;
  }
  const at = Number.isInteger(body.selectItem) ? body.selectItem : -1;
  if (at < 0 || at >= ITEMS || b.selected[at] === 1) return { code: '400', message: 'not an item left on the board' };
  const result = RESULTS[b.picked % RESULTS.length];
  b.selected[at] = 1;
  b.results[at] = result;
  b.picked += 1;
  const win = b.bet * (result + 1) * b.game;
  b.total += win;
  const next = b.picked < PICKS ? 1 : 0;
  const bg = { result, win, next, item_collect: b.selected.slice(), sp: { screen_score: b.total } };
  b.last = bg;
  p.steps.push(bg);
  p.booked += win;
  if (!next) p.bonus = null;
  return { spinData: { bg_script: bg, totalWin: win, allTotalWin: b.total, randType: 2 }, win };
}

registerGame(GAME, {
  after(ctx, spinData, plan, bet) {
    remember(ctx.state);
    const p = playerOf(ctx.token.uid);
    const n = p.spins;
    p.spins += 1;
    if (n === 0) expandSpin(spinData);
    if (n === 1) {
      spinData.reel.script[0].prize.feature = [{ id: 2, times: 1, win: 0, pos: [], rank: [], game_no: 1 }];
      p.bonus = { bet, game: 0, picked: 0, total: 0, selected: new Array(ITEMS).fill(0), results: new Array(ITEMS).fill(-1), last: null };
    }
  },
  bonusStep(uid, body) {
    return step(playerOf(uid), body);
  },
  lastRoll({ uid }) {
    const p = players.get(uid);
    if (!p || !p.bonus) return undefined;
    const b = p.bonus;
    const itemList = b.results.filter((r) => r >= 0);
    const roll = { bet: b.bet, bgRemainder: 1, symbolRecord: { bg: { game2: { selectedItemList: b.selected.slice(), itemList } } } };
    if (b.last) roll.bg_script = b.last;
    return roll;
  },
});

registerControl('GET', '/__control/titles/vadovadizi', (body, { state, url }) => {
  remember(state);
  const p = players.get(url.searchParams.get('uid') || '');
  return { value: { bonus: p ? p.bonus : null, steps: p ? p.steps : [], booked: p ? p.booked : 0 } };
});
