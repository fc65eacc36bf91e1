'use strict';
// "/api/log/clientErrorLog": the client's error reports. A POST {"type", "code", "log"} is answered "200"
// and kept per player (the bearer token's uid), in the order received, with its members as they came.
// A GET answers the player's own reports as "data": {"reports": [...]}, for tests to read; the servers
// themselves only take reports.

const { registerPath } = require('../api');

const MAX_REPORTS_PER_PLAYER = 100;
const reports = new Map(); // uid -> [{type, code, log}]
const resetRegistered = new WeakSet();

registerPath('/api/log/clientErrorLog', (ctx) => {
  if (!resetRegistered.has(ctx.state)) {
    resetRegistered.add(ctx.state);
    ctx.state.onReset(() => reports.clear());
  }
  const uid = ctx.token.uid;
  const own = reports.get(uid) || [];
  if (ctx.method === 'GET') return { data: { reports: own } };
  if (ctx.method !== 'POST') return { code: '404', message: `no ${ctx.method} on ${ctx.path}` };

  const text = (value) => (typeof value === 'string' ? value : '');
  own.push({ type: text(ctx.body.type), code: text(ctx.body.code), log: text(ctx.body.log) });
  if (own.length > MAX_REPORTS_PER_PLAYER) own.shift();
  reports.set(uid, own);
  return {};
});
