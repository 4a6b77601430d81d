import type { APIRequestContext, Page } from '@playwright/test';
import {
  type Character,
  createCharacter,
  expect,
  fetchRecord,
  openSheet,
  patchCharacter,
  signedIn,
  test,
} from './sheet-support';
import { withStoredSettings } from './users';

// The service keeps a character's `features` as a record member like any other, so limited features
// reach it the way another device would store them: a head-only update.
const limited = [
  {
    id: 'second-wind',
    slug: 'second_wind',
    title: 'Second Wind',
    description: '<p>Regain hit points.</p>',
    kind: 'static',
    origin: 'race',
    limit: 3,
    used_count: 1,
    limit_refresh: 'short_rest',
  },
  {
    id: 'channel-divinity',
    slug: 'channel_divinity',
    title: 'Channel Divinity',
    description: '<p>Channel divine energy.</p>',
    kind: 'static',
    origin: 'race',
    limit: 3,
    used_count: null,
    limit_refresh: 'long_rest',
  },
  {
    id: 'lucky-rolls',
    slug: 'lucky_rolls',
    title: 'Lucky Rolls',
    description: '<p>Only counted.</p>',
    kind: 'static',
    origin: 'race',
    limit: 0,
    used_count: 2,
    limit_refresh: 'session',
  },
];

async function heroWithLimitedFeatures(page: Page, request: APIRequestContext) {
  await page.setViewportSize({ width: 1500, height: 1000 });
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'dnd5', {
    name: 'Tharivol',
    race: 'human',
    main_class: 'fighter',
    skip_guide: true,
  });
  await patchCharacter(request, token, hero, { features: limited });
  await openSheet(page, 'Tharivol');
  return { token, hero };
}

const feature = (page: Page, slug: string) => page.locator(`.sheet-right .feature[data-feature="${slug}"]`);
const count = (page: Page, slug: string) => feature(page, slug).locator('.feature-uses-count');

/** The `used_count` bodies of feature changes, by feature id. */
function recordFeatureChanges(page: Page) {
  const sent: Array<{ id: string; body: unknown }> = [];
  page.on('request', (request) => {
    const match = /\/feats\/([^/]+)\.json$/.exec(new URL(request.url()).pathname);
    if (match?.[1] && request.method() === 'PATCH') sent.push({ id: match[1], body: request.postDataJSON() });
  });
  return sent;
}

/** The used counts of this test's own features (the service adds the class's features beside them). */
const storedUses = async (request: APIRequestContext, token: string, hero: Character) =>
  Object.fromEntries(
    ((await fetchRecord(request, token, hero.id)).features as typeof limited)
      .filter((entry) => limited.some((own) => own.slug === entry.slug))
      .map((entry) => [entry.slug, entry.used_count]),
  );

test('"-" and "+" store the new used count, the counter follows, and a reload keeps it', async ({
  page,
  request,
}) => {
  const { token, hero } = await heroWithLimitedFeatures(page, request);
  const sent = recordFeatureChanges(page);
  await expect(count(page, 'second_wind')).toHaveText('2');
  await expect(count(page, 'lucky_rolls')).toHaveText('-2');
  await expect(feature(page, 'second_wind').locator('.feature-refresh')).toHaveAttribute(
    'title',
    'Short rest',
  );

  const secondWind = feature(page, 'second_wind');
  await secondWind.getByRole('button', { name: 'Spend one use' }).click();
  await expect(count(page, 'second_wind')).toHaveText('1');
  await secondWind.getByRole('button', { name: 'Spend one use' }).click();
  await expect(count(page, 'second_wind')).toHaveText('0');
  await secondWind.getByRole('button', { name: 'Restore one use' }).click();
  await expect(count(page, 'second_wind')).toHaveText('1');
  // With only counting (limit 0) there is no floor: "-" goes on past the start.
  await feature(page, 'lucky_rolls').getByRole('button', { name: 'Spend one use' }).click();
  await expect(count(page, 'lucky_rolls')).toHaveText('-3');

  expect(sent).toEqual([
    { id: 'second-wind', body: { character_feat: { used_count: 2 } } },
    { id: 'second-wind', body: { character_feat: { used_count: 3 } } },
    { id: 'second-wind', body: { character_feat: { used_count: 2 } } },
    { id: 'lucky-rolls', body: { character_feat: { used_count: 3 } } },
  ]);
  // Counting uses does not open or close the feature.
  await expect(secondWind.getByRole('button', { name: 'Second Wind' })).toHaveAttribute(
    'aria-expanded',
    'false',
  );
  expect(await storedUses(request, token, hero)).toEqual({
    second_wind: 2,
    channel_divinity: null,
    lucky_rolls: 3,
  });

  // A fresh load: the sheet must come back with what the service stored.
  await openSheet(page, 'Tharivol');
  await expect(count(page, 'second_wind')).toHaveText('1');
  await expect(count(page, 'lucky_rolls')).toHaveText('-3');
});

test('a feature without a used count shows every use spent: "-" sends nothing, "+" gives one back', async ({
  page,
  request,
}) => {
  const { token, hero } = await heroWithLimitedFeatures(page, request);
  const sent = recordFeatureChanges(page);
  const divinity = feature(page, 'channel_divinity');
  await expect(count(page, 'channel_divinity')).toHaveText('0');

  await divinity.getByRole('button', { name: 'Spend one use' }).click();
  await divinity.getByRole('button', { name: 'Restore one use' }).click();
  await expect(count(page, 'channel_divinity')).toHaveText('1');
  expect(sent).toEqual([{ id: 'channel-divinity', body: { character_feat: { used_count: 2 } } }]);
  expect((await storedUses(request, token, hero)).channel_divinity).toBe(2);

  // A fresh load: the sheet must come back with what the service stored.
  await openSheet(page, 'Tharivol');
  await expect(count(page, 'channel_divinity')).toHaveText('1');
});

test('a passive feature is shown with its title dimmed, a chosen one in full colour', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1500, height: 1000 });
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'dnd5', { name: 'Ilsa', skip_guide: true });
  const passive = {
    id: 'keen-senses',
    slug: 'keen_senses',
    title: 'Keen Senses',
    description: '<p>Already applied.</p>',
    kind: 'update_result',
    origin: 'race',
  };
  await patchCharacter(request, token, hero, { features: [passive, { ...limited[0], used_count: 0 }] });
  // Ungrouped, with passive features shown, so both stand in one list.
  await withStoredSettings(page, { FeaturesFiltersStatus: 'showPassive' });
  await openSheet(page, 'Ilsa');
  // Dimmed by the quieter text colour, which keeps 4.5:1 (half opacity did not).
  const colour = (slug: string) =>
    feature(page, slug)
      .locator('.feature-header')
      .evaluate((header) => getComputedStyle(header).color);
  const muted = await page.evaluate(() => {
    const probe = document.createElement('span');
    probe.style.color = 'var(--muted)';
    document.querySelector('.main-layout')?.append(probe);
    const value = getComputedStyle(probe).color;
    probe.remove();
    return value;
  });
  await expect(feature(page, 'keen_senses')).toBeVisible();
  expect(await colour('keen_senses')).toBe(muted);
  expect(await colour('second_wind')).not.toBe(muted);
});
