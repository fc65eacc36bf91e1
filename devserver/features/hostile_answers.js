'use strict';
// Hostile answers, for tests only: off until a test switches them on for the players of its own device,
// so that the answers of every other test stay as they are.
//   POST /__control/hostile {"device", "seed"}   the answers to the players of the device (its device
//        session, its guest, the own account it logged into last) are rewritten from now on: the API
//        answers (the log-in's and the store's checks among them), the socket events, the realtime
//        database's events and pushes on its service connection, and the outside services it asks under
//        "/outside/hostile/<device>/..." (geolocation, world time). About every other answer gets one change:
//        a number set to an end of the range (2^31, 2^53, 1e300, -1 or 0), or a balance member ("gold",
//        "chip", "diamond", ...) removed, sent as null, sent as a text or set to one of the large ends. In
//        about one seed of four every number and balance of a changed answer is changed at once. The
//        answer's frame ("code", "p", "d", "message") is left as it is.
//        The seed, the answer's path (or event, or database path) and the number of answers of that
//        path the device had before pick the change an answer gets; the order in which the requests of
//        several paths arrive does not matter, so one seed makes the same changes in every run.
//        An API answer that no longer holds a balance it held (removed, null, a text) names it in the
//        header "X-Hostile-Left" ("gold,chip"), and every API answer names those it holds (a reward it pays,
//        {"type": "gold", "value": N}, holds that balance: the client adds it) in "X-Hostile-Held"
//        and their values in "X-Hostile-Held-Values" ("gold=100,gem=0", at most 64 pairs), so that a test can
//        tell a change the client made on an answer that left the balance out from one it shows later.
//        "from": K (optional) leaves the device's first K API answers as they are, and everything else
//        until the K-th: the rewrites begin there, so that a round may start them late in a play. "wait":
//        true leaves every answer as it is until POST {"device", "begin": true} (a test that begins them
//        at a line of its play). Answers not rewritten name the balances they hold in the headers too.
//        "end": {"kind", "at": N} (optional) ends the N-th API answer from the start of the rewrites (or
//        the N-th answer of a path that starts with "path", when it names one, and with "onward": true
//        every answer of that path from the N-th) in another way than an
//        answer: "undecodable" (bytes that are no MessagePack), "layerCode" (a code the request layer
//        handles itself: "406", which it shows as an alert, or "400", which it drops; "code" names one), or
//        "silent" (the
//        connection closes with no answer at all, for that request and its first three resends, so that
//        the client gives up resending by itself and asks the player). "plain": true leaves every other
//        answer as it is, to try one request's ending alone.
//   POST /__control/hostile {"device", "off": true}   back to plain answers
//   GET  /__control/hostile?device=D   {"seed", "every", "rewrites": [...], "left": [...], "ended"}: the
//        changes made, the last 200, each "<path or event> #<n> <member path> <change>", the answers that
//        left a balance out, each {"seq", "where", "keys"}, and the answer ended in another way, if any
//        ("<path> <kind>")
// A reset switches every device back.

const api = require('../api');
const sockets = require('../socketio');
const services = require('../services');
const { registerControl } = require('../control');
const { deviceOf } = require('./device_login');

const BALANCE_KEYS = new Set([
  'gold', 'chip', 'diamond', 'ePoint', 'gem', 'ticket', 'chipTotal', 'ticketTotal', 'remainFishCoins',
  'fishCoins', 'playerBulletCount', 'premiumDays', 'premiumEx', 'playerDiamonds',
]);
const RANGE_ENDS = [2 ** 31, 2 ** 53, 1e300, -1, 0];
const FRAME_KEYS = new Set(['code', 'p', 'd', 'message']);
const MAX_LEAVES = 4000;
const MAX_DEPTH = 16;
const KEPT_REWRITES = 200;
const MAX_HELD_VALUES = 64;

const ENDING_KINDS = new Set(['undecodable', 'layerCode', 'silent']);
// the sends of one request the "silent" ending drops: the request and the resends the client makes by itself
const SILENT_SENDS = 4;

const modes = new Map(); // device -> { seed, every, counts, rewrites, left, seq, from, answers, end, ended, silent }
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

// A 32-bit hash of a text (FNV-1a), which seeds one answer's generator from the round's seed, the answer's
// path and its count.
function hashOf(text) {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i += 1) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h;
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

// The distinct "key=value" pairs of the balances that `value` holds as finite numbers, at most
// MAX_HELD_VALUES of them: a client may show such a value some time after its answer came (a board's balances
// once its move has played).
function balanceValuesHeld(value, depth = 0, out = new Set()) {
  if (out.size >= MAX_HELD_VALUES || depth > MAX_DEPTH || value === null || typeof value !== 'object') return out;
  const entries = Array.isArray(value) ? value.map((v, i) => [i, v]) : Object.entries(value);
  for (const [key, v] of entries) {
    if (out.size >= MAX_HELD_VALUES) break;
    if (!Array.isArray(value) && BALANCE_KEYS.has(key) && (typeof v === 'bigint' || Number.isFinite(v))) out.add(`${key}=${String(v)}`);
    if (v !== null && typeof v === 'object') balanceValuesHeld(v, depth + 1, out);
  }
  return out;
}

