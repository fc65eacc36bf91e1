'use strict';
// The fish tables' socket channel: socket.io packets on the Engine.IO server of the `engine.io` package,
// framed the way the operator's game servers speak them (README.md, "Socket channel", says why this layer
// exists and how it differs from a stock socket.io server).
//
//   const sockets = require('./socketio');
//   sockets.attach(httpServer, { log, checkToken });   // serves "/socket.io/" on that server
//   sockets.onEvent('fire', (ctx) => ctx.emit('fire_result', { code: 200, data: {} }));
//   sockets.dropAll();                                  // cuts every connection (the control path uses it)
//
// Event data travels as one JSON string holding the Base64 of UTF-8 JSON text, both ways; the heartbeat
// "ms" is the exception on the way in (raw JSON). Handlers get the decoded value as `ctx.data`.

const engine = require('engine.io');

const PATH = '/socket.io';
const DEFAULT_NSP = '/';
// Longer than any session: the server never pings, so the client never has to answer (setTimeout takes
// at most 2^31-1 ms, which this stays below).
const NO_SERVER_PING_MS = 24 * 3600 * 1000;
// A session still on polling this long after its handshake never upgraded (the client gives a connection
// attempt 20 s); it is closed so that it does not stay for a day.
const UPGRADE_DEADLINE_MS = 30 * 1000;

// Engine.IO message packets carry a socket.io packet whose first character is its type.
const CONNECT = 0;
const DISCONNECT = 1;
const EVENT = 2;
const ACK = 3;

const eventHandlers = new Map(); // event name -> handler(ctx)
const joinHandlers = [];
const leaveHandlers = [];
const sessions = new Set();
let eventRewriter = null; // (uid, event, value) -> value, set by the hostile-answer mode (tests only)

// ---- payloads ----

function encodeData(value) {
  return Buffer.from(JSON.stringify(value === undefined ? null : value), 'utf8').toString('base64');
}

// The value of one event argument: a string holding Base64 of UTF-8 JSON is decoded; anything else (the
// heartbeat's raw JSON, texts that are not such Base64) is taken as it came.
function decodeData(arg) {
  if (typeof arg !== 'string' || arg === '' || !/^[A-Za-z0-9+/]+={0,2}$/.test(arg) || arg.length % 4 !== 0) {
    return arg;
  }
  try {
    return JSON.parse(Buffer.from(arg, 'base64').toString('utf8'));
  } catch (e) {
    return arg;
  }
}

// ---- packets ----

// "2/nsp,12[...]" -> { type, nsp, id, data }, or null for a text that is no socket.io packet.
function parsePacket(text) {
  if (typeof text !== 'string' || text.length === 0) return null;
  const type = text.charCodeAt(0) - 48;
  if (type < CONNECT || type > 6) return null;
  let at = 1;
  let nsp = DEFAULT_NSP;
  if (text[at] === '/') {
    const comma = text.indexOf(',', at);
    const end = comma < 0 ? text.length : comma;
    nsp = text.slice(at, end);
    const query = nsp.indexOf('?');
    if (query >= 0) nsp = nsp.slice(0, query);
    at = comma < 0 ? text.length : comma + 1;
  }
  let id = null;
  const digits = /^\d{1,9}/.exec(text.slice(at));
  if (digits) {
    id = Number(digits[0]);
    at += digits[0].length;
  }
  let data;
  if (at < text.length) {
    try {
      data = JSON.parse(text.slice(at));
    } catch (e) {
      return null;
    }
  }
  return { type, nsp, id, data };
}

function encodePacket(type, nsp, data, id = null) {
  let text = String(type);
  if (nsp !== DEFAULT_NSP) text += `${nsp},`;
  if (id !== null) text += String(id);
  if (data !== undefined) text += JSON.stringify(data);
  return text;
}

// ---- sessions ----

class Session {
  constructor(socket, bearer, state) {
    this.socket = socket;
    this.id = socket.id;
    this.bearer = bearer; // the account token of the handshake, for features that need the player
    this.state = state; // the stand-in's memory (tokens), when the attachment was given it
    const entry = state && state.tokens && bearer ? state.tokens.verify(bearer) : null;
    this.uid = entry ? entry.uid : ''; // the bearer's player
    this.namespaces = new Set();
    this.tableIds = new Set(); // every "tableId" this connection named in an event's data
  }

  // Sends the event `name` with `value` as Base64 JSON data to the namespace `nsp`.
  emit(nsp, name, value) {
    const sent = eventRewriter && this.uid !== '' ? eventRewriter(this.uid, name, value) : value;
    this.send(encodePacket(EVENT, nsp, [name, encodeData(sent)]));
  }

