import type { APIRequestContext } from '@playwright/test';
import { choose, signIn } from './characters-support';
import { expect, test } from './fixtures';

// The same screens against the stand-in service itself, with nothing answered by the test.

const query = '?platform=web&version=0.4.36';

async function create(request: APIRequestContext, token: string, provider: string, character: object) {
  const response = await request.post(`/frontend/${provider}/characters.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { character },
  });
  const body = await response.json();
  if (!body.character) throw new Error(`creating a ${provider} character failed: ${JSON.stringify(body)}`);
  return body.character as { id: number };
}

test('characters made on the service are listed, created from the form, reset and deleted for good', async ({
  page,
  request,
}) => {
  const { token } = await signIn(page, request);
  await create(request, token, 'dnd5', {
    name: 'Bruenor',
    race: 'dwarf',
    subrace: 'hill_dwarf',
    main_class: 'fighter',
    alignment: 'neutral',
  });
  await create(request, token, 'daggerheart', {
    name: 'Vex',
    heritage: 'clank',
    community: 'seaborne',
    main_class: 'bard',
    subclass: 'troubadour',
    skip_guide: true,
  });
  await create(request, token, 'fate', { name: 'Ann' });
  await page.goto('/');
  const item = (name: string) =>
    page.locator('.character-item').filter({ has: page.getByText(name, { exact: true }) });
  await expect(page.getByRole('tab')).toHaveText(['All', 'D&D 5', 'Daggerheart', 'Fate']);
  await expect(item('Bruenor').locator('.character-line')).toHaveText(['Level 1 | Hill dwarf', 'Fighter']);
  await expect(item('Ann').locator('.character-line')).toHaveText(['', '']);

  await page.getByRole('button', { name: 'Create new character' }).click();
  await choose(page, 'Platform', 'Fallout 2D20');
  await page.getByLabel('Name', { exact: true }).fill('Nate');
  await choose(page, 'Origin', 'Ghoul');
  await page.getByRole('button', { name: 'Save', exact: true }).click();
  await expect(page.locator('.character-name').first()).toHaveText('Nate');
  await expect(item('Nate').locator('.character-line').first()).toHaveText('Level 1 | Ghoul');

  await item('Vex').getByRole('button', { name: 'Actions: Vex' }).click();
  await page.getByRole('menuitem', { name: 'Reset' }).click();
  await page.getByRole('dialog').getByRole('button', { name: 'Reset' }).click();
  await expect(page.getByRole('dialog')).toHaveCount(0);
  await expect(item('Vex').locator('.character-line').first()).toHaveText(/^Level 1/);

  await item('Ann').getByRole('button', { name: 'Actions: Ann' }).click();
  await page.getByRole('menuitem', { name: 'Delete' }).click();
  await page.getByRole('dialog').getByRole('button', { name: 'Delete' }).click();
  await expect(item('Ann')).toHaveCount(0);

  await page.reload();
  await expect(page.locator('.character-name')).toHaveCount(3);
  await expect(item('Nate')).toHaveCount(1);
  await expect(item('Ann')).toHaveCount(0);
});

test('the PDF page draws the sheet the service prints', async ({ page, request }) => {
  const { token } = await signIn(page, request);
  await create(request, token, 'pathfinder2', {
    name: 'Kyra',
    race: 'human',
    main_class: 'cleric',
    main_ability: 'wis',
  });
  await page.goto('/');
  await page.getByRole('button', { name: 'Actions: Kyra' }).click();
  await page.getByRole('menuitem', { name: 'PDF' }).click();
  await expect(page.locator('canvas.pdf-page').first()).toBeVisible();
  await expect(page.getByRole('link', { name: 'Download' })).toHaveAttribute('href', /^blob:/);
});
