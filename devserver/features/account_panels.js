'use strict';
// The account functions of the boot's panels and the settings menu:
//
//   GET  /api/useRegulations/list   {"policyWebViewUrl": {"gameRegulations", "privacyClause", "termOfService"}}
//   POST /api/useRegulations/agree  the player agrees to the terms; "isNeedToAgree" of the lobby log-in ends
//   POST /api/me/update       {"nickname", "rookie"}: the nickname (1 to 16 characters, else "006.001"; one
//                             another player has, "006.002"); "data" {"nickname", "nicknameUpdateMsg",
//                             "rooikeUpdateNameGold"}; "showPannel" ends. {"avatar"}: a JPEG data address
//                             ("data:image/jpeg;base64,...", else "006.003"), {"intro"} (up to 100
//                             characters), {"hiddenVip6"} ("Y" or "N", else "015.008"): "data" with the key
//   GET  /api/captcha/get     {"imgUrl", "imgToken"}: a captcha; its code is told by the control path
//   POST /api/register/create {"a", "p", "captchaCode", "captchaToken"}: an own account (name of 4 to 20
//                             letters or digits); "002.001" for a taken name, "002.002" for a wrong captcha
//   POST /api/forgot/apply    {"type", "tel"}: a new password by text message to the phone bound to an own
//                             account; "008.006" when no account has that phone
//   POST /api/tel/verify      {"tel"} ("+" and 6 to 15 digits, else "008.002"): sends a code; "008.003" with
//                             data {"nextUpdateTelTime"} while a bound phone may not change yet
//   POST /api/tel/invoke      {"code"}: "009.004" without a pending code, "009.005" for a wrong one (the
//                             player may type it again); else binds the phone: {"tel", "message",
//                             "nextUpdateTelTime"} (30 days on)
//   POST /api/me/bindAccount  {"type", "token"}: "fb" with a token the social stand-in issued, "line" with
//                             one it issued for LINE; else "010.003". The first Facebook binding of a player
//                             credits "bindFbGold" (once); a second binding of the same kind is "010.002"
//   POST /api/player/updatePwd {"oldP", "newP", "checkNewP"} of an own account: "011.001" for a wrong old
//                             password, "011.002" for differing new ones
//   POST /api/auth/delete     deletes the player: the device's next guest log-in makes a new player
//   GET  /api/settings/FAQ    {"list"}: categories of questions with blocks of all five types
//
// Control paths (tests):
//   POST /__control/firstLogin {"agree", "nickname"}: players who have not agreed or named themselves yet get
//                             "isNeedToAgree" / "showPannel" true at the lobby log-in (both off by default)
//   GET  /__control/accountPanels?uid=U  {"agreed", "nickname", "tel", "pendingCode", "binds", "gold",
//                             "deleted", "forgot", "captcha": {token: code}}

const crypto = require('crypto');
const { registerPath } = require('../api');
const { registerControl } = require('../control');
const { profileOf, uidByNickname } = require('./profile');
const { checkSocialToken } = require('./social_logins');

const BIND_FB_GOLD = 50000;
const TEL_LOCK_S = 30 * 24 * 3600;

const switches = { agree: false, nickname: false };
const players = new Map(); // uid -> {agreed, named, tel, pendingTel, pendingCode, nextUpdateTelTime, binds, deleted}
const accounts = new Map(); // own account name -> {p, uid}
const captchas = new Map(); // token -> code
const forgot = []; // {type, tel}
const resetRegistered = new WeakSet();
let nextOwn = 1;

function remember(state) {
  if (!state || resetRegistered.has(state)) return;
  resetRegistered.add(state);
  state.onReset(() => {
    switches.agree = false;
    switches.nickname = false;
    players.clear();
    accounts.clear();
    captchas.clear();
    forgot.length = 0;
    nextOwn = 1;
  });
}

function playerOf(state, uid) {
  remember(state);
  let p = players.get(uid);
  if (!p) {
    p = { agreed: false, named: false, tel: '', pendingTel: '', pendingCode: '', nextUpdateTelTime: 0, binds: [], deleted: false };
    players.set(uid, p);
  }
  return p;
}

// The panels the lobby log-in asks for.
function firstLoginPanels(state, uid) {
  const p = playerOf(state, uid);
  return { showPannel: switches.nickname && !p.named, isNeedToAgree: switches.agree && !p.agreed };
}

// The uid of an own account's log-in {"a", "p"}; null for a wrong name or password.
function ownAccountUid(body) {
  const entry = typeof body.a === 'string' ? accounts.get(body.a) : undefined;
  return entry && typeof body.p === 'string' && entry.p === body.p ? entry.uid : null;
}

