import { giveItem } from './equipment-support';
import { left, right, systemCharacter, updateRecord } from './fallout-support';
import { expect, fetchRecord, openSheet, recordBotRequests, test } from './sheet-support';

test('a new Fallout character walks the guide: attributes, skills with tags, equipment, leveling', async ({
  page,
  request,
}) => {
  const { token, character } = await systemCharacter(page, request, 'fallout', {
    name: 'Nate',
    origin: 'survivor',
  });
  await openSheet(page, 'Nate');

  // Step 1: the attributes are open for editing, with five points to spend.
  const attributes = left(page).locator('.fallout-attributes');
  await expect(attributes.getByText('You have attribute points for distribution - 5')).toBeVisible();
  await attributes.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByText('Please spend all ability points')).toBeVisible();
  await attributes.getByRole('button', { name: 'Luck −' }).click();
  await attributes.getByRole('button', { name: 'Luck −' }).click(); // 4 is the floor
  for (let i = 0; i < 6; i += 1) await attributes.getByRole('button', { name: 'Strength +' }).click(); // 10 is the top
  await expect(attributes.getByText('You have attribute points for distribution - 1')).toBeVisible();
  await attributes.getByRole('button', { name: 'Agility +' }).click();
  await attributes.getByRole('button', { name: 'Agility +' }).click(); // nothing left: ignored
  await expect(attributes.getByText('You have attribute points for distribution - 0')).toBeVisible();
  const saved = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await attributes.getByRole('button', { name: 'Save' }).click();
  expect((await saved).request().postDataJSON().character.abilities).toEqual({
    str: 10,
    per: 5,
    end: 5,
    cha: 5,
    int: 5,
    agi: 6,
    lck: 4,
  });
  await expect(attributes.getByText('You have attribute points for distribution')).toHaveCount(0);
  await left(page).getByRole('button', { name: 'Next step' }).first().click();

  // Step 2: skills. Three tags; a tagged skill stops at rank 1 on the first level.
  const skills = left(page).locator('.fallout-skills');
  await expect(skills.getByText('Skill points 14')).toBeVisible();
  for (const skill of ['Sneak', 'Repair', 'Science', 'Barter']) {
    await skills.getByRole('checkbox', { name: `Tag ${skill}` }).click({ force: true });
  }
  await expect(skills.getByText('Tag skills 0')).toBeVisible();
  await expect(skills.getByRole('checkbox', { name: 'Tag Barter' })).not.toBeChecked();
  await skills.getByRole('button', { name: 'Sneak +' }).click();
  await expect(skills.getByRole('button', { name: 'Sneak +' })).toBeDisabled();
  await skills.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByText('Need spend all skill points')).toBeVisible();
  for (const skill of ['Repair', 'Science']) await skills.getByRole('button', { name: `${skill} +` }).click();
  for (const skill of ['Small Guns', 'Medicine', 'Lockpick']) {
    for (let i = 0; i < 3; i += 1) await skills.getByRole('button', { name: `${skill} +` }).click();
  }
  for (let i = 0; i < 2; i += 1) await skills.getByRole('button', { name: 'Barter +' }).click();
  await expect(skills.getByText('Skill points 0')).toBeVisible();
  const skillsSaved = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await skills.getByRole('button', { name: 'Save' }).click();
  const sent = (await skillsSaved).request().postDataJSON().character;
  expect(sent.tag_skills.sort()).toEqual(['repair', 'science', 'sneak']);
  expect(sent.skills).toMatchObject({ sneak: 1, small_guns: 3, barter: 2 });
  // Agility 6 + rank 1 + 2 for the tag.
  await expect(skills.getByRole('button', { name: 'Skill, Sneak 9' })).toBeVisible();
  await left(page).getByRole('button', { name: 'Next step' }).first().click();

  await expect(right(page).getByRole('tab', { name: 'Equipment' })).toHaveAttribute('aria-selected', 'true');
  await right(page).getByRole('button', { name: 'Next step' }).click();
  await expect(right(page).getByRole('tab', { name: 'Leveling' })).toHaveAttribute('aria-selected', 'true');
  // The button goes before the service has stored the finished guide: read the record after its reply.
  const finished = page.waitForResponse(
    (r) => r.request().method() === 'PATCH' && r.request().postDataJSON()?.character?.guide_step === null,
  );
  await right(page).getByRole('button', { name: 'Finish' }).click();
  await expect(right(page).getByRole('button', { name: 'Finish' })).toHaveCount(0);
  expect((await finished).ok()).toBe(true);
  const record = await fetchRecord(request, token, character.id);
  expect(record.guide_step).toBeNull();
  expect(record.skill_boosts).toBe(0);
  expect(record.load).toBe(250);
});

