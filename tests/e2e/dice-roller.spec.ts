import AxeBuilder from '@axe-core/playwright';
import {
  clearFaults,
  createCharacter,
  expect,
  injectFault,
  openSheet,
  recordBotRequests,
  signedIn,
  test,
} from './sheet-support';

interface BotReply {
  result: Array<{ result: { rolls: Array<[string, number]>; total: number; final_roll?: number } }>;
}

test.afterEach(async ({ request }) => clearFaults(request));

test('a roll sends one request with the commands in order and shows what the service rolled', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'dnd5', { name: 'Bruenor', skip_guide: true });
  const sent = recordBotRequests(page);
  await openSheet(page, 'Bruenor');
  const panel = page.getByRole('complementary', { name: 'Dice roller' });

  await panel.getByRole('button', { name: 'Dice box' }).click();
  await panel.getByRole('button', { name: 'Add D8' }).click();
  await panel.getByRole('button', { name: 'Add D8' }).click();
  await panel.getByRole('button', { name: 'Lower the damage bonus' }).click();
  await panel.getByRole('button', { name: 'Free roll' }).click();
  await panel.getByRole('button', { name: 'Advantage', exact: true }).click();

  const answer = page.waitForResponse((r) =>
    r.url().includes(`/frontend/bots/characters/${character.id}.json`),
  );
  await panel.getByRole('button', { name: 'Roll', exact: true }).click();
  const reply = (await (await answer).json()) as BotReply;
  expect(sent).toEqual([['/check attr empty --adv 1', '/roll d8 d8 -1']]);

  const [check, damage] = reply.result.map((entry) => entry.result);
  if (!check || !damage) throw new Error('two results were expected');
  const checkFaces = panel.getByRole('button', { name: /^Re-roll d20/ });
  await expect(checkFaces).toHaveText(check.rolls.map(([, value]) => String(value)));
  await expect(panel.getByRole('button', { name: /^Re-roll D8/ })).toHaveText(
    damage.rolls.map(([, value]) => String(value)),
  );
  await expect(panel.locator('.roll-total')).toHaveText([String(check.total), String(damage.total)]);

  // A failing bot request shows the service's message and keeps the shown results.
  await injectFault(request, {
    method: 'POST',
    path: '/frontend/bots/characters/{id}.json',
    mode: '422',
    times: 1,
  });
  await panel.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect(page.locator('.notice-alert')).toHaveText(['Injected failure for testing']);
  expect(sent).toHaveLength(2);
  await expect(checkFaces).toHaveText(check.rolls.map(([, value]) => String(value)));
  await expect(panel.locator('.roll-total')).toHaveText([String(check.total), String(damage.total)]);
  await page.screenshot({ path: test.info().outputPath('roller.png') });
});

test('a single die is re-rolled by its own request and the total follows it', async ({ page, request }) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'pathfinder2', { name: 'Kyra', skip_guide: true });
  const sent = recordBotRequests(page);
  await openSheet(page, 'Kyra');
  const panel = page.getByRole('complementary', { name: 'Dice roller' });
  await panel.getByRole('button', { name: 'Free roll' }).click();
  await panel.getByRole('button', { name: 'Raise the modifier' }).click();
  await panel.getByRole('button', { name: 'Raise the modifier' }).click();
  await panel.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect(panel.locator('.roll-total')).toHaveCount(1);

  const answer = page.waitForResponse((r) => r.url().includes('/frontend/bots/characters/'));
  await panel.getByRole('button', { name: /^Re-roll d20/ }).click();
  const rolled = ((await (await answer).json()) as BotReply).result[0]?.result.rolls[0]?.[1];
  expect(sent).toEqual([['/check attr empty --bonus 2'], ['/roll d20']]);
  await expect(panel.getByRole('button', { name: /^Re-roll d20/ })).toHaveText(String(rolled));
  await expect(panel.locator('.roll-total')).toHaveText(String((rolled ?? 0) + 2));
});

