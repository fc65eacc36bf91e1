'use strict';
// The developer paths of the tester tools ("/hacker/..." on the API base), answered only for accounts on
// the stand-in's tester list; every other account is refused with code "403" and nothing changes.
//   POST /hacker/asset/update {"uid", "incData" {"lv","gold","chip","diamond","ePoint","gem","freeSpinSet"}
//        or "setData" {"lvExp","vip","credit","paid"}, "premiumTs"} -> top-level "playerInfo"
//   POST /hacker/heartTime/start {"room","gameId"}, /hacker/schedule/heartTime, /hacker/miniGame {"uid"},
//        /hacker/player/{telUnbind,unbindTel,resetSpecialMap,resetFirstBilling}, /hacker/gold/map/{cd,pick},
//        /hacker/invitedSession/reset, /hacker/cheque/reset -> "200"
// Raising a red dot ("/api/me/light" with "value" true) is a tester's too: features/lobby_services.js asks
// isTester before it sets one (closing a red dot stays every player's).
//   POST /__control/testers {"uid", "tester": true|false}  puts an account on the list or takes it off
//   GET  /__control/testers                                 {"testers": [...]}

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf } = require('./profile');

const testers = new Set();
const resets = new WeakSet();

function remember(state) {
  if (resets.has(state)) return;
  resets.add(state);
  state.onReset(() => testers.clear());
}

function isTester(state, uid) {
  remember(state);
  return testers.has(uid);
}

const REFUSED = { code: '403', message: 'developer paths are for testers only' };

function playerInfo(data) {
  const { lv, gold, chip, diamond, ePoint, gem, credit, lvExp, vip, paid, premiumEx } = data;
  return { lv, gold, chip, diamond, ePoint, gem, credit, lvExp, vip, paid, premiumEx };
}

const whole = (v) => (Number.isInteger(v) ? v : 0);

registerPath('/hacker/asset/update', (ctx) => {
  const uid = ctx.token.uid;
  if (!isTester(ctx.state, uid)) return REFUSED;
  const body = ctx.body || {};
  const { data } = profileOf(ctx.state, uid);
  const inc = body.incData && typeof body.incData === 'object' ? body.incData : null;
  if (inc) {
    for (const key of ['lv', 'gold', 'chip', 'diamond', 'ePoint', 'gem']) data[key] = (data[key] || 0) + whole(inc[key]);
  }
  const set = body.setData && typeof body.setData === 'object' ? body.setData : null;
  if (set) {
    for (const key of ['lvExp', 'vip', 'credit']) if (Number.isInteger(set[key])) data[key] = set[key];
    if (typeof set.paid === 'string') data.paid = set.paid === 'Y' ? 'Y' : 'N';
  }
  if (Number.isInteger(body.premiumTs)) {
    data.premiumEx = body.premiumTs;
    data.isPremium = body.premiumTs > Math.floor(Date.now() / 1000);
  }
  return { members: { playerInfo: playerInfo(data) } };
});

const plain = [
  '/hacker/heartTime/start', '/hacker/schedule/heartTime', '/hacker/miniGame', '/hacker/player/telUnbind',
  '/hacker/player/unbindTel', '/hacker/player/resetSpecialMap', '/hacker/player/resetFirstBilling',
  '/hacker/gold/map/cd', '/hacker/gold/map/pick', '/hacker/invitedSession/reset', '/hacker/cheque/reset',
];
for (const path of plain) {
  registerPath(path, (ctx) => (isTester(ctx.state, ctx.token.uid) ? { data: {} } : REFUSED));
}

registerControl('POST', '/__control/testers', (body, { state }) => {
  remember(state);
  if (typeof body.uid !== 'string' || typeof body.tester !== 'boolean') {
    return { status: 400, value: { ok: false, error: 'uid and tester are needed' } };
  }
  if (body.tester) testers.add(body.uid);
  else testers.delete(body.uid);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/testers', (body, { state }) => {
  remember(state);
  return { value: { testers: [...testers] } };
});

module.exports = { isTester };
