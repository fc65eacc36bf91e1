'use strict';
// The two diamond ticket games. The server plays a whole game at once: it takes the stake, decides every
// round, pays the total and answers with the rounds and the balances after them.
//
//   GET  /api/ticketGame/info?type=bean     "data" [{"useDiamond", "rewardList" [{"type" (symbol number),
//                                           "reward" {"gold"|"diamond"}}]}], one entry per stake
//   GET  /api/ticketGame/info?type=samba    "data" [{"useDiamond", "bonus" {"gold"|"diamond"|"premiumDays"}}]
//   POST /api/ticketGame/play?type=bean     {"useDiamond"}: "data" rounds {"innerObj", "innerWinGold",
//                                           "innerWinDiamond", "outerIndex", "outerWinGold", "outerWinDiamond",
//                                           "outerPos", "fgFlag", "fgTotal", "spFlag", "spIndex", "spWinGold",
//                                           "spWinDiamond", "spPos", "gold", "totalGold", "diamond",
//                                           "totalDiamond"}, "totalGold", "totalDiamond", "playerInfo"
//   POST /api/ticketGame/play?type=samba    {"useDiamond"}: "data" rounds {"multi", "index", "score",
//                                           "starCount", "starPremiumDays", "starDiamond", "starGold", "list"
//                                           [{"type" "gold"|"star"|"out", "value"}]}, "totalScore",
//                                           "initStartCount", "bonus", "playerInfo"
//   Errors: "382.001" once the event has ended, "382.002" for a stake the game does not sell, "382.003"
//   when the diamonds do not reach it, "400" for another type.
//
// A player's first JackAdventure series wins gold on the wheel, a free game award of 2 whose first free
// game is all-same and starts the train round; his first five-star game hits gold, the star that
// completes five (a new player holds four), gold on the second stage and then "out".
//
// Control paths (tests):
//   POST /__control/ticketGame {"ended": true|false} ends or reopens both games; {"uid", "failNext": code}
//        refuses the player's next play with that code; {"uid", "shortRoundNext": true} answers the player's
//        next JackAdventure series with a first round of one inner symbol, one of them unknown (9)
//   GET  /__control/ticketGame?uid=U {"plays" [{"type", "body"}], "diamond", "gold", "stars"}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf } = require('./profile');

// ring of 24 grids of server symbol numbers: 1 Ten, 2 Jack, 3 Queen, 4 King (Jack), 7 free game, 8 train
const RING = [1, 2, 3, 1, 4, 2, 7, 1, 3, 2, 1, 4, 3, 1, 2, 3, 1, 2, 8, 3, 1, 2, 4, 1];
const BEAN_STAKES = [5, 10, 50];
const BEAN_REWARDS = { 1: { gold: 20 }, 2: { gold: 40 }, 3: { gold: 80 }, 4: { diamond: 1 } };
const SAMBA_TIERS = [
  { useDiamond: 5, bonus: { gold: 5000 } },
  { useDiamond: 10, bonus: { diamond: 5 } },
  { useDiamond: 50, bonus: { premiumDays: 1 } },
];
const NEW_PLAYER_STARS = 4;

const players = new Map();
let ended = false;
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    players.clear();
    ended = false;
  });
}

function playerOf(state, uid) {
  remember(state);
  let p = players.get(uid);
  if (!p) {
    p = { plays: [], beanSeries: 0, sambaGames: 0, stars: NEW_PLAYER_STARS, failNext: null, shortRoundNext: false };
    players.set(uid, p);
  }
  return p;
}

function typeOf(ctx) {
  return typeof ctx.query.type === 'string' ? ctx.query.type : '';
}

function playerInfo(profile) {
  return { gold: profile.data.gold, diamond: profile.data.diamond, isPremium: false, premiumEx: 0 };
}

// ---- JackAdventure ----

function rewardOf(symbol, stake) {
  const r = BEAN_REWARDS[symbol] || {};
  const factor = stake / BEAN_STAKES[0];
  return { gold: (r.gold || 0) * factor, diamond: (r.diamond || 0) * factor };
}

function gridOf(symbol, from = 0) {
  for (let k = 0; k < RING.length; k++) {
    const g = (from + k) % RING.length;
    if (RING[g] === symbol) return g;
  }
  return 0;
}