test('Daggerheart rolls hope and fear with the stored dice and Call of Cthulhu rolls percentile dice', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'daggerheart', { name: 'Vex', skip_guide: true });
  await createCharacter(request, token, 'cthulhu7', { name: 'Harvey', skip_guide: true });
  const sent = recordBotRequests(page);
  await openSheet(page, 'Vex');
  const panel = page.getByRole('complementary', { name: 'Dice roller' });
  await panel.getByRole('button', { name: 'Free roll with hope and fear dice' }).click();
  await panel.getByRole('button', { name: 'Dice settings' }).click();
  await panel.getByRole('button', { name: 'Change the hope die' }).click();
  await expect(panel.getByRole('img', { name: 'Hope' })).toHaveText('D20');
  expect(await page.evaluate(() => localStorage.getItem('DhDicesSettings'))).toBe(
    JSON.stringify({ hopeDice: 'D20', fearDice: 'D12' }),
  );
  await panel.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect(panel.locator('.roll-badge')).toHaveCount(1);
  expect(sent.at(-1)).toEqual(['/check attr empty --hopeDice d20']);

  // The preference outlives the sheet.
  await page.reload();
  await page.locator('.character-open').filter({ hasText: 'Vex' }).click();
  await panel.getByRole('button', { name: 'Free roll with hope and fear dice' }).click();
  await expect(panel.getByRole('img', { name: 'Hope' })).toHaveText('D20');

  await page.locator('.character-open').filter({ hasText: 'Harvey' }).click();
  await panel.getByRole('button', { name: 'Free percentile roll' }).click();
  await panel.getByRole('button', { name: 'Advantage', exact: true }).click();
  await panel.getByRole('button', { name: 'Advantage', exact: true }).click();
  await panel.getByRole('button', { name: 'Roll', exact: true }).click();
  expect(sent.at(-1)).toEqual(['/check attr empty --adv 2']);
  // Two tens dice and the units die, each face a digit pair or a digit.
  await expect(panel.locator('.roll-section .die-face')).toHaveCount(4);
  const texts = await panel.locator('.roll-section .die-face').allTextContents();
  expect(texts.slice(0, 3).every((text) => /^\d0$/.test(text))).toBe(true);
  expect(texts[3]).toMatch(/^\d$/);
});

test('the roller works from the keyboard alone and Escape closes it', async ({ page, request }) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'cosmere', { name: 'Kal', skip_guide: true });
  const sent = recordBotRequests(page);
  await openSheet(page, 'Kal');
  const panel = page.getByRole('complementary', { name: 'Dice roller' });

  await panel.getByRole('button', { name: 'Free roll' }).focus();
  await page.keyboard.press('Enter');
  await expect(panel.getByRole('button', { name: 'Roll', exact: true })).toBeVisible();
  await panel.getByRole('button', { name: 'Plot dice' }).focus();
  await page.keyboard.press('Space');
  await expect(panel.getByRole('heading', { name: 'Raising the stakes' })).toBeVisible();
  await panel.getByRole('button', { name: 'Raise the number of plot dice' }).focus();
  await page.keyboard.press('Enter');
  await panel.getByRole('button', { name: 'Roll', exact: true }).focus();
  await page.keyboard.press('Enter');
  await expect(panel.locator('.roll-total')).toHaveCount(1);
  expect(sent).toEqual([['/check attr empty', '/plotRoll 2']]);
  await page.keyboard.press('Escape');
  await expect(panel.getByRole('button', { name: 'Roll', exact: true })).toHaveCount(0);
  await expect(panel.getByRole('button', { name: 'Free roll' })).toBeVisible();
});

test('the Fate sheet rolls four Fate dice from its launcher', async ({ page, request }) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'fate', { name: 'Ann' });
  const sent = recordBotRequests(page);
  await openSheet(page, 'Ann');
  const panel = page.getByRole('complementary', { name: 'Fate dice' });
  await panel.getByRole('button', { name: 'Free Fate roll' }).click();
  await panel.getByRole('button', { name: 'Lower the modifier' }).click();
  const answer = page.waitForResponse((r) => r.url().includes('/frontend/bots/characters/'));
  await panel.getByRole('button', { name: 'Roll', exact: true }).click();
  const { result } = (await (await answer).json()) as {
    result: Array<{ result: { rolls: number[]; total: number } }>;
  };
  expect(sent).toEqual([['/fateRoll -1']]);
  const rolled = result[0]?.result;
  const faces = rolled?.rolls.map((value) => (value === 1 ? '+' : value === -1 ? '-' : '')) ?? [];
  await expect(panel.locator('.roll-section .die-face')).toHaveText(faces);
  await expect(panel.locator('.roll-total')).toHaveText(String(rolled?.total));
});

test('the open roller passes an accessibility check', async ({ page, request }) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'daggerheart', { name: 'Vex', skip_guide: true });
  await openSheet(page, 'Vex');
  const panel = page.getByRole('complementary', { name: 'Dice roller' });
  await panel.getByRole('button', { name: 'Dice box' }).click();
  await panel.getByRole('button', { name: 'Add D6' }).click();
  await panel.getByRole('button', { name: 'Free roll with hope and fear dice' }).click();
  await panel.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect(panel.locator('.roll-badge')).toHaveCount(1);
  const { violations } = await new AxeBuilder({ page }).include('.roll-panel').analyze();
  expect(
    violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`),
  ).toEqual([]);
});
