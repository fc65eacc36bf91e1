'use strict';
// The reels of a title's stand-in game: its strips read from its packaged bundle (engine numbers) and a
// window drawn on them. A stop position s of a reel shows the strip positions s + 1 … s + rows in the
// window, s above it and s + rows + 1 below it.

const fs = require('fs');
const path = require('path');

const BUNDLES = path.resolve(__dirname, '..', '..', 'assets', 'packaged', 'aa', 'bundles');

// {main, free (strips of engine numbers per reel), bets (the pay table's sub-bets per room)}
function titleMachine(bundleName) {
  const bundle = JSON.parse(fs.readFileSync(path.join(BUNDLES, `${bundleName}.bundle`), 'utf8'));
  const asset = (name) => (bundle.assets.find((a) => a.name === name) || {}).data || {};
  const m = asset('SlotModule_SlotsMachineParameter');
  const numberOf = new Map((asset('SlotModule_SymbolRankParameter')._ServerSymbolRank || []).map((r) => [r.Rank, Number(r.KeyString)]));
  const strips = (infos) => (infos || []).map((reel) => reel._SlotModule_ReelRankMode[0].SymbolAndAttachementRanks.map((rank) => numberOf.get(rank) || 0));
  return {
    main: strips(m._SlotModule_MainGame_ReelRankInfos),
    free: strips(m._SlotModule_FreeGame_ReelRankInfos),
    bets: (asset('SlotModule_PayTableParameter')._Bets || []).map((b) => b.SubBet),
  };
}

// A random window on the strips: the reel object of an answer (without its script) and the window
// row by row.
function drawWindow(strips, rows) {
  const columns = strips.length;
  const window = new Array(rows * columns);
  const reel = { start_pos: [], stop_pos: [], index: [], mode: [], reel_length: [], symbol_top: [], symbol_bot: [] };
  for (let c = 0; c < columns; c += 1) {
    const strip = strips[c];
    const stop = Math.floor(Math.random() * strip.length);
    reel.start_pos.push(0);
    reel.stop_pos.push(stop);
    reel.index.push(c);
    reel.mode.push(0);
    reel.reel_length.push(strip.length);
    reel.symbol_top.push(strip[stop]);
    reel.symbol_bot.push(strip[(stop + rows + 1) % strip.length]);
    for (let r = 0; r < rows; r += 1) window[r * columns + c] = strip[(stop + 1 + r) % strip.length];
  }
  return { reel, window };
}

module.exports = { titleMachine, drawWindow };
