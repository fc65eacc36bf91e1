'use strict';
// Sets the client's own times of a play beside the stand-in's time for the same requests, for the last
// lines of ./run:
//
//   node devserver/tools/run_times.js CLIENT_OUTPUT http://127.0.0.1:PORT
//
// The client prints "script: time NAME SECONDS s from WALL_MS to WALL_MS" for the roads it timed (the
// start to the lobby, each spin from its tap to the spin button's return, which comes after the reels' stop and
// the win's show). The stand-in's request log keeps when
// each request came ("at") and how long its answer took ("ms"); the requests that came within a road's
// wall-clock span are that road's, and their answer times are added up. Spins are shown as medians: of
// the client's times and of the stand-in's times for each spin's requests.

const fs = require('fs');

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  const n = sorted.length;
  return n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

function readTimes(text) {
  const times = [];
  const line = /^script: time (\S+) ([0-9.]+) s from ([0-9]+) to ([0-9]+)$/;
  for (const l of text.split('\n')) {
    const m = line.exec(l.trim());
    if (m) times.push({ what: m[1], seconds: Number(m[2]), from: Number(m[3]), to: Number(m[4]) });
  }
  return times;
}

// The requests that came within [from, to] (a millisecond of slack at each end for the clocks' rounding)
// and the seconds the stand-in spent answering them.
function served(requests, from, to) {
  const within = requests.filter((r) => r.at >= from - 1 && r.at <= to + 1);
  const ms = within.reduce((sum, r) => sum + (typeof r.ms === 'number' ? r.ms : 0), 0);
  return { count: within.length, seconds: ms / 1000 };
}

function describe(label, client, standIn, count) {
  const share = client > 0 ? ` (${((100 * standIn) / client).toFixed(0)}%)` : '';
  return `${label}: client ${client.toFixed(3)} s, stand-in ${standIn.toFixed(3)} s${share} for its ${count} requests`;
}

async function main() {
  const [outputFile, base] = process.argv.slice(2);
  if (!outputFile || !base) {
    process.stderr.write('usage: run_times.js CLIENT_OUTPUT BASE_URL\n');
    return 2;
  }
  const times = readTimes(fs.readFileSync(outputFile, 'utf8'));
  let requests = [];
  try {
    const answer = await fetch(`${base}/__control/requests`, { signal: AbortSignal.timeout(5000) });
    requests = await answer.json();
  } catch (e) {
    process.stdout.write(`times: the stand-in's request log could not be read (${e.message})\n`);
  }
  const lobby = times.find((t) => t.what === 'lobby');
  const spins = times.filter((t) => t.what === 'spin');
  if (lobby) {
    const s = served(requests, lobby.from, lobby.to);
    process.stdout.write(`${describe('start to the lobby', lobby.seconds, s.seconds, s.count)}\n`);
  } else {
    process.stdout.write('start to the lobby: not reached\n');
  }
  if (spins.length > 0) {
    const each = spins.map((t) => served(requests, t.from, t.to));
    const label = `a spin, tap to the spin button's return, the win's show included (median of ${spins.length})`;
    const count = median(each.map((s) => s.count));
    process.stdout.write(`${describe(label, median(spins.map((t) => t.seconds)), median(each.map((s) => s.seconds)), count)}\n`);
  } else {
    process.stdout.write("a spin, tap to the spin button's return: no spin timed\n");
  }
  return 0;
}

main().then(
  (code) => process.exit(code),
  (e) => {
    process.stderr.write(`run_times: ${e.stack || e}\n`);
    process.exit(1);
  },
);
