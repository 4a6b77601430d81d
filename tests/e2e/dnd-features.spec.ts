import type { Page } from '@playwright/test';
import { dndCharacter, right } from './dnd-support';
import { expect, fetchRecord, openSheet, patchCharacter, test } from './sheet-support';

const query = '?platform=web&version=0.4.36';
const panel = (page: Page) => right(page).locator('.features-panel');
const feature = (page: Page, slug: string) => panel(page).locator(`.feature[data-feature="${slug}"]`);
const filter = (page: Page, name: string) => panel(page).getByRole('tab', { name, exact: true }).click();

/** Opens a feature's body and picks one option of its select; resolves once the service stored it. */
async function choose(page: Page, slug: string, title: string, option: string) {
  await feature(page, slug).getByRole('button', { name: title, exact: true }).click();
  await feature(page, slug).locator('button[aria-haspopup="listbox"]').click();
  const stored = page.waitForResponse((r) => r.url().includes('/feats/') && r.request().method() === 'PATCH');
  await page.getByRole('option', { name: option, exact: true }).click();
  expect((await stored).ok()).toBe(true);
}

test('dnd2024: a fighter spends Second Wind from the class filter and a short rest gives it back', async ({
  page,
  request,
}) => {
  await dndCharacter(page, request, 'dnd2024', {
    name: 'Brakka',
    species: 'human',
    main_class: 'fighter',
    skip_guide: true,
  });
  await openSheet(page, 'Brakka');
  await filter(page, 'Class');
  const wind = feature(page, 'fighter_second_wind');
  await expect(wind.locator('.feature-title')).toHaveText('Second Wind');
  await expect(wind.locator('.feature-uses-count')).toHaveText('2');
  // Class features only: the species' traits stay under their own filter.
  await expect(feature(page, 'human_resourceful')).toHaveCount(0);

  await wind.getByRole('button', { name: 'Spend one use' }).click();
  await expect(wind.locator('.feature-uses-count')).toHaveText('1');

  await right(page).getByRole('tab', { name: 'Rest' }).click();
  await right(page).locator('.dnd-rest').getByRole('button', { name: 'Short rest' }).click();
  await expect(page.getByText('Rest is finished')).toBeVisible();
  await right(page).getByRole('tab', { name: 'Combat' }).click();
  await filter(page, 'Class');
  await expect(feature(page, 'fighter_second_wind').locator('.feature-uses-count')).toHaveText('2');
});

test('dnd5: a rogue choosing Stealth for expertise sees its modifier grow after the reload', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', {
    name: 'Vex',
    race: 'human',
    main_class: 'rogue',
    skip_guide: true,
  });
  await patchCharacter(request, token, character, { selected_skills: ['stealth'] });
  const skills = (await fetchRecord(request, token, character.id)).skills as {
    slug: string;
    modifier: number;
  }[];
  const before = skills.find((skill) => skill.slug === 'stealth')?.modifier ?? 0;
  const proficiency = Number((await fetchRecord(request, token, character.id)).proficiency_bonus);
  const shown = (n: number) => `Skill, Stealth ${n > 0 ? `+${n}` : n}`;
  await openSheet(page, 'Vex');
  await expect(page.locator('.dnd-skills').getByRole('button', { name: shown(before) })).toBeVisible();

  await filter(page, 'Class');
  await choose(page, 'rogue_expertise', 'Expertise', 'Stealth');
  await openSheet(page, 'Vex');
  await expect(
    page.locator('.dnd-skills').getByRole('button', { name: shown(before + proficiency) }),
  ).toBeVisible();
});

test('dnd2024: a fighting style chosen on the feature is still chosen after reloading the page', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', {
    name: 'Orrin',
    species: 'dwarf',
    main_class: 'fighter',
    skip_guide: true,
  });
  await openSheet(page, 'Orrin');
  await filter(page, 'Class');
  await choose(page, 'fighter_fighting_style', 'Fighting Style', 'Defense');

  // A fresh load of the client: the choice must come back from the service.
  await openSheet(page, 'Orrin');
  await filter(page, 'Class');
  const style = feature(page, 'fighter_fighting_style');
  await style.getByRole('button', { name: 'Fighting Style', exact: true }).click();
  await expect(style.locator('button[aria-haspopup="listbox"]')).toHaveText('Defense');
  const stored = (await fetchRecord(request, token, character.id)).features as {
    slug: string;
    value: unknown;
  }[];
  expect(stored.find((entry) => entry.slug === 'fighter_fighting_style')?.value).toBe('defense');
});

test('dnd2024: the feat filter lists a feat chosen on the leveling tab', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', {
    name: 'Sela',
    species: 'elf',
    legacy: 'wood_elf',
    main_class: 'ranger',
    skip_guide: true,
  });
  const chosen = await request.post(`/frontend/dnd2024/characters/${character.id}/talents.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { talent_id: 'alert', additional: true },
  });
  expect(chosen.ok()).toBe(true);
  await openSheet(page, 'Sela');
  await filter(page, 'Feat');
  await expect(feature(page, 'alert').locator('.feature-title')).toHaveText('Alert');
  await expect(feature(page, 'ranger_favored_enemy')).toHaveCount(0);
});
