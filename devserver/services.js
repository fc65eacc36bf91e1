'use strict';
// What the phone's services push to the client, stood in for: one WebSocket connection per client at
// "/__services/connection" carries push messages and realtime-database events, and the database tree that
// the servers write lives here (written by the control paths below and by feature modules).
//
// Client to server (JSON text messages):
//   {"op": "listen", "id", "path", "kind": "child" | "value"}   a listener of the client; "value" is answered
//                                                             at once with the current value
//   {"op": "unlisten", "id"}
// Server to client:
//   {"kind": "database", "id", "key", "value"}   an event of listener `id` (value: any JSON, null for none)
//   {"kind": "database", "id", "error"}          a database error for listener `id`
//   {"kind": "push", "message": {"notification": {"title", "body"}, "data": {...}, "topic"}}
//
// Control paths (JSON in and out):
//   POST /__services/database        {"path", "value"}   writes (null removes); answers {"ok", "events"}
//   GET  /__services/database?path=P                     {"value"}
//   POST /__services/database/error  {"path", "error"}   an error to every listener of exactly P
//   POST /__services/push            {"notification", "data", "topic"}   to every open connection;
//                                                        answers {"ok", "connections"}
//   GET  /__services/script          the script document of the client's service stand-ins (at start the
//                                    features' default sections, such as the app store's products)
//   POST /__services/script          replaces it
//   GET  /__services/connections     {"open": n, "listeners": n}
//   POST /__services/drop            {"path"}   cuts, without a close frame, every connection listening at
//                                               or below P (so that a test cuts only its own); {"ok", "dropped"}
//   POST /__services/listenDelay     {"path", "ms"}   a listen at or below P is taken MS later (its listener
//                                    starts then, and a value listener's first value is read then), as over a
//                                    slow connection; 0 takes them at once again; {"ok"}
//   POST /__services/raw             {"path", "parts": [[text, times], ...]}   sends one text message made of
//                                    each text repeated so many times (16 MB at most), as it is, to the same
//                                    connections: a hostile server's frames; {"ok", "sent"}
//
// Feature modules write the tree with `require('../services').database.write(path, value)`.

const { WebSocketServer } = require('ws');

const { sendJson, readJson } = require('./control');

const CONNECTION_PATH = '/__services/connection';
const MAX_MESSAGE_BYTES = 1 << 20;

// ---- the database tree ----

function segmentsOf(path) {
  return String(path || '')
    .split('/')
    .filter((s) => s !== '');
}

function isObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function nodeAt(root, segments) {
  let at = root;
  for (const s of segments) {
    if (!isObject(at) || !Object.prototype.hasOwnProperty.call(at, s)) return undefined;
    at = at[s];
  }
  return at;
}

