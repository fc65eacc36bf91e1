'use strict';
// The stand-in's memory: issued tokens, scripted faults and the last requests seen. Nothing is written to
// disk; a restart (or POST /__control/reset) starts from nothing.

const crypto = require('crypto');

const DEFAULT_ACCOUNT_LIFETIME_S = 3600;
const GAME_LIFETIME_S = 24 * 3600;
const REFRESH_LIFETIME_S = 30 * 24 * 3600;

function newToken() {
  return crypto.randomBytes(24).toString('base64url');
}

// Account, game and refresh tokens of the players, checked by value. A session is the three tokens issued
// together for one player.
class Tokens {
  constructor() {
    this.entries = new Map(); // token -> { kind, uid, expiresAt }
  }

  issueSession(uid = 'player', expiresIn = DEFAULT_ACCOUNT_LIFETIME_S) {
    const now = Date.now();
    const session = {
      glixToken: newToken(),
      gameToken: newToken(),
      refreshToken: newToken(),
      expiresIn,
    };
    this.entries.set(session.glixToken, { kind: 'account', uid, expiresAt: now + expiresIn * 1000 });
    this.entries.set(session.gameToken, { kind: 'game', uid, expiresAt: now + GAME_LIFETIME_S * 1000 });
    this.entries.set(session.refreshToken, { kind: 'refresh', uid, expiresAt: now + REFRESH_LIFETIME_S * 1000 });
    return session;
  }

  // The entry of a live account or game token, or null (unknown, expired, or a refresh token).
  verify(token) {
    if (typeof token !== 'string' || token === '') return null;
    const entry = this.entries.get(token);
    if (!entry || entry.kind === 'refresh') return null;
    if (Date.now() >= entry.expiresAt) return null;
    return entry;
  }

  // Trades a live refresh token for a new session; the refresh token is used up.
  refresh(refreshToken, expiresIn = DEFAULT_ACCOUNT_LIFETIME_S) {
    const entry = typeof refreshToken === 'string' ? this.entries.get(refreshToken) : undefined;
    if (!entry || entry.kind !== 'refresh' || Date.now() >= entry.expiresAt) return null;
    this.entries.delete(refreshToken);
    return this.issueSession(entry.uid, expiresIn);
  }

  // Ends one token (a log-out's account token); other tokens stay.
  revoke(token) {
    if (typeof token === 'string') this.entries.delete(token);
  }

  clear() {
    this.entries.clear();
  }
}

// Scripted faults, queued per request path; each is used `count` times, then the next one applies.
class Faults {
  constructor() {
    this.byPath = new Map(); // path -> [fault]
  }

  add(path, fault) {
    const queue = this.byPath.get(path) || [];
    queue.push({ ...fault, count: fault.count || 1 });
    this.byPath.set(path, queue);
  }

  take(path) {
    const queue = this.byPath.get(path);
    if (!queue || queue.length === 0) return null;
    const fault = queue[0];
    fault.count -= 1;
    if (fault.count <= 0) queue.shift();
    if (queue.length === 0) this.byPath.delete(path);
    return fault;
  }

  clear() {
    this.byPath.clear();
  }
}

// The last requests, for tests that check what the client sent, with when each came ("at", milliseconds
// since 1970) and how long the stand-in took to answer it ("ms", set once the answer is sent; absent for
// one still open or dropped). The bearer token is never kept.
class RequestLog {
  constructor(limit = 5000) {
    this.limit = limit;
    this.items = [];
  }

  record(req, url, res) {
    const headers = {};
    for (let i = 0; i < req.rawHeaders.length; i += 2) {
      const name = req.rawHeaders[i];
      headers[name] = name.toLowerCase() === 'authorization' ? '(redacted)' : req.rawHeaders[i + 1];
    }
    const started = process.hrtime.bigint();
    const item = { method: req.method, path: url.pathname, query: Object.fromEntries(url.searchParams), headers, at: Date.now() };
    if (res) res.once('finish', () => (item.ms = Number(process.hrtime.bigint() - started) / 1e6));
    this.items.push(item);
    if (this.items.length > this.limit) this.items.shift();
  }

  find(path) {
    return path ? this.items.filter((item) => item.path === path) : this.items.slice();
  }

  clear() {
    this.items.length = 0;
  }
}

function createState() {
  const resetHooks = [];
  return {
    tokens: new Tokens(),
    faults: new Faults(),
    requests: new RequestLog(),
    // Feature modules keep their own memory and register here to forget it on a reset.
    onReset(hook) {
      resetHooks.push(hook);
    },
    reset() {
      this.tokens.clear();
      this.faults.clear();
      this.requests.clear();
      for (const hook of resetHooks) hook();
    },
  };
}

module.exports = { createState, Tokens, Faults, DEFAULT_ACCOUNT_LIFETIME_S };
