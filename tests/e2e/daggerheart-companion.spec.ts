import AxeBuilder from '@axe-core/playwright';
import type { APIRequestContext, Locator, Page } from '@playwright/test';
import { sheetTab } from './blocks-support';
import { dicePanel, left, right, wide } from './dnd-support';
import {
  type Character,
  createCharacter,
  expect,
  fetchRecord,
  injectFault,
  openSheet,
  signedIn,
  test,
} from './sheet-support';
import { withStoredSettings } from './users';

const query = '?platform=web&version=0.4.36';

/** A Full update made through the service, as leveling up would: the record is recomputed. */
async function setLevel(request: APIRequestContext, token: string, character: Character, level: number) {
  const response = await request.patch(`/frontend/daggerheart/characters/${character.id}.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { character: { level }, only_head: false },
  });
  expect(response.ok()).toBe(true);
}

async function storedCompanion(request: APIRequestContext, token: string, character: Character) {
  const response = await request.get(
    `/frontend/daggerheart/characters/${character.id}/companions.json${query}`,
    {
      headers: { Authorization: `Bearer ${token}` },
    },
  );
  return (await response.json()).companion as Record<string, unknown> | undefined;
}

/** Serious and critical axe findings inside `selector`, in the light scheme and then in the dark one. */
async function violationsInBothSchemes(page: Page, selector: string) {
  const found: string[] = [];
  for (const dark of [false, true]) {
    await page.evaluate((on) => document.querySelector('.main-layout')?.classList.toggle('dark', on), dark);
    const { violations } = await new AxeBuilder({ page })
      .options({ rules: { 'label-content-name-mismatch': { enabled: true } } })
      .include(selector)
      .analyze();
    found.push(
      ...violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map(
          (v) => `${dark ? 'dark' : 'light'} ${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
        ),
    );
  }
  await page.evaluate(() => document.querySelector('.main-layout')?.classList.remove('dark'));
  return found;
}

const ranger = {
  name: 'Rowan',
  heritage: 'elf',
  community: 'seaborne',
  main_class: 'ranger',
  subclass: 'beastbound',
  skip_guide: true,
};

const druid = {
  name: 'Moss',
  heritage: 'elf',
  community: 'seaborne',
  main_class: 'druid',
  subclass: 'warden_of_the_elements',
  skip_guide: true,
};

const evasionOf = (block: Locator) =>
  block.locator('.dh-companion-stat').filter({ hasText: 'Evasion' }).locator('.dh-companion-value');

async function openCompanion(page: Page, name: string) {
  await openSheet(page, name);
  await sheetTab(page, 'Pet/Familiar').click();
  return right(page);
}