  // Sends an event whose arguments are written as they are.
  emitRaw(nsp, name, ...args) {
    this.send(encodePacket(EVENT, nsp, [name, ...args]));
  }

  send(text) {
    if (this.socket.readyState === 'open') this.socket.send(text);
  }

  // Ends the connection with a WebSocket close frame.
  close() {
    this.socket.close();
  }

  // Cuts the connection without a close frame, as a lost network or a crashed server would.
  drop() {
    const transport = this.socket.transport;
    if (transport && transport.name === 'websocket' && transport.socket && transport.socket.terminate) {
      transport.socket.terminate();
    } else {
      this.socket.close(true);
    }
  }
}

function join(session, nsp, log) {
  if (session.namespaces.has(nsp)) return;
  session.namespaces.add(nsp);
  log(`socket ${session.id}: joined ${nsp}`);
  for (const handler of joinHandlers) {
    try {
      handler(session, nsp);
    } catch (e) {
      log(`socket ${session.id}: join handler failed: ${e.message}`);
    }
  }
}

function dispatchEvent(session, packet, log) {
  const args = Array.isArray(packet.data) ? packet.data : [];
  const name = args[0];
  if (typeof name !== 'string') {
    log(`socket ${session.id}: event without a name dropped`);
    return;
  }
  if (!session.namespaces.has(packet.nsp)) {
    log(`socket ${session.id}: event ${name} for ${packet.nsp}, which it has not joined, dropped`);
    return;
  }
  const decoded = decodeData(args[1]);
  if (decoded && typeof decoded === 'object' && typeof decoded.tableId === 'string' && decoded.tableId !== '') {
    session.tableIds.add(decoded.tableId);
  }
  const handler = eventHandlers.get(name);
  if (!handler) {
    log(`socket ${session.id}: no handler for event ${name}`);
    return;
  }
  const ctx = {
    session,
    nsp: packet.nsp,
    name,
    args: args.slice(1),
    data: decoded,
    emit: (event, value) => session.emit(packet.nsp, event, value),
    ack: (value) => {
      if (packet.id !== null) session.send(encodePacket(ACK, packet.nsp, [encodeData(value)], packet.id));
    },
  };
  try {
    handler(ctx);
  } catch (e) {
    log(`socket ${session.id}: handler of ${name} failed: ${e.message}`);
  }
}

function onMessage(session, text, log) {
  if (typeof text !== 'string') {
    log(`socket ${session.id}: binary message dropped`);
    return;
  }
  const packet = parsePacket(text);
  if (!packet) {
    log(`socket ${session.id}: message that is no socket.io packet dropped`);
    return;
  }
  switch (packet.type) {
    case CONNECT:
      // The default namespace is joined by the upgrade; only named ones are joined this way.
      if (packet.nsp !== DEFAULT_NSP) {
        join(session, packet.nsp, log);
        session.send(encodePacket(CONNECT, packet.nsp, { sid: session.id }));
      }
      break;
    case DISCONNECT:
      session.namespaces.delete(packet.nsp);
      break;
    case EVENT:
      dispatchEvent(session, packet, log);
      break;
    default:
      log(`socket ${session.id}: packet of type ${packet.type} dropped`);
  }
}

// The client sends Engine.IO pings ("2") and expects "3"; a version 4 Engine.IO server treats a client ping
// as an error. The ping is taken off the transport before the socket sees it and answered here.
function answerClientPings(socket, transport) {
  const deliver = transport.onPacket.bind(transport);
  transport.onPacket = (packet) => {
    if (packet && packet.type === 'ping' && socket.transport === transport) {
      if (socket.readyState === 'open') socket.sendPacket('pong', packet.data);
      return;
    }
    deliver(packet);
  };
}

// ---- attaching ----

function bearerOf(req) {
  const header = req.headers.authorization;
  if (typeof header !== 'string') return '';
  const match = /^Bearer (\S+)$/.exec(header.trim());
  return match ? match[1] : '';
}

