import { render, screen } from '@solidjs/testing-library';
import { describe, expect, it } from 'vitest';
import { App } from './App';

describe('App', () => {
  it('shows the loading text once the English dictionary is in', async () => {
    const { container } = render(() => <App />);
    // Nothing to show before the dictionary module arrives.
    expect(container.textContent).toBe('');
    expect(await screen.findByText('Loading screen')).toBeTruthy();
  });
});
