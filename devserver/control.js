'use strict';
// The control path, for tests to script the stand-in (JSON in, JSON out, under "/__control/"):
//   POST /__control/fault    {"path", "code", "message", "status", "delayMs", "drop", "count"}
//        The next `count` (default 1) requests of `path` (exact, without the query) are answered with the
//        fault instead of normally: after `delayMs` (alone: then answered normally), the connection closed
//        without an answer (`drop`), the HTTP status `status` (502, 500, ...; with a plain-text body, or
//        with the API answer map when `code` is given too), or the API answer map with `code` (and
//        `message`) under status 200.
//   POST /__control/reset    forgets tokens, faults, the request log and every feature's memory
//   POST /__control/tokens   {"uid", "expiresIn"} issues a session: {"glixToken", "gameToken",
//                            "refreshToken", "expiresIn"}; "expiresIn" 0 gives an account token already expired
//   GET  /__control/requests?path=P   the last requests of P seen (method, path, query, headers; the
//                            bearer token redacted)
//   POST /__control/sockets/drop {"uid"}   drops every socket channel connection (with "uid": only that
//                            player's): {"ok", "dropped"}
//   POST /__control/sockets/emit {"uid", "event", "data"}   sends the event with that data (Base64 JSON) to
//                            every socket channel connection of the player: {"ok", "sent"}
//   GET  /__control/health   {"ok": true}
// Feature modules add control paths of their own with registerControl(method, path, handler): the
// handler gets (body, {state, log, url}) and returns {status, value} (status 200 when left out).

const api = require('./api');

const MAX_CONTROL_BODY = 64 * 1024;
const featureRoutes = new Map(); // "METHOD /__control/..." -> handler

function registerControl(method, path, handler) {
  featureRoutes.set(`${method} ${path}`, handler);
}

function sendJson(res, status, value) {
  const body = Buffer.from(JSON.stringify(value));
  res.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': body.length });
  res.end(body);
}

function readJson(req) {
  return new Promise((resolve) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size <= MAX_CONTROL_BODY) chunks.push(chunk);
    });
    req.on('end', () => {
      if (size > MAX_CONTROL_BODY) return resolve(null);
      const text = Buffer.concat(chunks).toString('utf8');
      if (text.trim() === '') return resolve({});
      try {
        const value = JSON.parse(text);
        resolve(value !== null && typeof value === 'object' && !Array.isArray(value) ? value : null);
      } catch (e) {
        resolve(null);
      }
    });
    req.on('error', () => resolve(null));
  });
}

// A fault as the control path accepts it, or an error text.
function parseFault(body) {
  if (typeof body.path !== 'string' || !body.path.startsWith('/')) return 'path must be a text starting with "/"';
  const fault = {};
  if (body.code !== undefined) fault.code = String(body.code);
  if (body.message !== undefined) fault.message = String(body.message);
  if (body.status !== undefined) {
    if (!Number.isInteger(body.status) || body.status < 200 || body.status > 599) return 'status must be 200 to 599';
    fault.status = body.status;
  }
  if (body.delayMs !== undefined) {
    if (!Number.isInteger(body.delayMs) || body.delayMs < 0 || body.delayMs > 600000) return 'delayMs must be 0 to 600000';
    fault.delayMs = body.delayMs;
  }
  if (body.drop !== undefined) fault.drop = Boolean(body.drop);
  if (body.count !== undefined) {
    if (!Number.isInteger(body.count) || body.count < 1) return 'count must be a positive integer';
    fault.count = body.count;
  }
  if (fault.code === undefined && fault.status === undefined && fault.delayMs === undefined && !fault.drop) {
    return 'a fault needs code, status, delayMs or drop';
  }
  return fault;
}