function round(fields) {
  return Object.assign(
    {
      innerObj: [1, 2, 3],
      innerWinGold: 0,
      innerWinDiamond: 0,
      outerIndex: 0,
      outerWinGold: 0,
      outerWinDiamond: 0,
      outerPos: [0, 0, 0],
      fgFlag: false,
      fgTotal: 0,
      spFlag: false,
      spIndex: -1,
      spWinGold: 0,
      spWinDiamond: 0,
      spPos: [0, 0, 0],
    },
    fields,
  );
}

// The outer win of a round: the grid's symbol pays its reward once per inner reel that shows it.
function withOuterWin(r, stake) {
  const symbol = RING[r.outerIndex];
  const pos = r.innerObj.map((s) => (s === symbol ? 1 : 0));
  const share = rewardOf(symbol, stake);
  const n = pos.filter((x) => x === 1).length;
  return Object.assign(r, { outerPos: pos, outerWinGold: share.gold * n, outerWinDiamond: share.diamond * n });
}

function firstSeries(stake) {
  const rounds = [];
  // a win on the wheel and the free-game award
  rounds.push(withOuterWin(round({ innerObj: [1, 2, 1], outerIndex: gridOf(1, 20), fgFlag: true, fgTotal: 2 }), stake));
  // the first free game: all the same, no wheel win, the train follows
  const same = rewardOf(3, stake);
  rounds.push(round({ innerObj: [3, 3, 3], innerWinGold: same.gold * 3, outerIndex: gridOf(2, 8), spFlag: true }));
  // the train: its head on grid 2 (cars on 23, 0, 1, 2: Ten, Ten, Jack, Queen), reels 0 and 2 show Queen
  rounds.push(round({ innerObj: [3, 1, 3], spIndex: 2, spPos: [1, 0, 1], spWinGold: same.gold * 2 }));
  // the second free game, nothing won
  rounds.push(round({ innerObj: [2, 4, 1], outerIndex: gridOf(3, 14) }));
  return rounds;
}

function randomSeries(stake) {
  const inner = () => 1 + Math.floor(Math.random() * 4);
  const r = round({ innerObj: [inner(), inner(), inner()], outerIndex: Math.floor(Math.random() * 24) });
  while (RING[r.outerIndex] > 4) r.outerIndex = (r.outerIndex + 1) % RING.length;
  withOuterWin(r, stake);
  if (r.innerObj.every((s) => s === r.innerObj[0])) {
    const same = rewardOf(r.innerObj[0], stake);
    r.innerWinGold = same.gold * 3;
    r.innerWinDiamond = same.diamond * 3;
  }
  return [r];
}

function playBean(ctx, p, profile, stake) {
  const rounds = p.beanSeries === 0 ? firstSeries(stake) : randomSeries(stake);
  p.beanSeries += 1;
  if (p.shortRoundNext) {
    p.shortRoundNext = false;
    rounds[0].innerObj = [9];
  }
  let totalGold = 0;
  let totalDiamond = 0;
  for (const r of rounds) {
    r.gold = r.innerWinGold + r.outerWinGold + r.spWinGold;
    r.diamond = r.innerWinDiamond + r.outerWinDiamond + r.spWinDiamond;
    totalGold += r.gold;
    totalDiamond += r.diamond;
    r.totalGold = totalGold;
    r.totalDiamond = totalDiamond;
  }
  profile.data.diamond -= stake;
  profile.data.gold += totalGold;
  profile.data.diamond += totalDiamond;
  return { data: rounds, members: { totalGold, totalDiamond, playerInfo: playerInfo(profile) } };
}

// ---- the five-star game ----

function prizes(picked, others) {
  // the received prize at index 2; the row's other four around it
  return [others[0], others[1], picked, others[2], others[3]];
}

