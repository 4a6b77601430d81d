import type { Page } from '@playwright/test';

/** A tab of the sheet's own strip (the one with "Notes"), not of a block's filter tabs. */
export function sheetTab(page: Page, name: string) {
  return page
    .getByRole('tablist')
    .filter({ has: page.getByRole('tab', { name: 'Notes', exact: true }) })
    .getByRole('tab', { name, exact: true });
}
