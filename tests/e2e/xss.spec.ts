import type { Page } from '@playwright/test';
import { sheetTab } from './blocks-support';
import { itemRow, listItems, openEquipment, stateList } from './equipment-support';
import { createCharacter, expect, openSheet, signedIn, test } from './sheet-support';

// Every payload, should it ever run, writes its own mark into window.__xss.
const payloads = [
  '<script>window.__xss = "script"</script>',
  '<img src="x" onerror="window.__xss = \'img onerror\'">',
  '<svg onload="window.__xss = \'svg onload\'"><circle r="4"/></svg>',
  '<svg><script>window.__xss = "svg script"</script></svg>',
  '<a href="javascript:window.__xss = \'javascript link\'">open me</a>',
  '[markdown link](javascript:window.__xss="markdown link")',
  '<iframe srcdoc="<script>parent.__xss = \'iframe\'</script>"></iframe>',
  '<details open ontoggle="window.__xss = \'ontoggle\'">x</details>',
  '<body onload="window.__xss = \'body onload\'">',
  '<math><mtext><table><mglyph><style><img src=x onerror="window.__xss = \'mxss\'">',
  '<a href="jav&#x09;ascript:window.__xss = \'entity link\'">entity</a>',
];

async function trap(page: Page) {
  // A dialog would be the other way a payload shows itself.
  await page.addInitScript(() => {
    window.alert = () => {
      (window as unknown as { __xss: string }).__xss = 'alert';
    };
  });
}

/** Clicks every link shown in service markup: a script address must do nothing. */
async function clickLinks(page: Page) {
  const links = page.locator('.markup a');
  const count = await links.count();
  for (let index = 0; index < count; index += 1) await links.nth(index).click({ force: true });
}

const fired = (page: Page) => page.evaluate(() => (window as unknown as { __xss?: string }).__xss ?? null);

test('notes with script payloads render as inert markup', async ({ page, request }) => {
  await trap(page);
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'fate', { name: 'Inert', skip_guide: true });
  for (const [index, payload] of payloads.entries()) {
    const response = await request.post(
      `/frontend/characters/${character.id}/notes.json?platform=web&version=0.4.36`,
      {
        headers: { Authorization: `Bearer ${token}` },
        data: { note: { title: `${index} ${payload}`, value: `before ${payload} after` } },
      },
    );
    expect(response.ok()).toBe(true);
  }
  await openSheet(page, 'Inert');
  await sheetTab(page, 'Notes').click();
  const titles = page.locator('.notes .note .block-card-title');
  await expect(titles).toHaveCount(payloads.length);
  // Titles are text: the payload shows as written.
  await expect(titles.filter({ hasText: '<script>window.__xss = "script"</script>' })).toHaveCount(1);
  for (let index = 0; index < payloads.length; index += 1) await titles.nth(index).click();
  await expect(page.locator('.notes .markup')).toHaveCount(payloads.length);
  await clickLinks(page);
  await page.waitForTimeout(300);
  expect(await fired(page)).toBeNull();
  expect(await page.locator('.notes .markup script, .notes .markup iframe').count()).toBe(0);

  // The control: the same kind of payload placed without sanitising does run on this page.
  await page.evaluate(() => {
    const unsafe = document.createElement('div');
    unsafe.innerHTML = '<img src="x" onerror="window.__xssControl = 1">';
    document.body.append(unsafe);
  });
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { __xssControl?: number }).__xssControl))
    .toBe(1);
});

test('bot answers that repeat a payload do not run it', async ({ page, request }) => {
  await trap(page);
  await signedIn(page, request);
  await page.goto('/');
  await page
    .getByRole('navigation', { name: 'Sections' })
    .getByRole('button', { name: 'Bot commands' })
    .click();
  const input = page.getByPlaceholder('Bot commands');
  for (const payload of payloads) {
    await input.fill(`/dance ${payload}`);
    await input.press('Enter');
  }
  await expect(page.locator('.bot-entry')).toHaveCount(payloads.length * 2);
  await clickLinks(page);
  await page.waitForTimeout(300);
  expect(await fired(page)).toBeNull();
});

test('a homebrew item description and an item note with payloads stay inert', async ({ page, request }) => {
  await trap(page);
  await page.setViewportSize({ width: 1500, height: 1000 });
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'dnd2024', { name: 'Inert', skip_guide: true });
  await openEquipment(page, 'Inert');
  const all = payloads.join('\n');

  await page.getByRole('button', { name: 'Add homebrew item' }).click();
  await page.getByLabel('Item name').fill('Cursed lantern');
  // One paragraph each, so that no payload hides the next inside its own raw HTML block.
  await page.getByLabel('Item description').fill(payloads.join('\n\n'));
  await page.getByRole('button', { name: 'Add', exact: true }).click();
  const row = itemRow(stateList(page, 'In backpack'), 'Cursed lantern');
  await expect(row).toBeVisible();

  await row.getByRole('button', { name: 'Item actions' }).click();
  await page.getByRole('menuitem', { name: 'Info' }).click();
  const details = page.getByRole('dialog', { name: 'Cursed lantern' });
  // Rendered from Markdown like a note: raw HTML tags are left out, their text and the
  // Markdown link stay, the link without its dangerous address.
  await expect(details.locator('.markup')).toContainText('markdown link');
  await expect(details.locator('.markup a[href^="javascript"], .markup [onerror]')).toHaveCount(0);
  await clickLinks(page);
  await page.waitForTimeout(300);
  expect(await fired(page)).toBeNull();
  expect(await details.locator('.markup script, .markup iframe').count()).toBe(0);
  await page.keyboard.press('Escape');
  await expect(details).toHaveCount(0);

  // A note is plain text: every payload shows as written.
  await row.getByRole('button', { name: 'Item actions' }).click();
  await page.getByRole('menuitem', { name: 'Edit' }).click();
  const edit = page.getByRole('dialog', { name: 'Cursed lantern' });
  await edit.getByLabel('Item note').fill(all);
  await edit.getByRole('button', { name: 'Save' }).click();
  await expect(edit).toHaveCount(0);
  const note = row.locator('.equipment-item-note');
  await expect(note).toHaveText(all);
  expect((await listItems(request, token, hero)).find((item) => item.name === 'Cursed lantern')?.notes).toBe(
    all,
  );

  await openEquipment(page, 'Inert');
  await expect(note).toContainText('<script>window.__xss = "script"</script>');
  await expect(note.locator('img, svg, script, iframe, a')).toHaveCount(0);
  await page.waitForTimeout(300);
  expect(await fired(page)).toBeNull();
});
