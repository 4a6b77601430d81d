import { describe, expect, it } from 'vitest';
import { dnd2024Reference } from '../../systems/dnd/reference';
import { pathfinder2Reference } from '../../systems/pathfinder2/reference';
import { daggerheartBody, dc20Body, pathfinder2MainAbilities, toggleCulture } from './bodies';
import { withoutUnset } from './form';

describe('creation bodies', () => {
  it('leave unset members out but send nulls and empty strings', () => {
    expect(withoutUnset({ name: '', race: undefined, alignment: 'neutral', ancestry: null })).toEqual({
      name: '',
      alignment: 'neutral',
      ancestry: null,
    });
    expect(Object.keys(withoutUnset({ name: 'Ann', race: undefined, alignment: 'neutral' }))).toEqual([
      'name',
      'alignment',
    ]);
  });

  const daggerheart = {
    name: 'Vex',
    heritage: 'elf',
    heritage_name: 'Elfling',
    main_feature: 'quick_reactions',
    secondary_feature: 'kick',
    community: 'seaborne',
    skip_guide: false,
  };

  it.each([
    [
      'a plain ancestry sends its key only',
      false,
      daggerheart,
      { name: 'Vex', heritage: 'elf', community: 'seaborne', skip_guide: false },
    ],
    [
      'a mixed ancestry sends its name and two features only',
      true,
      daggerheart,
      {
        name: 'Vex',
        heritage_name: 'Elfling',
        heritage_features: ['quick_reactions', 'kick'],
        community: 'seaborne',
        skip_guide: false,
      },
    ],
    [
      'a mixed ancestry with no feature chosen keeps both places',
      true,
      { name: '', heritage_name: '', skip_guide: true },
      { name: '', heritage_name: '', heritage_features: [null, null], skip_guide: true },
    ],
    [
      'an unchosen plain ancestry is left out',
      false,
      { name: '', heritage_name: '', skip_guide: false },
      { name: '', skip_guide: false },
    ],
  ])('daggerheart: %s', (_, mixed, form, body) => {
    expect(daggerheartBody(form, mixed)).toEqual(body);
  });

  it('dc20 sends its fixed starting points, and the points left once a trait was picked', () => {
    expect(dc20Body({ name: 'Ira', ancestry_feats: {}, skip_guide: false })).toEqual({
      name: 'Ira',
      ancestry_feats: {},
      ancestryPoints: 5,
      skip_guide: false,
    });
    expect(
      dc20Body({
        name: 'Ira',
        main_class: 'rogue',
        ancestry_feats: { elf: ['elf_trance'] },
        ancestry_points: 3,
        skip_guide: true,
      }),
    ).toEqual({
      name: 'Ira',
      main_class: 'rogue',
      ancestry_feats: { elf: ['elf_trance'] },
      ancestryPoints: 5,
      skip_guide: true,
      ancestry_points: 3,
    });
  });

  it.each([
    [[], 'alethi', ['alethi']],
    [['alethi'], 'azish', ['alethi', 'azish']],
    [['alethi', 'azish'], 'alethi', ['azish']],
    [['alethi', 'azish'], 'shin', ['alethi', 'azish']],
  ])('cosmere cultures %j, choosing %s, give %j', (cultures, key, result) => {
    expect(toggleCulture(cultures, key)).toEqual(result);
  });
});

describe('pathfinder 2 main abilities', () => {
  const order = Object.keys(dnd2024Reference.abilities);
  const classOf = (key: string) => pathfinder2Reference.classes[key];

  it.each([
    ['no class', undefined, undefined, []],
    ['a single option', 'bard', undefined, ['cha']],
    ['two options of the class', 'fighter', undefined, ['str', 'dex']],
    ['a subclass option before the class in ability order', 'rogue', 'ruffian', ['str', 'dex']],
    ['a subclass option after the class in ability order', 'rogue', 'scoundrel', ['dex', 'cha']],
    ['a subclass without options of its own', 'rogue', 'thief', ['dex']],
    ['a subclass key the class lacks', 'rogue', 'pirate', ['dex']],
  ])('%s', (_, mainClass, subclass, abilities) => {
    expect(pathfinder2MainAbilities(mainClass ? classOf(mainClass) : undefined, subclass, order)).toEqual(
      abilities,
    );
  });
});
