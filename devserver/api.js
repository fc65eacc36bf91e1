'use strict';
// The API frame of the operator's servers, under "/api/":
//   request: the body is one MessagePack string holding JSON text (the single byte 0xA0 for none); a GET
//            has no body; "Authorization: Bearer <token>" on every path except the ones that issue tokens;
//            the query key "d" is the client's request id.
//   answer:  a MessagePack map {"code", "p", "d", "message", "data"} with HTTP status 200; "code" is "200"
//            on success, "401" for a missing, unknown or expired token (checked first), "404" for a path
//            nobody serves and "400" for a body that is not the frame above. "d" echoes the query's "d".
// Features add their paths with registerPath(path, handler, { auth }); a handler gets a context and returns
// (or resolves to) { code, message, data, members, headers }, all optional: "members" are extra top-level
// keys of the answer map, "headers" extra HTTP headers (the token headers "glixToken" and "gameToken").

const { encode, decode } = require('@msgpack/msgpack');

const MAX_BODY_BYTES = 1 << 20;
const paths = new Map(); // path -> { handler, auth }
// (uid or null, path, answer, body) -> {answer, headers}, set by the hostile-answer mode (tests only)
let answerRewriter = null;
const prefixes = []; // { prefix, handler, auth }, for families of paths that one handler serves

function registerPath(path, handler, options = {}) {
  paths.set(path, { handler, auth: options.auth !== false });
}

// Every path that starts with `prefix` (and has no handler of its own) goes to `handler`.
function registerPrefix(prefix, handler, options = {}) {
  prefixes.push({ prefix, handler, auth: options.auth !== false });
}

// Whether a feature serves this path (request names such as "/lobby.doFBLogin" live outside "/api/").
function servesPath(pathname) {
  return paths.has(pathname);
}

// The handler a feature registered for exactly this path; null when none did.
function handlerOf(pathname) {
  const route = paths.get(pathname);
  return route ? route.handler : null;
}

function findRoute(pathname) {
  return paths.get(pathname) || prefixes.find((entry) => pathname.startsWith(entry.prefix));
}

function requestId(url) {
  const d = url.searchParams.get('d');
  return d !== null && /^-?\d{1,15}$/.test(d) ? Number(d) : undefined;
}

function envelope(url, code, message, data, members) {
  const answer = { code: String(code), p: url.pathname };
  const d = requestId(url);
  if (d !== undefined) answer.d = d;
  answer.message = message || '';
  answer.data = data === undefined ? {} : data;
  return Object.assign(answer, members || {});
}

function send(res, answer, status = 200, headers = {}) {
  const body = Buffer.from(encode(answer, { useBigInt64: true }));
  res.writeHead(status, { 'Content-Type': 'application/x-msgpack', 'Content-Length': body.length, ...headers });
  res.end(body);
}

// An answer with only a code, for faults scripted by the control path.
function answerWithCode(res, url, code, message, status = 200) {
  send(res, envelope(url, code, message || `scripted code ${code}`), status);
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY_BYTES) {
        reject(Object.assign(new Error('body too large'), { tooLarge: true }));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

// The JSON object a body carries: {} for none, null when the body is not one MessagePack string of JSON.
function decodeFrame(bytes) {
  if (bytes.length === 0) return {};
  let text;
  try {
    text = decode(bytes);
  } catch (e) {
    return null;
  }
  if (typeof text !== 'string') return null;
  if (text === '') return {};
  try {
    const value = JSON.parse(text);
    return value !== null && typeof value === 'object' && !Array.isArray(value) ? value : null;
  } catch (e) {
    return null;
  }
}

function bearer(req) {
  const header = req.headers.authorization || '';
  return header.startsWith('Bearer ') ? header.slice('Bearer '.length).trim() : '';
}

async function handle(req, res, url, state, log) {
  let bytes;
  try {
    bytes = await readBody(req);
  } catch (e) {
    if (e.tooLarge && !res.headersSent) {
      res.writeHead(413, { 'Content-Type': 'text/plain', Connection: 'close' });
      res.end('413 Payload Too Large');
    }
    return;
  }

  // The token is checked before the path is looked up, as the servers' gate in front of every feature does.
  const route = findRoute(url.pathname);
  let token = null;
  if (!route || route.auth) {
    token = state.tokens.verify(bearer(req));
    if (!token) {
      send(res, envelope(url, '401', 'token expired'));
      return;
    }
  }
  if (!route) {
    send(res, envelope(url, '404', `unknown path ${url.pathname}`));
    return;
  }
  const body = req.method === 'GET' || req.method === 'HEAD' ? {} : decodeFrame(bytes);
  if (body === null) {
    send(res, envelope(url, '400', 'the body is not a MessagePack string of JSON text'));
    return;
  }

  const context = {
    method: req.method,
    path: url.pathname,
    query: Object.fromEntries(url.searchParams),
    headers: req.headers,
    secure: Boolean(req.socket && req.socket.encrypted),
    body,
    token,
    state,
    log,
  };
  let result;
  try {
    result = (await route.handler(context)) || {};
  } catch (e) {
    log(`api ${url.pathname} failed: ${e && e.stack ? e.stack : e}`);
    send(res, envelope(url, '500', 'server error'));
    return;
  }
  if (res.destroyed) return;
  let answer = envelope(url, result.code || '200', result.message, result.data, result.members);
  let headers = result.headers || {};
  if (answerRewriter) {
    const rewritten = answerRewriter(token ? token.uid : null, url.pathname, answer, body);
    // a hostile server's other endings: bytes that are no answer, or no answer at all
    if (rewritten.ending === 'undecodable') {
      const junk = Buffer.from([0xc1, 0x7b, 0x22, 0x63, 0x6f]);
      res.writeHead(200, { 'Content-Type': 'application/x-msgpack', 'Content-Length': junk.length });
      res.end(junk);
      return;
    }
    if (rewritten.ending === 'silent') {
      res.destroy();
      return;
    }
    answer = rewritten.answer;
    headers = { ...headers, ...(rewritten.headers || {}) };
  }
  send(res, answer, 200, headers);
}

// Sets the function that may rewrite each answer to a player before it is sent (null: none).
function setAnswerRewriter(rewriter) {
  answerRewriter = rewriter;
}

// ---- the paths of the request layer itself ----

// Token refresh: the refresh token in the body buys a new session. The new tokens are top-level members of
// the answer (as the client reads them), repeated in "data", and sent in the token headers. A refresh token
// that is unknown or used up answers "010.001", on which the client logs the player out.
registerPath(
  '/api/auth/refresh',
  (ctx) => {
    const session = ctx.state.tokens.refresh(ctx.body.refreshToken);
    if (!session) return { code: '010.001', message: 'refresh token is not valid' };
    const { glixToken, expiresIn, refreshToken, gameToken } = session;
    return {
      data: { glixToken, expiresIn, refreshToken },
      members: { glixToken, expiresIn, refreshToken },
      headers: { glixToken, gameToken },
    };
  },
  { auth: false },
);

module.exports = {
  registerPath, registerPrefix, servesPath, handlerOf, handle, answerWithCode, envelope, send, decodeFrame, bearer, setAnswerRewriter,
};
