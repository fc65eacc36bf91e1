'use strict';
// The store window's paths of the operator's server (the deposit tab's are in store_buy.js):
//   "/api/pack/list" (GET): the player's packs, "packList" of {"id", "productId", "type" ("limited",
//        "period", "cycle"), "price", "vipPoint", "currency", "detail" {"bannerB", "bannerS", "buttonTxt",
//        "infoDetail"}, "remainingSec", "remainingAmount", "remainingCanBuy", "cycleType", "cdTime",
//        "recommend"}; one pack is recommended ("y"). With the query "onlyPremium" the premium packs only.
//   "/api/pig/list" (GET): one piggy per room under the keys "pigExp0" to "pigExp5", each {"price",
//        "productId", "realGold", "isFull", "percent", "paymentType", "expiration"?, "bePremium"?}; a
//        broken piggy starts again empty.
//   "/api/buy/getMall" (GET, query "type" "event", "limit", "vip", "gem", "privilege" or "premium"): the
//        department store's category: "playerInfo" with the balances, the VIP keys ("vip", "nextVipPoint",
//        "vipPoint", "preThreshold", "threshold", "currentVipBonus", "nextVipBonus") and "data", products
//        of "dataType" "common", "pack" or "virtual"; the "gem" category is empty.
//   "/api/buy/virtualTrading" (POST {"id"}): exchanges a virtual item for gold: "playerInfo" with the new
//        balances and "paytoshow" with what it gave; "062.1.003" when the player's gold is short, "062.1.004"
//        for an item sold out or unknown.
//   "/api/ad/list" (GET, query "osType", "triggerReborn"): the news list, "data" of {"id", "name",
//        "urlOpenBlank" ("y" the browser, "n" a router path, "neither"), "url", "picNews", "picStore",
//        "picLobby", "type", "autoLobby"} ("y": the lobby's cover banner shows its cover, lobby_notices.js).
// Every real-money product sold here is in the verification's catalogue (a pack answers "isPack", a piggy
// "isPig" with the piggy's gold) and in the app store stand-in's list.

const { registerPath } = require('../api');
const { catalogue, storeProducts } = require('./store_buy');
const { profileOf } = require('./profile');

const packs = [
  {
    id: 'novice-1',
    productId: 'com.rozirerazu.zqv20.novice199',
    type: 'limited',
    price: 199,
    vipPoint: 60,
    currency: 'USD',
    detail: { bannerB: 'NoviceBannerB', bannerS: 'NoviceBannerS', buttonTxt: 'Starter', infoDetail: 'Gold and diamonds' },
    remainingSec: 86400,
    remainingAmount: 1,
    recommend: 'y',
    gold: 400000,
    diamond: 20,
  },
  {
    id: 'novice-2',
    productId: 'com.rozirerazu.zqv20.period499',
    type: 'period',
    price: 499,
    vipPoint: 150,
    currency: 'USD',
    detail: { bannerB: 'PeriodBannerB', bannerS: 'PeriodBannerS', buttonTxt: 'Weekly', infoDetail: 'Once a week' },
    remainingSec: null,
    remainingAmount: null,
    cdTime: 0,
    recommend: 'n',
    gold: 1200000,
    diamond: 40,
  },
  {
    id: 'novice-3',
    productId: 'com.rozirerazu.zqv20.cycle099',
    type: 'cycle',
    price: 99,
    vipPoint: 30,
    currency: 'USD',
    detail: { bannerB: 'CycleBannerB', bannerS: 'CycleBannerS', buttonTxt: 'Daily', infoDetail: 'Three a day' },
    remainingAmount: -1,
    remainingCanBuy: 3,
    cycleType: 'd',
    cdTime: 0,
    recommend: 'y',
    gold: 150000,
    diamond: 5,
  },
];
const premiumPacks = [
  {
    id: 'premium-1',
    productId: 'com.rozirerazu.zqv20.999c_1',
    type: 'period',
    vipPoint: 300,
    detail: { bannerB: 'PremiumBannerB', infoDetail: '30 days of premium' },
    gold: 2000000,
    diamond: 100,
  },
];

const piggyProducts = [
  'com.rozirerazu.zqv20.299piggy',
  'com.rozirerazu.zqv20.599piggy',
  'com.rozirerazu.zqv20.2999piggy',
  'com.rozirerazu.zqv20.299piggy2',
  'com.rozirerazu.zqv20.599piggy2',
  'com.rozirerazu.zqv20.2999piggy2',
];
const piggyPrices = [2.99, 5.99, 29.99, 2.99, 5.99, 29.99];