function playSamba(ctx, p, profile, tierIndex) {
  const tier = SAMBA_TIERS[tierIndex];
  const initStartCount = p.stars;
  let stars = p.stars;
  const bonusKind = Object.keys(tier.bonus)[0];
  const bonusValue = tier.bonus[bonusKind];
  const rounds = [];
  let score = 0;
  let star = { starPremiumDays: 0, starDiamond: 0, starGold: 0 };
  const filler = [
    { type: 'gold', value: 30 },
    { type: 'star', value: 0 },
    { type: 'gold', value: 10 },
    { type: 'out', value: 0 },
  ];
  const plan =
    p.sambaGames === 0
      ? [
          { multi: 1, prize: { type: 'gold', value: 100 } },
          { multi: 2, prize: { type: 'star', value: 0 } },
          { multi: 2, prize: { type: 'gold', value: 20 } },
          { multi: 3, prize: { type: 'gold', value: 50 } },
          { multi: 1, prize: { type: 'out', value: 0 } },
        ]
      : [
          { multi: 1 + Math.floor(Math.random() * 3), prize: { type: 'gold', value: 10 * (1 + Math.floor(Math.random() * 5)) } },
          { multi: 1, prize: { type: 'out', value: 0 } },
        ];
  p.sambaGames += 1;
  for (const step of plan) {
    if (step.prize.type === 'gold') score += step.prize.value * step.multi;
    if (step.prize.type === 'star') {
      stars += 1;
      if (stars >= 5) {
        stars = 0;
        star = {
          starPremiumDays: bonusKind === 'premiumDays' ? bonusValue : 0,
          starDiamond: bonusKind === 'diamond' ? bonusValue : 0,
          starGold: bonusKind === 'gold' ? bonusValue : 0,
        };
      }
    }
    rounds.push({
      multi: step.multi,
      index: 2,
      score,
      starCount: stars,
      starPremiumDays: star.starPremiumDays,
      starDiamond: star.starDiamond,
      starGold: star.starGold,
      list: prizes(step.prize, filler),
    });
  }
  p.stars = stars;
  profile.data.diamond -= tier.useDiamond;
  profile.data.gold += score + star.starGold;
  profile.data.diamond += star.starDiamond;
  return {
    data: rounds,
    members: { totalScore: score, initStartCount, bonus: { [bonusKind]: bonusValue }, playerInfo: playerInfo(profile) },
  };
}

// ---- paths ----

registerPath('/api/ticketGame/info', (ctx) => {
  remember(ctx.state);
  const type = typeOf(ctx);
  if (ended) return { code: '382.001', message: 'the ticket game has ended' };
  if (type === 'bean') {
    return {
      data: BEAN_STAKES.map((stake) => ({
        useDiamond: stake,
        rewardList: [1, 2, 3, 4].map((symbol) => {
          const r = rewardOf(symbol, stake);
          return { type: symbol, reward: r.diamond > 0 ? { diamond: r.diamond } : { gold: r.gold } };
        }),
      })),
    };
  }
  if (type === 'samba') return { data: SAMBA_TIERS };
  return { code: '400', message: 'no such ticket game' };
});

registerPath('/api/ticketGame/play', (ctx) => {
  const uid = ctx.token.uid;
  const p = playerOf(ctx.state, uid);
  const profile = profileOf(ctx.state, uid);
  const type = typeOf(ctx);
  p.plays.push({ type, body: ctx.body });
  if (p.failNext) {
    const code = p.failNext;
    p.failNext = null;
    return { code, message: 'the play was refused' };
  }
  if (ended) return { code: '382.001', message: 'the ticket game has ended' };
  const stake = Number(ctx.body && ctx.body.useDiamond);
  if (type === 'bean') {
    if (!BEAN_STAKES.includes(stake)) return { code: '382.002', message: 'no such stake' };
    if (profile.data.diamond < stake) return { code: '382.003', message: 'not enough diamonds' };
    return playBean(ctx, p, profile, stake);
  }
  if (type === 'samba') {
    const tierIndex = SAMBA_TIERS.findIndex((t) => t.useDiamond === stake);
    if (tierIndex < 0) return { code: '382.002', message: 'no such stake' };
    if (profile.data.diamond < stake) return { code: '382.003', message: 'not enough diamonds' };
    return playSamba(ctx, p, profile, tierIndex);
  }
  return { code: '400', message: 'no such ticket game' };
});

registerControl('POST', '/__control/ticketGame', (body, { state }) => {
  remember(state);
  if (typeof body.ended === 'boolean') ended = body.ended;
  if (typeof body.uid === 'string' && body.uid !== '' && typeof body.failNext === 'string')
    playerOf(state, body.uid).failNext = body.failNext;
  if (typeof body.uid === 'string' && body.uid !== '' && body.shortRoundNext === true)
    playerOf(state, body.uid).shortRoundNext = true;
  return { value: { ok: true } };
});

registerControl('GET', '/__control/ticketGame', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const p = playerOf(state, uid);
  const { gold, diamond } = profileOf(state, uid).data;
  return { value: { plays: p.plays, diamond, gold, stars: p.stars } };
});
