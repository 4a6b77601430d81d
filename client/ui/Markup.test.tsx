import { render, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeShell } from '../testing/fakeShell';
import { Markup } from './Markup';

const shown = async (html: string) => {
  const { container } = render(() => <Markup html={html} />);
  // The sanitiser loads on first use; how long that takes depends on the machine.
  await waitFor(() => expect(container.querySelector('.markup')).not.toBeNull());
  return container.querySelector('.markup');
};

it('shows service markup without scripts, handlers or script links', async () => {
  const markup = await shown(
    '<b>Crit!</b><img src="x" onerror="alert(1)"><script>alert(2)</script><a href="javascript:alert(3)">go</a>',
  );
  expect(markup?.querySelector('b')?.textContent).toBe('Crit!');
  expect(markup?.innerHTML).not.toMatch(/onerror|<script|javascript:/);
});

describe('links in service markup', () => {
  const html =
    '<p>See <a href="https://example.org/rules" target="_self" rel="opener">the rules</a> and <a>x</a></p>';
  const shell = fakeShell();
  afterEach(() => shell.uninstall());

  it('open in a new tab without a way back to the page in a browser', async () => {
    const links = (await shown(html))?.querySelectorAll('a') ?? [];
    expect([...links].map((a) => [a.getAttribute('href'), a.target, a.rel])).toEqual([
      ['https://example.org/rules', '_blank', 'noopener noreferrer'],
      // Not a link to anywhere: left as it is.
      [null, '', ''],
    ]);
  });

  it('stay plain inside the shell, whose window hands them to the system', async () => {
    shell.install();
    const link = (await shown(html))?.querySelector('a');
    expect(link?.getAttribute('href')).toBe('https://example.org/rules');
    expect(link?.hasAttribute('target')).toBe(false);
  });
});
