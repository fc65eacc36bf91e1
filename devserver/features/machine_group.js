'use strict';
// The machine group of the seated player, as the slot scene asks for it at its start:
//
//   GET /api/slotMac/pokeInfo   query "gameId", "room", "slotMacNumber": the dart board and the players of
//                               the group of that machine. Top-level members "topicId" (the group's chat
//                               topic, "slot/mac/chat/<gameId>_<room>_<number>") and "playerList" (one
//                               {"slotMacId", "uid", "avatar", "nickname", "score"} per seated player: the
//                               player alone here). A machine without a dart board answers no "pokeData";
//                               a board set for the player by the control path adds its "pokeData",
//                               "openBet", "remaining" and "status". "201.002" when the player does not sit
//                               at that machine.
//
// Control path (tests):
//   POST /__control/slotMac/pokeInfo {"uid", "pokeData", "openBet", "remaining", "status"}: the dart
//        board the player's machine answers (members left out are not answered; {"uid"} alone removes it)

const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf } = require('./profile');

const boards = new Map(); // uid -> {pokeData, openBet, remaining, status}
// fn(ctx, {gameId, room, number, seat}) -> the answer's members for a machine of a grouped game, or undefined
const boardSources = [];
const resetRegistered = new WeakSet();

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => boards.clear());
}

registerPath('/api/slotMac/pokeInfo', (ctx) => {
  remember(ctx.state);
  const { gameId, room, slotMacNumber } = ctx.query;
  const seat = `${gameId}_${room}_${slotMacNumber}`;
  const profile = profileOf(ctx.state, ctx.token.uid).data;
  if (profile.onlineStatus !== seat) return { code: '201.002', message: 'not seated at this machine' };
  // a grouped game answers its group's board and players
  for (const source of boardSources) {
    const own = source(ctx, { gameId, room: Number(room), number: Number(slotMacNumber), seat });
    if (own) return { members: own };
  }
  const members = {
    topicId: `slot/mac/chat/${seat}`,
    playerList: [{ slotMacId: seat, uid: profile.uid, avatar: profile.avatar, nickname: profile.nickname, score: 0 }],
  };
  const board = boards.get(ctx.token.uid);
  if (board) {
    for (const key of ['pokeData', 'openBet', 'remaining', 'status']) {
      if (board[key] !== undefined) members[key] = board[key];
    }
  }
  return { members };
});

registerControl('POST', '/__control/slotMac/pokeInfo', (body, { state }) => {
  remember(state);
  if (!body || typeof body.uid !== 'string' || body.uid === '') return { status: 400, value: { ok: false, error: 'uid must be a text' } };
  const board = {};
  for (const key of ['pokeData', 'openBet', 'remaining', 'status']) {
    if (body[key] !== undefined) board[key] = body[key];
  }
  if (Object.keys(board).length === 0) boards.delete(body.uid);
  else boards.set(body.uid, board);
  return { value: { ok: true } };
});

// Lets a grouped game answer the board of its machines (machine_hall.js).
function registerBoardSource(fn) {
  boardSources.push(fn);
}

module.exports = { registerBoardSource };
