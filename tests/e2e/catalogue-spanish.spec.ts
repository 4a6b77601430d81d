import type { APIRequestContext, Page } from '@playwright/test';
import { itemRow, listItems, stateList } from './equipment-support';
import { createCharacter, expect, openSheet, test } from './sheet-support';
import { createUser, withStoredSettings } from './users';

/** A fresh account whose chosen language is Spanish, signed in on the page's next load. */
async function spanishReader(page: Page, request: APIRequestContext) {
  const user = await createUser(request);
  const changed = await request.patch('/frontend/users.json?platform=web&version=0.4.36', {
    headers: { Authorization: `Bearer ${user.token}` },
    data: { user: { locale: 'es' } },
  });
  expect(changed.ok(), await changed.text()).toBe(true);
  await withStoredSettings(page, { TomewrightAccessToken: user.token });
  return user;
}

test.beforeEach(async ({ page }) => {
  // Wide enough for the spells tab to sit in the right column beside the main one.
  await page.setViewportSize({ width: 1500, height: 1000 });
});

test('a Spanish reader finds and adds D&D 2024 equipment by its Spanish name', async ({ page, request }) => {
  const { token } = await spanishReader(page, request);
  const hero = await createCharacter(request, token, 'dnd2024', {
    name: 'Inés',
    species: 'human',
    main_class: 'fighter',
    skip_guide: true,
  });
  await openSheet(page, 'Inés');
  await page.getByRole('tab', { name: 'Equipo', exact: true }).click();
  await page.getByRole('button', { name: 'Añadir objetos' }).click();

  // The search matches the shown names, so the Spanish name finds the item and the English one does not.
  const search = page.getByPlaceholder('Buscar por nombre (al menos 3 caracteres)');
  const catalogue = page.locator('.equipment-catalogue');
  await search.fill('Dagger');
  await expect(catalogue.locator('table')).toHaveCount(0);
  await search.fill('espada');
  await expect(catalogue.locator('tbody tr td:first-child')).toHaveText(['Espada corta', 'Espada larga']);

  await search.fill('ballesta');
  await expect(catalogue.locator('tbody tr td:first-child')).toHaveText([
    'Ballesta de mano',
    'Ballesta ligera',
    'Ballesta pesada',
    'Virotes de ballesta (20)',
  ]);
  await page.getByRole('button', { name: 'Añadir Ballesta ligera', exact: true }).click();
  await page.getByRole('button', { name: 'Atrás' }).click();
  await expect(itemRow(stateList(page, 'En la mochila'), 'Ballesta ligera')).toHaveText(/^Ballesta ligera/);
  const items = await listItems(request, token, hero);
  expect(items.map((item) => [item.item_id, item.name])).toEqual([
    ['dnd2024-light_crossbow', 'Ballesta ligera'],
  ]);
});

test('a Spanish reader learns a D&D 2024 spell under its Spanish name and reads its Spanish summary', async ({
  page,
  request,
}) => {
  const { token } = await spanishReader(page, request);
  await createCharacter(request, token, 'dnd2024', {
    name: 'Lucía',
    species: 'elf',
    main_class: 'wizard',
    skip_guide: true,
  });
  await openSheet(page, 'Lucía');
  const right = page.locator('.sheet-right');
  await right.getByRole('tab', { name: 'Conjuros', exact: true }).click();
  const spells = right.locator('.dnd-spells');

  await spells.getByRole('button', { name: 'Aprender conjuros' }).click();
  await expect(spells.getByRole('checkbox', { name: 'Aprender Rayo de escarcha' })).toBeVisible();
  await expect(spells.getByText('Ray of Frost')).toHaveCount(0);
  await spells.getByRole('checkbox', { name: 'Aprender Descarga de fuego' }).click({ force: true });
  await expect(spells.getByRole('checkbox', { name: 'Olvidar Descarga de fuego' })).toBeChecked();
  await spells.getByRole('button', { name: 'Atrás', exact: true }).click();

  const fireBolt = spells.locator('.dnd-spell-level[data-level="0"] .dnd-spell[data-spell="fire_bolt"]');
  await expect(fireBolt).toContainText('Descarga de fuego');
  await fireBolt.locator('.dnd-expand').click();
  // The whole rule, in Spanish, with its cantrip growth as a bold lead-in.
  const description = fireBolt.locator('.dnd-spell-description');
  await expect(description).toContainText('ataque de conjuro a distancia');
  await expect(description).toContainText('1d10 de daño de fuego');
  await expect(description.locator('strong')).toHaveText('Mejora del truco.');
  await expect(description).toContainText('4d10 a nivel 17');
});