test('a Fallout skill check carries its tag expertise, and a weapon attack rolls check and damage', async ({
  page,
  request,
}) => {
  const { token, character } = await systemCharacter(page, request, 'fallout', {
    name: 'Cait',
    origin: 'survivor',
    skip_guide: true,
  });
  await updateRecord(request, token, character, {
    abilities: { str: 9, per: 5, end: 5, cha: 5, int: 5, agi: 7, lck: 4 },
    skills: { sneak: 1, melee_weapons: 1, small_guns: 3 },
    tag_skills: ['sneak', 'melee_weapons'],
  });
  await giveItem(request, token, character, 'fallout-machete', { backpack: 0, hands: 1 });
  const bot = recordBotRequests(page);
  await openSheet(page, 'Cait');

  await left(page).getByRole('button', { name: 'Skill, Sneak 10' }).click();
  await page.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => bot.length).toBe(1);
  expect(bot[0]).toEqual(['/check skill "Sneak" --expertise 3 --target 10']);
  await expect(page.getByText('Successes')).toBeVisible();

  // Untagged: expertise 1.
  await left(page).getByRole('button', { name: 'Skill, Small Guns 10' }).click();
  await page.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => bot.length).toBe(2);
  expect(bot[1]).toEqual(['/check skill "Small Guns" --expertise 1 --target 10']);

  // The machete attacks with Melee Weapons (rank 1 + 2 for the tag = 3, + Strength 9 = 12) and adds
  // Strength's two combat dice.
  await right(page).getByRole('tab', { name: 'Combat' }).click();
  const attack = right(page).getByRole('button', { name: 'Machete 12' });
  await expect(attack).toBeVisible();
  await attack.click();
  await page.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => bot.length).toBe(3);
  expect(bot[2]?.[0]).toBe('/check skill "Machete" --expertise 3 --target 12');
  expect(bot[2]?.[1]).toMatch(/^\/check damage Machete --target 5 --id "\d+"$/);
  await expect(page.getByText('Damage result')).toBeVisible();
});

test('Fallout perks: the one of level 1, an additional one, and the filter of what can be taken', async ({
  page,
  request,
}) => {
  const { token, character } = await systemCharacter(page, request, 'fallout', {
    name: 'Piper',
    origin: 'survivor',
    skip_guide: true,
  });
  await openSheet(page, 'Piper');
  await right(page).getByRole('tab', { name: 'Leveling' }).click();
  const leveling = right(page).locator('.fallout-leveling');
  await expect(leveling.getByText('Available perks - 1')).toBeVisible();

  // Tag! asks for level 5: hidden until the filter is off.
  await leveling.getByRole('button', { name: 'Select new perk' }).click();
  await expect(page.getByRole('option', { name: 'Tag!' })).toHaveCount(0);
  await expect(page.getByRole('option', { name: 'Strong Back' })).toBeVisible();
  await page.keyboard.press('Escape');
  await leveling.getByRole('checkbox', { name: 'Only available perks' }).click({ force: true });
  await leveling.getByRole('button', { name: 'Select new perk' }).click();
  await page.getByRole('option', { name: 'Tag!' }).click();
  await expect(leveling.getByText('Requirements: level 5')).toBeVisible();
  await leveling.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByText("The character doesn't meet this perk's requirements")).toBeVisible();

  await leveling.getByRole('button', { name: 'Select new perk' }).click();
  await page.getByRole('option', { name: 'Strong Back' }).click();
  await expect(leveling.getByText('Requirements: STR 5')).toBeVisible();
  await expect(leveling.getByText('Each rank raises your carry weight by 25 lbs.')).toBeVisible();
  const chosen = page.waitForResponse(
    (r) => r.url().includes('/talents.json') && r.request().method() === 'POST',
  );
  await leveling.getByRole('button', { name: 'Save' }).click();
  expect((await chosen).request().postDataJSON()).toEqual({ talent_id: 'strong_back', additional: false });
  await expect(leveling.getByText('Available perks - 0')).toBeVisible();
  await expect(leveling.getByRole('list', { name: 'Selected perks' })).toHaveText('Strong Back');

  // No perk left: the next one is an additional pick.
  await leveling.getByRole('button', { name: 'Select additional perk (if you need)' }).click();
  await page.getByRole('option', { name: 'Cap Collector' }).click();
  const additional = page.waitForResponse(
    (r) => r.url().includes('/talents.json') && r.request().method() === 'POST',
  );
  await leveling.getByRole('button', { name: 'Save' }).click();
  expect((await additional).request().postDataJSON()).toEqual({
    talent_id: 'cap_collector',
    additional: true,
  });
  const selected = leveling.getByRole('list', { name: 'Selected perks' }).getByRole('listitem');
  await expect(selected).toHaveText(['Cap Collector', 'Strong Back']);

  // The additional pick leaves the perk of each new level free; Strong Back's second rank asks for level 3.
  await leveling.getByRole('button', { name: 'Level up' }).click();
  await expect(leveling.getByText('2 level')).toBeVisible();
  await expect(leveling.getByText('Available perks - 1')).toBeVisible();
  await leveling.getByRole('button', { name: 'Level up' }).click();
  await expect(leveling.getByText('3 level')).toBeVisible();
  await expect(leveling.getByText('Available perks - 2')).toBeVisible();
  await leveling.getByRole('button', { name: 'Select new perk' }).click();
  await page.getByRole('option', { name: 'Strong Back' }).click();
  await expect(leveling.getByText('Requirements: level 3, STR 5')).toBeVisible();
  await leveling.getByRole('button', { name: 'Save' }).click();
  await expect(leveling.getByText('Available perks - 1')).toBeVisible();
  await expect(selected).toHaveText(['Cap Collector', 'Strong Back - 2']);
  // Carry weight: 150 + 10 × Strength 5, and 25 for each rank of Strong Back.
  const record = await fetchRecord(request, token, character.id);
  expect(record.load).toBe(250);
  await right(page).getByRole('tab', { name: 'Combat' }).click();
  await expect(right(page).getByText('Strong Back')).toBeVisible();
});
