import { createSignal } from 'solid-js';
import type { CharacterRecord } from '../characters/character';
import type { DiceOperations } from '../dice/roller';
import type { BlockProps } from './types';

/** Block props over a record that merges like the sheet host, with the rolls opened recorded. */
export function blockHarness(record: Record<string, unknown>) {
  const [character, setCharacter] = createSignal<CharacterRecord>({ id: 7, provider: 'dnd5', ...record });
  const rolls: unknown[][] = [];
  const record_ = (...args: unknown[]) => {
    rolls.push(args);
  };
  const dice = {
    openD20Test: record_,
    openD20Attack: record_,
    openCosmereTest: record_,
    openDualityTest: record_,
    openDualityAttack: record_,
    openCthulhuTest: record_,
    openDices: record_,
  } as DiceOperations;
  let reloads = 0;
  const props = (): BlockProps<DiceOperations> => ({
    character: character(),
    onReplaceCharacter: (partial) => setCharacter((old) => ({ ...old, ...partial })),
    onReloadCharacter: async () => {
      reloads += 1;
      return character();
    },
    dice,
    view: 'mobile',
  });
  return { props, character, setCharacter, rolls, reloads: () => reloads };
}

/** The JSON bodies of the requests sent to paths that end as given. */
export function bodiesTo(requests: Array<{ url: string; init: RequestInit }>, path: string) {
  return requests
    .filter((request) => request.url.split('?')[0]?.endsWith(path) && request.init.method !== 'GET')
    .map((request) => JSON.parse(String(request.init.body)));
}
