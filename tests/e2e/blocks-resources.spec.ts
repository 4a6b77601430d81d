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
