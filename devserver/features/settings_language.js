'use strict';
// The settings panel's language list and push switch (request names beside "/api/"):
//   POST /setting.getLanguageList      {"data": [{"code", "name"}]}: the languages the texts are in, the
//                                      lower-case code and the server key of each
//   POST /setting.switchNotification   {"isPush": "0" or "1"}: stores the profile's push setting; answers {}.
//                                      Any other value answers "001.002".

const { registerPath } = require('../api');
const { profileOf } = require('./profile');

const LANGUAGES = [
  { code: 'en', name: 'en-US' },
  { code: 'es', name: 'es' },
  { code: 'tw', name: 'zh-TW' },
  { code: 'cn', name: 'zh-CN' },
];

registerPath('/setting.getLanguageList', () => ({ data: LANGUAGES.map((l) => ({ ...l })) }));

registerPath('/setting.switchNotification', (ctx) => {
  const value = ctx.body && ctx.body.isPush;
  if (value !== '0' && value !== '1') return { code: '001.002', message: 'isPush must be "0" or "1"' };
  profileOf(ctx.state, ctx.token.uid).data.isPush = Number(value);
  return { data: {} };
});
