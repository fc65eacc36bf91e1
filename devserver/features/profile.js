'use strict';
// "/api/me/profile": the player's profile, as the scene starter and the balance refreshes read it. The
// answer's "data" holds the account, the balances, level, VIP, premium, flags, ranking and plates; beside
// it stand the VIP upgrade rule, the levels of the bets ("lvBet"), the collections (medals, titles, presents, stamp textures) and the
// tutorial status. Each player (by the bearer token's uid) has a profile of its own, made on first use
// with the same starting values, and kept in memory until a reset.

const { registerPath } = require('../api');

const memory = new Map(); // uid -> profile
const resetRegistered = new WeakSet();

function newProfile(uid) {
  return {
    data: {
      nickname: `player ${uid}`,
      avatar: '1',
      intro: '',
      locate: '',
      uid,
      credit: 0,
      fbConnected: false,
      lineConnected: false,
      gold: 100000,
      chip: 5000,
      ePoint: 0,
      gem: 0,
      diamond: 20,
      lv: 1,
      lvNextExp: 100,
      lvExp: 0,
      vip: 0,
      vipExp: 0,
      isPremium: false,
      lastLogin: Math.floor(Date.now() / 1000),
      premiumEx: 0,
      isChat: true,
      holdNotice: false,
      hiddenVip6: 'N',
      paid: 'N',
      onlineStatus: 'lobby',
      collectMapRemaining: 0,
      monopolyMapRemaining: 0,
      regType: 'AF',
      isPush: 1,
      ranking: { global: '', local: '' },
      plateImages: [],
      followers: 0,
    },
    vipUpgradRule: [0, 1000, 5000, 20000, 100000, 500000, 2000000],
    // The player level that each bet of a game needs, by bet (the first is always open).
    lvBet: [0, 1, 1, 2, 3, 5, 8, 10],
    medalList: { owned: [] },
    titleList: [],
    presentList: [],
    textureList: [],
    rookieStatus: { rookieCurrentStep: 100, rookieTriggerJp: 0, rookieTriggerPoke: 0, rookieTriggerHt: 0 },
  };
}

// The profile of a player, made on first use; other feature modules change balances through it.
function profileOf(state, uid) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => memory.clear());
  }
  let profile = memory.get(uid);
  if (!profile) {
    profile = newProfile(uid);
    memory.set(uid, profile);
  }
  return profile;
}

registerPath('/api/me/profile', (ctx) => {
  const { data, ...members } = profileOf(ctx.state, ctx.token.uid);
  return { data, members };
});

module.exports = { profileOf };
