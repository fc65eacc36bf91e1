'use strict';
// The static file server: a request path maps to the same path under the "static" folder of each assets
// root, tried in order ("/zqv2-new-static/gate.json" is <assets>/static/zqv2-new-static/gate.json).
// Only GET and HEAD; only regular files; a path that would leave the folder (by "..", an encoded "..",
// or a link pointing outside) is answered 404 as if it did not exist.

const fs = require('fs');
const path = require('path');

const CONTENT_TYPES = {
  '.json': 'application/json; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.csv': 'text/csv; charset=utf-8',
  '.html': 'text/html; charset=utf-8',
  '.xml': 'application/xml; charset=utf-8',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.mp4': 'video/mp4',
  '.mp3': 'audio/mpeg',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
};

function contentType(file) {
  return CONTENT_TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream';
}

function inside(root, candidate) {
  return candidate.startsWith(root + path.sep);
}

function notFound(res) {
  res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
  res.end('404 Not Found');
}

// The file a request path names under one of the roots, or null.
function resolveFile(roots, pathname) {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch (e) {
    return null;
  }
  if (decoded.includes('\0')) return null;
  for (const root of roots) {
    const candidate = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
    if (!inside(root, candidate)) continue;
    let real;
    try {
      real = fs.realpathSync(candidate);
    } catch (e) {
      continue;
    }
    let realRoot;
    try {
      realRoot = fs.realpathSync(root);
    } catch (e) {
      continue;
    }
    if (!inside(realRoot, real)) continue;
    try {
      if (fs.statSync(real).isFile()) return real;
    } catch (e) {
      // unreadable: try the next root
    }
  }
  return null;
}

// A request handler over the assets roots (each holding a "static" folder).
function createStatic(assetsRoots) {
  const roots = assetsRoots.map((dir) => path.resolve(dir, 'static'));
  return function serve(req, res, url) {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD', 'Content-Type': 'text/plain; charset=utf-8' });
      res.end('405 Method Not Allowed');
      return;
    }
    const file = resolveFile(roots, url.pathname);
    if (!file) {
      notFound(res);
      return;
    }
    const size = fs.statSync(file).size;
    res.writeHead(200, {
      'Content-Type': contentType(file),
      'Content-Length': size,
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    const stream = fs.createReadStream(file);
    stream.on('error', () => res.destroy());
    stream.pipe(res);
  };
}

module.exports = { createStatic, resolveFile };
