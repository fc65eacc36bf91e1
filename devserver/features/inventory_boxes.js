'use strict';
// The player's three inventory boxes and their sales for gold:
//   GET  /api/luxury/box    "data": the luxury items held ({"luxuryId", "commonGold", "premiumGold",
//                           "canHoldAmount", "amount", "name", "content", "appreciation"}), beside "totalGold"
//                           (what the whole box would sell for)
//   GET  /api/Prop/box      "data": the props held ({"propId", ..., "name", "content"})
//   GET  /api/present/box   "data": the presents held ({"presentId", ..., "type", "title", "isPremium", "isLimit"})
//   POST /api/luxury/sell {"luxuryId"}, /api/Prop/sell {"propId"}, /api/present/sell {"presentId"}: sells one
//        item of that id: the answer's "playerData" {"gold"} is the new balance and "luxury" / "prop" /
//        "present" the item after the sale with "sellGold", the gold paid (its premium price for a premium
//        member). An id the player does not hold answers "070.001".

const { registerPath } = require('../api');
const { profileOf } = require('./profile');

const BOXES = {
  luxury: {
    key: 'luxuryId',
    list: '/api/luxury/box',
    sell: '/api/luxury/sell',
    items: [
      { luxuryId: 'watch', commonGold: 5000, premiumGold: 6000, canHoldAmount: 5, amount: 2, name: 'Watch', content: 'A gold watch', appreciation: 3 },
      { luxuryId: 'yacht', commonGold: 90000, premiumGold: 100000, canHoldAmount: 1, amount: 1, name: 'Yacht', content: 'A yacht', appreciation: -1 },
    ],
  },
  prop: {
    key: 'propId',
    list: '/api/Prop/box',
    sell: '/api/Prop/sell',
    items: [{ propId: 'hammer', commonGold: 100, premiumGold: 120, canHoldAmount: 10, amount: 3, name: 'Hammer', content: 'Breaks eggs' }],
  },
  present: {
    key: 'presentId',
    list: '/api/present/box',
    sell: '/api/present/sell',
    items: [{ presentId: 'rose', commonGold: 50, premiumGold: 60, canHoldAmount: 99, amount: 4, type: 'flower', title: 'Rose', isPremium: 0, isLimit: 0 }],
  },
};

const held = new Map(); // uid -> {luxury: [...], prop: [...], present: [...]}
const resetRegistered = new WeakSet();

function boxesOf(state, uid) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => held.clear());
  }
  let boxes = held.get(uid);
  if (!boxes) {
    boxes = {};
    for (const [kind, box] of Object.entries(BOXES)) boxes[kind] = box.items.map((item) => ({ ...item }));
    held.set(uid, boxes);
  }
  return boxes;
}

for (const [kind, box] of Object.entries(BOXES)) {
  registerPath(box.list, (ctx) => {
    const items = boxesOf(ctx.state, ctx.token.uid)[kind].filter((item) => item.amount > 0);
    const members = {};
    if (kind === 'luxury') members.totalGold = items.reduce((sum, item) => sum + item.commonGold * item.amount, 0);
    return { data: items, members };
  });
  registerPath(box.sell, (ctx) => {
    const id = typeof ctx.body[box.key] === 'string' ? ctx.body[box.key] : '';
    const item = boxesOf(ctx.state, ctx.token.uid)[kind].find((entry) => entry[box.key] === id && entry.amount > 0);
    if (!item) return { code: '070.001', message: `no ${kind} ${id} to sell` };
    const profile = profileOf(ctx.state, ctx.token.uid);
    const sellGold = profile.data.isPremium ? item.premiumGold : item.commonGold;
    item.amount -= 1;
    profile.data.gold += sellGold;
    return { members: { playerData: { gold: profile.data.gold }, [kind]: { ...item, sellGold } } };
  });
}

module.exports = { boxesOf };
