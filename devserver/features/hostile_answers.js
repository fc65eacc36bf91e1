'use strict';
// Hostile answers, for tests only: off until a test switches them on for the players of its own device,
// so that the answers of every other test stay as they are.
//   POST /__control/hostile {"device", "seed"}   the answers (API and socket events) to the players of the
//        device (its device session, its guest, the own account it logged into last) are rewritten from now
//        on: about every other answer gets one change, picked by a generator seeded with "seed" (an integer):
//        a number set to an end of the range (2^31, 2^53, 1e300, -1 or 0), or a balance member ("gold",
//        "chip", "diamond", ...) removed, sent as null, sent as a text or set to one of the large ends. The answer's frame ("code", "p",
//        "d", "message") is left as it is.
//   POST /__control/hostile {"device", "off": true}   back to plain answers
//   GET  /__control/hostile?device=D   {"seed", "rewrites": [...]}: the changes made, the last 200, each
//        "<path or event> <member path> <change>"
// A reset switches every device back.

const api = require('../api');
const sockets = require('../socketio');
const { registerControl } = require('../control');
const { deviceOf } = require('./device_login');

const BALANCE_KEYS = new Set([
  'gold', 'chip', 'diamond', 'ePoint', 'gem', 'ticket', 'chipTotal', 'ticketTotal', 'remainFishCoins',
]);
const RANGE_ENDS = [2 ** 31, 2 ** 53, 1e300, -1, 0];
const FRAME_KEYS = new Set(['code', 'p', 'd', 'message']);
const MAX_LEAVES = 4000;
const MAX_DEPTH = 16;
const KEPT_REWRITES = 200;

const modes = new Map(); // device -> { seed, next, rewrites }
const resetRegistered = new WeakSet();

// mulberry32: a small generator whose sequence a seed fixes.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Every place of `value` that may be changed: a number, or a balance member of an object whatever it holds.
function places(value, path, depth, out, top) {
  if (out.length >= MAX_LEAVES || depth > MAX_DEPTH || value === null || typeof value !== 'object') return;
  const entries = Array.isArray(value) ? value.map((v, i) => [i, v]) : Object.entries(value);
  for (const [key, v] of entries) {
    if (top && FRAME_KEYS.has(key)) continue;
    const here = `${path}.${key}`;
    const balance = !Array.isArray(value) && BALANCE_KEYS.has(key);
    if (balance || typeof v === 'number' || typeof v === 'bigint') out.push({ parent: value, key, path: here, balance });
    if (v !== null && typeof v === 'object') places(v, here, depth + 1, out, false);
  }
}

function rewrite(mode, where, value) {
  if (value === null || typeof value !== 'object') return value;
  if (mode.next() < 0.5) return value;
  let copy;
  try {
    copy = structuredClone(value);
  } catch (e) {
    return value;
  }
  const found = [];
  places(copy, '', 0, found, true);
  if (found.length === 0) return value;
  const place = found[Math.floor(mode.next() * found.length)];
  let change;
  if (place.balance && mode.next() < 0.75) {
    const kind = Math.floor(mode.next() * 3);
    if (kind === 0) {
      delete place.parent[place.key];
      change = 'removed';
    } else if (kind === 1) {
      place.parent[place.key] = null;
      change = 'null';
    } else {
      place.parent[place.key] = 'n/a';
      change = '"n/a"';
    }
  } else {
    // a balance takes only the large ends: -1 and 0 are the readers' defaults, which the test looks for
    const ends = place.balance ? RANGE_ENDS.slice(0, 3) : RANGE_ENDS;
    const end = ends[Math.floor(mode.next() * ends.length)];
    place.parent[place.key] = end;
    change = String(end);
  }
  mode.rewrites.push(`${where} ${place.path} ${change}`);
  if (mode.rewrites.length > KEPT_REWRITES) mode.rewrites.shift();
  return copy;
}

function modeOf(uid) {
  if (modes.size === 0) return null;
  const device = deviceOf(uid);
  return device ? modes.get(device) || null : null;
}

api.setAnswerRewriter((uid, path, answer) => {
  const mode = modeOf(uid);
  return mode ? rewrite(mode, path, answer) : answer;
});
sockets.setEventRewriter((uid, event, value) => {
  const mode = modeOf(uid);
  return mode ? rewrite(mode, event, value) : value;
});

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => modes.clear());
}

registerControl('POST', '/__control/hostile', (body, { state, log }) => {
  remember(state);
  if (typeof body.device !== 'string' || body.device === '') {
    return { status: 400, value: { ok: false, error: 'device must be a text' } };
  }
  if (body.off === true) {
    modes.delete(body.device);
    return { value: { ok: true } };
  }
  if (!Number.isSafeInteger(body.seed)) return { status: 400, value: { ok: false, error: 'seed must be an integer' } };
  modes.set(body.device, { seed: body.seed, next: generator(body.seed), rewrites: [] });
  log(`control: hostile answers for ${body.device}, seed ${body.seed}`);
  return { value: { ok: true } };
});

registerControl('GET', '/__control/hostile', (body, { url }) => {
  const mode = modes.get(url.searchParams.get('device') || '');
  return { value: mode ? { seed: mode.seed, rewrites: mode.rewrites } : { seed: null, rewrites: [] } };
});

module.exports = { rewrite, generator };
