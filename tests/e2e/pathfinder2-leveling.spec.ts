import type { APIRequestContext, Page } from '@playwright/test';
import {
  createCharacter,
  expect,
  fetchRecord,
  openSheet,
  patchCharacter,
  signedIn,
  test,
} from './sheet-support';

const right = (page: Page) => page.locator('.sheet-right');

async function fighter(page: Page, request: APIRequestContext, name: string) {
  await page.setViewportSize({ width: 1500, height: 1000 });
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'pathfinder2', {
    name,
    race: 'elf',
    main_class: 'fighter',
    main_ability: 'str',
    skip_guide: true,
  });
  return { token, character };
}

async function openTab(page: Page, name: string, tab: string) {
  await openSheet(page, name);
  await right(page).getByRole('tab', { name: tab, exact: true }).click();
}

test('pathfinder2: a level up, experience, and a class feat chosen in its slot and removed again', async ({
  page,
  request,
}) => {
  const { token, character } = await fighter(page, request, 'Valeros');
  const updates: unknown[] = [];
  page.on('request', (r) => {
    if (r.method() === 'PATCH') updates.push(r.postDataJSON());
  });
  await openTab(page, 'Valeros', 'Leveling');
  const block = right(page).locator('.pf2-leveling');

  await block.getByRole('button', { name: 'Level up' }).click();
  await expect(page.getByText('Character is updated')).toBeVisible();
  await expect(block.locator('.pf2-level-value')).toHaveText('2 level');
  expect((await fetchRecord(request, token, character.id)).level).toBe(2);

  const experience = block.getByLabel('Experience');
  await experience.fill('-5');
  await block.getByRole('button', { name: 'Save experience' }).click();
  await experience.fill('150');
  await block.getByRole('button', { name: 'Save experience' }).click();
  await expect.poll(async () => (await fetchRecord(request, token, character.id)).experience).toBe(150);
  // The level up in full, then only the 150: the -5 was never sent.
  expect(updates).toEqual([
    { character: { level: 2 }, only_head: false },
    { character: { experience: 150 }, only_head: true },
  ]);

  // A fighter's first level: an ancestry and a class feat, then the open additional slot.
  await block.getByRole('button', { name: '1 level', exact: true }).click();
  const slots = block.locator('.collapsible.open .pf2-feat-slot');
  await expect(slots).toHaveCount(3);
  await expect(slots.locator('.pf2-slot-label')).toHaveText([
    'Ancestry feat',
    'Class feat',
    'Additional feat',
  ]);
  const classSlot = slots.filter({ hasText: 'Class feat' });
  await classSlot.getByRole('button', { name: 'Not selected' }).click();

  const dialog = page.getByRole('dialog', { name: 'Choose feat' });
  await expect(dialog.getByRole('heading', { name: 'Choose feat' })).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Remove tag Fighter' })).toBeVisible();
  await dialog.getByRole('button', { name: /^Class feat/ }).click();
  await expect(dialog.getByRole('option', { name: 'Sudden Charge' })).toBeVisible();
  // A level-2 feat waits for the level-2 slot.
  await expect(dialog.getByRole('option', { name: 'Aggressive Block' })).toHaveCount(0);
  await dialog.getByRole('option', { name: 'Sudden Charge' }).click();
  await expect(dialog.getByRole('list', { name: 'Feat tags' }).getByRole('listitem')).toHaveText([
    'Fighter',
    'Flourish',
  ]);
  await expect(dialog.locator('.markup')).not.toBeEmpty();

  const chosen = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/talents.json'));
  await dialog.getByRole('button', { name: 'Confirm feat selection' }).click();
  expect((await chosen).postDataJSON()).toEqual({ feat: { id: 'sudden_charge', type: 'class', level: 1 } });
  await expect(dialog).toHaveCount(0);
  await expect(classSlot.locator('.pf2-feat-title')).toHaveText('Sudden Charge');
  const stored = (await fetchRecord(request, token, character.id)).selected_feats as Array<
    Record<string, unknown>
  >;
  expect(stored).toEqual([
    { id: expect.stringMatching(/^\d+$/), feat_id: 'sudden_charge', type: 'class', level: 1 },
  ]);

  const removed = page.waitForRequest((r) => r.method() === 'DELETE');
  await classSlot.getByRole('button', { name: 'Remove Sudden Charge' }).click();
  expect(new URL((await removed).url()).pathname).toBe(
    `/frontend/pathfinder2/characters/${character.id}/talents/${stored[0]?.id}.json`,
  );
  await expect(classSlot.getByRole('button', { name: 'Not selected' })).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).selected_feats).toEqual([]);
});

test('pathfinder2: a level up past 20 is refused with the alert and the level stays', async ({
  page,
  request,
}) => {
  const { token, character } = await fighter(page, request, 'Kyra');
  await patchCharacter(request, token, character, { level: 20 });
  await openTab(page, 'Kyra', 'Leveling');
  const block = right(page).locator('.pf2-leveling');
  await block.getByRole('button', { name: 'Level up' }).click();
  await expect(page.locator('.notice-alert')).toBeVisible();
  await expect(block.locator('.pf2-level-value')).toHaveText('20 level');
  expect((await fetchRecord(request, token, character.id)).level).toBe(20);
});

test('pathfinder2: weapon and armour ranks rise on click, the whole group is saved, and 4 starts over', async ({
  page,
  request,
}) => {
  const { token, character } = await fighter(page, request, 'Amiri');
  const before = await fetchRecord(request, token, character.id);
  const weapons = before.weapon_skills as Record<string, number>;
  await patchCharacter(request, token, character, {
    armor_skills: { ...(before.armor_skills as object), heavy: 4 },
  });
  await openTab(page, 'Amiri', 'Mastery');
  // The languages come first on the tab, with the system's own list to tick.
  const languages = right(page).getByRole('button', { name: 'Languages' });
  await languages.click();
  await expect(right(page).getByText('Dwarven', { exact: true })).toBeVisible();
  const block = right(page).locator('.pf2-professions');
  await block.getByRole('button', { name: 'Weapon core skills' }).click();

  const martial = weapons.martial ?? 0;
  const sent = page.waitForRequest((r) => r.method() === 'PATCH');
  await block.getByRole('button', { name: `Martial ${martial}`, exact: true }).click();
  expect((await sent).postDataJSON()).toEqual({
    character: { weapon_skills: { ...weapons, martial: martial + 1 } },
    only_head: true,
  });
  await expect(block.getByRole('button', { name: `Martial ${martial + 1}`, exact: true })).toBeVisible();
  await expect
    .poll(
      async () =>
        ((await fetchRecord(request, token, character.id)).weapon_skills as Record<string, number>).martial,
    )
    .toBe(martial + 1);

  await block.getByRole('button', { name: 'Heavy 4', exact: true }).click();
  await expect(block.getByRole('button', { name: 'Heavy 0', exact: true })).toBeVisible();
  await expect
    .poll(
      async () =>
        ((await fetchRecord(request, token, character.id)).armor_skills as Record<string, number>).heavy,
    )
    .toBe(0);
});