function clone(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

function same(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}

const database = {
  root: {},

  read(path) {
    const value = nodeAt(this.root, segmentsOf(path));
    return value === undefined ? null : clone(value);
  },

  // Writes `value` at `path` (null or undefined removes it, and parents left empty) and tells every
  // listener what changed for it: a value listener its new value, a child listener each child that existed
  // before and after with another value. Returns the number of events sent.
  write(path, value) {
    const segments = segmentsOf(path);
    const before = listeners.map((l) => clone(nodeAt(this.root, l.segments)));
    if (segments.length === 0) {
      this.root = isObject(value) ? clone(value) : {};
    } else if (value === null || value === undefined) {
      const chain = [this.root];
      for (const s of segments.slice(0, -1)) {
        const at = chain[chain.length - 1];
        if (!isObject(at) || !isObject(at[s])) return notify(before, this.root);
        chain.push(at[s]);
      }
      delete chain[chain.length - 1][segments[segments.length - 1]];
      for (let i = chain.length - 1; i > 0 && Object.keys(chain[i]).length === 0; i -= 1) delete chain[i - 1][segments[i - 1]];
    } else {
      let at = this.root;
      segments.slice(0, -1).forEach((s) => {
        if (!isObject(at[s])) at[s] = {};
        at = at[s];
      });
      at[segments[segments.length - 1]] = clone(value);
    }
    return notify(before, this.root);
  },

  reset() {
    this.root = {};
  },
};

// ---- connections and listeners ----

const connections = new Set();
let listeners = []; // { connection, id, path, segments, kind }

// (paths the connection listens at, where, value) -> value, set by the hostile-answer mode (tests only)
let messageRewriter = null;

function send(connection, message) {
  if (connection.readyState !== 1) return;
  let sent = message;
  if (messageRewriter) {
    const paths = listeners.filter((l) => l.connection === connection).map((l) => l.path);
    if (message.kind === 'database' && 'value' in message) {
      const listener = listeners.find((l) => l.connection === connection && l.id === message.id);
      const where = `database ${listener ? listener.path : message.id}/${message.key}`;
      sent = { ...message, value: messageRewriter(paths, where, message.value) };
    } else if (message.kind === 'push') {
      sent = { ...message, message: messageRewriter(paths, 'push', message.message) };
    }
  }
  connection.send(JSON.stringify(sent));
}

// Sets the function that may rewrite each database event's value and push message (null: none).
function setMessageRewriter(rewriter) {
  messageRewriter = rewriter;
}

function keyOf(segments) {
  return segments.length ? segments[segments.length - 1] : '';
}

function notify(before, root) {
  let events = 0;
  listeners.slice().forEach((l, i) => {
    const old = before[i];
    const now = nodeAt(root, l.segments);
    if (same(old, now)) return;
    if (l.kind === 'value') {
      send(l.connection, { kind: 'database', id: l.id, key: keyOf(l.segments), value: now === undefined ? null : now });
      events += 1;
      return;
    }
    if (!isObject(old) || !isObject(now)) return;
    for (const key of Object.keys(now)) {
      if (!Object.prototype.hasOwnProperty.call(old, key) || same(old[key], now[key])) continue;
      send(l.connection, { kind: 'database', id: l.id, key, value: now[key] });
      events += 1;
    }
  });
  return events;
}

function onClientMessage(connection, text, log) {
  let message;
  try {
    message = JSON.parse(text);
  } catch (e) {
    return;
  }
  if (!isObject(message)) return;
  if (message.op === 'listen' && Number.isInteger(message.id) && (message.kind === 'child' || message.kind === 'value')) {
    const segments = segmentsOf(message.path);
    const delay = listenDelayOf(segments.join('/'));
    if (delay > 0) {
      const pending = pendingListens.get(connection) || new Set();
      pendingListens.set(connection, pending);
      pending.add(message.id);
      setTimeout(() => {
        if (!pending.delete(message.id) || connection.readyState !== 1) return;
        listen(connection, message, segments, log);
      }, delay);
      return;
    }
    listen(connection, message, segments, log);
  } else if (message.op === 'unlisten' && Number.isInteger(message.id)) {
    const pending = pendingListens.get(connection);
    if (pending) pending.delete(message.id);
    listeners = listeners.filter((l) => !(l.connection === connection && l.id === message.id));
  }
}

function listen(connection, message, segments, log) {
  listeners = listeners.filter((l) => !(l.connection === connection && l.id === message.id));
  listeners.push({ connection, id: message.id, path: segments.join('/'), segments, kind: message.kind });
  log(`services: listen ${message.kind} ${segments.join('/')}`);
  if (message.kind === 'value') {
    const value = nodeAt(database.root, segments);
    send(connection, { kind: 'database', id: message.id, key: keyOf(segments), value: value === undefined ? null : value });
  }
}

// POST /__services/listenDelay: path -> milliseconds; the listens of each connection still waiting for theirs
const listenDelays = new Map();
const pendingListens = new WeakMap();
function listenDelayOf(path) {
  let delay = 0;
  for (const [prefix, ms] of listenDelays) if (path === prefix || path.startsWith(`${prefix}/`)) delay = Math.max(delay, ms);
  return delay;
}

const wss = new WebSocketServer({ noServer: true, maxPayload: MAX_MESSAGE_BYTES });
wss.on('connection', (connection) => {
  connections.add(connection);
  connection.on('message', (data, isBinary) => {
    if (!isBinary) onClientMessage(connection, data.toString('utf8'), attached.log);
  });
  connection.on('close', () => {
    connections.delete(connection);
    listeners = listeners.filter((l) => l.connection !== connection);
  });
  connection.on('error', () => {});
});

const attached = { log: () => {} };

// Takes the WebSocket upgrades of the connection path on `server`; other upgrades are left to the others.
function attach(server, options = {}) {
  if (typeof options.log === 'function') attached.log = options.log;
  if (options.state && typeof options.state.onReset === 'function' && !attached.resetHooked) {
    attached.resetHooked = true;
    options.state.onReset(() => {
      database.reset();
      script = null;
      listenDelays.clear();
    });
  }
  server.on('upgrade', (req, socket, head) => {
    let pathname = '';
    try {
      pathname = new URL(req.url, 'http://127.0.0.1').pathname;
    } catch (e) {
      return;
    }
    if (pathname !== CONNECTION_PATH) return;
    wss.handleUpgrade(req, socket, head, (connection) => wss.emit('connection', connection, req));
  });
}

// Sends a push message to every open connection; returns how many.
function push(message) {
  let count = 0;
  for (const connection of connections) {
    if (connection.readyState !== 1) continue;
    send(connection, { kind: 'push', message });
    count += 1;
  }
  return count;
}

// ---- control paths ----

// The document set by POST, or null for the default one: the sections the features set with
// setDefaultSection (the app store's catalogue is the store feature's), what a client sees before any test
// or tool scripts its stand-ins.
let script = null;
const defaultSections = {};
function setDefaultSection(service, section) {
  defaultSections[service] = section;
}
function currentScript() {
  return script === null ? JSON.parse(JSON.stringify(defaultSections)) : script;
}

// The connections with a listener at or below `path` (not the root), or null for a path that is none.
function listeningBelow(path) {
  if (typeof path !== 'string' || segmentsOf(path).length === 0) return null;
  const prefix = segmentsOf(path).join('/');
  return new Set(listeners.filter((l) => l.path === prefix || l.path.startsWith(`${prefix}/`)).map((l) => l.connection));
}

const MAX_RAW_BYTES = 16 << 20;

// The text of [[text, times], ...], or null when the parts are malformed or make more than MAX_RAW_BYTES.
function rawText(parts) {
  if (!Array.isArray(parts)) return null;
  let size = 0;
  for (const part of parts) {
    if (!Array.isArray(part) || typeof part[0] !== 'string' || !Number.isInteger(part[1]) || part[1] < 0) return null;
    size += Buffer.byteLength(part[0]) * part[1];
    if (size > MAX_RAW_BYTES) return null;
  }
  return parts.map(([text, times]) => text.repeat(times)).join('');
}

async function handle(req, res, url) {
  const route = `${req.method} ${url.pathname}`;
  if (route === 'GET /__services/database') return sendJson(res, 200, { value: database.read(url.searchParams.get('path')) });
  if (route === 'GET /__services/script') return sendJson(res, 200, currentScript());
  if (route === 'GET /__services/connections') return sendJson(res, 200, { open: connections.size, listeners: listeners.length });
  if (req.method !== 'POST') return sendJson(res, 404, { ok: false, error: `unknown services path ${url.pathname}` });
  const body = await readJson(req);
  if (body === null) return sendJson(res, 400, { ok: false, error: 'the body must be a JSON object' });
  switch (url.pathname) {
    case '/__services/database':
      if (typeof body.path !== 'string') return sendJson(res, 400, { ok: false, error: 'path must be a text' });
      return sendJson(res, 200, { ok: true, events: database.write(body.path, body.value) });
    case '/__services/database/error': {
      if (typeof body.path !== 'string') return sendJson(res, 400, { ok: false, error: 'path must be a text' });
      const path = segmentsOf(body.path).join('/');
      const error = typeof body.error === 'string' && body.error !== '' ? body.error : 'database error';
      const targets = listeners.filter((l) => l.path === path);
      targets.forEach((l) => send(l.connection, { kind: 'database', id: l.id, error }));
      return sendJson(res, 200, { ok: true, events: targets.length });
    }
    case '/__services/push': {
      const message = {};
      if (body.notification !== undefined) {
        if (!isObject(body.notification)) return sendJson(res, 400, { ok: false, error: 'notification must be an object' });
        message.notification = body.notification;
      }
      if (body.data !== undefined) {
        if (!isObject(body.data)) return sendJson(res, 400, { ok: false, error: 'data must be an object' });
        message.data = body.data;
      }
      if (body.topic !== undefined) message.topic = String(body.topic);
      return sendJson(res, 200, { ok: true, connections: push(message) });
    }
    case '/__services/drop': {
      const targets = listeningBelow(body.path);
      if (!targets) return sendJson(res, 400, { ok: false, error: 'path must be a text that is not the root' });
      targets.forEach((connection) => connection.terminate());
      return sendJson(res, 200, { ok: true, dropped: targets.size });
    }
    case '/__services/raw': {
      const targets = listeningBelow(body.path);
      if (!targets) return sendJson(res, 400, { ok: false, error: 'path must be a text that is not the root' });
      const text = rawText(body.parts);
      if (text === null) return sendJson(res, 400, { ok: false, error: 'parts must be [text, times] pairs of 16 MB at most' });
      let sent = 0;
      for (const connection of targets) {
        if (connection.readyState !== 1) continue;
        connection.send(text);
        sent += 1;
      }
      return sendJson(res, 200, { ok: true, sent });
    }
    case '/__services/listenDelay': {
      if (typeof body.path !== 'string' || segmentsOf(body.path).length === 0) {
        return sendJson(res, 400, { ok: false, error: 'path must be a text that is not the root' });
      }
      const ms = body.ms === undefined ? 0 : body.ms;
      if (!Number.isInteger(ms) || ms < 0 || ms > 60000) return sendJson(res, 400, { ok: false, error: 'ms must be 0 to 60000' });
      const path = segmentsOf(body.path).join('/');
      if (ms === 0) listenDelays.delete(path);
      else listenDelays.set(path, ms);
      return sendJson(res, 200, { ok: true });
    }
    case '/__services/script':
      script = body;
      return sendJson(res, 200, { ok: true });
    default:
      return sendJson(res, 404, { ok: false, error: `unknown services path ${url.pathname}` });
  }
}

module.exports = { attach, handle, push, database, setDefaultSection, setMessageRewriter, CONNECTION_PATH };
