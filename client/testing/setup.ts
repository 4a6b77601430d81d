import { cleanup } from '@solidjs/testing-library';
import { afterEach } from 'vitest';

// Without test globals the testing library cannot register its own clean-up.
afterEach(() => cleanup());
