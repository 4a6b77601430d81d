import {
  createCharacter,
  expect,
  fetchRecord,
  openSheet,
  patchCharacter,
  signedIn,
  test,
} from './sheet-support';

// The sheet's own strip heads its pane; blocks inside a tab (the features panel) bring strips of their own.
const sheetStrip = '.sheet-pane > #character-navigation';
const strip = (scope: import('@playwright/test').Locator | import('@playwright/test').Page) =>
  scope.locator(sheetStrip).getByRole('tab');

const systems = [
  {
    provider: 'dnd5',
    body: { name: 'Bruenor', race: 'dwarf', main_class: 'fighter', alignment: 'neutral' },
    tabs: [
      'Abilities',
      'Combat',
      'Equipment',
      'Spells',
      'Mastery',
      'Leveling',
      'Rest',
      'Bonuses',
      'Notes',
      'Personal',
    ],
  },
  {
    provider: 'dnd2024',
    body: { name: 'Lia', species: 'elf', main_class: 'wizard', alignment: 'neutral' },
    tabs: [
      'Abilities',
      'Combat',
      'Equipment',
      'Spells',
      'Mastery',
      'Craft',
      'Leveling',
      'Rest',
      'Bonuses',
      'Notes',
      'Personal',
    ],
  },
  {
    provider: 'pathfinder2',
    body: { name: 'Kyra' },
    tabs: [
      'Abilities',
      'Combat',
      'Equipment',
      'Spells',
      'Leveling',
      'Mastery',
      'Rest',
      'Bonuses',
      'Notes',
      'Personal',
    ],
  },
  {
    provider: 'daggerheart',
    body: { name: 'Vex' },
    tabs: [
      'Traits',
      'Combat',
      'Equipment',
      'Domains',
      'States',
      'Craft',
      'Leveling',
      'Rest',
      'Bonuses',
      'Notes',
      'Personal',
    ],
  },
  {
    provider: 'dc20',
    body: { name: 'Ira' },
    tabs: ['Abilities', 'Combat', 'Equipment', 'Leveling', 'Rest', 'Bonuses', 'Notes', 'Personal'],
  },
  { provider: 'fate', body: { name: 'Ann' }, tabs: ['Aspects', 'Skills', 'Vitals', 'Notes', 'Personal'] },
  {
    provider: 'cosmere',
    body: { name: 'Kal' },
    tabs: ['Abilities', 'Combat', 'Equipment', 'Goals', 'Rest', 'Leveling', 'Bonuses', 'Notes', 'Personal'],
  },
  {
    provider: 'fallout',
    body: { name: 'Nate' },
    tabs: ['Abilities', 'Combat', 'Equipment', 'Leveling', 'Notes', 'Personal'],
  },
  {
    provider: 'cthulhu7',
    body: { name: 'Harvey' },
    tabs: ['Abilities', 'Combat', 'Backstory', 'Equipment', 'Notes', 'Personal'],
  },
];

test('every system opens its own sheet with its tab list, main tab first, and a working Personal tab', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1151, height: 900 });
  const { token } = await signedIn(page, request);
  for (const system of systems)
    await createCharacter(request, token, system.provider, { ...system.body, skip_guide: true });
  await page.goto('/');
  for (const system of systems) {
    await page.locator('.character-open').filter({ hasText: system.body.name }).click();
    const sheet = page.locator('.sheet');
    await expect(strip(sheet)).toHaveText(system.tabs);
    await expect(strip(sheet).first()).toHaveAttribute('aria-selected', 'true');
    await strip(sheet).getByText('Personal', { exact: true }).click();
    await expect(page.getByLabel('Name', { exact: true })).toHaveValue(system.body.name);
  }
});

test('the layout shows tabs alone at 1151 pixels, one pane with arrows at 1152 and two panes at 1408', async ({
  page,
  request,
}) => {
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'dnd5', { name: 'Bruenor', skip_guide: true });
  await page.setViewportSize({ width: 1151, height: 900 });
  await openSheet(page, 'Bruenor');
  const layout = page.locator('.sheet-layout');
  await expect(layout.locator('.sheet-pane')).toHaveCount(1);
  await expect(strip(layout).first()).toHaveText('Abilities');
  await expect(layout.getByRole('button', { name: 'Show the other tabs' })).toHaveCount(0);

  await page.setViewportSize({ width: 1152, height: 900 });
  await expect(layout.locator('.sheet-pane')).toHaveCount(1);
  await expect(layout.locator(sheetStrip)).toHaveCount(0);
  await layout.getByRole('button', { name: 'Show the other tabs' }).click();
  await expect(strip(layout).first()).toHaveText('Combat');
  await expect(layout.getByRole('tab', { name: 'Combat' })).toHaveAttribute('aria-selected', 'true');
  await layout.getByRole('button', { name: 'Back to the main tab' }).click();
  await expect(layout.locator(sheetStrip)).toHaveCount(0);

  await page.setViewportSize({ width: 1408, height: 900 });
  await expect(layout.locator('.sheet-pane')).toHaveCount(2);
  await expect(layout.getByRole('button', { name: 'Show the other tabs' })).toHaveCount(0);
  // The two strips keep their own tabs: the single-column one is still on the main tab.
  await layout.getByRole('tab', { name: 'Notes' }).click();
  await page.setViewportSize({ width: 1000, height: 900 });
  await expect(layout.getByRole('tab', { name: 'Abilities' })).toHaveAttribute('aria-selected', 'true');
  await page.setViewportSize({ width: 1408, height: 900 });
  await expect(layout.getByRole('tab', { name: 'Notes' })).toHaveAttribute('aria-selected', 'true');
});

