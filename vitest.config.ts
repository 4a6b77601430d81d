import solid from 'vite-plugin-solid';
import { defineConfig } from 'vitest/config';

export default defineConfig({
  plugins: [solid()],
  define: {
    __TOMEWRIGHT_EU_HOST__: JSON.stringify('eu.test'),
    __TOMEWRIGHT_RU_HOST__: JSON.stringify('ru.test'),
    __TOMEWRIGHT_DEFAULT_HOST__: JSON.stringify('eu.test'),
  },
  test: {
    environment: 'jsdom',
    include: ['client/**/*.test.{ts,tsx}'],
    restoreMocks: true,
    setupFiles: ['client/testing/setup.ts'],
  },
});
