import { render } from '@solidjs/testing-library';
import { expect, it } from 'vitest';
import { Markup } from './Markup';

it('shows service markup without scripts, handlers or script links', async () => {
  const { container } = render(() => (
    <Markup
      html={
        '<b>Crit!</b><img src="x" onerror="alert(1)"><script>alert(2)</script><a href="javascript:alert(3)">go</a>'
      }
    />
  ));
  await new Promise((r) => setTimeout(r, 50));
  const shown = container.querySelector('.markup');
  expect(shown?.querySelector('b')?.textContent).toBe('Crit!');
  expect(shown?.innerHTML).not.toMatch(/onerror|<script|javascript:/);
});