const piggies = new Map(); // uid -> [gold of each room's piggy]
const trades = new Map(); // uid -> {trade id: exchanges left}
const resetRegistered = new WeakSet();
function remember(state) {
  if (resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    piggies.clear();
    trades.clear();
  });
}
const piggyFull = (room) => 500000 * (room + 1);
function piggiesOf(state, uid) {
  remember(state);
  if (!piggies.has(uid)) piggies.set(uid, piggyProducts.map((_, room) => piggyFull(room)));
  return piggies.get(uid);
}

// The products sold here, credited by the verification and known to the app store.
const storePrice = (cents) => `US$${(cents / 100).toFixed(2)}`;
for (const pack of [...packs, ...premiumPacks]) {
  catalogue[pack.productId] = {
    price: pack.price || 999,
    gold: pack.gold,
    vipPoint: pack.vipPoint,
    diamond: pack.diamond,
    isPack: true,
    bannerB: pack.detail.bannerB,
    listed: false,
  };
  storeProducts.push({ id: pack.productId, price: storePrice(pack.price || 999), currency: 'USD', amount: pack.price || 999 });
}
piggyProducts.forEach((productId, room) => {
  catalogue[productId] = {
    price: piggyPrices[room],
    gold: 0,
    vipPoint: Math.round(piggyPrices[room] * 10),
    diamond: 0,
    isPig: true,
    listed: false,
    // breaking the piggy pays out its gold and starts it again empty
    credit: (state, uid) => {
      const golds = piggiesOf(state, uid);
      const gold = golds[room];
      golds[room] = 0;
      return gold;
    },
  };
  storeProducts.push({ id: productId, price: `US$${piggyPrices[room]}`, currency: 'USD', amount: piggyPrices[room] });
});

const packOf = ({ gold, diamond, ...pack }) => pack;

registerPath('/api/pack/list', (ctx) => {
  if (ctx.query.onlyPremium !== undefined && ctx.query.onlyPremium !== 'false')
    return { members: { packList: premiumPacks.map(packOf) } };
  return { members: { packList: packs.map(packOf) } };
});

registerPath('/api/pig/list', (ctx) => {
  const golds = piggiesOf(ctx.state, ctx.token.uid);
  const members = { paymentType: 'googlePlay' };
  piggyProducts.forEach((productId, room) => {
    const full = piggyFull(room);
    members[`pigExp${room}`] = {
      price: piggyPrices[room],
      productId,
      realGold: golds[room],
      isFull: golds[room] >= full,
      percent: Math.round((golds[room] / full) * 100),
      paymentType: 'googlePlay',
      ...(room === 0 ? { expiration: Math.floor(Date.now() / 1000) + 3 * 86400 } : {}),
      ...(room >= 3 ? { bePremium: true } : {}),
    };
  });
  return { members };
});

// The mall's virtual items: exchanged for gold, each a few times a period.
const virtualItems = [
  { id: 'trade-gem', virtualType: 'gem', virtualId: '', virtualValue: 50, type: 'day', sellPrice: 20000, amount: 3 },
  { id: 'trade-diamond', virtualType: 'diamond', virtualId: '', virtualValue: 5, type: 'life', sellPrice: 50000000, amount: 1 },
];
function tradesOf(state, uid) {
  remember(state);
  if (!trades.has(uid)) trades.set(uid, Object.fromEntries(virtualItems.map((v) => [v.id, v.amount])));
  return trades.get(uid);
}

function balancesOf(profile) {
  const { gold, chip, diamond, ePoint, gem, isPremium, premiumEx } = profile;
  return { gold, chip, diamond, ePoint, gem, isPremium, premiumEx };
}

