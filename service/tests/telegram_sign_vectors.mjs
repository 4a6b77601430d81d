// Prints Mini App init data signed by an independent implementation of
// Telegram's scheme, as C++ initialisers for telegram_init_data_test.cpp.
// Run from the repository root: node service/tests/telegram_sign_vectors.mjs
import { sign, validate } from '@telegram-apps/init-data-node';

const authDate = new Date(1_700_000_000_000);
const cases = [
  { token: '1234567:TEST-token', data: { user: { id: 4242, first_name: 'Ann', username: 'ann_tg', language_code: 'ru' } } },
  {
    token: '7654321:AAH-another_test-token',
    data: {
      user: { id: 99, first_name: 'José María', last_name: 'Núñez', language_code: 'es', is_premium: true },
      query_id: 'AAHdF6IQAAAAAN0XohDhrOrc',
      chat_type: 'private',
      chat_instance: '-8179127284357734590',
      start_param: 'campaign=12&x=<y>',
    },
  },
  { token: '1234567:TEST-token', data: { user: { id: 1, first_name: 'Иван', username: 'ivan' } } },
];

// The check string exactly as the client builds it from the init data.
function checkString(initData) {
  const params = new URLSearchParams(initData);
  const lines = [];
  for (const [name, value] of params) if (name !== 'hash') lines.push(`${name}=${value}`);
  return lines.sort().join('\n');
}

const cString = (text) => JSON.stringify(text);
for (const { token, data } of cases) {
  const initData = sign(data, token, authDate);
  validate(initData, token, { expiresIn: 0 });
  const hash = new URLSearchParams(initData).get('hash');
  console.log(`    {${cString(token)}, ${cString(checkString(initData))}, ${cString(hash)}},`);
}
