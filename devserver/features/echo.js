'use strict';
// "/api/echo/<anything>": a family of paths for tests of the request layer. Each test takes a path of its
// own, so that faults scripted on it through the control path touch no other test. The answer is code
// "200" with "data" holding the request's body ("body"), its verb ("method") and the bearer token's
// player ("uid"). A body member "renewTokens": true issues a new session for that player and sends its
// account and game tokens in the "glixToken" and "gameToken" answer headers, as the servers renew tokens
// on any answer.

const { registerPrefix } = require('../api');

registerPrefix('/api/echo/', (ctx) => {
  const result = { data: { method: ctx.method, uid: ctx.token.uid, body: ctx.body } };
  if (ctx.body && ctx.body.renewTokens === true) {
    const session = ctx.state.tokens.issueSession(ctx.token.uid);
    result.headers = { glixToken: session.glixToken, gameToken: session.gameToken };
  }
  return result;
});
