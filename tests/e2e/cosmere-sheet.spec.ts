import { left, right, sheetCharacter } from './cosmere-support';
import { expect, fetchRecord, openSheet, patchCharacter, recordBotRequests, test } from './sheet-support';

const dicePanel = (page: import('@playwright/test').Page) =>
  page.getByRole('complementary', { name: 'Dice roller' });

test('a new Cosmere character walks the guide through attributes and skills to Finish', async ({
  page,
  request,
}) => {
  const { token, character } = await sheetCharacter(page, request, 'cosmere', {
    name: 'Kaladin',
    ancestry: 'human',
    path: 'warrior',
    cultures: ['alethi'],
  });
  await openSheet(page, 'Kaladin');
  await expect(left(page).getByText('Ancestry: Human')).toBeVisible();

  // Step 1: attributes open for editing; at first level none may pass 3.
  await expect(
    left(page).getByText("Distribute attribute points across your character's attributes."),
  ).toBeVisible();
  const attributes = left(page).locator('.cosmere-attributes');
  await expect(attributes.getByText('You have attribute points to spend - 12')).toBeVisible();
  for (let i = 0; i < 3; i += 1) await attributes.getByRole('button', { name: 'Strength +' }).click();
  await expect(attributes.getByRole('button', { name: 'Strength +' })).toBeDisabled();
  for (const name of ['Speed', 'Intellect', 'Willpower', 'Awareness', 'Presence']) {
    await attributes.getByRole('button', { name: `${name} +` }).click();
  }
  await expect(attributes.getByText('You have attribute points to spend - 4')).toBeVisible();
  const saved = page.waitForRequest((r) => r.method() === 'PATCH');
  const reply = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await attributes.getByRole('button', { name: 'Save' }).click();
  expect((await saved).postDataJSON()).toEqual({
    character: {
      abilities: { str: 3, spd: 1, int: 1, wil: 1, awa: 1, pre: 1 },
      attribute_points: 4,
      guide_step: 2,
    },
    only_head: false,
  });
  await reply;

  // Step 2: the skills, whose highest rank at tier 1 is 2, and the guide's end.
  const skills = left(page).locator('.cosmere-skills');
  await expect(left(page).getByText(/Spend skill points on your character's skills/)).toBeVisible();
  await skills.getByRole('button', { name: 'Athletics +' }).click();
  await expect(skills.getByRole('button', { name: 'Athletics +' })).toBeDisabled();
  await skills.getByRole('textbox', { name: 'Skill name' }).fill('Sailing');
  await skills.getByRole('button', { name: 'Attribute' }).click();
  await page.getByRole('option', { name: 'Awareness' }).click();
  await skills.getByRole('button', { name: 'Add skill' }).click();
  await skills.getByRole('button', { name: 'Sailing +' }).click();
  await skills.getByRole('button', { name: 'Save' }).click();
  await expect(skills.getByRole('button', { name: 'Sailing +2' })).toBeVisible();
  await expect(skills.getByRole('button', { name: 'Athletics +5' })).toBeVisible();

  await left(page).getByRole('button', { name: 'Finish' }).click();
  await expect(left(page).getByRole('button', { name: 'Finish' })).toHaveCount(0);
  const record = await fetchRecord(request, token, character.id);
  expect(record.guide_step).toBeNull();
  expect(record.selected_skills).toMatchObject({ athletics: 2 });
});

test('a skill check goes through the roller, a talent is taken and a rest heals', async ({
  page,
  request,
}) => {
  const { token, character } = await sheetCharacter(page, request, 'cosmere', {
    name: 'Lift',
    ancestry: 'human',
    path: 'agent',
    skip_guide: true,
  });
  await patchCharacter(request, token, character, { health: 4 });
  const sent = recordBotRequests(page);
  await openSheet(page, 'Lift');

  await left(page).getByRole('button', { name: 'Insight +1' }).click();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(1);
  expect(sent[0]?.[0]).toContain('/check skill "insight"');

  // The agent's key talent is held; its first specialty uses the second talent point.
  await right(page).getByRole('tab', { name: 'Leveling' }).click();
  await expect(right(page).getByText('Talent points - 1/2')).toBeVisible();
  await right(page).getByRole('button', { name: 'Agent' }).click();
  const taken = page.waitForResponse(
    (r) => r.url().includes('/talents.json') && r.request().method() === 'POST',
  );
  await right(page).getByText('Investigator: Watchful Eye').click();
  expect((await taken).status()).toBe(200);
  await expect(right(page).getByText('Talent points - 2/2')).toBeVisible();
  // The refetched tree replaces the old one in place: the path stays open and shows the new talent held.
  await expect(right(page).getByRole('checkbox', { name: 'Investigator: Watchful Eye' })).toBeChecked();
  // Giving up the key talent while its child is held is refused on the sheet.
  await right(page).getByText('Opportunist').click();
  await expect(page.getByText('There are nested selected talents')).toBeVisible();

  await right(page).getByRole('tab', { name: 'Rest' }).click();
  const rest = right(page).locator('.cosmere-rest');
  await rest.getByRole('button', { name: 'Make rest' }).click(); // no type chosen: nothing is sent
  await rest.getByRole('button', { name: 'Select type of rest' }).click();
  await page.getByRole('option', { name: 'Long' }).click();
  const rested = page.waitForResponse((r) => r.url().includes('/rest.json'));
  await rest.getByRole('button', { name: 'Make rest' }).click();
  expect((await rested).status()).toBe(200);
  await expect(page.getByText('Rest is completed')).toBeVisible();
  await right(page).getByRole('tab', { name: 'Combat' }).click();
  await expect(right(page).locator('[data-resource="health"]').getByText('10 / 10')).toBeVisible();
});

test('health stays within its maximum, and goal marks count up and down', async ({ page, request }) => {
  const { token, character } = await sheetCharacter(page, request, 'cosmere', {
    name: 'Syl',
    ancestry: 'singer',
    path: 'envoy',
    skip_guide: true,
  });
  await patchCharacter(request, token, character, {
    goals: [{ id: 1, text: 'Find the storm', counter: 2 }],
  });
  await openSheet(page, 'Syl');
  await expect(left(page).getByRole('heading', { name: 'Singer Form' })).toBeVisible();

  const health = right(page).locator('[data-resource="health"]');
  let patches = 0;
  page.on('request', (r) => {
    if (r.method() === 'PATCH') patches += 1;
  });
  await health.getByRole('button', { name: 'Health +' }).click();
  await expect(health.getByText('10 / 10')).toBeVisible();
  const lowered = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await health.getByRole('button', { name: 'Health −' }).click();
  await lowered;
  await expect(health.getByText('9 / 10')).toBeVisible();
  expect(patches).toBe(1);

  await right(page).getByRole('tab', { name: 'Goals' }).click();
  const goals = right(page).locator('.cosmere-goals');
  const saved = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await goals.getByRole('button', { name: 'Find the storm Progress 2' }).click();
  await saved;
  await expect(goals.getByRole('button', { name: 'Find the storm Progress 2' })).toHaveAttribute(
    'aria-pressed',
    'false',
  );
  expect(((await fetchRecord(request, token, character.id)).goals as { counter: number }[])[0]?.counter).toBe(
    1,
  );
});