// Serves the socket channel under "/socket.io/" of `server` (an http or https server). Options:
//   log(line)          where diagnostics go (default: nowhere)
//   state              the stand-in's memory: a session's `uid` is its bearer token's player
//   checkToken(token)  whether the bearer token of a handshake is a live account token (default: any
//                      non-empty token is accepted)
function attach(server, options = {}) {
  const log = typeof options.log === 'function' ? options.log : () => {};
  const checkToken = typeof options.checkToken === 'function' ? options.checkToken : (token) => token !== '';

  const io = engine.attach(server, {
    path: PATH,
    pingInterval: NO_SERVER_PING_MS,
    pingTimeout: NO_SERVER_PING_MS,
    // Handshakes (polling, or a WebSocket without a session id) need the bearer header; an upgrade is
    // authorised by its session id.
    allowRequest: (req, callback) => {
      const bearer = bearerOf(req);
      let allowed = false;
      try {
        allowed = bearer !== '' && Boolean(checkToken(bearer));
      } catch (e) {
        allowed = false;
      }
      if (!allowed) log('socket handshake refused: no valid bearer token');
      callback(allowed ? null : 'Unauthorized', allowed);
    },
  });

  io.on('connection', (socket) => {
    const session = new Session(socket, bearerOf(socket.request), options.state);
    sessions.add(session);
    log(`socket ${session.id}: open over ${socket.transport.name}`);
    answerClientPings(socket, socket.transport);

    let deadline = null;
    if (socket.transport.name === 'websocket') {
      join(session, DEFAULT_NSP, log);
    } else {
      deadline = setTimeout(() => {
        if (!socket.upgraded) socket.close();
      }, UPGRADE_DEADLINE_MS);
      deadline.unref();
    }
    socket.on('upgrade', (transport) => {
      clearTimeout(deadline);
      answerClientPings(socket, transport);
      join(session, DEFAULT_NSP, log);
    });
    socket.on('message', (data) => onMessage(session, data, log));
    socket.on('close', (reason) => {
      clearTimeout(deadline);
      sessions.delete(session);
      log(`socket ${session.id}: closed (${reason})`);
      for (const handler of leaveHandlers) {
        try {
          handler(session);
        } catch (e) {
          log(`socket ${session.id}: leave handler failed: ${e.message}`);
        }
      }
    });
  });
  return io;
}

// ---- registry ----

// Sets the handler of a client event; a later call for the same name replaces it.
function onEvent(name, handler) {
  eventHandlers.set(name, handler);
}

// Calls `handler(session, nsp)` whenever a connection joins a namespace (the default one at the upgrade).
function onJoin(handler) {
  joinHandlers.push(handler);
}

// Calls `handler(session)` whenever a connection closes, by either side or by a dropped network.
function onLeave(handler) {
  leaveHandlers.push(handler);
}

// Cuts every connection of every attached server; returns how many there were.
function dropAll() {
  const all = [...sessions];
  all.forEach((session) => session.drop());
  return all.length;
}

// Cuts every connection of the player `uid`; returns how many there were.
function dropPlayer(uid) {
  const mine = [...sessions].filter((session) => session.uid !== '' && session.uid === uid);
  mine.forEach((session) => session.drop());
  return mine.length;
}

function sessionCount() {
  return sessions.size;
}

// Sends the event `name` with `value` as Base64 JSON data to every connection of the player `uid`, in the
// default namespace; returns how many there were.
function emitToPlayer(uid, name, value) {
  let sent = 0;
  for (const session of sessions) {
    if (session.uid !== '' && session.uid === uid && session.namespaces.has(DEFAULT_NSP)) {
      session.emit(DEFAULT_NSP, name, value);
      sent += 1;
    }
  }
  return sent;
}

// The open connections other than `except` that named the table `tableId`.
function sessionsAtTable(tableId, except) {
  return [...sessions].filter((session) => session !== except && session.tableIds.has(tableId));
}

// ---- the channel's own events ----

// The heartbeat: the client's time stamp (Unix seconds as text in its locale's number format) comes back
// as "requestTs" beside the server's clock in milliseconds.
onEvent('ms', (ctx) => {
  const data = { serverTs: Date.now() };
  const stamp = ctx.data && typeof ctx.data === 'object' ? ctx.data.timestamp : undefined;
  const requestTs = Number(String(stamp === undefined ? '' : stamp).replace(',', '.'));
  if (stamp !== undefined && stamp !== '' && Number.isFinite(requestTs)) data.requestTs = requestTs;
  ctx.emit('ms', { code: 200, data });
});

// For tests: the data comes back under the same event name.
onEvent('echo', (ctx) => ctx.emit('echo', ctx.data));
// For tests: the server closes this connection with a close frame, or cuts it, or sends a binary frame.
onEvent('test_close', (ctx) => ctx.session.close());
onEvent('test_drop', (ctx) => ctx.session.drop());
onEvent('test_binary', (ctx) => {
  if (ctx.session.socket.readyState === 'open') ctx.session.socket.send(Buffer.from([0x34, 0x32, 0x00, 0xff]));
});

// Sets the function that may rewrite each event's value to a player before it is sent (null: none).
function setEventRewriter(rewriter) {
  eventRewriter = rewriter;
}

module.exports = {
  attach,
  setEventRewriter,
  onEvent,
  onJoin,
  onLeave,
  dropAll,
  dropPlayer,
  sessionCount,
  emitToPlayer,
  sessionsAtTable,
  encodeData,
  decodeData,
  parsePacket,
  encodePacket,
};
