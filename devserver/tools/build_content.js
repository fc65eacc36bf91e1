'use strict';
// Fills in the hashes and sizes of the asset catalogs from the bundle files beside them, and writes the
// hash file of every downloadable catalog. Run it after adding or changing content:
//
//   node devserver/tools/build_content.js            # rewrite the catalogs and hash files
//   node devserver/tools/build_content.js --check    # only report what is out of date (exit 1 if any)
//
// Catalogs: assets/packaged/aa/catalog_<platform>.json (shipped inside the app) and
// assets/static/**/catalog_<platform>.json (downloadable, each with its <name>.hash beside it).
// A downloadable bundle is <folder of the downloadable catalog>/<name>.bundle (a packaged catalog finds
// that folder from its "remote"); a bundle with "packaged": true is assets/packaged/aa/bundles/<name>.bundle. A hash is the first 32 hexadecimal digits of the SHA-256 of
// the file's bytes, the same as the client's Hash128::Of.
//
// The older bundle pipeline's folders, assets/static/<platform><version>/assetbundles/, hold bundles named
// without an extension and their manifest bundle "assetbundles", whose manifest gets the hash of each.

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '..', '..', 'assets');
const packagedBundles = path.join(root, 'packaged', 'aa', 'bundles');
const SAFE_NAME = /^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$/;

function hashOf(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 32);
}

function catalogsUnder(dir, out) {
  if (!fs.existsSync(dir)) return out;
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) catalogsUnder(file, out);
    else if (/^catalog_[A-Za-z0-9]+\.json$/.test(entry.name)) out.push(file);
  }
  return out;
}

// The manifests of the older bundle pipeline: each lists its folder's bundles with their hashes.
function manifests(check, problems) {
  const staticRoot = path.join(root, 'static');
  for (const entry of fs.readdirSync(staticRoot, { withFileTypes: true })) {
    const folder = path.join(staticRoot, entry.name, 'assetbundles');
    const file = path.join(folder, 'assetbundles');
    if (!entry.isDirectory() || !fs.existsSync(file)) continue;
    const relative = path.relative(root, file);
    const doc = JSON.parse(fs.readFileSync(file, 'utf8'));
    const asset = (doc.assets || []).find((a) => a.name === 'AssetBundleManifest' && a.kind === 'manifest');
    if (!asset) {
      problems.push(`${relative}: no asset "AssetBundleManifest"`);
      continue;
    }
    for (const [name, bundle] of Object.entries(asset.bundles || {})) {
      const bundleFile = path.join(folder, name);
      if (!SAFE_NAME.test(name) || !fs.existsSync(bundleFile)) {
        problems.push(`${relative}: no file for the bundle "${name}"`);
        continue;
      }
      const hash = hashOf(fs.readFileSync(bundleFile));
      if (bundle.hash !== hash) {
        if (check) problems.push(`${relative}: the hash of "${name}" is out of date`);
        bundle.hash = hash;
      }
    }
    if (!check) {
      fs.writeFileSync(file, `${JSON.stringify(doc, null, 2)}\n`);
      console.log(`${relative}: ${Object.keys(asset.bundles || {}).length} bundles`);
    }
  }
}

function main() {
  const check = process.argv.includes('--check');
  const problems = [];
  const catalogs = catalogsUnder(path.join(root, 'packaged', 'aa'), []).concat(catalogsUnder(path.join(root, 'static'), []));
  for (const file of catalogs) {
    const relative = path.relative(root, file);
    const catalog = JSON.parse(fs.readFileSync(file, 'utf8'));
    const isRemote = !file.startsWith(path.join(root, 'packaged') + path.sep);
    // Downloadable bundles lie beside the downloadable catalog; a packaged catalog finds it by "remote".
    const remoteFolder = isRemote ? path.dirname(file) : path.join(root, 'static', path.dirname(catalog.remote || '.'));
    for (const [name, bundle] of Object.entries(catalog.bundles || {})) {
      if (!SAFE_NAME.test(name)) {
        problems.push(`${relative}: the bundle name "${name}" cannot be a file name`);
        continue;
      }
      const bundleFile = bundle.packaged ? path.join(packagedBundles, `${name}.bundle`) : path.join(remoteFolder, `${name}.bundle`);
      if (!fs.existsSync(bundleFile)) {
        problems.push(`${relative}: no file ${path.relative(root, bundleFile)} for the bundle "${name}"`);
        continue;
      }
      const bytes = fs.readFileSync(bundleFile);
      const doc = JSON.parse(bytes.toString('utf8'));
      if (doc.name !== name) problems.push(`${path.relative(root, bundleFile)} is named "${doc.name}", not "${name}"`);
      const hash = hashOf(bytes);
      if (bundle.hash !== hash || bundle.size !== bytes.length) {
        if (check) problems.push(`${relative}: the hash or size of "${name}" is out of date`);
        bundle.hash = hash;
        bundle.size = bytes.length;
      }
    }
    const text = `${JSON.stringify(catalog, null, 2)}\n`;
    const hashFile = file.replace(/\.json$/, '.hash');
    if (check) {
      if (fs.readFileSync(file, 'utf8') !== text) problems.push(`${relative} is out of date`);
      if (isRemote && (!fs.existsSync(hashFile) || fs.readFileSync(hashFile, 'utf8').trim() !== hashOf(Buffer.from(text)))) {
        problems.push(`${path.relative(root, hashFile)} is out of date`);
      }
      continue;
    }
    fs.writeFileSync(file, text);
    if (isRemote) fs.writeFileSync(hashFile, `${hashOf(Buffer.from(text))}\n`);
    console.log(`${relative}: ${Object.keys(catalog.bundles || {}).length} bundles`);
  }
  manifests(check, problems);
  for (const p of problems) console.error(p);
  process.exit(problems.length ? 1 : 0);
}

main();