// The name of the own account of a uid; "" for none.
function ownAccountName(uid) {
  for (const [name, entry] of accounts) if (entry.uid === uid) return name;
  return '';
}

const text = (v) => typeof v === 'string' && v !== '';
const now = () => Math.floor(Date.now() / 1000);

registerPath('/api/useRegulations/list', () => ({
  members: {
    policyWebViewUrl: {
      gameRegulations: 'https://example.com/regulations',
      privacyClause: 'https://example.com/privacy',
      termOfService: 'https://example.com/terms',
    },
  },
}));

registerPath('/api/useRegulations/agree', (ctx) => {
  playerOf(ctx.state, ctx.token.uid).agreed = true;
  return { data: {} };
});

// An avatar is a JPEG picture sent as a data address; anything else is refused.
const kAvatarPrefix = 'data:image/jpeg;base64,';
const kMaxAvatarBytes = 256 * 1024;
function isJpegDataUri(value) {
  if (!text(value) || !value.startsWith(kAvatarPrefix)) return false;
  const encoded = value.slice(kAvatarPrefix.length);
  if (!/^[A-Za-z0-9+/]+={0,2}$/.test(encoded) || encoded.length % 4 !== 0) return false;
  const bytes = Buffer.from(encoded, 'base64');
  return bytes.length > 4 && bytes.length <= kMaxAvatarBytes && bytes[0] === 0xff && bytes[1] === 0xd8 &&
    bytes[bytes.length - 2] === 0xff && bytes[bytes.length - 1] === 0xd9;
}

registerPath('/api/me/update', (ctx) => {
  const body = ctx.body || {};
  const profile = profileOf(ctx.state, ctx.token.uid).data;
  if ('avatar' in body) {
    if (!isJpegDataUri(body.avatar)) return { code: '006.003', message: 'the avatar must be a JPEG picture' };
    profile.avatar = body.avatar;
    return { data: { avatar: body.avatar } };
  }
  if ('intro' in body) {
    if (typeof body.intro !== 'string' || [...body.intro].length > 100) return { code: '006.004', message: 'the introduction may have up to 100 characters' };
    profile.intro = body.intro;
    return { data: { intro: body.intro } };
  }
  if ('hiddenVip6' in body) {
    if (body.hiddenVip6 !== 'Y' && body.hiddenVip6 !== 'N') return { code: '015.008', message: 'hiddenVip6 is "Y" or "N"' };
    profile.hiddenVip6 = body.hiddenVip6;
    return { data: { hiddenVip6: body.hiddenVip6 } };
  }
  const p = playerOf(ctx.state, ctx.token.uid);
  const name = body.nickname;
  if (!text(name) || [...name].length > 16) return { code: '006.001', message: 'the nickname must have 1 to 16 characters' };
  const holder = uidByNickname(ctx.state, name);
  if (holder && holder !== ctx.token.uid) return { code: '006.002', message: `the nickname ${name} is taken` };
  p.named = true;
  profile.nickname = name;
  return { data: { nickname: name, nicknameUpdateMsg: `Your name is now ${name}`, rooikeUpdateNameGold: 0 } };
});

registerPath('/api/captcha/get', (ctx) => {
  remember(ctx.state);
  const token = crypto.randomBytes(8).toString('hex');
  captchas.set(token, String(crypto.randomInt(1000, 10000)));
  return { members: { imgUrl: '/captcha/img?token=', imgToken: token } };
});

registerPath('/api/register/create', (ctx) => {
  remember(ctx.state);
  const { a, p, captchaCode, captchaToken } = ctx.body;
  if (!text(a) || !/^[A-Za-z0-9]{4,20}$/.test(a) || !text(p)) return { code: '002.003', message: 'a name of 4 to 20 letters or digits and a password are needed' };
  const code = typeof captchaToken === 'string' ? captchas.get(captchaToken) : undefined;
  if (!code || code !== captchaCode) return { code: '002.002', message: 'the captcha code is wrong' };
  captchas.delete(captchaToken);
  if (accounts.has(a)) return { code: '002.001', message: 'the account name is taken' };
  const uid = String(500000 + nextOwn++);
  accounts.set(a, { p, uid });
  profileOf(ctx.state, uid).data.regType = 'AA';
  return { members: { uid } };
});

registerPath('/api/forgot/apply', (ctx) => {
  remember(ctx.state);
  const { type, tel } = ctx.body;
  if (!text(type) || !text(tel)) return { code: '400', message: 'type and tel are needed' };
  forgot.push({ type, tel });
  const owner = [...accounts.values()].find((entry) => playerOf(ctx.state, entry.uid).tel === tel);
  if (!owner) return { code: '008.006', message: 'no account has this phone number' };
  return { data: {} };
});

