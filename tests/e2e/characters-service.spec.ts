import type { APIRequestContext, Locator, Page } from '@playwright/test';
import { choose, loadHomebrew, signIn } from './characters-support';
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

/**
 * Fills the new-character form of a system and saves it. The sheet opened last stays beside the
 * form and has fields and buttons of the same names, so everything is looked up inside the form.
 */
async function createThroughForm(
  page: Page,
  platform: string,
  name: string,
  fill?: (pick: (label: string, option: string) => Promise<void>, form: Locator) => Promise<void>,
) {
  await page.getByRole('button', { name: 'Create new character' }).click();
  const form = page.locator('.new-character');
  const pick = async (label: string, option: string) => {
    await form.getByRole('button', { name: new RegExp(`^${label}`) }).click();
    await page.getByRole('option', { name: option, exact: true }).click();
  };
  await pick('Platform', platform);
  await form.getByLabel('Name', { exact: true }).fill(name);
  await fill?.(pick, form);
  await form.getByRole('button', { name: 'Save', exact: true }).click();
}

/** Every rendering failure a block's error boundary reports, from the moment of the call. */
function recordFailureReports(page: Page) {
  const reports: string[] = [];
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/frontend/users/monitoring.json') {
      reports.push(request.postData() ?? '');
    }
  });
  return reports;
}

/** What a block's error boundary shows in its place. */
const renderingError =
  'An error occurred while rendering data, an error report has been sent to the developer!';

/** The list's top item is the new character with these summary lines, and its sheet opens. */
async function expectOnTopAndOpening(page: Page, name: string, lines: [string, string]) {
  const top = page.locator('.character-item').first();
  await expect(top.locator('.character-name')).toHaveText(name);
  // Soft: a wrong summary of one system must not hide what the other systems do.
  await expect.soft(top.locator('.character-line')).toHaveText(lines);
  const fetched = page.waitForResponse(
    (response) =>
      response.request().method() === 'GET' &&
      /\/frontend\/characters\/[^/]+\.json$/.test(new URL(response.url()).pathname),
  );
  await top.locator('.character-open').click();
  expect((await fetched).ok()).toBe(true);
  await expect(top).toHaveAttribute('aria-current', 'true');
  await expect(page.locator('.sheet-host .sheet-tab').first()).toBeVisible();
  await expect(page.getByText(renderingError)).toHaveCount(0);
}

