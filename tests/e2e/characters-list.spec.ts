import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import AxeBuilder from '@axe-core/playwright';
import { everySystem, serveList, signIn } from './characters-support';
import { expect, test } from './fixtures';

const item = (page: import('@playwright/test').Page, name: string) =>
  page.locator('.character-item').filter({ has: page.getByText(name, { exact: true }) });

test.describe('characters list', () => {
  test('shows filters and both summary lines for every system, and menus by system', async ({
    page,
    request,
  }) => {
    await signIn(page, request);
    await serveList(page, everySystem);
    await page.goto('/');
    await expect(page.getByRole('tab')).toHaveText([
      'All',
      'D&D 5',
      'D&D 2024',
      'Pathfinder 2',
      'Daggerheart',
      'Fate',
      'Fallout 2D20',
      'Cosmere',
      'DC20',
      'Call of Cthulhu 7',
    ]);
    const lines = (name: string) => item(page, name).locator('.character-line');
    await expect(lines('Bruenor')).toHaveText(['Level 4 | Mountain dwarf', 'Fighter * Cleric']);
    await expect(lines('Lia')).toHaveText(['Level 2 | Elf', 'Wizard']);
    await expect(lines('Kyra')).toHaveText(['Level 3 | Human', 'Cleric']);
    await expect(lines('Vex')).toHaveText(['Level 2 | Clank', 'Troubadour']);
    await expect(lines('Ira')).toHaveText(['Level 1 | Human * Elf', 'Commander']);
    await expect(lines('Ann')).toHaveText(['', '']);
    await expect(lines('Kal')).toHaveText(['Level 2', '']);
    await expect(lines('Nate')).toHaveText(['Level 5 | Ghoul', '']);
    await expect(lines('Harvey')).toHaveText(['', '']);

    const menu = async (name: string) => {
      await item(page, name)
        .getByRole('button', { name: `Actions: ${name}` })
        .click();
      const entries = await item(page, name).getByRole('menuitem').allTextContents();
      await page.keyboard.press('Escape');
      await page.locator('.page-header-title').first().click();
      return entries;
    };
    expect(await menu('Ann')).toEqual(['Delete']);
    expect(await menu('Bruenor')).toEqual(['Delete', 'PDF']);
    expect(await menu('Lia')).toEqual(['Delete', 'PDF']);
    expect(await menu('Kyra')).toEqual(['Delete', 'Share', 'PDF']);
    expect(await menu('Vex')).toEqual(['Delete', 'Reset', 'Share', 'PDF']);
    expect(await menu('Ira')).toEqual(['Delete']);

    await page.getByRole('tab', { name: 'DC20' }).click();
    await expect(page.locator('.character-name')).toHaveText(['Ira']);
  });

  test('a user with only Daggerheart characters sees two filters', async ({ page, request }) => {
    await signIn(page, request);
    await serveList(page, [everySystem[3]]);
    await page.goto('/');
    await expect(page.getByRole('tab')).toHaveText(['All', 'Daggerheart']);
  });

  test('fetches the reference tables of the listed systems only', async ({ page, request }) => {
    // The build's manifest names the chunk each system's tables went into.
    const webRoot =
      process.env.TOMEWRIGHT_E2E_WEB_ROOT ?? join(resolve(import.meta.dirname, '../..'), 'dist');
    const manifest = JSON.parse(readFileSync(join(webRoot, '.vite/manifest.json'), 'utf8')) as Record<
      string,
      { file: string }
    >;
    const chunk = (source: string) => {
      const entry = manifest[source];
      if (!entry) throw new Error(`the build has no chunk of its own for ${source}`);
      return `/${entry.file}`;
    };
    const fetched: string[] = [];
    page.on('request', (sent) => fetched.push(new URL(sent.url()).pathname));
    await signIn(page, request);
    await serveList(page, [everySystem[5], everySystem[7]]);
    await page.goto('/');
    await expect(item(page, 'Nate').locator('.character-line')).toHaveText(['Level 5 | Ghoul', '']);
    expect(fetched).toContain(chunk('systems/fallout/reference.ts'));
    for (const source of [
      'systems/dnd/reference.ts',
      'systems/pathfinder2/reference.ts',
      'systems/dc20/reference.ts',
    ]) {
      expect(fetched).not.toContain(chunk(source));
    }
  });

  test('deleting the character whose page is open closes that page', async ({ page, request }) => {
    await signIn(page, request);
    await serveList(page, everySystem.slice(0, 2));
    let deleted = '';
    await page.route('**/frontend/characters/*.json?*', (route) => {
      if (route.request().method() !== 'DELETE') return route.fallback();
      deleted = new URL(route.request().url()).pathname;
      return route.fulfill({ json: { result: 'ok' } });
    });
    await page.route('**/en/characters/*.pdf', (route) => route.fulfill({ status: 404, body: '' }));
    await page.goto('/');
    await item(page, 'Bruenor').getByRole('button', { name: 'Actions: Bruenor' }).click();
    await page.getByRole('menuitem', { name: 'PDF' }).click();
    await expect(page.getByRole('button', { name: 'Maximize' })).toBeVisible();
    await expect(item(page, 'Bruenor')).toHaveClass(/active/);

    await item(page, 'Bruenor').getByRole('button', { name: 'Actions: Bruenor' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const dialog = page.getByRole('dialog', { name: 'Deleting character' });
    await expect(dialog.getByText('Are you sure need to remove this character?')).toBeVisible();
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await expect(dialog).toHaveCount(0);
    await expect(page.locator('.character-name')).toHaveText(['Lia']);
    await expect(page.getByRole('button', { name: 'Maximize' })).toHaveCount(0);
    expect(deleted).toBe('/frontend/characters/101.json');
  });

  test('resetting a Daggerheart character asks first, then loads the list again', async ({
    page,
    request,
  }) => {
    await signIn(page, request);
    const list = await serveList(page, [everySystem[3]]);
    let resets = 0;
    await page.route('**/frontend/characters/104/reset.json?*', (route) => {
      resets += 1;
      list.replace([{ ...everySystem[3], level: 1 }]);
      return route.fulfill({ json: { result: 'ok' } });
    });
    await page.goto('/');
    await item(page, 'Vex').getByRole('button', { name: 'Actions: Vex' }).click();
    await page.getByRole('menuitem', { name: 'Reset' }).click();
    const dialog = page.getByRole('dialog', { name: 'Reseting character' });
    await expect(dialog.getByText('Are you sure need to reset this character to 1 level?')).toBeVisible();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await expect(dialog).toHaveCount(0);
    expect(resets).toBe(0);

    await item(page, 'Vex').getByRole('button', { name: 'Actions: Vex' }).click();
    await page.getByRole('menuitem', { name: 'Reset' }).click();
    await dialog.getByRole('button', { name: 'Reset' }).click();
    await expect(item(page, 'Vex').locator('.character-line').first()).toHaveText('Level 1 | Clank');
    expect(resets).toBe(1);
  });

  test('shows Russian names once the user switches to Russian', async ({ page, request }) => {
    await signIn(page, request);
    await serveList(page, everySystem.slice(0, 1));
    await page.goto('/');
    await expect(item(page, 'Bruenor').locator('.character-line')).toHaveText([
      'Level 4 | Mountain dwarf',
      'Fighter * Cleric',
    ]);
    // The user's locale comes with the user info: from now on it says Russian.
    await page.route('**/frontend/users/info.json?*', async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, json: { ...(await response.json()), locale: 'ru' } });
    });
    await page.reload();
    await expect(item(page, 'Bruenor').locator('.character-line')).toHaveText([
      'Уровень 4 | Горный дварф',
      'Воин * Жрец',
    ]);
    await expect(page.getByRole('tab').first()).toHaveText('Все');
  });

  test('has no serious accessibility violation with items, a menu and a dialog, in either scheme', async ({
    page,
    request,
  }) => {
    await signIn(page, request);
    await serveList(page, everySystem);
    await page.goto('/');
    await expect(item(page, 'Harvey')).toBeVisible();
    const serious = async () => {
      const { violations } = await new AxeBuilder({ page }).analyze();
      return violations
        .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
        .map(
          (violation) =>
            `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`,
        );
    };
    for (const dark of [false, true]) {
      await page.evaluate((on) => document.querySelector('.main-layout')?.classList.toggle('dark', on), dark);
      await item(page, 'Vex').getByRole('button', { name: 'Actions: Vex' }).click();
      expect(await serious()).toEqual([]);
      await page.getByRole('menuitem', { name: 'Reset' }).click();
      await expect(page.getByRole('dialog')).toBeVisible();
      expect(await serious()).toEqual([]);
      await page.keyboard.press('Escape');
    }
  });
});
