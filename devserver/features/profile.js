'use strict';
// "/api/me/profile": the player's profile, as the scene starter and the balance refreshes read it. The
// answer's "data" holds the account, the balances, level, VIP, premium, flags, ranking and plates; beside
// it stand the VIP upgrade rule, the levels of the bets ("lvBet"), the collections (medals, titles, presents, stamp textures) and the
// tutorial status. Each player (by the bearer token's uid) has a profile of its own, made on first use
// with the same starting values, and kept in memory until a reset.

const { registerPath } = require('../api');

const memory = new Map(); // uid -> profile
const resetRegistered = new WeakSet();

// The championship's rivals ("rival-1" ... "rival-10", named "Rival 1" ...) are players with profiles of
// their own, in the lobby.
const kRivalUid = /^rival-(\d+)$/;
const kRivalCount = 10;

function newProfile(uid) {
  const rival = kRivalUid.exec(uid);
  return {
    data: {
      nickname: rival ? `Rival ${rival[1]}` : `player ${uid}`,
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
      // the gift conditions: a new player meets them all (features/gifts_links.js checks them)
      isTrx: false,
      isTrxCondition: { lv: 1, vip: 0, tel: true, tel24: true, frozen: false },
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
function remember(state) {
  if (!resetRegistered.has(state)) {
    resetRegistered.add(state);
    state.onReset(() => {
      memory.clear();
      nextBalances = null;
    });
  }
}

// Balances the next player's profile starts with (the control path's "uid" "*"), once.
let nextBalances = null;

function profileOf(state, uid) {
  remember(state);
  let profile = memory.get(uid);
  if (!profile) {
    profile = newProfile(uid);
    if (nextBalances && !kRivalUid.test(uid)) {
      Object.assign(profile.data, nextBalances);
      nextBalances = null;
    }
    memory.set(uid, profile);
  }
  return profile;
}

function setNextBalances(balances) {
  nextBalances = balances;
}

registerPath('/api/me/profile', (ctx) => {
  const { data, ...members } = profileOf(ctx.state, ctx.token.uid);
  return { data, members };
});

// Whether a player of that uid is known: one with a profile, or a rival.
function isKnownPlayer(state, uid) {
  remember(state);
  const rival = kRivalUid.exec(uid || '');
  return memory.has(uid) || (rival !== null && Number(rival[1]) >= 1 && Number(rival[1]) <= kRivalCount);
}

// The uid of the known player with that nickname (rivals included); "" when none has it.
function uidByNickname(state, nickname) {
  for (let i = 1; i <= kRivalCount; i += 1) profileOf(state, `rival-${i}`);
  for (const [uid, profile] of memory) {
    if (profile.data.nickname === nickname) return uid;
  }
  return '';
}

module.exports = { profileOf, isKnownPlayer, uidByNickname, setNextBalances };
