import { describe, expect, it } from 'vitest';
import { campaignFilterKeys } from './filters';

describe('campaign filter tabs', () => {
  it('lists only the systems present, in the fixed order', () => {
    const campaigns = (['fate', 'dc20', 'dnd5', 'fate', 'cthulhu7'] as const).map((provider, index) => ({
      id: index,
      name: `c${index}`,
      provider,
    }));
    expect(campaignFilterKeys(campaigns)).toEqual(['allFilter', 'dnd5', 'dc20', 'fate']);
    expect(campaignFilterKeys([])).toEqual(['allFilter']);
  });
});