registerPath('/api/tel/verify', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const tel = ctx.body.tel;
  if (typeof tel !== 'string' || !/^\+\d{6,15}$/.test(tel)) return { code: '008.002', message: 'the phone number is not valid' };
  if (p.tel !== '' && p.nextUpdateTelTime > now()) {
    return { code: '008.003', message: 'the phone cannot change yet', data: { nextUpdateTelTime: p.nextUpdateTelTime } };
  }
  p.pendingTel = tel;
  p.pendingCode = String(crypto.randomInt(100000, 1000000));
  return { members: { message: 'A code was sent to your phone' } };
});

registerPath('/api/tel/invoke', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  if (p.pendingCode === '') return { code: '009.004', message: 'no code was sent' };
  if (ctx.body.code !== p.pendingCode) return { code: '009.005', message: 'the code is wrong' };
  p.tel = p.pendingTel;
  p.pendingTel = '';
  p.pendingCode = '';
  p.nextUpdateTelTime = now() + TEL_LOCK_S;
  return { members: { tel: p.tel, message: 'Your phone is bound', nextUpdateTelTime: p.nextUpdateTelTime } };
});

registerPath('/api/me/bindAccount', (ctx) => {
  const p = playerOf(ctx.state, ctx.token.uid);
  const { type, token } = ctx.body;
  if (type !== 'fb' && type !== 'line') return { code: '010.003', message: `binding ${type} is not served` };
  if (!checkSocialToken(token, type)) return { code: '010.003', message: `the ${type} sign-in is not proven` };
  if (p.binds.includes(type)) return { code: '010.002', message: `the account is already bound to ${type}` };
  p.binds.push(type);
  const profile = profileOf(ctx.state, ctx.token.uid).data;
  if (type === 'line') {
    profile.lineConnected = true;
    return { members: { message: 'Bound to LINE' } };
  }
  profile.fbConnected = true;
  profile.gold += BIND_FB_GOLD;
  return { members: { bindFbGold: BIND_FB_GOLD, message: 'Bound to Facebook' } };
});

registerPath('/api/player/updatePwd', (ctx) => {
  remember(ctx.state);
  const entry = [...accounts.values()].find((e) => e.uid === ctx.token.uid);
  const { oldP, newP, checkNewP } = ctx.body;
  if (!entry || entry.p !== oldP) return { code: '011.001', message: 'the old password is wrong' };
  if (!text(newP) || newP !== checkNewP) return { code: '011.002', message: 'the new passwords differ' };
  entry.p = newP;
  return { data: {} };
});

registerPath('/api/auth/delete', (ctx) => {
  playerOf(ctx.state, ctx.token.uid).deleted = true;
  // eslint-disable-next-line global-require
  require('./device_login').forgetPlayer(ctx.token.uid);
  for (const [name, entry] of accounts) if (entry.uid === ctx.token.uid) accounts.delete(name);
  return { data: {} };
});

registerPath('/api/settings/FAQ', () => ({
  members: {
    list: [
      {
        id: 'c1',
        name: 'Account',
        detail: [
          {
            id: 'q1',
            name: 'How do I keep my progress?',
            light: true,
            content: [
              { type: 1, value: 'Bind your account to Facebook in the settings.', extra: '' },
              { type: 2, value: 'faq_bind', extra: '' },
              { type: 3, value: 'https://example.com/help/bind', extra: 'Read more' },
            ],
          },
          {
            id: 'q2',
            name: 'How do I watch the tutorial?',
            light: false,
            content: [
              { type: 4, value: 'tutorial_1', extra: '' },
              { type: 5, value: '/buyChip', extra: '' },
            ],
          },
        ],
      },
      {
        id: 'c2',
        name: 'Payments',
        detail: [{ id: 'q3', name: 'Where is my purchase?', light: false, content: [{ type: 1, value: 'It arrives within minutes.', extra: '' }] }],
      },
    ],
  },
}));

registerControl('POST', '/__control/firstLogin', (body, { state }) => {
  remember(state);
  switches.agree = body.agree === true;
  switches.nickname = body.nickname === true;
  return { value: { ...switches } };
});

registerControl('GET', '/__control/accountPanels', (body, { state, url }) => {
  const uid = url.searchParams.get('uid') || '';
  const p = playerOf(state, uid);
  return {
    value: {
      agreed: p.agreed,
      nickname: profileOf(state, uid).data.nickname,
      tel: p.tel,
      pendingCode: p.pendingCode,
      binds: p.binds,
      gold: profileOf(state, uid).data.gold,
      deleted: p.deleted,
      forgot,
      captcha: Object.fromEntries(captchas),
    },
  };
});

module.exports = { firstLoginPanels, ownAccountUid, ownAccountName };
