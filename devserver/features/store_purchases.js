'use strict';
// The app store's side of in-app purchases. The client's purchase stand-in asks
// "/api/standin/store/issue" for each completed purchase's order id and purchase token; the store keeps
// them and answers whether a receipt's token is one it issued, for the same product, and not yet consumed.
// The store's verification path ("/api/buy/verification", a later feature) calls checkPurchase() with
// consume true; tests reach the same check through "/api/standin/store/check".
//
//   issue: {"productId", "packageName"} -> data {"orderId", "purchaseToken", "purchaseTime" (ms)}
//   check: {"purchaseToken", "productId", "consume"} -> data {"ok", "reason"}; reason "" when ok, else
//          "unknown" (no such token), "product" (issued for another product) or "consumed"

const crypto = require('crypto');
const { registerPath } = require('../api');

const purchases = new Map(); // purchaseToken -> {orderId, productId, packageName, purchaseTime, consumed}
const resetRegistered = new WeakSet();
let orders = 0;

function remember(state) {
  if (resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => purchases.clear());
}

function issuePurchase(productId, packageName) {
  orders += 1;
  const purchase = {
    orderId: `GPA.${String(orders).padStart(4, '0')}-${crypto.randomBytes(4).toString('hex')}`,
    purchaseToken: crypto.randomBytes(24).toString('base64url'),
    productId,
    packageName,
    purchaseTime: Date.now(),
    consumed: false,
  };
  purchases.set(purchase.purchaseToken, purchase);
  return purchase;
}

// Whether `purchaseToken` is a purchase of `productId` that was not consumed; `consume` marks it consumed
// when it passes, so that the same receipt never credits twice.
function checkPurchase(purchaseToken, productId, options = {}) {
  const purchase = typeof purchaseToken === 'string' ? purchases.get(purchaseToken) : undefined;
  if (!purchase) return { ok: false, reason: 'unknown' };
  if (purchase.productId !== productId) return { ok: false, reason: 'product' };
  if (purchase.consumed) return { ok: false, reason: 'consumed' };
  if (options.consume) purchase.consumed = true;
  return { ok: true, reason: '', orderId: purchase.orderId, purchaseTime: purchase.purchaseTime };
}

registerPath(
  '/api/standin/store/issue',
  (ctx) => {
    remember(ctx.state);
    const { productId, packageName } = ctx.body;
    if (typeof productId !== 'string' || productId === '' || typeof packageName !== 'string') {
      return { code: '400', message: 'productId and packageName are needed' };
    }
    const { orderId, purchaseToken, purchaseTime } = issuePurchase(productId, packageName);
    return { data: { orderId, purchaseToken, purchaseTime } };
  },
  { auth: false },
);

registerPath(
  '/api/standin/store/check',
  (ctx) => {
    const { ok, reason } = checkPurchase(ctx.body.purchaseToken, ctx.body.productId, { consume: ctx.body.consume === true });
    return { data: { ok, reason } };
  },
  { auth: false },
);

module.exports = { checkPurchase, issuePurchase };
