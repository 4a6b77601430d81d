import type { APIRequestContext, Page } from '@playwright/test';
import { loadHomebrew } from './characters-support';
import { dicePanel, left, right, wide } from './dnd-support';
import {
  createCharacter,
  expect,
  fetchRecord,
  openSheet,
  recordBotRequests,
  signedIn,
  test,
} from './sheet-support';

const warrior = { name: 'Mara', heritage: 'human', community: 'highborne', main_class: 'warrior' };

async function daggerheartCharacter(page: Page, request: APIRequestContext, fields: Record<string, unknown>) {
  await page.setViewportSize(wide);
  const user = await signedIn(page, request);
  const character = await createCharacter(request, user.token, 'daggerheart', fields);
  return { ...user, character };
}

/** A tab of the sheet's own strip in the right pane (the Features panel has a strip too). */
const tab = (page: Page, options: { name: string }) =>
  right(page).locator('#character-navigation').getByRole('tab', options);

const patches = (page: Page) => {
  const sent: Record<string, unknown>[] = [];
  page.on('request', (request) => {
    if (
      request.method() === 'PATCH' &&
      /\/frontend\/daggerheart\/characters\/[^/]+\.json/.test(request.url())
    ) {
      sent.push(request.postDataJSON().character);
    }
  });
  return sent;
};