test("every system's form creates a character on the service that is listed with its summary and opens", async ({
  page,
  request,
}) => {
  test.setTimeout(180_000);
  await signIn(page, request);
  const reports = recordFailureReports(page);
  await page.goto('/');
  await expect(page.getByRole('button', { name: 'Create new character' })).toBeVisible();

  await createThroughForm(page, 'D&D 5', 'Bruenor', async (pick) => {
    await pick('Race', 'Dwarf');
    await pick('Subrace', 'Hill dwarf');
    await pick('Main class', 'Fighter');
  });
  await expectOnTopAndOpening(page, 'Bruenor', ['Level 1 | Hill dwarf', 'Fighter']);

  await createThroughForm(page, 'D&D 2024', 'Lia', async (pick) => {
    await pick('Species', 'Elf');
    await pick('Legacy', 'Drow');
    await pick('Background', 'Sage');
    await pick('Main class', 'Wizard');
  });
  await expectOnTopAndOpening(page, 'Lia', ['Level 1 | Drow', 'Wizard']);

  await createThroughForm(page, 'Pathfinder 2', 'Kyra', async (pick) => {
    await pick('Race', 'Gnome');
    await pick('Subrace', 'Umbral gnome');
    await pick('Background', 'Barrister');
    await pick('Main class', 'Bard');
    await pick('Muse', 'Maestro');
  });
  await expectOnTopAndOpening(page, 'Kyra', ['Level 1 | Umbral gnome', 'Bard']);

  await createThroughForm(page, 'Daggerheart', 'Vex', async (pick) => {
    await pick('Ancestry', 'Clank');
    await pick('Community', 'Seaborne');
    await pick('Main class', 'Bard');
    await pick('Subclass', 'Troubadour');
  });
  await expectOnTopAndOpening(page, 'Vex', ['Level 1 | Clank', 'Troubadour']);

  await createThroughForm(page, 'DC20 0.10', 'Ira', async (pick, form) => {
    await pick('Class', 'Commander');
    await form.getByRole('button', { name: 'Elf' }).click();
    await form.getByText('Nimble (2)', { exact: true }).click();
    await form.getByRole('button', { name: 'Human' }).click();
    await form.getByText('Determination (1)', { exact: true }).click();
    await expect(form.getByText('Points - 2')).toBeVisible();
  });
  await expectOnTopAndOpening(page, 'Ira', ['Level 1 | Elf * Human', 'Commander']);

  await createThroughForm(page, 'Fate', 'Fay');
  await expectOnTopAndOpening(page, 'Fay', ['', '']);

  await createThroughForm(page, 'Fallout 2D20', 'Nate', async (pick, form) => {
    await pick('Origin', 'Ghoul');
    await form.getByText('Skip new character guide').click();
  });
  await expectOnTopAndOpening(page, 'Nate', ['Level 1 | Ghoul', '']);

  await createThroughForm(page, 'Cosmere', 'Kal', async (pick, form) => {
    await pick('Select ancestry', 'Human');
    await form.getByRole('button', { name: /^Select cultures/ }).click();
    await page.getByRole('option', { name: 'Alethi', exact: true }).click();
    await page.getByRole('heading', { name: 'Create character' }).click();
    await pick('Select heroic path', 'Agent');
  });
  await expectOnTopAndOpening(page, 'Kal', ['Level 1', '']);

  await createThroughForm(page, 'Call of Cthulhu 7', 'Harvey', async (_pick, form) => {
    await form.getByText('Skip new character guide').click();
  });
  await expectOnTopAndOpening(page, 'Harvey', ['', '']);

  // What the service stored, not only what the page kept: a fresh start lists all nine again.
  await page.reload();
  await expect(page.locator('.character-name')).toHaveText([
    'Harvey',
    'Kal',
    'Nate',
    'Fay',
    'Ira',
    'Vex',
    'Kyra',
    'Lia',
    'Bruenor',
  ]);
  await expect(
    page.locator('.character-item').filter({ hasText: 'Ira' }).locator('.character-line'),
  ).toHaveText(['Level 1 | Elf * Human', 'Commander']);
  expect(reports).toEqual([]);
});

test('an export file with trailing commas imports into a D&D 5 character on the service', async ({
  page,
  request,
}) => {
  await signIn(page, request);
  const reports = recordFailureReports(page);
  await page.goto('/');
  await page.getByRole('button', { name: 'Create new character' }).click();
  await choose(page, 'Platform', 'D&D 5');
  const exported = [
    '{"data": {"name": "Tordek",',
    '  "race": {"baseName": "Dwarf", "subRaceShortName": "Hill", "fullName": "Hill Dwarf",},',
    '  "classes": [{"level": 3, "definition": {"name": "Fighter"},},\n\t],',
    '  "stats": [{"id": 1, "value": 16}, {"id": 3, "value": 14},\r\n],',
    '},',
    '}',
  ].join('\n');
  await page.getByLabel('D&D Beyond JSON file').setInputFiles({
    name: 'tordek.json',
    mimeType: 'application/json',
    buffer: Buffer.from(exported),
  });
  await expectOnTopAndOpening(page, 'Tordek', ['Level 3 | Hill dwarf', 'Fighter']);
  await page.reload();
  await expect(page.locator('.character-name')).toHaveText(['Tordek']);
  expect(reports).toEqual([]);
});

test('a homebrew Daggerheart ancestry is offered and accepted on creation', async ({
  page,
  request,
  service,
}) => {
  const { username } = await signIn(page, request);
  loadHomebrew(service.dataDir, username, {
    daggerheart: { races: { treant: { name: { en: 'Treant', ru: 'Энт', es: 'Ent' } } } },
  });
  await page.goto('/');
  await createThroughForm(page, 'Daggerheart', 'Oakley', async (pick) => {
    await pick('Ancestry', 'Treant');
    await pick('Community', 'Wildborne');
    await pick('Main class', 'Druid');
  });
  await expectOnTopAndOpening(page, 'Oakley', ['Level 1 | Treant', '']);
});
