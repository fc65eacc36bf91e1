'use strict';
// The gate document of the static file server, made as it is served so that its API base is this
// stand-in's own address (the port is chosen at start):
//
//   GET  /zqv2-new-static/gate.json   {"prod": {"server": {"status", "whiteList", "updateUrl",
//                                       "languagePack": {"en": {"maintainInfo"}}, ...},
//                                       "version2": {"a": {"1.0.0": "<this server>"}}, "websiteUrl", ...}}
//   POST /zqv2-new-static/gate.json   {"status", "whiteList", "versions", "festival", "body"} changes what it
//                                     serves from then on (tests): the status text, the white list of addresses,
//                                     the festival theme's name,
//                                     the app versions that have an API base, or a whole raw body in place
//                                     of the document ("body": a text, served as it is). /__control/reset
//                                     brings the default back.
//
// index.js routes GATE_PATH here before the static files.

const { readJson, sendJson } = require('../control');

const GATE_PATH = '/zqv2-new-static/gate.json';

function defaults() {
  return { status: 'open', whiteList: [], versions: ['1.0.0'], festival: '', body: null };
}

let gate = defaults();
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    gate = defaults();
  });
}

function ownAddress(req) {
  const scheme = req.socket && req.socket.encrypted ? 'https' : 'http';
  const host = typeof req.headers.host === 'string' && /^[A-Za-z0-9.:[\]-]+$/.test(req.headers.host)
    ? req.headers.host
    : '127.0.0.1';
  return `${scheme}://${host}`;
}

function documentFor(req) {
  const base = ownAddress(req);
  const versions = {};
  for (const version of gate.versions) versions[version] = base;
  const storePage = `${base}/store`;
  return {
    prod: {
      server: {
        title: 'Production',
        festival: gate.festival,
        hex: '#2a6',
        status: gate.status,
        maintainUrl: `${base}/maintain`,
        updateUrl: { android: `${storePage}/android`, ios: `${storePage}/ios`, pc: `${storePage}/pc`, u: '' },
        languagePack: {
          en: { maintainInfo: 'The servers are under maintenance.\\nPlease come back later.' },
          tw: { maintainInfo: 'The servers are under maintenance (tw).' },
        },
        realtimeDbEndPoint: `${base}/realtime`,
        whiteList: gate.whiteList,
        textColor: '#fff',
        buttonImage: '',
      },
      version2: { a: versions },
      websiteUrl: `${base}/web`,
      privacyPolicy: `${base}/web/privacy`,
      termsConditions: `${base}/web/terms`,
      websitePageList: { customer: '/customer' },
      extra2: { a: {} },
    },
  };
}

async function handle(req, res, url, state) {
  remember(state);
  if (req.method === 'POST') {
    const body = await readJson(req);
    if (!body) return sendJson(res, 400, { error: 'a JSON object is needed' });
    if (typeof body.status === 'string') gate.status = body.status;
    if (typeof body.festival === 'string') gate.festival = body.festival;
    if (Array.isArray(body.whiteList)) gate.whiteList = body.whiteList.filter((a) => typeof a === 'string');
    if (Array.isArray(body.versions)) gate.versions = body.versions.filter((v) => typeof v === 'string');
    if (typeof body.body === 'string' || body.body === null) gate.body = body.body;
    return sendJson(res, 200, { ok: true });
  }
  if (req.method !== 'GET' && req.method !== 'HEAD') return sendJson(res, 405, { error: 'GET or POST' });
  if (gate.body !== null) {
    const raw = Buffer.from(gate.body);
    res.writeHead(200, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': raw.length });
    return res.end(req.method === 'HEAD' ? undefined : raw);
  }
  return sendJson(res, 200, documentFor(req));
}

module.exports = { GATE_PATH, handle };