test('a new character walks the guide from its traits to the leveling tab', async ({ page, request }) => {
  const { token, character } = await daggerheartCharacter(page, request, warrior);
  const sent = patches(page);
  await openSheet(page, 'Mara');
  const traits = left(page).locator('.dh-traits');
  const experiences = left(page).locator('.dh-experiences');

  // Step 1: the traits are open for editing by themselves.
  await expect(left(page).getByText(/Distribute the following starting modifiers/)).toBeVisible();
  await traits.getByRole('button', { name: 'Agility +' }).click();
  await traits.getByRole('button', { name: 'Save' }).click();
  await expect(left(page).getByText(/starts with two Experiences/)).toBeVisible();
  expect(sent[0]).toMatchObject({ guide_step: 2 });

  // Step 2: the input line is open; the second experience moves the guide on.
  for (const name of ['Sailor', 'Thief']) {
    await experiences.getByRole('textbox', { name: 'New experience' }).fill(name);
    await experiences.getByRole('button', { name: 'Save' }).click();
    await expect(experiences.getByText(name, { exact: true })).toBeVisible();
  }
  await expect(left(page).getByRole('note', { name: 'Guide' })).toHaveCount(0);
  expect(sent.at(-1)).toMatchObject({ guide_step: 3 });

  // Steps 3 to 5 through the guide's own buttons, each opening the next step's tab.
  await tab(page, { name: 'Equipment' }).click();
  await expect(right(page).getByText(/two-handed primary weapon/)).toBeVisible();
  await right(page).getByRole('button', { name: 'Next step' }).click();
  await expect(tab(page, { name: 'Domains' })).toHaveAttribute('aria-selected', 'true');
  await expect(right(page).getByText(/level 1 cards from your class's two domains/)).toBeVisible();
  await right(page).getByRole('button', { name: 'Next step' }).click();
  await expect(tab(page, { name: 'Leveling' })).toHaveAttribute('aria-selected', 'true');
  await expect(right(page).getByText(/level up your character/)).toBeVisible();
  await right(page).getByRole('button', { name: 'Finish' }).click();
  await expect(page.getByRole('note', { name: 'Guide' })).toHaveCount(0);

  const record = await fetchRecord(request, token, character.id);
  expect(record.guide_step).toBeNull();
  expect(
    (record.experience as Array<{ exp_name: string; exp_level: number }>).map((e) => e.exp_name),
  ).toEqual(['Sailor', 'Thief']);
});

test('a trait die rolls a duality check with the trait and its value', async ({ page, request }) => {
  const { token, character } = await daggerheartCharacter(page, request, { ...warrior, skip_guide: true });
  const record = await fetchRecord(request, token, character.id);
  const modified = record.modified_traits as Record<string, number>;
  const [key, value] = Object.entries(modified).sort((a, b) => b[1] - a[1])[0] ?? ['agi', 0];
  const names: Record<string, string> = {
    agi: 'Agility',
    str: 'Strength',
    fin: 'Finesse',
    ins: 'Instinct',
    pre: 'Presence',
    know: 'Knowledge',
  };
  const sent = recordBotRequests(page);
  await openSheet(page, 'Mara');
  await left(page)
    .locator('.dh-traits')
    .getByRole('button', { name: `Trait, ${names[key]} +${value}` })
    .click();
  await expect(dicePanel(page).getByText(`Trait, ${names[key]}`)).toBeVisible();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(1);
  expect(sent[0]?.[0]).toBe(`/check attr ${key} --bonus ${value}`);
});

test('marked boxes are stored and shown again after a reload, beside the thresholds', async ({
  page,
  request,
}) => {
  const { token, character } = await daggerheartCharacter(page, request, { ...warrior, skip_guide: true });
  const before = await fetchRecord(request, token, character.id);
  const { major, severe } = before.damage_thresholds as { major: number; severe: number };
  await openSheet(page, 'Mara');
  const health = right(page).locator('.dh-health');
  await expect(health.getByText(`1-${major - 1}`, { exact: true })).toBeVisible();
  await expect(health.getByText(`${major}-${severe - 1}`, { exact: true })).toBeVisible();
  await expect(health.getByText(`${severe}+`, { exact: true })).toBeVisible();

  await health.getByRole('button', { name: 'Health 3' }).click();
  await expect(health.getByRole('button', { name: 'Health 3' })).toHaveAttribute('aria-pressed', 'true');
  await health.getByRole('button', { name: 'Health 3' }).click();
  await expect(health.getByRole('button', { name: 'Health 3' })).toHaveAttribute('aria-pressed', 'false');
  await health.getByRole('button', { name: 'Stress 1' }).click();
  await expect(health.getByRole('button', { name: 'Stress 1' })).toHaveAttribute('aria-pressed', 'true');
  await expect.poll(async () => (await fetchRecord(request, token, character.id)).stress_marked).toBe(1);

  await openSheet(page, 'Mara');
  await expect(health.getByRole('button', { name: 'Health 2' })).toHaveAttribute('aria-pressed', 'true');
  await expect(health.getByRole('button', { name: 'Health 3' })).toHaveAttribute('aria-pressed', 'false');
  await expect(health.getByRole('button', { name: 'Stress 1' })).toHaveAttribute('aria-pressed', 'true');
  const record = await fetchRecord(request, token, character.id);
  expect([record.health_marked, record.stress_marked]).toEqual([2, 1]);
});

test('an experience is added and leveled, and a scar takes a hope box', async ({ page, request }) => {
  const { token, character } = await daggerheartCharacter(page, request, { ...warrior, skip_guide: true });
  await openSheet(page, 'Mara');
  const experiences = left(page).locator('.dh-experiences');
  await experiences.getByRole('button', { name: 'Add experience' }).click();
  await experiences.getByRole('textbox', { name: 'New experience' }).fill('Royal guard');
  await experiences.getByRole('button', { name: 'Save' }).click();
  await expect(experiences.getByText('+2', { exact: true })).toBeVisible();
  await experiences.getByRole('button', { name: 'Royal guard Level +' }).click();
  await expect(experiences.getByText('+3', { exact: true })).toBeVisible();
  await expect
    .poll(async () => (await fetchRecord(request, token, character.id)).experience)
    .toMatchObject([{ exp_name: 'Royal guard', exp_level: 3 }]);

  const hope = right(page).getByRole('group', { name: 'Hope' });
  await expect(hope.getByRole('button', { name: /^Hope \d+$/ })).toHaveCount(6);
  await tab(page, { name: 'States' }).click();
  const scars = right(page).locator('.dh-scars');
  await scars.getByRole('button', { name: 'Add scar' }).click();
  await scars.getByRole('textbox', { name: 'New scar description' }).fill('A burnt hand');
  await scars.getByRole('button', { name: 'Save' }).click();
  await expect(scars.getByText('A burnt hand')).toBeVisible();
  await tab(page, { name: 'Combat' }).click();
  await expect(hope.getByRole('button', { name: /^Hope \d+$/ })).toHaveCount(5);
  await expect(hope.getByRole('button', { name: 'Hope lost to a scar 1' })).toBeDisabled();
  const record = await fetchRecord(request, token, character.id);
  expect([record.hope_max, record.scarred_hope]).toEqual([5, 1]);
});

test('stances are learned one after the other and one is made active', async ({ page, request, service }) => {
  await page.setViewportSize(wide);
  const user = await signedIn(page, request);
  loadHomebrew(service.dataDir, user.username, {
    daggerheart: {
      subclasses: {
        warrior: {
          stance_master: {
            name: { en: 'Stance Master', ru: 'Мастер стоек', es: 'Maestro de posturas' },
            mechanics: ['stances'],
          },
        },
      },
    },
  });
  const character = await createCharacter(request, user.token, 'daggerheart', {
    ...warrior,
    subclass: 'stance_master',
    skip_guide: true,
  });
  const sent = patches(page);
  await openSheet(page, 'Mara');
  const stances = left(page).locator('.dh-stances');
  await stances.getByRole('button', { name: /^Available stances/ }).click();
  await stances.getByRole('option', { name: 'Brutal' }).click();
  await expect.poll(() => sent.length).toBe(1);
  await stances.getByRole('option', { name: 'Defensive' }).click();
  await expect.poll(() => sent.length).toBe(2);
  expect(sent).toEqual([{ selected_stances: ['brutal'] }, { selected_stances: ['brutal', 'defensive'] }]);

  await page.keyboard.press('Escape');
  await stances.getByRole('button', { name: /^Active stance/ }).click();
  await stances.getByRole('option', { name: 'Defensive' }).click();
  await expect
    .poll(async () => (await fetchRecord(request, user.token, character.id)).stance)
    .toBe('defensive');
  const record = await fetchRecord(request, user.token, character.id);
  expect(record.selected_stances).toEqual(['brutal', 'defensive']);
  await expect(stances.locator('.dh-stance-feature')).not.toBeEmpty();
});

test('the narrow layout opens on the traits, keeps the static block for the combat tab and remembers the rally die choice', async ({
  page,
  request,
}) => {
  const { token, character } = await daggerheartCharacter(page, request, { ...warrior, skip_guide: true });
  await page.setViewportSize({ width: 800, height: 1000 });
  await openSheet(page, 'Mara');
  const sheet = page.locator('.sheet-mobile');
  const strip = sheet.locator('#character-navigation');
  await expect(strip.getByRole('tab', { name: 'Traits' })).toHaveAttribute('aria-selected', 'true');
  await expect(sheet.locator('.dh-info').getByText('Highborne')).toBeVisible();
  await expect(sheet.locator('.dh-traits')).toBeVisible();
  await expect(sheet.locator('.dh-static')).toHaveCount(0);

  await strip.getByRole('tab', { name: 'Combat' }).click();
  const statics = sheet.locator('.dh-static');
  await statics.getByRole('button', { name: 'D6' }).click();
  await expect(statics.getByRole('button', { name: 'D6' })).toHaveAttribute('aria-pressed', 'true');
  expect((await fetchRecord(request, token, character.id)).rally_dice).toBe(6);
  await statics.getByRole('button', { name: 'Settings', exact: true }).click();
  await statics.getByRole('button', { name: /^Settings Show Rally Dice/ }).click();
  await statics.getByRole('option', { name: 'Show Rally Dice' }).click();
  await expect(statics.getByText('Rally Dice', { exact: true })).toHaveCount(0);

  await openSheet(page, 'Mara');
  await strip.getByRole('tab', { name: 'Combat' }).click();
  await expect(statics.getByText('Evasion', { exact: true })).toBeVisible();
  await expect(statics.getByText('Rally Dice', { exact: true })).toHaveCount(0);
});
