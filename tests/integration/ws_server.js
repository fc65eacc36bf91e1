'use strict';
// A socket channel of its own for the WebSocket tests that need to stop the server or cut every connection,
// which the shared stand-in server cannot do without disturbing the tests running beside them.
//
//   node ws_server.js [--tls-cert FILE --tls-key FILE] [--tls-min TLSv1.2|TLSv1.3]
//
// Listens on a free loopback port and prints "port N". Then reads commands, one a line, on standard input:
//   drop      cuts every connection (the stand-in's control path does the same); prints "dropped N"
// It ends when its standard input ends, so that it never outlives the test that started it. Any non-empty
// bearer token is accepted.

const fs = require('fs');
const http = require('http');
const https = require('https');
const path = require('path');
const readline = require('readline');

const sockets = require(path.join(__dirname, '..', '..', 'devserver', 'socketio'));

const options = { cert: '', key: '', min: '' };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) {
  const value = argv[i + 1];
  if (argv[i] === '--tls-cert') options.cert = value;
  else if (argv[i] === '--tls-key') options.key = value;
  else if (argv[i] === '--tls-min') options.min = value;
  else {
    process.stderr.write(`ws_server: unknown option ${argv[i]}\n`);
    process.exit(2);
  }
}

const notFound = (req, res) => {
  res.writeHead(404, { 'Content-Type': 'text/plain' });
  res.end('not found');
};
const server = options.cert
  ? https.createServer(
      {
        cert: fs.readFileSync(options.cert),
        key: fs.readFileSync(options.key),
        ...(options.min ? { minVersion: options.min } : {}),
      },
      notFound,
    )
  : http.createServer(notFound);
sockets.attach(server, {});

server.listen(0, '127.0.0.1', () => process.stdout.write(`port ${server.address().port}\n`));

const input = readline.createInterface({ input: process.stdin });
input.on('line', (line) => {
  if (line.trim() === 'drop') process.stdout.write(`dropped ${sockets.dropAll()}\n`);
});
input.on('close', () => process.exit(0));
