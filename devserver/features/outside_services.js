'use strict';
// Stand-ins of the outside web services that the client asks directly, not through the API frame: plain
// HTTP with JSON answers, under "/outside/" (index.js routes that prefix here; faults scripted through the
// control path apply to these paths too).
//
//   GET  /outside/geolocation/                      {"country": "TW", "ip": "<the caller's address>"}
//   POST /outside/geolocation/ {"country", "ip"}   sets what the lookup answers from then on (tests)
//   GET  /outside/myip/                             {"ip": "<the caller's address>"}
//   GET  /outside/worldtime/api/timezone/<zone>     {"timezone", "raw_offset", "dst_offset", "utc_offset"}
//                                                   (seconds; the zone's standard offset), 404 for an
//                                                   unknown zone
//   /outside/hostile/<device>/<any of the above>    the same, its answer rewritten by the hostile-answer
//                                                   mode when that device has it on (hostile_answers.js)

const { readJson, sendJson } = require('../control');

const DEFAULT_COUNTRY = 'TW';
const geolocation = { country: DEFAULT_COUNTRY, ip: '' };
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    geolocation.country = DEFAULT_COUNTRY;
    geolocation.ip = '';
  });
}

function callerAddress(req) {
  const address = (req.socket && req.socket.remoteAddress) || '127.0.0.1';
  return address.startsWith('::ffff:') ? address.slice(7) : address;
}

// The zone's offset from UTC at `date`, in seconds; null for a zone that Intl does not know.
function offsetAt(zone, date) {
  let parts;
  try {
    parts = new Intl.DateTimeFormat('en-US', { timeZone: zone, timeZoneName: 'longOffset' }).formatToParts(date);
  } catch (e) {
    return null;
  }
  const name = (parts.find((p) => p.type === 'timeZoneName') || {}).value || '';
  const match = /^GMT(?:([+-])(\d{2}):(\d{2}))?$/.exec(name);
  if (!match) return null;
  if (!match[1]) return 0;
  const seconds = Number(match[2]) * 3600 + Number(match[3]) * 60;
  return match[1] === '-' ? -seconds : seconds;
}

function worldTime(zone) {
  if (!/^[A-Za-z_]+(?:\/[A-Za-z0-9_+-]+){0,2}$/.test(zone)) return null;
  const now = new Date();
  const year = now.getUTCFullYear();
  const winter = offsetAt(zone, new Date(Date.UTC(year, 0, 1)));
  const summer = offsetAt(zone, new Date(Date.UTC(year, 6, 1)));
  const current = offsetAt(zone, now);
  if (winter === null || summer === null || current === null) return null;
  const raw = Math.min(winter, summer);
  return { timezone: zone, raw_offset: raw, dst_offset: current - raw, utc_offset: current };
}

const HOSTILE_PREFIX = '/outside/hostile/';

async function handle(req, res, url, state) {
  remember(state);
  let path = url.pathname;
  if (path.startsWith(HOSTILE_PREFIX)) {
    const rest = path.slice(HOSTILE_PREFIX.length);
    const slash = rest.indexOf('/');
    let device = '';
    try {
      device = decodeURIComponent(slash < 0 ? rest : rest.slice(0, slash));
    } catch (e) {
      device = '';
    }
    path = `/outside/${slash < 0 ? '' : rest.slice(slash + 1)}`;
    const { rewriteOutside } = require('./hostile_answers');
    const plain = sendJson;
    return serve(req, res, path, (r, status, value) =>
      plain(r, status, status === 200 ? rewriteOutside(device, path.replace(/\/api\/timezone\/.*/, '/api/timezone'), value) : value));
  }
  return serve(req, res, path, sendJson);
}

async function serve(req, res, path, sendJson) {
  if (path === '/outside/geolocation/' || path === '/outside/geolocation') {
    if (req.method === 'POST') {
      const body = await readJson(req);
      if (!body) return sendJson(res, 400, { error: 'a JSON object is needed' });
      if (typeof body.country === 'string') geolocation.country = body.country;
      if (typeof body.ip === 'string') geolocation.ip = body.ip;
      return sendJson(res, 200, { ok: true });
    }
    return sendJson(res, 200, { country: geolocation.country, ip: geolocation.ip || callerAddress(req) });
  }
  if (path === '/outside/myip/' || path === '/outside/myip') return sendJson(res, 200, { ip: callerAddress(req) });
  const prefix = '/outside/worldtime/api/timezone/';
  if (path.startsWith(prefix) && req.method === 'GET') {
    let zone;
    try {
      zone = decodeURIComponent(path.slice(prefix.length));
    } catch (e) {
      zone = '';
    }
    const answer = worldTime(zone);
    if (!answer) return sendJson(res, 404, { error: 'unknown location' });
    return sendJson(res, 200, answer);
  }
  return sendJson(res, 404, { error: 'not found' });
}

module.exports = { handle, worldTime };
