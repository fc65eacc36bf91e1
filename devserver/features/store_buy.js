'use strict';
// The store's purchase paths of the operator's server:
//   "/api/buy/init"          {"productId", "packListId", "chequeId"?}: opens the order of a product on sale
//                            ("062.001" for one that is not)
//   "/api/buy/cancel"        {"productId"?, "cancelMsg"}: an order that ended without a purchase
//   "/api/buy/verification"  {"productId", "receipt": {"orderId", "packageName", "productId", "purchaseTime",
//                            "purchaseState", "purchaseToken"}, "transactionId", "position", "isReconsume"}:
//                            the store's check of the token (issued, for that product, not consumed): a
//                            passing token is consumed and its product credited to the player's profile
//                            once; the answer carries the purchase's result keys ("productId", "price",
//                            "vipPoint", "gold", ..., "playerInfo" with the new balances) beside "code". A
//                            token the store never issued answers "062.002", one of another product
//                            "062.006", one already credited "062.005": codes by which the client ends the
//                            store transaction without a credit.
//   "/api/buy/getProductList" (GET, query "paymentType" "normal"): the deposit tab's list: "vip" (the store
// level), "vipBonus" and "data", the products on sale in the catalogue's order, each {"productId" (with
// ".a"), "price", "currency", "gold", "oriGold", "chip", "diamond", "vipPoint", "isHot" ("Y" or "N"),
// "goldBonus"}; the deposit tab's products only ("listed" false keeps the other stores' products off it).
// The player's first credited purchase raises the VIP level by one ("beforeVip" below "vip").
// Product ids carry ".a" (or "_a") toward the server and none at the store; both forms name one product.
// For tests, "/api/standin/buy/log" (GET) answers the player's own orders, cancels, verifications and
// the count of purchases credited; "/api/standin/buy/hold" {"delayMs"} makes the player's next
// verification credit at once and answer only after that delay (a client that ends in between has been
// credited without hearing it).

const { registerPath } = require('../api');
const { setDefaultSection } = require('../services');
const { checkPurchase } = require('./store_purchases');
const { profileOf } = require('./profile');
const { addPackPurchase } = require('./lobby_arrival');

// The products on sale, by their store id.
const catalogue = {
  'gold.100': { price: 30, gold: 100000, vipPoint: 30, diamond: 0 },
  'gold.500': { price: 150, gold: 600000, vipPoint: 150, diamond: 5 },
  'pack.starter': { price: 90, gold: 300000, vipPoint: 90, diamond: 10, isPack: true },
  // the simple store's premium days (off the deposit tab)
  'premium.7': { price: 60, gold: 0, vipPoint: 60, diamond: 0, premiumDays: 7, listed: false,
    eventType: 'simpleStore' },
};

// What the app store itself sells (its price texts in the player's currency): the client's store stand-in
// takes this list when it starts (the default script document). "pack.starter" is on the server's list
// only, so the deposit tab shows the server's own price for it.
// Other store features add the products they sell to `storeProducts` (and to `catalogue`: a product with
// `eventType` names the client's success event of its kind, and `reveal(state, uid, order)` gives the
// "paytoshow" of its purchase, `miniGame(state, uid)` its "miniGameResult").
const storeProducts = [
  { id: 'gold.100', price: 'NT$30', currency: 'TWD', amount: 30 },
  { id: 'gold.500', price: 'NT$150', currency: 'TWD', amount: 150 },
  { id: 'premium.7', price: 'NT$60', currency: 'TWD', amount: 60 },
];
setDefaultSection('Purchases', { Initialize: { answer: { products: storeProducts } } });

const logs = new Map(); // uid -> {orders, cancels, verifications}
const resetRegistered = new WeakSet();

function logOf(state, uid) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => logs.clear());
  }
  let log = logs.get(uid);
  if (!log) {
    log = { orders: [], cancels: [], verifications: [], credited: 0, holdMs: 0, payments: [] };
    logs.set(uid, log);
  }
  return log;
}

// The player's last order of a product ({productId, packListId, chequeId?}), or null.
function lastOrderOf(log, productId) {
  for (let i = log.orders.length - 1; i >= 0; i -= 1) if (storeId(log.orders[i].productId) === storeId(productId)) return log.orders[i];
  return null;
}

// The store id of a product id as the client and the server write it.
function storeId(productId) {
  if (typeof productId !== 'string') return '';
  const under = productId.lastIndexOf('_a');
  if (under >= 0) return productId.slice(0, under);
  const dot = productId.lastIndexOf('.a');
  if (dot >= 0) return productId.slice(0, dot);
  return productId;
}

const text = (value) => (typeof value === 'string' ? value : '');

registerPath('/api/buy/getProductList', () => ({
  members: { vip: 1, vipBonus: 10 },
  data: Object.entries(catalogue).filter(([, p]) => p.listed !== false).map(([id, p], index) => ({
      productId: `${id}.a`,
      price: p.price,
      currency: 'USD',
      gold: p.gold,
      oriGold: index === 0 ? p.gold : Math.round(p.gold / 1.2),
      chip: 0,
      diamond: p.diamond,
      vipPoint: p.vipPoint,
      isHot: index === 1 ? 'Y' : 'N',
      goldBonus: index === 0 ? 0 : p.gold - Math.round(p.gold / 1.2),
    })),
}));

