import { left, right, sheetCharacter } from './cosmere-support';
import { expect, fetchRecord, openSheet, patchCharacter, recordBotRequests, test } from './sheet-support';

test('aspects and fate points are kept, and a skill is set on the ladder', async ({ page, request }) => {
  const { token, character } = await sheetCharacter(page, request, 'fate', { name: 'Harry' });
  await openSheet(page, 'Harry');
  const aspects = left(page).locator('.fate-aspects');
  await expect(aspects.getByText('3 / 3')).toBeVisible();
  await aspects.getByRole('button', { name: 'Edit' }).click();
  const concept = aspects.getByRole('textbox', { name: 'High concept' });
  await concept.fill('Wizard for hire');
  // Spending a point while the aspects are open keeps what is typed in them.
  const spent = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await aspects.getByRole('button', { name: 'Fate points −' }).click();
  await spent;
  await expect(aspects.getByText('2 / 3')).toBeVisible();
  await expect(concept).toHaveValue('Wizard for hire');
  await aspects.getByRole('textbox', { name: 'Trouble' }).fill('Never says no');
  await aspects.getByRole('textbox', { name: 'Aspect' }).first().fill('Old friend of the police');
  await aspects.getByRole('textbox', { name: 'Description' }).first().fill('We solved a case together.');
  await aspects.getByRole('button', { name: 'Save' }).click();
  await expect(aspects.getByText('Wizard for hire')).toBeVisible();
  await expect(aspects.getByText('We solved a case together.')).toBeVisible();

  const skills = right(page).locator('.fate-skills');
  await skills.getByRole('button', { name: 'Edit' }).click();
  for (let i = 0; i < 3; i += 1) await skills.getByRole('button', { name: /^Lore \d$/ }).click();
  await skills.getByRole('button', { name: 'Save' }).click();
  await expect(skills.locator('[data-rung="3"]').getByText('Lore')).toBeVisible();

  const record = await fetchRecord(request, token, character.id);
  expect(record.selected_skills).toEqual({ lore: 3 });
  expect(record.fate_points).toBe(2);
  expect(record.aspects).toMatchObject({ concept: 'Wizard for hire', trouble: 'Never says no' });
});

test('a stunt rolls through the Fate panel and stress boxes are marked and cleared', async ({
  page,
  request,
}) => {
  const { token, character } = await sheetCharacter(page, request, 'fate', { name: 'Molly' });
  // Two boxes come with an unrated Physique; Average Physique adds the third that is marked below.
  await patchCharacter(request, token, character, { selected_skills: { physique: 1 } });
  const sent = recordBotRequests(page);
  await openSheet(page, 'Molly');

  const stunts = right(page).locator('.fate-stunts');
  await stunts.getByRole('button', { name: 'Edit' }).click();
  await stunts.getByRole('button', { name: 'Add stunt' }).click();
  await stunts.getByRole('textbox', { name: 'Title' }).fill('Blast');
  await stunts.getByRole('textbox', { name: 'Description' }).fill('+2 to Shoot with fire.');
  await stunts.getByRole('button', { name: 'Skill' }).click();
  await page.getByRole('option', { name: 'Shoot' }).click();
  await stunts.getByRole('button', { name: 'Save' }).click();
  // Shoot is unrated, so the stunt rolls +2.
  await stunts.getByRole('button', { name: 'Stunt, Blast +2' }).click();
  const panel = page.getByRole('region', { name: 'Stunt, Blast' });
  await expect(panel).toBeVisible();
  await page.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(1);
  expect(sent[0]?.[0]).toContain('/check stunt "Blast"');

  await right(page).getByRole('tab', { name: 'Vitals' }).click();
  const vitals = right(page).locator('.fate-vitals');
  for (const box of [1, 3]) {
    const marked = page.waitForResponse((r) => r.request().method() === 'PATCH');
    await vitals.getByRole('button', { name: `PHYSICAL STRESS ${box}` }).click();
    await marked;
  }
  await expect(vitals.getByRole('button', { name: 'PHYSICAL STRESS 3' })).toHaveAttribute(
    'aria-pressed',
    'true',
  );
  expect(
    ((await fetchRecord(request, token, character.id)).selected_stress as { physical: number }).physical,
  ).toBe(5);
  const cleared = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await vitals.getByRole('button', { name: 'Clear' }).click();
  await cleared;
  await expect(vitals.getByRole('button', { name: 'PHYSICAL STRESS 1' })).toHaveAttribute(
    'aria-pressed',
    'false',
  );
  expect(
    ((await fetchRecord(request, token, character.id)).selected_stress as { physical: number }).physical,
  ).toBe(0);
});
