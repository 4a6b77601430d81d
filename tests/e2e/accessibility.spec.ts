import AxeBuilder from '@axe-core/playwright';
import type { APIRequestContext, Locator, Page } from '@playwright/test';
import { createCampaignFor, joinWith } from './campaigns-support';
import { loadHomebrew } from './characters-support';
import { expect, test } from './fixtures';
import { createCharacter } from './sheet-support';
import { createUser, withStoredSettings } from './users';

type Scheme = 'light' | 'dark';

/**
 * The one exclusion: blocks the new-character guide dims on purpose while another step is
 * current. They stay usable, but their faded text is meant to recede, so contrast does not apply
 * to them (inactive components are exempt). Everything else is checked.
 */
const dimmedByTheGuide = '.guide-block.dimmed';

async function seriousViolations(page: Page, where = '') {
  const { violations } = await new AxeBuilder({ page })
    // Off by default in axe because it is new; a die face named apart from its own text is the
    // kind of fault it finds.
    .options({ rules: { 'label-content-name-mismatch': { enabled: true } } })
    .exclude(dimmedByTheGuide)
    .analyze();
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${where}${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('the loading screen has no serious accessibility violation', async ({ page }) => {
  // A Telegram sign-in that never answers keeps the loading screen up.
  await page.addInitScript(() => {
    (window as unknown as { Telegram: unknown }).Telegram = { WebApp: { initData: 'auth_date=1&hash=x' } };
  });
  await page.route('**/frontend/auth.json?*', () => {});
  await page.goto('/');
  await expect(page.getByText('Loading screen')).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
});

test('the sign-in page has no serious accessibility violation and works from the keyboard', async ({
  page,
}) => {
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
  await page.getByRole('button', { name: 'Sign up' }).click();
  await expect(page.getByLabel('Password confirmation')).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
  // The remember box is a real checkbox: Space flips it.
  const remember = page.getByRole('checkbox', { name: 'Remember password' });
  await remember.focus();
  await page.keyboard.press('Space');
  await expect(remember).not.toBeChecked();
});

// ---- The sweep: every signed-in screen, in both schemes ----
// Each test walks many screens and runs axe on each: far more than one screen's budget.
const sweepTimeout = 300_000;

const query = '?platform=web&version=0.4.36';
const schemes: Scheme[] = ['light', 'dark'];
const providers = [
  'dnd5',
  'dnd2024',
  'pathfinder2',
  'daggerheart',
  'dc20',
  'cosmere',
  'fate',
  'fallout',
  'cthulhu7',
];

/** A fresh account whose profile holds the scheme, signed in on the page's next load. */
async function signedInWith(page: Page, request: APIRequestContext, scheme: Scheme) {
  const user = await createUser(request);
  const response = await request.patch(`/frontend/users.json${query}`, {
    headers: { Authorization: `Bearer ${user.token}` },
    data: { user: { color_schema: scheme } },
  });
  expect(response.ok()).toBe(true);
  await withStoredSettings(page, { TomewrightAccessToken: user.token });
  return user;
}

async function openApp(page: Page, scheme: Scheme) {
  await page.goto('/');
  const layout = page.locator('.main-layout');
  await expect(layout).toBeVisible();
  if (scheme === 'dark') await expect(layout).toHaveClass(/\bdark\b/);
  else await expect(layout).not.toHaveClass(/\bdark\b/);
}

/** Findings gathered over a walk, so one run names every screen that fails, not just the first. */
function findingsLog(page: Page) {
  const found: string[] = [];
  return {
    found,
    async check(where: string) {
      // What is still loading would be checked half drawn.
      await expect(page.locator('.loading-indicator')).toHaveCount(0);
      found.push(...(await seriousViolations(page, `${where}: `)));
    },
  };
}

/** The open dialog, checked; in the dark scheme its box must be dark too, not the light default. */
async function checkDialog(page: Page, log: ReturnType<typeof findingsLog>, scheme: Scheme, where: string) {
  const dialog = page.getByRole('dialog');
  await expect(dialog).toBeVisible();
  const background = await dialog.evaluate((box) => getComputedStyle(box).backgroundColor);
  expect(background, `${where} follows the ${scheme} scheme`).toBe(
    scheme === 'dark' ? 'rgb(71, 71, 71)' : 'rgb(255, 255, 255)',
  );
  await log.check(where);
  await page.keyboard.press('Escape');
  await expect(dialog).toHaveCount(0);
}

/** Clicks each tab of the strip in turn, as many as it shows, and checks what each one opens. */
async function walkTabs(tabs: Locator, log: ReturnType<typeof findingsLog>, where: string) {
  await expect(tabs.first()).toBeVisible();
  const count = await tabs.count();
  for (let index = 0; index < count; index += 1) {
    const tab = tabs.nth(index);
    const name = await tab.innerText();
    await tab.click();
    await expect(tab).toHaveAttribute('aria-selected', 'true');
    await log.check(`${where}, tab ${name}`);
  }
}

for (const scheme of schemes) {
  for (const provider of providers) {
    test(`the ${provider} sheet: every tab and the dice roller, ${scheme} scheme`, async ({
      page,
      request,
    }) => {
      test.setTimeout(sweepTimeout);
      // Two panes: the main tab on the left, the strip of every other tab on the right.
      await page.setViewportSize({ width: 1408, height: 900 });
      const { token } = await signedInWith(page, request, scheme);
      const hero = await createCharacter(request, token, provider, { name: 'Sweep', skip_guide: true });
      await openApp(page, scheme);
      await page.locator('.character-open').filter({ hasText: 'Sweep' }).click();
      const tabs = page.locator('.sheet-pane > #character-navigation').getByRole('tab');
      const log = findingsLog(page);
      await walkTabs(tabs, log, provider);

      // The roller, opened by its first launcher (each system has its own free roll), or from the
      // first check on the sheet where the roller has none (2d20); before and after a roll.
      const panel = page.locator('.roll-panel');
      const launcher = panel.locator('.roll-launchers').getByRole('button').first();
      if ((await launcher.count()) > 0) {
        await launcher.click();
      } else {
        await tabs.first().click();
        await page.locator('.target-die').first().click();
      }
      await expect(panel.locator('.roll-sections')).toBeVisible();
      // A sheet whose first launcher is the dice box (no free d20) rolls nothing until a die is in it.
      const addDie = panel.getByRole('button', { name: 'Add D6' });
      if (await addDie.isVisible()) await addDie.click();
      await log.check(`${provider}, roller open`);
      const answer = page.waitForResponse((r) =>
        r.url().includes(`/frontend/bots/characters/${hero.id}.json`),
      );
      await panel.getByRole('button', { name: 'Roll', exact: true }).click();
      expect((await answer).ok()).toBe(true);
      await expect(panel.getByRole('button', { name: 'Roll', exact: true })).toBeEnabled();
      await log.check(`${provider}, roller with a result`);
      await page.keyboard.press('Escape');
      await expect(panel.locator('.roll-sections')).toHaveCount(0);

      // The dice box, where the sheet's roller has one.
      const diceBox = panel.getByRole('button', { name: /^Dx:/ });
      if ((await diceBox.count()) > 0) {
        await diceBox.click();
        await expect(panel.getByRole('button', { name: 'Add D6' })).toBeVisible();
        await log.check(`${provider}, dice box open`);
        await page.keyboard.press('Escape');
      }
      expect(log.found).toEqual([]);
    });
  }

  test(`the pathfinder2 sheet's edit modes, feat dialog, spellbook and companions, ${scheme} scheme`, async ({
    page,
    request,
  }) => {
    test.setTimeout(sweepTimeout);
    await page.setViewportSize({ width: 1408, height: 900 });
    const { token } = await signedInWith(page, request, scheme);
    await createCharacter(request, token, 'pathfinder2', {
      name: 'Sweep',
      race: 'elf',
      main_class: 'witch',
      skip_guide: true,
    });
    await createCharacter(request, token, 'pathfinder2', {
      name: 'Grove',
      race: 'human',
      main_class: 'druid',
      subclass: 'animal',
      skip_guide: true,
    });
    await openApp(page, scheme);
    const log = findingsLog(page);
    const leftPane = page.locator('.sheet-left');
    const rightPane = page.locator('.sheet-right');
    const tab = (name: string) =>
      page.locator('.sheet-pane > #character-navigation').getByRole('tab', { name, exact: true });

    await page.locator('.character-open').filter({ hasText: 'Sweep' }).click();
    for (const block of ['.pf2-abilities', '.pf2-saving-throws', '.pf2-skills']) {
      await leftPane.locator(block).getByRole('button', { name: 'Edit' }).click();
    }
    await leftPane.locator('.pf2-skills').getByRole('textbox', { name: 'New lore' }).fill('Sailing');
    await leftPane.locator('.pf2-skills').getByRole('button', { name: 'Add skill' }).click();
    await log.check('pathfinder2 abilities, saves and skills in edit mode');
    await rightPane.locator('.pf2-damage-impact').getByRole('button', { name: 'Edit' }).click();
    await log.check('pathfinder2 damage impact in edit mode');

    await tab('Spells').click();
    await rightPane.locator('.pf2-spells').getByRole('button', { name: 'Spellbook' }).click();
    await rightPane.locator('.pf2-spells').getByText('Show filters').click();
    await log.check('pathfinder2 spellbook with filters');

    await tab('Leveling').click();
    const leveling = rightPane.locator('.pf2-leveling');
    await leveling.getByRole('button', { name: '1 level', exact: true }).click();
    await log.check('pathfinder2 leveling, first level open');
    await leveling.getByRole('button', { name: 'Not selected' }).first().click();
    await checkDialog(page, log, scheme, 'pathfinder2 feat dialog');

    await tab('Mastery').click();
    await rightPane.locator('.pf2-professions').getByText('Weapon core skills').click();
    await log.check('pathfinder2 weapon and armour ranks');

    await tab('Pet/Familiar').click();
    await rightPane.getByLabel("Companion's name").fill('Hoot');
    await rightPane.getByRole('button', { name: 'Create' }).click();
    await expect(rightPane.locator('.pf2-companion-name')).toHaveText('Hoot');
    await log.check('pathfinder2 familiar card');

    await page.goto('/');
    await page.locator('.character-open').filter({ hasText: 'Grove' }).click();
    await tab('Animal companion').click();
    await log.check('pathfinder2 animal companion form');
    expect(log.found).toEqual([]);
  });

  test(`the daggerheart sheet's edit modes, stances, cards, leveling, rest and craft, ${scheme} scheme`, async ({
    page,
    request,
    service,
  }) => {
    test.setTimeout(sweepTimeout);
    await page.setViewportSize({ width: 1408, height: 900 });
    const user = await signedInWith(page, request, scheme);
    loadHomebrew(service.dataDir, user.username, {
      daggerheart: {
        subclasses: {
          bard: {
            stance_bard: {
              name: { en: 'Stance Bard', ru: 'Бард стоек', es: 'Bardo de posturas' },
              mechanics: ['stances'],
            },
          },
        },
      },
    });
    const hero = await createCharacter(request, user.token, 'daggerheart', {
      name: 'Sweep',
      heritage: 'elf',
      community: 'seaborne',
      main_class: 'bard',
      subclass: 'stance_bard',
      skip_guide: true,
    });
    const headers = { Authorization: `Bearer ${user.token}` };
    const listed = await request.get(`/frontend/daggerheart/spells.json${query}&max_level=1`, { headers });
    const cards = ((await listed.json()).spells as Array<{ id: number; origin_value: string }>).filter(
      (card) => card.origin_value === 'codex' || card.origin_value === 'grace',
    );
    for (const card of cards.slice(0, 2)) {
      const added = await request.post(`/frontend/daggerheart/characters/${hero.id}/spells.json${query}`, {
        headers,
        data: { spell_id: card.id },
      });
      expect(added.status()).toBe(201);
    }
    const recipe = await request.post(`/frontend/daggerheart/characters/${hero.id}/items.json${query}`, {
      headers,
      data: { item_id: 'daggerheart-healing_draught_recipe' },
    });
    expect(recipe.ok()).toBe(true);
    const project = await request.post(`/frontend/daggerheart/characters/${hero.id}/projects.json${query}`, {
      headers,
      data: {
        project: { title: 'Lute', description: 'See [the plans](https://example.org)', complexity: 3 },
      },
    });
    expect(project.status()).toBe(201);
    await openApp(page, scheme);
    const log = findingsLog(page);
    const leftPane = page.locator('.sheet-left');
    const rightPane = page.locator('.sheet-right');
    const tab = (name: string) =>
      page.locator('.sheet-pane > #character-navigation').getByRole('tab', { name, exact: true });

    await page.locator('.character-open').filter({ hasText: 'Sweep' }).click();
    await leftPane.locator('.dh-traits').getByRole('button', { name: 'Edit' }).click();
    await leftPane.locator('.dh-experiences').getByRole('button', { name: 'Add experience' }).click();
    await leftPane.locator('.dh-experiences').getByRole('textbox').fill('Sailor');
    await leftPane.locator('.dh-static').getByRole('button', { name: 'Settings' }).click();
    await log.check('daggerheart traits, experience and static settings in edit mode');
    await leftPane
      .locator('.dh-stances')
      .getByRole('button', { name: /^Available stances/ })
      .click();
    await log.check('daggerheart stances open');
    await page.keyboard.press('Escape');

    await tab('Domains').click();
    const domainCards = rightPane.locator('.dh-domain-cards');
    await domainCards.locator('.dh-card-title').first().click();
    await checkDialog(page, log, scheme, 'daggerheart domain card note');
    await domainCards.getByRole('button', { name: 'Add domain cards' }).click();
    await domainCards.getByRole('button', { name: 'Codex' }).click();
    await log.check('daggerheart domain card catalogue');

    await tab('States').click();
    await rightPane.locator('.dh-scars').getByRole('button', { name: /scar/i }).click();
    await rightPane.getByLabel('New scar description').fill('Burnt hand');
    await log.check('daggerheart scars form');

    await tab('Rest').click();
    await rightPane.getByRole('button', { name: 'ADD NEW PROJECT' }).click();
    await log.check('daggerheart project form');
    await rightPane.getByRole('button', { name: 'Cancel' }).click();
    await rightPane.locator('.dh-project').getByRole('button', { name: 'Lute' }).click();
    await log.check('daggerheart project open');

    await tab('Craft').click();
    await rightPane.getByRole('button', { name: /^Select recipe for crafting/ }).click();
    await page.getByRole('option').first().click();
    await log.check('daggerheart craft with a recipe');

    await tab('Equipment').click();
    await rightPane.getByRole('button', { name: 'Loot', exact: true }).click();
    await expect(rightPane.locator('.dh-loot-result')).toBeVisible();
    await log.check('daggerheart loot result');

    const levelled = await request.patch(`/frontend/daggerheart/characters/${hero.id}.json${query}`, {
      headers,
      data: { character: { level: 5, leveling: { multiclass: 1, traits: { '3': 1 }, proficiency: 1 } } },
    });
    expect(levelled.ok()).toBe(true);
    await page.goto('/');
    await page.locator('.character-open').filter({ hasText: 'Sweep' }).click();
    await tab('Leveling').click();
    const leveling = rightPane.locator('.dh-leveling');
    await expect(leveling.getByRole('button', { name: /^Select class for multiclassing/ })).toBeVisible();
    await leveling.getByRole('button', { name: /^Select class for multiclassing/ }).click();
    await page.getByRole('option', { name: 'Wizard', exact: true }).click();
    await log.check('daggerheart leveling with a multiclass choice');
    expect(log.found).toEqual([]);
  });

  test(`the daggerheart companion and beastform, ${scheme} scheme`, async ({ page, request }) => {
    test.setTimeout(sweepTimeout);
    await page.setViewportSize({ width: 1408, height: 900 });
    const { token } = await signedInWith(page, request, scheme);
    const headers = { Authorization: `Bearer ${token}` };
    const ranger = await createCharacter(request, token, 'daggerheart', {
      name: 'Rowan',
      heritage: 'human',
      community: 'wildborne',
      main_class: 'ranger',
      subclass: 'beastbound',
      skip_guide: true,
    });
    const druid = await createCharacter(request, token, 'daggerheart', {
      name: 'Moss',
      heritage: 'elf',
      community: 'wildborne',
      main_class: 'druid',
      subclass: 'warden_of_the_elements',
      skip_guide: true,
    });
    for (const hero of [ranger, druid]) {
      const levelled = await request.patch(`/frontend/daggerheart/characters/${hero.id}.json${query}`, {
        headers,
        data: { character: { level: 5 } },
      });
      expect(levelled.ok()).toBe(true);
    }
    const created = await request.post(
      `/frontend/daggerheart/characters/${ranger.id}/companions.json${query}`,
      {
        headers,
        data: { name: 'Ember' },
      },
    );
    expect(created.status()).toBe(201);
    await openApp(page, scheme);
    const log = findingsLog(page);
    const leftPane = page.locator('.sheet-left');
    const rightPane = page.locator('.sheet-right');

    await page.locator('.character-open').filter({ hasText: 'Rowan' }).click();
    await page
      .locator('.sheet-pane > #character-navigation')
      .getByRole('tab', { name: 'Pet/Familiar' })
      .click();
    await expect(rightPane.locator('.dh-companion-title')).toHaveText('Ember');
    await rightPane.getByRole('button', { name: 'Add modificator' }).click();
    await log.check('daggerheart companion with its bonus form');

    await page.goto('/');
    await page.locator('.character-open').filter({ hasText: 'Moss' }).click();
    const block = leftPane.getByRole('region', { name: 'Transformation to beast' });
    await block.getByRole('button', { name: /^Beastform/ }).click();
    await page.getByRole('option', { name: 'Legendary Hybrid T3' }).click();
    await block.getByRole('button', { name: /^Select base beastforms for hybrid/ }).click();
    await page.getByRole('option', { name: 'Agile Scout T1' }).click();
    await expect(page.getByRole('option', { name: 'Agile Scout T1' })).toHaveAttribute(
      'aria-selected',
      'true',
    );
    await page.getByRole('option', { name: 'Household Friend T1' }).click();
    await expect(page.getByRole('option', { name: 'Household Friend T1' })).toHaveAttribute(
      'aria-selected',
      'true',
    );
    await page.keyboard.press('Escape');
    await block.getByRole('button', { name: 'Hybrid settings' }).click();
    await log.check('daggerheart legendary hybrid settings');
    expect(log.found).toEqual([]);
  });

  test(`the sheet's dialogs and forms: item, bonus, ${scheme} scheme`, async ({ page, request }) => {
    test.setTimeout(sweepTimeout);
    await page.setViewportSize({ width: 1408, height: 900 });
    const { token } = await signedInWith(page, request, scheme);
    await createCharacter(request, token, 'dnd5', { name: 'Sweep', skip_guide: true });
    await openApp(page, scheme);
    await page.locator('.character-open').filter({ hasText: 'Sweep' }).click();
    const tab = (name: string) =>
      page.locator('.sheet-pane > #character-navigation').getByRole('tab', { name, exact: true });
    const log = findingsLog(page);

    await tab('Equipment').click();
    await page.getByRole('button', { name: 'Add items' }).click();
    await page.getByPlaceholder('Search by name (from 3 characters)').fill('longsword');
    await log.check('equipment catalogue');
    await page
      .locator('.equipment-catalogue tr[data-item="Longsword"]')
      .getByRole('button', { name: 'Info' })
      .click();
    await checkDialog(page, log, scheme, 'item dialog');

    await tab('Bonuses').click();
    await page.locator('.bonuses').getByRole('button', { name: 'Add modificator' }).click();
    await expect(page.locator('.bonuses .bonus-row')).toHaveCount(1);
    await log.check('bonus form');
    expect(log.found).toEqual([]);
  });

  test(`the lists, the campaign page, the settings and the creation forms, ${scheme} scheme`, async ({
    page,
    request,
  }) => {
    test.setTimeout(sweepTimeout);
    await page.setViewportSize({ width: 1408, height: 900 });
    const { token } = await signedInWith(page, request, scheme);
    const hero = await createCharacter(request, token, 'dnd5', { name: 'Sweep', skip_guide: true });
    const campaign = await createCampaignFor(request, token, 'Sweep Saga', 'dnd5');
    await joinWith(request, token, campaign.id, hero.id);
    await openApp(page, scheme);
    const log = findingsLog(page);
    const sections = page.getByRole('navigation', { name: 'Sections' }).getByRole('button');

    // Characters: the list, an item's menu, the deleting confirmation.
    await expect(page.locator('.character-open')).toHaveCount(1);
    await log.check('characters list');
    await page.getByRole('button', { name: 'Actions: Sweep', exact: true }).click();
    await log.check('character menu');
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    await checkDialog(page, log, scheme, 'deleting character');

    // The creation form of every platform it offers.
    await page.locator('.list-add').click();
    const platform = page.getByRole('button', { name: /^Platform/ });
    await platform.click();
    const platforms = await page.getByRole('option').allInnerTexts();
    expect(platforms.length).toBeGreaterThan(0);
    await platform.click();
    for (const name of platforms) {
      await platform.click();
      await page.getByRole('option', { name, exact: true }).click();
      await expect(platform).toContainText(name);
      await log.check(`new character form, ${name}`);
    }

    // Campaigns: the list, the campaign page with its tabs, the confirmation, the new-campaign form.
    await sections.nth(1).click();
    await expect(page.locator('.campaign-open')).toHaveCount(1);
    await log.check('campaigns list');
    await page.locator('.campaign-open').click();
    await expect(page.locator('.campaign-title')).toHaveText('Sweep Saga');
    await walkTabs(page.locator('.sheet-layout').getByRole('tab'), log, 'campaign page');
    await page.getByRole('button', { name: 'Actions: Sweep Saga', exact: true }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    await checkDialog(page, log, scheme, 'deleting campaign');
    await page.locator('.list-add').click();
    await expect(page.getByRole('heading', { name: 'New campaign' })).toBeVisible();
    await log.check('new campaign form');

    // Bot commands, then every settings page and the profile's deleting dialog.
    await sections.nth(2).click();
    await log.check('bot commands');
    // The pages of the settings menu (not its sign-out button); a page may take the sidebar
    // elsewhere, so the menu is opened again before each.
    const rows = page.locator('.settings-rows .settings-row');
    await sections.nth(3).click();
    await expect(rows.first()).toBeVisible();
    const names = await rows.allInnerTexts();
    expect(names.length).toBeGreaterThan(0);
    for (const [index, name] of names.entries()) {
      await sections.nth(3).click();
      // Reading the notifications may take the sidebar back to the list, so the page is
      // awaited by what it shows, not by the row.
      await rows.nth(index).click();
      await expect(page.locator('main')).not.toBeEmpty();
      await log.check(`settings, ${name}`);
    }
    await sections.nth(3).click();
    await rows.filter({ hasText: 'Deleting profile' }).click();
    await page.locator('.account-delete').click();
    await checkDialog(page, log, scheme, 'deleting profile');
    expect(log.found).toEqual([]);
  });
}