test('the guide marks its tab, dims the rest, and moves on with Next step and Finish', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'dnd5', { name: 'Bruenor' });
  expect(character.guide_step).toBe(1);
  await patchCharacter(request, token, character, { guide_step: 3 });
  await openSheet(page, 'Bruenor');

  const right = page.locator('.sheet-right');
  await expect(right.getByRole('tab', { name: 'Equipment' })).toHaveClass(/highlighted/);
  await expect(right.getByRole('tab', { name: 'Combat' })).toHaveClass(/dimmed/);
  await expect(right.getByText('Here you can select equipment for your character.')).toBeVisible();

  // Dimmed tabs still open, and blocks that are no step of the guide are dimmed.
  await right.getByRole('tab', { name: 'Personal' }).click();
  await expect(right.locator('.guide-block', { has: page.getByLabel('Name', { exact: true }) })).toHaveClass(
    /dimmed/,
  );
  await right.getByRole('tab', { name: 'Equipment' }).click();

  const reload = page.waitForResponse(
    (response) =>
      response.request().method() === 'GET' &&
      response.url().includes(`/frontend/characters/${character.id}.json`),
  );
  const update = page.waitForRequest((r) => r.method() === 'PATCH');
  await right.getByRole('button', { name: 'Next step' }).click();
  expect((await update).postDataJSON()).toEqual({ character: { guide_step: 4 }, only_head: true });
  await reload;
  await expect(right.getByRole('tab', { name: 'Leveling' })).toHaveClass(/highlighted/);
  await expect(right.getByRole('tab', { name: 'Leveling' })).toHaveAttribute('aria-selected', 'true');
  await expect(right.getByText('In the future on this tab you can level up your character.')).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).guide_step).toBe(4);

  await right.getByRole('button', { name: 'Finish' }).click();
  await expect(right.locator('.tab.dimmed')).toHaveCount(0);
  await expect(right.getByRole('button', { name: 'Finish' })).toHaveCount(0);
  expect((await fetchRecord(request, token, character.id)).guide_step).toBeNull();
});

/** A PNG of exactly `size` bytes: a 2×2 picture padded with an ancillary chunk readers skip. */
async function pngOfSize(size: number): Promise<Buffer> {
  const { crc32, deflateSync } = await import('node:zlib');
  const chunk = (type: string, data: Buffer) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'ascii');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(2, 0);
  header.writeUInt32BE(2, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const pixels = deflateSync(Buffer.from([0, 200, 30, 30, 30, 200, 30, 0, 30, 30, 200, 200, 200, 200]));
  const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  const fixed = signature.length + 25 + (12 + pixels.length) + 12 + 12;
  const padding = chunk('prVt', Buffer.alloc(size - fixed, 7));
  const png = Buffer.concat([
    signature,
    chunk('IHDR', header),
    padding,
    chunk('IDAT', pixels),
    chunk('IEND', Buffer.alloc(0)),
  ]);
  expect(png.length).toBe(size);
  return png;
}

test('the avatar form refuses 1,000,001 bytes, sends 1,000,000 and only what changed', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'dnd5', { name: 'Bruenor', skip_guide: true });
  await openSheet(page, 'Bruenor');
  await page.locator('.sheet-right').getByRole('tab', { name: 'Personal' }).click();

  const chooser = page.getByLabel('Select avatar file');
  await chooser.setInputFiles({ name: 'big.png', mimeType: 'image/png', buffer: await pngOfSize(1_000_001) });
  await expect(page.getByText('File size should be less than 1 MB')).toBeVisible();

  // Nothing changed: the form still goes, with only_head alone.
  const form = page.waitForRequest((r) => r.method() === 'PATCH');
  await page.getByRole('button', { name: 'Save', exact: true }).click();
  const bare = (await form).postData() ?? '';
  expect(bare).toContain('name="only_head"');
  expect(bare).not.toContain('name="file"');
  expect(bare).not.toContain('name="name"');
  await expect(page.getByText('Character is updated')).toBeVisible();

  expect((await fetchRecord(request, token, character.id)).avatar ?? null).toBeNull();
  await chooser.setInputFiles({
    name: 'fits.png',
    mimeType: 'image/png',
    buffer: await pngOfSize(1_000_000),
  });
  await page.getByLabel('Name', { exact: true }).fill('Bruenor Battlehammer');
  const reply = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await page.getByRole('button', { name: 'Save', exact: true }).click();
  // The browser keeps a body this large to itself; what the service stored shows what was sent.
  expect((await reply).status()).toBe(200);
  await expect(page.getByText('Character is updated')).toBeVisible();
  const record = await fetchRecord(request, token, character.id);
  expect(record.name).toBe('Bruenor Battlehammer');
  expect(String(record.avatar)).toContain('/avatars/');
  // The changed name is merged into the loaded record: the narrow header shows it without a reload.
  await page.setViewportSize({ width: 700, height: 900 });
  await expect(page.locator('.page-header-title')).toHaveText('Bruenor Battlehammer');
});
