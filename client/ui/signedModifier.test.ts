import { expect, it } from 'vitest';
import { signedModifier } from './signedModifier';

it.each([
  [3, '+3'],
  [0, '0'],
  [-1, '-1'],
])('signedModifier(%d) is %s', (value, text) => {
  expect(signedModifier(value)).toBe(text);
});
