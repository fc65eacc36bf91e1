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

// The control of a title's scripted play: POST {"uid", "gameId", "answers": [...], "lastRoll"} queues
// answers for the player's next spins of that game and sets (or, with null, clears) the game entry's last
// roll. `queues` and `lastRolls` are the module's maps, keyed by key(uid, gameId).
function scriptedPlayControl(gameIds, { queues, lastRolls, key }) {
  return (body) => {
    if (typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
    const gameId = String(body.gameId);
    if (!gameIds.includes(gameId)) {
      return { status: 400, value: { ok: false, error: `gameId must be ${gameIds.slice(0, -1).join(', ')}${gameIds.length > 1 ? ' or ' : ''}${gameIds[gameIds.length - 1]}` } };
    }
    if (body.answers !== undefined) {
      if (!Array.isArray(body.answers)) return { status: 400, value: { ok: false, error: 'answers must be a list' } };
      const queue = queues.get(key(body.uid, gameId)) || [];
      queue.push(...body.answers.filter((a) => a !== null && typeof a === 'object'));
      queues.set(key(body.uid, gameId), queue);
    }
    if (body.lastRoll !== undefined) {
      if (body.lastRoll === null) lastRolls.delete(key(body.uid, gameId));
      else lastRolls.set(key(body.uid, gameId), body.lastRoll);
    }
    return { value: { ok: true } };
  };
}

module.exports = { titleMachine, drawWindow, scriptedPlayControl };
