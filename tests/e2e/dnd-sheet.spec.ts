import { dicePanel, dndCharacter, left, right } from './dnd-support';
import { expect, fetchRecord, openSheet, patchCharacter, recordBotRequests, test } from './sheet-support';

test('a new D&D 2024 character walks the guide from its abilities to Finish', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', {
    name: 'Lia',
    species: 'elf',
    legacy: 'high_elf',
    main_class: 'wizard',
    alignment: 'neutral',
  });
  await openSheet(page, 'Lia');

  // Step 1: the abilities open for editing by themselves.
  await expect(left(page).getByText(/standard set of abilities/)).toBeVisible();
  await expect(left(page).getByRole('button', { name: 'Strength +' })).toBeVisible();
  await left(page).getByRole('button', { name: 'Next step' }).click();

  // Step 2: the skills block's turn.
  await expect(left(page).getByText('Fill data about skills.')).toBeVisible();
  await left(page).getByRole('button', { name: 'Next step' }).click();

  await expect(right(page).getByRole('tab', { name: 'Equipment' })).toHaveAttribute('aria-selected', 'true');
  await expect(right(page).getByText('Here you can select equipment for your character.')).toBeVisible();
  await right(page).getByRole('button', { name: 'Next step' }).click();

  await expect(right(page).getByRole('tab', { name: 'Leveling' })).toHaveAttribute('aria-selected', 'true');
  await right(page).getByRole('button', { name: 'Finish' }).click();
  await expect(right(page).getByRole('button', { name: 'Finish' })).toHaveCount(0);
  expect((await fetchRecord(request, token, character.id)).guide_step).toBeNull();
  await expect(left(page).getByRole('heading', { name: 'Lia' })).toBeVisible();
  await expect(left(page).getByText('High elf')).toBeVisible();
});

for (const provider of ['dnd5', 'dnd2024'] as const) {
  test(`${provider}: edited scores come back as new modifiers, and checks send their commands`, async ({
    page,
    request,
  }) => {
    await dndCharacter(page, request, provider, {
      name: 'Tamsin',
      main_class: 'fighter',
      alignment: 'neutral',
      skip_guide: true,
      abilities: { str: 10, dex: 10, con: 10, int: 10, wis: 10, cha: 10 },
    });
    const sent = recordBotRequests(page);
    await openSheet(page, 'Tamsin');
    const abilities = left(page).locator('.dnd-abilities');
    await expect(abilities.getByRole('button', { name: 'Checking, Strength 0' })).toBeVisible();

    await abilities.getByRole('button', { name: 'Edit' }).click();
    for (let i = 0; i < 4; i += 1) await abilities.getByRole('button', { name: 'Strength +' }).click();
    await abilities.getByRole('button', { name: 'Dexterity −' }).click();
    const update = page.waitForRequest((r) => r.method() === 'PATCH');
    await abilities.getByRole('button', { name: 'Save' }).click();
    expect((await update).postDataJSON()).toEqual({
      character: { abilities: { str: 14, dex: 9, con: 10, int: 10, wis: 10, cha: 10 } },
      only_head: false,
    });
    await expect(abilities.getByRole('button', { name: 'Checking, Strength +2' })).toBeVisible();
    await expect(abilities.getByRole('button', { name: 'Checking, Dexterity -1' })).toBeVisible();

    await abilities.getByRole('button', { name: 'Checking, Strength +2' }).click();
    await expect(dicePanel(page).getByText('Checking, Strength')).toBeVisible();
    await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
    await expect.poll(() => sent.length).toBe(1);
    expect(sent[0]?.[0]).toBe('/check attr str --bonus 2');
  });
}

test('death saving throws are marked and cleared one box at a time', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', {
    name: 'Bruenor',
    main_class: 'fighter',
    skip_guide: true,
  });
  await openSheet(page, 'Bruenor');
  const saves = right(page).locator('.dnd-death-saves');
  const success = saves.locator('[data-death="success"] .dnd-mark');
  const failure = saves.locator('[data-death="failure"] .dnd-mark');
  await success.nth(2).click();
  await expect(success.nth(0)).toHaveAttribute('aria-pressed', 'true');
  await success.nth(1).click();
  await expect(saves.locator('.dnd-mark.checked')).toHaveCount(2);
  await failure.nth(0).click();
  await expect(saves.locator('.dnd-mark.checked')).toHaveCount(3);
  await success.nth(0).click();
  await expect(saves.locator('.dnd-mark.checked')).toHaveCount(2);
  await expect
    .poll(async () => (await fetchRecord(request, token, character.id)).death_saving_throws)
    .toEqual({ success: 1, failure: 1 });
});

