// Build settings injected by Vite (see vite.config.ts).
declare const __TOMEWRIGHT_EU_HOST__: string;
declare const __TOMEWRIGHT_RU_HOST__: string;
declare const __TOMEWRIGHT_DEFAULT_HOST__: string;
declare const __TOMEWRIGHT_COMMUNITY_LINKS__: {
  donation: string;
  patronage: string;
  chat: string;
  social: string;
  channel: string;
};
