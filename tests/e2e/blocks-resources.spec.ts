import { sheetTab } from './blocks-support';
import { createCharacter, expect, openSheet, signedIn, test } from './sheet-support';

test('a custom resource is defined, edited and counted with its buttons bounded', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const monk = await createCharacter(request, token, 'dnd5', { name: 'Kwan', skip_guide: true });
  await openSheet(page, 'Kwan');
  await sheetTab(page, 'Combat').click();
  const wrapper = page.locator('.custom-resources');

  await wrapper.getByRole('button', { name: 'Custom resources settings' }).click();
  await expect(wrapper.getByText('Custom Resources')).toBeVisible();
  await wrapper.getByRole('button', { name: 'New custom resource' }).click();
  await expect(wrapper.getByLabel('Limit')).toHaveValue('1');
  await expect(wrapper.getByLabel('Session rest')).toHaveCount(0);
  await wrapper.getByLabel('Name').fill('Ki');
  await wrapper.getByLabel('Description').fill('Focus points');
  await wrapper.getByLabel('Limit').fill('2');
  await wrapper.getByRole('button', { name: /^Reset direction/ }).click();
  await page.getByRole('option', { name: 'Reset to max' }).click();
  const created = page.waitForRequest(
    (r) => r.method() === 'POST' && r.url().includes('/custom_resources.json'),
  );
  await wrapper.getByRole('button', { name: 'Save' }).click();
  expect((await created).postDataJSON()).toEqual({
    resource: {
      id: null,
      name: 'Ki',
      description: 'Focus points',
      max_value: 2,
      reset_direction: 1,
      resets: { short: 1, long: 1 },
    },
  });
  await expect(wrapper.locator('.custom-resource .block-card-title')).toHaveText(['Ki']);

  // The counter shows once the character is loaded again.
  await openSheet(page, 'Kwan');
  await sheetTab(page, 'Combat').click();
  const counter = page.locator('.resource-counter[data-resource="Ki"]');
  const value = counter.locator('.resource-value');
  const decrease = counter.getByRole('button', { name: 'Decrease Ki' });
  const increase = counter.getByRole('button', { name: 'Increase Ki' });
  await expect(value).toHaveText(/^\d \/ 2$/);
  const patches = page.waitForRequest((r) => r.method() === 'PATCH' && r.url().includes('/resources/'));
  // Up to the maximum one step at a time, whatever the service started the counter at.
  let shown = Number((await value.textContent())?.split(' ')[0]);
  while (shown < 2) {
    await increase.click();
    shown += 1;
    await expect(value).toHaveText(`${shown} / 2`);
  }
  await expect(increase).toHaveAttribute('aria-disabled', 'true');
  await decrease.click();
  await expect(value).toHaveText('1 / 2');
  expect((await patches).url()).toContain(`/frontend/characters/${monk.id}/resources/`);
  await decrease.click();
  await expect(value).toHaveText('0 / 2');
  await expect(decrease).toHaveAttribute('aria-disabled', 'true');
});

test('a longbow in hand shows its range in squares, feet or metres as chosen, and the choice stays', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const archer = await createCharacter(request, token, 'dnd5', { name: 'Legolas', skip_guide: true });
  const headers = { Authorization: `Bearer ${token}` };
  const base = `/frontend/dnd5/characters/${archer.id}/items`;
  const query = '?platform=web&version=0.4.36';
  expect(
    (await request.post(`${base}.json${query}`, { headers, data: { item_id: 'dnd5-longbow' } })).ok(),
  ).toBe(true);
  const { items } = (await (await request.get(`${base}.json${query}`, { headers })).json()) as {
    items: Array<{ id: string; name: string }>;
  };
  const bow = items.find((item) => item.name === 'Longbow');
  if (!bow) throw new Error('the longbow was not added');
  const moved = await request.patch(`${base}/${bow.id}.json${query}`, {
    headers,
    data: { character_item: { states: { hands: 1, equipment: 0, backpack: 0, storage: 0 } } },
  });
  expect(moved.ok()).toBe(true);

  await openSheet(page, 'Legolas');
  await sheetTab(page, 'Combat').click();
  const panel = page.locator('.attacks-panel');
  const range = panel.locator('.attack').filter({ hasText: 'Longbow' }).locator('.attack-range');
  await expect(range).toHaveText('30/120 sq');
  await panel.getByRole('button', { name: 'Distance settings', exact: true }).click();
  for (const [option, shown] of [
    ['Imperial distance', '150/600 ft'],
    ['Metric distance', '45/180 m'],
  ] as const) {
    await panel.locator('.attacks-settings .select-toggle').click();
    await page.getByRole('option', { name: option }).click();
    await expect(range).toHaveText(shown);
  }
  await openSheet(page, 'Legolas');
  await sheetTab(page, 'Combat').click();
  await expect(
    page.locator('.attacks-panel .attack').filter({ hasText: 'Longbow' }).locator('.attack-range'),
  ).toHaveText('45/180 m');
});