test('daggerheart: a beastbound ranger names a companion, trains it, marks its stress and gives it a bonus', async ({
  page,
  request,
}) => {
  test.setTimeout(120_000);
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  await withStoredSettings(page, { DistanceSettings: JSON.stringify({ daggerheart: 'metric' }) });
  const character = await createCharacter(request, token, 'daggerheart', ranger);
  // Two training boxes are open at level 3.
  await setLevel(request, token, character, 3);

  // A failed read (a refusal listing its errors, not a 404) is no reason to offer a new companion.
  await injectFault(request, {
    method: 'GET',
    path: '/frontend/daggerheart/characters/{id}/companions.json',
    mode: '422',
    times: 1,
  });
  let pane = await openCompanion(page, 'Rowan');
  await expect(page.getByText('Injected failure for testing')).toBeVisible();
  await expect(pane.getByLabel("Companion's name")).toHaveCount(0);

  await page.reload();
  pane = await openCompanion(page, 'Rowan');
  await pane.getByLabel("Companion's name").fill('Ember');
  await pane.getByRole('button', { name: 'Create' }).click();
  const header = pane.getByRole('region', { name: 'Companion' });
  await expect(header.locator('.dh-companion-title')).toHaveText('Ember');

  // A new companion: three stress slots, evasion 10, a d6 in melee (1.5 m with metric distances).
  const stats = pane.getByRole('region', { name: 'Statistics' });
  await expect(evasionOf(stats)).toHaveText('10');
  await expect(stats.getByText('1.5 m')).toBeVisible();
  await expect(header.getByRole('checkbox', { name: /^Stress \d$/ })).toHaveCount(3);

  // Renamed through the edit frame.
  await header.getByRole('button', { name: 'Edit' }).click();
  await header.getByLabel("Companion's name").fill('Ember the Swift');
  await header.getByRole('button', { name: 'Save' }).click();
  await expect(header.locator('.dh-companion-title')).toHaveText('Ember the Swift');

  // Training: Aware raises evasion by 2, Resilient adds a stress slot.
  const training = pane.getByRole('region', { name: 'Training' });
  await expect(training.getByText('Available options for your companion - 2')).toBeVisible();
  await training.getByRole('checkbox', { name: 'Aware 1' }).click({ force: true });
  await expect(evasionOf(stats)).toHaveText('12');
  await training.getByRole('checkbox', { name: 'Resilient 1' }).click({ force: true });
  await expect(header.getByRole('checkbox', { name: /^Stress \d$/ })).toHaveCount(4);
  // A third box is past what level 3 allows: the service refuses and the training stays.
  await training.getByRole('checkbox', { name: 'Bonded 1' }).click({ force: true });
  await expect(page.locator('.notice-alert')).not.toHaveCount(0);
  await expect(training.getByRole('checkbox', { name: 'Bonded 1' })).not.toBeChecked();

  // Stress marks up to the pressed box; the last marked box clears itself.
  await header.getByRole('checkbox', { name: 'Stress 2' }).click({ force: true });
  await expect(header.getByRole('checkbox', { name: 'Stress 1' })).toBeChecked();
  await expect(header.getByRole('checkbox', { name: 'Stress 2' })).toBeChecked();
  await expect.poll(async () => (await storedCompanion(request, token, character))?.stress_marked).toBe(2);
  // A refused change keeps the marks shown.
  await injectFault(request, {
    method: 'PATCH',
    path: '/frontend/daggerheart/characters/{id}/companions.json',
    mode: '422',
    times: 1,
  });
  await header.getByRole('checkbox', { name: 'Stress 3' }).click({ force: true });
  await expect(page.getByText('Injected failure for testing')).toBeVisible();
  await expect(header.getByRole('checkbox', { name: 'Stress 3' })).not.toBeChecked();
  await expect(header.getByRole('checkbox', { name: 'Stress 2' })).toBeChecked();

  // A companion bonus: the companion's evasion follows, the character's does not move.
  const before = await fetchRecord(request, token, character.id);
  await pane.getByRole('button', { name: 'Add modificator' }).click();
  await pane.getByLabel("Modificator's name").fill('Spiked collar');
  await pane.getByRole('button', { name: /^Modify's target/ }).click();
  await page.getByRole('option', { name: 'Evasion', exact: true }).click();
  await pane.getByRole('button', { name: 'Add target' }).click();
  await pane.getByLabel("Modify's value").fill('1');
  await pane.getByRole('button', { name: 'Save', exact: true }).click();
  await expect(evasionOf(stats)).toHaveText('13');
  expect((await fetchRecord(request, token, character.id)).evasion).toBe(before.evasion);
  expect(await violationsInBothSchemes(page, '.sheet-right')).toEqual([]);

  // What the service kept shows after a reload.
  await page.reload();
  pane = await openCompanion(page, 'Rowan');
  await expect(pane.locator('.dh-companion-title')).toHaveText('Ember the Swift');
  await expect(evasionOf(pane)).toHaveText('13');
  await expect(pane.getByRole('checkbox', { name: 'Stress 2' })).toBeChecked();
  await expect(pane.getByRole('checkbox', { name: 'Aware 1' })).toBeChecked();
  await expect(pane.getByRole('checkbox', { name: 'Resilient 1' })).toBeChecked();
  await expect(pane.getByText('Spiked collar')).toBeVisible();

  // The damage button rolls proficiency copies of the companion's die.
  const damage = pane.getByRole('button', { name: /^Damage \d+d6$/ });
  const proficiency = Number((await damage.textContent())?.split('d')[0]);
  expect(proficiency).toBeGreaterThan(0);
  await damage.click();
  const damageDice = dicePanel(page).getByRole('region', { name: 'Damage' });
  await expect(damageDice.getByRole('button', { name: 'Remove D6' })).toHaveCount(proficiency);
});

test('daggerheart: a character without a companion feature has no companion tab', async ({
  page,
  request,
}) => {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'daggerheart', druid);
  await openSheet(page, 'Moss');
  await expect(sheetTab(page, 'Combat')).toBeVisible();
  await expect(sheetTab(page, 'Pet/Familiar')).toHaveCount(0);
});

async function chooseIn(page: Page, block: Locator, select: RegExp, option: string) {
  await block.getByRole('button', { name: select }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

test('daggerheart: a druid takes a beastform and drops it, then builds a legendary beast at level 5', async ({
  page,
  request,
}) => {
  test.setTimeout(120_000);
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'daggerheart', druid);
  await openSheet(page, 'Moss');
  const block = left(page).getByRole('region', { name: 'Transformation to beast' });
  await expect(block.getByText(/^While in Beastform, you cannot use weapons/)).toBeVisible();

  // A tier-1 druid sees only tier-1 forms.
  await block.getByRole('button', { name: /^Beastform/ }).click();
  await expect(page.getByRole('option', { name: 'Agile Scout T1' })).toBeVisible();
  await expect(page.getByRole('option', { name: /T2$/ })).toHaveCount(0);
  await page.getByRole('option', { name: 'Agile Scout T1' }).click();
  await expect(page.getByText('Character is updated')).toBeVisible();
  await expect(block.getByText(/^Advantages: /)).toBeVisible();
  await expect
    .poll(async () => (await fetchRecord(request, token, character.id)).beastform)
    .toBe('agile_scout');

  await chooseIn(page, block, /^Beastform/, 'Natural form');
  await expect
    .poll(async () => (await fetchRecord(request, token, character.id)).beastform ?? null)
    .toBeNull();
  await expect(block.getByText(/^Advantages: /)).toHaveCount(0);

  // A refused change says why and shows the earlier form again.
  await injectFault(request, {
    method: 'PATCH',
    path: '/frontend/{provider}/characters/{id}.json',
    mode: '422',
    times: 1,
  });
  await chooseIn(page, block, /^Beastform/, 'Household Friend T1');
  await expect(page.getByText('Injected failure for testing')).toBeVisible();
  await expect(block.getByRole('button', { name: /^Beastform/ })).toContainText('Natural form');

  // At level 5 (tier 3) the legendary beast is built on a tier-1 base form.
  await setLevel(request, token, character, 5);
  await page.reload();
  await openSheet(page, 'Moss');
  await chooseIn(page, block, /^Beastform/, 'Legendary Beast T3');
  await block.getByRole('button', { name: /^Select base beastform/ }).click();
  await expect(page.getByRole('option', { name: /T2$/ })).toHaveCount(0);
  await page.getByRole('option', { name: 'Pack Predator T1' }).click();
  await expect
    .poll(async () => {
      const record = await fetchRecord(request, token, character.id);
      return [record.beastform, record.beast];
    })
    .toEqual(['legendary_beast', 'pack_predator']);
  await expect(block.getByText(/^Examples: /)).toBeVisible();

  // A legendary hybrid joins two base forms; a third is not even sent.
  await chooseIn(page, block, /^Beastform/, 'Legendary Hybrid T3');
  await expect(block.getByText(/^To transform into this creature, mark an additional Stress/)).toBeVisible();
  await block.getByRole('button', { name: /^Select base beastforms for hybrid/ }).click();
  await page.getByRole('option', { name: 'Agile Scout T1' }).click();
  await expect(page.getByRole('option', { name: 'Agile Scout T1' })).toHaveAttribute('aria-selected', 'true');
  await page.getByRole('option', { name: 'Household Friend T1' }).click();
  await expect(page.getByRole('option', { name: 'Household Friend T1' })).toHaveAttribute(
    'aria-selected',
    'true',
  );
  await page.getByRole('option', { name: 'Armored Sentry T2' }).click();
  await page.keyboard.press('Escape');
  await expect
    .poll(async () => Object.keys((await fetchRecord(request, token, character.id)).hybrid as object))
    .toEqual(['agile_scout', 'household_friend']);

  // What is taken from each form is ticked in the settings and sent on save.
  await block.getByRole('button', { name: 'Hybrid settings' }).click();
  await block.getByRole('checkbox', { name: 'sneak' }).click({ force: true });
  await block.getByRole('checkbox', { name: 'protect' }).click({ force: true });
  await block.getByRole('button', { name: 'Save', exact: true }).click();
  await expect(block.getByText('Advantages: sneak, protect')).toBeVisible();
  await expect
    .poll(async () => (await fetchRecord(request, token, character.id)).hybrid)
    .toEqual({
      agile_scout: { adv: ['sneak'], features: [] },
      household_friend: { adv: ['protect'], features: [] },
    });
  expect(await violationsInBothSchemes(page, '.sheet-left')).toEqual([]);

  // Another form drops the base beast and the hybrid on the service.
  await chooseIn(page, block, /^Beastform/, 'Great Predator T3');
  await expect
    .poll(async () => {
      const record = await fetchRecord(request, token, character.id);
      return [record.beastform, record.beast ?? null, record.hybrid];
    })
    .toEqual(['great_predator', null, {}]);
});