// The balance keys that hold a finite number somewhere in `value`, and the balances a reward of the
// answer pays ({"type": "gold", "value": 5000}: the client adds it to the balance it holds).
function balancesHeld(value, depth = 0, out = new Set()) {
  if (depth > MAX_DEPTH || value === null || typeof value !== 'object') return out;
  if (!Array.isArray(value) && BALANCE_KEYS.has(value.type) && Number.isFinite(value.value)) out.add(value.type);
  const entries = Array.isArray(value) ? value.map((v, i) => [i, v]) : Object.entries(value);
  for (const [key, v] of entries) {
    if (!Array.isArray(value) && BALANCE_KEYS.has(key) && (typeof v === 'bigint' || Number.isFinite(v))) out.add(key);
    if (v !== null && typeof v === 'object') balancesHeld(v, depth + 1, out);
  }
  return out;
}

function change(place, next) {
  if (place.balance && next() < 0.75) {
    const kind = Math.floor(next() * 3);
    if (kind === 0) {
      delete place.parent[place.key];
      return 'removed';
    }
    if (kind === 1) {
      place.parent[place.key] = null;
      return 'null';
    }
    place.parent[place.key] = 'n/a';
    return '"n/a"';
  }
  // a balance takes only the large ends: -1 and 0 are the readers' defaults, which the test looks for
  const ends = place.balance ? RANGE_ENDS.slice(0, 3) : RANGE_ENDS;
  const end = ends[Math.floor(next() * ends.length)];
  place.parent[place.key] = end;
  return String(end);
}

// The answer `value` to the device of `mode` at `where`, rewritten or as it is; `left` gets the balances
// it held and no longer holds.
function rewrite(mode, where, value, left = []) {
  if (value === null || typeof value !== 'object' || mode.plain) return value;
  const n = mode.counts.get(where) || 0;
  mode.counts.set(where, n + 1);
  const next = generator(hashOf(`${mode.seed}|${where}|${n}`));
  if (next() < 0.5) return value;
  let copy;
  try {
    copy = structuredClone(value);
  } catch (e) {
    return value;
  }
  const found = [];
  places(copy, '', 0, found, true);
  if (found.length === 0) return value;
  const chosen = mode.every ? found : [found[Math.floor(next() * found.length)]];
  for (const place of chosen) {
    mode.rewrites.push(`${where} #${n} ${place.path} ${change(place, next)}`);
    if (mode.rewrites.length > KEPT_REWRITES) mode.rewrites.shift();
  }
  const still = balancesHeld(copy);
  for (const key of balancesHeld(value)) if (!still.has(key)) left.push(key);
  if (left.length > 0) {
    mode.seq += 1;
    mode.left.push({ seq: mode.seq, where: `${where} #${n}`, keys: left });
    if (mode.left.length > KEPT_REWRITES) mode.left.shift();
  }
  return copy;
}

function modeOfDevice(device) {
  return device ? modes.get(device) || null : null;
}

function modeOf(uid) {
  if (modes.size === 0 || !uid) return null;
  return modeOfDevice(deviceOf(uid));
}

// Whether the rewrites of `mode` have begun: once the device had its first `from` API answers.
function started(mode) {
  return !mode.waiting && (mode.from === 0 || mode.answers > mode.from);
}

// The headers that name the balances `answer` holds, and their values.
function heldHeaders(answer, headers = {}) {
  const held = [...balancesHeld(answer)];
  if (held.length > 0) {
    headers['X-Hostile-Held'] = held.join(',');
    headers['X-Hostile-Held-Values'] = [...balanceValuesHeld(answer)].join(',');
  }
  return headers;
}

// How the API answer to `path` (with the request id of `answer`) ends, when not as an answer: the mode's
// ending once its answer comes, and the resends of a request whose answer was dropped.
function endingOf(mode, path, answer) {
  const request = `${path}|${answer && answer.d !== undefined ? answer.d : ''}`;
  const drops = mode.silent.get(request);
  if (drops !== undefined) {
    if (drops <= 1) mode.silent.delete(request);
    else mode.silent.set(request, drops - 1);
    return 'silent';
  }
  const end = mode.end;
  if (!end || (mode.ended && !end.onward)) return null;
  let due;
  if (typeof end.path === 'string' && end.path !== '') {
    if (!path.startsWith(end.path)) return null;
    mode.endSeen += 1;
    due = end.onward ? mode.endSeen >= end.at : mode.endSeen === end.at;
  } else {
    due = mode.answers - mode.from === end.at;
  }
  if (!due) return null;
  if (!mode.ended) mode.ended = `${path} ${end.kind}`;
  if (end.kind === 'silent' && SILENT_SENDS > 1) mode.silent.set(request, SILENT_SENDS - 1);
  return end.kind;
}