function createControl({ state, log, sockets }) {
  async function handle(req, res, url) {
    const route = `${req.method} ${url.pathname}`;
    switch (route) {
      case 'GET /__control/health':
        return sendJson(res, 200, { ok: true });
      case 'POST /__control/reset':
        state.reset();
        return sendJson(res, 200, { ok: true });
      case 'GET /__control/requests':
        return sendJson(res, 200, state.requests.find(url.searchParams.get('path')));
      default:
        break;
    }
    const body = req.method === 'GET' ? {} : await readJson(req);
    if (body === null) return sendJson(res, 400, { ok: false, error: 'the body must be a JSON object' });
    const feature = featureRoutes.get(route);
    if (feature) {
      const { status, value } = await feature(body, { state, log, url });
      return sendJson(res, status || 200, value);
    }
    if (route === 'POST /__control/fault') {
      const fault = parseFault(body);
      if (typeof fault === 'string') return sendJson(res, 400, { ok: false, error: fault });
      state.faults.add(body.path, fault);
      log(`control: fault on ${body.path}`);
      return sendJson(res, 200, { ok: true });
    }
    if (route === 'POST /__control/sockets/drop') {
      // With a "uid", only that player's connections, so that tests beside it keep theirs.
      let dropped = 0;
      if (body.uid !== undefined) {
        if (typeof body.uid !== 'string' || body.uid === '') return sendJson(res, 400, { ok: false, error: 'uid must be a text' });
        dropped = sockets && typeof sockets.dropPlayer === 'function' ? sockets.dropPlayer(body.uid) : 0;
      } else {
        dropped = sockets && typeof sockets.dropAll === 'function' ? sockets.dropAll() : 0;
      }
      return sendJson(res, 200, { ok: true, dropped: typeof dropped === 'number' ? dropped : 0 });
    }
    if (route === 'POST /__control/sockets/emit') {
      if (typeof body.uid !== 'string' || body.uid === '') return sendJson(res, 400, { ok: false, error: 'uid must be a text' });
      if (typeof body.event !== 'string' || body.event === '') {
        return sendJson(res, 400, { ok: false, error: 'event must be a text' });
      }
      const sent = sockets && typeof sockets.emitToPlayer === 'function' ? sockets.emitToPlayer(body.uid, body.event, body.data) : 0;
      log(`control: ${body.event} to the sockets of ${body.uid} (${sent})`);
      return sendJson(res, 200, { ok: true, sent });
    }
    if (route === 'POST /__control/tokens') {
      const expiresIn = body.expiresIn === undefined ? undefined : Number(body.expiresIn);
      if (expiresIn !== undefined && !(expiresIn >= 0)) return sendJson(res, 400, { ok: false, error: 'bad expiresIn' });
      const uid = body.uid === undefined ? undefined : String(body.uid);
      return sendJson(res, 200, state.tokens.issueSession(uid, expiresIn));
    }
    return sendJson(res, 404, { ok: false, error: `unknown control path ${url.pathname}` });
  }

  // Answers a request by the next fault scripted for its path; calls `next` to answer it normally when
  // there is none (or only a delay).
  function intercept(req, res, url, next) {
    const fault = state.faults.take(url.pathname);
    if (!fault) return next();
    const apply = () => {
      if (res.destroyed || res.writableEnded) return;
      if (fault.drop) {
        req.socket.destroy();
      } else if (fault.status !== undefined) {
        if (fault.code !== undefined) {
          api.answerWithCode(res, url, fault.code, fault.message, fault.status);
        } else {
          const text = `${fault.status} scripted status`;
          res.writeHead(fault.status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': text.length });
          res.end(text);
        }
      } else if (fault.code !== undefined) {
        api.answerWithCode(res, url, fault.code, fault.message);
      } else {
        next();
      }
    };
    if (fault.delayMs) {
      const timer = setTimeout(apply, fault.delayMs);
      res.on('close', () => clearTimeout(timer));
    } else {
      apply();
    }
    return undefined;
  }

  return { handle, intercept };
}

module.exports = { createControl, parseFault, sendJson, readJson, registerControl };
