'use strict';
// The local stand-in of the operator's servers, on the loopback interface only.
//
//   node devserver [--port N] [--assets DIR]... [--tls-port N --tls-cert FILE --tls-key FILE] [--verbose]
//
// Port 0 (the default) takes a free port. Once listening it prints one line per listener on standard
// output, and nothing else there:
//   devserver listening on http://127.0.0.1:PORT
//   devserver listening on https://127.0.0.1:PORT      (with --tls-cert and --tls-key)
// See README.md for what it serves.

const fs = require('fs');
const http = require('http');
const https = require('https');
const path = require('path');

const api = require('./api');
const services = require('./services');
const outside = require('./features/outside_services');
const gate = require('./features/gate');
const { createControl } = require('./control');
const { createStatic } = require('./static');
const { createState } = require('./state');

const HOST = '127.0.0.1';

function usage(message) {
  process.stderr.write(`devserver: ${message}\n`);
  process.stderr.write(
    'usage: node devserver [--port N] [--assets DIR]... [--tls-port N --tls-cert FILE --tls-key FILE] [--verbose]\n',
  );
  process.exit(2);
}

function parsePort(text, name) {
  if (!/^\d+$/.test(text || '') || Number(text) > 65535) usage(`${name} needs a port number`);
  return Number(text);
}

function parseArgs(argv) {
  const options = { port: 0, tlsPort: 0, assets: [], tlsCert: '', tlsKey: '', verbose: false };
  for (let i = 0; i < argv.length; i += 1) {
    const arg = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) usage(`${arg} needs a value`);
      i += 1;
      return argv[i];
    };
    switch (arg) {
      case '--port':
        options.port = parsePort(value(), arg);
        break;
      case '--tls-port':
        options.tlsPort = parsePort(value(), arg);
        break;
      case '--assets':
        options.assets.push(path.resolve(value()));
        break;
      case '--tls-cert':
        options.tlsCert = value();
        break;
      case '--tls-key':
        options.tlsKey = value();
        break;
      case '--verbose':
        options.verbose = true;
        break;
      case '--help':
        usage('help');
        break;
      default:
        usage(`unknown option ${arg}`);
    }
  }
  if (options.assets.length === 0) options.assets.push(path.resolve(__dirname, '..', 'assets'));
  if (Boolean(options.tlsCert) !== Boolean(options.tlsKey)) usage('--tls-cert and --tls-key go together');
  return options;
}

// The socket channel lives in its own module; the stand-in runs without it while it does not exist.
function loadSockets() {
  const file = path.join(__dirname, 'socketio.js');
  return fs.existsSync(file) ? require(file) : null;
}

// The feature paths of the API live in modules of their own under features/, each registering its paths
// with api.registerPath when it is loaded.
function loadFeatures() {
  const folder = path.join(__dirname, 'features');
  if (!fs.existsSync(folder)) return;
  for (const name of fs.readdirSync(folder).sort()) {
    if (name.endsWith('.js')) require(path.join(folder, name));
  }
}

function main() {
  const options = parseArgs(process.argv.slice(2));
  loadFeatures();
  const log = options.verbose || process.env.DEVSERVER_VERBOSE ? (line) => process.stderr.write(`${line}\n`) : () => {};
  const state = createState();
  const sockets = loadSockets();
  const control = createControl({ state, log, sockets });
  const serveStatic = createStatic(options.assets);

  // A fault in a handler answers 500 and leaves the server running.
  const guard = (promise, res) =>
    Promise.resolve(promise).catch((error) => {
      process.stderr.write(`devserver: ${error && error.stack ? error.stack : error}\n`);
      if (!res.headersSent) res.writeHead(500, { 'Content-Type': 'text/plain' });
      res.end();
    });

  function onRequest(req, res) {
    let url;
    try {
      url = new URL(req.url, `http://${HOST}`);
    } catch (e) {
      res.writeHead(400, { 'Content-Type': 'text/plain' });
      res.end('400 Bad Request');
      return;
    }
    log(`${req.method} ${url.pathname}`);
    if (url.pathname.startsWith('/__control/')) {
      guard(control.handle(req, res, url), res);
      return;
    }
    if (url.pathname.startsWith('/__services/')) {
      guard(services.handle(req, res, url), res);
      return;
    }
    state.requests.record(req, url, res);
    control.intercept(req, res, url, () => {
      if (url.pathname.startsWith('/api/') || api.servesPath(url.pathname)) return guard(api.handle(req, res, url, state, log), res);
      if (url.pathname.startsWith('/outside/')) return guard(outside.handle(req, res, url, state), res);
      if (url.pathname === gate.GATE_PATH) return guard(gate.handle(req, res, url, state), res);
      return guard(Promise.resolve().then(() => serveStatic(req, res, url)), res);
    });
  }

  const checkToken = (bearer) => {
    const token = typeof bearer === 'string' && bearer.startsWith('Bearer ') ? bearer.slice(7).trim() : bearer;
    return state.tokens.verify(token) !== null;
  };

  const servers = [{ scheme: 'http', server: http.createServer(onRequest), port: options.port }];
  if (options.tlsCert) {
    const tls = { cert: fs.readFileSync(options.tlsCert), key: fs.readFileSync(options.tlsKey) };
    servers.push({ scheme: 'https', server: https.createServer(tls, onRequest), port: options.tlsPort });
  }
  for (const { server } of servers) {
    if (sockets) sockets.attach(server, { state, log, checkToken });
    services.attach(server, { state, log });
  }

  const listening = servers.map(
    ({ server, port }) =>
      new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, HOST, () => resolve(server.address().port));
      }),
  );
  Promise.all(listening).then(
    (ports) => {
      servers.forEach(({ scheme }, i) => process.stdout.write(`devserver listening on ${scheme}://${HOST}:${ports[i]}\n`));
    },
    (error) => {
      process.stderr.write(`devserver: cannot listen: ${error.message}\n`);
      process.exit(1);
    },
  );

  const stop = () => process.exit(0);
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

main();
