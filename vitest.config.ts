import solid from 'vite-plugin-solid';
import { defineConfig } from 'vitest/config';

export default defineConfig({
  plugins: [solid()],
  define: {
    __TOMEWRIGHT_EU_HOST__: JSON.stringify('eu.test'),
    __TOMEWRIGHT_RU_HOST__: JSON.stringify('ru.test'),
    __TOMEWRIGHT_DEFAULT_HOST__: JSON.stringify('eu.test'),
    __TOMEWRIGHT_COMMUNITY_LINKS__: JSON.stringify({
      donation: 'https://donate.test/',
      patronage: 'https://patrons.test/',
      chat: 'https://chat.test/',
      social: 'https://social.test/',
      channel: 'https://channel.test/',
    }),
  },
  test: {
    environment: 'jsdom',
    include: ['client/**/*.test.{ts,tsx}'],
    restoreMocks: true,
    setupFiles: ['client/testing/setup.ts'],
  },
});
