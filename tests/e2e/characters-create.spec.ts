import type { Page } from '@playwright/test';
import { captureCreation, choose, serveList, signIn } from './characters-support';
import { expect, test } from './fixtures';

async function newCharacter(page: Page, platform: string, name: string) {
  await page.getByRole('button', { name: 'Create new character' }).click();
  await expect(page.getByRole('heading', { name: 'Create character' })).toBeVisible();
  await choose(page, 'Platform', platform);
  await page.getByLabel('Name', { exact: true }).fill(name);
}

const save = (page: Page) => page.getByRole('button', { name: 'Save', exact: true }).click();

test.describe('new character', () => {
  test.beforeEach(async ({ page, request }) => {
    await signIn(page, request);
    await serveList(page, [{ id: 1, provider: 'fate', name: 'Old', level: 1 }]);
  });

  test('a D&D 5 form with only a name sends the name and the default alignment, and the result tops the list', async ({
    page,
  }) => {
    const sent = await captureCreation(page);
    await page.goto('/');
    await newCharacter(page, 'D&D 5', 'Ann');
    await save(page);
    await expect(page.locator('.character-name')).toHaveText(['Ann', 'Old']);
    expect(sent).toEqual([
      { path: '/frontend/dnd5/characters.json', body: { character: { name: 'Ann', alignment: 'neutral' } } },
    ]);
  });

  test('every other system posts its own form with its defaults and choices', async ({ page }) => {
    const sent = await captureCreation(page);
    await page.goto('/');

    await newCharacter(page, 'Fate', 'Fay');
    await save(page);
    await newCharacter(page, 'Call of Cthulhu 7', 'Harvey');
    await page.getByText('Skip new character guide').click();
    await save(page);
    await newCharacter(page, 'Fallout 2D20', 'Nate');
    await save(page);

    await newCharacter(page, 'Cosmere', 'Kal');
    for (const culture of ['Alethi', 'Azish', 'Shin']) {
      await page.getByRole('button', { name: /^Select cultures/ }).click();
      await page.getByRole('option', { name: culture, exact: true }).click();
      await page.getByRole('heading', { name: 'Create character' }).click();
    }
    await save(page);

    await newCharacter(page, 'D&D 2024', 'Lia');
    await choose(page, 'Species', 'Human');
    await expect(page.getByRole('button', { name: /^Size/ })).toHaveText('Medium');
    await choose(page, 'Species', 'Gnome');
    await expect(page.getByRole('button', { name: /^Size/ })).toHaveText('Small');
    await choose(page, 'Legacy', 'Rock gnome');
    await choose(page, 'Background', 'Sage');
    await save(page);

    await newCharacter(page, 'Pathfinder 2', 'Kyra');
    await choose(page, 'Main class', 'Rogue');
    await choose(page, 'Racket', 'Ruffian');
    await page.getByRole('button', { name: /^Main ability/ }).click();
    await expect(page.getByRole('option')).toHaveText(['Strength', 'Dexterity']);
    await expect(page.getByRole('option', { selected: true })).toHaveText('Dexterity');
    await page.keyboard.press('Escape');
    await choose(page, 'Main class', 'Bard');
    await expect(page.getByRole('button', { name: /^Main ability/ })).toHaveCount(0);
    await save(page);

    await newCharacter(page, 'Daggerheart', 'Vex');
    await choose(page, 'Ancestry', 'Clank');
    await page.getByText('Mixed ancestry').click();
    await page.getByLabel("Ancestry's name").fill('Clankling');
    await choose(page, 'Main feature', 'Elf - Quick Reactions');
    await choose(page, 'Secondary feature', 'Faun - Kick');
    await choose(page, 'Community', 'Seaborne');
    await choose(page, 'Main class', 'Bard');
    await choose(page, 'Subclass', 'Wordsmith');
    await save(page);

    await expect(page.locator('.character-name')).toHaveText([
      'Vex',
      'Kyra',
      'Lia',
      'Kal',
      'Nate',
      'Harvey',
      'Fay',
      'Old',
    ]);
    expect(sent).toEqual([
      { path: '/frontend/fate/characters.json', body: { character: { name: 'Fay' } } },
      {
        path: '/frontend/cthulhu7/characters.json',
        body: { character: { name: 'Harvey', skip_guide: true } },
      },
      {
        path: '/frontend/fallout/characters.json',
        body: { character: { name: 'Nate', origin: '', skip_guide: false } },
      },
      {
        path: '/frontend/cosmere/characters.json',
        body: {
          character: {
            name: 'Kal',
            ancestry: null,
            cultures: ['alethi', 'azish'],
            path: null,
            skip_guide: false,
          },
        },
      },
      {
        path: '/frontend/dnd2024/characters.json',
        body: {
          character: {
            name: 'Lia',
            alignment: 'neutral',
            skip_guide: false,
            species: 'gnome',
            size: 'small',
            legacy: 'rock_gnome',
            background: 'sage',
          },
        },
      },
      {
        path: '/frontend/pathfinder2/characters.json',
        body: { character: { name: 'Kyra', main_class: 'bard', main_ability: 'cha' } },
      },
      {
        path: '/frontend/daggerheart/characters.json',
        body: {
          character: {
            name: 'Vex',
            skip_guide: false,
            community: 'seaborne',
            main_class: 'bard',
            subclass: 'wordsmith',
            heritage_name: 'Clankling',
            heritage_features: ['quick_reactions', 'kick'],
          },
        },
      },
    ]);
  });

  test('DC20 refuses too many negative or minor traits and sends the picked traits otherwise', async ({
    page,
  }) => {
    const sent = await captureCreation(page);
    const trait = (origin_value: string, slug: string, price: number) => ({
      origin_value,
      slug,
      price,
      title: slug,
      description: `<p>${slug} <img src=x onerror="window.injected=1"></p>`,
    });
    await page.route('**/frontend/dc20/ancestries.json?*', (route) =>
      route.fulfill({
        json: {
          ancestries: [
            trait('human', 'resolve', 1),
            trait('human', 'frail', -1),
            trait('human', 'slow', -1),
            trait('human', 'grit', 0),
            trait('elf', 'sun_sensitive', -1),
            trait('elf', 'elf_sight', 0),
            trait('dwarf', 'tough', 1),
          ],
        },
      }),
    );
    await page.goto('/');
    await newCharacter(page, 'DC20 0.10', 'Ira');
    await choose(page, 'Class', 'Commander');
    const tick = (label: string) => page.getByText(label, { exact: true }).click();
    await page.getByRole('button', { name: 'Human' }).click();
    await page.getByRole('button', { name: 'Elf' }).click();
    await expect(page.getByRole('button', { name: 'Dwarf' })).toBeVisible();
    await tick('frail (-1)');
    await tick('slow (-1)');
    await tick('sun_sensitive (-1)');
    await expect(page.getByText('Points - 8')).toBeVisible();
    // With two ancestries chosen the others are no longer offered.
    await expect(page.getByRole('button', { name: 'Dwarf' })).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'Human (2)' })).toBeVisible();
    await save(page);
    await expect(page.getByText('Maximum 2 negative traits')).toBeVisible();

    await tick('slow (-1)');
    await tick('grit (0)');
    await tick('elf_sight (0)');
    await save(page);
    await expect(page.getByText('Maximum 1 minor trait')).toBeVisible();
    expect(sent).toEqual([]);

    await page.getByText('Show description').click();
    await expect(page.getByText('grit', { exact: true })).toBeVisible();
    expect(await page.evaluate(() => (window as unknown as { injected?: number }).injected)).toBeUndefined();
    await tick('elf_sight (0)');
    await tick('resolve (1)');
    await save(page);
    await expect(page.locator('.character-name').first()).toHaveText('Ira');
    expect(sent).toEqual([
      {
        path: '/frontend/dc20/characters.json',
        body: {
          character: {
            name: 'Ira',
            main_class: 'commander',
            ancestry_feats: { human: ['frail', 'grit', 'resolve'], elf: ['sun_sensitive'] },
            ancestryPoints: 5,
            skip_guide: false,
            ancestry_points: 6,
          },
        },
      },
    ]);
  });

  test('imports an export file with trailing commas and ignores a file that is not JSON', async ({
    page,
  }) => {
    const sent = await captureCreation(page, () => ({
      character: { id: 555, provider: 'dnd2024', name: 'Imported Hero', level: 3 },
    }));
    const logged: string[] = [];
    page.on('console', (message) => logged.push(message.text()));
    await page.goto('/');
    await page.getByRole('button', { name: 'Create new character' }).click();
    await choose(page, 'Platform', 'D&D 2024');
    const file = page.getByLabel('D&D Beyond JSON file');
    await file.setInputFiles({
      name: 'broken.json',
      mimeType: 'application/json',
      buffer: Buffer.from('<html>'),
    });
    await expect.poll(() => logged.some((line) => line.startsWith('Invalid JSON file format:'))).toBe(true);
    expect(sent).toEqual([]);

    const exported = '{"data": {"name": "Imported Hero", "classes": [{"level": 3,},\n\t],\r\n},\n}';
    await file.setInputFiles({
      name: 'hero.json',
      mimeType: 'application/json',
      buffer: Buffer.from(exported),
    });
    await expect(page.locator('.character-name')).toHaveText(['Imported Hero', 'Old']);
    expect(sent).toEqual([
      {
        path: '/frontend/dnd2024/characters/import.json',
        body: { provider: 'beyond', data: { data: { name: 'Imported Hero', classes: [{ level: 3 }] } } },
      },
    ]);
  });

  test('Back keeps the system and shows its form empty again; a refusal keeps what was typed', async ({
    page,
  }) => {
    const sent = await captureCreation(page, () => ({ errors_list: ['Name is too long', 'Try again'] }));
    await page.goto('/');
    await page.getByRole('button', { name: 'Create new character' }).click();
    await page.getByRole('button', { name: 'Back' }).click();
    await expect(page.getByRole('heading', { name: 'Characters list' })).toBeVisible();

    await newCharacter(page, 'Fallout 2D20', 'Nate');
    await choose(page, 'Origin', 'Ghoul');
    await save(page);
    await expect(page.getByText('Name is too long')).toBeVisible();
    await expect(page.getByText('Try again')).toBeVisible();
    await expect(page.getByLabel('Name', { exact: true })).toHaveValue('Nate');
    expect(sent).toHaveLength(1);
    expect(sent[0]?.body).toEqual({ character: { name: 'Nate', origin: 'ghoul', skip_guide: false } });

    await page.getByRole('button', { name: 'Back' }).click();
    await expect(page.locator('.character-name')).toHaveText(['Old']);
    await page.getByRole('button', { name: 'Create new character' }).click();
    await expect(page.getByRole('button', { name: /^Platform/ })).toHaveText('Fallout 2D20');
    await expect(page.getByLabel('Name', { exact: true })).toHaveValue('');
    await expect(page.getByRole('button', { name: /^Origin/ })).toHaveText('');
  });
});
