import { describe, expect, it } from 'vitest';
import {
  baseForms,
  formLabel,
  formsUpToTier,
  type Hybrid,
  readCatalogue,
  shownAdvantages,
  shownForm,
  tickedHybrid,
  toggledHybrid,
} from './model';

const entry = (en: string, tier: number, advantages?: string[]) => ({
  name: { en, ru: `${en} (ru)` },
  tier,
  ...(advantages ? { advantages } : {}),
  features: { [`${en}_feature`]: { en: `${en} feature` } },
});

const reply = {
  beastforms: {
    agile_scout: entry('Agile Scout', 1, ['sneak', 'locate']),
    armored_sentry: entry('Armored Sentry', 2, ['dig']),
    great_predator: entry('Great Predator', 3, ['attack']),
    legendary_beast: entry('Legendary Beast', 3),
    legendary_hybrid: entry('Legendary Hybrid', 3),
    terrible_lizard: entry('Terrible Lizard', 4, ['scare']),
    mythic_beast: entry('Mythic Beast', 4),
    mythic_hybrid: entry('Mythic Hybrid', 4),
  },
  advantages: { sneak: { en: 'sneak' }, locate: { en: 'locate' }, dig: { en: 'dig' } },
};
const catalogue = readCatalogue(reply);
const keys = (forms: Array<{ key: string }>) => forms.map((form) => form.key);

describe('the beastform catalogue', () => {
  it('offers a tier-2 character only forms of tiers 1 and 2, labelled with their tier', () => {
    const forms = formsUpToTier(catalogue, 2);
    expect(keys(forms)).toEqual(['agile_scout', 'armored_sentry']);
    expect(forms.map((form) => formLabel(form, 'en'))).toEqual(['Agile Scout T1', 'Armored Sentry T2']);
    expect(formLabel(forms[0] as (typeof forms)[0], 'ru')).toBe('Agile Scout (ru) T1');
  });

  it('is empty when the reply is a refusal or malformed', () => {
    for (const failed of [
      { errors: ['No'], errors_list: ['No'] },
      { errors: ['No'] },
      { beastforms: [] },
      { beastforms: { x: { name: 'X' } } },
    ]) {
      expect(formsUpToTier(readCatalogue(failed), 4)).toEqual([]);
    }
  });

  it.each([
    ['legendary_beast', ['agile_scout']],
    ['mythic_beast', ['agile_scout', 'armored_sentry']],
    ['legendary_hybrid', ['agile_scout', 'armored_sentry']],
    ['mythic_hybrid', ['agile_scout', 'armored_sentry', 'great_predator']],
    ['great_predator', []],
  ])('%s is built on %j', (kind, expected) => {
    expect(keys(baseForms(catalogue, kind))).toEqual(expected);
  });
});

const two: Hybrid = {
  agile_scout: { adv: ['sneak'], features: [] },
  armored_sentry: { adv: [], features: [] },
};

describe('hybrid forms', () => {
  it('joins at most two forms into a legendary hybrid and three into a mythic one, whatever the tier', () => {
    expect(toggledHybrid(two, 'great_predator', 'legendary_hybrid', 4)).toBeUndefined();
    expect(toggledHybrid(two, 'great_predator', 'legendary_hybrid', 3)).toBeUndefined();
    const three = toggledHybrid(two, 'great_predator', 'mythic_hybrid', 4);
    expect(three && Object.keys(three)).toEqual(['agile_scout', 'armored_sentry', 'great_predator']);
    expect(three && toggledHybrid(three, 'terrible_lizard', 'mythic_hybrid', 4)).toBeUndefined();
  });

  it('removes a joined form, and changes nothing below tier 3', () => {
    expect(toggledHybrid(two, 'agile_scout', 'legendary_hybrid', 3)).toEqual({
      armored_sentry: { adv: [], features: [] },
    });
    expect(toggledHybrid({}, 'agile_scout', 'legendary_hybrid', 2)).toBeUndefined();
  });

  it('adds a new form with nothing taken from it, leaving the given hybrid untouched', () => {
    const one: Hybrid = { agile_scout: { adv: ['sneak'], features: [] } };
    expect(toggledHybrid(one, 'armored_sentry', 'legendary_hybrid', 3)).toEqual(two);
    expect(one).toEqual({ agile_scout: { adv: ['sneak'], features: [] } });
  });

  it('ticks and unticks an advantage of one form', () => {
    const ticked = tickedHybrid(two, 'armored_sentry', 'adv', 'dig');
    expect(ticked.armored_sentry?.adv).toEqual(['dig']);
    expect(tickedHybrid(ticked, 'armored_sentry', 'adv', 'dig').armored_sentry?.adv).toEqual([]);
    expect(two.armored_sentry?.adv).toEqual([]);
  });
});

describe('the form described', () => {
  it('is the base beast before the chosen form, and a hybrid lists the ticked advantages', () => {
    expect(shownForm(catalogue, 'legendary_beast', 'agile_scout')?.key).toBe('agile_scout');
    expect(shownForm(catalogue, 'legendary_beast', null)?.key).toBe('legendary_beast');
    expect(shownForm(catalogue, null, null)).toBeUndefined();
    const hybrid = shownForm(catalogue, 'legendary_hybrid', null);
    expect(hybrid && shownAdvantages(hybrid, two)).toEqual(['sneak']);
  });
});
