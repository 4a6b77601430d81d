import AxeBuilder from '@axe-core/playwright';
import type { Locator, Page } from '@playwright/test';
import { sheetTab } from './blocks-support';
import { wide } from './dnd-support';
import { createCharacter, expect, injectFault, openSheet, signedIn, test } from './sheet-support';

const hitPoints = (block: Locator) => block.locator('.pf2-health .stat-value');

async function hurt(block: Locator, amount: string) {
  await block.getByLabel('Amount').fill(amount);
  await block.getByRole('button', { name: 'Damage', exact: true }).click();
}

/** Serious and critical axe findings on the page, in the light scheme and then in the dark one. */
async function violationsInBothSchemes(page: Page) {
  const found: string[] = [];
  for (const dark of [false, true]) {
    await page.evaluate((on) => document.querySelector('.main-layout')?.classList.toggle('dark', on), dark);
    const { violations } = await new AxeBuilder({ page }).include('.main-layout').analyze();
    found.push(
      ...violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map(
          (v) => `${dark ? 'dark' : 'light'} ${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
        ),
    );
  }
  return found;
}

// Axe runs four times a test, and the machine is shared: far more than the default budget.
test.describe.configure({ timeout: 120_000 });

/** Reopens the sheet on the tab, so what shows is what the service kept. */
async function reopen(page: Page, name: string, tab: string) {
  await page.reload();
  await openSheet(page, name);
  await sheetTab(page, tab).click();
}

test("a witch's familiar is created, hurt and given a familiar ability that stays", async ({
  page,
  request,
}) => {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'pathfinder2', {
    name: 'Agatha',
    main_class: 'witch',
    skip_guide: true,
  });
  await openSheet(page, 'Agatha');
  await expect(sheetTab(page, 'Animal companion')).toHaveCount(0);
  await sheetTab(page, 'Pet/Familiar').click();
  const block = page.getByRole('region', { name: 'Pet/Familiar' });

  await block.getByLabel("Companion's name").fill('Hoot <b>the owl</b>');
  await block.getByRole('button', { name: 'Create' }).click();
  await expect(block.locator('.pf2-companion-name')).toHaveText('Hoot <b>the owl</b>');

  const [current, max] = await hitPoints(block).allTextContents();
  expect(Number(current)).toBeGreaterThan(2);
  expect(current).toBe(max);
  await hurt(block, '2');
  await expect(hitPoints(block).first()).toHaveText(String(Number(current) - 2));
  // An amount of 0 changes nothing.
  await hurt(block, '0');
  await expect(hitPoints(block).first()).toHaveText(String(Number(current) - 2));

  await block.getByRole('button', { name: 'Familiar feats' }).click();
  const flier = block.getByRole('checkbox', { name: 'Flier', exact: true });
  await expect(flier).not.toBeChecked();
  await flier.click({ force: true });
  await expect(flier).toBeChecked();
  expect(await violationsInBothSchemes(page)).toEqual([]);

  await reopen(page, 'Agatha', 'Pet/Familiar');
  await expect(hitPoints(block).first()).toHaveText(String(Number(current) - 2));
  await block.getByRole('button', { name: 'Familiar feats' }).click();
  await expect(block.getByRole('checkbox', { name: 'Flier', exact: true })).toBeChecked();
});

test("an animal druid's wolf is refused without a kind, then made, hurt and matured", async ({
  page,
  request,
}) => {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'pathfinder2', {
    name: 'Lini',
    main_class: 'druid',
    subclass: 'animal',
    skip_guide: true,
  });
  await openSheet(page, 'Lini');
  await expect(sheetTab(page, 'Pet/Familiar')).toHaveCount(0);
  await sheetTab(page, 'Animal companion').click();
  const block = page.getByRole('region', { name: 'Animal companion' });

  await block.getByLabel("Animal companion's name").fill('Grey');
  await block.getByRole('button', { name: 'Create' }).click();
  await expect(page.locator('.notices')).not.toBeEmpty();
  await expect(block.getByRole('button', { name: 'Create' })).toBeVisible();
  expect(await violationsInBothSchemes(page)).toEqual([]);

  await block.getByRole('button', { name: /Animal kind/ }).click();
  await page.getByRole('option', { name: 'Wolf' }).click();
  await block.getByRole('button', { name: 'Create' }).click();
  await expect(block.locator('.pf2-companion-line')).toHaveText('Young animal, Wolf, Small size');
  await expect(block.getByRole('button', { name: /^Attack, / }).first()).toBeVisible();

  // Name and caption go as a form; both are the user's text, shown as written.
  await block.getByRole('button', { name: 'Edit' }).click();
  await block.getByLabel('Caption').fill('Loyal <i>hound</i>');
  await block.getByRole('button', { name: 'Save' }).click();
  await expect(block.locator('.pf2-companion-caption')).toHaveText('Loyal <i>hound</i>');

  const [current] = await hitPoints(block).allTextContents();
  await hurt(block, '3');
  await expect(hitPoints(block).first()).toHaveText(String(Number(current) - 3));

  // A refused change does not stay on screen: the earlier hit points come back with the alert.
  await injectFault(request, {
    method: 'PATCH',
    path: '/frontend/pathfinder2/characters/{id}/animals.json',
    mode: '422',
    times: 1,
  });
  const refused = page.waitForResponse((response) => response.request().method() === 'PATCH');
  await hurt(block, '1');
  expect((await refused).status()).toBe(422);
  await expect(page.getByText('Injected failure for testing')).toBeVisible();
  await expect(hitPoints(block).first()).toHaveText(String(Number(current) - 3));

  await block.getByRole('button', { name: 'Mature' }).click();
  await expect(block.locator('.pf2-companion-line')).toHaveText('Mature animal, Wolf, Medium size');
  await expect(block.getByRole('button', { name: 'Mature' })).toHaveCount(0);
  expect(await violationsInBothSchemes(page)).toEqual([]);

  await reopen(page, 'Lini', 'Animal companion');
  await expect(block.locator('.pf2-companion-line')).toHaveText('Mature animal, Wolf, Medium size');
  await expect(block.locator('.pf2-companion-name')).toHaveText('Grey');
  await expect(block.locator('.pf2-companion-caption')).toHaveText('Loyal <i>hound</i>');
  await expect(block.getByRole('button', { name: 'Mature' })).toHaveCount(0);
});
