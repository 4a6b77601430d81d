import { render, screen } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeFetch, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import { BlockBoundary } from './BlockBoundary';

function Broken(): never {
  throw new Error('abilities missing');
}

describe('BlockBoundary', () => {
  let restore = () => {};
  afterEach(() => restore());

  it('replaces only the failing block and sends exactly one report with its payload and the message', async () => {
    const fake = fakeFetch(() => jsonResponse({ errors_list: ['ignored'] }, 500));
    restore = fake.restore;
    const { wrapped } = withProviders(
      () => (
        <>
          <BlockBoundary payload={{ character_id: 12, key: 'Dnd5Abilities' }}>
            <Broken />
          </BlockBoundary>
          <BlockBoundary payload={{ character_id: 12, key: 'Notes' }}>
            <p>Notes stay</p>
          </BlockBoundary>
        </>
      ),
      { session: { accessToken: 'tok' } },
    );
    render(wrapped);
    expect(
      await screen.findByText(
        'An error occurred while rendering data, an error report has been sent to the developer!',
      ),
    ).toBeTruthy();
    expect(screen.getByText('Notes stay')).toBeTruthy();
    await new Promise((r) => setTimeout(r, 10));
    expect(fake.requests).toHaveLength(1);
    const [request] = fake.requests;
    expect(request?.url).toBe('/frontend/users/monitoring.json?platform=web&version=0.4.36');
    expect(request?.init.method).toBe('POST');
    expect(new Headers(request?.init.headers).get('Authorization')).toBe('Bearer tok');
    expect(JSON.parse(String(request?.init.body))).toEqual({
      payload: { character_id: 12, key: 'Dnd5Abilities', message: 'abilities missing' },
    });
  });
});
