import { defineConfig } from 'vite';
import solid from 'vite-plugin-solid';

// Region hosts are build settings; CMake passes them in through the environment.
const euHost = process.env.TOMEWRIGHT_EU_HOST ?? '127.0.0.1:8765';
const ruHost = process.env.TOMEWRIGHT_RU_HOST ?? '127.0.0.1:8766';
const defaultHost = process.env.TOMEWRIGHT_DEFAULT_HOST ?? euHost;
// The settings menu's community links, also build settings.
const communityLinks = {
  donation: process.env.TOMEWRIGHT_LINK_DONATION ?? 'https://boosty.to/tomewright',
  patronage: process.env.TOMEWRIGHT_LINK_PATRONAGE ?? 'https://www.patreon.com/tomewright',
  chat: process.env.TOMEWRIGHT_LINK_CHAT ?? 'https://discord.gg/tomewright',
  social: process.env.TOMEWRIGHT_LINK_SOCIAL ?? 'https://vk.com/tomewright',
  channel: process.env.TOMEWRIGHT_LINK_CHANNEL ?? 'https://t.me/tomewright',
};

export default defineConfig({
  root: 'client',
  base: '/',
  plugins: [solid()],
  define: {
    __TOMEWRIGHT_EU_HOST__: JSON.stringify(euHost),
    __TOMEWRIGHT_RU_HOST__: JSON.stringify(ruHost),
    __TOMEWRIGHT_DEFAULT_HOST__: JSON.stringify(defaultHost),
    __TOMEWRIGHT_COMMUNITY_LINKS__: JSON.stringify(communityLinks),
  },
  build: {
    outDir: '../dist',
    emptyOutDir: true,
    // Every asset stays a file of its own: the shell embeds files, and inlined
    // icons or fonts would bloat the main script that is decompressed on every start.
    assetsInlineLimit: 0,
    target: 'es2022',
    reportCompressedSize: false,
    // Read by the asset report to tell which files the first load fetches.
    manifest: true,
    rollupOptions: {
      output: {
        // Each system's tables form one chunk named after the system, whoever imports them
        // (its sheet, its creation form, the list's summaries): a user who lists or opens
        // characters of one system downloads that system's tables and no other's.
        manualChunks(id) {
          const table = /\/client\/systems\/([a-z0-9]+)\/reference\.(?:ts|json)$/.exec(id);
          return table ? `reference-${table[1]}` : undefined;
        },
      },
    },
  },
});
