// Writes the client asset report (Markdown on stdout): every file the shell embeds as it stores
// it (brotli) and serves it, side by side with the reference build, with the embedded total
// against its budget, and the first-load budget of the browser build up to the sign-in page.
// Exits 1 when a budget is exceeded.
//
//   node bench/asset-report.mjs [assets-manifest.tsv] [client build folder, default dist/]
//
// The manifest is the shell embedder's, one "path<TAB>stored<TAB>served" line per asset.
// Without it the sizes are measured from the whole client build here, with the embedder's
// brotli quality.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const root = resolve(import.meta.dirname, '..');
const manifestPath = process.argv[2];
const dist = process.argv[3] ? resolve(process.argv[3]) : join(root, 'dist');

function listFiles(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? listFiles(path) : [path];
  });
}

function measureDist() {
  return listFiles(dist)
    .filter((path) => !relative(dist, path).startsWith('.vite'))
    .map((path) => {
      const bytes = readFileSync(path);
      const stored = brotliCompressSync(bytes, {
        params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
      }).length;
      return { path: `/${relative(dist, path)}`, stored, served: bytes.length };
    });
}

const assets = manifestPath
  ? readFileSync(manifestPath, 'utf8')
      .split('\n')
      .filter((line) => line.trim() && !line.startsWith('#') && !line.startsWith('path\t'))
      .map((line) => {
        const [path, stored, served] = line.split('\t');
        return {
          path: path.startsWith('/') ? path : `/${path}`,
          stored: Number(stored),
          served: Number(served),
        };
      })
  : measureDist();

// The reference build whose figures we measure ourselves against.
const reference = [
  { kind: 'start page', path: '/index.html', stored: 303, served: 717 },
  { kind: 'main script', path: '/assets/index-DUHHngl-.js', stored: 204091, served: 898866 },
  { kind: 'style sheet', path: '/assets/index-CsNm0qWd.css', stored: 8588, served: 62592 },
  { kind: 'English dictionary', path: '/assets/en-D2xqKmFX.js', stored: 2294, served: 5661 },
  { kind: 'Russian dictionary', path: '/assets/ru-DM9Ee25i.js', stored: 3048, served: 8132 },
  { kind: 'Spanish dictionary', path: '/assets/es-DPynX9Vb.js', stored: 2686, served: 6207 },
  { kind: 'typeface 300', path: '/assets/CascadiaMono-Light-DZrRAeU5.otf', stored: 183493, served: 341292 },
  {
    kind: 'typeface 400',
    path: '/assets/CascadiaMono-SemiLight-DEvG41J_.otf',
    stored: 184633,
    served: 343612,
  },
  { kind: 'typeface 500', path: '/assets/CascadiaMono-Regular-CMNC9dcH.otf', stored: 182650, served: 343544 },
  { kind: 'home-screen icon', path: '/assets/apple-touch-icon-j0CsP4pU.png', stored: 8069, served: 8274 },
  { kind: 'window icon', path: '/assets/favicon-32x32-CnCjkDXP.png', stored: 997, served: 993 },
];

const kindOf = (path) => {
  if (path === '/index.html') return 'start page';
  if (/\/index-[^/]+\.js$/.test(path)) return 'main script';
  if (/\.css$/.test(path)) return 'style sheet';
  const dictionary = /\/(en|ru|es)-[^/]+\.js$/.exec(path);
  if (dictionary) return `${{ en: 'English', ru: 'Russian', es: 'Spanish' }[dictionary[1]]} dictionary`;
  const font = /-(300|400|500)-normal-[^/]+\.woff2$/.exec(path);
  if (font) return `typeface ${font[1]}`;
  if (/apple-touch-icon/.test(path)) return 'home-screen icon';
  if (/favicon/.test(path)) return 'window icon';
  if (/\.js$/.test(path)) return 'script chunk';
  return 'other';
};

const sum = (rows, key) => rows.reduce((total, row) => total + row[key], 0);
const n = (value) => value.toLocaleString('en-US');
const ratio = (stored, served) => (served ? `${((100 * stored) / served).toFixed(1)} %` : '-');

const lines = [];
lines.push('# Benchmarks', '');
lines.push('## Embedded client assets', '');
lines.push(
  'Every file the shell embeds as it stores it (brotli, quality 11) and serves it (decompressed).',
  manifestPath
    ? 'Written by `make bench` from the embedder manifest; the reference build is listed after it.'
    : 'Measured from `dist/` (no embedder manifest was given); the reference build is listed after it.',
  '',
);
lines.push('| asset | kind | stored bytes | served bytes | stored / served |', '|---|---|---:|---:|---:|');
for (const a of [...assets].sort((x, y) => x.path.localeCompare(y.path))) {
  lines.push(
    `| \`${a.path}\` | ${kindOf(a.path)} | ${n(a.stored)} | ${n(a.served)} | ${ratio(a.stored, a.served)} |`,
  );
}
lines.push(
  `| **total (${assets.length} files)** | | **${n(sum(assets, 'stored'))}** | **${n(sum(assets, 'served'))}** | ${ratio(sum(assets, 'stored'), sum(assets, 'served'))} |`,
  '',
);

