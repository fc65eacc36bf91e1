'use strict';
// The social network's side of the social log-in. The client's social SDK stand-in asks
// "/api/standin/social/issue" for the access token of each log-in; the account log-in ("/api/auth/login",
// a later feature) calls checkSocialToken() to learn whose token it was; tests reach the same check
// through "/api/standin/social/check".
//
//   issue: {"userId"} -> data {"token", "userId"}
//   check: {"token"} -> data {"ok", "userId"} ("userId" "" when the token is not one issued here)

const crypto = require('crypto');
const { registerPath } = require('../api');

const tokens = new Map(); // token -> userId
const resetRegistered = new WeakSet();

function remember(state) {
  if (resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => tokens.clear());
}

function issueSocialToken(userId) {
  const token = `EA${crypto.randomBytes(24).toString('base64url')}`;
  tokens.set(token, userId);
  return token;
}

// The user id of an issued token; null for any other value.
function checkSocialToken(token) {
  if (typeof token !== 'string' || !tokens.has(token)) return null;
  return tokens.get(token);
}

registerPath(
  '/api/standin/social/issue',
  (ctx) => {
    remember(ctx.state);
    const { userId } = ctx.body;
    if (typeof userId !== 'string' || userId === '') return { code: '400', message: 'userId is needed' };
    return { data: { token: issueSocialToken(userId), userId } };
  },
  { auth: false },
);

registerPath(
  '/api/standin/social/check',
  (ctx) => {
    const userId = checkSocialToken(ctx.body.token);
    return { data: { ok: userId !== null, userId: userId || '' } };
  },
  { auth: false },
);

module.exports = { checkSocialToken, issueSocialToken };