// An API answer: to the bearer's player, or, on the paths without a bearer (the device's registration),
// to the device the body names.
api.setAnswerRewriter((uid, path, answer, body) => {
  if (modes.size === 0) return { answer };
  const mode = modeOf(uid) || modeOfDevice(body && typeof body.deviceUniqueIdentifier === 'string' ? body.deviceUniqueIdentifier : '');
  if (!mode) return { answer };
  mode.answers += 1;
  // an answer before the rewrites begin names what it holds all the same, so that a balance it set that
  // shows later is known to be sent
  if (!started(mode)) return { answer, headers: heldHeaders(answer) };
  const ending = endingOf(mode, path, answer);
  if (ending === 'layerCode') {
    // the frame of the request stays, so that the layer finds the request the code ends
    const code = mode.end.code || (generator(hashOf(`${mode.seed}|layerCode`))() < 0.5 ? '406' : '400');
    return { answer: { ...answer, code, message: `hostile code ${code}`, data: {} } };
  }
  if (ending) return { answer, ending };
  const left = [];
  const rewritten = rewrite(mode, path, answer, left);
  const headers = {};
  if (left.length > 0) headers['X-Hostile-Left'] = left.join(',');
  return { answer: rewritten, headers: heldHeaders(rewritten, headers) };
});
sockets.setEventRewriter((uid, event, value) => {
  const mode = modeOf(uid);
  return mode && started(mode) ? rewrite(mode, event, value) : value;
});
// A database event or push on a service connection: to the device of a player whose uid is a segment of a
// path the connection listens at.
services.setMessageRewriter((listenedPaths, where, value) => {
  if (modes.size === 0) return value;
  for (const path of listenedPaths)
    for (const segment of path.split('/')) {
      const mode = modeOf(segment);
      if (mode) return started(mode) ? rewrite(mode, where, value) : value;
    }
  return value;
});

// The outside services' JSON answer `value` for a device named in the path "/outside/hostile/<device>/...".
function rewriteOutside(device, where, value) {
  const mode = modeOfDevice(device);
  return mode && started(mode) ? rewrite(mode, where, value) : value;
}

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
  if (body.begin === true) {
    const mode = modes.get(body.device);
    if (!mode) return { status: 400, value: { ok: false, error: 'no hostile mode for the device' } };
    if (mode.waiting) {
      mode.waiting = false;
      mode.from = mode.answers;
      log(`control: hostile answers for ${body.device} begin after answer ${mode.answers}`);
    }
    return { value: { ok: true, every: mode.every } };
  }
  if (!Number.isSafeInteger(body.seed)) return { status: 400, value: { ok: false, error: 'seed must be an integer' } };
  const from = body.from === undefined ? 0 : body.from;
  if (!Number.isSafeInteger(from) || from < 0) return { status: 400, value: { ok: false, error: 'from must be a whole number' } };
  let end = null;
  if (body.end !== undefined && body.end !== null) {
    const e = body.end;
    const at = e && e.at === undefined ? 1 : e && e.at;
    if (!e || typeof e !== 'object' || !ENDING_KINDS.has(e.kind) || !Number.isSafeInteger(at) || at < 1 ||
        (e.path !== undefined && typeof e.path !== 'string')) {
      return { status: 400, value: { ok: false, error: 'end must be {"kind", "at"} or {"kind", "path"}' } };
    }
    end = {
      kind: e.kind, at, path: e.path, onward: e.onward === true && typeof e.path === 'string',
      code: e.code === '400' || e.code === '406' ? e.code : undefined,
    };
  }
  const every = generator(hashOf(`${body.seed}|every`))() < 0.25;
  modes.set(body.device, {
    seed: body.seed, every, counts: new Map(), rewrites: [], left: [], seq: 0,
    from, answers: 0, end, endSeen: 0, ended: null, silent: new Map(), plain: body.plain === true,
    waiting: body.wait === true,
  });
  log(`control: hostile answers for ${body.device}, seed ${body.seed}${every ? ', every number at once' : ''}` +
      `${from > 0 ? `, from answer ${from}` : ''}${end ? `, one answer ends ${end.kind}` : ''}`);
  return { value: { ok: true, every } };
});

registerControl('GET', '/__control/hostile', (body, { url }) => {
  const mode = modes.get(url.searchParams.get('device') || '');
  return {
    value: mode
      ? { seed: mode.seed, every: mode.every, rewrites: mode.rewrites, left: mode.left, ended: mode.ended }
      : { seed: null, every: false, rewrites: [], left: [], ended: null },
  };
});

module.exports = { rewrite, generator, rewriteOutside };
