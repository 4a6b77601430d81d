import { sheetTab } from './blocks-support';
import { createCharacter, expect, openSheet, signedIn, test } from './sheet-support';

test('notes: a new note goes on top, an edited note keeps its place, deleting does not toggle', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'pathfinder2', { name: 'Amiri', skip_guide: true });
  await openSheet(page, 'Amiri');
  await sheetTab(page, 'Notes').click();
  const notes = page.locator('.notes');

  const addNote = async (title: string, text: string) => {
    await notes.getByRole('button', { name: 'Add new note' }).click();
    await notes.getByLabel('Title').fill(title);
    await notes.getByLabel('Note text').fill(text);
    await expect(notes.getByText('You can use Markdown for editing description')).toBeVisible();
    await notes.getByRole('button', { name: 'Save' }).click();
    await expect(notes.getByRole('button', { name: 'Add new note' })).toBeVisible();
  };
  await addNote('First', 'plain');
  await addNote('Second', '**bold** words');
  const titles = notes.locator('.note .block-card-title');
  await expect(titles).toHaveText(['Second', 'First']);

  // The service's rendering is shown, closed at first and opened by its title.
  await expect(notes.locator('strong')).toHaveCount(0);
  await titles.first().click();
  await expect(notes.locator('.note').first().locator('strong')).toHaveText('bold');

  await notes.getByRole('button', { name: 'Edit note' }).click();
  await expect(notes.getByLabel('Title')).toHaveValue('Second');
  await notes.getByLabel('Title').fill('Second, edited');
  await notes.getByRole('button', { name: 'Save' }).click();
  await expect(titles).toHaveText(['Second, edited', 'First']);

  // Cancel sends nothing and leaves the list as it was.
  await notes.getByRole('button', { name: 'Add new note' }).click();
  await notes.getByLabel('Title').fill('Never saved');
  await notes.getByRole('button', { name: 'Cancel' }).click();
  await expect(titles).toHaveText(['Second, edited', 'First']);

  const first = notes.locator('.note').nth(1);
  await expect(first.locator('.block-card-title')).toHaveAttribute('aria-expanded', 'false');
  await first.getByRole('button', { name: 'Delete note' }).click();
  await expect(titles).toHaveText(['Second, edited']);

  // What the service kept comes back after a reload.
  await openSheet(page, 'Amiri');
  await sheetTab(page, 'Notes').click();
  await expect(page.locator('.notes .note .block-card-title')).toHaveText(['Second, edited']);
});