registerPath('/api/buy/init', (ctx) => {
  const productId = text(ctx.body.productId);
  const product = catalogue[storeId(productId)];
  logOf(ctx.state, ctx.token.uid).orders.push({
    productId,
    packListId: text(ctx.body.packListId),
    ...(ctx.body.chequeId !== undefined ? { chequeId: text(ctx.body.chequeId) } : {}),
  });
  if (!product) return { code: '062.001', message: `${productId} is not on sale` };
  return {};
});

registerPath('/api/buy/cancel', (ctx) => {
  const cancel = { cancelMsg: text(ctx.body.cancelMsg) };
  if (ctx.body.productId !== undefined) cancel.productId = text(ctx.body.productId);
  logOf(ctx.state, ctx.token.uid).cancels.push(cancel);
  return {};
});

const refusals = {
  unknown: { code: '062.002', message: 'no such purchase' },
  product: { code: '062.006', message: 'the purchase is of another product' },
  consumed: { code: '062.005', message: 'the purchase was credited before' },
};

registerPath('/api/buy/verification', (ctx) => {
  const { body } = ctx;
  const receipt = body.receipt !== null && typeof body.receipt === 'object' ? body.receipt : {};
  const productId = text(body.productId);
  logOf(ctx.state, ctx.token.uid).verifications.push({
    productId,
    transactionId: text(body.transactionId),
    isReconsume: body.isReconsume === true,
    position: body.position !== undefined ? body.position : null,
  });
  if (text(receipt.productId) !== productId) return refusals.product;
  const product = catalogue[storeId(productId)];
  if (!product) return refusals.product;
  const check = checkPurchase(receipt.purchaseToken, productId, { consume: true });
  if (!check.ok) return refusals[check.reason] || refusals.unknown;

  const profile = profileOf(ctx.state, ctx.token.uid).data;
  const beforeVip = profile.vip;
  // a product may credit what the player's own state holds (a piggy its gold): `credit` says how much
  const gold = typeof product.credit === 'function' ? product.credit(ctx.state, ctx.token.uid) : product.gold;
  profile.gold += gold;
  profile.diamond += product.diamond;
  profile.vipExp += product.vipPoint;
  profile.paid = 'Y';
  const log = logOf(ctx.state, ctx.token.uid);
  const firstBilling = log.credited === 0;
  log.credited += 1;
  log.payments.push({ osType: 'google', vexloTradeSeq: text(receipt.orderId), price: product.price, gold,
    time: Math.floor(Date.now() / 1000) });
  // the player's first purchase raises the VIP level by one, so the success display's level-up shows once
  if (firstBilling) profile.vip += 1;
  if (product.isPack === true) addPackPurchase(ctx.state, ctx.token.uid, productId);
  // what the purchase reveals is credited before the balances are read into the answer
  const paytoshow = typeof product.reveal === 'function' ? product.reveal(ctx.state, ctx.token.uid, lastOrderOf(log, productId)) : {};
  // a product that plays a mini-game plays it here, paid once with the purchase
  const miniGameResult = typeof product.miniGame === 'function' ? product.miniGame(ctx.state, ctx.token.uid) : null;
  const answer = {
    members: {
      productId,
      price: product.price,
      vipPoint: product.vipPoint,
      gold,
      gem: 0,
      ePoint: 0,
      diamond: product.diamond,
      premiumDays: product.premiumDays || 0,
      isPack: product.isPack === true,
      hasMail: false,
      firstBilling,
      paymentType: 'googlePlay',
      eventName: '',
      beforeVip,
      vip: profile.vip,
      isPig: product.isPig === true,
      bannerB: product.bannerB || null,
      bannerS: null,
      icon: '',
      isEvent: false,
      eventType: product.eventType || '',
      treasureMapRemaining: profile.collectMapRemaining,
      playerInfo: {
        gold: profile.gold,
        chip: profile.chip,
        diamond: profile.diamond,
        ePoint: profile.ePoint,
        gem: profile.gem,
        isPremium: profile.isPremium,
        premiumEx: profile.premiumEx,
      },
      paytoshow,
      miniGameResult,
    },
  };
  const hold = log.holdMs;
  log.holdMs = 0;
  if (hold > 0) return new Promise((resolve) => setTimeout(() => resolve(answer), hold));
  return answer;
});

registerPath('/api/standin/buy/hold', (ctx) => {
  const delayMs = Number(ctx.body.delayMs);
  if (!Number.isInteger(delayMs) || delayMs < 0 || delayMs > 60000) return { code: '400', message: 'delayMs 0 to 60000' };
  logOf(ctx.state, ctx.token.uid).holdMs = delayMs;
  return {};
});

registerPath('/api/standin/buy/log', (ctx) => {
  const { holdMs, ...log } = logOf(ctx.state, ctx.token.uid);
  return { data: log };
});

// The player's verified purchases, oldest first, for the profile's purchase log.
const paymentsOf = (state, uid) => logOf(state, uid).payments;

module.exports = { catalogue, storeId, storeProducts, paymentsOf };