lines.push('### Side by side with the reference build', '');
lines.push(
  '| kind | stored (ours) | stored (reference) | served (ours) | served (reference) |',
  '|---|---:|---:|---:|---:|',
);
const kinds = [...new Set([...reference.map((r) => r.kind), ...assets.map((a) => kindOf(a.path))])];
for (const kind of kinds) {
  const ours = assets.filter((a) => kindOf(a.path) === kind);
  const ref = reference.filter((r) => r.kind === kind);
  const cell = (rows, key) => (rows.length ? n(sum(rows, key)) : '-');
  lines.push(
    `| ${kind} | ${cell(ours, 'stored')} | ${cell(ref, 'stored')} | ${cell(ours, 'served')} | ${cell(ref, 'served')} |`,
  );
}
lines.push(
  `| **total** | **${n(sum(assets, 'stored'))}** | **${n(sum(reference, 'stored'))}** | **${n(sum(assets, 'served'))}** | **${n(sum(reference, 'served'))}** |`,
  '',
);
lines.push(
  'Our typeface ships as WOFF2 in two subsets (latin and cyrillic) per weight, where the reference build',
  'embeds whole OpenType files; WOFF2 is already compressed, so brotli gains little on it.',
  '',
);

// What the shell carries in its executable, against the reference build's embedded total. The
// shell leaves out what only the browser build loads (the PDF page with pdf.js, Telegram's
// widget), so this holds only for the embedder's manifest.
const embeddedBudget = 0.45;
let failed = false;
if (manifestPath) {
  const embedded = sum(assets, 'stored');
  const referenceStored = sum(reference, 'stored');
  const share = embedded / referenceStored;
  const ok = share <= embeddedBudget;
  failed ||= !ok;
  lines.push(
    '### Embedded total against the reference build',
    '',
    '| embedded, stored (ours) | embedded, stored (reference) | ours ÷ reference | budget | check |',
    '|---:|---:|---:|---:|---|',
    `| ${n(embedded)} | ${n(referenceStored)} | ${share.toFixed(3)} | ≤ ${embeddedBudget} | ${ok ? 'within' : '**over**'} |`,
    '',
  );
}

// ---- First load up to the sign-in page -------------------------------------------------------

const budget = { scriptStored: 70 * 1024, styleServed: 20 * 1024, fontsServed: 100 * 1024 };

/**
 * The files a signed-out start in English fetches: the entry chunk with everything it imports
 * statically, and the two chunks it loads before the sign-in page can show (the English
 * dictionary and the page itself) with their own static imports; the style sheets of all of
 * them; and the faces the English page can draw with. unicode-range keeps the Cyrillic faces
 * unloaded, so the latin face of every weight is the bound.
 */
function firstLoadFiles() {
  const vite = JSON.parse(readFileSync(join(dist, '.vite/manifest.json'), 'utf8'));
  const files = new Set();
  const visit = (key) => {
    const chunk = vite[key];
    if (!chunk || files.has(`/${chunk.file}`)) return;
    files.add(`/${chunk.file}`);
    for (const css of chunk.css ?? []) files.add(`/${css}`);
    for (const imported of chunk.imports ?? []) visit(imported);
  };
  const entries = Object.keys(vite).filter((key) => vite[key].isEntry);
  const signInPath = ['i18n/locales/en.ts', 'account/SignInPage.tsx'];
  for (const key of [...entries, ...signInPath]) {
    if (!vite[key]) throw new Error(`the build has no chunk for ${key}`);
    visit(key);
  }
  for (const key of entries) {
    for (const asset of vite[key].assets ?? [])
      if (/latin-\d+-normal[^/]*\.woff2$/.test(asset)) files.add(`/${asset}`);
  }
  return files;
}

const bundled = existsSync(join(dist, '.vite/manifest.json'));
lines.push('## First load of the browser build up to the sign-in page', '');
if (!bundled) {
  lines.push('No `dist/.vite/manifest.json`: build the client (`npx vite build`) first.', '');
  failed = true;
} else {
  const wanted = firstLoadFiles();
  const loaded = assets.filter((a) => wanted.has(a.path));
  const missing = [...wanted].filter((path) => !loaded.some((a) => a.path === path));
  const scripts = loaded.filter((a) => a.path.endsWith('.js'));
  const styles = loaded.filter((a) => a.path.endsWith('.css'));
  const fonts = loaded.filter((a) => a.path.endsWith('.woff2'));
  const checks = [
    ['JavaScript, brotli', sum(scripts, 'stored'), budget.scriptStored, 204091],
    ['style sheet, served', sum(styles, 'served'), budget.styleServed, 62592],
    ['fonts, served', sum(fonts, 'served'), budget.fontsServed, 341292 + 343612 + 343544],
  ];
  lines.push(
    '| what | files | ours (bytes) | budget (bytes) | reference (bytes) | check |',
    '|---|---:|---:|---:|---:|---|',
  );
  for (const [i, [what, ours, limit, ref]] of checks.entries()) {
    const count = [scripts, styles, fonts][i].length;
    const ok = ours <= limit;
    failed ||= !ok;
    lines.push(
      `| ${what} | ${count} | ${n(ours)} | ${n(limit)} | ${n(ref)} | ${ok ? 'within' : '**over**'} |`,
    );
  }
  lines.push('', 'Files counted:', '');
  for (const a of loaded.sort((x, y) => x.path.localeCompare(y.path))) {
    lines.push(`- \`${a.path}\` (${kindOf(a.path)}): ${n(a.stored)} stored, ${n(a.served)} served`);
  }
  if (missing.length) {
    failed = true;
    lines.push('', `Not in the asset list, so not measured: ${missing.map((p) => `\`${p}\``).join(', ')}.`);
  }
  lines.push('');
}
process.stdout.write(lines.join('\n'));
if (failed) {
  console.error(
    'The embedded assets or the first load of the browser build are over budget (see the report).',
  );
  process.exit(1);
}