test('hit dice are spent and restored on the proficiency block', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', {
    name: 'Bruenor',
    main_class: 'fighter',
    skip_guide: true,
  });
  // A second fighter level gives the second d10 hit die.
  await patchCharacter(request, token, character, { classes: { fighter: 2 }, spent_hit_dice: {} });
  await openSheet(page, 'Bruenor');
  const block = left(page).locator('.dnd-proficiency');
  await expect(block.getByText('D10 2/2')).toBeVisible();
  await block.getByRole('button', { name: 'Hit dices D10 −' }).click();
  await expect(block.getByText('D10 1/2')).toBeVisible();
  await block.getByRole('button', { name: 'Hit dices D10 −' }).click();
  await expect(block.getByText('D10 0/2')).toBeVisible();
  await block.getByRole('button', { name: 'Hit dices D10 +' }).click();
  await expect(block.getByText('D10 1/2')).toBeVisible();
  await expect
    .poll(async () => (await fetchRecord(request, token, character.id)).spent_hit_dice)
    .toEqual({ '10': 1 });
});

test('a level up adds a second class with subclasses for both', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', {
    name: 'Lia',
    species: 'human',
    main_class: 'wizard',
    skip_guide: true,
  });
  await openSheet(page, 'Lia');
  await right(page).getByRole('tab', { name: 'Leveling' }).click();
  const levels = right(page).locator('.dnd-class-levels');
  await levels.getByRole('button', { name: 'Wizard Level +' }).click();
  await levels.getByRole('button', { name: 'Wizard Level +' }).click();
  const main = levels.locator('.dnd-main-class');
  await main.getByRole('button', { name: /Subclass/ }).click();
  await page.getByRole('option', { name: 'Evoker' }).click();

  await levels.locator('[data-class="fighter"]').getByText('Fighter').click();
  const fighter = levels.locator('[data-class="fighter"]');
  await fighter.getByRole('button', { name: /Subclass/ }).click();
  await page.getByRole('option', { name: 'Champion' }).click();

  await left(page).getByRole('button', { name: 'Bardic inspiration +' }).click();
  await expect(left(page).getByRole('button', { name: 'D8' })).toBeVisible();
  const update = page.waitForRequest((r) => r.method() === 'PATCH');
  await levels.getByRole('button', { name: 'Save', exact: true }).click();
  expect((await update).postDataJSON()).toEqual({
    character: { classes: { wizard: 3, fighter: 1 }, subclasses: { wizard: 'evoker', fighter: 'champion' } },
    only_head: true,
  });
  await expect(page.getByText('Character is updated')).toBeVisible();
  // The reload keeps the sheet where the user was: the open tab and the other blocks' own state.
  await expect(main.getByRole('heading', { name: 'Wizard - Evoker' })).toBeVisible();
  await expect(main.getByRole('button', { name: /Subclass/ })).toHaveCount(0);
  await expect(left(page).getByRole('button', { name: 'D8' })).toBeVisible();
  const record = await fetchRecord(request, token, character.id);
  expect(record.classes).toEqual({ wizard: 3, fighter: 1 });
});

test('dnd5: a learned skill and a saving throw send their bot commands with the bonuses shown', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', {
    name: 'Tamsin',
    race: 'human',
    main_class: 'fighter',
    alignment: 'neutral',
    skip_guide: true,
  });
  // A full update, so the service derives the modifiers from these scores.
  const scores = await request.patch(
    `/frontend/dnd5/characters/${character.id}.json?platform=web&version=0.4.36`,
    {
      headers: { Authorization: `Bearer ${token}` },
      data: {
        character: { abilities: { str: 16, dex: 14, con: 12, int: 10, wis: 10, cha: 8 } },
        only_head: false,
      },
    },
  );
  expect(scores.ok()).toBe(true);
  const sent = recordBotRequests(page);
  await openSheet(page, 'Tamsin');

  // A dnd5 skill is learned with a tick; the list of ticked slugs goes to the service.
  const skills = left(page).locator('.dnd-skills');
  await skills.getByRole('button', { name: 'Edit' }).click();
  await skills.getByRole('checkbox', { name: 'Stealth' }).click({ force: true });
  // The reply, not the request: the record is read back only once the service has stored it.
  const update = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await skills.getByRole('button', { name: 'Save' }).click();
  expect((await update).request().postDataJSON()).toEqual({
    character: { selected_skills: ['stealth'] },
    only_head: false,
  });
  const record = await fetchRecord(request, token, character.id);
  const stealth = (record.skills as { slug: string; modifier: number }[]).find(
    (skill) => skill.slug === 'stealth',
  );
  const save = (record.save_dc as Record<string, number>).str ?? 0;
  // Proficiency on top of the Dexterity modifier; both bonuses non-zero, so the commands must carry them.
  const dex = (record.modifiers as { dex: number }).dex;
  expect(dex).toBeGreaterThan(0);
  expect(stealth?.modifier).toBe(dex + Number(record.proficiency_bonus));
  expect(save).toBeGreaterThan(0);

  await skills.getByRole('button', { name: `Skill, Stealth +${stealth?.modifier}` }).click();
  await expect(dicePanel(page).getByText('Skill, Stealth')).toBeVisible();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(1);
  expect(sent[0]).toEqual([`/check skill "stealth" --bonus ${stealth?.modifier}`]);

  await left(page)
    .getByRole('button', { name: `Saving Throw, Strength +${save}` })
    .click();
  await expect(dicePanel(page).getByText('Saving Throw, Strength')).toBeVisible();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(2);
  expect(sent[1]).toEqual([`/check save str --bonus ${save}`]);
});