function mallData(type, profile, left) {
  const language = (title) => ({ title, treasureContent: `${title}: what the box holds`, roundInfo: '', condition: '', propInfo: '' });
  switch (type) {
    case 'event':
      return [
        {
          dataType: 'pack',
          productId: 'com.rozirerazu.zqv20.novice199',
          id: 'novice-1',
          type: 'limited',
          price: 199,
          reward: { gold: 400000 },
          remainingAmount: 1,
          remainingCanBuy: 1,
          remainingAllAmount: 500,
          remainingAllCanBuy: 500,
          remainingSec: 86400,
          cdTime: 0,
          isHot: true,
          recommend: true,
          multi: 2,
          icon: 'pack_icon',
          days: 0,
          languagePack: language('Starter pack'),
        },
        {
          dataType: 'pack',
          productId: 'com.rozirerazu.zqv20.period499',
          id: 'novice-2',
          type: 'period',
          price: 499,
          reward: { gold: 1200000 },
          remainingAmount: 0,
          languagePack: language('Weekly pack'),
        },
      ];
    case 'limit':
      return virtualItems.map((v) => ({
        dataType: 'virtual',
        id: v.id,
        virtualType: v.virtualType,
        virtualId: v.virtualId,
        virtualValue: v.virtualValue,
        type: v.type,
        amount: left[v.id],
        canBuy: left[v.id] === 0 ? 2 : profile.gold >= v.sellPrice ? 0 : 1,
        displaySell: true,
        sellPrice: v.sellPrice,
        sellPricePremium: Math.round(v.sellPrice * 0.8),
        remainingSec: 0,
        cdTime: 0,
        reward: {},
        languagePack: language(`${v.virtualValue} ${v.virtualType}`),
      }));
    case 'vip':
      return [
        {
          dataType: 'common',
          type: 'gold',
          productId: 'gold.100',
          price: 30,
          value: 100000,
          oriValue: 80000,
          diamond: 0,
          premiumDays: 0,
          vipPoint: 30,
          reward: {},
          isHot: false,
          languagePack: language('Gold'),
        },
        {
          dataType: 'common',
          type: 'gold',
          productId: 'gold.500',
          price: 150,
          value: 600000,
          oriValue: 600000,
          diamond: 5,
          premiumDays: 0,
          vipPoint: 150,
          reward: { diamond: 5 },
          isHot: true,
          languagePack: language('More gold'),
        },
      ];
    case 'privilege':
      return [
        {
          dataType: 'pack',
          productId: 'com.rozirerazu.zqv20.cycle099',
          id: 'novice-3',
          type: 'cycle',
          cycleType: 'd',
          price: 99,
          remainingAmount: -1,
          remainingCanBuy: 3,
          reward: { gold: 150000 },
          languagePack: language('Daily pack'),
        },
      ];
    case 'premium':
      return [
        {
          dataType: 'pack',
          productId: 'com.rozirerazu.zqv20.999c_1',
          id: 'premium-1',
          type: 'period',
          price: 999,
          remainingAmount: -1,
          reward: { premium: 30 },
          languagePack: language('Premium'),
        },
      ];
    default:
      return [];
  }
}

registerPath('/api/buy/getMall', (ctx) => {
  const profile = profileOf(ctx.state, ctx.token.uid).data;
  const rule = profileOf(ctx.state, ctx.token.uid).vipUpgradRule;
  const level = Math.min(profile.vip, rule.length - 2);
  return {
    members: {
      playerInfo: balancesOf(profile),
      vip: profile.vip,
      nextVipPoint: rule[level + 1],
      vipPoint: profile.vipExp,
      preThreshold: rule[level],
      threshold: rule[level + 1],
      currentVipBonus: 100 + 10 * profile.vip,
      nextVipBonus: 110 + 10 * profile.vip,
      data: mallData(String(ctx.query.type || ''), profile, tradesOf(ctx.state, ctx.token.uid)),
    },
  };
});

registerPath('/api/buy/virtualTrading', (ctx) => {
  const item = virtualItems.find((v) => v.id === ctx.body.id);
  const left = tradesOf(ctx.state, ctx.token.uid);
  if (!item || left[item.id] <= 0) return { code: '062.1.004', message: 'the item is not on sale' };
  const profile = profileOf(ctx.state, ctx.token.uid).data;
  if (profile.gold < item.sellPrice) return { code: '062.1.003', message: 'not enough gold' };
  profile.gold -= item.sellPrice;
  profile[item.virtualType] += item.virtualValue;
  left[item.id] -= 1;
  return { members: { playerInfo: balancesOf(profile), paytoshow: { [item.virtualType]: item.virtualValue } } };
});

const news = [
  {
    id: 'news-1',
    name: 'VIP week',
    urlOpenBlank: 'n',
    url: '/buyChip/vip',
    lineMessage: '',
    picNews: 'NewsVipWeek',
    picStore: 'StoreVipWeek',
    picLobby: 'LobbyVipWeek',
    type: 'event',
    autoLobby: 'n',
  },
  {
    id: 'news-2',
    name: 'Fan page',
    urlOpenBlank: 'y',
    url: 'https://example.com/fanpage',
    picNews: 'NewsFanPage',
    type: 'link',
    autoLobby: 'y',
  },
  { id: 'news-3', name: 'Piggy', urlOpenBlank: 'n', url: '/piggyBank', picNews: 'NewsPiggy', picStore: 'StorePiggy', type: 'event' },
  { id: 'news-4', name: 'Lobby only', urlOpenBlank: 'neither', url: '', picLobby: 'LobbyOnly', type: 'notice', autoLobby: 'y' },
];

// With "triggerReborn" = "y" the list also carries the revival map (lobby_rewards.js).
registerPath('/api/ad/list', (ctx) => {
  if (String((ctx.query || {}).triggerReborn || '') !== 'y') return { data: news };
  return { data: news, members: require('./lobby_rewards').revivalMembers(ctx) };
});

module.exports = { packs, premiumPacks, piggyProducts };
