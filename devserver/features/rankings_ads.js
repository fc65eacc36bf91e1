'use strict';
// The lobby's leaderboards and rank lists, and the rewarded ads' reports. The rankings list the server's
// residents ("Rival 1", "Rival 2", ...) with the player placed among them by the player's balance.
//
//   POST /leaderBoard.chip {"type": "g" | "l", "countryCode"}: "ranking" {"global", "local"} (the player's
//        rank as text; "" when not ranked) and "board" [{"rank", "ranking", "nickname", "chip", "pic",
//        "countryCode"}]: 150 residents worldwide (the player's 5,000 chips come after them), 20 of the
//        asked country (the player among them by chips, in the board)
//   POST /leaderBoard.jp {}: "player" {"jpBestWin", "ranking"} (the player has no jackpot yet: 0 and "")
//        and "board" [{"rank", "name", "win", "gameId", "time", "pic", "countryCode"}], the last row without
//        "time"
//   GET  /api/rank/getList: "data" [{"name", "showName"}] of three lists
//   GET  /api/rank/getDetail?name=  "name", "selfRank", "selfValue", "data" [{"rank", "nickname", "avatar"
//        (a picture id at odd ranks, "/pictures/avatars/<n>.png" on this server at even ones), "countryCode", "titleType", "gold", "gameId", "room", "createTime" (also as "time"), "winScore"}];
//        the player stands in "richMan_new" (rank 31 of its 30 residents and the player); "jp" lists no one;
//        an unknown name answers code "400"
//   POST /api/ad/watch {"position"}: a watched rewarded ad; each report pays kAdRewardGold to the player
//        and answers the new "gold" (the client does not read it); a report without a text position
//        answers "400" and pays nothing
//
// Control paths (tests):
//   GET  /__control/ad?uid=U  {"watches": reports paid, "positions": their positions, "gold": the balance}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { ownBaseOf } = require('./game_end_point');
const { profileOf } = require('./profile');

const kAdRewardGold = 2000;
const GLOBAL_RESIDENTS = 150;
const LOCAL_RESIDENTS = 20;
const ads = new Map(); // uid -> {watches, positions}
const resetRegistered = new WeakSet();

function adsOf(state, uid) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => ads.clear());
  }
  if (!ads.has(uid)) ads.set(uid, { watches: 0, positions: [] });
  return ads.get(uid);
}

function resident(i, chip, countryCode) {
  return { nickname: `Rival ${i}`, chip, pic: String(1 + (i % 8)), countryCode };
}

// The residents and the player in order of chips, ranked from 1; the player's row when listed.
function chipBoard(residents, player) {
  const rows = [...residents];
  if (player) rows.push(player);
  rows.sort((a, b) => b.chip - a.chip);
  return rows.map((row, i) => ({ rank: i + 1, ranking: String(i + 1), ...row }));
}

registerPath('/leaderBoard.chip', (ctx) => {
  const uid = ctx.token.uid;
  const profile = profileOf(ctx.state, uid);
  const body = ctx.body || {};
  if (body.type !== 'g' && body.type !== 'l') return { code: '400', message: 'type is "g" or "l"' };
  const country = typeof body.countryCode === 'string' && body.countryCode ? body.countryCode : 'TW';
  // the board counts chips in thousands (the client shows "1,000k" for a million)
  const me = { nickname: profile.data.nickname, chip: Math.floor(profile.data.chip / 1000), pic: profile.data.avatar,
    countryCode: country };
  let board;
  if (body.type === 'g') {
    const residents = [];
    for (let i = 1; i <= GLOBAL_RESIDENTS; i += 1) residents.push(resident(i, 1000 - (i - 1) * 5, i % 3 ? 'US' : 'TW'));
    board = chipBoard(residents, me);
  } else {
    const residents = [];
    for (let i = 1; i <= LOCAL_RESIDENTS; i += 1) residents.push(resident(i, 50 - (i - 1) * 2, country));
    board = chipBoard(residents, me);
  }
  const own = board.find((row) => row.nickname === me.nickname);
  const rank = own ? own.ranking : '';
  return { members: { ranking: body.type === 'g' ? { global: rank, local: '' } : { global: '', local: rank }, board } };
});

registerPath('/leaderBoard.jp', () => {
  // wins in thousands, as the chips
  const board = [];
  for (let i = 1; i <= 12; i += 1) {
    const row = { rank: String(i), name: `Rival ${i}`, win: 900 - i * 50, gameId: '9001', pic: String(i % 8),
      countryCode: i % 2 ? 'TW' : 'US' };
    if (i < 12) row.time = 1767225600000 + i * 3600000;
    board.push(row);
  }
  return { members: { player: { jpBestWin: 0, ranking: '' }, board } };
});

const RANK_LISTS = [
  { name: 'richMan_new', showName: 'Rich' },
  { name: 'richManByCountry', showName: 'Country' },
  { name: 'jp', showName: 'Jackpot' },
];

registerPath('/api/rank/getList', () => ({ members: { data: RANK_LISTS } }));

// A resident's avatar: the odd ranks a packaged picture id, the even ones the address of a picture on this
// stand-in's static server.
function rivalAvatarOf(ctx, rank) {
  return rank % 2 ? String(rank % 8) : `${ownBaseOf(ctx)}/pictures/avatars/${(rank % 8) + 1}.png`;
}

registerPath('/api/rank/getDetail', (ctx) => {
  const name = ctx.query.name;
  if (!RANK_LISTS.some((list) => list.name === name)) return { code: '400', message: 'no such rank list' };
  const profile = profileOf(ctx.state, ctx.token.uid);
  if (name === 'jp') return { members: { name, selfRank: 0, selfValue: 0, data: [] } };
  const data = [];
  for (let i = 1; i <= 30; i += 1) {
    data.push({ rank: i, nickname: `Rival ${i}`, avatar: rivalAvatarOf(ctx, i), countryCode: 'TW',
      titleType: i <= 3 ? 'richMan' : '', gold: 5000000 - i * 100000, gameId: '9001', room: i % 3,
      createTime: 1767225600 + i * 60, time: 1767225600 + i * 60, winScore: 0 });
  }
  data.push({ rank: 31, nickname: profile.data.nickname, avatar: profile.data.avatar, countryCode: 'TW',
    titleType: '', gold: profile.data.gold, gameId: '9001', room: -1, createTime: 1767225600, time: 1767225600,
    winScore: 0 });
  return { members: { name, selfRank: 31, selfValue: profile.data.gold, data } };
});

registerPath('/api/ad/watch', (ctx) => {
  const position = ctx.body && ctx.body.position;
  if (typeof position !== 'string' || !position) return { code: '400', message: 'a position is needed' };
  const uid = ctx.token.uid;
  const record = adsOf(ctx.state, uid);
  const profile = profileOf(ctx.state, uid);
  record.watches += 1;
  record.positions.push(position);
  profile.data.gold += kAdRewardGold;
  return { members: { gold: profile.data.gold } };
});

registerControl('GET', '/__control/ad', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const record = adsOf(state, uid);
  return { value: { watches: record.watches, positions: record.positions, gold: profileOf(state, uid).data.gold } };
});

module.exports = { kAdRewardGold };
