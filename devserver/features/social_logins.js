'use strict';
// The social network's side of the social log-in. The client's social SDK stand-in asks
// "/api/standin/social/issue" for the access token of each log-in; the account log-in ("/api/auth/login",
// a later feature) calls checkSocialToken() to learn whose token it was; tests reach the same check
// through "/api/standin/social/check".
//
//   issue: {"userId", "network"} -> data {"token", "userId"} ("network" "fb" when left out, or "line" for
//          the LINE sign-in's token)
//   check: {"token", "network"} -> data {"ok", "userId"} ("userId" "" when the token is not one issued
//          here for that network)

const crypto = require('crypto');
const { registerPath } = require('../api');

const tokens = new Map(); // token -> {userId, network}
const resetRegistered = new WeakSet();

function remember(state) {
  if (resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => tokens.clear());
}

const NETWORKS = ['fb', 'line'];

function issueSocialToken(userId, network = 'fb') {
  const token = `${network === 'line' ? 'LN' : 'EA'}${crypto.randomBytes(24).toString('base64url')}`;
  tokens.set(token, { userId, network });
  return token;
}

// The user id of a token issued for that network; null for any other value.
function checkSocialToken(token, network = 'fb') {
  const entry = typeof token === 'string' ? tokens.get(token) : undefined;
  return entry && entry.network === network ? entry.userId : null;
}

registerPath(
  '/api/standin/social/issue',
  (ctx) => {
    remember(ctx.state);
    const { userId } = ctx.body;
    const network = ctx.body.network === undefined ? 'fb' : ctx.body.network;
    if (typeof userId !== 'string' || userId === '') return { code: '400', message: 'userId is needed' };
    if (!NETWORKS.includes(network)) return { code: '400', message: `network ${network} is not served` };
    return { data: { token: issueSocialToken(userId, network), userId } };
  },
  { auth: false },
);

registerPath(
  '/api/standin/social/check',
  (ctx) => {
    const userId = checkSocialToken(ctx.body.token, ctx.body.network === undefined ? 'fb' : ctx.body.network);
    return { data: { ok: userId !== null, userId: userId || '' } };
  },
  { auth: false },
);

module.exports = { checkSocialToken, issueSocialToken };
